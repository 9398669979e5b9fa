/*
 * Builds and drives the command side of the battle HUD. The Construct methods find widgets in the
 * HUD's panels and connect their buttons, so that a tap or a long press ends in the HUD's OnButton
 * and no press is handled here. Later calls fill the skill widgets, switch controls on or off and
 * move the target window. The information mode and the item flag are shared state: a change to
 * either goes through RefreshSkillInfoMode, which updates the widgets and the Help label together.
 * Controls missing from the template stay null and are skipped.
 */
#include "battle/scene/BattleUICommandPanel.h"

#include <algorithm>
#include <string>

#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleUIParts.h"
#include "battle/scene/BattleUISkillInfo.h"
#include "battle/scene/BattleUITargetSelect.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "ui/LongPressHandler.h"
#include "ui/UIUtil.h"

using engine::GameObject;

using battle_ui_parts::FindIn;
using battle_ui_parts::FindPath;
using battle_ui_parts::FirstIn;

// ---------------------------------------------------------------------------------------------
// Construction

void BattleUICommandPanel::ConstructTargetWindow(GameObject* panelCommand, GameObject* panelPlayerStatus) {
    // The window exists only if both the anchor and the template are found. Otherwise
    // m_UITargetSelect stays null, MoveTargetWindow and EnableTargetEntry do nothing, and
    // DecidedTargetIdx answers -1.
    if (GameObject* anchor = FindIn(panelCommand, "link_battle_monsterselect_win2")) {
        if (GameObject* prefab = engine::Template::Load(m_Hud.m_UITargetSelectPref)) {
            m_PanelTargetSelect = Util::InstantiateChild(anchor->transform(), *prefab);
            m_UITargetSelect = m_PanelTargetSelect->AddComponent<BattleUITargetSelect>();
        }
    }
    if (GameObject* guide = FindPath(panelPlayerStatus, "battle2_anim/boost_guide"))
        m_SkillBoostGuideRoot = guide->transform();
    // Has to follow the instantiation above, because this back button belongs to the new window.
    m_Hud.Wire(FirstIn<engine::Button>(FindIn(m_PanelTargetSelect.Get(), "btn_back2")), eBattleButton::Close);
}

void BattleUICommandPanel::ConstructSkillButtons(GameObject* panelSkillCommand, float longPressTime) {
    m_SkillPanelCanvasGroup =
        panelSkillCommand ? panelSkillCommand->GetComponent<engine::CanvasGroup>() : nullptr;
    static constexpr std::array<const char*, 6> kSkillBtnNames = {
        "btn_command01", "btn_command02", "btn_command03", "btn_command04", "btn_command05", "btn_command06"};
    for (size_t i = 0; i < kSkillBtnNames.size(); ++i) {
        engine::Button* btn = FirstIn<engine::Button>(FindIn(panelSkillCommand, kSkillBtnNames[i]));
        m_SkillBtnBuf[i] = btn;
        // A missing button leaves its slot empty in both arrays but does not shift the others:
        // btn_command03 is at index 2 either way.
        if (!btn) continue;
        m_UISkillInfoBuf[i] = std::make_unique<BattleUISkillInfo>(btn->gameObject());
        WireSkillButton(static_cast<int>(i), btn, longPressTime);
    }
}

void BattleUICommandPanel::ConstructMenuButtons(GameObject* panelMenuCommand) {
    // The names and values are parallel arrays, and their order must agree with the FUNC_BTN_IDX
    // constants that index m_FuncBtnBuf below and in ApplyControls.
    static constexpr std::array<const char*, 3> kFuncBtnNames = {"btn_skill", "btn_back", "item"};
    static constexpr std::array<eBattleButton, 3> kFuncBtnValues = {eBattleButton::Help, eBattleButton::Close,
                                                                    eBattleButton::Item};
    for (size_t i = 0; i < kFuncBtnNames.size(); ++i) {
        m_FuncBtnBuf[i] = FirstIn<engine::Button>(FindIn(panelMenuCommand, kFuncBtnNames[i]));
        m_Hud.Wire(m_FuncBtnBuf[i].Get(), kFuncBtnValues[i]);
    }
    m_ItemBtn = m_FuncBtnBuf[BattleUICommandSelect::FUNC_BTN_IDX_Item];
    if (auto* help = m_FuncBtnBuf[BattleUICommandSelect::FUNC_BTN_IDX_Help].Get())
        m_HelpBtnText = FirstIn<engine::Text>(FindIn(help->gameObject(), "Text_00"));
}

