#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "frame/SceneService.h"
#include "ui/SoundMasterInfo.h"

// The one music channel (a new piece fades the current one out over a second before it starts)
// and the door to the sound effects.
class SoundManager : public SceneService<SoundManager> {
    ENGINE_COMPONENT_NOCOPY(SoundManager)
public:
    static constexpr float BGM_FADE_SEC = 1.0f;

    struct LoadInfo {
        int loadID = -1;
        bool isLoop = false;
    };

    static void PlayBGM(int id, bool is_loop);
    static void PlayBGM(const std::string& key, bool is_loop);
    // force: stops the music at once, clears its clip, cancels a piece still loading and releases
    // the music downloads; otherwise fades out over fadeSec seconds (1 s when fadeSec is 0 or less).
    static void StopBGM(bool force, float fadeSec);
    static void SetBGMVolume(float volume);
    static float GetBGMVolume() { return Instance()->volumeBGM; }
    static int GetPlayBGMSoundID() { return Instance()->m_PlayBGMSoundID; }
    static bool IsPlayingBGM();

    static void PlaySE(const std::string& key, bool is_loop);
    static void PlaySE(int id, bool is_loop);
    static void StopSE();
    static void SetSEVolume(float volume);
    static float GetSEVolume() { return Instance()->volumeSE; }

    float GetBGMFadeSec() const { return m_BGMFadeSec; }
    float GetBGMFadeSecBase() const { return m_BGMFadeSecBase; }
    engine::AudioSource* GetBGMSource() const { return m_SrcBGM.Get(); }
    const LoadInfo& GetBGMLoadInfo() const { return m_BGMLoadInfo; }

    float volumeBGM = 1.0f;
    float volumeSE = 1.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    void _PlayStartBGM(const SoundBGMMasterInfo& mast, bool is_loop);
    bool FadeOutBGM();
    void _PlayBGM();

    engine::Ref<engine::AudioSource> m_SrcBGM;
    LoadInfo m_BGMLoadInfo;
    int m_PlayBGMSoundID = -1;
    float m_BGMFadeSec = 0.0f;
    float m_BGMFadeSecBase = 1.0f;
    std::shared_ptr<engine::AudioClip> m_BGMClip;
    std::vector<int> m_MusicLoads;  // every music load of this scene, released by a forced stop
};
