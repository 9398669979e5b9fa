// The devserver's real-money purchase paths: birthday, start, receipt validation and the stone
// balance, with receipts signed as the store stand-in signs them.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "server/ServerClient.h"

namespace {

constexpr const char* kProduct = "com.tevrin.paymenttest.item2";  // 500 yen, 5 stones

// The span points into the caller's text without copying it, so it may be used only while that
// text is alive.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Gives each test its own running server, one logged-in player and the key that receipts are
// signed with. A purchase runs in two steps: Start opens a transaction and answers its tid, then
// Validate or ValidateAs posts a signed receipt under that tid, and Stones shows what was
// credited. Helpers that take a client and a user can act for a second player; the short forms act
// for m_User.
class PurchaseServer : public ::testing::Test {
protected:
    // The order matters: the client is built on the started server, and the key is read from that
    // server's data directory. A failed assertion here keeps the test body from running, so no
    // test goes on without a key.
    void SetUp() override {
        ASSERT_TRUE(m_Server.Start());
        m_Client = std::make_unique<ServerClient>(m_Server);
        m_User = CreateAndLogin(*m_Client);
        std::ifstream in(m_Server.DataDir() / "store-signing.key");
        std::getline(in, m_Key);
        ASSERT_FALSE(m_Key.empty());
    }

    nlohmann::json Post(const std::string& path, ServerClient::Fields fields) {
        return PostAs(*m_Client, m_User, path, std::move(fields));
    }
    static nlohmann::json PostAs(ServerClient& client, const LoggedInUser& user, const std::string& path,
                                 ServerClient::Fields fields) {
        // The user's common fields go behind the request's own, so callers list only what is
        // particular to the call.
        for (auto& field : user.Common()) fields.push_back(field);
        return client.PostJson("v1/Game/Purchase/" + path, fields);
    }
    nlohmann::json Start(const char* product = kProduct) { return StartAs(*m_Client, m_User, product); }
    // The Price field is 500 for every product. The limit tests still expect two starts of item5
    // to fill 20,000 yen, where three at 500 would come to only 1500, so their results cannot rest
    // on this field.
    static nlohmann::json StartAs(ServerClient& client, const LoggedInUser& user, const char* product) {
        return PostAs(client, user, "StartPurchase.php",
                      {{"PlatformID", "2"},
                       {"UserID", std::to_string(user.userID)},
                       {"ProductID", product},
                       {"Num", "1"},
                       {"Price", "500"}});
    }
    // A receipt as the store signs it; `payload` is the transaction the charge was made for.
    std::string Receipt(const std::string& order, const char* product = kProduct,
                        const std::string& payload = {}) const {
        nlohmann::json receipt = {{"orderId", order},
                                  {"packageName", "jp.tevrin.vandrel"},
                                  {"productId", product},
                                  {"purchaseTime", 1},
                                  {"purchaseState", 0}};
        // Without a payload the field is left out altogether, so the receipt names no transaction.
        // With one, it is tied to that tid.
        if (!payload.empty()) receipt["developerPayload"] = payload;
        return receipt.dump();
    }
    // The HMAC-SHA256 covers the exact bytes of the receipt. The string that is signed must
    // therefore be the one that is sent; a single added space gives another signature.
    std::string Signature(const std::string& receipt) const {
        return engine::Base64::Encode(*engine::Digest::HmacSha256(Bytes(m_Key), Bytes(receipt)));
    }
    // The signature is passed in rather than computed, so a test can send a wrong or empty one. It
    // travels inside Option, which is itself JSON text.
    nlohmann::json Validate(const std::string& tid, const std::string& receipt,
                            const std::string& signature) {
        return Post("ValidateReceipt.php", {{"PlatformID", "2"},
                                            {"TID", tid},
                                            {"Data", receipt},
                                            {"Option", nlohmann::json{{"signature", signature}}.dump()}});
    }
    // Signs the receipt itself, so a refusal through this helper is never due to a bad signature.
    // It needs m_Key and so cannot be static like the other helpers for a given player.
    nlohmann::json ValidateAs(ServerClient& client, const LoggedInUser& user, const std::string& tid,
                              const std::string& receipt) {
        return PostAs(client, user, "ValidateReceipt.php",
                      {{"PlatformID", "2"},
                       {"TID", tid},
                       {"Data", receipt},
                       {"Option", nlohmann::json{{"signature", Signature(receipt)}}.dump()}});
    }
    int Stones() { return StonesOf(*m_Client, m_User); }
    // Adds both kinds of stones, as callers compare only the total. An answer with neither field
    // gives -1 instead of passing for an empty balance.
    static int StonesOf(ServerClient& client, const LoggedInUser& user) {
        nlohmann::json coins = client.PostJson("v1/Game/Purchase/GetCoinRest.php", user.Common());
        return coins.value("Free", -1) + coins.value("Coin", 0);
    }
    void RegisterBirthday(int yearMonth) { RegisterBirthdayOf(*m_Client, m_User, yearMonth); }
    // The year and month are one number, so May 1998 is 199805. The function returns void because
    // ASSERT_EQ requires it; a failure leaves only this helper, and the calling test goes on.
    static void RegisterBirthdayOf(ServerClient& client, const LoggedInUser& user, int yearMonth) {
        ASSERT_EQ(PostAs(client, user, "People/Set.php",
                         {{"PlatformID", "2"}, {"YearMonth", std::to_string(yearMonth)}})
                      .value("Error", -1),
                  0);
    }

