#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "data/MasterList.h"
#include "data/RecordList.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/ArenaDetailView.h"
#include "events/ArenaMasterInfo.h"
#include "events/ArenaPlayerInfo.h"
#include "monster/DoravazUzuroPlateController.h"
#include "ui/UIBehaviour.h"

// The open event's detail: its name and arena, the opponent with the party of up to five monsters
// and their cost against the event's limit, and the ranking, party and battle buttons. With its
// chain panel shown it is the question after a won battle whether to fight on.
class ArenaDetailController : public UIBehaviour {
    ENGINE_COMPONENT(ArenaDetailController)
public:
    using Action = std::function<void()>;

    ArenaDetailController() = default;
    ArenaDetailController(const ArenaDetailController& other)
        : UIBehaviour(other),
          viewTemplate(other.viewTemplate),
          partyPlateViewTemplate(other.partyPlateViewTemplate) {}

    std::string viewTemplate = "Templates/Arena/ArenaDetailView";
    std::string partyPlateViewTemplate = "Templates/Monster/DoravazUzuroPlateView";
    FIELDS(viewTemplate, partyPlateViewTemplate)

    Action onCurrentEventRankingRequest, onArenaPartyEditRequest, onBattleStartRequest, onChainBattleOK,
        onChainBattleCancel;
    std::array<std::unique_ptr<DoravazUzuroPlateMemberController>, DoravazUzuroPlateView::kSlotNum>
        partyMemberList;

    void SetInfo(MasterRef<ArenaMasterInfo> arenaMast, MasterRef<ArenaEventMasterInfo> eventMast,
                 std::shared_ptr<const ArenaEventOpponentInfo> opponentInfo,
                 const RecordList<ArenaEventOpponentMonsterInfo>& monsterInfoList);
    void SetIsChainBattleConfirm(bool visible);
    void Open(Action onAnimationEnd);
    void Close(Action onAnimationEnd);

    const ArenaDetailView& View() const { return m_View; }
    const DoravazUzuroPlateView& PlateView() const { return m_PlateView; }

protected:
    void Awake() override;

private:
    void InitView();
    static void Run(const Action& action) {
        if (action) action();
    }

    ArenaDetailView m_View;
    DoravazUzuroPlateView m_PlateView;
};
