#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

// Each user's last request, when it changed the server's state and its reply was lost on the
// way, and that reply. A request
// posted again as it was (same path and body, so also the same nonce) within the window is a
// re-post of one the server has already applied, such as one a client's transfer library sent
// again on a fresh connection: it gets the stored reply and changes nothing. Any other request of
// the user ends the window, so only a repeat with nothing in between is answered from here, and a
// request that only reads is always answered afresh.
//
// The stored reply answers one re-post: once it is out, the client has its answer, and the same
// request again is the player's own (the nonce is the login's, so two purchases of one item in a
// row are alike to the byte) and is applied.
class ReplayCache {
public:
    explicit ReplayCache(std::chrono::milliseconds window) : m_Window(window) {}

    void SetWindow(std::chrono::milliseconds window);
    // The stored reply when this is a re-post of the user's last request; it is then spent.
    std::optional<std::string> Take(int userID, std::string_view path, std::string_view body);
    void Store(int userID, std::string path, std::string body, std::string reply);
    // The user's last request changed nothing: nothing is answered from here until the next.
    void Forget(int userID);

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
