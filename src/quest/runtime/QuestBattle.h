#pragma once

#include <string>
#include <vector>

#include "battle/scene/BattleResultInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "frame/ActMode.h"

class BattleMonsterInfoList;
class BattleResultController;

// Hosts one battle inside a quest: sets the battle up, writes its outcome back into the quest and
// shows the result of a win.
class QuestBattle : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestBattle)
public:
    enum class eMode : int { Battle = 0, Result = 1, End = 2 };

    // Minimum frames (at time scale 1) a won battle stays on its result.
    static constexpr float kResultMinFrames = 30.0f;
    // Experience rates in percent.
    static constexpr int kBaseExpRate = 100;
    static constexpr int kSupporterSlot = 4;

    // Templates of the battle manager and of the result screen; empty builds them in code.
    std::string m_BattleMgrPref;
    std::string m_ResultPref;

    void StartBattle(int enemy_party_id, int enemy_party_reward_id, int skillboost_finish_battle_count);
    bool IsEnd() const;
    bool IsWin() const;
    bool IsFinishWithSkillBoost() const;

    bool HasMode() const { return m_ModeStarted; }
    eMode GetMode() const { return m_ActMode.GetMode(); }
    const BattleResultInfo& GetResultInfo() const { return resultInfo; }
    BattleResultController* GetResultController() const { return resultController.Get(); }

    // 100 plus the unit's enabled battle-win experience bonuses; 0 for the supporter's slot and
    // an empty one.
    static int CalcExpRate(const BattleMonsterInfoList& units, int slot);
    // The experience a member takes: at least 1 before the quest's rate, integer steps truncating.
    static int CalcExpGain(int battleExp, int skillBoostExpBonus, int rate, float questMonsterExpRate);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ActExec(eMode mode, ActModeBase::eActID act);
    void BuildUnits(int enemy_party_id);
    void Result_CalcReward();
    void Result_CalcReward_Exp();
    void Result_UpdatePlayerInfo();
    void Result_OpenResultView();
    void RemoveStage();

    engine::Ref<engine::GameObject> m_BattleMgrObj;
    ActMode<eMode> m_ActMode;
    bool m_ModeStarted = false;
    int m_SubMode = 0;
    float m_CntFlt00 = 0.0f;
    engine::Ref<BattleResultController> resultController;
    BattleResultInfo resultInfo;
    // The battle stage's scene roots this host made; they go with it.
    std::vector<engine::Ref<engine::GameObject>> m_StageRoots;
};
