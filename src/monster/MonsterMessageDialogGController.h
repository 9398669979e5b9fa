/*
 * Declares the controller of a dialog whose callbacks are given anew with each Open, while its
 * texts are set through separate calls.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "monster/MonsterMessageDialogGView.h"
#include "ui/UIBehaviour.h"

// The all-feed dialog of the composition menu. It stays after Close; its owner destroys it.
class MonsterMessageDialogGController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterMessageDialogGController)
public:
    using Action = std::function<void()>;

    MonsterMessageDialogGController() = default;
    // Leaves out the view and both callbacks, which belong to the running instance; only the
    // template path carries over.
    MonsterMessageDialogGController(const MonsterMessageDialogGController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/MessageDialogGView";
    FIELDS(prefView)

    engine::Ref<MonsterMessageDialogGView> view;
    // The yes button's listener is bound to this field in Awake, and Open assigns it.
    Action onYes;
    Action onNo;

    void Open(Action yes, Action no, Action onAnimationEnd);
    void Close(Action onAnimationEnd);
    void SetExp(int exp);
    void SetPrice(int price);

protected:
    void Awake() override;
};
