/*
 * Opens the summon menu in steps: request the summon masters, decide whether a direct jump is
 * still possible, then either build the menu or explain why not. A banner sets summonDirectJump
 * before the state is entered, and the answer consumes it. Every callback that leads back to idle
 * first checks that the summon state is still active, since answers and button presses can arrive
 * after it was left. The state's exit closes the menu and restores the hub's bars.
 */
#include "home/HomeSummonFlow.h"

#include "data/PlayerDataManager.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "home/HomeMenuFrame.h"
#include "monster/MonsterMenuBGController.h"
#include "monster/MonsterMenuComponents.h"
#include "summon/SummonComponents.h"
#include "summon/SummonLogic.h"
#include "summon/SummonMenuController.h"
#include "summon/SummonTransactionManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/FeatureErrorDialog.h"
#include "ui/SEManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

// The banner names a summon; the menu opens on the shop that offers it when it is open now.
void HomeSummonFlow::SummonMenuState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        SummonTransactionManager::Instance().GetSummonMast(
            IfAlive(this, [](HomeSummonFlow& s, const SummonMastResponse& r) {
                // The player may have left the state while the request was running; the menu must
                // not open over another one.
                if (!s.IsState<&HomeMainController::SummonMenuState>()) return;
                int shopID = -1;
                bool open = true;
                // Without a jump the values stay true and -1, which opens the shop list. A jump to
                // summon 12 offered by shop 3 gives true and 3 while it is open, and false and -1
                // once it is not.
                if (s.summonDirectJump != -1) {
                    const auto summon =
                        SummonLogic::GetOpenSummonMasterInfo(s.summonDirectJump, GlobalMgr::GetNow());
                    open = static_cast<bool>(summon);
                    if (summon) shopID = summon->summonShopID;
                }
                // The lookup above may have run on a failed answer, but the error is tested first,
                // so its outcome is then ignored.
                s.OnSummonMastResponse(r.Error == eNetworkError::Success, open, shopID);
            }));
    } else if (c == FSM::Case::Exit) {
        CloseAndForget(m_Menu);
        Frame().CloseMenuHeader();
        // The menu may have hidden the hub's bars through its callbacks, so leaving shows them
        // again whatever it last asked for.
        Home().SetAllMenuVisible(true);
    }
}

void HomeSummonFlow::OnSummonMastResponse(bool accepted, bool directJumpOpen, int summonShopID) {
    // The jump counts once: without the reset, the next visit from the bottom bar would repeat it.
    summonDirectJump = -1;
    auto backToIdle = IfAlive(this, [](HomeSummonFlow& f) {
        if (f.IsState<&HomeMainController::SummonMenuState>()) f.ToIdle();
    });
    if (!accepted) {
        // Without the summon masters there is nothing to offer: the player is told, then the hub.
        feature_error::Show(AllText::CommonError_Network, backToIdle);
        return;
    }
    if (!directJumpOpen) {
        engine::GameObject* go = UIController::GetMsgWinObject();
        UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
        // No window means no OK press to wait for, so the state is left directly.
        if (!win) {
            backToIdle();
            return;
        }
        // The window is looked up again through this reference on OK, because it may be gone by
        // then.
        engine::Ref<UICommonMessageWindow> winRef(win);
        win->Open_OK(TextManager::GetText(AllText::HomeSummonEventDateError),
                     UICommonMessageWindow::Size::LINE2, [winRef, backToIdle] {
                         if (UICommonMessageWindow* w = winRef.Get()) w->Close();
                         SEManager::Play("COMMON_OK", false);
                         backToIdle();
                     });
        return;
    }
    OpenSummonMenu(summonShopID);
}

void HomeSummonFlow::OpenSummonMenu(int summonShopID) {
    RegisterMonsterMenuComponents();
    RegisterSummonComponents();
    Frame().OpenMenuHeader();
    // Its screens have no backdrop of their own: without the background the map shows through.
    Frame().OpenMenuBG();
    engine::GameObject* go = engine::Template::Instantiate("Templates/Summon/SummonMenu", FarRoot());
    SummonMenuController* menu = go ? go->GetComponent<SummonMenuController>() : nullptr;
    if (!menu) {
        // OnSummonMastResponse is public and can lead here in another state, which must not be
        // sent to idle.
        if (IsState<&HomeMainController::SummonMenuState>()) ToIdle();
        return;
    }
    HomeMainController& home = Home();
    m_Menu = menu;
    menu->menuBGController = Frame().Header();
    menu->homeTopController = home.topController;
    menu->homeBottomController = home.bottomController;
    // The menu speaks of hiding and the hub of showing, so the flag is inverted.
    menu->requestHideBottomMenu =
        engine::IfAlive(&home, [](HomeMainController& s, bool hide) { s.SetBottomMenuVisible(!hide); });
    menu->requestHideAll = IfAlive(this, [](HomeSummonFlow& f, bool hide) {
        f.Home().SetAllMenuVisible(!hide);
        f.Frame().SetMenuHeaderVisible(!hide);
    });
    menu->requestClose = IfAlive(this, [](HomeSummonFlow& f) {
        // A second press during a state change is ignored; otherwise the back action would be
        // popped twice.
        if (!f.IsState<&HomeMainController::SummonMenuState>() || f.Home().IsChanging()) return;
        BackBtnMgr::Pop();
        SEManager::Play("COMMON_CANCEL", false);
        f.ToIdle();
    });
    menu->DirectJump(summonShopID);
    // The back button runs the same close request as the menu itself. The Pop in that request
    // matches this Push, so the two must stay paired.
    BackBtnMgr::Push(menu->requestClose);
}
