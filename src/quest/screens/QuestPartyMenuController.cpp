/*
 * Edits the quest parties on a working copy of the player record and compares that copy with the
 * stored one. Open takes the copy and fills the view; switching party or dropping a member changes
 * the copy, then runs UpdatePartyInfo to pass it to the plate. No method here writes the edits
 * back to PlayerDataManager. Without a copy the button and drop handlers do nothing and both
 * checks return false.
 */
#include "quest/screens/QuestPartyMenuController.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/data/Json.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroPlateController.h"

void QuestPartyMenuController::Open(std::shared_ptr<PlayerInfo> playerInfo) {
    tmpPlayerInfo = std::move(playerInfo);
    UpdatePartyInfo();
    SetSupportMonsterInfoVisible(true);
    SetDialogPlusMessage(TextManager::GetText(AllText::HomeDoravazUzuroWarningBP));
    SetDialogPlusMessageVisible(true);
    IsTextVisible(true);
    // The support monster is looked up in the copy, not in the stored record; without a copy a
    // null pointer is passed on.
    const std::shared_ptr<PlayerMonsterInfo> support =
        tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(tmpPlayerInfo->supportPlayerMonsterID)
                      : nullptr;
    SetSupportMonsterInfo(support.get());
    DoravazUzuroMenuController::Open();
}

void QuestPartyMenuController::UpdatePartyInfo() {
    if (!tmpPlayerInfo) return;
    SetPartyIndex(tmpPlayerInfo->partyIndex);
    if (DoravazUzuroPlateController* plate = partyPlate.Get()) plate->UpdateView(*tmpPlayerInfo);
}

void QuestPartyMenuController::OnPrevPartySelectButton() {
    if (!tmpPlayerInfo) return;
    tmpPlayerInfo->SelectPrevParty();
    UpdatePartyInfo();
}

void QuestPartyMenuController::OnNextPartySelectButton() {
    if (!tmpPlayerInfo) return;
    tmpPlayerInfo->SelectNextParty();
    UpdatePartyInfo();
}

void QuestPartyMenuController::OnMemberDrop(int memberIndex) {
    if (!tmpPlayerInfo) return;
    std::shared_ptr<PlayerPartyInfo> party = tmpPlayerInfo->GetPartyInfo(tmpPlayerInfo->partyIndex);
    if (!party || memberIndex < 0 || memberIndex >= static_cast<int>(party->playerMonsterIDList.size()))
        return;
    // Taken by reference so the slot is overwritten in place and the other members keep their
    // positions: dropping index 1 of 7, 8, 9 leaves 7, the invalid id, 9.
    int& id = party->playerMonsterIDList[static_cast<size_t>(memberIndex)];
    if (id == ConstData::InvalidPlayerMonsterID) return;
    id = ConstData::InvalidPlayerMonsterID;
    UpdatePartyInfo();
}

bool QuestPartyMenuController::IsPartyInfoUpdate() {
    const std::shared_ptr<PlayerInfo>& stored = PlayerDataManager::Instance()->GetPlayerInfo();
    if (!tmpPlayerInfo || !stored) return false;
    if (tmpPlayerInfo->partyIndex != stored->partyIndex) return true;
    // Comparing the serialised text makes order count: members 3, 5 against 5, 3 is a change.
    if (engine::ToJsonText(tmpPlayerInfo->partyList) != engine::ToJsonText(stored->partyList)) return true;
    return tmpPlayerInfo->supportPlayerMonsterID != stored->supportPlayerMonsterID;
}

bool QuestPartyMenuController::IsPartyLeaderLost() {
    if (!tmpPlayerInfo) return false;
    // Looks at each party, not just the chosen one. The test for an empty list must come before
    // the leader's index is read.
    for (int i = 0; i < ConstData::PlayerPartyNum; ++i) {
        std::shared_ptr<PlayerPartyInfo> party = tmpPlayerInfo->GetPartyInfo(i);
        if (!party || party->playerMonsterIDList.empty()) return true;
        const int leader = party->playerMonsterIDList[ConstData::PlayerPartyLeaderMonsterIndex];
        if (!tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(leader)) return true;
    }
    return false;
}
