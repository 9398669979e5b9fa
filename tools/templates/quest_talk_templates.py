#!/usr/bin/env python3
"""Writes the templates of the event talk screen (content/Templates/Quest/Talk): the scroll view of
the talk list, one talk window holder, the window bodies of the five window kinds and the question
window, the skip button and one portrait. Each kind has its own colours so a person can tell them
apart. Deterministic; standard library only.
Run from anywhere: python3 tools/templates/quest_talk_templates.py
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import genlib
import home_window_templates

OUT = genlib.out_path("content", "Templates", "Quest", "Talk")
FRAME = "Test/Sprites/frame"
INK = "#2a2030"
WINDOW_SIZE = (1000, 300)

# Window kinds in type order: name, body colour, rim colour, text colour.
KINDS = [
    ("Default", "#f3ead8", "#8a5a3a", INK),
    ("Narration", "#202838e0", "#a0a8c0", "#ffffff"),
    ("Shout", "#ffe0c8", "#d03020", "#801010"),
    ("Thinking", "#dceefa", "#6090c0", "#203850"),
    ("Heart", "#fde0ee", "#e05090", "#702040"),
]


def rect(size=(0, 0), pos=(0, 0), anchor=(0.5, 0.5), anchorMax=None, pivot=(0.5, 0.5)):
    return home_window_templates.rect(amin=anchor, amax=anchorMax, pivot=pivot, pos=pos, size=size)


def node(name, comps=None, children=None, active=True, r=None):
    return home_window_templates.node(name, [r or rect(anchor=(0, 0), anchorMax=(1, 1))] + (comps or []), children,
                                      None if active else False)


def image(color="#ffffff", sprite=FRAME, raycast=False):
    c = home_window_templates.image(color, sprite)
    c["raycastTarget"] = raycast
    return c


text = home_window_templates.text


def write(name, root):
    genlib.write_json(os.path.join(OUT, name + ".json"), root)


def body(name, fill, rim, ink, extra=None):
    w, h = WINDOW_SIZE
    children = [
        # The pointers towards the three portrait places, above the window's top edge.
        node("Left", [image(rim)], r=rect((44, 36), (-163, 12), (0.5, 1))),
        node("Center", [image(rim)], r=rect((44, 36), (0, 12), (0.5, 1))),
        node("Right", [image(rim)], r=rect((44, 36), (163, 12), (0.5, 1))),
        node("Win", [image(rim)], [
            node("inner", [image(fill)], r=rect((w - 16, h - 16))),
            node("arrow_talk", [image(rim)], active=False, r=rect((36, 28), (-40, 30), (1, 0))),
        ], r=rect((w, h))),
        # The name plate inside the window's top-left corner, the text below it.
        node("Plate", [image(rim)], r=rect((360, 56), (40, -48), (0, 1), pivot=(0, 0.5))),
        node("Text_name", [text("", 34, "#ffffff", 4)], r=rect((360, 56), (40, -48), (0, 1), pivot=(0, 0.5))),
        node("Text_00", [text("", 40, ink, 0)], r=rect((w - 80, h - 120), (0, -45))),
    ] + (extra or [])
    return node(name, [{"component": "CanvasGroup"}], children, r=rect((w, h)))


def answer(name, caption_colour, pos):
    return node(name, [image(caption_colour, raycast=True), {"component": "Button"}],
                [node("Text_btn", [text("", 40, INK, 4)])], r=rect((300, 96), pos, (0.5, 0)))


def main():
    write("TalkScroll", node("TalkScroll", [
        {"component": "ScrollRect", "content": "viewport/content", "viewport": "viewport", "horizontal": False,
         "movementType": 2, "inertia": False}], [
        node("viewport", [image("#ffffff", None, raycast=True), {"component": "Mask", "showMaskGraphic": False}], [
            node("content", [{"component": "VerticalLayoutGroup", "spacing": 40,
                              "padding": {"left": 0, "right": 0, "top": 40, "bottom": 40},
                              "childAlignment": 1},
                             {"component": "ContentSizeFitter", "verticalFit": 2}],
                 r=rect((0, 0), (0, 0), (0, 1), (1, 1), (0.5, 1)))])],
        r=rect((0, 0), (0, 0), (0, 0), (1, 0.42))))
    write("TalkWindow", node("TalkWindow", [], r=rect((WINDOW_SIZE[0], WINDOW_SIZE[1] + 40))))
    for name, fill, rim, ink in KINDS:
        write("TalkWindow" + name, body("Window" + name, fill, rim, ink))
    fill, rim, ink = KINDS[0][1:]
    write("TalkWindowChoice", body("WindowChoice", fill, rim, ink, [
        answer("btn_yes", "#f4b860", (-180, 64)), answer("btn_no", "#c8c0b8", (180, 64))]))
    write("TalkSkipButton", node("TalkSkipButton", [image("#4a4064c0", raycast=True), {"component": "Button"}],
                                 [node("Text_btn", [text("SKIP", 36, "#ffffff", 4)])],
                                 r=rect((200, 80), (-130, -70), (1, 1))))
    write("TalkCharaImage", node("TalkCharaImage", [image("#ffffff", None)], r=rect((512, 512))))


if __name__ == "__main__":
    main()
