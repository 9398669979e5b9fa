/*
 * Moves TLS connections between one watcher thread and a pool of workers. Add puts a socket in
 * m_Incoming; the watcher takes it into its own list and polls it, Advance makes the handshake and
 * reads, and once HoldsWholeRequest agrees, Handover queues it in m_Ready. A worker serves one
 * request, then closes the connection or returns it to m_Incoming. m_Mutex guards both queues and
 * m_Stopping, and an eventfd wakes the watcher out of poll. A connection has one owner at a time,
 * so its own state needs no lock.
 */
#include "server/RequestGate.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "server/ServerLog.h"

// Destroying one frees neither the socket nor the SSL object, so whoever drops it must call Close
// first.
struct RequestGate::Waiting {
    Connection connection;
    bool handshaken = false;
    bool begun = false;  // a byte of the current request (or of the handshake) has come
    bool wantWrite = false;
    Clock::time_point deadline{};
};

namespace {

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: tolower is undefined for a negative char.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

bool RequestGate::HoldsWholeRequest(std::string_view bytes, const Limits& limits) {
    const std::size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) return bytes.size() > limits.maxHead;
    // Keeping the last field's line end lets the loop find an end for each field. With "POST /
    // HTTP/1.1", "Content-Length: 5" and the body "hello", headEnd is 34 and head 36 bytes; the
    // field runs from 17 to 34, and the 43 bytes leave 43 - 38 = 5 for the body, so the request is
    // whole.
    std::string_view head = bytes.substr(0, headEnd + 2);
    std::size_t length = 0;
    for (std::size_t line = head.find("\r\n"); line != std::string_view::npos && line + 2 < head.size();) {
        const std::size_t next = head.find("\r\n", line + 2);
        std::string_view field = head.substr(line + 2, next - line - 2);
        line = next;
        const std::size_t colon = field.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = Trim(field.substr(0, colon));
        const std::string_view value = Trim(field.substr(colon + 1));
        // A chunked body is read by the worker, under the same deadline.
        if (SameText(name, "Transfer-Encoding")) return true;
        if (SameText(name, "Content-Length")) {
            // Digits must fill the value: an empty, signed or overflowing one, or "12x", goes to
            // the worker at once instead of waiting for a body.
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (ec != std::errc() || end != value.data() + value.size()) return true;  // refused there
        }
    }
    if (length > limits.maxBody) return true;
    // More than the body may be here already, when the next request was sent right behind this
    // one.
    return bytes.size() - (headEnd + 4) >= length;
}

RequestGate::RequestGate(SSL_CTX* context, Limits limits, Serve serve)
    : m_Context(context), m_Limits(limits), m_Serve(std::move(serve)) {
    m_WakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // The threads start last, as they use the wake descriptor and the limits from their first
    // step.
    m_Watcher = std::thread([this] { WatchLoop(); });
    for (std::size_t i = 0; i < m_Limits.workers; ++i) m_Workers.emplace_back([this] { WorkLoop(); });
}

RequestGate::~RequestGate() {
    Stop();
    // Closed only after Stop has joined the threads that poll and write it.
    if (m_WakeFd >= 0) ::close(m_WakeFd);
}

void RequestGate::Add(int fd) {
    // Answers are small and written in pieces (head, body): without this each later piece waits
    // for the client's delayed acknowledgement of the first.
    const int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    const int flags = ::fcntl(fd, F_GETFL, 0);
    SSL* ssl = flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 ? SSL_new(m_Context) : nullptr;
    if (!ssl || SSL_set_fd(ssl, fd) != 1) {
        // The socket is owned from the call on, so a failed setup closes it here.
        Close(fd, ssl);
        return;
    }
    SSL_set_accept_state(ssl);
    auto waiting = std::make_unique<Waiting>();
    waiting->connection.fd = fd;
    waiting->connection.ssl = ssl;
    waiting->deadline = Clock::now() + m_Limits.firstByte;
    {
        std::lock_guard lock(m_Mutex);
        // Stop may already have emptied the queues, and a connection added now would never be
        // closed.
        if (m_Stopping) {
            Close(fd, ssl);
            return;
        }
        m_Incoming.push_back(std::move(waiting));
    }
    Wake();
}

