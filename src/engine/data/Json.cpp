/*
 * Parses JSON text into a tree, turning the parser's exceptions into a failed Result.
 */
#include "engine/data/Json.h"

#include <exception>

namespace engine {

Result<JsonNode> ParseJson(std::string_view text) {
    try {
        return Result<JsonNode>::Ok(JsonNode::parse(text));
    } catch (const std::exception& e) {
        return Result<JsonNode>::Fail(e.what());
    }
}

}  // namespace engine
