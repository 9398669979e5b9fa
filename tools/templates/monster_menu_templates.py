#!/usr/bin/env python3
"""Writes the templates of the monster menu (content/Templates/Monster): the menu itself, its main
menu and the monster list with its scroll grid, count, guide and cost texts and dialog root.
Deterministic; standard library only. Run from anywhere: python3 tools/templates/monster_menu_templates.py
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib

OUT = genlib.out_path("content", "Templates", "Monster")
FRAME = "Test/Sprites/frame"
PAPER = "#e7d8be"
WOOD = "#8a5a3a"
INK = "#2a2030"
GOLD = "#f4b860"


def rect(size=(0, 0), pos=(0, 0), anchor=(0.5, 0.5), anchorMax=None, pivot=(0.5, 0.5)):
    return {"component": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchorMax or anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full():
    return rect(anchor=(0, 0), anchorMax=(1, 1))


def node(name, comps=None, children=None, active=True, r=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["components"] = [r or full()] + (comps or [])
    if children:
        n["children"] = children
    return n


def image(color="#ffffff", sprite=FRAME, raycast=False):
    c = {"component": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
        c["type"] = 1
    return c


def text(t="", size=40, color=INK, align=4):
    return {"component": "Text", "text": t, "fontSize": size, "color": color, "alignment": align,
            "raycastTarget": False}


def label(name, size, pos, t="", fs=40, color=INK, align=4):
    return node(name, [text(t, fs, color, align)], r=rect(size, pos))


def button(name, size, pos, color=GOLD, fs=52):
    return node(name, [image(color, raycast=True), {"component": "Button"}],
                [node("Text", [text("", fs)])], r=rect(size, pos))


def animator(controller="Controllers/UI/View"):
    return {"component": "Animator", "runtimeAnimatorController": controller}


def write(name, root):
    genlib.write_json(os.path.join(OUT, name + ".json"), root)


def component(name, comp):
    write(name, node(name, [comp]))


# --- The menu and its main menu ---

component("MonsterMenu", {"component": "MonsterMenuController"})

MAIN_BUTTONS = ["partyMenuButton", "compositionMenuButton", "evolutionMenuButton", "leaveMenuButton",
                "infoMenuButton"]
write("MainMenuView", node("MainMenuView", [{"component": "CanvasGroup"}, animator()], [
    node("base", [image(PAPER)], r=rect((900, 1200), (0, -40))),
] + [button(name, (760, 170), (0, 400 - i * 210)) for i, name in enumerate(MAIN_BUTTONS)], r=full()))
component("MonsterMainMenu", {"component": "MonsterMainMenuController", "prefView": "Templates/Monster/MainMenuView"})


# --- The monster list ---

write("MonsterListMenuView", node("MonsterListMenuView", [{"component": "CanvasGroup"}, animator()], [
    node("base", [image("#d8c6a4")], r=rect((1040, 1560), (0, -60))),
    node("topBar", [image(WOOD)], [
        label("guideText", (640, 70), (-170, 0), "", 36, "#ffffff", 3),
        label("monsterNumText", (300, 70), (330, 0), "", 40, "#ffffff", 5),
    ], r=rect((1000, 90), (0, 660))),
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
    ], r=rect((1000, 1300), (0, -40))),
    node("costRoot", [image(WOOD)], [label("costText", (400, 70), (0, 0), "", 40, "#ffffff")],
         r=rect((460, 80), (0, -760))),
    node("dialogRoot", [], r=rect((1000, 300), (0, -480))),
], r=full()))
component("MonsterListMenu", {"component": "MonsterListMenuController",
                              "prefView": "Templates/Monster/MonsterListMenuView"})
