#pragma once

#include <functional>
#include <string>

#include "data/PlayerMonsterInfo.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "monster/MonsterEvolutionConfirmView.h"
#include "monster/MonsterEvolve3View.h"
#include "ui/UIBehaviour.h"

class MonsterCompositionWindowAController;

// The last look at the evolved monster before the request: its element, name, status, active
// skills and the passive skills it will keep, with OK and cancel. The owner sends the request.
class MonsterEvolutionConfirmController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterEvolutionConfirmController)
public:
    static constexpr int kPassiveRowNum = 6;

    MonsterEvolutionConfirmController() = default;
    MonsterEvolutionConfirmController(const MonsterEvolutionConfirmController& other)
        : UIBehaviour(other), viewPrefab(other.viewPrefab), windowAPrefab(other.windowAPrefab) {}

    std::string viewPrefab = "Templates/Monster/EvolveConfirmView";
    std::string windowAPrefab = "Templates/Monster/CompositionWindowA";

    FIELDS(viewPrefab, windowAPrefab)

    engine::Ref<MonsterEvolve3View> view;
    engine::Ref<MonsterCompositionWindowAController> monsterWindow;
    engine::Ref<MonsterCompositionWindowAController> activeSkillWindow;
    engine::Ref<MonsterCompositionWindowAController> passiveSkillWindow;
    ButtonClickDelegate onOK;
    ButtonClickDelegate onCancel;

    void Open(std::function<void()> onOpen);
    void Close(std::function<void()> onClose);
    void SetAfterMonsterInfo(const PlayerMonsterInfo& afterMonsterInfo);

protected:
    void Awake() override;
};
