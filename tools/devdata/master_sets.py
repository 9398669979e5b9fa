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


# Five farms, so the home's lists are tested past four.
FARM_NAMES = ["はじまりの畑", "こかげの畑", "せせらぎの畑", "ひなたの畑", "きりの畑"]
# (farmExpMin, farmExpMax, downExp): cumulative experience, rough below downExp.
FARM_RANKS = [(0, 100, 20), (100, 300, 120), (300, 600, 350), (600, 1000, 650)]
# (rowNum, colNum, expandPrice) of sizes 0..8; the plots of each size fill the 7 x 7 grid.
FARM_SIZES = [(3, 3, 0), (3, 4, 1000), (3, 5, 3000), (4, 5, 6000), (5, 5, 10000), (5, 6, 20000),
              (5, 7, 40000), (6, 7, 70000), (7, 7, 100000)]


def empty(*keys):
    return [(key, []) for key in keys]


def main():
    out = lambda name: genlib.out_path("devdata", "master", name + ".json")
    genlib.write_master_set(out("Arena"), [
        ("arenaCommonMasterInfo",
         {"baseArenaPoint": 100, "arenaPointGradeParam": 0.5, "arenaPointBoostFinishBonusRate": 1.2}),
    ] + empty("arenaMasterInfoList", "arenaEventMasterInfoList", "arenaEventMonsterBonusMasterInfoList"))
    genlib.write_master_set(out("Event"), empty(
        "eventMasterInfoList", "bonusEventMasterInfoList", "eventLimitedMonsterMasterInfoList"))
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
    genlib.write_master_set(out("RaidBoss"), empty(
        "raidBossMasterInfoList", "raidBossEncounterRewardMasterInfoList", "raidBossWinRewardMasterInfoList",
        "raidBossBattleBonusMasterInfoList", "raidBossMonsterMasterInfoList",
        "raidBossMonsterGrowthMasterInfoList"))
    # The sound masters the client carries, so an update brings the same ids and every key.
    # A music file is named as it is stored; a sound effect's bundle adds ".asb" to its name.
    genlib.write_master_set(out("Sound"), [
        ("soundBGMMasterInfoList", packed("SoundBGMMast")),
        ("soundSEMasterInfoList", packed("SoundSEMast")),
    ])
    genlib.write_master_set(out("Summon"), empty(
        "summonMasterInfoList", "summonPrizeMasterInfoList", "summonMonsterMasterInfoList",
        "summonShopMasterInfoList", "summonShopUnlockConditionMasterInfoList"))
    genlib.write_master_set(out("Mission"), empty(
        "missionTargetMasterInfoList", "missionTargetRangeGuideMasterInfoList",
        "missionTargetValueGuideMasterInfoList", "missionMasterInfoList", "missionUnlockConditionMasterInfoList"))
    genlib.write_master_set(out("User"), [
        ("secretQuestionMasterInfoList", [
            {"secretQuestionID": n + 1, "sentence": sentence} for n, sentence in enumerate(SECRET_QUESTIONS)
        ]),
    ])


if __name__ == "__main__":
    main()
