/*
 * Holds the parts of a summon count button. One template serves both counts: the controller
 * creates it twice and shows the parts that fit each count.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "summon/SummonMasterInfo.h"
#include "ui/UIBehaviour.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

// One of the two count buttons of the type select.
class SummonTypeSelectButtonView : public engine::Behaviour {
    ENGINE_COMPONENT(SummonTypeSelectButtonView)
public:
    SummonTypeSelectButtonView() = default;
    SummonTypeSelectButtonView(const SummonTypeSelectButtonView&) = default;

    // Exactly one of the two backgrounds is meant to show. The eleven-pack button uses this one
    // and its caption image, the single button uses singleBGImage.
    engine::Ref<engine::Image> elevenPackBGImage;
    engine::Ref<engine::Image> singleBGImage;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Image> elevenPackButtonCaptionImage;
    // Written by SetSummonInfo, which can run again for another summon on the same button.
    engine::Ref<engine::Text> priceText;

    FIELDS(elevenPackBGImage, singleBGImage, descriptionText, selectButton, elevenPackButtonCaptionImage,
           priceText)
};
