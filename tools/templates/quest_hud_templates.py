#!/usr/bin/env python3
"""Writes the templates of the quest HUD (content/Templates/Quest/Hud): the button bar, tint, border,
radar frame, the item menu's party window, item panel, bottom bars and target window, the raid boss
banners and the raid boss window, with their animators (content/Controllers/Quest).
Deterministic; standard library only. Run from anywhere: python3 tools/templates/quest_hud_templates.py
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib
import uilib
from uilib import rect, full, node, text, label, FRAME, INK, GOLD

FOLDER = uilib.Folder("content", "Templates", "Quest", "Hud")
write = FOLDER.write

CTL = genlib.out_path("content", "Controllers", "Quest")
PAPER = "#e7d8be"
WOOD = "#8a5a3a"
NIGHT = "#1c2436e0"


def image(color="#ffffff", sprite=FRAME, sliced=True, raycast=True):
    # The HUD's images take taps unless told otherwise.
    return uilib.image(color, sprite, raycast, sliced)


def animator(controller):
    return {"component": "Animator", "runtimeAnimatorController": controller}


def button(name, size, pos, caption="", color=GOLD, anchor=(0.5, 0.5), fs=44, children=None):
    # name/btn/Text_btn like the common button.
    btn = node("btn", [image(color), {"component": "Button"}],
               [node("Text_btn", [text(caption, fs)])] + (children or []))
    return node(name, [], [btn], r=rect(size, pos, anchor))


def wrapper(name, layout, buttons=(), toggles=(), extra=None):
    """A screen object whose UISetupObject builds the layout and reports the named buttons."""
    comps = [{"component": "UISetup_Button", "pairs": [{"path": p, "value": v} for p, v in buttons]}]
    if toggles:
        comps.append({"component": "UISetup_Toggle", "pairs": [{"path": p, "value": v} for p, v in toggles]})
    comps += extra or []
    comps.append({"component": "UISetupObject", "prefUI": "Templates/Quest/Hud/" + layout})
    write(name, node(name, comps))


def fade(name, length, a0, a1, tag=None):
    s = {"name": name, "length": length, "curves": [{"path": "", "property": "alpha", "keys": [[0, a0], [length, a1]]}]}
    if tag:
        s["tag"] = tag
    return s


# --- Animators ---

# Party window, item panel, bottom bars and target window: "Open"/"Close" triggers and "IsQuest".
genlib.write_json(os.path.join(CTL, "HudPanel.json"), {
    "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"},
                   {"name": "IsQuest", "type": "bool"}],
    "layers": [{"name": "Base Layer", "defaultState": "hidden", "states": [
        dict(fade("hidden", 0.1, 0, 0), transitions=[
            {"to": "open", "conditions": [{"parameter": "Open", "mode": "if"}]}]),
        dict(fade("open", 0.2, 0, 1, "Open"), transitions=[
            {"to": "close", "conditions": [{"parameter": "Close", "mode": "if"}]}]),
        dict(fade("close", 0.2, 1, 0, "Close"), transitions=[
            {"to": "open", "conditions": [{"parameter": "Open", "mode": "if"}]}]),
    ]}]})

# The encounter warning on the map button: "Level" 0..5 lights that many pips, "Change" applies it.
def warning_state(level):
    curves = [{"path": "pip%d" % i, "property": "active", "keys": [[0, 1 if i <= level else 0]]}
              for i in range(1, 6)]
    curves.append({"path": "", "property": "alpha", "keys": [[0, 1], [0.5, 0.4 if level else 1], [1, 1]]})
    return {"name": "level%d" % level, "length": 1.0, "loop": True, "curves": curves}


genlib.write_json(os.path.join(CTL, "EncounterWarning.json"), {
    "parameters": [{"name": "Level", "type": "int"}, {"name": "Change", "type": "trigger"}],
    "layers": [{"name": "Base Layer", "defaultState": "level0",
                "states": [warning_state(k) for k in range(6)],
                "anyStateTransitions": [
                    {"to": "level%d" % k, "conditions": [{"parameter": "Change", "mode": "if"},
                                                         {"parameter": "Level", "mode": "equals", "threshold": k}]}
                    for k in range(6)]}]})

# The raid boss banners: shown on creation, "Close" fades them.
genlib.write_json(os.path.join(CTL, "RaidBossBanner.json"), {
    "parameters": [{"name": "Close", "type": "trigger"}],
    "layers": [{"name": "Base Layer", "defaultState": "in", "states": [
        dict(fade("in", 0.3, 0, 1), transitions=[
            {"to": "close", "conditions": [{"parameter": "Close", "mode": "if"}]}]),
        fade("close", 1.0, 1, 0, "Close"),
    ]}]})


# --- HUD ---

write("HudBG", node("HudBG", [image("#00000000", None, raycast=False)]))
write("HudBorder", node("HudBorder", [], [
    node("top", [image(WOOD, None, raycast=False)], r=rect((0, 8), (0, 0), (0, 1), (1, 1), (0.5, 1))),
    node("bottom", [image(WOOD, None, raycast=False)], r=rect((0, 8), (0, 0), (0, 0), (1, 0), (0.5, 0))),
]))

# Warning blink: five pips on the map button, lit by level.
pips = [node("pip%d" % i, [image("#e05050", None, raycast=False)], active=False,
             r=rect((26, 26), (-60 + i * 30, 34), (0.5, 0))) for i in range(1, 6)]
write("HudMainLayout", node("HudMainLayout", [{"component": "CanvasGroup"}], [
    node("base_top3", [image(NIGHT)], [label("Text_01", (860, 80), (0, 0), "", 44, "#ffffff")],
         r=rect((900, 100), (0, -20), (0.5, 1), pivot=(0.5, 1))),
    node("btn_skip", [image("#3a3450"), {"component": "Toggle", "isOn": False, "graphic": "btn_skip/check"}], [
        node("check", [image(GOLD, None, raycast=False)], r=rect((56, 56), (-70, 0))),
        label("Text_btn", (160, 70), (30, 0), "スキップ", 34, "#ffffff"),
    ], r=rect((260, 90), (150, 150), (0, 0))),
    node("btn_map", [], [
        node("btn", [image("#6ab0e0"), {"component": "Button"}], [
            node("Text_btn", [text("マップ", 44)]),
            node("other_anim", [animator("Controllers/Quest/EncounterWarning")], pips),
        ]),
    ], r=rect((240, 140), (-410, 110), (1, 0))),
    button("btn_menu", (240, 140), (-150, 110), "メニュー", GOLD, (1, 0)),
    button("btn_item", (240, 140), (-670, 110), "どうぐ", "#90d090", (1, 0)),
]))
wrapper("HudMain", "HudMainLayout",
        buttons=[("btn_map/btn", "map"), ("btn_menu/btn", "menu"), ("btn_item/btn", "item")],
        toggles=[("btn_skip", "skip")])

# Radar frame over the map: a ring of four bars and a caption.
write("HudRadarCover", node("HudRadarCover", [], [
    node("frame", [image("#40ff9060", FRAME, True, False)], r=rect((980, 980))),
    label("Text_radar", (400, 60), (0, 440), "RADAR", 40, "#80ffb0"),
]))


# Quest menu window: the quest's rules, what was found so far, the bonus ticket in effect.
def count(name, x, color):
    return node(name.replace("Text", "icon"), [image(color, None, raycast=False)], [
        label(name, (140, 60), (110, 0), "", 40, INK, 3)], r=rect((70, 70), (x, -120)))


write("HudQuestMenuLayout", node("HudQuestMenuLayout", [], [
    node("win", [image(PAPER)], [
        node("base_title", [image(WOOD)], [label("Text_title", (860, 80), (0, 0), "", 44, "#ffffff")],
             r=rect((900, 100), (0, 400))),
        label("Text_success_caption", (860, 50), (0, 320), "クリア条件", 34, WOOD, 3),
        label("Text_success", (860, 110), (0, 250), "", 36, INK, 0),
        label("Text_failed_caption", (860, 50), (0, 170), "失敗条件", 34, WOOD, 3),
        label("Text_failed", (860, 110), (0, 100), "", 36, INK, 0),
        node("found", [], [count("Text_egg", -360, "#f0f0e0"), count("Text_silver", -60, "#c8d0d8"),
                           count("Text_gold", 240, "#f4c040")], r=rect((900, 100), (0, 100))),
        node("ticket", [image("#fff4d8")], [
            node("icon", [image("#ffffff", None, raycast=False)], r=rect((80, 80), (-380, 0))),
            label("Text_name", (700, 50), (60, 22), "", 32, INK, 3),
            label("Text_time", (700, 40), (60, -24), "", 28, WOOD, 3),
        ], active=False, r=rect((860, 110), (0, -190))),
        button("btn_giveup", (380, 110), (-210, -360), "あきらめる", "#e08080"),
        button("btn_close", (380, 110), (210, -360), "とじる", GOLD),
    ], r=rect((960, 960))),
]))
write("HudQuestMenu", node("HudQuestMenu", [
    full(), {"component": "CanvasGroup"}, animator("Controllers/UI/Window"),
    {"component": "UIPopupWindowCloser", "stateNameClose": "window_out"},
    {"component": "UISetup_Button", "pairs": [{"path": "win/btn_close/btn", "value": "0"},
                                              {"path": "win/btn_giveup/btn", "value": "1"}]},
    {"component": "UISetupObject", "prefUI": "Templates/Quest/Hud/HudQuestMenuLayout"}]))


# The give-up question and notice over the quest menu: a message and its buttons.
def message_window(name, buttons):
    btns = [button("btn_" + value, (340, 110), (x, -110), caption, color) for value, caption, color, x in buttons]
    write(name + "Layout", node(name + "Layout", [], [
        node("win", [image(PAPER)], [label("Text_message", (760, 200), (0, 60), "", 40, INK)] + btns,
             r=rect((860, 420))),
    ]))
    write(name, node(name, [
        full(), {"component": "CanvasGroup"}, animator("Controllers/UI/Window"),
        {"component": "UIPopupWindowCloser", "stateNameClose": "window_out"},
        {"component": "UISetup_Button", "pairs": [{"path": "win/btn_%s/btn" % v, "value": v} for v, _, _, _ in buttons]},
        {"component": "UISetupObject", "prefUI": "Templates/Quest/Hud/%sLayout" % name}]))


message_window("HudGiveUpCheck", [("cancel", "いいえ", "#c8c0b8", -200), ("ok", "はい", "#e08080", 200)])
message_window("HudQuestEnd", [("ok", "OK", GOLD, 0)])


# --- Item menu ---

def bars(y=0, w=150):
    def bar(kind, color, at):
        return node(kind, [image("#40202080", None, raycast=False)], [
            node("mask", [], [node(kind + "bar", [image(color, None, raycast=False)],
                                   r=rect((w, 14), (0, 0), (0, 0.5), pivot=(0, 0.5)))]),
        ], r=rect((w, 14), (0, y + at)))
    return [
        label("Text_HPno", (w, 30), (0, y - 70), "", 24, "#ffffff"),
        bar("HP", "#60d060", -95),
        label("Text_APno", (w, 30), (0, y - 120), "", 24, "#ffffff"),
        bar("AP", "#60a0ff", -145),
    ]


def party_slot(i):
    return node("monster%02d" % i, [], [node("link_monster", [], r=rect((168, 168), (0, 30)))] + bars(0, 170),
                r=rect((190, 300), (-400 + (i - 1) * 200, 0)))


write("ItemMenuPartyLayout", node("ItemMenuPartyLayout", [], [
    node("win", [image(PAPER)], [label("Text_title", (600, 60), (0, 190), "パーティ", 40)], r=rect((1040, 440), (0, 560))),
    node("btn_back2", [image("#ffffff")], r=rect((80, 80), (-470, 760)), active=True),
    node("battle2_anim", [], [party_slot(i) for i in range(1, 6)] + [
        button("btn_02", (200, 80), (300, -220), "", GOLD),
        button("btn_reset", (200, 80), (-300, -220), "", GOLD),
    ], r=rect((1040, 440), (0, 520))),
]))
write("ItemMenuParty", node("ItemMenuParty", [full(), {"component": "CanvasGroup"},
                                               animator("Controllers/Quest/HudPanel"),
                                               {"component": "UISetupObject",
                                                "prefUI": "Templates/Quest/Hud/ItemMenuPartyLayout"}]))


def item_button(i):
    x = -260 if i % 2 == 1 else 260
    y = 120 - ((i - 1) // 2) * 170
    return node("btn_command%02d" % i, [image("#f8f0e0"), {"component": "Button"}], [
        node("icon", [image("#ffffff", None, raycast=False)], r=rect((110, 110), (-180, 0))),
        label("Text_name", (350, 60), (65, 25), "", 34, INK, 3),
        label("Text_cost", (350, 50), (65, -35), "", 32, WOOD, 3),
        label("Text_desc", (340, 130), (70, 0), "", 26, INK, 3, active=False),
        label("Text_range", (200, 40), (120, 50), "", 24, INK, active=False),
        label("Text_level", (200, 40), (120, -50), "", 24, INK, active=False),
    ], r=rect((500, 150), (x, y)))


write("ItemMenuButtonsLayout", node("ItemMenuButtonsLayout", [], [
    node("panel", [image(PAPER)], [item_button(i) for i in range(1, 7)], r=rect((1040, 540), (0, -80))),
]))
wrapper("ItemMenuButtons", "ItemMenuButtonsLayout",
        buttons=[("panel/btn_command%02d" % (i + 1), str(i)) for i in range(6)],
        extra=[animator("Controllers/Quest/HudPanel")])

write("ItemMenuBottom1Layout", node("ItemMenuBottom1Layout", [], [
    node("bar", [image(WOOD)], [
        label("Text_01", (1000, 60), (0, 60), "", 40, "#ffffff"),
        button("btn_description", (420, 100), (-240, -45), "せつめい", GOLD),
        button("btn_close", (420, 100), (240, -45), "とじる", GOLD),
    ], r=rect((1080, 250), (0, 130), (0.5, 0), pivot=(0.5, 0.5))),
]))
wrapper("ItemMenuBottom1", "ItemMenuBottom1Layout",
        buttons=[("bar/btn_description/btn", "description"), ("bar/btn_close/btn", "close")],
        extra=[animator("Controllers/Quest/HudPanel")])


def target_slot(i):
    return node("link_monster%02d" % i, [], bars(0, 170), r=rect((190, 300), (-400 + i * 200, 0)))


write("ItemMenuTargetLayout", node("ItemMenuTargetLayout", [], [
    node("win", [image("#f0e8ff")], [
        label("Text_title", (800, 60), (0, 200), "だれに つかう？", 40),
        node("base_E", [image("#e0a0a0", None, raycast=False)], r=rect((1000, 8), (0, 170))),
        node("base_P", [image("#a0c0e0", None, raycast=False)], r=rect((1000, 8), (0, 170))),
    ] + [target_slot(i) for i in range(5)], r=rect((1040, 480), (0, 100))),
]))
write("ItemMenuTarget", node("ItemMenuTarget", [full(), {"component": "CanvasGroup"},
                                                 animator("Controllers/Quest/HudPanel"),
                                                 {"component": "UISetupObject",
                                                  "prefUI": "Templates/Quest/Hud/ItemMenuTargetLayout"}]))

write("ItemMenuBottom2Layout", node("ItemMenuBottom2Layout", [], [
    node("bar", [image(WOOD)], [button("btn_close", (420, 110), (0, 0), "もどる", GOLD)],
         r=rect((1080, 160), (0, 100), (0.5, 0), pivot=(0.5, 0.5))),
]))
wrapper("ItemMenuBottom2", "ItemMenuBottom2Layout", buttons=[("bar/btn_close/btn", "close")],
        extra=[animator("Controllers/Quest/HudPanel")])


# --- Raid boss ---

write("RaidBossEncounterTop", node("RaidBossEncounterTop", [{"component": "CanvasGroup"},
                                                             animator("Controllers/Quest/RaidBossBanner")], [
    node("win", [image("#a02030e8")], [label("Text_01", (1000, 120), (0, 0), "レイドボス しゅつげん！", 64, "#ffffff")],
         r=rect((1080, 200), (0, -360), (0.5, 1))),
]))
write("RaidBossEncounterBottom", node("RaidBossEncounterBottom", [{"component": "CanvasGroup"},
                                                                   animator("Controllers/Quest/RaidBossBanner")], [
    node("win", [image("#1c1c28e8")], [
        label("Text_01", (1000, 80), (0, 50), "", 48, "#ffffff"),
        node("time", [], [
            label("Text_03", (440, 60), (-260, 0), "", 36, "#ffd080", 5),
            label("Text_04", (440, 60), (230, 0), "", 40, "#ffffff", 3),
        ], r=rect((1000, 60), (0, -40))),
    ], r=rect((1080, 240), (0, 300), (0.5, 0))),
]))

write("RaidBossWindowLayout", node("RaidBossWindowLayout", [], [
    node("window", [image(PAPER)], [
        node("base_title", [image(WOOD)], [label("Text_01", (680, 70), (0, 0), "", 40, "#ffffff")],
             r=rect((720, 90), (0, 300))),
        button("btn_ok", (320, 100), (0, -320), "OK", GOLD),
    ], r=rect((760, 760))),
]))
wrapper("RaidBossWindow", "RaidBossWindowLayout", buttons=[("window/btn_ok/btn", "ok")])
