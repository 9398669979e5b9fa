#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace questmaps {

struct Files {
    // "QuestData/NNNN_quest.asb" -> the TMX text to pack, as the bundle's main entry "NNNN_quest"
    // (the event script and the speech data join it under entries of their own).
    std::map<std::string, std::string> bundles;
    // "Tileset/name.png" -> the picture.
    std::map<std::string, std::string> pictures;
    std::string error;
};

// Reads the demo maps below `mapsDir` (Tmx/NNNN_quest.tmx, Tileset/*.png).
Files Read(const std::filesystem::path& mapsDir);

}  // namespace questmaps