void BattleUICommandPanel::ConstructSkipAndReset(GameObject* panelPlayerStatus) {
    if (GameObject* skip = FindPath(panelPlayerStatus, "battle2_anim/btn_02")) {
        skip->SetActive(true);
        m_SkipToggle = FirstIn<engine::Toggle>(skip);
        // Applies a flag that InitSkipMode may have stored before the toggle was found. Setting it
        // without notification keeps this initial value from counting as a user's change.
        if (m_SkipToggle) m_SkipToggle->SetIsOnWithoutNotify(m_InitSkipFlag);
    }
    if (GameObject* reset = FindPath(panelPlayerStatus, "battle2_anim/btn_reset")) {
        reset->SetActive(true);
        m_ResetBtn = FirstIn<engine::Button>(reset);
        m_Hud.Wire(m_ResetBtn.Get(), eBattleButton::Reset);
    }
}

// Gives one button two meanings: holding it raises the boost bit of slot idx, and a plain tap
// raises the skill bit. The handlers capture Refs to the button and the press handler, which may
// disappear, and a plain pointer to the HUD, which therefore has to outlive their use.
void BattleUICommandPanel::WireSkillButton(int idx, engine::Button* btn, float longPressTime) {
    const size_t k = static_cast<size_t>(idx);
    auto* press = Util::AddComponentOnce<LongPressHandler>(btn->gameObject());
    press->targetTime = longPressTime;
    engine::Ref<engine::Button> button = btn;
    engine::Ref<LongPressHandler> hold = press;
    BattleUICommandSelect* hud = &m_Hud;
    // The boost is raised the moment the hold time is reached, only on a button that takes input.
    press->onLongPress.AddListener([hud, k, button] {
        if (button && button->IsInteractable()) hud->OnButton(BattleUICommandSelect::SkillBoostButtonList[k]);
    });
    // The release that ends a long press is no tap.
    UIUtil::SetButtonClickListener(btn, [hud, k, hold] {
        if (!hold || !hold->isLongPressed()) hud->OnButton(BattleUICommandSelect::SkillButtonList[k]);
    });
}

// ---------------------------------------------------------------------------------------------
// Controls

void BattleUICommandPanel::ApplyControls(int reset, int skill, int help, int item, int back) {
    // For example, ApplyControls(0, 0, 0, 0, 1) leaves Back as the only control of the five that
    // is on.
    auto set = [](engine::Button* b, int v) {
        if (b && v >= 0) b->interactable = v != 0;
    };
    set(m_ResetBtn.Get(), reset);
    // The skill buttons are switched together through their group, which leaves untouched the
    // separate flag that EnableSkillSelect sets on each button.
    if (m_SkillPanelCanvasGroup && skill >= 0) m_SkillPanelCanvasGroup->interactable = skill != 0;
    set(m_FuncBtnBuf[BattleUICommandSelect::FUNC_BTN_IDX_Help].Get(), help);
    set(m_FuncBtnBuf[BattleUICommandSelect::FUNC_BTN_IDX_Back].Get(), back);
    if (item >= 0 && m_ItemBtn) {
        // A battle without items hides the button for good.
        if (BattleMgr::GetItemEnabled())
            m_ItemBtn->interactable = item != 0;
        else
            m_ItemBtn->gameObject()->SetActive(false);
    }
}

void BattleUICommandPanel::MoveTargetWindow(bool in) {
    if (!m_UITargetSelect) return;
    if (in)
        m_UITargetSelect->In();
    else
        m_UITargetSelect->Out();
}

void BattleUICommandPanel::SetSelectItemFlag(bool flg) {
    // The label names what a press would switch to: the skill text while items are listed, the
    // item text while skills are. The flag must be stored before RefreshSkillInfoMode, since the
    // next mode depends on it.
    m_SelectItemFlg = flg;
    if (m_ItemBtn && m_ItemBtn->gameObject()->activeInHierarchy()) {
        if (auto* label = FirstIn<engine::Text>(m_ItemBtn->gameObject()))
            label->text = TextManager::GetText(flg ? "CommonActiveSkill" : "CommonItem");
    }
    RefreshSkillInfoMode();
}

// Items have no growth values: their modes only alternate.
eMonsterSkillInfoMode BattleUICommandPanel::NextSkillInfoMode() const {
    // Any mode other than Summary leads back to Summary, so a mode that only skills have cannot
    // persist past one step in the item list.
    if (m_SelectItemFlg)
        return m_SkillInfoMode == eMonsterSkillInfoMode::Summary ? eMonsterSkillInfoMode::Detail
                                                                 : eMonsterSkillInfoMode::Summary;
    return MonsterUIUtil::GetNextMonsterSkillInfoMode(m_SkillInfoMode);
}

void BattleUICommandPanel::StepSkillInfoMode() {
    m_SkillInfoMode = NextSkillInfoMode();
    RefreshSkillInfoMode();
}

