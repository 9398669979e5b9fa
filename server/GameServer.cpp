#include "server/GameServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <thread>

#include "server/AccountHandlers.h"
#include "server/DebugHandlers.h"
#include "server/FeatureHandlers.h"
#include "server/FileHandlers.h"
#include "server/GameRules.h"
#include "server/MonsterHandlers.h"
#include "server/PageHandlers.h"
#include "server/PlayerHandlers.h"
#include "server/Reply.h"
#include "server/RequestGate.h"
#include "server/ServerLog.h"
#include "server/TestHandlers.h"

namespace {

constexpr const char* c_host = "127.0.0.1";
constexpr const char* c_json = "application/json";
// Workers serve whole requests only (the gate waits for the rest), so only hanging and delayed
// answers hold one for long.
constexpr size_t c_workers = 128;
// A worker reading past what the gate held (a chunked body) waits this long for each piece, and
// never past the request's deadline.
constexpr time_t c_readTimeoutSec = 3;
constexpr time_t c_writeTimeoutSec = 5;
// How long a kept-alive connection may wait for its next request.
constexpr time_t c_keptAliveSec = 2;

// The library's stream over a connection of the gate: first the bytes the gate has read.
class GateStream : public httplib::Stream {
public:
    explicit GateStream(RequestGate::Connection& c) : m_C(c) {}

    bool is_readable() const override {
        return m_C.consumed < m_C.in.size() || SSL_pending(m_C.ssl) > 0 || Wait(POLLIN, ReadWait());
    }
    bool is_writable() const override { return Wait(POLLOUT, c_writeTimeoutSec * 1000); }

    ssize_t read(char* ptr, size_t size) override {
        if (m_C.consumed < m_C.in.size()) {
            const size_t n = std::min(size, m_C.in.size() - m_C.consumed);
            std::memcpy(ptr, m_C.in.data() + m_C.consumed, n);
            m_C.consumed += n;
            return static_cast<ssize_t>(n);
        }
        const int chunk = static_cast<int>(std::min<size_t>(size, 1 << 20));
        for (;;) {
            ERR_clear_error();
            const int n = SSL_read(m_C.ssl, ptr, chunk);
            if (n > 0) return n;
            const int error = SSL_get_error(m_C.ssl, n);
            if (error == SSL_ERROR_ZERO_RETURN) return 0;
            const short event = error == SSL_ERROR_WANT_READ    ? POLLIN
                                : error == SSL_ERROR_WANT_WRITE ? POLLOUT
                                                                : 0;
            if (event == 0 || !Wait(event, ReadWait())) return -1;
        }
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (size == 0) return 0;
        const int chunk = static_cast<int>(std::min<size_t>(size, 1 << 20));
        for (;;) {
            ERR_clear_error();
            const int n = SSL_write(m_C.ssl, ptr, chunk);
            if (n > 0) return n;
            const int error = SSL_get_error(m_C.ssl, n);
            const short event = error == SSL_ERROR_WANT_WRITE  ? POLLOUT
                                : error == SSL_ERROR_WANT_READ ? POLLIN
                                                               : 0;
            if (event == 0 || !Wait(event, c_writeTimeoutSec * 1000)) return -1;
        }
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
    socket_t socket() const override { return m_C.fd; }

private:
    // Milliseconds a read may wait: the read time-out, cut at the request's deadline.
    long long ReadWait() const {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(m_C.deadline - RequestGate::Clock::now()).count();
        return std::clamp<long long>(left, 0, c_readTimeoutSec * 1000);
    }
    bool Wait(short event, long long ms) const {
        pollfd p{m_C.fd, event, 0};
        int ready;
        do {
            ready = ::poll(&p, 1, static_cast<int>(ms));
        } while (ready < 0 && errno == EINTR);
        return ready > 0 && (p.revents & (event | POLLHUP)) != 0;
    }
    void Address(bool local, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        if ((local ? ::getsockname(m_C.fd, raw, &length) : ::getpeername(m_C.fd, raw, &length)) != 0 ||
            address.ss_family != AF_INET)
            return;
        const auto* in = reinterpret_cast<const sockaddr_in*>(&address);
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(in->sin_port);
    }

    RequestGate::Connection& m_C;
};

// Runs every accepted connection through the gate instead of a worker of its own.
class InlineQueue : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

}  // namespace

class GameServer::GatedServer : public httplib::SSLServer {
public:
    using httplib::SSLServer::SSLServer;

