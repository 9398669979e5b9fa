/*
 * Builds the unit widgets of the battle command screen and keeps them up to date. The construct
 * methods find child objects by name under the panels, wrap them in info widgets and wire their
 * buttons to OnButton. The setters reach the screen through s_pInst and do nothing while it is
 * null. Unit slots 0 to 4 are players and 5 to 9 are enemies, so an enemy's widget sits at slot
 * minus 5. SetEnemyPartyInfo has to run before InitMonsterInfo for the enemy slots, because it
 * creates the widgets that InitMonsterInfo fills.
 */
#include <algorithm>
#include <string>

#include "battle/engine/BattleDefine.h"
#include "battle/engine/BattleMonsterInfo.h"
#include "battle/engine/BattleSkillInfo.h"
#include "battle/scene/BattleUIBar.h"
#include "battle/scene/BattleUICommandButton.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "battle/scene/BattleUIEnemyInfo.h"
#include "battle/scene/BattleUIHeatGauge.h"
#include "battle/scene/BattleUIMonsterDescription.h"
#include "battle/scene/BattleUIParts.h"
#include "battle/scene/BattleUIPlayerInfo.h"
#include "battle/scene/BattleUISkillInfo.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "engine/ui/Selectable.h"
#include "frame/Util.h"
#include "ui/LongPressHandler.h"
#include "ui/UIUtil.h"

using engine::GameObject;

using battle_ui_parts::FindIn;
using battle_ui_parts::FindPath;
using battle_ui_parts::FirstIn;

