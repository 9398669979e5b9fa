#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "frame/GlobalMgr.h"

class BattleMgrInfo;
class BattleMain;
class BattleCamera;
class BattleBG;
namespace engine {
class Camera;
}

// The running battle's manager: its scene roots, camera, fader and background, the director it
// creates, the switch between normal and skip speed, and the end, win and skill-boost flags its
// host polls. Its operations are class-level; the settings of the next battle live in
// BattleMgrInfo, so a host may set them before a battle exists, and calls made while none exists
// are harmless.
class BattleMgr : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleMgr)
public:
    // The stages of the test battles, (map id, map option id), in order.
    static constexpr int kTestMapNum = 15;
    static constexpr int kTestMapTable[kTestMapNum][2] = {{1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1},
                                                          {6, -1}, {7, -1}, {9, 1},  {9, 2},  {9, 3},
                                                          {9, 4},  {9, 5},  {9, 6},  {9, 7},  {9, 8}};

    BattleMgr() = default;
    ~BattleMgr() override;

    // Templates of the battle root and of the fader; empty builds them in code.
    std::string m_BattleMainPref;
    std::string m_FaderPref;
    bool m_BattleSkipFlag = false;
    float normalTimeScale = 1.2f;
    float skipTimeScale = 3.0f;

    // Registers this manager when none is (for a battle run without a scene object); false when
    // another one already is.
    bool RegisterInstance();

    static BattleMgr* GetInstance() { return s_pInst; }

    static bool IsEnd() { return s_pInst ? s_pInst->m_BattleEndFlag : true; }
    static bool IsWin() { return s_pInst ? s_pInst->m_BattleWinFlag : true; }
    static bool IsFinishWithSkillBoost() { return s_pInst ? s_pInst->m_SkillBoostFinishFlag : false; }
    static void SetBattleEnd(bool win_flag);
    static void SetSkillBoostFinishFlag(bool skillboost_finish_flag) {
        if (s_pInst) s_pInst->m_SkillBoostFinishFlag = skillboost_finish_flag;
    }

    static BattleMain* GetBattleMain();
    static engine::GameObject* GetTop3DObject();
    static engine::GameObject* GetTop2DObject();
    static engine::GameObject* GetTopCanvasObject();
    static engine::Camera* GetCamera();
    static BattleCamera* GetBattleCamera();
    static BattleBG* GetBattleBG();
    // True lifts the black cover at once, false shows it fully opaque.
    static void SetVisible(bool visible);
    static void Init() {}

    // GlobalMgr's record; without a GlobalMgr (headless runs) one record of the process.
    static BattleMgrInfo* GetBattleMgrInfo();
    static void SetMapID(int map_id);
    static int GetMapID();
    static void SetMapOptionID(int map_option_id);
    static int GetMapOptionID();
    static eQuestMotifID GetMapMotifID() { return static_cast<eQuestMotifID>(GetMapID() - 1); }
    static void SetItemEnabled(bool enabled);
    static bool GetItemEnabled();
    static void SetContinueEnabled(bool enabled);
    static bool GetContinueEnabled();
    // Stored as at least 0.
    static void SetEnemyDamageRate(float damage_rate);
    static float GetEnemyDamageRate();
    static float GetTimeScale();
    static float GetDeltaTime();
    // The battle test scene is the one running (scene Battle).
    static bool IsTestMode() { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Battle; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyTimeScale();
    void Unregister();

    static inline BattleMgr* s_pInst = nullptr;

    bool m_BattleEndFlag = false;
    bool m_BattleWinFlag = false;
    bool m_SkillBoostFinishFlag = false;
    bool m_Registered = false;

    engine::Ref<engine::GameObject> m_BattleRoot;
    engine::Ref<BattleMain> m_BattleMain;
    engine::Ref<engine::GameObject> m_Top3DObject;
    engine::Ref<engine::GameObject> m_Top2DObject;
    engine::Ref<engine::GameObject> m_TopCanvasObject;
    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<BattleCamera> m_BattleCamera;
    // The black cover over the battle while it loads.
    engine::Ref<engine::GameObject> m_Fader;
    engine::Ref<BattleBG> m_BattleBG;
};
