/*
 * Declares the header and the entry of a select list, each split into a view and a controller. The
 * view is a plain set of widget references and state names carried by a template; the controller
 * instantiates that template at Awake, keeps the view and is what other code talks to. Clicks
 * leave through the delegates, and changes come in through the setters, which need the view to
 * exist. The header also hands out the grid.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/ScrollRectSeparator.h"
#include "ui/UIBehaviour.h"

// The parts of a select list's header: guide character, two buttons, box-summon button, grid.
class SelectListTopView : public engine::Behaviour {
    ENGINE_COMPONENT(SelectListTopView)
public:
    SelectListTopView() = default;
    SelectListTopView(const SelectListTopView&) = default;

    engine::Ref<engine::Animator> animator;
    // These names are looked up on animator by the controller's Open and Close, so a template with
    // other state names must set them.
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Image> charaImage;
    engine::Ref<engine::Text> charaNameText;
    engine::Ref<engine::Text> charaCommentText;
    // The controller only hands this out through scrollRect(); sizing and filling the grid is left
    // to the caller.
    engine::Ref<ScrollRectSeparator> scrollRect;
    // Shown and hidden as a unit by SetButton01Enable, while button01 takes the click listener and
    // button01Text the caption.
    engine::Ref<engine::GameObject> button01Root;
    engine::Ref<engine::Button> button01;
    engine::Ref<engine::Text> button01Text;
    engine::Ref<engine::GameObject> button02Root;
    engine::Ref<engine::Button> button02;
    engine::Ref<engine::Text> button02Text;
    engine::Ref<engine::GameObject> buttonBoxRoot;
    engine::Ref<engine::Animator> buttonBoxAnimator;
    // Played in sequence on buttonBoxAnimator: the open state first, then the wait state once the
    // first has ended.
    std::string buttonBoxOpenAnimatorStateName = "window_in";
    std::string buttonBoxWaitAnimatorStateName = "window_idle";
    engine::Ref<engine::Button> buttonBox;
    engine::Ref<engine::Text> buttonBoxText;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, charaImage, charaNameText,
           charaCommentText, scrollRect, button01Root, button01, button01Text, button02Root, button02,
           button02Text, buttonBoxRoot, buttonBoxAnimator, buttonBoxOpenAnimatorStateName,
           buttonBoxWaitAnimatorStateName, buttonBox, buttonBoxText)
};

// The header of the farm and summon select lists.
class SelectListTopViewController : public UIBehaviour {
    ENGINE_COMPONENT(SelectListTopViewController)
public:
    SelectListTopViewController() = default;
    // The view and the three delegates are left at their defaults, so two controllers do not drive
    // the same view; the copy gets its own in Awake.
    SelectListTopViewController(const SelectListTopViewController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    // Path of the template that Awake instantiates; it has to carry a SelectListTopView for the
    // header to work.
    std::string prefView = "Templates/UI/SelectListTopView";

    // Lists the template path alone; the view is made at run time and the delegates are assigned
    // by the owner.
    FIELDS(prefView)

    engine::Ref<SelectListTopView> view;
    ButtonClickDelegate button01ClickDelegate;
    ButtonClickDelegate button02ClickDelegate;
    ButtonClickDelegate buttonBoxClickDelegate;

    // Called by Awake even when no view could be made, so an override has to test view before
    // using it.
    virtual void InitView();
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    void SetCharaImage(std::shared_ptr<engine::Sprite> sprite);
    void SetCharaName(const std::string& text);
    void SetCharaComment(const std::string& text);
    void SetButton01Caption(const std::string& text);
    void SetButton02Caption(const std::string& text);
    void SetButton01Enable(bool enable);
    void SetButton02Enable(bool enable);
    void SetBoxSummonButtonEnable(bool enable);
    void SetBoxSummonEndTime(const engine::DateTime& endTime);
    // May be null, before Awake as well as when the template leaves the grid reference unset, so
    // callers must check it.
    ScrollRectSeparator* scrollRect() const { return view ? view->scrollRect.Get() : nullptr; }

protected:
    void Awake() override;

private:
    // Started by SetBoxSummonButtonEnable when enabling; it keeps its own references to the view
    // and the animator while it waits.
    engine::Routine PlayBoxSummonButton();
};

// The parts of one select list entry.
class SelectListView : public engine::Behaviour {
    ENGINE_COMPONENT(SelectListView)
public:
    SelectListView() = default;
    SelectListView(const SelectListView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    // Played by the controller's Awake when not empty, without waiting for Open.
    std::string waitAnimatorStateName;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::GameObject> gaugeRoot;
    // Serves as the measure of a full gauge: SetGaugeRate multiplies its width by the rate and
    // gives the result to gaugeImage.
    engine::Ref<engine::Image> gaugeBaseImage;
    engine::Ref<engine::Image> gaugeImage;
    engine::Ref<engine::Text> gaugeText;
    engine::Ref<engine::Image> newIconImage;
    engine::Ref<engine::Image> exclamationIconImage;
    // Its first state comes from the template, as the controller's Awake does not hide it.
    engine::Ref<engine::GameObject> statusRoot;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::GameObject> bugRoot;
    engine::Ref<engine::Animator> bugAnimator;
    std::string bugAnimatorStateName;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, waitAnimatorStateName, button,
           buttonImage, buttonText, gaugeRoot, gaugeBaseImage, gaugeImage, gaugeText, newIconImage,
           exclamationIconImage, statusRoot, statusText, bugRoot, bugAnimator, bugAnimatorStateName)
};

// One entry of the farm and summon select lists.
class SelectListViewController : public UIBehaviour {
    ENGINE_COMPONENT(SelectListViewController)
public:
    SelectListViewController() = default;
    // Takes over the template path and the base part; the new entry has no view until its own
    // Awake and no click delegate until one is assigned.
    SelectListViewController(const SelectListViewController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    // Changing this after Awake does not rebuild the entry.
    std::string prefView = "Templates/UI/SelectListView";

    FIELDS(prefView)

    engine::Ref<SelectListView> view;
    ButtonClickDelegate buttonClickDelegate;

    // Returns without waiting for the animation; work that must follow it belongs in
    // onAnimationEnd.
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    void SetButtonImage(std::shared_ptr<engine::Sprite> sprite);
    void SetButtonCaption(const std::string& caption);
    void SetButtonEnabled(bool enabled);
    // Awake hides the gauge, so a rate or caption is seen only after a call with true.
    void SetGaugeEnable(bool enable);
    // A rate of 0 gives a bar of no width and 1 the full width of the base; the caller keeps it
    // within that range.
    void SetGaugeRate(float rate);
    void SetGaugeCaption(const std::string& caption);
    void SetNewIconEnable(bool enable);
    void SetExclamationIconEnable(bool enable);
    void SetBugIconEnable(bool enable);
    void SetStatusEnable(bool enable);
    void SetStatusText(const std::string& text);

protected:
    // Has to run before the setters have anything to write to; it also puts the optional parts
    // into their hidden state, so enable them afterwards.
    void Awake() override;
};
