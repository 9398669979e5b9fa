/*
 * Declares the flow that holds the open menu and keeps the chosen quest between the player's
 * choice and the start request.
 */
#pragma once

#include <memory>

#include "home/HomeFlow.h"

class QuestMenuController;
struct PlayerQuestSupporterInfo;
struct StartQuestResponse;

// The quest menu of the hub and the quest start that leaves for the quest scene.
class HomeQuestFlow : public HomeFlow {
public:
    using HomeFlow::HomeFlow;

    void QuestMenuState(FSM::Case c);
    void QuestMenuQuestStartState(FSM::Case c);
    QuestMenuController* GetQuestMenu() const { return m_Menu.Get(); }
    bool IsQuestMenuOpen() const { return static_cast<bool>(m_Menu); }
    void OnQuestSelect(int questID, int partyIndex, std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo);
    void delegateQuestStart(const StartQuestResponse& response);

private:
    void OpenQuestMenu();
    void CloseQuestMenu();

    engine::Ref<QuestMenuController> m_Menu;
    // The choice is kept here because QuestMenuQuestStartState takes only a state case;
    // OnQuestSelect fills it before changing the sub state.
    int selectedQuestID = 0;
    int selectedPartyIndex = 0;
    std::shared_ptr<PlayerQuestSupporterInfo> selectedSupporterInfo;
};
