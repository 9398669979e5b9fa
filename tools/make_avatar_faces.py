#!/usr/bin/env python3
"""Writes the avatar's placeholder face textures (content/Model/Player/face_m and face_f).

A face is white where the skin colour tints it. The model draws the eyes in the eye colour over
two boxes of the face; each face number has its own eyelids, brows and mouth around them, so the
eight choices read as eight faces. A texture holds the face's four expressions as quarters, where
the materials' texture offsets find them (v counted from the bottom): Normal (0, 0) bottom left,
Anger (0.5, 0) bottom right, Sad (0, 0.5) top left, Happy (0.5, 0.5) top right.
"""
import math
import os
import sys

sys.dont_write_bytecode = True

import genlib

SIZE = 64
# Where the model's eye pieces cover the face (columns and rows of the texture).
EYES = ((17, 28), (47, 28))
EYE_HALF_W, EYE_HALF_H = 6, 6
MOUTH = (32, 51)

SKIN = (255, 255, 255, 255)
DARK = (70, 45, 40, 255)
LINE = (110, 70, 60, 255)
INSIDE = (120, 40, 40, 255)
TONGUE = (230, 120, 120, 255)
TEETH = (250, 250, 250, 255)
BLUSH = (245, 185, 185, 255)

# Per face: eyelid (tilt of its outer end, thickness), brow (tilt, height above the eye, thickness),
# mouth kind.
FACES = (
    {"lid": (0, 1), "brow": (0, 9, 2), "mouth": "smile"},
    {"lid": (-3, 2), "brow": (4, 8, 2), "mouth": "flat"},
    {"lid": (3, 1), "brow": (-3, 10, 2), "mouth": "o"},
    {"lid": (0, 3), "brow": (0, 8, 3), "mouth": "grin"},
    {"lid": (1, 2), "brow": (-1, 11, 1), "mouth": "cat"},
    {"lid": (-1, 1), "brow": (1, 12, 1), "mouth": "open"},
    {"lid": (0, 2), "brow": (2, 7, 3), "mouth": "frown"},
    {"lid": (-2, 1), "brow": (0, 9, 2), "mouth": "smirk", "raised": True},
)


class Canvas:
    def __init__(self):
        self.px = [[SKIN] * SIZE for _ in range(SIZE)]

    def put(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c, thick=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1) * 2
        for i in range(steps + 1):
            t = i / steps
            x = round(x0 + (x1 - x0) * t)
            y = round(y0 + (y1 - y0) * t)
            for d in range(thick):
                self.put(x, y + d, c)

    def ellipse(self, cx, cy, rx, ry, c, top_only=False):
        for y in range(SIZE):
            for x in range(SIZE):
                u, v = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
                if u * u + v * v <= 1 and (not top_only or y < cy):
                    self.put(x, y, c)

    def arc(self, cx, cy, rx, ry, c, down=True, thick=2):
        # The lower half of an ellipse (a smile) or the upper half (a frown).
        for i in range(-rx * 4, rx * 4 + 1):
            x = cx + i / 4
            dy = ry * math.sqrt(max(0.0, 1 - (i / (rx * 4)) ** 2))
            y = cy + dy if down else cy - dy
            for d in range(thick):
                self.put(round(x), round(y) + d, c)


def draw_eye(cv, cx, cy, side, lid, female):
    tilt, thick = lid
    top = cy - EYE_HALF_H - 1
    inner, outer = cx - side * (EYE_HALF_W + 1), cx + side * (EYE_HALF_W + 1)
    # The upper lid over the eye, its outer end raised (sharp) or lowered (drooping).
    cv.line(inner, top, outer, top - tilt, DARK, thick)
    cv.line(outer, top - tilt, outer + side, top - tilt + 3, DARK, 1)
    cv.line(inner + side, cy + EYE_HALF_H + 1, outer - side * 2, cy + EYE_HALF_H + 1, LINE)
    if female:
        for k in range(2):
            cv.line(outer - side * k * 2, top - tilt, outer + side * (2 - k), top - tilt - 3, DARK)


