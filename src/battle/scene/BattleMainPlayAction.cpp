// Playback of a computed turn: the action records walked in time and shown on units and HUD.
#include <algorithm>
#include <vector>

#include "battle/engine/BattleUtil.h"
#include "battle/scene/BattleAttackStaging.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleEffectMgr.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleMonsterMdl.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "data/MonsterDataManager.h"
#include "engine/text/Format.h"
#include "frame/TextManager.h"
#include "ui/UIFactory.h"

using eType = BattleActionInfo::eType;
using eMtnID = BattleMonsterMdl::eMtnID;

namespace {

// Marks the records that open a new visible result. PlayAction_Exec puts a short wait between two
// of them, so that hits in a row do not fall on the same frame.
bool IsPausingType(eType t) {
    return t == eType::Miss || t == eType::Attack || t == eType::Heal || t == eType::APHeal ||
           t == eType::Buff || t == eType::Poison || t == eType::Bleeding;
}

// Refusals: the unit had its turn but could not act. PlayAction_All sends exactly these types to
// PlayAction_Cancel, so a type added here needs a case there and a message key.
bool IsCancelType(eType t) {
    return t == eType::Sleep || t == eType::Paralyze || t == eType::Seal || t == eType::APShortage ||
           t == eType::ItemShortage;
}

// Units were refused and none started an action: a turn in which nobody acts.
bool IsIdleTurn(const std::vector<BattleActionInfo>& records) {
    const auto starts = [](const BattleActionInfo& a) {
        return a.m_ActionType == eType::StartSingleAction || a.m_ActionType == eType::StartGroupAction;
    };
    const auto refused = [](const BattleActionInfo& a) { return IsCancelType(a.m_ActionType); };
    // An empty list passes none_of but fails any_of, so a turn without records does not count as
    // idle and ends without the idle pause.
    return std::none_of(records.begin(), records.end(), starts) &&
           std::any_of(records.begin(), records.end(), refused);
}

}  // namespace

