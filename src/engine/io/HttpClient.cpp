#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/FrameIdle.h"
#include "engine/core/Log.h"
#include "engine/io/HttpForm.h"
#include "engine/text/Format.h"

namespace engine {

namespace {

bool InitCurl() {
    static std::once_flag s_Once;
    static bool s_Ok = false;
    std::call_once(s_Once, [] { s_Ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return s_Ok;
}

// "file://" + a local path as written: escape what curl's URL parser would take for syntax (a
// space, '%', '#', '?') or refuse; curl decodes the path again before it opens the file.
std::string ToCurlUrl(const std::string& url) {
    static constexpr std::string_view kFile = "file://";
    if (url.compare(0, kFile.size(), kFile) != 0) return url;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out(kFile);
    for (size_t i = kFile.size(); i < url.size(); ++i) {
        auto c = static_cast<unsigned char>(url[i]);
        bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                    c == '-' || c == '.' || c == '_' || c == '~';
        if (kept) {
            out += url[i];
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string TransportError(CURLcode code, const char* detail) {
    std::string text = curl_easy_strerror(code);
    std::string_view d(detail);
    while (!d.empty() && (d.back() == '\n' || d.back() == '\r')) d.remove_suffix(1);
    if (!d.empty()) {
        text += ": ";
        text += d;
    }
    return text;
}

// "HTTP/1.1 503 Service Unavailable" -> "503 Service Unavailable"; the bare number when the
// status line carried no reason.
std::string StatusError(long status, const std::string& statusLine) {
    size_t space = statusLine.find(' ');
    if (space != std::string::npos && space + 1 < statusLine.size()) {
        std::string rest = statusLine.substr(space + 1);
        if (rest.find(' ') != std::string::npos) return rest;
    }
    return std::to_string(status);
}

// What the player reads of a failed transfer: short, in the game's language, with the code.
const char* Describe(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "接続先が見つかりませんでした";
        case CURLE_COULDNT_CONNECT:
            return "サーバーに接続できませんでした";
        case CURLE_OPERATION_TIMEDOUT:
            return "通信がタイムアウトしました";
        case CURLE_PEER_FAILED_VERIFICATION:
            return "サーバーの証明書を確認できませんでした";
        case CURLE_SSL_CACERT_BADFILE:
            return "証明書を読み込めませんでした";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
            return "安全な接続を確立できませんでした";
        case CURLE_GOT_NOTHING:
            return "サーバーから応答がありませんでした";
        case CURLE_SEND_ERROR:
            return "データを送信できませんでした";
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE:
            return "通信が途中で切れました";
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING:
            return "サーバーの応答を読み取れませんでした";
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return "接続先のアドレスが正しくありません";
        case CURLE_FILE_COULDNT_READ_FILE:
            return "ファイルを読み込めませんでした";
        case CURLE_WRITE_ERROR:
            return "受信したデータを保存できませんでした";
        case CURLE_OUT_OF_MEMORY:
            return "メモリが不足しています";
        case CURLE_FAILED_INIT:
            return "通信を開始できませんでした";
        default:
            return "通信に失敗しました";
    }
}

// The player's text goes into the result, the library's words into the log.
void SetFailure(HttpResult& result, std::string error, std::string detail) {
    Log::Warning("HttpClient: " + detail);
    result.error = std::move(error);
    result.detail = std::move(detail);
}

void SetTransferFailure(HttpResult& result, CURLcode code, std::string detail) {
    SetFailure(result, std::string(Describe(code)) + "。コード：" + std::to_string(static_cast<int>(code)),
               std::move(detail));
}

void SetStatusFailure(HttpResult& result, long status, const std::string& statusLine) {
    const char* text =
        status >= 500 ? "サーバーでエラーが発生しました" : "サーバーが要求を受け付けませんでした";
    SetFailure(result, std::string(text) + "。HTTP " + std::to_string(status),
               StatusError(status, statusLine));
}

// file:// and the loopback hosts: transfers whose end depends on this machine alone.
bool IsLoopbackUrl(std::string_view url) {
    static constexpr std::string_view kScheme = "://";
    const size_t scheme = url.find(kScheme);
    if (scheme == std::string_view::npos) return false;
    if (url.substr(0, scheme) == "file") return true;
    std::string_view host = url.substr(scheme + kScheme.size());
    host = host.substr(0, host.find_first_of("/?#"));
    if (size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    if (host.starts_with("[")) return host.starts_with("[::1]");
    host = host.substr(0, host.find(':'));
    return host == "localhost" || host.starts_with("127.");
}

}  // namespace

float HttpProgress::Fraction() const {
    if (done) return 1.0f;
    if (total <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(received) / static_cast<double>(total)));
}

struct HttpClient::Request {
    CURL* easy = nullptr;
    bool attached = false;  // easy is in the multi handle
    bool done = false;
    std::string postBody;           // curl reads it in place
    curl_slist* headers = nullptr;  // the request's own header list, when it has one
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string statusLine;
    std::int64_t received = 0;
    std::int64_t total = -1;
    // Writing to a file.
    std::FILE* file = nullptr;
    std::filesystem::path saveTo;
    std::filesystem::path partPath;
    int writeErrno = 0;
    bool outOfMemory = false;
    HttpResult result;
    // Waiting for it in Poll(): -1 not yet asked, 0 never (not on this machine), 1 while its wait
    // lasts, 2 once the wait is spent.
    int loopbackWait = -1;
    std::chrono::steady_clock::time_point waitUntil;
};

class HttpClient::FramePoller : public FrameSystem, public FrameIdleWork {
public:
    explicit FramePoller(HttpClient& client) : m_Client(client) {}
    void OnInput() override { m_Client.Poll(); }
    // The transfers advance as their sockets become ready, not only at each frame's poll: a fresh
    // connection's steps (connect, handshake, request, reply) would otherwise take a frame each.
    void OnIdle(std::chrono::steady_clock::time_point until) override {
        using Clock = std::chrono::steady_clock;
        auto* multi = static_cast<CURLM*>(m_Client.m_Multi);
        try {
            while (m_Client.m_Running > 0) {
                const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
                if (left <= 0) return;
                curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::min<long long>(left, 100)), nullptr);
                m_Client.Perform();
            }
        } catch (const std::exception& e) {
            // Only an allocation can fail here; the next frame's poll goes on with the transfers.
            Log::Error(std::string("HttpClient: a wait between frames failed: ") + e.what());
        }
    }

private:
    HttpClient& m_Client;
};

HttpClient::HttpClient() : m_Poller(std::make_unique<FramePoller>(*this)) {
    if (!InitCurl()) return;
    m_Multi = curl_multi_init();
    m_NoExpect = curl_slist_append(nullptr, "Expect:");
    // A fresh connection resumes the TLS session of an earlier one instead of a full handshake
    // (certificate chain and signatures again). All on the main thread, so no locks.
    m_Share = curl_share_init();
    if (m_Share && curl_share_setopt(static_cast<CURLSH*>(m_Share), CURLSHOPT_SHARE,
                                     CURL_LOCK_DATA_SSL_SESSION) != CURLSHE_OK) {
        curl_share_cleanup(static_cast<CURLSH*>(m_Share));
        m_Share = nullptr;
    }
}

HttpClient::~HttpClient() {
    for (auto& [id, request] : m_Requests) Detach(*request);
    m_Requests.clear();
    if (m_Multi) curl_multi_cleanup(static_cast<CURLM*>(m_Multi));
    if (m_Share) curl_share_cleanup(static_cast<CURLSH*>(m_Share));
    curl_slist_free_all(m_NoExpect);
    LeaveFrame();
}

HttpClient& HttpClient::Default() {
    static HttpClient s_Client;
    return s_Client;
}

HttpRequestId HttpClient::PostForm(const std::string& url, const HttpForm& form,
                                   const HttpRequestOptions& options) {
    try {
        return Start(url, form.Encode(), true, options);
    } catch (const std::exception& e) {
        Log::Error(std::string("HttpClient: a post could not be started: ") + e.what());
        return {};
    }
}

HttpRequestId HttpClient::PostRaw(const std::string& url, std::string body,
                                  const HttpRequestOptions& options) {
    try {
        return Start(url, std::move(body), true, options);
    } catch (const std::exception& e) {
        Log::Error(std::string("HttpClient: a post could not be started: ") + e.what());
        return {};
    }
}

HttpRequestId HttpClient::Get(const std::string& url, const HttpRequestOptions& options) {
    try {
        return Start(url, {}, false, options);
    } catch (const std::exception& e) {
        Log::Error(std::string("HttpClient: a download could not be started: ") + e.what());
        return {};
    }
}

HttpRequestId HttpClient::Start(const std::string& url, std::string postBody, bool post,
                                const HttpRequestOptions& options) {
    HttpRequestId id{m_NextId++};
    Request& r = *m_Requests.emplace(id.value, std::make_unique<Request>()).first->second;
    r.postBody = std::move(postBody);

    auto fail = [&](CURLcode code, std::string detail) {
        Detach(r);
        SetTransferFailure(r.result, code, std::move(detail));
        r.done = true;
        return id;
    };
    if (!m_Multi || !m_NoExpect) return fail(CURLE_FAILED_INIT, "The HTTP client could not be set up");
    r.easy = curl_easy_init();
    if (!r.easy) return fail(CURLE_OUT_OF_MEMORY, "Out of memory");
    if (!options.saveTo.empty()) {
        r.saveTo = options.saveTo;
        r.partPath = options.saveTo;
        r.partPath += Format(".{0}.part", id.value);
        r.file = std::fopen(r.partPath.c_str(), "wb");
        if (!r.file) {
            return fail(CURLE_WRITE_ERROR,
                        "Couldn't open " + r.partPath.string() + " for writing: " + std::strerror(errno));
        }
    }
    if (!Configure(r, url, post, options))
        return fail(CURLE_FAILED_INIT, "Couldn't set up the transfer of " + url);
    if (curl_multi_add_handle(static_cast<CURLM*>(m_Multi), r.easy) != CURLM_OK)
        return fail(CURLE_FAILED_INIT, "Couldn't start the transfer of " + url);
    r.attached = true;
    ++m_Running;
    JoinFrame();
    // A network transfer opens its connection now rather than at the next poll, which may be the
    // rest of a frame away; a file is still read at the poll. On a fixed-step clock transfers move
    // at the frame's poll only, so that a reply never lands inside a frame's updates.
    const Application* app = Application::Current();
    if (!url.starts_with("file:") && !(app && app->Options().fixedDt)) {
        try {
            Perform();
        } catch (const std::exception& e) {
            Log::Error(std::string("HttpClient: a transfer's first step failed and is tried again: ") +
                       e.what());
        }
    }
    return id;
}

bool HttpClient::Configure(Request& r, const std::string& url, bool post, const HttpRequestOptions& options) {
    CURL* e = r.easy;
    auto onBody = +[](char* data, size_t size, size_t count, void* user) -> size_t {
        auto& req = *static_cast<Request*>(user);
        size_t n = size * count;
        if (req.file) {
            if (std::fwrite(data, 1, n, req.file) != n) {
                req.writeErrno = errno != 0 ? errno : EIO;
                return 0;
            }
        } else {
            try {
                req.result.body.append(data, n);
            } catch (const std::exception&) {  // out of memory: Finish reports it
                req.outOfMemory = true;
                return 0;
            }
        }
        req.received += static_cast<std::int64_t>(n);
        return n;
    };
    auto onHeader = +[](char* data, size_t size, size_t count, void* user) -> size_t {
        auto& req = *static_cast<Request*>(user);
        size_t n = size * count;
        std::string_view line(data, n);
        if (line.starts_with("HTTP/")) {
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
            try {
                req.statusLine.assign(line);
            } catch (const std::exception&) {  // out of memory: Finish reports it
                req.outOfMemory = true;
                return 0;
            }
        }
        return n;
    };

    std::string caFile = options.caFile.empty() ? s_DefaultCaFile.string() : options.caFile.string();
    bool ok = curl_easy_setopt(e, CURLOPT_URL, ToCurlUrl(url).c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file") == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_PRIVATE, &r) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r.errorBuffer) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_WRITEDATA, &r) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_HEADERDATA, &r) == CURLE_OK;
    ok =
        ok && curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1)) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_TCP_KEEPALIVE, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    if (!caFile.empty()) {
        ok = ok && curl_easy_setopt(e, CURLOPT_CAINFO, caFile.c_str()) == CURLE_OK;
        // The named file alone is trusted; without a directory as well, the transfers share one
        // certificate store read once instead of reading the file at every connection.
        ok = ok && curl_easy_setopt(e, CURLOPT_CAPATH, nullptr) == CURLE_OK;
    }
    if (m_Share) ok = ok && curl_easy_setopt(e, CURLOPT_SHARE, m_Share) == CURLE_OK;
    if (options.freshConnection) {
        ok = ok && curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L) == CURLE_OK;
    }
    if (options.timeoutMs > 0)
        ok = ok && curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options.timeoutMs) == CURLE_OK;
    if (post) {
        ok = ok && curl_easy_setopt(e, CURLOPT_POST, 1L) == CURLE_OK;
        curl_slist* headers = m_NoExpect;
        if (!options.headers.empty()) {
            auto clean = [](const std::string& t) {
                return t.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
            };
            r.headers = curl_slist_append(nullptr, "Expect:");
            for (const auto& [name, value] : options.headers) {
                if (!r.headers || name.empty() || !clean(name) || !clean(value) ||
                    name.find(':') != std::string::npos)
                    return false;
                curl_slist* grown = curl_slist_append(r.headers, (name + ": " + value).c_str());
                if (!grown) return false;
                r.headers = grown;
            }
            headers = r.headers;
        }
        ok = ok && curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                                    static_cast<curl_off_t>(r.postBody.size())) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.postBody.data()) == CURLE_OK;
    }
    return ok;
}

