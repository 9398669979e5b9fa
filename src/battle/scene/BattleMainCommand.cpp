// The director's command modes: the hub, one unit's command, and inspecting a unit.
#include "battle/engine/BattleMgrInfo.h"
#include "battle/scene/BattleAttackStaging.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleMonsterMdl.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "ui/AllSE.h"
#include "ui/SoundManager.h"

using eActID = ActModeBase::eActID;

namespace {
// A negative index fails this test, so callers can pass a button result or a stored target of -1
// without checking it first.
bool IsPlayerSlot(int i) {
    return i >= 0 && i < BattleRules::kSideNum;
}
}  // namespace

// Loads the party's commands from BattleMgrInfo, which has to exist by now. The item flags are
// cleared first, so each restored index counts as a skill and not as an item. Enemy slots get -1
// for both skill and target.
void BattleMain::RestoreSelectedCommands() {
    const BattleMgrInfo* info = BattleMgr::GetBattleMgrInfo();
    m_Rules.m_SelectedItemFlagBuf.fill(false);
    for (int s = kEnemyStart; s < kUnitNum; ++s) {
        m_Rules.m_SelectedSkillIdxBuf[static_cast<size_t>(s)] = -1;
        m_Rules.m_SelectedTargetIdxBuf[static_cast<size_t>(s)] = -1;
    }
    for (int s = 0; s < kSideNum; ++s) {
        m_Rules.m_SelectedSkillIdxBuf[static_cast<size_t>(s)] = info->GetPlayerMonsterSelectedSkillIndex(s);
        int t = info->GetPlayerMonsterSelectedTargetIndex(s);
        // Only a target on the player side that still has a unit is kept. An enemy slot or an
        // empty slot becomes -1. The t >= 0 test stands before the lookup so that a negative value
        // never indexes the unit table.
        if (t >= kEnemyStart || (t >= 0 && !m_Rules.m_MonsterInfoBuf[t])) t = -1;
        m_Rules.m_SelectedTargetIdxBuf[static_cast<size_t>(s)] = t;
    }
    // The buttons are filled after the loop because they read the skill index just restored for
    // slot 0.
    m_Rules.m_SelectMonsterIdx = 0;
    CommandSelect_InitActionButton(0);
}

// Tells whether a unit can be given a command: it is on the player side, has at least 1 HP and is
// not asleep. An index out of range ends up as null and gives false, so a raw button index may be
// passed.
bool BattleMain::CommandPanelSelectable(int slot) const {
    const BattleMonsterInfo* u = IsPlayerSlot(slot) ? m_Rules.m_MonsterInfoBuf[slot] : nullptr;
    return u && u->m_CurrentStatus.m_HP >= 1 && !u->CheckBuff(eBuffType::Sleep);
}

// Redraws one unit's command panel from the selection tables. An empty slot is skipped, but
// monster_idx itself must be a valid slot.
void BattleMain::UpdateMonsterSelectSkillInfoUI(int monster_idx, bool is_update_animation_play) {
    const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[monster_idx];
    if (!u) return;
    const BattleSkillInfo* skill = m_Rules.GetSelectedSkillInfo(monster_idx, m_Rules.m_MonsterInfoBuf);
    const int t = m_Rules.m_SelectedTargetIdxBuf[static_cast<size_t>(monster_idx)];
    const BattleMonsterInfo* target = nullptr;
    // A group skill is committed with whatever m_SelectTargetIdx held, so its t can be a real slot
    // that means nothing. The target is therefore looked up for single-target skills only.
    if (skill && !skill->IsFirstEffectTargetTypeGroup() && t >= 0) target = m_Rules.m_MonsterInfoBuf[t];
    BattleUICommandSelect::SetMonsterSkillInfo(monster_idx, u, skill, target, t, is_update_animation_play);
}

