/*
 * Builds the sortie window for one chosen boss and keeps it in step with the clock. Init stores
 * its arguments and calls InitBattleStatus, which instantiates the window, gauge, win point panel,
 * boss plate and participant rows. ShowOngoing then picks between two looks: gauge and sortie
 * button during the battle, win points afterwards. Update polls the escape time and makes that
 * switch once, in one direction.
 */
#include "events/RaidBossSortieController.h"

#include "events/RaidBossMenuController.h"

#include "battle/scene/BattleUIBar.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/io/HttpForm.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "events/ArenaRankingTopController.h"
#include "events/RaidBossLogic.h"
#include "events/RaidBossTransactionManager.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "home/HomeWindowUtil.h"
#include "monster/MonsterThumbnailController.h"
#include "net/NetworkMgr.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "quest/select/SupporterMenuController.h"
#include "social/EventLogic.h"
#include "ui/BackBtnMgr.h"
#include "ui/ScrollRectRingBuffer.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

using EncounterInfo = GetRaidBossBattleInfoTransaction::RaidBossEncounterInfo;
using EntryInfo = GetRaidBossBattleEntryInfoTransaction::RaidBossEntryPlayerInfo;

namespace {

std::string T(const char* key) {
    return TextManager::GetText(key);
}

engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
    return root ? HomeWindowUtil::Child(root, path) : nullptr;
}

void SetText(engine::GameObject* root, std::string_view path, const std::string& text) {
    if (root) HomeWindowUtil::SetText(root, path, text);
}

void Show(engine::GameObject* root, std::string_view path, bool shown) {
    if (engine::GameObject* go = Child(root, path)) go->SetActive(shown);
}

// Same test as the one behind the boss plate, so window and plate change over at the same moment.
bool Ongoing(const EncounterInfo& info) {
    return info.status == static_cast<int>(eRaidBossBattleStatus::Battle) &&
           info.escapeTime.Ticks() > GlobalMgr::GetNow().Ticks();
}

}  // namespace

// ---- boss row

void RaidBossSortieController::Init(int user_id, const EncounterInfo& encounter_info,
                                    const std::vector<EntryInfo>& entryPlayerInfoList, int baseBPCost,
                                    std::function<void()> on_click) {
    m_UserID = user_id;
    m_EncounterInfo = encounter_info;
    m_EntryPlayerInfoList = entryPlayerInfoList;
    m_BaseBPCost = baseBPCost;
    m_OnClick = std::move(on_click);
    // Has to come last, as the window is built from the members stored above.
    InitBattleStatus();
}

// Null when the player has not joined this battle yet. The pointer leads into
// m_EntryPlayerInfoList and is no longer valid once Init replaces that list.
const EntryInfo* RaidBossSortieController::OwnEntry() const {
    for (const auto& e : m_EntryPlayerInfoList)
        if (e.userID == m_UserID) return &e;
    return nullptr;
}

// Takes the damage of all participants from the boss's maximum HP and stops at zero. With 1000 HP,
// damages of 300 and 450 leave 250; damages of 700 and 450 would give -150 and return 0.
int RaidBossSortieController::GetRemainingHP() const {
    int damage = 0;
    for (const auto& e : m_EntryPlayerInfoList) damage += e.totalDamage;
    return std::max(m_EncounterInfo.raidBossMaxHP - damage, 0);
}

