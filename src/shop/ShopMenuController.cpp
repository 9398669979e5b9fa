/*
 * Runs the shop menu as a state machine: the selection screen, one state per shop, and a closing
 * state. On Init a state opens its screen, pushes a back key handler and sets the header; on Exit
 * it pops the handler and closes the screen. Leaving the selection, ring or exchange screen also
 * queues a test in changeStateTask that holds once the screen object is gone. Screens report back
 * through OnBackButtonClick or are polled on Exec, and the state the menu started in decides
 * whether back changes screen or closes the menu.
 */
#include "shop/ShopMenuController.h"

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeBottomController.h"
#include "home/HomeTopController.h"
#include "monster/MonsterMenuBGController.h"
#include "shop/ItemExchangeController.h"
#include "shop/ItemShopMng.h"
#include "shop/RStoreMng.h"
#include "shop/RingShopController.h"
#include "shop/ShopComponents.h"
#include "shop/ShopListView.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/ScrollRectSeparator.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"
#include "ui/ViewParts.h"

namespace {

const std::string& Text(std::string_view key) {
    return TextManager::GetText(key);
}

}  // namespace

// ---- selection plates

// ---- selection screen

// ---- the menu

void ShopMenuController::OpenSelect() {
    // Only records the state that Start will enter, so call it before Start. A later call opens
    // nothing and merely changes where the back button leads.
    m_StartState = State<&ShopMenuController::SelectState>();
}

void ShopMenuController::OpenPurchase() {
    m_StartState = State<&ShopMenuController::PurchaseShopState>();
}

void ShopMenuController::Start() {
    // Made before the first state runs, because the gold and stone states work through
    // ItemShopMng's static calls.
    shop_ui::Make<ItemShopMng>(prefShopManager, transform());
    // Must be settled before the machines start: it is the first state and also the one
    // OnBackButtonClick compares with.
    if (!m_StartState) m_StartState = State<&ShopMenuController::SelectState>();
    m_Started = true;
    InitStateMachines(m_StartState);
}

void ShopMenuController::Update() {
    if (m_Started) superStateMachine.Update();
}

engine::Transform* ShopMenuController::FarRoot() {
    // Screens go under the far root when the home supplied one, otherwise under the menu itself.
    return uiRootFar ? uiRootFar->transform() : transform();
}

void ShopMenuController::Close(std::function<void()> onClose) {
    onCloseDelegate = std::move(onClose);
    if (!m_Started) {
        // Never started: nothing is open to close.
        auto call = std::move(onCloseDelegate);
        onCloseDelegate = nullptr;
        if (call) call();
        return;
    }
    SetStateFunc(State<&ShopMenuController::CloseState>());
}

void ShopMenuController::OnBackButtonClick() {
    SEManager::Play("COMMON_CANCEL", false);
    // Presses during a change of state or while closing make the sound but do nothing else.
    if (IsChanging() || IsState<&ShopMenuController::CloseState>()) return;
    // Back has two levels. Opened with OpenSelect, back in the gold shop returns to the selection
    // and a second press there asks to close. Opened with OpenPurchase, the purchase screen is
    // itself the start, so the first press asks to close.
    if (!IsState(m_StartState))
        SetStateFunc(m_StartState);
    else if (requestClose)
        requestClose();
}

void ShopMenuController::OnDetailButtonClick() {
    ItemShopMng::ChangePlateDisp();
}

void ShopMenuController::OnSelectButtonClick(int shopType) {
    // A second press while a shop is already opening is dropped.
    if (IsChanging()) return;
    // The plate's number is an eType value: 4 opens the item exchange, while 5 matches no case and
    // leaves the selection open.
    switch (static_cast<eType>(shopType)) {
        case eType::Gold:
            SetStateFunc(State<&ShopMenuController::GoldShopState>());
            break;
        case eType::Stone:
            SetStateFunc(State<&ShopMenuController::StoneShopState>());
            break;
        case eType::Ring:
            SetStateFunc(State<&ShopMenuController::RingShopState>());
            break;
        case eType::Purchase:
            SetStateFunc(State<&ShopMenuController::PurchaseShopState>());
            break;
        case eType::ItemExchange:
            SetStateFunc(State<&ShopMenuController::ItemExchangeState>());
            break;
        default:
            break;
    }
}