// Fills the buttons with the unit's skills, or with the items while m_SelectItemFlag is set. It
// does not decide which of them can be pressed; SetUIMode_SkillSelect does that afterwards with
// the same button numbers.
void BattleMain::CommandSelect_InitActionButton(int player_idx) {
    const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[player_idx];
    if (!u) {
        BattleUICommandSelect::SetSkillButtonNum(0);
        BattleUICommandSelect::SetSkillBoostGuideVisible(false);
        return;
    }
    if (m_Rules.m_SelectItemFlag) {
        for (int k = 0; k < m_Rules.GetBattleItemDataCount(); ++k) {
            const BattleItemData& item = m_Rules.m_ItemDataBuf[static_cast<size_t>(k)];
            BattleUICommandSelect::SetItemInfo(k, item.m_ItemSkillInfo.get(), item.GetSelectableItemNum());
        }
        BattleUICommandSelect::SetSkillButtonNum(m_Rules.GetBattleItemDataCount());
        BattleUICommandSelect::SetSkillBoostGuideVisible(false);
    } else {
        // n numbers the buttons without gaps. If only skill slots 0 and 2 are filled, they become
        // buttons 0 and 1.
        int n = 0;
        const int selected = m_Rules.m_SelectedSkillIdxBuf[static_cast<size_t>(player_idx)];
        for (int k = 0; k < BattleMonsterInfo::kSkillNum; ++k) {
            const BattleSkillInfo* skill = u->GetSkillInfo(k);
            if (!skill) continue;
            // The last argument is true only for a boosted unit and only on the button whose
            // number equals its stored choice.
            BattleUICommandSelect::SetSkillInfo(n, skill, u->m_IsSkillBoost && selected == n);
            ++n;
        }
        BattleUICommandSelect::SetSkillButtonNum(n);
        // The guide needs exactly 100 points, the same condition under which Mode_CommandSelect
        // reads the boost buttons. Change both together.
        BattleUICommandSelect::SetSkillBoostGuideVisible(u->m_SkillBoostPoint == 100);
    }
    BattleUICommandSelect::SetSkillInfoMode(eMonsterSkillInfoMode::Summary);
}

// Switches the UI to the skill or item list and enables the entries the selected unit can use now.
// It expects CommandSelect_InitActionButton to have filled the buttons.
void BattleMain::SetUIMode_SkillSelect() {
    const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[m_Rules.m_SelectMonsterIdx];
    if (m_Rules.m_SelectItemFlag) {
        BattleUICommandSelect::SetMode_ItemSelect(m_Rules.m_SelectMonsterIdx);
        for (int k = 0; k < m_Rules.GetBattleItemDataCount(); ++k) {
            const BattleItemData& item = m_Rules.m_ItemDataBuf[static_cast<size_t>(k)];
            // m_SelectItemNum counts the pieces already reserved by commands. With 2 in stock and
            // 2 reserved, the item is disabled for further commands.
            BattleUICommandSelect::EnableItemSelect(k, item.m_SelectItemNum < item.m_ItemNum);
        }
        return;
    }
    BattleUICommandSelect::SetMode_SkillSelect(m_Rules.m_SelectMonsterIdx);
    if (!u) return;
    const bool sealed = u->CheckBuff(eBuffType::Seal);
    // This count must skip empty skill slots just as CommandSelect_InitActionButton does, or the
    // wrong button would be enabled.
    int n = 0;
    for (int k = 0; k < BattleMonsterInfo::kSkillNum; ++k) {
        const BattleSkillInfo* skill = u->GetSkillInfo(k);
        if (!skill) continue;
        const int cost = skill->m_Cost();
        // The unit needs enough AP, and Seal leaves only free skills. With 10 AP, a cost of 12 is
        // off, a cost of 8 is on unless sealed, and a cost of 0 stays on even when sealed.
        BattleUICommandSelect::EnableSkillSelect(n,
                                                 cost <= u->m_CurrentStatus.m_AP && (!sealed || cost == 0));
        ++n;
    }
}

void BattleMain::SetUIMode_EnemySelect() {
    const int t = m_Rules.m_SelectedTargetIdxBuf[static_cast<size_t>(m_Rules.m_SelectMonsterIdx)];
    // The cursor starts on the stored target if that is an enemy slot, otherwise on the first
    // enemy slot.
    BattleUICommandSelect::SetMode_EnemySelect(t >= kEnemyStart && t < kUnitNum ? t : kEnemyStart);
    for (int k = 0; k < kSideNum; ++k) {
        const BattleMonsterInfo* e = m_Rules.m_MonsterInfoBuf[k + kEnemyStart];
        // Buttons count from 0 within the enemy side; Mode_CommandSelect adds kEnemyStart back
        // when one is pressed.
        BattleUICommandSelect::EnableEnemySelect(k, e, e && e->m_CurrentStatus.m_HP > 0);
    }
}

