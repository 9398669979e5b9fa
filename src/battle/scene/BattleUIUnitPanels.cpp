/*
 * Owns the per-unit widgets of the battle screen and routes unit updates to them. Units are
 * numbered 0 to 9: the first five are players with a panel each, the rest are enemies whose
 * widgets sit at the number less 5. ConstructPlayerPanels and SetEnemyPartyInfo build the widgets,
 * InitMonsterInfo fills them and adds the bar that follows the unit, and the update calls then
 * pass on new values. Any widget may be missing from the scene, so calls to an empty slot are
 * skipped.
 */
#include "battle/scene/BattleUIUnitPanels.h"

#include <algorithm>
#include <string>

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/scene/BattleUIBar.h"
#include "battle/scene/BattleUICommandButton.h"
#include "battle/scene/BattleUIDisplays.h"
#include "battle/scene/BattleUIEnemyInfo.h"
#include "battle/scene/BattleUIHeatGauge.h"
#include "battle/scene/BattleUIMonsterDescription.h"
#include "battle/scene/BattleUIMonsterFollow.h"
#include "battle/scene/BattleUIParts.h"
#include "battle/scene/BattleUIPlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "frame/Util.h"

using engine::GameObject;

using battle_ui_parts::FindIn;
using battle_ui_parts::FindPath;

namespace {

// These two tests split the unit numbers: 4 is the last player, 5 the first enemy. Numbers outside
// 0 to 9 fail both, so callers that use both ignore them.
bool IsPlayerSlot(int monster_idx) {
    return monster_idx >= 0 && monster_idx < 5;
}
bool IsEnemySlot(int monster_idx) {
    return monster_idx >= 5 && monster_idx < 10;
}

engine::RectTransform* RectOf(GameObject* obj) {
    // A null object passes through as null, so a failed lookup can be handed in directly.
    return obj ? dynamic_cast<engine::RectTransform*>(obj->transform()) : nullptr;
}

}  // namespace

// Only a reference is kept, so the command select must outlive this object. Its prefab references
// and displays are read through it later.
BattleUIUnitPanels::BattleUIUnitPanels(BattleUICommandSelect& hud) : m_Hud(hud) {}

// Defined here, where the widget types that the unique_ptr members delete are fully included.
BattleUIUnitPanels::~BattleUIUnitPanels() = default;

// ---------------------------------------------------------------------------------------------
// Construction and frames

void BattleUIUnitPanels::ConstructPlayerPanels(GameObject* panelPlayerStatus) {
    for (size_t i = 0; i < 5; ++i) {
        // Scene names count from 1: slot 0 is monster01 and slot 4 is monster05.
        GameObject* panel = FindPath(panelPlayerStatus, "battle2_anim/monster0" + std::to_string(i + 1));
        // The slot stays empty and the remaining panels are still built.
        if (!panel) continue;
        m_UIPlayerInfoBuf[i] = std::make_unique<BattleUIPlayerInfo>(panel);
        m_PlayerMonsterBtnBuf[i] = m_UIPlayerInfoBuf[i]->GetButton();
        m_CommandPlayerBtnBuf[i] = m_UIPlayerInfoBuf[i]->GetCommandPlayerButton();
        m_CommandEnemyBtnBuf[i] = m_UIPlayerInfoBuf[i]->GetCommandEnemyButton();
        m_Hud.Wire(m_PlayerMonsterBtnBuf[i].Get(), BattleUICommandSelect::PlayerButtonList[i]);
        // Both command buttons of a panel get the same ID, so a press on either stands for the
        // same player slot.
        m_Hud.Wire(m_CommandPlayerBtnBuf[i].Get(), BattleUICommandSelect::CommandButtonList[i]);
        m_Hud.Wire(m_CommandEnemyBtnBuf[i].Get(), BattleUICommandSelect::CommandButtonList[i]);
    }
    // No enemy widgets are updated until SetEnemyPartyInfo sets the real number.
    m_EnemyNum = 0;
}

