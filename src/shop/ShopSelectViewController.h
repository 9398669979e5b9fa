/*
 * Declares a component that uses the same view type and template path as the real plate but keeps
 * no shop type. The selection screen finds it by component type among its list's children, not
 * through Plates(), and calls only its Close.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "frame/Util.h"
#include "ui/UIBehaviour.h"

class HomeTopController;
class HomeBottomController;
class HomeMenuBGController;
class ItemExchangeController;
class MonsterMenuBGController;
class RingShopController;
class ScrollRectSeparator;
#include "shop/ShopSelectPlateView.h"
#include "shop/ShopSelectPlateViewController.h"

// A plate's smaller twin without a shop of its own: its button leads nowhere. The selection
// screen closes any it finds in its list.
class ShopSelectViewController : public UIBehaviour {
    ENGINE_COMPONENT(ShopSelectViewController)
public:
    ShopSelectViewController() = default;
    // As with the plate, the copy takes the template path and leaves the delegate and view behind.
    ShopSelectViewController(const ShopSelectViewController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Shop/ShopSelectPlateView";
    FIELDS(prefView)

    std::function<void(int)> selectButtonClickDelegate;

    void Open(std::function<void()> onOpenAnimationEnd);
    void Close(std::function<void()> onCloseAnimationEnd);
    // The empty body means that a call here does not reach selectButtonClickDelegate, even when
    // one is set.
    void OnSelectButtonClick() {}
    ShopSelectPlateView* View() const { return m_View.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<ShopSelectPlateView> m_View;
};
