/*
 * Runs the window for choosing a world and a difficulty. Awake binds the layout, picks the
 * starting difficulty and wires the buttons and toggles; a toggle change redraws the worlds, and a
 * click on a world writes the choice to the player data and the local backup, then asks the owner
 * to close. A world counts as new while none of its quests at that difficulty is cleared, and a
 * separate stored flag keeps its opening effect from playing twice.
 */
#include "quest/select/WorldMapController.h"

#include "backup/LocalBackup.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "monster/DoravazUzuroViewParts.h"
#include "quest/runtime/AreaDataManager.h"
#include "ui/SEManager.h"
#include "ui/UIUtil.h"

namespace pv = party_view;

namespace {
// Indexed by toggle number, in rising order. UpdateDifficultyUI compares the same indexes with the
// enum's integer values, so the two must agree.
constexpr eQuestDifficulty kDifficulties[] = {eQuestDifficulty::Normal, eQuestDifficulty::Hard,
                                              eQuestDifficulty::VeryHard};

// A borrowed pointer that may be null; the callers here test it before use.
PlayerInfo* Player() {
    return PlayerDataManager::Instance()->GetPlayerInfo().get();
}

// The world ids in master order.
std::vector<int> WorldIDs() {
    // A missing master list gives an empty result and null entries are dropped, so positions count
    // only the worlds that remain.
    std::vector<int> ids;
    if (const auto& list = AreaDataManager::Instance()->GetAreaWorldMasterInfoList())
        for (const auto& world : *list)
            if (world) ids.push_back(world->worldID);
    return ids;
}
}  // namespace

bool WorldMapController::IsNewWorldOfDifficulty(PlayerInfo& player, int world_id,
                                                eQuestDifficulty difficulty) {
    // One cleared quest settles the answer as false. A world with no quest at this difficulty is
    // not new either, which is why anyQuest is tracked.
    bool anyQuest = false;
    for (const auto& area : AreaDataManager::Instance()->GetAreaMasterInfoList(world_id)) {
        for (const auto& quest :
             AreaDataManager::Instance()->GetQuestMasterInfoListOfArea(world_id, area->areaID, difficulty)) {
            anyQuest = true;
            if (player.GetQuestInfo(quest->questID)->clearCount > 0) return false;
        }
    }
    return anyQuest;
}

// Turns false once UpdateWorldUI has recorded the opening effect, even though the world keeps its
// new icon until a quest is cleared.
static bool IsNewAndUnplayed(PlayerInfo& player, int worldID, eQuestDifficulty d) {
    return PlayerLogic::IsPlayerUnlockWorld(player, worldID, d) &&
           WorldMapController::IsNewWorldOfDifficulty(player, worldID, d) &&
           !PlayerDataStoreAccessor::IsWorldOpenEffectPlayed(worldID, d);
}

bool WorldMapController::IsNewWorldOpen() {
    PlayerInfo* player = Player();
    if (!player) return false;
    for (eQuestDifficulty d : kDifficulties)
        for (int worldID : WorldIDs())
            if (IsNewAndUnplayed(*player, worldID, d)) return true;
    return false;
}

eQuestDifficulty WorldMapController::CalcDefaultDifficulty(PlayerInfo& player) {
    // Searches from VeryHard down: with new unplayed worlds at both Normal and Hard, Hard wins.
    // With none, the player's current difficulty stays.
    for (int i = 2; i >= 0; --i)
        for (int worldID : WorldIDs())
            if (IsNewAndUnplayed(player, worldID, kDifficulties[i])) return kDifficulties[i];
    return player.difficulty;
}

void WorldMapController::Awake() {
    engine::GameObject* go = engine::Template::Instantiate(prefWorldMap, transform());
    m_View = WorldMapView::Bind(go);
    m_Animator = go ? go->GetComponent<engine::Animator>() : nullptr;
    const std::vector<int> worlds = WorldIDs();
    // Pairs the k-th layout entry with the k-th world and stops at the shorter list. The id
    // travels as text because OnClick takes "close" through the same parameter.
    for (size_t k = 0; k < m_View.worldViewList.size() && k < worlds.size(); ++k)
        if (engine::Button* b = m_View.worldViewList[k].button.Get())
            UIUtil::SetButtonClickListener(b, engine::IfAlive(this, [id = worlds[k]](WorldMapController& s) {
                                               s.OnClick(std::to_string(id));
                                           }));
    if (engine::Button* b = m_View.closeButton.Get())
        UIUtil::SetButtonClickListener(
            b, engine::IfAlive(this, [](WorldMapController& s) { s.OnClick("close"); }));

    PlayerInfo* player = Player();
    if (!player) return;
    // Taken before a click can alter the player, since IsNewWorldSelect compares against these two
    // values.
    m_PrevDifficulty = player->difficulty;
    m_PrevWorldID = player->worldID;
    // Must come before UpdateWorldUI, which marks opening effects as played; afterwards those
    // worlds would no longer count in this choice.
    m_Difficulty = CalcDefaultDifficulty(*player);
    UpdateWorldUI(m_Difficulty);
    for (int i = 0; i < 3; ++i)
        if (engine::Toggle* t = m_View.modeToggleList[i].Get()) {
            t->onValueChanged.RemoveAllListeners();
            t->onValueChanged.AddListener(
                engine::IfAlive(this, [d = kDifficulties[i]](WorldMapController& s, bool on) {
                    // The event also reports a toggle going off; that half is ignored.
                    if (on) s.OnChangeDifficulty(d);
                }));
        }
    UpdateDifficultyUI(m_Difficulty);
}

