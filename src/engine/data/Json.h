#pragma once

// JSON mapping of records (types with FIELDS, engine/data/Fields.h) and the values they hold.
//
// Writing emits every entry of the const visit in list order: members, GETTER values and
// PROPERTY values, each under its member name.
// Reading matches keys to entries of the non-const visit by exact name, in text order; keys without
// an entry are skipped, entries without a key keep the value the constructor gave them. A value
// that does not fit its member fails the whole read.
//
// Values:
//   bool             true/false; reads also any JSON integer (non-zero is true)
//   integers, enums  JSON integers that fit the type; enums by their underlying value
//   float, double    written as the double (0.1f as 0.10000000149011612); read from any JSON number
//                    as the nearest value; numbers beyond the type's range fail
//   std::string      JSON strings
//   engine::DateTime "yyyy-MM-dd HH:mm:ss" (the fraction is dropped when writing)
//   records          objects; each object read makes a fresh record
//   std::vector, std::array   arrays (a std::array needs exactly its size)
//   std::map<std::string, V>  objects
//   std::shared_ptr<T>, std::optional<T>   nullable: absent <-> null. A nullable list is
//                    std::optional<std::vector<T>>: null reads as none, [] as an empty list.
// JSON null into a non-nullable string, list or record gives its empty value; into a number,
// boolean or date-time it fails.
//
// Nothing here throws.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonWriter.h"

namespace engine {

// A parsed JSON tree. Its objects hold their keys sorted, so reading a record from a tree applies
// the members in key order, not in text order (which only matters to PROPERTY and SETTER entries
// with side effects). The ordered variant of nlohmann's tree is avoided on purpose: building it
// copies whole subtrees, recursively, whenever an object grows.
using JsonNode = nlohmann::json;

namespace json_detail {
bool ReadNode(const JsonNode& node, Slot root, std::string& error);
}

template <class T>
std::string ToJsonText(const T& value) {
    JsonWriter writer;
    json_detail::Write(writer, value);
    return writer.Take();
}

// The tree of ToJsonText(value).
template <class T>
JsonNode ToJsonNode(const T& value) {
    return JsonNode::parse(ToJsonText(value), nullptr, false);
}

template <class T>
Result<T> FromJsonText(std::string_view text) {
    T value{};
    std::string error;
    if (!json_detail::ReadText(text, json_detail::Slot{&value, &json_detail::OpsOf<T>()}, error))
        return Result<T>::Fail(std::move(error));
    return Result<T>::Ok(std::move(value));
}

template <class T>
Result<T> FromJsonNode(const JsonNode& node) {
    T value{};
    std::string error;
    if (!json_detail::ReadNode(node, json_detail::Slot{&value, &json_detail::OpsOf<T>()}, error))
        return Result<T>::Fail(std::move(error));
    return Result<T>::Ok(std::move(value));
}

// The tree of a JSON text; fails with the parser's message when the text is not well-formed.
Result<JsonNode> ParseJson(std::string_view text);

}  // namespace engine