void BattleMain::SetUIMode_PlayerSelect() {
    const int t = m_Rules.m_SelectedTargetIdxBuf[static_cast<size_t>(m_Rules.m_SelectMonsterIdx)];
    BattleUICommandSelect::SetMode_PlayerSelect(IsPlayerSlot(t) ? t : 0);
    // The skill being chosen decides who may be targeted, a fallen unit included if the skill
    // accepts it, so m_SelectSkillIdx must be set before this call.
    const BattleSkillInfo* skill = m_Rules.GetSelectSkillInfo();
    for (int k = 0; k < kSideNum; ++k) {
        const BattleMonsterInfo* p = m_Rules.m_MonsterInfoBuf[k];
        BattleUICommandSelect::EnablePlayerSelect(k, p, p && p->IsSkillTargetEnable(skill));
    }
}

void BattleMain::SetUIMode_CommandConfirm() {
    BattleUICommandSelect::SetMode_CommandConfirm();
    for (int i = 0; i < kUnitNum; ++i) UpdateMonsterSelectSkillInfoUI(i, false);
}

// Drops the party's commands and boosts, has the rules set up the selection again, and redraws the
// party's panels. The loop here leaves the enemy entries alone.
void BattleMain::CommandConfirm_ResetPlayerCommand() {
    for (int s = 0; s < kSideNum; ++s) {
        m_Rules.m_SelectedSkillIdxBuf[static_cast<size_t>(s)] = -1;
        m_Rules.m_SelectedTargetIdxBuf[static_cast<size_t>(s)] = -1;
        m_Rules.m_SelectedItemFlagBuf[static_cast<size_t>(s)] = false;
        if (BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[s]) u->m_IsSkillBoost = false;
    }
    // Must run between the clearing and the redraw: it starts from empty entries, and the panels
    // show what it leaves in them.
    m_Rules.TurnStart_InitSelectedSkill();
    for (int s = 0; s < kSideNum; ++s) UpdateMonsterSelectSkillInfoUI(s, false);
}

// HP is not tested, so a fallen unit can still be inspected although it cannot be given a command.
bool BattleMain::MonsterInfo_IsIndexAvailable(int index) const {
    return index >= 0 && index < kUnitNum && m_Rules.m_MonsterInfoBuf[index] != nullptr;
}

// Steps back to the nearest occupied slot, wrapping round the ends. The loop is bounded by
// kUnitNum steps, so with a single unit it comes back to that unit, and with none it still ends.
void BattleMain::MonsterInfo_SelectPrevMonster() {
    for (int n = 0; n < kUnitNum; ++n) {
        // Adding kUnitNum before the modulo keeps the result from going negative: slot 0 goes to
        // kUnitNum - 1, not to -1.
        m_Rules.m_SelectMonsterIdx = (m_Rules.m_SelectMonsterIdx + kUnitNum - 1) % kUnitNum;
        if (MonsterInfo_IsIndexAvailable(m_Rules.m_SelectMonsterIdx)) return;
    }
}

void BattleMain::MonsterInfo_SelectNextMonster() {
    for (int n = 0; n < kUnitNum; ++n) {
        m_Rules.m_SelectMonsterIdx = (m_Rules.m_SelectMonsterIdx + 1) % kUnitNum;
        if (MonsterInfo_IsIndexAvailable(m_Rules.m_SelectMonsterIdx)) return;
    }
}

