/*
 * Runs HttpClient against servers on the loopback interface and checks replies, errors, progress,
 * saved files, TLS trust and its place in the frame loop. A request returns an id; the transfer
 * moves on when the client is polled, by PollUntil in the plain tests or by frames and idle pauses
 * in the last fixture, and the result stays with the client until Release(). TestServer answers
 * from its own threads and records requests, so tests can compare both ends. SilentServer takes
 * connections and never replies, which gives a transfer that stays running as long as a test
 * needs.
 */
#include "engine/io/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FrameIdle.h"
#include "engine/io/HttpForm.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestTls.h"

namespace fs = std::filesystem;
using engine::HttpClient;
using engine::HttpForm;
using engine::HttpRequestId;
using engine::HttpRequestOptions;
using engine::HttpResult;
using namespace std::chrono_literals;

namespace {

constexpr size_t kBigSize = 1024 * 1024;

// Makes 1 MB of bytes whose pattern drifts, so a lost, doubled or swapped piece changes the
// content. Byte 256 is (256 * 31 + 1) & 0xFF = 1 where byte 0 is 0, and the second 64 KB piece
// starts with 5. The static is built once, and its initialisation is thread-safe, which matters as
// server threads read it too.
const std::string& BigData() {
    static const std::string s_Data = [] {
        std::string d(kBigSize, '\0');
        for (size_t i = 0; i < d.size(); ++i) d[i] = static_cast<char>((i * 31 + i / 251) & 0xFF);
        return d;
    }();
    return s_Data;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// Polls until `done` holds or the wall-clock limit passes.
bool PollUntil(HttpClient& client, const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
    auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock and before a poll, so one that already holds
    // returns true without moving a transfer. The short sleep keeps the loop from spinning while
    // the server thread works.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        client.Poll();
        std::this_thread::sleep_for(200us);
    }
    return true;
}

// Polls until the request is done and returns the result held by the client, so the reference is
// good until that id is released or the client destroyed. After 5 seconds it returns a shared
// result with status -1, which makes the caller's checks fail instead of hanging or following a
// null pointer.
const HttpResult& Await(HttpClient& client, HttpRequestId id) {
    static const HttpResult s_NotDone{"test: not done in time", -1, {}, {}};
    if (!PollUntil(client, [&] { return client.IsDone(id); })) return s_NotDone;
    return *client.Result(id);
}

// A local httplib server (plain or TLS) on its own thread, which records what it was sent.
class TestServer {
public:
    struct Seen {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
        std::multimap<std::string, std::string> params;
        // The client's end of the connection: requests seen with the same port came over the same
        // connection.
        int remotePort = 0;
    };

    explicit TestServer(std::unique_ptr<httplib::Server> server) : m_Server(std::move(server)) {
        // A worker stays with a kept-alive connection and with a sleeping handler, so the pool has
        // to be larger than the twenty requests that one test holds open together.
        m_Server->new_task_queue = [] { return new httplib::ThreadPool(48); };
        m_Server->set_keep_alive_max_count(100000);
        m_Server->set_tcp_nodelay(true);
        auto record = [this](const httplib::Request& req) {
            // Handlers run on pool threads while the test thread may read the list.
            std::lock_guard lock(m_Mutex);
            m_Seen.push_back({req.method, req.path, req.get_header_value("Content-Type"), req.body,
                              req.params, req.remote_port});
        };
        auto echo = [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            // Sleeps for the given milliseconds after recording, so a request counts as seen
            // before its reply goes out.
            if (req.has_param("delay"))
                std::this_thread::sleep_for(std::stoi(req.get_param_value("delay")) * 1ms);
            res.set_content(req.body, "text/plain");
        };
        m_Server->Post("/echo", echo);
        m_Server->Get("/hello", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("hello", "text/plain");
        });
        auto status = [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            // The first group of the route's pattern, so /status/503 answers 503; the group holds
            // digits alone, which stoi can read.
            res.status = std::stoi(req.matches[1]);
            res.set_content("failure body", "text/plain");
        };
        m_Server->Get(R"(/status/(\d+))", status);
        m_Server->Post(R"(/status/(\d+))", status);
        m_Server->Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(50ms);
            res.set_content("late", "text/plain");
        });
        // 1 MB in 64 KB pieces with short pauses, so a client sees it arrive.
        m_Server->Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(kBigSize, "application/octet-stream",
                                     [](size_t offset, size_t length, httplib::DataSink& sink) {
                                         // length is what is still to be sent, so the last call
                                         // sends the remainder. At 64 KB a call, 1 MB takes at
                                         // least 16 calls and some 32 ms.
                                         size_t n = std::min<size_t>(length, 64 * 1024);
                                         std::this_thread::sleep_for(2ms);
                                         return sink.write(BigData().data() + offset, n);
                                     });
        });
        // Bound before the thread starts, so the port is known here; a failed bind gives -1, which
        // IsValid() reports.
        m_Port = m_Server->bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
        // stop() only reaches a server that is already listening.
        auto end = std::chrono::steady_clock::now() + 5s;
        while (m_Port > 0 && !m_Server->is_running() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(100us);
    }
    ~TestServer() {
        // Ends the listen call that the thread is blocked in; the join then makes sure the thread
        // is done with the members before they are destroyed.
        m_Server->stop();
        if (m_Thread.joinable()) m_Thread.join();
    }

    // An SSL server is invalid when its certificate or key could not be loaded.
    bool IsValid() const { return m_Server->is_valid() && m_Port > 0; }
    int Port() const { return m_Port; }
    httplib::Server* Native() const { return m_Server.get(); }
    std::vector<Seen> SeenRequests() {
        // Returns a copy taken under the lock, so the caller can go through it while requests
        // still arrive.
        std::lock_guard lock(m_Mutex);
        return m_Seen;
    }

