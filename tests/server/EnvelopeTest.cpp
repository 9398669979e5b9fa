// The request envelope: the form as received, and the checks of the common fields.
#include <gtest/gtest.h>

#include "server/ServerClient.h"

namespace {

// Posts forms to the echo path, which answers with the fields as the server decoded them, so both
// the decoding and the checks of the common fields show in one reply. Each test starts a server of
// its own and mostly logs in a fresh user, whose Common() fields form a valid envelope. The
// helpers below take such a list and return a changed copy with one thing wrong. A refused
// envelope still has status 200 and carries its error code in the body; unknown paths get 404.
class EnvelopeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Server.Start()); }

    // Posts a raw body; the reply body, or "<no reply>".
    std::string Echo(const std::string& body, const std::string& version = "v1") {
        // The body goes out as given, without form encoding, so a test can send malformed escapes.
        ServerClient client(m_Server);
        auto result = client.PostBody(version + "/Test/Echo.php", body);
        return result ? result->body : "<no reply>";
    }

    DevServer m_Server;
};

// Keeps the order of both lists, which matters where the same field comes twice and the last one
// counts.
ServerClient::Fields Concat(ServerClient::Fields a, const ServerClient::Fields& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Removes every field of that name, not just the first.
ServerClient::Fields Without(ServerClient::Fields fields, const std::string& name) {
    std::erase_if(fields, [&](const auto& f) { return f.first == name; });
    return fields;
}

// Changes fields that are already there; a name the list lacks leaves it as it was.
ServerClient::Fields With(ServerClient::Fields fields, const std::string& name, const std::string& value) {
    for (auto& f : fields)
        if (f.first == name) f.second = value;
    return fields;
}

}  // namespace

TEST_F(EnvelopeTest, EchoListsTheFieldsInOrderWithRepeatsAndJapaneseIntact) {
    ServerClient client(m_Server);
    LoggedInUser user = CreateAndLogin(client);
    ASSERT_GT(user.userID, 0);
    // MonsterID comes twice with another field between, so a server that gathered fields by name
    // would lose the order or a value. Text holds the characters that have a meaning in a form,
    // and Empty must come back as an empty string.
    ServerClient::Fields own = {
        {"MonsterID", "12"}, {"Name", "本日メンテナンス中です"}, {"MonsterID", "34"}, {"Text", "a&b=c+d e%"},
        {"Empty", ""},
    };
    ServerClient::Fields sent = Concat(own, user.Common());
    nlohmann::json reply = client.PostJson("v1/Test/Echo.php", sent);
    ASSERT_TRUE(reply.is_object());
    EXPECT_EQ(reply["Error"], 0);
    nlohmann::json expected = nlohmann::json::array();
    // Because expected is an array, each braced pair is added as a two-element array such as
    // ["MonsterID","12"]. On a JSON object the same call would add a key.
    for (const auto& [name, value] : sent) expected.push_back({name, value});
    EXPECT_EQ(reply["fields"], expected);
}

