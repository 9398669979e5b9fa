// The staging of one action: the call-out, the move to the attack position, the attack motion, the
// skill's effects in flight, and the camera framing attacker and targets.
#include <algorithm>
#include <cmath>

#include "battle/engine/BattleDataManager.h"
#include "battle/engine/BattleTestModelMgr.h"
#include "battle/scene/BattleAttackStaging.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleEffectMgr.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleMonsterMdl.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "data/MonsterDataManager.h"
#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "ui/AllSE.h"
#include "ui/SoundManager.h"

using eMtnID = BattleMonsterMdl::eMtnID;

namespace {

// Enemy and RandomEnemy count as single targets. The answer decides where effects land, how the
// camera frames the action and which models are hidden.
bool IsGroupTarget(eActiveSkillTarget t) {
    return t == eActiveSkillTarget::AllEnemy || t == eActiveSkillTarget::AllMember ||
           t == eActiveSkillTarget::AllMonster;
}

// Yaw in degrees, with 0 along +Z and height ignored: a target straight along +X gives atan2(1,
// 0), which is 90, and one along -Z gives 180.
float AngleToward(engine::Vector3 from, engine::Vector3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) * engine::Mathf::Rad2Deg;
}

// Accepts a null model and then returns a null master, so callers test only the result.
MasterRef<MonsterModelMasterInfo> ModelMaster(const BattleMonsterMdl* mdl) {
    if (!mdl) return nullptr;
    return MonsterDataManager::Instance()->GetMonsterModelMasterInfo(mdl->m_MdlID.monsterModelCategory,
                                                                     mdl->m_MdlID.generation);
}

}  // namespace

// Puts the stage back to its neutral state before an action. Every slot's damage flag is cleared,
// even without a model; every model returns to its select position, but only living units are
// turned, shown and set idling.
void BattleAttackStaging::DemoMove_Init() {
    for (int i = 0; i < BattleRules::kUnitNum; ++i) {
        BattleMonsterMdl* mdl = m_Main.GetMonsterMdl(i);
        m_DemoMove_DamageMotionFlagBuf[static_cast<size_t>(i)] = false;
        if (!mdl) continue;
        mdl->SetSelectPos();
        const BattleMonsterInfo* u = m_Main.Rules().m_MonsterInfoBuf[i];
        if (u && u->IsAlive()) {
            // The first side faces along +Z and the other the opposite way, so the two sides look
            // at each other.
            mdl->SetAngY(i < BattleRules::kSideNum ? 0.0f : 180.0f);
            m_Main.SetMonsterModelVisible(i, true);
            // A model already idling is left alone instead of being sent through ChangeMotion
            // again.
            if (mdl->GetCurrentMotionID() != eMtnID::Idle) mdl->ChangeMotion(eMtnID::Idle, false);
        }
    }
}

// The reset comes first, so whatever the previous action left behind in positions, facing and
// visibility does not carry into this one.
void BattleAttackStaging::DemoMove_ActionStart(int monster_idx) {
    DemoMove_Init();
    BattleUICommandSelect::SetMonsterActionTurn(monster_idx, true);
}

// Stages an action that does not go ahead: the actor plays its bad-condition idle, the camera
// frames it and every other model is hidden. The index is stored so that DemoMove_ActionEnd can
// clear the right turn marker.
void BattleAttackStaging::DemoMove_ActionCancelStart(int monster_idx) {
    BattleMonsterMdl* mdl = m_Main.GetMonsterMdl(monster_idx);
    if (mdl) mdl->ChangeMotion(eMtnID::IdleBad, false);
    m_DemoMove_MonsterIdx = monster_idx;
    // DemoMove_AttackWait takes 0.1 off per call, so this holds for about twenty calls if it is
    // polled next, twice the pause after a normal attack.
    m_DemoMove_Flt00 = 2.0f;
    if (BattleCamera* cam = BattleMgr::GetBattleCamera(); cam && mdl) {
        cam->SetCameraOffset(mdl->GetPos(), {0, 0, 0}, monster_idx >= BattleRules::kEnemyStart);
        cam->UpdatePosition_BattleDemo_Skill(mdl);
    }
    for (int i = 0; i < BattleRules::kUnitNum; ++i) m_Main.SetMonsterModelVisible(i, i == monster_idx);
}

