#!/usr/bin/env python3
"""Generates devdata/master/Tutorial.json, the reply of Game/Version/GetMastTutorialInfo.php:
the tutorial movies offered in the quest list beside their quests. The first quest carries two,
so the list shows both plates above it. Deterministic; standard library only.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib

# (quest id, title, movie file)
TUTORIALS = [
    (1001, "バトルのきほん", "tutorial_battle_basic"),
    (1001, "わざとAPのつかいかた", "tutorial_battle_skill"),
    (1002, "パーティをへんせいしよう", "tutorial_party"),
    (1003, "おやつでなかよくなろう", "tutorial_feed"),
    (1004, "畑でおやつを育てよう", "tutorial_farm"),
    (1005, "モンスターをごうせいしよう", "tutorial_composition"),
    (1006, "モンスターをしんかさせよう", "tutorial_evolution"),
    (1008, "アリーナにちょうせん", "tutorial_arena"),
]

genlib.write_master_set(genlib.out_path("devdata", "master", "Tutorial.json"), [
    ("tutorialDataMasterInfoList", [
        {"ID": n + 1, "QuestID": quest_id, "Title": title, "File": movie}
        for n, (quest_id, title, movie) in enumerate(TUTORIALS)
    ]),
])
