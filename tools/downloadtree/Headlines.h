#pragma once

#include <filesystem>
#include <string>

// Headline pictures with their words drawn in the game's font, for generators that cannot open
// the font themselves: a list of pictures in JSON in, one PNG file per entry out.
namespace headlines {

// spec: [{"file": "a.png", "text": "...", "colour": [r, g, b], "mark": "star"|"arrow"|"plus"|"ring",
// "width": w, "height": h}, ...]. Writes each file into outDir; false with a message in error on a
// spec that does not read, a file name with a folder in it, or a file that cannot be written.
bool Write(const std::string& spec, const std::filesystem::path& outDir, std::string& error);

}  // namespace headlines