void HttpClient::Poll() {
    try {
        if (m_Running > 0) {
            Perform();
            WaitForLoopback();
        }
    } catch (const std::exception& e) {
        // Only an allocation can fail here; the transfers stay as they are and the next poll
        // tries again.
        Log::Error(std::string("HttpClient: a poll failed and is tried again: ") + e.what());
    }
    if (m_Running == 0) LeaveFrame();
}

void HttpClient::Perform() {
    auto* multi = static_cast<CURLM*>(m_Multi);
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURLcode code = msg->data.result;
        char* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        if (priv) Finish(*reinterpret_cast<Request*>(priv), code);
    }
}

// On a fixed-step clock a frame lasts as long as the machine takes, so a transfer that ends "when
// it is ready" would end at a different frame on every run. Transfers that never leave the machine
// are waited for instead, each for a bounded time in all; one still out after that stays unfinished
// and the caller's own time-out, on frame time, goes on.
void HttpClient::WaitForLoopback() {
    using Clock = std::chrono::steady_clock;
    const Application* app = Application::Current();
    if (!app || app != m_App || !app->Options().fixedDt || app->Options().transferWaitSec <= 0.0) return;
    const auto bound = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(app->Options().transferWaitSec));
    auto* multi = static_cast<CURLM*>(m_Multi);
    while (m_Running > 0) {
        const auto now = Clock::now();
        std::optional<Clock::time_point> nearest;
        for (auto& [id, request] : m_Requests) {
            Request& r = *request;
            if (r.done || !r.easy) continue;
            if (r.loopbackWait < 0) {
                char* url = nullptr;
                curl_easy_getinfo(r.easy, CURLINFO_EFFECTIVE_URL, &url);
                r.loopbackWait = url && IsLoopbackUrl(url) ? 1 : 0;
                r.waitUntil = now + bound;
            }
            if (r.loopbackWait != 1) continue;
            if (now >= r.waitUntil) {
                r.loopbackWait = 2;
                continue;
            }
            if (!nearest || r.waitUntil < *nearest) nearest = r.waitUntil;
        }
        if (!nearest) return;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*nearest - now).count();
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::clamp<long long>(left, 1, 100)), nullptr);
        Perform();
    }
}

