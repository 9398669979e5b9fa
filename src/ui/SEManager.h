/*
 * Offers static calls that go to the one registered instance, and keeps for each slot a source, a
 * load, a sound id, waiting requests and a use stamp. The arrays run in parallel: one index means
 * the same slot in all of them.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/audio/AudioSource.h"
#include "frame/SceneService.h"
#include "ui/SoundMasterInfo.h"

// 48 sound-effect channels, one loaded sound effect per channel. Requests within one frame give
// one play; a sound effect that still sounds restarts.
class SEManager : public SceneService<SEManager> {
    ENGINE_COMPONENT_NOCOPY(SEManager)
public:
    static constexpr int SE_SOURCE_NUM = 48;
    // Loaded by Awake, so their first use need not wait for a new load request. They can still
    // lose their slot when all are taken.
    static constexpr std::array<const char*, 7> commonSE = {
        "COMMON_CHECK",   "COMMON_OK",         "COMMON_CANCEL",      "COMMON_LVUP",
        "COMMON_ENCOUNT", "COMMON_GAUGECOUNT", "COMMON_CHOICE_POPUP"};

    struct LoadInfo {
        // -1 marks a free slot.
        int loadID = -1;
        bool isLoop = false;
    };

    static void Play(int id, bool is_loop);
    static void Play(const std::string& key, bool is_loop);
    static void Stop() { Instance()->_Stop(); }
    static void SetVolume(float volume) { Instance()->_SetVolume(volume); }
    // Does the same as Stop; the slots themselves are set up in Awake.
    static void Initialize() { Instance()->_Stop(); }
    static void PlayReq(const SoundSEMasterInfo& mast, bool isLoop) {
        Instance()->LoadReq(mast, isLoop, true);
    }

    bool IsInitialized() const { return m_Initialize; }
    float volume = 1.0f;

    // For tests and tools: the slot's state.
    int GetSlotSoundID(int slot) const { return m_SoundID[static_cast<size_t>(slot)]; }
    // slot must lie within 0 to SE_SOURCE_NUM - 1, as the index is not checked.
    int GetSlotPlayReq(int slot) const { return m_PlayReq[static_cast<size_t>(slot)]; }
    engine::AudioSource* GetSource(int slot) const { return m_Src[static_cast<size_t>(slot)].Get(); }
    // Returns -1 when no slot holds the sound.
    int FindSlot(int soundID) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void LoadReq(const SoundSEMasterInfo& mast, bool isLoop, bool play);
    void _Stop();
    void _SetVolume(float v);

    std::array<engine::Ref<engine::AudioSource>, SE_SOURCE_NUM> m_Src;
    std::array<LoadInfo, SE_SOURCE_NUM> m_LoadInfo{};
    std::array<int, SE_SOURCE_NUM> m_SoundID{};
    // Requests waiting for Update; preloading leaves it at 0.
    std::array<int, SE_SOURCE_NUM> m_PlayReq{};
    std::array<uint64_t, SE_SOURCE_NUM> m_LastUse{};  // request order, to reuse the stalest slot
    // Raised before each use, so a later request always has the higher stamp.
    uint64_t m_UseCounter = 0;
    bool m_Initialize = false;
};
