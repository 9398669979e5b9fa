// The devserver's account requests: registration, changes, reissue and take-over, with what they
// store and send.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <fstream>
#include <regex>

#include "server/AccountHandlers.h"
#include "server/ServerClient.h"

namespace {

using Json = nlohmann::json;

// Each test has its own server, so the tests can register the same addresses and start with an
// empty outbox.
class UserAccountServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The client is made only after the start, which is why it is held by pointer and not as a
        // plain member.
        ASSERT_TRUE(m_Server.Start());
        m_ClientOwner = std::make_unique<ServerClient>(m_Server);
    }

    // The request travels as JSON text in a single form field, beside the common fields of the
    // login. A null request leaves that field out, as the account query does. Gives the whole
    // reply, for tests that need more than its result.
    Json Call(const LoggedInUser& user, const std::string& op, const Json& request) {
        ServerClient::Fields fields;
        if (!request.is_null()) fields.push_back({"Request", request.dump()});
        for (auto& f : user.Common()) fields.push_back(f);
        return m_ClientOwner->PostJson("v1/Game/User/" + op + ".php", fields);
    }
    // For operations whose refusals are answered with "Error" 0 and a code in "result". A missing
    // "result" gives -1, which no test expects, so it cannot pass for a code.
    int Result(const LoggedInUser& user, const std::string& op, const Json& request) {
        Json reply = Call(user, op, request);
        EXPECT_EQ(reply.value("Error", -1), 0) << op << ": " << reply.dump();
        return reply.value("result", -1);
    }
    // Every mail of the outbox, oldest first.
    std::vector<std::string> Mails() const {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        // With the error code given, a missing outbox yields an empty list instead of an
        // exception.
        for (auto& e : std::filesystem::directory_iterator(m_Server.DataDir() / "outbox", ec))
            files.push_back(e.path());
        // A directory is listed in no particular order. Sorting by path gives the order of sending
        // because the file names sort that way; the tests rely on it for the third and for the
        // newest mail.
        std::sort(files.begin(), files.end());
        std::vector<std::string> out;
        for (auto& f : files) {
            std::ifstream in(f);
            out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return out;
    }
    // Confirms the address first, since registration is refused without it. The question 2 and its
    // answer are fixed here, and the reissue test depends on them. A failed assertion leaves only
    // this helper, so the calling test runs on.
    void Register(const LoggedInUser& user, const std::string& mail, const std::string& password) {
        ASSERT_EQ(Result(user, "ConfirmMailAddress", {{"mailAddress", mail}}), 0);
        ASSERT_EQ(Result(user, "RegisterUserAccount",
                         {{"mailAddress", mail},
                          {"password", password},
                          {"secretQuestionID", 2},
                          {"secretAnswer", "たま"}}),
                  0);
    }

    // Declared before the client, so it is destroyed after it.
    DevServer m_Server;
    std::unique_ptr<ServerClient> m_ClientOwner;
};

}  // namespace

