/*
 * Declares a screen that is filled in two steps: one Open takes the data, the other runs the
 * animation and reports its end. The owner listens through the three button delegates, changes the
 * party in its own player record and then calls UpdatePartyInfo to show the result. The screen
 * itself never changes the party.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "quest/runtime/QuestMasterInfo.h"
#include "quest/select/QuestMessageDView.h"
#include "quest/select/QuestPartySelectView.h"
#include "ui/UIBehaviour.h"

class DoravazUzuroPlateController;
class PlayerInfo;

// The quest confirmation: the quest's conditions and reward, the current party with the supporter,
// the BP it costs with that party, party switching and the decide button.
class QuestMessageDController : public UIBehaviour {
    ENGINE_COMPONENT(QuestMessageDController)
public:
    QuestMessageDController() = default;
    // Copies only the template names. The view, the plate, the stored quest and the delegates stay
    // at their defaults, so a copy builds its own parts in its own Awake instead of pointing at
    // those of the source.
    QuestMessageDController(const QuestMessageDController& other)
        : UIBehaviour(other),
          viewTemplate(other.viewTemplate),
          partyPlateTemplate(other.partyPlateTemplate),
          partySelectTemplate(other.partySelectTemplate) {}

    std::string viewTemplate = "Templates/Quest/Select/QuestMessageDView";
    std::string partyPlateTemplate = "Templates/Monster/DoravazUzuroPlate";
    std::string partySelectTemplate = "Templates/Quest/Select/QuestPartySelectView";
    FIELDS(viewTemplate, partyPlateTemplate, partySelectTemplate)

    ButtonClickDelegate onDecide, onPrevPartySelect, onNextPartySelect;

    void Open(const QuestMasterInfo& questMast, const PlayerInfo& playerInfo,
              std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo);
    void Open(std::function<void()> onOpenAnimationEnd);
    void Close(std::function<void()> onCloseAnimationEnd);
    // Needs the data Open first, because the quest and supporter come from the members it stored.
    void UpdatePartyInfo(const PlayerInfo& playerInfo);
    const QuestMasterInfo& GetQuestMasterInfo() const { return questMast; }

    // The BP text: the quest's cost, and " + " the extra for a party over its cost limit.
    static std::string MoveCountText(int questCost, int playCost);

    const QuestMessageDView& View() const { return view; }
    const QuestPartySelectView& PartySelect() const { return partySelect; }
    DoravazUzuroPlateController* PartyPlate() const { return partyPlate.Get(); }

protected:
    void Awake() override;

private:
    QuestMessageDView view;
    QuestPartySelectView partySelect;
    engine::Ref<DoravazUzuroPlateController> partyPlate;
    // Held by value, so it stays valid whatever happens to the caller's object; it is
    // default-constructed until the data Open.
    QuestMasterInfo questMast;
    std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo;
};
