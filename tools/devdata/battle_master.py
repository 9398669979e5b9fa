#!/usr/bin/env python3
"""Generates devdata/master/Battle.json, the reply of Game/Version/GetMastBattleInfo.php, and the
packed test parties content/Test/Battle/DoravazUzuroDataText.txt.

Enemies are made from the demo monsters (run monster_master.py first: the monsters, their skills
and personalities are read from devdata/master/Monster.json). Deterministic; standard library only.

Id ranges:
  enemies        1000 + monster id: a monster met in the wild, one for every fourth monster
                 2000 + n: bosses (enemy type Boss), 3001: a raid boss of the test battles
                 4000 + n: level-1 monsters of the first quest's map, weaker than their kind
                 5001..: the demo quests' own enemies, ten ids per quest (questcurvelib.py)
  enemy parties  1-24, and 25: the first quest's guard, a boss a new player's party beats;
                 26-28: the first quest's wild parties, one or two level-1 monsters;
                 101..: the demo quests' own parties, five per quest (questcurvelib.py);
                 reward groups 1.., two per party; rewards 1.., two per group
  battle effects one record per eBattleEffect value 1-60
  test parties   party 0 is the player's (monster ids), parties 1-5 the enemies (enemy ids);
                 party 6 lists no monster and stands for enemy party 6 of the master
"""

import json
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import genlib
import questcurvelib

NORMAL, BOSS, RAIDBOSS = 0, 1, 2
ENEMY_PARTIES = 24
FIRST_GUARD_PARTY = ENEMY_PARTIES + 1
FIRST_GUARD_ENEMY = 2009
FIRST_WILD_PARTIES = [[4001], [4002], [4001, 4003]]  # parties 26-28
OBJ_ITEM, OBJ_MONSTER, OBJ_GM = 0, 1, 2
TREASURE_BOX, EGG = 0, 1
CENTER, GROUND, MOVE_TO, BREATH = range(4)



# The sound effect of each battle effect (eBattleEffect 1-60).
HIT_SOUNDS = {1: "BATTLE_HIT_NAIL", 2: "BATTLE_HIT_BITE", 3: "BATTLE_HIT_CUT", 4: "BATTLE_HIT_PIERCE",
              5: "BATTLE_HIT_BLOW", 6: "BATTLE_HIT_CAT", 16: "BATTLE_HIT_RECOVERY", 17: "BATTLE_HIT_DEATH",
              18: "BATTLE_HIT_REBIRTH", 19: "BATTLE_HIT_BARRIER_BIRTH", 20: "BATTLE_HIT_BARRIER_CRASH",
              21: "BATTLE_HIT_STATUS_UP", 22: "BATTLE_HIT_STATUS_DOWN", 23: "BATTLE_SKILL_SHOUT",
              60: "BATTLE_YOKOKU"}
SKILL_ELEMENTS = ["FIRE", "WIND", "WATER", "ROCK", "LIGHT", "DARK"]


