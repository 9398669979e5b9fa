#!/usr/bin/env python3
"""Writes the battle HUD's content: templates (content/Templates/Battle), animator controllers
(content/Controllers/Battle) and the small pictures they use (content/Sprites/Battle).

The layout is for the 1080 x 1920 portrait base size: the enemy side along the top, the stage in
the middle, the five player panels along the bottom with the command panels above them."""
import os
import sys

sys.dont_write_bytecode = True

import genlib

ROOT = genlib.out_path("content")
TPL = os.path.join(ROOT, "Templates", "Battle")
CTL = os.path.join(ROOT, "Controllers", "Battle")
SPR = os.path.join(ROOT, "Sprites", "Battle")

# ---------------------------------------------------------------------------------------------
# Pictures

# Seven-segment digits: a b c d e f g (top, top-right, bottom-right, bottom, bottom-left,
# top-left, middle).
SEGMENTS = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc",
            7: "abc", 8: "abcdefg", 9: "abcdfg"}


def digit_pixel(n):
    w, h, t = 40, 64, 9  # size and stroke

    def inside(x, y, grow):
        segs = SEGMENTS[n]
        r = []
        if "a" in segs: r.append((4, 2, w - 4, 2 + t))
        if "g" in segs: r.append((4, h // 2 - t // 2, w - 4, h // 2 + t // 2 + 1))
        if "d" in segs: r.append((4, h - 2 - t, w - 4, h - 2))
        if "f" in segs: r.append((2, 4, 2 + t, h // 2 + 2))
        if "b" in segs: r.append((w - 2 - t, 4, w - 2, h // 2 + 2))
        if "e" in segs: r.append((2, h // 2 - 2, 2 + t, h - 4))
        if "c" in segs: r.append((w - 2 - t, h // 2 - 2, w - 2, h - 4))
        return any(x0 - grow <= x < x1 + grow and y0 - grow <= y < y1 + grow for x0, y0, x1, y1 in r)

    def pixel(x, y):
        if inside(x, y, 0):
            return (255, 255, 255, 255)
        if inside(x, y, 2):
            return (20, 16, 28, 255)
        return (0, 0, 0, 0)

    return w, h, pixel


def rounded(w, h, r, rim):
    def pixel(x, y):
        cx = min(max(x, r), w - 1 - r)
        cy = min(max(y, r), h - 1 - r)
        d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
        if d > r:
            return (0, 0, 0, 0)
        if rim and d > r - rim:
            return (255, 255, 255, 255)
        return (255, 255, 255, 255 if not rim else 0)

    return pixel


def skill_sprite(fill, rim):
    shape = rounded(48, 48, 16, 0)

    def pixel(x, y):
        if shape(x, y)[3] == 0:
            return (0, 0, 0, 0)
        d = min(x, y, 47 - x, 47 - y)
        if rim and d < 4:
            return rim + (255,)
        return fill + (255,)

    return pixel


def disc(x, y):
    d = ((x - 31.5) ** 2 + (y - 31.5) ** 2) ** 0.5
    return (255, 255, 255, 255) if d <= 30 else (0, 0, 0, 0)


def write_sprites():
    for n in range(10):
        w, h, p = digit_pixel(n)
        genlib.write_png(os.path.join(SPR, "digit%d.png" % n), w, h, p)
    genlib.write_png(os.path.join(SPR, "panel.png"), 48, 48, rounded(48, 48, 16, 0))
    genlib.write_png(os.path.join(SPR, "frame.png"), 48, 48, rounded(48, 48, 16, 4))
    genlib.write_png(os.path.join(SPR, "disc.png"), 64, 64, disc)
    genlib.write_png(os.path.join(SPR, "skill_normal.png"), 48, 48, skill_sprite((44, 63, 110), None))
    genlib.write_png(os.path.join(SPR, "skill_boost.png"), 48, 48, skill_sprite((92, 52, 24), (255, 212, 90)))
    for name in ("panel", "frame", "skill_normal", "skill_boost"):
        genlib.write_text(os.path.join(SPR, name + ".sprite.json"), '{"border": [18, 18, 18, 18]}\n')


# ---------------------------------------------------------------------------------------------
# Template building blocks

def rect(x=0, y=0, w=100, h=100, amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"component": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
            "pivot": list(pivot), "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def stretch(l=0, b=0, r=0, t=0):
    return {"component": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [(l - r) / 2, (b - t) / 2], "sizeDelta": [-(l + r), -(b + t)]}


# A bar: its rect's left edge stays, the width follows the value.
def bar_rect(x, y, w, h):
    return rect(x, y, w, h, amin=(0, 0.5), pivot=(0, 0.5))


def img(color="#ffffff", sprite=None, sliced=False, raycast=False):
    c = {"component": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
        if sliced:
            c["type"] = 1
    return c


def txt(text, size=36, color="#ffffff", align=4, wrap=1):
    return {"component": "Text", "text": text, "fontSize": size, "color": color, "alignment": align,
            "horizontalOverflow": wrap, "raycastTarget": False}


def node(name, *comps, children=(), active=True):
    n = {"name": name, "components": list(comps)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def anim(ctrl):
    return {"component": "Animator", "runtimeAnimatorController": "Controllers/Battle/" + ctrl}


PANEL = "Sprites/Battle/panel"
FRAME = "Sprites/Battle/frame"
DISC = "Sprites/Battle/disc"
NAVY = "#1b2440e6"
INK = "#f2f4fa"
GOLD = "#ffd45a"


def button(name, x, y, w, h, label, color="#3d5a9e", label_size=40, text_name="Text_00", anchor=(0.5, 0.5),
           extra=()):
    return node(name, rect(x, y, w, h, amin=anchor), img(color, PANEL, True, True),
                {"component": "Button"},
                children=[node(text_name, stretch(), txt(label, label_size, INK))] + list(extra))


def gauge(prefix, x, y, w, h, fill, dying=False, mask=True):
    """An HP or AP gauge: background, optional dying mark, damage trail, heal bar and value bar."""
    parts = [node(prefix + "bar_bg", bar_rect(0, 0, w, h), img("#0c1020"))]
    if dying:
        parts.append(node(prefix + "bar_basered", bar_rect(0, 0, w, h), img("#5a1420")))
    parts += [node(prefix + "bar_damage", bar_rect(0, 0, w, h), img("#e24b4b")),
              node(prefix + "bar_kaifuku", bar_rect(0, 0, w, h), img("#b8f5c0")),
              node(prefix + "bar", bar_rect(0, 0, w, h), img(fill))]
    inner = node("mask", rect(0, y, w, h), children=parts)
    return inner


# ---------------------------------------------------------------------------------------------
# Controllers

def state(name, length, curves=(), loop=False, tag="", transitions=()):
    s = {"name": name, "length": length, "loop": loop, "curves": list(curves)}
    if tag:
        s["tag"] = tag
    if transitions:
        s["transitions"] = list(transitions)
    return s


def curve(path, prop, *keys):
    return {"path": path, "property": prop, "keys": [list(k) for k in keys]}


def ctrl(name, states, default, params=(), any_state=()):
    data = {"parameters": list(params),
            "layers": [{"name": "Base Layer", "defaultState": default, "states": states,
                        "anyStateTransitions": list(any_state)}]}
    genlib.write_json(os.path.join(CTL, name + ".json"), data)


def trig(to, param, duration=0.0):
    return {"to": to, "duration": duration, "conditions": [{"parameter": param, "mode": "if"}]}


def write_controllers():
    # Command panels slide in and out (battle_command02 and 03).
    ctrl("SelectPanel", [
        state("Open", 0.15, [curve("", "alpha", (0, 0), (0.15, 1)), curve("body", "active", (0, 1)),
                             curve("body", "position.y", (0, -60), (0.15, 0))]),
        state("Close", 0.12, [curve("", "alpha", (0, 1), (0.12, 0)), curve("body", "position.y", (0, 0), (0.12, -60)),
                              curve("body", "active", (0, 1), (0.12, 0))]),
    ], "Close", [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}],
        [trig("Open", "Open"), trig("Close", "Close")])
    # The player status panel stays; only its back button follows the command panels.
    ctrl("StatusPanel", [
        state("Open", 0.1, [curve("battle2_anim/btn_back2", "active", (0, 1))]),
        state("Close", 0.1, [curve("battle2_anim/btn_back2", "active", (0, 0))]),
    ], "Close", [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}],
        [trig("Open", "Open"), trig("Close", "Close")])
    ctrl("DecidePanel", [
        state("on", 0.15, [curve("", "alpha", (0, 0), (0.15, 1)), curve("btn_go", "active", (0, 1))]),
        state("off", 0.1, [curve("", "alpha", (0, 1), (0.1, 0)), curve("btn_go", "active", (0, 1), (0.1, 0))]),
    ], "off")
    ctrl("TargetSelect", [
        state("battle_monsterselect_win_in", 0.15, [curve("win", "scale.y", (0, 0.2), (0.15, 1)),
                                                    curve("", "alpha", (0, 0), (0.15, 1))]),
        state("battle_monsterselect_win_out", 0.12, [curve("win", "scale.y", (0, 1), (0.12, 0.2)),
                                                     curve("", "alpha", (0, 1), (0.12, 0))]),
    ], "battle_monsterselect_win_in")
    pops = []
    for base in ("battle_damage", "battle_kaifuku", "battle_critical", "battle_damage_miss",
                 "battle_status_ailment"):
        pops.append(state(base + "_in", 0.15, [curve("body", "scale.x", (0, 1.6), (0.15, 1)),
                                               curve("body", "scale.y", (0, 1.6), (0.15, 1)),
                                               curve("", "alpha", (0, 0), (0.08, 1))]))
        pops.append(state(base + "_out", 0.2, [curve("body", "position.y", (0, 0), (0.2, 40)),
                                               curve("", "alpha", (0, 1), (0.2, 0))]))
    ctrl("Popup", pops, "battle_damage_in")
    ctrl("SkillGuide", [
        state("hidden", 0.12, [curve("", "alpha", (0, 1), (0.12, 0))],
              transitions=[{"to": "shown", "conditions": [{"parameter": "Change", "mode": "if"},
                                                          {"parameter": "Visible", "mode": "if"}]}]),
        state("shown", 0.15, [curve("", "alpha", (0, 0), (0.15, 1)), curve("body", "position.x", (0, -80), (0.15, 0))],
              transitions=[{"to": "hidden", "conditions": [{"parameter": "Change", "mode": "if"},
                                                           {"parameter": "Visible", "mode": "ifNot"}]},
                           {"to": "shown", "conditions": [{"parameter": "Change", "mode": "if"},
                                                          {"parameter": "Visible", "mode": "if"}]}]),
    ], "hidden", [{"name": "Change", "type": "trigger"}, {"name": "Visible", "type": "bool"}])
    sp = []
    for side in ("P", "E"):
        sgn = -1 if side == "P" else 1
        sp.append(state("battle_special%s_in" % side, 0.2, [curve("body", "position.x", (0, sgn * 300), (0.2, 0)),
                                                             curve("", "alpha", (0, 0), (0.2, 1))]))
        sp.append(state("battle_special%s_out" % side, 0.2, [curve("", "alpha", (0, 1), (0.2, 0))]))
    ctrl("PassiveSkillGuide", sp, "battle_specialP_in")
    ctrl("SkillBoost", [
        state("battle_boost%d_in" % i, 0.3, [curve("", "alpha", (0, 0), (0.3, 1)),
                                             curve("body", "scale.x", (0, 2), (0.3, 1)),
                                             curve("body", "scale.y", (0, 2), (0.3, 1))]) for i in (1, 2)] + [
        state("battle_boost%d_out" % i, 0.2, [curve("", "alpha", (0, 1), (0.2, 0))]) for i in (1, 2)],
        "battle_boost1_in")
    ctrl("Encounter", [state("encount_out", 0.8, [curve("", "alpha", (0, 1), (0.5, 1), (0.8, 0)),
                                                  curve("body", "scale.x", (0, 1), (0.8, 1.4)),
                                                  curve("body", "scale.y", (0, 1), (0.8, 1.4))])], "encount_out")
    ctrl("ResultEffect", [
        state("arena_win_in", 0.4, [curve("", "alpha", (0, 0), (0.4, 1)), curve("body", "scale.x", (0, 2.5), (0.4, 1)),
                                    curve("body", "scale.y", (0, 2.5), (0.4, 1))]),
        state("arena_win_out", 0.25, [curve("", "alpha", (0, 1), (0.25, 0))]),
        state("arena_lose_in", 0.4, [curve("", "alpha", (0, 0), (0.4, 1)), curve("body", "position.y", (0, 320), (0.4, 200))]),
        state("arena_lose_out", 0.25, [curve("", "alpha", (0, 1), (0.25, 0))]),
    ], "arena_win_in")
    # Player panel: the frame's colour tells selection, low HP and defeat.
    def panel_state(name, color, alpha):
        return state(name, 0.1, [curve("frame", "color.r", (0, color[0])), curve("frame", "color.g", (0, color[1])),
                                 curve("frame", "color.b", (0, color[2])), curve("", "alpha", (0, alpha))])
    ctrl("PlayerPanel", [panel_state("normal", (0.45, 0.55, 0.8), 1), panel_state("select", (1, 0.83, 0.35), 1),
                         panel_state("dying", (0.95, 0.3, 0.3), 1), panel_state("dead", (0.3, 0.3, 0.35), 0.55)],
         "normal",
         [{"name": n, "type": "bool"} for n in ("SelectFlag", "DeadFlag", "DyingFlag")] +
         [{"name": n, "type": "trigger"} for n in ("ChangeTrigger", "DeadTrigger", "BackToLifeTrigger")],
         [{"to": "dead", "conditions": [{"parameter": "ChangeTrigger", "mode": "if"},
                                        {"parameter": "DeadFlag", "mode": "if"}]},
          {"to": "select", "conditions": [{"parameter": "ChangeTrigger", "mode": "if"},
                                          {"parameter": "SelectFlag", "mode": "if"}]},
          {"to": "dying", "conditions": [{"parameter": "ChangeTrigger", "mode": "if"},
                                         {"parameter": "DyingFlag", "mode": "if"}]},
          {"to": "normal", "conditions": [{"parameter": "ChangeTrigger", "mode": "if"}]}])
    ctrl("CommandButton", [state(n, 0.1, [curve("btnP", "active", (0, p)), curve("btnE", "active", (0, e))])
                           for n, p, e in (("commandbtn_P", 1, 0), ("commandbtn_E", 0, 1), ("commandbtn_Both", 1, 1))],
         "commandbtn_Both")
    ctrl("PressFeedback", [state("Normal", 0.1, [curve("", "scale.x", (0, 1)), curve("", "scale.y", (0, 1))]),
                           state("Pressed", 0.15, [curve("", "scale.x", (0, 1), (0.07, 0.9), (0.15, 1)),
                                                   curve("", "scale.y", (0, 1), (0.07, 0.9), (0.15, 1))])], "Normal")
    ctrl("HeatGauge", [state(n, 0.2, [curve("bar/bar", "color.r", (0, c[0])), curve("bar/bar", "color.g", (0, c[1])),
                                      curve("bar/bar", "color.b", (0, c[2]))])
                       for n, c in (("battle_raidboss_normal", (1, 0.6, 0.2)), ("battle_raidboss_heat_up", (1, 0.2, 0.2)),
                                    ("battle_raidboss_overheat", (0.5, 0.5, 0.6)))], "battle_raidboss_normal")


# ---------------------------------------------------------------------------------------------
# Templates

def save(name, tree):
    genlib.write_json(os.path.join(TPL, name + ".json"), tree)


def popup(name, body_children, w=260, h=50):
    return node(name, rect(0, 0, w, h), {"component": "CanvasGroup", "blocksRaycasts": False}, anim("Popup"),
                children=[node("body", stretch(), children=body_children)])


def write_popups():
    layouts = []
    names = ["one", "two", "three", "four", "five", "six", "seven"]
    for n, lname in enumerate(names, start=1):
        digits = []
        for d in range(n):
            place = 10 ** d
            x = (n - 1) * 19 - d * 38
            digits.append(node(str(place), rect(x, 0, 40, 64), img("#ffffff")))
        layouts.append(node(lname, rect(0, 0, n * 38, 64), children=digits, active=False))
    save("DamageNumber", popup("DamageNumber", [node("scale", stretch(), children=layouts)], h=64))
    save("DamageCritical", popup("DamageCritical", [node("label", stretch(), txt("CRITICAL!", 34, GOLD))]))
    save("DamageMiss", popup("DamageMiss", [node("label", stretch(), txt("MISS", 38, "#c8d0e0"))]))
    save("DamageAilment", popup("DamageAilment", [
        node("green", stretch(), children=[node("ailment_green", rect(0, 0, 320, 46), txt("", 40, "#7dffa0")),
                                           node("release_green", rect(0, -40, 320, 36), txt("解除", 26, "#7dffa0"))]),
        node("red", stretch(), children=[node("ailment_red", rect(0, 0, 320, 46), txt("", 40, "#ff7070")),
                                         node("release_red", rect(0, -40, 320, 36), txt("解除", 26, "#ff7070"))]),
    ], w=320))
    save("DamageEffect", node("DamageEffect", stretch(), {"component": "CanvasGroup", "blocksRaycasts": False},
                              anim("Popup"), children=[node("body", stretch(), children=[
                                  node("bg", stretch(), img("#ffffff80", PANEL, True))])]))
    save("FollowHPBar", node("FollowHPBar", rect(0, 0, 180, 26), children=[
        node("base", stretch(-4, -4, -4, -4), img("#0c1020cc", PANEL, True)),
        gauge("HP", -90, 0, 180, 14, "#5ad16b"),
        node("icon_enemy", rect(-104, 0, 22, 22), img("#e24b4b", DISC))]))


def write_widgets():
    # Target window: five entries of one side.
    entries = []
    for i in range(5):
        entries.append(node("link_monster%02d" % i, rect(-400 + i * 200, 10, 190, 260), children=[
            node("HP", rect(0, -90, 170, 18), children=[gauge("HP", -85, 0, 170, 16, "#5ad16b", dying=True)]),
            node("AP", rect(0, -116, 170, 14), children=[gauge("AP", -85, 0, 170, 12, "#49a6ff")]),
            node("Text_HPno", rect(0, -60, 170, 30), txt("", 26, INK)),
            node("Text_APno", rect(60, -140, 80, 24), txt("", 20, "#a9d4ff", 5)),
        ]))
    save("TargetSelect", node("TargetSelect", rect(0, 0, 1040, 330), {"component": "CanvasGroup"},
                              anim("TargetSelect"), children=[
        node("win", stretch(), children=[
            node("base_P", stretch(), img("#1d3a5ee8", PANEL, True)),
            node("base_E", stretch(), img("#5e1d2ae8", PANEL, True)),
            node("title", rect(-360, 140, 300, 40), txt("ターゲット", 30, INK, 3)),
        ] + entries),
        button("btn_back2", 430, 140, 160, 56, "戻る", "#5a5f7a", 28)]))
    # Command button under each player panel.
    bars = [node("bar_%02d" % i, rect(-80 + i * 16, -6, 12, 44, pivot=(0.5, 0)), img(GOLD)) for i in range(3)]
    save("CommandButton", node("CommandButton", rect(0, 0, 200, 96), anim("CommandButton"), children=[
        node("btnP", stretch(), img("#24407a", PANEL, True, True), {"component": "Button"},
             anim("PressFeedback")),
        node("btnE", stretch(), img("#7a2433", PANEL, True, True), {"component": "Button"},
             anim("PressFeedback"), active=False),
        node("arrowP", rect(-86, 30, 20, 20), img("#7fb2ff", DISC)),
        node("arrowE", rect(-86, 30, 20, 20), img("#ff7f7f", DISC)),
        node("command_type", rect(-62, 20, 40, 40), img("#c8d2ea", DISC)),
        # The name's own label, from the skill icon to the button's edge; its local x of 194 is the
        # label's left edge (plus a small margin). The name is sized to fit the label whole.
        node("textmask", rect(29, 20, 134, 44), {"component": "Mask"}, img("#00000030"), children=[
            node("textholder", rect(-67 + 4 - 194, 0, 0, 44), children=[
                node("Text_command", rect(194, 0, 126, 44, pivot=(0, 0.5)), txt("", 30, INK, 3, 1))])]),
        node("target_one", rect(60, -24, 50, 50), children=[
            node("monster", stretch(), img("#ffffff", PANEL, True), active=False),
            node("target", rect(16, -16, 22, 22), img(GOLD, DISC))]),
        node("target_all", rect(60, -24, 120, 40), children=[node("target", stretch(), img("#ffd45a90", PANEL, True))]),
        node("gauge", rect(-40, -44, 60, 44), children=bars),
        node("boost_full", rect(-40, -24, 80, 30), txt("MAX", 24, GOLD), active=False),
    ]))
    # Enemy information widget.
    enemy = node("EnemyInfo", rect(0, 0, 190, 26), children=[
        node("base", stretch(-4, -4, -4, -4), img("#0c1020cc", PANEL, True)),
        gauge("HP", -95, 0, 190, 14, "#ff8a3d")])
    save("EnemyInfo", enemy)
    save("RaidBossEnemyInfo", node("RaidBossEnemyInfo", rect(0, 0, 900, 34), children=[
        node("base", stretch(-4, -4, -4, -4), img("#0c1020cc", PANEL, True)),
        gauge("HP", -450, 0, 900, 22, "#ff8a3d")]))
    save("RaidBossHeatGauge", node("RaidBossHeatGauge", rect(0, 0, 600, 24), anim("HeatGauge"), children=[
        node("base", stretch(-4, -4, -4, -4), img("#0c1020cc", PANEL, True)),
        node("bar", stretch(), children=[node("bar", bar_rect(0, 0, 600, 16), img("#ff9933"))])]))
    for side, color in (("P", "#1d3a5ee8"), ("E", "#5e1d2ae8")):
        save("PassiveSkillGuide" + side, node("PassiveSkillGuide" + side, stretch(), anim("PassiveSkillGuide"),
                                              {"component": "CanvasGroup", "blocksRaycasts": False}, children=[
            node("body", stretch(), children=[
                node("bg", stretch(), img(color, PANEL, True)),
                node("link_monster", rect(-190, 0, 60, 60), img("#ffffff30", DISC)),
                node("Text_special01", rect(20, 8, 300, 40), txt("", 28, INK, 3)),
                node("Text_special00", rect(20, -22, 300, 28), txt("", 22, GOLD, 3))])]))


def player_panel(i):
    x = -432 + i * 216
    return node("monster%02d" % (i + 1), rect(x, -110, 208, 300), {"component": "CanvasGroup"}, anim("PlayerPanel"),
                children=[
        node("frame", stretch(), img("#7390cc", FRAME, True)),
        node("bg", stretch(4, 4, 4, 4), img(NAVY, PANEL, True)),
        node("link_battle_commandbtn", rect(0, 200, 200, 96)),
        node("link_monster", rect(0, 50, 150, 150), children=[
            node("buff", rect(0, -62, 150, 30), img("#000000a0", PANEL, True), children=[
                node("Text_ijyou", rect(-14, 0, 120, 30), txt("", 20, "#ffe08a", 3))], active=False),
            node("Text_ijyou2", rect(62, -62, 30, 30), txt("", 20, INK, 5)),
        ]),
        node("HPlabel", rect(-78, -56, 40, 26), txt("HP", 22, "#9fe6ac", 3)),
        node("Text_HPno", rect(36, -56, 120, 28), txt("", 26, INK, 5)),
        node("HP", rect(0, -80, 184, 14), children=[gauge("HP", -92, 0, 184, 14, "#5ad16b", dying=True)]),
        node("APlabel", rect(-78, -104, 40, 26), txt("AP", 22, "#a9d4ff", 3)),
        node("Text_APno", rect(36, -104, 120, 28), txt("", 26, INK, 5)),
        node("AP", rect(0, -126, 184, 12), children=[gauge("AP", -92, 0, 184, 12, "#49a6ff")]),
        node("arrow", rect(0, 170, 36, 36), img(GOLD, DISC), active=False),
        node("turn", rect(78, 124, 40, 40), img("#ff6060", DISC), active=False),
        node("link_battle_damage", stretch()),
    ])


def skill_button(i):
    col, row = i % 2, i // 2
    x, y = -262 + col * 524, 150 - row * 150
    return node("btn_command%02d" % (i + 1), rect(x, y, 510, 138), anim("PressFeedback"),
                img("#ffffff", "Sprites/Battle/skill_normal", True, True), {"component": "Button"}, children=[
        node("icon_skill", rect(-206, 18, 64, 64), children=[node("icon", stretch(), img("#c8d2ea", DISC))]),
        node("Text_skill01", rect(10, 28, 340, 46), txt("", 34, INK, 3)),
        node("Text_skill02", rect(180, -30, 140, 36), txt("", 28, "#ffffff", 5)),
        node("Text_skill04", rect(-30, -30, 240, 36), txt("", 26, "#c8d2ea", 3)),
        node("Text_skill05", rect(-206, -34, 80, 30), txt("", 22, GOLD)),
        node("Text_skill03", rect(0, 0, 480, 120), txt("", 24, INK, 0, 0), active=False),
        node("Text_skill06", rect(0, 0, 480, 120), txt("", 24, "#b8f5c0", 0, 0), active=False),
    ])


def write_hud():
    enemies = []
    for i in range(5):
        x = -432 + i * 216
        enemies += [node("link_battle_HPbar%02d" % i, rect(x, -330, 190, 26, amin=(0.5, 1))),
                    node("link_monster%02d" % i, rect(x, -220, 150, 150, amin=(0.5, 1)), children=[
                        node("buff", rect(0, -62, 150, 30), img("#000000a0", PANEL, True), children=[
                            node("Text_ijyou", rect(-14, 0, 120, 30), txt("", 20, "#ffe08a", 3))], active=False),
                        node("Text_ijyou2", rect(62, -62, 30, 30), txt("", 20, INK, 5))]),
                    node("turn%02d" % i, rect(x + 70, -150, 36, 36, amin=(0.5, 1)), img("#ff6060", DISC),
                         active=False),
                    node("link_battle_damage%02d" % (i + 1), rect(x, -220, 150, 150, amin=(0.5, 1)))]
    enemies += [node("link_battle_raidboss_gauge_hp", rect(0, -120, 900, 34, amin=(0.5, 1))),
                node("link_battle_raidboss_gauge_heat", rect(0, -170, 600, 24, amin=(0.5, 1)))]
    follow = [node("monster%02d" % (i + 1), stretch(), children=[
        node("link_battle_HPbar", rect(0, 0, 180, 26)), node("link_battle_damage", rect(0, 0, 260, 60))])
        for i in range(10)]
    specials = []
    for side, x in (("P", -270), ("E", 270)):
        for pos in range(1, 8):
            specials.append(node("link_battle_special%s%02d" % (side, pos), rect(x, 420 - pos * 84, 520, 76)))
    status = node("battle2", rect(0, 0, 1080, 560, amin=(0.5, 0), pivot=(0.5, 0)), anim("StatusPanel"), children=[
        node("battle2_anim", stretch(), children=[player_panel(i) for i in range(5)] + [
            # A dark plate under the yellow guide keeps it readable on a bright stage.
            node("boost_guide", rect(0, 190, 600, 40), children=[
                node("plate", stretch(-10, -4, -10, -4), img("#0c1020d8", PANEL, True), children=[
                    node("Text_guide", stretch(10, 4, 10, 4), txt("スキルボタン長押しでスキルブースト", 26, GOLD))],
                     active=False)]),
            node("btn_02", rect(-430, 190, 190, 64), img("#3a3f5a", PANEL, True, True),
                 {"component": "Toggle", "isOn": False,
                  "graphic": "Canvas/Panel_BG/battle_root/battle2/battle2_anim/btn_02/check"},
                 children=[node("check", stretch(), img("#4d7fe0", PANEL, True)),
                           node("label", stretch(), txt("SKIP ▶▶", 30, INK))], active=False),
            node("btn_reset", rect(430, 190, 190, 64), img("#3a3f5a", PANEL, True, True),
                 {"component": "Button"},
                 children=[node("label", stretch(), txt("RESET", 30, INK))], active=False),
            button("btn_back2", 430, 250, 190, 56, "戻る", "#5a5f7a", 28),
        ])])
    # Pivots at the centre: the animators move "body" relative to it.
    skills = node("battle_command02", rect(0, 1030, 1080, 460, amin=(0.5, 0)),
                  {"component": "CanvasGroup"}, anim("SelectPanel"),
                  children=[node("body", stretch(), children=[skill_button(i) for i in range(6)])])
    menu = node("battle_command03", rect(0, 1320, 1080, 90, amin=(0.5, 0)),
                {"component": "CanvasGroup"}, anim("SelectPanel"), children=[node("body", stretch(), children=[
                    button("btn_skill", -340, 0, 320, 80, "", "#3d5a9e", 32),
                    button("btn_back", 0, 0, 320, 80, "戻る", "#5a5f7a", 32),
                    button("item", 340, 0, 320, 80, "アイテム", "#3d7a5e", 32)])])
    go = node("battle_command_go", rect(0, 640, 420, 150, amin=(0.5, 0), pivot=(0.5, 0)),
              {"component": "CanvasGroup"}, anim("DecidePanel"), children=[
        node("btn_go", stretch(), img("#e8a33a", PANEL, True, True), {"component": "Button"},
             children=[node("label", stretch(), txt("GO!", 72, "#2a1a05"))])])
    command = node("battle_command", rect(0, 800, 1080, 460, amin=(0.5, 0), pivot=(0.5, 0)), children=[
        node("link_battle_monsterselect_win2", rect(0, 0, 1040, 330))])
    # The unit's description: the monster screens' status window under their description view,
    # whose feed, lock and skill buttons the battle leaves out; pages and units stepped below it.
    at = "Canvas/Panel_BG/monster_description/"
    description = node("monster_description", rect(0, 160, 1000, 1000, amin=(0.5, 0), pivot=(0.5, 0)),
                       {"component": "MonsterDescriptionView", "compositionWindowRoot": at + "window",
                        "prevMonsterButton": at + "btn_prev", "nextMonsterButton": at + "btn_next",
                        "prevInfoButton": at + "btn_info_prev", "nextInfoButton": at + "btn_info_next",
                        "selectInfoMarkerList": [at + "marker%02d" % i for i in range(3)]}, children=[
        node("bg", stretch(), img(NAVY, PANEL, True)),
        dict(node("window", rect(0, 50, 1000, 860)), template="Templates/Monster/CompositionWindowA"),
        node("marker00", rect(-60, -445, 24, 24), img(GOLD, DISC)),
        node("marker01", rect(0, -445, 24, 24), img(GOLD, DISC)),
        node("marker02", rect(60, -445, 24, 24), img(GOLD, DISC)),
        button("btn_info_prev", -250, -445, 160, 64, "◀", "#3d5a9e", 32),
        button("btn_info_next", 250, -445, 160, 64, "▶", "#3d5a9e", 32),
        button("btn_prev", -430, -445, 120, 64, "◀", "#5a5f7a", 32),
        button("btn_next", 430, -445, 120, 64, "▶", "#5a5f7a", 32)], active=False)

    def guide(name, x):
        return node(name, rect(x, 300, 600, 100, amin=(0.5, 0.5)), anim("SkillGuide"),
                    {"component": "CanvasGroup", "blocksRaycasts": False, "alpha": 0}, children=[
            node("body", stretch(), children=[
                node("bg", stretch(), img("#101830e0", PANEL, True)),
                node("icon_type", rect(-250, 0, 64, 64), img("#ffffff", DISC)),
                node("Text_skill_guide01", rect(40, 16, 500, 46), txt("", 34, INK, 3)),
                node("Text_skill_guide02", rect(40, -26, 500, 34), txt("", 26, "#c8d2ea", 3))])])

    def boost(i):
        return node("battle_boost%d" % i, stretch(), anim("SkillBoost"),
                    {"component": "CanvasGroup", "blocksRaycasts": False}, children=[
            node("body", rect(0, 200, 900, 200), children=[
                node("bg", stretch(), img("#e8a33ad0", PANEL, True)),
                node("label", stretch(), txt("SKILL BOOST!" if i == 1 else "SKILL BOOST", 80, "#2a1a05"))])])

    def result(name, label, color):
        return node(name, stretch(), anim("ResultEffect"), {"component": "CanvasGroup", "blocksRaycasts": False},
                    children=[node("body", rect(0, 200, 900, 260), children=[
                        node("bg", stretch(), img("#0c1020d0", PANEL, True)),
                        node("label", stretch(), txt(label, 150, color))])])

    root = node("BattleUICommandSelect", stretch(), {"component": "BattleUICommandSelect"},
                {"component": "BattleUIFactory",
                 "damageNumberSpriteList": ["Sprites/Battle/digit%d" % n for n in range(10)],
                 "skillInfoButtonSpriteList": ["Sprites/Battle/skill_normal", "Sprites/Battle/skill_boost"]},
                children=[node("Canvas", stretch(), children=[
                    node("battle_bg", stretch(), img("#00000000", raycast=True), {"component": "BattleUIBackgroundTouch"}),
                    node("battle_follow", stretch(), children=follow, active=False),
                    node("Panel_BG", stretch(), {"component": "CanvasGroup"}, children=[
                        node("battle_root", stretch(), {"component": "CanvasGroup"}, children=[
                            node("battle_top", stretch(), children=enemies),
                            status, skills, command, menu, go,
                            node("battle_passive_guide", stretch(), children=specials, active=False),
                            guide("battle_skill_guide_pc", -200), guide("battle_skill_guide", 200),
                        ]),
                        description]),
                    boost(1), boost(2),
                    node("battle_boost_percentage", rect(0, 40, 900, 90), children=[
                        node("bg", rect(0, 0, 900, 90), img("#101830e0", PANEL, True)),
                        node("Text", stretch(), txt("", 30, GOLD, 4, 0))], active=False),
                    node("battle_boost_fin_bonus", rect(0, -120, 900, 80), children=[
                        node("bg", stretch(), img("#101830e0", PANEL, True)),
                        node("Text", stretch(), txt("SKILL BOOST FINISH BONUS", 40, GOLD))], active=False),
                    node("encount_out", stretch(), anim("Encounter"),
                         {"component": "CanvasGroup", "blocksRaycasts": False}, children=[
                             node("body", rect(0, 0, 1080, 300), children=[
                                 node("bg", stretch(), img("#0c1020e0")),
                                 node("label", stretch(), txt("BATTLE START", 110, INK))])]),
                    result("arena_win", "WIN", GOLD), result("arena_lose", "LOSE", "#8fa0c8"),
                ])])
    save("BattleUICommandSelect", root)
    # The continue offer: its dialogs and the store are the stone service's, so the screen is the
    # controller alone.
    save("Continue", node("Continue", stretch(), {"component": "BattleContinueController"}))


def write_result():
    ctrl("ResultRow", [state("row_in", 0.2, [curve("", "alpha", (0, 0), (0.2, 1)),
                                             curve("body", "position.x", (0, 120), (0.2, 0))]),
                       state("row_out", 0.15, [curve("", "alpha", (0, 1), (0.15, 0))])], "row_in")
    ctrl("ResultCaption", [state("open", 0.3, [curve("", "alpha", (0, 0), (0.3, 1)),
                                               curve("body", "scale.x", (0, 1.6), (0.3, 1)),
                                               curve("body", "scale.y", (0, 1.6), (0.3, 1))]),
                           state("close", 0.2, [curve("", "alpha", (0, 1), (0.2, 0))])], "open")

    def row(name, children):
        return node(name, rect(0, 0, 880, 140), {"component": "CanvasGroup"}, anim("ResultRow"),
                    children=[node("body", stretch(), children=[node("bg", stretch(), img(NAVY, PANEL, True))] +
                                   children)])

    def status(i):
        return node("status%d" % i, rect(120, 26 - i * 52, 560, 46), children=[
            node("statusName", rect(-170, 0, 200, 46), txt("", 30, "#c8d2ea", 3)),
            node("beforeStatus", rect(40, 0, 120, 46), txt("", 30, INK, 5)),
            node("arrow", rect(120, 0, 40, 46), txt("→", 30, GOLD)),
            node("afterStatus", rect(200, 0, 120, 46), txt("", 30, "#7dffa0", 5))])

    monster = row("MonsterRow", [
        node("monsterIcon", rect(-360, 0, 120, 120)),
        node("questFeedInfo", stretch(), active=False), node("questRewardSelect", stretch(), active=False),
        node("questRewardResult", stretch(), active=False),
        node("battleInfo", stretch(), children=[
            node("battleMonsterName", rect(-60, 40, 400, 44), txt("", 34, INK, 3)),
            node("battleExpInfo", stretch(), children=[
                # A level up reads "LEVEL UP! Lv.3 ▶ Lv.5": the new level beside the old, not over it.
                node("battleBeforeLevel", rect(225, 40, 100, 40), txt("", 28, INK, 5)),
                node("battleLevelUpInfo", rect(250, 40, 160, 40), children=[
                    node("lvup", rect(-150, 0, 140, 40), txt("LEVEL UP!", 26, GOLD, 5)),
                    node("arrow", rect(38, 0, 20, 40), txt("▶", 20, GOLD)),
                    node("battleAfterLevel", rect(92, 0, 80, 40), txt("", 28, GOLD, 3))], active=False),
                node("battleLevelUpEffect", rect(410, 40, 24, 24), img(GOLD, DISC), active=False),
                node("expbase", rect(40, -14, 600, 22), img("#0c1020"), children=[
                    node("battleAfterExpBar", bar_rect(0, 0, 600, 22), img("#5a86d6")),
                    node("battleExpBar", bar_rect(0, 0, 600, 22), img("#9fd0ff"))]),
                node("battleAddExp", rect(160, -48, 360, 36), txt("", 28, "#9fd0ff", 5))]),
            node("battleStatusInfo", stretch(), children=[status(0), status(1)], active=False)])])
    # The bars scale from their left edges.
    save("Result/MonsterRow", monster)
    save("Result/ItemRow", row("ItemRow", [
        node("bgQuest", stretch(), img("#1d3a5e", PANEL, True)), node("bgSupport", stretch(), img("#3a1d5e", PANEL, True)),
        node("bgManure", stretch(), img("#2d4a22", PANEL, True)),
        node("bgRareManure", stretch(), img("#5e4a1d", PANEL, True)),
        node("itemIcon", rect(-360, 0, 110, 110)),
        node("titleBase", rect(-60, 50, 300, 36), img("#e8a33a", PANEL, True)),
        node("titleText", rect(-60, 50, 300, 36), txt("", 24, "#2a1a05")),
        node("itemName", rect(-20, 10, 480, 46), txt("", 34, INK, 3)),
        node("itemCategory", rect(-20, -36, 480, 34), txt("", 24, "#c8d2ea", 3)),
        node("itemNum", rect(320, 10, 140, 46), txt("", 32, INK, 5)),
        node("itemGetMessage", rect(220, -40, 360, 30), txt("", 22, GOLD, 5)),
        node("housakuText", rect(0, -50, 600, 30), txt("", 22, "#7dffa0")),
        node("gpsNear", rect(360, 50, 30, 30), img("#49a6ff", DISC), active=False),
        node("gpsVeryNear", rect(400, 50, 30, 30), img("#ff6060", DISC), active=False)]))
    save("Result/BonusRow", row("BonusRow", [
        node("rewardIcon", rect(-360, 0, 60, 60), img(GOLD, DISC)),
        node("rewardName", rect(-60, 0, 460, 46), txt("スキルブーストボーナス", 32, INK, 3)),
        node("rewardGold", rect(300, 0, 200, 46), txt("", 36, GOLD, 5))]))
    caption_view = {"component": "CommonUIView", "openAnimatorStateName": "open",
                    "closeAnimatorStateName": "close"}
    save("Result/CaptionView", node("CaptionView", rect(0, 760, 900, 130), caption_view,
                                     {"component": "CanvasGroup"}, anim("ResultCaption"), children=[
        node("body", stretch(), children=[node("bg", stretch(), img("#e8a33a", PANEL, True)),
                                          node("label", stretch(), txt("RESULT", 80, "#2a1a05"))])]))
    save("Result/Caption", node("Caption", stretch(), {"component": "CommonUIController",
                                                       "prefView": "Templates/Battle/Result/CaptionView"}))


def main():
    write_result()
    write_sprites()
    write_controllers()
    write_popups()
    write_widgets()
    write_hud()


if __name__ == "__main__":
    main()
