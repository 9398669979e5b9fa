#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace questmaps {

struct Bundle {
    // The TMX text, the bundle's main entry "NNNN_quest".
    std::string tmx;
    // Entry name -> text: the event script and the speech data, under their script master names.
    std::map<std::string, std::string> texts;
};

struct Files {
    // "QuestData/NNNN_quest.asb" -> what it packs.
    std::map<std::string, Bundle> bundles;
    // "Tileset/name.png" -> the picture.
    std::map<std::string, std::string> pictures;
    std::string error;
};

// Reads the demo maps below `mapsDir` (Tmx/NNNN_quest.tmx, Tileset/*.png) and the texts of
// Event/NNNN/ (NAME.esx, NAME.etx), which join bundle NNNN under NAME.
Files Read(const std::filesystem::path& mapsDir);

}  // namespace questmaps
