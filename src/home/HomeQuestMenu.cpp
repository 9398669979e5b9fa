// The quest menu, its quest start and the world map of the home hub.
#include <memory>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeBottomController.h"
#include "home/HomeMainController.h"
#include "home/HomeTopController.h"
#include "monster/MonsterMenuBGController.h"
#include "quest/runtime/QuestLogic.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "quest/select/QuestMenuController.h"
#include "quest/select/QuestSelectComponents.h"
#include "quest/select/WorldMapController.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/UICommonMessageWindow.h"

namespace {
constexpr const char* kQuestMenuPrefab = "Templates/Quest/Select/QuestMenu";
constexpr const char* kWorldMapPrefab = "Templates/Quest/Select/WorldMap";
}  // namespace

// Gives null while no menu is held; CloseQuestMenu clears the reference before the closing has
// finished.
QuestMenuController* HomeMainController::GetQuestMenu() const {
    return questMenuController.Get();
}
bool HomeMainController::IsQuestMenuOpen() const {
    return static_cast<bool>(questMenuController);
}
WorldMapController* HomeMainController::GetWorldMap() const {
    return worldMapController.Get();
}

// ---- the quest menu

void HomeMainController::QuestMenuState(FSM::Case c) {
    // Init and Exit both put the sub machine at its default, so no quest start carries over from
    // one visit to the next. Exec drives whatever sub state is current.
    switch (c) {
        case FSM::Case::Init:
            OpenMenuHeader();
            OpenMenuBG();
            OpenQuestMenu();
            subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            break;
        case FSM::Case::Exec:
            subStateMachine.Update();
            break;
        case FSM::Case::Exit:
            subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            CloseQuestMenu();
            CloseMenuHeader();
            break;
    }
}

void HomeMainController::OpenQuestMenu() {
    RegisterQuestSelectComponents();
    // A menu already held is reused, not built twice.
    if (questMenuController) return;
    engine::Transform* parent = uiRootFar ? uiRootFar->transform() : transform();
    engine::GameObject* go = engine::Template::Instantiate(kQuestMenuPrefab, parent);
    QuestMenuController* menu = go ? go->GetComponent<QuestMenuController>() : nullptr;
    if (!menu) return;
    questMenuController = menu;
    menu->uiRootFar = menu->transform();
    menu->menuBGController = menuBGController;
    menu->homeTopController = topController;
    menu->homeBottonController = bottomController;
    menu->requestClose = engine::IfAlive(this, [](HomeMainController& s) {
        if (s.IsState<&HomeMainController::QuestMenuState>()) s.MenuCloseRequest();
    });
    menu->onSelectDelegate = engine::IfAlive(this, [](HomeMainController& s, int questID, int partyIndex,
                                                      std::shared_ptr<PlayerQuestSupporterInfo> supporter) {
        s.OnQuestSelect(questID, partyIndex, std::move(supporter));
    });
}

// Lets the menu finish its own close before its object is destroyed. The reference is cleared
// first, so IsQuestMenuOpen is false from here on and a second call does nothing. The callback
// holds the object, not this hub, so the destruction does not depend on the hub.
void HomeMainController::CloseQuestMenu() {
    QuestMenuController* menu = questMenuController.Get();
    if (!menu) return;
    engine::Ref<engine::GameObject> obj(menu->gameObject());
    questMenuController = nullptr;
    menu->Close([obj] {
        if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
    });
    AddCloseTask(obj.Get());
}

// Turns a choice in the menu into a quest start. The order is state check, data lookup, party
// check, closing the menu, storing the choice, changing the sub state; a failure at any of the
// first three leaves the menu open.
void HomeMainController::OnQuestSelect(int questID, int partyIndex,
                                       std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo) {
    // After an accepted choice the sub state is no longer the default, so repeated presses are
    // dropped.
    if (!IsState<&HomeMainController::QuestMenuState>() ||
        subStateMachine.Curr() != FSM::StateFunc(&FSM::State_Default))
        return;
    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    auto quest = QuestLogic::GetQuestMasterInfo(questID);
    if (!player || !quest) return;
    const auto members = player->GetPartyMonsterInfoList(partyIndex);
    RecordList<PlayerMonsterInfo> party(members.begin(), members.end());
    if (!PlayerLogic::IsPlayerPartyFulfillQuestOrder(*player, party, *quest)) {
        // The menu stays: its decide turned the back key off for the hand-over.
        BackBtnMgr::SetKeyEnable(true);
        if (UICommonMessageWindow* win = PersistentMessageWindow()) {
            engine::Ref<UICommonMessageWindow> ref(win);
            win->Open_OK(TextManager::GetText(AllText::QuestOrderConditionUnsatisfiedWarningMessage),
                         UICommonMessageWindow::Size::LINE2, [ref] {
                             if (UICommonMessageWindow* w = ref.Get()) w->Close();
                         });
        }
        return;
    }
    CloseQuestMenu();
    // Stored before the change of sub state, because its Init reads these fields to build the
    // request.
    selectedQuestID = questID;
    selectedPartyIndex = partyIndex;
    selectedSupporterInfo = std::move(supporterInfo);
    subStateMachine.ChangeStateImmediate(State<&HomeMainController::QuestMenuQuestStartState>());
}

