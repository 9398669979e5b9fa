// The exact bytes a request puts on the wire, read by a bare HTTPS server in the test.
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "net/VersionInfoManager.h"
#include "net/WebAct.h"
#include "support/NetTest.h"
#include "support/TestTls.h"

namespace {

// An HTTPS server on a thread of its own that keeps the path, body and content type of the latest
// POST for the test to read.
class RecordingServer {
public:
    explicit RecordingServer(const TestTlsFiles& tls)
        : m_Server(tls.serverCert.c_str(), tls.serverKey.c_str()) {
        // One request per connection, so stopping never waits on an idle kept-alive one.
        m_Server.set_keep_alive_max_count(1);
        // Runs on a thread of the server's, hence the lock shared with the getters. Each request
        // overwrites the one before, and the zero Error lets the client end normally.
        m_Server.Post(R"(/appli/qz3/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_Mutex);
            m_Path = req.path;
            m_Body = req.body;
            m_ContentType = req.get_header_value("Content-Type");
            res.set_content("{\"Error\":0}", "application/json");
        });
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // Waits until the server accepts connections, so a test can send at once. A failed bind
        // leaves the port at -1 and skips the wait, which would otherwise never end.
        while (m_Port > 0 && !m_Server.is_running())
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ~RecordingServer() {
        // The listening call returns only after the stop, so joining first would block forever.
        m_Server.stop();
        m_Thread.join();
    }
    int Port() const { return m_Port; }
    std::string Body() {
        std::lock_guard lock(m_Mutex);
        return m_Body;
    }
    std::string Path() {
        std::lock_guard lock(m_Mutex);
        return m_Path;
    }
    std::string ContentType() {
        std::lock_guard lock(m_Mutex);
        return m_ContentType;
    }

private:
    httplib::SSLServer m_Server;
    int m_Port = -1;
    std::thread m_Thread;
    std::mutex m_Mutex;
    // Written by the handler and read by the test, both under m_Mutex.
    std::string m_Path, m_Body, m_ContentType;
};

class WebActWireTest : public NetTest {};

TEST_F(WebActWireTest, BodyHoldsTheFieldsInOrderEncodedByteForByte) {
    auto tls = MakeTestTls(s_Server->DataDir() / "wire-tls");
    ASSERT_TRUE(tls);
    RecordingServer server(*tls);
    std::string base = "https://127.0.0.1:" + std::to_string(server.Port()) + "/appli/qz3";
    NetworkSettings::OverrideUrls(NetworkMgr::eServerType::Localhost, base, base);
    // The server's certificate comes from the test's own authority, so the client has to be
    // pointed at that one to accept it.
    NetworkSettings::OverrideCAFile(tls->caCert.string());
    NetworkMgr::SetUserID(42);
    NetworkMgr::SetNonce(-7);
    VersionInfoManager::SetVerFileVer(3);
    VersionInfoManager::SetVerMaster(5);

    WebAct* web = WebAct::Create();
    web->SetURL("Game/Home/GetHomeMainInfo.php");
    // Picks the characters that form encoding must change: a space becomes +, & becomes %26, =
    // becomes %3D and % becomes %25.
    web->AddField("comment", "よろしく & ありがとう=100%");
    // A repeated name stays as two separate pairs, in the order they were added.
    web->AddField("ids[]", 1);
    web->AddField("ids[]", 2);
    web->StartAccess(nullptr);
    engine::Ref<WebAct> ref(web);
    ASSERT_TRUE(RunUntil([&] { return ref->IsEnd(); }));

    EXPECT_EQ(server.Path(),
              "/appli/qz3/v" + std::to_string(GlobalMgr::GetPHPVer()) + "/Game/Home/GetHomeMainInfo.php");
    EXPECT_EQ(server.ContentType(), "application/x-www-form-urlencoded");
    EXPECT_EQ(server.Body(),
              "comment=%E3%82%88%E3%82%8D%E3%81%97%E3%81%8F+%26+%E3%81%82%E3%82%8A%E3%81%8C%E3%81%A8%E3%81%"
              "86%3D100%25"
              "&ids%5B%5D=1&ids%5B%5D=2&UserID=42&Nonce=-7&ServerVer=" +
                  std::to_string(GlobalMgr::GetPHPVer()) + "&FileVerVer=3&MasterVer=5&Platform=android");

    // Started again, the object sends its whole form once more, earlier common fields included.
    web->StartAccess(nullptr);
    // IsEnd can still be true from the first run, so the test first waits for the new request to
    // be in flight; otherwise it might read the old body.
    ASSERT_TRUE(RunUntil([&] { return ref->IsAccess(); }));
    ASSERT_TRUE(RunUntil([&] { return ref->IsEnd(); }));
    std::string once = "&UserID=42&Nonce=-7&ServerVer=" + std::to_string(GlobalMgr::GetPHPVer()) +
                       "&FileVerVer=3&MasterVer=5&Platform=android";
    // The first start left its common fields in the form and the second appended them again, so
    // the block stands twice in a row.
    EXPECT_NE(server.Body().find("ids%5B%5D=2" + once + once), std::string::npos) << server.Body();
}

TEST_F(WebActWireTest, WithoutCommonFieldsOnlyPlatformIsAdded) {
    auto tls = MakeTestTls(s_Server->DataDir() / "wire-tls2");
    ASSERT_TRUE(tls);
    RecordingServer server(*tls);
    std::string base = "https://127.0.0.1:" + std::to_string(server.Port()) + "/appli/qz3";
    NetworkSettings::OverrideUrls(NetworkMgr::eServerType::Localhost, base, base);
    NetworkSettings::OverrideCAFile(tls->caCert.string());
    WebAct* web = WebAct::Create();
    web->SetURL("Game/Login.php");
    // Leaves out the user, nonce and version fields; Platform is still added after the request's
    // own.
    web->SetAppendInfo(false);
    web->AddField("UUID", "0f8fad5b-d9cb-469f-a165-70867728950e");
    web->StartAccess(nullptr);
    engine::Ref<WebAct> ref(web);
    ASSERT_TRUE(RunUntil([&] { return ref->IsEnd(); }));
    EXPECT_EQ(server.Body(), "UUID=0f8fad5b-d9cb-469f-a165-70867728950e&Platform=android");
}

}  // namespace
