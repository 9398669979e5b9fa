#!/usr/bin/env python3
"""Writes the templates of the party screens and the skill rearrangement (content/Templates/Monster):
party menu, plate, dialog, member selection with its list and confirmations, the skill rearrangement
windows and the skill announcement popup with its animator (content/Controllers/Monster).
Deterministic; standard library only. Run from anywhere: python3 tools/templates/monster_party_templates.py
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib
import uilib
from uilib import rect, full, node, image, text, animator, FRAME, INK, GOLD

FOLDER = uilib.Folder("content", "Templates", "Monster")
write = FOLDER.write

CTL = genlib.out_path("content", "Controllers", "Monster")
PAPER = "#e7d8be"
WOOD = "#8a5a3a"
GREY = "#c8c0b8"


def label(name, size, pos, t="", fs=40, color=INK, align=4, active=True):
    return node(name, [text(t, fs, color, align)], r=rect(size, pos), active=active)


def button(name, caption_name, caption, size, pos, color=GOLD, fs=44):
    return node(name, [image(color, raycast=True), {"component": "Button"}],
                [node(caption_name, [text(caption, fs)])], r=rect(size, pos))


def view(name, size, children, extra=None):
    return node(name, [{"component": "CanvasGroup"}, animator()] + (extra or []), children, r=rect(size))


def component(name, comp, size=None):
    write(name, node(name, [comp], r=rect(size) if size else None))


# --- Party menu ---

def message_view():
    return view("DoravazUzuroMessageView", (960, 520), [
        node("base", [image(PAPER)]),
        node("attentionBGImage", [image("#f0c8c0")], active=False, r=rect((940, 500))),
        label("titleText", (900, 80), (0, 200), "", 48, WOOD),
        label("messageText", (900, 140), (0, 80), "", 38),
        label("plusMessageText", (900, 70), (0, -20), "", 32, "#b03020", active=False),
        node("decideButtonRoot", [], [button("decideButton", "decideButtonText", "", (380, 110), (0, 0))],
             r=rect((380, 110), (0, -170))),
        node("yesButtonRoot", [], [button("yesButton", "yesButtonText", "", (340, 110), (0, 0))],
             r=rect((340, 110), (-200, -170)), active=False),
        node("noButtonRoot", [], [button("noButton", "noButtonText", "", (340, 110), (0, 0), GREY)],
             r=rect((340, 110), (200, -170)), active=False),
    ])


def plate_view():
    slots = []
    for i in range(5):
        slots.append(node("member%d" % i, [image("#f3ead8")], [
            node("monsterPanelRoot", [], r=rect((200, 200), (0, 80))),
            label("costText", (190, 44), (0, -45), "", 30),
            label("hpText", (190, 40), (0, -88), "", 30, "#306030"),
            label("apText", (190, 40), (0, -128), "", 30, "#304080"),
            node("dropButtonRoot", [], [button("dropButton", "dropButtonText", "はずす", (170, 70), (0, 0), GREY, 32)],
                 r=rect((170, 70), (0, -190))),
        ], r=rect((206, 450), (-420 + i * 210, -40))))
    return view("DoravazUzuroPlateView", (1060, 560), [
        node("base", [image("#d8c6a4")]),
        label("partyIDText", (400, 60), (-300, 245), "", 40, WOOD, 3),
        label("plateCostText", (420, 60), (290, 245), "", 38, "#ffeb04", 5),
    ] + slots)


def menu_view():
    markers = [node("selectPartyMarker%d" % i, [image("#e05020")], active=(i == 0),
                    r=rect((44, 44), (-140 + i * 70, 0))) for i in range(5)]
    marker_bg = [node("markerBG%d" % i, [image("#a09080")], r=rect((44, 44), (-140 + i * 70, 0))) for i in range(5)]
    return view("DoravazUzuroMenuView", (1080, 1920), [
        node("partyPlateARoot", [], r=rect((1060, 560), (0, 420))),
        node("partyPlateBRoot", [], r=rect((1060, 560), (0, 420))),
        node("markers", [], marker_bg + markers, r=rect((400, 60), (0, 750))),
        button("prevPartyButton", "Text_btn", "◀", (130, 100), (-420, 750)),
        button("nextPartyButton", "Text_btn", "▶", (130, 100), (420, 750)),
        node("supportMonsterRoot", [image("#f3ead8")], [
            label("supportTitle", (300, 60), (-180, 0), "サポート", 40, WOOD),
            node("supportMonsterPanelRoot", [], r=rect((200, 200), (120, 0))),
        ], r=rect((700, 240), (0, 0))),
        node("dialogRoot", [], r=rect((960, 520), (0, -450))),
    ])


write("DoravazUzuroMessageView", message_view())
write("DoravazUzuroPlateView", plate_view())
write("DoravazUzuroMenuView", menu_view())
component("DoravazUzuroPlate", {"component": "DoravazUzuroPlateController",
                                "prefView": "Templates/Monster/DoravazUzuroPlateView"}, (1060, 560))
MENU_PREFS = {"prefView": "Templates/Monster/DoravazUzuroMenuView", "prefPlate": "Templates/Monster/DoravazUzuroPlate",
              "prefDialog": "Templates/Monster/DoravazUzuroMessageView"}
component("DoravazUzuroMenu", dict({"component": "DoravazUzuroMenuController"}, **MENU_PREFS))
component("QuestPartyMenu", dict({"component": "QuestPartyMenuController"}, **MENU_PREFS))


# --- Member selection ---

def status_view(name, pos, width):
    values = [("hp", "HP"), ("ap", "AP"), ("atk", "こうげき"), ("def", "ぼうぎょ"), ("spd", "すばやさ"),
              ("wis", "かしこさ"), ("gut", "きあい")]
    rows = []
    for i, (key, caption) in enumerate(values):
        y = 120 - i * 70
        rows.append(label(key + "Label", (200, 60), (-width / 2 + 130, y), caption, 34, WOOD, 3))
        rows.append(label(key + "ValueText", (140, 60), (40, y), "", 36, INK, 5))
    skills = []
    for i in range(6):
        skills.append(node("skill%d" % i, [], [
            node("iconImage", [image("#ffffff", None)], r=rect((70, 70), (-width / 2 + 60, 0))),
            label("nameText", (width - 260, 56), (-10, 0), "", 32, INK, 3),
            label("levelText", (110, 56), (width / 2 - 150, 0), "", 30),
            button("infoButton", "Text_btn", "?", (70, 70), (width / 2 - 50, 0), GREY, 36),
            node("popupRoot", [image("#fffaf0")], [label("descriptionText", (width - 40, 100), (0, 0), "", 28)],
                 active=False, r=rect((width - 20, 110), (0, -90))),
        ], r=rect((width - 20, 84), (0, 150 - i * 90))))
    return node(name, [image("#f3ead8")], [
        node("monsterPanelRoot", [], r=rect((200, 200), (0, 330))),
        label("monsterNameText", (width - 20, 60), (0, 200), "", 40, WOOD),
        node("statusRoot", [], rows, r=rect((width, 520), (0, -130))),
        node("skillRoot", [], skills, active=False, r=rect((width, 560), (0, -130))),
    ], r=rect((width, 880), pos))


def confirm_buttons(y):
    return [button("yesButton", "Text_btn", "はい", (300, 110), (-330, y)),
            button("noButton", "Text_btn", "いいえ", (300, 110), (330, y), GREY),
            button("infoChangeButton", "Text_btn", "切替", (240, 110), (0, y), "#9fd0f0")]


write("DoravazUzuroMemberSelectConfirmView", view("DoravazUzuroMemberSelectConfirmView", (1000, 1180), [
    node("base", [image(PAPER, raycast=True)]),
    status_view("statusView", (0, 100), 700),
] + confirm_buttons(-500)))
component("DoravazUzuroMemberSelectConfirm", {"component": "DoravazUzuroMemberSelectConfirmController",
                                              "prefView": "Templates/Monster/DoravazUzuroMemberSelectConfirmView"})

DIFFS = ["hp", "ap", "atk", "def", "spd", "wis", "gut"]
write("DoravazUzuroMemberSwapConfirmView", view("DoravazUzuroMemberSwapConfirmView", (1060, 1180), [
    node("base", [image(PAPER, raycast=True)]),
    status_view("currentMonsterStatusView", (-265, 100), 500),
    status_view("selectMonsterStatusView", (265, 100), 500),
    node("arrow", [image(GOLD, "Test/Sprites/disc"), animator()], [node("Text", [text("▶", 44)])],
         r=rect((80, 80), (0, 430))),
    node("statusDifferenceRoot", [], [label(k + "DifferenceValueText", (120, 60), (440, 90 - i * 70), "", 32,
                                            INK, 5) for i, k in enumerate(DIFFS)], r=rect((1060, 600), (0, -60))),
] + confirm_buttons(-500)))
component("DoravazUzuroMemberSwapConfirm", {"component": "DoravazUzuroMemberSwapConfirmController",
                                            "prefView": "Templates/Monster/DoravazUzuroMemberSwapConfirmView"})

# The monster list's templates come with the monster menu's (monster_menu_templates.py).
component("DoravazUzuroMemberSelect", {"component": "DoravazUzuroMemberSelectController"})


# --- Skill rearrangement ---

def scaled(n, factor):
    n["scale"] = [factor, factor, 1]
    return n


# The evolution's two-window view: the skill order window above (the current skills), the status
# window's skill page under it (the new order), the arrow between them.
write("SkillRearrangeView", node("SkillRearrangeView", [
    {"component": "CanvasGroup"}, animator(), {"component": "UIPopupWindowCloser", "stateNameClose": "window_out"},
    {"component": "UIFocusObject"},
    {"component": "MonsterEvolve2View", "animator": "", "openAnimatorStateName": "window_in",
     "closeAnimatorStateName": "window_out", "guideText": "window/guideText",
     "beforeSkillViewRoot": "window/beforeSkillViewRoot", "afterSkillViewRoot": "window/afterSkillViewRoot",
     "centerArrowRoot": "window/centerArrowRoot", "bottomArrowRoot": "window/bottomArrowRoot",
     "decideButton": "window/decideButton"}], [
    node("window", [image(PAPER, raycast=True)], [
        label("guideText", (960, 80), (0, 640), "", 44, WOOD),
        scaled(node("beforeSkillViewRoot", [], r=rect((940, 640), (0, 350))), 0.75),
        node("centerArrowRoot", [image(GOLD, "Test/Sprites/disc")], [node("Text", [text("▼", 40)])],
             r=rect((60, 60), (0, 75))),
        scaled(node("afterSkillViewRoot", [], r=rect((1000, 860), (0, -266))), 0.7),
        node("bottomArrowRoot", [image(GOLD, "Test/Sprites/disc")], r=rect((60, 60), (0, -560)), active=False),
        button("decideButton", "Text_btn", "決定", (380, 110), (0, -625)),
    ], r=rect((1040, 1380), (0, -60)))], r=full()))  # under the menu header and its currency strip
component("SkillRearrangeViewController", {"component": "MonsterSkillRearrangeViewController"})
component("SkillRearrange", {"component": "MonsterSkillRearrangeController",
                             "prefView": "Templates/Monster/SkillRearrangeViewController"})


# --- Skill announcement ---

def fade(name, length, a0, a1, loop=False):
    s = {"name": name, "length": length, "curves": [{"path": "", "property": "alpha", "keys": [[0, a0], [length, a1]]}]}
    if loop:
        s["loop"] = True
    return s


genlib.write_json(os.path.join(CTL, "SkillMaster.json"), {
    "parameters": [{"name": "Loop", "type": "bool"}],
    "layers": [{"name": "Base Layer", "defaultState": "monster_skill_master_in", "states": [
        dict(fade("monster_skill_master_in", 0.3, 0, 1),
             transitions=[{"to": "monster_skill_master_loop", "hasExitTime": True, "exitTime": 1}]),
        dict(fade("monster_skill_master_loop", 1, 1, 1, True),
             transitions=[{"to": "monster_skill_master_out", "conditions": [{"parameter": "Loop", "mode": "ifNot"}]}]),
        fade("monster_skill_master_out", 0.3, 1, 0),
    ]}]})
write("MonsterSkillMasterPopup", node("MonsterSkillMasterPopup", [
    {"component": "CanvasGroup"}, animator("Controllers/Monster/SkillMaster")], [
    node("text", [image("#ffffff", None)], r=rect((600, 120), (0, 60))),
    # Room for two lines: the result names the skill and both levels.
    node("guide", [image("#2a2030c0")], [label("Text_skill_guide01", (820, 130), (0, 0), "", 34, "#ffffff")],
         r=rect((860, 150), (0, -80))),
], r=rect((900, 320), (0, -250))))


# The result popup's headlines, one per kind of announcement: the kind's colour, its mark (a star
# for a new skill, an arrow for a level-up, a plus for a status, a ring for a personality) and its
# words in the game's font. Python cannot draw that font, so the download-tree tool paints them.
HEADLINE_SIZE = (600, 120)
HEADLINE_KINDS = [
    ((200, 90, 50), "star", "スキル習得！"), ((200, 90, 50), "arrow", "スキルレベルアップ！"),
    ((50, 140, 150), "star", "パッシブスキル習得！"), ((50, 140, 150), "arrow", "パッシブスキルレベルアップ！"),
    ((70, 150, 70), "plus", "ステータスアップ！"), ((200, 90, 150), "ring", "せいかくが変わった！"),
]


def headline_tool():
    """The download-tree program of a build of this checkout (VANDREL_DOWNLOAD_TREE names another)."""
    named = os.environ.get("VANDREL_DOWNLOAD_TREE")
    candidates = [named] if named else [genlib.source_path("build", preset, "tools", "vandrel-download-tree")
                                        for preset in ("dev", "asan", "release")]
    for path in candidates:
        if path and os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    raise SystemExit("the feed headlines are drawn by vandrel-download-tree: build it first "
                     "(cmake --build --preset dev --target vandrel-download-tree) or name it in VANDREL_DOWNLOAD_TREE")


def headlines():
    import json
    import subprocess
    import tempfile
    paths = ["Sprites/Monster/feed_headline_%d" % i for i in range(len(HEADLINE_KINDS))]
    spec = [{"file": "feed_headline_%d.png" % i, "text": words, "colour": list(colour), "mark": mark,
             "width": HEADLINE_SIZE[0], "height": HEADLINE_SIZE[1]}
            for i, (colour, mark, words) in enumerate(HEADLINE_KINDS)]
    with tempfile.TemporaryDirectory(prefix="headlines-") as scratch:
        listing = os.path.join(scratch, "headlines.json")
        with open(listing, "w", encoding="utf-8") as f:
            json.dump(spec, f, ensure_ascii=False)
        done = subprocess.run([headline_tool(), "--headlines", listing, scratch], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
        if done.returncode != 0:
            raise SystemExit("vandrel-download-tree --headlines failed: " + done.stdout)
        for path, entry in zip(paths, spec):
            with open(os.path.join(scratch, entry["file"]), "rb") as f:
                genlib.write_bytes(genlib.out_path("content", *path.split("/")) + ".png", f.read())
    return paths


HEADLINES = headlines()
component("MonsterSkillMaster", {"component": "MonsterSkillMasterController", "sprite": HEADLINES})
