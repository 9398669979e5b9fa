#!/usr/bin/env python3
"""The committed demo quest maps open as Tiled opens them and stay playable: every tile set file and
picture they name is there at the size it states, every cell value belongs to a tile set, and every
object and every cell an event script warps to is walkable and reached from the player's cell."""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TMX_DIR = os.path.join(SOURCE_ROOT, "devdata", "maps", "Tmx")
EVENT_DIR = os.path.join(SOURCE_ROOT, "devdata", "maps", "Event")
ROCK = 8  # the terrain index of "collide" that nothing walks on


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise AssertionError("%s is not a PNG" % path)
    return struct.unpack(">II", head[16:24])


def cells(layer):
    text = layer.find("data").text
    return [int(v) for v in re.split(r"[\s,]+", text.strip()) if v]


class DemoMap:
    def __init__(self, path):
        self.path = path
        self.root = ET.parse(path).getroot()
        self.width, self.height = int(self.root.get("width")), int(self.root.get("height"))
        self.tile = int(self.root.get("tileheight"))
        self.tilesets = []  # (first gid, tile count, name, tsx path)
        for ts in self.root.findall("tileset"):
            tsx = os.path.normpath(os.path.join(os.path.dirname(path), ts.get("source")))
            root = ET.parse(tsx).getroot()
            self.tilesets.append((int(ts.get("firstgid")), int(root.get("tilecount")), root.get("name"), tsx, root))
        self.layers = {l.get("name"): cells(l) for l in self.root.findall("layer")}
        self.objects = {}
        for obj in self.root.iter("object"):
            # A tile object's y is the bottom of its cell; rows count from the top.
            self.objects[obj.get("name")] = (int(obj.get("x")) // self.tile, int(obj.get("y")) // self.tile - 1)

    def first_gid(self, name):
        return next(first for first, _, n, _, _ in self.tilesets if n == name)

    def walkable(self):
        collide, first = self.layers["__Collision"], self.first_gid("collide")
        # Cells as (column, row from the top): the CSV starts with the top row.
        return {(i % self.width, i // self.width) for i, v in enumerate(collide)
                if v and (v & 0x1FFFFFFF) - first != ROCK}


def reached(walkable, start):
    seen, todo = {start}, [start]
    while todo:
        x, y = todo.pop()
        for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if n in walkable and n not in seen:
                seen.add(n)
                todo.append(n)
    return seen


def demo_maps():
    names = sorted(n for n in os.listdir(TMX_DIR) if n.endswith("_quest.tmx"))
    return [(n[:4], DemoMap(os.path.join(TMX_DIR, n))) for n in names]


class DemoMapsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.maps = demo_maps()

    def test_every_map_opens_with_its_tile_sets_and_pictures(self):
        self.assertGreaterEqual(len(self.maps), 58)
        for script, m in self.maps:
            with self.subTest(script=script):
                for first, count, name, tsx, root in m.tilesets:
                    image = root.find("image")
                    picture = os.path.normpath(os.path.join(os.path.dirname(tsx), image.get("source")))
                    self.assertTrue(os.path.isfile(picture), picture)
                    w, h = png_size(picture)
                    self.assertEqual((w, h), (int(image.get("width")), int(image.get("height"))), picture)
                    columns, tile = int(root.get("columns")), int(root.get("tilewidth"))
                    self.assertEqual(count, columns * (h // tile), tsx)
                    self.assertEqual(w, columns * tile, tsx)
                ranges = sorted((first, first + count) for first, count, _, _, _ in m.tilesets)
                for name, values in m.layers.items():
                    self.assertEqual(len(values), m.width * m.height, name)
                    for v in set(values):
                        gid = v & 0x1FFFFFFF
                        self.assertTrue(gid == 0 or any(a <= gid < b for a, b in ranges), "%s holds %d" % (name, v))
                self.assertIn("Terrain00", m.layers)

    def test_every_object_and_warp_cell_is_walkable_and_reached_from_the_player(self):
        for script, m in self.maps:
            with self.subTest(script=script):
                walkable = m.walkable()
                start = m.objects["Player"]
                self.assertIn(start, walkable)
                reach = {(x, y) for x, y in reached(walkable, start)}
                for name, cell in m.objects.items():
                    self.assertIn(cell, reach, name)
                esx = os.path.join(EVENT_DIR, script, "event%s.esx" % script)
                if not os.path.isfile(esx):
                    continue
                for cmd in ET.parse(esx).getroot().iter("cmd"):
                    if cmd.get("type") == "warp":
                        column, row = (int(p.text) for p in cmd.findall("p"))
                        self.assertIn((column, row), reach, "warp to %d, %d" % (column, row))

    @unittest.skipUnless(shutil.which("tmxrasterizer"), "Tiled's tmxrasterizer is not installed (scripts/setup)")
    def test_tileds_own_rasterizer_draws_every_map_whole(self):
        scale = 0.25
        with tempfile.TemporaryDirectory(prefix="tiled-") as scratch:
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=scratch)
            for script, m in self.maps:
                with self.subTest(script=script):
                    out = os.path.join(scratch, script + ".png")
                    done = subprocess.run(["tmxrasterizer", "--scale", str(scale), m.path, out], env=env,
                                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=120)
                    self.assertEqual(done.returncode, 0, done.stdout)
                    self.assertEqual(png_size(out), (int(m.width * m.tile * scale), int(m.height * m.tile * scale)))


if __name__ == "__main__":
    unittest.main()
