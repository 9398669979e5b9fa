/*
 * Declares the menu that joins the candidate list and the monster information view into one flow.
 * The owner sets onSelectDelegate and requestClose, supplies the candidates, calls Open, and later
 * calls Close with a callback. The views are held by Ref, while the list and the inspected
 * candidate live here and so outlast each view.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "frame/Util.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "ui/UIBehaviour.h"

class SupporterSelectController;
class SupporterMonsterInfoController;

// The supporter choice before a quest or a raid boss sortie: the list of candidates and, in its
// place, one candidate's monster information. A new view opens only once the old one is gone.
class SupporterMenuController : public UIBehaviour, public StateOwner<SupporterMenuController> {
    ENGINE_COMPONENT(SupporterMenuController)
    friend class StateOwner<SupporterMenuController>;

public:
    using SupporterList = std::vector<std::shared_ptr<PlayerQuestSupporterInfo>>;

    SupporterMenuController() = default;
    // The candidate list, callbacks and view refs are not copied, so a copy needs its own setup
    // before Open.
    SupporterMenuController(const SupporterMenuController& other)
        : UIBehaviour(other),
          StateOwner(other),
          supporterSelectTemplate(other.supporterSelectTemplate),
          supporterInfoTemplate(other.supporterInfoTemplate) {}

    std::string supporterSelectTemplate = "Templates/Quest/Select/SupporterSelect";
    std::string supporterInfoTemplate = "Templates/Quest/Select/SupporterMonsterInfo";
    FIELDS(supporterSelectTemplate, supporterInfoTemplate)

    std::function<void(const std::shared_ptr<PlayerQuestSupporterInfo>&)> onSelectDelegate;
    // Called when the player backs out of the list. The menu does not close itself, so an owner
    // that leaves this empty gets no reaction to back.
    std::function<void()> requestClose;

    // Copies the vector but shares the candidates in it. Call it before Open, as the list view
    // receives its contents on creation.
    void SetSupporterInfoList(const SupporterList& list) { supporterInfoList = list; }
    void Open();
    void Close(std::function<void()> onClose);
    // The current state's back action.
    void Back();

    void OnSupporterSelectBackButtonClick();
    void OnSupporterSelectButtonClick(const std::shared_ptr<PlayerQuestSupporterInfo>& info);
    void OnSupporterInfoButtonClick(const std::shared_ptr<PlayerQuestSupporterInfo>& info);
    void OnSupporterInfoBackButtonClick();

    // Null while the list view does not exist, for example in the information state.
    SupporterSelectController* SelectView() const { return supporterSelectController.Get(); }
    SupporterMonsterInfoController* InfoView() const { return supporterInfoController.Get(); }

    void DefaultState(FSM::Case c);
    void SelectState(FSM::Case c);
    void InfoState(FSM::Case c);
    void CloseState(FSM::Case c);

protected:
    void Awake() override;
    void Update() override;

private:
    using StateOwner::SetStateFunc;

    engine::Ref<SupporterSelectController> supporterSelectController;
    engine::Ref<SupporterMonsterInfoController> supporterInfoController;
    // onBackRequest is replaced on entering the list or information state, which is how Back
    // follows the current view.
    std::function<void()> onCloseDelegate, onBackRequest;
    SupporterList supporterInfoList;
    // The candidate last asked about; it carries the choice from the list state to the information
    // state.
    std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo;

    // The friend declaration lets the StateOwner base reach these private members. This class
    // itself only updates superStateMachine, so check the base before renaming or removing one.
    FSM superStateMachine, stateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
};
