// Faults injected per path, from the faults file and from the command line.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "server/ServerClient.h"
#include "server/TlsLink.h"

namespace {

using nlohmann::json;

// Injects faults into a running devserver and checks what a client then sees: a replaced answer, a
// late one, or none at all. SetFaults writes the server's faults file, which takes effect at the
// next request without a restart. A logged-in user's echo serves as the probe, and IsNormalEcho
// tells an untouched answer from a faulted one. Where the fault sits on the echo path, a login
// shows that other paths still work. Faults given on the command line have a fixture that leaves
// the start to the test.
constexpr const char* c_maintenance = "game_server_error^maintenance^本日メンテナンス中です";

// Each test has its own server and user, so neither faults nor nonces carry over from one test to
// the next.
class FaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Server.Start());
        ServerClient client(m_Server);
        m_User = CreateAndLogin(client);
        ASSERT_GT(m_User.userID, 0);
    }

    // Takes the caller's client, for tests that need its timeout or reuse it; the overload below
    // uses a new client each time.
    httplib::Result Echo(ServerClient& client) { return client.Post("v1/Test/Echo.php", m_User.Common()); }
    httplib::Result Echo() {
        ServerClient client(m_Server);
        return Echo(client);
    }
    // A login draws a new nonce, which the later echoes then carry.
    bool LoginAgain() {
        ServerClient client(m_Server);
        json reply = client.PostJson("v1/Game/Login.php", {{"UUID", m_User.uuid}, {"Platform", "android"}});
        // A reply without an Error field counts as failed, and the old nonce is then kept.
        if (!reply.is_object() || reply.value("Error", -1) != 0) return false;
        // Without this, the next echo would carry the replaced nonce and be refused with 102.
        m_User.nonce = reply["Nonce"];
        return true;
    }
    static bool IsNormalEcho(const httplib::Result& r) {
        // Tests for the reply first, because a dropped or timed-out request has none to look into.
        // The rfind from position 0 is a prefix test.
        return r && r->status == 200 && r->body.rfind(R"({"Error":0,"fields":)", 0) == 0;
    }

    DevServer m_Server;
    LoggedInUser m_User;
};

}  // namespace

TEST_F(FaultTest, AnswerFaultsReplaceTheReply) {
    struct Case {
        json fault;
        int status;
        std::string body;
    };
    // Status faults send an empty body, even with 200. The text after the first = is sent
    // unchanged, including further = and : signs, while error wraps its number in the usual JSON.
    // A fault may be a plain string or an object with a "fault" member.
    const Case cases[] = {
        {"status=503", 503, ""},
        {"status=404", 404, ""},
        {"status=200", 200, ""},
        {"malformed", 200, "{\"Error\":"},
        {std::string("text=") + c_maintenance, 200, c_maintenance},
        {"text=game_server_error^a=b:c", 200, "game_server_error^a=b:c"},
        {"error=10003", 200, R"({"Error":10003})"},
        {"error=100", 200, R"({"Error":100})"},
        {{{"fault", "error=-5"}}, 200, R"({"Error":-5})"},
    };
    for (const Case& c : cases) {
        // Each call replaces the faults of the previous case, so they do not add up.
        m_Server.SetFaults({{"Test/Echo.php", c.fault}});
        auto result = Echo();
        ASSERT_TRUE(result) << c.fault.dump();
        EXPECT_EQ(result->status, c.status) << c.fault.dump();
        EXPECT_EQ(result->body, c.body) << c.fault.dump();
        // Only the named path fails.
        EXPECT_TRUE(LoginAgain()) << c.fault.dump();
    }
}

TEST_F(FaultTest, AFaultedRequestIsNotCarriedOut) {
    ServerClient client(m_Server);
    // Keys leave out the version part of the URL: v1/Game/Login.php is Game/Login.php here.
    m_Server.SetFaults({{"Game/Login.php", "error=10001"}});
    EXPECT_EQ(client.Post("v1/Game/Login.php", {{"UUID", m_User.uuid}, {"Platform", "android"}})->body,
              R"({"Error":10001})");
    m_Server.ClearFaults();
    // No new nonce was drawn: the one from before the faulted login still holds.
    EXPECT_TRUE(IsNormalEcho(Echo(client)));
}

TEST_F(FaultTest, FaultsApplyToPathsWithoutAHandler) {
    m_Server.SetFaults({{"Game/Home/GetHomeMainInfo.php", "error=10002"}});
    ServerClient client(m_Server);
    auto result = client.Post("v1/Game/Home/GetHomeMainInfo.php", m_User.Common());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, R"({"Error":10002})");
}

TEST_F(FaultTest, DelayAnswersNormallyAfterTheTime) {
    m_Server.SetFaults({{"Test/Echo.php", "delay=300"}});
    auto start = std::chrono::steady_clock::now();
    auto result = Echo();
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(IsNormalEcho(result)) << (result ? result->body : "no reply");
    // Only the lower bound is checked, so a slow machine cannot fail the test.
    EXPECT_GE(waited, std::chrono::milliseconds(300));
}

