/*
 * Declares the single store for arena data. Setters take whole lists, and readers either ask for
 * an entry by id or take a complete list. There are two kinds of data: the common record and
 * masters, and the opponents with their monsters, which are tied to an event and a user.
 */
#pragma once

#include <memory>

#include "data/MasterList.h"
#include "events/ArenaMasterInfo.h"
#include "events/ArenaPlayerInfo.h"

// The arena common record and the arena masters, held for the whole run. Each setter keeps the very
// list or record it is given (none stays none) and each getter hands it back.
class ArenaDataManager {
public:
    // The one way to reach the store; the constructor is private.
    static ArenaDataManager* Instance();

    // A shared pointer, so others may hold the record beyond the next call, which only swaps the
    // one kept here.
    void SetArenaCommonMasterInfo(std::shared_ptr<ArenaCommonMasterInfo> record);
    void SetArenaMasterInfoList(MasterList<ArenaMasterInfo> list);
    void SetArenaEventMasterInfoList(MasterList<ArenaEventMasterInfo> list);
    void SetArenaEventMonsterBonusMasterInfoList(MasterList<ArenaEventMonsterBonusMasterInfo> list);

    // Only the developer tools' arena data sets the opponent lists.
    void SetArenaEventOpponentInfoList(MasterList<ArenaEventOpponentInfo> list);
    void SetArenaEventOpponentMonsterInfoList(MasterList<ArenaEventOpponentMonsterInfo> list);

    // The lookups by id are const and change nothing in the store; test the returned reference
    // before use.
    MasterRef<ArenaMasterInfo> GetArenaMasterInfo(int arenaID) const;
    MasterRef<ArenaEventMasterInfo> GetArenaEventMasterInfo(int arenaEventID) const;
    MasterRef<ArenaEventMonsterBonusMasterInfo> GetArenaEventMonsterBonusMasterInfo(int eventID,
                                                                                    int monsterID) const;
    // Shares its name with the getter below: with an event id it builds a new vector of that
    // event's opponents, without one it returns the stored list.
    std::vector<MasterRef<ArenaEventOpponentInfo>> GetArenaEventOpponentInfoList(int arenaEventID) const;
    MasterRef<ArenaEventOpponentInfo> GetArenaEventOpponentInfo(int arenaEventID, int userID) const;
    MasterRef<ArenaEventOpponentMonsterInfo> GetArenaEventOpponentMonsterInfo(int arenaEventID, int userID,
                                                                              int playerMonsterID) const;

    // This getter and those below return references to the members themselves, so a later setter
    // call changes what such a reference shows. Copy the value to keep the state of the moment.
    const MasterList<ArenaEventOpponentInfo>& GetArenaEventOpponentInfoList() const {
        return arenaEventOpponentInfoList;
    }
    const MasterList<ArenaEventOpponentMonsterInfo>& GetArenaEventOpponentMonsterInfoList() const {
        return arenaEventOpponentMonsterInfoList;
    }
    const std::shared_ptr<ArenaCommonMasterInfo>& GetArenaCommonMasterInfo() const {
        return arenaCommonMasterInfo;
    }
    const MasterList<ArenaMasterInfo>& GetArenaMasterInfoList() const { return arenaMasterInfoList; }
    const MasterList<ArenaEventMasterInfo>& GetArenaEventMasterInfoList() const {
        return arenaEventMasterInfoList;
    }
    const MasterList<ArenaEventMonsterBonusMasterInfo>& GetArenaEventMonsterBonusMasterInfoList() const {
        return arenaEventMonsterBonusMasterInfoList;
    }

private:
    // Private, with ServiceRegistry as a friend, so that no second store with its own lists can be
    // created elsewhere.
    ArenaDataManager() = default;
    friend class ServiceRegistry;

    // Null until the first call of its setter, so callers have to check it.
    std::shared_ptr<ArenaCommonMasterInfo> arenaCommonMasterInfo;
    MasterList<ArenaMasterInfo> arenaMasterInfoList;
    MasterList<ArenaEventMasterInfo> arenaEventMasterInfoList;
    MasterList<ArenaEventMonsterBonusMasterInfo> arenaEventMonsterBonusMasterInfoList;
    MasterList<ArenaEventOpponentInfo> arenaEventOpponentInfoList;
    MasterList<ArenaEventOpponentMonsterInfo> arenaEventOpponentMonsterInfoList;
};
