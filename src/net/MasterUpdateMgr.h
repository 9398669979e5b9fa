#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

class WebAct;

// Brings the seventeen master-data sets up to date, one after another: each set is read from the
// enciphered cache of the current version when it is there, else fetched, written to the cache
// and read back from it, then handed to its data manager. Lives in the scene that started it.
class MasterUpdateMgr : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(MasterUpdateMgr)
public:
    enum class eType : int {
        None = -1,
        Area = 0,
        Arena = 1,
        Battle = 2,
        Event = 3,
        Farm = 4,
        Home = 5,
        Item = 6,
        Monster = 7,
        Player = 8,
        Quest = 9,
        RaidBoss = 10,
        Sound = 11,
        Summon = 12,
        Mission = 13,
        PayService = 14,
        Tutorial = 15,
        User = 16,
        Num = 17,
    };
    enum class eState : int { None = -1, Init = 0, Download = 1, Load = 2, End = 3 };

    // Maps a set's reply text and applies it; false when the text is not the set's record.
    using SetFunc = std::function<bool(std::string_view json)>;

    // Takes the current instance or makes one (on an object "MasterMgr"), and starts it once.
    static void Initialize(int ver);
    void Init(int ver);
    static bool isReady();
    static float GetProgress();
    // Every set is fetched again from now on, cache or not (developer menu).
    static void SetForceDownload() { s_ForceUpdate = true; }
    // Tests only: a run that fetches only what its cache lacks.
    static void ResetForTesting() { s_ForceUpdate = false; }

    static const char* TypeName(eType type);
    // The cache file name of a set: "Mast" + the set name + "_" + the version.
    static std::string GetLocalPath(eType type, int ver);

    static MasterUpdateMgr* GetInstance() { return s_Inst.Get(); }
    eState GetState() const { return m_State; }
    eType GetType() const { return m_Type; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartDownload();
    void OnDownloaded();
    void LoadFromCache();
    // Ends the update with the general error dialog, whose button leads back to the title.
    void Fail(const std::string& why, int code);

    static inline engine::Ref<MasterUpdateMgr> s_Inst;
    static inline bool s_ForceUpdate = false;

    std::map<eType, SetFunc> m_SetFuncMap;
    engine::Ref<WebAct> m_WebAct;
    eType m_Type = eType::None;
    eState m_State = eState::None;
    int m_Ver = -1;
    bool m_Refetched = false;  // the current set's damaged cache was fetched again already
};
