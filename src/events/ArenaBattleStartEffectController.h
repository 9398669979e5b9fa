#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "ui/UIBehaviour.h"

// The banner's parts: its animator and the state that plays it.
class ArenaBattleStartEffectView : public engine::Behaviour {
    ENGINE_COMPONENT(ArenaBattleStartEffectView)
public:
    ArenaBattleStartEffectView() = default;
    ArenaBattleStartEffectView(const ArenaBattleStartEffectView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "battle_start";
    FIELDS(animator, openAnimatorStateName)
};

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
