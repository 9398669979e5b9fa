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
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import genlib
import queststorylib
import questcurvelib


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

CHARAS = queststorylib.CAST  # key, name shown, portrait file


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


DAILY, DAY_OF_WEEK, EVENT = 3, 4, 5  # eQuestType
NORMAL_DIFFICULTY, HARD, VERY_HARD = 0, 1, 2
EXP_EVENT = 2  # master_sets.py's experience campaign, always open
DAYS = ["日", "月", "火", "水", "木", "金", "土"]


def quest_type(q, first=False):
    return MAIN if first or q == QUESTS_PER_AREA else (STORY if q == 1 else NORMAL)


def side_quests():
    """The quests beside the main road, after the main ones in script order: (quest id, world,
    area, difficulty, quest type, play condition, name, the quest whose story it tells, its place
    on the curve, index in area). The first world again at Hard, its story with the second world's
    enemies; in the first area, once its ぬし is calmed, a daily errand, a trial for each day of the
    week and the experience campaign's own quest."""
    out = []
    for k, (qid, world, area, q) in enumerate(quest_ids()[1:13]):
        out.append((qid + 100, world, area, HARD, quest_type(q), 0, AREAS[world][area - 1] + QUEST_WORDS[q - 1],
                    qid, k + 12, q))
    out.append((1901, 1, 1, NORMAL_DIFFICULTY, DAILY, 0, "草原のおつかい", 1901, 3, 1))
    for day in range(7):
        out.append((1911 + day, 1, 1, NORMAL_DIFFICULTY, DAY_OF_WEEK, day, "%s曜日の腕だめし" % DAYS[day], 1911, 4, 1))
    out.append((1921, 1, 1, NORMAL_DIFFICULTY, EVENT, EXP_EVENT, "きらめきの草原", 1921, 5, 1))
    return out


SIDE_UNLOCK = 1003  # the daily, day-of-week and event quests open once the first ぬし is calmed


