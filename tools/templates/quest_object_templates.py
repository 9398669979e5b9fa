#!/usr/bin/env python3
"""Writes the quest objects' templates (content/Templates/Quest/Symbol/*.json, one per sprite type
in type order, and content/Templates/Quest/Object/*.json) and their animator controllers
(content/Controllers/Quest/Symbol*.json). Each symbol is a flat disc in its own colour whose
animator has numbered states 1, 2, ... (the party token one per monster category); radar markers
are symbols too, with a balloon template that points along +x. The move range drawer holds a
range tile and a route arrow. Deterministic; standard library only.
Run from anywhere: python3 tools/templates/quest_object_templates.py
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib

DISC = "Test/Sprites/disc"
FRAME = "Test/Sprites/frame"
# World units a picture covers at scale 1 (its pixels at 100 a unit); the scales below are in
# tiles, one unit each, and are divided by these so a symbol of scale 1 is a tile wide.
DISC_UNITS = 0.16
FRAME_UNITS = 0.24


def tiles(scale, units):
    return round(scale / units, 4)

# Sprite types in the order the sprite manager indexes them: name, colour, scale.
SYMBOLS = [
    ("Dummy", "#ffffff00", 1.0),
    ("Boss", "#b02030", 1.4),
    ("CheckPoint", "#40c0a0", 0.9),
    ("Door", "#8a5a30", 1.0),
    ("Enemy", "#d04040", 1.0),
    ("NPC", "#4080d0", 1.0),
    ("Player", "#f4c020", 1.1),
    ("Recovery", "#60d060", 0.9),
    ("Rock", "#807468", 1.0),
    ("Switch", "#c0a040", 0.8),
    ("Treasure", "#c08020", 0.9),
    ("Twinkle", "#fff8c0", 0.6),
    ("Marker_Player", "#f4c020", 1.6),
    ("Marker_Enemy", "#e03030", 1.6),
    ("Marker_Target", "#30c0f0", 1.6),
    ("Marker_Item", "#f0a030", 1.6),
    ("TreasureSV", "#c8ccd4", 0.9),
    ("TreasureGD", "#f0c840", 0.9),
    ("EggWH", "#f4f0e8", 0.8),
    ("EggSV", "#b8c0c8", 0.8),
    ("EggGD", "#e8c050", 0.8),
    ("Tsubo", "#a06040", 0.8),
    ("dosha", "#7a6040", 1.2),
]

# Animation numbers: the party token plays its leader's category plus one (8 categories).
STATES = {"Player": 8}
DEFAULT_STATES = 4


def state(number, scale):
    # Each number bobs at its own pace, so a change of state shows.
    length = 0.4 + 0.2 * number
    lo, hi = scale * 0.92, scale * 1.08
    return {"name": str(number), "length": length, "loop": True, "curves": [
        {"path": "", "property": "scale.x", "keys": [[0, hi], [length / 2, lo], [length, hi]]},
        {"path": "", "property": "scale.y", "keys": [[0, lo], [length / 2, hi], [length, lo]]}]}


def controller(name, scale):
    n = STATES.get(name, DEFAULT_STATES)
    scale = tiles(scale, DISC_UNITS)
    return {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": "1",
                                          "states": [state(i, scale) for i in range(1, n + 1)]}]}


def symbol(name, colour, scale):
    scale = tiles(scale, DISC_UNITS)
    return {"name": name, "scale": [scale, scale, 1], "components": [
        {"component": "SpriteRenderer", "sprite": DISC, "color": colour},
        {"component": "Animator", "runtimeAnimatorController": "Controllers/Quest/Symbol" + name}]}


def balloon():
    # A pointer just outside the marker, turned by the radar towards the marker's direction.
    return {"name": "MarkerBalloon", "components": [], "children": [
        {"name": "Tip", "position": [1.2, 0, 0],
         "scale": [tiles(0.5, FRAME_UNITS), tiles(0.3, FRAME_UNITS), 1], "components": [
            {"component": "SpriteRenderer", "sprite": FRAME, "color": "#ffffffe0", "sortingOrder": 1}]}]}


def range_tile():
    return {"name": "MoveRange", "rotation": [90, 0, 0],
            "scale": [tiles(0.9, FRAME_UNITS), tiles(0.9, FRAME_UNITS), 1], "components": [
        {"component": "SpriteRenderer", "sprite": FRAME, "color": "#60b0ff80"}]}


def route_arrow():
    # Lies flat and points along +z (up the map) before it is turned to its step.
    return {"name": "MoveRoute", "components": [], "children": [
        {"name": "Shaft", "position": [0, 0.1, 0.5], "rotation": [90, 0, 0],
         "scale": [tiles(0.25, FRAME_UNITS), tiles(1.0, FRAME_UNITS), 1],
         "components": [{"component": "SpriteRenderer", "sprite": FRAME, "color": "#ffffffe0", "sortingOrder": 2}]}]}


def drawer():
    return {"name": "QuestObjectMoveRangeDrawer", "components": [
        {"component": "QuestObjectMoveRangeDrawer", "prefRange": "Templates/Quest/Object/MoveRange",
         "prefRoute": "Templates/Quest/Object/MoveRoute"}]}


def write(rel, data):
    genlib.write_json(genlib.out_path("content", rel + ".json"), data)


def main():
    for name, colour, scale in SYMBOLS:
        write("Templates/Quest/Symbol/" + name, symbol(name, colour, scale))
        write("Controllers/Quest/Symbol" + name, controller(name, scale))
    write("Templates/Quest/Object/MarkerBalloon", balloon())
    write("Templates/Quest/Object/MoveRange", range_tile())
    write("Templates/Quest/Object/MoveRoute", route_arrow())
    write("Templates/Quest/Object/QuestObjectMoveRangeDrawer", drawer())


if __name__ == "__main__":
    main()
