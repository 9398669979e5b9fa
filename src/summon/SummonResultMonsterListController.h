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
#include "summon/SummonResultPrizeListView.h"
#include "summon/SummonResultView.h"
#include "ui/UIBehaviour.h"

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
