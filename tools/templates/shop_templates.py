#!/usr/bin/env python3
"""Writes the templates of the shops (content/Templates/Shop): the shop menu and its selection
plates, the product list view, the gold and stone shop screen with its plate and count window,
the ring shop and item exchange rows and the exchange quantity window.
Deterministic; standard library only. Run from anywhere: python3 tools/templates/shop_templates.py
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import uilib
from uilib import rect, full, node, image, text, label, FRAME, INK, GOLD

FOLDER = uilib.Folder("content", "Templates", "Shop")
write = FOLDER.write

PAPER = "#e7d8be"
ROW = "#f3ead8"
WOOD = "#8a5a3a"
SUB = "#5a4a3a"
GREY = "#c8c0b8"
RED = "#c0392b"


def button(name, size, pos, caption="", color=GOLD, fs=44, anchor=(0.5, 0.5), active=True):
    return node(name, [], [node("btn", [image(color, raycast=True), {"component": "Button"}],
                                [node("Text_btn", [text(caption, fs)])])], r=rect(size, pos, anchor), active=active)


def icon_node(name, size, pos, anchor=(0.5, 0.5)):
    return node(name, [], r=rect(size, pos, anchor))


def root(name, comps=None, children=None):
    write(name, node(name, comps, children))


# --- The list view every shop screen shows its rows in ---

write("ShopListView", node("ShopListView", [{"component": "ShopListView", "scrollRect": "scroll",
                                             "infoPlateTopY": 20, "infoPlateInterval": 240,
                                             "emptyRoot": "empty"}], [
    node("base", [image("#d8c6a4")], r=rect((1040, 1460), (0, -110))),
    node("scroll", [image("#ffffff", None, True),
                    {"component": "ScrollRect", "content": "scroll/viewport/content", "viewport": "scroll/viewport",
                     "horizontal": False, "movementType": 2},
                    {"component": "ScrollRectSeparator"}], [
        node("viewport", [image("#ffffff", None), {"component": "Mask", "showMaskGraphic": False}], [
            node("content", [], r=rect((0, 0), (0, 0), (0, 1), (0, 1), (0, 0))),
        ]),
    ], r=rect((1000, 1420), (0, -110))),
    label("empty", (900, 120), (0, 0), "", 44, SUB, active=False),
], r=full()))

# Screens whose controllers the code adds to their object.
for name in ("ShopMenu", "ItemShopMng", "ItemStoreUI", "RingShop", "ItemExchange"):
    root(name)

# --- The selection screen ---

write("ShopSelect", node("ShopSelect", [{"component": "ShopSelectController"}]))
write("ShopSelectPlate", node("ShopSelectPlate", [{"component": "ShopSelectPlateViewController"}],
                              r=rect((1000, 220), (0, 0), (0, 1), pivot=(0, 1))))
write("ShopSelectPlateView", node("ShopSelectPlateView", [{"component": "ShopSelectPlateView", "animator": None,
                                                           "shopNameText": "btn/name", "selectButton": "btn",
                                                           "icon": "btn/icon"}], [
    node("btn", [image(ROW, raycast=True), {"component": "Button"}], [
        node("icon", [image("#ffffff", None)], r=rect((150, 150), (110, 0), (0, 0.5))),
        label("name", (640, 120), (80, 0), "", 56, INK, 3),
    ], r=rect((940, 200))),
]))

# --- The gold and stone shop plate ---

write("ItemStorePlate", node("ItemStorePlate", [image(ROW, raycast=True), {"component": "Button"},
                                                {"component": "RealStoreItemUI", "button": "", "nameText": "name",
                                                 "descriptionText": "description", "priceText": "price",
                                                 "limitText": "limit", "timeText": "time", "iconNode": "icon",
                                                 "soldOutObject": "soldout", "saleMarkObject": "sale",
                                                 "priceIcon": "icon_price"}], [
    icon_node("icon", (150, 150), (100, 0), (0, 0.5)),
    label("name", (560, 70), (-30, 50), "", 44, INK, 3),
    label("description", (560, 90), (-30, -40), "", 30, SUB, 0, active=False),
    label("price", (300, 70), (-230, -50), "", 44, "#8a3a2a", 5, (1, 0.5)),
    # The stone icon; the gold shop's plates change it for the gold one.
    node("icon_price", [image("#ffffff", "UI/Icons/pay_0", sliced=False)], r=rect((56, 56), (-45, -50), (1, 0.5))),
    label("limit", (260, 60), (-180, 50), "", 34, SUB, 5, (1, 0.5)),
    label("time", (400, 50), (-230, -95), "", 28, SUB, 5, (1, 0.5)),
    node("sale", [image(RED)], [label("Text", (120, 50), (0, 0), "SALE", 30, "#ffffff")],
         r=rect((130, 56), (70, -30), (0, 1)), active=False),
    node("soldout", [image("#00000080", None)], [label("Text", (500, 100), (0, 0), "SOLD OUT", 60, "#ffffff")],
         active=False),
], r=rect((1000, 220), (0, 0), (0, 1), pivot=(0, 1))))

# --- The multi-buy window: a common window whose buttons report "minus", "plus", "close", "sale" ---

buy = node("ItemBuyLayout", [], [
    node("base", [image(PAPER)]),
    label("Text_name", (800, 80), (0, -60), "", 48, INK, anchor=(0.5, 1)),
    label("Text_no2", (300, 60), (-200, -150), "", 36, SUB, anchor=(0.5, 1)),
    label("Text_no", (300, 60), (150, -150), "", 40, INK, anchor=(0.5, 1)),
    node("icon_j_have", [image("#ffffff", None)], r=rect((56, 56), (-380, -220), (0.5, 1))),
    label("Text_j_have01", (300, 60), (-200, -220), "所持", 36, SUB, anchor=(0.5, 1)),
    label("Text_j_have02", (300, 60), (150, -220), "", 40, INK, anchor=(0.5, 1)),
    label("Text_use2", (300, 60), (-200, -310), "", 36, SUB, anchor=(0.5, 1)),
    label("Text_use", (200, 70), (120, -310), "", 48, INK, anchor=(0.5, 1)),
    button("btn_minus", (90, 90), (-20, -310), "－", anchor=(0.5, 1), fs=48),
    button("btn_plus", (90, 90), (260, -310), "＋", anchor=(0.5, 1), fs=48),
    node("icon_j", [image("#ffffff", None)], r=rect((56, 56), (-120, -420), (0.5, 1))),
    label("Text_j", (600, 70), (0, -420), "", 48, "#8a3a2a", anchor=(0.5, 1)),
    button("btn_close", (340, 110), (-200, 90), "", GREY, anchor=(0.5, 0)),
    button("btn_01", (340, 110), (200, 90), "", anchor=(0.5, 0)),
], r=rect((900, 760)))
write("ItemBuyLayout", buy)
write("ItemBuyWindow", node("ItemBuyWindow", [
    {"component": "CanvasGroup"},
    {"component": "Animator", "runtimeAnimatorController": "Controllers/UI/Window"},
    {"component": "UIPopupWindowCloser", "stateNameClose": "window_out"},
    {"component": "UISetup_Button", "pairs": [{"path": "btn_close/btn", "value": "close"},
                                              {"path": "btn_01/btn", "value": "sale"},
                                              {"path": "btn_minus/btn", "value": "minus"},
                                              {"path": "btn_plus/btn", "value": "plus"}]},
    {"component": "UISetup_Text", "pairs": [{"path": "btn_close/btn/Text_btn", "value": "CommonClose"}]},
    {"component": "UISetupObject", "prefUI": "Templates/Shop/ItemBuyLayout"},
]))

# --- The ring shop and item exchange row ---

ROW_PARTS = {"component": "ItemShopListView", "animator": None, "selectButton": "row", "titleText": "row/title",
             "titleNumText": "row/titleNum", "descriptionText": "row/description", "iconNumText": "row/iconNum",
             "priceObject": "row/price", "priceText": "row/price/text", "priceIcon": "row/price/icon",
             "stockObject": "row/stock", "stockText": "row/stock/text", "outofStockObject": "row/outofstock",
             "outofStockText": "row/outofstock/text", "timeLimitObject": "row/time", "timeLimitText": "row/time/text",
             "itemIconNodeObject": "row/iconNode", "itemIconView": "row/iconView", "descButtonObject": "row/desc",
             "descButtonButton": "row/desc/btn", "descButtonText": "row/desc/btn/Text_btn",
             "descButtonPriceText": "row/desc/btn/price", "descButtonPriceIcon": "row/desc/btn/icon",
             "newMarkObject": "row/new", "saleMarkObject": "row/sale"}
write("ItemShopListView", node("ItemShopListView", [ROW_PARTS], [
    node("row", [image(ROW, raycast=True), {"component": "Button"}], [
        icon_node("iconNode", (150, 150), (100, 0), (0, 0.5)),
        node("iconView", [image("#ffffff", None)], r=rect((150, 150), (100, 0), (0, 0.5))),
        label("title", (520, 70), (-50, 50), "", 42, INK, 3),
        label("titleNum", (120, 60), (260, 50), "", 36, INK, 5, active=False),
        label("description", (520, 90), (-50, -40), "", 30, SUB, 0),
        label("iconNum", (120, 50), (100, -70), "", 30, INK, 5, (0, 0.5)),
        node("price", [], [label("text", (220, 70), (20, 0), "", 42, "#8a3a2a", 5),
                           node("icon", [image("#ffffff", None)], r=rect((60, 60), (-120, 0)))],
             r=rect((300, 80), (-170, -45), (1, 0.5))),
        node("stock", [], [label("text", (240, 56), (0, 0), "", 34, SUB, 5)], r=rect((260, 60), (-150, 50), (1, 0.5))),
        node("outofstock", [image(RED)], [label("text", (220, 56), (0, 0), "", 34, "#ffffff")],
             r=rect((240, 64), (-150, 50), (1, 0.5))),
        node("time", [], [label("text", (380, 50), (0, 0), "", 28, SUB, 3)], r=rect((400, 50), (-30, -80))),
        node("desc", [], [node("btn", [image(GOLD, raycast=True), {"component": "Button"}], [
            label("Text_btn", (200, 50), (0, 25), "", 34, INK),
            label("price", (150, 50), (20, -25), "", 32, INK, 5),
            node("icon", [image("#ffffff", None)], r=rect((44, 44), (-70, -25))),
        ])], r=rect((230, 130), (-140, 0), (1, 0.5))),
        node("new", [image(GOLD)], r=rect((80, 40), (60, -20), (0, 1)), active=False),
        node("sale", [image(RED)], r=rect((80, 40), (150, -20), (0, 1)), active=False),
    ], r=rect((940, 220))),
]))
write("ItemShopListPlate", node("ItemShopListPlate", [{"component": "ItemShopListController"}],
                                r=rect((1000, 220), (0, 0), (0, 1), pivot=(0, 1))))

# --- The exchange quantity window ---

write("ItemExchangeWindow", node("ItemExchangeWindow", [{"component": "CanvasGroup"}], [
    node("black", [image("#00000080", None, True)]),
]))
WINDOW_PARTS = {"component": "ItemExchangeWindowView", "animator": None, "closeButton": "window/btn_close/btn",
                "closeButtonText": "window/btn_close/btn/Text_btn", "exchangeButton": "window/btn_exchange/btn",
                "exchangeButtonText": "window/btn_exchange/btn/Text_btn", "payItemNameText": "window/payName",
                "itemBuyNumTitleText": "window/buyTitle", "itemBuyNumText": "window/buyNum",
                "itemStockNumTitleText": "window/stockTitle", "itemStockNumText": "window/stockNum",
                "itemPayNumTitleText": "window/payTitle", "itemPayNumText": "window/payNum",
                "itemHasNumTitleText": "window/hasTitle", "itemHasNumText": "window/hasNum",
                "productPlateNode": "window/plate", "itemIconNode": "window/payIcon",
                "plusButtonObject": "window/btn_plus/btn", "minusButtonObject": "window/btn_minus/btn"}
write("ItemExchangeWindowView", node("ItemExchangeWindowView", [WINDOW_PARTS], [
    node("window", [image(PAPER)], [
        node("plate", [], r=rect((940, 220), (0, -140), (0.5, 1))),
        icon_node("payIcon", (110, 110), (-360, -330), (0.5, 1)),
        label("payName", (560, 70), (40, -310), "", 40, INK, 3, (0.5, 1)),
        label("hasTitle", (300, 60), (-200, -420), "", 36, SUB, anchor=(0.5, 1)),
        label("hasNum", (300, 60), (160, -420), "", 40, INK, anchor=(0.5, 1)),
        label("stockTitle", (300, 60), (-200, -490), "", 36, SUB, anchor=(0.5, 1)),
        label("stockNum", (300, 60), (160, -490), "", 40, INK, anchor=(0.5, 1)),
        label("buyTitle", (300, 60), (-200, -580), "", 36, SUB, anchor=(0.5, 1)),
        button("btn_minus", (90, 90), (-10, -580), "－", anchor=(0.5, 1), fs=48),
        label("buyNum", (160, 70), (120, -580), "", 48, INK, anchor=(0.5, 1)),
        button("btn_plus", (90, 90), (250, -580), "＋", anchor=(0.5, 1), fs=48),
        label("payTitle", (300, 60), (-200, -670), "", 36, SUB, anchor=(0.5, 1)),
        label("payNum", (300, 60), (160, -670), "", 44, "#8a3a2a", anchor=(0.5, 1)),
        button("btn_close", (340, 110), (-200, 90), "", GREY, anchor=(0.5, 0)),
        button("btn_exchange", (340, 110), (200, 90), "", anchor=(0.5, 0)),
    ], r=rect((960, 1000))),
]))
