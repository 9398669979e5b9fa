#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "server/Database.h"
#include "server/DownloadTree.h"
#include "server/Faults.h"
#include "server/Router.h"
#include "server/ServerOptions.h"
#include "server/TlsFiles.h"
#include "server/VersionHandlers.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

// The devserver: HTTPS on 127.0.0.1, the game API under "/appli/qz3/v<ver>/", faults per path.
class GameServer {
public:
    static constexpr const char* c_apiPrefix = "/appli/qz3";

    explicit GameServer(ServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Makes or reads the TLS files, opens the store and binds the port. On failure, the reason.
    engine::Result<> Open();
    int Port() const { return m_Port; }
    const TlsFiles& Tls() const { return m_Tls; }
    Router& Api() { return m_Router; }

    // Serves until Stop; false when the server could not listen.
    bool Run();
    // From any thread, also before Run has begun listening. Delayed and hanging answers end at once.
    void Stop();

private:
    // devdata/player/NewPlayer.json: the record every new user starts from.
    nlohmann::json ReadNewPlayer() const;
    void HandleApi(const httplib::Request& req, const std::string& body, httplib::Response& res);
    // The download server: POST "/appli/qz3/res/<path>" answers the file <devdata>/download/<path>.
    void HandleDownload(const httplib::Request& req, const std::string& body, httplib::Response& res);
    // Answers with the path's fault, if it has one; true when the answer is done. `dropReply`:
    // the request is to be handled, then its connection closed before the answer.
    bool ApplyFault(const std::string& key, const httplib::Request& req, httplib::Response& res,
                    bool& dropReply);
    // Waits up to the time; true when the server is stopping.
    bool WaitForStop(std::chrono::milliseconds time);
    // Holds the request until the client closes its side or the server stops.
    void HangUntilGone(const httplib::Request& req);
    static void DropConnection(const httplib::Request& req);

    // The library's server with the connections kept by a RequestGate.
    class GatedServer;

    ServerOptions m_Options;
    TlsFiles m_Tls;
    std::unique_ptr<Database> m_Db;
    std::unique_ptr<GatedServer> m_Http;
    Router m_Router;
    DownloadTree m_Downloads;
    std::unique_ptr<VersionSource> m_Versions;
    std::unique_ptr<FaultTable> m_Faults;
    int m_Port = 0;

    std::atomic<bool> m_Stopping{false};
    std::atomic<bool> m_InRun{false};
    std::atomic<bool> m_RunDone{false};
    std::mutex m_StopMutex;
    std::condition_variable m_StopCv;
};
