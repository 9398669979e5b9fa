// User creation and login against the running devserver.
#include <gtest/gtest.h>

#include <regex>

#include "server/ServerClient.h"

namespace {

// GoogleTest builds a new fixture for each test, so every test starts a DevServer of its own. If
// the start fails, the test body is not run.
class AccountTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Server.Start()); }
    DevServer m_Server;
};

// The whole text has to match, in lower case: 36 characters in groups of 8, 4, 4, 4 and 12.
// Upper-case hex digits fail.
bool IsServerUuid(const std::string& text) {
    static const std::regex c_uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(text, c_uuid);
}

// Ten upper-case letters or digits, without I, L, O, 0 and 1, which are easily misread.
bool IsCertificationCode(const std::string& text) {
    static const std::regex c_code("[A-HJKMNP-Z2-9]{10}");
    return std::regex_match(text, c_code);
}

}  // namespace

TEST_F(AccountTest, CreateThenLoginGivesAFreshNonceEachTimeAndAStableIdAndCode) {
    ServerClient client(m_Server);
    auto created = client.Post("v1/Game/CreateUser.php",
                               {{"UUID", LoggedInUser::c_clientGuid}, {"Platform", "android"}});
    ASSERT_TRUE(created);
    EXPECT_EQ(created->status, 200);
    nlohmann::json reply = nlohmann::json::parse(created->body);
    // The exact count makes any additional field in the reply a failure. The login replies below
    // are held to their four fields in the same way.
    ASSERT_EQ(reply.size(), 2u) << created->body;
    EXPECT_EQ(reply["Error"], 0);
    std::string uuid = reply["UUID"];
    EXPECT_TRUE(IsServerUuid(uuid)) << uuid;
    // The server issues an ID of its own, and later logins must use that one instead of the GUID
    // the client sent.
    EXPECT_NE(uuid, LoggedInUser::c_clientGuid);

    // Both logins are made before anything is checked, so that the two replies can be compared:
    // same user and code, different nonce.
    nlohmann::json first = client.PostJson("v1/Game/Login.php", {{"UUID", uuid}, {"Platform", "android"}});
    nlohmann::json second = client.PostJson("v1/Game/Login.php", {{"UUID", uuid}, {"Platform", "android"}});
    for (const nlohmann::json& login : {first, second}) {
        ASSERT_TRUE(login.is_object());
        EXPECT_EQ(login.size(), 4u) << login.dump();
        EXPECT_EQ(login["Error"], 0);
        EXPECT_GT(login["UserID"].get<int>(), 0);
        EXPECT_GT(login["Nonce"].get<int>(), 0);
        EXPECT_TRUE(IsCertificationCode(login["CertificationCode"])) << login.dump();
    }
    EXPECT_EQ(first["UserID"], second["UserID"]);
    EXPECT_EQ(first["CertificationCode"], second["CertificationCode"]);
    EXPECT_NE(first["Nonce"], second["Nonce"]);

    // Only the latest login's nonce is current.
    LoggedInUser user{uuid, second["UserID"], first["Nonce"], second["CertificationCode"]};
    // The first login's nonce went stale with the second login, hence 102. The same user with the
    // newer nonce then gets 0, so the refused request has not spoiled the current login.
    EXPECT_EQ(client.PostJson("v1/Test/Echo.php", user.Common())["Error"], 102);
    user.nonce = second["Nonce"];
    EXPECT_EQ(client.PostJson("v1/Test/Echo.php", user.Common())["Error"], 0);
}

TEST_F(AccountTest, EachCreationIsANewUser) {
    ServerClient client(m_Server);
    LoggedInUser a = CreateAndLogin(client);
    LoggedInUser b = CreateAndLogin(client);  // the same client GUID again: a device that lost its save data
    // Stop here if a login gave no valid ID, since comparing two failed users would say nothing
    // about new ones.
    ASSERT_GT(a.userID, 0);
    ASSERT_GT(b.userID, 0);
    EXPECT_NE(a.userID, b.userID);
    EXPECT_NE(a.uuid, b.uuid);
    EXPECT_NE(a.certificationCode, b.certificationCode);
}

