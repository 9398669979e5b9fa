#pragma once

#include <memory>
#include <string>

#include "engine/assets/Texture.h"

// Downloadable images under "texture/" on the download server, loaded through the file loader
// (type Texture). Callers poll and release the load ids as with FileLoadMgr.
class TextureLoadMgr {
public:
    // DownloadMgr::CreateURL of "texture/" + filePath.
    static std::string GetUrl(const std::string& filePath);

    static int LoadReq(const std::string& filePath);
    // "MonsterThumbnail/" + modelName + ".png".
    static int LoadReq_MonsterThumbnail(const std::string& modelName);
    // "ItemIcon/" + itemIconFileName + ".png".
    static int LoadReq_ItemIcon(const std::string& itemIconFileName);
    // The image is decoded into `tex` when the load ends.
    static int LoadReq_ImageIntoTexture(std::shared_ptr<engine::Texture> tex, const std::string& filePath);

    static bool isLoaded(int loadId);
    static bool isError(int loadId);
    // The load's image as a new texture the program may not read back; none when the id has no
    // transfer or its bytes are no image.
    static std::shared_ptr<engine::Texture> GetTexture(int loadId);
    // The whole texture of GetTexture, pivot at the centre; none when GetTexture gives none.
    static std::shared_ptr<engine::Sprite> GetSprite(int loadId);
    // Decodes the load's image into `tex`, which takes the image's size; nothing when the id has no
    // transfer or its bytes are no image.
    static void LoadImageIntoTexture(int loadId, engine::Texture& tex);
    static void Unload(int loadId, bool force);

private:
    // The bytes of the load's finished transfer, or none.
    static const std::string* GetBytes(int loadId);
};
