#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Reads the members of one JSON object key by key, for the master records that fill themselves
// from a parsed tree. Every key read is required: the first one that is missing or not of its
// kind marks the read as failed, and later reads give zero values.
class FlatJsonReader {
public:
    explicit FlatJsonReader(const nlohmann::json& object);

    int Int(std::string_view key);
    float Float(std::string_view key);
    std::string String(std::string_view key);
    // An integer, true when it is not 0.
    bool Flag(std::string_view key);
    template <class E>
    E Enum(std::string_view key) {
        return static_cast<E>(Int(key));
    }

    bool Ok() const { return m_Ok; }

private:
    const nlohmann::json* Find(std::string_view key);

    const nlohmann::json& m_Object;
    bool m_Ok;
};
