"""Drawn tiles for the demo quest maps: 32-pixel tiles painted with a few shapes and hashed noise
(grass with blades, water with ripples, flagstones, sand with wind lines, lava with glowing cracks,
tree crowns, walls) and the small pictures standing on them (houses, a windmill, boats, pillars …).
Deterministic: every random-looking detail comes from a hash of the tile's seed and the pixel.
Standard library only; tools/make_quest_maps.py lays the tiles out into tile-set pictures.
"""

import math

TILE = 32
CLEAR = (0, 0, 0, 0)


def hash32(*values):
    h = 0x811C9DC5
    for v in values:
        h ^= (int(v) * 0x9E3779B1) & 0xFFFFFFFF
        h = (h * 0x01000193) & 0xFFFFFFFF
        h ^= h >> 15
        h = (h * 0x2C1B3C6D) & 0xFFFFFFFF
        h ^= h >> 12
    return h


def unit(*values):
    """A number in [0, 1) from the values."""
    return hash32(*values) / 4294967296.0


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def rgba(c, a=255):
    return (c[0], c[1], c[2], c[3] if len(c) > 3 else a)


def shade(c, k):
    """Lighter for k > 0, darker for k < 0 (k in -1 .. 1)."""
    c = rgba(c)
    return mix(c, (255, 255, 255, c[3]), k) if k > 0 else mix(c, (0, 0, 0, c[3]), -k)


