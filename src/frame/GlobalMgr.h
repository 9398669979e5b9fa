#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

class BattleMgrInfo;

// The map theme of the running quest.
enum class eQuestMotifID : int {
    Grass = 0,
    Forest = 1,
    Ice = 2,
    Sand = 3,
    Mountain = 4,
    Cave = 5,
    InTheSea = 6,
    OnTheSea = 7,
    Arena = 8,
    Max = 9,
};

// The one application-wide owner that outlives every scene: the scene table and scene changes,
// the value carried into the next scene, the server clock and the battle hand-over record.
class GlobalMgr : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(GlobalMgr)
public:
    enum class eSceneID : int {
        Boot = 0,
        SceneLoader = 1,
        Title = 2,
        CharaMake = 3,
        Home = 4,
        Quest = 5,
        Battle = 6,
        Farm = 7,
        RaidBossBattle = 8,
        ArenaBattle = 9,
        DebugMenu = 10,
        TestNetwork = 11,
        AssetBundleViewer = 12,
        DebugRaidBossBattle = 13,
        DebugArenaBattle = 14,
        QuestDataPrefabExporter = 15,
        Max = 16,
    };

    static constexpr int BASE_SCREEN_WIDTH = 1080;
    static constexpr int BASE_SCREEN_HEIGHT = 1920;
    static constexpr int EDITOR_SCREEN_WIDTH = 540;
    static constexpr int EDITOR_SCREEN_HEIGHT = 960;
    static constexpr float BASE_SCREEN_WIDTH_F = 1080.0f;
    static constexpr float BASE_SCREEN_HEIGHT_F = 1920.0f;
    static constexpr float EDITOR_SCREEN_WIDTH_F = 540.0f;
    static constexpr float EDITOR_SCREEN_HEIGHT_F = 960.0f;

    GlobalMgr();
    ~GlobalMgr() override;

    static GlobalMgr* GetInstance();

    static void ChangeScene(eSceneID scene_id, bool direct_flag = false);
    static eSceneID GetCurrentSceneID();
    static const std::string& GetSceneName(eSceneID scene_id);
    static const std::array<std::string, 16>& SceneNameTable() { return s_SceneNameBuf; }

    static void SetSceneParam(int pm);
    static int GetSceneParam();

    static void BackToTitle();
    static void QuitApplication();

    static void SetUrl(std::string storeUrl, std::string reviewUrl);
    static void OpenStore();
    static void OpenReview();
    static bool CheckValid_ReviewUrl();

    // The platform's notice that the application was opened with a URL.
    void OnOpenWithURL(std::string url) { m_OpenURL = std::move(url); }
    static void SetOpenURL(std::string url);
    static std::string GetOpenURL();

    static int GetPHPVer();
    static int GetCacheMgrVer();
    static int GetScreenWidth();
    static int GetScreenHeight();

    static BattleMgrInfo* GetBattleMgrInfo();
    static void SetBattleMgrInfo(std::unique_ptr<BattleMgrInfo> info);

    static void SetMotifID(eQuestMotifID id);
    static eQuestMotifID GetMotifID();

    static void SetSkipModeFlag(bool flag);
    static bool GetSkipModeFlag();

    // The device's local time corrected by the offset to the game server's clock.
    static engine::DateTime GetNow();
    static void SetServerTime(engine::DateTime serverTime);

    static float GetTime();
    static float GetDeltaTime();
    static float GetUnscaledDeltaTime();
    static float GetDeltaFrm();
    static void SetTimeScale(float scale);
    static float GetTimeScale();

    // Developer hooks. The debug overlays' switch is a setting of the development build, off by
    // default; any other build keeps it off.
    static void SetDebugMenuEnabled(bool) {}
    static void SetDebugDisp(bool disp);
    static bool IsDebugDisp();

    // Configuration of the owner's object, read before its creation hook runs.
    std::vector<engine::Ref<engine::GameObject>> dontDestroyPrefabList;
    int m_PHPVer;
    int m_CacheMgrVer;

    // Test support: a fresh run, as after application start.
    static void ResetForTesting();

    // What the owner keeps for the run, beyond its object's life.
    struct RunFlags {
        bool onDestroy = false;  // the owner went for good: no new one is made
        bool debugDisp = false;
    };

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void _changeScene(eSceneID scene_id, bool direct_flag);

    static const std::array<std::string, 16> s_SceneNameBuf;
    static inline engine::Ref<GlobalMgr> s_pInst;

    std::string m_StoreUrl;
    std::string m_ReviewUrl;
    std::string m_OpenURL;
    engine::TimeSpan m_TimeDifferenceFromServer;
    eSceneID m_CurrentSceneID = eSceneID::Boot;
    std::unique_ptr<BattleMgrInfo> m_BattleMgrInfo;
    eQuestMotifID m_MotifID = eQuestMotifID::Forest;
    bool m_SkipModeFlag = false;
    int m_SceneParam = 0;
};
