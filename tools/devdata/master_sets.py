#!/usr/bin/env python3
"""Generates the devdata/master/*.json replies of the Arena, Event, Farm, Home,
RaidBoss, Sound, Summon, Mission and User sets (Game/Version/GetMast<Set>Info.php). Every key is
present; most lists are empty until their features bring demo records. Filled here: the home features' unlock conditions, the demo farms with their ranks and sizes, the music and sound-effect masters
(those the client carries), the arena's common record and the secret questions (the Battle set has its own generator, battle_master.py). Deterministic; standard library only.
"""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib

CLEAR_QUEST = 0  # eFunctionUnlockConditionType
MONSTER, FARM, ARENA, SUMMON = 0, 1, 2, 3  # eFunction

# Each feature opens with the quest whose tutorial introduces it (see tutorial_master.py).
FUNCTION_UNLOCKS = [(MONSTER, 1002), (FARM, 1004), (SUMMON, 1006), (ARENA, 1008)]


def packed(name):
    """A master list the client carries under content/Test/Data."""
    with open(genlib.source_path("content", "Test", "Data", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


SECRET_QUESTIONS = [
    "はじめて飼ったペットの名前は？",
    "生まれた町の名前は？",
    "小学校の担任の先生の名前は？",
    "好きな食べ物は？",
    "子どものころのあだ名は？",
]


# Demo arena: one season open for the whole of the devserver's life and one still to come.
ARENA_EVENT, NEXT_ARENA_EVENT = 101, 102
ANY_CATEGORY = 8  # eMonsterCategory Max

EVENTS = [
    {"eventID": ARENA_EVENT, "enabled": True, "name": "闘技場シーズン1", "eventType": 1,
     "startTime": "2020-01-01 00:00:00", "endTime": "2099-12-31 23:59:59",
     "rankingURL": "html/Game/arena/ranking.php", "achievementRewardURL": "html/Game/arena/reward.php?Event=101",
     "rankingRewardURL": "html/Game/event/ranking_reward.php"},
    {"eventID": NEXT_ARENA_EVENT, "enabled": True, "name": "闘技場シーズン2", "eventType": 1,
     "startTime": "2100-01-01 00:00:00", "endTime": "2100-02-01 00:00:00",
     "rankingURL": "html/Game/arena/ranking.php", "achievementRewardURL": "html/Game/arena/reward.php?Event=102",
     "rankingRewardURL": "html/Game/event/ranking_reward.php"},
    # The demo raid: open for the devserver's life.
    {"eventID": 201, "enabled": True, "name": "大地の狼王討伐戦", "eventType": 0,
     "startTime": "2020-01-01 00:00:00", "endTime": "2099-12-31 23:59:59",
     "rankingURL": "html/Game/arena/ranking.php", "achievementRewardURL": "",
     "rankingRewardURL": "html/Game/event/ranking_reward.php"},
    # The summons' events: one running for the devserver's life, one long over.
    {"eventID": 801, "enabled": True, "name": "天空の祭り", "eventType": 8,
     "startTime": "2020-01-01 00:00:00", "endTime": "2099-12-31 23:59:59",
     "rankingURL": "", "achievementRewardURL": "", "rankingRewardURL": ""},
    {"eventID": 802, "enabled": True, "name": "春の祭り", "eventType": 8,
     "startTime": "2021-03-01 00:00:00", "endTime": "2021-03-31 23:59:59",
     "rankingURL": "", "achievementRewardURL": "", "rankingRewardURL": ""},
]

ARENAS = [
    {"arenaID": 1, "arenaOrnamentType": 0, "name": "狼の闘技場"},
    {"arenaID": 2, "arenaOrnamentType": 7, "name": "竜の闘技場"},
]

ARENA_EVENTS = [
    {"arenaEventID": ARENA_EVENT, "name": "闘技場シーズン1", "description": "ほかのプレイヤーのパーティと戦い、ポイントを集めよう！",
     "arenaID": 1, "ruleURL": "html/Game/help/help.php", "bannerURL": "", "maxPartyCost": 60,
     "leaderMonsterCategory": ANY_CATEGORY, "bpCost": 2},
    {"arenaEventID": NEXT_ARENA_EVENT, "name": "闘技場シーズン2", "description": "竜の闘技場で開催！",
     "arenaID": 2, "ruleURL": "html/Game/help/help.php", "bannerURL": "", "maxPartyCost": 60,
     "leaderMonsterCategory": ANY_CATEGORY, "bpCost": 2},
]

ARENA_BONUSES = [
    {"eventID": ARENA_EVENT, "monsterID": 1, "damageBonusRate": 0.25, "pointBonusRate": 0.1},
]


# Demo raid bosses, met once their quest's goal is won (every start while the event is open and
# no battle with that boss stands), an hour to beat each: the wolf king in the last quest of
# world 2, its level growing by one a win and looping from 30 back to 10; and the mist-struck
# bull of the first area's ぬし quest, the one a new player meets within the first hour: a
# party that has played the first area wears it down over a few sorties, or with friends'.
RAID_EVENT, RAID_QUEST, FIRST_RAID_QUEST = 201, 2012, 1003
RAID_BOSSES = [
    {"raidBossID": 1, "eventID": RAID_EVENT, "questID": RAID_QUEST, "raidBossMonsterID": 1, "timeLimitMinute": 60,
     "winPoint": 300, "winPointGrowthRate": 0.1, "encounterRate": 1.0, "encounterRewardGroupID": 1,
     "encounterWinRewardGroupID": 2, "rescueWinRewardGroupID": 3},
    {"raidBossID": 2, "eventID": RAID_EVENT, "questID": FIRST_RAID_QUEST, "raidBossMonsterID": 2,
     "timeLimitMinute": 60, "winPoint": 100, "winPointGrowthRate": 0.1, "encounterRate": 1.0,
     "encounterRewardGroupID": 1, "encounterWinRewardGroupID": 2, "rescueWinRewardGroupID": 3},
]
RAID_BOSS_MONSTERS = [
    {"raidBossMonsterID": 1, "name": "大地の狼王ガイアヴォルグ", "monsterCategory": 0, "monsterSubCategory": 4,
     "modelID": 10012, "modelName": "wo_ad0012", "rarity": 4, "subRarity": 0, "personalityID": 3, "element": 4,
     "minLevel": 10, "maxLevel": 30, "levelGrowthParam": 1.0, "isLevelLoop": True, "minHP": 3000, "maxHP": 9000,
     "minAP": 40, "maxAP": 80, "minAtk": 30, "maxAtk": 90, "minDef": 20, "maxDef": 60, "minSpd": 20, "maxSpd": 50,
     "minWis": 20, "maxWis": 60, "minGut": 20, "maxGut": 60,
     "activeSkillIDList": [101, 246, 406, 318, -1, -1], "activeSkillLevelList": [1, 1, 1, 1, 0, 0],
     "passiveSkillIDList": [24, 13, 36, -1, -1, -1], "passiveSkillLevelList": [1, 1, 1, 0, 0, 0]},
    {"raidBossMonsterID": 2, "name": "霧まといのムゴウギュウ", "monsterCategory": 3, "monsterSubCategory": 6,
     "modelID": 300013, "modelName": "bf_ad0013", "rarity": 4, "subRarity": 0, "personalityID": 7, "element": 0,
     "minLevel": 4, "maxLevel": 12, "levelGrowthParam": 1.0, "isLevelLoop": True, "minHP": 1500, "maxHP": 4500,
     "minAP": 20, "maxAP": 40, "minAtk": 55, "maxAtk": 110, "minDef": 14, "maxDef": 30, "minSpd": 12, "maxSpd": 24,
     "minWis": 14, "maxWis": 30, "minGut": 14, "maxGut": 30,
     "activeSkillIDList": [103, 106, 405, 302, -1, -1], "activeSkillLevelList": [1, 1, 1, 1, 0, 0],
     "passiveSkillIDList": [5, 1, 33, -1, -1, -1], "passiveSkillLevelList": [1, 1, 1, 0, 0, 0]},
]
RAID_GROWTH = [{"raidBossMonsterID": 1, "level": 10, "growthRate": 0.0},
               {"raidBossMonsterID": 1, "level": 20, "growthRate": 0.5},
               {"raidBossMonsterID": 1, "level": 30, "growthRate": 1.0},
               {"raidBossMonsterID": 2, "level": 4, "growthRate": 0.0},
               {"raidBossMonsterID": 2, "level": 8, "growthRate": 0.5},
               {"raidBossMonsterID": 2, "level": 12, "growthRate": 1.0}]
# (group, item id, count): the finder's encounter reward, the finder's win reward, a rescuer's win reward.
RAID_REWARDS = [(1, 100002, 3), (2, 100003, 2), (3, 100001, 5)]
RAID_BONUSES = [{"eventID": RAID_EVENT, "raidBossMonsterID": 0, "monsterID": 1, "damageRate": 0.2,
                 "playerWinPointRate": 0.1, "friendWinPointRate": 0.05}]


def raid_rewards(key, groups):
    return [{key: n + 1, "rewardGroupID": group, "minLevelLoopCount": 0, "maxLevelLoopCount": 99, "minLevel": 1,
             "maxLevel": 99, "dropRate": 1.0, "rewardType": 0, "rewardID": item, "rewardNum": num}
            for n, (group, item, num) in enumerate(r for r in RAID_REWARDS if r[0] in groups)]


# Demo summons: two open at all times, one in a running event, one in an ended event.
SUMMONS = [
    {"summonID": 1, "eventID": 0, "summonShopID": 1, "prizeGroupID": 1, "summonLotteryID": 1, "infoURL": ""},
    {"summonID": 2, "eventID": 0, "summonShopID": 2, "prizeGroupID": 2, "summonLotteryID": 2, "infoURL": ""},
    {"summonID": 3, "eventID": 801, "summonShopID": 3, "prizeGroupID": 3, "summonLotteryID": 3, "infoURL": ""},
    {"summonID": 4, "eventID": 802, "summonShopID": 4, "prizeGroupID": 3, "summonLotteryID": 4, "infoURL": ""},
]
SUMMON_PRIZES = [
    {"summonPrizeID": 101, "prizeGroupID": 1, "monsterID": 30, "winWeight": 40},
    {"summonPrizeID": 102, "prizeGroupID": 1, "monsterID": 37, "winWeight": 40},
    {"summonPrizeID": 103, "prizeGroupID": 1, "monsterID": 59, "winWeight": 40},
    {"summonPrizeID": 104, "prizeGroupID": 1, "monsterID": 3, "winWeight": 30},
    {"summonPrizeID": 105, "prizeGroupID": 1, "monsterID": 6, "winWeight": 30},
    {"summonPrizeID": 106, "prizeGroupID": 1, "monsterID": 1, "winWeight": 10},
    {"summonPrizeID": 107, "prizeGroupID": 1, "monsterID": 4, "winWeight": 10},
    {"summonPrizeID": 108, "prizeGroupID": 1, "monsterID": 2, "winWeight": 4},
    {"summonPrizeID": 201, "prizeGroupID": 2, "monsterID": 1, "winWeight": 30},
    {"summonPrizeID": 202, "prizeGroupID": 2, "monsterID": 4, "winWeight": 30},
    {"summonPrizeID": 203, "prizeGroupID": 2, "monsterID": 7, "winWeight": 30},
    {"summonPrizeID": 204, "prizeGroupID": 2, "monsterID": 2, "winWeight": 10},
    {"summonPrizeID": 205, "prizeGroupID": 2, "monsterID": 5, "winWeight": 10},
    {"summonPrizeID": 206, "prizeGroupID": 2, "monsterID": 12, "winWeight": 3},
    {"summonPrizeID": 207, "prizeGroupID": 2, "monsterID": 15, "winWeight": 1},
    {"summonPrizeID": 301, "prizeGroupID": 3, "monsterID": 21, "winWeight": 40},
    {"summonPrizeID": 302, "prizeGroupID": 3, "monsterID": 24, "winWeight": 40},
    {"summonPrizeID": 303, "prizeGroupID": 3, "monsterID": 22, "winWeight": 15},
    {"summonPrizeID": 304, "prizeGroupID": 3, "monsterID": 33, "winWeight": 4},
    {"summonPrizeID": 305, "prizeGroupID": 3, "monsterID": 36, "winWeight": 1},
]
SUMMON_MONSTERS = [
    {"monsterID": 2, "pickUpActiveSkillID": 431, "pickUpPassiveSkillID": 21, "imageURL": "Summon/pickup_002.png"},
    {"monsterID": 5, "pickUpActiveSkillID": 402, "pickUpPassiveSkillID": 22, "imageURL": "Summon/pickup_005.png"},
    {"monsterID": 12, "pickUpActiveSkillID": 415, "pickUpPassiveSkillID": 25, "imageURL": "Summon/pickup_012.png"},
    {"monsterID": 15, "pickUpActiveSkillID": 406, "pickUpPassiveSkillID": 36, "imageURL": "Summon/pickup_015.png"},
    {"monsterID": 22, "pickUpActiveSkillID": 407, "pickUpPassiveSkillID": 23, "imageURL": "Summon/pickup_022.png"},
    {"monsterID": 33, "pickUpActiveSkillID": 401, "pickUpPassiveSkillID": 26, "imageURL": "Summon/pickup_033.png"},
    {"monsterID": 36, "pickUpActiveSkillID": 416, "pickUpPassiveSkillID": 18, "imageURL": "Summon/pickup_036.png"},
]
SUMMON_SHOPS = [
    {"summonShopID": 1, "name": "ノーマル召喚", "iconType": 0},
    {"summonShopID": 2, "name": "プレミアム召喚", "iconType": 7},
    {"summonShopID": 3, "name": "天空の祭り召喚", "iconType": 2},
    {"summonShopID": 4, "name": "春の祭り召喚", "iconType": 4},
]

# Five farms, so the home's lists are tested past four.
FARM_NAMES = ["はじまりの畑", "こかげの畑", "せせらぎの畑", "ひなたの畑", "きりの畑"]
# (farmExpMin, farmExpMax, downExp): cumulative experience, rough below downExp.
FARM_RANKS = [(0, 100, 20), (100, 300, 120), (300, 600, 350), (600, 1000, 650)]
# (rowNum, colNum, expandPrice) of sizes 0..8; the plots of each size fill the 7 x 7 grid.
FARM_SIZES = [(3, 3, 0), (3, 4, 1000), (3, 5, 3000), (4, 5, 6000), (5, 5, 10000), (5, 6, 20000),
              (5, 7, 40000), (6, 7, 70000), (7, 7, 100000)]
GM, RM = 2, 3  # eObjectType
ANY, QUEST_RANGE = -1, 0  # eMissionTargetRange
BATTLE_WIN, QUEST_CLEAR, COMPOSE, EVOLVE, MISSION_CLEAR, LOGIN, PLANT_HARVEST = 1, 11, 16, 18, 19, 20, 23  # eMissionTargetValue
NO_LIMIT = 9  # a limitation no guide gives a second argument for
ALWAYS_FROM, ALWAYS_TO = "2020-01-01 00:00:00", "2099-12-31 00:00:00"

# (target id, counted value, daily, [(mission id, threshold, reward type, reward number)])
MISSION_TARGETS = [
    (1, LOGIN, False, [(101, 1, GM, 500), (102, 7, RM, 5)]),
    (2, QUEST_CLEAR, False, [(201, 1, GM, 300), (202, 5, RM, 3), (203, 20, RM, 10)]),
    (3, BATTLE_WIN, True, [(301, 3, GM, 200)]),
    (4, COMPOSE, False, [(401, 1, GM, 1000), (402, 10, RM, 5)]),
    (5, EVOLVE, False, [(501, 1, RM, 5)]),
    (6, MISSION_CLEAR, False, [(601, 3, GM, 2000)]),
    (7, PLANT_HARVEST, False, [(701, 1, GM, 300), (702, 10, RM, 3)]),
]
MISSION_VALUE_GUIDES = [
    (LOGIN, "{0}日ログインする"),
    (QUEST_CLEAR, "クエストを{0}回クリアする"),
    (BATTLE_WIN, "バトルに{0}回勝利する"),
    (COMPOSE, "モンスターを{0}回合成する"),
    (EVOLVE, "モンスターを{0}回進化させる"),
    (MISSION_CLEAR, "ミッションを{0}個達成する"),
    (PLANT_HARVEST, "畑で{0}回収穫する"),
]

ITEM_SELL_BONUS, MONSTER_EXP_BONUS, ARENA_TYPE, RAID_TYPE = 4, 7, 1, 0  # eEventType
# (event id, name, type, start, end, bonus rate or None)
BONUS_AND_CLOSED_EVENTS = [
    # Past, so that the demo sale prices stay as the masters give them.
    (1, "アイテム売却ボーナス週間", ITEM_SELL_BONUS, "2025-04-01 00:00:00", "2025-04-08 00:00:00", 1.5),
    (2, "経験値アップキャンペーン", MONSTER_EXP_BONUS, ALWAYS_FROM, ALWAYS_TO, 2.0),
    (3, "第1回 闘技大会", ARENA_TYPE, "2025-01-10 00:00:00", "2025-01-20 00:00:00", None),
    (4, "第2回 闘技大会", ARENA_TYPE, "2025-02-10 00:00:00", "2025-02-20 00:00:00", None),
    (5, "古代竜討伐戦", RAID_TYPE, "2025-03-01 00:00:00", "2025-03-10 00:00:00", None),
]


def mission_masters():
    targets, missions = [], []
    for target_id, value, daily, ladder in MISSION_TARGETS:
        targets.append({"missionTargetID": target_id, "enabled": True, "isDailyMission": daily,
                        "isLimitedTimeMission": False, "startTime": ALWAYS_FROM, "endTime": ALWAYS_TO,
                        "targetRange": ANY, "targetRangeParam": 0, "targetValue": value, "limitation": NO_LIMIT,
                        "limitationParam": 0})
        for mission_id, threshold, reward_type, reward_num in ladder:
            missions.append({"missionID": mission_id, "missionTargetID": target_id, "targetParam": threshold,
                             "rewardType": reward_type, "rewardID": 0, "rewardNum": reward_num})
    return [
        ("missionTargetMasterInfoList", targets),
        ("missionTargetRangeGuideMasterInfoList", [{"targetRange": QUEST_RANGE, "guideFormat": "「{0}」で"}]),
        ("missionTargetValueGuideMasterInfoList",
         [{"targetValue": value, "limitation": NO_LIMIT, "guideFormat": text} for value, text in MISSION_VALUE_GUIDES]),
        ("missionMasterInfoList", missions),
        ("missionUnlockConditionMasterInfoList", []),
    ]


def event_masters():
    events = [{"eventID": i, "enabled": True, "name": name, "eventType": kind, "startTime": start, "endTime": end,
               "rankingURL": "", "achievementRewardURL": "", "rankingRewardURL": ""}
              for i, name, kind, start, end, _ in BONUS_AND_CLOSED_EVENTS] + EVENTS
    bonuses = [{"eventID": i, "bonusRate": rate} for i, _, _, _, _, rate in BONUS_AND_CLOSED_EVENTS if rate is not None]
    return [("eventMasterInfoList", events), ("bonusEventMasterInfoList", bonuses),
            ("eventLimitedMonsterMasterInfoList", [])]


def empty(*keys):
    return [(key, []) for key in keys]


def main():
    out = lambda name: genlib.out_path("devdata", "master", name + ".json")
    genlib.write_master_set(out("Arena"), [
        ("arenaCommonMasterInfo",
         {"baseArenaPoint": 100, "arenaPointGradeParam": 0.5, "arenaPointBoostFinishBonusRate": 1.2}),
        ("arenaMasterInfoList", ARENAS),
        ("arenaEventMasterInfoList", ARENA_EVENTS),
        ("arenaEventMonsterBonusMasterInfoList", ARENA_BONUSES),
    ])
    genlib.write_master_set(out("Event"), event_masters())
    genlib.write_master_set(out("Farm"), [
        ("farmMasterInfoList", [
            {"farmID": n + 1, "areaID": 1, "questID": 0, "name": name} for n, name in enumerate(FARM_NAMES)
        ]),
        ("farmRankMasterInfoList", [
            {"farmRank": n + 1, "farmExpMin": lo, "farmExpMax": hi, "statusUpFeedRate": 0, "gokujyo": 0,
             "spMin": 0, "spMax": 0, "downExp": down, "harvest": 0, "harvestBig": 0, "harvestVermin": 0}
            for n, (lo, hi, down) in enumerate(FARM_RANKS)
        ]),
        ("farmSizeMasterInfoList", [
            {"size": n, "rowNum": rows, "colNum": cols, "expandPrice": price}
            for n, (rows, cols, price) in enumerate(FARM_SIZES)
        ]),
    ])
    genlib.write_master_set(out("Home"), [
        ("functionUnlockConditionMasterInfoList", [
            {"functionUnlockConditionID": n + 1, "function": function, "conditionType": CLEAR_QUEST,
             "conditionParam": quest_id}
            for n, (function, quest_id) in enumerate(FUNCTION_UNLOCKS)
        ]),
    ])
    genlib.write_master_set(out("RaidBoss"), [
        ("raidBossMasterInfoList", RAID_BOSSES),
        ("raidBossEncounterRewardMasterInfoList", raid_rewards("raidBossEncounterRewardID", (1,))),
        ("raidBossWinRewardMasterInfoList", raid_rewards("raidBossWinRewardID", (2, 3))),
        ("raidBossBattleBonusMasterInfoList", RAID_BONUSES),
        ("raidBossMonsterMasterInfoList", RAID_BOSS_MONSTERS),
        ("raidBossMonsterGrowthMasterInfoList", RAID_GROWTH),
    ])
    # The sound masters the client carries, so an update brings the same ids and every key.
    # A music file is named as it is stored; a sound effect's bundle adds ".asb" to its name.
    genlib.write_master_set(out("Sound"), [
        ("soundBGMMasterInfoList", packed("SoundBGMMast")),
        ("soundSEMasterInfoList", packed("SoundSEMast")),
    ])
    genlib.write_master_set(out("Summon"), [
        ("summonMasterInfoList", SUMMONS), ("summonPrizeMasterInfoList", SUMMON_PRIZES),
        ("summonMonsterMasterInfoList", SUMMON_MONSTERS), ("summonShopMasterInfoList", SUMMON_SHOPS),
        ("summonShopUnlockConditionMasterInfoList", [])])
    genlib.write_master_set(out("Mission"), mission_masters())
    genlib.write_master_set(out("User"), [
        ("secretQuestionMasterInfoList", [
            {"secretQuestionID": n + 1, "sentence": sentence} for n, sentence in enumerate(SECRET_QUESTIONS)
        ]),
    ])


if __name__ == "__main__":
    main()
