/*
 * Instantiates the banner's view in Awake and plays its animation on request, reporting the end
 * through a callback.
 */
#include "events/ArenaBattleStartEffectController.h"

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "ui/UIUtil.h"

void ArenaBattleStartEffectController::Awake() {
    if (viewTemplate.empty()) return;
    engine::GameObject* copy = engine::Template::Instantiate(viewTemplate, transform(), false);
    view = copy ? copy->GetComponent<ArenaBattleStartEffectView>() : nullptr;
}

void ArenaBattleStartEffectController::Play(std::function<void()> onAnimationEnd) {
    ArenaBattleStartEffectView* v = view.Get();
    // Without a view or animator the callback still runs, so an owner waiting for the end of the
    // banner can carry on.
    if (!v || !v->animator) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    StartRoutine(
        UIUtil::PlayAnimationAndWaitEnd(v->animator, v->openAnimatorStateName, std::move(onAnimationEnd)));
}
