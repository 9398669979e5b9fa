#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "battle/engine/BattleRules.h"
#include "data/eBattleEffect.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "frame/ActMode.h"

class BattleMonsterMdl;

class BattleAttackStaging;

// The battle root component: the director that owns the battle's rules. The rules hold the unit
// tables and compute each turn as action records; the director runs the battle's modes on screen,
// takes the commands and plays those records back. Its rules tell the running BattleMgr when a
// turn finished the battle in skill boost.
class BattleMain : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleMain)
    // Made first and gone last: every other part of the director reads the unit tables.
    BattleRules m_Rules;

public:
    using eChangeHPType = BattleRules::eChangeHPType;
    using eChangeHPAdditionalInfo = BattleRules::eChangeHPAdditionalInfo;
    static constexpr int kUnitNum = BattleRules::kUnitNum;
    static constexpr int kSideNum = BattleRules::kSideNum;
    static constexpr int kEnemyStart = BattleRules::kEnemyStart;

    BattleMain();
    ~BattleMain() override;

    // The rules of this battle: unit tables, commands, turn resolution.
    BattleRules& Rules() { return m_Rules; }
    const BattleRules& Rules() const { return m_Rules; }
    BattleAttackStaging& Staging() const { return *m_Staging; }

    // ===== Forwards: the calls other code makes on the battle root, handed to its rules or staging =====
    void SetMonsterData(std::vector<std::unique_ptr<BattleMonsterInfo>> p_player_monster_buf,
                        std::vector<std::unique_ptr<BattleMonsterInfo>> p_enemy_monster_buf) {
        m_Rules.SetMonsterData(std::move(p_player_monster_buf), std::move(p_enemy_monster_buf));
    }
    void SetItemData(int index, int num) { m_Rules.SetItemData(index, num); }
    BattleItemData* GetBattleItemData(int index) { return m_Rules.GetBattleItemData(index); }
    int GetBattleItemDataCount() const { return m_Rules.GetBattleItemDataCount(); }
    bool IsLose() const { return m_Rules.IsLose(); }
    // The staging's reset of every model's pose (a test sets the pose up through it).
    void DemoMove_Init();
    // ===== end of the forwards =====

    // ===== Director =====
    enum class eMode : int {
        Init = 0,
        Start = 1,
        TurnStart = 2,
        EnemySkillWarning = 3,
        CommandSelect = 4,
        CommandConfirm = 5,
        MonsterInfo = 6,
        CalcAction = 7,
        PlayAction = 8,
        TurnEnd = 9,
        Result = 10,
    };

    // A party layout: one point per unit, for parties whose tallest unit is at least as high.
    struct DoravazUzuroInfo {
        float m_monsterHeight = 0.0f;
        engine::Vector3 m_cameraPos;
        engine::Vector3 m_cameraAngle;
        std::vector<engine::Vector2> m_monsterPosList;
    };

    ActMode<eMode> m_ActMode;
    bool m_IsActPause = false;
    float m_monsterPosOriginZ = 8.0f;
    float m_monsterPosInterval = 4.0f;
    float m_monsterHPBarPosOffsetY = -0.25f;
    float m_monsterAttackOffsetZ = 1.5f;
    std::vector<DoravazUzuroInfo> m_doravazUzuroInfoList;
    DoravazUzuroInfo m_playerPartyInfo;
    DoravazUzuroInfo m_enemyPartyInfo;
    float ActionIntervalFrame = 20.0f;
    // How long the refusals of a turn in which no unit acts stay up together, in counted frames.
    float IdleTurnFrame = 40.0f;
    bool m_TestModeFlag = false;
    std::array<std::unique_ptr<BattleMonsterMdl>, kUnitNum> m_MonsterMdlBuf;
    int m_SelectTargetIdx = 0;
    bool m_SkillBoostFlag = false;
    std::vector<int> m_WarningIdxList;
    int m_PlayAction_ActionIndex = 0;
    bool m_PlayAction_MessageFlag = false;
    int m_PlayAction_SkillAttackCount = 0;
    int m_PlayAction_SkillBoostCount = 0;
    // No unit acts in the turn being played: its refusals are shown together, without close-ups.
    bool m_PlayAction_IdleTurn = false;
    float m_Result_BGMVolume = 1.0f;
    int m_SubMode = 0;
    int m_Cnt00 = 0;
    float m_CntFlt00 = 0.0f;

    eMode GetActMode() const { return m_ActMode.GetMode(); }
    void PauseActExec() { m_IsActPause = true; }
    void ResumeActExec() { m_IsActPause = false; }
    // The director's frames ran since the battle began (tests, tools).
    bool IsDirectorRunning() const { return m_DirectorStarted; }

    void SetMonsterModelVisible(bool playerVisible, bool enemyVisible);
    void SetMonsterModelVisible(int monster_idx, bool visible);
    void UpdateMonsterBuffView(int monster_idx, eBuffType buff_type, int turn_cnt, int param_a, int param_b,
                               int param_c);
    void UpdateMonsterBuffView(int monster_idx);
    BattleMonsterMdl* GetMonsterMdl(int monster_idx) const {
        return monster_idx >= 0 && monster_idx < kUnitNum
                   ? m_MonsterMdlBuf[static_cast<size_t>(monster_idx)].get()
                   : nullptr;
    }

    // Stage.
    void InitMonsterModel();
    void SetSelectMonsterPos();
    engine::Vector3 GetDoravazUzuroOrigin(bool is_enemy) const;
    const DoravazUzuroInfo* FindDoravazUzuroInfo(int monster_num, float max_height) const;
    void PlaceParty(bool is_enemy, const DoravazUzuroInfo& layout);
    void UpdateMonsterBuffEffect(int monster_idx, eBuffType buff_type);
    void UpdateMonsterBuffEffect(int monster_idx);
    // The layouts a battle scene uses unless its editor data gives others.
    static std::vector<DoravazUzuroInfo> DefaultDoravazUzuroInfoList();

    // Playback.
    void PlayAction_Exec();
    void PlayAction_All(const BattleActionInfo& a);
    void PlayAction_Miss(const BattleActionInfo& a);
    void PlayAction_Cancel(const BattleActionInfo& a);
    void PlayAction_StartAction(const BattleActionInfo& a);
    void PlayAction_EndAction(const BattleActionInfo& a);
    void PlayAction_APConsume(const BattleActionInfo& a);
    void PlayAction_ChangeHP(const BattleActionInfo& a);
    void PlayAction_ChangeAP(const BattleActionInfo& a);
    void PlayAction_ChangeSkillBoostPoint(const BattleActionInfo& a);
    void PlayAction_Attack(const BattleActionInfo& a);
    void PlayAction_Heal(const BattleActionInfo& a);
    void PlayAction_Buff(const BattleActionInfo& a);
    void PlayAction_EraseBuff(const BattleActionInfo& a);
    void PlayAction_ChangeHPMax(const BattleActionInfo& a);
    void PlayAction_ChangeAPMax(const BattleActionInfo& a);
    void PlayAction_Dead(const BattleActionInfo& a);
    void PlayActionDisp_ChangeHP(int tgt_idx, int add_value, eChangeHPType type,
                                 eChangeHPAdditionalInfo additional_info_0,
                                 eChangeHPAdditionalInfo additional_info_1);
    void PlayActionDisp_ChangeAP(int tgt_idx, int add_value);
    void PlayActionDisp_UpdateStatus(int tgt_idx);
    void PlayActionDisp_UpdateStatusMax(int tgt_idx);
    void PlayActionDisp_Damage(int tgt_idx, const BattleMonsterInfo* p_tgt_monster, bool is_reaction);
    void PlayActionDisp_ChangeMotion(int tgt_idx, int mtn_idx);
    void PlayActionDisp_DispPassiveSkillEffectGuide(int action_index, std::function<void()> onHide);
    bool PlayActionDisp_IsEffectFinished() const;
    void PlayAction_UpdateMonsterFollowUIPosition();
    void PlayAction_CreateHitEffect(int tgt_idx, eBattleEffect effect);

    // Command selection.
    void UpdateMonsterSelectSkillInfoUI(int monster_idx, bool is_update_animation_play);
    void CommandSelect_InitActionButton(int player_idx);
    void SetUIMode_SkillSelect();
    void SetUIMode_EnemySelect();
    void SetUIMode_PlayerSelect();
    void SetUIMode_CommandConfirm();
    void CommandConfirm_ResetPlayerCommand();
    void MonsterInfo_OnChangeTarget();
    void MonsterInfo_SelectPrevMonster();
    void MonsterInfo_SelectNextMonster();
    bool MonsterInfo_IsIndexAvailable(int index) const;

protected:
    void Start() override;
    void Update() override;

private:
    void ActExec(eMode mode, ActModeBase::eActID act);
    void Mode_Init(ActModeBase::eActID act);
    void Mode_Start(ActModeBase::eActID act);
    void Mode_TurnStart(ActModeBase::eActID act);
    void Mode_EnemySkillWarning(ActModeBase::eActID act);
    void Mode_CommandSelect(ActModeBase::eActID act);
    void Mode_CommandConfirm(ActModeBase::eActID act);
    void Mode_MonsterInfo(ActModeBase::eActID act);
    void Mode_CalcAction(ActModeBase::eActID act);
    void Mode_PlayAction(ActModeBase::eActID act);
    void Mode_TurnEnd(ActModeBase::eActID act);
    void Mode_Result(ActModeBase::eActID act);
    void InitUI();
    void RestoreSelectedCommands();
    void CommandSelect_Commit();
    bool CommandPanelSelectable(int slot) const;
    // Adds this frame's counted frames to m_CntFlt00 and tells whether `frames` are reached.
    bool WaitCountedFrames(float frames);
    bool m_DirectorStarted = false;
    std::unique_ptr<BattleAttackStaging> m_Staging;
};
