/*
 * Declares two confirmation dialogs for placing a monster in a party slot, plus the status pages
 * they share. A view struct holds references to the widgets of one page set; the status controller
 * keeps such a view, writes one monster's data into it and flips between status and skills. The
 * select dialog owns one status controller, the swap dialog two, so that both monsters can be
 * shown at once. The opener creates a dialog, assigns its yes and no delegates, then calls Open,
 * and later Close.
 */
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/ConstData.h"
#include "ui/UIBehaviour.h"

class MonsterThumbnailController;
struct PlayerMonsterInfo;

// The parts of a monster's status page and skill page.
struct DoravazUzuroMemberSelectStatusView {
    // Widgets of one skill entry. The popup root is kept apart from the description text so the
    // popup can be shown and hidden as a whole.
    struct SkillView {
        engine::Ref<engine::Text> nameText, levelText;
        engine::Ref<engine::Image> iconImage;
        engine::Ref<engine::Button> infoButton;
        engine::Ref<engine::GameObject> popupRoot;
        engine::Ref<engine::Text> descriptionText;
    };

    engine::Ref<engine::Transform> monsterPanelRoot;
    // Seven values, the same seven statistics for which the swap dialog keeps a difference text.
    engine::Ref<engine::Text> hpValueText, apValueText, atkValueText, defValueText, spdValueText,
        wisValueText, gutValueText;
    engine::Ref<engine::Text> monsterNameText;
    engine::Ref<engine::GameObject> statusRoot;
    // The size is fixed at compile time, so a valid index runs from 0 to MonsterActiveSkillNum -
    // 1.
    std::array<SkillView, ConstData::MonsterActiveSkillNum> skillViewList;
    engine::Ref<engine::GameObject> skillRoot;

    // Returns the view by value; the select dialog passes the result straight to InitView and
    // calls this only with a root it has found.
    static DoravazUzuroMemberSelectStatusView Bind(engine::GameObject* root);
};

// Fills a status page and switches between the status and the skill page.
class DoravazUzuroMemberSelectStatusController {
public:
    DoravazUzuroMemberSelectStatusView view;
    engine::Ref<MonsterThumbnailController> panelController;

    // Has to come before SetMonsterInfo, because the pages are written through the view handed
    // over here.
    void InitView(const DoravazUzuroMemberSelectStatusView& statusView);
    void SetMonsterInfo(const PlayerMonsterInfo& monster);
    void ChangeInfoType();
    // Toggles the pressed skill's popup and hides the others of named skills.
    void OnSkillButtonClick(int skillIndex);
};

// The select confirmation: one monster's pages with yes and no.
class DoravazUzuroMemberSelectConfirmController : public UIBehaviour {
    ENGINE_COMPONENT(DoravazUzuroMemberSelectConfirmController)
public:
    using Action = std::function<void()>;

    DoravazUzuroMemberSelectConfirmController() = default;
    // Copies the template path and nothing else of this class. The status controller, delegates
    // and widget references of a copy start at their defaults, so it never drives the widgets of
    // its source.
    DoravazUzuroMemberSelectConfirmController(const DoravazUzuroMemberSelectConfirmController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/DoravazUzuroMemberSelectConfirmView";
    // A field added here also needs an entry in the copy constructor, or a copy starts with the
    // default value instead of the configured one.
    FIELDS(prefView)

    DoravazUzuroMemberSelectStatusController statusController;
    // Awake gives the button a pointer to this member rather than its value, which lets the opener
    // assign the delegate after the dialog was instantiated.
    ButtonClickDelegate yesButtonDelegate;
    ButtonClickDelegate noButtonDelegate;

    void Open(const PlayerMonsterInfo& monsterInfo, Action onAnimationEnd);
    // Destroys the dialog once its close animation has ended.
    void Close(Action onAnimationEnd);

    engine::Button* YesButton() const { return m_YesButton.Get(); }
    engine::Button* NoButton() const { return m_NoButton.Get(); }
    engine::Button* InfoChangeButton() const { return m_InfoChangeButton.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Button> m_YesButton, m_NoButton, m_InfoChangeButton;
};

// The swap confirmation: the current and the chosen monster side by side with the difference
// per statistic.
class DoravazUzuroMemberSwapConfirmController : public UIBehaviour {
    ENGINE_COMPONENT(DoravazUzuroMemberSwapConfirmController)
public:
    using Action = std::function<void()>;

    DoravazUzuroMemberSwapConfirmController() = default;
    // Carries over the path and the four colours; widgets, delegates and both status controllers
    // start afresh in the copy.
    DoravazUzuroMemberSwapConfirmController(const DoravazUzuroMemberSwapConfirmController& other)
        : UIBehaviour(other),
          prefView(other.prefView),
          statusUpTextColor(other.statusUpTextColor),
          statusUpOutlineColor(other.statusUpOutlineColor),
          statusDownTextColor(other.statusDownTextColor),
          statusDownOutlineColor(other.statusDownOutlineColor) {}

    std::string prefView = "Templates/Monster/DoravazUzuroMemberSwapConfirmView";
    // Light blue on dark blue for a rise, light red on dark red for a drop; components are red,
    // green, blue, alpha.
    engine::Color statusUpTextColor{0.35f, 0.85f, 1.0f, 1.0f};
    engine::Color statusUpOutlineColor{0.0f, 0.2f, 0.4f, 1.0f};
    engine::Color statusDownTextColor{1.0f, 0.35f, 0.35f, 1.0f};
    engine::Color statusDownOutlineColor{0.4f, 0.0f, 0.0f, 1.0f};
    FIELDS(prefView, statusUpTextColor, statusUpOutlineColor, statusDownTextColor, statusDownOutlineColor)

    DoravazUzuroMemberSelectStatusController currentMonsterStatusController;
    DoravazUzuroMemberSelectStatusController selectMonsterStatusController;
    ButtonClickDelegate yesButtonDelegate;
    ButtonClickDelegate noButtonDelegate;

    void Open(const PlayerMonsterInfo& currentMonsterInfo, const PlayerMonsterInfo& selectMonsterInfo,
              Action onAnimationEnd);
    void Close(Action onAnimationEnd);
    void SetMonsterStatusDifference(const PlayerMonsterInfo& current, const PlayerMonsterInfo& select);
    // Both values are plain ints, so a swapped pair compiles without complaint: the current
    // monster's value comes first, the chosen one's second.
    void SetMonsterStatusDifference(engine::Text* text, int currentValue, int selectValue);
    void OnInfoChange();

    engine::Button* YesButton() const { return m_YesButton.Get(); }
    engine::Button* NoButton() const { return m_NoButton.Get(); }
    engine::Button* InfoChangeButton() const { return m_InfoChangeButton.Get(); }
    engine::GameObject* StatusDifferenceRoot() const { return m_StatusDifferenceRoot.Get(); }
    // Returns a reference to the member array, valid only as long as the dialog itself exists.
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
