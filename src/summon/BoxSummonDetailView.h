/*
 * Holds the widgets and animation state names of the box summon detail, without logic of its own.
 * BoxSummonDetailController finds this component on the instantiated template and does the writing
 * and wiring.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/UIBehaviour.h"

class BoxSummonDetailView : public engine::Behaviour {
    ENGINE_COMPONENT(BoxSummonDetailView)
public:
    /* Pairs a draw button with its price text; the single and the multiple draw share this shape. */
    struct SummonButtonView {
        engine::Ref<engine::Button> decideButton;
        engine::Ref<engine::Text> priceText;
        FIELDS(decideButton, priceText)
    };

    BoxSummonDetailView() = default;
    BoxSummonDetailView(const BoxSummonDetailView&) = default;

    engine::Ref<engine::Animator> animator;
    /* Open and Close pass these state names to PlayViewAnimation together with animator, so they
       must match states of that animator. */
    std::string openStateName = "window_in";
    std::string closeStateName = "window_out";
    /* Its active flag carries meaning: the controller assigns a loaded sprite only while this
       object is inactive. */
    engine::Ref<engine::Image> eventImage;
    engine::Ref<engine::Text> eventEndTimeText;
    engine::Ref<engine::Button> eventDetailButton;
    engine::Ref<engine::Text> restPrizeNumText;
    SummonButtonView singleSummonButtonView;
    SummonButtonView multipleSummonButtonView;
    engine::Ref<engine::Button> resetPrizeButton;
    engine::Ref<engine::Button> showPrizeButton;
    engine::Ref<engine::Button> openInfoWebButton;

    FIELDS(animator, openStateName, closeStateName, eventImage, eventEndTimeText, eventDetailButton,
           restPrizeNumText, singleSummonButtonView, multipleSummonButtonView, resetPrizeButton,
           showPrizeButton, openInfoWebButton)
};