    // Declared before the client so that it is destroyed after it.
    DevServer m_Server;
    std::unique_ptr<ServerClient> m_Client;
    LoggedInUser m_User;
    std::string m_Key;
};

}  // namespace

TEST_F(PurchaseServer, BirthdayIsAskedRegisteredAndRefusedInTheFuture) {
    nlohmann::json none = Post("People/Get.php", {{"PlatformID", "2"}});
    EXPECT_EQ(none.value("Error", -1), 0);
    // The default differs from the expected 1, so an answer without the field fails too.
    EXPECT_EQ(none.value("result", 0), 1);
    // Without a birthday no purchase opens: the limit cannot be known.
    EXPECT_EQ(Start().value("result", -1), 11004);

    struct Case {
        const char* yearMonth;
        int error;
    } cases[] = {{"209912", 10002}, {"199813", 10003}, {"x", 103}, {"199805", 0}};
    // The one accepted value comes last, so the read below shows what was stored after three
    // refusals: one in the future, one with month 13 and one that is no number.
    for (const Case& c : cases)
        EXPECT_EQ(
            Post("People/Set.php", {{"PlatformID", "2"}, {"YearMonth", c.yearMonth}}).value("Error", -1),
            c.error)
            << c.yearMonth;
    nlohmann::json got = Post("People/Get.php", {{"PlatformID", "2"}});
    EXPECT_EQ(got.value("result", -1), 0);
    EXPECT_EQ(got.value("YearMonth", 0), 199805);
}

TEST_F(PurchaseServer, AValidatedReceiptCreditsItsTransactionOnce) {
    RegisterBirthday(199805);
    nlohmann::json start = Start();
    ASSERT_EQ(start.value("result", -1), 0) << start.dump();
    const std::string tid = start.value("tid", "");
    ASSERT_FALSE(tid.empty());
    const std::string receipt = Receipt("GPA.1");
    // Only the difference from this balance is checked, so the test does not depend on what a new
    // player starts with.
    const int before = Stones();

    EXPECT_EQ(Validate(tid, receipt, Signature(receipt)).value("result", -1), 0);
    EXPECT_EQ(Stones(), before + 5);
    // The answer of a repeat (a restore after a lost answer) is 0, and nothing more is credited.
    EXPECT_EQ(Validate(tid, receipt, Signature(receipt)).value("result", -1), 0);
    EXPECT_EQ(Stones(), before + 5);

    // The same receipt under a second transaction is refused.
    const std::string second = Start().value("tid", "");
    ASSERT_FALSE(second.empty());
    EXPECT_NE(second, tid);
    EXPECT_EQ(Validate(second, receipt, Signature(receipt)).value("result", -1), 22000);
    // And the credited transaction takes no other receipt.
    const std::string other = Receipt("GPA.2");
    // GPA.2 has not been used before and its signature is valid, so the refusal comes from the
    // transaction being already credited.
    EXPECT_EQ(Validate(tid, other, Signature(other)).value("result", -1), 22000);
    EXPECT_EQ(Stones(), before + 5);
}

