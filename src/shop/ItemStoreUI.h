#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "shop/PlayerShopInfo.h"
#include "shop/RealStoreItemUI.h"
#include "shop/ShopMasterInfo.h"
#include "ui/UIBehaviour.h"

class ShopListView;
class UICount;
class UIPopupWindowStacker;
class UISetupObject;

// The gold shop and the stone shop: one plate per product, a count window where more than one
// can be bought, the confirmation and the result.
class ItemStoreUI : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(ItemStoreUI)
public:
    enum class EState : int {
        EITEMLIST_CHK = 0,
        BUYWAIT = 1,
        NUMSELECT = 2,
        BUY = 3,
        BUYRESULT = 4,
        VCACT = 5,
        DIALOG_WAIT = 6,
        EEND_ERROR = 7,
        CLOSE = 8,
        END = 9,
    };
    using ItemStoreInfo = RealStoreItemUI::ItemStoreInfo;

    std::string quest_select = "Templates/Shop/ShopListView";
    std::string rshopitemui = "Templates/Shop/ItemStorePlate";
    std::string prefitemwindow = "Templates/Shop/ItemBuyWindow";
    std::string prefPopupStacker = "Templates/UI/PopupStacker";

    void SetWindowUI(engine::GameObject* obj) { mWindowUI = obj; }
    void SetShopType(int type) { mShopType = type; }
    void Close();
    bool IsEnd() const { return mIsEnd; }
    bool IsClosed() const { return mIsClosed; }
    bool IsBackShop() const { return !mQuestSelectFrame; }
    bool IsBuy() const { return mState == EState::BUYWAIT; }
    void ChangePlateDisp();
    EState State() const { return mState; }
    int BuyResult() const { return mBuyResult; }
    int BuyNum() const { return mBuyNum; }
    int BuyMax() const { return buyMax; }
    const PlayerShopInfo& BuyItemInfo() const { return mBuyItemInfo; }
    RealStoreItemUI* Plate(size_t i) const;
    size_t PlateCount() const { return mRShopItemUIPlates.size(); }
    UISetupObject* MultiBuyWindow() const;

    void OnButtonClick_Action(int index, const ItemStoreInfo& info);
    void OnClick_Muilti(const std::string& value);
    void OnMuiltiBack();
    // Refills the open count window from the current balance: money, maximum, count back to 1.
    void MultiUpdate();

    // Purchases of a product that still fit the player's room; 0 when none.
    static int CalcBuyCap(int category, int productId, int cellUnitNum);
    // The record a product gives its plate, with the purchases made so far counted off its limit.
    static ItemStoreInfo MakeShopInfo(int shopType, int index, const ShopMasterInfo& product);
    // The multi-buy maximum: within limit and room, what `cache` pays for.
    static int MultiBuyMax(const ItemStoreInfo& info, int cache);

protected:
    void Start() override;
    void Update() override;

private:
    void BuildList();
    void Buy(int shopType, const ItemStoreInfo& info, int num);
    void SuccessStep();
    void ErrorStep();
    void DialogOn(const std::string& text, int btnnum);
    void DialogOff();
    void OpenMultiBuyWindow();
    void MuiltiCount();
    void MuiltiNumDisp();
    void CloseMultiBuyWindow();
    void ArmMultiCounters();
    int Money() const;
    bool IsGold() const { return mShopType == 1; }

    engine::Ref<engine::GameObject> mQuestSelectFrame;
    std::vector<engine::Ref<RealStoreItemUI>> mRShopItemUIPlates;
    engine::Ref<engine::GameObject> mWindowUI;
    EState mState = EState::EITEMLIST_CHK;
    EState mReqState = EState::BUYWAIT;
    bool mIsEnd = false;
    bool mIsClosed = false;
    bool mDialogEnd = true;
    bool m_Opened = false;
    bool m_CloseRequested = false;
    ItemStoreInfo mBuyItem;
    int mShopType = 0;
    PlayerShopInfo mBuyItemInfo;
    int mBuyResult = 0;
    int mBuyNum = 0;
    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<UISetupObject> muiltiWindow;
    engine::Ref<UICount> plusCount, minusCount;
    engine::Ref<engine::Button> plusBtn, minusBtn;
    int cacheNum = 0;
    int buyMax = 0;
};
