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


GM, RM = 2, 3  # eObjectType
ANY, QUEST_RANGE = -1, 0  # eMissionTargetRange
BATTLE_WIN, QUEST_CLEAR, COMPOSE, EVOLVE, MISSION_CLEAR, LOGIN = 1, 11, 16, 18, 19, 20  # eMissionTargetValue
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
]
MISSION_VALUE_GUIDES = [
    (LOGIN, "{0}日ログインする"),
    (QUEST_CLEAR, "クエストを{0}回クリアする"),
    (BATTLE_WIN, "バトルに{0}回勝利する"),
    (COMPOSE, "モンスターを{0}回合成する"),
    (EVOLVE, "モンスターを{0}回進化させる"),
    (MISSION_CLEAR, "ミッションを{0}個達成する"),
]

ITEM_SELL_BONUS, MONSTER_EXP_BONUS, ARENA_EVENT, RAID_EVENT = 4, 7, 1, 0  # eEventType
# (event id, name, type, start, end, bonus rate or None)
EVENTS = [
    # Past, so that the demo sale prices stay as the masters give them.
    (1, "アイテム売却ボーナス週間", ITEM_SELL_BONUS, "2025-04-01 00:00:00", "2025-04-08 00:00:00", 1.5),
    (2, "経験値アップキャンペーン", MONSTER_EXP_BONUS, ALWAYS_FROM, ALWAYS_TO, 2.0),
    (3, "第1回 闘技大会", ARENA_EVENT, "2025-01-10 00:00:00", "2025-01-20 00:00:00", None),
    (4, "第2回 闘技大会", ARENA_EVENT, "2025-02-10 00:00:00", "2025-02-20 00:00:00", None),
    (5, "古代竜討伐戦", RAID_EVENT, "2025-03-01 00:00:00", "2025-03-10 00:00:00", None),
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
              for i, name, kind, start, end, _ in EVENTS]
    bonuses = [{"eventID": i, "bonusRate": rate} for i, _, _, _, _, rate in EVENTS if rate is not None]
    return [("eventMasterInfoList", events), ("bonusEventMasterInfoList", bonuses),
            ("eventLimitedMonsterMasterInfoList", [])]


def empty(*keys):
    return [(key, []) for key in keys]


def main():
    out = lambda name: genlib.out_path("devdata", "master", name + ".json")
    genlib.write_master_set(out("Arena"), [
        ("arenaCommonMasterInfo",
         {"baseArenaPoint": 100, "arenaPointGradeParam": 0.5, "arenaPointBoostFinishBonusRate": 1.2}),
    ] + empty("arenaMasterInfoList", "arenaEventMasterInfoList", "arenaEventMonsterBonusMasterInfoList"))
    genlib.write_master_set(out("Event"), event_masters())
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
    genlib.write_master_set(out("Mission"), mission_masters())
    genlib.write_master_set(out("User"), [
        ("secretQuestionMasterInfoList", [
            {"secretQuestionID": n + 1, "sentence": sentence} for n, sentence in enumerate(SECRET_QUESTIONS)
        ]),
    ])


if __name__ == "__main__":
    main()
