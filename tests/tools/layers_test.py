#!/usr/bin/env python3
"""scripts/check-layers passes on the tree and fails on each kind of include against the layers."""

import os
import subprocess
import sys
import tempfile
import unittest

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(SOURCE_ROOT, "scripts", "check-layers")

# A small tree: one file of each library, every include allowed.
LIST = """\
core ^engine/core/
rules ^data/
rules /[A-Za-z]*Logic$
"""
CLEAN = {
    "src/engine/core/Log.h": "#pragma once\n#include <string>\n",
    "src/engine/ui/Text.h": '#pragma once\n#include "engine/core/Log.h"\n',
    "src/engine/ui/Text.cpp": '#include "engine/ui/Text.h"\n#include <SDL_ttf.h>\n',
    "src/data/PlayerInfo.h": '#pragma once\n#include "engine/core/Log.h"\n',
    "src/home/HomeLogic.h": '#pragma once\n#include "data/PlayerInfo.h"\n',
    "src/home/HomeView.h": '#pragma once\n#include "home/HomeLogic.h"\n#include "engine/ui/Text.h"\n',
    "src/app/main.cpp": '#include "home/HomeView.h"\n',
    "server/Handlers.cpp": '#include "server/Handlers.h"\n#include "home/HomeLogic.h"\n',
    "server/Handlers.h": "#pragma once\n",
}


def run(files, listing=LIST, *extra):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**files, "src/Libraries.txt": listing}.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as stream:
                stream.write(text)
        return subprocess.run([sys.executable, CHECK, "--root", root, *extra], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)


class LayersTest(unittest.TestCase):
    def test_the_repository_keeps_its_layers(self):
        result = subprocess.run([sys.executable, CHECK], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_a_tree_that_keeps_its_layers_passes(self):
        result = run(CLEAN)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_include_against_the_layers_fails_and_is_named(self):
        cases = [
            ("rules to screens", "src/data/PlayerInfo.cpp", '#include "home/HomeView.h"\n',
             "src/data/PlayerInfo.cpp: rules file includes screens header src/home/HomeView.h"),
            ("rules to the engine above its core", "src/home/HomeLogic.cpp", '#include "engine/ui/Text.h"\n',
             "src/home/HomeLogic.cpp: rules file includes engine header src/engine/ui/Text.h"),
            ("rules to SDL", "src/data/Sound.cpp", "#include <SDL_mixer.h>\n",
             "src/data/Sound.cpp: rules file includes <SDL_mixer.h>"),
            ("rules to app", "src/data/Boot.cpp", '#include "app/main.cpp"\n', "rules file includes app header"),
            ("core to the engine", "src/engine/core/Log.cpp", '#include "engine/ui/Text.h"\n',
             "src/engine/core/Log.cpp: core file includes engine header"),
            ("core to SDL", "src/engine/core/Window.cpp", "#include <SDL.h>\n", "core file includes <SDL.h>"),
            ("devserver to screens", "server/Views.cpp", '#include "home/HomeView.h"\n',
             "server/Views.cpp: server file includes screens header"),
        ]
        for name, path, text, message in cases:
            with self.subTest(name):
                result = run({**CLEAN, path: text})
                self.assertNotEqual(result.returncode, 0, result.stdout)
                self.assertIn(message, result.stdout)

    def test_rules_and_screens_including_each_other_is_a_cycle(self):
        result = run({**CLEAN, "src/data/PlayerInfo.cpp": '#include "home/HomeView.h"\n'})
        self.assertIn("include cycle between rules and screens", result.stdout)

    def test_a_new_file_lands_in_screens_unless_the_list_names_it(self):
        files = {**CLEAN, "src/home/HomeBadge.h": "#pragma once\n", "src/home/BadgeLogic.h": "#pragma once\n"}
        listed = run(files, LIST, "--list", "screens").stdout.split()
        self.assertIn("home/HomeBadge.h", listed)
        self.assertNotIn("home/BadgeLogic.h", listed)

    def test_a_line_that_matches_no_file_fails(self):
        result = run(CLEAN, LIST + "rules ^quest/\n")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("src/Libraries.txt:4: '^quest/' (rules) matches no file", result.stdout)

    def test_a_taken_back_file_is_screens(self):
        result = run({**CLEAN, "src/data/ItemIcon.h": '#pragma once\n#include "engine/ui/Text.h"\n'},
                     LIST + "rules -^data/ItemIcon$\n")
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
