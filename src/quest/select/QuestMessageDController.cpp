/*
 * Builds the confirmation screen from three templates and keeps its texts, party plate, party
 * markers and BP cost in step with the quest and the player record. Awake creates the parts, so it
 * has to run before either Open. The first Open stores the quest and supporter and fills in the
 * texts, while the second only plays the opening animation. UpdatePartyInfo redraws just what
 * depends on the party, working from the stored quest and supporter.
 */
#include "quest/select/QuestMessageDController.h"

#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "monster/DoravazUzuroPlateController.h"
#include "monster/DoravazUzuroViewParts.h"
#include "quest/runtime/QuestLogic.h"
#include "quest/select/QuestInfoViewController.h"
#include "ui/UIUtil.h"

namespace pv = party_view;

QuestPartySelectView QuestPartySelectView::Bind(engine::GameObject* root) {
    QuestPartySelectView v;
    if (!root) return v;
    v.animator = root->GetComponent<engine::Animator>();
    v.prevPartyButton = pv::Part<engine::Button>(root, "prevPartyButton");
    v.nextPartyButton = pv::Part<engine::Button>(root, "nextPartyButton");
    // The markers are found by name, from partyMarker0 to partyMarker4.
    for (int i = 0; i < kPartyNum; ++i)
        v.selectPartyMarkerList[i] = pv::FindDeep(root, "partyMarker" + std::to_string(i));
    return v;
}

void QuestPartySelectView::SetPartyIndex(int partyIndex) const {
    // An index outside 0 to 4 matches no marker and so hides them all.
    for (int i = 0; i < kPartyNum; ++i) pv::SetActive(selectPartyMarkerList[i], i == partyIndex);
}

void QuestMessageDController::Awake() {
    // The view is bound first because the other two templates are placed under its partyPlateRoot
    // and partySelectRoot nodes.
    view = QuestMessageDView::Bind(engine::Template::Instantiate(viewTemplate, transform()));
    if (engine::GameObject* go = engine::Template::Instantiate(partyPlateTemplate, view.partyPlateRoot.Get()))
        partyPlate = go->GetComponent<DoravazUzuroPlateController>();
    partySelect = QuestPartySelectView::Bind(
        engine::Template::Instantiate(partySelectTemplate, view.partySelectRoot.Get()));
    // The listeners are given the address of the delegate member, not a copy of the value it holds
    // during Awake.
    if (engine::Button* b = view.decideButton.Get())
        UIUtil::SetButtonClickListener(b, DelegateCall(this, &QuestMessageDController::onDecide));
    if (engine::Button* b = partySelect.prevPartyButton.Get())
        UIUtil::SetButtonClickListener(b, DelegateCall(this, &QuestMessageDController::onPrevPartySelect));
    if (engine::Button* b = partySelect.nextPartyButton.Get())
        UIUtil::SetButtonClickListener(b, DelegateCall(this, &QuestMessageDController::onNextPartySelect));
}

void QuestMessageDController::Open(const QuestMasterInfo& quest, const PlayerInfo& playerInfo,
                                   std::shared_ptr<PlayerQuestSupporterInfo> supporter) {
    // Both members are set before UpdatePartyInfo runs at the end, since it reads the quest for
    // the cost and the supporter for the plate.
    questMast = quest;
    supporterInfo = std::move(supporter);
    pv::SetText(view.questNameText, quest.questName);
    pv::SetText(view.winConditionText, quest.successRuleText);
    pv::SetText(view.loseConditionText, quest.failureRuleText);
    QuestInfoViewController::PlaceRewardIcon(quest, view.itemRoot.Get());
    pv::SetText(view.startConditionText, QuestInfoViewController::StartConditionText(quest, true));
    UpdatePartyInfo(playerInfo);
}

void QuestMessageDController::Open(std::function<void()> onOpenAnimationEnd) {
    pv::PlayAndCall(*this, view.animator, view.openAnimatorStateName, std::move(onOpenAnimationEnd));
}

void QuestMessageDController::Close(std::function<void()> onCloseAnimationEnd) {
    pv::PlayAndCall(*this, view.animator, view.closeAnimatorStateName, std::move(onCloseAnimationEnd));
}

// For example, 10 and 13 give "10 + 3", while 10 and 10 give just "10". A play cost below the
// quest's own also shows the quest's cost alone.
std::string QuestMessageDController::MoveCountText(int questCost, int playCost) {
    if (questCost >= playCost) return std::to_string(questCost);
    return std::to_string(questCost) + " + " + std::to_string(playCost - questCost);
}

void QuestMessageDController::UpdatePartyInfo(const PlayerInfo& playerInfo) {
    if (DoravazUzuroPlateController* plate = partyPlate.Get())
        plate->UpdateView(playerInfo, supporterInfo.get());
    partySelect.SetPartyIndex(playerInfo.partyIndex);
    // The quest list computes the cost on its plates with the same call, so both screens agree for
    // the same party.
    const int cost =
        QuestLogic::CalcQuestPlayCost(questMast, playerInfo, playerInfo.GetPartyMonsterInfoList(-1));
    pv::SetText(view.moveCountText, MoveCountText(questMast.questPlayCost, cost));
}
