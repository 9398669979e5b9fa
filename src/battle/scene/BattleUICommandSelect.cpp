/*
 * Runs the battle HUD and is the single point through which the battle talks to it. Static calls
 * go to the instance in s_pInst and from there to three parts: the command panel, the unit panels
 * and the displays. Awake registers the instance, and Start builds the widgets through Construct.
 * Input travels the other way: button handlers set bits in m_BtnHold, LateUpdate turns them into
 * triggers, and the static query methods read those. The SetMode calls combine a panel layout, the
 * target window and the set of usable controls. Without an instance the static calls do nothing or
 * return a neutral answer.
 */
#include "battle/scene/BattleUICommandSelect.h"
#include "battle/scene/BattleUIParts.h"

#include <algorithm>

#include "battle/engine/BattleDefine.h"
#include "battle/engine/BattleMonsterInfo.h"
#include "battle/engine/BattleSkillInfo.h"
#include "battle/scene/BattleContinueController.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleUIBar.h"
#include "battle/scene/BattleUICommandPanel.h"
#include "battle/scene/BattleUIDisplays.h"
#include "battle/scene/BattleUIEnemyInfo.h"
#include "battle/scene/BattleUIFactory.h"
#include "battle/scene/BattleUIHeatGauge.h"
#include "battle/scene/BattleUIPlayerInfo.h"
#include "battle/scene/BattleUISkillInfo.h"
#include "battle/scene/BattleUITargetSelect.h"
#include "battle/scene/BattleUIUnitPanels.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "monster/MonsterCompositionComponents.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/UIUtil.h"

using engine::GameObject;
using engine::Ref;

using battle_ui_parts::FindIn;
using battle_ui_parts::FindPath;
using battle_ui_parts::FirstIn;

// The parts receive a reference to a HUD that is still being constructed, so their constructors
// may store it but must not call into it.
BattleUICommandSelect::BattleUICommandSelect()
    : m_CommandPanel(std::make_unique<BattleUICommandPanel>(*this)),
      m_Units(std::make_unique<BattleUIUnitPanels>(*this)),
      m_Displays(std::make_unique<BattleUIDisplays>(*this)) {}

// Copies the template references only. Each part refers back to its own HUD, so the copy builds
// new parts bound to itself, and it must find its widgets again through Construct. A new template
// reference member has to be added to this list, or copies will lose it.
BattleUICommandSelect::BattleUICommandSelect(const BattleUICommandSelect& other)
    : Behaviour(other),
      m_UIEnemyInfoPref(other.m_UIEnemyInfoPref),
      m_UITargetSelectPref(other.m_UITargetSelectPref),
      m_CommandBtnPref(other.m_CommandBtnPref),
      m_UIRaidBossEnemyInfoPref(other.m_UIRaidBossEnemyInfoPref),
      m_UIRaidBossHeatGaugePref(other.m_UIRaidBossHeatGaugePref),
      m_TestDamageValuePref(other.m_TestDamageValuePref),
      m_TestResultMessagePref(other.m_TestResultMessagePref),
      m_TestEnemyNamePref(other.m_TestEnemyNamePref),
      m_UIDamagePref(other.m_UIDamagePref),
      m_UIDamageMissPref(other.m_UIDamageMissPref),
      m_UIDamageCriticalPref(other.m_UIDamageCriticalPref),
      m_UIDamageAilmentPref(other.m_UIDamageAilmentPref),
      m_UIDamageEffectPref(other.m_UIDamageEffectPref),
      m_UIFollowHPBarPref(other.m_UIFollowHPBarPref),
      m_UIEnemyPassiveSkillEffectPref(other.m_UIEnemyPassiveSkillEffectPref),
      m_UIPlayerPassiveSkillEffectPref(other.m_UIPlayerPassiveSkillEffectPref),
      m_UIContinuePref(other.m_UIContinuePref),
      m_CommandPanel(std::make_unique<BattleUICommandPanel>(*this)),
      m_Units(std::make_unique<BattleUIUnitPanels>(*this)),
      m_Displays(std::make_unique<BattleUIDisplays>(*this)) {}