void HttpClient::Finish(Request& r, int curlCode) {
    long status = 0;
    curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t length = -1;
    curl_easy_getinfo(r.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    r.total = length >= 0 ? static_cast<std::int64_t>(length) : -1;
    r.result.status = static_cast<int>(status);

    HttpResult& result = r.result;
    if (r.outOfMemory) {
        SetTransferFailure(result, CURLE_OUT_OF_MEMORY, "Out of memory");
    } else if (r.writeErrno != 0) {
        SetTransferFailure(result, CURLE_WRITE_ERROR,
                           "Couldn't write " + r.partPath.string() + ": " + std::strerror(r.writeErrno));
    } else if (curlCode != CURLE_OK) {
        SetTransferFailure(result, static_cast<CURLcode>(curlCode),
                           TransportError(static_cast<CURLcode>(curlCode), r.errorBuffer));
    } else if (status >= 400) {
        SetStatusFailure(result, status, r.statusLine);
    }
    // A cut-off body is not handed on as if it were the reply.
    if (curlCode != CURLE_OK || r.outOfMemory) result.body.clear();

    if (r.file) {
        bool closed = std::fclose(r.file) == 0;
        int closeErrno = errno;
        r.file = nullptr;
        std::error_code ec;
        if (result.IsOk() && !closed)
            SetTransferFailure(result, CURLE_WRITE_ERROR,
                               "Couldn't write " + r.partPath.string() + ": " + std::strerror(closeErrno));
        if (result.IsOk()) {
            std::filesystem::rename(r.partPath, r.saveTo, ec);
            if (ec)
                SetTransferFailure(result, CURLE_WRITE_ERROR,
                                   "Couldn't save " + r.saveTo.string() + ": " + ec.message());
        }
        if (!result.IsOk()) std::filesystem::remove(r.partPath, ec);
    }
    Detach(r);
    r.done = true;
}

void HttpClient::Detach(Request& r) {
    if (r.easy) {
        if (r.attached) {
            curl_multi_remove_handle(static_cast<CURLM*>(m_Multi), r.easy);
            r.attached = false;
            --m_Running;
        }
        curl_easy_cleanup(r.easy);
        r.easy = nullptr;
    }
    curl_slist_free_all(r.headers);
    r.headers = nullptr;
    if (r.file) {
        std::fclose(r.file);
        r.file = nullptr;
        std::error_code ec;
        std::filesystem::remove(r.partPath, ec);
    }
}

HttpClient::eState HttpClient::State(HttpRequestId id) const {
    auto it = m_Requests.find(id.value);
    if (it == m_Requests.end()) return eState::Unknown;
    return it->second->done ? eState::Done : eState::Running;
}

const HttpResult* HttpClient::Result(HttpRequestId id) const {
    auto it = m_Requests.find(id.value);
    if (it == m_Requests.end() || !it->second->done) return nullptr;
    return &it->second->result;
}

HttpProgress HttpClient::Progress(HttpRequestId id) const {
    HttpProgress p;
    auto it = m_Requests.find(id.value);
    if (it == m_Requests.end()) return p;
    const Request& r = *it->second;
    p.received = r.received;
    p.done = r.done;
    p.total = r.total;
    if (r.easy) {
        curl_off_t length = -1;
        if (curl_easy_getinfo(r.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0)
            p.total = static_cast<std::int64_t>(length);
    }
    return p;
}

void HttpClient::Release(HttpRequestId id) {
    auto it = m_Requests.find(id.value);
    if (it == m_Requests.end()) return;
    Detach(*it->second);
    m_Requests.erase(it);
}

// Removing first keeps one entry. Doing it on every start also repairs a registration that an
// ended Application took with it, even when a new one lives at the same address.
void HttpClient::JoinFrame() {
    Application* app = Application::Current();
    if (!app) return;
    app->RemoveSystem(m_Poller.get());
    app->AddSystem(m_Poller.get());
    AddIdleWork(m_Poller.get());
    m_App = app;
}

void HttpClient::LeaveFrame() {
    if (!m_App) return;
    RemoveIdleWork(m_Poller.get());
    // An application that has ended has no list to leave.
    if (Application::Current() == m_App) m_App->RemoveSystem(m_Poller.get());
    m_App = nullptr;
}

}  // namespace engine
