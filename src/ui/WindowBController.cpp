/*
 * Drives the general dialog by instantiating a view template and forwarding calls to the parts
 * that view holds. Awake fills `view`; Open, Close, the setters and the getters all read it, and
 * do nothing or return null while it is unset. A caption set before Awake is therefore dropped,
 * not kept for later.
 */
#include "ui/WindowBController.h"

#include "ui/WindowAView.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

#include "engine/assets/Template.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"
#include "ui/ViewParts.h"

using view_parts::Show;
using view_parts::Write;

void WindowBController::Awake() {
    // Comes before Instantiate because a template can only be built from component types that are
    // already registered.
    RegisterUIComponents();
    // The copy becomes a child of this object. If it cannot be made, or carries no WindowBView,
    // `view` stays unset and no listener is attached.
    if (engine::GameObject* copy = engine::Template::Instantiate(prefView, transform()))
        view = copy->GetComponent<WindowBView>();
    WindowBView* v = view.Get();
    if (!v) return;
    // Passes a pointer to the member, not its present value, so a callable assigned after Awake is
    // the one that a press runs.
    UIUtil::SetButtonClickListener(v->yesButton.Get(), DelegateCall(this, &WindowBController::onYes));
    UIUtil::SetButtonClickListener(v->noButton.Get(), DelegateCall(this, &WindowBController::onNo));
    UIUtil::SetButtonClickListener(v->okButton.Get(), DelegateCall(this, &WindowBController::onOK));
    UIUtil::SetButtonClickListener(v->checkBoxButton.Get(),
                                   DelegateCall(this, &WindowBController::onCheckBox));
}

// Without a view this returns without running onAnimationEnd, so a caller must not count on the
// callable when the template failed to load.
void WindowBController::Open(std::function<void()> onAnimationEnd) {
    WindowBView* v = view.Get();
    if (!v) return;
    StartRoutine(
        UIUtil::PlayAnimationAndWaitEnd(v->animator, v->openAnimatorStateName, std::move(onAnimationEnd)));
}

// Only plays the closing state. Hiding the dialog or letting go of it is left to the caller, for
// instance in onAnimationEnd.
void WindowBController::Close(std::function<void()> onAnimationEnd) {
    WindowBView* v = view.Get();
    if (!v) return;
    StartRoutine(
        UIUtil::PlayAnimationAndWaitEnd(v->animator, v->closeAnimatorStateName, std::move(onAnimationEnd)));
}

void WindowBController::SetTitleVisible(bool visible) {
    if (view) Show(view->titleRoot, visible);
}

void WindowBController::SetTitle(const std::string& title) {
    if (view) Write(view->titleText, title);
}

void WindowBController::SetTextVisible(bool visible) {
    // The view has no separate root for the text, so Show switches off the game object that
    // carries the label itself.
    if (view) Show(view->text, visible);
}

void WindowBController::SetText(const std::string& text) {
    if (view) Write(view->text, text);
}

void WindowBController::SetYesButtonVisible(bool visible) {
    if (view) Show(view->yesButtonRoot, visible);
}

void WindowBController::SetYesButtonCaption(const std::string& caption) {
    if (view) Write(view->yesButtonText, caption);
}

void WindowBController::SetNoButtonVisible(bool visible) {
    if (view) Show(view->noButtonRoot, visible);
}

void WindowBController::SetNoButtonCaption(const std::string& caption) {
    if (view) Write(view->noButtonText, caption);
}

void WindowBController::SetOKButtonVisible(bool visible) {
    if (view) Show(view->okButtonRoot, visible);
}

void WindowBController::SetOKButtonCaption(const std::string& caption) {
    if (view) Write(view->okButtonText, caption);
}

void WindowBController::SetScrollbarVisible(bool visible) {
    if (view) Show(view->scrollBar, visible);
}

void WindowBController::SetCheckBoxVisible(bool visible) {
    if (view) Show(view->checkBoxRoot, visible);
}

// Sets the mark alone. A press on the check box just runs onCheckBox, so the caller keeps the
// checked state and calls this to show it.
void WindowBController::SetCheckBoxCheckVisible(bool visible) {
    if (view) Show(view->checkBoxCheck, visible);
}

void WindowBController::SetCheckBoxCaption(const std::string& caption) {
    if (view) Write(view->checkBoxText, caption);
}

engine::ScrollRect* WindowBController::scrollRect() const {
    return view ? view->scrollRect.Get() : nullptr;
}

engine::Transform* WindowBController::iconRoot() const {
    return view ? view->iconRoot.Get() : nullptr;
}
