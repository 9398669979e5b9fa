/*
 * Holds the references through which the monster status window reaches its texts, images, buttons
 * and sub-views. There is no logic here: the class is a plain set of public members, and the
 * controller that holds a reference to it decides what they show. Parts that appear several times,
 * such as pages, stars, skill rows and equipment slots, are kept in vectors, so their position in
 * the vector is their slot number.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "monster/MonsterActiveSkillView.h"
#include "monster/MonsterBattleView.h"
#include "monster/MonsterEquipmentView.h"
#include "monster/MonsterOtherStatusView.h"
#include "monster/MonsterPassiveSkillView.h"
#include "monster/MonsterStatusView.h"

// The parts of the monster status window.
class MonsterCompositionWindowAView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterCompositionWindowAView)
public:
    MonsterCompositionWindowAView() = default;
    // A plain memberwise copy is enough because no member is a unique_ptr. The controller differs:
    // its copy constructor leaves out everything but the base and the template path.
    MonsterCompositionWindowAView(const MonsterCompositionWindowAView&) = default;

    engine::Ref<engine::Animator> animator;
    // These two are plain strings, so the compiler cannot check them against the animator's
    // states. Renaming a state means changing the text here or in the stored data as well.
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> guideText;
    engine::Ref<engine::GameObject> monsterCategoryRoot;
    engine::Ref<engine::Text> monsterCategoryNameText;
    engine::Ref<engine::GameObject> personalityRoot;
    engine::Ref<engine::Text> personalityNameText;
    // One root for each page, five in all, matching Num in eMonsterCompositionWindowAInfoMode. The
    // order has to follow that enum: entry 0 is for Status and entry 4 for Equipment. The type is
    // spelled out twice because a default member initializer cannot take a bare size in
    // parentheses.
    std::vector<engine::Ref<engine::GameObject>> infoRootList =
        std::vector<engine::Ref<engine::GameObject>>(5);
    engine::Ref<engine::Text> statusNextExpText;
    // Seven separate members of one type instead of a vector, so each value is picked by name and
    // there is no order to keep.
    MonsterStatusView statusHPView, statusAPView, statusAtkView, statusDefView, statusSpdView, statusWisView,
        statusGutView;
    engine::Ref<engine::GameObject> statusExpBarRoot;
    engine::Ref<engine::Image> statusExpBarImage;
    engine::Ref<engine::Image> statusExpBarMaxImage;
    engine::Ref<engine::GameObject> compositionInfoRoot;
    engine::Ref<engine::Transform> monsterIconRoot;
    engine::Ref<engine::Text> monsterNotesText;
    engine::Ref<engine::GameObject> lvAndRareRoot;
    engine::Ref<engine::Text> maxLevelText;
    engine::Ref<engine::Image> elementImage;
    engine::Ref<engine::Image> rarityImage;
    // Starts with six empty references, so the size alone does not show that an image is there;
    // each entry needs its own check before use.
    std::vector<engine::Ref<engine::Image>> rarityStarIconImageList =
        std::vector<engine::Ref<engine::Image>>(6);
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::GameObject> evolutionRoot;
    engine::Ref<engine::Text> afterMonsterCostText;
    engine::Ref<engine::Text> movePowerText;
    engine::Ref<engine::GameObject> moveObj;
    engine::Ref<engine::Text> nutsEatNumberText;
    engine::Ref<engine::GameObject> limitOverCountRoot;
    engine::Ref<engine::Text> limitOverCountText;
    MonsterOtherStatusView otherStatus;
    engine::Ref<engine::Text> acquirableSkillText;
    MonsterBattleView battleView;
    // Six default-built rows exist from the start, before anything is assigned to them. Stored
    // data may bring another length, so the vector's size is a better loop bound than a fixed six.
    std::vector<MonsterActiveSkillView> activeSkillViewList = std::vector<MonsterActiveSkillView>(6);
    engine::Ref<engine::Button> activeSkillInfoButton;
    // Sized apart from the active skill rows. Both start at six, but nothing ties the two lengths
    // together.
    std::vector<MonsterPassiveSkillView> passiveSkillViewList = std::vector<MonsterPassiveSkillView>(6);
    engine::Ref<engine::Button> passiveSkillInfoButton;
    // Three slots by default, numbered 0 to 2.
    std::vector<MonsterEquipmentView> equipmentViewList = std::vector<MonsterEquipmentView>(3);

    // Names every data member declared above. A member added to the class has to be added here too
    // if it is to be handled like the rest.
    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, titleText, guideText, monsterCategoryRoot,
           monsterCategoryNameText, personalityRoot, personalityNameText, infoRootList, statusNextExpText,
           statusHPView, statusAPView, statusAtkView, statusDefView, statusSpdView, statusWisView,
           statusGutView, statusExpBarRoot, statusExpBarImage, statusExpBarMaxImage, compositionInfoRoot,
           monsterIconRoot, monsterNotesText, lvAndRareRoot, maxLevelText, elementImage, rarityImage,
           rarityStarIconImageList, costText, evolutionRoot, afterMonsterCostText, movePowerText, moveObj,
           nutsEatNumberText, limitOverCountRoot, limitOverCountText, otherStatus, acquirableSkillText,
           battleView, activeSkillViewList, activeSkillInfoButton, passiveSkillViewList,
           passiveSkillInfoButton, equipmentViewList)
};
