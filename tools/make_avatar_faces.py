#!/usr/bin/env python3
"""Writes the avatar's placeholder face textures (content/Model/Player/face_m and face_f).

A face is white where the skin colour tints it; brows and mouth are drawn in dark tones and
differ per face number, so every choice shows.
"""
import os
import sys

sys.dont_write_bytecode = True

import genlib


def face(index, female):
    dark = (70, 45, 40, 255)
    lip = (200, 90, 90, 255) if female else (150, 80, 70, 255)
    brow_tilt = (index % 4) - 1
    mouth_width = 4 + (index % 3) * 2
    smile = index % 2 == 0

    def pixel(x, y):
        # 32 x 32, rows from the top; the eyes are drawn by the model over rows 11 to 15.
        for cx in (9, 22):
            if 7 <= y <= 8 and abs(x - cx) <= 3 and (y - 7) == (1 if (x - cx) * brow_tilt > 0 else 0):
                return dark
        mid = 16
        if abs(x - mid) <= mouth_width // 2:
            dy = 23 + (1 if smile and abs(x - mid) < mouth_width // 2 else 0)
            if y == dy:
                return lip
        if female and y == 19 and x in (8, 23):
            return (240, 170, 170, 255)
        return (255, 255, 255, 255)

    return pixel


def main():
    root = genlib.out_path("content", "Model", "Player")
    for folder, female in (("face_m", False), ("face_f", True)):
        out = os.path.join(root, folder)
        for i in range(8):
            genlib.write_png(os.path.join(out, "%s%04d.png" % (folder, i)), 32, 32, face(i, female))


if __name__ == "__main__":
    main()
