#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

// Each user's last request and the reply it got. A request posted again as it was (same path and
// body, so also the same nonce) within the window is a re-post of one the server has already
// applied, such as one a client's transfer library sent again on a fresh connection: it gets the
// stored reply and changes nothing. Any other request of the user takes the place of the last
// one, so only a repeat with nothing in between is ever answered from here.
class ReplayCache {
public:
    explicit ReplayCache(std::chrono::milliseconds window) : m_Window(window) {}

    void SetWindow(std::chrono::milliseconds window);
    // The stored reply when this is a re-post of the user's last request.
    std::optional<std::string> Find(int userID, std::string_view path, std::string_view body);
    void Store(int userID, std::string path, std::string body, std::string reply);

private:
    struct Entry {
        std::string path;
        std::string body;
        std::string reply;
        std::chrono::steady_clock::time_point at;
    };

    std::mutex m_Mutex;
    std::chrono::milliseconds m_Window;
    std::map<int, Entry> m_Last;
};