void RaidBossSortieController::InitBattleStatus() {
    engine::GameObject* wind = engine::Template::Instantiate(prefRaidBossSortieWind, transform(), false);
    m_SortieWind = wind;
    // Everything below hangs under the window. Without it m_HPBar stays null, which
    // UpdateBattleStatus allows for.
    if (!wind) return;
    if (engine::GameObject* link = Child(wind, "link_battle_raidboss_gauge_hp"))
        m_HPGauge = engine::Template::Instantiate(prefRaidBossHPGauge, link->transform(), false);
    if (engine::GameObject* link = Child(wind, "link_raidboss_sortie_point"))
        m_WinPoint = engine::Template::Instantiate(prefRaidBossWinPoint, link->transform(), false);
    if (engine::GameObject* link = Child(wind, "link_raidboss_list"))
        if (engine::GameObject* plate =
                engine::Template::Instantiate(prefListItemPC, link->transform(), false)) {
            // The plate has its own Update and counts down by itself; this controller does not
            // refresh it.
            auto* item = Util::AddComponentOnce<RaidBossSelectListItemController>(plate);
            item->SetRaidBossInfo(m_EncounterInfo);
            // The plate is only for display here, so it must not react like a row of the boss
            // list.
            item->SetBlocksRaycasts(false);
        }
    if (engine::GameObject* list = Child(wind, "win/baseB/mask_root/mask/list"))
        for (const auto& e : m_EntryPlayerInfoList)
            if (engine::GameObject* row =
                    engine::Template::Instantiate(prefRaidBossSortieList, list->transform(), false)) {
                SetText(row, "list/Text_pc_name", e.name);
                SetText(row, "list/Text_battle00",
                        engine::Format(T("QuestOrderMoveCountFormat"), e.battleCount));
                SetText(row, "list/Text_battle01", std::to_string(e.totalDamage));
            }
    if (engine::GameObject* btn = Child(wind, "win/baseB/btn_01/btn"))
        if (auto* button = btn->GetComponent<engine::Button>()) {
            // Drops listeners already on the button, so that a click calls m_OnClick once.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this] {
                if (m_OnClick) m_OnClick();
            });
        }
    const EntryInfo* own = OwnEntry();
    const bool ongoing = Ongoing(m_EncounterInfo);
    // A boss that is already over gets no HP bar and no BP text, as gauge and button are about to
    // be hidden.
    if (ongoing) {
        engine::GameObject* gauge = m_HPGauge.Get();
        // Returns null for a missing gauge or child, so each part of the bar is looked up without
        // a check of its own.
        auto rt = [&](const char* path) {
            engine::GameObject* go = Child(gauge, path);
            return go ? go->GetComponent<engine::RectTransform>() : nullptr;
        };
        m_HPBar = std::make_unique<BattleUIBar>();
        m_HPBar->InitRect(nullptr, rt("HPbar_damage"), rt("HPbar_kaifuku"), rt("HPbar"));
        m_HPBar->Init(GetRemainingHP(), m_EncounterInfo.raidBossMaxHP);
        SetText(gauge, "Text_02", std::to_string(GetRemainingHP()));
        // No entry and an entry with battleCount 0 both count as a first sortie; from battleCount
        // 1 on the other text is used. The BP figure is m_BaseBPCost in both cases.
        const bool first = !own || own->battleCount == 0;
        SetText(wind, "Text_bp",
                engine::Format(
                    T(first ? "RaidBossMenu_FirstSortieButtonFormat" : "RaidBossMenu_SortieButtonFormat"),
                    m_BaseBPCost));
    }
    ShowOngoing(ongoing);
    // Filled in even while the panel is hidden, because ShowOngoing later reveals it without
    // setting the text again. A player without an entry sees 0.
    SetText(m_WinPoint.Get(), "list/Text_pt", std::to_string(own ? own->winPoint : 0));
}

// Gauge and win point panel are never shown together. m_Ended is set here as well, so the visible
// state and the flag cannot drift apart.
void RaidBossSortieController::ShowOngoing(bool ongoing) {
    Show(m_SortieWind.Get(), "win/baseB/btn_01", ongoing);
    if (engine::GameObject* g = m_HPGauge.Get()) g->SetActive(ongoing);
    if (engine::GameObject* w = m_WinPoint.Get()) w->SetActive(!ongoing);
    m_Ended = !ongoing;
}

// Runs from Update. The m_Ended check keeps ShowOngoing from being called again in each frame
// after the end.
void RaidBossSortieController::UpdateBattleStatus() {
    if (m_HPBar) m_HPBar->Update();
    // Once over, the sortie stays over.
    if (!m_Ended && !Ongoing(m_EncounterInfo)) ShowOngoing(false);
}
