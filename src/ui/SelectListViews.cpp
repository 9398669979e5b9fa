/*
 * Runs both parts of a select list: the header with its character, buttons and box-summon button,
 * and the single entries with their gauge, icons and status. Both controllers work alike: Awake
 * instantiates a template under the controller's own transform, keeps the view component found on
 * it and wires the buttons to the delegates. The setters then write straight into that view and
 * store nothing themselves, so a value set before Awake is lost. Animations run as routines, with
 * the caller's callback handed on to them.
 */
#include "ui/SelectListViews.h"

#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"
#include "ui/ViewParts.h"

using view_parts::Show;
using view_parts::Write;

void SelectListTopViewController::Awake() {
    RegisterUIComponents();
    // The path is read at this point, so prefView must already hold the wanted template.
    if (engine::GameObject* copy = engine::Template::Instantiate(prefView, transform()))
        view = copy->GetComponent<SelectListTopView>();
    // Comes after the lookup because InitView reads view. The call is virtual, which lets a
    // derived header do its own setup at this moment.
    InitView();
}

void SelectListTopViewController::InitView() {
    SelectListTopView* v = view.Get();
    if (!v) return;
    // What is passed is this object and a pointer to its delegate member, not the delegate's
    // present value.
    UIUtil::SetButtonClickListener(v->button01.Get(),
                                   DelegateCall(this, &SelectListTopViewController::button01ClickDelegate));
    UIUtil::SetButtonClickListener(v->button02.Get(),
                                   DelegateCall(this, &SelectListTopViewController::button02ClickDelegate));
    UIUtil::SetButtonClickListener(v->buttonBox.Get(),
                                   DelegateCall(this, &SelectListTopViewController::buttonBoxClickDelegate));
}

// The routine starts only if there is a view; otherwise onAnimationEnd is dropped uncalled, so
// callers should not count on it before Awake.
void SelectListTopViewController::Open(std::function<void()> onAnimationEnd) {
    if (SelectListTopView* v = view.Get())
        StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, v->openAnimatorStateName,
                                                     std::move(onAnimationEnd)));
}

void SelectListTopViewController::Close(std::function<void()> onAnimationEnd) {
    if (SelectListTopView* v = view.Get())
        StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, v->closeAnimatorStateName,
                                                     std::move(onAnimationEnd)));
}

void SelectListTopViewController::SetCharaImage(std::shared_ptr<engine::Sprite> sprite) {
    SelectListTopView* v = view.Get();
    if (!v || !v->charaImage) return;
    // Tests sprite while it still holds its value; after the move on the next line it would be
    // null and the image would always be turned off.
    v->charaImage->SetEnabled(static_cast<bool>(sprite));
    v->charaImage->sprite = std::move(sprite);
}

void SelectListTopViewController::SetCharaName(const std::string& text) {
    if (view) Write(view->charaNameText, text);
}
void SelectListTopViewController::SetCharaComment(const std::string& text) {
    if (view) Write(view->charaCommentText, text);
}
// Writes the text only; whether the button can be seen is up to SetButton01Enable.
void SelectListTopViewController::SetButton01Caption(const std::string& text) {
    if (view) Write(view->button01Text, text);
}
void SelectListTopViewController::SetButton02Caption(const std::string& text) {
    if (view) Write(view->button02Text, text);
}
void SelectListTopViewController::SetButton01Enable(bool enable) {
    if (view) Show(view->button01Root, enable);
}
void SelectListTopViewController::SetButton02Enable(bool enable) {
    if (view) Show(view->button02Root, enable);
}

// Hiding only switches the root off, while showing also plays the opening animation and then the
// wait state.
void SelectListTopViewController::SetBoxSummonButtonEnable(bool enable) {
    SelectListTopView* v = view.Get();
    if (!v) return;
    // The root is shown before the routine starts, so the animator is not asked to play on a root
    // still hidden by an earlier call.
    Show(v->buttonBoxRoot, enable);
    if (enable) StartRoutine(PlayBoxSummonButton());
}