TEST_F(FaultTest, DropClosesWithoutAnAnswer) {
    m_Server.SetFaults({{"Test/Echo.php", "drop"}});
    auto result = Echo();
    // The message is built only when the check fails, and then there is a reply to take the status
    // from.
    EXPECT_FALSE(result) << "got status " << result->status;
    m_Server.ClearFaults();
    EXPECT_TRUE(IsNormalEcho(Echo()));
}

TEST_F(FaultTest, CloseAnswersThenEndsTheKeptConnectionUnannounced) {
    // Limited to one request, so that the echo at the end of the test is answered normally without
    // clearing the file.
    m_Server.SetFaults({{"Test/Echo.php", {{"fault", "close"}, {"once", true}}}});
    // A bare TLS link shows the end of the connection itself, which an HTTP client could cover by
    // connecting anew. The context is declared first so that it outlives the link.
    TlsLink::Context context = TlsLink::Trusting(m_Server);
    ASSERT_TRUE(context);
    TlsLink link(context.get(), m_Server.Port(), nullptr);
    ASSERT_TRUE(link.IsOpen());
    const std::string reply = link.Post("/appli/qz3/v1/Test/Echo.php", ServerClient::Encode(m_User.Common()));
    EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
    EXPECT_NE(reply.find(R"({"Error":0,"fields":)"), std::string::npos) << reply;
    // Announced as kept, then closed: what a client holding it finds at its next request.
    EXPECT_EQ(reply.find("Connection: close"), std::string::npos) << reply;
    EXPECT_TRUE(link.EndsWithin(5000));
    EXPECT_TRUE(IsNormalEcho(Echo()));
}

TEST_F(FaultTest, HangLastsUntilTheClientGivesUp) {
    m_Server.SetFaults({{"Test/Echo.php", "hang"}});
    {
        // The block ends this client's life before the log is searched for its leaving.
        ServerClient impatient(m_Server, 1);
        auto result = Echo(impatient);
        EXPECT_FALSE(result);
        if (!result) {
            // A read error means that the request went out and only the answer stayed away, unlike
            // a failed connection.
            EXPECT_EQ(result.error(), httplib::Error::Read);
        }
    }
    // The server lets go of the request once the client has left, and goes on answering.
    bool released = false;
    // At most 500 waits of 10 ms, about 5 seconds, ending as soon as the line is in the log.
    for (int i = 0; i < 500 && !released; ++i) {
        released =
            m_Server.Log().find("fault hang on Test/Echo.php ended: the client left") != std::string::npos;
        if (!released) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(released) << m_Server.Log();
    // The hang is still set for the echo path here, so this login shows that it holds up nothing
    // else.
    EXPECT_TRUE(LoginAgain());
    m_Server.ClearFaults();
    EXPECT_TRUE(IsNormalEcho(Echo()));
}

TEST_F(FaultTest, ShutdownEndsHangingAndDelayedAnswers) {
    // The delay is in milliseconds, so 600000 is ten minutes, far longer than the test should
    // take. Neither request can end in an answer before the stop.
    m_Server.SetFaults({{"Test/Echo.php", "hang"}, {"Game/Login.php", "delay=600000"}});
    // Each request blocks its thread until the server lets go, so both run beside the test with a
    // client of their own.
    auto hanging = std::async(std::launch::async, [this] {
        ServerClient client(m_Server, 120);
        return Echo(client);
    });
    auto delayed = std::async(std::launch::async, [this] {
        ServerClient client(m_Server, 120);
        return client.Post("v1/Game/Login.php", {{"UUID", m_User.uuid}, {"Platform", "android"}});
    });
    // Both requests are in the server before it is told to stop.
    bool inFlight = false;
    // Waits for both log lines, since a stop before the requests arrive would test nothing.
    for (int i = 0; i < 500 && !inFlight; ++i) {
        std::string log = m_Server.Log();
        inFlight =
            log.find("fault hang") != std::string::npos && log.find("fault delay") != std::string::npos;
        if (!inFlight) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(inFlight) << m_Server.Log();
    EXPECT_EQ(m_Server.Stop(), 0) << m_Server.Log();  // 0: it ended by itself, not by SIGKILL
    // Fetched after the stop, because get() waits for a request that ends only when the server
    // does. Both end without a reply.
    EXPECT_FALSE(hanging.get());
    EXPECT_FALSE(delayed.get());
}

TEST_F(FaultTest, OnceFaultsFailOneRequest) {
    m_Server.SetFaults({{"Test/Echo.php", {{"fault", "status=500"}, {"once", true}}}});
    auto first = Echo();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 500);
    EXPECT_TRUE(IsNormalEcho(Echo()));
    EXPECT_TRUE(IsNormalEcho(Echo()));
    // Writing the file again arms it again.
    m_Server.SetFaults({{"Test/Echo.php", {{"fault", "status=500"}, {"once", true}}}});
    EXPECT_EQ(Echo()->status, 500);
}

TEST_F(FaultTest, CountedFaultsFailThatManyRequests) {
    // The counter covers requests 0 to 2 of the loop, and the fourth request is answered normally.
    m_Server.SetFaults({{"Test/Echo.php", {{"fault", "status=503"}, {"times", 3}}}});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Echo()->status, 503) << i;
    EXPECT_TRUE(IsNormalEcho(Echo()));
    EXPECT_TRUE(IsNormalEcho(Echo()));
}

