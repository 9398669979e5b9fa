/*
 * Runs the store screen as a state machine that Update steps. Initialize builds the frame and
 * starts the product list check, after which the plates are made and the screen rests in BUYWAIT.
 * A tap on a plate leads to BUY, where the payment manager is polled; PayResult then turns the
 * outcome into a dialog, and the window's callback sets mDialogEnd so that the next Update can go
 * on. A successful purchase ends in Refresh, which fetches the product information again and comes
 * back through Initialize. Callbacks that reach the screen object are wrapped in IfAlive, since
 * the screen may be gone when they run.
 */
#include "shop/RealStoreUI.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/VCMng.h"
#include "device/QZ3AppsFlyer.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/TextManager.h"
#include "home/HomeMenuNewsController.h"
#include "net/NetworkMgr.h"
#include "payment/PaymentForms.h"
#include "payment/PaymentManager.h"
#include "shop/RStoreMng.h"
#include "shop/RealShopTransactionManager.h"
#include "shop/ShopListView.h"
#include "ui/BackBtnMgr.h"
#include "ui/ScrollRectSeparator.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIUtil.h"
#include "ui/ViewParts.h"

namespace {

const std::string& Text(std::string_view key) {
    return TextManager::GetText(key);
}

// Gives null both without a frame and for a frame without an animator, so Close and Refresh need
// one test to fall back to finishing without an animation.
engine::Animator* FrameAnimator(engine::GameObject* frame) {
    return frame ? frame->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void RealStoreUI::Start() {
    Initialize();
}

// A window handed in through SetWindowUI wins over the common one of UIController. The result can
// be null, and callers must test it.
UICommonMessageWindow* RealStoreUI::MsgWin() const {
    engine::GameObject* go = mWindowUI ? mWindowUI.Get() : UIController::GetMsgWinObject();
    return go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
}

// An index past the end and a plate object that no longer exists both give null.
RealStoreItemUI* RealStoreUI::Plate(size_t i) const {
    return i < mRShopItemUIPlates.size() ? mRShopItemUIPlates[i].Get() : nullptr;
}

// Runs at Start and again after every Refresh, so it must cope with an old frame as well as with
// none. The order matters: the notice button is moved out of the old frame first, then that frame
// is destroyed, and the button is hung into the new frame at the end.
void RealStoreUI::Initialize() {
    // The legal notice button outlives the frame it sits in.
    if (engine::GameObject* button = mTokusyouUI.Get()) button->transform()->SetParent(transform(), false);
    if (engine::GameObject* old = mQuestSelectFrame.Get()) engine::Object::Destroy(old);
    // The old plates hung in the frame just given up; makeItemList fills the list again when the
    // state machine reaches it.
    mRShopItemUIPlates.clear();
    mQuestSelectFrame = engine::Template::Instantiate(quest_select, transform());
    mIsEnd = mIsClosed = mRestoreOK = false;
    // This ends the lock set by Refresh. Until here taps on plates and on the legal notice button
    // are ignored.
    m_Refreshing = false;
    if (engine::Animator* animator = FrameAnimator(mQuestSelectFrame.Get()))
        animator->Play("quest_select_in");
    // The button is created once and then carried from frame to frame, so its click listener is
    // attached a single time.
    if (!mTokusyouUI) {
        mTokusyouUI = engine::Template::Instantiate(tokusyouui, transform());
        if (engine::GameObject* go = mTokusyouUI.Get())
            if (auto* button = go->GetComponentInChildren<engine::Button>())
                UIUtil::SetButtonClickListener(button, engine::IfAlive(this, &RealStoreUI::OnTokusyou));
    }
    if (engine::GameObject* frame = mQuestSelectFrame.Get())
        if (engine::GameObject* button = mTokusyouUI.Get())
            button->transform()->SetParent(frame->transform(), false);
    // Start over at the list check: one Update later EITEMLIST_CHK, and one more makes the plates
    // and enters BUYWAIT.
    mState = EState::EPRODUCTLIST_CHK;
}

void RealStoreUI::Update() {
    switch (mState) {
        case EState::EPRODUCTLIST_CHK:
            productListCheck();
            break;
        case EState::EITEMLIST_CHK:
            makeItemList();
            mState = EState::BUYWAIT;
            break;
        case EState::BUYWAIT:
            // Restoring is allowed only while the screen is idle. During a refresh the state is
            // BUYWAIT too, so the flag has to be tested as well.
            if (!m_Refreshing) mRestoreOK = true;
            break;
        case EState::BUY:
            // Set again on each Update of the purchase, so the back key stays off until the dialog
            // state switches it on again.
            BackBtnMgr::SetKeyEnable(false);
            // ProductBuy gives no result to the screen directly; the end of the purchase is found
            // by asking here on each Update.
            if (!PaymentManager::IsBuyEnd()) break;
            mPayResult = PaymentManager::GetPaymentResult();
            Debug::Log(std::string("pay result : ") + PaymentInterface::Name(mPayResult));
            PayResult();
            break;
        case EState::DIALOG_WAIT:
        case EState::SUCCESS_DIALOG_WAIT: {
            if (!mDialogEnd) break;
            // Read before mState is overwritten below, because it decides whether the list is
            // reloaded at the end.
            const bool success = mState == EState::SUCCESS_DIALOG_WAIT;
            if (UICommonMessageWindow* win = MsgWin()) win->Close();
            // Counterpart of the paymentAction(true) sent by the tap on a plate.
            if (paymentAction) paymentAction(false);
            QZ3AppsFlyer::Clear_Purchase();
            BackBtnMgr::SetKeyEnable(true);
            mState = EState::BUYWAIT;
            // Must come after the switch to BUYWAIT and the cleanup above: Refresh sets its own
            // state and flags, and may start the reload at once when there is no animator.
            if (success) Refresh();
            break;
        }
        case EState::EEND_ERROR:
            // The error dialog has to be confirmed before the screen closes, as there are no
            // plates to return to.
            if (!mDialogEnd) break;
            if (UICommonMessageWindow* win = MsgWin()) win->Close();
            Close();
            break;
        case EState::CLOSE:
            mState = EState::END;
            break;
        case EState::WEBVIEW:
            // The page is not told to report back. It counts as closed once its controller is no
            // longer found under the holder, and the empty holder is then removed here.
            if (!IsCloseTokusyou()) break;
            if (engine::GameObject* holder = mWebViewParent.Get()) engine::Object::Destroy(holder);
            mWebViewParent = nullptr;
            mState = EState::BUYWAIT;
            break;
        case EState::END:
            mIsEnd = true;
            break;
    }
}

// Decides in a single call and does not wait: if the product list is not there as a success at
// this moment, the error dialog opens and the screen closes after it.
void RealStoreUI::productListCheck() {
    if (PaymentManager::ProductListSuccess()) {
        mState = EState::EITEMLIST_CHK;
        return;
    }
    DialogOn(Text(AllText::PaymentError_ProductList), 1);
    // DialogOn leaves the state alone, so the caller sets the state that waits for mDialogEnd.
    mState = EState::EEND_ERROR;
    // A new store query for the next opening; without product ids, those are asked for first.
    if (RStoreMng::GetProductList().empty())
        RStoreMng::GetProductIDList();
    else if (PaymentManager::IsProductListEnd())
        PaymentManager::RequestProductList();
}

// Overwrites the id, consume flag and texts with the game server's values. Fields it does not
// touch, such as price_value, keep what the payment manager supplied, so it has to run after
// GetItemDat.
void RealStoreUI::MakeItemInfo(RealStoreInfo& info, const RealShopProduct& product) {
    info.mPayData.productid = product.ProductID;
    info.mPayData.consume = product.Consumable != 0;
    info.mPayData.itemname = product.Name;
    info.mPayData.description = product.Description;
    info.mVirtualCurrency = product.Coin;
    info.mAddVC = product.CoinFree;
    info.mSale = product.Sale;
}

// Builds the plates from the product information; a null list counts as zero products. Every part
// of the view is optional: without a scroll area the plates are placed directly under the screen.
void RealStoreUI::makeItemList() {
    const auto& list = RealShopDataManager::Instance().GetRealShopProduct();
    if (list)
        std::stable_sort(list->begin(), list->end(), [](const RealShopProduct& a, const RealShopProduct& b) {
            // The sort is stable, so products with equal sortID keep their order from the server:
            // 20, 10a, 10b becomes 10a, 10b, 20. It reorders the stored list itself, not a copy.
            return a.sortID < b.sortID;
        });
    const int count = list ? static_cast<int>(list->size()) : 0;
    Debug::Log("item num : " + std::to_string(count));
    engine::GameObject* frame = mQuestSelectFrame.Get();
    ShopListView* view = frame ? frame->GetComponent<ShopListView>() : nullptr;
    ScrollRectSeparator* scroll = view ? view->scrollRect.Get() : nullptr;
    if (scroll)
        scroll->Init(count, 1, engine::Vector2(0, view->infoPlateInterval), {0, 0, view->infoPlateTopY, 0});
    if (view) view_parts::Show(view->emptyRoot, false);
    for (int i = 0; i < count; ++i) {
        const RealShopProduct& product = (*list)[static_cast<size_t>(i)];
        engine::Transform* parent =
            scroll && scroll->content() ? static_cast<engine::Transform*>(scroll->content()) : transform();
        engine::GameObject* go = engine::Template::Instantiate(rshopitemui, parent);
        RealStoreItemUI* plate = go ? go->GetComponent<RealStoreItemUI>() : nullptr;
        // A plate that cannot be created is skipped, so a plate's position and mIndex may differ:
        // with three products and the second skipped, Plate(1) carries mIndex 2.
        if (!plate) continue;
        if (scroll) scroll->Add(i, 0, plate->rectTransform());
        RealStoreInfo info;
        info.mIndex = i;
        info.mPayData = PaymentManager::GetItemDat(product.ProductID);
        MakeItemInfo(info, product);
        plate->selectButtonClickDelegate = engine::IfAlive(this, &RealStoreUI::OnButtonClick_Action);
        plate->SetRealStoreInfo(info);
        mRShopItemUIPlates.emplace_back(plate);
    }
}

// Starts a purchase and returns at once; the state BUY then waits for the outcome. The index is
// unused because the info carries all that is needed.
void RealStoreUI::OnButtonClick_Action(int, const RealStoreInfo& info) {
    if (paymentAction) paymentAction(true);
    // Only the idle screen starts a purchase: not one that buys, shows a dialog or a page.
    if (mState != EState::BUYWAIT || m_Refreshing) return;
    mRestoreOK = false;
    // Kept as a copy, since PayResult needs the item name long after this call has returned.
    mBuyStoreInfo = info;
    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    // Without a player record the user id comes from the network manager, so the start form still
    // has one.
    const int userID = player ? player->userID : NetworkMgr::GetUserID();
    PaymentManager::ProductBuy(
        info.mPayData.productid, 1, RStoreMng::GetStartURL(),
        payment_forms::StartForm(userID, info.mPayData.productid, info.mPayData.price_value),
        &RealStoreUI::StartPurchaseCallBack);
    // Only stored here. PayResult sends it on SUCCESS, and the dialog state clears it after every
    // outcome, so a cancelled purchase is not sent.
    QZ3AppsFlyer::Save_Purchase(info.mPayData.productid, static_cast<int>(info.mPayData.price_value), 1);
    mState = EState::BUY;
}

// Reads the server's answer to the purchase start. It is static and uses no member, so it does not
// depend on the screen still existing.
PaymentInterface::StartResult RealStoreUI::StartPurchaseCallBack(const std::string& json) {
    using StartResult = PaymentInterface::StartResult;
    std::string tid;
    // The transaction id comes through the callback into the local tid, and is passed on below
    // only when the answer as a whole is SUCCESS.
    const StartResult result =
        PaymentInterface::ReadStartAnswer(json, [&tid](std::string id) { tid = std::move(id); });
    Debug::Log(std::string("Start purchase code: ") + PaymentInterface::Name(result));
    if (result == StartResult::SUCCESS) PaymentManager::SetTransactionID(std::move(tid));
    Debug::Log(std::string("start purchase err: ") + PaymentInterface::Name(result));
    return result;
}

// Turns mPayResult into one dialog and a waiting state. All outcomes except SUCCESS and WAIT go
// through the local helper, which leads back to BUYWAIT without a reload.
void RealStoreUI::PayResult() {
    const int code = PaymentManager::ResultCode();
    const std::string& name = mBuyStoreInfo.mPayData.itemname;
    auto dialog = [this](const std::string& text) {
        DialogOn(text, 1);
        mState = EState::DIALOG_WAIT;
    };
    // Charged by the store but not confirmed: the purchase is kept and the next opening's restore
    // credits it, so no failure is reported.
    if (mPayResult != PaymentResult::SUCCESS && mPayResult != PaymentResult::RESTORE &&
        mPayResult != PaymentResult::WAIT && PaymentManager::ChargedAwaitingCredit()) {
        VCMng::ReqStone();
        dialog(Text(AllText::PaymentError_CreditLater));
        return;
    }
    switch (mPayResult) {
        case PaymentResult::SUCCESS:
            VCMng::ReqStone();
            QZ3AppsFlyer::Send_Purchase();
            DialogOn(engine::Format(Text(AllText::PaymentBuy_Interrupt), name), 1);
            // A state of its own, so that Update reloads the product list after this dialog.
            mState = EState::SUCCESS_DIALOG_WAIT;
            break;
        // The code picks the text, and the first match wins. Code 0 shows the same start failure
        // text as ERROR, TIMEOUT and NONE; a code not listed falls to the general text with its
        // number.
        case PaymentResult::FAILED:
            if (code == PaymentInterface::NOT_GAME_ID || code == PaymentInterface::NOT_PRODUCT_ID)
                dialog(engine::Format(Text(AllText::PaymentError_SafeFailed), code));
            else if (code == 0)
                dialog(engine::Format(Text(AllText::PaymentError_StartFailed), 0));
            else if (code == PaymentInterface::NOT_SAVE_START)
                dialog(engine::Format(Text(AllText::PaymentError_SaveFailed), code));
            else if (code == PaymentInterface::SERVER_ISNOT_AVAILABLE)
                dialog(engine::Format(Text(AllText::PaymentError_RecieptServerFaild), code));
            else
                dialog(engine::Format(Text(AllText::PaymentError_Failed), code));
            break;
        case PaymentResult::CANCEL:
            dialog(Text(AllText::PaymentError_Cancel));
            break;
        case PaymentResult::DEFERRED:
            dialog(Text(AllText::PaymentError_Deferred));
            break;
        case PaymentResult::LIMIT:
            dialog(engine::Format(Text(AllText::PaymentError_Limit), 0));
            break;
        case PaymentResult::DIFFICULT:
            dialog(engine::Format(Text(AllText::PaymentError_Failed), code));
            break;
        case PaymentResult::ERROR:
        case PaymentResult::TIMEOUT:
            dialog(engine::Format(Text(AllText::PaymentError_StartFailed), 0));
            break;
        case PaymentResult::RESTORE:
            VCMng::ReqStone();
            dialog(engine::Format(Text(AllText::PaymentError_RestoreSuccess), name));
            break;
        case PaymentResult::NONE:
            // A purchase that ended without a result (no payment object) is no purchase.
            dialog(engine::Format(Text(AllText::PaymentError_StartFailed), 0));
            break;
        // No dialog and no new state: mState stays BUY, so the next Update asks the payment
        // manager again.
        case PaymentResult::WAIT:
            break;
    }
}

// Opens the window with one or two buttons. Either answer of the two-button form only sets
// mDialogEnd; which one was pressed is not kept.
void RealStoreUI::DialogOn(const std::string& text, int btnnum) {
    // Cleared before the window opens, or the end of an earlier dialog would count for this one.
    mDialogEnd = false;
    UICommonMessageWindow* win = MsgWin();
    if (!win) {
        // Without a window nobody could confirm, so the dialog counts as finished and the waiting
        // state moves on at the next Update.
        mDialogEnd = true;
        return;
    }
    win->transform()->SetAsLastSibling();
    if (btnnum == 2)
        win->Open_NoYes(text, UICommonMessageWindow::Size::LINE4,
                        engine::IfAlive(this, [](RealStoreUI& s, bool) { s.mDialogEnd = true; }));
    else if (btnnum == 1)
        win->Open_OK(text, UICommonMessageWindow::Size::LINE4,
                     engine::IfAlive(this, [](RealStoreUI& s) { s.mDialogEnd = true; }), "",
                     UICommonMessageWindow::BGMode::Normal);
}

// Two things end separately. The state runs CLOSE, END and then sets mIsEnd over the next Updates,
// while mIsClosed waits for the closing animation.
void RealStoreUI::Close() {
    for (const auto& ref : mRShopItemUIPlates)
        if (RealStoreItemUI* plate = ref.Get()) plate->Close(nullptr);
    mState = EState::CLOSE;
    engine::Animator* animator = FrameAnimator(mQuestSelectFrame.Get());
    if (!animator) {
        mIsClosed = true;
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(
        animator, "quest_select_out", engine::IfAlive(this, [](RealStoreUI& s) { s.mIsClosed = true; })));
}

// Plays the closing animation, asks the server for the product information and rebuilds the screen
// from the reply. The state is BUYWAIT meanwhile, and m_Refreshing is what blocks purchases and
// the notice page.
void RealStoreUI::Refresh() {
    for (const auto& ref : mRShopItemUIPlates)
        if (RealStoreItemUI* plate = ref.Get()) {
            plate->BtnEnable(false);
            plate->Close(nullptr);
        }
    m_Refreshing = true;
    mRestoreOK = false;
    mState = EState::BUYWAIT;
    // Guarded twice, because the screen can disappear during the animation and again while the
    // request is under way.
    auto reload = engine::IfAlive(this, [](RealStoreUI& s) {
        RealShopTransactionManager::Instance().ShopItemInfo(
            engine::IfAlive(&s, [](RealStoreUI& me, const RealShopResponse& reply) {
                // A reply without information stores an empty list, so the rebuilt screen shows no
                // products instead of the previous ones.
                RealShopDataManager::Instance().SetRealShopProduct(
                    reply.info ? reply.info : std::make_shared<std::vector<RealShopProduct>>());
                // A screen that is closing keeps closing.
                if (me.mState == EState::CLOSE || me.mState == EState::END) return;
                me.Initialize();
            }));
    });
    engine::Animator* animator = FrameAnimator(mQuestSelectFrame.Get());
    if (!animator) {
        reload();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(animator, "quest_select_out", reload));
}

void RealStoreUI::SetAllBtnEnable(bool enable) {
    if (mIsEnd) return;
    for (const auto& ref : mRShopItemUIPlates)
        if (RealStoreItemUI* plate = ref.Get()) plate->BtnEnable(enable);
}

// Opens the legal notice page under a holder object of its own and waits in WEBVIEW until the page
// has gone.
void RealStoreUI::OnTokusyou() {
    if (mState != EState::BUYWAIT || m_Refreshing) return;
    engine::GameObject* canvas = UIController::GetUICanvas();
    engine::GameObject* holder = engine::GameObject::Create("Tokusyou");
    auto rect = std::make_unique<engine::RectTransform>();
    // Anchors from 0,0 to 1,1 with no extra size make the holder exactly as large as its parent:
    // under a canvas of 1080 by 1920 it is 1080 by 1920.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    holder->ReplaceTransform(std::move(rect));
    if (canvas) holder->transform()->SetParent(canvas->transform(), false);
    mWebViewParent = holder;
    mRestoreOK = false;
    // If no page can be created the holder stays empty, IsCloseTokusyou is true at the next Update
    // and the screen returns to BUYWAIT.
    if (engine::GameObject* page = engine::Template::Instantiate(webview, mWebViewParent->transform()))
        if (auto* news = page->GetComponent<HomeMenuNewsController>())
            news->OpenActOnSpecifiedCommercialTransactions(nullptr);
    mState = EState::WEBVIEW;
}

bool RealStoreUI::IsCloseTokusyou() const {
    engine::GameObject* holder = mWebViewParent.Get();
    return !holder || !holder->GetComponentInChildren<HomeMenuNewsController>(true);
}
