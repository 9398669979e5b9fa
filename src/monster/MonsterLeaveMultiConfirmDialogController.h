#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/PlayerMonsterInfo.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/UIBehaviour.h"

class MonsterLeaveMultiConfirmDialogView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterLeaveMultiConfirmDialogView)
public:
    MonsterLeaveMultiConfirmDialogView() = default;
    MonsterLeaveMultiConfirmDialogView(const MonsterLeaveMultiConfirmDialogView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> cancelButtonText;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Text> okButtonText;
    engine::Ref<engine::Button> okButton;
    std::vector<engine::Ref<engine::Transform>> monsterThumbnailRootList;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, titleText, messageText, cancelButtonText,
           cancelButton, okButtonText, okButton, monsterThumbnailRootList)
};

// Confirms releasing several monsters at once: their pictures, highest rarity first, with cancel
// and OK buttons whose meaning belongs to the opener.
class MonsterLeaveMultiConfirmDialogController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterLeaveMultiConfirmDialogController)
public:
    using Action = std::function<void()>;

    MonsterLeaveMultiConfirmDialogController() = default;
    MonsterLeaveMultiConfirmDialogController(const MonsterLeaveMultiConfirmDialogController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/LeaveMultiConfirmDialogView";
    FIELDS(prefView)

    engine::Ref<MonsterLeaveMultiConfirmDialogView> view;
    Action onCancel;
    Action onOK;

    void Open(const std::vector<PlayerMonsterInfo>& monsterInfoList, Action onAnimationEnd);
    void Open(Action onAnimationEnd);
    void Close(Action onAnimationEnd);
    void OnUpdateMonsterInfo();

    const std::vector<PlayerMonsterInfo>& GetMonsterInfoList() const { return monsterInfoList; }

protected:
    void Awake() override;

private:
    std::vector<PlayerMonsterInfo> monsterInfoList;
};
