#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/BattleMain.h"
#include "data/MasterList.h"
#include "data/PlayerMonsterInfo.h"
#include "data/RecordList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "events/ArenaMasterInfo.h"
#include "events/ArenaPlayerInfo.h"
#include "events/ArenaTransactionRecords.h"
#include "frame/ActMode.h"
#include "home/BPRecoverController.h"
#include "home/HomeBottomController.h"
#include "home/HomeTopController.h"
#include "monster/MonsterMenuBGController.h"
#include "social/EventPointRewardMasterInfo.h"

// Plays the battles of one arena event in a row: the first against the current opponent, then a
// chain battle against the next one after each win the player fights on from. Reports every
// battle, offers a grade-down after a loss and ends; the scene then goes home.
class ArenaBattleResultController;
class ArenaBattleStartEffectController;

class ArenaBattle : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(ArenaBattle)
public:
    enum class eMode : int { Battle = 0, Result = 1, End = 2 };

    // Templates; an empty or missing battle manager template builds the manager in code. Without
    // a result view the chain question is answered with stop.
    std::string m_BattleMgrPref;
    std::string m_ResultViewPref;
    std::string m_StartEffectPref = "Templates/Arena/ArenaBattleStartEffect";
    float memberNumDamageOnusParamA = 0.3f;
    float memberNumDamageOnusParamB = 0.4f;

    void StartBattle(MasterRef<ArenaEventMasterInfo> arenaEventMast);
    bool IsEnd() const { return m_Started && m_ActMode.GetMode() == eMode::End; }
    bool IsWin() const;
    bool IsFinishWithSkillBoost() const;
    bool HasMode() const { return m_Started; }
    eMode GetMode() const { return m_ActMode.GetMode(); }
    int GetSubMode() const { return m_SubMode; }
    ArenaBattleResultController* GetResultView() const { return m_ResultView.Get(); }
    ArenaBattleStartEffectController* GetStartEffect() const { return startEffectController.Get(); }
    engine::GameObject* GetBPRecover() const { return m_BPRecoverObject.Get(); }

    // 1 plus the damage bonus of each member of the working copy in this event.
    float CalcEnemyDamageRate(int eventID) const;
    static float GetPlayerMonsterEnemyDamageBonusRate(int eventID, const PlayerMonsterInfo* p_monster);

    // The result view's answer to the chain question: true fights on. Ignored outside step 1.
    void OnConfirmChainBattle(bool fightOn);
    // The working copy of the selected arena party, by slot (none for an empty slot).
    const RecordList<PlayerMonsterInfo>& GetPartyCopy() const {
        return p_player_arena_party_monster_info_buf;
    }

    // Copies each living unit's HP, AP and skill-boost points into its slot of the working copy.
    void Result_UpdatePlayerInfo();

protected:
    void Update() override;

private:
    void ExecActMode(eMode mode, ActModeBase::eActID act);
    void ExecBattleActMode(ActModeBase::eActID act);
    void ExecResultActMode(ActModeBase::eActID act);
    void Battle_PlayBattleStartEffect();
    void SetMapData();
    void CreateBattleMgr();
    void CreateMonsterData();

    void OnReport(const ReportArenaBattleTransaction::Response& response);
    void Result_OpenResultView(int arenaPoint, int baseArenaPoint, float chainBattleBonusRate,
                               float boostFinishBonusRate,
                               const std::vector<EventPointRewardMasterInfo>& pointRewardMastList,
                               const std::vector<EventPointRewardMasterInfo>& nextPointRewardMastList);
    void Result_CloseResultView(std::function<void()> onClose);
    void Result_OpenBPRecoverView(std::function<void(BPRecoverController::eResult)> onComplete);
    void Result_OpenGradeDownConfirmDialog(int gradeDownNum, std::function<void(bool)> onDecide);
    // The event-closed message; also the end of a reply the server refused with a feature code.
    void Result_OnArenaEventClose(std::function<void()> onClose, bool refused = false);

    ActMode<eMode> m_ActMode;
    bool m_Started = false;
    int m_SubMode = 0;
    BattleMain::eMode m_PrevBattleMainMode = BattleMain::eMode(0);
    engine::Ref<engine::GameObject> m_BattleMgrObject;
    engine::Ref<ArenaBattleStartEffectController> startEffectController;
    engine::Ref<ArenaBattleResultController> m_ResultView;
    engine::Ref<engine::GameObject> m_BPRecoverObject;
    MasterRef<ArenaEventMasterInfo> arenaEventMast;
    RecordList<PlayerMonsterInfo> p_player_arena_party_monster_info_buf;
};
