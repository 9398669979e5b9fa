/*
 * Opens, runs and closes the real-money store. On starts a state machine that Update advances
 * through the birthday gate, the product information and, for an already registered player, a
 * restore of purchases, until the screen is made; it then rests in WAIT and watches for an
 * interrupted payment. The static entry points forward to the single instance, or without one keep
 * just a running flag and the caller's action in Run(). Queries answer through callbacks, and
 * m_Opening and s_ProductIDRequest tell a late reply from a current one.
 */
#include "shop/RStoreMng.h"
#include "frame/ServiceRegistry.h"

#include <utility>

#include "data/VCMng.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "net/NetworkMgr.h"
#include "net/TransactionPattern.h"
#include "payment/PaymentManager.h"
#include "shop/RStoreBirthday.h"
#include "shop/RealShopTransactionManager.h"
#include "shop/RealStoreUI.h"
#include "shop/ShopComponents.h"
#include "ui/LoadingUIMgr.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

using IndicateType = PaymentInterface::IndicateType;

namespace {

// The version becomes the first folder: version 3 and "a.php" give "v3/a.php" before the server
// part is added.
std::string FullURL(const char* path) {
    return NetworkMgr::ConvertFullURL("v" + std::to_string(GlobalMgr::GetPHPVer()) + "/" + path);
}

bool Offline() {
    return NetworkMgr::GetServerType() == NetworkMgr::eServerType::Offline;
}

}  // namespace

// ---- the single manager

