/*
 * Runs the world map as a state of the home screen. Entering the state closes the menu frame and
 * opens the map; a request to close, from the map or the back key, merely changes the state, and
 * leaving the state does the closing. The home menus are hidden on opening and return in the
 * callback given to the map's Close.
 */
#include "home/HomeWorldMapFlow.h"

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "home/HomeMenuFrame.h"
#include "quest/select/QuestSelectComponents.h"
#include "quest/select/WorldMapController.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"

namespace {
constexpr const char* kWorldMapPrefab = "Templates/Quest/Select/WorldMap";
}  // namespace

void HomeWorldMapFlow::WorldMapState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        Frame().CloseMenuBG();
        Frame().CloseMenuHeader();
        OpenWorldMap();
    } else if (c == FSM::Case::Exit) {
        CloseWorldMap();
        // The clouds are left as they are when the next state is the default one; for other states
        // they are hidden.
        if (!(NextState() == State<&HomeMainController::DefaultState>())) Home().SetMapCloudVisible(false);
    }
}

void HomeWorldMapFlow::OpenWorldMap() {
    RegisterQuestSelectComponents();
    // A map that is still held is kept, so entering again does not create a second one.
    if (m_Map) return;
    engine::GameObject* go = engine::Template::Instantiate(kWorldMapPrefab, NearRoot());
    WorldMapController* map = go ? go->GetComponent<WorldMapController>() : nullptr;
    if (!map) return;
    m_Map = map;
    map->requestClose = IfAlive(this, [](HomeWorldMapFlow& f) {
        // Requests that arrive after the state has changed are ignored, so the next state is not
        // chosen twice.
        if (!f.IsState<&HomeMainController::WorldMapState>()) return;
        f.Home().SetStateFunc(f.Home().GetNextInformationState());
        // Set by WorldMapBack alone, so the cancel sound marks the back key. It is cleared here
        // for the next request.
        if (f.m_WorldMapBackFlag) {
            SEManager::Play("COMMON_CANCEL", false);
            f.m_WorldMapBackFlag = false;
        }
    });
    BackBtnMgr::Push(engine::IfAlive(&Home(), &HomeMainController::WorldMapBack));
    Home().SetTopMenuVisible(false);
    Home().SetBottomMenuVisible(false);
}

void HomeWorldMapFlow::WorldMapBack() {
    WorldMapController* map = m_Map.Get();
    if (!map || !IsState<&HomeMainController::WorldMapState>()) return;
    m_WorldMapBackFlag = true;
    if (map->requestClose) map->requestClose();
}

void HomeWorldMapFlow::CloseWorldMap() {
    WorldMapController* map = m_Map.Get();
    if (!map) return;
    engine::Ref<engine::GameObject> obj(map->gameObject());
    engine::Ref<WorldMapController> ref(map);
    // Dropped before Close, so GetWorldMap already returns none while the old map is closing. The
    // callback works from the two local references instead.
    m_Map = nullptr;
    map->Close(engine::IfAlive(&Home(), [obj, ref](HomeMainController& s) {
        // The choice is read before the map object is destroyed below. A newly selected world
        // needs the home map torn down and built again.
        if (WorldMapController* m = ref.Get())
            if (m->IsNewWorldSelect()) {
                s.DestroyMapViewController();
                s.InitMapViewController();
            }
        if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
        s.SetTopMenuVisible(true);
        s.SetBottomMenuVisible(true);
    }));
    AddCloseTask(obj.Get());
}
