#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

// A file of the demo game data under devdata/, whole; empty when it is missing.
inline std::string ReadDevData(std::string_view relative) {
    std::ifstream in(std::string(VANDREL_SOURCE_DIR) + "/devdata/" + std::string(relative), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