// Steps the playback once per call. m_Cnt00 is the next record to play and m_SubMode the state: 0
// reads records, 2 runs the attack approach, 3 spaces out results, 4 to 6 close an action, 7
// closes a refusal, 9 holds an idle turn, and 8 means playback is over. m_CntFlt00 is cleared on
// the way into each state that calls WaitCountedFrames, so a new waiting state must do the same.
void BattleMain::PlayAction_Exec() {
    const int count = static_cast<int>(m_Rules.m_ActionResultList.size());
    switch (m_SubMode) {
        case 0:
        case 2:
            // Records are taken at once until one needs time; a start record hands over to the
            // attack staging in the same frame, and the staging back to the records.
            if (m_SubMode == 0 && m_Cnt00 == 0)
                m_PlayAction_IdleTurn = IsIdleTurn(m_Rules.m_ActionResultList);
            for (;;) {
                if (m_SubMode == 2) {
                    // False means the approach needs more frames, so the loop is left in mode 2
                    // and resumes here on the next call. True lets the records that follow the
                    // start record play at once.
                    if (!m_Staging->DemoMove_AttackFwd()) break;
                    m_SubMode = 0;
                }
                if (m_Cnt00 >= count) {
                    // A turn in which nobody acts has shown its refusals together; they stay up
                    // for one pause instead of a close-up each.
                    m_CntFlt00 = 0.0f;
                    // An empty list gets here on the first pass with the idle flag false and goes
                    // straight to 8.
                    m_SubMode = m_PlayAction_IdleTurn ? 9 : 8;
                    break;
                }
                const BattleActionInfo& a = m_Rules.m_ActionResultList[static_cast<size_t>(m_Cnt00)];
                // The flag says that a result is already on show. For Attack, ChangeHP, Attack,
                // the first Attack sets the flag and plays, and ChangeHP follows in the same
                // frame. The second Attack finds the flag set, clears it and waits in mode 3.
                // m_Cnt00 has not moved, so the same record is read again after the wait and then
                // plays.
                if (IsPausingType(a.m_ActionType)) {
                    if (m_PlayAction_MessageFlag) {
                        m_PlayAction_MessageFlag = false;
                        m_CntFlt00 = 0.0f;
                        m_SubMode = 3;
                        break;
                    }
                    m_PlayAction_MessageFlag = true;
                }
                // Advanced only after the pause check, since a paused record must be read a second
                // time. The reference a still points at the record being played.
                ++m_Cnt00;
                // The mode stays 0 here, so the refusals of an idle turn are all put up in one
                // frame, without staging.
                if (IsCancelType(a.m_ActionType) && m_PlayAction_IdleTurn) {
                    PlayAction_All(a);
                    continue;
                }
                // In a turn where somebody does act, a refusal gets its own staging and then
                // leaves through modes 7 and 6, skipping the effect waits of 4 and 5.
                if (IsCancelType(a.m_ActionType)) {
                    m_Staging->DemoMove_ActionStart(a.m_OwnerMonsterIdx);
                    m_Staging->DemoMove_ActionCancelStart(a.m_OwnerMonsterIdx);
                    m_SubMode = 7;
                } else if (a.m_ActionType == eType::EndAction) {
                    // Selects the passive skill records for the next start record. It moves on
                    // here only at EndAction, so a refusal on its own does not use up an entry.
                    ++m_PlayAction_ActionIndex;
                    m_CntFlt00 = 0.0f;
                    m_SubMode = 4;
                } else if (a.m_ActionType == eType::StartSingleAction ||
                           a.m_ActionType == eType::StartGroupAction) {
                    m_Staging->DemoMove_ActionStart(a.m_OwnerMonsterIdx);
                    m_Staging->DemoMove_AttackStart(a);
                    // No hide callback is passed, so playback does not wait for the guide to
                    // close.
                    PlayActionDisp_DispPassiveSkillEffectGuide(m_PlayAction_ActionIndex, nullptr);
                    // Forgets the last result of the previous action, so the first hit of this one
                    // plays without the mode 3 wait.
                    m_PlayAction_MessageFlag = false;
                    m_SubMode = 2;
                }
                // Runs after the staging calls and before the loop turns, so the skill title is up
                // before the first DemoMove_AttackFwd of this action.
                PlayAction_All(a);
                // Modes 4 and 7 need time and end the frame here. Mode 0 reads the next record,
                // and mode 2 starts the approach straight away.
                if (m_SubMode != 0 && m_SubMode != 2) break;
            }
            break;
        case 3:
            // Goes back to the record that caused the pause, which is read on the next call.
            if (WaitCountedFrames(10.0f)) m_SubMode = 0;
            break;
        case 4:
            // A fixed hold after the last result, before mode 5 starts asking whether everything
            // has finished.
            if (WaitCountedFrames(30.0f)) m_SubMode = 5;
            break;
        case 5:
            // The staging is stepped on each call, while the effects are asked about only once it
            // reports that it is done. Both must agree before the closing interval starts.
            if (m_Staging->DemoMove_AttackWait() && PlayActionDisp_IsEffectFinished()) {
                m_CntFlt00 = 0.0f;
                m_SubMode = 6;
            }
            break;
        case 6:
            // Actions and refusals both end here. The alive counts are refreshed before they are
            // read, because the records just played may have brought a unit down.
            if (WaitCountedFrames(ActionIntervalFrame)) {
                m_Staging->DemoMove_ActionEnd();
                m_Rules.UpdateAliveMonsterNum();
                if (m_Rules.m_AlivePlayerNum >= 1 && m_Rules.m_AliveEnemyNum >= 1) {
                    m_SubMode = 0;
                    m_Staging->DemoMove_AttackBack();
                    // Takes the next record in the same frame, so no empty frame falls between
                    // actions. The nested call starts in mode 0 and cannot reach this case again,
                    // so the recursion is one level deep. It also updates the UI positions, hence
                    // the plain return.
                    PlayAction_Exec();
                    return;
                }
                // One side has nobody left, so playback ends even if records remain in the list.
                m_SubMode = 8;
            }
            break;
        case 9:
            if (WaitCountedFrames(IdleTurnFrame)) m_SubMode = 8;
            break;
        case 7:
            // Lowered by a fixed step per call rather than by counted frames, then clamped to
            // exactly 0 before the closing interval begins.
            m_Staging->m_DemoMove_Flt00 -= 0.1f;
            if (m_Staging->m_DemoMove_Flt00 <= 0.0f) {
                m_Staging->m_DemoMove_Flt00 = 0.0f;
                m_CntFlt00 = 0.0f;
                m_SubMode = 6;
            }
            break;
        // Mode 8 lands here: nothing more is played, and only the UI positions below are kept up
        // to date.
        default:
            break;
    }
    // Done in waiting modes too, so gauges and numbers stay on the models while the camera or the
    // units move.
    PlayAction_UpdateMonsterFollowUIPosition();
}