void BattleUICommandPanel::RefreshSkillInfoMode() {
    ApplySkillInfoMode();
    if (!m_HelpBtnText) return;
    // Two lookups: the first text is a pattern that turns the mode's number into another text key,
    // and the second fetches the label for that key. The label shows the mode that comes next, not
    // the current one.
    std::string key = engine::Format(TextManager::GetText("CommonMonsterSkillInfoModeFormat"),
                                     static_cast<int>(NextSkillInfoMode()));
    m_HelpBtnText->text = TextManager::GetText(key);
}

void BattleUICommandPanel::ApplySkillInfoMode() {
    for (auto& info : m_UISkillInfoBuf)
        if (info) info->SetInfoMode(m_SkillInfoMode);
}

// ---------------------------------------------------------------------------------------------
// Content

void BattleUICommandPanel::SetSkillButtonNum(int num) {
    // At least one button stays visible: 0 is treated as 1, and 9 as 6.
    const int n = std::clamp(num, 1, 6);
    for (int i = 0; i < 6; ++i)
        if (auto* b = m_SkillBtnBuf[static_cast<size_t>(i)].Get()) b->gameObject()->SetActive(i < n);
}

void BattleUICommandPanel::SetSkillInfo(int idx, const BattleSkillInfo* p_skill, bool isSkillBoost) {
    // An index outside 0 to 5, or a slot whose button was not found, gives a null widget, and the
    // call is ignored.
    if (auto* info = GetSkillInfoWidget(idx)) info->SetSkillInfo(p_skill, isSkillBoost);
}

void BattleUICommandPanel::SetItemInfo(int idx, const BattleSkillInfo* p_skill, int num) {
    if (auto* info = GetSkillInfoWidget(idx)) info->SetItemInfo(p_skill, num);
}

void BattleUICommandPanel::SetSkillInfoMode(eMonsterSkillInfoMode info_mode) {
    m_SkillInfoMode = info_mode;
    RefreshSkillInfoMode();
}

void BattleUICommandPanel::SetSkillBoostGuideVisible(bool visible) {
    if (!m_SkillBoostGuideRoot) return;
    engine::Transform* root = m_SkillBoostGuideRoot.Get();
    // Only the direct children are switched; the root's own active state is left alone.
    for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(visible);
}

void BattleUICommandPanel::EnableSkillSelect(int idx, bool flg) {
    engine::Button* b = GetSkillButton(idx);
    if (!b) return;
    b->interactable = flg;
    // Enabling restarts the Normal animation, so a button does not keep the look of an earlier
    // state. Disabling plays nothing here.
    if (flg)
        if (auto* a = b->gameObject()->GetComponent<engine::Animator>()) a->Play("Normal", 0, 0.0f);
}

void BattleUICommandPanel::EnableTargetEntry(int idx, const BattleMonsterInfo* p_monster, bool is_player,
                                             bool flg) {
    // The target window is addressed with entries 0 to 4, for players and enemies alike; other
    // indices are ignored.
    if (!m_UITargetSelect || idx < 0 || idx > 4) return;
    m_UITargetSelect->SetBattleMonsterInfo(idx, p_monster, is_player);
    m_UITargetSelect->SetEnable(idx, flg);
}

// ---------------------------------------------------------------------------------------------
// Skip and target

void BattleUICommandPanel::InitSkipMode(bool flg) {
    // The flag is kept as well as applied, because this can run before ConstructSkipAndReset has
    // found the toggle.
    m_InitSkipFlag = flg;
    if (m_SkipToggle) m_SkipToggle->SetIsOnWithoutNotify(flg);
}

void BattleUICommandPanel::ToggleSkip() {
    // Unlike InitSkipMode this uses the notifying setter, as the change comes from the user.
    if (m_SkipToggle) m_SkipToggle->SetIsOn(!m_SkipToggle->isOn);
}

bool BattleUICommandPanel::IsSkipOn() const {
    return m_SkipToggle && m_SkipToggle->isOn;
}

int BattleUICommandPanel::DecidedTargetIdx() const {
    // The button index counts only once the window reports a decision, so an entry that is merely
    // highlighted is not returned.
    return m_UITargetSelect && m_UITargetSelect->IsDecided() ? m_UITargetSelect->GetButtonIdx() : -1;
}

BattleUISkillInfo* BattleUICommandPanel::GetSkillInfoWidget(int idx) const {
    return idx >= 0 && idx < 6 ? m_UISkillInfoBuf[static_cast<size_t>(idx)].get() : nullptr;
}
engine::Button* BattleUICommandPanel::GetSkillButton(int idx) const {
    return idx >= 0 && idx < 6 ? m_SkillBtnBuf[static_cast<size_t>(idx)].Get() : nullptr;
}
engine::Button* BattleUICommandPanel::GetFuncButton(int idx) const {
    return idx >= 0 && idx < 3 ? m_FuncBtnBuf[static_cast<size_t>(idx)].Get() : nullptr;
}