    void OpenGate(RequestGate::Limits limits) {
        m_Gate = std::make_unique<RequestGate>(ssl_context(), limits, [this](RequestGate::Connection& c) {
            GateStream stream(c);
            bool closed = false;
            t_CloseAfterReply = false;
            const bool served =
                process_request(stream, false, closed, [&](httplib::Request& req) { req.ssl = c.ssl; });
            return served && !closed && !t_CloseAfterReply;
        });
    }
    // The connection of the request being served on this thread closes once its answer is out,
    // unannounced (no "Connection: close"), as a server's idle time-out ends a kept connection.
    static void CloseAfterReply() { t_CloseAfterReply = true; }
    void CloseGate() {
        if (m_Gate) m_Gate->Stop();
    }
    // The library listens with a short queue of connections not yet accepted: a burst of clients
    // beyond it waits for the kernel's retries (a second and more) before the gate even sees them.
    void WidenBacklog() {
        if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, SOMAXCONN);
    }

private:
    // Called on the accepting thread (the inline queue): the gate takes the socket over.
    bool process_and_close_socket(socket_t sock) override {
        if (!m_Gate) {
            ::close(sock);
            return false;
        }
        m_Gate->Add(sock);
        return true;
    }

    std::unique_ptr<RequestGate> m_Gate;
    // The handler and the gate's serve run on the same worker thread.
    static inline thread_local bool t_CloseAfterReply = false;
};

namespace {
// The largest body of any request: the client's biggest forms (a quest finish with its whole
// result, past 8 KB) stay far below it. A longer body is refused with 413 before a handler sees it.
constexpr size_t c_maxBody = 256 * 1024;
// A download posts only "abc=def".
constexpr size_t c_maxDownloadBody = 64;

}  // namespace

GameServer::GameServer(ServerOptions options)
    : m_Options(std::move(options)),
      m_Tls(TlsFiles::In(m_Options.dataDir)),
      m_Router(m_Options.minServerVer),
      m_Downloads(m_Options.DevDataFolder("download")),
      m_Versions(std::make_unique<VersionSource>(
          m_Options.versionsFile.empty() ? m_Options.devDataDir / "version.json" : m_Options.versionsFile,
          m_Options.devDataDir / "master", m_Options.dataDir / "master-version.json")) {
    RegisterAccountHandlers(m_Router);
    RegisterTestHandlers(m_Router);
    RegisterVersionHandlers(m_Router, *m_Versions, m_Options.devDataDir, m_Options.minServerVer);
    RegisterFileHandlers(m_Router, m_Options.DevDataFolder("files"));
    game_rules::Load(m_Options.devDataDir, m_Options.seed);
    RegisterMonsterHandlers(m_Router);
    RegisterPlayerHandlers(m_Router, ReadNewPlayer());
    RegisterQuestHandlers(m_Router, m_Options.devDataDir);
    RegisterHomeHandlers(m_Router, m_Options.devDataDir);
    RegisterFriendHandlers(m_Router, m_Options.devDataDir);
    RegisterMissionHandlers(m_Router, m_Options.devDataDir);
    RegisterEventHandlers(m_Router, m_Options.devDataDir);
    RegisterShopHandlers(m_Router, m_Options.devDataDir);
    RegisterFarmHandlers(m_Router, m_Options.devDataDir);
    RegisterSummonHandlers(m_Router, m_Options.devDataDir);
    RegisterArenaHandlers(m_Router, m_Options.devDataDir);
    RegisterRaidBossHandlers(m_Router, m_Options.devDataDir);
    RegisterUserHandlers(m_Router, m_Options.devDataDir);
    RegisterPurchaseHandlers(m_Router, m_Options.devDataDir, m_Options.dataDir);
    RegisterUserAccountHandlers(m_Router, m_Options.dataDir / "outbox");
    RegisterRequestRecorder(m_Router);
    RegisterDebugHandlers(m_Router, m_Options.devDataDir);
}

GameServer::~GameServer() = default;

nlohmann::json GameServer::ReadNewPlayer() const {
    std::filesystem::path file = m_Options.devDataDir / "player" / "NewPlayer.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) return nlohmann::json::object();  // a devdata folder without players
    auto record = nlohmann::json::parse(in, nullptr, false);
    if (!record.is_object()) {
        ServerLog::Error(file.string() + " is not a JSON object; users start from an empty record");
        return nlohmann::json::object();
    }
    return record;
}

