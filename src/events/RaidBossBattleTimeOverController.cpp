/*
 * Plays a single effect on demand. Awake creates the view and switches its animator off; Show
 * switches it on, plays the open state and passes the callback along to be run at the end.
 */
#include "events/RaidBossBattleTimeOverController.h"

#include "events/RaidBossBattleNewsController.h"
#include "events/RaidBossBattleNewsView.h"
#include "events/RaidBossBattleRescueCandidateDialogController.h"
#include "events/RaidBossBattleTimeOverView.h"
#include "events/RaidBossSortieFriendListView.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "ui/UIUtil.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

namespace {

template <class TView>
TView* MakeView(const std::string& pref, engine::Transform* parent) {
    // An empty path means no view, and nothing is created.
    if (pref.empty()) return nullptr;
    engine::GameObject* copy = engine::Template::Instantiate(pref, parent, false);
    return copy ? copy->GetComponent<TView>() : nullptr;
}

}  // namespace

void RaidBossBattleTimeOverController::Awake() {
    view = MakeView<RaidBossBattleTimeOverView>(prefView, transform());
    // Left enabled, the animator could start playing as soon as the view exists, ahead of Show.
    if (RaidBossBattleTimeOverView* v = view.Get())
        if (v->animator) v->animator->SetEnabled(false);
}

void RaidBossBattleTimeOverController::Show(std::function<void()> onAnimationEnd) {
    RaidBossBattleTimeOverView* v = view.Get();
    // Without a view or animator there is no animation to wait for, so the callback runs at once
    // and the caller isn't left hanging.
    if (!v || !v->animator) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    // Has to precede the routine, because Awake disabled the animator and the state could not
    // play.
    v->animator->SetEnabled(true);
    StartRoutine(
        UIUtil::PlayAnimationAndWaitEnd(v->animator, v->openAnimatorStateName, std::move(onAnimationEnd)));
}