// Two kinds of refusal are told apart. A missing field, a malformed UUID at creation or another
// platform gives 103; a login form with all its fields but a UUID the server does not know gives
// 101, even when that UUID is empty.
TEST_F(AccountTest, RefusedForms) {
    ServerClient client(m_Server);
    // The case of a login without Platform needs a UUID that exists, so that the missing field is
    // the only reason to refuse it. This creation also sends the client GUID, yet logging in with
    // that GUID still gives 101.
    LoggedInUser user = CreateAndLogin(client);
    ASSERT_GT(user.userID, 0);
    struct Case {
        const char* name;
        const char* path;
        ServerClient::Fields fields;
        int error;
    };
    // The two malformed GUIDs test different things. One has a last group of 11 characters, 35 in
    // all; the other has the full 36 but in groups of 9, 3, 4, 4 and 12, so checking the length
    // alone would let it pass.
    const Case cases[] = {
        {"create without UUID", "v1/Game/CreateUser.php", {{"Platform", "android"}}, 103},
        {"create with a UUID that is no GUID",
         "v1/Game/CreateUser.php",
         {{"UUID", "not-a-guid"}, {"Platform", "android"}},
         103},
        {"create with 35 characters",
         "v1/Game/CreateUser.php",
         {{"UUID", "0f8fad5b-d9cb-469f-a165-70867728950"}, {"Platform", "android"}},
         103},
        {"create with the hyphens moved",
         "v1/Game/CreateUser.php",
         {{"UUID", "0f8fad5bd-9cb-469f-a165-70867728950e"}, {"Platform", "android"}},
         103},
        {"create without Platform", "v1/Game/CreateUser.php", {{"UUID", LoggedInUser::c_clientGuid}}, 103},
        {"create for another platform",
         "v1/Game/CreateUser.php",
         {{"UUID", LoggedInUser::c_clientGuid}, {"Platform", "ios"}},
         103},
        {"login without UUID", "v1/Game/Login.php", {{"Platform", "android"}}, 103},
        {"login without Platform", "v1/Game/Login.php", {{"UUID", user.uuid}}, 103},
        {"login with an unknown UUID",
         "v1/Game/Login.php",
         {{"UUID", "00000000-0000-0000-0000-000000000000"}, {"Platform", "android"}},
         101},
        {"login with an empty UUID", "v1/Game/Login.php", {{"UUID", ""}, {"Platform", "android"}}, 101},
        {"login with the client GUID",
         "v1/Game/Login.php",
         {{"UUID", LoggedInUser::c_clientGuid}, {"Platform", "android"}},
         101},
    };
    for (const Case& c : cases) {
        auto result = client.Post(c.path, c.fields);
        ASSERT_TRUE(result) << c.name;
        // A refusal is still HTTP status 200; the error travels only in the body.
        EXPECT_EQ(result->status, 200) << c.name;
        // The body is compared as text, so an added field or even a space fails. For 103 it must
        // be exactly {"Error":103}.
        EXPECT_EQ(result->body, "{\"Error\":" + std::to_string(c.error) + "}") << c.name;
    }
}

// The form repeats its keys, so the field list has to keep duplicates and their order for this
// test to mean anything.
TEST_F(AccountTest, LoginTakesTheLastUuidOfTheForm) {
    ServerClient client(m_Server);
    auto created = client.PostJson("v1/Game/CreateUser.php",
                                   {{"UUID", LoggedInUser::c_clientGuid}, {"Platform", "android"}});
    std::string uuid = created["UUID"];
    // What the client posts when its user creation and login share one request object.
    nlohmann::json login = client.PostJson("v1/Game/Login.php", {{"UUID", LoggedInUser::c_clientGuid},
                                                                 {"Platform", "android"},
                                                                 {"UUID", uuid},
                                                                 {"Platform", "android"}});
    EXPECT_EQ(login["Error"], 0) << login.dump();
    // The same fields with the known UUID first and the client GUID last. The refusal shows that
    // the last value counts, not whichever one happens to be known.
    nlohmann::json reversed = client.PostJson("v1/Game/Login.php", {{"UUID", uuid},
                                                                    {"Platform", "android"},
                                                                    {"UUID", LoggedInUser::c_clientGuid},
                                                                    {"Platform", "android"}});
    EXPECT_EQ(reversed["Error"], 101) << reversed.dump();
}

TEST_F(AccountTest, TheLogCarriesNoUuidNonceOrCode) {
    ServerClient client(m_Server);
    LoggedInUser user = CreateAndLogin(client);
    ASSERT_GT(user.userID, 0);
    // This request carries the user's login data, so the log is read after both a login and an
    // ordinary call have had the chance to leak it.
    ASSERT_EQ(client.PostJson("v1/Test/Echo.php", user.Common())["Error"], 0);
    std::string log = m_Server.Log();
    // Without this check an empty log would pass all the searches below.
    EXPECT_NE(log.find("Login.php"), std::string::npos) << "the log should list the requests";
    EXPECT_EQ(log.find(user.uuid), std::string::npos);
    EXPECT_EQ(log.find(LoggedInUser::c_clientGuid), std::string::npos);
    EXPECT_EQ(log.find(user.certificationCode), std::string::npos);
    // The nonce is a number, so it is searched for in its decimal form.
    EXPECT_EQ(log.find(std::to_string(user.nonce)), std::string::npos);
}