BattleUICommandSelect::~BattleUICommandSelect() {
    // Repeats the check in OnDestroy for an object that is deleted without that call. The
    // comparison keeps a second HUD from clearing the registered one.
    if (s_pInst == this) s_pInst = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void BattleUICommandSelect::Awake() {
    // The first HUD to wake stays registered; a later one does not replace it while it exists.
    if (!s_pInst) s_pInst = this;
    m_BtnHold = m_BtnTrig = m_BtnPrevHold = 0;
}

void BattleUICommandSelect::Start() {
    // Static calls already reach this object after Awake, but before this point the widgets are
    // not looked up yet.
    Construct();
}

void BattleUICommandSelect::OnDestroy() {
    // Only a HUD that ran Construct has pushed a back handler, so only then is there one to pop.
    // The handler captures this and must not stay on the stack after the HUD is gone.
    if (m_Constructed) BackBtnMgr::Pop();
    if (s_pInst == this) s_pInst = nullptr;
}

void BattleUICommandSelect::Update() {
    // Help is handled inside the HUD: the trigger latched in the previous LateUpdate advances the
    // information mode once per press.
    if (IsTrig(eBattleButton::Help)) m_CommandPanel->StepSkillInfoMode();
    m_Units->UpdateGauges();
    m_Displays->UpdateDamageQueues();
    m_Units->UpdateHeatGauge();
}

void BattleUICommandSelect::LateUpdate() {
    LatchInput();
}

// ---------------------------------------------------------------------------------------------
// Input

void BattleUICommandSelect::LatchInput() {
    // A bit triggers when it is held now and was not at the last latch.
    const uint64_t all = (uint64_t{1} << static_cast<int>(eBattleButton::Max)) - 1;
    // For example, with 0110 held now and 0010 held before, the result is 0100: only the new bit
    // triggers. The mask removes bits at or above eBattleButton::Max.
    m_BtnTrig = m_BtnHold & ~m_BtnPrevHold & all;
    // The order matters: the held bits must be saved before they are cleared. After clearing, a
    // tap that is not raised again has vanished by the next latch, so it triggers for a single
    // latch.
    m_BtnPrevHold = m_BtnHold;
    m_BtnHold = 0;
    // Sources that stay on are raised again after the copy, so they are held through the next frame.
    if (m_TargetSelectMode != eTargetSelectMode::None) {
        // A decided target is raised after the trigger was computed, so it triggers at the next
        // latch. While the decision stands the bit is held on both sides of the comparison, which
        // prevents repeated triggers.
        int idx = m_CommandPanel->DecidedTargetIdx();
        if (idx >= 0 && idx < static_cast<int>(SkillTargetButtonList.size()))
            OnButton(SkillTargetButtonList[static_cast<size_t>(idx)]);
    }
    if (m_CommandPanel->IsSkipOn()) OnButton(eBattleButton::Skip);
}

bool BattleUICommandSelect::CheckInpTrig(eBattleButton button) {
    // Triggers stay readable until the next latch and are not consumed by asking, so several
    // callers can see the same press.
    return s_pInst && s_pInst->IsTrig(button);
}

bool BattleUICommandSelect::CheckInpHold(eBattleButton button) {
    // Reads the bits raised since the last latch, including the target and Skip bits that
    // LatchInput raises again itself. A single tap therefore disappears here once it has been
    // latched.
    return s_pInst && (s_pInst->m_BtnHold & BattleButtonBit(button)) != 0;
}

int BattleUICommandSelect::GetInpCommandBtnIdx() {
    // This query and the ones below differ only in the button list they search. Without a HUD the
    // answer is -1, so callers need no check of their own.
    return s_pInst ? s_pInst->FirstTrig(CommandButtonList) : -1;
}
int BattleUICommandSelect::GetInpSkillBtnIdx() {
    return s_pInst ? s_pInst->FirstTrig(SkillButtonList) : -1;
}
int BattleUICommandSelect::GetInpSkillBoostBtnIdx() {
    return s_pInst ? s_pInst->FirstTrig(SkillBoostButtonList) : -1;
}
int BattleUICommandSelect::GetInpPlayerBtnIdx() {
    return s_pInst ? s_pInst->FirstTrig(PlayerButtonList) : -1;
}
int BattleUICommandSelect::GetInpEnemyBtnIdx() {
    return s_pInst ? s_pInst->FirstTrig(EnemyButtonList) : -1;
}
int BattleUICommandSelect::GetInpMonsterBtnIdx() {
    return s_pInst ? s_pInst->FirstTrig(MonsterButtonList) : -1;
}
int BattleUICommandSelect::GetInpSkillTargetBtnIdx() {
    return s_pInst ? s_pInst->FirstTrig(SkillTargetButtonList) : -1;
}

void BattleUICommandSelect::InitSkipMode(bool flg) {
    // Works between Awake and Start too, since the panel stores the flag until its toggle is
    // found.
    if (s_pInst) s_pInst->m_CommandPanel->InitSkipMode(flg);
}

void BattleUICommandSelect::OnBGPointerUp() {
    // The background bit is raised in every mode, while the cancel sound belongs to closing the
    // unit description.
    OnButton(eBattleButton::BG);
    if (m_UIMode == eUIMode::MonsterInfo) SEManager::Play("COMMON_CANCEL", false);
}

void BattleUICommandSelect::OnBackKey() {
    // The back key imitates the control that leaves the current mode: the background touch in
    // MonsterInfo, the Close button in Select. During battle there is nothing to leave, so it
    // flips the skip toggle. In the remaining modes the key does nothing.
    switch (m_UIMode) {
        case eUIMode::Battle:
            m_CommandPanel->ToggleSkip();
            break;
        case eUIMode::MonsterInfo:
            OnButton(eBattleButton::BG);
            SEManager::Play("COMMON_CANCEL", false);
            break;
        case eUIMode::Select:
            OnButton(eBattleButton::Close);
            SEManager::Play("COMMON_CANCEL", false);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Construction

void BattleUICommandSelect::Construct() {
    if (m_Constructed) return;
    // Set before the work begins, so a second call returns at once and cannot push another back
    // handler or instantiate a second target window.
    m_Constructed = true;
    GameObject* root = gameObject();
    GameObject* canvas = FindIn(root, "Canvas");
    m_CanvasTransform = canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
    // Without a Canvas child the HUD's own transform serves as the canvas, if it is a
    // RectTransform.
    if (!m_CanvasTransform) m_CanvasTransform = dynamic_cast<engine::RectTransform*>(transform());
    m_PanelTop = FindIn(root, "Panel_BG");
    m_PanelBattleRoot = FindIn(root, "battle_root");
    m_PanelDecide = FindIn(root, "battle_command_go");
    m_PanelPlayerStatus = FindIn(root, "battle2");
    m_PanelCommand = FindIn(root, "battle_command");
    m_PanelSkillCommand = FindIn(root, "battle_command02");
    m_PanelMenuCommand = FindIn(root, "battle_command03");
    m_PanelEneEx = FindIn(root, "battle_top");
    m_PanelPassiveSkill = FindIn(root, "battle_passive_guide");
    m_PanelMonsterInfo = FindIn(root, "monster_description");
    m_PanelMonsterFollow = FindIn(root, "battle_follow");
    m_TopUICanvasGroup = m_PanelTop ? m_PanelTop->GetComponent<engine::CanvasGroup>() : nullptr;
    m_BattleUICanvasGroup =
        m_PanelBattleRoot ? m_PanelBattleRoot->GetComponent<engine::CanvasGroup>() : nullptr;
    m_Displays->BindBoostTexts(root);
    // The decide panel has an animator of its own because SetUIMode plays its states directly. The
    // three below open and close together through triggers, and IsCommandUIClosed waits for them.
    m_PanelDecideUIAnimator = FirstIn<engine::Animator>(m_PanelDecide.Get());
    m_PanelSelectUIAnimatorBuf[0] = FirstIn<engine::Animator>(m_PanelPlayerStatus.Get());
    m_PanelSelectUIAnimatorBuf[1] = FirstIn<engine::Animator>(m_PanelSkillCommand.Get());
    m_PanelSelectUIAnimatorBuf[2] = FirstIn<engine::Animator>(m_PanelMenuCommand.Get());

    // Needs the panels looked up above. The remaining Construct calls likewise take their panels
    // as arguments, so they cannot move ahead of those searches.
    m_CommandPanel->ConstructTargetWindow(m_PanelCommand.Get(), m_PanelPlayerStatus.Get());
    m_TargetSelectMode = eTargetSelectMode::None;
    Wire(FirstIn<engine::Button>(m_PanelDecide.Get()), eBattleButton::Go);
    // Raises the same Close bit as the target window's own back button and the menu's Back button,
    // so the battle handles one signal for all three.
    Wire(FirstIn<engine::Button>(FindIn(m_PanelPlayerStatus.Get(), "btn_back2")), eBattleButton::Close);

    m_CommandPanel->ConstructSkillButtons(m_PanelSkillCommand.Get(), m_BtnLongPressTime);
    m_CommandPanel->ConstructMenuButtons(m_PanelMenuCommand.Get());
    m_Units->ConstructPlayerPanels(m_PanelPlayerStatus.Get());
    m_Displays->Construct(root, m_PanelMonsterFollow.Get(), m_PanelEneEx.Get());
    m_Units->ConstructMonsterDescription(m_PanelMonsterInfo.Get());
    m_Displays->ConstructResultEffects(root);
    m_CommandPanel->ConstructSkipAndReset(m_PanelPlayerStatus.Get());

    // Handlers left over from earlier screens are dropped first, which makes this one the sole
    // handler at this point. The push is paired with the pop in OnDestroy.
    BackBtnMgr::Clear();
    BackBtnMgr::Push([this] { OnBackKey(); });
    SetUIMode(eUIMode::Loading);
    // Comes after the skill and menu buttons are built, so that the widgets and the Help label
    // start with the stored mode.
    m_CommandPanel->RefreshSkillInfoMode();
}

void BattleUICommandSelect::Wire(engine::Button* b, eBattleButton value) {
    // A null button is accepted, so the callers can pass the result of a search directly.
    if (b) UIUtil::SetButtonClickListener(b, [this, value] { OnButton(value); });
}

// ---------------------------------------------------------------------------------------------
// Modes

void BattleUICommandSelect::SetSelectAnimatorTrigger(const char* trigger) {
    for (auto& a : m_PanelSelectUIAnimatorBuf) {
        if (!a) continue;
        // Both triggers are cleared first, because one still waiting from an earlier call could
        // otherwise fire later and undo the new one. Opening and closing in quick succession then
        // ends in the last state asked for.
        a->ResetTrigger("Open");
        a->ResetTrigger("Close");
        a->SetTrigger(trigger);
    }
}

void BattleUICommandSelect::SetUIMode(eUIMode mode) {
    // Asking for the current mode changes nothing. Going from skill selection to target selection
    // keeps eUIMode::Select, so the panels do not play their opening again.
    if (mode == m_UIMode) return;
    // One row describes the whole layout of a mode. The initialisers below are positional, so the
    // order of these fields must not change without changing every row.
    struct Row {
        bool monster, top, battle, decideOn, selectOpen, passive, description, follow;
    };
    Row r{};
    switch (mode) {
        case eUIMode::SkillWarning:
            r = {false, true, true, false, false, true, false, false};
            break;
        case eUIMode::Confirm:
            r = {false, true, true, true, false, false, false, false};
            break;
        case eUIMode::Select:
            // Read by position: the top and battle groups are visible, the decide panel is on and
            // the selection panels open, while the passive guide, the description and the follow
            // display are hidden.
            r = {false, true, true, true, true, false, false, false};
            break;
        case eUIMode::MonsterInfo:
            r = {true, true, false, false, false, false, true, false};
            break;
        case eUIMode::Battle:
            r = {false, true, true, false, false, true, false, true};
            break;
        default:
            // Only the battle group is visible here. A new mode without a case of its own would
            // also get this layout.
            r = {false, false, true, false, false, false, false, false};
            break;  // Loading, Start
    }
    m_MonsterFlg = r.monster;
    // The group is made transparent while its objects stay active, so it must also stop taking
    // touches; otherwise an invisible panel would still catch them.
    if (m_TopUICanvasGroup) {
        m_TopUICanvasGroup->alpha = r.top ? 1.0f : 0.0f;
        m_TopUICanvasGroup->blocksRaycasts = r.top;
        m_TopUICanvasGroup->interactable = r.top;
    }
    // The interactable flag of this group is not changed here, unlike that of the top group.
    if (m_BattleUICanvasGroup) {
        m_BattleUICanvasGroup->alpha = r.battle ? 1.0f : 0.0f;
        m_BattleUICanvasGroup->blocksRaycasts = r.battle;
    }
    // The state restarts from time 0 on each mode change, even when the panel was already on, as
    // between Confirm and Select.
    if (m_PanelDecideUIAnimator) m_PanelDecideUIAnimator->Play(r.decideOn ? "on" : "off", 0, 0.0f);
    // Modes without open selection panels send Close every time, including those that follow
    // another closed mode.
    SetSelectAnimatorTrigger(r.selectOpen ? "Open" : "Close");
    if (m_PanelPassiveSkill) m_PanelPassiveSkill->SetActive(r.passive);
    if (m_PanelMonsterInfo) m_PanelMonsterInfo->SetActive(r.description);
    if (m_PanelMonsterFollow) m_PanelMonsterFollow->SetActive(r.follow);
    m_UIMode = mode;
}

void BattleUICommandSelect::SetTargetMode(eTargetSelectMode mode, bool in) {
    // The mode also gates input: LatchInput asks for a decided target only while it is not None,
    // so a choice left in the closed window raises no bits.
    m_TargetSelectMode = mode;
    m_CommandPanel->MoveTargetWindow(in);
}

void BattleUICommandSelect::SetMode_Start() {
    // Changes the layout only; the target window and the controls keep their state.
    if (s_pInst) s_pInst->SetUIMode(eUIMode::Start);
}

void BattleUICommandSelect::SetMode_SkillWarning() {
    if (!s_pInst) return;
    s_pInst->SetTargetMode(eTargetSelectMode::None, false);
    s_pInst->SetUIMode(eUIMode::SkillWarning);
    // All five controls are off, so no menu or skill press gets through while the warning is up.
    s_pInst->m_CommandPanel->ApplyControls(0, 0, 0, 0, 0);
}

void BattleUICommandSelect::SetMode_CommandConfirm() {
    if (!s_pInst) return;
    s_pInst->SetTargetMode(eTargetSelectMode::None, false);
    s_pInst->SetUIMode(eUIMode::Confirm);
    // Reset is the one control of the five that stays usable, since commands can still be
    // withdrawn at this stage.
    s_pInst->m_CommandPanel->ApplyControls(1, 0, 0, 0, 0);
}

void BattleUICommandSelect::SetMode_SkillSelect(int /*player_idx*/) {
    if (!s_pInst) return;
    s_pInst->SetTargetMode(eTargetSelectMode::None, false);
    s_pInst->SetUIMode(eUIMode::Select);
    // Must come before the item flag: in a battle without items this call hides the Item button,
    // and SetSelectItemFlag then leaves its label alone.
    s_pInst->m_CommandPanel->ApplyControls(1, 1, 1, 1, 1);
    s_pInst->m_CommandPanel->SetSelectItemFlag(false);
}

void BattleUICommandSelect::SetMode_ItemSelect(int /*player_idx*/) {
    if (!s_pInst) return;
    // Goes through the same steps as skill selection. Only the item flag differs, and it changes
    // the Item button's label and the cycle of information modes.
    s_pInst->SetTargetMode(eTargetSelectMode::None, false);
    s_pInst->SetUIMode(eUIMode::Select);
    s_pInst->m_CommandPanel->ApplyControls(1, 1, 1, 1, 1);
    s_pInst->m_CommandPanel->SetSelectItemFlag(true);
}

void BattleUICommandSelect::SetMode_EnemySelect(int /*start_idx*/) {
    if (!s_pInst) return;
    // The target window opens over the selection panels, which stay in eUIMode::Select. Of the
    // five controls only Back remains on, so the player either picks a target or returns.
    s_pInst->SetTargetMode(eTargetSelectMode::Enemy, true);
    s_pInst->SetUIMode(eUIMode::Select);
    s_pInst->m_CommandPanel->ApplyControls(0, 0, 0, 0, 1);
}

void BattleUICommandSelect::SetMode_PlayerSelect(int /*start_idx*/) {
    if (!s_pInst) return;
    // Differs from the enemy case in the target mode alone; the entries themselves are filled
    // through EnablePlayerSelect.
    s_pInst->SetTargetMode(eTargetSelectMode::Player, true);
    s_pInst->SetUIMode(eUIMode::Select);
    s_pInst->m_CommandPanel->ApplyControls(0, 0, 0, 0, 1);
}

void BattleUICommandSelect::SetMode_MonsterInfo() {
    if (!s_pInst) return;
    // The controls are not touched, so they keep the setting of the mode that was active before.
    // Calling a selection mode afterwards sets them anew.
    s_pInst->SetTargetMode(eTargetSelectMode::None, false);
    s_pInst->SetUIMode(eUIMode::MonsterInfo);
}

void BattleUICommandSelect::SetMode_Battle() {
    if (!s_pInst) return;
    // Closing the target window and turning off all five controls keeps commands from being
    // entered while actions play. The skip toggle is not among the five and stays usable.
    s_pInst->SetTargetMode(eTargetSelectMode::None, false);
    s_pInst->SetUIMode(eUIMode::Battle);
    s_pInst->m_CommandPanel->ApplyControls(0, 0, 0, 0, 0);
}

bool BattleUICommandSelect::IsCommandUIClosed() {
    // With no HUD there is nothing to wait for, so a caller polling this does not get stuck.
    if (!s_pInst) return true;
    // Selection counts as open even when its animations have ended, because those were the opening
    // ones. In other modes the panels count as closed once each animator that was found has
    // finished.
    if (s_pInst->m_UIMode == eUIMode::Select) return false;
    for (auto& a : s_pInst->m_PanelSelectUIAnimatorBuf)
        if (a && !UIUtil::IsAnimationEnd(a.Get())) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Class-level calls handed to the parts

void BattleUICommandSelect::SetSkillButtonNum(int num) {
    // The calls in this section share one rule: without a HUD they are dropped, not queued, so
    // anything set before Awake has to be sent again.
    if (s_pInst) s_pInst->m_CommandPanel->SetSkillButtonNum(num);
}
void BattleUICommandSelect::SetSkillInfo(int idx, const BattleSkillInfo* p_skill, bool isSkillBoost) {
    if (s_pInst) s_pInst->m_CommandPanel->SetSkillInfo(idx, p_skill, isSkillBoost);
}
void BattleUICommandSelect::SetItemInfo(int idx, const BattleSkillInfo* p_skill, int num) {
    if (s_pInst) s_pInst->m_CommandPanel->SetItemInfo(idx, p_skill, num);
}
void BattleUICommandSelect::SetSkillInfoMode(eMonsterSkillInfoMode info_mode) {
    if (s_pInst) s_pInst->m_CommandPanel->SetSkillInfoMode(info_mode);
}
void BattleUICommandSelect::SetSkillBoostGuideVisible(bool visible) {
    if (s_pInst) s_pInst->m_CommandPanel->SetSkillBoostGuideVisible(visible);
}
void BattleUICommandSelect::EnableSkillSelect(int idx, bool flg) {
    if (s_pInst) s_pInst->m_CommandPanel->EnableSkillSelect(idx, flg);
}
void BattleUICommandSelect::EnableItemSelect(int idx, bool flg) {
    // Items are listed on the same six buttons as skills, so enabling one uses the same path,
    // including the 0 to 5 index check.
    EnableSkillSelect(idx, flg);
}
void BattleUICommandSelect::EnablePlayerSelect(int player_idx, const BattleMonsterInfo* p_monster, bool flg) {
    // Players and enemies share the entries of one target window. The boolean tells them apart,
    // and a later call for the same index replaces the earlier unit.
    if (s_pInst) s_pInst->m_CommandPanel->EnableTargetEntry(player_idx, p_monster, true, flg);
}
void BattleUICommandSelect::EnableEnemySelect(int enemy_idx, const BattleMonsterInfo* p_monster, bool flg) {
    if (s_pInst) s_pInst->m_CommandPanel->EnableTargetEntry(enemy_idx, p_monster, false, flg);
}

void BattleUICommandSelect::SetEnemyPartyInfo(int enemy_num, bool is_raidboss) {
    // The enemy panel found by Construct is handed over here, so this has to be called after Start
    // has run.
    if (s_pInst) s_pInst->m_Units->SetEnemyPartyInfo(s_pInst->m_PanelEneEx.Get(), enemy_num, is_raidboss);
}
void BattleUICommandSelect::InitMonsterInfo(int monster_idx, const BattleMonsterInfo* p_monster) {
    if (s_pInst) s_pInst->m_Units->InitMonsterInfo(monster_idx, p_monster);
}
void BattleUICommandSelect::SetMonsterActive(int monster_idx, bool active_flag) {
    if (s_pInst) s_pInst->m_Units->SetMonsterActive(monster_idx, active_flag);
}
void BattleUICommandSelect::SetMonsterFocus(int monster_idx) {
    if (s_pInst) s_pInst->m_Units->SetMonsterFocus(monster_idx);
}
void BattleUICommandSelect::SetMonsterActionTurn(int monster_idx, bool action_flag) {
    if (s_pInst) s_pInst->m_Units->SetMonsterActionTurn(monster_idx, action_flag);
}
void BattleUICommandSelect::UpdateMonsterStatus(int monster_idx, int hp, int hp_max, int ap, int ap_max) {
    if (s_pInst) s_pInst->m_Units->UpdateMonsterStatus(monster_idx, hp, hp_max, ap, ap_max);
}
void BattleUICommandSelect::UpdateMonsterStatus(int monster_idx, int hp, int ap) {
    // This overload passes no maxima, for updates in which only the current values have changed.
    if (s_pInst) s_pInst->m_Units->UpdateMonsterStatus(monster_idx, hp, ap);
}
void BattleUICommandSelect::UpdateMonsterBuff(int monster_idx, eBuffType buff_type, int turn_cnt, int param_a,
                                              int param_b, int param_c) {
    if (s_pInst)
        s_pInst->m_Units->UpdateMonsterBuff(monster_idx, buff_type, turn_cnt, param_a, param_b, param_c);
}
void BattleUICommandSelect::UpdateMonsterBuff(int monster_idx, const BattleMonsterInfo* p_monster) {
    if (s_pInst) s_pInst->m_Units->UpdateMonsterBuff(monster_idx, p_monster);
}
void BattleUICommandSelect::UpdateHeatPoint(int heat_point) {
    if (s_pInst) s_pInst->m_Units->UpdateHeatPoint(heat_point);
}
void BattleUICommandSelect::SetMonsterSkillInfo(int monster_idx, const BattleMonsterInfo* p_monster_info,
                                                const BattleSkillInfo* p_skill,
                                                const BattleMonsterInfo* p_target_info,
                                                int target_monster_idx, bool is_update_animation_play) {
    if (s_pInst)
        s_pInst->m_Units->SetMonsterSkillInfo(monster_idx, p_monster_info, p_skill, p_target_info,
                                              target_monster_idx, is_update_animation_play);
}
void BattleUICommandSelect::UpdateMonsterSkillBoostInfo(int monster_idx,
                                                        const BattleMonsterInfo* p_monster_info) {
    if (s_pInst) s_pInst->m_Units->UpdateMonsterSkillBoostInfo(monster_idx, p_monster_info);
}
void BattleUICommandSelect::ShowMonsterInfo(int monster_idx, const BattleMonsterInfo* p_monster_info) {
    if (s_pInst) s_pInst->m_Units->ShowMonsterInfo(monster_idx, p_monster_info);
}
BattleUICommandButton* BattleUICommandSelect::MakeCommandBtn() {
    // The caller must expect null when there is no HUD.
    return s_pInst ? s_pInst->m_Units->MakeCommandBtn() : nullptr;
}

void BattleUICommandSelect::DispChangeHP(int disp_id, int add_value, BattleActionInfo::eChangeHPType type,
                                         BattleActionInfo::eChangeHPAdditionalInfo additional_info_0,
                                         BattleActionInfo::eChangeHPAdditionalInfo additional_info_1,
                                         int attack_count) {
    if (s_pInst)
        s_pInst->m_Displays->DispChangeHP(disp_id, add_value, type, additional_info_0, additional_info_1,
                                          attack_count);
}
void BattleUICommandSelect::DispMiss(int disp_id, int attack_count) {
    if (s_pInst) s_pInst->m_Displays->DispMiss(disp_id, attack_count);
}
void BattleUICommandSelect::DispInflictBuffUI(int disp_id, eBuffType buff_type, int param_a, int param_b,
                                              int param_c, int attack_count) {
    if (s_pInst)
        s_pInst->m_Displays->DispInflictBuffUI(disp_id, buff_type, param_a, param_b, param_c, attack_count);
}
void BattleUICommandSelect::DispEraseBuffUI(int disp_id, eBuffType buff_type, int attack_count) {
    if (s_pInst) s_pInst->m_Displays->DispEraseBuffUI(disp_id, buff_type, attack_count);
}
bool BattleUICommandSelect::IsDamageEffectFinished() {
    // Reports true without a HUD, so that a battle waiting for damage numbers goes on.
    return !s_pInst || s_pInst->m_Displays->IsDamageEffectFinished();
}
void BattleUICommandSelect::DispSkillGuide(int monster_idx, const std::string& title,
                                           const std::string& subject,
                                           std::shared_ptr<engine::Sprite> iconSprite) {
    // The sprite pointer arrives by value and is moved on, which saves a change of its reference
    // count.
    if (s_pInst) s_pInst->m_Displays->DispSkillGuide(monster_idx, title, subject, std::move(iconSprite));
}
void BattleUICommandSelect::DispSkillGuides(int monster_idx, const std::string& title,
                                            const std::string& subject,
                                            std::shared_ptr<engine::Sprite> iconSprite,
                                            const BattleSkillInfo* skill_info) {
    if (s_pInst)
        s_pInst->m_Displays->DispSkillGuides(monster_idx, title, subject, std::move(iconSprite), skill_info);
}
void BattleUICommandSelect::DispSkillBoostEffect(bool isFirst) {
    if (s_pInst) s_pInst->m_Displays->DispSkillBoostEffect(isFirst);
}
// Without a HUD there is no banner to wait for.
void BattleUICommandSelect::DispPassiveSkillGuide(
    const std::vector<PassiveSkillEffectGuideRequest>& requestList, std::function<void()> onHide) {
    // onHide is moved in this branch only, so it is still intact for the direct call in the other
    // one. An empty callback is not called there.
    if (s_pInst)
        s_pInst->m_Displays->DispPassiveSkillGuide(requestList, std::move(onHide));
    else if (onHide)
        onHide();
}
void BattleUICommandSelect::DispEncounterEffect() {
    if (s_pInst) s_pInst->m_Displays->DispEncounterEffect();
}
void BattleUICommandSelect::ShowResultEffect(bool isWin) {
    if (s_pInst) s_pInst->m_Displays->ShowResultEffect(isWin);
}
void BattleUICommandSelect::HideResultEffect(bool isWin) {
    if (s_pInst) s_pInst->m_Displays->HideResultEffect(isWin);
}
void BattleUICommandSelect::DispContinueUI(std::function<void(int)> onComplete) {
    if (s_pInst) s_pInst->m_Displays->DispContinueUI(std::move(onComplete));
}
void BattleUICommandSelect::SetMonsterFollowUIViewportPoint(int monster_idx, engine::Vector3 head_point,
                                                            engine::Vector3 effect_point) {
    // The canvas transform is set in Construct, so before Start has run a null pointer is passed
    // here.
    if (s_pInst)
        s_pInst->m_Displays->SetMonsterFollowUIViewportPoint(s_pInst->m_CanvasTransform.Get(), monster_idx,
                                                             head_point, effect_point);
}
void BattleUICommandSelect::SetMonsterFollowUIVisible(int monster_idx, bool visible) {
    if (s_pInst) s_pInst->m_Displays->SetMonsterFollowUIVisible(monster_idx, visible);
}
std::string BattleUICommandSelect::GetTestResultMessagePref() {
    return s_pInst ? s_pInst->m_TestResultMessagePref : std::string();
}
std::string BattleUICommandSelect::GetTestEnemyNamePref() {
    return s_pInst ? s_pInst->m_TestEnemyNamePref : std::string();
}

// ---------------------------------------------------------------------------------------------
// Accessors

eMonsterSkillInfoMode BattleUICommandSelect::GetSkillInfoMode() const {
    // No null check is needed in these accessors: both constructors create all three parts.
    return m_CommandPanel->GetSkillInfoMode();
}
bool BattleUICommandSelect::IsSelectItem() const {
    return m_CommandPanel->IsSelectItem();
}
int BattleUICommandSelect::GetEnemyNum() const {
    return m_Units->GetEnemyNum();
}
BattleUIPlayerInfo* BattleUICommandSelect::GetPlayerInfo(int idx) const {
    // Indices are passed on unchanged, so the range check is left to the part that owns the
    // widgets.
    return m_Units->GetPlayerInfo(idx);
}
BattleUIEnemyInfo* BattleUICommandSelect::GetEnemyInfo(int idx) const {
    return m_Units->GetEnemyInfo(idx);
}
BattleUITargetSelect* BattleUICommandSelect::GetTargetSelect() const {
    return m_CommandPanel->GetTargetSelect();
}
BattleUISkillInfo* BattleUICommandSelect::GetSkillInfoWidget(int idx) const {
    // The widget belongs to the command panel, which holds it in a unique_ptr. The pointer must
    // not be deleted or kept beyond the life of the HUD.
    return m_CommandPanel->GetSkillInfoWidget(idx);
}
BattleUIHeatGauge* BattleUICommandSelect::GetHeatGauge() const {
    return m_Units->GetHeatGauge();
}
engine::Button* BattleUICommandSelect::GetSkillButton(int idx) const {
    return m_CommandPanel->GetSkillButton(idx);
}
engine::Button* BattleUICommandSelect::GetFuncButton(int idx) const {
    return m_CommandPanel->GetFuncButton(idx);
}
engine::Toggle* BattleUICommandSelect::GetSkipToggle() const {
    return m_CommandPanel->GetSkipToggle();
}
BattleUIMonsterDescription* BattleUICommandSelect::GetMonsterDescription() const {
    return m_Units->GetMonsterDescription();
}
size_t BattleUICommandSelect::GetQueuedDamageCount(int slot) const {
    return m_Displays->GetQueuedDamageCount(slot);
}
BattleUIMonsterFollow* BattleUICommandSelect::GetMonsterFollow(int slot) const {
    return m_Displays->GetMonsterFollow(slot);
}
BattleUIPassiveSkillGuide* BattleUICommandSelect::GetPassiveSkillGuide(int side, int pos) const {
    return m_Displays->GetPassiveSkillGuide(side, pos);
}
BattleUISkillGuide* BattleUICommandSelect::GetSkillGuide(int side) const {
    return m_Displays->GetSkillGuide(side);
}
engine::GameObject* BattleUICommandSelect::GetBoostFinishText() const {
    return m_Displays->GetBoostFinishText();
}

// ---------------------------------------------------------------------------------------------
// Creation

namespace {
// Registered before any scene loads the HUD's template.
[[maybe_unused]] const bool s_ComponentsRegistered = (BattleUICommandSelect::RegisterComponents(), true);
}  // namespace

void BattleUICommandSelect::RegisterComponents() {
    // This runs during static initialisation and again from Create, so the flag limits
    // registration to one pass. A local static also works at that early stage, whatever the order
    // in which other globals are initialised.
    static bool s_Done = false;
    if (s_Done) return;
    s_Done = true;
    engine::ComponentRegistry::Register<BattleUICommandSelect>();
    engine::ComponentRegistry::Register<BattleUIFactory>();
    engine::ComponentRegistry::Register<BattleTimeLimitedObject>();
    engine::ComponentRegistry::Register<BattleUIBackgroundTouch>();
    engine::ComponentRegistry::Register<BattleContinueController>();
    // The unit description is the monster screens' status window.
    RegisterMonsterCompositionComponents();
}

BattleUICommandSelect* BattleUICommandSelect::Create(engine::Transform* parent) {
    // Registration precedes instantiation, because the template's components can be created only
    // once their types are known.
    RegisterComponents();
    GameObject* obj = engine::Template::Instantiate(kTemplatePath, parent, false);
    // Null when the template cannot be instantiated or its root object has no HUD component, so
    // callers have to check the result.
    return obj ? obj->GetComponent<BattleUICommandSelect>() : nullptr;
}

void BattleUIBackgroundTouch::OnPointerUp(engine::PointerEventData& /*data*/) {
    // A touch released when no HUD is available is ignored. Otherwise the HUD raises the
    // background bit, which becomes a trigger at its next latch like any button.
    if (BattleUICommandSelect* hud = BattleUICommandSelect::Instantiate()) hud->OnBGPointerUp();
}