void ShopMenuController::OpenMenuHeader(const std::string& title, ButtonClickDelegate backButtonDelegate,
                                        const std::string& sortBtnName,
                                        ButtonClickDelegate sortButtonDelegate) {
    MonsterMenuBGController* header = menuHeaderController.Get();
    if (!header) return;
    // The sort button shows only if it has a handler, so passing nullptr hides it. This has to be
    // read before the delegate is moved from below.
    header->SetSortButtonVisible(static_cast<bool>(sortButtonDelegate));
    header->SetTitle(title);
    header->SetSortButtonCaption(sortBtnName);
    header->backButtonDelegate = std::move(backButtonDelegate);
    header->sortButtonDelegate = std::move(sortButtonDelegate);
}

void ShopMenuController::SelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        m_ShopSelectController = shop_ui::Make<ShopSelectController>(prefSelect, FarRoot());
        if (ShopSelectController* select = m_ShopSelectController.Get()) {
            select->selectButtonClickDelegate =
                engine::IfAlive(this, &ShopMenuController::OnSelectButtonClick);
            select->InitView();
            // The list gives the plate order, which differs from the enum's: 0, 1, 2, 4, 3 puts
            // the exchange ahead of the purchase shop.
            select->InitPlate({static_cast<int>(eType::Gold), static_cast<int>(eType::Stone),
                               static_cast<int>(eType::Ring), static_cast<int>(eType::ItemExchange),
                               static_cast<int>(eType::Purchase)});
        }
        // Each state that pushes a handler on Init pops it on Exit; an unpaired push would leave
        // the back key with a handler of a state already left.
        BackBtnMgr::Push(engine::IfAlive(this, &ShopMenuController::OnBackButtonClick));
        OpenMenuHeader(Text(AllText::ShopSelectTitle),
                       engine::IfAlive(this, &ShopMenuController::OnBackButtonClick), "", nullptr);
    } else if (c == FSM::Case::Exit) {
        BackBtnMgr::Pop();
        if (ShopSelectController* select = m_ShopSelectController.Get()) {
            // This ref follows the object itself, so the queued test still works after
            // m_ShopSelectController has been cleared. The test turns true only when the object is
            // gone, which the Close callback brings about by destroying it.
            engine::Ref<engine::GameObject> obj(select->gameObject());
            changeStateTask.push_back([obj] { return !obj; });
            select->Close(engine::IfAlive(this, [obj](ShopMenuController& s) {
                if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
                s.m_ShopSelectController = nullptr;
            }));
        }
    }
}

void ShopMenuController::GoldShopState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        ItemShopMng::OnGoldShop(gameObject());
        BackBtnMgr::Push(engine::IfAlive(this, &ShopMenuController::OnBackButtonClick));
        OpenMenuHeader(Text(AllText::GoldShop), engine::IfAlive(this, &ShopMenuController::OnBackButtonClick),
                       Text(AllText::CommonDetail),
                       engine::IfAlive(this, &ShopMenuController::OnDetailButtonClick));
    } else if (c == FSM::Case::Exec) {
        // There is no failure callback, so the state polls and leaves the way the back button
        // would.
        if (ItemShopMng::IsFailed()) OnBackButtonClick();
    } else if (c == FSM::Case::Exit) {
        BackBtnMgr::Pop();
        ItemShopMng::Close();
    }
}

void ShopMenuController::StoneShopState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        ItemShopMng::OnStoneShop(gameObject());
        BackBtnMgr::Push(engine::IfAlive(this, &ShopMenuController::OnBackButtonClick));
        OpenMenuHeader(
            Text(AllText::StoneShop), engine::IfAlive(this, &ShopMenuController::OnBackButtonClick),
            Text(AllText::CommonDetail), engine::IfAlive(this, &ShopMenuController::OnDetailButtonClick));
    } else if (c == FSM::Case::Exec) {
        // Failure is tested first and leads back. Only a shop that ended without failing moves on
        // to the purchase shop, a step the gold shop lacks.
        if (ItemShopMng::IsFailed())
            OnBackButtonClick();
        else if (ItemShopMng::IsEnd())
            SetStateFunc(State<&ShopMenuController::PurchaseShopState>());
    } else if (c == FSM::Case::Exit) {
        BackBtnMgr::Pop();
        ItemShopMng::Close();
    }
}

