#pragma once

#include <array>

#include "battle/engine/BattleActionInfo.h"
#include "battle/engine/BattleRules.h"
#include "data/SkillEnums.h"
#include "engine/math/Vector3.h"

class BattleMain;

// The staging of the action being played, for the director that owns it: the call-out, the move
// to the attack position and back, the hit motions, the enemy's skill warning and the camera
// framing attacker and targets. It works on the director's models and shown unit table.
class BattleAttackStaging {
public:
    explicit BattleAttackStaging(BattleMain& main) : m_Main(main) {}
    BattleAttackStaging(const BattleAttackStaging&) = delete;
    BattleAttackStaging& operator=(const BattleAttackStaging&) = delete;

    int m_DemoMove_MonsterIdx = -1;
    int m_DemoMove_TargetIdx = -1;
    engine::Vector3 m_DemoMove_TgtPos;
    float m_DemoMove_TgtAngY = 0.0f;
    int m_DemoMove_State = 0;
    float m_DemoMove_Flt00 = 0.0f;
    eActiveSkillTarget m_DemoMove_TargetType = eActiveSkillTarget::Enemy;
    eActiveSkillActionType m_DemoMove_ActionType = eActiveSkillActionType::Attack;
    int m_DemoMove_SkillID = 0;
    engine::Vector3 m_DemoMove_AttackTgtPos;
    int m_DemoMove_AttackStartFrame = 0;
    int m_DemoMove_AttackHitFrame = 0;
    std::array<bool, BattleRules::kUnitNum> m_DemoMove_DamageMotionFlagBuf{};

    void DemoMove_Init();
    void DemoMove_ActionStart(int monster_idx);
    void DemoMove_ActionCancelStart(int monster_idx);
    void DemoMove_AttackStart(const BattleActionInfo& a);
    void DemoMove_AttackStartCore(int monster_idx, int tgt_idx, eActiveSkillTarget tgt_type, int skill_id,
                                  int skill_level, bool is_chase);
    bool DemoMove_AttackFwd();
    void DemoMove_AttackHit(int tgt_idx);
    bool DemoMove_AttackWait();
    void DemoMove_ActionEnd();
    void DemoMove_AttackBack();
    void DemoMove_WarningStart(int monster_idx);
    bool DemoMove_WarningkWait();
    void DemoMove_WarningkEnd();
    void DemoMove_Attack_UpdateMonsterModelVisible(bool isMonsterPlayer, bool isTargetEnemy,
                                                   bool isAttackSkill);
    void DemoCamera_MultiTarget(bool isMonsterEnemy, bool isTargetEnemy);
    void DemoCamera_SingleTarget(int monster_idx, int tgt_idx);

private:
    BattleMain& m_Main;
    int m_DemoMove_PrevMotionFrame = 0;
    bool m_DemoMove_IsBoostedCallOut = false;
};