// Points the camera at the selected unit, hides the other models and fills the info panel. Without
// a model or unit data it returns early and the previous view stays.
void BattleMain::MonsterInfo_OnChangeTarget() {
    const int slot = m_Rules.m_SelectMonsterIdx;
    BattleMonsterMdl* mdl = GetMonsterMdl(slot);
    const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[slot];
    if (!mdl || !u) return;
    const bool enemy = slot >= kEnemyStart;
    if (BattleCamera* cam = BattleMgr::GetBattleCamera()) {
        // An enemy gets half a turn added to its select angle, so an angle of 30 becomes 210.
        cam->SetCameraOffset(mdl->m_SelectPos, {0, mdl->m_SelectAngY + (enemy ? 180.0f : 0.0f), 0}, enemy);
        cam->UpdatePosition_MonsterInfo(mdl);
    }
    for (int i = 0; i < kUnitNum; ++i) SetMonsterModelVisible(i, i == slot);
    BattleUICommandSelect::ShowMonsterInfo(slot, u);
}

// ---------------------------------------------------------------------------------------------

void BattleMain::Mode_CommandConfirm(eActID act) {
    switch (act) {
        case eActID::Init:
            SetSelectMonsterPos();
            if (BattleCamera* cam = BattleMgr::GetBattleCamera())
                cam->UpdatePosition_Select(m_enemyPartyInfo.m_cameraPos, m_enemyPartyInfo.m_cameraAngle);
            // Also ends the single-unit view that Mode_MonsterInfo leaves behind, since that mode
            // returns here.
            SetMonsterModelVisible(false, true);
            SetUIMode_CommandConfirm();
            break;
        case eActID::Check: {
            // Go ends the check at once, so a command or unit button pressed in the same frame
            // cannot change the selection. Reset has no such break, and the buttons after it are
            // still read.
            if (BattleUICommandSelect::CheckInpTrig(eBattleButton::Go)) {
                SoundManager::PlaySE(AllSE::BATTLE_GO, false);
                m_ActMode.ChangeReq(eMode::CalcAction);
                break;
            }
            if (BattleUICommandSelect::CheckInpTrig(eBattleButton::Reset))
                CommandConfirm_ResetPlayerCommand();
            const int cmd = BattleUICommandSelect::GetInpCommandBtnIdx();
            if (CommandPanelSelectable(cmd)) {
                m_Rules.m_SelectMonsterIdx = cmd;
                m_ActMode.ChangeReq(eMode::CommandSelect);
            }
            const int mon = BattleUICommandSelect::GetInpMonsterBtnIdx();
            if (MonsterInfo_IsIndexAvailable(mon)) {
                m_Rules.m_SelectMonsterIdx = mon;
                m_ActMode.ChangeReq(eMode::MonsterInfo);
            }
            break;
        }
        default:
            break;
    }
}

// Writes the current choice into the selected unit's entries and keeps the item reservations in
// step. In those entries the skill index is an item index whenever the item flag is set.
void BattleMain::CommandSelect_Commit() {
    const auto slot = static_cast<size_t>(m_Rules.m_SelectMonsterIdx);
    // The old item must be released before its index is overwritten below. A unit that picks the
    // same item again goes from 1 reserved to 0 and back to 1, so nothing is counted twice.
    if (m_Rules.m_SelectedItemFlagBuf[slot])
        if (BattleItemData* prev = m_Rules.GetBattleItemData(m_Rules.m_SelectedSkillIdxBuf[slot]))
            --prev->m_SelectItemNum;
    m_Rules.m_SelectedSkillIdxBuf[slot] = m_Rules.m_SelectSkillIdx;
    m_Rules.m_SelectedTargetIdxBuf[slot] = m_SelectTargetIdx;
    m_Rules.m_SelectedItemFlagBuf[slot] = m_Rules.m_SelectItemFlag;
    if (BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[m_Rules.m_SelectMonsterIdx])
        u->m_IsSkillBoost = m_SkillBoostFlag;
    if (m_Rules.m_SelectItemFlag)
        if (BattleItemData* item = m_Rules.GetBattleItemData(m_Rules.m_SelectSkillIdx))
            ++item->m_SelectItemNum;
    UpdateMonsterSelectSkillInfoUI(m_Rules.m_SelectMonsterIdx, true);
}