private:
    std::unique_ptr<httplib::Server> m_Server;
    int m_Port = -1;
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::vector<Seen> m_Seen;
};

// A loopback socket that accepts connections (in the kernel's backlog) and never answers.
class SilentServer {
public:
    // Port 0 in the zeroed address lets the system choose a free one, and getsockname reads it
    // back. If a step fails the port stays -1, which a test can check before using it.
    SilentServer() {
        m_Fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (m_Fd < 0 || ::bind(m_Fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(m_Fd, 64) != 0 || ::getsockname(m_Fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        m_Port = ntohs(addr.sin_port);
    }
    ~SilentServer() {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    int Port() const { return m_Port; }
    // A client's connection waits to be accepted, within the time.
    bool HasPendingConnection(std::chrono::milliseconds within) const {
        // A listening socket becomes readable when a connection waits to be accepted. Nothing here
        // accepts, so a connection once made stays pending.
        pollfd p{m_Fd, POLLIN, 0};
        return m_Fd >= 0 && ::poll(&p, 1, static_cast<int>(within.count())) > 0;
    }

private:
    int m_Fd = -1;
    int m_Port = -1;
};

// A loopback port that nothing listens on.
int ClosedPort() {
    // Binds a free port without listening, notes its number and closes it, so a connection to it
    // is refused.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// Under the test program's own cache folder, which goes when the program ends.
fs::path TestFolder(const std::string& name) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // Without the variable, the process id keeps runs apart. Asking twice for a name gives the
    // same folder with its contents.
    fs::path root = cache ? fs::path(cache) : fs::path(::testing::TempDir()) / std::to_string(::getpid());
    fs::path dir = root / "http-client-test" / name;
    fs::create_directories(dir);
    return dir;
}

// ---------------------------------------------------------------------------------------------

struct FormCase {
    const char* label;
    std::vector<std::pair<std::string, std::string>> fields;
    std::string expected;
};

// Fields keep their order and names may repeat. A space becomes + and a real plus %2B, so the two
// stay distinct; *, -, . and _ pass as they are, while ~ is escaped as %7E. Other text goes byte
// by byte in UTF-8: モ is E3 83 A2 and becomes %E3%83%A2.
TEST(HttpFormTest, EncodesFieldsByteForByte) {
    const FormCase cases[] = {
        {"empty form", {}, ""},
        {"order kept, names repeat", {{"b", "2"}, {"a", "1"}, {"b", "3"}}, "b=2&a=1&b=3"},
        {"separators inside values", {{"q", "a&b=c+d e"}}, "q=a%26b%3Dc%2Bd+e"},
        {"separators inside names", {{"a b&c=", "x"}}, "a+b%26c%3D=x"},
        {"Japanese as UTF-8 bytes",
         {{"name", "モンスター"}},
         "name=%E3%83%A2%E3%83%B3%E3%82%B9%E3%82%BF%E3%83%BC"},
        {"kept and escaped ASCII", {{"k", "*-._~%/?#\n"}}, "k=*-._%7E%25%2F%3F%23%0A"},
        {"list under one name", {{"ids[]", "3"}, {"ids[]", "1"}}, "ids%5B%5D=3&ids%5B%5D=1"},
        {"empty names and values", {{"", ""}, {"a", ""}}, "=&a="},
    };
    for (const FormCase& c : cases) {
        HttpForm form;
        for (const auto& [name, value] : c.fields) form.AddField(name, value);
        EXPECT_EQ(form.Encode(), c.expected) << c.label;
    }
}

TEST(HttpFormTest, IntegersGoAsDecimalText) {
    HttpForm form;
    form.AddField("UUID", "u-1");
    form.AddField("UserID", 12345);
    form.AddField("FileVerVer", -1);
    form.AddField("Platform", "android");
    EXPECT_EQ(form.Encode(), "UUID=u-1&UserID=12345&FileVerVer=-1&Platform=android");
    ASSERT_EQ(form.Fields().size(), 4u);
    EXPECT_EQ(form.Fields()[1].value, "12345");
}

// ---------------------------------------------------------------------------------------------

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.IsValid()); }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server.Port()) + path;
    }

    TestServer server{std::make_unique<httplib::Server>()};
    HttpClient client;  // destroyed first: it closes its kept-alive connections before the server stops
};