// Sends a record to the handler that applies and shows it. Types without a case, such as Poison
// and Bleeding, do nothing here. Those two still count as pausing types, so they space out the HP
// changes around them.
void BattleMain::PlayAction_All(const BattleActionInfo& a) {
    switch (a.m_ActionType) {
        case eType::Miss:
            return PlayAction_Miss(a);
        case eType::Sleep:
        case eType::Paralyze:
        case eType::Seal:
        case eType::APShortage:
        case eType::ItemShortage:
            return PlayAction_Cancel(a);
        case eType::StartSingleAction:
        case eType::StartGroupAction:
            return PlayAction_StartAction(a);
        case eType::EndAction:
            return PlayAction_EndAction(a);
        case eType::APConsume:
            return PlayAction_APConsume(a);
        case eType::ChangeHP:
            return PlayAction_ChangeHP(a);
        case eType::ChangeAP:
            return PlayAction_ChangeAP(a);
        case eType::ChangeSkillBoostPoint:
            return PlayAction_ChangeSkillBoostPoint(a);
        case eType::Attack:
            return PlayAction_Attack(a);
        case eType::Heal:
        case eType::APHeal:
            return PlayAction_Heal(a);
        case eType::Buff:
            return PlayAction_Buff(a);
        case eType::EraseBuff:
            return PlayAction_EraseBuff(a);
        case eType::ChangeHPMax:
            return PlayAction_ChangeHPMax(a);
        case eType::ChangeAPMax:
            return PlayAction_ChangeAPMax(a);
        case eType::Dead:
            return PlayAction_Dead(a);
        default:
            return;
    }
}

void BattleMain::PlayAction_Miss(const BattleActionInfo& a) {
    // Slots can be empty, so each handler checks the unit before it touches the data or the HUD.
    if (!m_Rules.m_MonsterInfoBuf[a.m_TargetMonsterIdx]) return;
    BattleUICommandSelect::DispMiss(a.m_TargetMonsterIdx, m_PlayAction_SkillAttackCount);
}

void BattleMain::PlayAction_Cancel(const BattleActionInfo& a) {
    const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[a.m_OwnerMonsterIdx];
    if (!u) return;
    // Serves Sleep itself, which has no case in the switch below.
    const char* key = "BattleSkillMessage_Sleep";
    switch (a.m_ActionType) {
        case eType::Paralyze:
            key = "BattleSkillMessage_Paralyze";
            break;
        case eType::Seal:
            key = "BattleSkillMessage_Seal";
            break;
        case eType::APShortage:
            key = "BattleSkillMessage_APShortage";
            break;
        case eType::ItemShortage:
            key = "BattleSkillMessage_ItemShortage";
            break;
        default:
            break;
    }
    BattleUICommandSelect::DispSkillGuide(a.m_OwnerMonsterIdx, u->m_Name, TextManager::GetText(key), nullptr);
}

// Builds the skill from values 1 and 2 of the record and shows its guide. Value 3 marks a chase
// action. If the skill cannot be created, neither the guide nor the boost effect appears.
void BattleMain::PlayAction_StartAction(const BattleActionInfo& a) {
    BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[a.m_OwnerMonsterIdx];
    if (!u) return;
    auto skill = BattleSkillInfo::Create(a.m_ActionValue1, a.m_ActionValue2);
    if (!skill) return;
    std::string title = u->m_Name;
    // A chase adds the Chase buff letter to the unit's name and leaves out the boost effect, even
    // when the unit is boosted.
    const bool chase = a.m_ActionValue3 != 0;
    if (chase)
        title += engine::Format(TextManager::GetText("BattleUISkillGuideBuffNameFormat"),
                                BattleUtil::GetBuffLetter(eBuffType::Chase));
    // A skill named Slash at level 3 reads "Slash Lv.3".
    const std::string subject = engine::Format("{0} Lv.{1}", skill->m_Name(), skill->m_SkillLevel());
    std::shared_ptr<engine::Sprite> icon;
    // Without a UIFactory the icon stays empty and the guide is still shown.
    if (UIFactory* f = UIFactory::Instance()) icon = f->GetSkillIconSprite(&skill->MasterInfo());
    BattleUICommandSelect::DispSkillGuides(a.m_OwnerMonsterIdx, title, subject, icon, skill.get());
    if (!chase && u->m_IsSkillBoost) {
        // The argument is true only while the counter is 0, so the first boosted action is told
        // apart from later ones.
        BattleUICommandSelect::DispSkillBoostEffect(m_PlayAction_SkillBoostCount == 0);
        ++m_PlayAction_SkillBoostCount;
    }
}

