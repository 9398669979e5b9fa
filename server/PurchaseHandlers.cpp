#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "data/PlayerInfo.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "server/Database.h"
#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "server/Reply.h"
#include "server/SecureRandom.h"
#include "server/ServerLog.h"

namespace {

using namespace game_rules;
using feature::Json;

// Result codes of the start and validation answers.
constexpr int c_ok = 0;
constexpr int c_notProduct = 11002;
constexpr int c_limit = 11004;
constexpr int c_notTid = 20001;
constexpr int c_productMismatch = 20002;
constexpr int c_bundleMismatch = 20003;
constexpr int c_unreadable = 21000;
constexpr int c_badSignature = 21002;
constexpr int c_otherTransaction = 22000;
// Birthday registration refusals.
constexpr int c_future = 10002;
constexpr int c_badDate = 10003;

constexpr const char* c_packageName = "jp.tevrin.vandrel";
// How long a started purchase that has not been credited holds its price against the monthly
// limit: the store charges within minutes of a start, and one abandoned in the store (never to be
// validated) must not close the month.
constexpr std::int64_t kOpenPurchaseHoldSec = 60 * 60;

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string Result(int code, const std::string& tid = {}) {
    Json answer = {{"result", code}};
    if (!tid.empty()) answer["tid"] = tid;
    return answer.dump();
}

// The key the store signs its purchase records with: made once, kept in the data folder where
// the store stand-in of a test or a development run reads it.
std::string SigningKey(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string key;
    std::getline(in, key);
    if (!key.empty()) return key;
    std::uint8_t bytes[32];
    SecureRandom::Fill(bytes, sizeof bytes);
    key = engine::Digest::ToHex(bytes);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::write(fd, key.data(), key.size()) != static_cast<ssize_t>(key.size()))
        ServerLog::Error("purchase: the signing key file cannot be written");
    if (fd >= 0) ::close(fd);
    return key;
}

struct Product {
    std::string id;
    int price = 0;
    int stones = 0;
};

std::optional<Product> FindProduct(const std::filesystem::path& devData, const std::string& productID) {
    auto info =
        Json::parse(feature::FixtureReply(devData, "Game/Purchase/GetProductInfo.php"), nullptr, false);
    if (!info.is_object() || !info.contains("info") || !info["info"].is_array()) return std::nullopt;
    for (const Json& p : info["info"])
        if (p.is_object() && p.value("ProductID", "") == productID)
            return Product{productID, p.value("Price", 0), p.value("Coin", 0) + p.value("CoinFree", 0)};
    return std::nullopt;
}

int NowYearMonth() {
    engine::DateTime now = Now();
    return now.Year() * 100 + now.Month();
}

// The monthly spending limit in yen for a birthday; 0 for none.
int MonthlyLimit(int yearMonth) {
    const int now = NowYearMonth();
    const int age = (now - yearMonth) / 100;
    if (age < 16) return 5000;
    if (age < 20) return 20000;
    return 0;
}

std::string MonthText() {
    return Now().ToString("yyyy-MM");
}

std::string StartPurchase(const ApiRequest& request, Session& session, const std::filesystem::path& devData) {
    const std::string* productID = request.form.Last("ProductID");
    auto num = feature::IntField(request, "Num");
    auto price = feature::IntField(request, "Price");
    if (!productID || !num || !price || !feature::IntField(request, "PlatformID"))
        return Result(c_unreadable);
    auto product = FindProduct(devData, *productID);
    if (!product || *num != 1) return Result(c_notProduct);
    Database& db = session.db;
    const int userID = session.user->userID;
    const std::string month = MonthText();
    const std::int64_t now = NowSeconds();
    std::string tid;
    // The limit check and the new purchase in one transaction: two starts never both pass it.
    const bool opened = db.InTransaction([&] {
        // The limit needs the birthday: without one nothing is sold.
        const int yearMonth = db.PurchaseYearMonth(userID);
        if (yearMonth == 0) return false;
        // Purchases started and not yet credited count as spent: their charges may still come.
        if (const int limit = MonthlyLimit(yearMonth))
            if (db.MonthSpending(userID, month, now - kOpenPurchaseHoldSec) + product->price > limit)
                return false;
        tid = db.AddPurchase(userID, product->id, product->price, month, now);
        return true;
    });
    if (!opened) return Result(c_limit);
    return Result(c_ok, tid);
}

