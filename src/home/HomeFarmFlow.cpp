/*
 * Runs the farm selection as one state of the hub: Init builds and opens the screen, Exec drives
 * the entry fade, and Exit closes the screen and holds the state change until it is gone. Choosing
 * a farm stores its id with the player and changes scene, while closing goes back to the idle hub.
 */
#include "home/HomeFarmFlow.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "farm/FarmHomeMain.h"
#include "farm/FarmSelectController.h"
#include "frame/GlobalMgr.h"
#include "home/HomeBottomController.h"
#include "home/HomeMenuFrame.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"

void HomeFarmFlow::OnFarmSelectButtonClick(int farmID) {
    if (!IsState<&HomeMainController::FarmMenuState>()) return;
    // The chosen id goes into the player info before the scene change is asked for, so it is
    // already in place when the farm scene starts.
    if (auto player = PlayerDataManager::Instance()->GetPlayerInfo()) player->farmID = farmID;
    Home().ChangeScene(GlobalMgr::eSceneID::Farm);
}

void HomeFarmFlow::FarmMenuState(FSM::Case c) {
    if (c == FSM::Case::Exec) {
        // Back from the farm the entry fade still runs here, as in the other menus.
        if (Home().UpdateFade())
            if (HomeBottomController* bottom = Home().bottomController.Get())
                if (!bottom->ButtonEnabled()) bottom->AllButtonEnabled(true);
        return;
    }
    if (c == FSM::Case::Exit) {
        if (FarmSelectController* select = m_Select.Get()) {
            // The callback holds a Ref and not a raw pointer, so an object already gone when the
            // closing ends is not destroyed again.
            engine::Ref<engine::GameObject> obj(select->gameObject());
            select->Close([obj] {
                if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
            });
            AddCloseTask(obj.Get());
        }
        // After a failed opening there was no screen to close, yet the header and the back key
        // below are still restored.
        m_Select = nullptr;
        Frame().CloseMenuHeader();
        BackBtnMgr::SetKeyEnable(true);
        return;
    }
    if (c == FSM::Case::Init) OpenFarmSelect();
}

void HomeFarmFlow::OpenFarmSelect() {
    Frame().CloseMenuBG();
    engine::GameObject* go = engine::Template::Instantiate("Templates/Farm/FarmSelect", NearRoot());
    if (!go) {
        ToIdle();
        return;
    }
    FarmSelectController* select = go->GetComponent<FarmSelectController>();
    if (!select) {
        engine::Object::Destroy(go);
        ToIdle();
        return;
    }
    HomeMainController& home = Home();
    // The component is added to the hub's own object when there is none, so a later opening finds
    // it there and reuses it.
    if (!home.farmHome) home.farmHome = home.gameObject()->AddComponent<FarmHomeMain>();
    m_Select = select;
    select->farmHome = home.farmHome;
    Frame().OpenMenuHeader();
    select->menuBGController = Frame().Header();
    if (auto player = PlayerDataManager::Instance()->GetPlayerInfo()) {
        if (FarmHomeMain* farms = home.farmHome.Get()) farms->Recount(*player);
        select->UpdatePlayerFarmInfoList(player->farmList);
    }
    select->farmSelectDelegate = engine::IfAlive(&home, &HomeMainController::OnFarmSelectButtonClick);
    // One handler serves both the screen's close request and the back key. The state test drops a
    // call that arrives outside the farm menu, so that it does not pop a back handler belonging to
    // another screen.
    auto close = IfAlive(this, [](HomeFarmFlow& f) {
        if (!f.IsState<&HomeMainController::FarmMenuState>()) return;
        BackBtnMgr::Pop();
        SEManager::Play("COMMON_CANCEL", false);
        f.ToIdle();
    });
    select->requestClose = close;
    select->Open(nullptr);
    BackBtnMgr::Push(close);
}
