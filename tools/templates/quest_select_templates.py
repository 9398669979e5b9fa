#!/usr/bin/env python3
"""Writes the templates of the quest selection road (content/Templates/Quest/Select): the quest
menu, the quest list and its plates, the supporter choice with its plates and monster window, the
confirmation with its party selector, and the world map.
Deterministic; standard library only. Run from anywhere: python3 tools/templates/quest_select_templates.py
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "devdata"))

import genlib
import quest_master
import uilib
from uilib import rect, full, node, image, text, animator, FRAME, INK, GOLD

FOLDER = uilib.Folder("content", "Templates", "Quest", "Select")
write = FOLDER.write
component = FOLDER.component

PAPER = "#e7d8be"
WOOD = "#8a5a3a"
LEAF = "#6fae5a"
SKY = "#7fb0d8"


def label(name, size, pos, t="", fs=40, color=INK, align=4, active=True):
    return node(name, [text(t, fs, color, align)], r=rect(size, pos), active=active)


def button(name, size, pos, caption="", color=GOLD, fs=44, children=None):
    return node(name, [image(color, raycast=True), {"component": "Button"}],
                [node("Text", [text(caption, fs)])] + (children or []), r=rect(size, pos))


def mark(name, size, pos, color, caption="", fs=30, active=False):
    return node(name, [image(color)], [node("Text", [text(caption, fs, "#ffffff")])], r=rect(size, pos), active=active)


def scroll_list(size, pos):
    return node("scroll", [image("#ffffff", None, True),
                           {"component": "ScrollRect", "content": "scroll/viewport/content",
                            "viewport": "scroll/viewport", "horizontal": False, "movementType": 2},
                           {"component": "ScrollRectSeparator"}], [
        node("viewport", [image("#ffffff", None), {"component": "Mask", "showMaskGraphic": False}], [
            node("content", [], r=rect((0, 0), (0, 0), (0, 1), (0, 1), (0, 0))),
        ]),
    ], r=rect(size, pos))


# --- The quest menu ---

component("QuestMenu", {"component": "QuestMenuController"})

# The list view: a scroll list below the header.
write("QuestSelectView", node("QuestSelectView", [], [
    node("base", [image("#d8c6a4")], r=rect((1040, 1480), (0, -120))),
    scroll_list((1000, 1440), (0, -120)),
]))
component("QuestSelect", {"component": "QuestSelectController"})

# One quest plate; the kinds differ by colour. Three pages: conditions, start condition, pickups.
PLATE_SIZE = (980, 240)


def cell(size):
    """A row of a scroll list: placed from the top left of the content."""
    return rect(size, (0, 0), (0, 1), (0, 1), (0, 1))


def quest_plate_view(name, color, with_bp=True):
    pages = [
        node("questInfoRoot0", [], [
            label("winConditionText", (600, 44), (-150, 0), "", 30, INK, 3),
            label("loseConditionText", (600, 44), (-150, -46), "", 30, INK, 3),
        ]),
        node("questInfoRoot1", [], [label("startConditionText", (700, 60), (-100, -20), "", 30, INK, 3)],
             active=False),
        node("questInfoRoot2", [], [
            node("questPickupIconRoot%d" % i, [], r=rect((90, 90), (-380 + i * 110, -24))) for i in range(4)
        ], active=False),
    ]
    children = [
        node("base", [image(color)]),
        label("questNameText", (560, 60), (-190, 70), "", 38, INK, 3),
        mark("newIconImage", (100, 44), (390, 80), "#e04040", "NEW"),
        mark("clearIconImage", (120, 44), (390, 80), LEAF, "CLEAR"),
        node("itemRoot", [], r=rect((100, 100), (380, -30))),
    ] + pages
    if with_bp:
        children.append(node("bpRoot", [image(WOOD)], [label("bpText", (300, 44), (0, 0), "", 28, "#ffffff")],
                             r=rect((320, 50), (180, 80))))
    # A clear hit area over the whole plate.
    children.append(node("selectButton", [image("#ffffff00", None, True), {"component": "Button"}]))
    write(name, node(name, [{"component": "CanvasGroup"}, animator()], children, r=rect(PLATE_SIZE)))


PLATE_KINDS = [("Main", "#f3d9a0"), ("Story", "#e8c8e0"), ("Normal", PAPER), ("Daily", "#c8e0f0"),
               ("DayOfWeek", "#d0ecd0"), ("Event", "#f4c8b0")]
for kind, color in PLATE_KINDS:
    quest_plate_view("QuestInfo%sView" % kind, color)
    component("QuestInfo" + kind, {"component": "QuestInfoViewController",
                                    "prefView": "Templates/Quest/Select/QuestInfo%sView" % kind}, cell(PLATE_SIZE))
quest_plate_view("QuestInfoTutorialView", "#fff4c0", with_bp=False)
component("QuestInfoTutorial", {"component": "QuestInfoViewController",
                                "prefView": "Templates/Quest/Select/QuestInfoTutorialView"}, cell(PLATE_SIZE))

# --- The supporter choice ---

component("SupporterMenu", {"component": "SupporterMenuController"})
write("SupporterSelectView", node("SupporterSelectView", [], [
    node("base", [image("#d8c6a4")], r=rect((1040, 1480), (0, -120))),
    scroll_list((1000, 1440), (0, -120)),
]))
component("SupporterSelect", {"component": "SupporterSelectController"})


def supporter_plate(name):
    return node(name, [{"component": "CanvasGroup"}, animator()], [
        node("base", [image(PAPER)]),
        node("monsterThumbnailRoot", [], r=rect((200, 200), (-370, 0))),
        label("playerRankText", (160, 44), (-140, 70), "", 30, INK, 3),
        label("playerNameText", (320, 50), (100, 70), "", 38, INK, 3),
        label("messageText", (560, 44), (20, 10), "", 28, INK, 3),
        label("lastLoginDateText", (300, 40), (-100, -60), "", 26, "#605060", 3),
        mark("friendUIRoot", (120, 40), (380, 80), LEAF, "FRIEND"),
        mark("distLevelNearRoot", (100, 40), (260, -60), SKY, "NEAR"),
        mark("distLevelVeryNearRoot", (100, 40), (260, -60), "#3f80c0", "NEAR+"),
        mark("friend_bug", (60, 40), (-260, -70), "#806030", "BUG"),
        button("selectButton", (160, 70), (390, -10), "えらぶ", GOLD, 34),
        button("infoButton", (160, 60), (390, -80), "くわしく", SKY, 28),
    ], r=rect((980, 240)))


write("SupporterInfoView", supporter_plate("SupporterInfoView"))
component("SupporterInfoPlate", {"component": "SupporterInfoViewController"}, cell((980, 240)))


def active_skill(i):
    return node("activeSkill%d" % i, [], [
        node("iconImage", [image("#ffffff", None)], r=rect((50, 50), (-430, 0))),
        label("nameText", (360, 44), (-220, 0), "", 28, INK, 3),
        label("skillLevelText", (120, 44), (20, 0), "", 26),
        label("targetTypeText", (180, 44), (170, 0), "", 26),
        label("apCostText", (160, 44), (350, 0), "", 26),
        label("descriptionText", (860, 44), (20, 0), "", 24, INK, 3),
        label("growthValueText", (860, 44), (20, 0), "", 24, INK, 3),
    ], r=rect((960, 52), (0, 120 - i * 56)))


def passive_skill(i):
    return node("passiveSkill%d" % i, [], [
        label("nameText", (480, 44), (-200, 0), "", 28, INK, 3),
        label("passiveLevelText", (120, 44), (150, 0), "", 26),
        label("descriptionText", (860, 44), (20, 0), "", 24, INK, 3),
        label("growthValueText", (860, 44), (20, 0), "", 24, INK, 3),
    ], r=rect((960, 52), (0, 120 - i * 56)))


STATUS = ["HP", "AP", "Atk", "Def", "Spd", "Wis", "Gut"]


def monster_info_controller():
    """The window's states: the view's own, and the closing state the friend screens' closer plays."""
    def fade(name, length, a, b, sa, sb, tag, loop=False):
        return {"name": name, "tag": tag, "length": length, "loop": loop, "curves": [
            {"path": "", "property": "alpha", "keys": [[0, a], [length, b]]},
            {"path": "", "property": "scale.x", "keys": [[0, sa], [length, sb]]},
            {"path": "", "property": "scale.y", "keys": [[0, sa], [length, sb]]}]}
    states = [fade("window_in", 0.2, 0, 1, 0.9, 1, "Open"), fade("window_idle", 1, 1, 1, 1, 1, "Idle", True),
              fade("window_out", 0.2, 1, 0, 1, 0.9, "Close"),
              fade("friend_list_composition_winA_out", 0.2, 1, 0, 1, 0.9, "Close")]
    genlib.write_json(genlib.out_path("content", "Controllers", "Quest", "SupporterMonsterInfo.json"),
                      {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": "window_in",
                                                     "states": states, "anyStateTransitions": []}]})


