#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "events/ArenaBattleStartEffectView.h"
#include "ui/UIBehaviour.h"

// The banner over the start of each arena battle; its owner destroys it once it has played.
class ArenaBattleStartEffectController : public UIBehaviour {
    ENGINE_COMPONENT(ArenaBattleStartEffectController)
public:
    ArenaBattleStartEffectController() = default;
    ArenaBattleStartEffectController(const ArenaBattleStartEffectController& other)
        : UIBehaviour(other), viewTemplate(other.viewTemplate) {}

    std::string viewTemplate = "Templates/Arena/ArenaBattleStartEffectView";
    FIELDS(viewTemplate)

    // Plays the banner from its start and calls back when it has ended (at once without a view).
    void Play(std::function<void()> onAnimationEnd);
    ArenaBattleStartEffectView* View() const { return view.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<ArenaBattleStartEffectView> view;
};