// m_SubMode drives the selection: 0 resets the choice for a unit, 1 fills the buttons, 2 waits for
// a skill or item, 3 picks an enemy, 4 picks a party member, and 5 commits and goes back to 1.
void BattleMain::Mode_CommandSelect(eActID act) {
    switch (act) {
        case eActID::Init:
            m_SubMode = 0;
            break;
        case eActID::Exit:
            BattleUICommandSelect::SetMonsterFocus(-1);
            break;
        case eActID::Exec: {
            // Steps 0 and 1 run on into the next step in the same frame.
            if (m_SubMode == 0) {
                m_Rules.m_SelectSkillIdx = -1;
                m_SelectTargetIdx = 0;
                m_Rules.m_SelectItemFlag = false;
                m_SkillBoostFlag = false;
                BattleUICommandSelect::SetMonsterFocus(m_Rules.m_SelectMonsterIdx);
                m_SubMode = 1;
            }
            if (m_SubMode == 1) {
                CommandSelect_InitActionButton(m_Rules.m_SelectMonsterIdx);
                SetUIMode_SkillSelect();
                // The break after this ends the call, so step 2 first reads the buttons on a later
                // Exec.
                m_SubMode = 2;
                break;
            }
            if (m_SubMode == 2) {
                if (BattleUICommandSelect::CheckInpTrig(eBattleButton::Help)) break;
                if (BattleUICommandSelect::CheckInpTrig(eBattleButton::Item)) {
                    m_Rules.m_SelectItemFlag = !m_Rules.m_SelectItemFlag;
                    m_Rules.m_SelectSkillIdx = -1;
                    // Goes to step 1 and not 0, because step 0 would clear the item flag that was
                    // just toggled.
                    m_SubMode = 1;
                    break;
                }
                const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[m_Rules.m_SelectMonsterIdx];
                int idx = BattleUICommandSelect::GetInpSkillBtnIdx();
                bool boost = false;
                // Boost buttons count only when no normal button was pressed, the skill list is
                // showing and the points stand at 100.
                if (idx < 0 && !m_Rules.m_SelectItemFlag && u && u->m_SkillBoostPoint == 100) {
                    idx = BattleUICommandSelect::GetInpSkillBoostBtnIdx();
                    if (idx >= 0) {
                        SoundManager::PlaySE(AllSE::BATTLE_SKILLBOOST_OK, false);
                        boost = true;
                    }
                }
                if (idx >= 0) {
                    // Has to be stored before GetSelectSkillInfo and SetUIMode_PlayerSelect, which
                    // work from this index.
                    m_Rules.m_SelectSkillIdx = idx;
                    m_SkillBoostFlag = boost;
                    const BattleSkillInfo* skill = m_Rules.GetSelectSkillInfo();
                    const auto type = skill ? skill->m_FirstEffectTargetType() : eActiveSkillTarget::AllEnemy;
                    // A choice without skill info is handled as AllEnemy, which lands in the
                    // default case and commits without asking for a target.
                    switch (skill ? type : eActiveSkillTarget::AllEnemy) {
                        case eActiveSkillTarget::Enemy: {
                            int enemy = kEnemyStart;
                            // With exactly one enemy to choose from, the target step is skipped
                            // and the command is committed at once.
                            if (m_Rules.m_MonsterInfoBuf.GetTargetEnemyNum(enemy) == 1) {
                                m_SelectTargetIdx = enemy;
                                m_SubMode = 5;
                            } else {
                                SetUIMode_EnemySelect();
                                m_SubMode = 3;
                            }
                            break;
                        }
                        // The random slot is drawn at selection time and stored by the commit like
                        // a hand-picked one.
                        case eActiveSkillTarget::RandomEnemy:
                            m_SelectTargetIdx =
                                m_Rules.m_MonsterInfoBuf.GetRandomTargetOther(m_Rules.m_SelectMonsterIdx);
                            m_SubMode = 5;
                            break;
                        case eActiveSkillTarget::Self:
                            m_SelectTargetIdx = m_Rules.m_SelectMonsterIdx;
                            m_SubMode = 5;
                            break;
                        case eActiveSkillTarget::Member:
                            SetUIMode_PlayerSelect();
                            m_SubMode = 4;
                            break;
                        case eActiveSkillTarget::RandomMember:
                            m_SelectTargetIdx =
                                m_Rules.m_MonsterInfoBuf.GetRandomTargetMember(m_Rules.m_SelectMonsterIdx);
                            m_SubMode = 5;
                            break;
                        default:
                            m_SubMode = 5;
                            break;
                    }
                }
                const int cmd = BattleUICommandSelect::GetInpCommandBtnIdx();
                // Switching units overrides a skill pressed in the same frame: m_SubMode goes from
                // 5 to 0, so that choice is never committed.
                if (CommandPanelSelectable(cmd)) {
                    m_Rules.m_SelectMonsterIdx = cmd;
                    m_SubMode = 0;
                }
            } else if (m_SubMode == 3 || m_SubMode == 4) {
                if (BattleUICommandSelect::CheckInpTrig(eBattleButton::Close)) {
                    // Returning to step 1 keeps the item flag, so the player comes back to the
                    // same list with nothing committed.
                    m_SubMode = 1;
                    break;
                }
                const int k = BattleUICommandSelect::GetInpSkillTargetBtnIdx();
                if (k >= 0 && k < kSideNum) {
                    m_SelectTargetIdx = m_SubMode == 3 ? k + kEnemyStart : k;
                    m_SubMode = 5;
                }
            }
            // This is a separate test, not an else branch, so a choice made above is committed in
            // the same call. Step 1 then refills the buttons, which brings item counts and the
            // boost mark up to date.
            if (m_SubMode == 5) {
                m_SubMode = 1;
                CommandSelect_Commit();
            }
            break;
        }
        case eActID::Check: {
            // The mode can be left only from step 2. In the target steps Close means going back
            // one step, and this test keeps the same press from also closing the mode.
            if (m_SubMode != 2) break;
            if (BattleUICommandSelect::CheckInpTrig(eBattleButton::Go)) {
                SoundManager::PlaySE(AllSE::BATTLE_GO, false);
                m_ActMode.ChangeReq(eMode::CalcAction);
                break;
            }
            if (BattleUICommandSelect::CheckInpTrig(eBattleButton::Close)) {
                m_ActMode.ChangeReq(eMode::CommandConfirm);
                break;
            }
            if (BattleUICommandSelect::CheckInpTrig(eBattleButton::Reset)) {
                CommandConfirm_ResetPlayerCommand();
                // Step 0 starts the same unit afresh, because its stored command has just been
                // replaced.
                m_SubMode = 0;
            }
            const int mon = BattleUICommandSelect::GetInpMonsterBtnIdx();
            if (MonsterInfo_IsIndexAvailable(mon)) {
                // This may be an enemy slot. Mode_MonsterInfo returns to Mode_CommandConfirm,
                // which sets a commandable party slot before it enters this mode again.
                m_Rules.m_SelectMonsterIdx = mon;
                m_ActMode.ChangeReq(eMode::MonsterInfo);
            }
            break;
        }
    }
}

