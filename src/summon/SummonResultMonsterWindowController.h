/*
 * Declares the controller that owns the result window: callers give it a title, a prize list and a
 * callback, and it creates the view and the entries itself. Open covers SetTitle and
 * OpenPrizeList, which can also be called on their own.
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
#include "summon/SummonResultMonsterWindowView.h"
#include "summon/SummonResultPassiveSkillView.h"
#include "summon/SummonResultPrizeData.h"
#include "summon/SummonResultPrizeListView.h"
#include "summon/SummonResultView.h"
#include "ui/UIBehaviour.h"

// The window with every prize of a summon or a box draw.
class SummonResultMonsterWindowController : public UIBehaviour {
    ENGINE_COMPONENT(SummonResultMonsterWindowController)
public:
    SummonResultMonsterWindowController() = default;
    // Copies only the template paths. windowView and decideButtonDelegate start empty, so a copy
    // does not point at the original's window and gets its own when it wakes.
    SummonResultMonsterWindowController(const SummonResultMonsterWindowController& other)
        : UIBehaviour(other), prefWindowView(other.prefWindowView), prefListEntry(other.prefListEntry) {}

    std::string prefWindowView = "Templates/Summon/SummonResultWindowView";
    std::string prefListEntry = "Templates/Summon/SummonResultPrizeEntry";
    FIELDS(prefWindowView, prefListEntry)

    engine::Ref<SummonResultMonsterWindowView> windowView;
    // Awake wires the button through a pointer to this member, not through a copy of its current
    // value.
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
