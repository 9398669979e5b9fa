#pragma once

#include <functional>
#include <string>

#include "engine/text/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "payment/PaymentInterface.h"
#include "ui/UIBehaviour.h"

// One product plate, shared by the real-money store and the gold and stone shops: its store type
// decides which record it shows and which callback a tap calls.
class RealStoreItemUI : public UIBehaviour {
    ENGINE_COMPONENT(RealStoreItemUI)
public:
    enum class EStoreType : int { ERealStore = 0, EStoneStore = 1, EGoldStore = 2 };
    enum class eDispType : int { Normal = 0, Desc = 1 };

    // A product of the real-money store.
    struct RealStoreInfo {
        int mIndex = 0;
        SPaymentData mPayData;
        int mVirtualCurrency = 0;
        int mAddVC = 0;
        int mSale = 0;
        int mEx1 = 0;
        int mEx2 = 0;
    };
    // A product of the gold or stone shop.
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

    RealStoreItemUI() = default;
    RealStoreItemUI(const RealStoreItemUI&) = default;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> limitText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::GameObject> iconNode;
    engine::Ref<engine::GameObject> soldOutObject;
    engine::Ref<engine::GameObject> saleMarkObject;
    engine::Ref<engine::Image> priceIcon;  // the currency of an item-shop price

    FIELDS(button, nameText, descriptionText, priceText, limitText, timeText, iconNode, soldOutObject,
           saleMarkObject, priceIcon)

    std::function<void(int, const RealStoreInfo&)> selectButtonClickDelegate;
    std::function<void(int, const ItemStoreInfo&)> selectItemStoreButtonClickDelegate;

    void SetRealStoreInfo(const RealStoreInfo& info);
    void SetItemStoreInfo(const ItemStoreInfo& info);
    const RealStoreInfo& GetRealStoreInfo() const { return mInfo; }
    const ItemStoreInfo& GetItemStoreInfo() const { return mItemStoreInfo; }
    EStoreType StoreType() const { return mStoreType; }
    // Redraws the plate from its record; the goods icon is made once per plate.
    void BtnUpdate();
    // Switches between the price and the description.
    void ChangePlateDispType();
    void SetDispType(eDispType type);
    eDispType DispType() const { return m_DispType; }
    // Taps are ignored while disabled.
    void BtnEnable(bool enable);
    void Close(std::function<void()> onEnd);
    bool IsDescriptionShown() const { return m_DispType == eDispType::Desc; }
    // The time mark of an item-shop plate on the day of `now`: the sale's weekday, its end within a
    // year either way, or nothing.
    static std::string TimeMarkText(const ItemStoreInfo& info, engine::DateTime now);

private:
    void OnSelectButtonClick();
    void Bind();
    void SetBtnInfoRealShop();
    void SetBtnInfoItemShop();

    EStoreType mStoreType = EStoreType::EStoneStore;
    RealStoreInfo mInfo;
    ItemStoreInfo mItemStoreInfo;
    eDispType m_DispType = eDispType::Normal;
    bool m_IconMade = false;
    bool m_Enabled = true;
};
