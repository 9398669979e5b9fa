#!/usr/bin/env python3
"""Writes the common UI templates of the factory, dialogs, select lists and item list (content/Templates/UI)."""
import os
import sys

sys.dont_write_bytecode = True

import genlib

OUT = genlib.out_path("content", "Templates", "UI")
FRAME = "Test/Sprites/frame"

def rect(size=None, pos=(0, 0), anchor=(0.5, 0.5), anchorMax=None, pivot=(0.5, 0.5)):
    am = anchorMax or anchor
    r = {"component": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(am), "pivot": list(pivot),
         "anchoredPosition": list(pos), "sizeDelta": list(size or (0, 0))}
    return r

def full():
    return rect((0, 0), anchor=(0, 0), anchorMax=(1, 1))

def node(name, comps=None, children=None, active=True, r=None):
    n = {"name": name}
    if not active: n["active"] = False
    n["components"] = [r or full()] + (comps or [])
    if children: n["children"] = children
    return n

def image(color="#ffffff", sprite=FRAME, sliced=True, raycast=True):
    c = {"component": "Image", "color": color, "raycastTarget": raycast}
    if sprite: c["sprite"] = sprite
    if sprite and sliced: c["type"] = 1
    return c

def text(t="", size=40, color="#2a2030", align=4):
    return {"component": "Text", "text": t, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}

def button(name, caption, size, pos, color="#f4b860", textname="Text_btn", anchor=(0.5, 0.5)):
    return node(name, [image(color), {"component": "Button"}],
                [node(textname, [text(caption, 44)])], r=rect(size, pos, anchor))

def animator():
    return {"component": "Animator", "runtimeAnimatorController": "Controllers/UI/View"}

def write(name, root):
    genlib.write_json(os.path.join(OUT, name + ".json"), root)

def btn(name, caption, size, pos, color="#f4b860", anchor=(0.5, 0.5), extra=None):
    return node(name, [image(color), {"component": "Button"}] + (extra or []),
                [node("Text_btn", [text(caption, 44)])], r=rect(size, pos, anchor))

# Monster thumbnail
write("MonsterThumbnailView", node("MonsterThumbnailView", [
    {"component": "CanvasGroup"}, animator(),
    {"component": "MonsterThumbnailView", "animator": "", "openAnimatorStateName": "window_in",
     "selectButton": "btn", "longPressHandler": "btn", "frameImage": "btn/frame", "monsterImage": "btn/picture",
     "rarityImage": "btn/rarity", "levelText": "btn/level", "sortText": "btn/sort", "guideText": "btn/guide",
     "guideTextAnimator": "btn/guide", "numberRoot": "btn/number", "numberText": "btn/number/Text",
     "lockRoot": "btn/lock", "lockImage": "btn/lock", "soundPlayer": "btn/frame", "newRoot": "btn/new",
     "disableRoot": "btn/disable",
     "checkRoot": "btn/check", "playerTargetImage": "btn/target_P", "enemyTargetImage": "btn/target_E"}], [
    node("btn", [image("#3a3450"), {"component": "Button"}, {"component": "LongPressHandler"}], [
        node("picture", [image("#ffffff", None, raycast=False)], active=False, r=rect((168, 168))),
        node("frame", [image("#ffffff", "UI/Icons/frame_0", False, raycast=False), {"component": "UIButtonSoundPlayer"}]),
        node("rarity", [image("#ffffff", "UI/Icons/rarity_frame_0", False, raycast=False)],
             r=rect((56, 56), (34, -34), (0, 1))),
        # Inside the picture, which frames it.
        node("level", [text("", 34, "#ffffff", 7)], r=rect((160, 44), (0, 42), (0.5, 0))),
        node("sort", [text("", 30, "#ffffff", 1)], r=rect((180, 40), (0, -24), (0.5, 1))),
        # Two lines for the longer guides; as wide as the panel, so that screens that set a
        # smaller font can fit warnings of ten glyphs a line.
        node("guide", [text("", 30, "#ffe080", 4), animator()], r=rect((200, 100))),
        node("number", [image("#e05050", "UI/Icons/element_1", False, raycast=False)],
             [node("Text", [text("", 30, "#ffffff", 4)])], active=False, r=rect((48, 48), (-28, -28), (1, 1))),
        node("lock", [image("#ffffff", "UI/Icons/menu_03", False, raycast=False)],
             r=rect((48, 48), (-28, 28), (1, 0))),
        node("new", [image("#ffffff", "UI/Icons/rarity_4", False, raycast=False)], active=False,
             r=rect((48, 48), (-28, -28), (1, 1))),
        node("disable", [image("#000000a0", None, raycast=False)], active=False),
        node("check", [image("#ffffff", "UI/Icons/element_3", False, raycast=False)], active=False,
             r=rect((64, 64))),
        node("target_P", [image("#ffffff", "UI/Icons/target_0", False, raycast=False)], active=False,
             r=rect((56, 56), (32, 32), (0, 0))),
        node("target_E", [image("#ffffff", "UI/Icons/target_0", False, raycast=False)], active=False,
             r=rect((56, 56), (32, 32), (0, 0))),
    ], r=rect((200, 200)))], r=rect((200, 200))))
