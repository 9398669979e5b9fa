/*
 * Declares the swap confirmation as a component whose template path and colours are scene values
 * and whose parts are bound at run time. Its user sets the yes and no delegates, calls Open with
 * the two monsters and ends with Close. The same status controller type serves both halves, so a
 * change to it affects both.
 */
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "monster/DoravazUzuroMemberSelectStatusController.h"
#include "ui/UIBehaviour.h"

struct PlayerMonsterInfo;

// The swap confirmation: the current and the chosen monster side by side with the difference
// per statistic.
class DoravazUzuroMemberSwapConfirmController : public UIBehaviour {
    ENGINE_COMPONENT(DoravazUzuroMemberSwapConfirmController)
public:
    using Action = std::function<void()>;

    // Has to be requested, because declaring the copy constructor below removes the implicit
    // default constructor.
    DoravazUzuroMemberSwapConfirmController() = default;
    // Copies the scene values only. The bound parts, status controllers and delegates belong to
    // one instance's view, so a copy starts without them and gets its own parts in Awake. A value
    // added to FIELDS needs a line here too, or copies fall back to its default.
    DoravazUzuroMemberSwapConfirmController(const DoravazUzuroMemberSwapConfirmController& other)
        : UIBehaviour(other),
          prefView(other.prefView),
          statusUpTextColor(other.statusUpTextColor),
          statusUpOutlineColor(other.statusUpOutlineColor),
          statusDownTextColor(other.statusDownTextColor),
          statusDownOutlineColor(other.statusDownOutlineColor) {}

    // Read once in Awake, so a different template has to be set before then.
    std::string prefView = "Templates/Monster/DoravazUzuroMemberSwapConfirmView";
    engine::Color statusUpTextColor{0.35f, 0.85f, 1.0f, 1.0f};
    engine::Color statusUpOutlineColor{0.0f, 0.2f, 0.4f, 1.0f};
    engine::Color statusDownTextColor{1.0f, 0.35f, 0.35f, 1.0f};
    engine::Color statusDownOutlineColor{0.4f, 0.0f, 0.0f, 1.0f};
    FIELDS(prefView, statusUpTextColor, statusUpOutlineColor, statusDownTextColor, statusDownOutlineColor)

    DoravazUzuroMemberSelectStatusController currentMonsterStatusController;
    DoravazUzuroMemberSelectStatusController selectMonsterStatusController;
    // The class never assigns these two itself; Open only connects them to the buttons.
    ButtonClickDelegate yesButtonDelegate;
    ButtonClickDelegate noButtonDelegate;

    void Open(const PlayerMonsterInfo& currentMonsterInfo, const PlayerMonsterInfo& selectMonsterInfo,
              Action onAnimationEnd);
    void Close(Action onAnimationEnd);
    // Pairs up all seven statistics and passes each pair to the overload below.
    void SetMonsterStatusDifference(const PlayerMonsterInfo& current, const PlayerMonsterInfo& select);
    // Writes one signed difference with its colour; a null text is ignored.
    void SetMonsterStatusDifference(engine::Text* text, int currentValue, int selectValue);
    void OnInfoChange();

    // The accessors return null when the part was not found or the view was not built.
    engine::Button* YesButton() const { return m_YesButton.Get(); }
    engine::Button* NoButton() const { return m_NoButton.Get(); }
    engine::Button* InfoChangeButton() const { return m_InfoChangeButton.Get(); }
    engine::GameObject* StatusDifferenceRoot() const { return m_StatusDifferenceRoot.Get(); }
    const std::array<engine::Ref<engine::Text>, 7>& DifferenceTexts() const { return m_DifferenceTexts; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> m_Animator, m_ArrowAnimator;
    engine::Ref<engine::Button> m_YesButton, m_NoButton, m_InfoChangeButton;
    engine::Ref<engine::GameObject> m_StatusDifferenceRoot;
    // HP, AP, attack, defence, speed, wisdom, guts.
    std::array<engine::Ref<engine::Text>, 7> m_DifferenceTexts;
};
