#!/usr/bin/env python3
"""Generates devdata/player/NewPlayer.json: the player record a freshly made character holds, in
the form the client stores it. The devserver fills in userID (everywhere) and name at character
making.

It follows the client's own character making: the starting monsters 30, 37, 59 and 154 in
monster master order as player monsters 1 to 4 at level 1, all four in each of the five parties
and the five arena parties, the first male upper and lower garments, and rank 1. The values of
each monster are those the monster rules give a new level-1 monster; its favourite feed, which
the server draws at random, is here the first feed of the category the monster likes. Reads the
generated Monster, Item and Player sets, so run it after their generators. Deterministic;
standard library only.
"""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib

STARTING_MONSTERS = (30, 37, 59, 154)
STARTING_ITEMS = ((100001, 5), (100004, 3), (200001, 5))
PARTY_NUM = 5
MIN_DATE = "0001-01-01 00:00:00"


def load(name):
    with open(genlib.out_path("devdata", "master", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


monster_set, item_set, player_set = load("Monster"), load("Item"), load("Player")
rarities = {(r["rarity"], r["subRarity"]): r for r in monster_set["monsterRarityMasterInfoList"]}
items = {i["itemID"]: i for i in item_set["itemMasterInfoList"]}


def favourite_feed_variety(category):
    liked = next(r["feedCategory"] for r in monster_set["monsterCategoryPreferenceMasterInfoList"]
                 if r["monsterCategory"] == category and r["preference"] == 3)
    feed = next(f for f in item_set["feedMasterInfoList"] if f["subCategory"] == liked)
    effect = next(e for e in item_set["feedEffectMasterInfoList"]
                  if e["itemID"] == feed["itemID"] and e["effectType"] == 0)
    return effect["effectParam_1"]


def new_monster(player_monster_id, mast):
    rarity = rarities[(mast["rarity"], mast["subRarity"])]
    return {
        "userID": 0, "playerMonsterID": player_monster_id, "monsterID": mast["monsterID"], "level": 1,
        "maxLevel": mast["maxLevel"], "exp": 0,
        "hp": mast["baseHP"], "maxHP": mast["baseHP"], "ap": mast["baseAP"], "maxAP": mast["baseAP"],
        "atk": mast["baseAtk"], "def": mast["baseDef"], "spd": mast["baseSpd"], "wis": mast["baseWis"],
        "gut": mast["baseGut"],
        "feedEffectMaxHP": 0, "feedEffectMaxAP": 0, "feedEffectAtk": 0, "feedEffectDef": 0, "feedEffectSpd": 0,
        "feedEffectWis": 0, "feedEffectGut": 0,
        "activeSkillIDList": mast["activeSkillIDList"][:6], "activeSkillLevelList": [1] * 6,
        "passiveSkillIDList": mast["passiveSkillIDList"][:6], "passiveSkillLevelList": [1] * 6,
        "personalityID": mast["personalityID"], "cost": mast["cost"], "buddyExp": 0,
        "favoriteFeedVarietyID": favourite_feed_variety(mast["monsterCategory"]), "limitOverCount": 0,
        "feedEffectStatusAddCount": 0, "activeSkillSlotNum": rarity["activeSkillSlotNum"],
        "passiveSkillSlotNum": rarity["passiveSkillSlotNum"], "rareManureExp": 0, "isFavorite": False,
        "monsterMaster": None, "skillBoostPoint": 0,
    }


def first_part(part_type):
    return min(p["avatarPartID"] for p in player_set["playerAvatarPartMasterInfoList"]
               if p["gender"] == 0 and p["partType"] == part_type)


monsters = [new_monster(k + 1, m) for k, m in enumerate(
    m for m in monster_set["monsterMasterInfoList"] if m["monsterID"] in STARTING_MONSTERS)]
members = [next(m["playerMonsterID"] for m in monsters if m["monsterID"] == i) for i in STARTING_MONSTERS]
rank = player_set["playerRankMasterInfoList"][0]
for item_id, num in STARTING_ITEMS:
    assert num <= items[item_id]["maxNum"], item_id

record = {
    "monsterSortType": 0, "isPartyMemberGivenPriority": False, "supporterInfo": None, "opponentInfo": None,
    "userID": 0, "name": "", "gender": 0, "hairStyle": 1, "hairColor": 1, "face": 1, "skinColor": 1, "eyeColor": 1,
    "tops": first_part(0), "bottoms": first_part(1), "rank": rank["rank"], "rankExp": rank["rankExp"],
    "bp": rank["maxBP"], "maxBP": rank["maxBP"], "gm": 1000, "rm": 0, "ring": 0, "difficulty": 0,
    "worldID": 1, "areaID": 1, "questID": 0, "questAchievementRewardID": 0, "questFriendRewardID": 0,
    "questSupporterUserID": 0, "questAdditionalFeedingRandomNumber": 0, "questMonsterExpRate": 1.0,
    "questBuddyExpRate": 1.0, "farmID": 0, "maxMonsterNum": 50, "maxPartyCost": rank["maxPartyCost"],
    "expandPartyCost": 0, "partyIndex": 0, "expandFriendNum": 0, "arenaPartyIndex": 0,
    "supportPlayerMonsterID": 0, "raidBossBattleUserID": 0, "raidBossBattlePlayerRaidBossID": 0,
    "raidBossEncounterCount": 0, "dailyUpdateTime": MIN_DATE, "dailyMissionResetTime": MIN_DATE,
    "loginTime": MIN_DATE,
    "monsterList": monsters,
    "partyList": [{"playerPartyInfoID": i, "userID": 0, "playerMonsterIDList": members} for i in range(PARTY_NUM)],
    "itemList": [{"playerID": 0, "itemID": item_id, "num": num} for item_id, num in STARTING_ITEMS],
    "farmList": [], "questList": [], "questRandomBattleList": [], "questRandomRewardList": [],
    "missionProgressInfoList": [], "missionInfoList": [], "tutorialPlayedList": [], "bonusTicketList": [],
    "arenaEventList": [],
    "arenaPartyList": [{"playerPartyInfoID": i, "userID": 0, "playerMonsterIDList": members + [0]}
                       for i in range(PARTY_NUM)],
    "opponentMonsterList": [],
}


def dump(value, indent=""):
    """One member per line; lists of numbers and records of numbers on one line each."""
    flat = lambda v: not isinstance(v, (dict, list)) or (
        isinstance(v, list) and all(not isinstance(x, (dict, list)) for x in v))
    if isinstance(value, dict) and not all(flat(v) for v in value.values()):
        inner = indent + " "
        members = ",\n".join("%s%s: %s" % (inner, json.dumps(k), dump(v, inner)) for k, v in value.items())
        return "{\n%s\n%s}" % (members, indent)
    if isinstance(value, list) and value and not all(flat(v) for v in value):
        inner = indent + " "
        return "[\n%s\n%s]" % (",\n".join(inner + dump(v, inner) for v in value), indent)
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


genlib.write_text(genlib.out_path("devdata", "player", "NewPlayer.json"), dump(record) + "\n")
