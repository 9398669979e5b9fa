/*
 * Gathers the general dialog's view and controller with two further window views in one header.
 * WindowBView precedes WindowBController, which holds a reference to it; the other two views
 * depend on neither. The views carry only references and state names, while the controller keeps
 * the template path, the view made from it and the callables its buttons run. Awake has to make
 * the view before the controller's other methods have an effect.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/UIBehaviour.h"

// The parts of the general dialog: title, scrolling text, yes, no and OK buttons, a check box.
class WindowBView : public engine::Behaviour {
    ENGINE_COMPONENT(WindowBView)
public:
    WindowBView() = default;
    WindowBView(const WindowBView&) = default;

    engine::Ref<engine::Animator> animator;
    // Names the animator state that the controller's Open plays; closeAnimatorStateName does the
    // same for Close.
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    // Visibility goes through the root and wording through titleText, so hiding the title keeps
    // its text for the next time it is shown.
    engine::Ref<engine::GameObject> titleRoot;
    engine::Ref<engine::Text> titleText;
    // Serves both SetText and SetTextVisible: unlike the title it has no root, so hiding it
    // deactivates the label's own object.
    engine::Ref<engine::Text> text;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Scrollbar> scrollBar;
    engine::Ref<engine::VerticalLayoutGroup> vLayoutGroup;
    engine::Ref<engine::GameObject> yesButtonRoot;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Text> yesButtonText;
    engine::Ref<engine::GameObject> noButtonRoot;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Text> noButtonText;
    engine::Ref<engine::GameObject> okButtonRoot;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Text> okButtonText;
    engine::Ref<engine::GameObject> checkBoxRoot;
    engine::Ref<engine::Button> checkBoxButton;
    // The mark alone. It is switched apart from checkBoxRoot, which shows or hides the check box.
    engine::Ref<engine::GameObject> checkBoxCheck;
    engine::Ref<engine::Text> checkBoxText;
    // Given out through the controller's iconRoot(), so callers can reach this transform without
    // touching the view.
    engine::Ref<engine::Transform> iconRoot;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, titleRoot, titleText, text, scrollRect,
           scrollBar, vLayoutGroup, yesButtonRoot, yesButton, yesButtonText, noButtonRoot, noButton,
           noButtonText, okButtonRoot, okButton, okButtonText, checkBoxRoot, checkBoxButton, checkBoxCheck,
           checkBoxText, iconRoot)
};

// The general dialog. Its buttons call the callables the caller sets, each only when set, so
// they may be assigned any time before the press. Closing never destroys it.
class WindowBController : public UIBehaviour {
    ENGINE_COMPONENT(WindowBController)
public:
    WindowBController() = default;
    // Leaves out `view` and the callables on purpose of ownership: each controller makes its own
    // view in Awake, and a copy sharing the original's would change the wrong dialog.
    WindowBController(const WindowBController& other) : UIBehaviour(other), prefView(other.prefView) {}

    // Takes effect when Awake instantiates it, so set another path before then.
    std::string prefView = "Templates/UI/WindowBView";

    FIELDS(prefView)

    engine::Ref<WindowBView> view;
    std::function<void()> onYes;
    std::function<void()> onNo;
    std::function<void()> onOK;
    std::function<void()> onCheckBox;

    // The callable is for work that must wait until the animation is over. It is not run when
    // there is no view.
    void Open(std::function<void()> onAnimationEnd);
    // Same terms as Open, and the view remains afterwards, so the dialog can be opened again.
    void Close(std::function<void()> onAnimationEnd);

    // This and the setters below act on the view at once and store nothing in the controller, so
    // calls made before Awake leave no trace.
    void SetTitleVisible(bool visible);
    void SetTitle(const std::string& title);
    void SetTextVisible(bool visible);
    void SetText(const std::string& text);
    void SetYesButtonVisible(bool visible);
    void SetYesButtonCaption(const std::string& caption);
    void SetNoButtonVisible(bool visible);
    void SetNoButtonCaption(const std::string& caption);
    void SetOKButtonVisible(bool visible);
    void SetOKButtonCaption(const std::string& caption);
    void SetScrollbarVisible(bool visible);
    void SetCheckBoxVisible(bool visible);
    // Pressing the check box does not change the mark by itself; the code behind onCheckBox calls
    // this with the new state.
    void SetCheckBoxCheckVisible(bool visible);
    void SetCheckBoxCaption(const std::string& caption);

    // May be null, since the view or the part itself can be absent.
    engine::ScrollRect* scrollRect() const;
    engine::Transform* iconRoot() const;

protected:
    // Makes the view and connects the four buttons to the callables above.
    void Awake() override;
};

// The plain view of the summon type selection's window.
class WindowAView : public engine::Behaviour {
    ENGINE_COMPONENT(WindowAView)
public:
    WindowAView() = default;
    WindowAView(const WindowAView&) = default;

    engine::Ref<engine::Scrollbar> scrollBar;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Button> closeButton;

    FIELDS(scrollBar, scrollRect, closeButton)
};

// The plain view of the account main menu's window: a title and a list of icon buttons with news.
class WindowCView : public engine::Behaviour {
    ENGINE_COMPONENT(WindowCView)
public:
    // One row of parts for one button. It needs its own FIELDS list because it is a plain struct
    // held inside the view's list.
    struct NewsIconButton {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> buttonText;
        engine::Ref<engine::Image> iconImage;
        // Separate from `root`, so news can come and go without affecting the button.
        engine::Ref<engine::GameObject> newsRoot;
        engine::Ref<engine::Text> newsText;

        FIELDS(root, button, buttonText, iconImage, newsRoot, newsText)
    };

    WindowCView() = default;
    WindowCView(const WindowCView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> titleIcon;
    // The number of entries is not fixed here, so go by size() instead of assuming an index
    // exists.
    std::vector<NewsIconButton> newsIconButtonList;
    engine::Ref<engine::GameObject> closeButtonRoot;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> closeButtonText;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, titleText, titleIcon, newsIconButtonList,
           closeButtonRoot, closeButton, closeButtonText)
};
