/*
 * Holds the texts, images and button that show a single monster's result: its name, category,
 * rarity, element and a decide button. It has no logic of its own.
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
#include "ui/UIBehaviour.h"

class SummonResultView : public engine::Behaviour {
    ENGINE_COMPONENT(SummonResultView)
public:
    SummonResultView() = default;
    SummonResultView(const SummonResultView&) = default;

    engine::Ref<engine::Text> monsterNameText;
    engine::Ref<engine::Text> monsterCategoryText;
    engine::Ref<engine::Image> monsterRarityIconImage;
    /* The size is not fixed here and an element can be an empty reference, so check both before
       use. */
    std::vector<engine::Ref<engine::Image>> monsterRarityStarImageList;
    engine::Ref<engine::Image> monsterElementIconImage;
    engine::Ref<engine::Button> decideButton;

    FIELDS(monsterNameText, monsterCategoryText, monsterRarityIconImage, monsterRarityStarImageList,
           monsterElementIconImage, decideButton)
};
