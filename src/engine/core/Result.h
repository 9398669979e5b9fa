#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// The one way an engine or devserver call reports failure: the value (nothing for Result<void>),
// or a failure with a message fit for the log. A failure never carries a partial value. Shaped
// like std::expected<T, std::string>: Error() is the message.
template <class T = void>
class Result {
public:
    static Result Ok(T value) { return Result(std::move(value)); }
    static Result Fail(std::string message) {
        Result result;
        result.m_Error = std::move(message);
        return result;
    }

    bool IsOk() const { return m_Value.has_value(); }
    explicit operator bool() const { return m_Value.has_value(); }

    // Only on success.
    T& Value() & { return *m_Value; }
    const T& Value() const& { return *m_Value; }
    T&& Value() && { return std::move(*m_Value); }
    T* operator->() { return &*m_Value; }
    const T* operator->() const { return &*m_Value; }
    T& operator*() & { return *m_Value; }
    const T& operator*() const& { return *m_Value; }
    // The value, or `fallback` on failure.
    T ValueOr(T fallback) const& { return m_Value ? *m_Value : std::move(fallback); }
    T ValueOr(T fallback) && { return m_Value ? std::move(*m_Value) : std::move(fallback); }

    // Empty on success.
    const std::string& Error() const { return m_Error; }

private:
    Result() = default;
    explicit Result(T value) : m_Value(std::move(value)) {}

    std::optional<T> m_Value;
    std::string m_Error;
};

template <>
class Result<void> {
public:
    static Result Ok() { return Result(); }
    static Result Fail(std::string message) { return Result(std::move(message)); }

    bool IsOk() const { return m_Ok; }
    explicit operator bool() const { return m_Ok; }

    // Empty on success.
    const std::string& Error() const { return m_Error; }

private:
    Result() = default;
    explicit Result(std::string message) : m_Ok(false), m_Error(std::move(message)) {}

    bool m_Ok = true;
    std::string m_Error;
};

}  // namespace engine
