#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

// Sounds under "android/Sound/" on the download server, loaded through the file loader:
// sound-effect banks as bundles (type Asb), music for streaming from its cached file (type Bgm).
class SoundLoadMgr {
public:
    // AssetBundleMgr::CreateURL of "Sound/" + fileName; the name carries its extension.
    static std::string CreateURL(const std::string& fileName);

    static int LoadReq(const std::string& fileName);
    static int LoadReqStream(const std::string& fileName);

    // The bundle's sound asset named like the bundle file, or `clipName`; none when the bundle
    // lacks it, when the asset is not a sound, after a failed load and for an unknown id.
    static std::shared_ptr<engine::AudioClip> GetAudioClip(int loadId);
    static std::shared_ptr<engine::AudioClip> GetAudioClip(int loadId, const std::string& clipName);
    // A streaming, non-spatial MPEG clip of the load's cached file, named like the file; none when
    // the id has no transfer or the cached file cannot be read.
    static std::shared_ptr<engine::AudioClip> GetStreamClip(int loadId);

    static bool isLoaded(int loadId);
    static bool isError(int loadId);
    static void Unload(int loadId, bool force);
};