void BattleUIUnitPanels::ConstructMonsterDescription(GameObject* panelMonsterInfo) {
    if (!panelMonsterInfo) return;
    m_UIMonsterDescription = panelMonsterInfo->AddComponent<BattleUIMonsterDescription>();
    // The buttons are read right after the component is added, so it is bound here first.
    m_UIMonsterDescription->Bind();
    m_Hud.Wire(m_UIMonsterDescription->GetPrevButton(), eBattleButton::PrevMonsterInfo);
    m_Hud.Wire(m_UIMonsterDescription->GetNextButton(), eBattleButton::NextMonsterInfo);
}

// Advances the follow bars of both sides, the player panels and the enemy widgets in use. The heat
// gauge is not included and has its own call.
void BattleUIUnitPanels::UpdateGauges() {
    for (auto& bar : m_UIMonsterFollowHPBarBuf)
        if (bar) bar->Update();
    for (auto& p : m_UIPlayerInfoBuf)
        if (p) p->Update();
    // The second bound keeps the index inside the five-element buffer, whatever the count.
    for (int i = 0; i < m_EnemyNum && i < 5; ++i)
        if (auto* e = m_UIEnemyInfoBuf[static_cast<size_t>(i)].get()) e->Update();
}

void BattleUIUnitPanels::UpdateHeatGauge() {
    // The gauge exists only in a raid boss battle; otherwise this does nothing.
    if (m_UIHeatGauge) m_UIHeatGauge->Update();
}

BattleUICommandButton* BattleUIUnitPanels::MakeCommandBtn() {
    GameObject* prefab = engine::Template::Load(m_Hud.m_CommandBtnPref);
    if (!prefab) return nullptr;
    // Created without a parent, so the caller has to place it in the scene.
    GameObject* obj = engine::GameObject::Instantiate(*prefab, nullptr, false);
    return obj->AddComponent<BattleUICommandButton>();
}

// ---------------------------------------------------------------------------------------------
// Unit display

void BattleUIUnitPanels::SetEnemyPartyInfo(GameObject* top, int enemy_num, bool is_raidboss) {
    // The count is held between 1 and 5, and a raid boss always stands alone: 0 gives 1, 3 gives
    // 3, 7 gives 5, and any number with a raid boss gives 1.
    m_EnemyNum = is_raidboss || enemy_num < 2 ? 1 : std::min(enemy_num, 5);
    GameObject* prefab =
        engine::Template::Load(is_raidboss ? m_Hud.m_UIRaidBossEnemyInfoPref : m_Hud.m_UIEnemyInfoPref);
    // A second call replaces the widgets of the first.
    for (auto& e : m_UIEnemyInfoBuf)
        if (e && e->GetObject()) engine::Object::Destroy(e->GetObject());
    if (m_UIHeatGauge && m_UIHeatGauge->GetObject()) engine::Object::Destroy(m_UIHeatGauge->GetObject());
    for (int i = 0; i < 5; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Turn marks are part of the scene layout rather than the prefab, so they are looked up
        // for all five places, used or not.
        GameObject* turn = FindIn(top, engine::Format("turn0{0}", i));
        // With three enemies, places 3 and 4 come here: the mark is hidden, and the widget and
        // button left from a larger party are dropped.
        if (i >= m_EnemyNum) {
            if (turn) turn->SetActive(false);
            m_UIEnemyInfoBuf[k].reset();
            m_EnemyMonsterBtnBuf[k] = nullptr;
            continue;
        }
        // A raid boss has a single anchor of its own, while ordinary enemies have one per place,
        // so place 2 uses link_battle_HPbar02.
        GameObject* anchor = FindIn(top, is_raidboss ? std::string("link_battle_raidboss_gauge_hp")
                                                     : engine::Format("link_battle_HPbar0{0}", i));
        GameObject* thumbParent = FindIn(top, engine::Format("link_monster0{0}", i));
        if (!anchor || !prefab) continue;
        GameObject* info = Util::InstantiateChild(anchor->transform(), *prefab);
        // The thumbnail's parent is optional: without it the widget is still built and receives
        // null.
        m_UIEnemyInfoBuf[k] =
            std::make_unique<BattleUIEnemyInfo>(info, thumbParent ? thumbParent->transform() : nullptr, turn);
        // The button belongs to the newly made widget, so it has to be fetched and wired again
        // each time.
        m_EnemyMonsterBtnBuf[k] = m_UIEnemyInfoBuf[k]->GetButton();
        m_Hud.Wire(m_EnemyMonsterBtnBuf[k].Get(), BattleUICommandSelect::EnemyButtonList[k]);
    }
    // Done for every battle type, so an ordinary party after a raid boss is left with no gauge.
    m_UIHeatGauge.reset();
    if (is_raidboss) {
        GameObject* anchor = FindIn(top, "link_battle_raidboss_gauge_heat");
        GameObject* gaugePrefab = engine::Template::Load(m_Hud.m_UIRaidBossHeatGaugePref);
        if (anchor && gaugePrefab)
            m_UIHeatGauge = std::make_unique<BattleUIHeatGauge>(
                Util::InstantiateChild(anchor->transform(), *gaugePrefab));
    }
}

