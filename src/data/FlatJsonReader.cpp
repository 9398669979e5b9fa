/*
 * Looks up members of a JSON object and converts them, with m_Ok as the shared failure state. Once
 * it is false nothing sets it back, so a caller can read every key and check Ok() once at the end.
 */
#include "data/FlatJsonReader.h"

#include <optional>

#include "frame/JsonWrapper.h"

// The object is held by reference and must outlive the reader.
FlatJsonReader::FlatJsonReader(const nlohmann::json& object) : m_Object(object), m_Ok(object.is_object()) {}

const nlohmann::json* FlatJsonReader::Find(std::string_view key) {
    if (!m_Ok) return nullptr;
    auto it = m_Object.find(key);
    if (it == m_Object.end()) {
        m_Ok = false;
        return nullptr;
    }
    return &*it;
}

int FlatJsonReader::Int(std::string_view key) {
    const nlohmann::json* node = Find(key);
    if (!node) return 0;
    std::optional<int> value = JsonWrapper::ToInt(*node);
    if (!value) {
        m_Ok = false;
        return 0;
    }
    return *value;
}

float FlatJsonReader::Float(std::string_view key) {
    const nlohmann::json* node = Find(key);
    if (!node) return 0.0f;
    std::optional<float> value = JsonWrapper::ToFloat(*node);
    if (!value) {
        m_Ok = false;
        return 0.0f;
    }
    return *value;
}

std::string FlatJsonReader::String(std::string_view key) {
    const nlohmann::json* node = Find(key);
    return node ? JsonWrapper::ToString(*node) : std::string();
}

// A missing key gives false as well, so only Ok() tells it from a stored 0.
bool FlatJsonReader::Flag(std::string_view key) {
    return Int(key) != 0;
}
