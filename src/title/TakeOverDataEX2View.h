/*
 * Binds a page whose input rows are a list, so one class can serve pages with different numbers of
 * inputs, beside fixed parts for the guide and the reissue button.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "title/TakeOverRows.h"
#include "ui/UIBehaviour.h"

#include "title/TakeOverData4View.h"
#include "title/TakeOverData5View.h"
#include "title/TakeOverData6View.h"
#include "title/TakeOverDataEX1View.h"

// Take-over and password change: titled input rows and the reissue button.
class TakeOverDataEX2View : public engine::Behaviour {
    ENGINE_COMPONENT(TakeOverDataEX2View)
public:
    TakeOverDataEX2View() = default;
    TakeOverDataEX2View(const TakeOverDataEX2View&) = default;
    // Starts empty; each element pairs a title with its input field, so check the size before
    // indexing.
    std::vector<TakeOverTextInputUI> textInputUIList;
    engine::Ref<engine::Text> guideText;
    engine::Ref<engine::Button> reissueButton;
    engine::Ref<engine::Text> reissueButtonText;
    engine::Ref<engine::Text> reissueGuideText;
    FIELDS(textInputUIList, guideText, reissueButton, reissueButtonText, reissueGuideText)
};