void BattleMain::PlayAction_EndAction(const BattleActionInfo& a) {
    // The boost lasts until an end record whose value 0 is zero. A nonzero value keeps it for the
    // actions that follow.
    if (BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[a.m_OwnerMonsterIdx]; u && a.m_ActionValue0 == 0)
        u->m_IsSkillBoost = false;
}

void BattleMain::PlayAction_APConsume(const BattleActionInfo& a) {
    BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[a.m_TargetMonsterIdx];
    if (!u) return;
    // The record holds the cost as a positive number: a value of 20 becomes AddAP(-20). Only the
    // gauge changes, with no number shown, unlike PlayAction_ChangeAP.
    u->AddAP(-a.m_ActionValue0);
    PlayActionDisp_UpdateStatus(a.m_TargetMonsterIdx);
}

// Applies a signed HP change and shows its number, motion and barrier effects. The unit that
// changes is in m_OwnerMonsterIdx here, not in the target field that Attack and Heal use.
void BattleMain::PlayAction_ChangeHP(const BattleActionInfo& a) {
    const int slot = a.m_OwnerMonsterIdx;
    BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[slot];
    if (!u) return;
    // Kept from before the change, as it is the only way to notice a revival below: from 0 HP, a
    // change of +50 returns the unit to its idle motion.
    const int before = u->m_CurrentStatus.m_HP;
    u->AddHP(a.m_ActionValue0);
    const auto type = static_cast<eChangeHPType>(a.m_ActionValue1);
    const auto i0 = static_cast<eChangeHPAdditionalInfo>(a.m_ActionValue2);
    const auto i1 = static_cast<eChangeHPAdditionalInfo>(a.m_ActionValue3);
    // Must come after AddHP, since the gauge reads the stored status. PlayActionDisp_Damage
    // likewise decides between hurt and dead from the new HP.
    PlayActionDisp_UpdateStatus(slot);
    PlayActionDisp_ChangeHP(slot, a.m_ActionValue0, type, i0, i1);
    if (a.m_ActionValue0 < 0)
        PlayActionDisp_Damage(slot, u, type == eChangeHPType::Reaction);
    else if (before < 1 && u->m_CurrentStatus.m_HP > 0)
        PlayActionDisp_ChangeMotion(slot, static_cast<int>(eMtnID::Idle));
    // Either additional info field may carry the barrier result, so both are checked. Two fields
    // with the same value still give one effect.
    if (i0 == eChangeHPAdditionalInfo::Barrier || i1 == eChangeHPAdditionalInfo::Barrier)
        PlayAction_CreateHitEffect(slot, eBattleEffect::Barrier);
    if (i0 == eChangeHPAdditionalInfo::BarrierBroke || i1 == eChangeHPAdditionalInfo::BarrierBroke)
        PlayAction_CreateHitEffect(slot, eBattleEffect::BarrierBroke);
    m_Staging->DemoMove_AttackHit(slot);
}

void BattleMain::PlayAction_ChangeAP(const BattleActionInfo& a) {
    const int slot = a.m_OwnerMonsterIdx;
    BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[slot];
    if (!u) return;
    u->AddAP(a.m_ActionValue0);
    PlayActionDisp_UpdateStatus(slot);
    PlayActionDisp_ChangeAP(slot, a.m_ActionValue0);
    // A loss of AP makes the unit flinch like a hit, while a gain only shows the number.
    if (a.m_ActionValue0 < 0) PlayActionDisp_Damage(slot, u, false);
    m_Staging->DemoMove_AttackHit(slot);
}

void BattleMain::PlayAction_ChangeSkillBoostPoint(const BattleActionInfo& a) {
    BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[a.m_OwnerMonsterIdx];
    if (!u) return;
    // The value is the new total, not a difference as in the HP and AP changes, so playing the
    // record twice would give the same result.
    u->m_SkillBoostPoint = a.m_ActionValue0;
    BattleUICommandSelect::UpdateMonsterSkillBoostInfo(a.m_OwnerMonsterIdx, u);
}

