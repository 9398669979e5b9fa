#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Where connections wait for their requests without holding a worker. One thread watches every
// connection: it makes the TLS handshake and reads until a whole request (head and body) has
// come in, and only then hands the connection to one of the workers. A slow or idle client so
// costs a socket, never a worker, and the workers serve whole requests in their order of arrival.
//
// Deadlines: a new connection must begin its first request (the handshake counts) within
// `firstByte`, a kept-alive one its next request within `keptAlive`; from its first byte a
// request has `wholeRequest` to arrive whole, however it trickles in. A connection past its
// deadline is closed.
class RequestGate {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        std::chrono::milliseconds firstByte{3000};
        std::chrono::milliseconds wholeRequest{5000};
        std::chrono::milliseconds keptAlive{2000};
        // A head longer than this, or a body announced longer than maxBody, is handed over as it
        // stands, for the server to refuse.
        std::size_t maxHead = 64 * 1024;
        std::size_t maxBody = 256 * 1024;
        std::size_t workers = 128;
    };

    // A connection whose request has arrived: the bytes read and deciphered that the worker has
    // not consumed yet are `in` from `consumed` on.
    struct Connection {
        int fd = -1;
        SSL* ssl = nullptr;
        std::string in;
        std::size_t consumed = 0;
        // When the request being served must have been read whole.
        Clock::time_point deadline{};
    };

    // Serves the request at the head of the connection on a worker; answers whether the
    // connection stays open for another request.
    using Serve = std::function<bool(Connection&)>;

    RequestGate(SSL_CTX* context, Limits limits, Serve serve);
    ~RequestGate();
    RequestGate(const RequestGate&) = delete;
    RequestGate& operator=(const RequestGate&) = delete;

    // Takes over a freshly accepted socket. Any thread.
    void Add(int fd);
    // Closes every waiting connection and ends the threads once the requests being served are
    // done. Any thread but a worker; idempotent.
    void Stop();

    // Whether `bytes` begin with a whole HTTP request under these limits.
    static bool HoldsWholeRequest(std::string_view bytes, const Limits& limits);

private:
    struct Waiting;

    void WatchLoop();
    void WorkLoop();
    // Reads what the connection has; false when it is to be closed.
    bool Advance(Waiting& waiting, Clock::time_point now);
    void Handover(std::unique_ptr<Waiting> waiting);
    void Wake();
    static void Close(int fd, SSL* ssl);

    SSL_CTX* m_Context;
    Limits m_Limits;
    Serve m_Serve;
    int m_WakeFd = -1;

    std::mutex m_Mutex;
    std::condition_variable m_WorkCv;
    // New and returned connections for the watcher; whole requests for the workers.
    std::vector<std::unique_ptr<Waiting>> m_Incoming;
    std::deque<std::unique_ptr<Waiting>> m_Ready;
    bool m_Stopping = false;

    std::thread m_Watcher;
    std::vector<std::thread> m_Workers;
};