TEST_F(PurchaseServer, RefusedStartsAndReceipts) {
    RegisterBirthday(199805);
    const std::string tid = Start().value("tid", "");
    ASSERT_FALSE(tid.empty());
    const std::string receipt = Receipt("GPA.9");
    const std::string otherProduct = Receipt("GPA.9", "com.tevrin.paymenttest.item1");
    // Built by hand because Receipt always writes the same package name.
    const std::string badPackage =
        nlohmann::json{{"orderId", "GPA.9"}, {"packageName", "x"}, {"productId", kProduct}}.dump();
    // The receipts that are broken, for another product or for another package carry a valid
    // signature, so each must be refused for its content and not with 21002. The forged one is a
    // well-formed signature of different bytes.
    struct Case {
        const char* name;
        std::string tid, receipt, signature;
        int result;
    } cases[] = {
        {"unknown transaction", "1-999", receipt, Signature(receipt), 20001},
        {"empty transaction", "", receipt, Signature(receipt), 20001},
        {"forged signature", tid, receipt, Signature(receipt + " "), 21002},
        {"no signature", tid, receipt, "", 21002},
        {"receipt not JSON", tid, "{", Signature("{"), 21000},
        {"another product", tid, otherProduct, Signature(otherProduct), 20002},
        {"another package", tid, badPackage, Signature(badPackage), 20003},
    };
    const int before = Stones();
    for (const Case& c : cases)
        EXPECT_EQ(Validate(c.tid, c.receipt, c.signature).value("result", -1), c.result) << c.name;
    EXPECT_EQ(Stones(), before);
    EXPECT_EQ(Start("com.tevrin.paymenttest.none").value("result", -1), 11002);

    // Neither receipts nor signatures reach the server's log.
    const std::string log = m_Server.Log();
    // Read after the requests above, which sent this order number and this signature, so an empty
    // search means something.
    EXPECT_EQ(log.find("GPA.9"), std::string::npos);
    EXPECT_EQ(log.find(Signature(receipt)), std::string::npos);
}

TEST_F(PurchaseServer, AMinorsMonthlySpendingIsLimited) {
    // Born three years ago: 5000 yen a month.
    RegisterBirthday(202312);
    int credited = 0;
    // Ten purchases of 500 yen reach 5000 exactly; the eleventh turn is there to meet the refusal.
    for (int i = 0; i < 11; ++i) {
        nlohmann::json start = Start();
        if (start.value("result", -1) != 0) {
            EXPECT_EQ(start.value("result", -1), 11004);
            break;
        }
        // Each turn needs its own order number, since a receipt already credited is refused under
        // another transaction.
        const std::string receipt = Receipt("GPA.m" + std::to_string(i));
        ASSERT_EQ(Validate(start.value("tid", ""), receipt, Signature(receipt)).value("result", -1), 0);
        ++credited;
    }
    // Catches both errors: a limit that closes too early gives fewer than ten, and one that never
    // closes gives eleven.
    EXPECT_EQ(credited, 10);
}

