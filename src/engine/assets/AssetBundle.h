#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// A bundle of named assets, our ".asb" files: a zip archive whose "manifest.json" names them.
//
//   { "assets": { "bd_ad0001":    { "entry": "model.json", "kind": "json" },
//                 "bd_ad0001_tex": { "entry": "tex/body.png", "kind": "image/png" } } }
//
// Kinds: "image/png", "json", "text", "sound". An entry may serve several names.
//
// A bundle is read whole when it is loaded: the manifest is checked and every entry it names is
// decompressed and checked against its CRC, so a damaged or truncated file fails the load with a
// message and a loaded bundle never fails later. Archive members the manifest does not name are
// ignored. Nothing here throws.
class AssetBundle {
public:
    enum class eKind { Image, Json, Text, Sound };

    struct Asset {
        std::string name;
        eKind kind = eKind::Text;
        // The entry as stored: PNG data, UTF-8 text, the sound file.
        std::string bytes;
    };

    static constexpr std::string_view c_manifestName = "manifest.json";

    static Result<std::shared_ptr<AssetBundle>> LoadFromMemory(std::span<const std::uint8_t> bytes);
    static Result<std::shared_ptr<AssetBundle>> LoadFromMemory(std::string_view bytes);
    static Result<std::shared_ptr<AssetBundle>> LoadFromFile(const std::filesystem::path& path);

    bool Contains(std::string_view name) const;
    // In name order.
    std::vector<std::string> GetAllAssetNames() const;
    // None for a name the bundle lacks, and after Unload. An asset taken stays valid for as long
    // as its holder keeps it, also after the bundle is unloaded or gone.
    std::shared_ptr<const Asset> LoadAsset(std::string_view name) const;

    // Lets go of every asset; the bundle then holds nothing.
    void Unload();
    bool IsUnloaded() const { return m_Unloaded; }

    // "image/png" -> Image, ...; none for any other text.
    static std::optional<eKind> ParseKind(std::string_view text);
    static const char* KindName(eKind kind);

private:
    AssetBundle() = default;

    std::map<std::string, std::shared_ptr<const Asset>, std::less<>> m_Assets;
    bool m_Unloaded = false;
};

}  // namespace engine
