#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "quest/runtime/QuestEventExecutor.h"
#include "quest/runtime/QuestMain.h"
#include "quest/runtime/QuestObjectEntity.h"
#include "quest/runtime/QuestObjectGenerator.h"
#include "quest/runtime/QuestObjectMover.h"
#include "quest/screens/QuestUIEventTalkWindowManager.h"

// The demo quests open with a talk and a choice: called each frame, this skips the talks and
// answers every choice no, so a test can walk on to the player's turn.
inline void AnswerQuestTalks(const QuestMain* quest) {
    QuestEventExecutor* exec = quest ? quest->EventExec() : nullptr;
    QuestUIEventTalkWindowManager* talk = exec ? exec->TalkWindowManager() : nullptr;
    if (!talk) return;
    if (exec->GetMode() == QuestEventExecutor::Mode::Speech) talk->SetSkip(true);
    if (exec->GetMode() == QuestEventExecutor::Mode::Choice) talk->OnClickYesNo(false);
}

// Where a map cell is on the screen, through the quest's map camera.
inline engine::Vector2 QuestCellOnScreen(const QuestMain& quest, QuestVector2Int c) {
    const engine::Vector3 s = quest.cameraBottom->WorldToScreenPoint(c.ToVector3());
    return {s.x, s.y};
}

// A drag through the cells through the real input step: pressed on the first, lifted on the
// last; `step` runs one frame.
template <class Step>
void DragQuestCells(const QuestMain& quest, engine::InputSystem& input,
                    const std::vector<QuestVector2Int>& cells, Step step) {
    input.Queue([p = QuestCellOnScreen(quest, cells.front())] { engine::Input::PointerDown(0, p); });
    step();
    for (std::size_t i = 1; i < cells.size(); ++i) {
        input.Queue([p = QuestCellOnScreen(quest, cells[i])] { engine::Input::PointerMove(0, p); });
        step();
    }
    input.Queue([p = QuestCellOnScreen(quest, cells.back())] { engine::Input::PointerUp(0, p); });
    step();
}

// A route of one step to a walkable neighbour of the player; its target.
template <class Step>
std::optional<QuestVector2Int> WalkQuestPlayerOneStep(QuestMain& quest, engine::InputSystem& input,
                                                      Step step) {
    QuestObjectEntity* player = quest.MainInfo().questObj->Player();
    const QuestVector2Int at = player->Mover().Position();
    for (QuestVector2Int d : {QuestVector2Int{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        DragQuestCells(quest, input, {at, at + d}, step);
        // The commit changes the state at the next frame.
        if (!player->Mover().Route().empty()) return at + d;
    }
    return std::nullopt;
}
