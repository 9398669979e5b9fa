#!/usr/bin/env python3
"""Writes the templates of the quest result screens (content/Templates/Quest/Result) and their
animator controllers (content/Controllers/Quest/Result): the sequence root, the feeding stage with
its food panel, food holder and effects, the clear banner and result window, the feeding result,
the achievement gauge, the reward treasures and the friend request window. Deterministic;
standard library only. Run from anywhere: python3 tools/templates/quest_result_templates.py"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib

ROOT = genlib.out_path("content", "Templates", "Quest", "Result")
CTL = genlib.out_path("content", "Controllers", "Quest", "Result")
FRAME = "Test/Sprites/frame"
DISC = "Test/Sprites/disc"
INK = "#2a2030"
CREAM = "#f3ead8"
BROWN = "#8a5a3a"
PATH = "Templates/Quest/Result/"


def rect(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"component": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return rect((0, 0), (1, 1))


def node(name, comps=None, children=None, active=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    n["components"] = comps or []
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


def textnode(name, pos, size, t="", fs=40, color=INK, align=4, amin=(0.5, 0.5), pivot=(0.5, 0.5)):
    return node(name, [rect(amin, pivot=pivot, pos=pos, size=size), text(t, fs, color, align)])


def button(name, pos, size, caption="", fs=44, color="#f4b860", amin=(0.5, 0.5)):
    return node(name, [rect(amin, pos=pos, size=size)], [
        node("btn", [stretch(), image(color, FRAME, True), {"component": "Button"}],
             [node("Text_btn", [stretch(), text(caption, fs)])])])


def animator(name):
    return {"component": "Animator", "runtimeAnimatorController": "Controllers/Quest/Result/" + name}


def setup(name, layout, buttons, comps_before=()):
    return node(name, [stretch()] + list(comps_before) + [
        {"component": "UISetup_Button", "pairs": [{"path": p, "value": v} for p, v in buttons]},
        {"component": "UISetupObject", "prefUI": PATH + layout}])


def write(name, tree):
    genlib.write_json(os.path.join(ROOT, name + ".json"), tree)


# ---- controllers

def state(name, length, curves=(), loop=False, transitions=()):
    s = {"name": name, "length": length, "loop": loop, "curves": list(curves)}
    if transitions:
        s["transitions"] = list(transitions)
    return s


def curve(path, prop, *keys):
    return {"path": path, "property": prop, "keys": [list(k) for k in keys]}


def ctrl(name, states, default, params=(), any_state=()):
    genlib.write_json(os.path.join(CTL, name + ".json"), {
        "parameters": list(params),
        "layers": [{"name": "Base Layer", "defaultState": default, "states": states,
                    "anyStateTransitions": list(any_state)}]})


def fade_in(length):
    return [curve("", "alpha", (0, 0), (length, 1)), curve("", "scale.x", (0, 0.8), (length, 1)),
            curve("", "scale.y", (0, 0.8), (length, 1))]


def fade_out(length):
    return [curve("", "alpha", (0, 1), (length, 0))]


def write_controllers():
    # Entry once, then "Close" (the banner) or "window_out" (windows) when asked; "Close" is also
    # a trigger for the feeding result's windows.
    ctrl("Banner", [state("quest_clear_in", 0.6, fade_in(0.6)), state("Close", 0.3, fade_out(0.3))],
         "quest_clear_in")
    ctrl("Window", [state("window_in", 0.3, fade_in(0.3)), state("window_out", 0.2, fade_out(0.2))], "window_in",
         params=[{"name": "Close", "type": "trigger"}],
         any_state=[{"to": "window_out", "duration": 0.0, "conditions": [{"parameter": "Close", "mode": "if"}]}])
    ctrl("FoodPanel", [state("result_food_in", 0.3, fade_in(0.3)), state("result_food_out", 0.3, fade_out(0.3))],
         "result_food_in")
    # The food holder drops the foods in and lifts the dishes to the monsters.
    ctrl("FeedHolder", [state("Idle", 1.0, loop=True),
                        state("New State", 1.6, [curve("", "position.y", (0, 1.2), (0.5, 0.0), (1.2, 0.0),
                                                       (1.6, 0.15))])], "Idle")
    ctrl("Okawari", [state("battle_boost1_in", 0.8, fade_in(0.3) + [curve("", "alpha", (0.5, 1), (0.8, 0))])],
         "battle_boost1_in")
    ctrl("ManurePop", [state("drop", 0.4, [curve("", "scale.x", (0, 0.2), (0.4, 1)),
                                          curve("", "scale.y", (0, 0.2), (0.4, 1))])], "drop")
    ctrl("Treasure", [state("open", 0.5, [curve("lid", "scale.y", (0, 1), (0.5, 0.1))])], "open")
    ctrl("Gauge", [state("gauge_in", 0.3, fade_in(0.3))], "gauge_in")
    ctrl("FriendWindow", [state("monster_msgA_in", 0.3, fade_in(0.3)),
                          state("monster_msgA_out", 0.2, fade_out(0.2))], "monster_msgA_in")


# ---- the sequence and its banner, effect and window

def write_sequence():
    write("QuestUIResultMain", node("QuestUIResultMain", [stretch(), {"component": "QuestUIResultMain"}]))
    write("QuestClear", node("QuestClear", [rect(pos=(0, 700), size=(900, 200)), {"component": "CanvasGroup"},
                                            animator("Banner")], [
        node("plate", [stretch(), image("#c0402f")]),
        node("Text", [stretch(), text("QUEST CLEAR!", 88, "#fff4c0")])]))
    write("BGEffect", node("BGEffect", [stretch()], [
        node("glow", [rect(pos=(0, 700), size=(1000, 320)), image("#fff4c040", DISC)]),
        node("sparkle", [rect(), {"component": "ParticleSystem"}])]))
    write("ResultWindowLayout", node("ResultWindowLayout", [stretch(), {"component": "CanvasGroup"},
                                                            animator("Window")], [
        node("base", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 40), size=(1000, 1460)), image("#e7d8bef0")]),
        button("btn_ok", (0, 120), (420, 130), "OK", 52, amin=(0.5, 0))]))
    write("ResultWindow", setup("ResultWindow", "ResultWindowLayout", [("btn_ok/btn", "ok")]))


# ---- feeding stage

def write_feeding():
    write("FeedSelect", node("FeedSelect", [stretch(), {"component": "QuestUIResult_FeedSelect"}], [
        node("far", [stretch()]), node("near", [stretch()])]))
    slots = []
    for s in range(5):
        slots.append(node("link_item%d" % (s + 1), [rect((0.5, 0), pos=(-400 + s * 200, 330), size=(170, 170))], [
            node("frame", [stretch(), image("#ffffff80")])]))
    write("FoodPanelLayout", node("FoodPanelLayout", [stretch(), {"component": "CanvasGroup"},
                                                      animator("FoodPanel")], [
        node("base", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 0), size=(1080, 560)), image("#4a3a30e0")]),
        textnode("Text_title", (0, 500), (900, 70), "ごはんをあげよう", 44, "#fff4d8", amin=(0.5, 0)),
    ] + slots + [button("btn_decide", (0, 120), (560, 140), "", 48, amin=(0.5, 0))]))
    write("FoodPanel", setup("FoodPanel", "FoodPanelLayout", [("btn_decide/btn", "decide")]))

    # Five holder places in a row over the monsters' feet; the dishes ride the holder.
    places = [node("place%d" % i, [], []) for i in range(5)]
    for i, p in enumerate(places):
        p["components"] = []
        p["position"] = [[-1.05, 0.0, -0.5], [-0.35, 0.0, -0.9], [0.35, 0.0, -0.5], [1.05, 0.0, -0.9],
                         [0.0, 0.0, 0.2]][i]
    write("FeedModelRoot", {"name": "FeedModelRoot", "components": [
        {"component": "QuestFeedModelRoot", "places": ["place%d" % i for i in range(5)]}, animator("FeedHolder")],
        "children": places})
    write("FeedMixEffect", node("FeedMixEffect", [{"component": "ParticleSystem"}]))
    write("DropManureEffect", node("DropManureEffect", [rect(size=(120, 120)), animator("ManurePop")], [
        node("icon", [stretch(), image("#ffffff", DISC)])]))
    write("OkawariEffect", node("OkawariEffect", [rect(pos=(0, 300), size=(800, 180)), {"component": "CanvasGroup"},
                                                  animator("Okawari")], [
        node("plate", [stretch(), image("#f08a30")]),
        node("Text", [stretch(), text("おかわり！", 80, "#ffffff")])]))


# ---- feeding result, achievements, rewards, friend

def write_marks():
    # The three liking marks: a green smile, a yellow line, a blue frown, on a round plate.
    colours = [(80, 176, 96), (232, 184, 64), (80, 120, 200)]
    for i, (r, g, b) in enumerate(colours):
        def pixel(x, y, i=i, r=r, g=g, b=b):
            dx, dy = x - 31.5, y - 31.5
            d2 = dx * dx + dy * dy
            if d2 > 31 * 31:
                return (0, 0, 0, 0)
            mouth = False
            if 36 <= y <= 42 and 16 <= x <= 47:
                bend = (x - 31.5) ** 2 / 60.0
                mouth = abs((y - 39) - (bend if i == 2 else -bend if i == 0 else 0)) < 2.2 or (
                    i == 1 and 37 <= y <= 40)
            eye = (abs(x - 22) < 3 or abs(x - 41) < 3) and 18 <= y <= 26
            return (40, 32, 48, 255) if mouth or eye else (r, g, b, 255)
        genlib.write_png(genlib.out_path("content", "Sprites", "QuestResult", "feel_%d.png" % i), 64, 64, pixel)


def write_feed_result():
    write("Feed", node("Feed", [stretch(), {"component": "QuestUIResult_Feed",
                                           "sprPreferenceIcon": ["Sprites/QuestResult/feel_%d" % i
                                                                 for i in range(3)]}], [
        node("Content", [rect(pos=(0, -115), size=(960, 1160)),
                         {"component": "VerticalLayoutGroup", "spacing": 20.0, "childAlignment": 1}])]))
    layout = node("MonsterFeedWindowLayout", [rect(size=(960, 270)), {"component": "CanvasGroup"},
                                              animator("Window")], [
        node("base", [stretch(), image(CREAM)]),
        node("link_monster", [rect((0, 0.5), pos=(130, 0), size=(200, 200))]),
        node("1", [stretch()], active=False),
        node("2", [stretch()], [
            textnode("Text_00", (370, -50), (560, 60), "", 36, INK, 3, amin=(0, 1), pivot=(0, 0.5)),
            node("icon_ feeling", [rect((0, 1), pos=(290, -50), size=(70, 70)), image("#ffffff", DISC)]),
            textnode("Text_01", (290, -130), (620, 50), "", 32, INK, 3, amin=(0, 1), pivot=(0, 0.5)),
            node("bar_00", [rect((0, 0), pivot=(0, 0.5), pos=(290, 60), size=(560, 30)), image("#5a4a3a")], [
                node("bar_plus", [rect((0, 0), (0, 1), pivot=(0, 0.5), size=(560, 0)), image("#f4d060")]),
                node("bar", [rect((0, 0), (0, 1), pivot=(0, 0.5), size=(560, 0)), image("#40a060")])]),
            textnode("Text_02", (-30, 110), (460, 44), "", 28, "#b04020", 5, amin=(1, 0), pivot=(1, 0.5)),
            node("costdown", [rect((1, 1), pos=(-90, -50), size=(150, 60)), image("#d04040")], [
                node("Text", [stretch(), text("COST↓", 30, "#ffffff")])])])])
    write("MonsterFeedWindowLayout", layout)
    write("MonsterFeedWindow", node("MonsterFeedWindow", [rect(size=(960, 270)), {
        "component": "UISetupObject", "prefUI": PATH + "MonsterFeedWindowLayout"}]))

    gauge = node("PlayerGaugeLayout", [stretch(), {"component": "CanvasGroup"}, animator("Gauge")], [
        node("base", [stretch(), image(CREAM)]),
        textnode("Text_exp_01", (40, -50), (260, 56), "ランク経験値", 34, INK, 3, amin=(0, 1), pivot=(0, 0.5)),
        textnode("Text_exp_02", (-40, -50), (420, 56), "", 36, INK, 5, amin=(1, 1), pivot=(1, 0.5)),
        node("bar_base", [rect((0, 1), pivot=(0, 0.5), pos=(40, -120), size=(880, 34)), image("#5a4a3a")], [
            node("bar_plus", [rect((0, 0), (0, 1), pivot=(0, 0.5), size=(880, 0)), image("#f4d060")]),
            node("bar", [rect((0, 0), (0, 1), pivot=(0, 0.5), size=(880, 0)), image("#4080d0")])]),
        textnode("Text_J_01", (40, -200), (260, 56), "ゴールド", 34, INK, 3, amin=(0, 1), pivot=(0, 0.5)),
        textnode("Text_J_02", (-40, -200), (420, 56), "", 36, INK, 5, amin=(1, 1), pivot=(1, 0.5)),
        node("rankup", [rect((1, 1), pos=(-120, 20), size=(220, 70)), image("#d04040")], [
            node("Text", [stretch(), text("RANK UP!", 34, "#ffffff")])], active=False)])
    write("PlayerGaugeLayout", gauge)
    write("Achieve", node("Achieve", [stretch(), {"component": "QuestUIResult_Achieve",
                                                 "objQuestClearItem": "Templates/Battle/Result/ItemRow"}], [
        node("PlayerGauge", [rect(pos=(0, 410), size=(960, 260)),
                             {"component": "UISetupObject", "prefUI": PATH + "PlayerGaugeLayout"}]),
        node("MessageText", [rect(pos=(0, 158), size=(960, 236)), text("", 34, INK)])]))

    write("Item", node("Item", [stretch(), {"component": "QuestUIResult_Item"}], [
        node("Item", [rect(pos=(0, -100), size=(960, 1000))], [
            node("Content", [stretch(), {"component": "GridLayoutGroup", "cellSize": [220, 260],
                                         "spacing": [20, 20], "constraint": 1, "constraintCount": 4,
                                         "childAlignment": 1}])])]))
    write("RewardEntry", node("RewardEntry", [rect(size=(220, 260))], [
        node("Icon", [rect(pos=(0, 30), size=(180, 180))]),
        textnode("TextTop", (0, 120), (220, 40), "", 28),
        textnode("TextBottom", (0, -115), (220, 40), "", 30)]))
    for name, sprite, colour in (("TreasureEgg", "UI/Icons/egg_0", "#f4f0e8"),
                                 ("TreasureSilver", "UI/Icons/treasure_0", "#c8ccd4"),
                                 ("TreasureGold", "UI/Icons/treasure_2", "#f0c840")):
        # The reward rises out of its treasure: the picture's lower part shows under the icon.
        write(name, node(name, [rect(size=(180, 180)), animator("Treasure")], [
            node("body", [rect(pos=(0, -15), size=(180, 150)),
                          {"component": "Image", "sprite": sprite, "raycastTarget": False}]),
            node("lid", [rect(pivot=(0.5, 0), pos=(0, 41), size=(140, 24)), image(colour)]),
            node("link_item", [rect(pos=(0, 35), size=(110, 110))])]))

    status = []
    for i, (label, key) in enumerate((("HP", "hp"), ("AP", "ap"), ("攻撃", "atk"), ("防御", "def"),
                                      ("賢さ", "wis"), ("根性", "gut"), ("素早さ", "spd"))):
        x, y = (-200 if i % 2 == 0 else 200), -40 - (i // 2) * 60
        status.append(textnode("Label_" + key, (x - 90, y), (160, 50), label, 32, "#5a4a3a", 3))
        status.append(textnode("Text_" + key, (x + 80, y), (160, 50), "", 34, INK, 5))
    layout = node("FriendWindowLayout", [rect(size=(960, 1060)), {"component": "CanvasGroup"},
                                         animator("FriendWindow"), {"component": "QuestUIResult_FriendView"}], [
        node("base", [stretch(), image("#e7d8be")]),
        node("base_title", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -20), size=(880, 100)), image(BROWN)]),
        textnode("Text_title", (0, -70), (840, 90), "フレンド申請", 44, "#ffffff", amin=(0.5, 1)),
        textnode("Text_question", (0, -170), (880, 60), "このプレイヤーにフレンド申請しますか？", 34, INK,
                 amin=(0.5, 1)),
        node("link_monster", [rect((0, 1), pos=(170, -330), size=(200, 200))]),
        textnode("Text_name", (310, -270), (580, 56), "", 40, INK, 3, amin=(0, 1), pivot=(0, 0.5)),
        textnode("Text_rank", (310, -340), (580, 50), "", 34, INK, 3, amin=(0, 1), pivot=(0, 0.5)),
        textnode("Text_monster", (310, -400), (580, 50), "", 34, INK, 3, amin=(0, 1), pivot=(0, 0.5)),
        node("status", [rect((0.5, 1), pos=(0, -460), size=(880, 260))], status),
        button("btn_no", (-220, 80), (360, 120), "いいえ", 44, "#c8c0b8", amin=(0.5, 0)),
        button("btn_yes", (220, 80), (360, 120), "はい", 44, amin=(0.5, 0))])
    write("FriendWindowLayout", layout)
    write("FriendWindow", setup("FriendWindow", "FriendWindowLayout", [("btn_yes/btn", "yes"), ("btn_no/btn", "no")]))
    write("Friend", node("Friend", [stretch(), {"component": "QuestUIResult_Friend",
                                                "prefCommonMsg": "Templates/UI/MsgWindowUI"}]))


if __name__ == "__main__":
    genlib.out_root(__doc__)
    write_controllers()
    write_sequence()
    write_feeding()
    write_marks()
    write_feed_result()