void BattleMain::Mode_MonsterInfo(eActID act) {
    switch (act) {
        case eActID::Init:
            BattleUICommandSelect::SetMode_MonsterInfo();
            MonsterInfo_OnChangeTarget();
            SoundManager::PlaySE(AllSE::COMMON_OK, false);
            break;
        case eActID::Exec: {
            // Comparing with the slot at the start means the view is refreshed at most once per
            // call, and not at all when Prev and Next cancel out.
            const int before = m_Rules.m_SelectMonsterIdx;
            if (BattleUICommandSelect::CheckInpTrig(eBattleButton::PrevMonsterInfo))
                MonsterInfo_SelectPrevMonster();
            if (BattleUICommandSelect::CheckInpTrig(eBattleButton::NextMonsterInfo))
                MonsterInfo_SelectNextMonster();
            const int mon = BattleUICommandSelect::GetInpMonsterBtnIdx();
            if (mon != m_Rules.m_SelectMonsterIdx && MonsterInfo_IsIndexAvailable(mon))
                m_Rules.m_SelectMonsterIdx = mon;
            if (m_Rules.m_SelectMonsterIdx != before) MonsterInfo_OnChangeTarget();
            break;
        }
        case eActID::Check:
            // Goes back to the hub even if the inspection began in Mode_CommandSelect.
            if (BattleUICommandSelect::CheckInpTrig(eBattleButton::BG))
                m_ActMode.ChangeReq(eMode::CommandConfirm);
            break;
        default:
            break;
    }
}
