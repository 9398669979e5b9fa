/*
 * Declares the screen for one summoned monster, which builds its own view from a template and
 * passes the decide button's click on to a delegate. Open fills the view and Close only reports
 * back; destroying the object is left to the caller.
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
#include "summon/SummonResultMonsterWindowController.h"
#include "summon/SummonResultMonsterWindowView.h"
#include "summon/SummonResultPassiveSkillView.h"
#include "summon/SummonResultPrizeData.h"
#include "summon/SummonResultPrizeListView.h"
#include "summon/SummonResultView.h"
#include "ui/UIBehaviour.h"

// The best monster of a summon, shown over the end of the effect.
class SummonResultController : public UIBehaviour {
    ENGINE_COMPONENT(SummonResultController)
public:
    SummonResultController() = default;
    // Takes over the three template paths only. The view, the skill panel and the delegate start
    // empty, so a copy builds its own view in Awake and never shares one with the template.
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
    // Empty until Open receives a monster with an additional passive skill.
    engine::Ref<SummonResultPassiveSkillView> passiveSkillView;
    ButtonClickDelegate decideButtonDelegate;

    void Open(const SummonResultMonsterData& resultData, std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimaionEnd);
    // The delegate is read at the click, so it can be set or replaced after Awake has connected
    // the button.
    void OnDecideButtonClick() { OnButtonClick(decideButtonDelegate); }

    // The text of the monster's category (the format's result is itself a text key).
    static std::string CategoryText(const MonsterMasterInfo& monster);

protected:
    void Awake() override;
};
