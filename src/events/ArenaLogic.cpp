/*
 * Answers questions about arena events without keeping state. Plain lookups pass straight to
 * ArenaDataManager, while the open and next event are found in the general event list first and
 * then matched to their arena settings by event ID. The grade rules at the end are pure
 * arithmetic.
 */
#include "events/ArenaLogic.h"

#include <algorithm>

#include "data/CommonLogic.h"
#include "social/EventDataManager.h"
#include "social/EventLogic.h"

namespace {

ArenaDataManager& Data() {
    return *ArenaDataManager::Instance();
}

}  // namespace

const std::shared_ptr<ArenaCommonMasterInfo>& ArenaLogic::GetArenaCommonMasterInfo() {
    return Data().GetArenaCommonMasterInfo();
}

MasterRef<ArenaMasterInfo> ArenaLogic::GetArenaMasterInfo(int arenaID) {
    return Data().GetArenaMasterInfo(arenaID);
}

MasterRef<ArenaEventMasterInfo> ArenaLogic::GetArenaEventMasterInfo(int arenaEventID) {
    return Data().GetArenaEventMasterInfo(arenaEventID);
}

MasterRef<ArenaEventMonsterBonusMasterInfo> ArenaLogic::GetArenaEventMonsterBonusMasterInfo(int eventID,
                                                                                            int monsterID) {
    return Data().GetArenaEventMonsterBonusMasterInfo(eventID, monsterID);
}

MasterRef<ArenaEventMasterInfo> ArenaLogic::GetOpenArenaEventMasterInfo(engine::DateTime nowTime) {
    // An open event without arena settings is passed over and the next one is tried.
    for (const auto& event : EventLogic::GetOpenEventMasterInfoListWithEventType(nowTime, eEventType::Arena))
        if (auto arena = GetArenaEventMasterInfo(event->eventID)) return arena;
    return nullptr;
}

MasterRef<ArenaEventMasterInfo> ArenaLogic::GetNextArenaEventMasterInfo(engine::DateTime nowTime) {
    auto next = master::FindFirst(
        EventDataManager::Instance()->GetEventMasterInfoList(), [&](const EventMasterInfo& e) {
            // The comparison is strict, so an event starting exactly now no longer counts as
            // upcoming.
            return e.enabled && e.eventType == eEventType::Arena && nowTime < e.startTime;
        });
    return next ? GetArenaEventMasterInfo(next->eventID) : nullptr;
}

MasterRef<ArenaEventOpponentInfo> ArenaLogic::GetArenaEventOpponentInfo(int arenaEventID, int userID) {
    return Data().GetArenaEventOpponentInfo(arenaEventID, userID);
}

MasterRef<ArenaEventOpponentInfo> ArenaLogic::GetRandomAreaEventOpponentInfo(int arenaEventID,
                                                                             int arenaGrade) {
    auto all = Data().GetArenaEventOpponentInfoList(arenaEventID);
    std::vector<MasterRef<ArenaEventOpponentInfo>> atGrade;
    std::copy_if(all.begin(), all.end(), std::back_inserter(atGrade),
                 [&](const auto& o) { return o->arenaGrade == arenaGrade; });
    // Answered before the draw, so RandomPop gets at least one candidate.
    if (atGrade.empty()) return nullptr;
    return CommonLogic::RandomPop(atGrade);
}

std::vector<MasterRef<ArenaEventOpponentMonsterInfo>> ArenaLogic::GetArenaEventOpponentMonsterInfoList(
    const ArenaEventOpponentInfo& opponentInfo) {
    std::vector<MasterRef<ArenaEventOpponentMonsterInfo>> out;
    // A monster is found by event, user and monster ID together; skipped IDs make the result
    // shorter than the ID list, so positions may not match slots.
    for (int id : opponentInfo.playerMonsterIDList)
        if (auto monster =
                Data().GetArenaEventOpponentMonsterInfo(opponentInfo.arenaEventID, opponentInfo.userID, id))
            out.push_back(std::move(monster));
    return out;
}

int ArenaLogic::CalcArenaGradeDownNum(int arenaGrade) {
    // Keeps grade plus result within GradeMax: grade 50 gives min(10, 50) = 10, grade 95 gives 5
    // and grade 100 gives 0.
    return std::min(GradeDownNum, GradeMax - arenaGrade);
}

// Grade 1 wraps round to 100; C++'s remainder keeps the dividend's sign, as the rule wants.
int ArenaLogic::CalcNextArenaGrade(int arenaGrade) {
    // Steps one grade number lower: 50 gives 148 % 100 + 1 = 49, and 1 gives 99 % 100 + 1 = 100.
    return ((arenaGrade + 98) % 100) + 1;
}