// Plays the open state, waits for its end and then changes to the wait state.
engine::Routine SelectListTopViewController::PlayBoxSummonButton() {
    engine::Ref<SelectListTopView> v = view;
    if (!v) co_return;
    engine::Ref<engine::Animator> animator = v->buttonBoxAnimator;
    bool opened = false;
    // The callback is the only thing that sets opened, which tells a finished animation from a
    // wait that ended without one. Capturing by reference works since the local lives in the
    // suspended coroutine's frame.
    co_await UIUtil::PlayAnimationAndWaitEnd(animator, v->buttonBoxOpenAnimatorStateName,
                                             [&opened] { opened = true; });
    // View and animator are tested again because either may have gone during the wait.
    if (opened && v && animator) animator->Play(v->buttonBoxWaitAnimatorStateName, -1, 0.0f);
}

// The localized text supplies the wording and must take month, day and hour in this order; minutes
// are not passed, so 18:30 and 18:00 read the same.
void SelectListTopViewController::SetBoxSummonEndTime(const engine::DateTime& endTime) {
    if (view)
        Write(view->buttonBoxText,
              engine::Format(TextManager::GetText(AllText::HomeSummonTopBoxSummonEventDate), endTime.Month(),
                             endTime.Day(), endTime.Hour()));
}

void SelectListViewController::Awake() {
    RegisterUIComponents();
    if (engine::GameObject* copy = engine::Template::Instantiate(prefView, transform()))
        view = copy->GetComponent<SelectListView>();
    SelectListView* v = view.Get();
    // Without a view there is no button to wire and nothing to hide; the setters make the same
    // test for themselves.
    if (!v) return;
    UIUtil::SetButtonClickListener(v->button.Get(),
                                   DelegateCall(this, &SelectListViewController::buttonClickDelegate));
    // An entry begins plain, so its owner enables only the parts it needs. The status is not among
    // those hidden here.
    Show(v->gaugeRoot, false);
    Show(v->newIconImage, false);
    Show(v->exclamationIconImage, false);
    Show(v->bugRoot, false);
    // Both a state name and an animator are needed; an entry without them just skips the waiting
    // animation.
    if (!v->waitAnimatorStateName.empty() && v->animator)
        v->animator->Play(v->waitAnimatorStateName, -1, 0.0f);
}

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

// Replaces the sprite only: null leaves an enabled image with no sprite, whereas SetCharaImage
// also disables its image.
void SelectListViewController::SetButtonImage(std::shared_ptr<engine::Sprite> sprite) {
    if (view && view->buttonImage) view->buttonImage->sprite = std::move(sprite);
}
void SelectListViewController::SetButtonCaption(const std::string& caption) {
    if (view) Write(view->buttonText, caption);
}
// Sets interactable and leaves the button's visibility alone.
void SelectListViewController::SetButtonEnabled(bool enabled) {
    if (view && view->button) view->button->interactable = enabled;
}
void SelectListViewController::SetGaugeEnable(bool enable) {
    if (view) Show(view->gaugeRoot, enable);
}
// Sizes the bar against the base image: a base 300 wide and a rate of 0.5 give a bar 150 wide.
void SelectListViewController::SetGaugeRate(float rate) {
    SelectListView* v = view.Get();
    // Both images are needed, one to measure and one to resize; if either is missing the gauge
    // stays as it was.
    if (!v || !v->gaugeImage || !v->gaugeBaseImage) return;
    engine::RectTransform* base = v->gaugeBaseImage->rectTransform();
    engine::RectTransform* bar = v->gaugeImage->rectTransform();
    if (!base || !bar) return;
    // The base width is read now, so the bar does not follow later changes of the base by itself.
    // The rate is used unclamped, and y keeps its old value.
    bar->sizeDelta = {base->rect().width * rate, bar->sizeDelta.y};
}
// The caption is not derived from the rate, so the caller has to update both to keep them in step.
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
