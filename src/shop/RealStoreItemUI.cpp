/*
 * Fills and redraws one product plate and passes its taps on. Each setter stores its record and
 * store type, then binds the button and redraws, in that order because the redraw picks its layout
 * by type. Both layouts write their texts and icons first and end in SetDispType, which settles
 * what is visible for the current price or description view and whether the button can be pressed.
 * The enabled flag and the view outlive a redraw, so new data does not reset them.
 */
#include "shop/RealStoreItemUI.h"

#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"
#include "ui/ViewParts.h"

namespace {

const std::string& Text(std::string_view key) {
    return TextManager::GetText(key);
}

// An item-shop record with this mShopType makes a stone plate; any other value makes a gold one.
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

// Checks the plate's own state as well as relying on the button's interactable flag. Real-money
// plates branch off before the limit check, since mLimit belongs to the item-shop record and says
// nothing about them.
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
    // SetDispType leaves the limit and sold-out parts alone on a real-money plate, so they have to
    // be hidden here.
    view_parts::Show(limitText, false);
    view_parts::Show(timeText, false);
    view_parts::Show(soldOutObject, false);
    // The sale mark is never taken back once shown.
    if (mInfo.mSale != 0) view_parts::Show(saleMarkObject, true);
    if (!m_IconMade)
        if (engine::GameObject* node = iconNode.Get())
            if (UIFactory* factory = UIFactory::Instance())
                if (auto* image = node->GetComponent<engine::Image>()) {
                    // Set once node, factory and image are all found, so a redraw that lacked one
                    // of them tries again later. A null sprite still counts as made and leaves the
                    // node hidden.
                    m_IconMade = true;
                    image->sprite = factory->GetShopPayIconSprite(eShopPayIconType::Stone);
                    node->SetActive(image->sprite != nullptr);
                }
    SetDispType(m_DispType);
}

std::string RealStoreItemUI::TimeMarkText(const ItemStoreInfo& info, engine::DateTime now) {
    static constexpr std::string_view kDays[] = {
        AllText::ShopWeekSun, AllText::ShopWeekMon, AllText::ShopWeekTue, AllText::ShopWeekWed,
        AllText::ShopWeekThu, AllText::ShopWeekFri, AllText::ShopWeekSat};
    // Values 0 to 6 count from Sunday, so 3 gives the Wednesday text; 7 asks for the end date
    // instead, and any other value gives no mark.
    if (info.mWeek >= 0 && info.mWeek < 7) return Text(kDays[info.mWeek]);
    if (info.mWeek != 7) return {};
    // Whole days from today's midnight; an end further than a year either way is no date to show.
    const int days = (info.mEndDate - now.Date()).Days();
    // Both limits still show a date: 364 days ahead is written, 365 gives an empty string. An end
    // 3 days past is written too.
    if (days < -364 || days > 364) return {};
    return engine::Format(Text(AllText::ShopDateTime), info.mEndDate.Month(), info.mEndDate.Day(),
                          info.mEndDate.Hour(), info.mEndDate.Minute());
}

void RealStoreItemUI::SetBtnInfoItemShop() {
    const ItemStoreInfo& info = mItemStoreInfo;
    view_parts::Write(nameText, info.mName);
    view_parts::Write(descriptionText, info.mDescription);
    // The number as it stands; the currency icon beside it says what it is paid in.
    view_parts::Write(priceText, std::to_string(info.mPrice));
    // With no limit or none left the old text stays in place, which does no harm because
    // SetDispType hides it below.
    if (info.mLimit > 0)
        view_parts::Write(limitText, engine::Format(Text(AllText::ShopLimitNum), info.mLimit));
    if (engine::GameObject* soldOut = soldOutObject.Get())
        if (auto* text = soldOut->GetComponentInChildren<engine::Text>(true))
            text->text = Text(AllText::ShopFin);
    view_parts::Show(saleMarkObject, info.mSale != 0);
    const std::string time = TimeMarkText(info, GlobalMgr::GetNow());
    view_parts::Write(timeText, time);
    view_parts::Show(timeText, !time.empty());
    // A stone plate keeps whatever currency sprite its icon already has.
    if (mStoreType == EStoreType::EGoldStore)
        if (engine::Image* icon = priceIcon.Get())
            if (UIFactory* factory = UIFactory::Instance())
                icon->sprite = factory->GetShopPayIconSprite(eShopPayIconType::Gold);
    if (!m_IconMade)
        if (engine::GameObject* node = iconNode.Get())
            if (UIFactory* factory = UIFactory::Instance()) {
                // Marked before the icon is built, so a null result is not tried again, while a
                // missing node or factory is.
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

// Decides visibility from the record as well as the view, so it must run after the record or store
// type changes; both layouts call it last.
void RealStoreItemUI::SetDispType(eDispType type) {
    m_DispType = type;
    const bool real = mStoreType == EStoreType::ERealStore;
    const bool desc = type == eDispType::Desc;
    // A real-money plate shows its description in both views; there the switch only takes the
    // price away.
    view_parts::Show(descriptionText, desc || real);
    view_parts::Show(priceText, !desc);
    if (engine::Image* icon = priceIcon.Get()) icon->gameObject()->SetActive(!desc);
    // In the normal view a limit of 3 shows the limit text, 0 shows the sold-out part and -1 shows
    // neither; the description view hides both.
    if (!real) {
        view_parts::Show(limitText, !desc && mItemStoreInfo.mLimit > 0);
        view_parts::Show(soldOutObject, !desc && mItemStoreInfo.mLimit == 0);
    }
    // Keep this condition in step with BtnEnable, which sets the same flag without a redraw.
    if (button) button->interactable = m_Enabled && (real || mItemStoreInfo.mLimit != 0);
}

// The flag is stored so that later redraws apply it again. Enabling a sold-out item-shop plate
// still leaves its button off.
void RealStoreItemUI::BtnEnable(bool enable) {
    m_Enabled = enable;
    if (button)
        button->interactable = enable && (mStoreType == EStoreType::ERealStore || mItemStoreInfo.mLimit != 0);
}

// Calls onEnd at once, before returning, and leaves the plate as it is; an empty onEnd is allowed.
void RealStoreItemUI::Close(std::function<void()> onEnd) {
    if (onEnd) onEnd();
}
