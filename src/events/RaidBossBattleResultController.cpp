/*
 * Runs a result screen as two states. OpenState opens the window and names ToReward as the step
 * that follows; ToReward switches to RewardState, which builds the rows on entry and then waits
 * for a skip request. That request ends in isFinished, which is the screen's only outward signal.
 * SetRewardInfo has to be called before RewardState is entered, since the rows are built once from
 * the stored values.
 */
#include "events/RaidBossBattleResultController.h"

#include "battle/scene/ResultGoldController.h"
#include "battle/scene/ResultItemListController.h"
#include "battle/scene/ResultWindowOpening.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "frame/ObjectDataFactory.h"
#include "frame/TextManager.h"
#include "ui/CommonUIController.h"
#include "ui/TouchPanel.h"
#include "ui/UIFactory.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

void RaidBossBattleResultController::SetRewardInfo(int point, std::shared_ptr<ObjectInfo> encounterReward,
                                                   std::shared_ptr<ObjectInfo> winReward) {
    winPoint = point;
    // Either reward may be null, which means that its row is not shown.
    encounterRewardInfo = std::move(encounterReward);
    winRewardInfo = std::move(winReward);
}

void RaidBossBattleResultController::Start() {
    // Roots set from outside before Start are kept; this object's own transform stands in for a
    // missing one.
    if (!farUIRoot) farUIRoot = transform();
    if (!nearUIRoot) nearUIRoot = transform();
    InitStateMachines(State<&RaidBossBattleResultController::OpenState>());
}

void RaidBossBattleResultController::Update() {
    superStateMachine.Update();
}

engine::Transform* RaidBossBattleResultController::WindowRoot() const {
    // Rows hang under the window so that they belong to it; farUIRoot serves when there is no
    // window.
    return windowController ? windowController->transform() : farUIRoot.Get();
}

void RaidBossBattleResultController::OpenState(FSM::Case c) {
    // Acts on entry only, as a repeat in later frames would open the window again.
    if (c == FSM::Case::Init) OpenResultWindow(*this, &RaidBossBattleResultController::ToReward);
}

void RaidBossBattleResultController::RewardState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        ShowRewardInfo();
        return;
    }
    // The request is consumed before the screen is marked finished, so one tap counts once.
    if (c == FSM::Case::Exec && isSkipRequested) {
        isSkipRequested = false;
        isFinished = true;
    }
}

void RaidBossBattleResultController::ToReward() {
    SetStateFunc(State<&RaidBossBattleResultController::RewardState>());
}

void RaidBossBattleResultController::ShowRewardInfo() {
    // The offset is two-dimensional; z is fixed at 0 when the row is placed.
    const engine::Vector2 g = rewardGoldTopOffset;
    auto* gold = ResultRowController::Create<ResultGoldController>(rewardGoldTemplate, WindowRoot(),
                                                                   engine::Vector3(g.x, g.y, 0));
    // The gold row is reused for event points, so its icon is hidden and its name replaced.
    gold->SetRewardIconVisible(false);
    gold->SetRewardName(TextManager::GetText("RaidBossBattleResult_WinPointTitle"));
    gold->SetRewardGold(winPoint);
    rewardGoldController = gold;
    itemListList.clear();
    int index = 0;
    // The index grows only when the encounter row is made, so a win reward on its own takes the
    // top place instead of leaving a gap.
    if (encounterRewardInfo)
        AddRewardInfoList(index++, TextManager::GetText("RaidBossBattleResult_EncounterUserRewardTitle"),
                          *encounterRewardInfo);
    if (winRewardInfo)
        AddRewardInfoList(index, TextManager::GetText("RaidBossBattleResult_WinRewardTitle"), *winRewardInfo);
    // Only a tap on the shown rewards finishes the screen.
    isSkipRequested = false;
}

void RaidBossBattleResultController::AddRewardInfoList(int index, const std::string& title,
                                                       const ObjectInfo& rewardInfo) {
    // Rows are spaced by index. With the default offsets, index 0 lands at (0, 80) and index 1 at
    // (0, 80 - 170) = (0, -90).
    const engine::Vector2 p = itemListTopOffset + itemListInterval * static_cast<float>(index);
    auto* row = ResultRowController::Create<ResultItemListController>(itemListTemplate, WindowRoot(),
                                                                      engine::Vector3(p.x, p.y, 0));
    row->SetBGType(eResultItemListBGType::Quest);
    row->SetTitleVisible(true);
    row->SetTitle(title);
    row->SetHousakuMessageVisible(false);
    row->SetItemCategoryName("");
    if (engine::GameObject* icon = UIFactory::Instance()->MakeObjectIcon(
            rewardInfo.objectType, rewardInfo.objectID, nullptr, nullptr))
        if (engine::Transform* root = row->itemIconRoot()) icon->transform()->SetParent(root, false);
    // Name and amount are filled in only if the object's data can be created; a missing name or
    // amount becomes an empty text.
    if (auto data =
            ObjectDataFactory::Create(rewardInfo.objectType, rewardInfo.objectID, rewardInfo.objectNum)) {
        row->SetItemName(data->objectName().value_or(""));
        row->SetItemNumText(data->objectNumWithUnit().value_or(""));
    }
    itemListList.push_back(row);
}
