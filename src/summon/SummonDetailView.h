/*
 * Holds the references to the widgets of the summon detail panel, plus the names of its two
 * animation states, and has no logic of its own. SummonDetailController instantiates it from a
 * template, wires the buttons and writes the texts and sprites. One view serves both the stone and
 * the ring mode.
 */
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/UIBehaviour.h"

class SummonDetailView : public engine::Behaviour {
    ENGINE_COMPONENT(SummonDetailView)
public:
    SummonDetailView() = default;
    SummonDetailView(const SummonDetailView&) = default;

    engine::Ref<engine::Animator> animator;
    /* The controller passes these names along with the animator when it opens or closes the panel,
       so they must match states of that animator. */
    std::string openStateName = "window_in";
    std::string closeStateName = "window_out";
    engine::Ref<engine::Text> monsterNameText;
    engine::Ref<engine::Image> monsterElementImage;
    engine::Ref<engine::Image> monsterRarityImage;
    /* Ordered from the lowest star up: the controller enables the images from index 0 through the
       monster's rarity value, and skips empty references. */
    std::vector<engine::Ref<engine::Image>> monsterRarityStarImageList;
    engine::Ref<engine::Image> monsterImage;
    /* In this pair and the cost pair below, the name ending in Text is the fixed caption from the
       text table, and the other is the monster's number. */
    engine::Ref<engine::Text> monsterMaxLevelText;
    engine::Ref<engine::Text> monsterMaxLevel;
    engine::Ref<engine::Text> monsterCostText;
    engine::Ref<engine::Text> monsterCost;
    engine::Ref<engine::GameObject> activeSkillInfoRoot;
    engine::Ref<engine::Image> activeSkillIconImage;
    engine::Ref<engine::Text> activeSkillNameText;
    engine::Ref<engine::Text> activeSkillDescriptionText;
    engine::Ref<engine::GameObject> passiveSkillInfoRoot;
    engine::Ref<engine::Text> passiveSkillNameText;
    engine::Ref<engine::Text> passiveSkillDescriptionText;
    engine::Ref<engine::Button> monsterDetailButton;
    engine::Ref<engine::Button> prevMonsterButton;
    engine::Ref<engine::Button> nextMonsterButton;
    engine::Ref<engine::Button> summonDecideButton;
    engine::Ref<engine::Text> summonPriceText;
    engine::Ref<engine::Button> buyRMButton;
    engine::Ref<engine::Button> openInfoWebButton;
    /* The caption of the ring count, written in ring mode only; the count itself goes into the
       next field through SetRing. */
    engine::Ref<engine::Text> ringShopNumName;
    engine::Ref<engine::Text> ringShopNum;

    /* Names every field above in order of declaration. A field added to the class is not included
       here by itself. */
    FIELDS(animator, openStateName, closeStateName, monsterNameText, monsterElementImage, monsterRarityImage,
           monsterRarityStarImageList, monsterImage, monsterMaxLevelText, monsterMaxLevel, monsterCostText,
           monsterCost, activeSkillInfoRoot, activeSkillIconImage, activeSkillNameText,
           activeSkillDescriptionText, passiveSkillInfoRoot, passiveSkillNameText,
           passiveSkillDescriptionText, monsterDetailButton, prevMonsterButton, nextMonsterButton,
           summonDecideButton, summonPriceText, buyRMButton, openInfoWebButton, ringShopNumName, ringShopNum)
};