write("MonsterThumbnail", node("MonsterThumbnail", [
    {"component": "MonsterThumbnailController", "prefView": "Templates/UI/MonsterThumbnailView"}],
    r=rect((200, 200))))

def popup_window(name, view_comp, body):
    return node(name, [{"component": "CanvasGroup"}, animator(),
                       {"component": "UIPopupWindowCloser", "stateNameClose": "window_out"},
                       {"component": "UIFocusObject"}], [
        node("window", [image("#e7d8be"), view_comp], body + [
            btn("btn_close", "閉じる", (380, 110), (0, 90), anchor=(0.5, 0))], r=rect((920, 760)))])

write("MonsterDescriptionWindowView", popup_window("MonsterDescriptionWindowView", {
    "component": "MonsterDescriptionWindowView", "nameText": "window/name", "descriptionText": "window/description",
    "thumbnailRoot": "window/thumbnail", "closeButton": "window/btn_close/"[:-1]}, [
    node("name", [text("", 52, "#2a2030", 3)], r=rect((600, 80), (130, -90), (0.5, 1))),
    node("thumbnail", [], r=rect((200, 200), (150, -170), (0, 1))),
    node("description", [text("", 38, "#3a3040", 0)], r=rect((820, 260), (0, -60))),
]))
write("MonsterDescriptionWindow", node("MonsterDescriptionWindow", [
    {"component": "MonsterDescriptionWindowController", "prefStacker": "Templates/UI/PopupStacker",
     "prefWindow": "Templates/UI/MonsterDescriptionWindowView"}]))

