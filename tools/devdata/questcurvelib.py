"""The demo quests' difficulty curve, shared by quest_master.py (which quest fights which enemy
party) and battle_master.py (the enemies and parties themselves).

Quests are numbered in play order from 0 (quest 1001) to 35 (quest 3012). The party that
arrives at quest k is expected at level `arrival_level(k)`, the four level-1 starters having
played the first quest before; each quest's enemies stand at that level (the usual ones at it
or one above, the guardian of the goal two above) and give, together, the experience that takes
the party to the next quest's arrival level when every battle is won. Enemies are drawn from
monsters that fit the area (its elements) and of a rarity the world allows, with their stats
brought to those of a starter monster of the same level times a strength, so that a rare monster
met early is not a wall. The campaign check (vandrel-campaign) plays it all with the client's
own battle and growth rules. Standard library only.
"""

import json
import math
import random
import os
import xml.etree.ElementTree as ET

import genlib

QUEST_COUNT = 36
FIRST_PARTY_ID = 101  # parties 101.., five per quest
PARTIES_PER_QUEST = 5  # three usual ones, the goal's guardian, a rare one
FIRST_ENEMY_ID = 5001  # enemies 5001.., ten per quest
ENEMIES_PER_QUEST = 10
RANDOM_BATTLES = 2  # random battles a quest is expected to bring (vandrel-campaign's default)
START_LEVEL = 2.0  # the party after the first quest
CAP_LEVEL = 20  # the starters' level cap
CAP_QUEST = 33  # the quest at which the party should reach its cap
STARTERS = (30, 37, 59, 154)

# Elements: none 0, fire 1, water 2, wind 3, rock 4, dark 5, light 6. Each area's elements, by world.
AREA_ELEMENTS = {
    1: [(0, 3, 4), (3, 4, 0), (2, 0, 3), (3, 6, 0)],
    2: [(2, 3), (4, 1), (5, 4), (6, 3)],
    3: [(4, 1), (6, 3, 2), (1, 4), (6, 1)],
}
WORLD_RARITY = {1: 1, 2: 2, 3: 3}  # the highest rarity met in the wild, by world
# Strength of the usual enemies against starters of their level. The later worlds' monsters are
# rarer, with more and stronger skills than the starters, so their stats stand lower.
STRENGTH = {1: 0.62, 2: 0.52, 3: 0.5}
GUARDIAN_STRENGTH = 0.85  # the goal's guardian
LORD_STRENGTH = 1.1  # the guardian of a "…のぬし" quest
BOSS_WORLD = {1: 1.0, 2: 0.85, 3: 0.8}  # the same for the guardians, by world
# Hit points carry from battle to battle within a quest: a quest of many battles has weaker usual
# enemies, as strong as BATTLES_AT_FULL_STRENGTH battles would be, but never below MIN_FACTOR.
BATTLES_AT_FULL_STRENGTH = 4.0
MIN_FACTOR = 0.4
STAT_KEYS = ("baseHP", "baseAtk", "baseDef", "baseSpd", "baseWis", "baseGut")


def _monsters():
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


def arrival_level(k):
    """The party's expected average level when it reaches quest k (fractional)."""
    return min(float(CAP_LEVEL), START_LEVEL + (CAP_LEVEL - START_LEVEL) * k / CAP_QUEST)


def enemy_level(k, extra=0):
    return max(1, int(math.floor(arrival_level(k) + 0.5)) + extra)


def total_exp(level, table):
    """Experience a starter holds at a fractional level."""
    whole = int(math.floor(level))
    base = sum(table[l] for l in range(1, whole))
    return base + (level - whole) * table.get(whole, 0)


def exp_table():
    data = _monsters()
    return {r["level"]: r["expForNextLevel"] for r in data["monsterRarityLevelUpExpMasterInfoList"]
            if r["rarity"] == 0 and r["subRarity"] == 0}


def symbol_count(script_id):
    """The enemy symbols on a demo map (tools/make_quest_maps.py writes the maps first)."""
    import make_quest_maps
    path = genlib.out_path(*make_quest_maps.TMX_DIR, "%04d_quest.tmx" % script_id)
    root = ET.parse(path).getroot()
    return sum(1 for o in root.iter("object") if (o.get("name") or "").startswith("Enemy"))


def quest_order():
    """(k, quest id, world, area, index in area) of the 36 quests after the first one."""
    import quest_master
    return [(k, qid, w, a, q) for k, (qid, w, a, q) in enumerate(quest_master.quest_ids()[1:])]


def party_id(k, j):
    return FIRST_PARTY_ID + k * PARTIES_PER_QUEST + j