monster_info_controller()
write("SupporterMonsterInfoView", node("SupporterMonsterInfoView", [{"component": "CanvasGroup"},
                                                                    animator("Controllers/Quest/SupporterMonsterInfo")], [
    node("base", [image("#d8c6a4")], r=rect((1040, 1480), (0, -120))),
    node("supporterInfoView", [], supporter_plate("plate")["children"], r=rect((980, 240), (0, 480))),
    node("status", [image(PAPER)], [
        node("status%s" % s, [], [label("name", (90, 40), (-60, 0), s, 26),
                                  label("status%sText" % s, (120, 40), (50, 0), "", 28)],
             r=rect((240, 44), (-360 + (i % 4) * 240, 30 - (i // 4) * 50)))
        for i, s in enumerate(STATUS)
    ], r=rect((980, 120), (0, 290))),
    node("activeSkills", [image(PAPER)], [
        label("activeSkillTitleText", (600, 44), (-160, 170), "", 30, INK, 3),
        button("activeSkillInfoButton", (140, 44), (400, 170), "?", SKY, 28),
    ] + [active_skill(i) for i in range(6)], r=rect((980, 400), (0, -20))),
    node("passiveSkills", [image(PAPER)], [
        label("passiveSkillTitleText", (600, 44), (-160, 170), "", 30, INK, 3),
        button("passiveSkillInfoButton", (140, 44), (400, 170), "?", SKY, 28),
    ] + [passive_skill(i) for i in range(6)], r=rect((980, 400), (0, -440))),
]))
# The plate's select button is not bound in the window; the information button closes it.
component("SupporterMonsterInfo", {"component": "SupporterMonsterInfoController"})

# --- The confirmation ---

write("QuestMessageDView", node("QuestMessageDView", [{"component": "CanvasGroup"}, animator()], [
    node("base", [image(PAPER)], r=rect((1000, 1300), (0, -80))),
    label("questNameText", (900, 70), (0, 530), "", 46),
    label("winConditionText", (700, 46), (-100, 460), "", 30, INK, 3),
    label("loseConditionText", (700, 46), (-100, 412), "", 30, INK, 3),
    label("startConditionText", (700, 46), (-100, 364), "", 30, INK, 3),
    node("itemRoot", [], r=rect((100, 100), (400, 420))),
    node("partyPlateRoot", [], r=rect((1000, 400), (0, -40))),
    node("partySelectRoot", [], r=rect((1000, 120), (0, -330))),
    node("bpRoot", [image(WOOD)], [label("bpLabel", (120, 50), (-100, 0), "BP", 36, "#ffffff"),
                                   label("moveCountText", (200, 50), (60, 0), "", 36, "#ffffff")],
         r=rect((360, 70), (0, -440))),
    button("decideButton", (420, 110), (0, -570), "しゅつげき", GOLD, 48),
]))
write("QuestPartySelectView", node("QuestPartySelectView", [animator()], [
    button("prevPartyButton", (120, 90), (-380, 0), "<", SKY, 48),
    button("nextPartyButton", (120, 90), (380, 0), ">", SKY, 48),
] + [node("marker%d" % i, [image("#b0a080")], [mark("partyMarker%d" % i, (40, 40), (0, 0), "#e06030")],
          r=rect((50, 50), (-140 + i * 70, 0))) for i in range(5)], r=rect((1000, 120))))
component("QuestMessageD", {"component": "QuestMessageDController"})

# --- The world map ---

WORLDS = 4
# Each world's place carries its name; a place without a world stays unnamed.
WORLD_NAMES = [name for _, name, _ in quest_master.WORLDS] + [""] * WORLDS
write("WorldMapView", node("WorldMapView", [{"component": "CanvasGroup"}, animator()], [
    node("sea", [image(SKY, None, True)]),
    label("title", (600, 80), (0, 820), "ワールドマップ", 50, "#ffffff"),
] + [node("world%d" % k, [image(LEAF, raycast=True), {"component": "Button"}, animator()], [
    label("name", (360, 60), (0, 0), WORLD_NAMES[k], 40, "#ffffff"),
    mark("newIconRoot", (100, 44), (120, 90), "#e04040", "NEW"),
    mark("newIconEffect", (140, 16), (120, 60), "#ffe060"),
    mark("selectArrow", (60, 60), (0, 140), "#e06030", "▼"),
], r=rect((380, 260), (-220 + (k % 2) * 440, 420 - (k // 2) * 420))) for k in range(WORLDS)] + [
    node("modeRoot", [{"component": "ToggleGroup"}], [
        node("modeToggle%d" % i, [image("#ffffff", raycast=True), {"component": "Toggle"}],
             [node("Text", [text(caption, 34)])], r=rect((240, 80), (-260 + i * 260, 0)))
        for i, caption in enumerate(["ノーマル", "ハード", "ベリーハード"])
    ], r=rect((800, 100), (0, -520)), active=False),
    button("closeButton", (300, 100), (0, -760), "とじる", GOLD, 44),
]))
component("WorldMap", {"component": "WorldMapController"})
