#include "quest/runtime/QuestBattle.h"

void QuestBattle::StartBattle(int, int, int) {}
bool QuestBattle::IsEnd() const {
    return true;
}
bool QuestBattle::IsWin() const {
    return false;
}
bool QuestBattle::IsFinishWithSkillBoost() const {
    return false;
}
