#pragma once

#include <array>
#include <memory>

#include "data/MasterList.h"
#include "data/RecordList.h"
#include "engine/text/DateTime.h"
#include "events/PlayerRaidBossBattleInfo.h"
#include "events/RaidBossMasterInfo.h"
#include "events/RaidBossTransactionRecords.h"
#include "frame/ConstData.h"
#include "social/EventMasterInfo.h"

class PlayerInfo;
struct PlayerMonsterInfo;

enum class eRaidBossBattleStatus : int { Search = 0, Battle = 1, Success = 2, Failure = 3 };

// Raid boss rules: lookups in the masters, the player's battles, BP costs and boss status.
class RaidBossLogic {
public:
    static constexpr int RaidBossBattleInitialBPCost = 0;
    static constexpr int RaidBossBattleBPCost = 10;
    static constexpr float RaidBossBattleBPCostPenaltyPerExcessMonsterCost = 0.5f;

    // None when there is no such boss.
    static MasterRef<RaidBossMasterInfo> GetRaidBossMasterInfo(int raidBossID);
    // The battle list of an encounter list; a boss without master keeps event 0.
    static RecordList<PlayerRaidBossBattleInfo> ToBattleInfoList(
        const std::vector<GetRaidBossBattleInfoTransaction::RaidBossEncounterInfo>& encounters);
    // None when there is no such boss monster.
    static MasterRef<RaidBossMonsterMasterInfo> GetRaidBossMonsterMasterInfo(int raidBossMonsterID);
    // The last row of the event and monster whose boss is the given one or every boss (0).
    static MasterRef<RaidBossBattleBonusMasterInfo> GetRaidBossBattleBonusMasterInfo(int eventID,
                                                                                     int raidBossMonsterID,
                                                                                     int monsterID);
    static int CalcRaidBossMonsterLevel(const RaidBossMonsterMasterInfo& raidBossMonsterMast, int winCount);
    // The rate of the growth record at the level, else the straight line between the records
    // around it; outside the records the nearest one's rate, 0 without records.
    static float CalcRaidBossMonsterGrowthRate(int raidBossMonsterID, int level);
    // min + (max - min) x rate, nearest integer with halves away from zero.
    static int CalcRaidBossMonsterStatus(int minStatus, int maxStatus, float growthRate);

    static const RecordList<PlayerRaidBossBattleInfo>& GetPlayerRaidBossBattleInfoList();
    // Battles in Battle status whose escape time lies after nowTime, in list order.
    static RecordList<PlayerRaidBossBattleInfo> GetOngoingPlayerRaidBossBattleInfoList(
        engine::DateTime nowTime);
    static std::shared_ptr<PlayerRaidBossBattleInfo> GetPlayerRaidBossBattleInfo(int userID,
                                                                                 int playerRaidBossID);
    static int GetPlayerRaidBossBattleNum();
    static int GetOngoingPlayerRaidBossBattleNum(engine::DateTime nowTime);
    static bool IsPlayerBattleWithQuestRaidBoss(int userID, int questID, engine::DateTime nowTime);
    static bool IsOngoing(const PlayerRaidBossBattleInfo& info, engine::DateTime nowTime);

    static RecordList<PlayerRaidBossBattleEntryInfo> GetPlayerRaidBossBattleEntryInfoList(
        int encounterUserID, int playerRaidBossID);
    static int CalcRaidBossTotalDamage(const RecordList<PlayerRaidBossBattleEntryInfo>& entryInfoList);

    static int CalcRaidBossBattleBaseBPCost(int battleCount);
    static int CalcRaidBossBattleBPCost(const PlayerInfo& playerInfo,
                                        const std::array<std::shared_ptr<PlayerMonsterInfo>,
                                                         ConstData::PlayerPartyMemberNum>& partyMemberList,
                                        int battleCount);
    // The party's total cost (empty slots 0).
    static int CalcPartyCost(const std::array<std::shared_ptr<PlayerMonsterInfo>,
                                              ConstData::PlayerPartyMemberNum>& partyMemberList);

    // The open raid boss event when exactly one is open.
    static MasterRef<EventMasterInfo> GetOpenRaidBossEventMasterInfo(engine::DateTime nowTime);
};
