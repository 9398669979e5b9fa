/*
 * Declares a dialog controller that keeps a template path and, at run time, a reference to the
 * view made from it. The two short Open overloads forward to the full one with nullptr for the
 * callbacks they lack, and the presence of onDecide then selects the layout.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "monster/MonsterMessageDialogCView.h"
#include "ui/UIBehaviour.h"

// A message dialog with one decide button or a yes and no pair, each bound to a callback. It stays
// after Close (its closing animation takes it out of view); its owner destroys it.
class MonsterMessageDialogCController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterMessageDialogCController)
public:
    using Action = std::function<void()>;

    MonsterMessageDialogCController() = default;
    // Copies the template path but not the view or the callbacks, so a copy doesn't share the
    // buttons or listeners of its source.
    MonsterMessageDialogCController(const MonsterMessageDialogCController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/MessageDialogCView";

    FIELDS(prefView)

    Action decideButtonDelegate;
    Action yesButtonDelegate;
    Action noButtonDelegate;
    // Set in Awake and null until then, or when the view couldn't be made.
    engine::Ref<MonsterMessageDialogCView> view;

    void Open(const std::string& message, Action onDecide, Action onYes, Action onNo, Action onOpen);
    // The argument count tells the overloads apart: two callbacks after the message mean one
    // button, three mean a yes and no pair.
    void Open(const std::string& message, Action onDecide, Action onOpen) {
        Open(message, std::move(onDecide), nullptr, nullptr, std::move(onOpen));
    }
    void Open(const std::string& message, Action onYes, Action onNo, Action onOpen) {
        Open(message, nullptr, std::move(onYes), std::move(onNo), std::move(onOpen));
    }
    void Close(Action onClose);
    bool IsOpen() const;
    bool IsClose() const;
    void SetMessage(const std::string& text);
    void SetAttentionBGVisible(bool visible);
    void SetDecideButtonCaption(const std::string& text);
    void SetYesButtonCaption(const std::string& text);
    void SetNoButtonCaption(const std::string& text);
    void SetDecideButtonEnabled(bool enabled);
    void SetYesButtonEnabled(bool enabled);
    void SetNoButtonEnabled(bool enabled);

protected:
    void Awake() override;

private:
    void PlayAndCall(const std::string& state, Action done);
};
