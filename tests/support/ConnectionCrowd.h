#pragma once

// Clients that hold a server's connections without finishing a request: idle ones (connected,
// sending nothing) and slow senders (a TLS request whose head comes one line at a time). A thread
// keeps the crowd at its size: a connection the server closes is opened again.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

class ConnectionCrowd {
public:
    using Clock = std::chrono::steady_clock;

    ConnectionCrowd(int port, int idle, int slow,
                    std::chrono::milliseconds lineEvery = std::chrono::seconds(2))
        : m_Port(port), m_LineEvery(lineEvery), m_Context(SSL_CTX_new(TLS_client_method())) {
        SSL_CTX_set_verify(m_Context, SSL_VERIFY_NONE, nullptr);
        m_Idle.resize(static_cast<size_t>(idle));
        m_Slow.resize(static_cast<size_t>(slow));
        m_Thread = std::thread([this] { Run(); });
    }
    ~ConnectionCrowd() {
        m_Stop = true;
        if (m_Thread.joinable()) m_Thread.join();
        for (auto& c : m_Idle) Drop(c);
        for (auto& c : m_Slow) Drop(c);
        SSL_CTX_free(m_Context);
    }
    ConnectionCrowd(const ConnectionCrowd&) = delete;
    ConnectionCrowd& operator=(const ConnectionCrowd&) = delete;

    // Waits until every member has been connected at once, or each at least once (a slow sender:
    // has sent its first line).
    bool WaitUntilFull(std::chrono::seconds limit) const {
        const auto end = Clock::now() + limit;
        while (Clock::now() < end) {
            if (m_Filled) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    int OpenIdle() const { return m_OpenIdle; }
    int OpenSlow() const { return m_OpenSlow; }
    // Connections the server closed (and the crowd opened again).
    int Closed() const { return m_Closed; }

private:
    struct Member {
        int fd = -1;
        SSL* ssl = nullptr;
        int lines = 0;
        Clock::time_point nextLine{};
        bool seen = false;  // connected at least once
    };

    int Connect() const {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return -1;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(m_Port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    static void Drop(Member& m) {
        if (m.ssl) SSL_free(m.ssl);
        if (m.fd >= 0) ::close(m.fd);
        const bool seen = m.seen;
        m = Member{};
        m.seen = seen;
    }
    // Whether the server has closed the connection (or sent anything, which it only does to end it).
    // Over TLS the server's session tickets come after the handshake: those are read and ignored.
    static bool Gone(const Member& m) {
        pollfd p{m.fd, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0) return false;
        if (!m.ssl) return true;
        char byte;
        ERR_clear_error();
        const int n = SSL_read(m.ssl, &byte, 1);
        if (n > 0) return true;
        const int error = SSL_get_error(m.ssl, n);
        return error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE;
    }
    bool Send(Member& m, const std::string& text) {
        ERR_clear_error();
        return SSL_write(m.ssl, text.data(), static_cast<int>(text.size())) == static_cast<int>(text.size());
    }
    bool OpenSlowMember(Member& m) {
        m.fd = Connect();
        if (m.fd < 0) return false;
        m.ssl = SSL_new(m_Context);
        SSL_set_fd(m.ssl, m.fd);
        timeval wait{5, 0};
        ::setsockopt(m.fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        if (SSL_connect(m.ssl) != 1 || !Send(m, "POST /appli/qz3/v1/Test/Echo.php HTTP/1.1\r\n")) {
            Drop(m);
            return false;
        }
        // From here on only looked at when readable; a line is a few bytes, always written whole.
        ::fcntl(m.fd, F_SETFL, ::fcntl(m.fd, F_GETFL, 0) | O_NONBLOCK);
        m.seen = true;
        m.nextLine = Clock::now() + m_LineEvery;
        return true;
    }

    void Run() {
        while (!m_Stop) {
            int idle = 0, slow = 0;
            for (auto& m : m_Idle) {
                if (m.fd >= 0 && Gone(m)) {
                    Drop(m);
                    ++m_Closed;
                }
                if (m.fd < 0) m.fd = Connect();
                m.seen = m.seen || m.fd >= 0;
                idle += m.fd >= 0;
            }
            const auto now = Clock::now();
            for (auto& m : m_Slow) {
                if (m.fd >= 0 && Gone(m)) {
                    Drop(m);
                    ++m_Closed;
                }
                if (m.fd < 0 && !OpenSlowMember(m)) continue;
                if (now >= m.nextLine) {
                    if (!Send(m, "X-Slow-" + std::to_string(++m.lines) + ": a\r\n")) {
                        Drop(m);
                        continue;
                    }
                    m.nextLine = now + m_LineEvery;
                }
                ++slow;
            }
            m_OpenIdle = idle;
            m_OpenSlow = slow;
            if (idle == static_cast<int>(m_Idle.size()) && slow == static_cast<int>(m_Slow.size()))
                m_Filled = true;
            // Or once each has been open: the server closes idle ones every few seconds.
            auto seen = [](const std::vector<Member>& all) {
                return std::all_of(all.begin(), all.end(), [](const Member& m) { return m.seen; });
            };
            if (seen(m_Idle) && seen(m_Slow)) m_Filled = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    int m_Port;
    std::chrono::milliseconds m_LineEvery;
    SSL_CTX* m_Context;
    std::vector<Member> m_Idle, m_Slow;
    std::thread m_Thread;
    std::atomic<bool> m_Stop{false};
    std::atomic<bool> m_Filled{false};
    std::atomic<int> m_OpenIdle{0}, m_OpenSlow{0}, m_Closed{0};
};
