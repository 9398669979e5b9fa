#pragma once

#include <string>

#include "engine/core/Component.h"
#include "frame/Singleton.h"

// Background music and the door to the sound effects.
class SoundManager : public Singleton<SoundManager> {
    ENGINE_COMPONENT_NOCOPY(SoundManager)
public:
    static constexpr float BGM_FADE_SEC = 1.0f;

    // force: stops the music at once and clears its clip; otherwise fades it out over fadeSec
    // seconds (1 s when fadeSec is 0 or less).
    static void StopBGM(bool force, float fadeSec);
    static void StopSE();
    // Plays the sound effect of the key. The effect channels come with the sound screens; until
    // then the key is only remembered (lastSEKey).
    static void PlaySE(const std::string& key, bool is_loop);

    float GetBGMFadeSec() const { return m_BGMFadeSec; }
    float GetBGMFadeSecBase() const { return m_BGMFadeSecBase; }

    float volumeBGM = 1.0f;
    float volumeSE = 1.0f;
    std::string lastSEKey;

private:
    int m_PlayBGMSoundID = -1;
    float m_BGMFadeSec = 0.0f;
    float m_BGMFadeSecBase = 1.0f;
};