void ShopMenuController::RingShopState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        m_RingShopController = shop_ui::Make<RingShopController>(prefRingShop, FarRoot());
        // The ring shop gets its links after it has been made, as copies, so a link the home sets
        // on the menu later does not reach a ring shop already open.
        if (RingShopController* ring = m_RingShopController.Get()) {
            ring->menuHeaderController = menuHeaderController;
            ring->menuBGController = menuBGController;
            ring->setBottomMenuVisible = setBottomMenuVisible;
            ring->requestClose = engine::IfAlive(this, &ShopMenuController::OnBackButtonClick);
        }
        BackBtnMgr::Push(engine::IfAlive(this, &ShopMenuController::OnBackButtonClick));
        // The header starts without a detail button; the list screen shows it once its list has
        // arrived and holds an Item entry.
        OpenMenuHeader(Text(AllText::RingShop), engine::IfAlive(this, &ShopMenuController::OnBackButtonClick),
                       "", nullptr);
    } else if (c == FSM::Case::Exit) {
        BackBtnMgr::Pop();
        if (RingShopController* ring = m_RingShopController.Get()) {
            engine::Ref<engine::GameObject> obj(ring->gameObject());
            // With no rows to close, for example after a failed request, this callback runs at
            // once. The test queued below still fits, since it looks at the object and not at the
            // callback.
            ring->Close(engine::IfAlive(this, [obj](ShopMenuController& s) {
                if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
                s.m_RingShopController = nullptr;
            }));
            changeStateTask.push_back([obj] { return !obj; });
        }
    }
}

void ShopMenuController::PurchaseShopState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // The first callback locks the home's top and bottom buttons while its flag is on, and the
        // second locks the header's back button while pay is true. Both look the controllers up on
        // each call, so one that is missing or gone is skipped.
        RStoreMng::On(gameObject(),
                      engine::IfAlive(this,
                                      [](ShopMenuController& s, bool on) {
                                          if (HomeTopController* top = s.homeTopController.Get())
                                              top->SetAllButtonEnabled(!on);
                                          if (HomeBottomController* bottom = s.homeBottomController.Get())
                                              bottom->AllButtonEnabled(!on);
                                      }),
                      engine::IfAlive(this, [](ShopMenuController& s, bool pay) {
                          if (MonsterMenuBGController* header = s.menuHeaderController.Get())
                              header->SetBackButtonEnabled(!pay);
                      }));
        BackBtnMgr::Push(engine::IfAlive(this, &ShopMenuController::OnBackButtonClick));
        OpenMenuHeader(Text(AllText::HomeSummonRMTitle),
                       engine::IfAlive(this, &ShopMenuController::OnBackButtonClick), "", nullptr);
    } else if (c == FSM::Case::Exec) {
        // Ending the purchase acts like back: to the selection screen if the menu started there,
        // otherwise a request to close the menu.
        if (RStoreMng::IsEnd()) OnBackButtonClick();
    } else if (c == FSM::Case::Exit) {
        BackBtnMgr::Pop();
        RStoreMng::Close();
    }
}

void ShopMenuController::ItemExchangeState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // Works like the ring shop state, but the exchange needs neither the menu background nor
        // the bottom menu switch.
        m_ItemExchangeController = shop_ui::Make<ItemExchangeController>(prefItemExchange, FarRoot());
        if (ItemExchangeController* exchange = m_ItemExchangeController.Get()) {
            exchange->menuHeaderController = menuHeaderController;
            exchange->requestClose = engine::IfAlive(this, &ShopMenuController::OnBackButtonClick);
        }
        BackBtnMgr::Push(engine::IfAlive(this, &ShopMenuController::OnBackButtonClick));
        OpenMenuHeader(Text(AllText::ItemExchange),
                       engine::IfAlive(this, &ShopMenuController::OnBackButtonClick), "", nullptr);
    } else if (c == FSM::Case::Exit) {
        BackBtnMgr::Pop();
        if (ItemExchangeController* exchange = m_ItemExchangeController.Get()) {
            engine::Ref<engine::GameObject> obj(exchange->gameObject());
            exchange->Close(engine::IfAlive(this, [obj](ShopMenuController& s) {
                if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
                s.m_ItemExchangeController = nullptr;
            }));
            changeStateTask.push_back([obj] { return !obj; });
        }
    }
}

void ShopMenuController::CloseState(FSM::Case c) {
    // Acts on Exec and not on Init, and only while a delegate is waiting. Clearing it before the
    // call makes later Exec passes return here, so the callback runs once per Close.
    if (c != FSM::Case::Exec || !onCloseDelegate) return;
    auto call = std::move(onCloseDelegate);
    onCloseDelegate = nullptr;
    call();
}
