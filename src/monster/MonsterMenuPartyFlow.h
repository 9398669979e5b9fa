#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "frame/FSM.h"
#include "monster/MonsterMenuFlow.h"

class DoravazUzuroMemberSelectController;
class QuestPartyMenuController;

// Party editing of the monster menu: the party screen, the three member select screens and the
// description a long press on a candidate opens.
class MonsterMenuPartyFlow : public MonsterMenuFlow<MonsterMenuPartyFlow> {
    friend class MonsterMenuController;

public:
    using MonsterMenuFlow::MonsterMenuFlow;

    // The select screen that opened last, where a description returns to.
    enum class eParty : int { SINGLE = 0, ALL = 1, SUPPORT = 2 };

    void OnPartyBackRequest();
    void OnPartyAllMemberSelectRequest();
    void OnPartyMemberSelectRequest(int memberIndex);
    void OnSupportMonsterSelectRequest();
    void OnPartyEditCancel();
    void OnPartyEditFinish(bool isUpdated);
    void OnMemberSelectBackRequest();
    void OnMemberSelectSortTypeChangeRequest();
    void OnMemberSelect(const std::vector<int>& ids);
    void OnAllMemberSelectBackRequest();
    void OnAllMemberSelectSortTypeChangeRequest();
    void OnAllMemberSelect(const std::vector<int>& ids);
    void OnSupportMonsterSelectBackRequest();
    void OnSupportMonsterSelectSortTypeChangeRequest();
    void OnSupportMonsterSelect(const std::vector<int>& ids);
    void OnMemberDescriptionRequest(int playerMonsterID);
    void OnSupportMonsterDescriptionRequest(int playerMonsterID);
    void OnPartyMonsterDescriptionBackRequest();

    void PartyState(FSM::Case c);
    void MemberSelectState(FSM::Case c);
    void AllMemberSelectState(FSM::Case c);
    void SupportMonsterSelectState(FSM::Case c);
    void PartyMonsterDescriptionState(FSM::Case c);

    // What the screens show, for tests and benches.
    QuestPartyMenuController* PartyMenu() const { return partyMenuController.Get(); }
    DoravazUzuroMemberSelectController* MemberSelect() const { return partyMemberSelectController.Get(); }

private:
    void OpenPartyMenu();
    void ClosePartyMenu();
    void OpenMemberSelect(eParty party);
    void ClosePartyMemberSelect();
    void CopyIntoCurrentParty(const std::vector<int>& ids);

    engine::Ref<QuestPartyMenuController> partyMenuController;
    engine::Ref<DoravazUzuroMemberSelectController> partyMemberSelectController;
    eParty m_Party = eParty::SINGLE;
    bool m_PartyLong = false;
    bool m_BackBtnPartyFlag = false;
};
