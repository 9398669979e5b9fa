/*
 * Builds the header of a select list from a template and passes texts, images, visibility and
 * animations on to its SelectListTopView. Awake creates the view and wires its buttons, so the
 * other methods take effect only afterwards: without a view they drop the call and keep nothing
 * for later. Animations run as routines started on this component.
 */
#include "ui/SelectListTopViewController.h"

#include "ui/SelectListTopView.h"
#include "ui/SelectListView.h"
#include "ui/SelectListViewController.h"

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
    // The view stays unset if nothing is instantiated or the copy has no SelectListTopView.
    if (engine::GameObject* copy = engine::Template::Instantiate(prefView, transform()))
        view = copy->GetComponent<SelectListTopView>();
    InitView();
}

// Virtual and called from Awake after the view lookup; an override that does not call this version
// leaves the buttons without these listeners.
void SelectListTopViewController::InitView() {
    SelectListTopView* v = view.Get();
    if (!v) return;
    UIUtil::SetButtonClickListener(v->button01.Get(),
                                   DelegateCall(this, &SelectListTopViewController::button01ClickDelegate));
    UIUtil::SetButtonClickListener(v->button02.Get(),
                                   DelegateCall(this, &SelectListTopViewController::button02ClickDelegate));
    UIUtil::SetButtonClickListener(v->buttonBox.Get(),
                                   DelegateCall(this, &SelectListTopViewController::buttonBoxClickDelegate));
}

// Without a view no routine starts and onAnimationEnd is not called.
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
    // Has to come before the move below, which empties sprite. A null sprite turns the image off.
    v->charaImage->SetEnabled(static_cast<bool>(sprite));
    v->charaImage->sprite = std::move(sprite);
}

void SelectListTopViewController::SetCharaName(const std::string& text) {
    if (view) Write(view->charaNameText, text);
}

void SelectListTopViewController::SetCharaComment(const std::string& text) {
    if (view) Write(view->charaCommentText, text);
}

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

void SelectListTopViewController::SetBoxSummonButtonEnable(bool enable) {
    SelectListTopView* v = view.Get();
    if (!v) return;
    Show(v->buttonBoxRoot, enable);
    // Each enabling call starts the opening animation again, even if the button was already shown.
    if (enable) StartRoutine(PlayBoxSummonButton());
}

engine::Routine SelectListTopViewController::PlayBoxSummonButton() {
    // Held as a Ref rather than a plain pointer so that it can be tested again after the wait.
    engine::Ref<SelectListTopView> v = view;
    if (!v) co_return;
    engine::Ref<engine::Animator> animator = v->buttonBoxAnimator;
    bool opened = false;
    // The lambda can write to opened because the variable lives in this coroutine's frame, which
    // is kept while suspended. If the wait ends without the callback, opened stays false and the
    // wait state is not played.
    co_await UIUtil::PlayAnimationAndWaitEnd(animator, v->buttonBoxOpenAnimatorStateName,
                                             [&opened] { opened = true; });
    if (opened && v && animator) animator->Play(v->buttonBoxWaitAnimatorStateName, -1, 0.0f);
}

// The text's placeholders receive month, day and hour in that order: 18:30 on 15 July passes 7, 15
// and 18.
void SelectListTopViewController::SetBoxSummonEndTime(const engine::DateTime& endTime) {
    if (view)
        Write(view->buttonBoxText,
              engine::Format(TextManager::GetText(AllText::HomeSummonTopBoxSummonEventDate), endTime.Month(),
                             endTime.Day(), endTime.Hour()));
}