// Unpacks the action's generic values: 0 is the target type, 1 the skill, 2 its level, and any
// non-zero 3 marks a chase attack.
void BattleAttackStaging::DemoMove_AttackStart(const BattleActionInfo& a) {
    DemoMove_AttackStartCore(a.m_OwnerMonsterIdx, a.m_TargetMonsterIdx,
                             static_cast<eActiveSkillTarget>(a.m_ActionValue0), a.m_ActionValue1,
                             a.m_ActionValue2, a.m_ActionValue3 != 0);
}

// Records the action, works out where the actor will stand and starts the call-out. The actor is
// not moved here: DemoMove_AttackFwd applies the stored position and angle once the call-out has
// ended.
void BattleAttackStaging::DemoMove_AttackStartCore(int monster_idx, int tgt_idx, eActiveSkillTarget tgt_type,
                                                   int skill_id, int skill_level, bool is_chase) {
    m_DemoMove_MonsterIdx = monster_idx;
    m_DemoMove_TargetIdx = tgt_idx;
    m_DemoMove_TargetType = tgt_type;
    m_DemoMove_SkillID = skill_id;
    auto skill = BattleSkillInfo::Create(skill_id, skill_level);
    m_Main.m_PlayAction_SkillAttackCount = skill ? skill->m_AttackCount() : 0;
    const BattleMonsterInfo* u = m_Main.Rules().m_MonsterInfoBuf[monster_idx];
    // A chase attack never gets the boosted call-out, even when its owner is boosted.
    m_DemoMove_IsBoostedCallOut = u && u->m_IsSkillBoost && !is_chase;

    BattleMonsterMdl* mdl = m_Main.GetMonsterMdl(monster_idx);
    BattleMonsterMdl* tgt = m_Main.GetMonsterMdl(tgt_idx);
    engine::Vector3 pos = mdl ? mdl->GetPos() : engine::Vector3();
    float ang = mdl ? mdl->GetAngY() : 0.0f;
    const bool attack = skill && skill->m_ActionType() == eActiveSkillActionType::Attack;
    if ((tgt_type == eActiveSkillTarget::Enemy || tgt_type == eActiveSkillTarget::RandomEnemy) && tgt &&
        mdl) {
        // Stands the actor in front of the target, clear of its body and at the actor's own scaled
        // reach: a target size of 2, a short attack Z of 1.5 and a scale of 2 give 2 + 1.5 x 2 = 5
        // units. The actor keeps its current angle.
        pos = tgt->GetPos() +
              tgt->GetFwdVec() * (tgt->m_Size.x + BattleTestModelMgr::GetModelShortAttackZ(mdl->m_MdlID) *
                                                      mdl->m_InitScale.z);
    } else if (tgt_type == eActiveSkillTarget::AllEnemy && attack) {
        // Only an attack on the whole opposing side goes to this shared origin; a non-attack skill
        // with the same target type takes the step forward below.
        pos = m_Main.GetDoravazUzuroOrigin(monster_idx >= BattleRules::kEnemyStart);
    } else if (mdl) {
        // Everything else, including a single-enemy skill whose target has no model, takes a short
        // step ahead.
        pos = mdl->GetPos() + mdl->GetFwdVec() * m_Main.m_monsterAttackOffsetZ;
        // The angle is measured from the new position, not the old one. A unit targeting itself
        // has no direction to turn to, and a group has no single one.
        if (tgt && tgt_idx != monster_idx && !IsGroupTarget(tgt_type)) ang = AngleToward(pos, tgt->GetPos());
    }
    m_DemoMove_ActionType = skill ? skill->m_ActionType() : eActiveSkillActionType::Attack;
    // From here on the stored values drive the staging; state 0 with a zero timer makes the next
    // DemoMove_AttackFwd call begin with the call-out wait.
    m_DemoMove_TgtPos = pos;
    m_DemoMove_TgtAngY = ang;
    m_DemoMove_State = 0;
    m_DemoMove_Flt00 = 0.0f;
    m_DemoMove_PrevMotionFrame = 0;

    // A boosted action gets the call-out even if its skill is weak or could not be created;
    // otherwise the skill must exist and not be weak.
    if (m_DemoMove_IsBoostedCallOut || (skill && !skill->IsWeak())) {
        if (!m_DemoMove_IsBoostedCallOut) SoundManager::PlaySE(AllSE::BATTLE_SKILLWINDOW, false);
        if (mdl) mdl->ChangeMotion(eMtnID::Attack01, true);
        if (BattleCamera* cam = BattleMgr::GetBattleCamera(); cam && mdl) {
            cam->SetCameraOffset(mdl->GetPos(), {0, 0, 0}, monster_idx >= BattleRules::kEnemyStart);
            cam->UpdatePosition_BattleDemo_Skill(mdl);
        }
        // The two flags stand for the two sides, so only the actor's side stays visible during the
        // call-out.
        m_Main.SetMonsterModelVisible(monster_idx < BattleRules::kSideNum,
                                      monster_idx >= BattleRules::kEnemyStart);
    } else {
        // With no call-out the timer starts already full, so DemoMove_AttackFwd passes its time
        // check on the first call and waits only for a running animation.
        m_DemoMove_Flt00 = 1.0f;
        m_Main.SetMonsterModelVisible(true, true);
    }
}

