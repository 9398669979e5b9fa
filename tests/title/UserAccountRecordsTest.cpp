// The account replies as the client reads them, the registered-account rule and the secret
// question look-up.
#include <gtest/gtest.h>

#include "frame/JsonWrapper.h"
#include "frame/ServiceRegistry.h"
#include "support/MakeList.h"
#include "title/UserDataManager.h"
#include "title/UserTransactionRecords.h"

namespace {

TEST(UserAccountRecordsTest, RepliesCarryTheirResultTheRestrictionTimeAndTheAccount) {
    auto confirm = JsonWrapper::ToObject<ConfirmMailAddressResponse>(
        R"({"Error":0,"result":3,"restrictionRemoveTime":"2017-03-05 04:00:00"})");
    ASSERT_TRUE(confirm);
    // The record keeps the result as a plain number; the cast ties the 3 of the reply to its
    // enumerator.
    EXPECT_EQ(static_cast<eConfirmMailAddressResult>(confirm->result),
              eConfirmMailAddressResult::TooManyRequest);
    EXPECT_EQ(confirm->restrictionRemoveTime, engine::DateTime(2017, 3, 5, 4, 0, 0));

    // A bool may come as a number.
    auto transfer = JsonWrapper::ToObject<TransferUserAccountResponse>(
        R"({"Error":0,"result":0,"accountInfo":{"userID":7,"mailAddress":"a@example.com",)"
        R"("isReissuedPassword":1,"secretQuestionID":2,"certificationCode":"ABCDEFGHIJ",)"
        R"("transferTime":"2017-03-04 10:00:00"}})");
    ASSERT_TRUE(transfer);
    // The account is a nested record that can be absent, so it is checked before it is
    // dereferenced below.
    ASSERT_TRUE(transfer->accountInfo);
    const UserAccountInfo& a = *transfer->accountInfo;
    EXPECT_EQ(a.userID, 7);
    EXPECT_EQ(a.mailAddress, "a@example.com");
    EXPECT_TRUE(a.isReissuedPassword);
    EXPECT_EQ(a.secretQuestionID, 2);
    EXPECT_EQ(a.certificationCode, "ABCDEFGHIJ");
    EXPECT_EQ(a.transferTime, engine::DateTime(2017, 3, 4, 10, 0, 0));
}

TEST(UserAccountRecordsTest, AnAccountIsRegisteredOnlyWithBothAMailAddressAndASecretQuestion) {
    // All four combinations of the two conditions. A question id of 0 counts as none, so an
    // address with question 0 is as unregistered as question 2 with an empty address.
    struct Case {
        const char* mail;
        int question;
        bool registered;
    } cases[] = {{"", 0, false}, {"", 2, false}, {"a@example.com", 0, false}, {"a@example.com", 2, true}};
    EXPECT_FALSE(UserLogic::IsRegisteredUserAccountInfo(nullptr));
    for (const Case& c : cases) {
        UserAccountInfo info;
        info.mailAddress = c.mail;
        info.secretQuestionID = c.question;
        // The failing pair is printed because the loop would otherwise not tell which row was
        // wrong.
        EXPECT_EQ(UserLogic::IsRegisteredUserAccountInfo(&info), c.registered) << c.mail << " " << c.question;
    }
}

TEST(UserAccountRecordsTest, ASecretQuestionIsTheFirstWithItsIdAndNoneWithoutTheList) {
    // The question list lives in a shared service, so it is reset here to make sure that no list
    // is loaded for the first check, and again at the end so that later tests do not see this one.
    ServiceRegistry::ResetAllForTesting();
    EXPECT_FALSE(UserLogic::GetSecretQuestionMasterInfo(1)) << "before the master set arrived";
    // Id 2 is there twice with different sentences, which shows that the search stops at the first
    // match: it gives "二", not the copy.
    UserDataManager::Instance()->SetSecretQuestionMasterInfoList(
        MakeList<SecretQuestionMasterInfo>({{1, "一"}, {2, "二"}, {2, "二の写し"}}));
    ASSERT_TRUE(UserLogic::GetSecretQuestionMasterInfo(2));
    EXPECT_EQ(UserLogic::GetSecretQuestionMasterInfo(2)->sentence, "二");
    // An id that is not in a loaded list gives null, the same answer as having no list.
    EXPECT_FALSE(UserLogic::GetSecretQuestionMasterInfo(3));
    ServiceRegistry::ResetAllForTesting();
}

}  // namespace
