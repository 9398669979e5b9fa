#!/usr/bin/env python3
"""Writes the small pictures the UI golden-frame templates use (content/Test/Sprites)."""
import os
import sys

sys.dont_write_bytecode = True

import genlib


def frame(x, y):
    # A 24 x 24 panel: dark 3-pixel rim, lighter 5-pixel band, plain centre.
    d = min(x, y, 23 - x, 23 - y)
    if d < 3:
        return (40, 50, 90, 255)
    if d < 8:
        return (120, 150, 210, 255)
    return (235, 240, 250, 255)


def checker(x, y):
    return (230, 80, 60, 255) if (x // 4 + y // 4) % 2 == 0 else (250, 220, 80, 255)


def disc(x, y):
    dx, dy = x - 7.5, y - 7.5
    inside = dx * dx + dy * dy <= 7.5 * 7.5
    return (60, 200, 120, 255) if inside else (0, 0, 0, 0)


if __name__ == "__main__":
    out = genlib.out_path("content", "Test", "Sprites")
    genlib.write_png(os.path.join(out, "frame.png"), 24, 24, frame)
    genlib.write_png(os.path.join(out, "checker.png"), 16, 16, checker)
    genlib.write_png(os.path.join(out, "disc.png"), 16, 16, disc)
    genlib.write_text(os.path.join(out, "frame.sprite.json"), '{"border": [8, 8, 8, 8]}\n')
