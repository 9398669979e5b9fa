#!/usr/bin/env python3
"""The generators, run by scripts/regen into an empty folder, write exactly the committed files."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
REGEN = os.path.join(SOURCE_ROOT, "scripts", "regen")

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(SOURCE_ROOT, "tools"))

import regen  # noqa: E402


def run_regen(out, cwd):
    return subprocess.run([REGEN, "--out", out], cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True)


def files_below(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return found


def same_bytes(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


class RegenTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="regen-test-")
        cls.out = os.path.join(cls.scratch, "out")
        # Started from an unrelated folder: nothing may depend on where it runs.
        cls.first = run_regen(cls.out, cls.scratch)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def test_regenerating_into_an_empty_folder_gives_the_committed_files(self):
        self.assertEqual(self.first.returncode, 0, self.first.stdout)
        written = files_below(self.out)
        self.assertIn(regen.MANIFEST, written)
        missing = sorted(f for f in written if not os.path.isfile(os.path.join(SOURCE_ROOT, f)))
        changed = sorted(f for f in written if f not in missing and
                         not same_bytes(os.path.join(self.out, f), os.path.join(SOURCE_ROOT, f)))
        hint = " (run scripts/regen and commit what it writes)"
        self.assertEqual(missing, [], "generated but not in the tree" + hint)
        self.assertEqual(changed, [], "the tree differs from what the generators write" + hint)

    def test_every_generator_in_tools_is_run(self):
        found = set()
        for folder in ("tools", "tools/templates", "tools/devdata"):
            for name in os.listdir(os.path.join(SOURCE_ROOT, folder)):
                # *lib.py are the libraries the generators share.
                if name.endswith(".py") and not name.endswith("lib.py") and name != "regen.py":
                    found.add(folder + "/" + name)
        self.assertEqual(sorted(found - set(regen.GENERATORS)), [], "generators that scripts/regen does not run")
        self.assertEqual(sorted(set(regen.GENERATORS) - found), [], "listed generators that do not exist")

    def test_a_file_no_generator_writes_any_more_is_removed(self):
        out = os.path.join(self.scratch, "stale")
        shutil.copytree(self.out, out)
        stale = "content/Templates/UI/Renamed.json"
        outside = os.path.join(self.scratch, "outside.txt")
        hand_made = "content/Templates/UI/HandMade.json"
        for relative in (stale, hand_made):
            with open(os.path.join(out, relative), "w") as f:
                f.write("{}\n")
        with open(outside, "w") as f:
            f.write("kept\n")
        with open(os.path.join(out, regen.MANIFEST), "a") as f:
            f.write("/%s linguist-generated generator=tools/make_ui_templates.py\n" % stale)
            f.write("/../outside.txt linguist-generated generator=tools/make_ui_templates.py\n")

        done = run_regen(out, self.scratch)

        self.assertEqual(done.returncode, 0, done.stdout)
        self.assertFalse(os.path.exists(os.path.join(out, stale)), done.stdout)
        self.assertTrue(os.path.exists(os.path.join(out, hand_made)), "a file the list never named is not touched")
        self.assertTrue(os.path.exists(outside), "a name leading outside the folder is not followed")
        self.assertTrue(same_bytes(os.path.join(out, regen.MANIFEST), os.path.join(self.out, regen.MANIFEST)))

    def test_a_generator_cannot_write_outside_its_output_folder(self):
        out = os.path.join(self.scratch, "escape")
        script = ("import genlib; genlib.write_text(genlib.out_path('..', 'escaped.txt'), 'x')")
        done = subprocess.run([sys.executable, "-B", "-c", script, "--out", out], cwd=os.path.join(SOURCE_ROOT, "tools"),
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("outside the output folder", done.stdout)
        self.assertFalse(os.path.exists(os.path.join(self.scratch, "escaped.txt")))


if __name__ == "__main__":
    unittest.main(verbosity=2)
