/*
 * Gathers the widgets of one product row, together with the names of its opening and closing
 * animator states, as public members without logic, so that whoever holds the view fills the row
 * through them.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/ObjectInfo.h"
#include "shop/ItemExchangeMasterInfo.h"
#include "shop/RingShopMasterInfo.h"
#include "ui/UIBehaviour.h"

// The parts of one product row of the ring shop and the item exchange.
class ItemShopListView : public engine::Behaviour {
    ENGINE_COMPONENT(ItemShopListView)
public:
    ItemShopListView() = default;
    // Copies each member as it stands, unlike the controller's copy constructor, which takes over
    // just its template path.
    ItemShopListView(const ItemShopListView&) = default;

    engine::Ref<engine::Animator> animator;
    // These two are plain text, so nothing at compile time ties them to the states the animator
    // really has.
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> titleNumText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> iconNumText;
    engine::Ref<engine::GameObject> priceObject;
    // A price has a second place in descButtonPriceText and descButtonPriceIcon, so a change to
    // how prices look has to consider both.
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> priceIcon;
    engine::Ref<engine::GameObject> stockObject;
    engine::Ref<engine::Text> stockText;
    engine::Ref<engine::GameObject> outofStockObject;
    engine::Ref<engine::Text> outofStockText;
    engine::Ref<engine::GameObject> timeLimitObject;
    engine::Ref<engine::Text> timeLimitText;
    engine::Ref<engine::GameObject> itemIconNodeObject;
    engine::Ref<engine::GameObject> itemIconView;
    engine::Ref<engine::GameObject> descButtonObject;
    engine::Ref<engine::Button> descButtonButton;
    engine::Ref<engine::Text> descButtonText;
    engine::Ref<engine::Text> descButtonPriceText;
    engine::Ref<engine::Image> descButtonPriceIcon;
    engine::Ref<engine::GameObject> newMarkObject;
    engine::Ref<engine::GameObject> saleMarkObject;

    // Repeats each data member declared above; a new member has to be added here too, or FIELDS
    // does not cover it.
    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, selectButton, titleText, titleNumText,
           descriptionText, iconNumText, priceObject, priceText, priceIcon, stockObject, stockText,
           outofStockObject, outofStockText, timeLimitObject, timeLimitText, itemIconNodeObject, itemIconView,
           descButtonObject, descButtonButton, descButtonText, descButtonPriceText, descButtonPriceIcon,
           newMarkObject, saleMarkObject)
};