engine::Result<> GameServer::Open() {
    if (engine::Result<> tls = m_Tls.Ensure(); !tls) return tls;

    std::vector<std::pair<std::string, Fault>> fixed;
    for (const std::string& option : m_Options.faultOptions) {
        auto parsed = Fault::ParseOption(option);
        if (!parsed) return engine::Result<>::Fail("--fault " + option + ": " + parsed.Error());
        fixed.push_back(std::move(*parsed));
    }
    m_Faults = std::make_unique<FaultTable>(std::move(fixed), m_Options.faultsFile);
    game_rules::SetClockFile(m_Options.clockFile);

    try {
        m_Db = std::make_unique<Database>(m_Options.dataDir / "devserver.db", ReadNewPlayer());
    } catch (const DatabaseError& e) {
        return engine::Result<>::Fail(std::string("store: ") + e.what());
    }

    m_Http = std::make_unique<GatedServer>(m_Tls.serverCert.c_str(), m_Tls.serverKey.c_str());
    if (!m_Http->is_valid()) return engine::Result<>::Fail("cannot load " + m_Tls.serverCert.string());
    RequestGate::Limits limits;
    limits.maxBody = c_maxBody;
    limits.workers = c_workers;
    limits.keptAlive = std::chrono::seconds(c_keptAliveSec);
    m_Http->OpenGate(limits);
    m_Http->new_task_queue = [] { return new InlineQueue; };
    m_Http->set_keep_alive_timeout(c_keptAliveSec);
    m_Http->set_keep_alive_max_count(1000000);
    m_Http->set_read_timeout(c_readTimeoutSec, 0);
    m_Http->set_write_timeout(c_writeTimeoutSec, 0);
    m_Http->set_payload_max_length(c_maxBody);
    // Replies are small: without this, delayed acknowledgements hold each one back ~40 ms.
    m_Http->set_tcp_nodelay(true);
    // The library's default asks for SO_REUSEPORT, which would let a second server share the port.
    m_Http->set_socket_options([](int sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    m_Http->set_logger([](const httplib::Request& req, const httplib::Response& res) {
        ServerLog::Info(req.method + " " + req.path + " " + std::to_string(res.status));
    });
    // The body is read here rather than by the library, which refuses every form body past 8 KB.
    using Handle = void (GameServer::*)(const httplib::Request&, const std::string&, httplib::Response&);
    auto withBody = [this](Handle handle) {
        return [this, handle](const httplib::Request& req, httplib::Response& res,
                              const httplib::ContentReader& reader) {
            std::string body;
            bool read = reader([&](const char* data, size_t length) {
                body.append(data, length);
                return body.size() <= c_maxBody;
            });
            if (!read) {
                res.status = body.size() > c_maxBody || res.status == 413 ? 413 : 400;
                return;
            }
            (this->*handle)(req, body, res);
        };
    };
    m_Http->Post(std::string(c_apiPrefix) + R"(/v(\d+)/(.+))", withBody(&GameServer::HandleApi));
    m_Http->Post(std::string(c_apiPrefix) + "/res/(.+)", withBody(&GameServer::HandleDownload));
    // The game's web pages and the pictures they show.
    pages::RegisterArenaRoutes(*m_Http, c_apiPrefix, *m_Db, m_Options.devDataDir);
    pages::RegisterRoutes(*m_Http, c_apiPrefix, m_Downloads);
    RegisterBinaryEchoRoute(*m_Http);

    if (m_Options.port == 0) {
        m_Port = m_Http->bind_to_any_port(c_host);
        if (m_Port <= 0) return engine::Result<>::Fail("cannot bind a port on 127.0.0.1");
    } else {
        if (!m_Http->bind_to_port(c_host, m_Options.port))
            return engine::Result<>::Fail("cannot bind 127.0.0.1:" + std::to_string(m_Options.port));
        m_Port = m_Options.port;
    }
    m_Http->WidenBacklog();
    return engine::Result<>::Ok();
}

bool GameServer::Run() {
    m_InRun = true;
    bool ok = true;
    if (!m_Stopping) ok = m_Http->listen_after_bind();
    // Waiting connections close; requests being served end first (hanging ones see the stop).
    m_Http->CloseGate();
    m_RunDone = true;
    return ok || m_Stopping;
}

void GameServer::Stop() {
    {
        std::lock_guard lock(m_StopMutex);
        m_Stopping = true;
    }
    m_StopCv.notify_all();
    // Run may be on its way into listening; the library ignores a stop until it is.
    while (m_InRun && !m_RunDone) {
        if (m_Http->is_running()) {
            m_Http->stop();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool GameServer::WaitForStop(std::chrono::milliseconds time) {
    std::unique_lock lock(m_StopMutex);
    return m_StopCv.wait_for(lock, time, [this] { return m_Stopping.load(); });
}

void GameServer::DropConnection(const httplib::Request& req) {
    // Both directions: the client reads the end of the stream without any answer, and the
    // library's own attempt to answer fails.
    if (req.ssl) ::shutdown(SSL_get_fd(req.ssl), SHUT_RDWR);
}

void GameServer::HangUntilGone(const httplib::Request& req) {
    int fd = req.ssl ? SSL_get_fd(req.ssl) : -1;
    while (!WaitForStop(std::chrono::milliseconds(50))) {
        if (fd < 0) continue;
        pollfd p{fd, POLLRDHUP, 0};
        if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL))) return;
    }
}

bool GameServer::ApplyFault(const std::string& key, const httplib::Request& req, httplib::Response& res,
                            bool& dropReply) {
    dropReply = false;
    auto fault = m_Faults->Take(key);
    if (!fault) return false;
    ServerLog::Info(std::string("fault ") + Fault::KindName(fault->kind) + " on " + key);
    switch (fault->kind) {
        case Fault::eKind::Delay:
            if (!WaitForStop(std::chrono::milliseconds(fault->number))) return false;
            DropConnection(req);
            return true;
        case Fault::eKind::Drop:
            DropConnection(req);
            return true;
        case Fault::eKind::Hang:
            HangUntilGone(req);
            DropConnection(req);
            ServerLog::Info("fault hang on " + key +
                            " ended: " + (m_Stopping ? "stopping" : "the client left"));
            return true;
        case Fault::eKind::Status:
            res.status = fault->number;
            return true;
        case Fault::eKind::Malformed:
            res.set_content("{\"Error\":", c_json);
            return true;
        case Fault::eKind::Text:
            res.set_content(fault->text, "text/plain; charset=utf-8");
            return true;
        case Fault::eKind::Error:
            res.set_content(reply::Error(fault->number), c_json);
            return true;
        case Fault::eKind::DropReply:
            // The handler runs, then the answer is lost on the way.
            dropReply = true;
            return false;
        case Fault::eKind::Close:
            GatedServer::CloseAfterReply();
            return false;
    }
    return false;
}

void GameServer::HandleApi(const httplib::Request& req, const std::string& body, httplib::Response& res) {
    try {
        const std::string versionText = req.matches[1];
        const std::string path = req.matches[2];
        RecordRequest(path, body);
        bool dropReply = false;
        if (ApplyFault(path, req, res, dropReply)) return;

        int version = 0;
        auto [end, ec] =
            std::from_chars(versionText.data(), versionText.data() + versionText.size(), version);
        std::optional<std::string> answer;
        if (ec == std::errc() && end == versionText.data() + versionText.size())
            answer = m_Router.Dispatch(version, path, body, *m_Db, dropReply);
        if (!answer) {
            res.status = 404;
            return;
        }
        bool serverError = answer->rfind("game_server_error", 0) == 0;
        res.set_content(*answer, serverError ? "text/plain; charset=utf-8" : c_json);
        if (dropReply) DropConnection(req);
    } catch (const std::exception& e) {
        ServerLog::Error(req.path + ": " + e.what());
        res.headers.clear();
        res.body.clear();
        res.status = 500;
    } catch (...) {
        ServerLog::Error(req.path + ": unknown failure");
        res.headers.clear();
        res.body.clear();
        res.status = 500;
    }
}

void GameServer::HandleDownload(const httplib::Request& req, const std::string& body,
                                httplib::Response& res) {
    try {
        const std::string path = req.matches[1];
        bool dropReply = false;
        if (ApplyFault("res/" + path, req, res, dropReply)) return;
        if (body.size() > c_maxDownloadBody) {
            res.status = 413;
            return;
        }
        // The client posts the one field its downloads carry.
        auto form = Form::Parse(body);
        const std::string* field = form ? form->Last("abc") : nullptr;
        if (!field || *field != "def") {
            res.status = 400;
            return;
        }
        std::string file;
        const DownloadTree::eResult read = m_Downloads.Read(path, file);
        if (read == DownloadTree::eResult::Ok) {
            res.set_content(std::move(file), "application/octet-stream");
            if (dropReply) DropConnection(req);
            return;
        }
        if (read == DownloadTree::eResult::Refused) ServerLog::Warning("download refused: " + req.path);
        res.status = DownloadTree::HttpStatus(read);
    } catch (const std::exception& e) {
        ServerLog::Error(req.path + ": " + e.what());
        res.status = 500;
    }
}
