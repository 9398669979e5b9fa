/*
 * Declares the dialog for the points of a battle. The owner hands over finished figures with
 * SetArenaPoint, then calls Open and Close, whose callbacks let it wait for the animations.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "social/EventPointRewardMasterInfo.h"
#include "ui/UIBehaviour.h"

// The points of a won arena battle: the base points, the two bonus rates, the points and the total.
class ArenaBattleResultPointDialogController : public UIBehaviour {
    ENGINE_COMPONENT(ArenaBattleResultPointDialogController)
public:
    using Action = std::function<void()>;
    // The state names keep these defaults, since Awake sets only the references; the animator in
    // the template has to know both states.
    struct View {
        engine::Ref<engine::Animator> animator;
        std::string openAnimatorStateName = "window_in";
        std::string closeAnimatorStateName = "window_out";
        engine::Ref<engine::Text> basePointText, chainBonusRateText, boostBonusRateText, pointText,
            totalPointText;
    };

    ArenaBattleResultPointDialogController() = default;
    // Leaves m_View out, because its references belong to the view instantiated for the source; a
    // copy starts with empty ones.
    ArenaBattleResultPointDialogController(const ArenaBattleResultPointDialogController& other)
        : UIBehaviour(other), viewTemplate(other.viewTemplate) {}

    // Read once, in Awake, so a later change has no effect on a view already built.
    std::string viewTemplate = "Templates/Arena/ArenaBattleResultPointView";
    FIELDS(viewTemplate)

    void SetArenaPoint(int baseArenaPoint, float chainBonusRate, float boostBonusRate, int arenaPoint,
                       int totalArenaPoint);
    void Open(Action onAnimationEnd);
    void Close(Action onAnimationEnd);
    const View& view() const { return m_View; }
    // "+20%" for 1.2, "0%" for 1, "-10%" for 0.9.
    static std::string RateText(float rate);

protected:
    void Awake() override;

private:
    View m_View;
};