def draw_brow(cv, cx, cy, side, brow, raise_by=0):
    tilt, height, thick = brow
    y = cy - EYE_HALF_H - height - raise_by
    # Positive tilt lowers the inner end (a stern look), negative raises it (a worried one).
    cv.line(cx - side * 7, y + tilt, cx + side * 7, y, DARK, thick)


def draw_mouth(cv, kind, lip):
    x, y = MOUTH
    if kind == "smile":
        cv.arc(x, y - 3, 8, 4, lip)
    elif kind == "flat":
        cv.line(x - 6, y, x + 6, y, lip, 2)
    elif kind == "o":
        cv.ellipse(x, y, 4, 4.5, lip)
        cv.ellipse(x, y, 2.4, 3, INSIDE)
    elif kind == "grin":
        # a wide grin showing the teeth
        cv.ellipse(x, y - 3, 11, 7, INSIDE)
        for yy in range(y - 10, y - 3):
            for xx in range(x - 12, x + 13):
                cv.put(xx, yy, SKIN)
        cv.line(x - 10, y - 3, x + 10, y - 3, TEETH, 3)
        cv.line(x - 11, y - 4, x + 11, y - 4, lip)
    elif kind == "cat":
        cv.arc(x - 4, y - 2, 4, 3, lip)
        cv.arc(x + 4, y - 2, 4, 3, lip)
    elif kind == "open":
        # a round open mouth, laughing
        cv.ellipse(x, y, 6, 6, lip)
        cv.ellipse(x, y, 4.5, 4.5, INSIDE)
        cv.ellipse(x, y + 2.5, 3, 2, TONGUE)
    elif kind == "frown":
        cv.arc(x, y + 3, 7, 4, lip, down=False)
    elif kind == "smirk":
        cv.line(x - 7, y, x + 4, y, lip, 2)
        cv.line(x + 4, y, x + 8, y - 4, lip, 2)


# How an expression changes a face: brow tilt added, lid tilt added, mouth replaced.
EXPRESSIONS = {
    "Normal": {},
    "Anger": {"brow": 5, "lid": -2, "mouth": "flat"},
    "Sad": {"brow": -5, "lid": 2, "mouth": "frown"},
    "Happy": {"brow": -1, "mouth": "open"},
}
# Quarters of the texture by expression, as (column, row) with rows from the top.
QUARTERS = {"Normal": (0, 1), "Anger": (1, 1), "Sad": (0, 0), "Happy": (1, 0)}


def expression(spec, name):
    change = EXPRESSIONS[name]
    tilt, thick = spec["lid"]
    brow_tilt, height, brow_thick = spec["brow"]
    return dict(spec, lid=(tilt + change.get("lid", 0), thick),
                brow=(brow_tilt + change.get("brow", 0), height, brow_thick),
                mouth=change.get("mouth", spec["mouth"]))


def quarter(spec, female):
    cv = Canvas()
    for (cx, cy), side in zip(EYES, (-1, 1)):
        draw_eye(cv, cx, cy, side, spec["lid"], female)
        draw_brow(cv, cx, cy, side, spec["brow"], 4 if spec.get("raised") and side > 0 else 0)
    draw_mouth(cv, spec["mouth"], (200, 90, 90, 255) if female else (150, 80, 70, 255))
    if female:
        for cx, _ in EYES:
            cv.ellipse(cx, 41, 4, 2, BLUSH)
    return cv.px


def face(index, female):
    spec = FACES[index % len(FACES)]
    quarters = {QUARTERS[name]: quarter(expression(spec, name), female) for name in EXPRESSIONS}
    return lambda x, y: quarters[(x // SIZE, y // SIZE)][y % SIZE][x % SIZE]


def main():
    root = genlib.out_path("content", "Model", "Player")
    for folder, female in (("face_m", False), ("face_f", True)):
        out = os.path.join(root, folder)
        for i in range(8):
            genlib.write_png(os.path.join(out, "%s%04d.png" % (folder, i)), 2 * SIZE, 2 * SIZE,
                              face(i, female))


if __name__ == "__main__":
    main()
