// The HTTP client against local servers: small form POSTs one after another over TLS on a kept
// connection, or each on a new one that resumes the TLS session (what a request pays once the
// server has closed an idle connection), and the cost of one Poll while 20 requests wait for their
// replies.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/HttpClient.h"
#include "engine/io/HttpForm.h"
#include "support/TestTls.h"

namespace {

using namespace std::chrono_literals;

// Two loopback servers give the client its two situations: one echoes each POST over TLS and
// counts the connections it saw, the other lets connections form but never replies. The client
// makes progress only while the benchmark calls Poll, so RunToEnd drives one request to its end
// and the waiting benchmark calls Poll directly. The echo server runs on its own threads, and its
// set of client ports is shared with the benchmark thread under a mutex. Both servers take a port
// chosen by the system, which the benchmarks put into their URLs.
class TlsEchoServer {
public:
    explicit TlsEchoServer(const TestTlsFiles& tls)
        : m_Server(tls.serverCert.c_str(), tls.serverKey.c_str()) {
        // httplib closes a kept connection after a limited number of requests; this limit is high
        // enough that the kept run is not cut into several connections.
        m_Server.set_keep_alive_max_count(1000000);
        // Without this, Nagle's algorithm could hold back small replies and its delay would show
        // up in the timings.
        m_Server.set_tcp_nodelay(true);
        m_Server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(m_Mutex);
                // A connection keeps one client port for its life, so ten posts over one
                // connection leave a single entry.
                m_Ports.insert(req.remote_port);
            }
            res.set_content(req.body, "text/plain");
        });
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        // The port is bound before the thread starts, so Port() is settled once the constructor
        // returns. The wait below ends when the server runs, and is skipped after a failed bind,
        // which would never get there.
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (m_Port > 0 && !m_Server.is_running()) std::this_thread::sleep_for(100us);
    }
    ~TlsEchoServer() {
        // stop() makes listen_after_bind return; joining first would wait for ever.
        m_Server.stop();
        m_Thread.join();
    }
    int Port() const { return m_Port; }
    size_t Connections() {
        std::lock_guard lock(m_Mutex);
        return m_Ports.size();
    }

private:
    httplib::SSLServer m_Server;
    int m_Port = -1;
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::set<int> m_Ports;
};

// Accepts connections in the kernel and never answers.
class SilentServer {
public:
    // The zeroed address asks for port 0, so the kernel picks a free one and getsockname reads it
    // back. If any call fails, m_Port stays -1. The backlog of 128 leaves room for the 20
    // connections that nobody accepts.
    SilentServer() {
        m_Fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (m_Fd >= 0 && ::bind(m_Fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            ::listen(m_Fd, 128) == 0 && ::getsockname(m_Fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            m_Port = ntohs(addr.sin_port);
    }
    ~SilentServer() {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    int Port() const { return m_Port; }

private:
    int m_Fd = -1;
    int m_Port = -1;
};

// Polls without sleeping, so no sleep interval is added to the measured latency.
bool RunToEnd(engine::HttpClient& client, engine::HttpRequestId id) {
    while (client.IsRunning(id)) client.Poll();
    const engine::HttpResult* result = client.Result(id);
    return result && result->IsOk();
}

void BM_SequentialTlsFormPosts(benchmark::State& state) {
    // The process id keeps two runs at the same time from sharing a certificate folder.
    auto dir = std::filesystem::temp_directory_path() / ("vandrel-http-bench-" + std::to_string(::getpid()));
    auto tls = MakeTestTls(dir);
    if (!tls) {
        state.SkipWithError("no test certificate");
        return;
    }
    TlsEchoServer server(*tls);
    engine::HttpClient client;
    engine::HttpRequestOptions options;
    options.caFile = tls->caCert;
    options.freshConnection = state.range(0) != 0;
    state.SetLabel(options.freshConnection ? "new connection, resumed session" : "kept connection");
    std::string url = "https://127.0.0.1:" + std::to_string(server.Port()) + "/echo";

    engine::HttpForm form;
    form.AddField("UserID", 12345);
    form.AddField("Nonce", 987654);
    form.AddField("Request", R"({"questID":101,"name":"モンスター"})");
    form.AddField("Platform", "android");
    // Pays for the first full handshake outside the timed loop, so the loop finds a connection to
    // keep or a session to resume.
    if (!RunToEnd(client, client.PostForm(url, form, options))) {
        state.SkipWithError("warm-up request failed");
        return;
    }
    for (auto _ : state) {
        engine::HttpRequestId id = client.PostForm(url, form, options);
        if (!RunToEnd(client, id)) {
            state.SkipWithError("request failed");
            break;
        }
        // The result stays readable after the request has ended, so it is handed back here and
        // does not pile up over the iterations.
        client.Release(id);
    }
    state.SetItemsProcessed(state.iterations());
    // The warm-up is counted too, so a value of 1 shows that every post really shared one
    // connection.
    state.counters["connections"] = static_cast<double>(server.Connections());
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SequentialTlsFormPosts)->ArgName("fresh")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PollWith20Waiting(benchmark::State& state) {
    SilentServer server;
    engine::HttpClient client;
    std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/";
    engine::HttpForm form;
    form.AddField("abc", "def");
    for (int i = 0; i < 20; ++i) client.PostForm(url, form);
    // Let every request connect and send, so the polls below only look for replies.
    for (int i = 0; i < 50; ++i) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    // A request that had already ended would make each Poll cheaper, so the figure counts only
    // with all 20 still waiting.
    if (client.RunningCount() != 20) {
        state.SkipWithError("requests ended early");
        return;
    }
    for (auto _ : state) client.Poll();
}
BENCHMARK(BM_PollWith20Waiting)->Unit(benchmark::kMicrosecond);

}  // namespace
