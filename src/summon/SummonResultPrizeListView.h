/*
 * Collects the parts of one prize entry: name, icon, monster category and stars, additional skill
 * and count. It has no logic; SummonResultMonsterListController refers to one through its view
 * member. The result window uses a single entry template for monsters and items alike, so a layout
 * change there affects both kinds.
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
#include "summon/SummonResultPassiveSkillView.h"
#include "summon/SummonResultPrizeData.h"
#include "summon/SummonResultView.h"
#include "ui/UIBehaviour.h"

class SummonResultPrizeListView : public engine::Behaviour {
    ENGINE_COMPONENT(SummonResultPrizeListView)
public:
    SummonResultPrizeListView() = default;
    SummonResultPrizeListView(const SummonResultPrizeListView&) = default;

    engine::Ref<engine::Text> prizeNameText;
    engine::Ref<engine::GameObject> prizeIconRoot;
    engine::Ref<engine::GameObject> monsterCategoryRoot;
    engine::Ref<engine::Text> monsterCategoryText;
    engine::Ref<engine::GameObject> monsterRarityStarRoot;
    /* One reference per star image; the length comes from the template's data, so code walking the
       list should go by its size. */
    std::vector<engine::Ref<engine::Image>> monsterRarityStarImageList;
    /* The root and the two backgrounds are separate objects, so each can be switched without
       touching the others. */
    engine::Ref<engine::GameObject> additionalPassiveSkillRoot;
    engine::Ref<engine::GameObject> additionalPassiveSkillBGRoot;
    engine::Ref<engine::GameObject> bigWinAdditionalPassiveSkillBGRoot;
    engine::Ref<engine::Text> additionalPassiveSkillText;
    engine::Ref<engine::GameObject> prizeNumRoot;
    engine::Ref<engine::Text> prizeNumText;

    FIELDS(prizeNameText, prizeIconRoot, monsterCategoryRoot, monsterCategoryText, monsterRarityStarRoot,
           monsterRarityStarImageList, additionalPassiveSkillRoot, additionalPassiveSkillBGRoot,
           bigWinAdditionalPassiveSkillBGRoot, additionalPassiveSkillText, prizeNumRoot, prizeNumText)
};
