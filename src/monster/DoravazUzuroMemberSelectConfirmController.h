/*
 * Declares the dialog that asks whether one monster should take a party slot. It only presents the
 * monster and forwards yes and no through delegates; changing the party and closing the dialog are
 * left to whoever opened it.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"
#include "monster/DoravazUzuroMemberSelectStatusController.h"
#include "ui/UIBehaviour.h"

struct PlayerMonsterInfo;

// The select confirmation: one monster's pages with yes and no.
class DoravazUzuroMemberSelectConfirmController : public UIBehaviour {
    ENGINE_COMPONENT(DoravazUzuroMemberSelectConfirmController)
public:
    using Action = std::function<void()>;

    DoravazUzuroMemberSelectConfirmController() = default;
    // Only the template path is copied. Delegates and widget references stay at their defaults, so
    // a copy does not fire the callbacks of its source.
    DoravazUzuroMemberSelectConfirmController(const DoravazUzuroMemberSelectConfirmController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/DoravazUzuroMemberSelectConfirmView";
    FIELDS(prefView)

    DoravazUzuroMemberSelectStatusController statusController;
    // May be assigned after Awake, since the button is bound to the member itself and not to its
    // value at that time.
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
