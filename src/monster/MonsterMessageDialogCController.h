#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/UIBehaviour.h"

// The parts of the message dialog with a decide button or a yes and no pair.
class MonsterMessageDialogCView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterMessageDialogCView)
public:
    MonsterMessageDialogCView() = default;
    MonsterMessageDialogCView(const MonsterMessageDialogCView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName;
    std::string closeAnimatorStateName;
    engine::Ref<engine::GameObject> attentionBGImage;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::GameObject> decideRoot;
    engine::Ref<engine::Button> decideButton;
    engine::Ref<engine::Text> decideButtonText;
    engine::Ref<engine::GameObject> yesRoot;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Text> yesButtonText;
    engine::Ref<engine::GameObject> noRoot;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Text> noButtonText;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, attentionBGImage, messageText, decideRoot,
           decideButton, decideButtonText, yesRoot, yesButton, yesButtonText, noRoot, noButton, noButtonText)
};

// A message dialog with one decide button or a yes and no pair, each bound to a callback. It stays
// after Close (its closing animation takes it out of view); its owner destroys it.
class MonsterMessageDialogCController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterMessageDialogCController)
public:
    using Action = std::function<void()>;

    MonsterMessageDialogCController() = default;
    MonsterMessageDialogCController(const MonsterMessageDialogCController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/MessageDialogCView";

    FIELDS(prefView)

    Action decideButtonDelegate;
    Action yesButtonDelegate;
    Action noButtonDelegate;
    engine::Ref<MonsterMessageDialogCView> view;

    void Open(const std::string& message, Action onDecide, Action onYes, Action onNo, Action onOpen);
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
