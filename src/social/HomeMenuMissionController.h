/*
 * Ties the tabs, their texts and the mission lists together through the numeric value of
 * eMissionState. An opener sets the stacker, the data and the callbacks and then calls Open, or
 * leaves the stacker, the data and the opening to Init. Later changes of the data come in through
 * UpdateMissionData. The accessors that return pointers give null when the part was not created.
 */
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "social/HomeMissionData.h"
#include "ui/UIFactoryEnums.h"

class UIPopupWindowStacker;
class UISetupObject;
class ListWindowViewController;
class ListWindowTabButtonViewController;

// The mission window of the home menu: the home's missions on a Challenging and an Achieved tab,
// five to a page. It only reports which reward the player wants; the home sends the request and
// has the window redrawn.
class HomeMenuMissionController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(HomeMenuMissionController)
public:
    static constexpr int PAGE_NUM = 5;
    // The values serve as indices into the tables below and into the tab list, so a new state
    // needs an entry in each table. Max is the number of tabs and not a state to select.
    enum class eMissionState : int { Challenging = 0, Achieved = 1, Max = 2 };

    static constexpr std::array<eMenuIndexIconType, 2> MissionTabButtonIndexIconType{
        eMenuIndexIconType::MissionTryIcon, eMenuIndexIconType::MissionfinishIcon};
    static constexpr std::array<std::string_view, 2> MissionTabButtonCaptionIDList{
        "HomeMenuMissionChallengingTabCaption", "HomeMenuMissionAchievedTabCaption"};
    static constexpr std::array<std::string_view, 2> MissionEmptyIDList{"HomeMenuMissionChallengingEmpty",
                                                                        "HomeMenuMissionAchievedEmpty"};
    static constexpr std::array<std::string_view, 2> MissionCountFormatIDList{
        "HomeMenuMissionChallengingMissionCountFormat", "HomeMenuMissionAchievedMissionCountFormat"};

    std::string prefWindow = "Templates/Social/MissionWindow";
    // Normal, daily and limited-time entries.
    std::vector<std::string> prefListItemList{"Templates/Social/MissionListItem",
                                              "Templates/Social/MissionListItemDaily",
                                              "Templates/Social/MissionListItemLimited"};
    std::string prefListTabBtn = "Templates/Social/MissionTab";
    std::string prefPopupStacker = "Templates/UI/PopupStacker";

    // Either callback may be left empty, as both are tested when a click comes in; they can also
    // be set after the window is open.
    std::function<void()> requestClose;
    std::function<void(int)> requestAchieveMission;

    // The opener sets the stacker (may be none) and the data first.
    void SetStacker(UIPopupWindowStacker* stacker);
    // Stores the pointer without drawing; with the window already open, UpdateMissionData does
    // both.
    void SetMissionData(HomeMissionData* missionData) { m_MissionData = missionData; }

    void Init(HomeMissionData* mission_data, UIPopupWindowStacker* stacker);
    void Open();
    void Close();
    void UpdateMissionData(HomeMissionData* mission_data);
    // Call this after the lists have been rebuilt in place, since nothing here watches them for
    // changes.
    void UpdateList();
    void SetMissionState(eMissionState state);
    int GetPageMax() const;
    int GetMissionCount() const;
    void OnClick(const std::string& value);
    void OnClick_ItemList(int missionID);

    eMissionState MissionState() const { return m_MissionState; }
    int PageIdx() const { return m_PageIdx; }
    // True from the first Close on, when the destruction of the object has also been requested.
    bool IsClose() const { return m_IsClose; }
    engine::GameObject* Layout() const;
    ListWindowViewController* Window() const { return m_Window.Get(); }
    ListWindowTabButtonViewController* TabButton(int index) const;
    // The entries drawn on the current page, in order.
    std::vector<engine::GameObject*> Entries() const;

private:
    // The caller fills in the returned entry, which is already placed under the content object;
    // null means there is nothing to fill.
    engine::GameObject* CreateMissionInfoUI(const MissionTargetMasterInfo& target);
    void InitChallengingMissionInfoUI(const PlayerChallengingMissionData& data);
    void InitAchievedMissionInfoUI(const PlayerAchievedMissionData& data);
    void InitCommonMissionInfoUI(engine::GameObject* entry, const MissionTargetMasterInfo& target,
                                 const MissionMasterInfo& mission);
    static std::string CreateMissionGuideText(const MissionTargetMasterInfo& target,
                                              const MissionMasterInfo& mission);
    engine::GameObject* Content() const;

    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<UISetupObject> m_SetupWindow;
    engine::Ref<ListWindowViewController> m_Window;
    std::vector<engine::Ref<ListWindowTabButtonViewController>> m_MissionTabButtonList;
    // Not owned and not copied, so the view has to stay valid as long as this controller can
    // redraw. The lists are fetched from it again at each drawing.
    HomeMissionData* m_MissionData = nullptr;
    eMissionState m_MissionState = eMissionState::Challenging;
    // Counts from 0 and is brought back into range by UpdateList.
    int m_PageIdx = 0;
    bool m_IsClose = false;
    // Keyed by the click value. The paging and close actions capture this, which works because the
    // map belongs to the same object.
    std::map<std::string, std::function<void()>> m_ButtonActions;
};
