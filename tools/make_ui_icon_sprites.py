#!/usr/bin/env python3
"""Writes the UI factory's icon pictures (content/UI/Icons): simple shapes, coloured by kind."""
import json
import math
import os
import sys

sys.dont_write_bytecode = True

import genlib


# Void, Fire, Water, Air, Earth, Dark, Light
ELEMENT = [(170, 170, 180), (230, 80, 60), (60, 130, 230), (80, 200, 120), (170, 120, 70), (130, 70, 170),
           (245, 215, 80)]
RARITY = [(150, 150, 150), (90, 170, 230), (120, 210, 120), (230, 170, 60), (230, 90, 90), (200, 120, 230)]
S = 48
C = (S - 1) / 2.0


def inside(shape, x, y):
    dx, dy = x - C, y - C
    r = math.hypot(dx, dy)
    if shape == "circle":
        return r <= 20
    if shape == "ring":
        return 15 <= r <= 21
    if shape == "diamond":
        return abs(dx) + abs(dy) <= 21
    if shape == "plus":
        return (abs(dx) <= 7 and abs(dy) <= 21) or (abs(dy) <= 7 and abs(dx) <= 21)
    if shape == "square":
        return abs(dx) <= 18 and abs(dy) <= 18
    if shape == "triangle":
        return dy <= 18 and abs(dx) <= (dy + 20) * 0.55
    if shape == "star":
        a = math.atan2(dy, dx)
        return r <= 12 + 9 * (0.5 + 0.5 * math.cos(5 * a))
    if shape == "frame":
        return max(abs(dx), abs(dy)) >= 19 and max(abs(dx), abs(dy)) <= 23.5
    return False


def icon(path, shape, colour, dots=0):
    def pixel(x, y):
        if dots:
            # A row of white dots across the middle counts the level of the badge.
            for i in range(dots):
                cx = C + (i - (dots - 1) / 2.0) * 7
                if math.hypot(x - cx, y - C) <= 2.6:
                    return (255, 255, 255, 255)
        if not inside(shape, x, y):
            return (0, 0, 0, 0)
        # A darker rim reads at small sizes.
        edge = any(not inside(shape, x + ox, y + oy) for ox, oy in ((2, 0), (-2, 0), (0, 2), (0, -2)))
        k = 0.6 if edge else 1.0
        return (int(colour[0] * k), int(colour[1] * k), int(colour[2] * k), 255)

    genlib.write_png(path, S, S, pixel)


def hue(i, n):
    h = i / float(n)
    r = 0.5 + 0.5 * math.cos(2 * math.pi * h)
    g = 0.5 + 0.5 * math.cos(2 * math.pi * (h - 1 / 3.0))
    b = 0.5 + 0.5 * math.cos(2 * math.pi * (h - 2 / 3.0))
    return (int(60 + 180 * r), int(60 + 180 * g), int(60 + 180 * b))


if __name__ == "__main__":
    out = genlib.out_path("content", "UI", "Icons")
    shapes = ["circle", "diamond", "plus", "square", "triangle", "star", "ring"]
    lists = {}

    def put(name, shape, colour, dots=0):
        icon(os.path.join(out, name + ".png"), shape, colour, dots)
        return "UI/Icons/" + name

    lists["iconFrameSpriteList"] = [put("frame_%d" % i, "frame", c) for i, c in enumerate(ELEMENT)]
    lists["iconRaritySpriteList"] = [put("rarity_frame_%d" % i, "square", c, i + 1) for i, c in enumerate(RARITY)]
    skills = []
    for kind, shape in (("attack", "diamond"), ("heal", "plus"), ("support", "circle")):
        skills += [put("skill_%s_%d" % (kind, i), shape, c) for i, c in enumerate(ELEMENT)]
    skills.append(put("skill_passive", "star", (240, 200, 90)))
    lists["skillIconSpriteList"] = skills
    lists["elementIconSpriteList"] = [put("element_%d" % i, "circle", c) for i, c in enumerate(ELEMENT)]
    lists["rarityIconSpriteList"] = [put("rarity_%d" % i, "star", c, i + 1) for i, c in enumerate(RARITY)]
    lists["monsterTargetSpriteList"] = [put("target_%d" % i, "ring", (240, 90, 90) if i < 5 else (90, 170, 240), i + 1 if i < 5 else 0)
                                        for i in range(8)]
    lists["treasureCLIconSpriteList"] = [put("treasure_%d" % i, "square", c) for i, c in
                                         enumerate([(180, 120, 60), (200, 200, 210), (240, 200, 60)])]
    lists["treasureEggIconSpriteList"] = [put("egg_%d" % i, "circle", c) for i, c in
                                          enumerate([(240, 235, 215), (150, 210, 240), (240, 170, 210)])]
    lists["dropManureIconSpriteList"] = [put("manure_%d" % i, s, c) for i, (s, c) in
                                         enumerate([("circle", (150, 110, 70)), ("diamond", (230, 120, 80)),
                                                    ("star", (120, 160, 230))])]
    lists["arenaIconSpriteList"] = [put("arena_%d" % i, shapes[i % 7], hue(i, 8)) for i in range(8)]
    lists["menuIndexIconSpriteList"] = [put("menu_%02d" % i, shapes[i % 7], hue(i, 30)) for i in range(30)]
    lists["menuTabIconSpriteList"] = [put("tab_%02d" % i, shapes[(i + 3) % 7], hue(i, 13)) for i in range(13)]
    lists["bonusTicketIconSpriteList"] = [put("ticket_%d" % i, "square", hue(i, 7), i + 1) for i in range(7)]
    lists["shopPayIconSpriteList"] = [put("pay_%d" % i, s, c) for i, (s, c) in
                                      enumerate([("diamond", (120, 200, 240)), ("circle", (240, 200, 60)),
                                                 ("ring", (230, 230, 240)), ("square", (200, 140, 220))])]
    singles = {
        "raidBossBattleResultWinIconSprite": put("raid_win", "star", (245, 200, 60)),
        "raidBossBattleResultLoseIconSprite": put("raid_lose", "triangle", (120, 120, 140)),
    }
    genlib.write_png(os.path.join(out, "line_h.png"), 32, 4, lambda x, y: (220, 200, 160, 255))
    genlib.write_png(os.path.join(out, "line_v.png"), 4, 32, lambda x, y: (220, 200, 160, 255))
    genlib.write_png(os.path.join(out, "line_corner.png"), 4, 4, lambda x, y: (220, 200, 160, 255))
    singles["horizontalLineSprite"] = "UI/Icons/line_h"
    singles["verticalLineSprite"] = "UI/Icons/line_v"
    singles["lineCornerSprite"] = "UI/Icons/line_corner"
    # The factory template's picture fields, for pasting.
    print(json.dumps(dict(lists, **singles), indent=1))
