/*
 * Shows an arena event with its opponent's party and offers buttons for ranking, party, battle and
 * the question whether to fight on. InitView builds the screen and the member slots once; SetInfo
 * can then fill them, and relies on those slots being there. The buttons decide nothing
 * themselves: each runs an action that the owner has set.
 */
#include "events/ArenaDetailController.h"

#include "data/MonsterDataManager.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroViewParts.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

using party_view::SetActive;
using party_view::SetText;

void ArenaDetailController::Awake() {
    InitView();
}

void ArenaDetailController::InitView() {
    if (engine::GameObject* go = engine::Template::Instantiate(viewTemplate, transform()))
        m_View = ArenaDetailView::Bind(go);
    // Each tap runs the action set at the time of the tap.
    UIUtil::SetButtonClickListener(
        m_View.rankingButton.Get(),
        engine::IfAlive(this, [](ArenaDetailController& s) { Run(s.onCurrentEventRankingRequest); }));
    UIUtil::SetButtonClickListener(
        m_View.partyButton.Get(),
        engine::IfAlive(this, [](ArenaDetailController& s) { Run(s.onArenaPartyEditRequest); }));
    UIUtil::SetButtonClickListener(
        m_View.battleButton.Get(),
        engine::IfAlive(this, [](ArenaDetailController& s) { Run(s.onBattleStartRequest); }));
    UIUtil::SetButtonClickListener(
        m_View.chainBattleOKButton.Get(),
        engine::IfAlive(this, [](ArenaDetailController& s) { Run(s.onChainBattleOK); }));
    UIUtil::SetButtonClickListener(
        m_View.chainBattleCancelButton.Get(),
        engine::IfAlive(this, [](ArenaDetailController& s) { Run(s.onChainBattleCancel); }));
    // The plate is placed under a node of the main view, so m_View has to be bound first.
    if (engine::GameObject* plate =
            engine::Template::Instantiate(partyPlateViewTemplate, m_View.partyPlateRoot.Get()))
        m_PlateView = DoravazUzuroPlateView::Bind(plate);
    // Each slot is tied to the plate's member view with the same index, so memberViewList needs at
    // least as many entries as partyMemberList.
    for (size_t i = 0; i < partyMemberList.size(); ++i) {
        partyMemberList[i] = std::make_unique<DoravazUzuroPlateMemberController>();
        partyMemberList[i]->InitView(m_PlateView.memberViewList[i]);
        // The party shown is the opponent's, so its members can't be dropped.
        partyMemberList[i]->SetDropButtonVisible(false);
    }
}

void ArenaDetailController::SetInfo(MasterRef<ArenaMasterInfo> arenaMast,
                                    MasterRef<ArenaEventMasterInfo> eventMast,
                                    std::shared_ptr<const ArenaEventOpponentInfo> opponentInfo,
                                    const RecordList<ArenaEventOpponentMonsterInfo>& monsterInfoList) {
    SetText(m_View.arenaTitleText, eventMast ? eventMast->name : std::string());
    // The icon changes only if image, factory, arena record and sprite are all there; otherwise
    // the present sprite stays.
    if (engine::Image* icon = m_View.arenaIconImage.Get())
        if (UIFactory* factory = UIFactory::Instance(); factory && arenaMast)
            if (auto sprite = factory->GetArenaIconSprite(arenaMast->arenaOrnamentType))
                icon->sprite = sprite;
    SetText(m_View.opponentNameText, opponentInfo ? opponentInfo->name : std::string());
    // Without an opponent the grade reads 0 and the name above is empty.
    SetText(m_View.opponentGradeText, std::to_string(opponentInfo ? opponentInfo->arenaGrade : 0));
    int total = 0;
    for (size_t i = 0; i < partyMemberList.size(); ++i) {
        DoravazUzuroPlateMemberController& slot = *partyMemberList[i];
        // Runs for each slot, including those beyond the end of the list, before it is known
        // whether a monster goes in.
        slot.Init();
        MonsterThumbnailController* thumb = slot.monsterPanelController.Get();
        if (thumb) thumb->SetSelectButtonEnabled(false);
        // Null both for a slot past the end of the list and for an empty entry in it, so a party
        // may be shorter than the plate or have gaps.
        const ArenaEventOpponentMonsterInfo* monster =
            i < monsterInfoList.size() ? monsterInfoList[i].get() : nullptr;
        if (!monster) continue;
        if (thumb)
            thumb->SetMonsterInfo(
                MonsterDataManager::Instance()->GetMonsterMasterInfo(monster->monsterID).get(),
                monster->level, static_cast<int>(i));
        // The record has one value each for HP and AP, which serves as both arguments.
        slot.SetHP(monster->hp, monster->hp);
        slot.SetAP(monster->ap, monster->ap);
        slot.SetCost(monster->cost);
        // Adds up filled slots only: costs of 10 and 12 with the other slots empty give 22, shown
        // as "22/30" when maxPartyCost is 30.
        total += monster->cost;
    }
    // Without an event the limit reads 0; it is only displayed, and the total isn't checked
    // against it.
    const int limit = eventMast ? eventMast->maxPartyCost : 0;
    SetText(m_PlateView.costText, engine::Format(TextManager::GetText(AllText::CommonCostFormat),
                                                 std::to_string(total) + "/" + std::to_string(limit)));
}

// Switches just the block with the question; the texts and the party stay as SetInfo left them, so
// the same screen serves both uses.
void ArenaDetailController::SetIsChainBattleConfirm(bool visible) {
    SetActive(m_View.chainBattleConfirmRoot, visible);
}

void ArenaDetailController::Open(Action onAnimationEnd) {
    // The callback is moved into the helper, which gets the state name bound with the view; Close
    // does the same with the closing state.
    party_view::PlayAndCall(*this, m_View.animator, m_View.openStateName, std::move(onAnimationEnd));
}

void ArenaDetailController::Close(Action onAnimationEnd) {
    party_view::PlayAndCall(*this, m_View.animator, m_View.closeStateName, std::move(onAnimationEnd));
}
