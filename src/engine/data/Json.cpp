#include "engine/data/Json.h"

#include <exception>

namespace engine {

DataResult<JsonNode> ParseJson(std::string_view text) {
    try {
        return DataResult<JsonNode>::Ok(JsonNode::parse(text));
    } catch (const std::exception& e) {
        return DataResult<JsonNode>::Fail(e.what());
    }
}

}  // namespace engine
