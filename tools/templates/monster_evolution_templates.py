#!/usr/bin/env python3
"""Writes the templates of the item feeding screen and the evolution screens into
content/Templates/Monster. Run from anywhere: python3 tools/templates/monster_evolution_templates.py"""
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import genlib
ROOT = genlib.out_path('content', 'Templates', 'Monster')
FRAME = "Test/Sprites/frame"
INK = "#2a2030"


def rect(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    if amax is None:
        amax = amin
    return {"component": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


STRETCH = dict(amin=(0, 0), amax=(1, 1))


def node(name, comps=None, children=None, active=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    n["components"] = comps or []
    if children:
        n["children"] = children
    return n


def image(color="#ffffff", sprite=FRAME, raycast=True):
    c = {"component": "Image", "color": color}
    if sprite:
        c["sprite"] = sprite
        c["type"] = 1
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(t="", size=40, color=INK, align=4):
    return {"component": "Text", "text": t, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}


def textnode(name, pos, size, t="", fs=40, color=INK, align=4, amin=(0.5, 0.5), pivot=(0.5, 0.5)):
    return node(name, [rect(amin=amin, pivot=pivot, pos=pos, size=size), text(t, fs, color, align)])


def button(name, pos, size, caption="", fs=44, color="#f4b860", amin=(0.5, 0.5), active=None):
    kids = [node("Text_btn", [rect(**STRETCH), text(caption, fs, INK, 4)])]
    btn = node("btn", [rect(**STRETCH), image(color), {"component": "Button"}], kids)
    return node(name, [rect(amin=amin, pos=pos, size=size)], [btn], active=active)


def setup(name, layout, buttons, texts=None, window=True):
    comps = [rect(**STRETCH)]
    if window:
        comps += [{"component": "CanvasGroup"}, {"component": "UIPopupWindowCloser", "stateNameClose": "window_out"}]
    comps.append({"component": "UISetup_Button", "pairs": [{"path": p, "value": v} for p, v in buttons]})
    if texts:
        comps.append({"component": "UISetup_Text", "pairs": [{"path": p, "value": v} for p, v in texts]})
    comps.append({"component": "UISetupObject", "prefUI": "Templates/Monster/" + layout})
    return node(name, comps)


def write(name, tree):
    genlib.write_json(os.path.join(ROOT, name + '.json'), tree)


def build_feed():
    # The kind selection along the bottom of the description screen; btn_03 is a spare place.
    kinds = [("btn_00", "ActiveSkill", "HomeMonsterFeed_ActiveSkill"), ("btn_01", "PassiveSkill", "HomeMonsterFeed_PassiveSkill"),
             ("btn_02", "Status", "HomeMonsterFeed_Status"), ("btn_04", "Parsonality", "HomeMonsterFeed_Parsonality")]
    places = {"btn_00": (-375, 250), "btn_01": (-125, 250), "btn_02": (125, 250), "btn_03": (0, 400), "btn_04": (375, 250)}
    btns = [button(n, places[n], (240, 150), "", 36, amin=(0.5, 0)) for n in ("btn_00", "btn_01", "btn_02", "btn_03", "btn_04")]
    write("FeedTypeSelectLayout", node("FeedTypeSelectLayout", [rect(**STRETCH)], btns))
    write("FeedTypeSelect", setup("FeedTypeSelect", "FeedTypeSelectLayout", [(n + "/btn", v) for n, v, _ in kinds],
                                  [(n + "/btn/Text_btn", t) for n, _, t in kinds], window=False))

    # Status feed quantity window.
    layout = node("FeedWindowLayout", [rect(size=(920, 900))], [
        node("base", [rect(**STRETCH), image("#e7d8be")]),
        node("base_title", [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -20), size=(840, 110)), image("#8a5a3a")]),
        textnode("title", (0, -75), (800, 100), "", 48, "#ffffff", amin=(0.5, 1)),
        textnode("description", (0, -240), (820, 200), "", 36, INK, 4, amin=(0.5, 1)),
        textnode("Text_use", (-260, -420), (260, 70), "使う数", 36, "#5a4a3a", amin=(0.5, 1)),
        button("btn_minus", (-20, -420), (90, 90), "－", 48, amin=(0.5, 1)),
        textnode("useNum", (110, -420), (160, 70), "", 44, INK, amin=(0.5, 1)),
        button("btn_plus", (240, -420), (90, 90), "＋", 48, amin=(0.5, 1)),
        textnode("Text_has", (-200, -520), (300, 60), "所持数", 34, "#5a4a3a", amin=(0.5, 1)),
        textnode("hasNum", (150, -520), (300, 60), "", 38, INK, amin=(0.5, 1)),
        textnode("Text_limit", (-200, -600), (300, 60), "あと食べられる数", 34, "#5a4a3a", amin=(0.5, 1)),
        textnode("useLimitNum", (150, -600), (300, 60), "", 38, INK, amin=(0.5, 1)),
        button("btn_cancel", (-210, 90), (340, 110), "", 44, "#c8c0b8", amin=(0.5, 0)),
        button("btn_ok", (210, 90), (340, 110), "", 44, amin=(0.5, 0)),
    ])
    write("FeedWindowLayout", layout)
    write("FeedWindow", setup("FeedWindow", "FeedWindowLayout", [("btn_cancel/btn", "cancel"), ("btn_ok/btn", "ok")],
                              [("btn_cancel/btn/Text_btn", "CommonNo"), ("btn_ok/btn/Text_btn", "CommonYes")]))

    # Skill slot picker: the monster status window on its skill page, with a fade of its own for
    # the popup closer.
    fade = lambda name, a0, a1: {"name": name, "length": 0.2,
                                 "curves": [{"path": "", "property": "alpha", "keys": [[0, a0], [0.2, a1]]}]}
    genlib.write_json(genlib.out_path('content', 'Controllers', 'Monster', 'SkillSlotPicker.json'), {
        "layers": [{"name": "Base Layer", "defaultState": "monster_partyplateA_in",
                    "states": [fade("monster_partyplateA_in", 0, 1), fade("monster_partyplateA_out", 1, 0)]}]})
    write("FeedSkillSlotPicker", node("FeedSkillSlotPicker", [
        rect(pos=(0, 80), size=(1000, 860)), {"component": "CanvasGroup"},
        {"component": "Animator", "runtimeAnimatorController": "Controllers/Monster/SkillSlotPicker"},
        {"component": "MonsterCompositionWindowAController", "prefView": "Templates/Monster/CompositionWindowAView"}]))
    yesno = node("FeedSkillSlotYesNoLayout", [rect(**STRETCH)], [
        button("btn_cancel", (-210, 120), (340, 110), "", 44, "#c8c0b8", amin=(0.5, 0)),
        button("btn_ok", (210, 120), (340, 110), "", 44, amin=(0.5, 0))])
    write("FeedSkillSlotYesNoLayout", yesno)
    write("FeedSkillSlotYesNo", setup("FeedSkillSlotYesNo", "FeedSkillSlotYesNoLayout",
                                      [("btn_cancel/btn", "cancel"), ("btn_ok/btn", "ok")],
                                      [("btn_cancel/btn/Text_btn", "CommonCancel"), ("btn_ok/btn/Text_btn", "CommonOK")],
                                      window=False))

    write("FeedScreen", node("FeedScreen", [rect(**STRETCH), {"component": "MonsterDescriptionFeedController"}]))


def build_evolution():
    # Tree: a scroll grid both ways, so a tree deeper than the screen scrolls sideways.
    view = node("EvolveTreeView", [rect(**STRETCH), {"component": "CanvasGroup"},
                                   {"component": "MonsterEvolveTreeView", "scrollRect": "grid"}], [
        node("grid", [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -260), size=(1040, 1200)), image("#e7d8be"),
                      {"component": "ScrollRect", "content": "grid/viewport/content", "viewport": "grid/viewport"},
                      {"component": "ScrollRectSeparator"}], [
            node("viewport", [rect(**STRETCH), image("#ffffff", None), {"component": "Mask", "showMaskGraphic": False}], [
                node("content", [rect(amin=(0, 1), pivot=(0, 1))])])])])
    write("EvolveTreeView", view)
    write("EvolveTree", node("EvolveTree", [rect(**STRETCH), {"component": "MonsterEvolutionMonsterSelectController",
                                                             "viewPrefab": "Templates/Monster/EvolveTreeView",
                                                             "nowArrowPrefab": "Templates/Monster/EvolveArrowView"}]))
    write("EvolveArrowView", node("EvolveArrowView", [rect(**STRETCH), {"component": "MonsterEvolveArrowView",
                                                                       "Arrow": "arrow", "nowText": "now"}], [
        node("arrow", [rect(amin=(0.5, 1), pos=(0, 30), size=(60, 40)), image("#f0a020", FRAME, False)]),
        node("now", [rect(amin=(0.5, 0), pos=(0, -10), size=(200, 60)), text("いまのすがた", 30, "#c03020")])]))

    # Conditions window: five material rows, the price and the decide button.
    rows, entries = [], []
    for i in range(5):
        x = -380 + i * 190
        rows.append(node("material_%d" % i, [rect(amin=(0.5, 1), pos=(x, -150), size=(180, 230))], [
            node("icon", [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, 0), size=(150, 150))]),
            textnode("num", (0, 10), (180, 56), "", 34, INK, 4, amin=(0.5, 0), pivot=(0.5, 0))]))
        p = "material_%d" % i
        entries.append({"root": p, "iconRoot": p + "/icon", "numText": p + "/num"})
    win = node("EvolveWindowCView", [rect(size=(1000, 520)), image("#e7d8be"),
                                     {"component": "MonsterEvolveWindowCView", "materialViewList": entries,
                                      "goldText": "gold/Text", "decideButton": "btn_decide/btn"}], [
        textnode("Text_title", (0, -50), (900, 70), "進化に必要なもの", 38, "#5a4a3a", amin=(0.5, 1))] + rows + [
        node("gold", [rect(amin=(0, 0), pos=(260, 90), size=(420, 80)), image("#f3ead8")], [
            textnode("Text_label", (-110, 0), (180, 70), "費用", 34, "#5a4a3a"),
            textnode("Text", (90, 0), (220, 70), "", 40, INK, 5)]),
        button("btn_decide", (240, 90), (360, 110), "進化する", 44, amin=(0.5, 0))])
    write("EvolveWindowCView", win)
    write("EvolveInfo", node("EvolveInfo", [rect(**STRETCH), {"component": "MonsterEvolutionInfoController",
                                                             "viewPrefab": "Templates/Monster/EvolveWindowCView"}]))

    # Player: the material places with their absorption effects, the opening text, the flash,
    # the result text and the two glows over the model.
    places = []
    for i in range(1, 6):
        x = -360 + (i - 1) * 180
        places.append(node(str(i), [rect(pos=(x, 420), size=(160, 160))], [
            node("eff1", [rect(**STRETCH), image("#ffe890c0", FRAME, False)]),
            node("monsterPanelRoot", [rect(size=(140, 140))])]))
    write("EvolveThumbnail", node("EvolveThumbnail", [rect(**STRETCH), {
        "component": "MonsterCompositionThumbnail",
        "monsterViewList": [{"root": str(i), "monsterPanelRoot": "%d/monsterPanelRoot" % i} for i in range(1, 6)],
        "ItemViewList": []}], places))
    write("EvolveStartText", node("EvolveStartText", [rect(amin=(0.5, 1), pos=(0, -260), size=(900, 120)),
                                                      text("進化をはじめます", 56, "#ffffff")]))
    write("EvolveWhiteOut", node("EvolveWhiteOut", [rect(**STRETCH), image("#ffffffd0", None, False)]))
    write("EvolveChangeText", node("EvolveChangeText", [rect(amin=(0.5, 0), pos=(0, 320), size=(980, 220)),
                                                        image("#1a1428c0", FRAME, False),
                                                        {"component": "MonsterEvolutionChangeText",
                                                         "evolveNameText": "name", "evolveGoldText": "gold"}], [
        node("name", [rect(**STRETCH), text("", 40, "#ffffff")]),
        node("gold", [rect(**STRETCH), text("", 36, "#ffe080")], active=False)]))
    glow = lambda name, color: node(name, [rect(pos=(0, 60), size=(620, 620)), image(color, FRAME, False)])
    write("EvolveEffectStart", glow("EvolveEffectStart", "#80c0ff70"))
    write("EvolveEffectEnd", glow("EvolveEffectEnd", "#ffd06070"))
    write("EvolvePlayer", node("EvolvePlayer", [rect(**STRETCH), {"component": "MonsterEvolvePlayer"}]))

    # Panels of the status window shown at half size.
    def half(name, pos):
        return {"name": name, "scale": [0.5, 0.5, 1],
                "components": [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=pos, size=(1000, 860))]}

    # Skill select: the guide under the menu header and its currency strip, the base's and the evolved form's skills side
    # by side with their toggles, the resulting list under them and the decide button above Home's
    # bottom bar.
    write("EvolveSkillSelectView", node("EvolveSkillSelectView", [
        rect(**STRETCH), {"component": "MonsterEvolve2View", "guideText": "guide/Text",
                          "beforeSkillViewRoot": "before", "afterSkillViewRoot": "after",
                          "customSkillViewRoot": "custom", "decideButton": "btn_decide/btn"}], [
        node("base", [rect(amin=(0, 0), amax=(1, 1), pos=(0, -35), size=(0, -530)), image("#e7d8be")]),
        node("guide", [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -340), size=(1000, 120)), image("#f3ead8")],
             [textnode("Text", (0, 0), (960, 110), "", 34, INK)]),
        half("before", (-255, -470)), half("after", (255, -470)), half("custom", (0, -910)),
        button("btn_decide", (0, 340), (420, 120), "決定", 44, amin=(0.5, 0))]))

    # Confirmation: the name strip under the menu header's currency strip, the status and active skill panels side by side, the passive
    # skills under them and the two buttons above Home's bottom bar.
    write("EvolveConfirmView", node("EvolveConfirmView", [
        rect(**STRETCH), {"component": "CanvasGroup"},
        {"component": "MonsterEvolve3View", "elementIconImage": "name/element", "monsterNameText": "name/Text",
         "monsterViewRoot": "monster", "activeSkillViewRoot": "active", "passiveSkillViewRoot": "passive",
         "okButton": "btn_ok/btn", "cancelButton": "btn_cancel/btn"}], [
        node("base", [rect(amin=(0, 0), amax=(1, 1), pos=(0, -35), size=(0, -530)), image("#e7d8be")]),
        node("name", [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -340), size=(1000, 100)), image("#8a5a3a")], [
            node("element", [rect(pos=(-430, 0), size=(80, 80)), image("#ffffff", None, False)]),
            textnode("Text", (40, 0), (820, 90), "", 44, "#ffffff")]),
        half("monster", (-255, -450)), half("active", (255, -450)), half("passive", (0, -890)),
        button("btn_cancel", (-260, 300), (400, 120), "やめる", 44, "#c8c0b8", amin=(0.5, 0)),
        button("btn_ok", (260, 300), (400, 120), "進化する", 44, amin=(0.5, 0))]))
    write("EvolveConfirm", node("EvolveConfirm", [rect(**STRETCH), {
        "component": "MonsterEvolutionConfirmController", "viewPrefab": "Templates/Monster/EvolveConfirmView",
        "windowAPrefab": "Templates/Monster/CompositionWindowA"}]))


build_feed()
build_evolution()
