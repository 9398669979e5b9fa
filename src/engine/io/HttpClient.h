#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct curl_slist;

namespace engine {

class Application;
class HttpForm;

// Names one request of one client. Ids are never reused, so an id that was released reads as
// unknown rather than as some later request.
struct HttpRequestId {
    std::uint64_t value = 0;

    explicit operator bool() const { return value != 0; }
    friend bool operator==(HttpRequestId, HttpRequestId) = default;
};

struct HttpRequestOptions {
    // PEM bundle of the authorities to trust for this request. Empty: the client-wide default
    // (HttpClient::SetDefaultCaFile), and when that is empty too, the system's bundle. The peer
    // certificate and the host name are verified either way.
    std::filesystem::path caFile;
    // Limit for the whole transfer in milliseconds; 0 (the default) waits as long as it takes.
    // The game counts its own time-out on frame time.
    long timeoutMs = 0;
    // When set, the body goes to this file instead of memory. It is written beside it under a
    // temporary name and only replaces the file when the transfer succeeds, so a failure never
    // leaves a partial file or harms an existing one.
    std::filesystem::path saveTo;
    // Sends the request on a new connection of its own, closed after the reply. Otherwise it rides
    // a kept-alive connection to the host when one is idle; one that the server has closed before
    // any byte of the reply came is sent again, unchanged, by the transfer library on a new one
    // (the server must take an identical repeat of a request it applied as that request).
    bool freshConnection = false;
    // Extra request headers of a POST, sent in this order. A name or value holding a line break
    // would smuggle further headers in; such a request fails before anything is sent.
    std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpResult {
    // Empty on success. Otherwise a short description of the failure for the player, in Japanese
    // and with the code that names it, as a phone's HTTP client reports a localised text:
    // "サーバーに接続できませんでした。コード：7" (the transfer library's code) or
    // "サーバーでエラーが発生しました。HTTP 503".
    std::string error;
    // The HTTP status of the reply; 0 for file:// and when no reply came.
    int status = 0;
    // The body as received (also after an HTTP error status); empty when saved to a file.
    std::string body;
    // The failure in the transfer library's own words, for the log (the client writes it there):
    // curl's text and its detail ("Couldn't connect to server: Failed to connect to 127.0.0.1
    // port 9 ..."), or the status and its reason from the reply ("503 Service Unavailable").
    std::string detail;

    bool IsOk() const { return error.empty(); }
};

struct HttpProgress {
    std::int64_t received = 0;
    // Length of the body when the reply announced it, else -1.
    std::int64_t total = -1;
    bool done = false;

    // 1 once done; received / total while the length is known; else 0.
    float Fraction() const;
};

// The platform's HTTP client: form POSTs, GETs and file:// reads on one libcurl multi handle.
//
// Nothing here blocks, except the bounded wait for local transfers on a fixed-step clock (Poll).
// A network request opens its connection as it starts (on a fixed-step clock, at the next poll);
// transfers then advance in Poll(), which a running client gets once per frame on its own (and in
// the frame loop's pause as sockets become ready): while at least one transfer runs, the client is
// a frame system of
// Application::Current() and polls in the input phase, so a reply that arrives is seen by the
// same frame's updates. Poll() may also be called directly (tools and tests without a frame loop);
// a client started before any Application exists joins the current one at its next request.
// Only one Application at a time is supported, and a client must not be destroyed from inside
// another frame system's hook.
//
// Every request gets an id and stays until Release: Running until the transfer ends, then Done
// with its result. Start-up failures (a file that cannot be written) are reported the same way,
// as a request that is already Done with an error. Release drops a running transfer; nothing of
// its reply is seen afterwards. No redirects are followed. Only http, https and file URLs are
// served. "file://" is followed by a local path as it is written (spaces, '%', '#' and non-ASCII
// bytes need no escaping); a missing file is an error.
//
// TLS verification of the peer and of the host name is always on. Connections are kept alive and
// reused across requests (HTTP/1.1), except by requests that ask for a fresh connection. Main
// thread only; no call throws.
class HttpClient {
public:
    enum class eState { Unknown, Running, Done };

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The process-wide client the game's requests share.
    static HttpClient& Default();

    // The authorities trusted by requests that name none, for requests started from now on.
    static void SetDefaultCaFile(std::filesystem::path caFile) { s_DefaultCaFile = std::move(caFile); }
    static const std::filesystem::path& DefaultCaFile() { return s_DefaultCaFile; }

    // The requests return a null id only when memory runs out.
    // POST with the form's encoded body (Content-Type application/x-www-form-urlencoded).
    HttpRequestId PostForm(const std::string& url, const HttpForm& form,
                           const HttpRequestOptions& options = {});
    // POST of the body as it is, with the options' headers (a Content-Type among them replaces
    // the form type).
    HttpRequestId PostRaw(const std::string& url, std::string body, const HttpRequestOptions& options = {});
    // GET, or the read of a file:// URL.
    HttpRequestId Get(const std::string& url, const HttpRequestOptions& options = {});

    eState State(HttpRequestId id) const;
    bool IsRunning(HttpRequestId id) const { return State(id) == eState::Running; }
    bool IsDone(HttpRequestId id) const { return State(id) == eState::Done; }
    // The result once Done, else null. Valid until the request is released.
    const HttpResult* Result(HttpRequestId id) const;
    // Nothing received and no total for an unknown id.
    HttpProgress Progress(HttpRequestId id) const;
    // Drops the request, running or done. Unknown ids are ignored.
    void Release(HttpRequestId id);

    // Advances every running transfer as far as it can. Under a fixed-step Application, it first
    // waits for transfers that stay on this machine (file:// and loopback hosts), each for at most
    // ApplicationOptions::transferWaitSec of real time in all.
    void Poll();

    size_t RunningCount() const { return m_Running; }
    size_t RequestCount() const { return m_Requests.size(); }

private:
    struct Request;
    class FramePoller;

    HttpRequestId Start(const std::string& url, std::string postBody, bool post,
                        const HttpRequestOptions& options);
    bool Configure(Request& r, const std::string& url, bool post, const HttpRequestOptions& options);
    void Perform();
    void WaitForLoopback();
    void Finish(Request& r, int curlCode);
    void Detach(Request& r);
    void JoinFrame();
    void LeaveFrame();

    static inline std::filesystem::path s_DefaultCaFile;

    void* m_Multi = nullptr;           // CURLM
    void* m_Share = nullptr;           // CURLSH: TLS sessions, resumed by later connections
    curl_slist* m_NoExpect = nullptr;  // no "Expect: 100-continue" round trip before a POST body
    std::unordered_map<std::uint64_t, std::unique_ptr<Request>> m_Requests;
    std::uint64_t m_NextId = 1;
    size_t m_Running = 0;
    std::unique_ptr<FramePoller> m_Poller;
    Application* m_App = nullptr;  // the application whose frame polls this client, if any
};

}  // namespace engine
