/*
 * Builds one select list entry from a template and passes caption, image, gauge, icons and status
 * on to its SelectListView. Awake creates the view, wires the button and hides the optional parts,
 * which the setters then show and fill. Showing and filling are separate calls: setting a gauge
 * rate does not make the gauge visible. Calls made before the view exists are dropped, not
 * repeated later.
 */
#include "ui/SelectListViewController.h"

#include "ui/SelectListTopView.h"
#include "ui/SelectListTopViewController.h"
#include "ui/SelectListView.h"

#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"
#include "ui/ViewParts.h"

using view_parts::Show;
using view_parts::Write;

void SelectListViewController::Awake() {
    RegisterUIComponents();
    if (engine::GameObject* copy = engine::Template::Instantiate(prefView, transform()))
        view = copy->GetComponent<SelectListView>();
    SelectListView* v = view.Get();
    if (!v) return;
    UIUtil::SetButtonClickListener(v->button.Get(),
                                   DelegateCall(this, &SelectListViewController::buttonClickDelegate));
    // These four parts stay hidden until their own enable method is called; statusRoot is left as
    // the template has it.
    Show(v->gaugeRoot, false);
    Show(v->newIconImage, false);
    Show(v->exclamationIconImage, false);
    Show(v->bugRoot, false);
    // The wait state is optional and is skipped without a name or an animator.
    if (!v->waitAnimatorStateName.empty() && v->animator)
        v->animator->Play(v->waitAnimatorStateName, -1, 0.0f);
}

// The callback is handed to the routine; without a view none starts and onAnimationEnd is not
// called.
void SelectListViewController::Open(std::function<void()> onAnimationEnd) {
    if (SelectListView* v = view.Get())
        StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, v->openAnimatorStateName,
                                                     std::move(onAnimationEnd)));
}

void SelectListViewController::Close(std::function<void()> onAnimationEnd) {
    if (SelectListView* v = view.Get())
        StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, v->closeAnimatorStateName,
                                                     std::move(onAnimationEnd)));
}

void SelectListViewController::SetButtonImage(std::shared_ptr<engine::Sprite> sprite) {
    // A null sprite is assigned as it is, without switching the image component off.
    if (view && view->buttonImage) view->buttonImage->sprite = std::move(sprite);
}

void SelectListViewController::SetButtonCaption(const std::string& caption) {
    if (view) Write(view->buttonText, caption);
}

void SelectListViewController::SetButtonEnabled(bool enabled) {
    // Changes only whether the button can be used; it is not hidden.
    if (view && view->button) view->button->interactable = enabled;
}

void SelectListViewController::SetGaugeEnable(bool enable) {
    if (view) Show(view->gaugeRoot, enable);
}

void SelectListViewController::SetGaugeRate(float rate) {
    SelectListView* v = view.Get();
    if (!v || !v->gaugeImage || !v->gaugeBaseImage) return;
    engine::RectTransform* base = v->gaugeBaseImage->rectTransform();
    engine::RectTransform* bar = v->gaugeImage->rectTransform();
    if (!base || !bar) return;
    // The rate is a share of the base's present width and is not clamped: over a base of 200, 0.25
    // gives 50 and 1.5 gives 300. The height is kept, and a later resize of the base needs another
    // call.
    bar->sizeDelta = {base->rect().width * rate, bar->sizeDelta.y};
}

void SelectListViewController::SetGaugeCaption(const std::string& caption) {
    if (view) Write(view->gaugeText, caption);
}

void SelectListViewController::SetNewIconEnable(bool enable) {
    if (view) Show(view->newIconImage, enable);
}

void SelectListViewController::SetExclamationIconEnable(bool enable) {
    if (view) Show(view->exclamationIconImage, enable);
}

void SelectListViewController::SetBugIconEnable(bool enable) {
    if (view) Show(view->bugRoot, enable);
}

void SelectListViewController::SetStatusEnable(bool enable) {
    if (view) Show(view->statusRoot, enable);
}

void SelectListViewController::SetStatusText(const std::string& text) {
    if (view) Write(view->statusText, text);
}
