/*
 * Shows the quest list as rows of plates and passes clicks on to the owner through delegates.
 * SetQuestMasterInfoList sorts the quests, sizes the grid and creates the plates, putting a
 * quest's tutorial plates directly above it. Quest clicks go out with the quest's ID, whereas
 * tutorial clicks are handled here by playing the movie and, on a first viewing, reporting it to
 * the server. m_InfoCount holds the info page shown by the quest plates and is applied to new ones
 * as well.
 */
#include "quest/select/QuestSelectController.h"

#include <algorithm>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "data/TutorialDataManager.h"
#include "device/MoviePlayer.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/ObjectDataFactory.h"
#include "frame/TextManager.h"
#include "home/HomeMainController.h"
#include "home/HomeTransactionManager.h"
#include "quest/runtime/QuestLogic.h"
#include "quest/select/QuestInfoViewController.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIUtil.h"

// A negative result puts x first. Selectable quests come before the rest, and among them those not
// yet cleared come first; ties go to the lower ID. For example, selectable quest 12, cleared but
// selectable quest 3 and unselectable quest 1 are listed as 12, 3, 1.
int QuestSelectController::QuestMasterInfoComparer::Compare(const QuestMasterInfo& x,
                                                            const QuestMasterInfo& y) const {
    // Both records are dereferenced below, so the player record must return one for each quest in
    // the list.
    auto xInfo = playerInfo->GetQuestInfo(x.questID);
    auto yInfo = playerInfo->GetQuestInfo(y.questID);
    const bool xSel = PlayerLogic::IsQuestSelectable(*xInfo, x);
    const bool ySel = PlayerLogic::IsQuestSelectable(*yInfo, y);
    if (xSel != ySel) return xSel ? -1 : 1;
    if (xSel) {
        const bool xClear = xInfo->IsClear(), yClear = yInfo->IsClear();
        if (xClear != yClear) return xClear ? 1 : -1;
    }
    return x.questID - y.questID;
}

void QuestSelectController::Awake() {
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    view = quest_select::QuestSelectView::Bind(go);
    // The handlers call methods that read the delegates at click time, so the owner can set those
    // after Awake.
    if (engine::Button* b = view.leftButton.Get())
        UIUtil::SetButtonClickListener(
            b, engine::IfAlive(this, [](QuestSelectController& s) { s.OnBackButtonClick(); }));
    if (engine::Button* b = view.rightButton.Get())
        UIUtil::SetButtonClickListener(
            b, engine::IfAlive(this, [](QuestSelectController& s) { s.OnInfoChangeButtonClick(); }));
}

// Returns null when the template can't be created or has no plate component, and callers then skip
// the setup. Without a grid the plate goes under this object and gets no row.
QuestInfoViewController* QuestSelectController::AddPlate(const std::string& prefab, int row) {
    ScrollRectSeparator* grid = view.scrollRect.Get();
    engine::GameObject* go = engine::Template::Instantiate(prefab, grid ? grid->content() : transform());
    QuestInfoViewController* plate = go ? go->GetComponent<QuestInfoViewController>() : nullptr;
    if (plate && grid)
        if (auto* rect = go->GetComponent<engine::RectTransform>()) grid->Add(row, 0, rect);
    return plate;
}

void QuestSelectController::SetQuestMasterInfoList(const std::vector<MasterRef<QuestMasterInfo>>& list,
                                                   PlayerInfo& playerInfo, engine::DateTime nowTime) {
    (void)nowTime;  // the raid boss encounter test comes with the raid boss's quest records
    // Sorting works on the member, so the caller's list keeps its order.
    questMastList = list;
    std::stable_sort(questMastList.begin(), questMastList.end(), QuestMasterInfoComparer{&playerInfo});
    TutorialDataManager* tutorials = TutorialDataManager::Instance();
    // The grid needs its row count up front, so the tutorials are counted with the same lookup
    // that the loop below uses to place them.
    int tutorialNum = 0;
    if (tutorials)
        for (const auto& q : questMastList)
            tutorialNum += int(tutorials->GetMasterInfoAllFromQuestID(q->questID).size());
    if (ScrollRectSeparator* grid = view.scrollRect.Get())
        grid->Init(int(questMastList.size()) + tutorialNum, 1, {0.0f, float(view.infoPlateInterval)},
                   {0, 0, float(view.infoPlateTopY), 0});

    // Played tutorials are recorded on the data manager's player record, not on the one passed in,
    // so that is where they are read from.
    const auto& stored = PlayerDataManager::Instance()->GetPlayerInfo();
    int row = 0;
    for (const auto& quest : questMastList) {
        auto questInfo = playerInfo.GetQuestInfo(quest->questID);
        const int cost =
            QuestLogic::CalcQuestPlayCost(*quest, playerInfo, playerInfo.GetPartyMonsterInfoList(-1));
        int t = 0;
        if (tutorials)
            for (const auto& tut : tutorials->GetMasterInfoAllFromQuestID(quest->questID)) {
                // A tutorial borrows the quest record for its plate, with only the title and ID
                // filled in. The ID is the tutorial's, which is why its click goes to a separate
                // handler.
                QuestMasterInfo record;
                record.questName = tut->Title;
                record.questID = tut->ID;
                if (QuestInfoViewController* plate = AddPlate(tutorialPlate, row + t)) {
                    plate->SetTutorialInfo(record, stored && stored->CheckTutorialPlayed(tut->ID));
                    plate->selectButtonClickDelegate = engine::IfAlive(
                        this,
                        [](QuestSelectController& s, int id) { s.OnQuestSelectButtonClick_Tutorial(id); });
                    plate->Open(nullptr);
                }
                // Counts the row even if the plate could not be created, which keeps the rows in
                // line with the total given to Init.
                ++t;
            }
        // Quest types without a case below keep the normal plate.
        const std::string* prefab = &normalPlate;
        switch (quest->questType) {
            case eQuestType::Main:
                prefab = &mainPlate;
                break;
            case eQuestType::Story:
                prefab = &storyPlate;
                break;
            case eQuestType::Daily:
                prefab = &dailyPlate;
                break;
            case eQuestType::DayOfWeek:
                prefab = &dayOfWeekPlate;
                break;
            case eQuestType::Event:
                prefab = &eventPlate;
                break;
            default:
                break;
        }
        if (QuestInfoViewController* plate = AddPlate(*prefab, row + t)) {
            plate->SetQuestInfo(*quest, questInfo.get(), cost, false);
            // Puts a new plate on the page currently chosen, so rebuilding the list doesn't reset
            // it.
            plate->ChangeQuestInfo(m_InfoCount);
            plate->selectButtonClickDelegate = engine::IfAlive(
                this, [](QuestSelectController& s, int id) { s.OnQuestSelectButtonClick(id); });
            plate->Open(nullptr);
        }
        // A quest with two tutorials starting at row 0 has them in rows 0 and 1 and its own plate
        // in row 2, so the next quest starts at row 3.
        row += t + 1;
    }
}