// The server echoes the body, so one request shows both what was sent and that the reply comes
// back whole. The name value holds &, = and +, which would split or change the field if they were
// not escaped.
TEST_F(HttpClientTest, PostSendsTheEncodedFormAndReturnsTheReply) {
    HttpForm form;
    form.AddField("UUID", "first");
    form.AddField("name", "モンスター & 仲間=+");
    form.AddField("UUID", "second");
    const HttpResult& result = Await(client, client.PostForm(Url("/echo"), form));

    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, form.Encode());
    auto seen = server.SeenRequests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].body, form.Encode());
    // A standard form parser gets back every field, repeated names in order.
    auto uuids = seen[0].params.equal_range("UUID");
    ASSERT_EQ(std::distance(uuids.first, uuids.second), 2);
    EXPECT_EQ(uuids.first->second, "first");
    EXPECT_EQ(std::next(uuids.first)->second, "second");
    EXPECT_EQ(seen[0].params.find("name")->second, "モンスター & 仲間=+");
}

TEST_F(HttpClientTest, RawPostSendsTheBodyAsItIsWithItsHeadersAndRefusesLineBreaksInThem) {
    HttpRequestOptions options;
    options.headers = {{"Content-Type", "application/json"}, {"X-Note", "one"}};
    const std::string body = R"({"a":1,"b":"x y"})";
    const HttpResult& result = Await(client, client.PostRaw(Url("/echo"), body, options));
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.body, body);
    auto seen = server.SeenRequests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].contentType, "application/json");
    EXPECT_EQ(seen[0].body, body);

    // A header that would carry a second one in is never sent.
    for (const auto& bad : std::vector<std::pair<std::string, std::string>>{
             {"X-Note", "one\r\nX-Admin: 1"}, {"X-Note\nX-Admin", "1"}, {"X:Note", "1"}, {"", "1"}}) {
        // Four headers must be refused before sending: a line break in the value, one in the name,
        // a colon in the name, and an empty name. The request still gets an id and ends with an
        // error, and the server's count stays at 1.
        HttpRequestOptions smuggled;
        smuggled.headers = {bad};
        const HttpResult& refused = Await(client, client.PostRaw(Url("/echo"), body, smuggled));
        EXPECT_NE(refused.error, "") << bad.first;
    }
    EXPECT_EQ(server.SeenRequests().size(), 1u);
}

TEST_F(HttpClientTest, GetReturnsBodyAndEndsWithFullProgress) {
    HttpRequestId id = client.Get(Url("/hello"));
    EXPECT_TRUE(client.IsRunning(id));
    // There is no result to read until the request is done.
    EXPECT_EQ(client.Result(id), nullptr);
    const HttpResult& result = Await(client, id);
    EXPECT_TRUE(result.IsOk());
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "hello");
    auto progress = client.Progress(id);
    EXPECT_TRUE(progress.done);
    EXPECT_EQ(progress.received, 5);
    EXPECT_EQ(progress.Fraction(), 1.0f);
    EXPECT_EQ(client.RunningCount(), 0u);
}

// These statuses count as failures although the transfer itself worked: status and body are kept,
// and detail holds the code with its reason text.
TEST_F(HttpClientTest, HttpErrorStatusIsAnErrorWithStatusText) {
    const std::pair<int, std::string> cases[] = {
        {404, "404 Not Found"}, {500, "500 Internal Server Error"}, {503, "503 Service Unavailable"}};
    for (const auto& [status, text] : cases) {
        const HttpResult& get = Await(client, client.Get(Url("/status/" + std::to_string(status))));
        EXPECT_EQ(get.detail, text);
        EXPECT_FALSE(get.IsOk());
        EXPECT_EQ(get.status, status);
        EXPECT_EQ(get.body, "failure body");
        const HttpResult& post = Await(client, client.PostForm(Url("/status/" + std::to_string(status)), {}));
        EXPECT_EQ(post.detail, text);
    }
}

TEST_F(HttpClientTest, RefusedConnectionIsAReadableError) {
    int port = ClosedPort();
    const HttpResult& result = Await(client, client.Get("http://127.0.0.1:" + std::to_string(port) + "/"));
    // rfind with position 0 can match at the start alone, so this checks a prefix.
    EXPECT_EQ(result.detail.rfind("Couldn't connect to server: ", 0), 0u) << result.detail;
    EXPECT_NE(result.detail.find(std::to_string(port)), std::string::npos) << result.detail;
    EXPECT_EQ(result.status, 0);
}

