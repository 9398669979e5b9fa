/*
 * Declares a dialog that keeps its own sorted copy of the monsters and leaves the drawing to a
 * view instantiated in Awake. The list form of Open replaces that copy and refreshes the pictures;
 * the other form and Close just play animations.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/PlayerMonsterInfo.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "monster/MonsterLeaveMultiConfirmDialogView.h"
#include "ui/UIBehaviour.h"

// Confirms releasing several monsters at once: their pictures, highest rarity first, with cancel
// and OK buttons whose meaning belongs to the opener.
class MonsterLeaveMultiConfirmDialogController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterLeaveMultiConfirmDialogController)
public:
    using Action = std::function<void()>;

    MonsterLeaveMultiConfirmDialogController() = default;
    // Takes over the template path alone. The view, the callbacks and the monster list stay empty,
    // so a copy does not act on the dialog it came from.
    MonsterLeaveMultiConfirmDialogController(const MonsterLeaveMultiConfirmDialogController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/LeaveMultiConfirmDialogView";
    FIELDS(prefView)

    engine::Ref<MonsterLeaveMultiConfirmDialogView> view;
    Action onCancel;
    Action onOK;

    void Open(const std::vector<PlayerMonsterInfo>& monsterInfoList, Action onAnimationEnd);
    // Shows the window again with the monsters and pictures it already has.
    void Open(Action onAnimationEnd);
    void Close(Action onAnimationEnd);
    void OnUpdateMonsterInfo();

    const std::vector<PlayerMonsterInfo>& GetMonsterInfoList() const { return monsterInfoList; }

protected:
    void Awake() override;

private:
    std::vector<PlayerMonsterInfo> monsterInfoList;
};
