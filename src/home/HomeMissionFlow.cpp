/*
 * Collects a mission reward as a state of the hub's sub machine and keeps the mission data and
 * badge current. OnRequestAchieveMission stores the id and changes state, and the state's Init
 * sends the request. A successful reply opens a reward dialog, whose OK rebuilds the mission data
 * and may bring up the dialog for new missions. The sub machine goes back to the default state on
 * the reply, successful or not, without waiting for that OK.
 */
#include "home/HomeMissionFlow.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerInfo.h"
#include "engine/core/IfAlive.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeMenuController.h"
#include "quest/select/QuestSelectParts.h"
#include "social/HomeMissionData.h"
#include "social/MissionTransactionManager.h"
#include "ui/UICommonMessageWindow.h"

using Size = UICommonMessageWindow::Size;

namespace {

// Closes and destroys a dialog made on the canvas.
void CloseDialog(const engine::Ref<UICommonMessageWindow>& dialog) {
    if (UICommonMessageWindow* w = dialog.Get()) {
        w->Close();
        engine::Object::Destroy(w->gameObject());
    }
}

}  // namespace

void HomeMissionFlow::OnRequestAchieveMission(int missionID) {
    // A second tap while a request runs finds the sub machine busy.
    if (!(SubMachine().Curr() == State<&HomeMainController::HomeMenuDefaultState>())) return;
    // Stored before the state change, because the state's Init reads it for the request.
    targetMissionID = missionID;
    SubMachine().ChangeState(State<&HomeMainController::HomeMenuAchieveMissionState>());
}

void HomeMissionFlow::HomeMenuAchieveMissionState(FSM::Case c) {
    // The request belongs to entering the state; reacting to other cases would send it again.
    if (c != FSM::Case::Init) return;
    MissionTransactionManager::Instance().AchieveMission(
        targetMissionID,
        IfAlive(this, [](HomeMissionFlow& f, const AchieveMissionTransaction::Response& response) {
            if (response.Error == eNetworkError::Success)
                if (UICommonMessageWindow* win = quest_select::MakeCanvasWindow()) {
                    f.m_MissionRewardDialog = win;
                    win->Open_OK(TextManager::GetText(AllText::HomeMenuMissionReceiveRewardDialogMessage),
                                 Size::LINE4, f.IfAlive(&f, [](HomeMissionFlow& t) {
                                     // The data is rebuilt first, since the menu is then handed
                                     // that same HomeMissionData::Home() object to show.
                                     t.UpdateHomeMissionData();
                                     if (HomeMenuController* menu = t.Home().GetHomeMenu())
                                         menu->UpdateMissionData(&HomeMissionData::Home());
                                     t.Home().UpdateMenuBadgeCount_Present();
                                     CloseDialog(t.m_MissionRewardDialog);
                                     t.m_MissionRewardDialog = nullptr;
                                 }));
                }
            // The home menu may have closed meanwhile; its exit has reset the sub machine then.
            if (f.SubMachine().Curr() == f.State<&HomeMainController::HomeMenuAchieveMissionState>())
                f.SubMachine().ChangeState(f.State<&HomeMainController::HomeMenuDefaultState>());
        }));
}

void HomeMissionFlow::UpdateHomeMissionData() {
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    // Without player info the old mission data stays, and the check for new missions and the badge
    // work from it.
    if (player) HomeMissionData::Home().Init(*player);
    if (IsNewMissionOpen()) ShowNewMissionDialog();
    HomeMainController::SetMenuBadgeCount_Mission(HomeMissionData::Home().achievableMissionCount());
}

bool HomeMissionFlow::IsNewMissionOpen() const {
    const auto& list = HomeMissionData::Home().challengingMissionDataList();
    if (!list) return false;
    // One mission not yet marked as played is enough; entries without a missionMast are passed
    // over, just as they are when the marks are set.
    for (const auto& entry : *list)
        if (entry.missionMast() &&
            !PlayerDataStoreAccessor::IsMissionOpenEffectPlayed(entry.missionMast()->missionID))
            return true;
    return false;
}

void HomeMissionFlow::ShowNewMissionDialog() {
    // One dialog at a time: a second rebuild while it shows changes nothing it would say.
    if (m_NewMissionDialog) return;
    UICommonMessageWindow* win = quest_select::MakeCanvasWindow();
    if (!win) return;
    m_NewMissionDialog = win;
    win->Open_OK(
        TextManager::GetText(AllText::HomeMenuMissionOpenDialogMessage), Size::LINE2,
        IfAlive(this, [](HomeMissionFlow& s) {
            // Marked on OK, not on opening, so a dialog that goes away unanswered leaves its
            // missions new. The list is read afresh here, which also covers missions added by a
            // rebuild while the dialog was showing.
            if (const auto& list = HomeMissionData::Home().challengingMissionDataList())
                for (const auto& entry : *list)
                    if (entry.missionMast())
                        PlayerDataStoreAccessor::SetMissionOpenEffectPlayed(entry.missionMast()->missionID);
            CloseDialog(s.m_NewMissionDialog);
            s.m_NewMissionDialog = nullptr;
        }));
}
