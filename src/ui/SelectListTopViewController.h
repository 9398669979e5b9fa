/*
 * Declares the controller that creates a select list header from a template at Awake and then
 * forwards changes to it. Its owner assigns the click delegates, calls the setters and reaches the
 * header's grid through scrollRect().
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
#include "ui/UIBehaviour.h"

// The header of the farm and summon select lists.
class SelectListTopViewController : public UIBehaviour {
    ENGINE_COMPONENT(SelectListTopViewController)
public:
    SelectListTopViewController() = default;
    // Copies the template path but neither the view nor the click delegates, so a copy builds its
    // own view in Awake and needs its delegates assigned.
    SelectListTopViewController(const SelectListTopViewController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    // Read in Awake; a later change has no effect on the view already made.
    std::string prefView = "Templates/UI/SelectListTopView";

    FIELDS(prefView)

    engine::Ref<SelectListTopView> view;
    ButtonClickDelegate button01ClickDelegate;
    ButtonClickDelegate button02ClickDelegate;
    ButtonClickDelegate buttonBoxClickDelegate;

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
    // Null until Awake has made the view, and also when the view's own reference is unset.
    ScrollRectSeparator* scrollRect() const { return view ? view->scrollRect.Get() : nullptr; }

protected:
    void Awake() override;

private:
    engine::Routine PlayBoxSummonButton();
};
