/*
 * Plays the phone store's side of in-app purchases from local data. Init, QueryInventory,
 * PurchaseProduct and Consume each count the call, take the next scripted outcome through Next,
 * change the owned list if need be, and queue their answer with Raise. Nothing reaches the
 * listener until Deliver runs in a later frame. The owned list and the order sequence are shared
 * state: SetStateFile reads them from disk, and a purchase, a consume or a reset writes them back.
 * The catalogue has to be filled before a purchase can succeed, since a product id not found there
 * is answered as unavailable.
 */
#include "engine/device/StoreBilling.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/io/Paths.h"
#include "engine/io/PrivateFiles.h"

namespace engine {

namespace {

// The position in each table equals the enum value, because LoadConfig casts the index straight to
// eCall or eOutcome. A change in the enum order needs the same change here.
const char* const c_callNames[] = {"Init", "Inventory", "Purchase", "Consume"};
const char* const c_outcomeNames[] = {"Success", "Failure", "Cancel"};

// An unopenable file gives nullopt, while an empty one gives an empty string, so callers can tell
// the two apart. Binary mode keeps the bytes unchanged, which matters for the signing key.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A view without a copy: the text has to outlive the span. A temporary argument is fine only
// within the same full expression, as in MakePurchase.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

nlohmann::json ToJson(const StoreBilling::Purchase& p) {
    return {{"packageName", p.packageName},
            {"orderId", p.orderId},
            {"productId", p.productId},
            {"developerPayload", p.developerPayload},
            {"type", p.type},
            {"purchaseTime", p.purchaseTime},
            {"purchaseState", p.purchaseState},
            {"purchaseToken", p.purchaseToken},
            {"signature", p.signature},
            {"originalJson", p.originalJson}};
}

// Reads the keys ToJson writes, so a new field has to be added to both or it is lost on restart. A
// key that is absent takes the default given here.
StoreBilling::Purchase FromJson(const nlohmann::json& j) {
    StoreBilling::Purchase p;
    p.packageName = j.value("packageName", "");
    p.orderId = j.value("orderId", "");
    p.productId = j.value("productId", "");
    p.developerPayload = j.value("developerPayload", "");
    p.type = j.value("type", "");
    p.purchaseTime = j.value("purchaseTime", std::int64_t{0});
    p.purchaseState = j.value("purchaseState", 0);
    p.purchaseToken = j.value("purchaseToken", "");
    p.signature = j.value("signature", "");
    p.originalJson = j.value("originalJson", "");
    return p;
}

}  // namespace

StoreBilling& StoreBilling::Default() {
    static StoreBilling s_Store;
    return s_Store;
}

// Replaces the catalogue but adds to the script: outcomes queued earlier stay in front of those
// from the file.
Result<> StoreBilling::LoadConfig(const std::filesystem::path& file) {
    auto text = ReadText(file);
    if (!text) return Result<>::Fail("store config not readable: " + file.string());
    // With exceptions turned off, malformed text parses to a discarded value that is not an
    // object, so the one test below covers both bad syntax and a wrong top-level type. It comes
    // before the clear, so a bad file leaves the earlier catalogue in place.
    auto config = nlohmann::json::parse(*text, nullptr, false);
    if (!config.is_object()) return Result<>::Fail("store config is not a JSON object");
    m_Catalogue.clear();
    const auto catalogue = config.find("catalogue");
    if (catalogue != config.end() && catalogue->is_array())
        for (const auto& item : *catalogue) {
            if (!item.is_object()) continue;
            m_Catalogue.push_back({item.value("productId", ""), item.value("title", ""),
                                   item.value("description", ""), item.value("price", "")});
        }
    if (config.contains("signingKeyFile") && config["signingKeyFile"].is_string()) {
        std::filesystem::path key = config["signingKeyFile"].get<std::string>();
        // A config "conf/store.json" naming "k.txt" gives "conf/k.txt", whatever the working
        // directory is.
        m_KeyFile = key.is_relative() ? file.parent_path() / key : key;
    }
    const auto script = config.find("script");
    if (script != config.end() && script->is_object())
        for (const auto& [call, outcomes] : script->items()) {
            // Turns names into enum values by their place in the tables: "Purchase":["Cancel"]
            // matches c = 2 and o = 2 and queues Cancel for the next purchase. Names that match
            // nothing are skipped without an error.
            for (int c = 0; c < 4; ++c) {
                if (call != c_callNames[c] || !outcomes.is_array()) continue;
                for (const auto& outcome : outcomes)
                    for (int o = 0; o < 3; ++o)
                        if (outcome == c_outcomeNames[o])
                            Script(static_cast<eCall>(c), static_cast<eOutcome>(o));
            }
        }
    return Result<>::Ok();
}

Result<> StoreBilling::LoadDefaults(std::string_view text) {
    auto config = nlohmann::json::parse(text, nullptr, false);
    if (!config.is_object()) return Result<>::Fail("store config is not a JSON object");
    const auto catalogue = config.find("catalogue");
    // Each setting is guarded on its own, so a catalogue already set does not stop the key path
    // from being taken. The script of the text is not read here.
    if (m_Catalogue.empty() && catalogue != config.end() && catalogue->is_array())
        for (const auto& item : *catalogue)
            if (item.is_object())
                m_Catalogue.push_back({item.value("productId", ""), item.value("title", ""),
                                       item.value("description", ""), item.value("price", "")});
    const auto key = config.find("signingKeyFile");
    if (m_KeyFile.empty() && key != config.end() && key->is_string()) {
        std::string path = key->get<std::string>();
        const char* home = std::getenv("HOME");
        constexpr std::string_view kDataHome = "$XDG_DATA_HOME/";
        // rfind with position 0 can match only at the start, so this is a prefix test.
        if (path.rfind(kDataHome, 0) == 0) {
            // The user's data root as the devserver finds its own folder there: $XDG_DATA_HOME
            // when set, else ~/.local/share.
            m_KeyFile = Paths::UserDataFolder().parent_path() / path.substr(kDataHome.size());
            return Result<>::Ok();
        }
        // substr(1) drops just the tilde and keeps the slash: "~/k.txt" with HOME "/home/u"
        // becomes "/home/u/k.txt". Without HOME the path is kept as written.
        if (path.rfind("~/", 0) == 0 && home) path = std::string(home) + path.substr(1);
        m_KeyFile = path;
    }
    return Result<>::Ok();
}

// Load replaces the list and the sequence in memory, so purchases made before this call are
// dropped from it.
void StoreBilling::SetStateFile(std::filesystem::path file) {
    m_StateFile = std::move(file);
    Load();
}

void StoreBilling::Init(const std::string&) {
    ++m_Calls[eCall::Init];
    if (Next(eCall::Init) == eOutcome::Success)
        Raise([](const Listener& l) {
            if (l.billingSupported) l.billingSupported();
        });
    else
        Raise([](const Listener& l) {
            if (l.billingNotSupported) l.billingNotSupported("Billing service unavailable on device.");
        });
}

// Details follow the order of the requested ids, with the first catalogue entry of each id. An id
// outside the catalogue is left out, and one asked for twice comes back twice.
void StoreBilling::QueryInventory(const std::vector<std::string>& productIds) {
    ++m_Calls[eCall::Inventory];
    if (Next(eCall::Inventory) != eOutcome::Success) {
        Raise([](const Listener& l) {
            if (l.inventoryFailed) l.inventoryFailed("Error refreshing inventory (querying owned items).");
        });
        return;
    }
    std::vector<ProductDetail> details;
    for (const std::string& id : productIds)
        for (const ProductDetail& d : m_Catalogue)
            if (d.productId == id) {
                details.push_back(d);
                break;
            }
    // Copied at the time of the call: a Consume made before the event is delivered does not change
    // what this answer reports.
    std::vector<Purchase> owned = m_Owned;
    Raise([owned = std::move(owned), details = std::move(details)](const Listener& l) {
        if (l.inventory) l.inventory(owned, details);
    });
}

void StoreBilling::PurchaseProduct(const std::string& productId, const std::string& developerPayload) {
    ++m_Calls[eCall::Purchase];
    // Taken before the catalogue is searched, so an unknown product also uses up a scripted
    // outcome. In the answer, "Item unavailable." wins over a scripted Cancel.
    const eOutcome outcome = Next(eCall::Purchase);
    bool known = false;
    for (const ProductDetail& d : m_Catalogue) known = known || d.productId == productId;
    if (outcome != eOutcome::Success || !known) {
        const bool cancel = outcome == eOutcome::Cancel;
        Raise([cancel, known](const Listener& l) {
            if (!l.purchaseFailed) return;
            if (!known)
                l.purchaseFailed("Item unavailable.", 4);
            else if (cancel)
                l.purchaseFailed("User canceled.", 1);
            else
                l.purchaseFailed("Error.", 6);
        });
        return;
    }
    // The charge: the store holds the purchase as owned from here on.
    Purchase purchase = MakePurchase(productId, developerPayload);
    m_Owned.push_back(purchase);
    // Saved before the answer is queued: if the process ends before Deliver, the purchase is still
    // in the state file and a later inventory query can report it.
    Save();
    Raise([purchase](const Listener& l) {
        if (l.purchaseSucceeded) l.purchaseSucceeded(purchase);
    });
}

void StoreBilling::Consume(const std::string& productId) {
    ++m_Calls[eCall::Consume];
    // If a product is owned more than once, the first match is the oldest purchase, and one call
    // removes just that one.
    auto owned = std::find_if(m_Owned.begin(), m_Owned.end(),
                              [&](const Purchase& p) { return p.productId == productId; });
    // Next stands on the left of the || so that a scripted outcome is used up even when the
    // product is not owned.
    if (Next(eCall::Consume) != eOutcome::Success || owned == m_Owned.end()) {
        Raise([](const Listener& l) {
            if (l.consumeFailed) l.consumeFailed("Error consuming item.");
        });
        return;
    }
    // Copied first, because erase invalidates the iterator and the event still needs the record.
    Purchase consumed = *owned;
    m_Owned.erase(owned);
    Save();
    Raise([consumed](const Listener& l) {
        if (l.consumeSucceeded) l.consumeSucceeded(consumed);
    });
}

void StoreBilling::Deliver() {
    // Counting up first lets earlier events through: one raised at frame 5 passes as 5 < 6. One
    // raised by a listener during this loop is stamped 6 and waits for the next call, so a
    // listener that keeps calling the store cannot hold the loop. Events are queued in frame
    // order, so testing the front is enough.
    ++m_Frame;
    while (!m_Pending.empty() && m_Pending.front().frame < m_Frame) {
        // Moved out and removed before it runs, since the listener may call back into the store
        // and change the queue. Without a listener the event is dropped.
        auto event = std::move(m_Pending.front().event);
        m_Pending.pop_front();
        if (m_Listener) event(*m_Listener);
    }
}

int StoreBilling::CallCount(eCall call) const {
    auto it = m_Calls.find(call);
    return it == m_Calls.end() ? 0 : it->second;
}

// The catalogue, the key path, the listener and the frame counter are kept.
void StoreBilling::Reset() {
    m_Owned.clear();
    m_Script.clear();
    m_Calls.clear();
    m_Pending.clear();
    Save();
}

// Takes the oldest scripted outcome and removes it, so each one answers a single call.
StoreBilling::eOutcome StoreBilling::Next(eCall call) {
    auto& queue = m_Script[call];
    if (queue.empty()) return eOutcome::Success;
    eOutcome outcome = queue.front();
    queue.pop_front();
    return outcome;
}

void StoreBilling::Raise(std::function<void(const Listener&)> event) {
    m_Pending.push_back({m_Frame, std::move(event)});
}

StoreBilling::Purchase StoreBilling::MakePurchase(const std::string& productId,
                                                  const std::string& developerPayload) {
    ++m_Sequence;
    Purchase p;
    p.packageName = "jp.tevrin.vandrel";
    char order[48];
    // The two number groups overlap by one digit: sequence 123456 gives 12 and 23456, so the id
    // ends in "0012-23456".
    std::snprintf(order, sizeof order, "GPA.3371-0000-%04lld-%05lld",
                  static_cast<long long>(m_Sequence / 10000), static_cast<long long>(m_Sequence % 100000));
    p.orderId = order;
    p.productId = productId;
    p.developerPayload = developerPayload;
    p.type = "inapp";
    // Derived from the sequence and not from the clock, so runs repeat exactly: the third purchase
    // gets 1700000003000.
    p.purchaseTime = 1700000000000LL + m_Sequence * 1000;
    p.purchaseState = 0;
    // The first 40 of the 64 hex digits of SHA-256 over order id and product id. The order id
    // makes two purchases of one product differ.
    auto token = Digest::Sha256(Bytes(p.orderId + "/" + productId));
    p.purchaseToken = token ? Digest::ToHex(*token).substr(0, 40) : std::string();
    // ordered_json keeps the keys in the order written here, where plain json would sort them. The
    // signature covers the dumped bytes, so reordering, adding or renaming a key changes both text
    // and signature.
    nlohmann::ordered_json original = {{"orderId", p.orderId},
                                       {"packageName", p.packageName},
                                       {"productId", p.productId},
                                       {"purchaseTime", p.purchaseTime},
                                       {"purchaseState", p.purchaseState},
                                       {"developerPayload", p.developerPayload},
                                       {"purchaseToken", p.purchaseToken}};
    p.originalJson = original.dump();
    // Read anew at each purchase, so a key file that appears later is picked up without a restart.
    auto key = m_KeyFile.empty() ? std::nullopt : ReadText(m_KeyFile);
    // Line ends after the key are cut, as they would otherwise count as key bytes and give another
    // signature.
    if (key && !key->empty()) {
        while (!key->empty() && (key->back() == '\n' || key->back() == '\r')) key->pop_back();
        if (auto mac = Digest::HmacSha256(Bytes(*key), Bytes(p.originalJson)))
            p.signature = Base64::Encode(*mac);
    }
    return p;
}

// Starts from an empty list and sequence 0, which is also the result when the file is absent or is
// not a JSON object.
void StoreBilling::Load() {
    m_Owned.clear();
    m_Sequence = 0;
    auto text = m_StateFile.empty() ? std::nullopt : ReadText(m_StateFile);
    if (!text) return;
    auto state = nlohmann::json::parse(*text, nullptr, false);
    if (!state.is_object()) return;
    m_Sequence = state.value("sequence", std::int64_t{0});
    const auto owned = state.find("owned");
    if (owned != state.end() && owned->is_array())
        for (const auto& p : *owned)
            if (p.is_object()) m_Owned.push_back(FromJson(p));
}

void StoreBilling::Save() const {
    if (m_StateFile.empty()) return;
    // The sequence is stored beside the list because consumed purchases leave the list: counting
    // the owned ones after a restart would give old order ids again.
    nlohmann::json state = {{"sequence", m_Sequence}, {"owned", nlohmann::json::array()}};
    for (const Purchase& p : m_Owned) state["owned"].push_back(ToJson(p));
    if (!PrivateFiles::CreateFolders(m_StateFile.parent_path())) return;
    // Replaced in one step, so a killed process leaves the old or the new list, never half of one.
    // The purchases are the player's: the file is the owner's alone, like every other client file.
    const std::filesystem::path temp = m_StateFile.string() + ".new";
    const std::string text = state.dump();
    const int fd = PrivateFiles::OpenForWriting(temp, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0) return;
    const int failed = PrivateFiles::WriteAll(fd, text.data(), text.size());
    // close is called first in the test, so the descriptor is released even after a failed write.
    // Either failure removes the temporary file and leaves the previous state file in place.
    if (::close(fd) != 0 || failed != 0) {
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return;
    }
    std::error_code ec;
    std::filesystem::rename(temp, m_StateFile, ec);
}

}  // namespace engine
