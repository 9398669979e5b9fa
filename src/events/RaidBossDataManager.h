/*
 * Keeps raid boss data in memory: six master lists and two lists of the player's own records. It
 * only stores and returns them; searching and calculating are done in RaidBossLogic, which reads
 * them through the getters. Setters replace a whole list, so readers see either the old one or the
 * new one.
 */
#pragma once

#include <utility>

#include "data/MasterList.h"
#include "data/RecordList.h"
#include "events/PlayerRaidBossBattleInfo.h"
#include "events/RaidBossMasterInfo.h"

// The raid boss masters, held for the whole run. Each setter keeps the very
// list it is given (none stays none) and each getter hands that list back.
class RaidBossDataManager {
public:
    // Obtained from ServiceRegistry, which is a friend because the constructor is private.
    static RaidBossDataManager* Instance();

    void SetRaidBossMasterInfoList(MasterList<RaidBossMasterInfo> list);
    void SetRaidBossEncounterRewardMasterInfoList(MasterList<RaidBossEncounterRewardMasterInfo> list);
    void SetRaidBossWinRewardMasterInfoList(MasterList<RaidBossWinRewardMasterInfo> list);
    void SetRaidBossBattleBonusMasterInfoList(MasterList<RaidBossBattleBonusMasterInfo> list);
    void SetRaidBossMonsterMasterInfoList(MasterList<RaidBossMonsterMasterInfo> list);
    void SetRaidBossMonsterGrowthMasterInfoList(MasterList<RaidBossMonsterGrowthMasterInfo> list);

    // The getters return a reference to the member, not a copy. A reference kept across a later
    // set shows the new list, and iterators into the old one must not be used any more.
    const MasterList<RaidBossMasterInfo>& GetRaidBossMasterInfoList() const { return raidBossMasterInfoList; }
    const MasterList<RaidBossEncounterRewardMasterInfo>& GetRaidBossEncounterRewardMasterInfoList() const {
        return raidBossEncounterRewardMasterInfoList;
    }
    const MasterList<RaidBossWinRewardMasterInfo>& GetRaidBossWinRewardMasterInfoList() const {
        return raidBossWinRewardMasterInfoList;
    }
    const MasterList<RaidBossBattleBonusMasterInfo>& GetRaidBossBattleBonusMasterInfoList() const {
        return raidBossBattleBonusMasterInfoList;
    }
    const MasterList<RaidBossMonsterMasterInfo>& GetRaidBossMonsterMasterInfoList() const {
        return raidBossMonsterMasterInfoList;
    }
    const MasterList<RaidBossMonsterGrowthMasterInfo>& GetRaidBossMonsterGrowthMasterInfoList() const {
        return raidBossMonsterGrowthMasterInfoList;
    }

    // The raid boss battles the player takes part in, and their participants.
    void SetPlayerRaidBossBattleInfoList(RecordList<PlayerRaidBossBattleInfo> list) {
        // Replaces all battles at once. Records dropped here live on only where someone else still
        // holds their shared pointer.
        playerRaidBossBattleInfoList = std::move(list);
    }
    const RecordList<PlayerRaidBossBattleInfo>& GetPlayerRaidBossBattleInfoList() const {
        return playerRaidBossBattleInfoList;
    }
    // Separate from the battle list, so setting one does not update the other. Entries are matched
    // to a battle by encounterUserID and playerRaidBossID.
    void SetPlayerRaidBossBattleEntryInfoList(RecordList<PlayerRaidBossBattleEntryInfo> list) {
        playerRaidBossBattleEntryInfoList = std::move(list);
    }
    const RecordList<PlayerRaidBossBattleEntryInfo>& GetPlayerRaidBossBattleEntryInfoList() const {
        return playerRaidBossBattleEntryInfoList;
    }

private:
    // Private, so outside code can't make a second manager with its own empty lists by mistake.
    RaidBossDataManager() = default;
    friend class ServiceRegistry;

    // The lists refer to each other by ID only: a boss names its monster by raidBossMonsterID, and
    // growth and bonus records use the same ID.
    MasterList<RaidBossMasterInfo> raidBossMasterInfoList;
    MasterList<RaidBossEncounterRewardMasterInfo> raidBossEncounterRewardMasterInfoList;
    MasterList<RaidBossWinRewardMasterInfo> raidBossWinRewardMasterInfoList;
    MasterList<RaidBossBattleBonusMasterInfo> raidBossBattleBonusMasterInfoList;
    MasterList<RaidBossMonsterMasterInfo> raidBossMonsterMasterInfoList;
    MasterList<RaidBossMonsterGrowthMasterInfo> raidBossMonsterGrowthMasterInfoList;
    RecordList<PlayerRaidBossBattleInfo> playerRaidBossBattleInfoList;
    RecordList<PlayerRaidBossBattleEntryInfo> playerRaidBossBattleEntryInfoList;
};
