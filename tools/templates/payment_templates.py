#!/usr/bin/env python3
"""Writes the templates of the real-money store (content/Templates/Payment): the store screen and
its product plate, the legal notice button, the birthday gate and its input form.
Deterministic; standard library only. Run from anywhere: python3 tools/templates/payment_templates.py
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib
import uilib
from uilib import rect, full, node, image, text, label, FRAME, INK, GOLD

FOLDER = uilib.Folder("content", "Templates", "Payment")
write = FOLDER.write

PAPER = "#e7d8be"
ROW = "#f3ead8"
SUB = "#5a4a3a"
GREY = "#c8c0b8"
RED = "#c0392b"
FIELD = "#ffffff"


# --- The store screen: the code adds its controller; the frame is the shops' list view ---

write("RealStoreUI", node("RealStoreUI"))

# --- One product: name, description and the store's price beside the stone icon ---

write("RealStorePlate", node("RealStorePlate", [image(ROW, raycast=True), {"component": "Button"},
                                                {"component": "RealStoreItemUI", "button": "", "nameText": "name",
                                                 "descriptionText": "description", "priceText": "price",
                                                 "iconNode": "icon", "saleMarkObject": "sale"}], [
    node("icon", [image("#ffffff", None)], r=rect((130, 130), (100, 0), (0, 0.5)), active=False),
    label("name", (520, 70), (-60, 50), "", 46, INK, 3),
    label("description", (520, 80), (-60, -40), "", 30, SUB, 3),
    label("price", (280, 80), (-170, 0), "", 48, "#8a3a2a", 5, (1, 0.5)),
    node("sale", [image(RED)], [label("Text", (120, 50), (0, 0), "SALE", 30, "#ffffff")],
         r=rect((130, 56), (70, -30), (0, 1)), active=False),
], r=rect((1000, 220), (0, 0), (0, 1), pivot=(0, 1))))

# --- The legal notice button, under the list ---

write("RealStoreTokusyou", node("RealStoreTokusyou", [], [
    node("btn", [image(GREY, raycast=True), {"component": "Button"}],
         [label("Text_btn", (640, 80), (0, 0), "特定商取引法に基づく表記", 36, INK)]),
], r=rect((680, 96), (0, 70), (0.5, 0))))

# --- The birthday gate and its form: a dimmed background and the window with the two fields ---

write("RStoreBirthday", node("RStoreBirthday"))
write("BirthDayUI", node("BirthDayUI"))
write("BirthDayBG", node("BirthDayBG", [image("#000000a0", None, True)]))


def field(name, pos):
    return node(name, [image(FIELD, raycast=True), {"component": "Button"}], [
        label("Placeholder", (220, 80), (0, 0), "", 48, GREY),
        label("Text", (220, 80), (0, 0), "", 48, INK),
    ], r=rect((240, 100), pos))


def button(name, pos, color):
    return node(name, [image(color, raycast=True), {"component": "Button"}],
                [label("Text_btn", (300, 90), (0, 0), "", 44, INK)], r=rect((340, 110), pos, (0.5, 0)))


write("BirthDayWindow", node("BirthDayWindow", [image(PAPER, raycast=True),
                                                {"component": "BirthDayView", "titleText": "title",
                                                 "messageText": "message", "yesButton": "btn_yes",
                                                 "yesText": "btn_yes/Text_btn", "noButton": "btn_no",
                                                 "noText": "btn_no/Text_btn"}], [
    label("title", (860, 90), (0, -70), "", 52, INK, anchor=(0.5, 1)),
    label("message", (820, 200), (0, -210), "", 36, SUB, 0, (0.5, 1)),
    label("Text_03", (120, 80), (-360, 20), "", 40, INK),
    field("InputField", (-160, 20)),
    label("Text_04", (80, 80), (0, 20), "", 44, INK),
    field("InputField2", (160, 20)),
    label("Text_05", (80, 80), (320, 20), "", 44, INK),
    button("btn_no", (-200, 60), GREY),
    button("btn_yes", (200, 60), GOLD),
], r=rect((940, 720))))