// Shows only the impact. The damage itself comes in ChangeHP records, so nothing in the unit's
// data changes here.
void BattleMain::PlayAction_Attack(const BattleActionInfo& a) {
    if (!m_Rules.m_MonsterInfoBuf[a.m_TargetMonsterIdx]) return;
    // These defaults stay when the attacker is not the unit being staged, or when its skill effect
    // has no master entry.
    eBattleEffect element = eBattleEffect::VoidHit;
    eBattleEffect first = eBattleEffect::PunchAttack;
    eBattleEffect second = eBattleEffect::None;
    if (a.m_OwnerMonsterIdx == m_Staging->m_DemoMove_MonsterIdx)
        if (auto effect = MonsterDataManager::Instance()->GetActiveSkillEffectMasterInfo(a.m_ActionValue2)) {
            first = effect->hitVFX_1;
            second = effect->hitVFX_2;
            auto skill = MonsterDataManager::Instance()->GetActiveSkillMasterInfo(effect->activeSkillID);
            // An effect whose skill is not found counts as Void.
            element = BattleEffectMgr::CalcHitEffectWithSkillElement(skill ? skill->element : eElement::Void);
        }
    PlayAction_CreateHitEffect(a.m_TargetMonsterIdx, element);
    PlayAction_CreateHitEffect(a.m_TargetMonsterIdx, first);
    // May be None, which PlayAction_CreateHitEffect ignores, so skills with a single effect need
    // no check here.
    PlayAction_CreateHitEffect(a.m_TargetMonsterIdx, second);
    // A nonzero value 1 marks a critical hit, whose effect is added to the others rather than
    // replacing them.
    if (a.m_ActionValue1 != 0) PlayAction_CreateHitEffect(a.m_TargetMonsterIdx, eBattleEffect::CriticalHit);
}

// Shows the effects for both HP and AP healing. The amounts arrive in ChangeHP and ChangeAP
// records. Healing that does not come from the staged unit has no skill effect to show and is
// passed over.
void BattleMain::PlayAction_Heal(const BattleActionInfo& a) {
    if (!m_Rules.m_MonsterInfoBuf[a.m_TargetMonsterIdx] ||
        a.m_OwnerMonsterIdx != m_Staging->m_DemoMove_MonsterIdx)
        return;
    // The skill effect id sits in a different value for each record type: value 1 here, value 2
    // for Attack and value 5 for Buff.
    auto effect = MonsterDataManager::Instance()->GetActiveSkillEffectMasterInfo(a.m_ActionValue1);
    if (!effect) return;
    PlayAction_CreateHitEffect(a.m_TargetMonsterIdx, effect->hitVFX_1);
    PlayAction_CreateHitEffect(a.m_TargetMonsterIdx, effect->hitVFX_2);
    m_Staging->DemoMove_AttackHit(a.m_TargetMonsterIdx);
}

void BattleMain::PlayAction_Buff(const BattleActionInfo& a) {
    const int slot = a.m_TargetMonsterIdx;
    BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[slot];
    // A unit already at 0 HP takes no buff, so neither its data nor its icons change.
    if (!u || u->m_CurrentStatus.m_HP < 1) return;
    const auto type = static_cast<eBuffType>(a.m_ActionValue0);
    u->InflictBuff(type, a.m_ActionValue1, a.m_ActionValue2, a.m_ActionValue3, a.m_ActionValue4);
    // The status is derived again after the buff list changes, and before anything is shown from
    // it.
    u->UpdateCurrentStatus();
    BattleUICommandSelect::DispInflictBuffUI(slot, type, a.m_ActionValue2, a.m_ActionValue3, a.m_ActionValue4,
                                             m_PlayAction_SkillAttackCount);
    UpdateMonsterBuffView(slot, type, a.m_ActionValue1, a.m_ActionValue2, a.m_ActionValue3, a.m_ActionValue4);
    // The buff is applied whoever caused it. Only the hit effects depend on the owner being the
    // unit now on stage.
    if (a.m_OwnerMonsterIdx == m_Staging->m_DemoMove_MonsterIdx)
        if (auto effect = MonsterDataManager::Instance()->GetActiveSkillEffectMasterInfo(a.m_ActionValue5)) {
            PlayAction_CreateHitEffect(slot, effect->hitVFX_1);
            PlayAction_CreateHitEffect(slot, effect->hitVFX_2);
            m_Staging->DemoMove_AttackHit(slot);
        }
}