std::string ValidateReceipt(const ApiRequest& request, Session& session, const std::filesystem::path& devData,
                            const std::string& key) {
    const std::string* tid = request.form.Last("TID");
    const std::string* data = request.form.Last("Data");
    const std::string* option = request.form.Last("Option");
    if (!tid || tid->empty()) return Result(c_notTid);
    if (!data || !option) return Result(c_unreadable);
    auto receipt = Json::parse(*data, nullptr, false);
    auto options = Json::parse(*option, nullptr, false);
    if (!receipt.is_object() || !options.is_object() || !options.contains("signature") ||
        !options["signature"].is_string())
        return Result(c_unreadable);
    auto mac = engine::Digest::HmacSha256(Bytes(key), Bytes(*data));
    auto signature = engine::Base64::Decode(options["signature"].get<std::string>());
    if (!mac || !signature || *mac != *signature) return Result(c_badSignature);
    if (receipt.value("packageName", "") != c_packageName) return Result(c_bundleMismatch);
    const std::string orderId = receipt.value("orderId", "");
    const std::string productID = receipt.value("productId", "");
    if (orderId.empty()) return Result(c_unreadable);
    // The store signs the transaction it was charged for into the receipt: shown under any other
    // transaction, of this player or another, it credits nothing. Receipts of before the binding
    // carry none and keep to the player's own transactions.
    const auto payload = receipt.find("developerPayload");
    if (payload != receipt.end() && (!payload->is_string() || !payload->get<std::string>().empty()) &&
        *payload != *tid)
        return Result(c_otherTransaction);
    const auto product = FindProduct(devData, productID);
    Database& db = session.db;
    const int userID = session.user->userID;
    int code = c_ok;
    // The credit and the "credited" mark are stored together or not at all.
    db.InTransaction(userID, [&] {
        auto own = db.FindPurchase(userID, *tid);
        if (!own)
            code = c_notTid;
        else if (own->productID != productID)
            code = c_productMismatch;
        // One receipt credits one transaction: shown again under another one, it is refused.
        else if (db.OrderCreditedElsewhere(userID, orderId, *tid))
            code = c_otherTransaction;
        else if (own->credited)
            code = own->orderId == orderId ? c_ok : c_otherTransaction;
        else if (!product)
            code = c_notProduct;
        else {
            db.MarkPurchaseCredited(userID, *tid, orderId);
            code = ChangePlayer(session, [&](PlayerInfo& player) {
                player.AddRM(product->stones);
                return 0;
            });
            return code == 0;
        }
        return false;
    });
    if (code >= 10000) return Result(code);
    if (code != 0) return reply::Error(code);
    return Result(c_ok);
}

std::string SetBirthday(const ApiRequest& request, Session& session) {
    auto yearMonth = feature::IntField(request, "YearMonth");
    if (!yearMonth || !feature::IntField(request, "PlatformID")) return reply::Error(reply::c_request);
    const int month = *yearMonth % 100;
    if (month < 1 || month > 12 || *yearMonth / 100 < 1900) return reply::Error(c_badDate);
    if (*yearMonth > NowYearMonth()) return reply::Error(c_future);
    session.db.SetPurchaseYearMonth(session.user->userID, *yearMonth);
    return reply::Error(0);
}

std::string GetBirthday(Session& session) {
    const int yearMonth = session.db.PurchaseYearMonth(session.user->userID);
    return Json{{"Error", 0}, {"result", yearMonth == 0 ? 1 : 0}, {"YearMonth", yearMonth}}.dump();
}

}  // namespace

void RegisterPurchaseHandlers(Router& router, const std::filesystem::path& devData,
                              const std::filesystem::path& dataDir) {
    const std::string key = SigningKey(dataDir / "store-signing.key");
    feature::RegisterFixture(router, devData, "Game/Purchase/GetProductInfo.php");
    router.Register("Game/Purchase/StartPurchase.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) { return StartPurchase(r, s, devData); });
    router.Register(
        "Game/Purchase/ValidateReceipt.php", Router::eFields::Common,
        [devData, key](const ApiRequest& r, Session& s) { return ValidateReceipt(r, s, devData, key); });
    router.Register("Game/Purchase/People/Set.php", Router::eFields::Common,
                    [](const ApiRequest& r, Session& s) { return SetBirthday(r, s); });
    router.Register("Game/Purchase/People/Get.php", Router::eFields::Common,
                    [](const ApiRequest&, Session& s) { return GetBirthday(s); });
}
