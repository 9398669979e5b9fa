#!/usr/bin/env python3
"""Writes the templates of the monster menu (content/Templates/Monster): the menu itself, its main
menu and the monster list with its scroll grid, count, guide and cost texts and dialog root.
Deterministic; standard library only. Run from anywhere: python3 tools/templates/monster_menu_templates.py
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import uilib
from uilib import rect, full, node, image, text, animator, FRAME, INK, GOLD

FOLDER = uilib.Folder("content", "Templates", "Monster")
write = FOLDER.write
component = FOLDER.component

PAPER = "#e7d8be"
WOOD = "#8a5a3a"


def label(name, size, pos, t="", fs=40, color=INK, align=4):
    return node(name, [text(t, fs, color, align)], r=rect(size, pos))


def button(name, size, pos, color=GOLD, fs=52):
    return node(name, [image(color, raycast=True), {"component": "Button"}],
                [node("Text", [text("", fs)])], r=rect(size, pos))


# --- The menu and its main menu ---

component("MonsterMenu", {"component": "MonsterMenuController"})

MAIN_BUTTONS = ["partyMenuButton", "compositionMenuButton", "evolutionMenuButton", "leaveMenuButton",
                "infoMenuButton"]
write("MainMenuView", node("MainMenuView", [{"component": "CanvasGroup"}, animator()], [
    node("base", [image(PAPER)], r=rect((900, 1200), (0, -40))),
] + [button(name, (760, 170), (0, 400 - i * 210)) for i, name in enumerate(MAIN_BUTTONS)], r=full()))
component("MonsterMainMenu", {"component": "MonsterMainMenuController", "prefView": "Templates/Monster/MainMenuView"})


# --- The monster list ---

# Home draws its top view (header and currency strip, 330 from the top) and its bottom bar (250
# from the bottom) over the menus, so everything the list shows lies between y 630 and -710.
write("MonsterListMenuView", node("MonsterListMenuView", [{"component": "CanvasGroup"}, animator()], [
    node("base", [image("#d8c6a4")], r=rect((1040, 1330), (0, -40))),
    node("topBar", [image(WOOD)], [
        # Room for the longest guide (eighteen glyphs) on one line, left of the count.
        label("guideText", (680, 70), (-140, 0), "", 36, "#ffffff", 3),
        label("monsterNumText", (300, 70), (330, 0), "", 40, "#ffffff", 5),
    ], r=rect((1000, 90), (0, 570))),
    node("scroll", [image("#ffffff", None, True), {"component": "ScrollRect", "content": "scroll/viewport/content",
                                                   "viewport": "scroll/viewport", "horizontal": False,
                                                   "movementType": 2}], [
        node("viewport", [image("#ffffff", None), {"component": "Mask", "showMaskGraphic": False}], [
            node("content", [{"component": "GridLayoutGroup", "cellSize": [200, 200], "spacing": [36, 24],
                              "padding": {"left": 24, "right": 24, "top": 24, "bottom": 24},
                              "constraint": 1, "constraintCount": 4, "childAlignment": 1},
                             {"component": "ContentSizeFitter", "verticalFit": 2}],
                 r=rect((1000, 0), (0, 0), (0, 1), (1, 1), (0.5, 1))),
        ]),
    ], r=rect((1000, 1120), (0, -45))),
    node("costRoot", [image(WOOD)], [label("costText", (400, 70), (0, 0), "", 40, "#ffffff")],
         r=rect((460, 80), (0, -655))),
    node("dialogRoot", [], r=rect((1000, 300), (0, -480))),
], r=full()))
component("MonsterListMenu", {"component": "MonsterListMenuController",
                              "prefView": "Templates/Monster/MonsterListMenuView"})
