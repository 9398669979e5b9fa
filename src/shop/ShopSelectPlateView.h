/*
 * Holds the widgets of one shop plate and the names of its two animator states. It has no logic: a
 * controller instantiates it, writes the name and icon, hooks up the button and plays one of the
 * states.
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

// The parts of one shop plate of the selection screen.
class ShopSelectPlateView : public engine::Behaviour {
    ENGINE_COMPONENT(ShopSelectPlateView)
public:
    ShopSelectPlateView() = default;
    ShopSelectPlateView(const ShopSelectPlateView&) = default;

    engine::Ref<engine::Animator> animator;
    // The plate controller picks one of these two through a pointer to member, so both need to
    // keep the same type.
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Text> shopNameText;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Image> icon;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, shopNameText, selectButton, icon)
};
