/*
 * Plays sound effects through a fixed set of audio sources, each slot tied to one loaded sound.
 * Play looks up the sound's entry and LoadReq finds or frees a slot and counts the request;
 * nothing sounds there yet. Update later attaches the clip when its load is done and starts it, so
 * a request made during loading is kept until then.
 */
#include "ui/SEManager.h"

#include "frame/Debug.h"
#include "net/SoundLoadMgr.h"
#include "ui/SoundDataManager.h"
#include "ui/SoundManager.h"

void SEManager::Awake() {
    SceneService::Awake();
    // An instance that is not the registered one gets no sources and stays uninitialized.
    if (!IsRegisteredInstance()) return;
    volume = SoundManager::GetSEVolume();
    for (int i = 0; i < SE_SOURCE_NUM; ++i) {
        auto* src = gameObject()->AddComponent<engine::AudioSource>();
        src->loop = false;
        src->playOnAwake = false;
        src->volume = volume;
        m_Src[static_cast<size_t>(i)] = src;
        m_LoadInfo[static_cast<size_t>(i)] = LoadInfo{};
        m_SoundID[static_cast<size_t>(i)] = -1;
        m_PlayReq[static_cast<size_t>(i)] = 0;
    }
    // Must be set before the loop below, since LoadReq refuses to work without it.
    m_Initialize = true;
    // Loads the common sounds ahead without playing them; keys without an entry are skipped.
    for (const char* key : commonSE)
        if (auto mast = SoundDataManager::Instance()->GetSoundSEMasterInfo(key)) LoadReq(*mast, false, false);
}

void SEManager::OnDestroy() {
    if (IsRegisteredInstance()) {
        for (size_t i = 0; i < m_Src.size(); ++i) {
            // The source lets go of its clip before the sound behind it is unloaded.
            if (engine::AudioSource* src = m_Src[i].Get()) src->clip.reset();
            if (m_LoadInfo[i].loadID >= 0) SoundLoadMgr::Unload(m_LoadInfo[i].loadID, true);
            m_LoadInfo[i] = LoadInfo{};
        }
    }
    SceneService::OnDestroy();
}

void SEManager::Play(int id, bool is_loop) {
    if (auto mast = SoundDataManager::Instance()->GetSoundSEMasterInfo(id))
        Instance()->LoadReq(*mast, is_loop, true);
}

void SEManager::Play(const std::string& key, bool is_loop) {
    if (auto mast = SoundDataManager::Instance()->GetSoundSEMasterInfo(key))
        Instance()->LoadReq(*mast, is_loop, true);
}

int SEManager::FindSlot(int soundID) const {
    // The load id is tested as well, because a sound id means nothing in a free slot.
    for (int i = 0; i < SE_SOURCE_NUM; ++i)
        if (m_LoadInfo[static_cast<size_t>(i)].loadID >= 0 && m_SoundID[static_cast<size_t>(i)] == soundID)
            return i;
    return -1;
}

void SEManager::LoadReq(const SoundSEMasterInfo& mast, bool isLoop, bool play) {
    if (!m_Initialize) {
        Debug::Log("SEMnager isnot Initialize");
        return;
    }
    size_t oldest = 0;
    for (size_t i = 0; i < m_LoadInfo.size(); ++i) {
        // Slots fill from the front and are freed only in OnDestroy, so a free slot means that no
        // later one holds this sound.
        if (m_LoadInfo[i].loadID < 0) {
            m_SoundID[i] = mast.soundID;
            m_LoadInfo[i].loadID = SoundLoadMgr::LoadReq(mast.fileName + ".asb");
            m_LoadInfo[i].isLoop = isLoop;
            m_PlayReq[i] = play ? 1 : 0;
            m_LastUse[i] = ++m_UseCounter;
            return;
        }
        if (m_SoundID[i] == mast.soundID) {
            // A sound already in a slot is not loaded again, and it keeps the loop flag of its
            // first request.
            if (play) ++m_PlayReq[i];
            m_LastUse[i] = ++m_UseCounter;
            return;
        }
        // Use stamps 5, 2 and 9 make the second slot the oldest.
        if (m_LastUse[i] < m_LastUse[oldest]) oldest = i;
    }
    // Every channel holds another sound: the one asked for least recently gives its slot up, so a
    // new sound still plays.
    if (engine::AudioSource* src = m_Src[oldest].Get()) {
        src->Stop();
        // Update attaches a new clip only to a source without one, so the old clip has to go here.
        src->clip.reset();
    }
    SoundLoadMgr::Unload(m_LoadInfo[oldest].loadID, false);
    m_SoundID[oldest] = mast.soundID;
    m_LoadInfo[oldest].loadID = SoundLoadMgr::LoadReq(mast.fileName + ".asb");
    m_LoadInfo[oldest].isLoop = isLoop;
    m_PlayReq[oldest] = play ? 1 : 0;
    m_LastUse[oldest] = ++m_UseCounter;
}

void SEManager::Update() {
    if (!m_Initialize) return;
    for (size_t i = 0; i < m_LoadInfo.size(); ++i) {
        const int loadID = m_LoadInfo[i].loadID;
        engine::AudioSource* src = m_Src[i].Get();
        if (loadID < 0 || !src) continue;
        if (src->clip) {
            // Any number of waiting requests gives one start, and the count returns to zero.
            if (m_PlayReq[i] > 0) {
                src->Stop();
                src->Play();
                m_PlayReq[i] = 0;
            }
        } else if (SoundLoadMgr::isLoaded(loadID)) {
            // Attaching and starting are separate branches, so a waiting request starts in the
            // next Update.
            src->clip = SoundLoadMgr::GetAudioClip(loadID);
            src->loop = m_LoadInfo[i].isLoop;
        }
    }
}

// Detaches the clips but keeps the slots and their loads, so Update can attach the clips again
// without a new request.
void SEManager::_Stop() {
    if (!m_Initialize) return;
    for (auto& ref : m_Src)
        if (engine::AudioSource* src = ref.Get()) {
            src->Stop();
            src->clip.reset();
        }
}

void SEManager::_SetVolume(float v) {
    if (!m_Initialize) return;
    volume = v;
    for (auto& ref : m_Src)
        if (engine::AudioSource* src = ref.Get()) src->volume = v;
}
