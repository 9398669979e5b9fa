/*
 * Plays music through one looping-capable audio source and passes sound effects on to SEManager.
 * PlayBGM only requests a download and starts a fade; Update then runs the fade to its end and,
 * once the file is loaded, starts the new piece. The state passed between these steps is
 * m_BGMLoadInfo, where a loadID of -1 means nothing is waiting, and m_BGMFadeSec, where 0 means no
 * fade is running.
 */
#include "ui/SoundManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "net/FileLoadMgr.h"
#include "net/SoundLoadMgr.h"
#include "ui/SEManager.h"
#include "ui/SoundDataManager.h"

void SoundManager::Awake() {
    SceneService::Awake();
    // An instance that is not the registered one gets no audio source, and Update skips it as
    // well.
    if (!IsRegisteredInstance()) return;
    auto* src = gameObject()->AddComponent<engine::AudioSource>();
    src->loop = true;
    src->playOnAwake = false;
    src->volume = volumeBGM;
    m_SrcBGM = src;
    m_BGMLoadInfo = LoadInfo{};
}

void SoundManager::PlayBGM(int id, bool is_loop) {
    // An unknown id changes nothing, so the current music plays on.
    if (auto mast = SoundDataManager::Instance()->GetSoundBGMMasterInfo(id))
        Instance()->_PlayStartBGM(*mast, is_loop);
}

void SoundManager::PlayBGM(const std::string& key, bool is_loop) {
    if (auto mast = SoundDataManager::Instance()->GetSoundBGMMasterInfo(key))
        Instance()->_PlayStartBGM(*mast, is_loop);
}

void SoundManager::_PlayStartBGM(const SoundBGMMasterInfo& mast, bool is_loop) {
    m_BGMLoadInfo.loadID = SoundLoadMgr::LoadReqStream(mast.fileName);
    m_BGMLoadInfo.isLoop = is_loop;
    // A negative id stands for no load, so it is not kept for the later Unload.
    if (m_BGMLoadInfo.loadID >= 0) m_MusicLoads.push_back(m_BGMLoadInfo.loadID);
    m_PlayBGMSoundID = mast.soundID;
    // Set even in silence: with nothing playing, FadeOutBGM clears it on the next Update and the
    // new piece need not wait a second.
    m_BGMFadeSec = m_BGMFadeSecBase = BGM_FADE_SEC;
    m_BGMClip.reset();
}

void SoundManager::StopBGM(bool force, float fadeSec) {
    SoundManager* self = Instance();
    if (force) {
        if (engine::AudioSource* src = self->m_SrcBGM.Get()) {
            src->Stop();
            src->clip.reset();
        }
        self->m_BGMFadeSec = 0.0f;
        self->m_PlayBGMSoundID = -1;
        // A forced stop (every scene change makes one) also cancels music still loading and lets
        // the loader drop this scene's music.
        self->m_BGMLoadInfo = LoadInfo{};
        self->m_BGMClip.reset();
        for (int id : self->m_MusicLoads) SoundLoadMgr::Unload(id, false);
        self->m_MusicLoads.clear();
        return;
    }
    // Keeps the base above 0, since FadeOutBGM divides by it.
    const float sec = fadeSec <= 0.0f ? 1.0f : fadeSec;
    self->m_BGMFadeSec = sec;
    self->m_BGMFadeSecBase = sec;
}

void SoundManager::SetBGMVolume(float volume) {
    SoundManager* self = Instance();
    self->volumeBGM = volume;
    if (engine::AudioSource* src = self->m_SrcBGM.Get()) src->volume = volume;
}

bool SoundManager::IsPlayingBGM() {
    SoundManager* self = Instance();
    // Music still loading or waiting for the fade already counts as playing.
    if (self->m_BGMLoadInfo.loadID >= 0) return true;
    engine::AudioSource* src = self->m_SrcBGM.Get();
    return src && src->isPlaying();
}

void SoundManager::PlaySE(const std::string& key, bool is_loop) {
    SEManager::Play(key, is_loop);
}

void SoundManager::PlaySE(int id, bool is_loop) {
    SEManager::Play(id, is_loop);
}

void SoundManager::StopSE() {
    SEManager::Stop();
}

void SoundManager::SetSEVolume(float volume) {
    Instance()->volumeSE = volume;
    SEManager::SetVolume(volume);
}

bool SoundManager::FadeOutBGM() {
    engine::AudioSource* src = m_SrcBGM.Get();
    if (m_BGMFadeSec <= 0.0f) return true;
    if (!src || !src->isPlaying()) {
        m_BGMFadeSec = 0.0f;
        return true;
    }
    m_BGMFadeSec = std::max(m_BGMFadeSec - engine::Time::deltaTime(), 0.0f);
    // The factor applies to the volume already lowered, so the fall is steeper than linear: over 1
    // s with frames of 0.25 s, a volume of 1 goes to 0.75, 0.375, about 0.09, then 0.
    const float t = std::clamp(1.0f - m_BGMFadeSec / m_BGMFadeSecBase, 0.0f, 1.0f);
    src->volume = src->volume + (0.0f - src->volume) * t;
    if (m_BGMFadeSec <= 0.0f) src->Stop();
    // Also false on the frame that stops the source, so a new piece starts on the next Update at
    // the earliest.
    return false;
}

void SoundManager::_PlayBGM() {
    if (m_BGMLoadInfo.loadID < 0 || !FileLoadMgr::isLoaded(m_BGMLoadInfo.loadID)) return;
    if (!m_BGMClip && !FileLoadMgr::isError(m_BGMLoadInfo.loadID))
        m_BGMClip = SoundLoadMgr::GetStreamClip(m_BGMLoadInfo.loadID);
    if (!m_BGMClip) {
        // A failed download never yields a clip: give the wait up rather than report playing.
        m_BGMLoadInfo = LoadInfo{};
        return;
    }
    engine::AudioSource* src = m_SrcBGM.Get();
    if (!src) return;
    src->clip = m_BGMClip;
    src->loop = m_BGMLoadInfo.isLoop;
    // The fade has pulled the source's volume down, so it is restored before playing.
    src->volume = volumeBGM;
    src->Play();
    m_BGMLoadInfo.loadID = -1;
    m_BGMClip.reset();
}

void SoundManager::Update() {
    if (!IsRegisteredInstance()) return;
    if (FadeOutBGM()) _PlayBGM();
}
