#!/usr/bin/env python3
"""Writes the demo quest maps: one TMX per quest script id 1..58 under devdata/maps/Tmx/ (islands,
caves and forests, 20 to 64 cells a side, the same map for the same id every time), the farm's map
"farm01" under content/Quest/Map/Xml/Tmx/ (the farm scene reads it from the packaged content), their tile
sets as TSX under content/Quest/Map/Xml/Tsx/, the tile-set pictures under devdata/maps/Tileset/, and
the sea's wave tile templates under content/Templates/Quest/.
The download tree packs each TMX, with its event script and speech data (tools/make_quest_events.py),
into "QuestData/NNNN_quest.asb" and serves the pictures under
"Tileset/". The relative paths inside the files are the real ones in this checkout, so Tiled opens
any map here and saves it back in place. Standard library only.
"""

import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import genlib
import maptilelib as art

TILE = 32
SCRIPT_IDS = range(1, 59)
TMX_DIR = ("devdata", "maps", "Tmx")
PNG_DIR = ("devdata", "maps", "Tileset")
TSX_DIR = ("content", "Quest", "Map", "Xml", "Tsx")
FARM_DIR = ("content", "Quest", "Map", "Xml", "Tmx")
# From a TMX to the TSX folder, and from a TSX to the picture folder.
TSX_FROM_TMX = "../../../content/Quest/Map/Xml/Tsx/"
PNG_FROM_TSX = "../../../../../devdata/maps/Tileset/"

# Ground tiles, 32 to a picture row. The shore pieces sit where the coast looks for them: a 3x3
# block (0 1 2 / 32 33 34 / 64 65 66, 33 the sand inside) and the inner corners 3 4 / 35 36.
G_NW, G_N, G_NE, G_W, G_SAND, G_E, G_SW, G_S, G_SE = 0, 1, 2, 32, 33, 34, 64, 65, 66
G_IN_SE, G_IN_SW, G_IN_NE, G_IN_NW = 3, 4, 35, 36
G_GRASS, G_MEADOW, G_FOREST, G_ROAD, G_CAVE, G_WALL, G_SHALLOW, G_SWAMP = 5, 6, 7, 8, 9, 10, 11, 12
# Decorations drawn over the ground.
D_TREE, D_PINE, D_ROCK, D_FLOWER, D_STALAGMITE, D_CRYSTAL = 0, 1, 2, 3, 4, 5
# Terrain indexes of "collide" (the move cost and damage tables have 18 entries).
T_ROAD, T_PLAIN, T_GRASS, T_FOREST, T_SAND, T_SWAMP, T_SHALLOW, T_CAVE, T_ROCK = range(9)
# Object tiles: the object's type is its index.
O_PLAYER, O_ENEMY, O_ITEM, O_NPC, O_EVENT = range(5)

# name, columns, rows, tile count
TILESETS = [
    ("collide", 18, 1, 18),
    ("terrain", 32, 3, 96),
    ("deco", 8, 6, 48),
    ("encounter", 2, 1, 2),
    ("motif", 8, 1, 8),
    ("ward", 4, 1, 4),
    ("object", 5, 1, 5),
]


def firstgids(tilesets=None):
    gids, gid = {}, 1
    for name, _, _, count in tilesets or TILESETS:
        gids[name] = gid
        gid += count
    return gids


# --- pictures -------------------------------------------------------------------------------------

def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(len(a)))


SAND = (226, 206, 150, 255)
GRASS = (96, 168, 72, 255)
FOAM = (235, 245, 250, 255)
CLEAR = (0, 0, 0, 0)

GROUND = {
    G_GRASS: (96, 168, 72), G_MEADOW: (130, 186, 84), G_FOREST: (50, 112, 56), G_ROAD: (176, 150, 108),
    G_CAVE: (120, 104, 92), G_WALL: (58, 50, 48), G_SHALLOW: (92, 170, 200), G_SWAMP: (92, 104, 64),
}


def shore_alpha(index, px, py):
    """How much land a shore piece has at a pixel (0..1), py from the top of the tile."""
    u, v = (px + 0.5) / TILE, (py + 0.5) / TILE
    edges = {G_NW: (True, True, False, False), G_N: (True, False, False, False), G_NE: (True, False, True, False),
             G_W: (False, True, False, False), G_E: (False, False, True, False),
             G_SW: (False, True, False, True), G_S: (False, False, False, True), G_SE: (False, False, True, True)}
    if index in edges:
        n, w, e, s = edges[index]
        d = 1.0
        if n: d = min(d, v)
        if s: d = min(d, 1 - v)
        if w: d = min(d, u)
        if e: d = min(d, 1 - u)
        return d
    corners = {G_IN_SE: (1, 1), G_IN_SW: (0, 1), G_IN_NE: (1, 0), G_IN_NW: (0, 0)}
    cx, cy = corners[index]
    return min(1.0, ((u - cx) ** 2 + (v - cy) ** 2) ** 0.5)


