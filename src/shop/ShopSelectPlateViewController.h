/*
 * Declares the controller of a single plate. Init goes first, since it makes the view the other
 * calls work on: before it, SetText does nothing, and Open and Close just run their callback. The
 * owner sets selectButtonClickDelegate to learn of taps.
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

// One shop plate: reports its shop type when tapped.
class ShopSelectPlateViewController : public UIBehaviour {
    ENGINE_COMPONENT(ShopSelectPlateViewController)
public:
    ShopSelectPlateViewController() = default;
    // Copies the template path alone, so a copy has no delegate, no view and shop type 0 until it
    // is set up itself.
    ShopSelectPlateViewController(const ShopSelectPlateViewController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Shop/ShopSelectPlateView";
    FIELDS(prefView)

    std::function<void(int)> selectButtonClickDelegate;

    void Init(const std::string& shopName, int shopIconType, int shopType);
    void Open(std::function<void()> onOpenAnimationEnd);
    void Close(std::function<void()> onCloseAnimationEnd);
    void SetText(const std::string& text);
    void OnSelectButtonClick();
    int ShopType() const { return m_ShopType; }
    // Null until Init has made a view, so callers test it.
    ShopSelectPlateView* View() const { return m_View.Get(); }

private:
    engine::Ref<ShopSelectPlateView> m_View;
    int m_ShopType = 0;
};
