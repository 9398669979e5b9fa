/*
 * Declares the result row for an item, whose Open takes the prize by reference and uses it only
 * during the call, so nothing of it is kept.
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
#include "summon/SummonResultMonsterListController.h"
#include "summon/SummonResultPassiveSkillView.h"
#include "summon/SummonResultPrizeData.h"
#include "summon/SummonResultPrizeListView.h"
#include "summon/SummonResultView.h"
#include "ui/UIBehaviour.h"

class SummonResultItemListController : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(SummonResultItemListController)
public:
    /* Found in Awake; an Open without it fills nothing but still runs the callback. */
    engine::Ref<SummonResultPrizeListView> view;

    void Open(const SummonResultItemData& resultData, std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimaionEnd);

protected:
    void Awake() override;
};
