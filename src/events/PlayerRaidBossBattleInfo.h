#pragma once

#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"

// One raid boss battle the player takes part in; (userID, playerRaidBossID) names the battle.
struct PlayerRaidBossBattleInfo {
    int userID = 0;
    int playerRaidBossID = 0;
    int eventID = 0;
    int raidBossID = 0;
    int level = 0;
    int maxHP = 0;
    engine::DateTime escapeTime;
    bool isRequestRescue = false;
    int status = 0;

    FIELDS(userID, playerRaidBossID, eventID, raidBossID, level, maxHP, escapeTime, isRequestRescue, status)
};

// One participant of a raid boss battle.
struct PlayerRaidBossBattleEntryInfo {
    int userID = 0;
    int encounterUserID = 0;
    int playerRaidBossID = 0;
    int battleCount = 0;
    int totalDamage = 0;
    int raidBossWinRewardID = 0;
    float winPointRate = 0.0f;
    int winPoint = 0;

    FIELDS(userID, encounterUserID, playerRaidBossID, battleCount, totalDamage, raidBossWinRewardID,
           winPointRate, winPoint)
};
