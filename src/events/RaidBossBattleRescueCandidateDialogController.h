/*
 * Declares a dialog that owns no answer logic: the yes and no callbacks given to Init are passed
 * on to the window it creates. Init fills the window and row references, and Open and Close work
 * on that window afterwards.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "ui/UIBehaviour.h"

class WindowBController;
#include "events/RaidBossBattleNewsController.h"
#include "events/RaidBossBattleNewsView.h"
#include "events/RaidBossSortieFriendListView.h"

// After a lost sortie of the finder: the friends the server would ask, and whether to ask them.
class RaidBossBattleRescueCandidateDialogController : public UIBehaviour {
    ENGINE_COMPONENT(RaidBossBattleRescueCandidateDialogController)
public:
    RaidBossBattleRescueCandidateDialogController() = default;
    // Copies just the template paths. The window and rows belong to the instance that ran Init, so
    // a copy starts without them.
    RaidBossBattleRescueCandidateDialogController(const RaidBossBattleRescueCandidateDialogController& other)
        : UIBehaviour(other), prefWindow(other.prefWindow), prefRow(other.prefRow) {}

    std::string prefWindow = "Templates/UI/WindowB";
    std::string prefRow = "Templates/RaidBoss/RaidBossSortieFriendRow";
    FIELDS(prefWindow, prefRow)

    void Init(const std::vector<std::string>& candidateNameList, std::function<void()> onYes,
              std::function<void()> onNo);
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);

    // Null before Init, and also after it if the window could not be made.
    WindowBController* window() const { return m_Window.Get(); }
    const std::vector<engine::Ref<RaidBossSortieFriendListView>>& GetRows() const { return m_Rows; }

private:
    engine::Ref<WindowBController> m_Window;
    std::vector<engine::Ref<RaidBossSortieFriendListView>> m_Rows;
};