// A failure reads as the player's short Japanese text with the code that names it, the way a
// phone's HTTP client reports one; curl's own words go to the log.
TEST_F(HttpClientTest, FailuresReadAsShortJapaneseTextsWithTheirCode) {
    SilentServer silent;
    ASSERT_GT(silent.Port(), 0);
    HttpRequestOptions quickTimeout;
    quickTimeout.timeoutMs = 100;
    HttpRequestOptions bounded;  // a resolver that cannot answer still ends the test
    bounded.timeoutMs = 5000;
    // start is a function so that the request begins inside the loop, after that row's LogCapture
    // exists. The number after コード is curl's error code: 7 for no connection, 28 for a time-out, 6
    // for an unknown host, 37 for an unreadable file. Where the server did answer, the text shows
    // the HTTP status instead.
    const struct {
        const char* label;
        std::function<HttpRequestId()> start;
        std::string shown;
        const char* logged;  // part of curl's text in the log
    } cases[] = {
        {"refused",
         [&] { return client.PostForm("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", {}); },
         "サーバーに接続できませんでした。コード：7", "Couldn't connect to server"},
        {"time-out",
         [&] {
             return client.PostForm("http://127.0.0.1:" + std::to_string(silent.Port()) + "/", {},
                                    quickTimeout);
         },
         "通信がタイムアウトしました。コード：28", "Timeout was reached"},
        {"unknown host", [&] { return client.Get("http://vandrel-test.invalid/", bounded); },
         "接続先が見つかりませんでした。コード：6", "Couldn't resolve host name"},
        {"server error", [&] { return client.PostForm(Url("/status/503"), {}); },
         "サーバーでエラーが発生しました。HTTP 503", "503 Service Unavailable"},
        {"refused request", [&] { return client.Get(Url("/status/404")); },
         "サーバーが要求を受け付けませんでした。HTTP 404", "404 Not Found"},
        {"missing file",
         [&] { return client.Get("file://" + (TestFolder("files") / "none_1.asb").string()); },
         "ファイルを読み込めませんでした。コード：37", "Couldn't read a file:// file"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const HttpResult& result = Await(client, c.start());
        EXPECT_EQ(result.error, c.shown) << c.label;
        EXPECT_NE(result.detail.find(c.logged), std::string::npos) << c.label << ": " << result.detail;
        // The log gets the technical text and not the player's, while the result keeps both.
        EXPECT_TRUE(log.Contains(result.detail)) << c.label;
        EXPECT_FALSE(log.Contains(result.error)) << c.label;
    }
}

TEST_F(HttpClientTest, UnansweredRequestRunsOnUntilReleasedWhileOthersFinish) {
    SilentServer silent;
    ASSERT_GT(silent.Port(), 0);
    std::string silentUrl = "http://127.0.0.1:" + std::to_string(silent.Port()) + "/";
    HttpRequestId hanging = client.PostForm(silentUrl, {});
    std::vector<HttpRequestId> quick;
    for (int i = 0; i < 3; ++i) quick.push_back(client.Get(Url("/hello")));

    // The quick requests must finish while the first one hangs, so one stalled transfer may not
    // hold up the rest.
    ASSERT_TRUE(PollUntil(client, [&] {
        return std::all_of(quick.begin(), quick.end(), [&](HttpRequestId id) { return client.IsDone(id); });
    }));
    for (HttpRequestId id : quick) EXPECT_EQ(client.Result(id)->body, "hello");
    // No time-out of its own: it still waits.
    PollUntil(
        client, [] { return false; }, 100ms);
    EXPECT_TRUE(client.IsRunning(hanging));

    client.Release(hanging);
    EXPECT_EQ(client.State(hanging), HttpClient::eState::Unknown);
    EXPECT_EQ(client.RunningCount(), 0u);
    // The released transfer must be out of the client's hands by now; this poll would run into it
    // otherwise.
    client.Poll();

    // A time-out asked for ends it with curl's text.
    HttpRequestOptions options;
    options.timeoutMs = 100;
    const HttpResult& timedOut = Await(client, client.Get(silentUrl, options));
    EXPECT_EQ(timedOut.detail.rfind("Timeout was reached", 0), 0u) << timedOut.detail;
}

// The connection is opened as the request starts, not at the next poll: on a frame loop that is
// the rest of the frame sooner. A file is read at the poll.
TEST_F(HttpClientTest, ANetworkRequestConnectsBeforeAnyPoll) {
    SilentServer silent;
    ASSERT_GT(silent.Port(), 0);
    // Nothing is waiting yet, so the connection seen below comes from PostForm itself; no poll
    // runs between the two checks.
    ASSERT_FALSE(silent.HasPendingConnection(0ms));
    HttpRequestId id = client.PostForm("http://127.0.0.1:" + std::to_string(silent.Port()) + "/", {});
    EXPECT_TRUE(silent.HasPendingConnection(2s));
    EXPECT_TRUE(client.IsRunning(id));
    client.Release(id);

    const fs::path file = TestFolder("first-step") / "local.txt";
    WriteFile(file, "local");
    HttpRequestId local = client.Get("file://" + file.string());
    EXPECT_TRUE(client.IsRunning(local));
    EXPECT_EQ(Await(client, local).body, "local");
}

TEST_F(HttpClientTest, ReleasedRequestNeverShowsItsLateReply) {
    HttpRequestId slow = client.Get(Url("/slow"));
    client.Poll();
    client.Release(slow);
    // The reply takes 50 ms, so 120 ms of polling covers its arrival. The release must have
    // dropped it: the id stays unknown and has no result.
    PollUntil(
        client, [] { return false; }, 120ms);
    EXPECT_EQ(client.State(slow), HttpClient::eState::Unknown);
    EXPECT_EQ(client.Result(slow), nullptr);
    EXPECT_EQ(client.RequestCount(), 0u);

    // Ids are not reused, and the client goes on working.
    HttpRequestId next = client.Get(Url("/hello"));
    EXPECT_NE(next, slow);
    EXPECT_EQ(Await(client, next).body, "hello");
    // Releasing an id a second time must have no effect.
    client.Release(next);
    client.Release(next);
    EXPECT_EQ(client.RequestCount(), 0u);
}

TEST_F(HttpClientTest, ManyRequestsInFlightEachGetTheirOwnReply) {
    std::vector<std::pair<HttpRequestId, std::string>> requests;
    // Delays run from 340 ms down to 300 in groups of five: i = 0 gives 300 + 4 * 10 = 340, i = 4
    // gives 300, and i = 5 gives 340 again. The 300 ms floor keeps the first request unanswered
    // while the rest go out, so that twenty are running at once.
    for (int i = 0; i < 20; ++i) {
        HttpForm form;
        form.AddField("n", i);
        // Replies come in another order than the requests went out.
        std::string delay = std::to_string(300 + (19 - i) % 5 * 10);
        requests.emplace_back(client.PostForm(Url("/echo?delay=" + delay), form), form.Encode());
        // The test server accepts only a few connections at once; more would wait for a SYN resend.
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(client.RunningCount(), 20u);
    ASSERT_TRUE(PollUntil(client, [&] { return client.RunningCount() == 0; }));
    // Matched by id and not by order of arrival: the echoed body must be the form of that very
    // request.
    for (const auto& [id, body] : requests) {
        ASSERT_TRUE(client.IsDone(id));
        EXPECT_EQ(client.Result(id)->error, "");
        EXPECT_EQ(client.Result(id)->body, body);
        client.Release(id);
    }
    EXPECT_EQ(client.RequestCount(), 0u);
}

// The received count may not fall from one poll to the next. The total is known early because the
// server declares the size. Seeing a partial state depends on timing, which the pauses in /big
// provide for.
TEST_F(HttpClientTest, ProgressOfALargeDownload) {
    HttpRequestId id = client.Get(Url("/big"));
    bool sawPartial = false;
    std::int64_t last = 0;
    ASSERT_TRUE(PollUntil(client, [&] {
        auto p = client.Progress(id);
        EXPECT_GE(p.received, last);
        last = p.received;
        if (!p.done && p.total == static_cast<std::int64_t>(kBigSize) && p.received > 0 &&
            p.received < p.total) {
            sawPartial = true;
            EXPECT_GT(p.Fraction(), 0.0f);
            EXPECT_LT(p.Fraction(), 1.0f);
        }
        return p.done;
    }));
    EXPECT_TRUE(sawPartial);
    auto p = client.Progress(id);
    EXPECT_EQ(p.received, static_cast<std::int64_t>(kBigSize));
    EXPECT_EQ(p.total, static_cast<std::int64_t>(kBigSize));
    // Compared inside EXPECT_TRUE so that a failure does not print 1 MB of bytes.
    EXPECT_TRUE(client.Result(id)->body == BigData());
}

// Goes through four outcomes: an HTTP error, success, a release part way, and a target in a folder
// that does not exist. The file must hold its old content unless a download completed, and no
// other file may be left in the folder.
TEST_F(HttpClientTest, SaveToFileReplacesTheFileOnlyOnSuccess) {
    fs::path dir = TestFolder("save");
    fs::path target = dir / "bd_ad0001_3.asb";
    WriteFile(target, "old content");

    HttpRequestOptions options;
    options.saveTo = target;
    const HttpResult& failed = Await(client, client.Get(Url("/status/404"), options));
    EXPECT_EQ(failed.detail, "404 Not Found");
    EXPECT_EQ(ReadFile(target), "old content");

    HttpRequestId id = client.Get(Url("/big"), options);
    const HttpResult& saved = Await(client, id);
    EXPECT_TRUE(saved.IsOk()) << saved.error;
    // With saveTo set the bytes go to the file, and the result's body stays empty.
    EXPECT_TRUE(saved.body.empty());
    EXPECT_EQ(client.Progress(id).received, static_cast<std::int64_t>(kBigSize));
    EXPECT_TRUE(ReadFile(target) == BigData());

    // A release mid-way leaves the old file and no partial one.
    HttpRequestId dropped = client.Get(Url("/big"), options);
    // Waits for the first bytes, so that the release hits a transfer under way.
    PollUntil(client, [&] { return client.Progress(dropped).received > 0; });
    client.Release(dropped);
    EXPECT_TRUE(ReadFile(target) == BigData());

    options.saveTo = dir / "missing-folder" / "x.bin";
    const HttpResult& unwritable = Await(client, client.Get(Url("/hello"), options));
    EXPECT_EQ(unwritable.detail.rfind("Couldn't open ", 0), 0u) << unwritable.detail;
    EXPECT_EQ(unwritable.error, "受信したデータを保存できませんでした。コード：23");

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"bd_ad0001_3.asb"});
}