namespace {

// Together with IsEnemySlot this leaves out values such as -1 or 10, so a method that branches on
// both tests ignores them instead of indexing past a buffer.
bool IsPlayerSlot(int monster_idx) {
    return monster_idx >= 0 && monster_idx < 5;
}
bool IsEnemySlot(int monster_idx) {
    return monster_idx >= 5 && monster_idx < 10;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction of the unit widgets

void BattleUICommandSelect::ConstructSkillButtons() {
    static constexpr std::array<const char*, 6> kSkillBtnNames = {
        "btn_command01", "btn_command02", "btn_command03", "btn_command04", "btn_command05", "btn_command06"};
    for (size_t i = 0; i < kSkillBtnNames.size(); ++i) {
        engine::Button* btn = FirstIn<engine::Button>(FindIn(m_PanelSkillCommand.Get(), kSkillBtnNames[i]));
        // Stored even when the lookup found nothing, so the buffer index always equals the
        // button's position; a missing button also gets no info widget and no listeners.
        m_SkillBtnBuf[i] = btn;
        if (!btn) continue;
        m_UISkillInfoBuf[i] = std::make_unique<BattleUISkillInfo>(btn->gameObject());
        WireSkillButton(static_cast<int>(i), btn);
    }
}

void BattleUICommandSelect::ConstructPlayerPanels() {
    for (size_t i = 0; i < 5; ++i) {
        // The panel objects count from 1 while slots count from 0: slot 0 is monster01 and slot 4
        // is monster05.
        GameObject* panel =
            FindPath(m_PanelPlayerStatus.Get(), "battle2_anim/monster0" + std::to_string(i + 1));
        if (!panel) continue;
        m_UIPlayerInfoBuf[i] = std::make_unique<BattleUIPlayerInfo>(panel);
        m_PlayerMonsterBtnBuf[i] = m_UIPlayerInfoBuf[i]->GetButton();
        m_CommandPlayerBtnBuf[i] = m_UIPlayerInfoBuf[i]->GetCommandPlayerButton();
        m_CommandEnemyBtnBuf[i] = m_UIPlayerInfoBuf[i]->GetCommandEnemyButton();
        Wire(m_PlayerMonsterBtnBuf[i].Get(), PlayerButtonList[i]);
        // Both command buttons of a panel send the same CommandButtonList value, so OnButton
        // learns the slot but not which of the two was pressed.
        Wire(m_CommandPlayerBtnBuf[i].Get(), CommandButtonList[i]);
        Wire(m_CommandEnemyBtnBuf[i].Get(), CommandButtonList[i]);
    }
}

void BattleUICommandSelect::ConstructMonsterDescription() {
    // Without this panel no description is created here, which is why ShowMonsterInfo tests for it
    // before use.
    if (!m_PanelMonsterInfo) return;
    m_UIMonsterDescription = m_PanelMonsterInfo->AddComponent<BattleUIMonsterDescription>();
    m_UIMonsterDescription->Bind();
    Wire(m_UIMonsterDescription->GetPrevButton(), eBattleButton::PrevMonsterInfo);
    Wire(m_UIMonsterDescription->GetNextButton(), eBattleButton::NextMonsterInfo);
}

// Accepts null, so callers can pass a lookup result unchecked. The listener copies the value but
// holds a plain pointer to this object, so it must not fire once the object is gone.
void BattleUICommandSelect::Wire(engine::Button* b, eBattleButton value) {
    if (b) UIUtil::SetButtonClickListener(b, [this, value] { OnButton(value); });
}

// Copies m_SkillInfoMode into the widgets that exist now. Call it again after the mode changes or
// new widgets are built, as nothing here does so by itself.
void BattleUICommandSelect::ApplySkillInfoMode() {
    for (auto& info : m_UISkillInfoBuf)
        if (info) info->SetInfoMode(m_SkillInfoMode);
}

void BattleUICommandSelect::UpdateHeatGauge() {
    if (m_UIHeatGauge) m_UIHeatGauge->Update();
}

// ---------------------------------------------------------------------------------------------
// Command panel

void BattleUICommandSelect::SetSkillInfo(int idx, const BattleSkillInfo* p_skill, bool isSkillBoost) {
    // Folds two checks into one: with no screen, or no widget for idx, the pointer is null and the
    // call has no effect.
    if (auto* info = s_pInst ? s_pInst->GetSkillInfoWidget(idx) : nullptr)
        info->SetSkillInfo(p_skill, isSkillBoost);
}

void BattleUICommandSelect::SetItemInfo(int idx, const BattleSkillInfo* p_skill, int num) {
    if (auto* info = s_pInst ? s_pInst->GetSkillInfoWidget(idx) : nullptr) info->SetItemInfo(p_skill, num);
}

// Returns null when there is no screen or the template does not load. The new button is created
// without a parent, so the caller has to place it in the hierarchy.
BattleUICommandButton* BattleUICommandSelect::MakeCommandBtn() {
    if (!s_pInst) return nullptr;
    GameObject* prefab = engine::Template::Load(s_pInst->m_CommandBtnPref);
    if (!prefab) return nullptr;
    GameObject* obj = engine::GameObject::Instantiate(*prefab, nullptr, false);
    return obj->AddComponent<BattleUICommandButton>();
}

// ---------------------------------------------------------------------------------------------
// Unit display

void BattleUICommandSelect::SetEnemyPartyInfo(int enemy_num, bool is_raidboss) {
    if (!s_pInst) return;
    BattleUICommandSelect& h = *s_pInst;
    // Keeps the count between 1 and 5, and at 1 for a raid boss: 0 gives 1, 3 gives 3, 7 gives 5,
    // and a raid boss with 3 gives 1.
    h.m_EnemyNum = is_raidboss || enemy_num < 2 ? 1 : std::min(enemy_num, 5);
    GameObject* top = h.m_PanelEneEx.Get();
    GameObject* prefab =
        engine::Template::Load(is_raidboss ? h.m_UIRaidBossEnemyInfoPref : h.m_UIEnemyInfoPref);
    // A second call replaces the widgets of the first.
    for (auto& e : h.m_UIEnemyInfoBuf)
        if (e && e->GetObject()) engine::Object::Destroy(e->GetObject());
    // The gauge's object is destroyed here and its wrapper dropped by the reset after the loop, so
    // a normal battle that follows a raid boss has no heat gauge left.
    if (h.m_UIHeatGauge && h.m_UIHeatGauge->GetObject())
        engine::Object::Destroy(h.m_UIHeatGauge->GetObject());
    // Visits all five places, not just the used ones, so leftovers of a larger party are cleared.
    // With 3 enemies, places 3 and 4 lose their widget and button and their turn marker is hidden.
    for (int i = 0; i < 5; ++i) {
        const size_t k = static_cast<size_t>(i);
        GameObject* turn = FindIn(top, engine::Format("turn0{0}", i));
        if (i >= h.m_EnemyNum) {
            if (turn) turn->SetActive(false);
            h.m_UIEnemyInfoBuf[k].reset();
            h.m_EnemyMonsterBtnBuf[k] = nullptr;
            continue;
        }
        // A raid boss has an HP anchor of its own. The ordinary anchors count from 0, unlike the
        // player panels, so the first enemy uses link_battle_HPbar00.
        GameObject* anchor = FindIn(top, is_raidboss ? std::string("link_battle_raidboss_gauge_hp")
                                                     : engine::Format("link_battle_HPbar0{0}", i));
        // The thumbnail parent and the turn marker are optional and may be passed on as null; the
        // anchor and the template are required for a widget to be made.
        GameObject* thumbParent = FindIn(top, engine::Format("link_monster0{0}", i));
        if (!anchor || !prefab) continue;
        GameObject* info = Util::InstantiateChild(anchor->transform(), *prefab);
        h.m_UIEnemyInfoBuf[k] =
            std::make_unique<BattleUIEnemyInfo>(info, thumbParent ? thumbParent->transform() : nullptr, turn);
        h.m_EnemyMonsterBtnBuf[k] = h.m_UIEnemyInfoBuf[k]->GetButton();
        // Each call creates new buttons, so the click has to be wired again to the new one.
        h.Wire(h.m_EnemyMonsterBtnBuf[k].Get(), EnemyButtonList[k]);
    }
    h.m_UIHeatGauge.reset();
    if (is_raidboss) {
        GameObject* anchor = FindIn(top, "link_battle_raidboss_gauge_heat");
        GameObject* gaugePrefab = engine::Template::Load(h.m_UIRaidBossHeatGaugePref);
        if (anchor && gaugePrefab)
            h.m_UIHeatGauge = std::make_unique<BattleUIHeatGauge>(
                Util::InstantiateChild(anchor->transform(), *gaugePrefab));
    }
}

// Fills a slot from the monster's current status. The follow bar is built for either side; then
// slots 0 to 4 go to the player panel and the rest to the enemy widget five places lower, so slot
// 7 uses enemy widget 2. A panel or widget that does not exist is skipped, but the follow bar is
// still built.
void BattleUICommandSelect::InitMonsterInfo(int monster_idx, const BattleMonsterInfo* p_monster) {
    if (!s_pInst || !p_monster || monster_idx < 0 || monster_idx > 9) return;
    BattleUICommandSelect& h = *s_pInst;
    const size_t k = static_cast<size_t>(monster_idx);
    if (h.m_UIMonsterFollowHPBarBuf[k]) {
        // A second initialisation replaces the bar rather than stacking another.
        BattleUIMonsterFollow* f = h.GetMonsterFollow(monster_idx);
        if (f) h.RemoveFollowHPBar(monster_idx);
    }
    h.BuildFollowHPBar(monster_idx, p_monster->m_CurrentStatus.m_HP, p_monster->m_CurrentStatus.m_HPMax);
    if (IsPlayerSlot(monster_idx)) {
        if (auto* p = h.m_UIPlayerInfoBuf[k].get()) p->Init(monster_idx, p_monster);
    } else if (auto* e = h.m_UIEnemyInfoBuf[k - 5].get()) {
        e->Init(monster_idx - 5, p_monster);
        // Both conditions count: the gauge exists only after SetEnemyPartyInfo ran for a raid
        // boss, and only the boss's own status may set its starting heat. Later changes come
        // through UpdateHeatPoint.
        if (p_monster->m_IsRaidBoss() && h.m_UIHeatGauge)
            h.m_UIHeatGauge->Init(p_monster->m_CurrentStatus.m_HeatPoint, 100);
    }
}

// Affects player panels alone; an enemy slot is ignored.
void BattleUICommandSelect::SetMonsterActive(int monster_idx, bool active_flag) {
    if (!s_pInst || !IsPlayerSlot(monster_idx)) return;
    if (auto* p = s_pInst->m_UIPlayerInfoBuf[static_cast<size_t>(monster_idx)].get())
        p->SetActive(active_flag);
}

// Goes over all five panels so that focusing one takes the focus from the others. An index outside
// 0 to 4, such as -1 or an enemy slot, therefore clears the focus everywhere.
void BattleUICommandSelect::SetMonsterFocus(int monster_idx) {
    if (!s_pInst) return;
    for (int i = 0; i < 5; ++i)
        if (auto* p = s_pInst->m_UIPlayerInfoBuf[static_cast<size_t>(i)].get()) p->SetFocus(i == monster_idx);
}

// Touches just the given unit, unlike SetMonsterFocus, so the caller has to clear the flag of the
// unit that acted before.
void BattleUICommandSelect::SetMonsterActionTurn(int monster_idx, bool action_flag) {
    if (!s_pInst) return;
    if (IsPlayerSlot(monster_idx)) {
        if (auto* p = s_pInst->m_UIPlayerInfoBuf[static_cast<size_t>(monster_idx)].get())
            p->SetActionTurn(action_flag);
    } else if (IsEnemySlot(monster_idx)) {
        if (auto* e = s_pInst->m_UIEnemyInfoBuf[static_cast<size_t>(monster_idx - 5)].get())
            e->SetActionTurn(action_flag);
    }
}

// The form to use when a maximum changes: the follow bar is initialised again with the new range.
// AP reaches player panels only, since the enemy widget takes no AP.
void BattleUICommandSelect::UpdateMonsterStatus(int monster_idx, int hp, int hp_max, int ap, int ap_max) {
    // This range check also protects the enemy branch below, which subtracts 5 without a test of
    // its own.
    if (!s_pInst || monster_idx < 0 || monster_idx > 9) return;
    if (auto* bar = s_pInst->m_UIMonsterFollowHPBarBuf[static_cast<size_t>(monster_idx)].get())
        bar->Init(hp, hp_max);
    if (IsPlayerSlot(monster_idx)) {
        if (auto* p = s_pInst->m_UIPlayerInfoBuf[static_cast<size_t>(monster_idx)].get())
            p->UpdateHPAP(hp, hp_max, ap, ap_max);
    } else if (auto* e = s_pInst->m_UIEnemyInfoBuf[static_cast<size_t>(monster_idx - 5)].get()) {
        e->UpdateHP(hp, hp_max);
    }
}

// Passes current values without maxima, so the follow bar is moved with Set instead of being
// initialised again. Use the longer overload when hp_max or ap_max has changed.
void BattleUICommandSelect::UpdateMonsterStatus(int monster_idx, int hp, int ap) {
    if (!s_pInst || monster_idx < 0 || monster_idx > 9) return;
    if (auto* bar = s_pInst->m_UIMonsterFollowHPBarBuf[static_cast<size_t>(monster_idx)].get()) bar->Set(hp);
    if (IsPlayerSlot(monster_idx)) {
        if (auto* p = s_pInst->m_UIPlayerInfoBuf[static_cast<size_t>(monster_idx)].get())
            p->UpdateHPAP(hp, ap);
    } else if (auto* e = s_pInst->m_UIEnemyInfoBuf[static_cast<size_t>(monster_idx - 5)].get()) {
        e->UpdateHP(hp);
    }
}

// Routes one buff, with its turn count and parameters, to the player panel or enemy widget of the
// slot. Slots outside 0 to 9 match neither branch.
void BattleUICommandSelect::UpdateMonsterBuff(int monster_idx, eBuffType buff_type, int turn_cnt, int param_a,
                                              int param_b, int param_c) {
    if (!s_pInst) return;
    if (IsPlayerSlot(monster_idx)) {
        if (auto* p = s_pInst->m_UIPlayerInfoBuf[static_cast<size_t>(monster_idx)].get())
            p->UpdateBuff(buff_type, turn_cnt, param_a, param_b, param_c);
    } else if (IsEnemySlot(monster_idx)) {
        if (auto* e = s_pInst->m_UIEnemyInfoBuf[static_cast<size_t>(monster_idx - 5)].get())
            e->UpdateBuff(buff_type, turn_cnt, param_a, param_b, param_c);
    }
}

// Same routing as the overload above, but the widget receives the whole monster instead of the
// values of a single buff.
void BattleUICommandSelect::UpdateMonsterBuff(int monster_idx, const BattleMonsterInfo* p_monster) {
    if (!s_pInst) return;
    if (IsPlayerSlot(monster_idx)) {
        if (auto* p = s_pInst->m_UIPlayerInfoBuf[static_cast<size_t>(monster_idx)].get())
            p->UpdateBuff(p_monster);
    } else if (IsEnemySlot(monster_idx)) {
        if (auto* e = s_pInst->m_UIEnemyInfoBuf[static_cast<size_t>(monster_idx - 5)].get())
            e->UpdateBuff(p_monster);
    }
}

// Has no effect in a normal battle, where the heat gauge is not created.
void BattleUICommandSelect::UpdateHeatPoint(int heat_point) {
    if (s_pInst && s_pInst->m_UIHeatGauge) s_pInst->m_UIHeatGauge->SetHeatPoint(heat_point);
}

void BattleUICommandSelect::SetMonsterSkillInfo(int monster_idx, const BattleMonsterInfo* p_monster_info,
                                                const BattleSkillInfo* p_skill,
                                                const BattleMonsterInfo* p_target_info,
                                                int target_monster_idx, bool is_update_animation_play) {
    if (!s_pInst || !IsPlayerSlot(monster_idx)) return;
    // The target slot is reduced to a position within its own side: slots 2 and 7 both arrive as
    // 2, and -1 stays -1. The panel cannot tell the side from this number.
    if (auto* p = s_pInst->m_UIPlayerInfoBuf[static_cast<size_t>(monster_idx)].get())
        p->UpdateCommand(p_monster_info, p_skill, p_target_info,
                         target_monster_idx >= 5 ? target_monster_idx - 5 : target_monster_idx,
                         is_update_animation_play);
}

// Reaches player panels only, as SetMonsterSkillInfo does.
void BattleUICommandSelect::UpdateMonsterSkillBoostInfo(int monster_idx,
                                                        const BattleMonsterInfo* p_monster_info) {
    if (!s_pInst || !IsPlayerSlot(monster_idx)) return;
    if (auto* p = s_pInst->m_UIPlayerInfoBuf[static_cast<size_t>(monster_idx)].get())
        p->UpdateSkillBoostInfo(p_monster_info);
}

// The description receives a position from 0 to 4 for either side, so slot 8 is passed as 3.
void BattleUICommandSelect::ShowMonsterInfo(int monster_idx, const BattleMonsterInfo* p_monster_info) {
    if (!s_pInst || !s_pInst->m_UIMonsterDescription || monster_idx < 0 || monster_idx > 9) return;
    s_pInst->m_UIMonsterDescription->SetMonsterInfo(monster_idx < 5 ? monster_idx : monster_idx - 5,
                                                    p_monster_info);
}

// Gives one button two meanings. Reaching the hold time sends the boost value at once; the click
// that follows on release is then dropped because isLongPressed is set. A short tap sends the
// plain skill value.
void BattleUICommandSelect::WireSkillButton(int idx, engine::Button* btn) {
    const size_t k = static_cast<size_t>(idx);
    auto* press = Util::AddComponentOnce<LongPressHandler>(btn->gameObject());
    // Copied once at wiring, so a later change of m_BtnLongPressTime does not reach buttons
    // already wired.
    press->targetTime = m_BtnLongPressTime;
    // The listeners capture these handles and test them at each event instead of relying on raw
    // pointers.
    engine::Ref<engine::Button> button = btn;
    engine::Ref<LongPressHandler> hold = press;
    // The boost is raised the moment the hold time is reached, only on a button that takes input.
    press->onLongPress.AddListener([this, k, button] {
        if (button && button->IsInteractable()) OnButton(SkillBoostButtonList[k]);
    });
    // The release that ends a long press is no tap.
    UIUtil::SetButtonClickListener(btn, [this, k, hold] {
        // If the press handler is gone, the click still counts as an ordinary tap.
        if (!hold || !hold->isLongPressed()) OnButton(SkillButtonList[k]);
    });
}
