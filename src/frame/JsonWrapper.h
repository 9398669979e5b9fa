#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

// The game's one door to the JSON reader and writer. Records map by member name (see
// engine/data/Json.h for the value rules); failures come back as results, never as exceptions.
class JsonWrapper {
public:
    // The record's members and computed values under their own names.
    template <class T>
    static std::string ToJson(const T& obj) {
        return engine::ToJsonText(obj);
    }

    // A new T filled from the text; fails when the text is not well-formed JSON or a value does
    // not fit its member.
    template <class T>
    static engine::Result<T> ToObject(std::string_view json) {
        return engine::FromJsonText<T>(json);
    }

    // The parsed tree, for callers that read keys one by one.
    static engine::Result<engine::JsonNode> ToObject(std::string_view json);

    // An integer node that fits 32 bits; none for any other node.
    static std::optional<int> ToInt(const engine::JsonNode& node);
    // A floating-point node as the nearest float, an integer node as a float; none for any other
    // node and for numbers beyond the float range.
    static std::optional<float> ToFloat(const engine::JsonNode& node);
    // A string node's text; any other node as its JSON text.
    static std::string ToString(const engine::JsonNode& node);
};
