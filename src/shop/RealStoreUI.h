/*
 * Declares the store screen, which its owner drives from outside: it may hand in a window and a
 * payment callback, call Close or Refresh, and poll IsEnd, IsClosed and RestoreOK. Everything
 * between is decided by mState, which Update advances.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "payment/PaymentInterface.h"
#include "shop/RealStoreItemUI.h"
#include "ui/UIBehaviour.h"

struct RealShopProduct;
class UICommonMessageWindow;

// The screen of the real-money store: one plate per product of the game server's product
// information with the store's price, a purchase through the payment manager on a tap, the
// outcome in a dialog, and the legal notice page.
class RealStoreUI : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(RealStoreUI)
public:
    // The usual path is 0, 1, 2, then 3 for a purchase, 4 or 5 for its dialog and back to 2. A
    // failed product list goes from 0 to 6 and on to 7 and 9.
    enum class EState : int {
        EPRODUCTLIST_CHK = 0,
        EITEMLIST_CHK = 1,
        BUYWAIT = 2,
        BUY = 3,
        DIALOG_WAIT = 4,
        SUCCESS_DIALOG_WAIT = 5,
        EEND_ERROR = 6,
        CLOSE = 7,
        WEBVIEW = 8,
        END = 9,
    };
    using RealStoreInfo = RealStoreItemUI::RealStoreInfo;
    using PaymentResult = PaymentInterface::PaymentResult;

    std::string quest_select = "Templates/Shop/ShopListView";
    std::string rshopitemui = "Templates/Payment/RealStorePlate";
    std::string tokusyouui = "Templates/Payment/RealStoreTokusyou";
    std::string webview = "Templates/Home/NewsPage";

    void SetWindowUI(engine::GameObject* obj) { mWindowUI = obj; }
    void SetPaymentAction(std::function<void(bool)> func) { paymentAction = std::move(func); }
    void Close();
    void Refresh();
    // Set by the state machine after Close; it does not wait for the closing animation, which
    // IsClosed reports.
    bool IsEnd() const { return mIsEnd; }
    bool IsClosed() const { return mIsClosed; }
    bool RestoreOK() const { return mRestoreOK; }
    // True in the idle state, when a purchase could begin, and not during BUY. It is also true
    // while a refresh runs.
    bool IsBuy() const { return mState == EState::BUYWAIT; }
    void SetAllBtnEnable(bool enable);
    void OnButtonClick_Action(int index, const RealStoreInfo& info);
    static PaymentInterface::StartResult StartPurchaseCallBack(const std::string& json);
    void OnTokusyou();

    EState State() const { return mState; }
    PaymentResult PayResultCode() const { return mPayResult; }
    RealStoreItemUI* Plate(size_t i) const;
    size_t PlateCount() const { return mRShopItemUIPlates.size(); }
    engine::GameObject* TokusyouButton() const { return mTokusyouUI.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    void Initialize();
    void productListCheck();
    void makeItemList();
    static void MakeItemInfo(RealStoreInfo& info, const RealShopProduct& product);
    void PayResult();
    void DialogOn(const std::string& text, int btnnum);
    bool IsCloseTokusyou() const;
    UICommonMessageWindow* MsgWin() const;

    // The references may turn null when their object is destroyed, so each use fetches the pointer
    // anew and tests it.
    engine::Ref<engine::GameObject> mQuestSelectFrame;
    std::vector<engine::Ref<RealStoreItemUI>> mRShopItemUIPlates;
    engine::Ref<engine::GameObject> mWindowUI;
    engine::Ref<engine::GameObject> mTokusyouUI;
    engine::Ref<engine::GameObject> mWebViewParent;
    EState mState = EState::EPRODUCTLIST_CHK;
    bool mIsEnd = false;
    bool mIsClosed = false;
    PaymentResult mPayResult = PaymentResult::NONE;
    // Set by the message window's callback and read by the dialog states in Update.
    bool mDialogEnd = false;
    RealStoreInfo mBuyStoreInfo;
    bool mRestoreOK = false;
    // True from Refresh until the next Initialize.
    bool m_Refreshing = false;
    std::function<void(bool)> paymentAction;
};
