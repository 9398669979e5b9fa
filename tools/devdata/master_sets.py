#!/usr/bin/env python3
"""Generates the devdata/master/*.json replies of the Arena, Event, Farm, Home,
RaidBoss, Sound, Summon, Mission and User sets (Game/Version/GetMast<Set>Info.php). Every key is
present; most lists are empty until their features bring demo records. Filled here: the home features' unlock conditions, the music and sound-effect masters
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
    genlib.write_master_set(out("Event"), [("eventMasterInfoList", EVENTS)] + empty(
        "bonusEventMasterInfoList", "eventLimitedMonsterMasterInfoList"))
    genlib.write_master_set(out("Farm"), empty("farmMasterInfoList", "farmRankMasterInfoList", "farmSizeMasterInfoList"))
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