def ground_pixel(index, px, py):
    grain = ((px * 7 + py * 13 + index * 5) % 9) / 60.0
    if index == G_SAND:
        return mix(SAND, (255, 255, 255, 255), grain * 0.5)
    if index in (G_NW, G_N, G_NE, G_W, G_E, G_SW, G_S, G_SE, G_IN_SE, G_IN_SW, G_IN_NE, G_IN_NW):
        a = shore_alpha(index, px, py)
        if a < 0.18:
            return CLEAR
        if a < 0.30:
            return mix(FOAM, SAND, (a - 0.18) / 0.12)
        return mix(SAND, (255, 255, 255, 255), grain * 0.5)
    if index in GROUND:
        base = GROUND[index] + (255,)
        if index == G_WALL and (px // 8 + py // 8) % 2:
            base = mix(base, (0, 0, 0, 255), 0.2)
        return mix(base, (0, 0, 0, 255), grain)
    return CLEAR


def deco_pixel(index, px, py):
    u, v = (px + 0.5) / TILE - 0.5, (py + 0.5) / TILE - 0.5
    r = (u * u + v * v) ** 0.5
    if index in (D_TREE, D_PINE):
        if abs(u) < 0.06 and v > 0.15:
            return (110, 78, 44, 255)
        crown = (34, 110, 40, 255) if index == D_TREE else (28, 86, 52, 255)
        if index == D_TREE and ((u) ** 2 + (v + 0.08) ** 2) ** 0.5 < 0.32:
            return mix(crown, (0, 0, 0, 255), max(0.0, u + v) * 0.4)
        if index == D_PINE and -0.42 < v < 0.2 and abs(u) < (v + 0.42) * 0.55:
            return mix(crown, (0, 0, 0, 255), max(0.0, u) * 0.5)
        return CLEAR
    if index == D_ROCK and r < 0.3:
        return mix((150, 146, 140, 255), (60, 58, 56, 255), (u + v + 0.6) / 1.2)
    if index == D_FLOWER and ((px // 6 + py // 6) % 3 == 0) and r < 0.4 and (px % 6 < 3 and py % 6 < 3):
        return (240, 120, 160, 255)
    if index == D_STALAGMITE and v > -0.35 and abs(u) < (v + 0.35) * 0.35:
        return mix((170, 150, 130, 255), (90, 80, 70, 255), u + 0.5)
    if index == D_CRYSTAL and abs(u) + abs(v) * 0.6 < 0.22:
        return mix((150, 220, 250, 255), (60, 120, 220, 255), v + 0.5)
    return CLEAR


def flat_pixel(colours, index, px, py):
    c = colours[index % len(colours)]
    border = px in (0, TILE - 1) or py in (0, TILE - 1)
    return mix(c, (0, 0, 0, c[3]), 0.3) if border else c


COLLIDE = [(150, 130, 100, 255), (120, 150, 90, 255), (100, 140, 80, 255), (70, 100, 60, 255),
           (190, 170, 120, 255), (90, 100, 70, 255), (110, 150, 170, 255), (100, 90, 84, 255),
           (70, 64, 60, 255)] + [(128 + 8 * i, 100, 160 - 6 * i, 255) for i in range(9)]
MARK = [(255, 255, 255, 90), (230, 60, 60, 160), (240, 200, 60, 160), (60, 200, 90, 160),
        (60, 120, 230, 160), (170, 80, 220, 160), (60, 210, 210, 160), (230, 130, 40, 160)]
OBJECT = [(240, 240, 240, 255), (220, 60, 60, 255), (240, 190, 40, 255), (70, 170, 240, 255), (170, 90, 230, 255)]


def object_pixel(index, px, py):
    u, v = (px + 0.5) / TILE - 0.5, (py + 0.5) / TILE - 0.5
    if (u * u + v * v) ** 0.5 < 0.42:
        return OBJECT[index]
    return CLEAR


def draw_tileset(name, columns, rows):
    def pixel(x, y):
        index = (y // TILE) * columns + x // TILE
        px, py = x % TILE, y % TILE
        if name == "terrain":
            return ground_pixel(index, px, py)
        if name == "deco":
            return deco_pixel(index, px, py)
        if name == "collide":
            # Flat, without a border: where the ground's half-cell offset uncovers it, it reads as
            # the ground's edge; the radar draws it alone.
            return COLLIDE[index]
        if name == "object":
            return object_pixel(index, px, py)
        return flat_pixel(MARK, index, px, py)

    genlib.write_png(genlib.out_path(*PNG_DIR, name + ".png"), columns * TILE, rows * TILE, pixel)


def tsx(name, columns, rows, count):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<tileset version="1.8" tiledversion="1.8.2" name="%s" tilewidth="%d" tileheight="%d" '
            'tilecount="%d" columns="%d">\n'
            ' <image source="%s%s.png" width="%d" height="%d"/>\n'
            '</tileset>\n' % (name, TILE, TILE, count, columns, PNG_FROM_TSX, name, columns * TILE, rows * TILE))


# --- the look of each area ------------------------------------------------------------------------

# Each area has a kind of land of its own; quest maps draw their grid with that kind's tile set
# "ground_<kind>" and the shared "deco" pictures.
AREA_KINDS = {
    (1, 1): "meadow", (1, 2): "forest", (1, 3): "lake", (1, 4): "hills",
    (2, 1): "harbour", (2, 2): "canyon", (2, 3): "ruins", (2, 4): "tower",
    (3, 1): "desert", (3, 2): "mirage", (3, 3): "volcano", (3, 4): "temple",
}

# Ground tile-set layout (32 to a row). The shore block and inner corners keep the places the
# coast looks for (see G_*); everything else avoids those indexes, so only real shores get surf.
GROUND_COLUMNS, GROUND_ROWS = 32, 4
K_PLAIN, K_GRASS, K_FOREST, K_SWAMP, K_SAND, K_CAVE = (5, 6, 7), (8, 9), (10, 11), (12, 13), (14, 15), (16, 17, 20)
K_HBRIDGE, K_VBRIDGE = 18, 19  # walked east-west, north-south
K_PATH = 37  # + the mask of path neighbours (1 north, 2 east, 4 south, 8 west)
K_BLOCK_A, K_BLOCK_B = 96, 112  # + the mask of walkable neighbours
SHORE_TILES = {G_NW, G_N, G_NE, G_W, G_SAND, G_E, G_SW, G_S, G_SE, G_IN_SE, G_IN_SW, G_IN_NE, G_IN_NW}

# Pictures of the shared "deco" set, 8 to a row; 0..5 are the farm's too.
(X_MUSHROOM, X_TUFT, X_PEBBLES, X_HOUSE_RED, X_HOUSE_BLUE, X_WINDMILL, X_FENCE_H, X_FENCE_V, X_BOAT, X_SHIP,
 X_CRATES, X_LANTERN, X_RAILS_H, X_RAILS_V, X_CART, X_BROKEN_WALL, X_FOUNTAIN, X_PEDESTAL, X_STAIRS, X_CACTUS,
 X_PALM, X_GATE, X_BONES, X_EMBER, X_ANVIL, X_SUN, X_PILLAR, X_REEDS, X_WELL, X_SIGN, X_MIST_A, X_MIST_B, X_TENT,
 X_HAY, X_DEAD_TREE, X_BOULDER, X_VENT, X_SPARKLE, X_BROKEN_PILLAR, X_LILY, X_CAMPFIRE, X_BARREL) = range(6, 48)

DECO_ART = {
    X_MUSHROOM: art.mushrooms, X_TUFT: lambda: art.tuft((70, 140, 60)), X_PEBBLES: art.pebbles,
    X_HOUSE_RED: lambda: art.house((186, 72, 56)), X_HOUSE_BLUE: lambda: art.house((64, 100, 170)),
    X_WINDMILL: art.windmill, X_FENCE_H: lambda: art.fence(False), X_FENCE_V: lambda: art.fence(True),
    X_BOAT: lambda: art.boat(False), X_SHIP: lambda: art.boat(True), X_CRATES: art.crates, X_LANTERN: art.lantern,
    X_RAILS_H: lambda: art.rails(False), X_RAILS_V: lambda: art.rails(True), X_CART: art.mine_cart,
    X_BROKEN_WALL: lambda: art.broken_wall((150, 140, 150)), X_FOUNTAIN: art.fountain,
    X_PEDESTAL: lambda: art.pedestal((120, 170, 250)), X_STAIRS: lambda: art.stairs((150, 156, 184)),
    X_CACTUS: art.cactus, X_PALM: art.palm, X_GATE: lambda: art.gate_pillar((214, 176, 118)), X_BONES: art.bones,
    X_EMBER: art.ember_rock, X_ANVIL: art.anvil, X_SUN: art.sun_statue, X_PILLAR: lambda: art.pillar((222, 200, 150)),
    X_REEDS: art.reeds, X_WELL: art.well, X_SIGN: art.sign, X_MIST_A: lambda: art.mist(1.0, 120),
    X_MIST_B: lambda: art.mist(4.0, 90), X_TENT: lambda: art.tent((190, 150, 90)), X_HAY: art.haystack,
    X_DEAD_TREE: art.dead_tree, X_BOULDER: art.boulder, X_VENT: art.lava_vent,
    X_SPARKLE: lambda: art.sparkle((250, 240, 180)), X_BROKEN_PILLAR: lambda: art.pillar((170, 164, 172), True),
    X_LILY: art.lily, X_CAMPFIRE: art.campfire, X_BARREL: art.barrel,
}

WOOD_BRIDGE, IRON_BRIDGE = "wood", "iron"


def _grass(base, flowers=False):
    dark, light = art.shade(base, -0.28), art.shade(base, 0.22)
    if flowers:
        return lambda s: art.grass(s, base, dark, light, 22, [(240, 120, 160), (250, 250, 250), (170, 130, 230)], 3)
    return lambda s: art.grass(s, base, dark, light)


def _water(deep, light=(200, 230, 245)):
    return lambda s: art.water(s, deep, light)


# Rims where a blocker meets walkable ground: (outer colour, width, inner colour, width).
BANK = lambda bank: (bank, 2, (236, 244, 248), 1)
LEDGE = lambda base: (art.shade(base, 0.35), 2, art.shade(base, -0.5), 1)
SHADOW = ((20, 40, 20, 120), 2, (0, 0, 0, 0), 0)

# Each kind: its walkable grounds by terrain, the dirt of its paths, its two blockers (painter,
# water or not, rim) with the share of the second, what stands on rock cells and beside paths,
# small things on the ground, things on the water by the shore and its mist.
STYLES = {
    "meadow": dict(
        sea=True, plain=_grass((104, 172, 70)), grass=_grass((128, 186, 80), True),
        forest=lambda s: art.undergrowth(s, (80, 140, 60), (60, 130, 50)),
        swamp=lambda s: art.swamp(s, (104, 110, 66), (80, 120, 110)),
        sand=lambda s: art.sand(s, (222, 204, 150), (244, 232, 196), (190, 170, 120)),
        cave=_grass((112, 178, 74)), path=((178, 146, 100), (140, 120, 96)), bridge=WOOD_BRIDGE,
        A=(lambda s: art.hedge(s, (60, 120, 50), (84, 150, 62), (250, 250, 250)), False, SHADOW),
        B=(_water((60, 130, 190)), True, BANK((150, 170, 90))), b_share=0.35,
        props=[X_HAY, X_BOULDER, X_FENCE_H, X_WELL, 0], landmarks=[X_HOUSE_RED, X_HAY, X_FENCE_H, X_WINDMILL, X_FENCE_V],
        details=[3, X_TUFT, X_PEBBLES], shore=[X_REEDS], mist=0.0),
    "forest": dict(
        sea=False, plain=_grass((70, 128, 60)), grass=lambda s: art.undergrowth(s, (66, 120, 56), (52, 110, 50)),
        forest=lambda s: art.undergrowth(s, (54, 104, 50), (40, 96, 46)),
        swamp=lambda s: art.swamp(s, (86, 92, 58), (70, 100, 90)),
        sand=_grass((84, 136, 64)), cave=_grass((76, 132, 62)), path=((132, 104, 72), (100, 84, 64)),
        bridge=WOOD_BRIDGE,
        A=(lambda s: art.canopy(s, (30, 80, 36), (44, 110, 48), (90, 160, 80)), False, SHADOW),
        B=(lambda s: art.canopy(s, (26, 70, 44), (36, 96, 58), (70, 140, 90), pine=True), False, SHADOW),
        b_share=0.4, props=[0, 1, X_DEAD_TREE, X_MUSHROOM, X_BOULDER], landmarks=[0, 1, X_TENT, X_CAMPFIRE],
        details=[X_MUSHROOM, X_TUFT, 3], shore=[], mist=0.0),
    "lake": dict(
        sea=True, plain=_grass((110, 176, 86)), grass=_grass((126, 184, 90), True),
        forest=lambda s: art.undergrowth(s, (86, 146, 70), (70, 136, 60)),
        swamp=lambda s: art.swamp(s, (96, 112, 72), (80, 130, 140)),
        sand=lambda s: art.sand(s, (214, 200, 160), (238, 228, 200), (180, 166, 130), False),
        cave=_grass((116, 178, 88)), path=((190, 164, 120), (150, 136, 110)), bridge=WOOD_BRIDGE,
        A=(lambda s: art.canopy(s, (40, 96, 44), (60, 128, 56), (110, 176, 90)), False, SHADOW),
        B=(_water((56, 136, 176)), True, BANK((160, 150, 110))), b_share=0.55,
        props=[X_HOUSE_BLUE, X_HOUSE_RED, X_WELL, X_BARREL, 0], landmarks=[X_HOUSE_BLUE, X_HOUSE_RED, X_WELL, X_HOUSE_BLUE],
        details=[3, X_TUFT], shore=[X_BOAT, X_LILY, X_REEDS, X_LILY], mist=0.0),
    "hills": dict(
        sea=True, plain=_grass((136, 178, 84)), grass=_grass((150, 186, 92), True),
        forest=lambda s: art.undergrowth(s, (110, 156, 74), (96, 146, 66)),
        swamp=lambda s: art.swamp(s, (110, 116, 76), (90, 130, 120)),
        sand=lambda s: art.sand(s, (214, 200, 150), (236, 226, 190), (180, 164, 120)),
        cave=_grass((142, 180, 88)), path=((176, 156, 116), (146, 136, 116)), bridge=WOOD_BRIDGE,
        A=(lambda s: art.cliff(s, (140, 136, 120), (84, 80, 72)), False, LEDGE((140, 136, 120))),
        B=(lambda s: art.hedge(s, (90, 130, 60), (120, 164, 76), (250, 220, 120)), False, SHADOW), b_share=0.3,
        props=[X_BOULDER, 2, X_SIGN, X_WINDMILL], landmarks=[X_WINDMILL, X_WINDMILL, X_SIGN, X_HAY],
        details=[X_TUFT, X_PEBBLES, 3], shore=[], mist=0.0),
    "harbour": dict(
        sea=True, plain=lambda s: art.flagstones(s, (150, 154, 150), (96, 100, 100), (90, 120, 80)),
        grass=_grass((110, 146, 104)), forest=_grass((96, 132, 96)),
        swamp=lambda s: art.swamp(s, (96, 104, 90), (80, 110, 120)),
        sand=lambda s: art.sand(s, (196, 190, 170), (220, 216, 200), (160, 156, 140), False),
        cave=lambda s: art.flagstones(s, (140, 146, 144), (90, 96, 96)), path=((120, 112, 100), (96, 92, 86)),
        bridge=WOOD_BRIDGE,
        A=(_water((44, 90, 120)), True, BANK((130, 126, 116))),
        B=(lambda s: art.bricks(s, (120, 126, 130), (80, 84, 88)), False, LEDGE((120, 126, 130))), b_share=0.35,
        props=[X_CRATES, X_BARREL, X_LANTERN, X_HOUSE_BLUE], landmarks=[X_HOUSE_BLUE, X_CRATES, X_LANTERN, X_BARREL],
        details=[X_PEBBLES], shore=[X_SHIP, X_BOAT, X_BOAT], mist=0.3),
    "canyon": dict(
        sea=False, plain=lambda s: art.rock_floor(s, (132, 124, 118), (96, 90, 86)),
        grass=lambda s: art.rock_floor(s, (140, 132, 124), (100, 94, 90)),
        forest=lambda s: art.rock_floor(s, (124, 118, 112), (90, 86, 82)),
        swamp=lambda s: art.swamp(s, (110, 104, 98), (90, 96, 100)),
        sand=lambda s: art.sand(s, (150, 144, 136), (176, 170, 162), (120, 114, 108), False),
        cave=lambda s: art.rock_floor(s, (128, 122, 116), (92, 88, 84)), path=((104, 96, 90), (80, 76, 72)),
        bridge=WOOD_BRIDGE,
        A=(lambda s: art.cliff(s, (96, 90, 88), (50, 46, 46)), False, LEDGE((96, 90, 88))),
        B=(lambda s: art.void(s, (24, 22, 26), (70, 64, 70)), True, LEDGE((96, 90, 88))), b_share=0.3,
        props=[X_BOULDER, X_CART, X_CRATES, X_BONES], landmarks=[X_CART, X_TENT, X_CRATES, X_LANTERN],
        details=[X_PEBBLES, X_BONES], shore=[], mist=0.08),
    "ruins": dict(
        sea=False, plain=lambda s: art.flagstones(s, (150, 144, 150), (92, 88, 96)),
        grass=lambda s: art.flagstones(s, (146, 142, 146), (90, 88, 92), (90, 130, 80)),
        forest=lambda s: art.flagstones(s, (136, 140, 130), (84, 90, 80), (80, 126, 70)),
        swamp=lambda s: art.flagstones(s, (130, 134, 140), (80, 86, 92), (70, 110, 120)),
        sand=lambda s: art.flagstones(s, (160, 154, 158), (100, 96, 102)),
        cave=lambda s: art.flagstones(s, (142, 136, 144), (86, 82, 90), (96, 130, 84)),
        path=((176, 168, 160), (130, 124, 120)), bridge=WOOD_BRIDGE,
        A=(lambda s: art.bricks(s, (110, 100, 116), (66, 60, 70)), False, LEDGE((110, 100, 116))),
        B=(_water((52, 80, 110)), True, LEDGE((110, 100, 116))), b_share=0.3,
        props=[X_BROKEN_WALL, X_BROKEN_PILLAR, X_FOUNTAIN, X_LANTERN], landmarks=[X_FOUNTAIN, X_BROKEN_PILLAR, X_BROKEN_WALL],
        details=[X_PEBBLES, X_TUFT], shore=[], mist=0.1),
    "tower": dict(
        sea=False, plain=lambda s: art.mosaic(s, (96, 104, 150), (60, 64, 100), (250, 240, 170)),
        grass=lambda s: art.mosaic(s, (104, 112, 160), (64, 68, 106), (250, 240, 170)),
        forest=lambda s: art.mosaic(s, (90, 96, 140), (56, 60, 96), (250, 240, 170)),
        swamp=lambda s: art.mosaic(s, (86, 96, 136), (56, 60, 96), (180, 220, 250)),
        sand=lambda s: art.mosaic(s, (110, 118, 164), (66, 70, 110), (250, 240, 170)),
        cave=lambda s: art.mosaic(s, (100, 108, 156), (62, 66, 104), (250, 240, 170)),
        path=((170, 160, 120), (130, 122, 96)), bridge=IRON_BRIDGE,
        A=(lambda s: art.bricks(s, (84, 90, 126), (46, 48, 74)), False, LEDGE((84, 90, 126))),
        B=(lambda s: art.void(s, (14, 16, 40), (250, 250, 220)), True, LEDGE((84, 90, 126))), b_share=0.35,
        props=[X_PEDESTAL, X_PILLAR, X_STAIRS, X_LANTERN], landmarks=[X_STAIRS, X_PEDESTAL, X_PILLAR],
        details=[X_SPARKLE], shore=[], mist=0.06),
    "desert": dict(
        sea=False, plain=lambda s: art.sand(s, (226, 196, 130), (246, 222, 166), (196, 164, 104)),
        grass=lambda s: art.sand(s, (216, 190, 128), (240, 216, 160), (186, 156, 100)),
        forest=lambda s: art.scrub(s, (214, 186, 124), (238, 212, 158), (184, 154, 98), (140, 130, 70)),
        swamp=lambda s: art.sand(s, (200, 170, 112), (226, 196, 140), (170, 140, 90)),
        sand=lambda s: art.sand(s, (232, 206, 144), (250, 230, 180), (200, 172, 112)),
        cave=lambda s: art.sand(s, (224, 194, 128), (246, 220, 164), (194, 162, 102)),
        path=((190, 160, 110), (160, 130, 90)), bridge=WOOD_BRIDGE,
        A=(lambda s: art.dunes(s, (214, 176, 108), (246, 216, 158), (170, 130, 76)), False,
           LEDGE((214, 176, 108))),
        B=(lambda s: art.cliff(s, (176, 120, 80), (110, 72, 50)), False, LEDGE((176, 120, 80))), b_share=0.3,
        props=[X_CACTUS, X_BONES, X_BOULDER, X_GATE], landmarks=[X_GATE, X_GATE, X_TENT, X_CACTUS],
        details=[X_BONES, X_PEBBLES], shore=[], mist=0.0),
    "mirage": dict(
        sea=False, plain=lambda s: art.sand(s, (236, 214, 160), (252, 238, 200), (206, 180, 130)),
        grass=lambda s: art.sand(s, (232, 210, 160), (250, 236, 200), (200, 176, 128)),
        forest=lambda s: art.scrub(s, (228, 206, 154), (248, 232, 192), (198, 174, 124), (150, 150, 80)),
        swamp=lambda s: art.swamp(s, (200, 186, 140), (110, 170, 180)),
        sand=lambda s: art.sand(s, (240, 220, 170), (252, 240, 206), (210, 186, 136)),
        cave=lambda s: art.sand(s, (234, 212, 158), (252, 236, 198), (204, 178, 128)),
        path=((204, 176, 128), (170, 146, 110)), bridge=WOOD_BRIDGE,
        A=(lambda s: art.cliff(s, (196, 140, 96), (130, 86, 60)), False, LEDGE((196, 140, 96))),
        B=(_water((70, 170, 190), (230, 250, 250)), True, BANK((150, 170, 90))), b_share=0.35,
        props=[X_PALM, X_CACTUS, X_BOULDER, X_SPARKLE], landmarks=[X_PALM, X_PALM, X_TENT, X_SPARKLE],
        details=[X_SPARKLE, X_PEBBLES], shore=[], mist=0.0),
    "volcano": dict(
        sea=False, plain=lambda s: art.rock_floor(s, (84, 70, 66), (50, 40, 38)),
        grass=lambda s: art.rock_floor(s, (92, 76, 70), (54, 44, 40)),
        forest=lambda s: art.rock_floor(s, (78, 66, 62), (46, 38, 36)),
        swamp=lambda s: art.swamp(s, (80, 66, 60), (140, 70, 40)),
        sand=lambda s: art.sand(s, (110, 96, 90), (140, 124, 116), (80, 70, 66), False),
        cave=lambda s: art.rock_floor(s, (88, 74, 68), (52, 42, 40)), path=((60, 52, 50), (40, 36, 36)),
        bridge=IRON_BRIDGE,
        A=(lambda s: art.cliff(s, (70, 58, 56), (30, 24, 24)), False, LEDGE((70, 58, 56))),
        B=(lambda s: art.lava(s, (110, 30, 20), (240, 110, 30), (255, 220, 110)), True, LEDGE((70, 58, 56))),
        b_share=0.45, props=[X_EMBER, X_VENT, X_ANVIL, X_BOULDER], landmarks=[X_ANVIL, X_VENT, X_CAMPFIRE, X_EMBER],
        details=[X_EMBER, X_PEBBLES], shore=[], mist=0.0),
    "temple": dict(
        sea=False, plain=lambda s: art.flagstones(s, (214, 186, 130), (156, 126, 80)),
        grass=lambda s: art.flagstones(s, (222, 194, 138), (160, 130, 84)),
        forest=lambda s: art.flagstones(s, (204, 178, 124), (150, 120, 78), (120, 140, 70)),
        swamp=lambda s: art.flagstones(s, (196, 172, 124), (140, 114, 76)),
        sand=lambda s: art.sand(s, (226, 200, 140), (246, 224, 170), (196, 168, 110), False),
        cave=lambda s: art.flagstones(s, (218, 190, 134), (158, 128, 82)), path=((236, 206, 120), (200, 170, 90)),
        bridge=IRON_BRIDGE,
        A=(lambda s: art.bricks(s, (196, 152, 92), (130, 96, 56)), False, LEDGE((196, 152, 92))),
        B=(_water((50, 120, 170), (220, 240, 250)), True, LEDGE((196, 152, 92))), b_share=0.3,
        props=[X_PILLAR, X_SUN, X_BROKEN_PILLAR, X_LANTERN], landmarks=[X_SUN, X_PILLAR, X_PILLAR, X_LANTERN],
        details=[X_SPARKLE, X_PEBBLES], shore=[], mist=0.0),
}


def script_areas():
    """(world, area) of every quest script, in the quest master's script order."""
    sys.path.insert(0, genlib.source_path("tools", "devdata"))
    import quest_master
    quests = [q[:3] for q in quest_master.quest_ids()] + [q[:3] for q in quest_master.side_quests()]
    return {n + 1: (world, area) for n, (_, world, area) in enumerate(quests)}


def area_motif(world, area):
    import quest_master
    motifs = quest_master.AREA_MOTIFS.get(world, [])
    return motifs[area - 1] if 0 < area <= len(motifs) else 0


def quest_tilesets(look):
    """The tile sets of a quest map of a kind: name, columns, rows, tile count."""
    return [("collide", 18, 1, 18), ("ground_" + look, GROUND_COLUMNS, GROUND_ROWS, GROUND_COLUMNS * GROUND_ROWS),
            ("deco", 8, 6, 48), ("encounter", 2, 1, 2), ("motif", 8, 1, 8), ("ward", 4, 1, 4), ("object", 5, 1, 5)]


def bridge_tile(style, seed, along_x):
    """Planks (iron plates) over the kind's water, walked east-west when along_x."""
    under = None
    for blocker in (style["B"], style["A"]):
        if blocker[1]:
            under = blocker[0](seed)
            break
    t = under or art.water(seed, (60, 130, 190), (200, 230, 245))
    iron = style["bridge"] == IRON_BRIDGE
    deck = (120, 122, 132) if iron else (176, 128, 78)
    gap = art.shade(deck, -0.4)
    for i in range(TILE):
        for j in range(7, 25):
            x, y = (i, j) if along_x else (j, i)
            seam = (i % 5 == 0) if not iron else (i % 8 == 0)
            c = gap if seam else art.shade(deck, (art.unit(seed, i // 5, 191) - 0.5) * 0.2)
            if iron and (i % 8 == 4) and j in (9, 22):
                c = (190, 190, 200)
            t.put(x, y, c)
        for j in (6, 25):
            x, y = (i, j) if along_x else (j, i)
            t.put(x, y, art.shade(deck, -0.55))
    return t


def path_tile(style, seed, mask):
    base = style["plain"](seed)
    dirt = art.dirt(seed + 5, *style["path"])
    lo, hi = 10, 22

    def inside(x, y):
        if lo <= x < hi and lo <= y < hi:
            return True
        return ((mask & 1 and lo <= x < hi and y < lo) or (mask & 4 and lo <= x < hi and y >= hi) or
                (mask & 8 and lo <= y < hi and x < lo) or (mask & 2 and lo <= y < hi and x >= hi))

    for y in range(TILE):
        for x in range(TILE):
            if inside(x, y):
                edge = not all(inside(x + dx, y + dy) or not (0 <= x + dx < TILE and 0 <= y + dy < TILE)
                               for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                c = dirt.get(x, y)
                base.put(x, y, art.mix(c, base.get(x, y), 0.45) if edge else c)
    return base


def ground_tiles(look):
    """The kind's 128 ground tiles by index."""
    style = STYLES[look]
    seed = sum(ord(c) for c in look) * 101
    tiles = {}
    for index in SHORE_TILES:
        t = art.Tile()
        t.each(lambda x, y, c, index=index: ground_pixel(index, x, y))
        tiles[index] = t
    for group, painter in ((K_PLAIN, "plain"), (K_GRASS, "grass"), (K_FOREST, "forest"), (K_SWAMP, "swamp"),
                           (K_SAND, "sand"), (K_CAVE, "cave")):
        for k, index in enumerate(group):
            tiles[index] = style[painter](seed + index * 13 + k)
    tiles[K_HBRIDGE] = bridge_tile(style, seed + 3, True)
    tiles[K_VBRIDGE] = bridge_tile(style, seed + 4, False)
    for mask in range(16):
        tiles[K_PATH + mask] = path_tile(style, seed + 7, mask)
    for first, key in ((K_BLOCK_A, "A"), (K_BLOCK_B, "B")):
        painter, _, edge = style[key]
        plain = painter(seed + first)
        for mask in range(16):
            t = plain.copy()
            art.rim(t, mask, *edge)
            tiles[first + mask] = t
    filler = tiles[K_PLAIN[0]]
    return [tiles.get(i, filler) for i in range(GROUND_COLUMNS * GROUND_ROWS)]


def deco_tiles():
    tiles = []
    for index in range(48):
        if index in DECO_ART:
            tiles.append(DECO_ART[index]())
        else:
            t = art.Tile()
            t.each(lambda x, y, c, index=index: deco_pixel(index, x, y))
            tiles.append(t)
    return tiles


def write_atlas(name, columns, rows, tiles):
    def pixel(x, y):
        return tiles[(y // TILE) * columns + x // TILE].get(x % TILE, y % TILE)

    genlib.write_png(genlib.out_path(*PNG_DIR, name + ".png"), columns * TILE, rows * TILE, pixel)


def road_network(walk, start, targets, seed):
    """The cells of roads from start to each target it reaches: the nearest target first, each
    road joining the roads already laid; ties between steps are broken by a hash, so the roads
    wind a little instead of running in long parallel lines."""
    roads = {start}
    todo_targets = sorted(targets, key=lambda t: (abs(t[0] - start[0]) + abs(t[1] - start[1]), t))
    for target in todo_targets:
        if target in roads:
            continue
        parent = {c: None for c in roads}
        queue, i = sorted(roads), 0
        while i < len(queue) and target not in parent:
            c = queue[i]
            i += 1
            steps = sorted(neighbours(*c), key=lambda n: art.hash32(seed, n[0], n[1], c[0], c[1]))
            for n in steps:
                if n in walk and n not in parent:
                    parent[n] = c
                    queue.append(n)
        c = target if target in parent else None
        while c is not None and c not in roads:
            roads.add(c)
            c = parent[c]
    return roads


def paint(g, look, tunnels, objects, seed):
    """Ground, deco and mist tile indexes of a map drawn as the kind look: the walkable cells as its
    grounds with paths between the player and the places the quest leads to, bridges where a way
    crosses water, the rest as its blockers, with buildings and landmarks beside the paths."""
    style = STYLES[look]
    w, h = g.w, g.h
    walk = {c for c, t in g.terrain.items() if t != T_ROCK}
    rock = {c for c, t in g.terrain.items() if t == T_ROCK}
    cells = [(x, y) for y in range(h) for x in range(w)]
    sea = style["sea"] and not tunnels
    outside = [c for c in cells if c not in g.terrain]
    placed = {c for _, _, c, _ in objects}
    start = objects[0][2]
    targets = [c for name, _, c, _ in objects if not name.startswith("Enemy")]
    path = road_network(walk, start, targets, seed)

    def noise(x, y):
        # Smooth on a 6-cell lattice, so blockers come in patches.
        fx, fy = x / 6.0, y / 6.0
        x0, y0 = int(fx), int(fy)
        tx, ty = fx - x0, fy - y0
        v = [[art.unit(seed, x0 + i, y0 + j, 7) for i in (0, 1)] for j in (0, 1)]
        top = v[0][0] * (1 - tx) + v[0][1] * tx
        bottom = v[1][0] * (1 - tx) + v[1][1] * tx
        return top * (1 - ty) + bottom * ty

    blocker = {}
    if not sea:
        for c in outside:
            blocker[c] = "B" if noise(*c) < style["b_share"] else "A"
    water = {c for c, b in blocker.items() if style[b][1]}

    # Landmarks: blocker cells beside a path, a few cells apart, standing on the kind's ground.
    landmarks = {}
    if blocker:
        candidates = sorted((c for c in blocker if any(n in path for n in neighbours(*c)) and c not in water),
                            key=lambda c: art.hash32(seed, c[0], c[1], 11))
        limit = max(2, min(6, len(walk) // 150))
        for c in candidates:
            if len(landmarks) >= limit:
                break
            if all(max(abs(c[0] - o[0]), abs(c[1] - o[1])) >= 5 for o in landmarks):
                landmarks[c] = style["landmarks"][len(landmarks) % len(style["landmarks"])]
        for c in landmarks:
            del blocker[c]
    floorish = walk | rock | set(landmarks)

    ground, deco, mist = {}, {}, {}
    bridges = {}
    for c in walk:
        x, y = c
        if (x - 1, y) in water and (x + 1, y) in water:
            bridges[c] = K_VBRIDGE
        elif (x, y - 1) in water and (x, y + 1) in water:
            bridges[c] = K_HBRIDGE
    for c in cells:
        x, y = c
        r = art.hash32(seed, x, y, 3)
        if c in blocker:
            mask = sum(1 << i for i, n in enumerate(((x, y + 1), (x + 1, y), (x, y - 1), (x - 1, y))) if n in floorish)
            ground[c] = (K_BLOCK_B if blocker[c] == "B" else K_BLOCK_A) + mask
        elif c in bridges:
            ground[c] = bridges[c]
        elif c in walk or c in rock or c in landmarks:
            t = g.terrain.get(c, T_PLAIN)
            old = g.ground.get(c)
            if sea and old in SHORE_TILES:
                ground[c] = old
            elif c in path:
                mask = sum(1 << i for i, n in enumerate(((x, y + 1), (x + 1, y), (x, y - 1), (x - 1, y)))
                           if n in path or n in bridges)
                ground[c] = K_PATH + mask
            else:
                group = {T_GRASS: K_GRASS, T_FOREST: K_FOREST, T_SWAMP: K_SWAMP, T_SAND: K_SAND,
                         T_CAVE: K_CAVE}.get(t, K_PLAIN)
                ground[c] = group[r % len(group)]
        flip = 0x80000000 if (r >> 8) % 10 < 3 else 0
        if c in landmarks:
            deco[c] = landmarks[c]
        elif c in rock:
            deco[c] = style["props"][(r >> 4) % len(style["props"])] | flip
        elif c in walk and c not in path and c not in placed and c not in bridges and (r >> 12) % 100 < 7:
            deco[c] = style["details"][(r >> 4) % len(style["details"])] | flip
        elif (sea and c not in g.terrain and style["shore"] and (r >> 12) % 100 < 12 and
              any(n in g.terrain for n in neighbours(*c))):
            deco[c] = style["shore"][(r >> 4) % len(style["shore"])] | flip
        if style["mist"] and (r >> 20) % 1000 < style["mist"] * 1000:
            mist[c] = X_MIST_A if r % 2 else X_MIST_B
    return ground, deco, mist


# --- maps -----------------------------------------------------------------------------------------

KINDS = ["island", "cave", "forest"]


def neighbours(x, y):
    return ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1))


def largest_region(cells):
    best, seen = set(), set()
    for start in sorted(cells):
        if start in seen:
            continue
        region, todo = {start}, [start]
        seen.add(start)
        while todo:
            c = todo.pop()
            for n in neighbours(*c):
                if n in cells and n not in seen:
                    seen.add(n)
                    region.add(n)
                    todo.append(n)
        if len(region) > len(best):
            best = region
    return best


def island_land(rng, w, h, fill):
    """A blob of land with a ragged shore, at least two cells of sea around it."""
    cx, cy = (w - 1) / 2, (h - 1) / 2
    bumps = [(rng.uniform(0, 6.283), rng.uniform(0.05, 0.16), rng.randint(2, 5)) for _ in range(3)]
    import math
    land = set()
    for y in range(2, h - 2):
        for x in range(2, w - 2):
            dx, dy = (x - cx) / (w / 2 - 2), (y - cy) / (h / 2 - 2)
            a = math.atan2(dy, dx)
            limit = fill + sum(amp * math.sin(k * a + ph) for ph, amp, k in bumps)
            if (dx * dx + dy * dy) ** 0.5 < limit:
                land.add((x, y))
    return largest_region(land)


def smooth_shore(land):
    """Removes land cells the shore pieces cannot draw (one cell wide necks and spits)."""
    changed = True
    while changed:
        changed = False
        for c in sorted(land):
            x, y = c
            n, s, e, w = (x, y + 1) in land, (x, y - 1) in land, (x + 1, y) in land, (x - 1, y) in land
            if (not n and not s) or (not e and not w):
                land.discard(c)
                changed = True
    return largest_region(land)


def shore_tile(land, x, y):
    """The ground piece of a land cell (y counts up): the 3x3 block by missing sides, else the
    inner corners by a missing diagonal, else sand inside."""
    n, s, e, w = (x, y + 1) in land, (x, y - 1) in land, (x + 1, y) in land, (x - 1, y) in land
    if not n and not w: return G_NW
    if not n and not e: return G_NE
    if not s and not w: return G_SW
    if not s and not e: return G_SE
    if not n: return G_N
    if not s: return G_S
    if not w: return G_W
    if not e: return G_E
    if (x + 1, y - 1) not in land: return G_IN_SE
    if (x - 1, y - 1) not in land: return G_IN_SW
    if (x + 1, y + 1) not in land: return G_IN_NE
    if (x - 1, y + 1) not in land: return G_IN_NW
    return None


def distance_to_sea(land, w, h):
    dist = {}
    todo = [c for c in land if any(n not in land for n in neighbours(*c))]
    for c in todo:
        dist[c] = 0
    i = 0
    while i < len(todo):
        c = todo[i]
        i += 1
        for n in neighbours(*c):
            if n in land and n not in dist:
                dist[n] = dist[c] + 1
                todo.append(n)
    return dist


class Grid:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.ground, self.deco, self.terrain = {}, {}, {}


def outdoor(rng, w, h, forest):
    land = smooth_shore(island_land(rng, w, h, 0.95 if forest else 0.8))
    dist = distance_to_sea(land, w, h)
    g = Grid(w, h)
    for (x, y) in land:
        piece = shore_tile(land, x, y)
        if piece is not None:
            g.ground[(x, y)], g.terrain[(x, y)] = piece, T_SAND
        elif dist[(x, y)] <= 1:
            g.ground[(x, y)], g.terrain[(x, y)] = G_SAND, T_SAND
        else:
            roll = rng.random()
            woods = 0.55 if forest else 0.12
            if roll < woods and dist[(x, y)] > 2:
                g.ground[(x, y)], g.terrain[(x, y)] = G_FOREST, T_FOREST
                g.deco[(x, y)] = D_PINE if forest and rng.random() < 0.5 else D_TREE
            elif roll < woods + 0.2:
                g.ground[(x, y)], g.terrain[(x, y)] = G_MEADOW, T_GRASS
                if rng.random() < 0.15:
                    g.deco[(x, y)] = D_FLOWER
            elif roll < woods + 0.24 and forest:
                g.ground[(x, y)], g.terrain[(x, y)] = G_SWAMP, T_SWAMP
            else:
                g.ground[(x, y)], g.terrain[(x, y)] = G_GRASS, T_PLAIN
                if rng.random() < 0.03:
                    g.deco[(x, y)], g.terrain[(x, y)] = D_ROCK, T_ROCK
    return g


def cave(rng, w, h):
    """Rock everywhere; tunnels dug by random walkers, the whole cave one region."""
    floor = set()
    x, y = w // 2, h // 2
    target = w * h * 2 // 5
    while len(floor) < target:
        floor.add((x, y))
        dx, dy = rng.choice(((1, 0), (-1, 0), (0, 1), (0, -1)))
        x, y = min(max(x + dx, 2), w - 3), min(max(y + dy, 2), h - 3)
    floor = largest_region(floor)
    g = Grid(w, h)
    for yy in range(h):
        for xx in range(w):
            if (xx, yy) in floor:
                g.ground[(xx, yy)], g.terrain[(xx, yy)] = G_CAVE, T_CAVE
                if rng.random() < 0.04:
                    g.deco[(xx, yy)] = D_CRYSTAL if rng.random() < 0.3 else D_STALAGMITE
                    g.terrain[(xx, yy)] = T_ROCK
            else:
                g.ground[(xx, yy)] = G_WALL
    return g


def walkable(g):
    return {c for c, t in g.terrain.items() if t != T_ROCK}


def reachable(g, start):
    cells = walkable(g)
    seen, todo = {start}, [start]
    while todo:
        c = todo.pop()
        for n in neighbours(*c):
            if n in cells and n not in seen:
                seen.add(n)
                todo.append(n)
    return seen


def csv(g, values):
    rows = []
    for file_row in range(g.h):
        y = g.h - 1 - file_row
        rows.append(",".join(str(values.get((x, y), 0)) for x in range(g.w)))
    return ",\n".join(rows)


def layer(lid, name, g, values, extra=""):
    return (' <layer id="%d" name="%s" width="%d" height="%d"%s>\n  <data encoding="csv">\n%s\n</data>\n </layer>\n'
            % (lid, name, g.w, g.h, extra, csv(g, values)))


def prop_xml(props, indent):
    if not props:
        return ""
    inner = "".join('%s <property name="%s" value="%s"/>\n' % (indent, k, v) for k, v in props)
    return "%s<properties>\n%s%s</properties>\n" % (indent, inner, indent)


def make_map(script_id):
    rng = random.Random(script_id * 7919)
    kind = KINDS[(script_id - 1) % 3]
    w = 20 + (script_id * 17) % 45
    h = 20 + (script_id * 29) % 45
    if script_id == 1:
        w, h = 20, 20
    if script_id == 48:
        w, h = 64, 64
    g = cave(rng, w, h) if kind == "cave" else outdoor(rng, w, h, kind == "forest")
    gid = firstgids()

    cells = sorted(walkable(g))
    start = cells[len(cells) // 2] if kind == "cave" else min(cells, key=lambda c: (abs(c[0] - w // 2) + abs(c[1] - 2 - h // 4), c))
    region = sorted(reachable(g, start) - {start})
    rng.shuffle(region)
    far = sorted(region, key=lambda c: -(abs(c[0] - start[0]) + abs(c[1] - start[1])))

    # Objects: one player, enemies, treasures, people and event spots on cells the player reaches.
    area = len(region)
    count = {"enemy": max(2, min(8, area // 120)), "item": max(1, min(4, area // 250)), "npc": 1 + script_id % 2}
    used = {start}
    pick_from = [c for c in region]

    def take(prefer=None):
        for c in (prefer or []) + pick_from:
            if c not in used and all(abs(c[0] - u[0]) + abs(c[1] - u[1]) > 2 for u in used):
                used.add(c)
                return c
        for c in pick_from:
            if c not in used:
                used.add(c)
                return c
        return start

    objects = [("Player", O_PLAYER, start, [("Order", "0")])]
    goal = take(far[:5])
    ways = [take(), take()]
    for i in range(count["enemy"]):
        c = take()
        name = "Enemy%02d" % (i + 1)
        props = [("Order", str(10 + i)), ("Move", "%d,%d" % (2 + i % 3, 1 + i % 2))]
        ai = i % 4
        if ai == 1:
            props.append(("AI", "1,%s,%s" % ("Way01", "Way02")))
        elif ai == 2:
            props.append(("AI", "2,Way02,Way01"))
        elif ai == 3:
            props.append(("AI", "3,%d" % (4 + i % 3)))
        else:
            props.append(("AI", "0"))
        props.append(("Event", "Battle%02d" % (1 + i % 3)))
        if i == 0:
            props.append(("Model", "%d,1" % (1 + script_id % 3)))
        objects.append((name, O_ENEMY, c, props))
    for i in range(count["item"]):
        objects.append(("Treasure%02d" % (i + 1), O_ITEM, take(), [("Order", str(30 + i)), ("Event", "Treasure")]))
    for i in range(count["npc"]):
        objects.append(("Npc%02d" % (i + 1), O_NPC, take(),
                        [("Order", str(40 + i)), ("Model", "21,3" if i else "5"), ("Event", "Talk%02d" % (i + 1))]))
    objects.append(("Way01", O_EVENT, ways[0], [("Order", "50")]))
    objects.append(("Way02", O_EVENT, ways[1], [("Order", "51")]))
    objects.append(("Goal", O_EVENT, goal, [("Order", "60"), ("Event", "Goal"), ("Marker", "FLAG_GOAL_MARK")]))

    # The look follows the quest's area; the grid, the objects and the data layers stay as they are.
    world, area = script_areas().get(script_id, (1, 1))
    look = AREA_KINDS.get((world, area), "meadow")
    ground, deco, mist = paint(g, look, kind == "cave", objects, script_id)
    tilesets = quest_tilesets(look)
    gid = firstgids(tilesets)
    motif = area_motif(world, area)
    encounter, motifs, ward, collide = {}, {}, {}, {}
    for y in range(h):
        for x in range(w):
            near = abs(x - start[0]) + abs(y - start[1]) <= 3
            encounter[(x, y)] = gid["encounter"] + (1 if near else 0)
            motifs[(x, y)] = gid["motif"] + motif
            ward[(x, y)] = gid["ward"]
    for c, t in g.terrain.items():
        collide[c] = gid["collide"] + t
    ground_set = tilesets[1][0]
    ground = {c: gid[ground_set] + t for c, t in ground.items()}
    deco = {c: (gid["deco"] + (t & 0xFFFF)) | (t & 0x80000000) for c, t in deco.items()}
    mist = {c: gid["deco"] + t for c, t in mist.items()}

    layers = [("__Collision", collide, ""), ("Terrain00", ground, ""), ("Terrain01", deco, "")]
    if mist:
        layers.append(("Terrain02", mist, ""))
    layers += [("__Encounter", encounter, ' visible="0"'), ("Motif", motifs, ' visible="0"'),
               ("Ward", ward, ' visible="0"')]
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n',
           '<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" '
           'width="%d" height="%d" tilewidth="%d" tileheight="%d" infinite="0" nextlayerid="%d" nextobjectid="%d">\n'
           % (w, h, TILE, TILE, len(layers) + 2, len(objects) + 1),
           ' <properties>\n  <property name="kind" value="%s"/>\n </properties>\n' % look]
    for name, _, _, _ in tilesets:
        out.append(' <tileset firstgid="%d" source="%s%s.tsx"/>\n' % (gid[name], TSX_FROM_TMX, name))
    # The collision layer lies under the ground, which covers it; the radar draws it alone.
    for lid, (name, values, extra) in enumerate(layers, start=1):
        out.append(layer(lid, name, g, values, extra))
    out.append(' <objectgroup id="%d" name="Object">\n' % (len(layers) + 1))
    for oid, (name, otype, (x, y), props) in enumerate(objects, start=1):
        px, py = x * TILE, (h - y) * TILE
        out.append('  <object id="%d" name="%s" gid="%d" x="%d" y="%d" width="%d" height="%d">\n'
                   % (oid, name, gid["object"] + otype, px, py, TILE, TILE))
        out.append(prop_xml(props, "   "))
        out.append('  </object>\n')
    out.append(' </objectgroup>\n</map>\n')
    return "".join(out)


# --- the farm -------------------------------------------------------------------------------------

# The farm scene moves the map by (-10, 0, -10) and lays its 7 x 7 plots, one unit each, centred
# on whole units 0..6; the ground's half-cell offset puts cells 9..16 across and 10..17 up under
# them and their margin. Around the field a meadow, then grass, flowers and a wood at the edge.
FARM_SIDE = 28
FARM_FIELD_X = (9, 16)
FARM_FIELD_Y = (10, 17)


def make_farm_map():
    rng = random.Random(4001)
    w = h = FARM_SIDE
    gid = firstgids()
    (x0, x1), (y0, y1) = FARM_FIELD_X, FARM_FIELD_Y

    class Grid:
        pass

    g = Grid()
    g.w, g.h = w, h
    ground, deco = {}, {}
    for y in range(h):
        for x in range(w):
            # Distance in cells from the field's edge (0 on it).
            d = max(x0 - x, x - x1, y0 - y, y - y1, 0)
            if d == 0:
                t = G_ROAD
            elif d == 1:
                t = G_MEADOW
            elif d >= 7 or (d >= 5 and rng.random() < 0.5):
                t = G_FOREST
            else:
                t = G_MEADOW if rng.random() < 0.3 else G_GRASS
            ground[(x, y)] = gid["terrain"] + t
            if t == G_FOREST and rng.random() < 0.6:
                deco[(x, y)] = gid["deco"] + (D_TREE if rng.random() < 0.6 else D_PINE)
            elif t in (G_GRASS, G_MEADOW) and d >= 2 and rng.random() < 0.12:
                deco[(x, y)] = gid["deco"] + (D_FLOWER if rng.random() < 0.7 else D_ROCK)
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n',
           '<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" '
           'width="%d" height="%d" tilewidth="%d" tileheight="%d" infinite="0" nextlayerid="3" nextobjectid="1">\n'
           % (w, h, TILE, TILE),
           ' <properties>\n  <property name="kind" value="farm"/>\n </properties>\n']
    for name in ("terrain", "deco"):
        out.append(' <tileset firstgid="%d" source="../Tsx/%s.tsx"/>\n' % (gid[name], name))
    out.append(layer(1, "Terrain00", g, ground))
    out.append(layer(2, "Terrain01", g, deco))
    out.append('</map>\n')
    return "".join(out)


# The sea's wave tiles: a 64-unit square in the sea object's plane, drifting. The first layer is a
# light, half-clear swell over the deep second layer (teal in worlds of sea type 1).
WAVES = [("Wave01", (0.55, 0.80, 0.95, 0.35), (0.0015, 0.0005)),
         ("Wave02", (0.13, 0.38, 0.66, 1.0), (-0.0005, 0.001)),
         ("Wave03", (0.10, 0.46, 0.52, 1.0), (-0.0005, 0.001))]


def wave_template(name, colour, drift):
    h = 32
    return {"name": name, "components": [
        {"component": "MeshFilter", "mesh": {
            "vertices": [[-h, -h, 0], [h, -h, 0], [-h, h, 0], [h, h, 0]],
            "uv": [[0, 0], [1, 0], [0, 1], [1, 1]],
            "triangles": [2, 1, 0, 1, 2, 3]}},
        {"component": "MeshRenderer", "material": {"name": name, "color": list(colour)}},
        {"component": "QuestSeaUVScroll", "offsetTex": list(drift)}]}


def main():
    genlib.out_root(__doc__)
    for name, colour, drift in WAVES:
        genlib.write_json(genlib.out_path("content", "Templates", "Quest", name + ".json"),
                          wave_template(name, colour, drift))
    for name, columns, rows, count in TILESETS:
        if name == "deco":
            write_atlas(name, columns, rows, deco_tiles())
        else:
            draw_tileset(name, columns, rows)
        genlib.write_text(genlib.out_path(*TSX_DIR, name + ".tsx"), tsx(name, columns, rows, count))
    for look in sorted(STYLES):
        name = "ground_" + look
        write_atlas(name, GROUND_COLUMNS, GROUND_ROWS, ground_tiles(look))
        genlib.write_text(genlib.out_path(*TSX_DIR, name + ".tsx"),
                          tsx(name, GROUND_COLUMNS, GROUND_ROWS, GROUND_COLUMNS * GROUND_ROWS))
    for script_id in SCRIPT_IDS:
        genlib.write_text(genlib.out_path(*TMX_DIR, "%04d_quest.tmx" % script_id), make_map(script_id))
    genlib.write_text(genlib.out_path(*FARM_DIR, "farm01.tmx"), make_farm_map())


if __name__ == "__main__":
    main()