void WorldMapController::UpdateWorldUI(eQuestDifficulty d) {
    PlayerInfo* player = Player();
    if (!player) return;
    const std::vector<int> worlds = WorldIDs();
    // Entries of the layout beyond the world list stand for no world.
    for (size_t k = worlds.size(); k < m_View.worldViewList.size(); ++k)
        pv::SetActive(m_View.worldViewList[k].root, false);
    bool played = false;
    for (size_t k = 0; k < worlds.size() && k < m_View.worldViewList.size(); ++k) {
        const int worldID = worlds[k];
        const auto& wv = m_View.worldViewList[k];
        const bool visible = PlayerLogic::IsAnyQuestOfWorldVisible(*player, worldID, d);
        pv::SetActive(wv.root, visible);
        // The arrow shows only while the player's own difficulty is on display, so switching the
        // toggle hides it.
        pv::SetActive(wv.selectArrow, worldID == player->worldID && d == player->difficulty);
        // Hidden worlds stop here, before the effect is recorded, so it can still play once they
        // become visible.
        if (!visible) continue;
        const bool isNew = IsNewWorldOfDifficulty(*player, worldID, d);
        const bool play = isNew && !PlayerDataStoreAccessor::IsWorldOpenEffectPlayed(worldID, d);
        if (engine::Animator* a = wv.animator.Get()) {
            a->SetEnabled(play);
            if (play) a->Play(m_View.worldOpenAnimationState, -1, 0.0f);
        }
        if (play) {
            // Recorded when the effect starts, and even if the entry has no animator.
            PlayerDataStoreAccessor::SetWorldOpenEffectPlayed(worldID, d);
            played = true;
        }
        pv::SetActive(wv.newIconRoot, isNew);
        pv::SetActive(wv.newIconEffect, isNew);
    }
    // One sound for the whole pass, however many worlds opened.
    if (played) SEManager::Play("HOME_NEW_WORLD_OPEN", false);
}

void WorldMapController::UpdateDifficultyUI(eQuestDifficulty selected) {
    PlayerInfo* player = Player();
    if (!player) return;
    // The value doubles as a toggle index: at 1, toggles 0 and 1 can be used and 2 cannot. At 0
    // there is nothing to choose, so the whole group is hidden.
    const int highest = static_cast<int>(PlayerLogic::GetPlayerUnlockedHighestDifficulty(*player));
    pv::SetActive(m_View.modeRoot, highest > 0);
    if (highest <= 0) return;
    for (int i = 0; i < 3; ++i)
        if (engine::Toggle* t = m_View.modeToggleList[i].Get()) {
            t->interactable = i <= highest;
            // Set without notice so that showing the state does not run OnChangeDifficulty.
            t->SetIsOnWithoutNotify(i == static_cast<int>(selected));
        }
}

void WorldMapController::OnChangeDifficulty(eQuestDifficulty d) {
    if (d == m_Difficulty) return;
    m_Difficulty = d;
    UpdateWorldUI(d);
    SEManager::Play("COMMON_CHECK", false);
}

void WorldMapController::OnClick(const std::string& value) {
    if (value != "close") {
        int worldID = 0;
        try {
            worldID = std::stoi(value);
        } catch (const std::logic_error&) {  // not a number, or out of range
            // Returning here skips requestClose, so a bad value leaves the window open.
            engine::Log::Warning("world map: a button without a world number was clicked: " + value);
            return;
        }
        if (PlayerInfo* player = Player()) {
            player->difficulty = m_Difficulty;
            player->worldID = worldID;
            // A choice goes back to area 1, even when the same world is picked again. The backup
            // below gets the same three values, with or without player data.
            player->areaID = 1;
        }
        LocalBackup::HomeFile.Difficulty = m_Difficulty;
        LocalBackup::HomeFile.WorldID = worldID;
        LocalBackup::HomeFile.AreaID = 1;
        LocalBackup::Save();
    }
    if (requestClose) requestClose();
}

bool WorldMapController::IsNewWorldSelect() const {
    PlayerInfo* player = Player();
    return player && (player->difficulty != m_PrevDifficulty || player->worldID != m_PrevWorldID);
}

void WorldMapController::Close(std::function<void()> onClose) {
    pv::PlayAndCall(*this, m_Animator, "window_out", std::move(onClose));
}
