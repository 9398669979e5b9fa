/*
 * Edits the active arena party in the PlayerInfo given to Open and redraws the plate after each
 * change. The record is shared with the caller, so a switch of party or a dropped member takes
 * effect in it at once, while the stored record is only read for comparison. Finishing an edit
 * passes through the leader rule: the base class goes on if it holds, otherwise a warning leads to
 * the decide dialog. The BP confirmation keeps its refusal callback so that a back request can do
 * the same as the No button.
 */
#include "events/ArenaPartyMenuController.h"

#include <string>

#include "data/MonsterDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/core/IfAlive.h"
#include "engine/data/Json.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroPlateController.h"

void ArenaPartyMenuController::Open(MasterRef<ArenaEventMasterInfo> eventMast,
                                    std::shared_ptr<PlayerInfo> playerInfo, int maxCost) {
    arenaEventMast = std::move(eventMast);
    tmpPlayerInfo = std::move(playerInfo);
    maxPartyCost = maxCost;
    // UpdatePartyInfo reads the record and the cost limit, so both have to be set before this
    // call.
    UpdatePartyInfo();
    SetSupportMonsterInfoVisible(false);
    SetDialogPlusMessageVisible(false);
    DoravazUzuroMenuController::Open();
}

engine::Transform* ArenaPartyMenuController::GetPartyPlateRoot() {
    return View().partyPlateBRoot.Get();
}

void ArenaPartyMenuController::UpdatePartyInfo() {
    if (!tmpPlayerInfo) return;
    SetPartyIndex(tmpPlayerInfo->arenaPartyIndex);
    if (DoravazUzuroPlateController* plate = partyPlate.Get())
        plate->UpdateView(tmpPlayerInfo->GetArenaPartyMonsterInfoList(-1), tmpPlayerInfo->arenaPartyIndex,
                          maxPartyCost);
}

void ArenaPartyMenuController::OnPrevPartySelectButton() {
    if (!tmpPlayerInfo) return;
    tmpPlayerInfo->SelectPrevArenaParty();
    UpdatePartyInfo();
}

void ArenaPartyMenuController::OnNextPartySelectButton() {
    if (!tmpPlayerInfo) return;
    tmpPlayerInfo->SelectNextArenaParty();
    UpdatePartyInfo();
}

// The slot is emptied, not erased, so the list keeps its length and the other members keep their
// places: dropping index 1 from {11, 12, 13} leaves {11, empty, 13}. An index outside the list or
// a slot that is already empty changes nothing and skips the redraw.
void ArenaPartyMenuController::OnMemberDrop(int memberIndex) {
    if (!tmpPlayerInfo) return;
    std::shared_ptr<PlayerArenaPartyInfo> party = tmpPlayerInfo->GetArenaPartyInfo(-1);
    if (!party || memberIndex < 0 || memberIndex >= static_cast<int>(party->playerMonsterIDList.size()))
        return;
    int& id = party->playerMonsterIDList[static_cast<size_t>(memberIndex)];
    if (id == ConstData::InvalidPlayerMonsterID) return;
    id = ConstData::InvalidPlayerMonsterID;
    UpdatePartyInfo();
}

// Compares contents, not a history of edits, so a change that was undone counts as no update. The
// active index is checked first, which also spares turning both party lists into text. If either
// record is missing, the answer is no update.
bool ArenaPartyMenuController::IsPartyInfoUpdate() {
    const std::shared_ptr<PlayerInfo>& stored = PlayerDataManager::Instance()->GetPlayerInfo();
    if (!tmpPlayerInfo || !stored) return false;
    if (tmpPlayerInfo->arenaPartyIndex != stored->arenaPartyIndex) return true;
    return engine::ToJsonText(tmpPlayerInfo->arenaPartyList) != engine::ToJsonText(stored->arenaPartyList);
}

bool ArenaPartyMenuController::IsLeaderMonsterCategorySatisfyArenaEventCondition() const {
    if (!tmpPlayerInfo) return false;
    RecordList<PlayerMonsterInfo> members = tmpPlayerInfo->GetArenaPartyMonsterInfoList(-1);
    // The leader is the first entry. Its absence fails the check before the category is looked at,
    // so a party without a leader is refused even when the event accepts any category.
    const PlayerMonsterInfo* leader = members.empty() ? nullptr : members.front().get();
    if (!leader) return false;
    const eMonsterCategory wanted =
        arenaEventMast ? arenaEventMast->leaderMonsterCategory : eMonsterCategory::Max;
    if (wanted == eMonsterCategory::Max) return true;
    auto master = MonsterDataManager::Instance()->GetMonsterMasterInfo(leader->monsterID);
    return master && master->monsterCategory == wanted;
}

void ArenaPartyMenuController::OnPartyEditFinish(bool isUpdated) {
    if (IsLeaderMonsterCategorySatisfyArenaEventCondition()) {
        DoravazUzuroMenuController::OnPartyEditFinish(isUpdated);
        return;
    }
    ShowLeaderMonsterCategoryWarningDialog();
}

void ArenaPartyMenuController::ShowLeaderMonsterCategoryWarningDialog() {
    const std::string name = arenaEventMast ? arenaEventMast->name : std::string();
    const eMonsterCategory wanted =
        arenaEventMast ? arenaEventMast->leaderMonsterCategory : eMonsterCategory::Max;
    const std::string title =
        engine::Format(TextManager::GetText(AllText::ArenaBattleConditionWarningDialogTitleFormat), name);
    std::string message;
    // Max asks for no particular category, so the rule can only have failed for want of a leader
    // or a record, and the message says that instead of naming a category.
    if (wanted == eMonsterCategory::Max) {
        message = TextManager::GetText(AllText::ArenaPartyNoLeaderErrorDialog);
    } else {
        // The category name takes two lookups: the format text and the enum's number make a key,
        // and that key gives the text to show.
        const std::string categoryKey = engine::Format(
            TextManager::GetText(AllText::CommonMonsterCategoryFormat), static_cast<int>(wanted));
        message =
            engine::Format(TextManager::GetText(AllText::ArenaBattleConditionWarningDialogMessageFormat),
                           TextManager::GetText(categoryKey));
    }
    ShowDecideDialog(title, message, engine::IfAlive(this, [](ArenaPartyMenuController& s) {
                         s.ShowPartyMemberDecideDialog();
                     }));
    SetDialogAttentionBGVisible(true);
}

void ArenaPartyMenuController::ConfirmBPConsume(Action onYes, Action onNo) {
    // Kept besides the dialog's own callback, so that OnConfirmBPConSumeBack can take the same two
    // steps as No: show the decide dialog, then call onNo.
    OnNo = onNo;
    const std::string name = arenaEventMast ? arenaEventMast->name : std::string();
    const int cost = arenaEventMast ? arenaEventMast->bpCost : 0;
    ShowConfirmDialog(
        engine::Format(TextManager::GetText(AllText::ArenaBattleConditionWarningDialogTitleFormat), name),
        engine::Format(TextManager::GetText(AllText::ArenaBattleBPConsumeConfirmDialogMessageFormat), cost),
        std::move(onYes), engine::IfAlive(this, [onNo](ArenaPartyMenuController& s) {
            s.ShowPartyMemberDecideDialog();
            if (onNo) onNo();
        }));
}

// False tells the caller that no refusal callback was set and nothing was done.
bool ArenaPartyMenuController::OnConfirmBPConSumeBack() {
    if (!OnNo) return false;
    ShowPartyMemberDecideDialog();
    OnNo();
    return true;
}