TEST_F(HttpClientTest, FileUrlsReadLocalFiles) {
    // A cache path may hold characters that mean something in a URL.
    fs::path dir = TestFolder("files/キャッシュ 100%#1");
    fs::path present = dir / "bgm_01_2.ogg";
    // The length is given because the data has a zero byte inside. Its 14 bytes are 4 + 1 + 1 + 7
    // and the zero that ends the literal.
    WriteFile(present, std::string("OggS\0\x01payload", 14));

    // The path goes into the URL unescaped, so the space, % and # must be taken as part of the
    // file name.
    HttpRequestId id = client.Get("file://" + present.string());
    const HttpResult& read = Await(client, id);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.status, 0);
    EXPECT_EQ(read.body, std::string("OggS\0\x01payload", 14));
    EXPECT_EQ(client.Progress(id).received, 14);

    const HttpResult& missing = Await(client, client.Get("file://" + (dir / "missing_1.asb").string()));
    EXPECT_EQ(missing.detail.rfind("Couldn't read a file:// file", 0), 0u) << missing.detail;
    EXPECT_NE(missing.detail.find("missing_1.asb"), std::string::npos) << missing.detail;
    EXPECT_TRUE(missing.body.empty());
}

TEST_F(HttpClientTest, DestroyingTheClientDropsRunningTransfers) {
    SilentServer silent;
    auto other = std::make_unique<HttpClient>();
    other->Get("http://127.0.0.1:" + std::to_string(silent.Port()) + "/");
    other->Get(Url("/slow"));
    HttpRequestOptions options;
    options.saveTo = TestFolder("destroy") / "file.bin";
    other->Get(Url("/big"), options);
    other->Poll();
    // Three transfers are running: one that gets no answer, one whose reply is delayed and one
    // that saves to a file. Destroying the client must end them and take the partial file away.
    EXPECT_EQ(other->RunningCount(), 3u);
    other.reset();
    EXPECT_TRUE(fs::is_empty(TestFolder("destroy")));
}