void RequestGate::Stop() {
    {
        std::lock_guard lock(m_Mutex);
        if (m_Stopping && !m_Watcher.joinable()) return;
        // Set under the mutex, so a worker about to sleep cannot miss both the flag and the
        // notification below.
        m_Stopping = true;
    }
    Wake();
    m_WorkCv.notify_all();
    if (m_Watcher.joinable()) m_Watcher.join();
    for (auto& worker : m_Workers)
        if (worker.joinable()) worker.join();
    // With the threads joined, what is left are connections the watcher never took up and requests
    // no worker began; they are closed unanswered.
    std::lock_guard lock(m_Mutex);
    for (auto& waiting : m_Incoming) Close(waiting->connection.fd, waiting->connection.ssl);
    for (auto& waiting : m_Ready) Close(waiting->connection.fd, waiting->connection.ssl);
    m_Incoming.clear();
    m_Ready.clear();
}

void RequestGate::Wake() {
    // The eventfd adds up its writes, so several wakes before the watcher reads it cost one pass.
    const std::uint64_t one = 1;
    if (m_WakeFd >= 0) [[maybe_unused]]
        auto written = ::write(m_WakeFd, &one, sizeof one);
}

void RequestGate::Close(int fd, SSL* ssl) {
    if (ssl) SSL_free(ssl);
    // SSL_set_fd leaves the descriptor with the caller, so SSL_free does not close it.
    if (fd >= 0) ::close(fd);
}

bool RequestGate::Advance(Waiting& waiting, Clock::time_point now) {
    Connection& c = waiting.connection;
    waiting.wantWrite = false;
    if (!waiting.handshaken) {
        // The first event starts the clock, and later ones don't restart it. By the default
        // limits, a first event after 2.9 s leaves until 7.9 s for the handshake and the first
        // request together.
        if (!waiting.begun) {
            waiting.begun = true;
            waiting.deadline = now + m_Limits.wholeRequest;
        }
        // SSL_get_error also looks at the thread's error queue, where an error left by another
        // connection would make this one seem broken.
        ERR_clear_error();
        const int accepted = SSL_accept(c.ssl);
        if (accepted != 1) {
            const int error = SSL_get_error(c.ssl, accepted);
            if (error == SSL_ERROR_WANT_READ) return true;
            if (error == SSL_ERROR_WANT_WRITE) {
                waiting.wantWrite = true;
                return true;
            }
            return false;
        }
        waiting.handshaken = true;
    }
    char buffer[16 * 1024];
    // Reads until OpenSSL wants more from the socket, since poll does not show bytes it has
    // already buffered.
    for (;;) {
        ERR_clear_error();
        const int n = SSL_read(c.ssl, buffer, sizeof buffer);
        if (n > 0) {
            if (!waiting.begun) {
                waiting.begun = true;
                waiting.deadline = now + m_Limits.wholeRequest;
            }
            c.in.append(buffer, static_cast<std::size_t>(n));
            // Enough to decide; the rest stays in the socket for the worker.
            if (c.in.size() > m_Limits.maxHead + m_Limits.maxBody) return true;
            continue;
        }
        const int error = SSL_get_error(c.ssl, n);
        if (error == SSL_ERROR_WANT_READ) return true;
        if (error == SSL_ERROR_WANT_WRITE) {
            waiting.wantWrite = true;
            return true;
        }
        return false;  // closed by the client, or broken
    }
}

void RequestGate::Handover(std::unique_ptr<Waiting> waiting) {
    // The worker inherits the time left, not a new allowance.
    waiting->connection.deadline = waiting->deadline;
    {
        std::lock_guard lock(m_Mutex);
        m_Ready.push_back(std::move(waiting));
    }
    m_WorkCv.notify_one();
}

