#!/usr/bin/env python3
"""Generates the devdata/master Quest and Area sets (Game/Version/GetMastQuestInfo.php and
GetMastAreaInfo.php): the demo quests, three worlds of four areas with three quests
each, plus the first quest that character making starts (quest 0). Every quest names its script
(map, event script and speech files, made by their own tools), a motif, random, symbol and event
battles over the Battle set's enemy parties, treasures with reward groups, talk characters,
pictures, achievement and friend rewards and the clear conditions that unlock what follows.
Deterministic; standard library only.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib


# Stage file prefixes of the quest motifs (Grass 0 ... Arena 8): quest field, battle, village, town.
MOTIFS = 9
NO_SHADOW_MOTIFS = {6}  # under the sea


def motifs():
    return [
        {"questMotifID": m, "modelNameFM": "fm%02d" % (m + 1), "modelNameVM": "vm%02d" % (m + 1),
         "modelNameTM": "tm%02d" % (m + 1), "modelNameBM": "bm%02d" % (m + 1),
         "isShadowVisible": 0 if m in NO_SHADOW_MOTIFS else 1}
        for m in range(MOTIFS)
    ]


# (world id, name, sea type); each world's areas in order.
WORLDS = [(1, "ヴァンドレル島", 0), (2, "霧の大陸", 1), (3, "炎の砂漠", 0)]
AREAS = {
    1: ["はじまりの草原", "ささやきの森", "みずうみの村", "風見の丘"],
    2: ["霧の港", "灰の峡谷", "古城の跡", "星見の塔"],
    3: ["砂の門", "蜃気楼の谷", "火山のふもと", "太陽の神殿"],
}
AREA_PLACES = [(-250, 320), (220, 180), (-180, -140), (240, -330)]
QUESTS_PER_AREA = 3
FIRST_QUEST_ID = 0
ENEMY_PARTIES = 24
FIRST_GUARD_PARTY = 25  # battle_master.py's guard that a new player's party beats
FIRST_WILD_PARTIES = 3  # battle_master.py's parties 26-28, met on the first quest's map
PORTABLE_ITEMS = [100001, 100002, 100003, 100004]

# Motif of each area, by world (Grass 0, Forest 1, Ice 2, Sand 3, Mountain 4, Cave 5, OnTheSea 7).
AREA_MOTIFS = {1: [0, 1, 0, 4], 2: [7, 5, 1, 2], 3: [3, 3, 4, 5]}
QUEST_WORDS = ["のさんぽ", "のなぞ", "のぬし"]

# eQuestType Main 0, Story 1, Normal 2; eObjectType Item 0, Monster 1, GM 2, RM 3.
MAIN, STORY, NORMAL = 0, 1, 2
ITEM, MONSTER, GM, RM = 0, 1, 2, 3
RANDOM_BATTLE, SYMBOL_BATTLE, EVENT_BATTLE, TREASURE = 0, 1, 2, 3
TREASURE_BOX, EGG = 0, 1
NO_CATEGORY_RULE = 8

CHARAS = [("hero", "主人公", "chara_hero"), ("guide", "案内人リコ", "chara_guide"),
          ("elder", "長老", "chara_elder"), ("merchant", "行商人", "chara_merchant"),
          ("rival", "ライバルのカイ", "chara_rival")]


# Map objects the quests' battles and treasures belong to: the enemy symbols and treasure chests of
# tools/make_quest_maps.py (at most this many of each on a map).
SYMBOL_NAMES = ["Enemy%02d" % (k + 1) for k in range(8)]
TREASURE_NAMES = ["Treasure%02d" % (k + 1) for k in range(4)]


def script_file_names(script_id):
    """The map, event script and speech data names of a quest script."""
    return "quest%04d" % script_id, "event%04d" % script_id, "speech%04d" % script_id


def quest_ids():
    """(quest id, world, area, index in area) of every demo quest, the first quest first."""
    out = [(FIRST_QUEST_ID, 1, 1, 0)]
    for world, _, _ in WORLDS:
        for area in range(1, 5):
            for q in range(1, QUESTS_PER_AREA + 1):
                out.append((world * 1000 + (area - 1) * QUESTS_PER_AREA + q, world, area, q))
    return out


def quest_set():
    quests, scripts, randoms, symbols, events = [], [], [], [], []
    treasures, groups, rewards, random_rewards = [], [], [], []
    achievements, friends, unlocks, pickups = [], [], [], []
    previous = None
    for n, (qid, world, area, q) in enumerate(quest_ids()):
        script_id = n + 1  # 1..37, the quest data bundles of the map tool
        area_name = AREAS[world][area - 1]
        first = qid == FIRST_QUEST_ID
        qtype = MAIN if first or q == QUESTS_PER_AREA else (STORY if q == 1 else NORMAL)
        name = "はじめての冒険" if first else area_name + QUEST_WORDS[q - 1]
        party = lambda k: (n * 3 + k) % ENEMY_PARTIES + 1
        if first:
            party = lambda k: FIRST_GUARD_PARTY + 1 + k % FIRST_WILD_PARTIES
        quests.append({
            "questID": qid, "enable": 1, "questType": qtype, "questPlayCost": 0 if first else 2 + world + (q - 1),
            "questName": name, "dispRadar": 1, "questScriptID": script_id,
            "questMotifID": AREA_MOTIFS[world][area - 1], "rewardGM": 100 * world + 50 * q,
            "rewardRankExp": 30 * world + 10 * q, "rewardRareManureExp": 5 * q,
            "achievementRewardID": n + 1, "pickupID": n + 1, "friendRewardID": n + 1,
            "beginTime": "2026-01-01 00:00:00", "endTime": "2099-12-31 23:59:59", "playConditionParam": 0,
            "orderMonsterCategory": NO_CATEGORY_RULE, "orderMonsterPassiveSkillID": 0,
            "orderPartyCost": 0, "orderPartyMemberNum": 0, "orderPlayerRankMin": 0, "orderPlayerRankMax": 0,
            "orderItemID": 0, "successRuleText": "ゴールにたどりつく", "failureRuleText": "パーティが全滅する",
            "encounterMoveCount": 8 + q, "encounterLimitCount": 10, "limitlevel": -1,
            "limitlevelNoFriend": 10 * world + 20,
        })
        tmx_name, esx_name, etx_name = script_file_names(script_id)
        scripts.append({"questScriptID": script_id, "tmxName": tmx_name, "esxName": esx_name, "etxName": etx_name})
        for k in range(2):
            randoms.append({"questRandomBattleID": n * 2 + k + 1, "questID": qid, "enemyPartyID": party(k),
                            "encounterRate": 60 if k == 0 else 40})
        for k, symbol in enumerate(SYMBOL_NAMES):
            symbols.append({"questSymbolBattleID": n * len(SYMBOL_NAMES) + k + 1, "questID": qid,
                            "symbolName": symbol, "enemyPartyID": party(2 + k % 3)})
        events.append({"questEventBattleID": n + 1, "questID": qid, "tag": "boss",
                       "enemyPartyID": FIRST_GUARD_PARTY if first else party(1)})
        for k, symbol in enumerate(TREASURE_NAMES):
            tid = n * len(TREASURE_NAMES) + k + 1
            treasures.append({"questTreasureID": tid, "questID": qid, "symbolName": symbol})
            groups.append({"questTreasureRewardGroupID": tid, "questTreasureID": tid, "rewardGroupID": tid,
                           "dropRate": 1.0})
            item = PORTABLE_ITEMS[(n + k) % len(PORTABLE_ITEMS)]
            rewards.append({"questTreasureRewardID": tid * 2 - 1, "rewardGroupID": tid, "category": TREASURE_BOX,
                            "subCategory": 0, "rewardType": ITEM, "rewardID": item, "rewardNum": 1,
                            "dropRate": 0.7})
            rewards.append({"questTreasureRewardID": tid * 2, "rewardGroupID": tid, "category": TREASURE_BOX,
                            "subCategory": 1, "rewardType": GM, "rewardID": 0, "rewardNum": 200 * world,
                            "dropRate": 0.3})
        for k, condition in enumerate([RANDOM_BATTLE, SYMBOL_BATTLE, EVENT_BATTLE, TREASURE]):
            random_rewards.append({"questRandomRewardID": n * 4 + k + 1, "questID": qid, "conditionType": condition,
                                   "category": TREASURE_BOX, "subCategory": 1 if condition == EVENT_BATTLE else 0,
                                   "countMax": 1})
        achievements += [
            {"questRewardID": n * 2 + 1, "rewardID": n + 1, "rankMin": 1, "rankMax": 999, "rate": 70,
             "objectType": GM, "objectID": 0, "objectNum": 300 * world},
            {"questRewardID": n * 2 + 2, "rewardID": n + 1, "rankMin": 1, "rankMax": 999, "rate": 30,
             "objectType": RM, "objectID": 0, "objectNum": 1},
        ]
        friends += [
            {"questRewardID": n * 2 + 1, "rewardID": n + 1, "userDistanceLevel": 0, "rankMin": 1, "rankMax": 999,
             "rate": 50, "objectType": ITEM, "objectID": PORTABLE_ITEMS[n % len(PORTABLE_ITEMS)], "objectNum": 1},
            {"questRewardID": n * 2 + 2, "rewardID": n + 1, "userDistanceLevel": 1, "rankMin": 1, "rankMax": 999,
             "rate": 50, "objectType": GM, "objectID": 0, "objectNum": 100},
        ]
        if previous is not None and not first:
            unlocks.append({"questUnlockConditionID": len(unlocks) + 1, "questID": qid, "conditionType": 0,
                            "conditionParam": previous})
        pickups.append({"pickupID": n + 1, "object1Type": ITEM, "object1ID": PORTABLE_ITEMS[n % 4],
                        "object2Type": GM, "object2ID": 0, "object3Type": RM, "object3ID": 0,
                        "object4Type": ITEM, "object4ID": PORTABLE_ITEMS[(n + 1) % 4]})
        previous = qid
    charas = [{"charaID": i + 1, "key": key, "name": name, "fileName": pic} for i, (key, name, pic) in enumerate(CHARAS)]
    pictures = [{"ID": i + 1, "FileName": "quest_picture%02d" % (i + 1)} for i in range(6)]
    return [
        ("questAchievementRewardMasterInfoList", achievements), ("questCharaMasterInfoList", charas),
        ("questEventBattleMasterInfoList", events), ("questFriendRewardMasterInfoList", friends),
        ("questMasterInfoList", quests), ("questScriptMasterInfoList", scripts),
        ("questRandomBattleMasterInfoList", randoms), ("questRandomRewardMasterInfoList", random_rewards),
        ("questSymbolBattleMasterInfoList", symbols), ("questTreasureMasterInfoList", treasures),
        ("questTreasureRewardGroupMasterInfoList", groups), ("questTreasureRewardMasterInfoList", rewards),
        ("questMotifMasterInfoList", motifs()), ("questUnlockConditionMasterInfoList", unlocks), ("questPickupRewardMasterInfoList", pickups),
        ("questEventPictureMasterInfoList", pictures),
    ]


def area_set():
    worlds = [{"worldID": w, "worldName": name, "open": True, "seaType": sea} for w, name, sea in WORLDS]
    areas, links, area_unlocks, world_unlocks = [], [], [], []
    for w, names in AREAS.items():
        for n, name in enumerate(names):
            x, y = AREA_PLACES[n]
            areas.append({"worldID": w, "areaID": n + 1, "areaName": name, "locationX": float(x),
                          "locationY": float(y), "locationZ": 0.0, "open": True})
    last_of_area = {}
    for qid, world, area, _ in quest_ids():
        links.append({"worldID": world, "areaID": area, "difficulty": 0, "questID": qid})
        last_of_area[(world, area)] = qid
    for (world, area), _ in sorted(last_of_area.items()):
        if area > 1:
            area_unlocks.append({"areaUnlockConditionID": len(area_unlocks) + 1, "worldID": world, "areaID": area,
                                 "difficulty": 0, "conditionType": 0,
                                 "conditionParam": last_of_area[(world, area - 1)]})
    for w, _, _ in WORLDS:
        if w > 1:
            world_unlocks.append({"worldUnlockConditionID": len(world_unlocks) + 1, "worldID": w, "difficulty": 0,
                                  "conditionType": 0, "conditionParam": last_of_area[(w - 1, 4)]})
    return [("areaMasterInfoList", areas), ("areaQuestMasterInfoList", links),
            ("areaUnlockConditionMasterInfoList", area_unlocks), ("areaWorldMasterInfoList", worlds),
            ("worldUnlockConditionMasterInfoList", world_unlocks)]


def main():
    out = lambda name: genlib.out_path("devdata", "master", name + ".json")
    genlib.write_master_set(out("Quest"), quest_set())
    genlib.write_master_set(out("Area"), area_set())


if __name__ == "__main__":
    main()
