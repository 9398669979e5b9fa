/*
 * Declares the screen component that lists an area's quests and reports taps to its owner. The
 * owner sets the delegates, then hands over the quests, the player and the current time through
 * SetQuestMasterInfoList. The controller keeps the list, its bound view and the shown page number
 * as its own state. Taps leave as plain int ids or as bare button events, so the screen needs to
 * know nothing about what follows a choice.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"
#include "quest/runtime/QuestMasterInfo.h"
#include "quest/select/QuestSelectParts.h"
#include "ui/UIBehaviour.h"

class PlayerInfo;
class QuestInfoViewController;

// The scrolling list of one area's quests: playable first, uncleared before cleared, then by id;
// a quest's tutorial plates sit just above it. All plates flip together through three pages.
class QuestSelectController : public UIBehaviour {
    ENGINE_COMPONENT(QuestSelectController)
public:
    using QuestSelectButtonClickDelegate = std::function<void(int)>;

    QuestSelectController() = default;
    // Copies the template paths but not the delegates, view, quest list or page count. A copy
    // therefore starts with empty delegates, unbound widgets and InfoCount 0, and its owner has to
    // set it up afresh.
    QuestSelectController(const QuestSelectController& other)
        : UIBehaviour(other),
          prefView(other.prefView),
          mainPlate(other.mainPlate),
          storyPlate(other.storyPlate),
          normalPlate(other.normalPlate),
          dailyPlate(other.dailyPlate),
          dayOfWeekPlate(other.dayOfWeekPlate),
          eventPlate(other.eventPlate),
          tutorialPlate(other.tutorialPlate) {}

    std::string prefView = "Templates/Quest/Select/QuestSelectView";
    std::string mainPlate = "Templates/Quest/Select/QuestInfoMain";
    std::string storyPlate = "Templates/Quest/Select/QuestInfoStory";
    std::string normalPlate = "Templates/Quest/Select/QuestInfoNormal";
    std::string dailyPlate = "Templates/Quest/Select/QuestInfoDaily";
    std::string dayOfWeekPlate = "Templates/Quest/Select/QuestInfoDayOfWeek";
    std::string eventPlate = "Templates/Quest/Select/QuestInfoEvent";
    std::string tutorialPlate = "Templates/Quest/Select/QuestInfoTutorial";
    // Names the same eight paths as the copy constructor. A new plate path belongs in both places,
    // or a copied controller falls back to the default written here.
    FIELDS(prefView, mainPlate, storyPlate, normalPlate, dailyPlate, dayOfWeekPlate, eventPlate,
           tutorialPlate)

    QuestSelectButtonClickDelegate questSelectButtonClickDelegate;
    ButtonClickDelegate backButtonClickDelegate, infoChangeButtonClickDelegate;

    // Orders quests for one player; the lookups add empty quest records to that player.
    struct QuestMasterInfoComparer {
        // Null by default, so set it before handing the comparer to a sort.
        PlayerInfo* playerInfo = nullptr;
        int Compare(const QuestMasterInfo& x, const QuestMasterInfo& y) const;
        // Turns the three-way result into the strict "comes before" that standard sorting needs:
        // -1 gives true, while 0 gives false in both directions, so equal quests count as
        // equivalent. Both refs are dereferenced unchecked, so the list must hold no null entries.
        bool operator()(const MasterRef<QuestMasterInfo>& x, const MasterRef<QuestMasterInfo>& y) const {
            return Compare(*x, *y) < 0;
        }
    };

    // The list arrives by const reference, so the caller's order stays as it was. The player is
    // not const because ordering can add quest records to it.
    void SetQuestMasterInfoList(const std::vector<MasterRef<QuestMasterInfo>>& questMastList,
                                PlayerInfo& playerInfo, engine::DateTime nowTime);
    void ChangeQuestInfoPlate(int max);
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    void OnQuestSelectButtonClick(int questID);
    void OnBackButtonClick();
    void OnInfoChangeButtonClick();
    void OnQuestSelectButtonClick_Tutorial(int tutorialId);

    // The plates in row order.
    std::vector<QuestInfoViewController*> Plates() const;
    const quest_select::QuestSelectView& View() const { return view; }
    int InfoCount() const { return m_InfoCount; }

protected:
    void Awake() override;

private:
    QuestInfoViewController* AddPlate(const std::string& prefab, int row);

    quest_select::QuestSelectView view;
    std::vector<MasterRef<QuestMasterInfo>> questMastList;
    int m_InfoCount = 0;
};
