#!/usr/bin/env python3
"""Runs every generator of the committed content and devdata, in order, into one folder that
stands for the repository root (this checkout unless --out DIR is given), then lists each file
they wrote, with its generator, in that folder's .gitattributes. A file that the previous list
names and no generator writes any more is removed. Standard library only.

    scripts/regen              # regenerate this checkout
    scripts/regen --out DIR    # the same files below DIR, the checkout untouched
"""

import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True

import genlib

# In the order they run: later ones read what earlier ones wrote (the battle masters read the
# monsters, the new player's record reads the monster, item and player masters).
GENERATORS = [
    "tools/make_ui_test_sprites.py",
    "tools/make_ui_icon_sprites.py",
    "tools/make_ui_templates.py",
    "tools/make_battle_hud_content.py",
    "tools/make_avatar_faces.py",
    "tools/make_quest_maps.py",
    "tools/make_quest_events.py",
    "tools/templates/home_templates.py",
    "tools/templates/home_window_templates.py",
    "tools/templates/account_templates.py",
    "tools/templates/quest_object_templates.py",
    "tools/templates/quest_hud_templates.py",
    "tools/templates/quest_talk_templates.py",
    "tools/templates/monster_party_templates.py",
    "tools/templates/monster_composition_templates.py",
    "tools/templates/monster_evolution_templates.py",
    "tools/templates/quest_result_templates.py",
    "tools/templates/monster_menu_templates.py",
    "tools/templates/quest_select_templates.py",
    "tools/templates/shop_templates.py",
    "tools/templates/payment_templates.py",
    "tools/templates/farm_templates.py",
    "tools/templates/social_templates.py",
    "tools/templates/arena_templates.py",
    "tools/templates/raid_templates.py",
    "tools/templates/summon_templates.py",
    "tools/templates/debug_templates.py",
    "tools/devdata/monster_master.py",
    "tools/devdata/item_master.py",
    "tools/devdata/player_master.py",
    "tools/devdata/master_sets.py",
    "tools/devdata/quest_master.py",
    "tools/devdata/pay_service_master.py",
    "tools/devdata/tutorial_master.py",
    "tools/devdata/battle_master.py",
    "tools/devdata/new_player.py",
]

MANIFEST = ".gitattributes"
MANIFEST_HEADER = """\
# Written by scripts/regen: every generated file, marked as generated, with the generator that
# writes it (git check-attr generator -- FILE). Edit the generator and run scripts/regen; never
# edit these files, nor this list, by hand.
"""
GENERATOR_ATTRIBUTE = "generator="


def run_generator(generator, root):
    """Runs one generator into root; returns the files it wrote, relative to root."""
    with tempfile.NamedTemporaryFile("r", encoding="utf-8", prefix="regen-", suffix=".txt") as log:
        env = dict(os.environ, **{genlib.WRITTEN_LOG_VARIABLE: log.name})
        done = subprocess.run([sys.executable, "-B", genlib.source_path(generator), "--out", root], env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if done.returncode != 0:
            sys.stderr.write(done.stdout)
            raise SystemExit("regen: %s failed (exit %d)" % (generator, done.returncode))
        return {line.strip() for line in log if line.strip()}


def read_manifest(path):
    """The files the list at path names; none when there is no list."""
    if not os.path.exists(path):
        return set()
    files = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if fields and not line.startswith("#") and any(a.startswith(GENERATOR_ATTRIBUTE) for a in fields[1:]):
                files.add(fields[0].lstrip("/"))
    return files


def manifest_text(owners):
    lines = [MANIFEST_HEADER]
    for relative in sorted(owners):
        lines.append("/%s linguist-generated %s%s\n" % (relative, GENERATOR_ATTRIBUTE, owners[relative]))
    return "".join(lines)


def inside(root, relative):
    real_root = os.path.realpath(root)
    path = os.path.realpath(os.path.join(real_root, relative))
    return path.startswith(real_root + os.sep)


def regenerate(root):
    os.makedirs(root, exist_ok=True)
    previous = read_manifest(os.path.join(root, MANIFEST))
    owners = {}
    for generator in GENERATORS:
        for relative in run_generator(generator, root):
            if any(c.isspace() for c in relative):
                raise SystemExit("regen: %s wrote %r: a generated file's name has no spaces" % (generator, relative))
            if owners.get(relative, generator) != generator:
                raise SystemExit("regen: %s is written by both %s and %s" % (relative, owners[relative], generator))
            owners[relative] = generator
    for relative in sorted(previous - owners.keys()):
        # The list is a file in the tree: a name in it that leads outside the root is not ours.
        if not inside(root, relative):
            print("regen: left alone: %s is outside %s" % (relative, root), file=sys.stderr)
        elif os.path.isfile(os.path.join(root, relative)):
            os.remove(os.path.join(root, relative))
            print("regen: removed %s (no generator writes it any more)" % relative)
    genlib.write_text(os.path.join(root, MANIFEST), manifest_text(owners))
    return owners


def main():
    root = genlib.out_root(__doc__.split("\n\n")[0])
    owners = regenerate(root)
    print("regen: %d files from %d generators in %s" % (len(owners), len(GENERATORS), root))


if __name__ == "__main__":
    main()