// Removes one type of buff. Unlike PlayAction_Buff it has no HP check, so a fallen unit can lose a
// buff as well.
void BattleMain::PlayAction_EraseBuff(const BattleActionInfo& a) {
    const int slot = a.m_TargetMonsterIdx;
    BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[slot];
    if (!u) return;
    const auto type = static_cast<eBuffType>(a.m_ActionValue0);
    u->EraseBuff(type);
    u->UpdateCurrentStatus();
    BattleUICommandSelect::DispEraseBuffUI(slot, type, m_PlayAction_SkillAttackCount);
    // The recalculated status may have other maxima, so the full gauge update is used instead of
    // the one for current values only.
    PlayActionDisp_UpdateStatusMax(slot);
    UpdateMonsterBuffView(slot);
}

void BattleMain::PlayAction_ChangeHPMax(const BattleActionInfo& a) {
    BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[a.m_OwnerMonsterIdx];
    if (!u) return;
    // Current and maximum HP are both set as absolute values from the record, so no clamping or
    // order of additions matters here. PlayAction_ChangeAPMax does the same for AP.
    u->m_CurrentStatus.m_HP = a.m_ActionValue0;
    u->m_CurrentStatus.m_HPMax = a.m_ActionValue1;
    PlayActionDisp_UpdateStatusMax(a.m_OwnerMonsterIdx);
}

void BattleMain::PlayAction_ChangeAPMax(const BattleActionInfo& a) {
    BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[a.m_OwnerMonsterIdx];
    if (!u) return;
    u->m_CurrentStatus.m_AP = a.m_ActionValue0;
    u->m_CurrentStatus.m_APMax = a.m_ActionValue1;
    PlayActionDisp_UpdateStatusMax(a.m_OwnerMonsterIdx);
}

// Clears what a fallen unit must not keep: its boost state and its buffs. The death motion is not
// started here but in PlayActionDisp_Damage, when the HP change brings the unit below 1.
void BattleMain::PlayAction_Dead(const BattleActionInfo& a) {
    BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[a.m_OwnerMonsterIdx];
    if (!u) return;
    u->m_IsSkillBoost = false;
    u->m_SkillBoostPoint = 0;
    u->m_SkillBoostPointBonus = 0;
    u->ClearBuffAll();
    UpdateMonsterBuffView(a.m_OwnerMonsterIdx);
}

// ---------------------------------------------------------------------------------------------

void BattleMain::PlayActionDisp_ChangeHP(int tgt_idx, int add_value, eChangeHPType type,
                                         eChangeHPAdditionalInfo additional_info_0,
                                         eChangeHPAdditionalInfo additional_info_1) {
    BattleUICommandSelect::DispChangeHP(tgt_idx, add_value, type, additional_info_0, additional_info_1,
                                        m_PlayAction_SkillAttackCount);
}

void BattleMain::PlayActionDisp_ChangeAP(int tgt_idx, int add_value) {
    // Uses the HP number display with the Heal type for gains and losses alike; the sign of
    // add_value tells them apart.
    BattleUICommandSelect::DispChangeHP(tgt_idx, add_value, eChangeHPType::Heal,
                                        eChangeHPAdditionalInfo::None, eChangeHPAdditionalInfo::None,
                                        m_PlayAction_SkillAttackCount);
}

void BattleMain::PlayActionDisp_UpdateStatus(int tgt_idx) {
    if (const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[tgt_idx])
        BattleUICommandSelect::UpdateMonsterStatus(tgt_idx, u->m_CurrentStatus.m_HP, u->m_CurrentStatus.m_AP);
}

void BattleMain::PlayActionDisp_UpdateStatusMax(int tgt_idx) {
    if (const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[tgt_idx])
        BattleUICommandSelect::UpdateMonsterStatus(tgt_idx, u->m_CurrentStatus.m_HP,
                                                   u->m_CurrentStatus.m_HPMax, u->m_CurrentStatus.m_AP,
                                                   u->m_CurrentStatus.m_APMax);
}