def party_sizes(k):
    """Sizes of the three usual parties of quest k: one or two monsters at first, up to four."""
    grow = min(2, k // 8)
    return [1 + min(grow, 1), 1 + min(grow, 2), 1 + grow]


def pool(world, area, monsters):
    """Wild monsters of an area: its elements, the world's rarities; never a starter."""
    elements = AREA_ELEMENTS[world][area - 1]
    out = [m for m in monsters if m["element"] in elements and m["rarity"] <= WORLD_RARITY[world]
           and m["monsterID"] not in STARTERS and m["rarity"] < 5]
    return sorted(out, key=lambda m: m["monsterID"])


def scaled_stats(monster, starter_means, level, strength):
    """The monster's stats at `level` brought to a starter's of that level times `strength`."""
    g0, g1, ml = monster["growthParam0"], monster["growthParam1"], monster["maxLevel"]
    own = {key: max(1, level_param(monster[key], level, ml, g0, g1)) for key in STAT_KEYS}
    grow = 1.0939 ** (min(level, CAP_LEVEL) - 1)
    # The monster keeps the shape of its stats; only their sum is brought to the starters'.
    factor = sum(starter_means[key] * grow for key in STAT_KEYS) * strength / sum(own.values())
    return {key: max(1, int(own[key] * factor + 0.5)) for key in STAT_KEYS}


def plan():
    """Every quest's enemies and parties: {k: {"enemies": [...], "parties": [[enemy ids] x 5],
    "symbols": n}} with each enemy as (enemy id, monster, level, kind, stats, exp)."""
    data = _monsters()
    monsters = sorted(data["monsterMasterInfoList"], key=lambda m: m["monsterID"])
    starters = [m for m in monsters if m["monsterID"] in STARTERS]
    means = {key: sum(m[key] for m in starters) / len(starters) for key in STAT_KEYS}
    table = exp_table()
    import quest_master
    out = {}
    for k, qid, world, area, q in quest_order():
        script_id = k + 2  # quest 0 has script 1
        kinds = pool(world, area, monsters)
        # Three usual kinds per quest, dealt from the area's pool in an order of its own (each
        # area the same every time); the guardian one of the area's rarest.
        random.Random(world * 100 + area).shuffle(kinds)
        usual = [kinds[((q - 1) * 3 + i) % len(kinds)] for i in range(3)]
        rarer = sorted(kinds, key=lambda m: (-m["rarity"], m["monsterID"]))
        # A stroll's guardian is of a middling rarity, a riddle's rarer, a ぬし the rarest.
        guardian_src = rarer[min(len(rarer) - 1, {1: len(rarer) // 2, 2: 1, 3: 0}[q])]
        lord = q == quest_master.QUESTS_PER_AREA
        level = enemy_level(k)
        symbols = symbol_count(script_id)
        strength = STRENGTH[world] * min(1.1, max(MIN_FACTOR, math.sqrt(BATTLES_AT_FULL_STRENGTH /
                                                                        (symbols + RANDOM_BATTLES))))
        eid = FIRST_ENEMY_ID + k * ENEMIES_PER_QUEST
        enemies = []
        for i, m in enumerate(usual):
            lv = level + (1 if i == 2 else 0)
            enemies.append({"id": eid + i, "monster": m, "level": lv, "kind": "normal",
                            "stats": scaled_stats(m, means, lv, strength)})
        g_level = level + 2
        g_strength = (LORD_STRENGTH if lord else GUARDIAN_STRENGTH) * BOSS_WORLD[world]
        enemies.append({"id": eid + 3, "monster": guardian_src, "level": g_level, "kind": "lord" if lord else "guard",
                        "stats": scaled_stats(guardian_src, means, g_level, g_strength)})
        sizes = party_sizes(k)
        parties = [[enemies[(j + i) % 3]["id"] for i in range(sizes[j])] for j in range(3)]
        # A guardian comes with one of the usual kind from the second world on, unless the way to
        # it is long; a ぬし comes alone.
        escort = world > 1 and not lord and symbols <= 5
        parties.append([enemies[3]["id"]] + ([enemies[0]["id"]] if escort else []))
        # A rare wanderer: the third kind alone, for the random battles' rarer draw.
        parties.append([enemies[2]["id"]])

        # Experience: what takes the party from this quest's arrival level to the next one's.
        need = total_exp(arrival_level(k + 1), table) - total_exp(arrival_level(k), table)
        # Shares: each usual enemy fought one share (symbol parties turn through the three, the
        # random ones are the first and the rare one by their rates); the guardian six.
        usual_fought = sum(sizes[i % 3] for i in range(symbols)) + RANDOM_BATTLES * (0.6 * sizes[0] + 0.4 * 1)
        guard_shares = 6
        shares = usual_fought + guard_shares + (1 if escort else 0)
        per_share = max(4.0, need / shares) if need > 0 else 4.0
        for e in enemies:
            gap = e["level"] - arrival_level(k)
            rate = 1.0 + (0.1 if gap > 0 else 0.0666) * min(10.0, gap)
            share = guard_shares if e["kind"] != "normal" else 1
            e["exp"] = max(4, int(per_share * share / max(0.5, rate) + 0.5))
        out[k] = {"qid": qid, "world": world, "area": area, "q": q, "enemies": enemies, "parties": parties,
                  "symbols": symbols}
    return out
