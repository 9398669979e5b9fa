#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// Outcome of reading a value from text (JSON, XML): the value, or a failure with a message fit for
// the log. A failed read yields no partial value.
template <class T>
class DataResult {
public:
    static DataResult Ok(T value) { return DataResult(std::move(value)); }
    static DataResult Fail(std::string error) {
        DataResult result;
        result.m_Error = std::move(error);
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

    // Empty on success.
    const std::string& Error() const { return m_Error; }

private:
    DataResult() = default;
    explicit DataResult(T value) : m_Value(std::move(value)) {}

    std::optional<T> m_Value;
    std::string m_Error;
};

}  // namespace engine