// Collects the plates from the grid's direct children on each call, so no separate list has to be
// kept up to date. Without a grid or content the result is empty.
std::vector<QuestInfoViewController*> QuestSelectController::Plates() const {
    std::vector<QuestInfoViewController*> plates;
    ScrollRectSeparator* grid = view.scrollRect.Get();
    engine::RectTransform* content = grid ? grid->content() : nullptr;
    if (!content) return plates;
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* plate = content->GetChild(i)->gameObject()->GetComponent<QuestInfoViewController>())
            plates.push_back(plate);
    return plates;
}

void QuestSelectController::ChangeQuestInfoPlate(int max) {
    // Steps to the next page and wraps round: with max 3, page 0 goes to 1, 1 to 2 and 2 back to
    // 0. max must be above zero because it is the divisor.
    m_InfoCount = (max + m_InfoCount + 1) % max;
    for (QuestInfoViewController* plate : Plates()) plate->ChangeQuestInfo(m_InfoCount);
}

void QuestSelectController::Open(std::function<void()> onAnimationEnd) {
    // There is no opening animation to wait for at this level, so the callback runs before Open
    // returns.
    if (onAnimationEnd) onAnimationEnd();
}

void QuestSelectController::Close(std::function<void()> onAnimationEnd) {
    // The plates are closed without a callback, and the caller's callback runs right after,
    // without waiting for them.
    for (QuestInfoViewController* plate : Plates()) plate->Close(nullptr);
    if (onAnimationEnd) onAnimationEnd();
}

void QuestSelectController::OnQuestSelectButtonClick(int questID) {
    if (questSelectButtonClickDelegate) questSelectButtonClickDelegate(questID);
}
void QuestSelectController::OnBackButtonClick() {
    OnButtonClick(backButtonClickDelegate);
}
void QuestSelectController::OnInfoChangeButtonClick() {
    OnButtonClick(infoChangeButtonClickDelegate);
}

void QuestSelectController::OnQuestSelectButtonClick_Tutorial(int tutorialId) {
    TutorialDataManager* tutorials = TutorialDataManager::Instance();
    auto tut = tutorials ? tutorials->GetMasterInfoFromID(tutorialId) : nullptr;
    if (!tut) return;
    const auto& stored = PlayerDataManager::Instance()->GetPlayerInfo();
    // A tutorial already played is only shown again; nothing is sent to the server and no present
    // is announced.
    if (stored && stored->CheckTutorialPlayed(tutorialId)) {
        MoviePlayer::Play(tut->File, false);
        return;
    }
    // The callbacks capture just the tutorial ID and not this controller, so they don't touch its
    // members when the movie ends or the response arrives.
    StartRoutine(MoviePlayer::Play(tut->File, true, [tutorialId] {
        HomeTransactionManager::Instance().SetTutorialPlayed(tutorialId, [tutorialId](const auto& response) {
            // The tutorial is marked as played locally only after the server accepts it, so after
            // an error the next click takes this first-viewing path again.
            if (response.Error != eNetworkError::Success) return;
            if (const auto& player = PlayerDataManager::Instance()->GetPlayerInfo())
                player->AddTutorialPlayed(tutorialId);
            auto object = ObjectDataFactory::Create(response.type, response.id, response.num);
            // Joins the present's name and its amount with unit; a part that is missing adds
            // nothing to the message.
            const std::string what =
                object ? object->objectName().value_or("") + object->objectNumWithUnit().value_or("") : "";
            quest_select::ShowOK(
                engine::Format(TextManager::GetText(AllText::TutorialMovie_PlayedPresent), what),
                int(UICommonMessageWindow::Size::LINE2));
            HomeMainController::UpdatePresentBoxInfo();
        });
    }));
}
