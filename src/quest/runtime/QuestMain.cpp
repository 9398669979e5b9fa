#include "quest/runtime/QuestMain.h"

void QuestMainInfo::SetQuestCameraEnable(bool is_active) {
    if (m_QuestMain) m_QuestMain->SetActiveChildren(is_active);
}

void QuestMain::SetActiveChildren(bool) {}