void BattleUIUnitPanels::InitMonsterInfo(int monster_idx, const BattleMonsterInfo* p_monster) {
    // An enemy's widgets have to be in place first, through SetEnemyPartyInfo; without them only
    // the follow bar is built.
    if (!p_monster || monster_idx < 0 || monster_idx > 9) return;
    const size_t k = static_cast<size_t>(monster_idx);
    if (m_UIMonsterFollowHPBarBuf[k]) {
        // A second initialisation replaces the bar rather than stacking another.
        if (m_Hud.Displays().GetMonsterFollow(monster_idx)) RemoveFollowHPBar(monster_idx);
    }
    // Runs for both sides, while the branches below handle what differs between them.
    BuildFollowHPBar(monster_idx, p_monster->m_CurrentStatus.m_HP, p_monster->m_CurrentStatus.m_HPMax);
    if (IsPlayerSlot(monster_idx)) {
        if (auto* p = m_UIPlayerInfoBuf[k].get()) p->Init(monster_idx, p_monster);
    } else if (auto* e = m_UIEnemyInfoBuf[k - 5].get()) {
        e->Init(monster_idx - 5, p_monster);
        // Only the boss's own data starts the gauge, and only if SetEnemyPartyInfo was told of a
        // raid boss and built it.
        if (p_monster->m_IsRaidBoss() && m_UIHeatGauge)
            m_UIHeatGauge->Init(p_monster->m_CurrentStatus.m_HeatPoint, 100);
    }
}

void BattleUIUnitPanels::SetMonsterActive(int monster_idx, bool active_flag) {
    // Enemy numbers are ignored here; only player panels can be switched on and off this way.
    if (!IsPlayerSlot(monster_idx)) return;
    if (auto* p = m_UIPlayerInfoBuf[static_cast<size_t>(monster_idx)].get()) p->SetActive(active_flag);
}

void BattleUIUnitPanels::SetMonsterFocus(int monster_idx) {
    // Every panel is told, so the previous focus is cleared in the same pass. A number outside 0
    // to 4, such as -1 or an enemy's, clears the focus from all.
    for (int i = 0; i < 5; ++i)
        if (auto* p = m_UIPlayerInfoBuf[static_cast<size_t>(i)].get()) p->SetFocus(i == monster_idx);
}

void BattleUIUnitPanels::SetMonsterActionTurn(int monster_idx, bool action_flag) {
    // Unlike the focus, a turn mark is set for one unit alone, so the caller has to switch off the
    // previous one.
    if (IsPlayerSlot(monster_idx)) {
        if (auto* p = m_UIPlayerInfoBuf[static_cast<size_t>(monster_idx)].get())
            p->SetActionTurn(action_flag);
    } else if (IsEnemySlot(monster_idx)) {
        if (auto* e = m_UIEnemyInfoBuf[static_cast<size_t>(monster_idx - 5)].get())
            e->SetActionTurn(action_flag);
    }
}