// Polled until it returns true. State 0 waits out the call-out and then sets up position, camera,
// motion and effect timing; state 1 launches the effects and waits for the hit frame; state -1
// means the hit is due, and further calls simply return true.
bool BattleAttackStaging::DemoMove_AttackFwd() {
    BattleMonsterMdl* mdl = m_Main.GetMonsterMdl(m_DemoMove_MonsterIdx);
    const int actor = m_DemoMove_MonsterIdx;
    const bool actorEnemy = actor >= BattleRules::kEnemyStart;
    if (m_DemoMove_State == 0) {
        // This adds 0.9 per second whatever the frame rate, so filling the timer from 0 to 1 takes
        // about 1.1 seconds.
        m_DemoMove_Flt00 += engine::Time::deltaTime() * 60.0f * 0.015f;
        if (m_DemoMove_Flt00 < 1.0f || (mdl && !mdl->IsAnimationEnd())) return false;
        m_DemoMove_Flt00 = 0.0f;
        if (mdl) {
            // The move must come before the camera and timing steps below, because both read the
            // actor's position; otherwise they would use the spot it just left.
            mdl->SetPos(m_DemoMove_TgtPos);
            mdl->SetAngY(m_DemoMove_TgtAngY);
        }
        const eActiveSkillTarget type = m_DemoMove_TargetType;
        const int tgt = m_DemoMove_TargetIdx;
        const bool targetEnemy = tgt >= BattleRules::kEnemyStart;
        const bool attack = m_DemoMove_ActionType == eActiveSkillActionType::Attack;
        if (IsGroupTarget(type)) {
            // Target types are relative to the actor: an enemy using AllMember is aimed at the
            // enemy side. AllMonster gives false here, so it frames the first side until
            // DemoMove_AttackHit switches sides.
            const bool onEnemy = (type == eActiveSkillTarget::AllEnemy && !actorEnemy) ||
                                 (type == eActiveSkillTarget::AllMember && actorEnemy);
            DemoCamera_MultiTarget(actorEnemy, onEnemy);
            DemoMove_Attack_UpdateMonsterModelVisible(!actorEnemy, onEnemy, attack);
        } else if (targetEnemy != actorEnemy) {
            DemoCamera_SingleTarget(actor, tgt);
            DemoMove_Attack_UpdateMonsterModelVisible(!actorEnemy, targetEnemy, attack);
        } else {
            // A target on the actor's own side, or the actor itself, is framed as a group shot of
            // that side.
            DemoCamera_MultiTarget(actorEnemy, actorEnemy);
            DemoMove_Attack_UpdateMonsterModelVisible(!actorEnemy, targetEnemy, attack);
        }
        auto skill = MonsterDataManager::Instance()->GetActiveSkillMasterInfo(m_DemoMove_SkillID);
        // A skill without a master still plays the common motion, so the action can run to its
        // end.
        const eActiveSkillMotionType motion = skill ? skill->motion : eActiveSkillMotionType::Common;
        if (mdl)
            mdl->ChangeMotion(motion == eActiveSkillMotionType::Long    ? eMtnID::Attack02
                              : motion == eActiveSkillMotionType::Short ? eMtnID::Attack03
                                                                        : eMtnID::Attack01,
                              true);
        // Effect timing.
        BattleMonsterMdl* tmdl = m_Main.GetMonsterMdl(tgt);
        if (IsGroupTarget(type)) {
            const bool onEnemy = type == eActiveSkillTarget::AllEnemy    ? !actorEnemy
                                 : type == eActiveSkillTarget::AllMember ? actorEnemy
                                                                         : false;
            // A group effect flies to one shared point for the side instead of to each target.
            m_DemoMove_AttackTgtPos = m_Main.GetDoravazUzuroOrigin(onEnemy);
        } else {
            m_DemoMove_AttackTgtPos = tmdl ? tmdl->GetEffectPos() : engine::Vector3();
        }
        auto mm = ModelMaster(mdl);
        int frame = 0;
        // Each motion type has its own master frame for when the effect should leave; without a
        // model master the frame stays 0.
        if (mm)
            frame = motion == eActiveSkillMotionType::Long    ? mm->breathStartFrame
                    : motion == eActiveSkillMotionType::Short ? mm->shortAttackHitFrame
                                                              : mm->commonAttackStartFrame;
        // Doubled to match the motion frame count, which is treated as 60 per second below: a
        // master frame of 15 becomes 30.
        m_DemoMove_AttackStartFrame = frame * 2;
        engine::Vector3 from = mdl ? mdl->GetEffectPos() : engine::Vector3();
        // The effect leaves from the model's breath node if it has one, otherwise from its general
        // effect position.
        if (mdl && mm)
            if (engine::Transform* node = mdl->FindTransform(mm->breathNode)) from = node->position();
        const float dist = (m_DemoMove_AttackTgtPos - from).Magnitude();
        float speed = 0.0f;
        if (skill)
            for (eBattleEffect e : {skill->skillVFX_1, skill->skillVFX_2})
                if (auto em = BattleDataManager::Instance()->GetBattleEffectMasterInfo(e))
                    if (em->speed > 0.0f && (speed <= 0.0f || em->speed < speed)) speed = em->speed;
        // Travel time in frames is added to the launch: 6 units at speed 12 take 6 x 60 / 12 = 30
        // frames, so a launch at 30 hits at 60. Without a positive speed the hit falls on the
        // launch frame.
        m_DemoMove_AttackHitFrame =
            m_DemoMove_AttackStartFrame + (speed > 0.0f ? static_cast<int>(dist * 60.0f / speed) : 0);
        m_DemoMove_PrevMotionFrame = 0;
        m_DemoMove_State = 1;
        return false;
    }
    if (m_DemoMove_State == 1) {
        // Without a model there is no motion to follow, so the hit frame counts as reached and the
        // action cannot stall.
        const int frame = mdl ? mdl->GetCurrentMotionFrame() : m_DemoMove_AttackHitFrame;
        // Tests for crossing the start frame rather than equalling it, so a skipped frame does not
        // lose the launch; once the previous frame is past it, later calls do not launch again.
        if (m_DemoMove_PrevMotionFrame < m_DemoMove_AttackStartFrame &&
            frame >= m_DemoMove_AttackStartFrame && mdl)
            if (auto skill = MonsterDataManager::Instance()->GetActiveSkillMasterInfo(m_DemoMove_SkillID)) {
                auto mm = ModelMaster(mdl);
                engine::Transform* node = mm ? mdl->FindTransform(mm->breathNode) : nullptr;
                for (eBattleEffect e : {skill->skillVFX_1, skill->skillVFX_2}) {
                    if (e == eBattleEffect::None) continue;
                    auto em = BattleDataManager::Instance()->GetBattleEffectMasterInfo(e);
                    if (!em) continue;
                    // A breath effect is created at the target point, turned to the actor's
                    // facing, and does not travel.
                    if (em->positionType == eBattleEffectPositionType::Breath) {
                        const engine::Vector3 fwd = mdl->GetFwdVec();
                        engine::GameObject* obj = BattleEffectMgr::CreateSkillEffect(
                            e, m_DemoMove_AttackTgtPos, engine::Quaternion::LookRotation(fwd));
                        if (obj)
                            if (engine::GameObject* top = BattleMgr::GetTop3DObject())
                                obj->transform()->SetParent(top->transform(), true);
                    } else if (em->positionType == eBattleEffectPositionType::MoveTo) {
                        const engine::Vector3 start = node ? node->position() : mdl->GetEffectPos();
                        engine::GameObject* obj = BattleEffectMgr::CreateSkillEffect(
                            e, start, node ? node->rotation() : engine::Quaternion::identity);
                        if (!obj) continue;
                        if (engine::GameObject* top = BattleMgr::GetTop3DObject())
                            obj->transform()->SetParent(top->transform(), true);
                        // Uses the current frame rather than the planned start, so a late launch
                        // still lands on time: at frame 32 with the hit at 60, the flight lasts 28
                        // / 60, about 0.47 seconds. The floor prevents a negative duration.
                        const float sec =
                            std::max(0.0f, static_cast<float>(m_DemoMove_AttackHitFrame - frame) / 60.0f);
                        // The view gets the same duration as the tween, so its stop falls together
                        // with the arrival.
                        if (auto* view = obj->GetComponent<BattleEffectViewController>()) view->Stop(sec);
                        engine::Tween::Move(obj, m_DemoMove_AttackTgtPos, sec, engine::eEase::Linear, false);
                    }
                }
            }
        // Updated after the launch test, which needs the value from the preceding call.
        m_DemoMove_PrevMotionFrame = frame;
        m_DemoMove_Flt00 = static_cast<float>(frame);
        if (frame >= m_DemoMove_AttackHitFrame) {
            m_DemoMove_State = -1;
            // Replaces the frame number with the countdown that DemoMove_AttackWait uses, about
            // ten calls.
            m_DemoMove_Flt00 = 1.0f;
            return true;
        }
        return false;
    }
    return true;
}

