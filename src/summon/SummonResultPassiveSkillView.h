/*
 * Gives a component references to a name text and a description text, and has no behaviour of its
 * own.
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
#include "summon/SummonResultPrizeData.h"
#include "summon/SummonResultView.h"
#include "ui/UIBehaviour.h"

class SummonResultPassiveSkillView : public engine::Behaviour {
    ENGINE_COMPONENT(SummonResultPassiveSkillView)
public:
    SummonResultPassiveSkillView() = default;
    SummonResultPassiveSkillView(const SummonResultPassiveSkillView&) = default;

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    /* Both references are listed here; one added to the class needs its own entry to be handled
       with them. */
    FIELDS(nameText, descriptionText)
};
