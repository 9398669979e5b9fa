#pragma once

#include "quest/runtime/QuestEventExecutor.h"
#include "quest/runtime/QuestMain.h"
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
