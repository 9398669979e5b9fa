/*
 * Parses JSON text into a tree and converts single nodes to int, float or text. Numbers are
 * checked against the target's range before the cast, so an unsuitable one gives no value instead
 * of a wrapped one.
 */
#include "frame/JsonWrapper.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

engine::Result<engine::JsonNode> JsonWrapper::ToObject(std::string_view json) {
    return engine::ParseJson(json);
}

std::optional<int> JsonWrapper::ToInt(const engine::JsonNode& node) {
    // Tested first because is_number_integer is also true for unsigned nodes, and a value above
    // the signed 64-bit range would be misread there. 2147483648 is one too large and gives none.
    if (node.is_number_unsigned()) {
        auto value = node.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(value);
    }
    if (node.is_number_integer()) {
        auto value = node.get<std::int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(value);
    }
    return std::nullopt;
}

std::optional<float> JsonWrapper::ToFloat(const engine::JsonNode& node) {
    if (node.is_number_float()) {
        double value = node.get<double>();
        // Checked as a double, since casting a value outside float's range is undefined: 1e39 is
        // refused.
        if (!std::isfinite(value) ||
            std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
            return std::nullopt;
        return static_cast<float>(value);
    }
    // No range check is needed, as 64-bit integers lie far inside float's range; only precision is
    // lost, 16777217 becoming 16777216.
    if (node.is_number_unsigned()) return static_cast<float>(node.get<std::uint64_t>());
    if (node.is_number_integer()) return static_cast<float>(node.get<std::int64_t>());
    return std::nullopt;
}

std::string JsonWrapper::ToString(const engine::JsonNode& node) {
    if (node.is_string()) return node.get<std::string>();
    try {
        // The -1 gives compact text on one line; the replace handler substitutes invalid UTF-8
        // where the default would throw.
        return node.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
    } catch (const std::exception&) {
        // Only running out of memory gets here.
        return std::string();
    }
}