class Tile:
    """One 32 x 32 RGBA tile; y counts from the top (north)."""

    def __init__(self, fill=CLEAR):
        self.px = [rgba(fill)] * (TILE * TILE)

    def get(self, x, y):
        return self.px[y * TILE + x]

    def put(self, x, y, c):
        if 0 <= x < TILE and 0 <= y < TILE:
            c = rgba(c)
            if c[3] >= 255:
                self.px[y * TILE + x] = c
            elif c[3] > 0:
                under = self.px[y * TILE + x]
                a = c[3] / 255.0
                out_a = a + under[3] / 255.0 * (1 - a)
                if out_a <= 0:
                    return
                mixed = tuple(int(round((c[i] * a + under[i] * under[3] / 255.0 * (1 - a)) / out_a)) for i in range(3))
                self.px[y * TILE + x] = mixed + (int(round(out_a * 255)),)

    def copy(self):
        t = Tile()
        t.px = list(self.px)
        return t

    def each(self, fn):
        """Replaces every pixel by fn(x, y, colour)."""
        for y in range(TILE):
            for x in range(TILE):
                self.px[y * TILE + x] = rgba(fn(x, y, self.px[y * TILE + x]))

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(TILE, y1)):
            for x in range(max(0, x0), min(TILE, x1)):
                self.put(x, y, c)

    def disc(self, cx, cy, r, c, light=0.0):
        """A filled circle; light > 0 brightens its upper left like a ball in the sun."""
        for y in range(max(0, int(cy - r - 1)), min(TILE, int(cy + r + 2))):
            for x in range(max(0, int(cx - r - 1)), min(TILE, int(cx + r + 2))):
                dx, dy = x + 0.5 - cx, y + 0.5 - cy
                d = math.hypot(dx, dy)
                if d <= r:
                    k = light * (-(dx + dy) / (2 * r)) if light else 0.0
                    self.put(x, y, shade(c, k))

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(TILE):
            for x in range(TILE):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1:
                    self.put(x, y, c)

    def poly(self, points, c):
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(TILE, int(max(ys)) + 1)):
            fy = y + 0.5
            xs = []
            for i in range(len(points)):
                (x0, y0), (x1, y1) = points[i], points[(i + 1) % len(points)]
                if (y0 <= fy < y1) or (y1 <= fy < y0):
                    xs.append(x0 + (fy - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(max(0, int(math.ceil(xs[i] - 0.5))), min(TILE, int(math.floor(xs[i + 1] - 0.5)) + 1)):
                    self.put(x, y, c)

    def line(self, x0, y0, x1, y1, c, width=1.0):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            if width <= 1.0:
                self.put(int(x), int(y), c)
            else:
                r = width / 2.0
                for yy in range(int(y - r), int(y + r) + 1):
                    for xx in range(int(x - r), int(x + r) + 1):
                        if (xx + 0.5 - x) ** 2 + (yy + 0.5 - y) ** 2 <= r * r:
                            self.put(xx, yy, c)


# --- textures -------------------------------------------------------------------------------------

def grain(tile, seed, amount, block=4, block_amount=None):
    """Fine per-pixel noise and a coarser mottle."""
    block_amount = amount if block_amount is None else block_amount

    def f(x, y, c):
        k = (unit(seed, x, y) - 0.5) * amount + (unit(seed + 7, x // block, y // block) - 0.5) * block_amount
        return shade(c, k)

    tile.each(f)


def grass(seed, base, dark, light, blades=26, flowers=None, flower_count=0):
    t = Tile(base)
    grain(t, seed, 0.10, 5, 0.12)
    for i in range(blades):
        x = int(unit(seed, i, 1) * TILE)
        y = int(unit(seed, i, 2) * (TILE - 4)) + 4
        h = 3 + int(unit(seed, i, 3) * 3)
        lean = (unit(seed, i, 4) - 0.5) * 2
        c = dark if i % 3 else light
        t.line(x, y, x + lean, y - h, c)
    for i in range(flower_count):
        x = 3 + int(unit(seed, i, 11) * (TILE - 6))
        y = 3 + int(unit(seed, i, 12) * (TILE - 6))
        c = flowers[i % len(flowers)]
        for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
            t.put(x + dx, y + dy, c)
        t.put(x, y, (250, 230, 120))
    return t


def undergrowth(seed, base, leaf):
    t = grass(seed, base, shade(base, -0.3), shade(base, 0.2), 18)
    for i in range(5):
        x = 4 + unit(seed, i, 21) * 24
        y = 4 + unit(seed, i, 22) * 24
        r = 3 + unit(seed, i, 23) * 3
        t.disc(x, y + 1, r, shade(leaf, -0.45))
        t.disc(x, y, r, leaf, 0.35)
    return t


def swamp(seed, mud, water):
    t = Tile(mud)
    grain(t, seed, 0.12, 4, 0.18)
    for i in range(3):
        x = 5 + unit(seed, i, 31) * 22
        y = 5 + unit(seed, i, 32) * 22
        t.ellipse(x, y, 4 + unit(seed, i, 33) * 3, 2 + unit(seed, i, 34) * 2, water)
        t.line(x - 2, y - 1, x + 1, y - 1, shade(water, 0.4))
    for i in range(8):
        x = int(unit(seed, i, 35) * TILE)
        y = int(unit(seed, i, 36) * TILE)
        t.line(x, y, x, y - 4, (70, 96, 50))
    return t


def sand(seed, base, light, dark, ripples=True):
    t = Tile(base)
    grain(t, seed, 0.10, 3, 0.05)
    if ripples:
        phase = unit(seed, 41) * 6.28

        def f(x, y, c):
            w = math.sin(y * 0.55 + math.sin(x * 0.21 + phase) * 1.6 + phase)
            if w > 0.86:
                return mix(c, rgba(light), 0.6)
            if w < -0.93:
                return mix(c, rgba(dark), 0.35)
            return c

        t.each(f)
    for i in range(10):
        t.put(int(unit(seed, i, 42) * TILE), int(unit(seed, i, 43) * TILE), dark)
    return t


def dirt(seed, base, pebble):
    t = Tile(base)
    grain(t, seed, 0.16, 3, 0.10)
    for i in range(6):
        x, y = 2 + unit(seed, i, 51) * 28, 2 + unit(seed, i, 52) * 28
        t.disc(x, y, 1.2, pebble, 0.4)
    return t


def flagstones(seed, base, mortar, moss=None):
    t = Tile(mortar)
    rows = [0, 11, 21, 32]
    for r in range(3):
        y0, y1 = rows[r], rows[r + 1]
        off = int(unit(seed, r, 61) * 10)
        cuts = [-off, 13 - off, 26 - off, 40]
        for i in range(3):
            x0, x1 = cuts[i], cuts[i + 1]
            k = (unit(seed, r, i, 62) - 0.5) * 0.18
            t.rect(x0 + 1, y0 + 1, x1, y1, shade(base, k))
            t.rect(x0 + 1, y0 + 1, x1, y0 + 2, shade(base, k + 0.12))
    grain(t, seed, 0.08, 4, 0.04)
    if moss:
        for i in range(10):
            x, y = unit(seed, i, 63) * TILE, unit(seed, i, 64) * TILE
            t.disc(x, y, 1.5, moss)
    return t


def bricks(seed, base, mortar, top=None):
    t = Tile(mortar)
    for r in range(4):
        y0 = r * 8
        off = 0 if r % 2 == 0 else 8
        for i in range(-1, 3):
            x0 = i * 16 + off
            k = (unit(seed, r, i, 71) - 0.5) * 0.22
            t.rect(x0 + 1, y0 + 1, x0 + 16, y0 + 8, shade(base, k))
            t.rect(x0 + 1, y0 + 1, x0 + 16, y0 + 2, shade(base, k + 0.15))
    grain(t, seed, 0.06, 4, 0.03)
    return t


def rock_floor(seed, base, crack):
    t = Tile(base)
    grain(t, seed, 0.12, 6, 0.16)
    for i in range(3):
        x, y = unit(seed, i, 81) * TILE, unit(seed, i, 82) * TILE
        a = unit(seed, i, 83) * 6.28
        for s in range(3):
            nx, ny = x + math.cos(a) * 5, y + math.sin(a) * 5
            t.line(x, y, nx, ny, crack)
            x, y, a = nx, ny, a + (unit(seed, i, s, 84) - 0.5) * 1.6
    return t


def mosaic(seed, base, line, star):
    t = flagstones(seed, base, line)
    for i in range(3):
        x, y = 3 + unit(seed, i, 91) * 26, 3 + unit(seed, i, 92) * 26
        t.put(int(x), int(y), star)
    return t


def water(seed, deep, light):
    t = Tile(deep)
    phase = unit(seed, 101) * 6.28

    def f(x, y, c):
        k = math.sin(x * 0.3 + y * 0.18 + phase) * 0.06 + (unit(seed, x // 4, y // 4) - 0.5) * 0.05
        return shade(c, k)

    t.each(f)
    for i in range(4):
        cx, cy = 4 + unit(seed, i, 102) * 24, 6 + unit(seed, i, 103) * 22
        r = 2.5 + unit(seed, i, 104) * 3
        for a in range(24):
            ang = math.pi * (1.15 + 0.7 * a / 23.0)
            t.put(int(cx + math.cos(ang) * r), int(cy + math.sin(ang) * r * 0.55), rgba(light, 200))
    return t


def lava(seed, crust, glow, hot):
    t = Tile(crust)
    points = [(unit(seed, i, 111) * TILE, unit(seed, i, 112) * TILE) for i in range(7)]
    # Tile across the edges: points repeat one tile to each side.
    points += [(x + dx, y + dy) for (x, y) in list(points) for dx in (-TILE, 0, TILE) for dy in (-TILE, 0, TILE)
               if (dx, dy) != (0, 0)]

    def f(x, y, c):
        ds = sorted(math.hypot(x + 0.5 - px, y + 0.5 - py) for px, py in points)
        edge = ds[1] - ds[0]
        if edge < 1.2:
            return rgba(hot)
        if edge < 2.6:
            return rgba(glow)
        return shade(c, (unit(seed, x, y) - 0.5) * 0.15 - min(0.25, ds[0] / 40.0))

    t.each(f)
    return t


def canopy(seed, dark, mid, light, pine=False):
    t = Tile(shade(dark, -0.3))
    for i in range(7):
        x, y = unit(seed, i, 121) * TILE, unit(seed, i, 122) * TILE
        r = 6 + unit(seed, i, 123) * 4
        if pine:
            t.poly([(x, y - r), (x + r * 0.8, y + r * 0.7), (x - r * 0.8, y + r * 0.7)], shade(dark, -0.2))
            t.poly([(x, y - r + 2), (x + r * 0.55, y + r * 0.4), (x - r * 0.55, y + r * 0.4)], mid)
        else:
            t.disc(x + 1, y + 1.5, r, shade(dark, -0.25))
            t.disc(x, y, r, mid, 0.45)
            t.disc(x - r * 0.3, y - r * 0.35, r * 0.35, light)
    return t


def hedge(seed, base, leaf, flower):
    t = Tile(shade(base, -0.35))
    for i in range(14):
        x, y = unit(seed, i, 131) * TILE, unit(seed, i, 132) * TILE
        r = 3 + unit(seed, i, 133) * 2.5
        t.disc(x, y, r, leaf, 0.5)
    for i in range(4):
        t.disc(2 + unit(seed, i, 134) * 28, 2 + unit(seed, i, 135) * 28, 1.2, flower)
    return t


def cliff(seed, base, crack):
    """Rock in facets: cells shaded by their own hash, dark seams between them."""
    t = Tile(base)
    points = [(unit(seed, i, 141) * TILE, unit(seed, i, 142) * TILE) for i in range(6)]
    points += [(x + dx, y + dy) for (x, y) in list(points) for dx in (-TILE, 0, TILE) for dy in (-TILE, 0, TILE)
               if (dx, dy) != (0, 0)]

    def f(x, y, c):
        ds = sorted((math.hypot(x + 0.5 - px, y + 0.5 - py), i % 6) for i, (px, py) in enumerate(points))
        if ds[1][0] - ds[0][0] < 1.1:
            return rgba(crack)
        k = (unit(seed, ds[0][1], 143) - 0.5) * 0.35 + (unit(seed, x, y) - 0.5) * 0.08
        return shade(c, k)

    t.each(f)
    return t


def dunes(seed, base, light, dark):
    t = Tile(base)
    phase = unit(seed, 151) * 6.28

    def f(x, y, c):
        w = math.sin((x * 0.18 + y * 0.32) + math.sin(x * 0.12 + phase) * 1.2 + phase)
        k = w * 0.22 + (unit(seed, x, y) - 0.5) * 0.06
        return mix(c, rgba(light), k) if k > 0 else mix(c, rgba(dark), -k)

    t.each(f)
    return t


def void(seed, base, star):
    t = Tile(base)
    grain(t, seed, 0.05, 8, 0.12)
    for i in range(5):
        t.put(int(unit(seed, i, 161) * TILE), int(unit(seed, i, 162) * TILE), star)
    return t


def rim(tile, mask, outer, outer_w, inner, inner_w=1):
    """Edges on the sides in mask (1 north, 2 east, 4 south, 8 west): a band of outer, then a line
    of inner, where the blocker meets the walkable ground."""
    for side in range(4):
        if not mask & (1 << side):
            continue
        for d in range(outer_w + inner_w):
            c = outer if d < outer_w else inner
            for i in range(TILE):
                x, y = [(i, d), (TILE - 1 - d, i), (i, TILE - 1 - d), (d, i)][side]
                tile.put(x, y, c)


# --- pictures standing on the ground ---------------------------------------------------------------

def house(roof, wall=(232, 216, 180)):
    t = Tile()
    t.ellipse(16, 28, 13, 3, (0, 0, 0, 70))
    t.rect(6, 15, 26, 28, wall)
    t.rect(6, 15, 8, 28, shade(wall, -0.2))
    t.rect(13, 20, 19, 28, (110, 74, 44))
    t.rect(9, 18, 12, 21, (120, 170, 210))
    t.rect(21, 18, 24, 21, (120, 170, 210))
    t.poly([(3, 16), (16, 4), (29, 16)], roof)
    t.poly([(16, 4), (29, 16), (24, 16), (16, 8)], shade(roof, -0.25))
    t.rect(21, 5, 24, 11, (150, 120, 100))
    return t


def windmill():
    t = Tile()
    t.ellipse(16, 29, 9, 2.5, (0, 0, 0, 70))
    t.poly([(11, 29), (13, 12), (19, 12), (21, 29)], (236, 228, 210))
    t.poly([(16, 12), (19, 12), (21, 29), (17, 29)], (206, 196, 178))
    t.rect(14, 23, 18, 29, (120, 84, 50))
    t.poly([(11, 13), (16, 7), (21, 13)], (170, 70, 60))
    for a in (0.6, 2.17, 3.74, 5.31):
        x1, y1 = 16 + math.cos(a) * 13, 11 + math.sin(a) * 13
        t.line(16, 11, x1, y1, (120, 90, 60), 2.2)
        t.line(16 + math.cos(a) * 5, 11 + math.sin(a) * 5, x1, y1, (245, 240, 225), 1.6)
    t.disc(16, 11, 1.6, (80, 60, 40))
    return t


def tree(crown=(34, 110, 40)):
    t = Tile()
    t.ellipse(17, 28, 9, 3, (0, 0, 0, 80))
    t.rect(15, 18, 18, 28, (110, 78, 44))
    t.disc(16, 13, 10, shade(crown, -0.25))
    t.disc(15, 12, 9, crown, 0.45)
    t.disc(12, 9, 3, shade(crown, 0.35))
    return t


def dead_tree():
    t = Tile()
    t.ellipse(16, 28, 7, 2, (0, 0, 0, 70))
    c = (96, 80, 66)
    t.line(16, 28, 16, 10, c, 2.5)
    t.line(16, 18, 9, 10, c, 1.6)
    t.line(16, 15, 23, 8, c, 1.6)
    t.line(10, 11, 8, 6, c, 1.0)
    t.line(22, 9, 25, 5, c, 1.0)
    return t


def boulder(base=(150, 146, 140)):
    t = Tile()
    t.ellipse(16, 27, 12, 3.5, (0, 0, 0, 80))
    t.disc(16, 18, 10, shade(base, -0.3))
    t.disc(15, 17, 9, base, 0.5)
    t.line(12, 16, 18, 21, shade(base, -0.45))
    return t


def haystack():
    t = Tile()
    t.ellipse(16, 28, 12, 3, (0, 0, 0, 70))
    t.poly([(5, 28), (9, 12), (16, 6), (23, 12), (27, 28)], (214, 178, 80))
    for i in range(9):
        x = 8 + i * 2
        t.line(x, 27, x + (1 if i % 2 else -1), 13, (176, 140, 56))
    return t


def fence(vertical):
    t = Tile()
    wood, dark = (170, 124, 76), (110, 78, 44)
    if vertical:
        t.rect(14, 0, 17, 32, wood)
        t.rect(17, 0, 18, 32, dark)
        for y in (4, 20):
            t.rect(12, y, 20, y + 6, dark)
            t.rect(12, y, 19, y + 5, wood)
    else:
        for y in (12, 20):
            t.rect(0, y, 32, y + 2, wood)
            t.rect(0, y + 2, 32, y + 3, dark)
        for x in (4, 20):
            t.rect(x, 8, x + 4, 26, dark)
            t.rect(x, 8, x + 3, 25, wood)
    return t


def well():
    t = Tile()
    t.ellipse(16, 28, 11, 3, (0, 0, 0, 70))
    t.ellipse(16, 22, 10, 6, (120, 116, 110))
    t.ellipse(16, 21, 7, 4, (40, 70, 110))
    t.rect(6, 6, 8, 22, (110, 78, 44))
    t.rect(24, 6, 26, 22, (110, 78, 44))
    t.poly([(3, 8), (16, 2), (29, 8)], (160, 70, 60))
    return t


def boat(big):
    t = Tile()
    hull = (132, 88, 52)
    if big:
        t.poly([(2, 18), (30, 18), (26, 27), (6, 27)], hull)
        t.rect(2, 18, 30, 20, shade(hull, 0.25))
        t.rect(15, 2, 17, 18, (90, 64, 40))
        t.poly([(17, 3), (28, 14), (17, 15)], (240, 236, 224))
        t.poly([(15, 5), (6, 14), (15, 15)], (220, 214, 200))
    else:
        t.poly([(5, 15), (27, 15), (23, 22), (9, 22)], hull)
        t.rect(5, 15, 27, 17, shade(hull, 0.3))
        t.line(9, 18, 25, 12, (200, 170, 120), 1.2)
    for x in range(3, 29, 3):
        t.put(x, 28, (220, 240, 250, 180))
    return t


def crates():
    t = Tile()
    t.ellipse(16, 28, 12, 3, (0, 0, 0, 70))
    for x0, y0, s in ((5, 15, 12), (16, 13, 13), (10, 4, 11)):
        t.rect(x0, y0, x0 + s, y0 + s, (178, 132, 78))
        t.rect(x0, y0, x0 + s, y0 + 1, (210, 170, 110))
        t.line(x0, y0, x0 + s - 1, y0 + s - 1, (120, 86, 48))
        t.line(x0 + s - 1, y0, x0, y0 + s - 1, (120, 86, 48))
    return t


def barrel():
    t = Tile()
    t.ellipse(16, 28, 9, 2.5, (0, 0, 0, 70))
    t.ellipse(16, 17, 8, 11, (150, 100, 56))
    t.rect(8, 10, 24, 12, (80, 80, 86))
    t.rect(8, 22, 24, 24, (80, 80, 86))
    t.ellipse(16, 8, 7, 2.5, (178, 128, 76))
    return t


def lantern():
    t = Tile()
    t.ellipse(16, 29, 5, 1.5, (0, 0, 0, 80))
    t.rect(15, 10, 17, 29, (60, 58, 62))
    t.rect(12, 4, 20, 11, (60, 58, 62))
    t.rect(13, 5, 19, 10, (255, 214, 120))
    t.disc(16, 7.5, 6, (255, 230, 150, 60))
    return t


def rails(vertical):
    t = Tile()
    wood, steel = (110, 82, 58), (150, 150, 160)
    for i in range(4):
        c = 2 + i * 8
        if vertical:
            t.rect(8, c, 24, c + 3, wood)
        else:
            t.rect(c, 8, c + 3, 24, wood)
    for o in (10, 21):
        if vertical:
            t.rect(o, 0, o + 2, 32, steel)
        else:
            t.rect(0, o, 32, o + 2, steel)
    return t


def mine_cart():
    t = rails(False)
    t.poly([(7, 10), (25, 10), (22, 22), (10, 22)], (96, 90, 92))
    t.rect(7, 10, 25, 12, (140, 134, 136))
    t.disc(12, 12, 3, (150, 140, 130), 0.5)
    t.disc(18, 11, 3.5, (120, 114, 104), 0.5)
    t.disc(11, 23, 2.2, (40, 38, 40))
    t.disc(21, 23, 2.2, (40, 38, 40))
    return t


def broken_wall(base):
    t = Tile()
    t.ellipse(16, 28, 13, 3, (0, 0, 0, 70))
    for r, (x0, x1) in enumerate(((3, 29), (3, 25), (6, 20), (8, 15))):
        y0 = 26 - r * 6
        for x in range(x0, x1, 8):
            k = (unit(r, x, 171) - 0.5) * 0.3
            t.rect(x, y0 - 5, min(x + 7, x1), y0, shade(base, k))
            t.rect(x, y0 - 5, min(x + 7, x1), y0 - 4, shade(base, k + 0.2))
    return t


def fountain():
    t = Tile()
    t.ellipse(16, 22, 14, 7, (170, 166, 158))
    t.ellipse(16, 21, 11, 5, (90, 150, 200))
    t.rect(15, 8, 17, 21, (180, 176, 168))
    t.ellipse(16, 9, 5, 2, (180, 176, 168))
    for a in range(8):
        ang = math.pi * (1 + a / 7.0)
        t.put(int(16 + math.cos(ang) * 7), int(14 + math.sin(ang) * 5), (200, 230, 250))
    return t


def pedestal(gem):
    t = Tile()
    t.ellipse(16, 28, 9, 2.5, (0, 0, 0, 80))
    t.rect(11, 16, 21, 28, (150, 154, 176))
    t.rect(9, 14, 23, 17, (180, 184, 204))
    t.poly([(16, 3), (21, 10), (16, 14), (11, 10)], gem)
    t.poly([(16, 3), (21, 10), (16, 10)], shade(gem, 0.4))
    return t


def stairs(base):
    t = Tile()
    for i in range(5):
        y = 6 + i * 5
        t.rect(5 - i, y, 27 + i, y + 5, shade(base, 0.25 - i * 0.1))
        t.rect(5 - i, y, 27 + i, y + 1, shade(base, 0.4 - i * 0.1))
    return t


def cactus():
    t = Tile()
    g, d = (72, 148, 76), (44, 104, 52)
    t.ellipse(16, 29, 6, 2, (0, 0, 0, 80))
    t.rect(13, 6, 19, 29, g)
    t.rect(17, 6, 19, 29, d)
    t.rect(6, 12, 9, 21, g)
    t.rect(6, 19, 13, 22, g)
    t.rect(23, 9, 26, 18, g)
    t.rect(19, 16, 26, 19, g)
    t.disc(16, 6, 3, g)
    t.put(16, 3, (240, 120, 160))
    return t


def palm():
    t = Tile()
    t.ellipse(18, 29, 8, 2, (0, 0, 0, 80))
    t.line(17, 29, 14, 10, (140, 100, 60), 2.6)
    for a in (-2.6, -1.9, -1.2, -0.5, 0.3):
        t.line(14, 10, 14 + math.cos(a) * 12, 10 + math.sin(a) * 7 + 4, (50, 140, 60), 2.2)
    t.disc(14, 11, 2, (120, 80, 40))
    return t


def gate_pillar(base):
    t = Tile()
    t.ellipse(16, 29, 10, 2.5, (0, 0, 0, 80))
    t.rect(9, 7, 23, 29, base)
    t.rect(19, 7, 23, 29, shade(base, -0.2))
    t.rect(7, 3, 25, 8, shade(base, 0.2))
    t.poly([(12, 15), (16, 10), (20, 15), (16, 20)], (200, 90, 50))
    return t


def bones():
    t = Tile()
    b = (232, 226, 210)
    t.line(8, 22, 22, 14, b, 2)
    t.disc(7, 22, 1.8, b)
    t.disc(23, 13, 1.8, b)
    t.disc(20, 23, 4, b)
    t.rect(18, 22, 20, 24, (60, 50, 40))
    t.rect(21, 22, 23, 24, (60, 50, 40))
    return t


def ember_rock():
    t = boulder((70, 56, 52))
    t.line(11, 14, 16, 19, (255, 130, 40))
    t.line(16, 19, 20, 15, (255, 180, 60))
    return t


def lava_vent():
    t = Tile()
    t.ellipse(16, 20, 11, 7, (50, 40, 38))
    t.ellipse(16, 19, 6, 3.5, (255, 120, 30))
    t.ellipse(16, 19, 3, 1.5, (255, 220, 120))
    for i in range(5):
        t.disc(12 + i * 2, 12 - (i % 2) * 4, 1.6, (120, 110, 110, 140))
    return t


def anvil():
    t = Tile()
    t.ellipse(16, 28, 11, 3, (0, 0, 0, 80))
    t.rect(12, 18, 20, 27, (70, 70, 78))
    t.poly([(4, 12), (27, 12), (24, 18), (9, 18)], (96, 96, 106))
    t.rect(4, 12, 27, 13, (150, 150, 160))
    t.disc(26, 8, 2, (255, 160, 60))
    return t


def sun_statue():
    t = Tile()
    gold = (230, 180, 60)
    t.ellipse(16, 29, 9, 2.5, (0, 0, 0, 80))
    t.rect(11, 20, 21, 29, (200, 170, 120))
    for a in range(8):
        ang = a * math.pi / 4
        t.line(16, 11, 16 + math.cos(ang) * 9, 11 + math.sin(ang) * 9, gold, 1.6)
    t.disc(16, 11, 5, gold, 0.5)
    return t


def pillar(base, broken=False):
    t = Tile()
    t.ellipse(16, 29, 8, 2.5, (0, 0, 0, 80))
    top = 14 if broken else 4
    t.rect(11, top, 21, 29, base)
    for x in (13, 16, 19):
        t.rect(x, top, x + 1, 29, shade(base, -0.2))
    t.rect(9, 26, 23, 29, shade(base, 0.1))
    if broken:
        t.poly([(11, 14), (15, 11), (18, 14), (21, 12), (21, 15), (11, 15)], base)
    else:
        t.rect(9, 3, 23, 6, shade(base, 0.15))
    return t


def reeds():
    t = Tile()
    for i in range(7):
        x = 8 + i * 2.6
        t.line(x, 28, x + (i % 3 - 1) * 2, 12 + (i % 2) * 4, (90, 130, 60), 1.2)
    for x, y in ((11, 12), (17, 10), (21, 14)):
        t.rect(x, y, x + 2, y + 5, (130, 90, 50))
    return t


def lily():
    t = Tile()
    for x, y, r in ((10, 12, 4), (21, 20, 5), (12, 24, 3)):
        t.disc(x, y, r, (70, 150, 70))
        t.line(x, y, x + r, y, (40, 100, 60))
    t.disc(21, 19, 1.8, (250, 200, 220))
    return t


def sign():
    t = Tile()
    t.ellipse(16, 29, 5, 1.5, (0, 0, 0, 70))
    t.rect(15, 14, 17, 29, (110, 78, 44))
    t.poly([(6, 7), (24, 7), (28, 11), (24, 15), (6, 15)], (180, 134, 84))
    t.line(9, 10, 21, 10, (120, 86, 50))
    t.line(9, 12, 18, 12, (120, 86, 50))
    return t


def tent(cloth):
    t = Tile()
    t.ellipse(16, 28, 13, 3, (0, 0, 0, 70))
    t.poly([(3, 28), (16, 6), (29, 28)], cloth)
    t.poly([(16, 6), (29, 28), (22, 28)], shade(cloth, -0.25))
    t.poly([(13, 28), (16, 18), (19, 28)], (60, 40, 30))
    return t


def campfire():
    t = Tile()
    t.ellipse(16, 24, 8, 3, (90, 80, 74))
    t.poly([(11, 23), (16, 9), (21, 23)], (255, 140, 40))
    t.poly([(13, 23), (16, 14), (19, 23)], (255, 220, 110))
    t.line(9, 25, 23, 21, (110, 78, 44), 2)
    t.line(9, 21, 23, 25, (110, 78, 44), 2)
    return t


def sparkle(c):
    t = Tile()
    for cx, cy, r in ((10, 12, 5), (22, 20, 4), (18, 7, 2.5)):
        t.line(cx - r, cy, cx + r, cy, c)
        t.line(cx, cy - r, cx, cy + r, c)
        t.put(int(cx), int(cy), (255, 255, 255))
    return t


def mushrooms():
    t = Tile()
    for x, y, r, c in ((11, 20, 4, (200, 60, 50)), (20, 23, 3, (220, 150, 60)), (16, 13, 2.5, (200, 60, 50))):
        t.rect(int(x) - 1, int(y), int(x) + 1, int(y) + 4, (236, 226, 204))
        t.disc(x, y, r, c, 0.4)
        t.put(int(x) - 1, int(y) - 1, (255, 255, 255))
    return t


def tuft(c):
    t = Tile()
    for i in range(9):
        x = 10 + i * 1.5
        t.line(x, 24, x + (i - 4) * 0.9, 14 + abs(i - 4), shade(c, (i % 3 - 1) * 0.2), 1.1)
    return t


def pebbles():
    t = Tile()
    for x, y, r in ((10, 14, 2.2), (18, 20, 2.8), (23, 12, 1.6), (13, 23, 1.8)):
        t.disc(x, y, r, (150, 144, 136), 0.5)
    return t


def mist(seed, alpha):
    t = Tile()

    def f(x, y, c):
        k = 0.5 + 0.5 * math.sin(x * 0.2 + math.sin(y * 0.3 + seed) * 1.5 + seed)
        k *= 0.6 + 0.4 * unit(seed, x // 8, y // 8)
        edge = min(x, y, TILE - 1 - x, TILE - 1 - y) / 8.0
        return (232, 236, 240, int(alpha * k * min(1.0, edge)))

    t.each(f)
    return t


def scrub(seed, base, light, dark, bush):
    """Sand with low dry bushes."""
    t = sand(seed, base, light, dark, False)
    for i in range(4):
        x, y = 4 + unit(seed, i, 171) * 24, 4 + unit(seed, i, 172) * 24
        t.disc(x + 0.5, y + 1, 2.6, shade(bush, -0.4))
        t.disc(x, y, 2.4, bush, 0.4)
    return t