TEST_F(EnvelopeTest, FormDecoding) {
    ServerClient client(m_Server);
    LoggedInUser user = CreateAndLogin(client);
    ASSERT_GT(user.userID, 0);
    // The valid common fields follow each raw piece, so a refusal can only come from the piece in
    // front.
    const std::string common = ServerClient::Encode(user.Common());
    struct Case {
        const char* body;      // ahead of the common fields
        const char* expected;  // the echoed fields ahead of the common ones, or the whole reply
    };
    // Plus and %20 both become a space, an empty piece between two & is skipped, and only the
    // first = splits name from value. An escape with wrong or too few hex digits refuses the whole
    // request. The array texts lack their closing bracket, which is added before parsing.
    const Case cases[] = {
        {"A=x+y%20z", R"([["A","x y z"])"},      {"A=%e3%81%82%E3%81%84", R"([["A","あい"])"},
        {"A%5B0%5D=1", R"([["A[0]","1"])"},      {"Flag", R"([["Flag",""])"},
        {"A=1&&B=2", R"([["A","1"],["B","2"])"}, {"A=b=c", R"([["A","b=c"])"},
        {"A=%ff", R"([["A","\ufffd"])"},  // not UTF-8: still a JSON reply
        {"A=%zz", R"({"Error":103})"},           {"A=%4", R"({"Error":103})"},
    };
    for (const Case& c : cases) {
        std::string body = Echo(std::string(c.body) + "&" + common);
        std::string expected = c.expected;
        // An opening bracket marks a list of leading fields to compare; other expectations are the
        // whole reply.
        if (expected.front() == '[') {
            // Parsing without exceptions turns a broken reply into a value that is no object, so
            // the next line fails with the reply shown.
            nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
            ASSERT_TRUE(reply.is_object()) << c.body << " -> " << body;
            nlohmann::json head = nlohmann::json::parse(expected + "]");
            nlohmann::json fields = reply["fields"];
            // Six is the number of common fields: UserID, Nonce, ServerVer, FileVerVer, MasterVer
            // and Platform. For A=1&&B=2 that makes 2 + 6 = 8. The check also keeps the range
            // taken below inside the array.
            ASSERT_EQ(fields.size(), head.size() + 6) << c.body << " -> " << body;
            EXPECT_EQ(
                nlohmann::json(std::vector<nlohmann::json>(fields.begin(), fields.begin() + head.size())),
                head)
                << c.body << " -> " << body;
        } else {
            EXPECT_EQ(body, expected) << c.body;
        }
    }
}

TEST_F(EnvelopeTest, RefusedEnvelopes) {
    ServerClient client(m_Server);
    LoggedInUser user = CreateAndLogin(client);
    ASSERT_GT(user.userID, 0);
    const ServerClient::Fields common = user.Common();
    LoggedInUser stranger = user;
    // Only a few users exist on this fresh server, so an id 1000 higher belongs to nobody.
    stranger.userID += 1000;
    LoggedInUser stale = user;
    // Always differs from the valid nonce: 7 gives 6, and 1 gives 2 so that it does not become 0.
    stale.nonce = user.nonce == 1 ? 2 : user.nonce - 1;

    struct Case {
        const char* name;
        std::string version;
        ServerClient::Fields fields;
        std::string reply;
    };
    // Missing or malformed fields give 103, an unknown user 101 and a wrong nonce 102. The version
    // in the URL must also agree with ServerVer, or the request counts as malformed.
    const Case cases[] = {
        {"all present", "v1", common, R"({"Error":0,"fields":)"},
        {"no common fields", "v1", {{"Platform", "android"}}, R"({"Error":103})"},
        {"no fields at all", "v1", {}, R"({"Error":103})"},
        {"no UserID", "v1", Without(common, "UserID"), R"({"Error":103})"},
        {"no Nonce", "v1", Without(common, "Nonce"), R"({"Error":103})"},
        {"no ServerVer", "v1", Without(common, "ServerVer"), R"({"Error":103})"},
        {"no FileVerVer", "v1", Without(common, "FileVerVer"), R"({"Error":103})"},
        {"no MasterVer", "v1", Without(common, "MasterVer"), R"({"Error":103})"},
        {"no Platform", "v1", Without(common, "Platform"), R"({"Error":103})"},
        {"another Platform", "v1", With(common, "Platform", "ios"), R"({"Error":103})"},
        {"UserID not a number", "v1", With(common, "UserID", std::to_string(user.userID) + "a"),
         R"({"Error":103})"},
        {"UserID empty", "v1", With(common, "UserID", ""), R"({"Error":103})"},
        {"Nonce beyond 32 bits", "v1", With(common, "Nonce", "99999999999"), R"({"Error":103})"},
        {"MasterVer with a decimal point", "v1", With(common, "MasterVer", "1.0"), R"({"Error":103})"},
        {"unknown user", "v1", stranger.Common(), R"({"Error":101})"},
        {"user 0", "v1", With(common, "UserID", "0"), R"({"Error":101})"},
        {"stale nonce", "v1", stale.Common(), R"({"Error":102})"},
        {"URL v2, ServerVer 1", "v2", common, R"({"Error":103})"},
        {"URL v1, ServerVer 2", "v1", user.Common(2), R"({"Error":103})"},
        // A reused request object posts its earlier common fields again; the last set counts.
        {"stale set, then the current one", "v1", Concat(stale.Common(), common), R"({"Error":0,"fields":)"},
        {"current set, then a stale one", "v1", Concat(common, stale.Common()), R"({"Error":102})"},
    };
    for (const Case& c : cases) {
        auto result = client.Post(c.version + "/Test/Echo.php", c.fields);
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->status, 200) << c.name;
        // Compares only as many characters as the expected text has, since an accepted reply goes
        // on with the echoed fields.
        EXPECT_EQ(result->body.substr(0, c.reply.size()), c.reply) << c.name << ": " << result->body;
    }
}