void HomeMainController::QuestMenuQuestStartState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    if (!player) return;
    QuestTransactionManager::Instance().StartQuest(
        player->worldID, player->areaID, selectedQuestID, player->difficulty, selectedPartyIndex,
        selectedSupporterInfo, engine::IfAlive(this, [](HomeMainController& s, const StartQuestResponse& r) {
            s.delegateQuestStart(r);
        }));
}

// Ends the quest start: only when both the network error and the result read Success does the
// scene change. Otherwise a text is picked from the result, shown, and the hub returns to the
// default state on OK.
void HomeMainController::delegateQuestStart(const StartQuestResponse& response) {
    using eResult = StartQuestResponse::eResult;
    if (response.Error == eNetworkError::Success && response.result == eResult::Success) {
        ChangeScene(GlobalMgr::eSceneID::Quest);
        return;
    }
    // Stays in place for results without a case of their own, and for a network error whose result
    // reads Success.
    const char* key = AllText::CommonError_Network;
    switch (response.result) {
        case eResult::BPShortage:
            key = AllText::ErrorMessageLackingBP;
            break;
        case eResult::InvalidSupporter:
            key = AllText::HomeQuestSupportMonsterErrorDialogMessage;
            break;
        case eResult::Unselectable:
            key = AllText::HomeQuestExpiredErrorDialogMessage;
            break;
        default:
            break;
    }
    UICommonMessageWindow* win = PersistentMessageWindow();
    // Without a window nobody could confirm, so the default state is set right away.
    if (!win) {
        SetStateFunc(State<&HomeMainController::DefaultState>());
        return;
    }
    engine::Ref<UICommonMessageWindow> ref(win);
    win->Open_OK(TextManager::GetText(key), UICommonMessageWindow::Size::LINE2,
                 engine::IfAlive(this, [ref](HomeMainController& s) {
                     if (UICommonMessageWindow* w = ref.Get()) w->Close();
                     s.SetStateFunc(s.State<&HomeMainController::DefaultState>());
                 }));
}

// ---- the world map

void HomeMainController::WorldMapState(FSM::Case c) {
    // The map takes the place of the menu frame, so background and header are closed before it
    // opens.
    if (c == FSM::Case::Init) {
        CloseMenuBG();
        CloseMenuHeader();
        OpenWorldMap();
    } else if (c == FSM::Case::Exit) {
        CloseWorldMap();
        // Exit looks at nextState, so it must be set before Exit runs. The clouds are left alone
        // on the way to the default state and hidden for any other.
        if (!(nextState == State<&HomeMainController::DefaultState>())) SetMapCloudVisible(false);
    }
}

void HomeMainController::OpenWorldMap() {
    RegisterQuestSelectComponents();
    // Also keeps a second WorldMapBack from being pushed.
    if (worldMapController) return;
    engine::Transform* parent = uiRootNear ? uiRootNear->transform() : transform();
    engine::GameObject* go = engine::Template::Instantiate(kWorldMapPrefab, parent);
    WorldMapController* map = go ? go->GetComponent<WorldMapController>() : nullptr;
    if (!map) return;
    worldMapController = map;
    map->requestClose = engine::IfAlive(this, [](HomeMainController& s) {
        if (!s.IsState<&HomeMainController::WorldMapState>()) return;
        // The map can be one of the queued notices, so closing it moves on to the next one instead
        // of straight to the default state.
        s.SetStateFunc(s.GetNextInformationState());
        // Only a close by the back key sounds here; the flag is cleared for the next close.
        if (s.m_WorldMapBackFlag) {
            SEManager::Play("COMMON_CANCEL", false);
            s.m_WorldMapBackFlag = false;
        }
    });
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMainController::WorldMapBack));
    SetTopMenuVisible(false);
    SetBottomMenuVisible(false);
}

void HomeMainController::WorldMapBack() {
    WorldMapController* map = worldMapController.Get();
    if (!map || !IsState<&HomeMainController::WorldMapState>()) return;
    // Set before the request, since the callback reads it.
    m_WorldMapBackFlag = true;
    if (map->requestClose) map->requestClose();
}

// Clears the reference, then lets the map finish its own close. The rest waits for that callback:
// the map view, the object's destruction and the return of the top and bottom menus that
// OpenWorldMap hid.
void HomeMainController::CloseWorldMap() {
    WorldMapController* map = worldMapController.Get();
    if (!map) return;
    engine::Ref<engine::GameObject> obj(map->gameObject());
    engine::Ref<WorldMapController> ref(map);
    worldMapController = nullptr;
    map->Close(engine::IfAlive(this, [obj, ref](HomeMainController& s) {
        // Asked before the object is destroyed, as the answer lies in its component. A new world
        // means the map view is torn down and made again; otherwise it is kept.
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
