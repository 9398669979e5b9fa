/*
 * Requests sound files through FileLoadMgr and turns finished loads into audio clips. The load ID
 * returned by a request is the key for the state checks, the clip getters and Unload. The getter
 * has to match the request: GetAudioClip reads a bundle, GetStreamClip the cached file.
 */
#include "net/SoundLoadMgr.h"

#include <fstream>
#include <iterator>

#include "net/AssetBundleMgr.h"
#include "net/FileCacheMgr.h"
#include "net/FileLoadMgr.h"
#include "net/FileLoadObj.h"

std::string SoundLoadMgr::CreateURL(const std::string& fileName) {
    // For "bgm/town.mp3" the path handed on is "Sound/bgm/town.mp3".
    return AssetBundleMgr::CreateURL("Sound/" + fileName);
}

int SoundLoadMgr::LoadReq(const std::string& fileName) {
    return FileLoadMgr::LoadReq(CreateURL(fileName), FileLoadMgr::eType::Asb);
}

int SoundLoadMgr::LoadReqStream(const std::string& fileName) {
    return FileLoadMgr::LoadReq(CreateURL(fileName), FileLoadMgr::eType::Bgm);
}

std::shared_ptr<engine::AudioClip> SoundLoadMgr::GetAudioClip(int loadId) {
    return GetAudioClip(loadId, "");
}

std::shared_ptr<engine::AudioClip> SoundLoadMgr::GetAudioClip(int loadId, const std::string& clipName) {
    auto asset = FileLoadMgr::GetAssetBundle(loadId, clipName);
    // A bundle can hold assets of other kinds, whose bytes must not be handed to AudioClip as
    // sound.
    if (!asset || asset->kind != engine::AssetBundle::eKind::Sound) return nullptr;
    return engine::AudioClip::Create(asset->name, asset->bytes);
}

std::shared_ptr<engine::AudioClip> SoundLoadMgr::GetStreamClip(int loadId) {
    // Checked first, so an ID without a transfer ends here before the load object and the cache
    // are consulted.
    if (!FileLoadMgr::GetWWW(loadId)) return nullptr;
    const FileLoadObj* obj = FileLoadMgr::GetLoadObj(loadId);
    if (!obj) return nullptr;
    // The cache path depends on the version as well as the URL, so both must come from this load's
    // object. Binary mode keeps the bytes unaltered.
    std::ifstream file(FileCacheMgr::GetPath(obj->GetUrl(), obj->GetVer()), std::ios::binary);
    if (!file) return nullptr;
    // The extra parentheses stop this from being parsed as a function declaration. The whole file
    // is read into memory, even for a streaming clip.
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string& url = obj->GetUrl();
    const size_t slash = url.find_last_of('/');
    // The clip is named after the last path part, extension included: a URL ending in
    // "/Sound/town.mp3" gives "town.mp3". Without a slash the whole URL is the name.
    auto clip =
        engine::AudioClip::Create(slash == std::string::npos ? url : url.substr(slash + 1), std::move(bytes));
    clip->stream = true;
    clip->is2D = true;
    clip->format = engine::AudioClip::eFormat::Mpeg;
    return clip;
}

bool SoundLoadMgr::isLoaded(int loadId) {
    return FileLoadMgr::isLoaded(loadId);
}

bool SoundLoadMgr::isError(int loadId) {
    return FileLoadMgr::isError(loadId);
}

void SoundLoadMgr::Unload(int loadId, bool force) {
    FileLoadMgr::Unload(loadId, force);
}