// ---------------------------------------------------------------------------------------------

class HttpClientTlsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Good = MakeTestTls(TestFolder("tls/good"));
        s_Other = MakeTestTls(TestFolder("tls/other"));
        s_WrongName = MakeTestTls(TestFolder("tls/wrong-name"), {"vandrel.invalid"});
    }
    void SetUp() override {
        ASSERT_TRUE(s_Good && s_Other && s_WrongName);
        server = std::make_unique<TestServer>(
            std::make_unique<httplib::SSLServer>(s_Good->serverCert.c_str(), s_Good->serverKey.c_str()));
        ASSERT_TRUE(server->IsValid());
    }
    // The default authority is static, so one left set would change the tests that follow.
    void TearDown() override { HttpClient::SetDefaultCaFile({}); }

    std::string Url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(server->Port()) + path;
    }
    static HttpRequestOptions Trusting(const fs::path& ca) {
        HttpRequestOptions options;
        options.caFile = ca;
        return options;
    }

    static inline std::optional<TestTlsFiles> s_Good, s_Other, s_WrongName;
    std::unique_ptr<TestServer> server;
    HttpClient client;
};

TEST_F(HttpClientTlsTest, TrustedServerAnswersOverOneKeptConnection) {
    for (int i = 0; i < 5; ++i) {
        HttpForm form;
        form.AddField("i", i);
        const HttpResult& result =
            Await(client, client.PostForm(Url("/echo"), form, Trusting(s_Good->caCert)));
        ASSERT_EQ(result.error, "");
        EXPECT_EQ(result.body, form.Encode());
    }
    // Five requests seen from one client port show that the connection was kept and no new
    // handshake was needed.
    std::set<int> ports;
    for (const auto& seen : server->SeenRequests()) ports.insert(seen.remotePort);
    EXPECT_EQ(ports.size(), 1u);

    // "localhost" is in the certificate too.
    const HttpResult& byName =
        Await(client, client.Get("https://localhost:" + std::to_string(server->Port()) + "/hello",
                                 Trusting(s_Good->caCert)));
    EXPECT_EQ(byName.error, "");
}

TEST_F(HttpClientTlsTest, FreshConnectionsResumeTheSessionOfTheirAuthority) {
    auto* tls = static_cast<httplib::SSLServer*>(server->Native());
    HttpRequestOptions fresh = Trusting(s_Good->caCert);
    // Forces a new connection per request, hence three client ports. The first does a full
    // handshake and the other two resume its session, which gives two session hits.
    fresh.freshConnection = true;
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Await(client, client.Get(Url("/hello"), fresh)).error, "");
    std::set<int> ports;
    for (const auto& seen : server->SeenRequests()) ports.insert(seen.remotePort);
    EXPECT_EQ(ports.size(), 3u);
    EXPECT_EQ(SSL_CTX_sess_hits(tls->ssl_context()), 2);

    // Another authority is a handshake of its own, verified again (and refused).
    EXPECT_FALSE(Await(client, client.Get(Url("/hello"), Trusting(s_Other->caCert))).IsOk());
    // Unchanged: a session resumed under the other authority would have passed without its
    // certificate being checked again.
    EXPECT_EQ(SSL_CTX_sess_hits(tls->ssl_context()), 2);
}

