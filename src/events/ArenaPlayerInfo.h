#pragma once

#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "frame/ConstData.h"
#include "social/eEventPlayerState.h"

// The server's view of the player's arena battle.
enum class eArenaBattlePlayerState : int {
    Idle = 0,
    Battle = 1,
    ConfirmChainBattle = 2,
    Max = 3,
};

// The player's state in one arena event.
struct PlayerArenaEventInfo {
    int userID = 0;
    int arenaEventID = 0;
    int arenaPoint = 0;
    int arenaGrade = 0;
    int arenaRanking = 0;
    int opponentUserID = 0;
    eEventPlayerState arenaEventState = eEventPlayerState::Playing;
    eArenaBattlePlayerState arenaBattleState = eArenaBattlePlayerState::Idle;
    int chainBattleCount = 0;

    FIELDS(userID, arenaEventID, arenaPoint, arenaGrade, arenaRanking, opponentUserID, arenaEventState,
           arenaBattleState, chainBattleCount)
};

// One of the player's arena parties: a playerMonsterID per slot, 0 for an empty slot.
struct PlayerArenaPartyInfo {
    int playerPartyInfoID = 0;
    int userID = 0;
    std::vector<int> playerMonsterIDList = std::vector<int>(ConstData::PlayerArenaPartyMemberNum, 0);

    FIELDS(playerPartyInfoID, userID, playerMonsterIDList)
};

// An arena opponent; a userID below 1 stands for none.
struct ArenaEventOpponentInfo {
    int arenaEventID = 0;
    int userID = 0;
    std::string name;
    int arenaGrade = 0;
    int arenaRanking = 0;
    std::vector<int> playerMonsterIDList = std::vector<int>(ConstData::ArenaPartyMemberNum, 0);

    FIELDS(arenaEventID, userID, name, arenaGrade, arenaRanking, playerMonsterIDList)
};

// One monster of an opponent's party with its stored status.
struct ArenaEventOpponentMonsterInfo {
    int arenaEventID = 0;
    int userID = 0;
    int playerMonsterID = 0;
    int monsterID = 0;
    int level = 0;
    int hp = 0;
    int ap = 0;
    int atk = 0;
    int def = 0;
    int spd = 0;
    int wis = 0;
    int gut = 0;
    std::vector<int> activeSkillIDList = std::vector<int>(ConstData::MonsterActiveSkillNum, 0);
    std::vector<int> activeSkillLevelList = std::vector<int>(ConstData::MonsterActiveSkillNum, 0);
    std::vector<int> passiveSkillIDList = std::vector<int>(ConstData::MonsterPassiveSkillNum, 0);
    std::vector<int> passiveSkillLevelList = std::vector<int>(ConstData::MonsterPassiveSkillNum, 0);
    int personalityID = 0;
    int cost = 0;

    FIELDS(arenaEventID, userID, playerMonsterID, monsterID, level, hp, ap, atk, def, spd, wis, gut,
           activeSkillIDList, activeSkillLevelList, passiveSkillIDList, passiveSkillLevelList, personalityID,
           cost)
};