write("SkillItemDescriptionView", popup_window("SkillItemDescriptionView", {
    "component": "SkillItemDescriptionView", "itemNameText": "window/name", "descriptionText": "window/description",
    "feedNameText": "window/feed/Text", "manureNameText": "window/manure/Text", "closeButton": "window/btn_close",
    "itemIconRoot": "window/icon", "titleText": "window/skill/title", "skillIconImage": "window/skill/icon",
    "skillDescriptionText": "window/skill/description", "skillGrowthValueText": "window/skill/growth",
    "skillManureCountText": "window/manure/count", "activeSkillNameText": "window/skill/active_name",
    "activeSkillTargetTypeTextBGImage": "window/skill/target", "activeSkillTargetTypeText": "window/skill/target/Text",
    "activeSkillAPCostTextBGImage": "window/skill/cost", "activeSkillAPCostText": "window/skill/cost/Text",
    "passiveSkillNameText": "window/skill/passive_name", "requiredAptitudeRoot": "window/skill/aptitude",
    "requiredAptitudeText": "window/skill/aptitude/Text"}, [
    node("name", [text("", 52, "#2a2030", 4)], r=rect((620, 80), (60, -80), (0.5, 1))),
    node("icon", [], r=rect((120, 120), (110, -90), (0, 1))),
    node("description", [text("", 34, "#3a3040", 0)], r=rect((820, 90), (0, 210))),
    node("skill", [image("#3a3450")], [
        node("title", [text("", 30, "#ffe080", 3)], r=rect((500, 44), (-140, 100))),
        node("icon", [image("#ffffff", None, raycast=False)], r=rect((64, 64), (-360, 40))),
        node("active_name", [text("", 36, "#ffffff", 3)], r=rect((460, 50), (-60, 40))),
        node("passive_name", [text("", 36, "#ffffff", 3)], r=rect((460, 50), (-60, 40))),
        node("target", [image("#2a2030")], [node("Text", [text("", 26, "#ffffff", 4)])], r=rect((150, 40), (250, 60))),
        node("cost", [image("#2a2030")], [node("Text", [text("", 26, "#ffffff", 4)])], r=rect((150, 40), (250, 16))),
        node("description", [text("", 28, "#e8e0f0", 0)], r=rect((780, 70), (0, -30))),
        node("growth", [text("", 26, "#e8e0f0", 0)], r=rect((780, 40), (0, -80))),
        node("aptitude", [], [node("Text", [text("", 26, "#ffe080", 3)])], r=rect((780, 40), (0, -118))),
    ], r=rect((840, 260), (0, 20))),
    node("feed", [image("#f3ead8")], [node("Text", [text("", 32)])], r=rect((400, 70), (-210, -150))),
    node("manure", [image("#f3ead8")], [node("Text", [text("", 32)]), node("count", [text("", 32, "#2a2030", 5)],
                                         r=rect((120, 60), (120, 0)))], r=rect((400, 70), (210, -150))),
]))
write("SkillItemDescription", node("SkillItemDescription", [
    {"component": "SkillItemDescriptionController", "prefStacker": "Templates/UI/PopupStacker",
     "prefWindow": "Templates/UI/SkillItemDescriptionView"}]))

# Item icon: the controller on a root that fills its slot, and the view it makes below it.
write("ItemIconView", node("ItemIconView", [
    {"component": "CanvasGroup"}, animator(),
    {"component": "ItemIconView", "animator": "", "openAnimatorStateName": "window_in",
     "closeAnimatorStateName": "window_out", "iconImage": "btn/icon", "countText": "btn/count",
     "selectButton": "btn"}], [
    # A passive icon keeps its look: the button does not grey out while it takes no taps.
    node("btn", [image("#6a5a7a"), {"component": "Button", "interactable": False,
                                    "colors": {"disabledColor": "#ffffff"}}], [
        node("icon", [dict(image("#ffffff", None, raycast=False), preserveAspect=True)], active=False,
             r=rect((-20, -20), anchor=(0, 0), anchorMax=(1, 1))),
        node("count", [text("", 30, "#ffffff", 8)], active=False,
             r=rect((-16, 40), (0, 26), (0, 0), (1, 0))),
    ])]))
write("ItemIcon", node("ItemIcon", [
    {"component": "ItemIconController", "prefItemIcon": "Templates/UI/ItemIconView"}]))

# Item description: the holder the factory makes ("ItemView", found again by its clone's name when
# it closes), its two forms on the popup stack and their layouts.
def item_view_layout(name, body, size):
    return node(name, [{"component": "CanvasGroup"}, {"component": "Animator",
                                                      "runtimeAnimatorController": "Controllers/UI/Window"},
                       dict({"component": "ItemDescriptionView", "animator": "", "closeAnimatorState": "window_out",
                             "itemNameText": "window/name", "itemRoot": "window/item",
                             "closeButton": "window/btn_close"}, **{k: "window/" + v for k, v in body[0].items()})], [
        node("window", [image("#e7d8be")], [
            node("item", [], r=rect((200, 200), (150, -170), (0, 1))),
            node("name", [text("", 52, "#2a2030", 3)], r=rect((600, 80), (130, -90), (0.5, 1))),
        ] + body[1] + [btn("btn_close", "閉じる", (380, 110), (0, 90), anchor=(0.5, 0))], r=rect(size))])

def item_view_form(name):
    return node(name, [{"component": "UIPopupWindowCloser", "stateNameClose": "window_out"},
                       {"component": "UISetup_Button", "pairs": [{"path": "window/btn_close", "value": "close"}]},
                       {"component": "UISetupObject", "prefUI": "Templates/UI/" + name + "Layout"}])

