// The devserver's real-money purchase paths: birthday, start, receipt validation and the stone
// balance, with receipts signed as the store stand-in signs them.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "server/ServerClient.h"

namespace {

constexpr const char* kProduct = "com.tevrin.paymenttest.item2";  // 500 yen, 5 stones

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class PurchaseServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Server.Start());
        m_Client = std::make_unique<ServerClient>(m_Server);
        m_User = CreateAndLogin(*m_Client);
        std::ifstream in(m_Server.DataDir() / "store-signing.key");
        std::getline(in, m_Key);
        ASSERT_FALSE(m_Key.empty());
    }

    nlohmann::json Post(const std::string& path, ServerClient::Fields fields) {
        for (auto& field : m_User.Common()) fields.push_back(field);
        return m_Client->PostJson("v1/Game/Purchase/" + path, fields);
    }
    nlohmann::json Start(const char* product = kProduct) {
        return Post("StartPurchase.php", {{"PlatformID", "2"},
                                          {"UserID", std::to_string(m_User.userID)},
                                          {"ProductID", product},
                                          {"Num", "1"},
                                          {"Price", "500"}});
    }
    std::string Receipt(const std::string& order, const char* product = kProduct) const {
        return nlohmann::json{{"orderId", order},
                              {"packageName", "jp.tevrin.vandrel"},
                              {"productId", product},
                              {"purchaseTime", 1},
                              {"purchaseState", 0}}
            .dump();
    }
    std::string Signature(const std::string& receipt) const {
        return engine::Base64::Encode(*engine::Digest::HmacSha256(Bytes(m_Key), Bytes(receipt)));
    }
    nlohmann::json Validate(const std::string& tid, const std::string& receipt,
                            const std::string& signature) {
        return Post("ValidateReceipt.php", {{"PlatformID", "2"},
                                            {"TID", tid},
                                            {"Data", receipt},
                                            {"Option", nlohmann::json{{"signature", signature}}.dump()}});
    }
    int Stones() {
        nlohmann::json coins = m_Client->PostJson("v1/Game/Purchase/GetCoinRest.php", m_User.Common());
        return coins.value("Free", -1) + coins.value("Coin", 0);
    }
    void RegisterBirthday(int yearMonth) {
        ASSERT_EQ(Post("People/Set.php", {{"PlatformID", "2"}, {"YearMonth", std::to_string(yearMonth)}})
                      .value("Error", -1),
                  0);
    }

    DevServer m_Server;
    std::unique_ptr<ServerClient> m_Client;
    LoggedInUser m_User;
    std::string m_Key;
};

}  // namespace

TEST_F(PurchaseServer, BirthdayIsAskedRegisteredAndRefusedInTheFuture) {
    nlohmann::json none = Post("People/Get.php", {{"PlatformID", "2"}});
    EXPECT_EQ(none.value("Error", -1), 0);
    EXPECT_EQ(none.value("result", 0), 1);
    // Without a birthday no purchase opens: the limit cannot be known.
    EXPECT_EQ(Start().value("result", -1), 11004);

    struct Case {
        const char* yearMonth;
        int error;
    } cases[] = {{"209912", 10002}, {"199813", 10003}, {"x", 103}, {"199805", 0}};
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
    EXPECT_EQ(Validate(tid, other, Signature(other)).value("result", -1), 22000);
    EXPECT_EQ(Stones(), before + 5);
}

TEST_F(PurchaseServer, RefusedStartsAndReceipts) {
    RegisterBirthday(199805);
    const std::string tid = Start().value("tid", "");
    ASSERT_FALSE(tid.empty());
    const std::string receipt = Receipt("GPA.9");
    const std::string otherProduct = Receipt("GPA.9", "com.tevrin.paymenttest.item1");
    const std::string badPackage =
        nlohmann::json{{"orderId", "GPA.9"}, {"packageName", "x"}, {"productId", kProduct}}.dump();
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
    EXPECT_EQ(log.find("GPA.9"), std::string::npos);
    EXPECT_EQ(log.find(Signature(receipt)), std::string::npos);
}

TEST_F(PurchaseServer, AMinorsMonthlySpendingIsLimited) {
    // Born three years ago: 5000 yen a month.
    RegisterBirthday(202312);
    int credited = 0;
    for (int i = 0; i < 11; ++i) {
        nlohmann::json start = Start();
        if (start.value("result", -1) != 0) {
            EXPECT_EQ(start.value("result", -1), 11004);
            break;
        }
        const std::string receipt = Receipt("GPA.m" + std::to_string(i));
        ASSERT_EQ(Validate(start.value("tid", ""), receipt, Signature(receipt)).value("result", -1), 0);
        ++credited;
    }
    EXPECT_EQ(credited, 10);
}