// Picks the reaction to a loss from the HP that is left, so it must be called after the change has
// been applied.
void BattleMain::PlayActionDisp_Damage(int tgt_idx, const BattleMonsterInfo* p_tgt_monster,
                                       bool is_reaction) {
    // The slot also indexes the flag buffer below, so it is checked against kUnitNum first.
    if (!p_tgt_monster || tgt_idx < 0 || tgt_idx >= kUnitNum) return;
    BattleMonsterMdl* mdl = GetMonsterMdl(tgt_idx);
    if (p_tgt_monster->m_CurrentStatus.m_HP < 1) {
        // Without a working animator there is no death motion to play, so the unit is hidden
        // instead.
        if (mdl && mdl->IsAnimatorEnable())
            mdl->ChangeMotion(eMtnID::Dead, true);
        else
            SetMonsterModelVisible(tgt_idx, false);
        return;
    }
    // A reference into the staging's buffer, so setting it below is remembered there. A skill that
    // hits the same unit three times makes it flinch once, for as long as the flag stays set.
    // Reaction damage neither plays the motion nor uses up the flag.
    auto& played = m_Staging->m_DemoMove_DamageMotionFlagBuf[static_cast<size_t>(tgt_idx)];
    if (is_reaction || played) return;
    if (mdl) mdl->ChangeMotion(eMtnID::Damage, true);
    played = true;
}

void BattleMain::PlayActionDisp_ChangeMotion(int tgt_idx, int mtn_idx) {
    if (BattleMonsterMdl* mdl = GetMonsterMdl(tgt_idx)) mdl->ChangeMotion(static_cast<eMtnID>(mtn_idx), true);
}

// Turns the passive skill records of one action into guide requests. Each record names a unit and
// a skill id, and the skill is looked up among that unit's slots; a record with no match is
// dropped.
void BattleMain::PlayActionDisp_DispPassiveSkillEffectGuide(int action_index, std::function<void()> onHide) {
    std::vector<BattleUICommandSelect::PassiveSkillEffectGuideRequest> requests;
    // An index outside the list leaves the requests empty, but the code below still runs, so
    // onHide is not lost.
    if (action_index >= 0 && action_index < static_cast<int>(m_Rules.m_PassiveSkillEffectRecordList.size()))
        for (const auto& r : m_Rules.m_PassiveSkillEffectRecordList[static_cast<size_t>(action_index)]) {
            const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[r.monsterIdx];
            if (!u) continue;
            for (int k = 0; k < BattleMonsterInfo::kSkillNum; ++k) {
                const PassiveSkillData* p = u->GetPassiveSkillData(k);
                if (p && p->passiveSkillID() == r.skillID) {
                    requests.push_back({u, p});
                    // Stops at the first match, so one record gives at most one request even if
                    // two slots hold the same skill.
                    break;
                }
            }
        }
    // Without a HUD nobody would call the hide action; the battle must not wait for it.
    if (!BattleUICommandSelect::Instantiate()) {
        if (onHide) onHide();
        return;
    }
    BattleUICommandSelect::DispPassiveSkillGuide(requests, std::move(onHide));
}

bool BattleMain::PlayActionDisp_IsEffectFinished() const {
    return BattleUICommandSelect::IsDamageEffectFinished();
}

void BattleMain::PlayAction_UpdateMonsterFollowUIPosition() {
    BattleCamera* cam = BattleMgr::GetBattleCamera();
    if (!cam) return;
    // Each model gives two points, one for the HP bar and one for effects. Both are converted from
    // world to viewport coordinates through the battle camera. Slots without a model are skipped.
    for (int i = 0; i < kUnitNum; ++i)
        if (BattleMonsterMdl* mdl = GetMonsterMdl(i))
            BattleUICommandSelect::SetMonsterFollowUIViewportPoint(
                i, cam->WorldToViewportPoint(mdl->GetHPBarPos()),
                cam->WorldToViewportPoint(mdl->GetEffectPos()));
}

void BattleMain::PlayAction_CreateHitEffect(int tgt_idx, eBattleEffect effect) {
    if (effect == eBattleEffect::None) return;
    BattleMonsterMdl* mdl = GetMonsterMdl(tgt_idx);
    // A unit without a model object has no position to place the effect at, so nothing is created.
    if (!mdl || !mdl->m_MdlObj) return;
    BattleEffectMgr::CreateHitEffect(effect, mdl->GetEffectPos(), mdl->m_MdlObj->transform()->rotation());
}