TEST_F(PurchaseServer, AReceiptCreditsOnlyTheTransactionAndPlayerItWasChargedFor) {
    ServerClient otherClient(m_Server);
    const LoggedInUser other = CreateAndLogin(otherClient);
    ASSERT_NE(other.userID, 0);
    RegisterBirthday(199805);
    RegisterBirthdayOf(otherClient, other, 199805);
    const std::string mine = Start().value("tid", "");
    const std::string theirs = StartAs(otherClient, other, kProduct).value("tid", "");
    ASSERT_FALSE(mine.empty());
    ASSERT_FALSE(theirs.empty());
    // The payload ties this receipt to my transaction, which is what the refusals below rest on.
    const std::string receipt = Receipt("GPA.b1", kProduct, mine);
    const int myStones = Stones();
    const int theirStones = StonesOf(otherClient, other);

    // Another player shows my receipt under their own transaction, and under mine.
    EXPECT_EQ(ValidateAs(otherClient, other, theirs, receipt).value("result", -1), 22000);
    // Another player's transaction gets the same answer as one that does not exist.
    EXPECT_EQ(ValidateAs(otherClient, other, mine, receipt).value("result", -1), 20001);
    EXPECT_EQ(StonesOf(otherClient, other), theirStones);
    // Nor does it credit another transaction of mine.
    const std::string second = Start().value("tid", "");
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(ValidateAs(*m_Client, m_User, second, receipt).value("result", -1), 22000);

    // My own next store opening still finishes it, once.
    EXPECT_EQ(ValidateAs(*m_Client, m_User, mine, receipt).value("result", -1), 0);
    EXPECT_EQ(ValidateAs(*m_Client, m_User, mine, receipt).value("result", -1), 0);
    EXPECT_EQ(Stones(), myStones + 5);
    EXPECT_EQ(StonesOf(otherClient, other), theirStones);
}

TEST_F(PurchaseServer, PurchasesStartedAndNotYetCreditedCountAgainstAMinorsLimit) {
    // The fixed date makes the age certain: born in January 2009, the player is 17 in June 2026.
    m_Server.SetClockTo(engine::DateTime(2026, 6, 10, 12, 0, 0));
    // Seventeen: 20,000 yen a month.
    RegisterBirthday(200901);
    constexpr const char* kTenThousand = "com.tevrin.paymenttest.item5";

    // Three starts at once, none credited yet: two fit the month.
    std::vector<std::string> tids(3);
    std::vector<int> results(3, -1);
    {
        std::vector<std::thread> starts;
        for (size_t i = 0; i < 3; ++i)
            starts.emplace_back([&, i] {
                // Each thread has its own client, but all act for the same player, so the three
                // starts compete for one limit.
                ServerClient client(m_Server);
                nlohmann::json start = StartAs(client, m_User, kTenThousand);
                results[i] = start.value("result", -1);
                tids[i] = start.value("tid", "");
            });
        // The results may be read only after every thread has finished.
        for (auto& t : starts) t.join();
    }
    EXPECT_EQ(std::count(results.begin(), results.end(), 0), 2);
    EXPECT_EQ(std::count(results.begin(), results.end(), 11004), 1);
    // The two open starts hold 20,000 yen, so not even 500 more fits.
    EXPECT_EQ(Start().value("result", -1), 11004) << "an open start holds its price";

    // Both charges come in; the month stays closed.
    int n = 0;
    for (size_t i = 0; i < 3; ++i) {
        // Which of the three was refused depends on timing, so the accepted ones are found by
        // their result.
        if (results[i] != 0) continue;
        const std::string receipt = Receipt("GPA.l" + std::to_string(n++), kTenThousand, tids[i]);
        EXPECT_EQ(ValidateAs(*m_Client, m_User, tids[i], receipt).value("result", -1), 0);
    }
    // Once credited, the two purchases count as spent: the 20,000 yen are still used up.
    EXPECT_EQ(Start().value("result", -1), 11004);
}

TEST_F(PurchaseServer, AStartAbandonedInTheStoreStopsHoldingTheLimitAfterAnHour) {
    m_Server.SetClockTo(engine::DateTime(2026, 6, 10, 12, 0, 0));
    RegisterBirthday(200901);
    constexpr const char* kTenThousand = "com.tevrin.paymenttest.item5";
    ASSERT_EQ(Start(kTenThousand).value("result", -1), 0);
    ASSERT_EQ(Start(kTenThousand).value("result", -1), 0);
    EXPECT_EQ(Start(kTenThousand).value("result", -1), 11004);
    // A later write time, so the server sees the clock file change.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Five seconds past the hour since both starts, neither of which was ever validated.
    m_Server.SetClockTo(engine::DateTime(2026, 6, 10, 13, 0, 5));
    EXPECT_EQ(Start(kTenThousand).value("result", -1), 0);
}
