#include "quest/runtime/QuestEventExecutor.h"

void QuestEventExecutor::Init(QuestMainInfo&) {}
void QuestEventExecutor::SetStartState() {}
bool QuestEventExecutor::BeginTriggerEvent(int) {
    return false;
}
void QuestEventExecutor::BeginEvent(QuestObjectEvent*) {}
bool QuestEventExecutor::IsEndEvent() const {
    return true;
}
QuestEventExecutor::Mode QuestEventExecutor::GetMode() const {
    return Mode::ExecEvent;
}