TEST_F(FaultTest, ChangesOfTheFileArePickedUp) {
    EXPECT_TRUE(IsNormalEcho(Echo()));
    // Files of the same length, told apart by their content only.
    for (const char* fault : {"error=10001", "error=10002", "error=10003"}) {
        m_Server.SetFaults({{"Test/Echo.php", fault}});
        // Adding 6 skips "error=", so "error=10001" leaves 10001 and the expected body is
        // {"Error":10001}.
        EXPECT_EQ(Echo()->body, std::string(R"({"Error":)") + (fault + 6) + "}");
    }
    m_Server.ClearFaults();
    EXPECT_TRUE(IsNormalEcho(Echo()));
    m_Server.SetFaults({{"Test/Echo.php", "malformed"}});
    EXPECT_EQ(Echo()->body, "{\"Error\":");
    // A missing file means no faults, just like a cleared one.
    std::filesystem::remove(m_Server.FaultsFile());
    EXPECT_TRUE(IsNormalEcho(Echo()));
}

TEST_F(FaultTest, AnUnusableFileInjectsNothing) {
    // Covers an unknown kind, a status or delay out of range, an argument where none belongs or a
    // missing one, and wrong JSON types. A count of 0 is refused, and so is a count together with
    // "once".
    const json files[] = {
        {{"Test/Echo.php", "explode"}},
        {{"Test/Echo.php", "status=99"}},
        {{"Test/Echo.php", "delay=-1"}},
        {{"Test/Echo.php", "drop=1"}},
        {{"Test/Echo.php", "text"}},
        {{"Test/Echo.php", 503}},
        {{"Test/Echo.php", {{"fault", "drop"}, {"once", "yes"}}}},
        {{"Test/Echo.php", {{"fault", "drop"}, {"times", 0}}}},
        {{"Test/Echo.php", {{"fault", "drop"}, {"times", "2"}}}},
        {{"Test/Echo.php", {{"fault", "drop"}, {"times", 2}, {"once", true}}}},
        // One bad entry spoils the file: a half-applied file would fail differently than asked.
        {{"Game/Login.php", "drop"}, {"Test/Echo.php", "error=1x"}},
        json::array({"Test/Echo.php", "drop"}),
    };
    for (const json& file : files) {
        m_Server.SetFaults(file);
        EXPECT_TRUE(IsNormalEcho(Echo())) << file.dump();
        // One of the files holds a valid drop for the login next to its bad entry, so the login
        // must be tried as well.
        EXPECT_TRUE(LoginAgain()) << file.dump();
    }
    // Written by hand, as SetFaults takes a complete JSON value and this text is cut off.
    std::ofstream(m_Server.FaultsFile()) << "{\"Test/Echo.php\": ";
    EXPECT_TRUE(IsNormalEcho(Echo()));
    EXPECT_NE(m_Server.Log().find("no faults from it"), std::string::npos);
}

// Leaves the server unstarted, because the faults under test are start options.
class CommandLineFaultTest : public ::testing::Test {
protected:
    DevServer m_Server;
};

TEST_F(CommandLineFaultTest, FaultOptionsApplyAndTheFileOverridesThem) {
    // The first colon ends the path, and what follows is the fault in the same form as in the
    // file.
    ASSERT_TRUE(m_Server.Start({"--fault", "Test/Echo.php:error=10005", "--fault",
                                std::string("Game/CreateUser.php:text=") + c_maintenance}));
    ServerClient client(m_Server);
    EXPECT_EQ(
        client
            .Post("v1/Game/CreateUser.php", {{"UUID", LoggedInUser::c_clientGuid}, {"Platform", "android"}})
            ->body,
        c_maintenance);
    // Without the common fields this echo would get 103; the fault answers before they are
    // checked.
    EXPECT_EQ(client.Post("v1/Test/Echo.php", {{"Platform", "android"}})->body, R"({"Error":10005})");
    m_Server.SetFaults({{"Test/Echo.php", "status=502"}});
    EXPECT_EQ(client.Post("v1/Test/Echo.php", {{"Platform", "android"}})->status, 502);
    m_Server.ClearFaults();
    // Clearing the file brings the command line's fault back, so the file only covers it and does
    // not replace it for good.
    EXPECT_EQ(client.Post("v1/Test/Echo.php", {{"Platform", "android"}})->body, R"({"Error":10005})");
}
