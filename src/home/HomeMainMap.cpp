// The home map: which world, area and difficulty it shows, its markers, new areas and the count
// of quests still to play per area, and a picked area.
#include <array>

#include "backup/LocalBackup.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "home/HomeMainController.h"
#include "home/HomeMapViewController.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/PlayerQuestInfo.h"
#include "ui/SEManager.h"
#include "ui/UIFactory.h"

namespace {

// The area number (1 to 4) of a quest within its world, 0 when it is in none of them.
int AreaNumberOfQuest(int worldID, int questID) {
    // The first link matching both world and quest decides: areaID 3 gives 3, while areaID 5 gives
    // 0 without a look at later links. The limit also keeps the result inside the five-slot
    // counters array of InitMapViewController.
    const auto& links = AreaDataManager::Instance()->GetAreaQuestMasterInfoList();
    if (!links) return 0;
    for (const auto& link : *links)
        if (link && link->worldID == worldID && link->questID == questID)
            return link->areaID >= 1 && link->areaID <= 4 ? link->areaID : 0;
    return 0;
}

// The canvas the map is drawn on: the cloud layer goes behind the map there.
engine::Transform* MapCanvasOf(HomeMapViewController* map) {
    engine::Transform* canvas = nullptr;
    // The walk goes on to the root and keeps the last canvas it meets, so with nested canvases the
    // outermost one wins. A null map gives null, and InitMapCloud then falls back to mapRoot or
    // the hub itself.
    for (engine::Transform* t = map ? map->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::Canvas>()) canvas = t;
    return canvas;
}

}  // namespace

void HomeMainController::InitMapCloud() {
    // The old cloud goes first, so repeated calls do not stack layers. Without a player the cloud
    // of world 1 is made.
    if (engine::GameObject* old = mapCloud.Get()) engine::Object::Destroy(old);
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    mapCloud = UIFactory::Instance()->MakeHomeMapCloud(player ? player->worldID : 1);
    if (engine::GameObject* cloud = mapCloud.Get()) {
        engine::Transform* parent = MapCanvasOf(mapViewController.Get());
        if (!parent) parent = mapRoot ? mapRoot->transform() : transform();
        cloud->transform()->SetParent(parent, false);
        // Siblings draw in order, so the first place puts the cloud behind the rest of the canvas.
        cloud->transform()->SetAsFirstSibling();
    }
}

void HomeMainController::SetMapCloudVisible(bool visible) {
    if (engine::GameObject* cloud = mapCloud.Get()) cloud->SetActive(visible);
}

// Only the map's content and the cloud go. The mapViewController reference stays, so
// InitMapViewController can build the map again.
void HomeMainController::DestroyMapViewController() {
    if (HomeMapViewController* map = mapViewController.Get()) map->DestroyMap();
    if (engine::GameObject* cloud = mapCloud.Get()) engine::Object::Destroy(cloud);
    mapCloud = nullptr;
}

