#!/usr/bin/env python3
"""Writes the summon screens (content/Templates/Summon) and their animation controllers
(content/Controllers/Summon): the summon menu with its counter stage and effect roots, the shop
list entries, the summon detail and the count choice, the box summon detail, the single result,
the result window with its entries, and the three effect stages with their 2D overlays.
Deterministic; standard library only. Run from anywhere: python3 tools/templates/summon_templates.py
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib
import uilib
from uilib import rect, full, node, text, label, animator, FRAME, INK, GOLD

genlib.out_root(__doc__)
FOLDER = uilib.Folder("content", "Templates", "Summon")
write = FOLDER.write
CONTROLLERS = genlib.out_path("content", "Controllers", "Summon")
DISC = "Test/Sprites/disc"
PAPER = "#e7d8be"
ROW = "#f3ead8"
WOOD = "#5a3a6a"
SUB = "#5a4a3a"
GREY = "#c8c0b8"
EFFECT_SECONDS = 2.0
EGG = ["#d8dce8", "#f4c440", "#b07a3a"]


def image(color="#ffffff", sprite=FRAME, raycast=False):
    # Only the frame is a sliced picture here; the others are drawn whole.
    c = {"component": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
        c["type"] = 1 if sprite == FRAME else 0
    return c


def obj3d(name, comps=None, children=None, pos=(0, 0, 0)):
    n = {"name": name, "position": list(pos), "components": comps or []}
    if children:
        n["children"] = children
    return n


def img(name, size, pos, color="#ffffff", sprite=None, anchor=(0.5, 0.5), active=True):
    return node(name, [image(color, sprite)], r=rect(size, pos, anchor), active=active)


def button(name, size, pos, caption="", color=GOLD, fs=44, anchor=(0.5, 0.5), active=True):
    return node(name, [image(color, raycast=True), {"component": "Button"}],
                [node("Text_btn", [text(caption, fs)])], r=rect(size, pos, anchor), active=active)


def stars(prefix, count=6):
    return [prefix + "/star_%d" % i for i in range(count)]


def star_row(name, pos, size=48, anchor=(0.5, 0.5)):
    return node(name, [], [img("star_%d" % i, (size, size), ((i - 2.5) * (size + 6), 0), GOLD, DISC)
                           for i in range(6)], r=rect((6 * (size + 6), size), pos, anchor))


# --- controllers of the effects: one finite state each, so the effect has an end ---

def controller(name, curves):
    genlib.write_json(os.path.join(CONTROLLERS, name + ".json"), {"layers": [{
        "name": "Base Layer", "defaultState": "summon",
        "states": [{"name": "summon", "tag": "Summon", "length": EFFECT_SECONDS, "curves": curves}]}]})


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [list(k) for k in keys]}


# The egg grows, bursts in a flash, and the overlay clears to show the monster won on the stage
# behind it.
controller("Overlay", [curve("egg", "scale.x", [(0, 0.2), (1.2, 1.0), (1.5, 1.3)]),
                       curve("egg", "scale.y", [(0, 0.2), (1.2, 1.0), (1.5, 1.3)]),
                       curve("egg", "alpha", [(0, 1), (1.35, 1), (1.5, 0)]),
                       curve("backdrop", "alpha", [(0, 1), (1.4, 1), (1.6, 0)]),
                       curve("flash", "alpha", [(0, 0), (1.2, 0), (1.45, 0.9), (2.0, 0)])])
# The carrier's scale z is the camera's field of view.
controller("CameraMotion", [curve("", "scale.z", [(0, 40), (2.0, 55)])])
controller("EffectMotion", [curve("", "position.y", [(0, -2), (2.0, 0)])])
controller("Background", [curve("", "rotation.y", [(0, 0), (2.0, 30)])])

# --- the menu ---

write("SummonMenu", node("SummonMenu", [{
    "component": "SummonMenuController",
    "prefEffect2D": ["Templates/Summon/SummonEffect2D_%d" % i for i in range(3)],
    "prefEffect3D": ["Templates/Summon/SummonEffect3D_%d" % i for i in range(3)],
    "effectJingleNameList": ["JINGLE02_GachaSilver", "JINGLE03_GachaGold", "JINGLE04_GachaBox"],
    # The monster won faces the stage's camera, turned a little, above the result's panel.
    "childMonsterModelViewSetting": {"position": [0, 1.1, 0], "rotation": [0, 30, 0], "scale": [2.2, 2.2, 2.2]},
    "adultMonsterModelViewSettingList": [{"position": [0, 1.0, 0], "rotation": [0, 30, 0],
                                          "scale": [1.7, 1.7, 1.7]}] * 9,
    "mapModelRoot": "stage", "modelCamera": "stage/camera", "effectRoot": "effect", "monsterModelRoot": "model"}], [
    obj3d("stage", [], [obj3d("camera", [{"component": "Camera", "orthographic": False, "fieldOfView": 40,
                                           "depth": -2, "clearFlags": 3, "cullingMask": 0}],
                              pos=(0, 1.5, -6))]),
    node("effect", []),
    obj3d("model"),
]))

# --- the shop list ---

ICONS = ["UI/Icons/egg_%d" % (i % 3) for i in range(8)]
write("SummonMainMenu", node("SummonMainMenu", [{
    "component": "SummonMainMenuController", "prefSelectListTop": "Templates/UI/SelectListTop",
    "prefSelectList": "Templates/Summon/SummonShopEntry", "prefSelectEventList": "Templates/Summon/SummonEventShopEntry",
    "selectListColNum": 3, "selectListOffset": {"left": 20, "right": 20, "top": 20, "bottom": 20},
    "selectListSize": [320, 300], "npcSprite": DISC, "summonIconSpriteList": ICONS}]))


def shop_entry(name, color, with_image):
    # An event shop's caption is its period, on two lines.
    kids = [label("Text_btn", (290, 90), (0, -80), "", 36, INK) if with_image
            else label("Text_btn", (280, 220), (0, 0), "", 40, INK)]
    if with_image:
        kids.insert(0, img("image", (150, 150), (0, 30), "#ffffff"))
    write(name + "View", node(name + "View", [animator(), {
        "component": "SelectListView", "animator": "", "button": "btn", "buttonText": "btn/Text_btn",
        **({"buttonImage": "btn/image"} if with_image else {})}], [
        node("btn", [image(color, raycast=True), {"component": "Button"}], kids, r=rect((300, 280))),
    ], r=rect((300, 280), (150, -140), (0, 1), pivot=(0.5, 0.5))))
    write(name, node(name, [{"component": "SelectListViewController", "prefView": "Templates/Summon/%sView" % name}],
                     r=rect((300, 280), (0, 0), (0, 1), pivot=(0, 1))))


shop_entry("SummonShopEntry", ROW, True)
shop_entry("SummonEventShopEntry", "#f8d8e8", False)

# --- the detail and the count choice ---

# The details lie between the header (260 from the top) and the hub's bottom bar (250 from the
# bottom), which stays over them: their buttons must be above it to be tapped.
DETAIL_AREA = rect((0, -510), (0, -5), (0, 0), (1, 1))

write("SummonDetail", node("SummonDetail", [{"component": "SummonDetailController",
                                             "prefView": "Templates/Summon/SummonDetailView"}]))
write("SummonDetailView", node("SummonDetailView", [{"component": "CanvasGroup"}, animator(), {
    "component": "SummonDetailView", "animator": "", "monsterNameText": "panel/name",
    "monsterElementImage": "panel/element", "monsterRarityImage": "panel/rarity",
    "monsterRarityStarImageList": stars("panel/stars"), "monsterImage": "panel/picture",
    "monsterMaxLevelText": "panel/level_label", "monsterMaxLevel": "panel/level",
    "monsterCostText": "panel/cost_label", "monsterCost": "panel/cost",
    "activeSkillInfoRoot": "panel/active", "activeSkillIconImage": "panel/active/icon",
    "activeSkillNameText": "panel/active/name", "activeSkillDescriptionText": "panel/active/description",
    "passiveSkillInfoRoot": "panel/passive", "passiveSkillNameText": "panel/passive/name",
    "passiveSkillDescriptionText": "panel/passive/description", "monsterDetailButton": "panel/btn_detail",
    "prevMonsterButton": "panel/btn_prev", "nextMonsterButton": "panel/btn_next",
    "summonDecideButton": "btn_summon", "summonPriceText": "btn_summon/price", "buyRMButton": "btn_rm",
    "openInfoWebButton": "btn_info"}], [
    node("panel", [image(PAPER)], [
        img("picture", (830, 480), (0, -280), "#ffffff", None, (0.5, 1), active=False),
        img("element", (90, 90), (-400, -580), "#ffffff", None, (0.5, 1)),
        label("name", (640, 90), (20, -580), "", 56, INK, 3, (0.5, 1)),
        img("rarity", (90, 90), (400, -580), "#ffffff", None, (0.5, 1)),
        star_row("stars", (0, -665), 52, (0.5, 1)),
        label("level_label", (200, 60), (-330, -730), "", 36, SUB, 3, (0.5, 1)),
        label("level", (160, 60), (-130, -730), "", 40, INK, 5, (0.5, 1)),
        label("cost_label", (200, 60), (130, -730), "", 36, SUB, 3, (0.5, 1)),
        label("cost", (160, 60), (330, -730), "", 40, INK, 5, (0.5, 1)),
        node("active", [image(ROW)], [
            img("icon", (90, 90), (-400, 0), "#ffffff"),
            label("name", (700, 56), (60, 40), "", 38, INK, 3),
            label("description", (700, 70), (60, -30), "", 30, SUB, 3),
        ], r=rect((960, 180), (0, -855), (0.5, 1))),
        node("passive", [image(ROW)], [
            label("name", (880, 56), (0, 40), "", 38, INK, 3),
            label("description", (880, 70), (0, -30), "", 30, SUB, 3),
        ], r=rect((960, 180), (0, -1040), (0.5, 1))),
        button("btn_prev", (110, 200), (70, -520), "◀", GREY, 60, (0, 1)),
        button("btn_next", (110, 200), (-70, -520), "▶", GREY, 60, (1, 1)),
        button("btn_detail", (300, 90), (-300, -1180), "詳細", GREY, 36, (0.5, 1)),
    ], r=rect((1040, 1230), (0, 85))),
    node("btn_summon", [image(GOLD, raycast=True), {"component": "Button"}], [
        label("Text_btn", (440, 70), (0, 22), "召喚する", 48, INK),
        label("price", (440, 50), (0, -34), "", 34, SUB),
    ], r=rect((460, 150), (-250, 85), (0.5, 0))),
    button("btn_rm", (300, 120), (240, 85), "魔石購入", "#a0d0f0", 40, (0.5, 0)),
    button("btn_info", (160, 120), (440, 85), "?", GREY, 56, (0.5, 0)),
], r=DETAIL_AREA))

write("SummonTypeSelect", node("SummonTypeSelect", [{
    "component": "SummonTypeSelectController", "windowRoot": "window", "prefWindow": "Templates/UI/WindowAView",
    "prefButton": "Templates/Summon/SummonTypeSelectButton", "elevenPackSummonSelectButtonRoot": "eleven",
    "singleSummonSelectButtonRoot": "single"}], [
    img("bg", (0, 0), (0, 0), "#00000080"),
    node("window", []),
    node("eleven", [], r=rect((820, 300), (0, 230))),
    node("single", [], r=rect((820, 300), (0, -120))),
]))
write("SummonTypeSelectButton", node("SummonTypeSelectButton", [{
    "component": "SummonTypeSelectButtonView", "elevenPackBGImage": "bg_eleven", "singleBGImage": "bg_single",
    "descriptionText": "description", "selectButton": "btn", "elevenPackButtonCaptionImage": "btn/caption",
    "priceText": "btn/price"}], [
    img("bg_eleven", (0, 0), (0, 0), "#f8e0a0"),
    img("bg_single", (0, 0), (0, 0), "#e0e8f0"),
    label("description", (760, 70), (0, 90), "", 38, INK),
    node("btn", [image(GOLD, raycast=True), {"component": "Button"}], [
        img("caption", (120, 60), (-250, 0), "#e04040", DISC),
        label("Text_btn", (360, 70), (0, 0), "召喚", 46, INK),
        label("price", (200, 60), (250, 0), "", 36, SUB),
    ], r=rect((720, 130), (0, -50))),
], r=full()))

# --- the box summon ---

write("BoxSummonDetail", node("BoxSummonDetail", [{"component": "BoxSummonDetailController",
                                                   "prefView": "Templates/Summon/BoxSummonDetailView"}]))
write("BoxSummonDetailView", node("BoxSummonDetailView", [{"component": "CanvasGroup"}, animator(), {
    "component": "BoxSummonDetailView", "animator": "", "eventImage": "panel/banner",
    "eventEndTimeText": "panel/end", "eventDetailButton": "panel/btn_event", "restPrizeNumText": "panel/rest",
    "singleSummonButtonView": {"decideButton": "btn_single", "priceText": "btn_single/price"},
    "multipleSummonButtonView": {"decideButton": "btn_multiple", "priceText": "btn_multiple/price"},
    "resetPrizeButton": "btn_reset", "showPrizeButton": "btn_prize", "openInfoWebButton": "btn_info"}], [
    node("panel", [image(PAPER)], [
        img("banner", (960, 400), (0, -40), "#ffffff", None, (0.5, 1), active=False),
        label("end", (900, 70), (0, -470), "", 40, INK, 4, (0.5, 1)),
        label("rest", (900, 110), (0, -580), "", 72, "#a03030", 4, (0.5, 1)),
        button("btn_event", (420, 110), (-230, -740), "イベント詳細", GREY, 38, (0.5, 1)),
    ], r=rect((1040, 900), (0, 300))),
    node("btn_single", [image(GOLD, raycast=True), {"component": "Button"}], [
        label("Text_btn", (440, 70), (0, 22), "1回引く", 46, INK),
        label("price", (440, 50), (0, -34), "", 34, SUB)], r=rect((460, 150), (-250, 330), (0.5, 0))),
    node("btn_multiple", [image(GOLD, raycast=True), {"component": "Button"}], [
        label("Text_btn", (440, 70), (0, 22), "まとめて引く", 46, INK),
        label("price", (440, 50), (0, -34), "", 34, SUB)], r=rect((460, 150), (250, 330), (0.5, 0))),
    button("btn_reset", (300, 110), (-340, 140), "リセット", GREY, 38, (0.5, 0)),
    button("btn_prize", (300, 110), (0, 140), "景品一覧", GREY, 38, (0.5, 0)),
    button("btn_info", (300, 110), (340, 140), "?", GREY, 56, (0.5, 0)),
], r=DETAIL_AREA))

# --- results ---

write("SummonResult", node("SummonResult", [{
    "component": "SummonResultController", "prefView": "Templates/Summon/SummonResultView",
    "prefPassiveSkillView": "Templates/Summon/SummonResultPassiveSkill",
    "prefBigWinPassiveSkillView": "Templates/Summon/SummonResultPassiveSkillBigWin"}]))
write("SummonResultView", node("SummonResultView", [{
    "component": "SummonResultView", "monsterNameText": "plate/name", "monsterCategoryText": "plate/category",
    "monsterRarityIconImage": "plate/rarity", "monsterRarityStarImageList": stars("plate/stars"),
    "monsterElementIconImage": "plate/element", "decideButton": "btn_ok"}], [
    node("plate", [image("#ffffffd0")], [
        img("element", (90, 90), (-400, 60), "#ffffff"),
        label("name", (660, 90), (0, 60), "", 60, INK),
        img("rarity", (90, 90), (400, 60), "#ffffff"),
        label("category", (600, 60), (0, -20), "", 36, SUB),
        star_row("stars", (0, -90), 52),
    ], r=rect((1000, 300), (0, 480), (0.5, 0))),
    button("btn_ok", (420, 130), (0, 200), "OK", GOLD, 48, (0.5, 0)),
]))


def passive(name, color):
    write(name, node(name, [image(color), {"component": "SummonResultPassiveSkillView", "nameText": "name",
                                           "descriptionText": "description"}], [
        label("name", (860, 60), (0, 30), "", 40, INK),
        label("description", (860, 60), (0, -35), "", 30, SUB),
    ], r=rect((920, 150), (0, 820), (0.5, 0))))


passive("SummonResultPassiveSkill", "#e8f0ff")
passive("SummonResultPassiveSkillBigWin", "#ffe08a")

write("SummonResultWindow", node("SummonResultWindow", [{
    "component": "SummonResultMonsterWindowController", "prefWindowView": "Templates/Summon/SummonResultWindowView",
    "prefListEntry": "Templates/Summon/SummonResultPrizeEntry"}]))
write("SummonResultWindowView", node("SummonResultWindowView", [{"component": "CanvasGroup"}, animator(), {
    "component": "SummonResultMonsterWindowView", "animator": "", "titleText": "window/title_base/title",
    "scrollRect": "window/scroll", "decideButton": "window/btn_ok"}], [
    img("bg", (0, 0), (0, 0), "#00000080"),
    node("window", [image(PAPER)], [
        node("title_base", [image(WOOD)], [label("title", (860, 90), (0, 0), "", 48, "#ffffff")],
             r=rect((900, 110), (0, -20), (0.5, 1), pivot=(0.5, 1))),
        node("scroll", [image("#d8c6a4", None, True),
                        {"component": "ScrollRect", "content": "window/scroll/viewport/content",
                         "viewport": "window/scroll/viewport", "horizontal": False, "movementType": 2}], [
            node("viewport", [image("#ffffff", None), {"component": "Mask", "showMaskGraphic": False}], [
                node("content", [{"component": "GridLayoutGroup", "cellSize": [420, 150], "spacing": [12, 12],
                                  "padding": {"left": 12, "right": 12, "top": 12, "bottom": 12}, "constraint": 1,
                                  "constraintCount": 2},
                                 {"component": "ContentSizeFitter", "verticalFit": 2}],
                     r=rect((0, 0), (0, 0), (0, 1), (1, 1), (0.5, 1))),
            ]),
        ], r=rect((880, 1000), (0, -140), (0.5, 1), pivot=(0.5, 1))),
        button("btn_ok", (400, 120), (0, 80), "OK", GOLD, 48, (0.5, 0)),
    ], r=rect((960, 1400), (0, 0))),
]))
write("SummonResultPrizeEntry", node("SummonResultPrizeEntry", [image(ROW), {
    "component": "SummonResultPrizeListView", "prizeNameText": "name", "prizeIconRoot": "icon",
    "monsterCategoryRoot": "category", "monsterCategoryText": "category/Text",
    "monsterRarityStarRoot": "stars", "monsterRarityStarImageList": stars("stars"),
    "additionalPassiveSkillRoot": "skill", "additionalPassiveSkillBGRoot": "skill/bg",
    "bigWinAdditionalPassiveSkillBGRoot": "skill/bg_bigwin", "additionalPassiveSkillText": "skill/Text",
    "prizeNumRoot": "rest", "prizeNumText": "rest/Text"}], [
    # The thumbnails are made at 200 by 200.
    dict(node("icon", [], r=rect((200, 200), (70, 0), (0, 0.5))), scale=[0.6, 0.6, 1]),
    label("name", (270, 50), (275, 40), "", 30, INK, 3, (0, 0.5)),
    node("category", [], [label("Text", (270, 36), (0, 0), "", 24, SUB, 3)], r=rect((270, 36), (275, 4), (0, 0.5)),
         active=False),
    star_row("stars", (250, -30), 26, (0, 0.5)),
    node("skill", [], [img("bg", (0, 0), (0, 0), "#e8f0ff"), img("bg_bigwin", (0, 0), (0, 0), "#ffe08a"),
                       label("Text", (270, 30), (0, 0), "", 22, INK)], r=rect((270, 30), (275, -62), (0, 0.5)),
         active=False),
    node("rest", [], [label("Text", (120, 36), (0, 0), "", 26, "#a03030", 5)], r=rect((120, 36), (-70, 50), (1, 0.5)),
         active=False),
], r=rect((420, 150), (0, 0), (0, 1), pivot=(0, 1))))

# --- the effects ---

write("SummonEffectBG", obj3d("SummonEffectBG", [animator("Controllers/Summon/Background")]))
write("SummonEffectLight", obj3d("SummonEffectLight"))
write("SummonEffectRenderSetting", obj3d("SummonEffectRenderSetting"))
write("SummonSummoner", obj3d("SummonSummoner", [], [obj3d("root", [], [obj3d("koshi", pos=(0.2, 1.0, 0.1))])],
                              pos=(-1.5, 0, 0)))
write("SummonCameraMotion", obj3d("SummonCameraMotion", [animator("Controllers/Summon/CameraMotion")], pos=(0, 1.5, 6)))
write("SummonEffectMotion", obj3d("SummonEffectMotion", [animator("Controllers/Summon/EffectMotion")]))
write("SummonGroundEffect", obj3d("SummonGroundEffect", [{"component": "ParticleSystem", "duration": 2.0,
                                                          "startDelay": 0.5, "startLifetime": 1.0,
                                                          "rateOverTime": 20}]))
for i in range(3):
    write("SummonEffect3D_%d" % i, obj3d("SummonEffect3D_%d" % i, [{
        "component": "SummonEffect3DViewController", "prefBG": "Templates/Summon/SummonEffectBG",
        "prefLight": "Templates/Summon/SummonEffectLight",
        "prefRenderSetting": "Templates/Summon/SummonEffectRenderSetting",
        "prefSummoner": "Templates/Summon/SummonSummoner", "prefSummonerShadow": "Templates/Model/Shadow",
        "prefCameraMotion": "Templates/Summon/SummonCameraMotion", "cameraMotionAC": "Controllers/Summon/CameraMotion",
        "prefGroundEffect": "Templates/Summon/SummonGroundEffect",
        "prefSummonEffectMotion": "Templates/Summon/SummonEffectMotion",
        "summonEffectMotionAC": "Controllers/Summon/EffectMotion", "prefEffectList": []}]))
    write("SummonEffect2D_%d" % i, node("SummonEffect2D_%d" % i, [animator("Controllers/Summon/Overlay")], [
        img("backdrop", (0, 0), (0, 0), "#140a24"),
        node("egg", [image(EGG[i], DISC)], r=rect((520, 680) if i < 2 else (640, 480), (0, 120))),
        img("flash", (0, 0), (0, 0), "#ffffff00"),
    ]))
