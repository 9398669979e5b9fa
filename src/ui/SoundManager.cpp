#include "ui/SoundManager.h"

#include "ui/SEManager.h"

void SoundManager::StopBGM(bool force, float fadeSec) {
    SoundManager* self = Instance();
    if (force) {
        self->m_BGMFadeSec = 0.0f;
        self->m_PlayBGMSoundID = -1;
        return;
    }
    float sec = fadeSec <= 0.0f ? 1.0f : fadeSec;
    self->m_BGMFadeSec = sec;
    self->m_BGMFadeSecBase = sec;
}

void SoundManager::StopSE() {
    SEManager::Stop();
}

void SoundManager::PlaySE(const std::string& key, bool) {
    Instance()->lastSEKey = key;
}
