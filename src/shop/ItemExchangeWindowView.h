/*
 * Gives the quantity window's controller its references to the parts of the template. There is no
 * logic here: the controller writes the texts, sets the button listeners and fills the nodes.
 * FIELDS names every member again, so the two lists should be changed together.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "shop/ItemExchangeMasterInfo.h"
#include "ui/UIBehaviour.h"

class ItemShopListView;
class UICount;

// The parts of the exchange quantity window.
class ItemExchangeWindowView : public engine::Behaviour {
    ENGINE_COMPONENT(ItemExchangeWindowView)
public:
    ItemExchangeWindowView() = default;
    ItemExchangeWindowView(const ItemExchangeWindowView&) = default;

    engine::Ref<engine::Animator> animator;
    // State names that the controller's Open and Close pass on with the animator; without an
    // animator they go unused.
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> closeButtonText;
    engine::Ref<engine::Button> exchangeButton;
    engine::Ref<engine::Text> exchangeButtonText;
    engine::Ref<engine::Text> payItemNameText;
    engine::Ref<engine::Text> itemBuyNumTitleText;
    engine::Ref<engine::Text> itemBuyNumText;
    engine::Ref<engine::Text> itemStockNumTitleText;
    // Shows the largest count possible now, after holdings, limit and free room, not just the
    // exchanges left.
    engine::Ref<engine::Text> itemStockNumText;
    engine::Ref<engine::Text> itemPayNumTitleText;
    engine::Ref<engine::Text> itemPayNumText;
    engine::Ref<engine::Text> itemHasNumTitleText;
    engine::Ref<engine::Text> itemHasNumText;
    // Parent for the product plate, which the controller creates from the shop list's row
    // template.
    engine::Ref<engine::GameObject> productPlateNode;
    engine::Ref<engine::GameObject> itemIconNode;
    // The controller puts a UICount on this object and on the minus one to track presses.
    engine::Ref<engine::GameObject> plusButtonObject;
    engine::Ref<engine::GameObject> minusButtonObject;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, closeButton, closeButtonText,
           exchangeButton, exchangeButtonText, payItemNameText, itemBuyNumTitleText, itemBuyNumText,
           itemStockNumTitleText, itemStockNumText, itemPayNumTitleText, itemPayNumText, itemHasNumTitleText,
           itemHasNumText, productPlateNode, itemIconNode, plusButtonObject, minusButtonObject)
};