write("ItemViewWindowLayout", item_view_layout("ItemViewWindowLayout", ({"getPlaceText": "place"}, [
    node("place", [text("", 38, "#3a3040", 0)], r=rect((820, 260), (0, -60)))]), (920, 760)))
write("ItemViewPanelLayout", item_view_layout("ItemViewPanelLayout", (
    {"gameLevelText": "level/Text", "getPlaceText": "place/Text"}, [
    node("level", [image("#f3ead8")], [node("Text", [text("", 38, "#3a3040", 3)], r=rect((780, 80)))],
         r=rect((820, 90), (0, -20))),
    node("place", [image("#f3ead8")], [node("Text", [text("", 38, "#3a3040", 3)], r=rect((780, 80)))],
         r=rect((820, 90), (0, -130)))]), (920, 760)))
write("ItemViewWindow", item_view_form("ItemViewWindow"))
write("ItemViewPanel", item_view_form("ItemViewPanel"))
write("ItemView", node("ItemView", [
    {"component": "ItemDescriptionController", "prefDescription_1": "Templates/UI/ItemViewPanel",
     "prefDescription_2": "Templates/UI/ItemViewWindow", "prefPopupStacker": "Templates/UI/PopupStacker"}]))
write("TouchPanel", node("TouchPanel", [{"component": "ExtraTouchableArea"}, {"component": "TouchPanel"}]))
write("WebView", node("WebView", [image("#ffffff", None)], [
    btn("btn_close", "閉じる", (380, 110), (0, 90), anchor=(0.5, 0))]))

write("MonsterMenuBGView", node("MonsterMenuBGView", [{"component": "CanvasGroup"}, animator(), {
    "component": "MonsterMenuBGView", "animator": "", "titleText": "header/title", "iconImage": "header/icon",
    "iconSpriteList": ["UI/Icons/menu_01", "UI/Icons/menu_02", "UI/Icons/menu_03", "UI/Icons/menu_04",
                       "UI/Icons/menu_05"],
    "backButton": "header/btn_back", "sortButton": "header/btn_sort", "sortButtonText1": "header/btn_sort/Text_1",
    "sortButtonText2": "header/btn_sort/Text_2",
    "difficultyImageList": ["header/difficulty_0", "header/difficulty_1", "header/difficulty_2"]}], [
    node("header", [image("#4a4064")], [
        node("icon", [image("#ffffff", "UI/Icons/menu_01", False, raycast=False)], r=rect((96, 96), (200, 0), (0, 0.5))),
        node("title", [text("", 56, "#ffffff", 3)], r=rect((520, 100), (520, 0), (0, 0.5))),
        btn("btn_back", "戻る", (200, 110), (120, 0), anchor=(0, 0.5)),
        node("btn_sort", [image("#f4b860"), {"component": "Button"}], [
            node("Text_1", [text("", 32)], r=rect((200, 48), (0, 22))),
            node("Text_2", [text("", 32)], r=rect((200, 48), (0, -22)))], active=True,
             r=rect((220, 110), (-130, 0), (1, 0.5))),
    ] + [
        # The quest list's difficulty marks, one shown at a time, between the title and the sort button.
        node("difficulty_%d" % i, [image(color, raycast=False)], [node("Text", [text(caption, 26, "#ffffff")])],
             active=False, r=rect((180, 56), (-335, 0), (1, 0.5)))
        for i, (caption, color) in enumerate([("ノーマル", "#4a9a5a"), ("ハード", "#d0783a"),
                                              ("ベリーハード", "#b83a4a")])
    ], r=rect((0, 180), (0, -90), (0, 1), (1, 1)))]))
write("MonsterMenuBG", node("MonsterMenuBG", [
    {"component": "MonsterMenuBGController", "prefView": "Templates/UI/MonsterMenuBGView"}]))

def btn(name, caption, size, pos, color="#f4b860", anchor=(0.5, 0.5)):
    return node(name, [image(color), {"component": "Button"}], [node("Text_btn", [text(caption, 44)])],
                r=rect(size, pos, anchor))