TEST_F(UserAccountServerTest, RegistrationNeedsAConfirmedAddressAndStoresOnlyHashes) {
    LoggedInUser user = CreateAndLogin(*m_ClientOwner);
    // Before registration the account is reported with an empty address and question 0, not with
    // an error.
    Json info = Call(user, "GetUserAccountInfo", nullptr);
    EXPECT_EQ(info["accountInfo"]["mailAddress"], "");
    EXPECT_EQ(info["accountInfo"]["secretQuestionID"], 0);

    // The same request is sent three times and only the confirmed address changes in between,
    // giving 2, 2 and 0. The confirmation is thus tied to the exact address.
    const Json request{{"mailAddress", "taro@example.com"},
                       {"password", "hunter22"},
                       {"secretQuestionID", 2},
                       {"secretAnswer", "たま"}};
    EXPECT_EQ(Result(user, "RegisterUserAccount", request), 2);  // not confirmed: InvalidParameter
    EXPECT_EQ(Result(user, "ConfirmMailAddress", {{"mailAddress", "other@example.com"}}), 0);
    EXPECT_EQ(Result(user, "RegisterUserAccount", request), 2);  // another address was confirmed
    EXPECT_EQ(Result(user, "ConfirmMailAddress", {{"mailAddress", "taro@example.com"}}), 0);
    // Uses Call, because the account in the reply is checked as well as the result.
    Json done = Call(user, "RegisterUserAccount", request);
    ASSERT_EQ(done.value("result", -1), 0) << done.dump();
    EXPECT_EQ(done["accountInfo"]["mailAddress"], "taro@example.com");
    EXPECT_EQ(done["accountInfo"]["secretQuestionID"], 2);
    // Registering keeps the code the user was given at the login.
    EXPECT_EQ(done["accountInfo"]["certificationCode"], user.certificationCode);
    EXPECT_EQ(Call(user, "GetUserAccountInfo", nullptr)["accountInfo"]["mailAddress"], "taro@example.com");

    // A second user cannot take the address.
    LoggedInUser other = CreateAndLogin(*m_ClientOwner);
    EXPECT_EQ(Result(other, "ConfirmMailAddress", {{"mailAddress", "taro@example.com"}}), 1);

    // The mails went to the outbox, owner-only; the store holds neither password nor answer.
    std::vector<std::string> mails = Mails();
    // Two confirmations and the registration, which carries the certification code. The second
    // user's refused confirmation sent nothing.
    ASSERT_EQ(mails.size(), 3u);
    EXPECT_NE(mails[2].find(user.certificationCode), std::string::npos);
    for (auto& e : std::filesystem::directory_iterator(m_Server.DataDir() / "outbox")) {
        struct stat st {};
        ASSERT_EQ(::stat(e.path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    // The server is still running, so recent writes may be only in the write-ahead log. Both files
    // are searched; the database alone could miss them.
    std::ifstream db(m_Server.DataDir() / "devserver.db", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(db)), std::istreambuf_iterator<char>());
    std::ifstream wal(m_Server.DataDir() / "devserver.db-wal", std::ios::binary);
    bytes.append((std::istreambuf_iterator<char>(wal)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("hunter22"), std::string::npos);
    EXPECT_EQ(bytes.find("たま"), std::string::npos);
    // The log must hold neither the secrets nor the mail address.
    const std::string log = m_Server.Log();
    for (const char* secret : {"taro@example.com", "hunter22", "たま", user.certificationCode.c_str()})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST_F(UserAccountServerTest, RefusedRegistrationsAndConfirmations) {
    LoggedInUser user = CreateAndLogin(*m_ClientOwner);
    // With this address confirmed, each registration below fails for its own bad field, and asking
    // for the address again meets the hourly limit.
    ASSERT_EQ(Result(user, "ConfirmMailAddress", {{"mailAddress", "a@example.com"}}), 0);
    // The registrations each spoil one field of an otherwise acceptable request. Passwords of 5
    // and 13 characters are refused, while one of 6 is accepted in the tests that follow.
    struct Case {
        const char* name;
        const char* op;
        Json request;
        int result;
    } cases[] = {
        {"no @", "ConfirmMailAddress", {{"mailAddress", "example.com"}}, 2},
        {"empty address", "ConfirmMailAddress", {{"mailAddress", ""}}, 2},
        {"path in address", "ConfirmMailAddress", {{"mailAddress", "../a@b"}}, 2},
        {"again within the hour", "ConfirmMailAddress", {{"mailAddress", "a@example.com"}}, 3},
        {"short password",
         "RegisterUserAccount",
         {{"mailAddress", "a@example.com"},
          {"password", "12345"},
          {"secretQuestionID", 1},
          {"secretAnswer", "x"}},
         2},
        {"long password",
         "RegisterUserAccount",
         {{"mailAddress", "a@example.com"},
          {"password", "1234567890123"},
          {"secretQuestionID", 1},
          {"secretAnswer", "x"}},
         2},
        {"empty answer",
         "RegisterUserAccount",
         {{"mailAddress", "a@example.com"},
          {"password", "123456"},
          {"secretQuestionID", 1},
          {"secretAnswer", ""}},
         2},
        {"no question",
         "RegisterUserAccount",
         {{"mailAddress", "a@example.com"},
          {"password", "123456"},
          {"secretQuestionID", 0},
          {"secretAnswer", "x"}},
         2},
        {"question as text",
         "RegisterUserAccount",
         {{"mailAddress", "a@example.com"},
          {"password", "123456"},
          {"secretQuestionID", "1"},
          {"secretAnswer", "x"}},
         2},
        // Changes of an unregistered user: UncertificatedUser.
        {"change mail", "ChangeMailAddress", {{"password", "123456"}, {"mailAddress", "a@example.com"}}, 1},
        {"change password", "ChangePassword", {{"oldPassword", "123456"}, {"newPassword", "654321"}}, 1},
        {"change question",
         "ChangeSecretQuestion",
         {{"password", "123456"}, {"secretQuestionID", 1}, {"secretAnswer", "x"}},
         1},
        {"reissue",
         "ReissuePassword",
         {{"mailAddress", "a@example.com"}, {"secretQuestionID", 1}, {"secretAnswer", "x"}},
         1},
    };
    // All run for one user. None may register the account, as the last four cases expect a user
    // without one.
    for (const Case& c : cases) EXPECT_EQ(Result(user, c.op, c.request), c.result) << c.name;
    // The refusal also says when the address may be asked for again. A missing time gives an empty
    // string, which does not match the pattern.
    const Json refused = Call(user, "ConfirmMailAddress", {{"mailAddress", "a@example.com"}});
    EXPECT_TRUE(std::regex_match(refused.value("restrictionRemoveTime", ""),
                                 std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")))
        << refused.dump();
    // "Request" must be a JSON object.
    ServerClient::Fields fields{{"Request", "[1]"}};
    for (auto& f : user.Common()) fields.push_back(f);
    // An array is valid JSON, but the request as a whole is refused in "Error" and no result is
    // given.
    EXPECT_EQ(m_ClientOwner->PostJson("v1/Game/User/ChangePassword.php", fields)["Error"], 103);
}

TEST_F(UserAccountServerTest, ChangesCheckThePasswordAndKeepTheAccountConsistent) {
    LoggedInUser user = CreateAndLogin(*m_ClientOwner);
    Register(user, "a@example.com", "first1");
    // The cases change one account in turn, so their order matters. The first password holds until
    // the fourth case; after it only the second one is accepted. Codes belong to the operation: a
    // wrong password is 3 for the password and the mail address, but 2 for the secret question.
    struct Case {
        const char* name;
        const char* op;
        Json request;
        int result;
    } cases[] = {
        {"wrong old password", "ChangePassword", {{"oldPassword", "nope11"}, {"newPassword", "second2"}}, 3},
        {"same password", "ChangePassword", {{"oldPassword", "first1"}, {"newPassword", "first1"}}, 2},
        {"too short new password", "ChangePassword", {{"oldPassword", "first1"}, {"newPassword", "x"}}, 4},
        {"password changed", "ChangePassword", {{"oldPassword", "first1"}, {"newPassword", "second2"}}, 0},
        {"old password no longer",
         "ChangeSecretQuestion",
         {{"password", "first1"}, {"secretQuestionID", 3}, {"secretAnswer", "ぽち"}},
         2},
        {"question changed",
         "ChangeSecretQuestion",
         {{"password", "second2"}, {"secretQuestionID", 3}, {"secretAnswer", "ぽち"}},
         0},
        {"unconfirmed new address",
         "ChangeMailAddress",
         {{"password", "second2"}, {"mailAddress", "b@example.com"}},
         4},
        {"wrong password for mail",
         "ChangeMailAddress",
         {{"password", "first1"}, {"mailAddress", "b@example.com"}},
         3},
    };
    for (const Case& c : cases) EXPECT_EQ(Result(user, c.op, c.request), c.result) << c.name;
    // A different address can be confirmed within the hour, although the same one could not.
    ASSERT_EQ(Result(user, "ConfirmMailAddress", {{"mailAddress", "b@example.com"}}), 0);
    // The request that was answered 4 in the table goes through now that its address is confirmed.
    EXPECT_EQ(Result(user, "ChangeMailAddress", {{"password", "second2"}, {"mailAddress", "b@example.com"}}),
              0);
    Json info = Call(user, "GetUserAccountInfo", nullptr)["accountInfo"];
    EXPECT_EQ(info["mailAddress"], "b@example.com");
    // The question set in the table survives the change of address.
    EXPECT_EQ(info["secretQuestionID"], 3);

    // The old address is free again for another user.
    LoggedInUser other = CreateAndLogin(*m_ClientOwner);
    // While an account holds the address this gives 1, so 0 shows that the change released it. The
    // first user's recent confirmation does not hold up another user either.
    EXPECT_EQ(Result(other, "ConfirmMailAddress", {{"mailAddress", "a@example.com"}}), 0);
}

TEST_F(UserAccountServerTest, ReissueMailsANewPasswordOncePerDay) {
    LoggedInUser user = CreateAndLogin(*m_ClientOwner);
    Register(user, "a@example.com", "first1");
    // One wrong part at a time, and both are answered with the same code, so the reply does not
    // tell which part was wrong. Neither try uses up the day's reissue, as the right one still
    // succeeds after them.
    EXPECT_EQ(Result(user, "ReissuePassword",
                     {{"mailAddress", "a@example.com"}, {"secretQuestionID", 1}, {"secretAnswer", "たま"}}),
              1);  // wrong question
    EXPECT_EQ(Result(user, "ReissuePassword",
                     {{"mailAddress", "a@example.com"}, {"secretQuestionID", 2}, {"secretAnswer", "ねこ"}}),
              1);  // wrong answer
    const Json right{{"mailAddress", "a@example.com"}, {"secretQuestionID", 2}, {"secretAnswer", "たま"}};
    ASSERT_EQ(Result(user, "ReissuePassword", right), 0);
    EXPECT_EQ(Result(user, "ReissuePassword", right), 2);  // TooManyRequest
    std::smatch m;
    // Kept in a named string because the match holds iterators into it. The newest mail is the
    // reissue; the reply itself is not searched for the password.
    const std::string mail = Mails().back();
    ASSERT_TRUE(std::regex_search(mail, m, std::regex("new password: (\\S+)"))) << mail;
    const std::string password = m[1];
    // The old password stops working with the reissue: 3 is the code for a wrong old password.
    EXPECT_EQ(Result(user, "ChangePassword", {{"oldPassword", "first1"}, {"newPassword", "third33"}}), 3);
    // The account marks a password that was mailed and not chosen by the user.
    EXPECT_TRUE(Call(user, "GetUserAccountInfo", nullptr)["accountInfo"]["isReissuedPassword"].get<bool>());
    // The mailed password serves as the old one, so the user can choose a new one with it.
    EXPECT_EQ(Result(user, "ChangePassword", {{"oldPassword", password}, {"newPassword", "third33"}}), 0);
    // The mailed password must stay out of the log, like the chosen one.
    EXPECT_EQ(m_Server.Log().find(password), std::string::npos);
}

TEST_F(UserAccountServerTest, TakeOverMovesTheAccountToTheNewDeviceAndLocksOutGuessing) {
    LoggedInUser first = CreateAndLogin(*m_ClientOwner);
    Register(first, "a@example.com", "first1");
    LoggedInUser second = CreateAndLogin(*m_ClientOwner);
    const Json right{{"mailAddress", "a@example.com"},
                     {"password", "first1"},
                     {"certificationCode", first.certificationCode}};
    // The owner's own device cannot take itself over.
    EXPECT_EQ(Result(first, "TransferUserAccount", right), 1);
    // Differs from the right request in the code alone, so mail address and password are not
    // enough for a take-over.
    Json wrongCode = right;
    wrongCode["certificationCode"] = "AAAAAAAAAA";
    EXPECT_EQ(Result(second, "TransferUserAccount", wrongCode), 1);
    Json done = Call(second, "TransferUserAccount", right);
    ASSERT_EQ(done.value("result", -1), 0) << done.dump();
    // The reply names the first user's id: the device changes its account, and no new account is
    // made.
    EXPECT_EQ(done["accountInfo"]["userID"], first.userID);

    // The second device's UUID now logs in as the account; the first device's no longer does.
    Json login =
        m_ClientOwner->PostJson("v1/Game/Login.php", {{"UUID", second.uuid}, {"Platform", "android"}});
    EXPECT_EQ(login["UserID"], first.userID);
    EXPECT_EQ(m_ClientOwner->PostJson("v1/Game/Login.php",
                                      {{"UUID", first.uuid}, {"Platform", "android"}})["Error"],
              101);

    // Five wrong tries block a device for the hour, whatever it sends then.
    LoggedInUser third = CreateAndLogin(*m_ClientOwner);
    // Each of the five tries is still answered 1; the block shows only at the next request. The
    // second device's wrong try above does not count here.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Result(third, "TransferUserAccount", wrongCode), 1);
    // Sent with the right code, so that the answer 2 comes from the block and not from what was
    // sent.
    Json blocked = Call(third, "TransferUserAccount", right);
    EXPECT_EQ(blocked.value("result", -1), 2);
    // The blocked device is told when it may try again.
    EXPECT_TRUE(blocked.contains("restrictionRemoveTime"));
}

// The same secret and salt must give the same hash, as a password can be checked only by computing
// it again. Another salt must change it, so that equal passwords do not show as equal in the
// store.
TEST(AccountSecretHashTest, SaltedAndSlowHashesDifferPerSalt) {
    const std::string a = NewAccountSalt(), b = NewAccountSalt();
    EXPECT_NE(a, b);
    // The lengths of salt and hash are fixed: 32 characters here and 64 below, however short the
    // secret is.
    EXPECT_EQ(a.size(), 32u);
    EXPECT_EQ(AccountSecretHash("pw", a), AccountSecretHash("pw", a));
    EXPECT_NE(AccountSecretHash("pw", a), AccountSecretHash("pw", b));
    EXPECT_EQ(AccountSecretHash("pw", a).size(), 64u);
}
