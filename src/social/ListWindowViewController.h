/*
 * Holds the references and animation state names that other code needs to drive a list window.
 * Awake looks the parts up once, and from then on the getters return what it found or what a
 * setter put in its place. The two state names are independent of that lookup: they start with
 * defaults and change through their setters.
 */
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "social/ListWindowParts.h"

// Binds the parts of a list window (tab row, scrolling list, four action buttons, page area and
// count area) by their fixed paths when attached; a part the window lacks stays empty. The
// window's user fills and shows the parts; this has no behaviour of its own.
class ListWindowViewController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(ListWindowViewController)
public:
    // Each line makes a getter returning a const reference to the member and a setter taking a raw
    // pointer. The name given last must match the member after its m_ prefix: Animator stands for
    // m_Animator.
    LIST_WINDOW_PART(engine::Animator, animator, Animator)
    LIST_WINDOW_PART(engine::CanvasGroup, canvasGroup, CanvasGroup)
    LIST_WINDOW_PART(engine::ScrollRect, scrollRect, ScrollRect)
    LIST_WINDOW_PART(engine::VerticalLayoutGroup, contentLayoutGroup, ContentLayoutGroup)
    LIST_WINDOW_PART(engine::ContentSizeFitter, contentSizeFitter, ContentSizeFitter)
    LIST_WINDOW_PART(engine::Scrollbar, scrollBar, ScrollBar)
    LIST_WINDOW_PART(engine::Text, titleText, TitleText)
    LIST_WINDOW_PART(engine::RectTransform, tabRoot, TabRoot)
    LIST_WINDOW_PART(engine::ToggleGroup, tabToggleGroup, TabToggleGroup)
    LIST_WINDOW_PART(engine::RectTransform, yesButtonRoot, YesButtonRoot)
    LIST_WINDOW_PART(engine::Button, yesButton, YesButton)
    LIST_WINDOW_PART(engine::RectTransform, noButtonRoot, NoButtonRoot)
    LIST_WINDOW_PART(engine::Button, noButton, NoButton)
    LIST_WINDOW_PART(engine::RectTransform, decideButtonRoot, DecideButtonRoot)
    LIST_WINDOW_PART(engine::Button, decideButton, DecideButton)
    LIST_WINDOW_PART(engine::RectTransform, allButtonRoot, AllButtonRoot)
    LIST_WINDOW_PART(engine::Button, allButton, AllButton)
    LIST_WINDOW_PART(engine::RectTransform, presentRoot, PresentRoot)
    LIST_WINDOW_PART(engine::Text, presentGuideText, PresentGuideText)
    LIST_WINDOW_PART(engine::Text, presentPageNumberText, PresentPageNumberText)
    LIST_WINDOW_PART(engine::RectTransform, leftPageButtonRoot, LeftPageButtonRoot)
    LIST_WINDOW_PART(engine::Button, leftPageButton, LeftPageButton)
    LIST_WINDOW_PART(engine::RectTransform, rightPageButtonRoot, RightPageButtonRoot)
    LIST_WINDOW_PART(engine::Button, rightPageButton, RightPageButton)
    LIST_WINDOW_PART(engine::RectTransform, missionRoot, MissionRoot)
    LIST_WINDOW_PART(engine::Text, missionCountText, MissionCountText)

    const std::string& openAnimatorStateName() const { return m_OpenAnimatorStateName; }
    // Takes the name by value and moves it in, so a caller passing a temporary avoids a copy.
    void SetOpenAnimatorStateName(std::string name) { m_OpenAnimatorStateName = std::move(name); }
    // Refers to the member itself, so a reference kept by the caller shows later changes and must
    // not outlive this component.
    const std::string& closeAnimatorStateName() const { return m_CloseAnimatorStateName; }
    void SetCloseAnimatorStateName(std::string name) { m_CloseAnimatorStateName = std::move(name); }

protected:
    // Assigns every part member, so a part set through a setter before this runs is overwritten,
    // even with null when its node is missing. Replace parts after it has run.
    void Awake() override;

private:
    engine::Ref<engine::Animator> m_Animator;
    // Awake leaves this name and the next alone, so unlike a part, a name set before it runs is
    // kept.
    std::string m_OpenAnimatorStateName = "monster_partyplateA_in";
    std::string m_CloseAnimatorStateName = "monster_partyplateA_out";
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::VerticalLayoutGroup> m_ContentLayoutGroup;
    engine::Ref<engine::ContentSizeFitter> m_ContentSizeFitter;
    engine::Ref<engine::Scrollbar> m_ScrollBar;
    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::RectTransform> m_TabRoot;
    engine::Ref<engine::ToggleGroup> m_TabToggleGroup;
    // A root is the node at the button's path, while the button may sit on a node below it. A root
    // can therefore be bound while its button is empty.
    engine::Ref<engine::RectTransform> m_YesButtonRoot, m_NoButtonRoot, m_DecideButtonRoot, m_AllButtonRoot;
    engine::Ref<engine::Button> m_YesButton, m_NoButton, m_DecideButton, m_AllButton;
    engine::Ref<engine::RectTransform> m_PresentRoot;
    engine::Ref<engine::Text> m_PresentGuideText, m_PresentPageNumberText;
    engine::Ref<engine::RectTransform> m_LeftPageButtonRoot, m_RightPageButtonRoot;
    engine::Ref<engine::Button> m_LeftPageButton, m_RightPageButton;
    engine::Ref<engine::RectTransform> m_MissionRoot;
    engine::Ref<engine::Text> m_MissionCountText;
};