TEST_F(EnvelopeTest, AUserWhoNeverLoggedInHasNoValidNonce) {
    ServerClient client(m_Server);
    nlohmann::json created = client.PostJson("v1/Game/CreateUser.php",
                                             {{"UUID", LoggedInUser::c_clientGuid}, {"Platform", "android"}});
    LoggedInUser first = CreateAndLogin(client);  // a later user, to learn the ids
    ASSERT_GT(first.userID, 1);
    // Ids are handed out in sequence and nobody else uses this server, so the user created just
    // before has the id one below. The answer is 102 and not 101 because the user does exist.
    LoggedInUser never{created["UUID"], first.userID - 1, 0, ""};
    EXPECT_EQ(client.PostJson("v1/Test/Echo.php", never.Common())["Error"], 102);
}

TEST_F(EnvelopeTest, UnknownPathsAndMethodsAre404) {
    ServerClient client(m_Server);
    // Only Platform is sent, which a known path would answer with 103. The 404 therefore shows
    // that the path is judged before the fields. The last version number is too large for 32 bits.
    for (const char* path :
         {"v1/Game/NoSuchThing.php", "v1/", "vx/Test/Echo.php", "v99999999999/Test/Echo.php"}) {
        auto result = client.Post(path, {{"Platform", "android"}});
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(result->status, 404) << path;
        EXPECT_EQ(result->body, "") << path;
    }
    // ServerClient posts, so a GET needs a plain client that is given the server's certificate and
    // the full path.
    httplib::SSLClient get("127.0.0.1", m_Server.Port());
    get.set_ca_cert_path(m_Server.CaFile().c_str());
    auto result = get.Get("/appli/qz3/v1/Test/Echo.php");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 404);
}

// A fixture of its own because the lowest accepted version is set when the server starts.
class OldClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Server.Start({"--min-server-ver", "3"})); }
    DevServer m_Server;
};

TEST_F(OldClientTest, AServerVerBelowTheLowestGetsTheServerVerLine) {
    ServerClient client(m_Server);
    LoggedInUser user = CreateAndLogin(client);  // login itself is not version-gated
    ASSERT_GT(user.userID, 0);
    struct Case {
        int version;
        std::string reply;
    };
    // With a lowest version of 3, versions 1 and 2 are stopped, while 3 itself and anything above
    // it are answered.
    const Case cases[] = {
        {1, "game_server_error^server_ver"},
        {2, "game_server_error^server_ver"},
        {3, R"({"Error":0,"fields":)"},
        {4, R"({"Error":0,"fields":)"},
    };
    for (const Case& c : cases) {
        std::string path = "v";
        path += std::to_string(c.version);
        path += "/Test/Echo.php";
        // The URL and the ServerVer field carry the same version, since a mismatch would be
        // refused with 103 for another reason.
        auto result = client.Post(path, user.Common(c.version));
        ASSERT_TRUE(result) << c.version;
        EXPECT_EQ(result->body.substr(0, c.reply.size()), c.reply) << c.version << ": " << result->body;
    }
    // The stop comes before the user checks: an old client learns to update, not that it is unknown.
    LoggedInUser stranger = user;
    stranger.userID += 1000;
    EXPECT_EQ(client.Post("v2/Test/Echo.php", stranger.Common(2))->body, "game_server_error^server_ver");
}