// Acts only for AllMonster and only once DemoMove_AttackFwd has reached the hit. As such a skill
// strikes both sides, the camera is moved to the side of the unit being hit.
void BattleAttackStaging::DemoMove_AttackHit(int tgt_idx) {
    if (m_DemoMove_TargetType != eActiveSkillTarget::AllMonster || m_DemoMove_State != -1) return;
    const bool actorEnemy = m_DemoMove_MonsterIdx >= BattleRules::kEnemyStart;
    const bool targetEnemy = tgt_idx >= BattleRules::kEnemyStart;
    DemoCamera_MultiTarget(actorEnemy, targetEnemy);
    DemoMove_Attack_UpdateMonsterModelVisible(!actorEnemy, targetEnemy,
                                              m_DemoMove_ActionType == eActiveSkillActionType::Attack);
}

// Holds the action until the countdown has run out and every existing model has finished its
// animation. The countdown falls per call, not per second, so its length depends on how often this
// is polled.
bool BattleAttackStaging::DemoMove_AttackWait() {
    m_DemoMove_Flt00 -= 0.1f;
    if (m_DemoMove_Flt00 > 0.0f) return false;
    for (const auto& mdl : m_Main.m_MonsterMdlBuf)
        if (mdl && !mdl->IsAnimationEnd()) return false;
    return true;
}

