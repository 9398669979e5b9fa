/*
 * Collects the demo maps into memory. Read first walks the map files, opening a bundle for each
 * and adding the texts of the event folder with the same four digits, then gathers the tile set
 * pictures. Missing folders simply contribute nothing, while an unreadable file sets `error` and
 * ends the reading at once, so callers must check `error` before using the rest.
 */
#include "tools/downloadtree/QuestMaps.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace questmaps {

namespace {

// An empty file counts as read: copying nothing sets the fail bit on `bytes`, not on `in`.
bool ReadFile(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    out = bytes.str();
    return static_cast<bool>(in) || in.eof();
}

// "0001_quest.tmx": four digits, then the fixed tail.
bool IsQuestMapName(const std::string& name) {
    static const std::string c_tail = "_quest.tmx";
    if (name.size() != 4 + c_tail.size() || name.compare(4, std::string::npos, c_tail) != 0) return false;
    for (int i = 0; i < 4; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[static_cast<std::size_t>(i)]))) return false;
    return true;
}

}  // namespace

Files Read(const fs::path& mapsDir) {
    Files files;
    std::error_code ec;
    for (auto it = fs::directory_iterator(mapsDir / "Tmx", ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file() || !IsQuestMapName(name)) continue;
        std::string text;
        if (!ReadFile(it->path(), text)) {
            files.error = "cannot read " + it->path().string();
            return files;
        }
        // Dropping ".tmx" turns "0001_quest.tmx" into "QuestData/0001_quest.asb".
        Bundle& bundle = files.bundles["QuestData/" + name.substr(0, name.size() - 4) + ".asb"];
        bundle.tmx = std::move(text);
        const fs::path events = mapsDir / "Event" / name.substr(0, 4);
        for (auto e = fs::directory_iterator(events, ec); !ec && e != fs::directory_iterator();
             e.increment(ec)) {
            const fs::path& file = e->path();
            if (!e->is_regular_file() || (file.extension() != ".esx" && file.extension() != ".etx")) continue;
            std::string entry;
            if (!ReadFile(file, entry)) {
                files.error = "cannot read " + file.string();
                return files;
            }
            // The key has no extension, so a script and a speech file in one folder need different
            // names or one replaces the other.
            bundle.texts[file.stem().string()] = std::move(entry);
        }
        // A map without an event folder leaves an error in the shared `ec`, which must not count
        // against the listing of the maps.
        ec.clear();
    }
    for (auto it = fs::directory_iterator(mapsDir / "Tileset", ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".png") continue;
        std::string bytes;
        if (!ReadFile(it->path(), bytes)) {
            files.error = "cannot read " + it->path().string();
            return files;
        }
        files.pictures["Tileset/" + it->path().filename().string()] = std::move(bytes);
    }
    return files;
}

}  // namespace questmaps
