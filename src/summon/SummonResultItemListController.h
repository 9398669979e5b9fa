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
#include "summon/SummonResultView.h"
#include "summon/SummonResultPassiveSkillView.h"
#include "summon/SummonResultPrizeListView.h"
#include "summon/SummonResultMonsterListController.h"

class SummonResultItemListController : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(SummonResultItemListController)
public:
    engine::Ref<SummonResultPrizeListView> view;

    void Open(const SummonResultItemData& resultData, std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimaionEnd);

protected:
    void Awake() override;
};