TEST_F(HttpClientTlsTest, UntrustedPeerOrWrongHostFails) {
    TestServer misnamed(std::make_unique<httplib::SSLServer>(s_WrongName->serverCert.c_str(),
                                                             s_WrongName->serverKey.c_str()));
    ASSERT_TRUE(misnamed.IsValid());
    std::string misnamedUrl = "https://127.0.0.1:" + std::to_string(misnamed.Port()) + "/hello";

    // First a verified connection, so that a later request cannot get by on it.
    ASSERT_EQ(Await(client, client.Get(Url("/hello"), Trusting(s_Good->caCert))).error, "");
    // What the player reads: the refusal in short, with curl's code.
    const std::string kCertificateRefused = "サーバーの証明書を確認できませんでした。コード：60";
    // An empty ca leaves caFile unset, so the request falls back on the system's authorities,
    // which do not know the test's certificate. Code 60 is curl's refusal of the peer certificate
    // and 77 its failure to load the CA file.
    const struct {
        const char* label;
        std::string url;
        fs::path ca;
        std::string shown;
    } cases[] = {
        {"system authorities only", Url("/hello"), {}, kCertificateRefused},
        {"another authority", Url("/hello"), s_Other->caCert, kCertificateRefused},
        {"the right authority, another host name", misnamedUrl, s_WrongName->caCert, kCertificateRefused},
        {"a CA file that does not exist", Url("/hello"), TestFolder("tls") / "none.pem",
         "証明書を読み込めませんでした。コード：77"},
    };
    for (const auto& c : cases) {
        const HttpResult& result = Await(client, client.Get(c.url, Trusting(c.ca)));
        EXPECT_FALSE(result.IsOk()) << c.label;
        EXPECT_EQ(result.status, 0) << c.label;
        EXPECT_TRUE(result.body.empty()) << c.label;
        EXPECT_NE(result.detail.find("SSL"), std::string::npos) << c.label << ": " << result.detail;
        EXPECT_EQ(result.error, c.shown) << c.label;
    }
    // The one request is the verified one above; the refused ones did not get as far as this
    // server's handlers.
    EXPECT_EQ(server->SeenRequests().size(), 1u);
}

TEST_F(HttpClientTlsTest, DefaultAuthorityAppliesUnlessARequestNamesItsOwn) {
    HttpClient::SetDefaultCaFile(s_Good->caCert);
    EXPECT_EQ(Await(client, client.Get(Url("/hello"))).error, "");
    EXPECT_FALSE(Await(client, client.Get(Url("/hello"), Trusting(s_Other->caCert))).IsOk());

    // The client may still hold a connection verified under the first authority. A request under
    // the new default must not get by on it, and naming the right authority must still work.
    HttpClient::SetDefaultCaFile(s_Other->caCert);
    EXPECT_FALSE(Await(client, client.Get(Url("/hello"))).IsOk());
    EXPECT_EQ(Await(client, client.Get(Url("/hello"), Trusting(s_Good->caCert))).error, "");
}

// ---------------------------------------------------------------------------------------------

class HttpClientFrameTest : public EngineTest {
protected:
    // Polling as such: frames do not wait for transfers (see the test of the wait below).
    HttpClientFrameTest() { transferWaitSec = 0.0; }

    // Steps whole frames and does not poll the client itself, so the condition has to come true
    // through the frame loop. The limit is 5 seconds of real time, as the server does not follow
    // the engine's fixed clock.
    bool StepUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames(1);
            std::this_thread::sleep_for(200us);
        }
        return true;
    }

    TestServer server{std::make_unique<httplib::Server>()};
};

TEST_F(HttpClientFrameTest, TheFrameLoopPollsARunningClient) {
    HttpClient client;
    std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/hello";
    HttpRequestId first = client.Get(url);
    ASSERT_TRUE(StepUntil([&] { return client.IsDone(first); }));
    EXPECT_EQ(client.Result(first)->body, "hello");
    // Idle between requests, and polled again for the next one.
    Frames(2);
    HttpRequestId second = client.Get(url);
    ASSERT_TRUE(StepUntil([&] { return client.IsDone(second); }));
    EXPECT_EQ(client.Result(second)->body, "hello");
}

