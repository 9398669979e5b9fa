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
    std::vector<engine::Ref<engine::Image>> monsterRarityStarImageList;
    engine::Ref<engine::Image> monsterElementIconImage;
    engine::Ref<engine::Button> decideButton;

    FIELDS(monsterNameText, monsterCategoryText, monsterRarityIconImage, monsterRarityStarImageList,
           monsterElementIconImage, decideButton)
};

class SummonResultPassiveSkillView : public engine::Behaviour {
    ENGINE_COMPONENT(SummonResultPassiveSkillView)
public:
    SummonResultPassiveSkillView() = default;
    SummonResultPassiveSkillView(const SummonResultPassiveSkillView&) = default;

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    FIELDS(nameText, descriptionText)
};

// The best monster of a summon, shown over the end of the effect.
class SummonResultController : public UIBehaviour {
    ENGINE_COMPONENT(SummonResultController)
public:
    SummonResultController() = default;
    SummonResultController(const SummonResultController& other)
        : UIBehaviour(other),
          prefView(other.prefView),
          prefPassiveSkillView(other.prefPassiveSkillView),
          prefBigWinPassiveSkillView(other.prefBigWinPassiveSkillView) {}

    std::string prefView = "Templates/Summon/SummonResultView";
    std::string prefPassiveSkillView = "Templates/Summon/SummonResultPassiveSkill";
    std::string prefBigWinPassiveSkillView = "Templates/Summon/SummonResultPassiveSkillBigWin";
    FIELDS(prefView, prefPassiveSkillView, prefBigWinPassiveSkillView)

    engine::Ref<SummonResultView> view;
    engine::Ref<SummonResultPassiveSkillView> passiveSkillView;
    ButtonClickDelegate decideButtonDelegate;

    void Open(const SummonResultMonsterData& resultData, std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimaionEnd);
    void OnDecideButtonClick() { OnButtonClick(decideButtonDelegate); }

    // The text of the monster's category (the format's result is itself a text key).
    static std::string CategoryText(const MonsterMasterInfo& monster);

protected:
    void Awake() override;
};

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
    std::vector<engine::Ref<engine::Image>> monsterRarityStarImageList;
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

// A monster entry of the result window; with an extra skill its text alternates every second
// between the title and the skill's name.
class SummonResultMonsterListController : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(SummonResultMonsterListController)
public:
    engine::Ref<SummonResultPrizeListView> view;
    std::shared_ptr<const SummonResultMonsterData> resultData;
    float effectTimer = 0;

    void Open(std::shared_ptr<const SummonResultMonsterData> data, std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimaionEnd);

protected:
    void Awake() override;
    void Update() override;
};

class SummonResultItemListController : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(SummonResultItemListController)
public:
    engine::Ref<SummonResultPrizeListView> view;

    void Open(const SummonResultItemData& resultData, std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimaionEnd);

protected:
    void Awake() override;
};

class SummonResultMonsterWindowView : public engine::Behaviour {
    ENGINE_COMPONENT(SummonResultMonsterWindowView)
public:
    SummonResultMonsterWindowView() = default;
    SummonResultMonsterWindowView(const SummonResultMonsterWindowView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openStateName = "window_in";
    std::string closeStateName = "window_out";
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Button> decideButton;

    FIELDS(animator, openStateName, closeStateName, titleText, scrollRect, decideButton)
};

// The window with every prize of a summon or a box draw.
class SummonResultMonsterWindowController : public UIBehaviour {
    ENGINE_COMPONENT(SummonResultMonsterWindowController)
public:
    SummonResultMonsterWindowController() = default;
    SummonResultMonsterWindowController(const SummonResultMonsterWindowController& other)
        : UIBehaviour(other), prefWindowView(other.prefWindowView), prefListEntry(other.prefListEntry) {}

    std::string prefWindowView = "Templates/Summon/SummonResultWindowView";
    std::string prefListEntry = "Templates/Summon/SummonResultPrizeEntry";
    FIELDS(prefWindowView, prefListEntry)

    engine::Ref<SummonResultMonsterWindowView> windowView;
    ButtonClickDelegate decideButtonDelegate;

    void Open(const std::string& title, const SummonResultPrizeList& prizeDataList,
              std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    void SetTitle(const std::string& title);
    void OpenPrizeList(const SummonResultPrizeList& prizeDataList);
    void CloseMonsterList() {}

protected:
    void Awake() override;
};
