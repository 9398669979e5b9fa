#!/usr/bin/env python3
"""Writes the quest objects' templates (content/Templates/Quest/Symbol/*.json, one per sprite type
in type order, and content/Templates/Quest/Object/*.json) and their animator controllers
(content/Controllers/Quest/Symbol*.json), with the symbols' small pictures
(content/Sprites/Quest/Symbol/*.png): the player's avatar, monsters for enemies and bosses, people,
chests, eggs, pots and the rest, each drawn so a player knows it at a glance; radar markers stay
flat discs in their colour. Each symbol's animator has numbered states 1, 2, ... (the party token
one per monster category); the markers come with a balloon template that points along +x. The move range drawer holds a
range tile and a route arrow. Deterministic; standard library only.
Run from anywhere: python3 tools/templates/quest_object_templates.py
"""

import math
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


# --- The symbols' pictures ------------------------------------------------------------------------
# Each is drawn on a grid of PICTURE pixels from filled shapes in order, then rimmed in a dark line
# so it reads on any ground.
PICTURE = 32
PICTURE_UNITS = PICTURE / 100.0


def ellipse(cx, cy, rx, ry, colour):
    return lambda x, y: colour if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1 else None


def box(x0, y0, x1, y1, colour):
    return lambda x, y: colour if x0 <= x <= x1 and y0 <= y <= y1 else None


def triangle(points, colour):
    (ax, ay), (bx, by), (cx, cy) = points

    def side(px, py, qx, qy, x, y):
        return (qx - px) * (y - py) - (qy - py) * (x - px)

    def shape(x, y):
        d1, d2, d3 = side(ax, ay, bx, by, x, y), side(bx, by, cx, cy, x, y), side(cx, cy, ax, ay, x, y)
        inside = (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)
        return colour if inside else None
    return shape


def star(cx, cy, r, colour):
    def shape(x, y):
        dx, dy = x - cx, y - cy
        a = math.atan2(dx, -dy) * 2.5
        return colour if math.hypot(dx, dy) <= r * (0.45 + 0.55 * abs(math.cos(a)) ** 3) else None
    return shape


def darker(colour, k=0.45):
    return tuple(int(c * k) for c in colour)


SKIN = (250, 214, 180)
EYE = (40, 30, 40)
WHITE = (250, 250, 245)


def person(hair, clothes, hat=None):
    shapes = [box(10, 20, 21, 29, clothes), ellipse(15.5, 13, 7, 7, SKIN),
              ellipse(15.5, 9, 7.5, 4.5, hair), ellipse(12.5, 13.5, 1, 1.3, EYE), ellipse(18.5, 13.5, 1, 1.3, EYE),
              box(13, 17, 18, 17, (200, 110, 100))]
    if hat:
        shapes += [box(7, 6, 24, 7, hat), box(10, 1, 21, 6, hat)]
    return shapes


def monster(body, horn, big=False):
    k = 1.0 if big else 0.85
    shapes = [triangle([(15.5 - 9 * k, 10), (15.5 - 5 * k, 2), (15.5 - 2 * k, 9)], horn),
              triangle([(15.5 + 9 * k, 10), (15.5 + 5 * k, 2), (15.5 + 2 * k, 9)], horn),
              ellipse(15.5, 18, 13 * k, 12 * k, body),
              ellipse(11, 15, 3, 3.2, WHITE), ellipse(20, 15, 3, 3.2, WHITE),
              ellipse(11.5, 15.5, 1.5, 1.8, EYE), ellipse(20.5, 15.5, 1.5, 1.8, EYE),
              box(10, 22, 21, 24, darker(body, 0.5)),
              triangle([(12, 22), (14, 22), (13, 25)], WHITE), triangle([(17, 22), (19, 22), (18, 25)], WHITE)]
    if big:
        shapes += [triangle([(9, 4), (12, 0), (13, 5)], (250, 210, 60)), triangle([(13, 5), (15.5, 0), (18, 5)], (250, 210, 60)),
                   triangle([(18, 5), (19, 0), (22, 4)], (250, 210, 60)), box(10, 4, 21, 7, (250, 210, 60))]
    return shapes


def chest(wood, band):
    return [box(4, 13, 27, 27, wood), ellipse(15.5, 13, 11.5, 6, wood), box(4, 13, 27, 15, band),
            box(14, 12, 17, 19, band), box(4, 26, 27, 27, darker(wood, 0.7))]


def egg(shell, spot):
    return [ellipse(15.5, 17, 10, 13, shell), ellipse(12, 13, 2.5, 2, spot), ellipse(19, 20, 3, 2.5, spot),
            ellipse(12.5, 23, 2, 1.6, spot)]


