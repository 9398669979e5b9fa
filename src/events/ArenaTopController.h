#pragma once

#include <functional>
#include <string>

#include "data/MasterList.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/ArenaMasterInfo.h"
#include "events/ArenaTopView.h"
#include "social/eEventState.h"
#include "ui/UIBehaviour.h"

// The arena's top screen: the open event with its detail and rule buttons, or the texts saying no
// event is open with the record button; below, the next event's banner when one is known.
class ArenaTopController : public UIBehaviour {
    ENGINE_COMPONENT(ArenaTopController)
public:
    using Action = std::function<void()>;

    ArenaTopController() = default;
    ArenaTopController(const ArenaTopController& other)
        : UIBehaviour(other), viewTemplate(other.viewTemplate) {}

    std::string viewTemplate = "Templates/Arena/ArenaTopView";
    FIELDS(viewTemplate)

    Action onCurrentEventDetailRequest, onCurrentEventRuleRequest, onNextEventInfoRequest,
        onEventRecordRequest;

    void SetArenaInfo(MasterRef<ArenaEventMasterInfo> openArenaEventMast, eEventState openArenaEventState,
                      MasterRef<ArenaEventMasterInfo> nextArenaEventMast,
                      MasterRef<ArenaMasterInfo> openArenaMast);
    bool IsEventOpen() const;
    void Open(Action onAnimationEnd);
    void Close(Action onAnimationEnd);

    const ArenaTopView& View() const { return m_View; }
    int BannerLoadID() const { return nextArenaEventBannerLoadID; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnDecide();
    void OnRule();
    void OnNextInfo();

    ArenaTopView m_View;
    MasterRef<ArenaEventMasterInfo> openArenaEventMast;
    eEventState openArenaEventState = eEventState::Closed;
    MasterRef<ArenaMasterInfo> openArenaMast;
    int nextArenaEventBannerLoadID = -1;
};
