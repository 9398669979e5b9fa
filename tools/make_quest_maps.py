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
    ("deco", 8, 1, 8),
    ("encounter", 2, 1, 2),
    ("motif", 8, 1, 8),
    ("ward", 4, 1, 4),
    ("object", 5, 1, 5),
]


def firstgids():
    gids, gid = {}, 1
    for name, _, _, count in TILESETS:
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

    # Data layers: no encounters near the start; the motif follows the kind; no ward stage.
    motif = {"island": 1, "cave": 2, "forest": 3}[kind]
    encounter, motifs, ward, collide, ground, deco = {}, {}, {}, {}, {}, {}
    for y in range(h):
        for x in range(w):
            near = abs(x - start[0]) + abs(y - start[1]) <= 3
            encounter[(x, y)] = gid["encounter"] + (1 if near else 0)
            motifs[(x, y)] = gid["motif"] + motif
            ward[(x, y)] = gid["ward"]
    for c, t in g.terrain.items():
        collide[c] = gid["collide"] + t
    for c, t in g.ground.items():
        ground[c] = gid["terrain"] + t
    for c, t in g.deco.items():
        deco[c] = gid["deco"] + t
        # Some trees face the other way.
        if rng.random() < 0.3:
            deco[c] |= 0x80000000

    out = ['<?xml version="1.0" encoding="UTF-8"?>\n',
           '<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" '
           'width="%d" height="%d" tilewidth="%d" tileheight="%d" infinite="0" nextlayerid="8" nextobjectid="%d">\n'
           % (w, h, TILE, TILE, len(objects) + 1),
           ' <properties>\n  <property name="kind" value="%s"/>\n </properties>\n' % kind]
    for name, _, _, _ in TILESETS:
        out.append(' <tileset firstgid="%d" source="%s%s.tsx"/>\n' % (gid[name], TSX_FROM_TMX, name))
    # The collision layer lies under the ground, which covers it; the radar draws it alone.
    out.append(layer(1, "__Collision", g, collide))
    out.append(layer(2, "Terrain00", g, ground))
    out.append(layer(3, "Terrain01", g, deco))
    out.append(layer(4, "__Encounter", g, encounter, ' visible="0"'))
    out.append(layer(5, "Motif", g, motifs, ' visible="0"'))
    out.append(layer(6, "Ward", g, ward, ' visible="0"'))
    out.append(' <objectgroup id="7" name="Object">\n')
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
        draw_tileset(name, columns, rows)
        genlib.write_text(genlib.out_path(*TSX_DIR, name + ".tsx"), tsx(name, columns, rows, count))
    for script_id in SCRIPT_IDS:
        genlib.write_text(genlib.out_path(*TMX_DIR, "%04d_quest.tmx" % script_id), make_map(script_id))
    genlib.write_text(genlib.out_path(*FARM_DIR, "farm01.tmx"), make_farm_map())


if __name__ == "__main__":
    main()