void RequestGate::WatchLoop() {
    std::vector<std::unique_ptr<Waiting>> watched;
    std::vector<pollfd> polls;
    for (;;) {
        {
            std::lock_guard lock(m_Mutex);
            if (m_Stopping) break;
            for (auto& incoming : m_Incoming) watched.push_back(std::move(incoming));
            m_Incoming.clear();
        }
        // A returned connection may hold its next request already (sent right behind the last),
        // read or still inside the TLS layer, where no poll sees it.
        Clock::time_point now = Clock::now();
        for (auto& waiting : watched) {
            if (!waiting || !waiting->handshaken) continue;
            // Only buffered TLS data needs reading here; bytes still in the socket will show up in
            // the poll below.
            if (SSL_pending(waiting->connection.ssl) > 0 && !Advance(*waiting, now)) {
                Close(waiting->connection.fd, waiting->connection.ssl);
                waiting.reset();
                continue;
            }
            if (!waiting->connection.in.empty() && HoldsWholeRequest(waiting->connection.in, m_Limits))
                Handover(std::move(waiting));
        }
        std::erase(watched, nullptr);

        // Slot 0 is the wake descriptor and slot i + 1 belongs to watched[i], so entries are only
        // nulled in the pass after the poll and erased at its end.
        polls.assign(1, pollfd{m_WakeFd, POLLIN, 0});
        Clock::time_point next = now + std::chrono::seconds(1);
        for (const auto& waiting : watched) {
            polls.push_back(
                {waiting->connection.fd, static_cast<short>(waiting->wantWrite ? POLLOUT : POLLIN), 0});
            next = std::min(next, waiting->deadline);
        }
        // Rounded up so that poll does not return just short of a deadline and spin: 0.4 ms left
        // waits 1 ms.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
        const int ready = ::poll(polls.data(), polls.size(), static_cast<int>(std::max<long long>(0, wait)));
        // After a failed or interrupted poll the revents are still zero, so the pass below only
        // checks for whole requests and deadlines.
        if (ready < 0 && errno != EINTR) {
            ServerLog::Error("connections: poll failed");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (polls[0].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] auto read = ::read(m_WakeFd, &count, sizeof count);
        }
        now = Clock::now();
        for (std::size_t i = 0; i < watched.size(); ++i) {
            auto& waiting = watched[i];
            bool open = true;
            // Hang-ups and errors count as events too; the SSL call in Advance then reports them.
            if (polls[i + 1].revents != 0) open = Advance(*waiting, now);
            // Tested before the deadline, so a request completed by this very read is still
            // served.
            if (open && waiting->handshaken && HoldsWholeRequest(waiting->connection.in, m_Limits)) {
                Handover(std::move(waiting));
                continue;
            }
            if (open && now >= waiting->deadline) open = false;
            if (!open) {
                Close(waiting->connection.fd, waiting->connection.ssl);
                waiting.reset();
            }
        }
        std::erase(watched, nullptr);
    }
    // Stop cannot see this local list, so its connections are closed here.
    for (auto& waiting : watched) Close(waiting->connection.fd, waiting->connection.ssl);
}

void RequestGate::WorkLoop() {
    for (;;) {
        std::unique_ptr<Waiting> waiting;
        {
            std::unique_lock lock(m_Mutex);
            m_WorkCv.wait(lock, [this] { return m_Stopping || !m_Ready.empty(); });
            // Stopping goes before queued work: Stop closes what is still in m_Ready.
            if (m_Stopping) return;
            waiting = std::move(m_Ready.front());
            m_Ready.pop_front();
        }
        Connection& c = waiting->connection;
        bool keep = false;
        // An exception leaving the thread function would end the whole process; here it costs one
        // connection.
        try {
            keep = m_Serve(c);
        } catch (const std::exception& e) {
            ServerLog::Error(
                std::string("connections: serving a request failed, the connection is closed: ") + e.what());
            keep = false;
        } catch (...) {
            ServerLog::Error(
                "connections: serving a request failed (unknown failure), the connection is closed");
            keep = false;
        }
        // Drops only what was served: of 300 bytes with 200 consumed, 100 stay as the start of the
        // next request, which then gets wholeRequest instead of keptAlive.
        c.in.erase(0, std::min(c.consumed, c.in.size()));
        c.consumed = 0;
        std::unique_lock lock(m_Mutex);
        if (!keep || m_Stopping) {
            lock.unlock();
            Close(c.fd, c.ssl);
            continue;
        }
        // Back to waiting for the next request.
        const Clock::time_point now = Clock::now();
        waiting->begun = !c.in.empty();
        waiting->deadline = now + (waiting->begun ? m_Limits.wholeRequest : m_Limits.keptAlive);
        waiting->wantWrite = false;
        m_Incoming.push_back(std::move(waiting));
        lock.unlock();
        // Without this the watcher could sleep in poll for up to a second before taking the
        // connection back.
        Wake();
    }
}