void BattleUIUnitPanels::UpdateMonsterStatus(int monster_idx, int hp, int hp_max, int ap, int ap_max) {
    if (monster_idx < 0 || monster_idx > 9) return;
    // Init is used because the maximum may have changed; the overload without maxima uses Set
    // instead.
    if (auto* bar = m_UIMonsterFollowHPBarBuf[static_cast<size_t>(monster_idx)].get()) bar->Init(hp, hp_max);
    if (IsPlayerSlot(monster_idx)) {
        if (auto* p = m_UIPlayerInfoBuf[static_cast<size_t>(monster_idx)].get())
            p->UpdateHPAP(hp, hp_max, ap, ap_max);
    } else if (auto* e = m_UIEnemyInfoBuf[static_cast<size_t>(monster_idx - 5)].get()) {
        // The enemy widget takes HP only, so ap and ap_max go unused for enemies.
        e->UpdateHP(hp, hp_max);
    }
}

void BattleUIUnitPanels::UpdateMonsterStatus(int monster_idx, int hp, int ap) {
    // After this check, a number that is not a player's must be 5 to 9, which makes the
    // subtraction below valid.
    if (monster_idx < 0 || monster_idx > 9) return;
    // Passes only the current HP, so the maximum has to have been given earlier by InitMonsterInfo
    // or the overload with maxima.
    if (auto* bar = m_UIMonsterFollowHPBarBuf[static_cast<size_t>(monster_idx)].get()) bar->Set(hp);
    if (IsPlayerSlot(monster_idx)) {
        if (auto* p = m_UIPlayerInfoBuf[static_cast<size_t>(monster_idx)].get()) p->UpdateHPAP(hp, ap);
    } else if (auto* e = m_UIEnemyInfoBuf[static_cast<size_t>(monster_idx - 5)].get()) {
        e->UpdateHP(hp);
    }
}

void BattleUIUnitPanels::UpdateMonsterBuff(int monster_idx, eBuffType buff_type, int turn_cnt, int param_a,
                                           int param_b, int param_c) {
    // Buffs go to the panel or enemy widget only; the follow bar has no part in them.
    if (IsPlayerSlot(monster_idx)) {
        if (auto* p = m_UIPlayerInfoBuf[static_cast<size_t>(monster_idx)].get())
            p->UpdateBuff(buff_type, turn_cnt, param_a, param_b, param_c);
    } else if (IsEnemySlot(monster_idx)) {
        if (auto* e = m_UIEnemyInfoBuf[static_cast<size_t>(monster_idx - 5)].get())
            e->UpdateBuff(buff_type, turn_cnt, param_a, param_b, param_c);
    }
}

void BattleUIUnitPanels::UpdateMonsterBuff(int monster_idx, const BattleMonsterInfo* p_monster) {
    if (IsPlayerSlot(monster_idx)) {
        // The unit is handed on as it comes, null included, and the widget takes the buffs from it
        // rather than from single values.
        if (auto* p = m_UIPlayerInfoBuf[static_cast<size_t>(monster_idx)].get()) p->UpdateBuff(p_monster);
    } else if (IsEnemySlot(monster_idx)) {
        if (auto* e = m_UIEnemyInfoBuf[static_cast<size_t>(monster_idx - 5)].get()) e->UpdateBuff(p_monster);
    }
}

void BattleUIUnitPanels::UpdateHeatPoint(int heat_point) {
    // Safe to call in an ordinary battle, where there is no gauge and the value is dropped.
    if (m_UIHeatGauge) m_UIHeatGauge->SetHeatPoint(heat_point);
}

void BattleUIUnitPanels::SetMonsterSkillInfo(int monster_idx, const BattleMonsterInfo* p_monster_info,
                                             const BattleSkillInfo* p_skill,
                                             const BattleMonsterInfo* p_target_info, int target_monster_idx,
                                             bool is_update_animation_play) {
    // Only players have a command display, so an enemy's number is ignored.
    if (!IsPlayerSlot(monster_idx)) return;
    // The target number is turned into a place on its own side: 7 becomes 2, while 3 and a
    // negative number pass unchanged. The panel has p_target_info to tell the sides apart.
    if (auto* p = m_UIPlayerInfoBuf[static_cast<size_t>(monster_idx)].get())
        p->UpdateCommand(p_monster_info, p_skill, p_target_info,
                         target_monster_idx >= 5 ? target_monster_idx - 5 : target_monster_idx,
                         is_update_animation_play);
}