TEST_F(HttpClientFrameTest, ClientDestroyedMidTransferLeavesTheFrameLoop) {
    SilentServer silent;
    {
        HttpClient client;
        client.Get("http://127.0.0.1:" + std::to_string(silent.Port()) + "/");
        Frames(2);
    }
    Frames(3);  // would reach the destroyed client if it had stayed a frame system

    // A client that outlives its Application joins the next one.
    auto client = std::make_unique<HttpClient>();
    std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/hello";
    client->Get("http://127.0.0.1:" + std::to_string(silent.Port()) + "/");
    // The client is alive with a transfer running while its Application goes; it must let go of
    // the old frame loop here and be stepped by the new one below.
    app.reset();
    engine::ApplicationOptions options;
    options.fixedDt = true;
    options.headless = true;
    app = std::make_unique<engine::Application>(options);
    app->Scenes().Register("Empty", nullptr);
    app->Start("Empty");
    HttpRequestId id = client->Get(url);
    ASSERT_TRUE(StepUntil([&] { return client->IsDone(id); }));
    EXPECT_EQ(client->Result(id)->body, "hello");
    client.reset();
    Frames(2);
}

// The frame loop's pause on the real clock carries the transfers on: the reply is there without a
// frame's poll, and a client that is gone is not reached by a later pause.
TEST_F(HttpClientFrameTest, ThePauseBetweenFramesCarriesTransfersOn) {
    {
        HttpClient client;
        HttpRequestId id = client.Get("http://127.0.0.1:" + std::to_string(server.Port()) + "/hello");
        // No Frames() call here: the pause alone carries the transfer, with up to 1 second for a
        // loopback reply.
        engine::IdleUntil(std::chrono::steady_clock::now() + 1s);
        ASSERT_TRUE(client.IsDone(id));
        EXPECT_EQ(client.Result(id)->body, "hello");
        // Still running when the client goes out of scope, so the pause below would run into it if
        // the client had not left the idle list.
        client.Get("http://127.0.0.1:" + std::to_string(server.Port()) + "/hello");
    }
    engine::IdleUntil(std::chrono::steady_clock::now() + 10ms);
}

// The shared client is a static made before the idle list, so it leaves that list from its
// destructor at exit, after the list would be gone were it an ordinary static. A fresh process
// (the threadsafe style runs the test anew) sets that order up.
TEST_F(HttpClientFrameTest, TheSharedClientLeavesTheFrameCleanlyAtExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path file = TestFolder("exit") / "local.txt";
    WriteFile(file, "local");
    // The block runs in a child process and exits with a request still running; a crash during
    // static destruction would change the exit code.
    EXPECT_EXIT(
        {
            HttpClient& client = HttpClient::Default();
            client.Get("file://" + file.string());
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// On the fixed-step clock a frame waits for transfers that stay on the machine, for a bounded
// time each: a reply that takes real time is there on the frame after its request, whatever the
// machine's speed; one still out after the bound stays unfinished and is not waited for again.
TEST_F(HttpClientFrameTest, OnTheFixedClockALoopbackTransferEndsOnTheFrameAfterItsRequest) {
    // The fixture turned the wait off, so the Application is made again with a bound of 1 second.
    app.reset();
    engine::ApplicationOptions options;
    options.fixedDt = true;
    options.headless = true;
    options.transferWaitSec = 1.0;
    app = std::make_unique<engine::Application>(options);
    app->Scenes().Register("Empty", nullptr);
    app->Start("Empty");

    HttpClient client;
    HttpForm form;
    form.AddField("a", "1");
    const std::string base = "http://127.0.0.1:" + std::to_string(server.Port());
    // 300 ms of real time is well under the 1 second bound, so a single frame must be enough.
    HttpRequestId slow = client.PostForm(base + "/echo?delay=300", form);
    const fs::path file = TestFolder("wait") / "local.txt";
    WriteFile(file, "local");
    HttpRequestId local = client.Get("file://" + file.string());
    Frames(1);
    ASSERT_TRUE(client.IsDone(slow));
    EXPECT_EQ(client.Result(slow)->body, "a=1");
    ASSERT_TRUE(client.IsDone(local));
    EXPECT_EQ(client.Result(local)->body, "local");

    SilentServer silent;
    HttpRequestId hung = client.Get("http://127.0.0.1:" + std::to_string(silent.Port()) + "/");
    auto start = std::chrono::steady_clock::now();
    Frames(1);
    // Close to the full bound was spent waiting; 900 ms leaves some room below 1 second.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 900ms);
    EXPECT_TRUE(client.IsRunning(hung));
    start = std::chrono::steady_clock::now();
    Frames(3);
    // Were the hung transfer waited for again, three frames would take about 3 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    EXPECT_TRUE(client.IsRunning(hung));
    // Without the wait the same reply takes its real time, past the next frame.
    client.Release(hung);
    app.reset();
    options.transferWaitSec = 0.0;
    app = std::make_unique<engine::Application>(options);
    app->Scenes().Register("Empty", nullptr);
    app->Start("Empty");
    slow = client.PostForm(base + "/echo?delay=300", form);
    Frames(1);
    // One frame without the wait is over long before the 300 ms reply.
    EXPECT_TRUE(client.IsRunning(slow));
    EXPECT_TRUE(StepUntil([&] { return client.IsDone(slow); }));
}

}  // namespace
