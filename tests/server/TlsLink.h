#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>

#include "support/DevServer.h"

// One blocking TLS connection to the devserver, verifying it through its CA: what a client's
// kept connection sees, byte for byte.
class TlsLink {
public:
    using Context = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

    // Verifies the server through its own CA; null when that cannot be read.
    static Context Trusting(const DevServer& server) {
        Context context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
        if (!context || SSL_CTX_load_verify_locations(context.get(), server.CaFile().c_str(), nullptr) != 1)
            return Context(nullptr, SSL_CTX_free);
        SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
        return context;
    }

    TlsLink(SSL_CTX* context, int port, SSL_SESSION* resume) {
        m_Fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_Fd < 0 || ::connect(m_Fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
        // A server that never answers fails the test rather than holding it.
        timeval limit{5, 0};
        ::setsockopt(m_Fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        m_Ssl = SSL_new(context);
        SSL_set_fd(m_Ssl, m_Fd);
        SSL_set1_host(m_Ssl, "127.0.0.1");
        if (resume) SSL_set_session(m_Ssl, resume);
        m_Open = SSL_connect(m_Ssl) == 1;
    }
    ~TlsLink() {
        // Closed as a client closes it: a session whose connection ends without its close alert is
        // no longer offered for resumption.
        if (m_Open) SSL_shutdown(m_Ssl);
        if (m_Ssl) SSL_free(m_Ssl);
        if (m_Fd >= 0) ::close(m_Fd);
    }
    bool IsOpen() const { return m_Open; }
    bool Resumed() const { return m_Ssl && SSL_session_reused(m_Ssl) == 1; }
    SSL_SESSION* Session() const { return SSL_get1_session(m_Ssl); }

    // Posts a form and reads its whole reply (head and announced body); empty when the connection
    // ended before it.
    std::string Post(const std::string& path, const std::string& body) {
        const std::string request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                    "Content-Type: application/x-www-form-urlencoded\r\n" +
                                    "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        if (!m_Open || SSL_write(m_Ssl, request.data(), static_cast<int>(request.size())) <= 0) return {};
        std::string in;
        char buffer[4096];
        for (;;) {
            const size_t headEnd = in.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                const size_t field = in.find("Content-Length: ");
                if (field == std::string::npos || field > headEnd) return in;
                const size_t length = std::stoul(in.substr(field + 16));
                if (in.size() >= headEnd + 4 + length) return in.substr(0, headEnd + 4 + length);
            }
            const int n = SSL_read(m_Ssl, buffer, sizeof buffer);
            if (n <= 0) return {};
            in.append(buffer, static_cast<size_t>(n));
        }
    }

    // Whether the server ends the connection within the time, sending nothing more.
    bool EndsWithin(int ms) {
        if (!m_Open) return true;
        if (SSL_pending(m_Ssl) == 0) {
            pollfd p{m_Fd, POLLIN, 0};
            if (::poll(&p, 1, ms) <= 0) return false;
        }
        char byte = 0;
        return SSL_read(m_Ssl, &byte, 1) <= 0;
    }

private:
    int m_Fd = -1;
    SSL* m_Ssl = nullptr;
    bool m_Open = false;
};
