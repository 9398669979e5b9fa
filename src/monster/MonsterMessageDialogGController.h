#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/UIBehaviour.h"

// The parts of the all-feed dialog: the experience to gain, the price and a yes and no pair.
class MonsterMessageDialogGView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterMessageDialogGView)
public:
    MonsterMessageDialogGView() = default;
    MonsterMessageDialogGView(const MonsterMessageDialogGView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName;
    std::string closeAnimatorStateName;
    engine::Ref<engine::Text> expText;
    engine::Ref<engine::Text> priceMessageText;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, expText, priceMessageText, yesButton,
           noButton)
};

// The all-feed dialog of the composition menu. It stays after Close; its owner destroys it.
class MonsterMessageDialogGController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterMessageDialogGController)
public:
    using Action = std::function<void()>;

    MonsterMessageDialogGController() = default;
    MonsterMessageDialogGController(const MonsterMessageDialogGController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/MessageDialogGView";
    FIELDS(prefView)

    engine::Ref<MonsterMessageDialogGView> view;
    Action onYes;
    Action onNo;

    void Open(Action yes, Action no, Action onAnimationEnd);
    void Close(Action onAnimationEnd);
    void SetExp(int exp);
    void SetPrice(int price);

protected:
    void Awake() override;
};