def rootbtn(name, caption, size, pos, color="#f4b860", anchor=(0.5, 0.5)):
    # A root that shows or hides the button, with the button and its caption below it.
    return node(name, [], [btn("btn", caption, size, (0, 0), color)], r=rect(size, pos, anchor))

def scroll(path, h):
    path = path + "/scroll" if path else "scroll"
    return node("scroll", [image("#f3ead8"), {"component": "ScrollRect", "content": path + "/viewport/content",
                                              "viewport": path + "/viewport", "horizontal": False,
                                              "verticalScrollbar": path + "/Scrollbar"}], [
        node("viewport", [image("#ffffff", None), {"component": "Mask", "showMaskGraphic": False}], [
            node("content", [{"component": "VerticalLayoutGroup", "padding": {"left": 20, "right": 20, "top": 20, "bottom": 20},
                              "childControlHeight": False, "childControlWidth": True},
                             {"component": "ContentSizeFitter", "verticalFit": 2}], [
                node("Text", [text("", 40, "#2a2030", 0)], r=rect((780, h - 40)))],
                 r=rect((0, 0), (0, 0), (0, 1), (1, 1), (0.5, 1)))]),
        node("Scrollbar", [image("#c8b89a"), {"component": "Scrollbar", "direction": 2,
                                              "handleRect": path + "/Scrollbar/handle"}], [
            node("handle", [image("#8a7a5a")])], r=rect((16, 0), (-8, 0), (1, 0), (1, 1)))],
        r=rect((820, h), (0, 20)))

write("WindowBView", node("WindowBView", [{"component": "CanvasGroup"}, animator(), {
    "component": "WindowBView", "animator": "", "titleRoot": "window/title", "titleText": "window/title/Text",
    "text": "window/scroll/viewport/content/Text", "scrollRect": "window/scroll", "scrollBar": "window/scroll/Scrollbar",
    "vLayoutGroup": "window/scroll/viewport/content",
    "yesButtonRoot": "window/yes", "yesButton": "window/yes/btn", "yesButtonText": "window/yes/btn/Text_btn",
    "noButtonRoot": "window/no", "noButton": "window/no/btn", "noButtonText": "window/no/btn/Text_btn",
    "okButtonRoot": "window/ok", "okButton": "window/ok/btn", "okButtonText": "window/ok/btn/Text_btn",
    "checkBoxRoot": "window/check", "checkBoxButton": "window/check/box", "checkBoxCheck": "window/check/box/mark",
    "checkBoxText": "window/check/Text", "iconRoot": "window/icon"}], [
    node("window", [image("#e7d8be")], [
        node("title", [image("#4a4064")], [node("Text", [text("", 50, "#ffffff")])],
             r=rect((920, 110), (0, -55), (0.5, 1))),
        node("icon", [], r=rect((160, 160), (110, -200), (0, 1))),
        scroll("window", 520),
        node("check", [], [
            node("box", [image("#ffffff"), {"component": "Button"}], [
                node("mark", [image("#e06040", "UI/Icons/element_3", False, raycast=False)], active=False,
                     r=rect((56, 56)))], r=rect((70, 70), (-300, 0))),
            node("Text", [text("", 38, "#2a2030", 3)], r=rect((560, 70), (40, 0)))],
             active=False, r=rect((820, 80), (0, 190), (0.5, 0))),
        rootbtn("no", "いいえ", (360, 110), (-210, 80), "#c8c0d0", (0.5, 0)),
        rootbtn("yes", "はい", (360, 110), (210, 80), "#f4b860", (0.5, 0)),
        rootbtn("ok", "OK", (380, 110), (0, 80), "#f4b860", (0.5, 0)),
    ], r=rect((960, 1000)))]))
write("WindowB", node("WindowB", [{"component": "WindowBController", "prefView": "Templates/UI/WindowBView"}]))

write("WindowAView", node("WindowAView", [image("#e7d8be"), {
    "component": "WindowAView", "scrollBar": "scroll/Scrollbar", "scrollRect": "scroll", "closeButton": "btn_close"}], [
    scroll("", 900), btn("btn_close", "閉じる", (380, 110), (0, 80), anchor=(0.5, 0))], r=rect((960, 1200))))