void BattleAttackStaging::DemoMove_ActionEnd() {
    BattleUICommandSelect::SetMonsterActionTurn(m_DemoMove_MonsterIdx, false);
}

// Empties the countdown, so the next DemoMove_AttackWait passes it at once and waits only for
// animations.
void BattleAttackStaging::DemoMove_AttackBack() {
    m_DemoMove_Flt00 = 0.0f;
}

// Announces an enemy skill in advance: the unit plays its attack motion alone on screen under a
// warning effect, and the turn markers show whom it is aimed at.
void BattleAttackStaging::DemoMove_WarningStart(int monster_idx) {
    m_DemoMove_MonsterIdx = monster_idx;
    BattleMonsterMdl* mdl = m_Main.GetMonsterMdl(monster_idx);
    if (mdl) {
        mdl->ChangeMotion(eMtnID::Attack01, true);
        BattleEffectMgr::CreateHitEffect(eBattleEffect::EnemySkillWarning, mdl->GetEffectPos());
        if (BattleCamera* cam = BattleMgr::GetBattleCamera()) {
            cam->SetCameraOffset(mdl->GetPos(), {0, 0, 0}, true);
            cam->UpdatePosition_BattleDemo_Skill(mdl);
        }
    }
    for (int i = 0; i < BattleRules::kUnitNum; ++i) m_Main.SetMonsterModelVisible(i, i == monster_idx);
    BattleUICommandSelect::SetMonsterActionTurn(monster_idx, true);
    const int target = m_Main.Rules().m_RequestTargetIdxBuf[static_cast<size_t>(monster_idx)];
    // A target of -1 marks every living unit on the first side; with target 2, only slot 2 is
    // marked, and the others are explicitly cleared.
    for (int p = 0; p < BattleRules::kSideNum; ++p)
        if (const BattleMonsterInfo* u = m_Main.Rules().m_MonsterInfoBuf[p]; u && u->IsAlive())
            BattleUICommandSelect::SetMonsterActionTurn(p, target == p || target == -1);
}

bool BattleAttackStaging::DemoMove_WarningkWait() {
    BattleMonsterMdl* mdl = m_Main.GetMonsterMdl(m_DemoMove_MonsterIdx);
    // A missing model counts as finished, so the warning cannot wait forever.
    return !mdl || mdl->IsAnimationEnd();
}

