#pragma once

#include <string>
#include <vector>

// Builds bundle files (.asb: a zip with "manifest.json") for tests, in memory.
class TestBundle {
public:
    struct Member {
        std::string name;
        std::string data;
    };
    struct AssetSpec {
        std::string name;  // the asset's name; its entry is "<name>.bin"
        std::string kind;  // "image/png", "json", "text", "sound"
        std::string data;
    };

    // A zip archive with exactly these members, deflated, in this order.
    static std::string Zip(const std::vector<Member>& members);
    // A well-formed bundle: the assets' entries first, the manifest last.
    static std::string Make(const std::vector<AssetSpec>& assets);
    // The manifest Make writes for these assets.
    static std::string Manifest(const std::vector<AssetSpec>& assets);
    // Offset of the first member's data in an archive made by Zip.
    static size_t FirstDataOffset(const std::string& zip);
};
