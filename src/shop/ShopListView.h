#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "ui/ScrollRectSeparator.h"

// The parts of a product list screen: its scrolling list with the row layout.
class ShopListView : public engine::Behaviour {
    ENGINE_COMPONENT(ShopListView)
public:
    ShopListView() = default;
    ShopListView(const ShopListView&) = default;

    engine::Ref<ScrollRectSeparator> scrollRect;
    float infoPlateTopY = 20.0f;
    float infoPlateInterval = 240.0f;
    engine::Ref<engine::GameObject> emptyRoot;

    FIELDS(scrollRect, infoPlateTopY, infoPlateInterval, emptyRoot)
};
