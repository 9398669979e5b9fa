#pragma once

#include <string>
#include <utility>

namespace engine {

// Outcome of an engine I/O call: success, or a failure with a message fit for the log.
class IoResult {
public:
    static IoResult Ok() { return IoResult(); }
    static IoResult Fail(std::string message) { return IoResult(std::move(message)); }

    bool IsOk() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const std::string& Message() const { return m_message; }

private:
    IoResult() = default;
    explicit IoResult(std::string message) : m_ok(false), m_message(std::move(message)) {}

    bool m_ok = true;
    std::string m_message;
};

}  // namespace engine
