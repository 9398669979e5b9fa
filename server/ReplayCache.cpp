/*
 * Holds at most one entry per user under one mutex: the router tries Take first, on a miss calls
 * Forget before the handler, and may Store the reply afterwards.
 */
#include "server/ReplayCache.h"

void ReplayCache::SetWindow(std::chrono::milliseconds window) {
    std::lock_guard lock(m_Mutex);
    m_Window = window;
}

std::optional<std::string> ReplayCache::Take(int userID, std::string_view path, std::string_view body) {
    std::lock_guard lock(m_Mutex);
    auto it = m_Last.find(userID);
    if (it == m_Last.end()) return std::nullopt;
    Entry& e = it->second;
    if (e.path != path || e.body != body) return std::nullopt;
    if (std::chrono::steady_clock::now() - e.at > m_Window) return std::nullopt;
    // The reply can be moved out because its entry is erased next.
    std::string reply = std::move(e.reply);
    m_Last.erase(it);
    return reply;
}

void ReplayCache::Store(int userID, std::string path, std::string body, std::string reply) {
    std::lock_guard lock(m_Mutex);
    // A window of zero or less stores nothing new.
    if (m_Window.count() <= 0) return;
    m_Last[userID] =
        Entry{std::move(path), std::move(body), std::move(reply), std::chrono::steady_clock::now()};
}

void ReplayCache::Forget(int userID) {
    std::lock_guard lock(m_Mutex);
    m_Last.erase(userID);
}
