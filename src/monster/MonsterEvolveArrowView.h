/*
 * Holds the image and the text of an arrow marker as references, without any logic.
 */
#pragma once

#include "engine/ui/Text.h"

class MonsterEvolveArrowView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterEvolveArrowView)
public:
    MonsterEvolveArrowView() = default;
    MonsterEvolveArrowView(const MonsterEvolveArrowView&) = default;

    engine::Ref<engine::Image> Arrow;
    engine::Ref<engine::Text> nowText;

    FIELDS(Arrow, nowText)
};