void HomeMainController::InitMapViewController() {
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    HomeMapViewController* map = mapViewController.Get();
    if (!player || !map) return;
    InitMapCloud();
    // The selection last shown, where it is still open to the player. A home backup that never
    // held a world (0) keeps the player's own selection.
    const LocalBackupHome& backup = LocalBackup::HomeFile;
    // Difficulty, world and area are restored in this order because each check uses the values
    // settled before it. If the backup holds difficulty 2 and the player has unlocked only 1, the
    // player's own difficulty stays, and the saved world and area are then tested against that
    // one.
    if (PlayerLogic::GetPlayerUnlockedHighestDifficulty(*player) >= backup.Difficulty)
        player->difficulty = backup.Difficulty;
    if (backup.WorldID > 0 && PlayerLogic::IsPlayerUnlockWorld(*player, backup.WorldID, player->difficulty))
        player->worldID = backup.WorldID;
    if (backup.AreaID > 0 &&
        PlayerLogic::IsPlayerUnlockArea(*player, player->worldID, backup.AreaID, player->difficulty))
        player->areaID = backup.AreaID;
    LocalBackup::HomeFile.Difficulty = player->difficulty;

    const int worldID = player->worldID;
    auto areas = AreaDataManager::Instance()->GetAreaMasterInfoList(worldID);
    // When the master list has no entry for this world, the map is still initialized, with a
    // record that holds only the worldID.
    AreaWorldMasterInfo world;
    world.worldID = worldID;
    if (auto found =
            master::FindFirst(AreaDataManager::Instance()->GetAreaWorldMasterInfoList(),
                              [worldID](const AreaWorldMasterInfo& w) { return w.worldID == worldID; }))
        world = *found;
    map->Init(world, areas, player->areaID);

    engine::Vector2 target;
    // Sets the scroll target to the place of an area's marker, which is the object two levels
    // above its select button. If a link in that chain is missing, target keeps its earlier value,
    // so a failed lookup does not undo a good one.
    auto markerPlace = [&](int areaID) {
        HomeMapView::AreaView* view = map->GetAreaView(areaID);
        engine::Button* button = view ? view->selectButton.Get() : nullptr;
        engine::Transform* parent = button ? button->transform()->parent() : nullptr;
        engine::Transform* place = parent ? parent->parent() : nullptr;
        if (place) {
            const engine::Vector3 p = place->localPosition();
            if (auto* rect = dynamic_cast<engine::RectTransform*>(place))
                target = rect->anchoredPosition;
            else
                target = {p.x, p.y};
        }
    };
    markerPlace(player->areaID);

    // The new-arrival signs of areas 1 to 4 and their counts of quests still to clear.
    engine::GameObject* image = nullptr;
    if (HomeMapView* view = map->MapView())
        if (engine::Transform* t = view->transform()->Find("scroll/image")) image = t->gameObject();
    // Area 3 is looked up as "03/new_arrivals" under the image. A missing image or child gives
    // null, which callers must check.
    auto sign = [image](int n) -> engine::GameObject* {
        engine::Transform* t =
            image ? image->transform()->Find(engine::Format("{0:D2}/new_arrivals", n)) : nullptr;
        return t ? t->gameObject() : nullptr;
    };
    // Slots 1 to 4 match the area numbers and slot 0 stays unused. The counts live outside the
    // area loop because a quest is counted under the area its link names, not under the area being
    // walked.
    std::array<int, 5> counters{};
    bool newAreaOpened = false;
    for (const auto& area : areas) {
        if (!area) continue;
        auto quests = PlayerLogic::GetPlayerUnlockedQuestMasterInfoListOfArea(*player, worldID, area->areaID,
                                                                              player->difficulty);
        // An area is visible as soon as one of its quests is, and it is new only while every
        // visible quest has a playCount of 0.
        bool visible = false;
        bool allUnplayed = true;
        for (const auto& quest : quests) {
            if (!quest) continue;
            auto record = player->GetQuestInfo(quest->questID);
            if (PlayerLogic::IsQuestVisible(*record, *quest)) {
                visible = true;
                if (record->playCount != 0) allUnplayed = false;
            }
            // All four signs are switched on before the count and those still at zero are switched
            // off after it, so each quest leaves the signs in step with the counters. If the first
            // uncleared quest belongs to area 2, sign 2 stays on showing 1 and the other three go
            // off.
            for (int n = 1; n <= 4; ++n)
                if (engine::GameObject* s = sign(n)) s->SetActive(true);
            // This tests clears, not plays. A quest played twice but never cleared still counts
            // here, although it already stops its area from being new.
            if (record->clearCount == 0 && PlayerLogic::IsQuestSelectable(*record, *quest)) {
                const int n = AreaNumberOfQuest(worldID, quest->questID);
                if (n > 0) {
                    ++counters[static_cast<size_t>(n)];
                    if (engine::GameObject* s = sign(n))
                        if (engine::Transform* no = s->transform()->Find("Text_no"))
                            if (auto* text = no->gameObject()->GetComponent<engine::Text>())
                                text->text = std::to_string(counters[static_cast<size_t>(n)]);
                }
            }
            for (int n = 1; n <= 4; ++n)
                if (counters[static_cast<size_t>(n)] == 0)
                    if (engine::GameObject* s = sign(n)) s->SetActive(false);
        }
        map->SetAreaMarkerActive(area->areaID, visible);
        if (!visible) continue;
        map->SetIsNewArea(area->areaID, allUnplayed);
        // The played flag is kept per world, area and difficulty, so the sound and the scroll
        // happen once for each combination, while the new mark set above stays until a quest is
        // played. When several areas open together, the last one in the list that has a marker
        // place becomes the scroll target.
        if (allUnplayed &&
            !PlayerDataStoreAccessor::IsAreaOpenEffectPlayed(worldID, area->areaID, player->difficulty)) {
            PlayerDataStoreAccessor::SetAreaOpenEffectPlayed(worldID, area->areaID, player->difficulty);
            newAreaOpened = true;
            markerPlace(area->areaID);
        }
    }
    // Played after the loop, so several new areas still give one sound.
    if (newAreaOpened) SEManager::Play("HOME_NEW_AREA_OPEN", false);
    map->areaSelectDelegate = engine::IfAlive(this, &HomeMainController::OnMapViewAreaSelect);
    // Must follow the loop, which may have moved target from the selected area to a newly opened
    // one.
    map->ForceMoveScrollRect(target);
}

void HomeMainController::OnMapViewAreaSelect(const AreaMasterInfo& area) {
    // A pick made while the hub is in another state is dropped whole, so neither the selection nor
    // the state changes. An accepted pick stores the area before it asks for the quest menu.
    if (!IsIdle()) return;
    if (auto player = PlayerDataManager::Instance()->GetPlayerInfo()) player->areaID = area.areaID;
    SetStateFunc(FeatureState(eHomeFeature::Quest));
}