void BattleAttackStaging::DemoMove_WarningkEnd() {
    // Clears every occupied slot, dead units included, since the warning may have marked several
    // units besides the one giving it.
    for (int i = 0; i < BattleRules::kUnitNum; ++i)
        if (m_Main.Rules().m_MonsterInfoBuf[i]) BattleUICommandSelect::SetMonsterActionTurn(i, false);
}

// Hides models that would stand in the shot. The first pass shows the actor's and the target's
// sides whole, and the cases after it narrow that down for actions across sides.
void BattleAttackStaging::DemoMove_Attack_UpdateMonsterModelVisible(bool isMonsterPlayer, bool isTargetEnemy,
                                                                    bool isAttackSkill) {
    if (m_DemoMove_TargetType == eActiveSkillTarget::AllMonster) {
        // Both sides are targets here, so nothing may be hidden.
        m_Main.SetMonsterModelVisible(true, true);
        return;
    }
    const bool actorEnemy = !isMonsterPlayer;
    for (int i = 0; i < BattleRules::kUnitNum; ++i) {
        const bool enemy = i >= BattleRules::kEnemyStart;
        m_Main.SetMonsterModelVisible(i, enemy == actorEnemy || enemy == isTargetEnemy);
    }
    const bool opposite = actorEnemy != isTargetEnemy;
    // For a group attack across sides only the actor remains of its own side, while the whole
    // target side stays visible.
    if (IsGroupTarget(m_DemoMove_TargetType) && isAttackSkill && opposite) {
        for (int i = actorEnemy ? BattleRules::kEnemyStart : 0;
             i < (actorEnemy ? BattleRules::kUnitNum : BattleRules::kSideNum); ++i)
            m_Main.SetMonsterModelVisible(i, i == m_DemoMove_MonsterIdx);
    } else if (!IsGroupTarget(m_DemoMove_TargetType) && opposite) {
        // For a single target across sides everyone but the two involved is hidden, overriding the
        // first pass.
        for (int i = 0; i < BattleRules::kUnitNum; ++i)
            m_Main.SetMonsterModelVisible(i, i == m_DemoMove_MonsterIdx || i == m_DemoMove_TargetIdx);
    }
}

void BattleAttackStaging::DemoCamera_MultiTarget(bool isMonsterEnemy, bool isTargetEnemy) {
    BattleCamera* cam = BattleMgr::GetBattleCamera();
    if (!cam) return;
    cam->SetCameraOffset({0, 0, 0}, {0, 0, 0}, true);
    // The count includes each slot holding a unit, alive or not, whether or not it has a model;
    // the height is the tallest of the models found and stays 0 without any.
    int num = 0;
    float height = 0.0f;
    for (int i = isTargetEnemy ? BattleRules::kEnemyStart : 0;
         i < (isTargetEnemy ? BattleRules::kUnitNum : BattleRules::kSideNum); ++i)
        if (m_Main.Rules().m_MonsterInfoBuf[i]) {
            ++num;
            if (const BattleMonsterMdl* mdl = m_Main.GetMonsterMdl(i))
                height = std::max(height, mdl->m_Size.y);
        }
    cam->UpdatePosition_BattleDemo_MultiTarget(num, height, isMonsterEnemy, isTargetEnemy);
}

void BattleAttackStaging::DemoCamera_SingleTarget(int monster_idx, int tgt_idx) {
    BattleCamera* cam = BattleMgr::GetBattleCamera();
    if (!cam) return;
    // Sorts the pair by side instead of by role, so the camera anchors on the first side's unit
    // whether it attacks or is attacked.
    const int playerSide = monster_idx < BattleRules::kSideNum ? monster_idx : tgt_idx;
    const int enemySide = monster_idx < BattleRules::kSideNum ? tgt_idx : monster_idx;
    BattleMonsterMdl* p = m_Main.GetMonsterMdl(playerSide);
    BattleMonsterMdl* e = m_Main.GetMonsterMdl(enemySide);
    cam->SetCameraOffset(p ? p->GetPos() : engine::Vector3(), {0, 0, 0}, true);
    // The range comes from the attacker's master, whichever side it is on, and stays 0 if that
    // master is not found.
    float range = 0.0f;
    if (monster_idx != tgt_idx)
        if (auto mm = ModelMaster(m_Main.GetMonsterMdl(monster_idx))) range = mm->shortAttackRange;
    cam->UpdatePosition_BattleDemo_SingleTarget(e ? e->m_Size.y : 0.0f, p ? p->m_Size.y : 0.0f, range);
}
