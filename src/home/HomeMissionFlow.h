#pragma once

#include "home/HomeFlow.h"

class UICommonMessageWindow;

// The hub's side of the missions: collecting a reward asked for in the home menu's mission
// window, the rebuilt mission view and the dialog that tells of new missions.
class HomeMissionFlow : public HomeFlow {
public:
    using HomeFlow::HomeFlow;

    void HomeMenuAchieveMissionState(FSM::Case c);
    void OnRequestAchieveMission(int missionID);
    void UpdateHomeMissionData();
    bool IsNewMissionOpen() const;
    void ShowNewMissionDialog();
    UICommonMessageWindow* NewMissionDialog() const { return m_NewMissionDialog.Get(); }
    UICommonMessageWindow* MissionRewardDialog() const { return m_MissionRewardDialog.Get(); }

private:
    int targetMissionID = 0;
    engine::Ref<UICommonMessageWindow> m_NewMissionDialog, m_MissionRewardDialog;
};
