/*
 * Declares the controller that stands between code wanting a dialog and the view built from a
 * template. Awake makes the view, callers then set captions, visibility and callables, and Open
 * and Close play its animations.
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
#include "ui/WindowBView.h"

// The general dialog. Its buttons call the callables the caller sets, each only when set, so
// they may be assigned any time before the press. Closing never destroys it.
class WindowBController : public UIBehaviour {
    ENGINE_COMPONENT(WindowBController)
public:
    WindowBController() = default;
    // Copies the template path but not `view` or the callables. The copy starts with those empty
    // and makes a view of its own in Awake, so its buttons do not run the original's callables.
    WindowBController(const WindowBController& other) : UIBehaviour(other), prefView(other.prefView) {}

    // Read in Awake, so a later change does not alter a view that is already made.
    std::string prefView = "Templates/UI/WindowBView";

    FIELDS(prefView)

    engine::Ref<WindowBView> view;
    std::function<void()> onYes;
    std::function<void()> onNo;
    std::function<void()> onOK;
    std::function<void()> onCheckBox;

    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);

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
    void SetCheckBoxCheckVisible(bool visible);
    void SetCheckBoxCaption(const std::string& caption);

    // Null while there is no view, as is iconRoot, so test the result before use.
    engine::ScrollRect* scrollRect() const;
    engine::Transform* iconRoot() const;

protected:
    void Awake() override;
};