items = []
children = []
for i in range(4):
    p = "window/buttons/item_%d" % i
    items.append({"root": p, "button": p + "/btn", "buttonText": p + "/btn/Text_btn", "iconImage": p + "/btn/icon",
                  "newsRoot": p + "/news", "newsText": p + "/news/Text"})
    children.append(node("item_%d" % i, [], [
        node("btn", [image("#f3ead8"), {"component": "Button"}], [
            node("icon", [image("#ffffff", "UI/Icons/menu_%02d" % (i + 1), False, raycast=False)],
                 r=rect((90, 90), (70, 0), (0, 0.5))),
            node("Text_btn", [text("", 42, "#2a2030", 3)], r=rect((560, 100), (40, 0)))]),
        node("news", [image("#e05050")], [node("Text", [text("", 30, "#ffffff")])], active=False,
             r=rect((90, 50), (-60, -20), (1, 1)))], r=rect((820, 130), (0, 300 - i * 150))))
write("WindowCView", node("WindowCView", [{"component": "CanvasGroup"}, animator(), {
    "component": "WindowCView", "animator": "", "titleText": "window/title/Text", "titleIcon": "window/title/icon",
    "newsIconButtonList": items, "closeButtonRoot": "window/close", "closeButton": "window/close/btn",
    "closeButtonText": "window/close/btn/Text_btn"}], [
    node("window", [image("#e7d8be")], [
        node("title", [image("#4a4064")], [
            node("icon", [image("#ffffff", "UI/Icons/menu_00", False, raycast=False)], r=rect((80, 80), (80, 0), (0, 0.5))),
            node("Text", [text("", 50, "#ffffff")])], r=rect((920, 110), (0, -55), (0.5, 1))),
        node("buttons", [], children, r=rect((820, 700), (0, 20))),
        rootbtn("close", "閉じる", (380, 110), (0, 80), "#c8c0d0", (0.5, 0)),
    ], r=rect((960, 1000)))]))

# Select lists
write("SelectListTopView", node("SelectListTopView", [{"component": "CanvasGroup"}, animator(), {
    "component": "SelectListTopView", "animator": "", "charaImage": "chara/image", "charaNameText": "chara/name",
    "charaCommentText": "chara/comment", "scrollRect": "grid",
    "button01Root": "button01", "button01": "button01/btn", "button01Text": "button01/btn/Text_btn",
    "button02Root": "button02", "button02": "button02/btn", "button02Text": "button02/btn/Text_btn",
    "buttonBoxRoot": "box", "buttonBoxAnimator": "box", "buttonBox": "box/btn", "buttonBoxText": "box/btn/Text_btn"}], [
    node("chara", [image("#f3ead8")], [
        node("image", [image("#ffffff", None, raycast=False)], r=rect((220, 220), (140, 0), (0, 0.5))),
        node("name", [text("", 40, "#4a4064", 3)], r=rect((640, 60), (600, 60), (0, 0.5))),
        node("comment", [text("", 36, "#2a2030", 0)], r=rect((640, 140), (600, -40), (0, 0.5)))],
         r=rect((1000, 280), (0, -180), (0.5, 1))),
    node("grid", [{"component": "ScrollRect", "content": "grid/viewport/content", "viewport": "grid/viewport",
                   "horizontal": False}, {"component": "ScrollRectSeparator"}], [
        node("viewport", [image("#ffffff", None), {"component": "Mask", "showMaskGraphic": False}], [
            node("content", [], r=rect((0, 0), (0, 0), (0, 1), (0, 1), (0, 1)))])],
         r=rect((1000, 1000), (0, -60))),
    rootbtn("button01", "", (440, 120), (-250, 150), "#f4b860", (0.5, 0)),
    rootbtn("button02", "", (440, 120), (250, 150), "#f4b860", (0.5, 0)),
    node("box", [{"component": "CanvasGroup"}, animator()], [btn("btn", "", (600, 120), (0, 0), "#e0a0e0")],
         active=False, r=rect((600, 120), (0, 300), (0.5, 0))),
]))
write("SelectListTop", node("SelectListTop", [
    {"component": "SelectListTopViewController", "prefView": "Templates/UI/SelectListTopView"}]))

