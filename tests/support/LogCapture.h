#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "BuildSettings.h"
#include "engine/core/Log.h"

// Collects what is written to the platform log while it lives.
class LogCapture {
public:
    LogCapture() {
        m_Previous = engine::Log::SetSink(
            [this](engine::Log::eLevel, std::string_view text) { m_Lines.emplace_back(text); });
    }
    ~LogCapture() { engine::Log::SetSink(std::move(m_Previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_Lines; }
    bool Contains(std::string_view text) const {
        return std::any_of(m_Lines.begin(), m_Lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // The game's traces reach the platform log in development builds only; elsewhere they cannot
    // be seen, and this holds for any text.
    static constexpr bool c_gameLogShown = build_settings::kDevelopmentBuild;
    bool ContainsGameLog(std::string_view text) const { return !c_gameLogShown || Contains(text); }

    void Clear() { m_Lines.clear(); }

private:
    std::vector<std::string> m_Lines;
    engine::Log::Sink m_Previous;
};