void RStoreMng::Awake() {
    // The first manager stays for the whole run, across scene loads; a later one removes its own
    // object.
    if (s_Instance && s_Instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_Instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void RStoreMng::Start() {
    if (s_Instance.Get() != this) return;
    mRStoreUI = nullptr;
    mWindowUI = UIController::GetMsgWinObject();
    mState = EStoreState::WAIT;
}

void RStoreMng::OnDestroy() {
    // A duplicate going away must not clear the reference to the manager in use.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

// Looks the window up again when the stored one has gone, so callers fetch it for each use and
// still have to check for null.
UICommonMessageWindow* RStoreMng::MsgWin() {
    if (!mWindowUI) mWindowUI = UIController::GetMsgWinObject();
    engine::GameObject* go = mWindowUI.Get();
    return go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
}

// ---- opening and closing

void RStoreMng::On(engine::GameObject* parent, UIAction uiaction, UIAction payact) {
    if (RStoreMng* self = Instance()) {
        self->storeMake(parent, std::move(uiaction), std::move(payact));
        return;
    }
    // With no manager there is no screen, but the caller still gets its action and sees IsEnd as
    // false until Close.
    Run().uiAction = std::move(uiaction);
    Run().running = true;
    if (Run().uiAction) Run().uiAction(true);
}

void RStoreMng::storeMake(engine::GameObject* parent, UIAction uiaction, UIAction payact) {
    mRStoreUIParent = parent;
    // Remembered apart from the reference, so uiMake can tell a caller that gave no parent from a
    // parent destroyed in the meantime.
    m_HasParent = parent != nullptr;
    storeUIAction = std::move(uiaction);
    paymentAction = std::move(payact);
    if (storeUIAction) storeUIAction(true);
    mIsEnd = false;
    m_StoreDataArrived = m_StoreDataRequested = false;
    // Replies still under way for an earlier opening carry the old number and no longer move the
    // state.
    ++m_Opening;
    mState = EStoreState::BIRTH_GET;
}

void RStoreMng::Close() {
    if (RStoreMng* self = Instance()) {
        self->storeClose();
        return;
    }
    // A second close does nothing, so the action hears false once for each opening.
    if (!Run().running) return;
    Run().running = false;
    if (Run().uiAction) Run().uiAction(false);
}

void RStoreMng::storeClose() {
    if (RealStoreUI* ui = mRStoreUI.Get())
        ui->Close();
    else
        mIsEnd = true;  // nothing on screen follows the close: the store has ended for its caller
    // The message window is shared, so it is closed only when this store has a message open in it.
    if (m_DialogOpen)
        if (UICommonMessageWindow* win = MsgWin()) {
            win->Close();
            m_DialogOpen = false;
        }
    if (storeUIAction) storeUIAction(false);
    // The new number and the WAIT state together stop pending replies and message callbacks from
    // carrying on with the closed opening.
    ++m_Opening;
    mState = EStoreState::WAIT;
}

bool RStoreMng::IsEnd() {
    RStoreMng* self = Instance();
    return self ? self->isEnd() : !Run().running;
}

// While a screen exists its own flag decides, overwriting mIsEnd; once it has gone, the last value
// stands.
bool RStoreMng::isEnd() {
    if (RealStoreUI* ui = mRStoreUI.Get()) mIsEnd = ui->IsEnd();
    return mIsEnd;
}

bool RStoreMng::GetDebugBirthday() {
    RStoreMng* self = Instance();
    return self && self->mDebugBirthday;
}

void RStoreMng::SetDebugBirthday(bool flg) {
    if (RStoreMng* self = Instance()) self->mDebugBirthday = flg;
}

// ---- product ids

void RStoreMng::GetProductIDList() {
    if (Run().reqProductIDList) return;
    Run().reqProductIDList = true;
    const int request = ++s_ProductIDRequest;
    RealShopTransactionManager::Instance().GetProductIDList([request](const GetProductIDListResponse& reply) {
        // A stale reply leaves before the request flag is cleared, because that flag may by now
        // belong to a newer query.
        if (request != s_ProductIDRequest) return;
        if (reply.Error != eNetworkError::Success)
            DebugMgr::Log("GetProductIDList errorCode:" + transaction::ErrorText(reply.Error));
        // A reply without ids (an error carries none) changes nothing.
        if (reply.id && !reply.id->empty()) {
            Run().productList = *reply.id;
            // The opening in progress goes on; a running restore or purchase is not disturbed.
            RStoreMng* self = Instance();
            if (self && !self->CanRegister())
                Run().registPending = true;
            else
                RegistPayment();
        }
        Run().reqProductIDList = false;
    });
}

// Lets a new query start without waiting for the old one. Raising the number makes the old reply
// stale; with no query running there is nothing to do.
void RStoreMng::AbandonProductIDList() {
    if (!Run().reqProductIDList) return;
    Run().reqProductIDList = false;
    ++s_ProductIDRequest;
}

RStoreMng::RunState& RStoreMng::Run() {
    return ServiceRegistry::Get<RunState>();
}

// The request number is not part of RunState, so it is raised separately: a reply to a query from
// before the reset cannot write into the new state.
void RStoreMng::ResetForTesting() {
    ServiceRegistry::Release<RunState>();
    ++s_ProductIDRequest;
    RealShopTransactionManager::ResetForTesting();
    ServiceRegistry::Release<RealShopDataManager>();
}

std::string RStoreMng::GetStartURL() {
    return FullURL("Game/Purchase/StartPurchase.php");
}

std::string RStoreMng::GetReceiptURL() {
    return FullURL("Game/Purchase/ValidateReceipt.php");
}

// Registering replaces the product list inside PaymentManager, so it has to wait while a restore
// runs or its messages are shown, and while the screen is in a purchase.
bool RStoreMng::CanRegister() const {
    if (mState == EStoreState::RESTORE || mState == EStoreState::RESTORE_DRAW) return false;
    const RealStoreUI* ui = mRStoreUI.Get();
    return !ui || ui->State() != RealStoreUI::EState::BUY;
}

// Turns product records into the form the simulated store sells from. The price is given twice, as
// text in the currency format and as a number.
std::vector<SPaymentData> RStoreMng::MakeLocalItems(const std::vector<RealShopProduct>& products) {
    std::vector<SPaymentData> items;
    for (const RealShopProduct& p : products) {
        SPaymentData item;
        item.productid = p.ProductID;
        item.consume = p.Consumable != 0;
        item.itemname = p.Name;
        item.description = p.Description;
        item.price = engine::Format(TextManager::GetText(AllText::CommonCurrencyFormat), p.Price);
        item.price_value = static_cast<float>(p.Price);
        items.push_back(std::move(item));
    }
    return items;
}

// Hands PaymentManager its overlay callbacks and products, then asks for the product list. The
// pending flag is cleared first, so Update does not register a second time.
void RStoreMng::RegistPayment() {
    Run().registPending = false;
    PaymentManager::SetStartIndicator(&RStoreMng::startIndicatorDelegate);
    PaymentManager::SetStopIndicator(&RStoreMng::stopIndicatorDelegate);
    std::vector<SProductDat> products;
    for (const std::string& id : Run().productList) products.push_back({id, true, 0});
    PaymentManager::SetProductList(std::move(products));
    if (Offline()) {
        // The simulated store sells what the on-device product information lists (it answers at
        // once); nothing can validate a receipt.
        RealShopTransactionManager::Instance().ShopItemInfo([](const RealShopResponse& reply) {
            if (reply.info) PaymentManager::SetLocalItem(MakeLocalItems(*reply.info));
        });
    }
    // Comes after the product list and, offline, the local items, since the query works from them.
    PaymentManager::RequestProductList();
    PaymentManager::SetReceiptURL(Offline() ? std::string() : GetReceiptURL());
}

// ---- the busy overlay

void RStoreMng::startIndicatorDelegate(IndicateType type) {
    if (type == IndicateType::PRODUCT_LIST) return;
    // Payment and receipt checks cover the screen at once; other kinds pass a delay of 1.
    const float delay = type == IndicateType::PAYMENT || type == IndicateType::RECEIPT ? 0.0f : 1.0f;
    LoadingUIMgr::Open(LoadingUIMgr::eType::Simple, delay);
    LoadingUIMgr::SetMarkText(LoadingUIMgr::eType::Simple,
                              TextManager::GetText(AllText::LoadingMes_Connecting));
    // Counted rather than flagged, so two overlapping operations need two stops before the count
    // is back at zero.
    ++Run().indicatorOpen;
}

void RStoreMng::stopIndicatorDelegate(IndicateType) {
    // Only an overlay this store opened is closed: the product list shows none.
    if (Run().indicatorOpen == 0) return;
    --Run().indicatorOpen;
    LoadingUIMgr::Close(LoadingUIMgr::eType::Simple);
}

// ---- the per-frame step

void RStoreMng::Update() {
    if (s_Instance.Get() != this) return;
    // Carries out a registration that the id reply had to put off, in the first frame that allows
    // it.
    if (Run().registPending && CanRegister()) RegistPayment();
    switch (mState) {
        case EStoreState::REGIST:
            RegistPayment();
            mState = EStoreState::WAIT;
            break;
        // The gate is made in one frame and asked in the next, since a state set here is acted on
        // by the following Update.
        case EStoreState::BIRTH_GET:
            birthMake();
            mState = EStoreState::BIRTH_GETSTART;
            break;
        case EStoreState::BIRTH_GETSTART:
            if (RStoreBirthday* gate = mBirth.Get()) gate->StartGet();
            mState = EStoreState::BIRTH_GETWAIT;
            break;
        case EStoreState::BIRTH_GETWAIT:
            birthGet();
            break;
        case EStoreState::STOREDATA_GETWAIT:
            storeDataWait();
            break;
        case EStoreState::BIRTH_SET:
            if (RStoreBirthday* gate = mBirth.Get()) gate->StartSet();
            mState = EStoreState::BIRTH_SETWAIT;
            break;
        case EStoreState::BIRTH_SETWAIT:
            birthSet();
            break;
        case EStoreState::STOREUI_MAKE:
            uiMake();
            mState = EStoreState::WAIT;
            break;
        case EStoreState::WAIT:
            if (PaymentManager::Interrupt()) {
                // The player is told once per interruption; the flag is released when
                // PaymentManager no longer reports one.
                if (!m_InterruptSeen) InterruptExe();
            } else {
                m_InterruptSeen = false;
            }
            break;
        case EStoreState::INTERRUPT:
            PaymentManager::IsBuyEnd();
            break;
        case EStoreState::RESTORE:
            RestoreWait();
            break;
        case EStoreState::RESTORE_DRAW:
            if (RestoreExe()) FinishRestore();
            break;
        // Waits for the player to answer the message from FailOpening, whose callback moves on to
        // WAIT.
        case EStoreState::ERROR:
            break;
    }
    // Runs in every state, so a screen that closes itself is noticed whatever the store is doing.
    uiCloseCheck();
}

// ---- the birthday gate

void RStoreMng::birthMake() {
    // The gate is kept after an opening and used again by the next; StartGet clears its old
    // result.
    if (mBirth) return;
    mBirth = shop_ui::Make<RStoreBirthday>(birthday, transform());
}

// Decides how the opening goes on: no gate or a failed lookup ends it, a missing birthday leads to
// the input, and a registered one to the product information.
void RStoreMng::birthGet() {
    RStoreBirthday* gate = mBirth.Get();
    if (!gate) {
        mIsEnd = true;
        mState = EStoreState::WAIT;
        return;
    }
    if (!gate->IsEnd()) return;
    if (gate->IsError()) {
        // The store cannot tell whether a birthday is registered: it says so and ends.
        FailOpening(AllText::PaymentError_StartFailed);
        return;
    }
    if (gate->IsNonBirthday()) {
        mState = EStoreState::BIRTH_SET;
        return;
    }
    mState = EStoreState::STOREDATA_GETWAIT;
    const int opening = m_Opening;
    RealShopTransactionManager::Instance().ShopItemInfo(
        engine::IfAlive(this, [opening](RStoreMng& s, const RealShopResponse& reply) {
            // Stored before the check for a late reply, so even that one refreshes the shared
            // product data. A reply without information leaves an empty list instead of null.
            RealShopDataManager::Instance().SetRealShopProduct(
                reply.info ? reply.info : std::make_shared<std::vector<RealShopProduct>>());
            if (opening != s.m_Opening || s.mState != EStoreState::STOREDATA_GETWAIT) return;
            // Without the product information there is nothing to sell.
            if (reply.Error != eNetworkError::Success) {
                s.FailOpening(AllText::PaymentError_ProductList);
                return;
            }
            s.m_StoreDataArrived = true;
            // Called directly, so the opening goes on in this frame if the payment side is ready;
            // otherwise Update keeps asking.
            s.storeDataWait();
        }));
}

// Brings two independent answers together, the game server's product information and the payment
// side's product list, whichever comes first. Only when both succeeded does a restore come before
// the screen.
void RStoreMng::storeDataWait() {
    if (!m_StoreDataArrived) return;
    PaymentManager* payment = PaymentManager::Instance();
    // No store query will end without registered products: the screen reports the failed query.
    if (!payment || payment->ProductIds().empty()) {
        mState = EStoreState::STOREUI_MAKE;
        return;
    }
    if (!PaymentManager::IsProductListEnd()) return;
    if (!PaymentManager::ProductListSuccess()) {
        mState = EStoreState::STOREUI_MAKE;
        return;
    }
    // If an existing screen refuses the restore, the state does not change and the next frame
    // tries again.
    RestoreStart(EStoreState::STOREUI_MAKE);
}

// Shows the message under `key` and ends the opening when it is answered, or at once if there is
// no window. The ERROR state holds the other steps back until then.
void RStoreMng::FailOpening(const char* key) {
    mState = EStoreState::ERROR;
    m_DialogOpen = true;
    UICommonMessageWindow* win = MsgWin();
    if (!win) {
        m_DialogOpen = false;
        mIsEnd = true;
        mState = EStoreState::WAIT;
        return;
    }
    win->Open_OK(TextManager::GetText(key), UICommonMessageWindow::Size::LINE4,
                 engine::IfAlive(this, [](RStoreMng& s) {
                     if (UICommonMessageWindow* w = s.MsgWin()) w->Close();
                     s.m_DialogOpen = false;
                     // The store may have been closed or opened again while the message was up;
                     // then this click must not end it.
                     if (s.mState != EStoreState::ERROR) return;
                     s.mIsEnd = true;
                     s.mState = EStoreState::WAIT;
                 }));
}

void RStoreMng::birthSet() {
    RStoreBirthday* gate = mBirth.Get();
    if (!gate || !gate->IsEnd()) return;
    // Giving up the birthday input ends the store without a message.
    if (gate->IsError() || gate->IsCancel()) {
        mIsEnd = true;
        mState = EStoreState::WAIT;
        return;
    }
    // The state stays BIRTH_SETWAIT while the query runs, so this is reached every frame; the flag
    // keeps it to one request per opening.
    if (m_StoreDataRequested) return;
    m_StoreDataRequested = true;
    const int opening = m_Opening;
    RealShopTransactionManager::Instance().ShopItemInfo(
        engine::IfAlive(this, [opening](RStoreMng& s, const RealShopResponse& reply) {
            RealShopDataManager::Instance().SetRealShopProduct(
                reply.info ? reply.info : std::make_shared<std::vector<RealShopProduct>>());
            if (opening != s.m_Opening) return;
            if (reply.Error != eNetworkError::Success) {
                s.FailOpening(AllText::PaymentError_ProductList);
                return;
            }
            // A player who has just registered goes straight to the screen, without the restore a
            // registered player gets.
            if (s.mState == EStoreState::BIRTH_SETWAIT) s.uiMake();
            s.mState = EStoreState::WAIT;
        }));
}

// ---- the restore

void RStoreMng::RestoreStart(EStoreState next) {
    // A start that is refused here or below changes nothing: the state stays and `next` is not
    // stored.
    if (!PaymentManager::IsProductListEnd() || !PaymentManager::ProductListSuccess()) return;
    if (mState == EStoreState::RESTORE || mState == EStoreState::RESTORE_DRAW) return;
    RealStoreUI* ui = mRStoreUI.Get();
    if (ui && !ui->RestoreOK()) return;
    // The buttons stay off until FinishRestore, so no purchase can be started from them during the
    // restore.
    if (ui) ui->SetAllBtnEnable(false);
    PaymentManager::Restore();
    mState = EStoreState::RESTORE;
    mRestoreNextState = next;
    Debug::Log("restore start");
}

void RStoreMng::RestoreWait() {
    if (!PaymentManager::IsRestoreEnd()) return;
    const auto list = PaymentManager::GetRestoreList();
    // With nothing restored, the player sees no message and the store goes straight on to the
    // stored next state.
    if (!list || list->empty()) {
        FinishRestore();
        return;
    }
    VCMng::ReqStone();
    mRestoreState = 0;
    mRestoreIndex = 0;
    mState = EStoreState::RESTORE_DRAW;
}

// Shows one message per restored purchase and returns true after the last. Step 0 opens the
// message, 1 waits for the click, 2 moves to the next entry. With two entries the index goes 0, 1,
// 2, and at 2 it has reached the list size and the work is done.
bool RStoreMng::RestoreExe() {
    switch (mRestoreState) {
        case 0: {
            // Set before the window opens, so a click that sets step 2 is not overwritten
            // afterwards.
            mRestoreState = 1;
            const auto list = PaymentManager::GetRestoreList();
            const std::string name =
                list && mRestoreIndex < static_cast<int>(list->size()) ? (*list)[mRestoreIndex].itemname : "";
            UICommonMessageWindow* win = MsgWin();
            // Without a window the message is skipped, but the walk through the list still
            // finishes and clears it.
            if (!win) {
                mRestoreState = 2;
                return false;
            }
            m_DialogOpen = true;
            win->Open_OK(engine::Format(TextManager::GetText(AllText::PaymentError_RestoreSuccess), name),
                         UICommonMessageWindow::Size::LINE4, engine::IfAlive(this, [](RStoreMng& s) {
                             if (UICommonMessageWindow* w = s.MsgWin()) w->Close();
                             s.m_DialogOpen = false;
                             s.mRestoreState = 2;
                         }));
            return false;
        }
        case 1:
            return false;
        default: {
            ++mRestoreIndex;
            const auto list = PaymentManager::GetRestoreList();
            if (!list || mRestoreIndex >= static_cast<int>(list->size())) {
                // The list can go only now, since each message reads its name from it by index.
                PaymentManager::ClearRestoreList();
                PaymentManager::UnfinishedTransaction();
                return true;
            }
            mRestoreState = 0;
            return false;
        }
    }
}

// The shared way out of a restore, with or without restored purchases.
void RStoreMng::FinishRestore() {
    if (RealStoreUI* ui = mRStoreUI.Get()) ui->SetAllBtnEnable(true);
    mState = mRestoreNextState;
}

void RStoreMng::InterruptExe() {
    // An interrupted purchase is finished by the restore of a later opening: the player is told
    // and the store ends.
    m_InterruptSeen = true;
    mState = EStoreState::INTERRUPT;
    UICommonMessageWindow* win = MsgWin();
    // Shared by the click and by the case without a window, so both end the store the same way.
    // The state check ignores a click that comes after the store was closed or opened again.
    auto leave = [](RStoreMng& s) {
        s.m_DialogOpen = false;
        if (s.mState != EStoreState::INTERRUPT) return;
        if (RealStoreUI* ui = s.mRStoreUI.Get()) ui->Close();
        s.mIsEnd = true;
        s.mState = EStoreState::WAIT;
    };
    if (!win) {
        leave(*this);
        return;
    }
    m_DialogOpen = true;
    win->Open_OK(
        engine::Format(TextManager::GetText(AllText::PaymentError_SafeFailed), PaymentManager::ResultCode()),
        UICommonMessageWindow::Size::LINE4, engine::IfAlive(this, [leave](RStoreMng& s) {
            if (UICommonMessageWindow* w = s.MsgWin()) w->Close();
            leave(s);
        }));
}

// ---- the screen

void RStoreMng::uiMake() {
    // The canvas stands in only when the caller gave no parent.
    engine::GameObject* parent = m_HasParent ? mRStoreUIParent.Get() : UIController::GetUICanvas();
    // A parent that went away while the store opened: the store ends instead.
    if (!parent) {
        mIsEnd = true;
        return;
    }
    RealStoreUI* ui = shop_ui::Make<RealStoreUI>(rstoreui, parent->transform());
    mRStoreUI = ui;
    if (!ui) {
        mIsEnd = true;
        return;
    }
    // Both are handed over right after the screen is made, before control returns to the frame
    // step.
    ui->SetWindowUI(mWindowUI.Get());
    ui->SetPaymentAction(paymentAction);
}

void RStoreMng::uiCloseCheck() {
    RealStoreUI* ui = mRStoreUI.Get();
    if (!ui || !ui->IsClosed()) return;
    // A screen closes only on its way to its end.
    mIsEnd = true;
    engine::Object::Destroy(ui->gameObject());
    // With the reference gone, isEnd keeps the true set above, and a new opening starts without a
    // screen.
    mRStoreUI = nullptr;
}
