/*
 * Holds the references and state names that SummonResultMonsterWindowController needs from the
 * window template, with no logic of its own.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "summon/SummonResultItemListController.h"
#include "summon/SummonResultMonsterListController.h"
#include "summon/SummonResultPassiveSkillView.h"
#include "summon/SummonResultPrizeData.h"
#include "summon/SummonResultPrizeListView.h"
#include "summon/SummonResultView.h"
#include "ui/UIBehaviour.h"

class SummonResultMonsterWindowView : public engine::Behaviour {
    ENGINE_COMPONENT(SummonResultMonsterWindowView)
public:
    SummonResultMonsterWindowView() = default;
    SummonResultMonsterWindowView(const SummonResultMonsterWindowView&) = default;

    engine::Ref<engine::Animator> animator;
    /* Open passes this name to the view animation together with the animator, and Close does the
       same with closeStateName. */
    std::string openStateName = "window_in";
    std::string closeStateName = "window_out";
    engine::Ref<engine::Text> titleText;
    /* Its content is the parent of the prize entries; without it they land under the controller. */
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Button> decideButton;

    FIELDS(animator, openStateName, closeStateName, titleText, scrollRect, decideButton)
};