def effect_sound(effect):
    """Balls and breaths by element and size; the other hits by kind; ground, element and critical
    hits a blow."""
    if 24 <= effect <= 59:
        n = effect - 24
        return "BATTLE_SKILL_%s_%s_%s" % ("BALL" if n % 6 < 3 else "BREATH", SKILL_ELEMENTS[n // 6], "SML"[n % 3])
    return HIT_SOUNDS.get(effect, "BATTLE_HIT_BLOW")

def load_monsters():
    with open(genlib.out_path("devdata", "master", "Monster.json"), encoding="utf-8") as f:
        return json.load(f)


def level_param(v0, level, max_level, p0, p1):
    if level < 2:
        return v0
    if level <= max_level:
        v = v0 * p0 ** (level - 1)
    else:
        v = v0 * p0 ** (max_level - 1) * p1 ** (level - max_level)
    return int(math.floor(v + 0.5))


def level_param_ap(v0, level, max_level, p0, p1):
    if level < 2:
        return v0
    k0, k1 = p0 * 0.85 / 1.035, p1 * 0.85 / 1.035
    inc = (level - 1) * k0 if level <= max_level else (max_level - 1) * k0 + (level - max_level) * k1
    return v0 + int(math.floor(inc + 0.5))


def enemy_from(monster, enemy_id, level, enemy_type=NORMAL, scale=1.0, name_suffix=""):
    g0, g1, ml = monster["growthParam0"], monster["growthParam1"], monster["maxLevel"]
    stat = lambda key: int(level_param(monster[key], level, ml, g0, g1) * scale)
    skills = [s for s in monster["activeSkillIDList"] if s > 0]
    passives = [p for p in monster["passiveSkillIDList"] if p > 0]
    record = {
        "enemyID": enemy_id,
        "name": monster["name"] + name_suffix,
        "description": monster["description"],
        "monsterCategory": monster["monsterCategory"],
        "monsterSubCategory": monster["monsterSubCategory"],
        "modelID": monster["modelID"],
        "modelName": monster["modelName"],
        "rarity": monster["rarity"],
        "subRarity": monster["subRarity"],
        "personalityID": monster["personalityID"],
        "enemyType": enemy_type,
        "level": level,
        "element": monster["element"],
        "baseHP": stat("baseHP"),
        "baseAP": int(level_param_ap(monster["baseAP"], level, ml, g0, g1) * max(1.0, scale)),
        "baseAtk": stat("baseAtk"),
        "baseDef": stat("baseDef"),
        "baseSpd": stat("baseSpd"),
        "baseWis": stat("baseWis"),
        "baseGut": stat("baseGut"),
        "activeSkillIDList": (skills + [-1] * 6)[:6],
        "activeSkillLevelList": [1 + level // 10] * 6,
        "passiveSkillIDList": (passives + [-1] * 6)[:6],
        "passiveSkillLevelList": [1 + level // 15] * 6,
        "kitIDList": [-1, -1, -1],
        "exp": 8 + level * 4 + (40 * level if enemy_type != NORMAL else 0),
        "gold": 5 + level * 3 + (20 * level if enemy_type != NORMAL else 0),
    }
    return record


def main():
    data = load_monsters()
    monsters = sorted(data["monsterMasterInfoList"], key=lambda m: m["monsterID"])
    by_id = {m["monsterID"]: m for m in monsters}
    personalities = {p["personalityID"] for p in data["monsterPersonalityMasterInfoList"]}

    enemies = []
    wild = [m for m in monsters if m["monsterID"] % 4 == 1]
    for n, m in enumerate(wild):
        level = 1 + (n * 7) % 40
        enemies.append(enemy_from(m, 1000 + m["monsterID"], level))
    boss_sources = [m for m in monsters if m["rarity"] >= 2][:8]
    for n, m in enumerate(boss_sources):
        enemies.append(enemy_from(m, 2001 + n, 15 + n * 5, BOSS, 1.6, "（ボス）"))
    raid = enemy_from(boss_sources[-1], 3001, 50, RAIDBOSS, 3.0, "（レイド）")
    enemies.append(raid)
    # Four level-1 monsters meet it at the end of their first quest.
    enemies.append(enemy_from(wild[0], FIRST_GUARD_ENEMY, 2, BOSS, 1.0, "（ボス）"))
    # What walks the first quest's map must be beatable by the same four before its guard, and
    # leave them enough of their hit points for it.
    for n in range(3):
        enemies.append(enemy_from(wild[1 + n], 4001 + n, 1, NORMAL, 0.45))
    # The quests' own enemies, on the curve: the monster's look and skills, the curve's stats.
    curve = questcurvelib.plan()
    for k in sorted(curve):
        for spec in curve[k]["enemies"]:
            kind = NORMAL if spec["kind"] == "normal" else BOSS
            suffix = {"normal": "", "guard": "（ボス）", "lord": "（ぬし）"}[spec["kind"]]
            e = enemy_from(spec["monster"], spec["id"], spec["level"], kind, 1.0, suffix)
            e.update(spec["stats"])
            e["exp"] = spec["exp"]
            e["gold"] = 5 + spec["level"] * 4 + (30 * spec["level"] if kind == BOSS else 0)
            enemies.append(e)
    for e in enemies:
        assert e["personalityID"] in personalities, e["enemyID"]
    enemy_ids = [e["enemyID"] for e in enemies]

    parties = []
    groups = []
    rewards = []
    for party_id in range(1, FIRST_GUARD_PARTY + len(FIRST_WILD_PARTIES) + 1):
        size = 1 + (party_id * 3) % 5
        members = [enemy_ids[(party_id * 5 + k * 7) % len(wild)] for k in range(size)]
        if party_id % 6 == 0:
            members[0] = 2001 + (party_id // 6) % len(boss_sources)
        if party_id == 24:
            members = [3001]
        if party_id == FIRST_GUARD_PARTY:
            members = [FIRST_GUARD_ENEMY]
        if party_id > FIRST_GUARD_PARTY:
            members = FIRST_WILD_PARTIES[party_id - FIRST_GUARD_PARTY - 1]
        parties.append({"enemyPartyID": party_id, "enemyIDList": (members + [0] * 5)[:5]})
        for g in range(2):
            group_id = len(groups) + 1
            groups.append({"enemyPartyRewardGroupID": group_id, "enemyPartyID": party_id,
                           "rewardGroupID": group_id, "dropRate": [0.3, 0.2][g]})
            for r in range(2):
                reward_id = len(rewards) + 1
                if r == 0:
                    rewards.append({"enemyPartyRewardID": reward_id, "rewardGroupID": group_id,
                                    "category": TREASURE_BOX, "subCategory": 0, "rewardType": OBJ_GM,
                                    "rewardID": 0, "rewardNum": 50 * party_id, "dropRate": 0.6})
                else:
                    # The rarer group's second row is an egg: a wild monster joins the box.
                    rewards.append({"enemyPartyRewardID": reward_id, "rewardGroupID": group_id,
                                    "category": EGG if g else TREASURE_BOX, "subCategory": 0 if g else g,
                                    "rewardType": OBJ_MONSTER if g else OBJ_ITEM,
                                    "rewardID": wild[party_id % len(wild)]["monsterID"] if g
                                    else 100001 + (party_id % 7),
                                    "rewardNum": 1, "dropRate": 0.4})

    for k in sorted(curve):
        level = questcurvelib.enemy_level(k)
        for j, members in enumerate(curve[k]["parties"]):
            party_id = questcurvelib.party_id(k, j)
            parties.append({"enemyPartyID": party_id, "enemyIDList": (members + [0] * 5)[:5]})
            for g in range(2):
                group_id = len(groups) + 1
                groups.append({"enemyPartyRewardGroupID": group_id, "enemyPartyID": party_id,
                               "rewardGroupID": group_id, "dropRate": [0.3, 0.2][g]})
                reward_id = len(rewards) + 1
                if g == 0:
                    rewards.append({"enemyPartyRewardID": reward_id, "rewardGroupID": group_id,
                                    "category": TREASURE_BOX, "subCategory": 0, "rewardType": OBJ_GM,
                                    "rewardID": 0, "rewardNum": 30 + 12 * level, "dropRate": 1.0})
                else:
                    # The rarer group is an egg of the party's first monster: it may join the box.
                    first = next(e for e in curve[k]["enemies"] if e["id"] == members[0])
                    rewards.append({"enemyPartyRewardID": reward_id, "rewardGroupID": group_id,
                                    "category": EGG, "subCategory": 0, "rewardType": OBJ_MONSTER,
                                    "rewardID": first["monster"]["monsterID"], "rewardNum": 1, "dropRate": 0.4})

    with open(genlib.source_path("content", "Test", "Data", "SoundSEMast.json"), encoding="utf-8") as f:
        se_id = {se["soundName"]: se["soundID"] for se in json.load(f)}
    effects = []
    for effect in range(1, 61):
        if effect <= 6:
            position, speed = MOVE_TO, 0.0
        elif 24 <= effect <= 59 and (effect - 24) % 6 < 3:
            position, speed = MOVE_TO, 12.0
        elif effect in (7, 17, 18):
            position, speed = GROUND, 0.0
        elif effect == 23:
            position, speed = BREATH, 8.0
        else:
            position, speed = CENTER, 0.0
        effects.append({"battleEffect": effect, "positionType": position, "speed": speed,
                        "soundID": se_id[effect_sound(effect)]})

    genlib.write_master_set(genlib.out_path("devdata", "master", "Battle.json"), [
        ("battleEffectMasterInfoList", effects),
        ("enemyMasterInfoList", enemies),
        ("enemyPartyMasterInfoList", parties),
        ("enemyPartyRewardGroupMasterInfoList", groups),
        ("enemyPartyRewardMasterInfoList", rewards),
    ])

    # Test parties: the player's five, then enemy parties of the test battles.
    lines = ["# Generated by tools/devdata/battle_master.py: edit the generator and run scripts/regen.",
             "# Test parties of the battle test scene and the battle runner.",
             "# Party 0 is the player's (monster ids); the others are enemies (enemy ids).", ""]
    player = [(1, 20), (37, 18), (59, 22), (100, 25), (154, 15)]
    lines.append("PartyID,0")
    for n, (monster_id, level) in enumerate(player):
        assert monster_id in by_id
        lines.append("MonsterID,%d" % monster_id)
        lines.append("MonsterLevel,%d" % level)
        if n == 1:
            lines += ["FeedHP,20", "FeedAtk,5", "ActiveSkillID_4,415", "ActiveSkillLevel_4,3"]
        if n == 3:
            lines += ["PassiveSkillID_2,22", "PassiveSkillLevel_2,2", "LimitOverCount,1"]
    test_enemies = [
        [enemy_ids[0], enemy_ids[3], enemy_ids[8]],
        [enemy_ids[12], enemy_ids[20], enemy_ids[25], enemy_ids[30], enemy_ids[35]],
        [2001, enemy_ids[5]],
        [2004, 2005, enemy_ids[40]],
        [3001],
    ]
    for n, members in enumerate(test_enemies):
        lines += ["", "PartyID,%d" % (n + 1)]
        for e in members:
            lines.append("MonsterID,%d" % e)
    lines += ["", "# No monsters: the enemy party master of the same id.", "PartyID,6", ""]
    genlib.write_text(genlib.out_path("content", "Test", "Battle", "DoravazUzuroDataText.txt"), "\n".join(lines))


if __name__ == "__main__":
    main()
