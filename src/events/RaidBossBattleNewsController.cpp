/*
 * Shows a message banner for a fixed time and reports when it has closed. Show stores the
 * callback, sets the text and plays the opening; the end of that starts a countdown, which Update
 * runs down before calling Hide. Hide plays the closing and then runs the callback. Without a view
 * or an animator the animations are skipped, but the waiting time and the callback remain.
 */
#include "events/RaidBossBattleNewsController.h"

#include "events/RaidBossBattleNewsView.h"
#include "events/RaidBossBattleRescueCandidateDialogController.h"
#include "events/RaidBossBattleTimeOverController.h"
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
    if (pref.empty()) return nullptr;
    engine::GameObject* copy = engine::Template::Instantiate(pref, parent, false);
    return copy ? copy->GetComponent<TView>() : nullptr;
}

}  // namespace

void RaidBossBattleNewsController::Awake() {
    view = MakeView<RaidBossBattleNewsView>(prefView, transform());
}

void RaidBossBattleNewsController::Show(const std::string& message, std::function<void()> onHide) {
    onAnimationEnd = std::move(onHide);
    m_Showing = true;
    // A negative value means that no countdown runs. Resetting it keeps the rest of an earlier one
    // from closing the banner while it opens.
    m_HideIn = -1.0f;
    RaidBossBattleNewsView* v = view.Get();
    if (v && v->messageText) v->messageText->text = message;
    auto opened = engine::IfAlive(this, [](RaidBossBattleNewsController& s) { s.m_HideIn = kShowSeconds; });
    if (!v || !v->animator) {
        opened();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, v->openAnimatorStateName, opened));
}

void RaidBossBattleNewsController::Update() {
    if (m_HideIn < 0.0f) return;
    m_HideIn -= GlobalMgr::GetDeltaTime();
    if (m_HideIn <= 0.0f) {
        m_HideIn = -1.0f;
        Hide();
    }
}

void RaidBossBattleNewsController::Hide() {
    // Also stops the countdown when Hide is called early from outside, so Update does not call it
    // again.
    m_HideIn = -1.0f;
    auto closed = engine::IfAlive(this, [](RaidBossBattleNewsController& s) {
        s.m_Showing = false;
        // The callback is taken out and the member cleared before it runs. It can therefore call
        // Show and store a new one, and it is not run twice.
        auto done = std::move(s.onAnimationEnd);
        s.onAnimationEnd = nullptr;
        if (done) done();
    });
    RaidBossBattleNewsView* v = view.Get();
    if (!v || !v->animator) {
        closed();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, v->closeAnimatorStateName, closed));
}

std::string RaidBossBattleNewsController::GetMessage() const {
    const RaidBossBattleNewsView* v = view.Get();
    return v && v->messageText ? v->messageText->text : std::string();
}
