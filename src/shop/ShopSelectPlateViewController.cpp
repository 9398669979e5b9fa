/*
 * Runs one shop plate: Init makes the view and fills it, a tap reports the stored shop type, and
 * Open and Close each play a state of the view's animator. All of them share m_View, and each
 * copes with its being empty.
 */
#include "shop/ShopSelectPlateViewController.h"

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

// Plays one of a plate's states on its owner and calls back at its end; a plate without a view or
// animator calls back at once.
template <class Member>
void PlayPlateState(engine::Behaviour& owner, ShopSelectPlateView* view, Member state,
                    std::function<void()> done) {
    if (!view || !view->animator) {
        // Calling an empty std::function throws, and the selection screen passes nullptr as its
        // callback, hence the test.
        if (done) done();
        return;
    }
    // The state name is read through the member pointer only once the view is known to exist. This
    // is why Open and Close pass a pointer to member and not the string, which they could not read
    // from an empty m_View.
    owner.StartRoutine(UIUtil::PlayAnimationAndWaitEnd(view->animator, view->*state, std::move(done)));
}

}  // namespace

// ---- selection plates

void ShopSelectPlateViewController::Init(const std::string& shopName, int shopIconType, int shopType) {
    // The view is made once; a later Init reuses it and only renews the type, text, icon and
    // listener.
    if (!m_View)
        if (engine::GameObject* go = engine::Template::Instantiate(prefView, transform()))
            m_View = go->GetComponent<ShopSelectPlateView>();
    // Stored ahead of the view test, so ShopType() is right even when the template gives no view.
    m_ShopType = shopType;
    ShopSelectPlateView* view = m_View.Get();
    if (!view) return;
    view_parts::Write(view->shopNameText, shopName);
    if (engine::Image* icon = view->icon.Get())
        if (UIFactory* factory = UIFactory::Instance())
            icon->sprite = factory->GetMenuIndexIconSprite(static_cast<eMenuIndexIconType>(shopIconType));
    UIUtil::SetButtonClickListener(
        view->selectButton.Get(), engine::IfAlive(this, &ShopSelectPlateViewController::OnSelectButtonClick));
}

void ShopSelectPlateViewController::OnSelectButtonClick() {
    if (selectButtonClickDelegate) selectButtonClickDelegate(m_ShopType);
}

void ShopSelectPlateViewController::SetText(const std::string& text) {
    if (ShopSelectPlateView* view = m_View.Get()) view_parts::Write(view->shopNameText, text);
}

void ShopSelectPlateViewController::Open(std::function<void()> onOpenAnimationEnd) {
    PlayPlateState(*this, m_View.Get(), &ShopSelectPlateView::openAnimatorStateName,
                   std::move(onOpenAnimationEnd));
}

void ShopSelectPlateViewController::Close(std::function<void()> onCloseAnimationEnd) {
    PlayPlateState(*this, m_View.Get(), &ShopSelectPlateView::closeAnimatorStateName,
                   std::move(onCloseAnimationEnd));
}
