/*
 * Declares the controller of one select list entry: it creates the entry's view from a template at
 * Awake, after which its owner fills the entry through the setters and handles clicks through
 * buttonClickDelegate.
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
#include "ui/SelectListTopView.h"
#include "ui/SelectListTopViewController.h"
#include "ui/SelectListView.h"
#include "ui/UIBehaviour.h"

// One entry of the farm and summon select lists.
class SelectListViewController : public UIBehaviour {
    ENGINE_COMPONENT(SelectListViewController)
public:
    SelectListViewController() = default;
    // Only the template path is taken over here; view and delegate stay empty, and the copy's
    // Awake builds a separate view.
    SelectListViewController(const SelectListViewController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    // Has to be set before Awake, which reads it to create the view.
    std::string prefView = "Templates/UI/SelectListView";

    FIELDS(prefView)

    engine::Ref<SelectListView> view;
    ButtonClickDelegate buttonClickDelegate;

    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    void SetButtonImage(std::shared_ptr<engine::Sprite> sprite);
    void SetButtonCaption(const std::string& caption);
    void SetButtonEnabled(bool enabled);
    void SetGaugeEnable(bool enable);
    // Takes a share of the full width, such as 0.5 for half; values outside 0 to 1 are not
    // clamped.
    void SetGaugeRate(float rate);
    void SetGaugeCaption(const std::string& caption);
    void SetNewIconEnable(bool enable);
    void SetExclamationIconEnable(bool enable);
    void SetBugIconEnable(bool enable);
    // The status needs an explicit call to be hidden, as Awake does not touch it.
    void SetStatusEnable(bool enable);
    void SetStatusText(const std::string& text);

protected:
    void Awake() override;
};
