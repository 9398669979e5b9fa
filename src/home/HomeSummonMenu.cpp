// The summon menu that Home lays over its scene from the bottom bar's summon button and from the
// banners; the summon masters are asked for first.
#include "data/PlayerDataManager.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "home/HomeMainController.h"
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

// Carries the hub's summon state from the master request to the open menu and back. Entry only
// sends the request; OnSummonMastResponse then builds the menu or shows why it cannot, using the
// jump target stored in summonDirectJump. Close requests from the menu and the back button share
// one callback that switches to the default state, and the exit branch does the actual closing.
// Since the request and the message windows finish later, their callbacks test the current state
// before acting.
SummonMenuController* HomeMainController::GetSummonMenu() const {
    return summonMenuController.Get();
}

// The banner names a summon; the menu opens on the shop that offers it when it is open now.
void HomeMainController::SummonMenuState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        SummonTransactionManager::Instance().GetSummonMast(
            engine::IfAlive(this, [](HomeMainController& s, const SummonMastResponse& r) {
                // An answer that comes after the player left the state is dropped.
                if (!s.IsState<&HomeMainController::SummonMenuState>()) return;
                int shopID = -1;
                bool open = true;
                // -1 means no banner was used. Otherwise the summon must be open at the present
                // time: summon 7 in shop 2 yields shop 2, while an ended one clears open and
                // leaves the shop at -1.
                if (s.summonDirectJump != -1) {
                    const auto summon =
                        SummonLogic::GetOpenSummonMasterInfo(s.summonDirectJump, GlobalMgr::GetNow());
                    open = static_cast<bool>(summon);
                    if (summon) shopID = summon->summonShopID;
                }
                s.OnSummonMastResponse(r.Error == eNetworkError::Success, open, shopID);
            }));
    } else if (c == FSM::Case::Exit) {
        if (SummonMenuController* menu = summonMenuController.Get()) {
            // The object's reference is taken while the menu is still known, as the member is
            // cleared on the next line.
            engine::Ref<engine::GameObject> obj(menu->gameObject());
            summonMenuController = nullptr;
            menu->Close([obj] {
                if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
            });
            // Close finishes through its callback, so the hub is given the object to follow as
            // well.
            AddCloseTask(obj.Get());
        }
        CloseMenuHeader();
        // Undoes any hiding the menu asked for, so the hub does not come back without its bars.
        SetAllMenuVisible(true);
    }
}

void HomeMainController::OnSummonMastResponse(bool accepted, bool directJumpOpen, int summonShopID) {
    // Cleared before the early returns below, so a failed or expired jump is not tried again on
    // the next visit.
    summonDirectJump = -1;
    // Used on each path that ends without a menu. It pops no back action, because this menu pushes
    // its own only at the very end.
    auto backToIdle = engine::IfAlive(this, [](HomeMainController& s) {
        if (s.IsState<&HomeMainController::SummonMenuState>())
            s.SetStateFunc(s.State<&HomeMainController::DefaultState>());
    });
    // Tested before the open flag, which has no meaning when the masters could not be fetched.
    if (!accepted) {
        // Without the summon masters there is nothing to offer: the player is told, then the hub.
        feature_error::Show(AllText::CommonError_Network, backToIdle);
        return;
    }
    if (!directJumpOpen) {
        engine::GameObject* go = UIController::GetMsgWinObject();
        UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
        // The notice cannot be shown without a window, and waiting for its OK would leave the
        // player in an empty state.
        if (!win) {
            backToIdle();
            return;
        }
        engine::Ref<UICommonMessageWindow> winRef(win);
        win->Open_OK(TextManager::GetText(AllText::HomeSummonEventDateError),
                     UICommonMessageWindow::Size::LINE2, [winRef, backToIdle] {
                         if (UICommonMessageWindow* w = winRef.Get()) w->Close();
                         SEManager::Play("COMMON_OK", false);
                         backToIdle();
                     });
        return;
    }
    // Both sets of components are needed before instantiation: one for the header, the other for
    // the summon menu.
    RegisterMonsterMenuComponents();
    RegisterSummonComponents();
    OpenMenuHeader();
    // Its screens have no backdrop of their own: without the background the map shows through.
    OpenMenuBG();
    // Falls back to the hub's own transform when the layout gave no far root.
    engine::Transform* parent = uiRootFar ? uiRootFar->transform() : transform();
    engine::GameObject* go = engine::Template::Instantiate("Templates/Summon/SummonMenu", parent);
    SummonMenuController* menu = go ? go->GetComponent<SummonMenuController>() : nullptr;
    if (!menu) {
        // The header and background are already open here; going back to the default state lets
        // the exit branch close the header.
        backToIdle();
        return;
    }
    summonMenuController = menu;
    // Assigned after OpenMenuHeader, so the menu receives the header as it stands once opened.
    menu->menuBGController = menuBGController;
    menu->homeTopController = topController;
    menu->homeBottomController = bottomController;
    menu->requestHideBottomMenu =
        engine::IfAlive(this, [](HomeMainController& s, bool hide) { s.SetBottomMenuVisible(!hide); });
    menu->requestHideAll = engine::IfAlive(this, [](HomeMainController& s, bool hide) {
        s.SetAllMenuVisible(!hide);
        // The header is not covered by SetAllMenuVisible here, so it is switched separately to
        // hide and return with the bars.
        if (MonsterMenuBGController* header = s.menuBGController.Get())
            header->gameObject()->SetActive(!hide);
    });
    menu->requestClose = engine::IfAlive(this, [](HomeMainController& s) {
        // While a change is already under way the request does nothing, so one closing plays one
        // sound and pops one back action.
        if (!s.IsState<&HomeMainController::SummonMenuState>() || s.IsChanging()) return;
        BackBtnMgr::Pop();
        SEManager::Play("COMMON_CANCEL", false);
        s.SetStateFunc(s.State<&HomeMainController::DefaultState>());
    });
    // The shop is chosen before the back action is registered; -1 leads to the shop list.
    menu->DirectJump(summonShopID);
    BackBtnMgr::Push(menu->requestClose);
}
