#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/PlayerInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Result.h"
#include "frame/FSM.h"
#include "frame/GlobalMgr.h"
#include "quest/runtime/QuestEventScript.h"
#include "quest/runtime/QuestEventSpeechData.h"
#include "quest/runtime/QuestMainInfo.h"
#include "quest/runtime/QuestMapData.h"
#include "quest/runtime/QuestPartyData.h"
#include "quest/runtime/QuestVector2Int.h"
#include "quest/runtime/TiledMapData.h"

namespace engine {
class Camera;
}
class QuestEventExecutor;
class QuestObjectEntity;
class QuestObjectEvent;
struct QuestMasterInfo;

// The controller of the quest scene: loads the quest, sets up map, objects, executor and HUD, and
// drives the quest turn by turn.
class QuestMain : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestMain)
public:
    static constexpr float FADE_SEC = 0.25f;
    static constexpr float CAM_UPDATE_RATE = 0.2f;
    // Seconds of unscaled time before the search-start animation appears, and its length.
    static constexpr float kSearchStartDelaySec = 0.45f;
    static constexpr float kSearchStartSec = 1.0f;
    static constexpr unsigned kNoWard = 0xFFFFFFFFu;

    // The back-key handler that opens the quest menu while the turn waits for a route; a type of
    // its own, so it is found on the stack under whatever was pushed over it.
    struct MenuOpenBackHandler {
        std::function<void()> call;
        void operator()() const {
            if (call) call();
        }
    };
    static bool IsMenuOpenBackHandler(const std::function<void()>& handler) {
        return handler.target<MenuOpenBackHandler>() != nullptr;
    }

    // The scene's objects, set by the scene builder before the first frame.
    engine::Ref<engine::GameObject> canvasFull, canvasTop, canvasBottom;
    engine::Ref<engine::Camera> cameraFull, cameraTop, cameraBottom;
    engine::Ref<engine::GameObject> objSea;
    std::string prefRT = "Templates/Model/QuestRT";

    QuestMainInfo& MainInfo() { return m_MainInfo; }

    // Activates or deactivates the map view: map, objects, sea, inset view and the three cameras.
    void SetActiveChildren(bool is_active);

    // --- turn rules ---
    bool IsMoveEnd() const;
    bool BeginEvent();
    static QuestObjectEntity* CreateEventEntity(const std::string& name, QuestObjectGenerator& obj_gen,
                                                const std::string& event_name);
    void InitEncounterMoveCount();
    void CalcEncounter();
    void CheckMotifID();
    void UpdateRT();
    void ChangeBGModel(unsigned id);
    void SuppoerterLvOffset();
    // Damage of the terrain under the player; true when any was dealt.
    bool ApplyMoveDamage();
    static void ResetMonsterStatus(PlayerInfo& pl_info, bool is_reset_skillboost);
    // Each builder first drops whatever stands before the first "<"; `name` names the text in
    // errors. The map's encounter, motif and ward layers become indexes into their tile sets and
    // its "__UniqueCollision" cells overwrite "__Collision"; the script takes the snapshot's flags
    // and triggers when a quest is being resumed.
    static engine::Result<TiledMapData> LoadTiledMapData(std::string_view tmx, std::string_view name = "map");
    static engine::Result<QuestEventScript> LoadEventScript(std::string_view esx,
                                                            std::string_view name = "event");
    static engine::Result<QuestEventSpeechData> LoadEventSpeechData(std::string_view etx,
                                                                    std::string_view name = "speech");
    // The value the encounter count draw gives for one random number r in [-30, 29].
    static int EncounterMoveCount(int r, int encounter_rate_bonus, int encounter_move_count);

    // --- what tests and the HUD read ---
    // The state's name ("Load", "CalcPlayer", ...), or "" before the first.
    std::string_view StateName() const;
    int Turn() const { return m_Turn; }
    int EncounterMoveCount() const { return m_EncounterMoveCount; }
    void EncounterMoveCount(int count) { m_EncounterMoveCount = count; }
    int EncounterBattleIdx() const { return m_EncounterBattleIdx; }
    GlobalMgr::eSceneID NextSceneID() const { return m_NextSceneID; }
    QuestObjectEntity* Encounter() const { return m_Encounter; }
    QuestObjectEntity* MoveDamage() const { return m_MoveDamage; }
    QuestEventExecutor* EventExec() const { return m_EventExec.Get(); }
    const PlayerInfo* TmpPlayerInfo() const { return m_TmpPlayerInfo.get(); }
    int SupporterLv() const { return m_SupporterLv; }
    bool SupporterLvLimitFlg() const { return m_SupporterLvLimitFlg; }
    unsigned WardIdx() const { return m_WardIdx; }
    int RTBuildCount() const { return m_RTBuildCount; }
    bool IsMoveSkip() const { return m_IsMoveSkip; }
    // Why the quest could not start (bundle, script or map textures), or "" while it runs.
    const std::string& LoadError() const { return m_LoadError; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    using Case = FSM::Case;
    using State = void (QuestMain::*)(Case);

    template <State S>
    FSM::StateFunc Of() {
        return FSM::StateFunc::Of<S>(this);
    }
    template <State S>
    bool Is() const {
        return m_FSM.Curr() == FSM::StateFunc::Of<S>(const_cast<QuestMain*>(this));
    }

    void State_Load(Case c);
    void State_LoadTex(Case c);
    void State_Init(Case c);
    void State_Entry(Case c);
    void State_TriggerEvent(Case c);
    void State_Prepare(Case c);
    void State_SupportLv(Case c);
    void State_SearchStart(Case c);
    void State_CalcPlayer(Case c);
    void State_CalcOther(Case c);
    void State_MovePlayer(Case c);
    void State_MoveOther(Case c);
    void State_MoveAnimation(Case c);
    void State_CheckEvent(Case c);
    void State_ExecEvent(Case c);
    void State_MoveDamage(Case c);
    void State_Goal(Case c);
    void State_Retire(Case c);
    void State_FriendRequest(Case c);
    void State_RaidBossDescription(Case c);
    void State_End(Case c);
    void State_LoadFailed(Case c);

    void SetUp();
    void SaveSnapshot();
    // Tells the player the quest cannot start and leads back to Home.
    // `content`: the quest's own data is faulty, not its transfer.
    void FailLoad(std::string why, bool content = false);
    // A message with OK; `onOK` runs when it closes, or at once without a message window.
    void OpenNotice(const std::string& text, std::function<void()> onOK);
    const QuestMasterInfo* QuestMaster() const;
    static std::shared_ptr<PlayerInfo> Player();
    const TiledMapData::Layer* MapLayer(std::string_view name) const;
    QuestVector2Int PlayerTile() const;
    void EnsureBackHandler();

    QuestMainInfo m_MainInfo;
    std::shared_ptr<PlayerInfo> m_TmpPlayerInfo;
    engine::Ref<QuestEventExecutor> m_EventExec;
    QuestObjectEntity* m_Encounter = nullptr;
    QuestObjectEntity* m_MoveDamage = nullptr;
    FSM m_FSM;
    GlobalMgr::eSceneID m_NextSceneID = GlobalMgr::eSceneID::Home;
    float m_Cnt = 0.0f;
    int m_Turn = 0;
    int m_EncounterMoveCount = 0;
    int m_EncounterBattleIdx = 0;
    int m_LoadID_Asb = -1;
    unsigned m_WardIdx = kNoWard;
    eQuestMotifID m_DefaultMotifID = eQuestMotifID::Forest;
    eQuestMotifID m_MotifID = eQuestMotifID::Forest;
    QuestPartyData m_PartyData;
    std::vector<QuestObjectEntity*> m_MoveEntity;
    QuestObjectEvent* m_CurrEvent = nullptr;
    const TiledMapData::Layer* m_MotifLayer = nullptr;
    engine::Ref<engine::GameObject> m_QuestSearchStart;
    bool m_QuestSearchStartFlag = false;
    bool m_IsMoveSkip = false;
    float m_StartQuestTime = 0.0f;
    float m_SearchStartShownSec = 0.0f;
    bool m_StartQuestSoundFlag = false;
    int m_SupporterLv = 0;
    bool m_SupporterLvLimitFlg = false;
    bool m_SupporterLvTextFlg = true;

    // The quest's data as its bundle gave it; the context record points into it.
    std::unique_ptr<QuestMapData> m_MapData;
    engine::Ref<engine::GameObject> m_Result;
    engine::Ref<engine::GameObject> m_Friend;
    bool m_BackHandlerPushed = false;
    bool m_GoalFinished = false;
    bool m_SceneChanged = false;
    bool m_Resuming = false;
    int m_RTBuildCount = 0;
    std::string m_LoadError;
    bool m_LoadErrorIsContent = false;
};