def quest_set():
    quests, scripts, randoms, symbols, events = [], [], [], [], []
    treasures, groups, rewards, random_rewards = [], [], [], []
    achievements, friends, unlocks, pickups = [], [], [], []
    previous = previous_hard = None
    main_quests = [(qid, world, area, NORMAL_DIFFICULTY, quest_type(q, qid == FIRST_QUEST_ID), 0,
                    "はじめての冒険" if qid == FIRST_QUEST_ID else AREAS[world][area - 1] + QUEST_WORDS[q - 1],
                    qid, n - 1, q) for n, (qid, world, area, q) in enumerate(quest_ids())]
    for n, (qid, world, area, difficulty, qtype, condition, name, _, order, q) in enumerate(
            main_quests + side_quests()):
        script_id = n + 1  # the quest data bundles of the map tool, one per quest
        first = qid == FIRST_QUEST_ID
        side = n >= len(main_quests)
        # `order`: the place on the curve, 0 for quest 1001
        # Usual parties 0-2, the guardian 3, the rare wanderer 4 (questcurvelib.py).
        party = lambda j: questcurvelib.party_id(order, j)
        if first:
            party = lambda k: FIRST_GUARD_PARTY + 1 + k % FIRST_WILD_PARTIES
        symbols_on_map = questcurvelib.symbol_count(script_id)
        quests.append({
            "questID": qid, "enable": 1, "questType": qtype, "questPlayCost": 0 if first else 2 + world + difficulty + (q - 1),
            "questName": name, "dispRadar": 1, "questScriptID": script_id,
            "questMotifID": AREA_MOTIFS[world][area - 1], "rewardGM": 100 * world + 20 * (area - 1) + 50 * q,
            "rewardRankExp": 30 * world + 10 * q, "rewardRareManureExp": 5 * q,
            "achievementRewardID": n + 1, "pickupID": n + 1, "friendRewardID": n + 1,
            "beginTime": "2026-01-01 00:00:00", "endTime": "2099-12-31 23:59:59", "playConditionParam": condition,
            "orderMonsterCategory": NO_CATEGORY_RULE, "orderMonsterPassiveSkillID": 0,
            "orderPartyCost": 0, "orderPartyMemberNum": 0, "orderPlayerRankMin": 0, "orderPlayerRankMax": 0,
            "orderItemID": 0, "successRuleText": "ゴールにたどりつく", "failureRuleText": "パーティが全滅する",
            "encounterMoveCount": 8 + q, "encounterLimitCount": 10, "limitlevel": -1,
            "limitlevelNoFriend": 10 * world + 20,
        })
        tmx_name, esx_name, etx_name = script_file_names(script_id)
        scripts.append({"questScriptID": script_id, "tmxName": tmx_name, "esxName": esx_name, "etxName": etx_name})
        for k in range(2):
            randoms.append({"questRandomBattleID": n * 2 + k + 1, "questID": qid,
                            "enemyPartyID": party(k) if first else party(4 * k),
                            "encounterRate": 60 if k == 0 else 40})
        for k, symbol in enumerate(SYMBOL_NAMES[:symbols_on_map]):
            symbols.append({"questSymbolBattleID": n * len(SYMBOL_NAMES) + k + 1, "questID": qid,
                            "symbolName": symbol, "enemyPartyID": party(2 + k % 3) if first else party(k % 3)})
        events.append({"questEventBattleID": n + 1, "questID": qid, "tag": "boss",
                       "enemyPartyID": FIRST_GUARD_PARTY if first else party(3)})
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
        # The main road and the Hard road each open quest by quest; the side quests together.
        after = previous
        if side and difficulty == NORMAL_DIFFICULTY:
            after = SIDE_UNLOCK
        elif side:
            after = previous_hard  # none for the first Hard quest: it opens with its world
        if after is not None and not first:
            unlocks.append({"questUnlockConditionID": len(unlocks) + 1, "questID": qid, "conditionType": 0,
                            "conditionParam": after})
        pickups.append({"pickupID": n + 1, "object1Type": ITEM, "object1ID": PORTABLE_ITEMS[n % 4],
                        "object2Type": GM, "object2ID": 0, "object3Type": RM, "object3ID": 0,
                        "object4Type": ITEM, "object4ID": PORTABLE_ITEMS[(n + 1) % 4]})
        if not side:
            previous = qid
        elif difficulty != NORMAL_DIFFICULTY:
            previous_hard = qid
    charas = [{"charaID": i + 1, "key": key, "name": name, "fileName": pic} for i, (key, name, pic) in enumerate(CHARAS)]
    pictures = [{"ID": i + 1, "FileName": file} for i, (file, _, _) in enumerate(queststorylib.PICTURES)]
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
        links.append({"worldID": world, "areaID": area, "difficulty": NORMAL_DIFFICULTY, "questID": qid})
        last_of_area[(world, area, NORMAL_DIFFICULTY)] = qid
    for qid, world, area, difficulty, qtype, _, _, _, _, _ in side_quests():
        links.append({"worldID": world, "areaID": area, "difficulty": difficulty, "questID": qid})
        if qtype not in (DAILY, DAY_OF_WEEK, EVENT):
            last_of_area[(world, area, difficulty)] = qid
    for (world, area, difficulty), _ in sorted(last_of_area.items()):
        if area > 1:
            area_unlocks.append({"areaUnlockConditionID": len(area_unlocks) + 1, "worldID": world, "areaID": area,
                                 "difficulty": difficulty, "conditionType": 0,
                                 "conditionParam": last_of_area[(world, area - 1, difficulty)]})
    for w, _, _ in WORLDS:
        if w > 1:
            world_unlocks.append({"worldUnlockConditionID": len(world_unlocks) + 1, "worldID": w,
                                  "difficulty": NORMAL_DIFFICULTY, "conditionType": 0,
                                  "conditionParam": last_of_area[(w - 1, 4, NORMAL_DIFFICULTY)]})
    # A world without conditions stands open at every difficulty, so each one has a gate there.
    # Each world's Hard opens once its own last quest is cleared at Normal; only the first world
    # has Hard quests yet, the others stand open but empty at Hard. There is no Very Hard road:
    # it opens with the last quest of the Hard road, and shows no world.
    last_hard = last_of_area[(1, 4, HARD)]
    for w, _, _ in WORLDS:
        for difficulty, after in ((HARD, last_of_area[(w, 4, NORMAL_DIFFICULTY)]), (VERY_HARD, last_hard)):
            world_unlocks.append({"worldUnlockConditionID": len(world_unlocks) + 1, "worldID": w,
                                  "difficulty": difficulty, "conditionType": 0, "conditionParam": after})
    return [("areaMasterInfoList", areas), ("areaQuestMasterInfoList", links),
            ("areaUnlockConditionMasterInfoList", area_unlocks), ("areaWorldMasterInfoList", worlds),
            ("worldUnlockConditionMasterInfoList", world_unlocks)]


def main():
    out = lambda name: genlib.out_path("devdata", "master", name + ".json")
    genlib.write_master_set(out("Quest"), quest_set())
    genlib.write_master_set(out("Area"), area_set())


if __name__ == "__main__":
    main()
