#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "shop/PlayerShopInfo.h"
#include "shop/ShopMasterInfo.h"
#include "ui/UIBehaviour.h"

class ShopListView;
class UICount;
class UIPopupWindowStacker;
class UISetupObject;

// The product plate of the gold and stone shops and its record.
class ItemStorePlate : public UIBehaviour {
    ENGINE_COMPONENT(ItemStorePlate)
public:
    struct ItemStoreInfo {
        int mShopType = 0;
        int mIndex = 0;
        int mID = 0;
        bool mEnable = false;
        int mCategory = 0;
        int mProductID = 0;
        std::string mPurchaseID;
        std::string mName;
        std::string mDescription;
        std::string mIconFileName;
        int mPrice = 0;
        int mNum = 0;
        // Purchases left: below 0 no limit, 0 sold out.
        int mLimit = -1;
        engine::DateTime mEndDate;
        int mWeek = 0;
        int mSale = 0;
    };

    ItemStorePlate() = default;
    ItemStorePlate(const ItemStorePlate&) = default;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> limitText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::GameObject> iconNode;
    engine::Ref<engine::GameObject> soldOutObject;
    engine::Ref<engine::GameObject> saleMarkObject;

    FIELDS(button, nameText, descriptionText, priceText, limitText, timeText, iconNode, soldOutObject,
           saleMarkObject)

    std::function<void(int, const ItemStoreInfo&)> selectItemStoreButtonClickDelegate;

    void SetItemStoreInfo(const ItemStoreInfo& info);
    const ItemStoreInfo& GetItemStoreInfo() const { return m_Info; }
    // Redraws the plate from its record; the product icon is made once per plate.
    void BtnUpdate();
    // Switches between the price and the description.
    void ChangePlateDispType();
    void Close(std::function<void()> onEnd);
    bool IsDescriptionShown() const { return m_ShowDescription; }

private:
    void OnClick();

    ItemStoreInfo m_Info;
    bool m_IconMade = false;
    bool m_ShowDescription = false;
};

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
    using ItemStoreInfo = ItemStorePlate::ItemStoreInfo;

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
    ItemStorePlate* Plate(size_t i) const;
    size_t PlateCount() const { return mRShopItemUIPlates.size(); }
    UISetupObject* MultiBuyWindow() const;

    void OnButtonClick_Action(int index, const ItemStoreInfo& info);
    void OnClick_Muilti(const std::string& value);
    void OnMuiltiBack();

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
    std::vector<engine::Ref<ItemStorePlate>> mRShopItemUIPlates;
    engine::Ref<engine::GameObject> mWindowUI;
    EState mState = EState::EITEMLIST_CHK;
    EState mReqState = EState::BUYWAIT;
    bool mIsEnd = false;
    bool mIsClosed = false;
    bool mDialogEnd = true;
    bool mOpened = false;
    bool mCloseRequested = false;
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
