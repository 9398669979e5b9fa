/*
 * Builds a message dialog from a template and drives it through its life. Awake creates the view
 * and binds the three buttons, Open stores the callbacks, picks the button layout and starts the
 * opening animation, and Close plays the closing one. The listeners are bound once to the delegate
 * fields, so a later Open only replaces what those fields hold. Without a view the setters do
 * nothing, while Open and Close still call their completion callback.
 */
#include "monster/MonsterMessageDialogCController.h"

#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/UIUtil.h"

namespace {

void SetCaption(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool enabled) {
    if (engine::Button* b = button.Get()) b->interactable = enabled;
}

}  // namespace

void MonsterMessageDialogCController::Awake() {
    // The view becomes a child of this object. If the template or its view component is missing,
    // view stays null and the later methods fall back on their null checks.
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    if (!go) return;
    view = go->GetComponent<MonsterMessageDialogCView>();
    MonsterMessageDialogCView* v = view.Get();
    if (!v) return;
    // Passes the address of each delegate field, not its value, because no callback has to be
    // assigned yet when the buttons are bound.
    UIUtil::SetButtonClickListener(
        v->decideButton.Get(), DelegateCall(this, &MonsterMessageDialogCController::decideButtonDelegate));
    UIUtil::SetButtonClickListener(v->yesButton.Get(),
                                   DelegateCall(this, &MonsterMessageDialogCController::yesButtonDelegate));
    UIUtil::SetButtonClickListener(v->noButton.Get(),
                                   DelegateCall(this, &MonsterMessageDialogCController::noButtonDelegate));
}

void MonsterMessageDialogCController::Open(const std::string& message, Action onDecide, Action onYes,
                                           Action onNo, Action onOpen) {
    // Read before the move below: a moved-from std::function has an unspecified state, so testing
    // onDecide afterwards could pick the wrong layout.
    const bool decide = static_cast<bool>(onDecide);
    decideButtonDelegate = std::move(onDecide);
    yesButtonDelegate = std::move(onYes);
    noButtonDelegate = std::move(onNo);
    SetMessage(message);
    if (MonsterMessageDialogCView* v = view.Get()) {
        // A decide callback shows only the decide root; an empty one shows the yes and no roots,
        // even if their callbacks are empty too.
        if (auto* g = v->decideRoot.Get()) g->SetActive(decide);
        if (auto* g = v->yesRoot.Get()) g->SetActive(!decide);
        if (auto* g = v->noRoot.Get()) g->SetActive(!decide);
        PlayAndCall(v->openAnimatorStateName, std::move(onOpen));
    } else if (onOpen) {
        // With nothing to animate the callback runs at once, so a caller waiting for it still goes
        // on.
        onOpen();
    }
}

void MonsterMessageDialogCController::Close(Action onClose) {
    if (MonsterMessageDialogCView* v = view.Get())
        PlayAndCall(v->closeAnimatorStateName, std::move(onClose));
    else if (onClose)
        onClose();
}

// Starts a routine that calls done when the state has played. Without an animator done runs before
// this returns, so callers can't count on it coming later.
void MonsterMessageDialogCController::PlayAndCall(const std::string& state, Action done) {
    MonsterMessageDialogCView* v = view.Get();
    if (!v || !v->animator) {
        if (done) done();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, state, std::move(done)));
}

bool MonsterMessageDialogCController::IsOpen() const {
    MonsterMessageDialogCView* v = view.Get();
    return v && UIUtil::IsAnimationEnd(v->animator.Get(), v->openAnimatorStateName);
}

// False without a view, just as IsOpen is, so a false IsOpen doesn't mean that the dialog is
// closed.
bool MonsterMessageDialogCController::IsClose() const {
    MonsterMessageDialogCView* v = view.Get();
    return v && UIUtil::IsAnimationEnd(v->animator.Get(), v->closeAnimatorStateName);
}

void MonsterMessageDialogCController::SetMessage(const std::string& text) {
    if (MonsterMessageDialogCView* v = view.Get()) SetCaption(v->messageText, text);
}

void MonsterMessageDialogCController::SetAttentionBGVisible(bool visible) {
    if (MonsterMessageDialogCView* v = view.Get())
        if (auto* g = v->attentionBGImage.Get()) g->SetActive(visible);
}

void MonsterMessageDialogCController::SetDecideButtonCaption(const std::string& text) {
    if (MonsterMessageDialogCView* v = view.Get()) SetCaption(v->decideButtonText, text);
}

void MonsterMessageDialogCController::SetYesButtonCaption(const std::string& text) {
    if (MonsterMessageDialogCView* v = view.Get()) SetCaption(v->yesButtonText, text);
}

void MonsterMessageDialogCController::SetNoButtonCaption(const std::string& text) {
    if (MonsterMessageDialogCView* v = view.Get()) SetCaption(v->noButtonText, text);
}

// Changes only whether the button reacts, not whether it shows. Open doesn't reset this, so the
// setting carries over to the next message.
void MonsterMessageDialogCController::SetDecideButtonEnabled(bool enabled) {
    if (MonsterMessageDialogCView* v = view.Get()) SetInteractable(v->decideButton, enabled);
}

void MonsterMessageDialogCController::SetYesButtonEnabled(bool enabled) {
    if (MonsterMessageDialogCView* v = view.Get()) SetInteractable(v->yesButton, enabled);
}

void MonsterMessageDialogCController::SetNoButtonEnabled(bool enabled) {
    if (MonsterMessageDialogCView* v = view.Get()) SetInteractable(v->noButton, enabled);
}