void BattleUIUnitPanels::UpdateMonsterSkillBoostInfo(int monster_idx,
                                                     const BattleMonsterInfo* p_monster_info) {
    // As with the command itself, only player panels carry this information.
    if (!IsPlayerSlot(monster_idx)) return;
    if (auto* p = m_UIPlayerInfoBuf[static_cast<size_t>(monster_idx)].get())
        p->UpdateSkillBoostInfo(p_monster_info);
}

void BattleUIUnitPanels::ShowMonsterInfo(int monster_idx, const BattleMonsterInfo* p_monster_info) {
    if (!m_UIMonsterDescription || monster_idx < 0 || monster_idx > 9) return;
    // The description receives the place within a side, so player 3 and enemy 8 both arrive as 3;
    // p_monster_info is what tells them apart.
    m_UIMonsterDescription->SetMonsterInfo(monster_idx < 5 ? monster_idx : monster_idx - 5, p_monster_info);
}

BattleUIPlayerInfo* BattleUIUnitPanels::GetPlayerInfo(int idx) const {
    // Null has two meanings here: an index outside 0 to 4, or a slot whose panel was not found.
    return idx >= 0 && idx < 5 ? m_UIPlayerInfoBuf[static_cast<size_t>(idx)].get() : nullptr;
}
BattleUIEnemyInfo* BattleUIUnitPanels::GetEnemyInfo(int idx) const {
    // Takes the place within the enemy side, not the unit number: the first enemy is 0 here but 5
    // in the update calls.
    return idx >= 0 && idx < 5 ? m_UIEnemyInfoBuf[static_cast<size_t>(idx)].get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Follow HP bars

void BattleUIUnitPanels::BuildFollowHPBar(int slot, int hp, int hp_max) {
    const size_t k = static_cast<size_t>(slot);
    BattleUIMonsterFollow* f = m_Hud.Displays().GetMonsterFollow(slot);
    // Bound before the root is read on the next line, since that root comes from the follow
    // object.
    if (f) f->Bind();
    engine::RectTransform* root = f ? f->GetHPBarUIRoot() : nullptr;
    GameObject* prefab = engine::Template::Load(m_Hud.m_UIFollowHPBarPref);
    // Leaves the slot's bar pointer untouched. A slot that never had a bar stays null, which the
    // update calls check for.
    if (!root || !prefab) return;
    GameObject* bar = Util::InstantiateChild(root, *prefab);
    // Looks only inside this new bar, so the same child names can occur in every unit's bar. A
    // missing child gives a null rect.
    auto rect = [bar](std::string_view name) { return RectOf(FindIn(bar, name)); };
    m_UIMonsterFollowHPBarBuf[k] = std::make_unique<BattleUIBar>();
    m_UIMonsterFollowHPBarBuf[k]->InitRect(nullptr, rect("HPbar_damage"), rect("HPbar_kaifuku"),
                                           rect("HPbar"));
    // Set both ways, so the mark is shown for slots 5 to 9 and hidden for players whatever the
    // prefab's own state is.
    if (GameObject* icon = FindIn(bar, "icon_enemy")) icon->SetActive(slot >= 5);
    // Comes after InitRect, so the bar already has its rects when the first values arrive.
    m_UIMonsterFollowHPBarBuf[k]->Init(hp, hp_max);
}

void BattleUIUnitPanels::RemoveFollowHPBar(int slot) {
    const size_t k = static_cast<size_t>(slot);
    // The bar object is dropped before its scene objects, since it refers to rects under the root
    // cleared below.
    m_UIMonsterFollowHPBarBuf[k].reset();
    BattleUIMonsterFollow* f = m_Hud.Displays().GetMonsterFollow(slot);
    // Clears everything under the root, not just the bar, so nothing else should be parented
    // there. BuildFollowHPBar can then add a new one.
    if (engine::RectTransform* root = f ? f->GetHPBarUIRoot() : nullptr) Util::RemoveAllChildren(root);
}
