/*
 * Requests images under "texture/" through FileLoadMgr and turns the downloaded bytes into
 * textures or sprites. The load ID from a request links it to the state checks, the getters and
 * Unload. GetTexture, GetSprite and LoadImageIntoTexture all get their data from GetBytes, so they
 * do nothing useful until the HTTP result is there and is OK.
 */
#include "net/TextureLoadMgr.h"

#include "engine/io/HttpClient.h"
#include "frame/Debug.h"
#include "net/DownloadMgr.h"
#include "net/FileLoadMgr.h"

std::string TextureLoadMgr::GetUrl(const std::string& filePath) {
    return DownloadMgr::CreateURL("texture/" + filePath);
}

int TextureLoadMgr::LoadReq(const std::string& filePath) {
    return FileLoadMgr::LoadReq(GetUrl(filePath), FileLoadMgr::eType::Texture);
}

int TextureLoadMgr::LoadReq_MonsterThumbnail(const std::string& modelName) {
    // The caller gives the bare name: "slime" requests "texture/MonsterThumbnail/slime.png".
    return LoadReq("MonsterThumbnail/" + modelName + ".png");
}

int TextureLoadMgr::LoadReq_ItemIcon(const std::string& itemIconFileName) {
    return LoadReq("ItemIcon/" + itemIconFileName + ".png");
}

// Hands the target texture to the loader with the request, whereas LoadImageIntoTexture below
// fills a texture from a load that has already finished.
int TextureLoadMgr::LoadReq_ImageIntoTexture(std::shared_ptr<engine::Texture> tex,
                                             const std::string& filePath) {
    return FileLoadMgr::LoadReq_ImageIntoTexture(std::move(tex), GetUrl(filePath));
}

bool TextureLoadMgr::isLoaded(int loadId) {
    return FileLoadMgr::isLoaded(loadId);
}

bool TextureLoadMgr::isError(int loadId) {
    return FileLoadMgr::isError(loadId);
}

// Returns a pointer into the HTTP client's result, not a copy, so it must not be used once that
// result is gone. Null covers an ID without a transfer, a result not yet available and a failed
// one.
const std::string* TextureLoadMgr::GetBytes(int loadId) {
    engine::HttpRequestId www = FileLoadMgr::GetWWW(loadId);
    if (!www) return nullptr;
    const engine::HttpResult* result = engine::HttpClient::Default().Result(www);
    if (!result || !result->IsOk()) return nullptr;
    return &result->body;
}

std::shared_ptr<engine::Texture> TextureLoadMgr::GetTexture(int loadId) {
    const std::string* bytes = GetBytes(loadId);
    if (!bytes) return nullptr;
    // Decodes anew on each call, so callers that need the texture repeatedly should keep the
    // returned pointer.
    engine::Result<std::shared_ptr<engine::Texture>> tex = engine::Texture::FromImage(*bytes);
    if (!tex) {
        // Bytes that arrived but can't be decoded are logged, unlike absent bytes, which give null
        // without a message.
        Debug::LogWarning(tex.Error());
        return nullptr;
    }
    (*tex)->SetReadable(false);
    return *tex;
}

std::shared_ptr<engine::Sprite> TextureLoadMgr::GetSprite(int loadId) {
    std::shared_ptr<engine::Texture> tex = GetTexture(loadId);
    if (!tex) return nullptr;
    // Measured before tex is moved into Create, since the pointer is empty afterwards. A 128 by 64
    // image gives the rectangle 0, 0, 128, 64, and the pivot 0.5, 0.5 is its centre.
    const engine::Rect rect(0.0f, 0.0f, static_cast<float>(tex->GetWidth()),
                            static_cast<float>(tex->GetHeight()));
    return engine::Sprite::Create(std::move(tex), rect, engine::Vector2(0.5f, 0.5f));
}

// Reports nothing to the caller: absent bytes leave the texture untouched, and a decoding error is
// only logged.
void TextureLoadMgr::LoadImageIntoTexture(int loadId, engine::Texture& tex) {
    const std::string* bytes = GetBytes(loadId);
    if (!bytes) return;
    if (engine::Result<> result = tex.LoadImage(*bytes); !result) Debug::LogWarning(result.Error());
}

void TextureLoadMgr::Unload(int loadId, bool force) {
    FileLoadMgr::Unload(loadId, force);
}