PICTURES = {
    "Player": person((120, 80, 45), (70, 120, 210)) + [star(26, 6, 5, (255, 220, 70))],
    "NPC": person((90, 60, 40), (80, 170, 110), hat=(170, 120, 70)),
    "Enemy": monster((200, 70, 70), (240, 230, 200)),
    "Boss": monster((140, 50, 150), (240, 230, 200), big=True),
    "Treasure": chest((170, 110, 50), (240, 200, 70)),
    "TreasureSV": chest((150, 155, 170), (220, 225, 235)),
    "TreasureGD": chest((235, 185, 50), (255, 240, 160)),
    "EggWH": egg((245, 240, 230), (190, 210, 240)),
    "EggSV": egg((190, 198, 210), (240, 245, 250)),
    "EggGD": egg((235, 195, 80), (255, 240, 170)),
    "Tsubo": [ellipse(15.5, 19, 11, 10, (180, 100, 60)), box(11, 5, 20, 10, (180, 100, 60)),
              box(9, 4, 22, 6, (200, 120, 75)), box(6, 17, 25, 18, (230, 200, 120))],
    "Rock": [ellipse(15.5, 19, 13, 10, (130, 120, 110)), ellipse(11, 15, 5, 4, (165, 155, 145))],
    "dosha": [ellipse(10, 22, 8, 6, (125, 95, 65)), ellipse(22, 22, 8, 6, (110, 85, 60)),
              ellipse(16, 14, 8, 7, (140, 110, 75)), ellipse(13, 12, 2, 2, (170, 140, 100))],
    "Door": [box(7, 3, 24, 29, (140, 90, 50)), box(10, 6, 21, 29, (110, 70, 40)), ellipse(19, 18, 1.5, 1.5, (240, 200, 70))],
    "Recovery": [ellipse(10.5, 12, 6.5, 6.5, (240, 90, 120)), ellipse(20.5, 12, 6.5, 6.5, (240, 90, 120)),
                 triangle([(4, 14), (27, 14), (15.5, 28)], (240, 90, 120)), ellipse(9, 10, 2, 2, (255, 200, 210))],
    "CheckPoint": [box(8, 3, 10, 29, (120, 90, 60)), triangle([(10, 3), (27, 9), (10, 15)], (60, 190, 160)),
                   box(5, 27, 14, 29, (120, 90, 60))],
    "Switch": [box(5, 20, 26, 27, (120, 120, 130)), box(14, 6, 17, 20, (90, 90, 95)), ellipse(15.5, 7, 4, 4, (220, 60, 60))],
    "Twinkle": [star(15.5, 15.5, 14, (255, 245, 170))],
}


def rimmed(shapes):
    """pixel(x, y) of the shapes painted in order, with a one-pixel dark rim around them."""
    n = PICTURE
    grid = [[None] * n for _ in range(n)]
    for y in range(n):
        for x in range(n):
            for shape in shapes:
                c = shape(x + 0.5, y + 0.5)
                if c is not None:
                    grid[y][x] = c

    def pixel(x, y):
        if grid[y][x] is not None:
            # The edge of each shape against another shows as a darker line.
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if not (0 <= nx < n and 0 <= ny < n) or grid[ny][nx] is None:
                    return darker(grid[y][x], 0.35) + (255,)
            return grid[y][x] + (255,)
        return (0, 0, 0, 0)
    return pixel


def write_pictures():
    for name, shapes in sorted(PICTURES.items()):
        genlib.write_png(genlib.out_path("content", "Sprites", "Quest", "Symbol", name + ".png"), PICTURE, PICTURE,
                         rimmed(shapes))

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


def units(name):
    return PICTURE_UNITS if name in PICTURES else DISC_UNITS


def controller(name, scale):
    n = STATES.get(name, DEFAULT_STATES)
    scale = tiles(scale, units(name))
    return {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": "1",
                                          "states": [state(i, scale) for i in range(1, n + 1)]}]}


def symbol(name, colour, scale):
    scale = tiles(scale, units(name))
    # A drawn symbol shows its picture's own colours; a disc takes the symbol's colour.
    sprite, colour = ("Sprites/Quest/Symbol/" + name, "#ffffff") if name in PICTURES else (DISC, colour)
    return {"name": name, "scale": [scale, scale, 1], "components": [
        {"component": "SpriteRenderer", "sprite": sprite, "color": colour},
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
    write_pictures()
    for name, colour, scale in SYMBOLS:
        write("Templates/Quest/Symbol/" + name, symbol(name, colour, scale))
        write("Controllers/Quest/Symbol" + name, controller(name, scale))
    write("Templates/Quest/Object/MarkerBalloon", balloon())
    write("Templates/Quest/Object/MoveRange", range_tile())
    write("Templates/Quest/Object/MoveRoute", route_arrow())
    write("Templates/Quest/Object/QuestObjectMoveRangeDrawer", drawer())


if __name__ == "__main__":
    main()
