/*
 * Declares a menu component whose owner sets one delegate per button and then drives it with Open
 * and Close. The view, its animator and the button references are private and come from Awake.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/UIBehaviour.h"

// The monster main menu: five buttons leading to party editing, composition, evolution, sale and
// the monster information. It destroys its own object when its closing animation ends.
class MonsterMainMenuController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterMainMenuController)
public:
    using Action = std::function<void()>;

    MonsterMainMenuController() = default;
    // Copies only the template path. Delegates, animator and buttons start empty in the copy,
    // whose own Awake builds a view and wires it.
    MonsterMainMenuController(const MonsterMainMenuController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/MainMenuView";
    FIELDS(prefView)

    ButtonClickDelegate partyMenuButtonDelegate;
    ButtonClickDelegate compositionMenuButtonDelegate;
    ButtonClickDelegate evolutionMenuButtonDelegate;
    ButtonClickDelegate leaveMenuButtonDelegate;
    ButtonClickDelegate infoMenuButtonDelegate;

    void Open(Action onOpenAnimationEnd);
    void Close(Action onCloseAnimaionEnd);

    // These accessors give null before Awake has run, or when the template has no part of that
    // name.
    engine::Button* partyMenuButton() const { return m_Party.Get(); }
    engine::Button* compositionMenuButton() const { return m_Composition.Get(); }
    engine::Button* evolutionMenuButton() const { return m_Evolution.Get(); }
    engine::Button* leaveMenuButton() const { return m_Leave.Get(); }
    engine::Button* infoMenuButton() const { return m_Info.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Button> m_Party, m_Composition, m_Evolution, m_Leave, m_Info;
};
