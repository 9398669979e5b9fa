#include "quest/screens/QuestUIMainMenu.h"

void QuestUIMainMenu::Init(QuestMainInfo&) {}
void QuestUIMainMenu::SetButtonVisible(bool) {}
void QuestUIMainMenu::SetEncounterMoveCount(int) {}
void QuestUIMainMenu::SetBGColor(engine::Color) {}
void QuestUIMainMenu::UpdateSkipMode() {}
bool QuestUIMainMenu::IsOpenQuestMenu() const {
    return false;
}
bool QuestUIMainMenu::IsOpenRadar() const {
    return false;
}
bool QuestUIMainMenu::IsOpenItemMenu() const {
    return false;
}
bool QuestUIMainMenu::IsRequestRetire() const {
    return false;
}
void QuestUIMainMenu::OnMenuOpenBackRequest() {}
