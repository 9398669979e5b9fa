#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reply texts of the game API. Objects keep their keys in the order written, as the client's
// records list them.
namespace reply {

using Json = nlohmann::ordered_json;

// Error codes the envelope answers with; feature codes start at 10000.
inline constexpr int c_db = 100;
inline constexpr int c_uuid = 101;
inline constexpr int c_signature = 102;
inline constexpr int c_request = 103;

// Bytes that are not UTF-8 become U+FFFD rather than failing the reply.
inline std::string Text(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

inline std::string Error(int code) {
    return Text(Json{{"Error", code}});
}

// "game_server_error^KIND", the line the client reads as a version or maintenance stop.
inline std::string ServerError(std::string_view kind) {
    return "game_server_error^" + std::string(kind);
}

}  // namespace reply
