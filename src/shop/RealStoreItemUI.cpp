#include "shop/RealStoreItemUI.h"

#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"
#include "ui/ViewParts.h"

namespace {

const std::string& Text(std::string_view key) {
    return TextManager::GetText(key);
}

constexpr int kStoneShop = 0;

}  // namespace

void RealStoreItemUI::SetRealStoreInfo(const RealStoreInfo& info) {
    mInfo = info;
    mStoreType = EStoreType::ERealStore;
    Bind();
    BtnUpdate();
}

void RealStoreItemUI::SetItemStoreInfo(const ItemStoreInfo& info) {
    mItemStoreInfo = info;
    mStoreType = info.mShopType == kStoneShop ? EStoreType::EStoneStore : EStoreType::EGoldStore;
    Bind();
    BtnUpdate();
}

void RealStoreItemUI::Bind() {
    UIUtil::SetButtonClickListener(button.Get(),
                                   engine::IfAlive(this, &RealStoreItemUI::OnSelectButtonClick));
}

void RealStoreItemUI::OnSelectButtonClick() {
    if (!m_Enabled) return;
    if (mStoreType == EStoreType::ERealStore) {
        if (selectButtonClickDelegate) selectButtonClickDelegate(mInfo.mIndex, mInfo);
        return;
    }
    // A sold-out plate refuses taps.
    if (mItemStoreInfo.mLimit == 0) return;
    if (selectItemStoreButtonClickDelegate)
        selectItemStoreButtonClickDelegate(mItemStoreInfo.mIndex, mItemStoreInfo);
}

void RealStoreItemUI::BtnUpdate() {
    if (mStoreType == EStoreType::ERealStore)
        SetBtnInfoRealShop();
    else
        SetBtnInfoItemShop();
}

void RealStoreItemUI::SetBtnInfoRealShop() {
    view_parts::Write(nameText, mInfo.mPayData.itemname);
    view_parts::Write(descriptionText, mInfo.mPayData.description);
    view_parts::Write(priceText,
                      engine::Format(Text(AllText::CommonCurrencyFormat), mInfo.mPayData.price_value));
    view_parts::Show(limitText, false);
    view_parts::Show(timeText, false);
    view_parts::Show(soldOutObject, false);
    // The sale mark is never taken back once shown.
    if (mInfo.mSale != 0) view_parts::Show(saleMarkObject, true);
    if (!m_IconMade)
        if (engine::GameObject* node = iconNode.Get())
            if (UIFactory* factory = UIFactory::Instance())
                if (auto* image = node->GetComponent<engine::Image>()) {
                    m_IconMade = true;
                    image->sprite = factory->GetShopPayIconSprite(eShopPayIconType::Stone);
                    node->SetActive(image->sprite != nullptr);
                }
    SetDispType(m_DispType);
}

void RealStoreItemUI::SetBtnInfoItemShop() {
    const ItemStoreInfo& info = mItemStoreInfo;
    view_parts::Write(nameText, info.mName);
    view_parts::Write(descriptionText, info.mDescription);
    const bool stone = mStoreType == EStoreType::EStoneStore;
    view_parts::Write(
        priceText,
        engine::Format(Text(stone ? AllText::CommonRMFormat : AllText::CommonGMFormat), info.mPrice));
    if (info.mLimit > 0)
        view_parts::Write(limitText, engine::Format(Text(AllText::ItemExchange_RestTimes), info.mLimit));
    view_parts::Show(saleMarkObject, info.mSale != 0);
    if (info.mWeek == 7)
        view_parts::Write(
            timeText, engine::Format(Text(AllText::ShopDateTime), info.mEndDate.Month(), info.mEndDate.Day(),
                                     info.mEndDate.Hour(), info.mEndDate.Minute()));
    if (!m_IconMade)
        if (engine::GameObject* node = iconNode.Get())
            if (UIFactory* factory = UIFactory::Instance()) {
                m_IconMade = true;
                if (engine::GameObject* icon = factory->MakeObjectIcon(
                        static_cast<eObjectType>(info.mCategory), info.mProductID, nullptr, nullptr))
                    icon->transform()->SetParent(node->transform(), false);
            }
    SetDispType(m_DispType);
}

void RealStoreItemUI::ChangePlateDispType() {
    SetDispType(m_DispType == eDispType::Normal ? eDispType::Desc : eDispType::Normal);
}

void RealStoreItemUI::SetDispType(eDispType type) {
    m_DispType = type;
    const bool real = mStoreType == EStoreType::ERealStore;
    const bool desc = type == eDispType::Desc;
    view_parts::Show(descriptionText, desc || real);
    view_parts::Show(priceText, !desc);
    if (!real) {
        view_parts::Show(limitText, !desc && mItemStoreInfo.mLimit > 0);
        view_parts::Show(soldOutObject, !desc && mItemStoreInfo.mLimit == 0);
    }
    if (button) button->interactable = m_Enabled && (real || mItemStoreInfo.mLimit != 0);
}

void RealStoreItemUI::BtnEnable(bool enable) {
    m_Enabled = enable;
    if (button)
        button->interactable = enable && (mStoreType == EStoreType::ERealStore || mItemStoreInfo.mLimit != 0);
}

void RealStoreItemUI::Close(std::function<void()> onEnd) {
    if (onEnd) onEnd();
}