write("SelectListView", node("SelectListView", [{"component": "CanvasGroup"}, animator(), {
    "component": "SelectListView", "animator": "", "button": "btn", "buttonImage": "btn/image", "buttonText": "btn/Text_btn",
    "gaugeRoot": "btn/gauge", "gaugeBaseImage": "btn/gauge/base", "gaugeImage": "btn/gauge/base/bar",
    "gaugeText": "btn/gauge/Text", "newIconImage": "btn/new", "exclamationIconImage": "btn/exclamation",
    "statusRoot": "btn/status", "statusText": "btn/status/Text", "bugRoot": "btn/bug", "bugAnimator": ""}], [
    node("btn", [image("#f3ead8"), {"component": "Button"}], [
        node("image", [image("#ffffff", None, raycast=False)], r=rect((120, 120), (80, 0), (0, 0.5))),
        node("Text_btn", [text("", 40, "#2a2030", 3)], r=rect((300, 80), (310, 20), (0, 0.5))),
        node("gauge", [], [
            node("base", [image("#c8b89a")], [
                node("bar", [image("#60c060")], r=rect((300, 24), (0, 0), (0, 0.5), pivot=(0, 0.5)))],
                 r=rect((300, 24))),
            node("Text", [text("", 28)], r=rect((300, 36), (0, 30)))], r=rect((300, 60), (310, -30), (0, 0.5))),
        node("new", [image("#ffffff", "UI/Icons/rarity_4", False, raycast=False)], r=rect((56, 56), (-30, -30), (1, 1))),
        node("exclamation", [image("#ffffff", "UI/Icons/menu_05", False, raycast=False)],
             r=rect((56, 56), (-90, -30), (1, 1))),
        node("status", [image("#4a4064")], [node("Text", [text("", 28, "#ffffff")])], active=False,
             r=rect((160, 44), (-90, 30), (1, 0))),
        node("bug", [image("#ffffff", "UI/Icons/arena_6", False, raycast=False)], r=rect((56, 56), (30, -30), (0, 1))),
    ])], r=rect((480, 180))))
write("SelectList", node("SelectList", [
    {"component": "SelectListViewController", "prefView": "Templates/UI/SelectListView"}], r=rect((480, 180))))
write("CommonListWindowHolder", node("CommonListWindowHolder", []))
write("UIItemListWindow", node("UIItemListWindow", [
    {"component": "UIItemListWindow", "prefListWindow": "Templates/UI/CommonListWindowHolder",
     "prefButton": "Templates/UI/CommonListRow"}]))

# A small animated caption panel, as the result screens use it.
write("CommonUIView", node("CommonUIView", [{"component": "CanvasGroup"}, animator(), {
    "component": "CommonUIView", "animator": ""}], [
    node("plate", [image("#4a4064")], [node("Text", [text("", 56, "#ffffff")])], r=rect((900, 140)))],
    r=rect((900, 140))))
write("CommonUI", node("CommonUI", [{"component": "CommonUIController", "prefView": "Templates/UI/CommonUIView"}],
                       r=rect((900, 140))))

# The stand-alone loading screen's three views; each makes its panel below itself.
write("LoadingViewNormal", node("LoadingViewNormal", [
    {"component": "UILoading_Normal", "prefPanel": "Templates/UI/LoadingSimple"}]))
write("LoadingViewTips", node("LoadingViewTips", [
    {"component": "UILoading_Tips", "prefPanel": "Templates/UI/LoadingTips"}]))
write("LoadingViewProgressBar", node("LoadingViewProgressBar", [
    {"component": "UILoading_ProgressBar", "prefPanel": "Templates/UI/LoadingProgressBar"}]))
write("MakeLoadingUI", node("MakeLoadingUI", [
    {"component": "MakeLoadingUIController", "prefNormal": "Templates/UI/LoadingViewNormal",
     "prefTips": "Templates/UI/LoadingViewTips", "prefProgressBar": "Templates/UI/LoadingViewProgressBar"}]))
