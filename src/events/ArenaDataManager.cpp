/*
 * Stores the arena records and finds single entries in them by their ids. Each setter replaces
 * what was held before and merges nothing; each lookup passes the stored list and a condition to
 * the helpers in master, so no index has to be kept in step when a list is replaced. Callers have
 * to allow for a lookup without a result.
 */
#include "events/ArenaDataManager.h"

#include "frame/ServiceRegistry.h"

#include <utility>

ArenaDataManager* ArenaDataManager::Instance() {
    // The object belongs to ServiceRegistry; callers get a plain pointer and must not delete it.
    return &ServiceRegistry::Get<ArenaDataManager>();
}

void ArenaDataManager::SetArenaCommonMasterInfo(std::shared_ptr<ArenaCommonMasterInfo> record) {
    // The parameter is taken by value and moved on, so the caller's own shared pointer keeps its
    // hold on the record.
    arenaCommonMasterInfo = std::move(record);
}

void ArenaDataManager::SetArenaMasterInfoList(MasterList<ArenaMasterInfo> list) {
    arenaMasterInfoList = std::move(list);
}

void ArenaDataManager::SetArenaEventMasterInfoList(MasterList<ArenaEventMasterInfo> list) {
    arenaEventMasterInfoList = std::move(list);
}

void ArenaDataManager::SetArenaEventMonsterBonusMasterInfoList(
    MasterList<ArenaEventMonsterBonusMasterInfo> list) {
    arenaEventMonsterBonusMasterInfoList = std::move(list);
}

void ArenaDataManager::SetArenaEventOpponentInfoList(MasterList<ArenaEventOpponentInfo> list) {
    arenaEventOpponentInfoList = std::move(list);
}

void ArenaDataManager::SetArenaEventOpponentMonsterInfoList(MasterList<ArenaEventOpponentMonsterInfo> list) {
    arenaEventOpponentMonsterInfoList = std::move(list);
}

MasterRef<ArenaMasterInfo> ArenaDataManager::GetArenaMasterInfo(int arenaID) const {
    // An id that isn't in the list gives an empty reference, which users such as
    // ArenaDetailController test before reading the name or icon type.
    return master::FindFirst(arenaMasterInfoList,
                             [&](const ArenaMasterInfo& m) { return m.arenaID == arenaID; });
}

MasterRef<ArenaEventMasterInfo> ArenaDataManager::GetArenaEventMasterInfo(int arenaEventID) const {
    return master::FindFirst(arenaEventMasterInfoList,
                             [&](const ArenaEventMasterInfo& m) { return m.arenaEventID == arenaEventID; });
}

MasterRef<ArenaEventMonsterBonusMasterInfo> ArenaDataManager::GetArenaEventMonsterBonusMasterInfo(
    int eventID, int monsterID) const {
    return master::FindFirst(arenaEventMonsterBonusMasterInfoList,
                             [&](const ArenaEventMonsterBonusMasterInfo& m) {
                                 // Both ids have to match: a monster with a bonus in event 3 gets
                                 // no result when asked for under event 4.
                                 return m.eventID == eventID && m.monsterID == monsterID;
                             });
}

std::vector<MasterRef<ArenaEventOpponentInfo>> ArenaDataManager::GetArenaEventOpponentInfoList(
    int arenaEventID) const {
    // Gathers the opponents of one event; the overload without arguments returns the whole stored
    // list instead.
    return master::FindAll(arenaEventOpponentInfoList,
                           [&](const ArenaEventOpponentInfo& o) { return o.arenaEventID == arenaEventID; });
}

MasterRef<ArenaEventOpponentInfo> ArenaDataManager::GetArenaEventOpponentInfo(int arenaEventID,
                                                                              int userID) const {
    return master::FindFirst(arenaEventOpponentInfoList, [&](const ArenaEventOpponentInfo& o) {
        // The user id alone isn't enough, since the list can hold the same user under several
        // events.
        return o.arenaEventID == arenaEventID && o.userID == userID;
    });
}

MasterRef<ArenaEventOpponentMonsterInfo> ArenaDataManager::GetArenaEventOpponentMonsterInfo(
    int arenaEventID, int userID, int playerMonsterID) const {
    return master::FindFirst(arenaEventOpponentMonsterInfoList, [&](const ArenaEventOpponentMonsterInfo& m) {
        // Keyed by playerMonsterID, not by the monsterID that leads to the master data, so two
        // monsters of the same kind in one party stay distinct.
        return m.arenaEventID == arenaEventID && m.userID == userID && m.playerMonsterID == playerMonsterID;
    });
}
