/*
 * Declares the screen that turns a list of shop type numbers into tappable plates. Its owner sets
 * selectButtonClickDelegate, calls Open with the types and later Close. The scroll and the plates
 * are held as references that may be empty, so code that walks Plates() tests each one before use.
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
#include "shop/ShopSelectViewController.h"

// The selection screen: one plate per shop in a scrolling list.
class ShopSelectController : public UIBehaviour {
    ENGINE_COMPONENT(ShopSelectController)
public:
    ShopSelectController() = default;
    // Only the template paths are copied. The delegate, scroll and plates stay with the source, so
    // a copy starts unopened and makes its own list in Open.
    ShopSelectController(const ShopSelectController& other)
        : UIBehaviour(other), prefListView(other.prefListView), prefPlate(other.prefPlate) {}

    std::string prefListView = "Templates/Shop/ShopListView";
    std::string prefPlate = "Templates/Shop/ShopSelectPlate";
    FIELDS(prefListView, prefPlate)

    std::function<void(int)> selectButtonClickDelegate;

    void InitView();
    void InitPlate(const std::vector<int>& typeArray);
    void AddPlate(int index, int shopType);
    void OnSelctButtonClick(int shopType);
    void Open(const std::vector<int>& typeArray, std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    const std::vector<engine::Ref<ShopSelectPlateViewController>>& Plates() const { return m_Plates; }

private:
    engine::Ref<ScrollRectSeparator> m_Scroll;
    // Both values are fallbacks until InitView reads the list view's own.
    float m_TopY = 20.0f;
    float m_Interval = 240.0f;
    std::vector<engine::Ref<ShopSelectPlateViewController>> m_Plates;
};
