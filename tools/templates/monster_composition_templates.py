#!/usr/bin/env python3
"""Writes the templates of the composition screens (status window, feed window, skill order window,
composition screen and player, description screen, multi-leave dialog) into
content/Templates/Monster. Run from anywhere: python3 tools/templates/monster_composition_templates.py"""
import json, os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import genlib
from home_window_templates import rect, node, image, text, textnode, button, STRETCH

ROOT = genlib.out_path('content', 'Templates', 'Monster')
with open(genlib.source_path('content', 'Text', 'JP', 'AllText.json'), encoding='utf-8') as f:
    TEXTS = json.load(f)['textList']
# in and out hold their last frame, so their end can be waited for
WINDOW_ANIM = {"component": "Animator", "runtimeAnimatorController": "Controllers/UI/View"}
STATS = [('HP', 'CommonMonsterMaxHP'), ('AP', 'CommonMonsterMaxAP'), ('Atk', 'CommonMonsterAtk'),
         ('Def', 'CommonMonsterDef'), ('Spd', 'CommonMonsterSpd'), ('Wis', 'CommonMonsterWis'),
         ('Gut', 'CommonMonsterGut')]


def write(name, tree, folder=None):
    genlib.write_json(os.path.join(ROOT, *(folder or []), name + '.json'), tree)


def holder(name, comp):
    """A controller on a full-size node that builds its view from a template."""
    return node(name, [rect(**STRETCH), comp])


def img(name, pos, size, color="#ffffff", sprite=None, active=None, amin=(0.5, 0.5), pivot=(0.5, 0.5), children=None):
    return node(name, [rect(amin=amin, pivot=pivot, pos=pos, size=size), image(color, sprite, False)], children,
                active=active)


def label(name, pos, size, key_or_text, fs=34, color="#2a2030", align=3):
    return textnode(name, pos, size, TEXTS.get(key_or_text, key_or_text), fs, color, align)


# ---- status window ----------------------------------------------------------------------------

def status_rows():
    rows, fields = [], {}
    for i, (short, key) in enumerate(STATS):
        y = 150 - i * 58
        rows.append(node('stat_' + short, [rect(pos=(-230, y), size=(440, 54))], [
            label('label', (-110, 0), (220, 50), key, 32),
            textnode('value', (90, 0), (160, 50), "", 34, "#2a2030", 5),
            textnode('delta', (190, 0), (80, 50), "", 28, "#2a2030", 3, active=False),
            img('up', (200, 0), (30, 36), "#f0a020", "UI/Icons/arrow_up" if False else None, active=False),
            img('down', (200, 0), (30, 36), "#4080f0", None, active=False),
        ]))
        base = 'pages/status/stat_' + short + '/'
        fields['status%sView' % short] = {"valueText": base + 'value', "deltaValueText": base + 'delta',
                                          "upArrowImage": base + 'up', "downArrowImage": base + 'down'}
    return rows, fields


def skill_rows(kind, with_toggle):
    rows, refs = [], []
    for i in range(6):
        y = 190 - i * 80
        base = 'pages/%s/row%d/' % (kind, i)
        kids = [
            # The name's line clears the target's line under it.
            textnode('name', (20, 16), (460, 44), "", 32, "#ffffff", 3),
            textnode('level', (330, 16), (140, 44), "", 28, "#ffffff", 5),
            textnode('description', (60, 0), (700, 70), "", 26, "#e8e0f0", 3, active=False),
            textnode('growth', (60, 0), (700, 70), "", 26, "#e8e0f0", 3, active=False),
        ]
        ref = {"root": base[:-1], "nameText": base + 'name', "levelText": base + 'level',
               "descriptionText": base + 'description', "growthValueText": base + 'growth'}
        if kind == 'active':
            kids += [textnode('target', (20, -24), (300, 34), "", 24, "#ffffff", 3),
                     textnode('cost', (300, -24), (160, 34), "", 24, "#ffffff", 5),
                     img('icon', (-300, 0), (64, 64), active=False),
                     img('lock', (200, -24), (34, 34), "#806040", None, active=False)]
            ref.update({"targetTypeText": base + 'target', "apCostText": base + 'cost', "iconImage": base + 'icon',
                        "lockImage": base + 'lock'})
            if with_toggle:
                kids.append(node('toggle', [rect(pos=(-370, 0), size=(60, 60)), image("#d8c6a4"),
                                            {"component": "Toggle", "isOn": False, "graphic": base + 'toggle/check'}],
                                 [img('check', (0, 0), (44, 44), "#40a040")]))
                ref["checkToggle"] = base + 'toggle'
        rows.append(node('row%d' % i, [rect(pos=(0, y), size=(860, 76)), image("#3a3450")], kids))
        refs.append(ref)
    return rows, refs


def build_window_a():
    stat_rows, stat_fields = status_rows()
    active_rows, active_refs = skill_rows('active', True)
    passive_rows, passive_refs = skill_rows('passive', False)
    other_texts = []
    other_fields = {}
    for i, (short, key) in enumerate(STATS):
        y = 130 - i * 50
        other_texts.append(node('other_' + short, [rect(pos=(-150, y), size=(500, 48))], [
            label('label', (-100, 0), (260, 46), key, 30),
            textnode('value', (150, 0), (200, 46), "", 32, "#2a2030", 5)]))
        other_fields['other%sText' % short] = 'pages/other/other_%s/value' % short
    equip_rows = [node('equip%d' % i, [rect(pos=(0, 120 - i * 90), size=(820, 80)), image("#f3ead8")],
                       [textnode('name', (0, 0), (780, 70), "―", 32)]) for i in range(3)]
    stars = [img('star%d' % i, (-170 + i * 40, -10), (34, 34), "#f0c030") for i in range(6)]
    # A unit's battle line, under the pages' lowest rows.
    battle = node('battle', [rect(pos=(0, -360), size=(900, 110))], [
        textnode('level', (-360, 20), (160, 44), "", 30),
        textnode('buff_name', (-60, 20), (300, 44), "", 28),
        textnode('buff_turn', (140, 20), (100, 44), "", 28),
        node('HPgauge', [rect(pos=(-120, -25), size=(400, 24)), image("#402030")], [
            img('HPbar_damage', (0, 0), (400, 24), "#c04040", amin=(0, 0.5), pivot=(0, 0.5)),
            img('HPbar_kaifuku', (0, 0), (400, 24), "#60c060", amin=(0, 0.5), pivot=(0, 0.5)),
            img('HPbar', (0, 0), (400, 24), "#40d080", amin=(0, 0.5), pivot=(0, 0.5))]),
        node('APgauge', [rect(pos=(300, -25), size=(300, 24)), image("#203040")], [
            img('APbar_damage', (0, 0), (300, 24), "#c04040", amin=(0, 0.5), pivot=(0, 0.5)),
            img('APbar_kaifuku', (0, 0), (300, 24), "#60c060", amin=(0, 0.5), pivot=(0, 0.5)),
            img('APbar', (0, 0), (300, 24), "#40a0f0", amin=(0, 0.5), pivot=(0, 0.5))]),
        img('target_P', (400, 20), (56, 56), active=False),
        img('target_E', (400, 20), (56, 56), active=False),
    ], active=False)
    status_page = node('status', [rect(**STRETCH)], stat_rows + [
        node('icon', [rect(pos=(260, 150), size=(200, 200))]),
        textnode('next_exp', (230, 10), (400, 44), "", 28, "#2a2030", 5),
        node('exp_bar', [rect(pos=(230, -30), size=(400, 24)), image("#402030")], [
            img('fill', (0, 0), (400, 24), "#f0d040", amin=(0, 0.5), pivot=(0, 0.5)),
            img('full', (0, 0), (400, 24), "#f08040", active=False)]),
        node('lv_rare', [rect(pos=(230, -100), size=(420, 100))], [
            textnode('max_level', (0, 30), (400, 44), "", 32, "#2a2030", 4),
            img('element', (-170, -20), (44, 44)),
            img('rarity', (170, -20), (44, 44), active=False),
            node('stars', [rect(pos=(40, -20), size=(260, 40))], stars),
        ]),
        node('composition', [rect(pos=(230, -100), size=(420, 100))], [
            node('limit_over', [rect(pos=(0, 25), size=(400, 44))], [textnode('Text', (0, 0), (400, 44), "", 30)]),
        ], active=False),
        node('evolution', [rect(pos=(230, -150), size=(420, 50))], [
            textnode('after_cost', (0, 0), (400, 44), "", 30)], active=False),
        node('cost', [rect(pos=(-230, -290), size=(440, 50))], [
            label('label', (-110, 0), (220, 46), 'コスト', 30), textnode('value', (90, 0), (160, 46), "", 32, "#2a2030", 5)]),
        node('move', [rect(pos=(230, -290), size=(420, 50))], [
            label('label', (-110, 0), (200, 46), '移動力', 30), textnode('value', (90, 0), (180, 46), "", 32, "#2a2030", 5)]),
        textnode('notes', (0, -350), (860, 40), "", 26, active=False),
    ])
    pages = node('pages', [rect(pos=(0, -40), size=(900, 620))], [
        status_page,
        node('active', [rect(**STRETCH)], active_rows + [button('btn_info', (380, 270), (120, 60), "?", 34)], active=False),
        node('passive', [rect(**STRETCH)], passive_rows + [button('btn_info', (380, 270), (120, 60), "?", 34)], active=False),
        node('other', [rect(**STRETCH)], other_texts + [
            textnode('nuts', (0, 230), (800, 44), "", 30, "#2a2030", 3),
            textnode('acquirable', (0, -280), (820, 90), "", 28, "#2a2030", 3)], active=False),
        node('equipment', [rect(**STRETCH)], equip_rows, active=False),
    ])
    view = {"component": "MonsterCompositionWindowAView", "animator": "", "openAnimatorStateName": "window_in",
            "closeAnimatorStateName": "window_out", "titleText": "title/Text", "guideText": "guide",
            "monsterCategoryRoot": "category", "monsterCategoryNameText": "category/Text",
            "personalityRoot": "personality", "personalityNameText": "personality/Text",
            "infoRootList": ["pages/status", "pages/active", "pages/passive", "pages/other", "pages/equipment"],
            "statusNextExpText": "pages/status/next_exp", "statusExpBarRoot": "pages/status/exp_bar",
            "statusExpBarImage": "pages/status/exp_bar/fill", "statusExpBarMaxImage": "pages/status/exp_bar/full",
            "compositionInfoRoot": "pages/status/composition", "monsterIconRoot": "pages/status/icon",
            "monsterNotesText": "pages/status/notes", "lvAndRareRoot": "pages/status/lv_rare",
            "maxLevelText": "pages/status/lv_rare/max_level", "elementImage": "pages/status/lv_rare/element",
            "rarityImage": "pages/status/lv_rare/rarity",
            "rarityStarIconImageList": ["pages/status/lv_rare/stars/star%d" % i for i in range(6)],
            "costText": "pages/status/cost/value", "evolutionRoot": "pages/status/evolution",
            "afterMonsterCostText": "pages/status/evolution/after_cost", "movePowerText": "pages/status/move/value",
            "moveObj": "pages/status/move", "nutsEatNumberText": "pages/other/nuts",
            "limitOverCountRoot": "pages/status/composition/limit_over",
            "limitOverCountText": "pages/status/composition/limit_over/Text",
            "otherStatus": other_fields, "acquirableSkillText": "pages/other/acquirable",
            "battleView": {"root": "battle", "levelText": "battle/level", "buffNameText": "battle/buff_name",
                           "buffTurnText": "battle/buff_turn", "playerTargetImage": "battle/target_P",
                           "enemyTargetImage": "battle/target_E"},
            "activeSkillViewList": active_refs, "activeSkillInfoButton": "pages/active/btn_info/btn",
            "passiveSkillViewList": passive_refs, "passiveSkillInfoButton": "pages/passive/btn_info/btn",
            "equipmentViewList": [{"nameText": "pages/equipment/equip%d/name" % i} for i in range(3)]}
    view.update(stat_fields)
    tree = node('CompositionWindowAView', [rect(pos=(0, 0), size=(1000, 860)), {"component": "CanvasGroup"},
                                           WINDOW_ANIM, view], [
        node('base', [rect(**STRETCH), image("#e7d8be")]),
        node('title', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -16), size=(940, 80)), image("#8a5a3a")],
             [textnode('Text', (0, 0), (900, 74), "", 40, "#ffffff")]),
        node('category', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(-250, -104), size=(420, 50))],
             [textnode('Text', (0, 0), (420, 50), "", 30, "#5a4a3a", 3)]),
        node('personality', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(250, -104), size=(420, 50))],
             [textnode('Text', (0, 0), (420, 50), "", 30, "#5a4a3a", 5)]),
        # Under the title, beside the skill pages' info button (the status page does not show it).
        textnode('guide', (-80, 300), (700, 40), "", 28, "#a04020", active=False),
        pages, battle,
    ])
    write('CompositionWindowAView', tree)
    write('CompositionWindowA', holder('CompositionWindowA', {"component": "MonsterCompositionWindowAController",
                                                              "prefView": "Templates/Monster/CompositionWindowAView"}))


# ---- feed window and composition screen ------------------------------------------------------

def build_window_b():
    slots, refs = [], []
    for i in range(5):
        x = -400 + i * 200
        slots.append(node('slot%d' % i, [rect(pos=(x, 40), size=(190, 260))], [
            node('panel', [rect(pos=(0, 30), size=(180, 180))]),
            button('btn_drop', (0, -100), (150, 54), "はずす", 28, "#c8c0b8")]))
        refs.append({"monsterPanelRoot": "slots/slot%d/panel" % i, "dropButton": "slots/slot%d/btn_drop/btn" % i})
    view = {"component": "MonsterCompositionWindowBView", "animator": "", "openAnimatorStateName": "window_in",
            "closeAnimatorStateName": "window_out", "monsterViewList": refs, "expText": "exp",
            "decideButton": "btn_all/btn", "decideButtonText": "btn_all/btn/Text_btn"}
    tree = node('CompositionWindowBView', [rect(pos=(0, 0), size=(1000, 470)), {"component": "CanvasGroup"},
                                           WINDOW_ANIM, view], [
        node('base', [rect(**STRETCH), image("#e7d8be")]),
        node('title', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -12), size=(940, 64)), image("#8a5a3a")],
             [textnode('Text', (0, 0), (900, 60), "素材モンスター", 34, "#ffffff")]),
        node('slots', [rect(pos=(0, 10), size=(1000, 280))], slots),
        textnode('exp', (-200, -185), (520, 56), "", 34, "#2a2030", 3),
        button('btn_all', (280, -185), (360, 76), "まとめて選択", 32),
    ])
    write('CompositionWindowBView', tree)
    write('CompositionWindowB', holder('CompositionWindowB', {"component": "MonsterCompositionWindowBController",
                                                              "prefView": "Templates/Monster/CompositionWindowBView"}))


def build_decide_dialog():
    """The composition screen's decide dialog: a strip under the feed window, with the price on the
    left and the decide button on the right. Unlike the shared dialog C it has no shade, so the
    windows above it stay tappable while it shows."""
    view = {"component": "MonsterMessageDialogCView", "animator": "", "openAnimatorStateName": "window_in",
            "closeAnimatorStateName": "window_out", "attentionBGImage": "attention", "messageText": "Text_message",
            "decideRoot": "btn_decide", "decideButton": "btn_decide/btn", "decideButtonText": "btn_decide/btn/Text_btn",
            "yesRoot": "btn_yes", "yesButton": "btn_yes/btn", "yesButtonText": "btn_yes/btn/Text_btn",
            "noRoot": "btn_no", "noButton": "btn_no/btn", "noButtonText": "btn_no/btn/Text_btn"}
    tree = node('CompositionDecideDialogView', [rect(**STRETCH), {"component": "CanvasGroup"}, WINDOW_ANIM, view], [
        node('base', [rect(**STRETCH), image("#e7d8be")]),
        node('attention', [rect(**STRETCH), image("#f58787")], active=False),
        textnode('Text_message', (-200, 0), (560, 140), "", 34, "#2a2030", 3),
        button('btn_decide', (290, 0), (360, 110), TEXTS['HomeMonsterCompositionDialogButtonCaption'], 38),
        button('btn_no', (130, 0), (200, 110), TEXTS['CommonNo'], 36, "#c8c0b8", active=False),
        button('btn_yes', (360, 0), (200, 110), TEXTS['CommonYes'], 36, active=False),
    ])
    write('CompositionDecideDialogView', tree)
    write('CompositionDecideDialog', holder('CompositionDecideDialog', {
        "component": "MonsterMessageDialogCController", "prefView": "Templates/Monster/CompositionDecideDialogView"}))


def build_all_feed_dialog():
    """The all-feed dialog: the experience to gain and the price over the narrow list's free strip,
    with decide (yes) and clear (no)."""
    view = {"component": "MonsterMessageDialogGView", "animator": "", "openAnimatorStateName": "window_in",
            "closeAnimatorStateName": "window_out", "expText": "exp/value", "priceMessageText": "price",
            "yesButton": "btn_yes/btn", "noButton": "btn_no/btn"}
    tree = node('MessageDialogGView', [rect(pos=(0, -480), size=(1000, 300)), {"component": "CanvasGroup"},
                                       WINDOW_ANIM, view], [
        node('base', [rect(**STRETCH), image("#e7d8be")]),
        node('exp', [rect(pos=(0, 90), size=(900, 60))], [
            textnode('label', (-200, 0), (400, 56), TEXTS['HomeMonsterCompositionAddExpFormat'].split('{')[0], 34,
                     "#2a2030", 5),
            textnode('value', (100, 0), (200, 56), "", 34, "#2a2030", 3)]),
        textnode('price', (0, 20), (900, 60), "", 34),
        button('btn_no', (-220, -85), (360, 100), TEXTS['CommonCancel'], 36, "#c8c0b8"),
        button('btn_yes', (220, -85), (360, 100), TEXTS['CommonDecide'], 36),
    ])
    write('MessageDialogGView', tree)
    write('MessageDialogG', holder('MessageDialogG', {"component": "MonsterMessageDialogGController",
                                                      "prefView": "Templates/Monster/MessageDialogGView"}))


def build_composition():
    # Top to bottom between the menu header (180) and Home's bottom bar (250): the status window,
    # the feed window, then the decide strip, every button on screen and uncovered.
    view = {"component": "MonsterCompositionView", "windowARoot": "windowA", "windowBRoot": "windowB",
            "messageCRoot": "messageC", "arrowAnimator": "arrow"}
    tree = node('CompositionView', [rect(**STRETCH), view], [
        node('windowA', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -170), size=(1000, 860))]),
        node('arrow', [rect(amin=(0.5, 1), pos=(0, -1033), size=(80, 40)), image("#f4b860", None, False),
                       WINDOW_ANIM]),
        node('windowB', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -1035), size=(1000, 470))]),
        node('messageC', [rect(amin=(0.5, 0), pivot=(0.5, 0), pos=(0, 255), size=(1000, 160))]),
    ])
    write('CompositionView', tree)
    write('Composition', holder('Composition', {"component": "MonsterCompositionController",
                                                "prefMessageC": "Templates/Monster/CompositionDecideDialog"}))


# ---- skill order window -----------------------------------------------------------------------

def build_window_c():
    rows, refs = [], []
    for i in range(6):
        base = 'rows/row%d/' % i
        # The whole row is the toggle, so a tap anywhere on a skill picks it.
        rows.append(node('row%d' % i, [rect(pos=(0, 200 - i * 82), size=(860, 76)), image("#3a3450"),
                                       {"component": "Toggle", "isOn": False, "graphic": base + 'toggle/check'}], [
            img('toggle', (-380, 0), (56, 56), "#d8c6a4", children=[img('check', (0, 0), (40, 40), "#40a040")]),
            img('icon', (-310, 0), (60, 60), active=False),
            textnode('name', (0, 12), (440, 42), "", 30, "#ffffff", 3),
            textnode('level', (300, 12), (140, 42), "", 26, "#ffffff", 5),
            textnode('target', (-20, -22), (300, 32), "", 24, "#ffffff", 3),
            textnode('cost', (260, -22), (180, 32), "", 24, "#ffffff", 5),
            textnode('description', (40, 0), (700, 70), "", 24, "#e8e0f0", 3, active=False),
            textnode('growth', (40, 0), (700, 70), "", 24, "#e8e0f0", 3, active=False),
            node('number', [rect(pos=(390, 0), size=(56, 56)), image("#e05050", None, False)],
                 [textnode('Text', (0, 0), (56, 56), "", 32, "#ffffff")], active=False)]))
        refs.append({"root": base[:-1], "checkToggle": base[:-1], "iconImage": base + 'icon',
                     "nameText": base + 'name', "descriptionText": base + 'description',
                     "growthValueText": base + 'growth', "levelText": base + 'level',
                     "targetTypeText": base + 'target', "apCostText": base + 'cost',
                     "numberRoot": base + 'number', "numberText": base + 'number/Text'})
    view = {"component": "MonsterCompositionWindowCView", "animator": "", "openAnimatorStateName": "window_in",
            "closeAnimatorStateName": "window_out", "titleText": "title/Text", "activeSkillViewList": refs,
            "activeSkillInfoButton": "btn_info/btn"}
    tree = node('CompositionWindowCView', [rect(pos=(0, 0), size=(940, 640)), {"component": "CanvasGroup"},
                                           WINDOW_ANIM, view], [
        node('base', [rect(**STRETCH), image("#e7d8be")]),
        node('title', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -12), size=(880, 64)), image("#8a5a3a")],
             [textnode('Text', (0, 0), (740, 60), "", 32, "#ffffff")]),
        button('btn_info', (380, 275), (90, 56), "?", 32),
        node('rows', [rect(pos=(0, -40), size=(900, 540))], rows),
    ])
    write('CompositionWindowCView', tree)
    write('CompositionWindowC', holder('CompositionWindowC', {"component": "MonsterCompositionWindowCController",
                                                              "prefView": "Templates/Monster/CompositionWindowCView"}))


# ---- description screen -----------------------------------------------------------------------

def build_description():
    markers = [img('marker%d' % i, (-60 + i * 40, 0), (24, 24), "#8a5a3a", active=(i == 0)) for i in range(4)]
    view = {"component": "MonsterDescriptionView", "compositionWindowRoot": "window", "evolveWindowRoot": "evolve",
            "feedButtonRoot": "btn_feed", "feedButton": "btn_feed/btn", "feedButtonText": "btn_feed/btn/Text_btn",
            "lockButtonRoot": "btn_lock", "lockButton": "btn_lock/btn", "lockButtonText": "btn_lock/btn/Text_btn",
            "prevMonsterButton": "btn_prev_monster/btn", "nextMonsterButton": "btn_next_monster/btn",
            "skillRearrangeButtonRoot": "btn_skill", "skillRearrangeButton": "btn_skill/btn",
            "skillRearrangeButtonText": "btn_skill/btn/Text_btn", "prevInfoButton": "btn_prev_info/btn",
            "nextInfoButton": "btn_next_info/btn",
            "selectInfoMarkerList": ["markers/marker%d" % i for i in range(4)]}
    tree = node('DescriptionView', [rect(**STRETCH), view], [
        node('window', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -220), size=(1000, 860))]),
        node('markers', [rect(amin=(0.5, 1), pos=(0, -1110), size=(200, 30))], markers),
        button('btn_prev_info', (-420, -1110), (120, 80), "◀", 40, amin=(0.5, 1)),
        button('btn_next_info', (420, -1110), (120, 80), "▶", 40, amin=(0.5, 1)),
        node('evolve', [rect(amin=(0.5, 0), pivot=(0.5, 0), pos=(0, 300), size=(1000, 420))]),
        button('btn_prev_monster', (-420, 200), (140, 100), "◀", 44, amin=(0.5, 0)),
        button('btn_next_monster', (420, 200), (140, 100), "▶", 44, amin=(0.5, 0)),
        # No opener sets the feed and rearrangement captions: the screen carries its own.
        button('btn_feed', (-150, 200), (260, 100), "エサをあげる", 34, amin=(0.5, 0)),
        button('btn_lock', (150, 200), (260, 100), "", 34, amin=(0.5, 0)),
        button('btn_skill', (0, 80), (420, 90), "スキル並び替え", 32, amin=(0.5, 0)),
    ])
    write('DescriptionView', tree)
    write('Description', holder('Description', {"component": "MonsterDescriptionController"}))


# ---- multi-leave dialog -----------------------------------------------------------------------

def build_leave_dialog():
    anchors = [node('thumb%d' % i, [rect(pos=(-360 + (i % 5) * 180, 60 - (i // 5) * 180), size=(170, 170))])
               for i in range(10)]
    view = {"component": "MonsterLeaveMultiConfirmDialogView", "animator": "", "openAnimatorStateName": "window_in",
            "closeAnimatorStateName": "window_out", "titleText": "title/Text", "messageText": "message",
            "cancelButtonText": "btn_cancel/btn/Text_btn", "cancelButton": "btn_cancel/btn",
            "okButtonText": "btn_ok/btn/Text_btn", "okButton": "btn_ok/btn",
            "monsterThumbnailRootList": ["thumbs/thumb%d" % i for i in range(10)]}
    tree = node('LeaveMultiConfirmDialogView', [rect(size=(980, 900)), {"component": "CanvasGroup"}, WINDOW_ANIM,
                                                view], [
        node('base', [rect(**STRETCH), image("#e7d8be")]),
        node('title', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -16), size=(920, 80)), image("#8a5a3a")],
             [textnode('Text', (0, 0), (880, 74), TEXTS.get('HomeMonsterLeaveTitle', 'おわかれ'), 40, "#ffffff")]),
        textnode('message', (0, 290), (880, 90), "", 32),
        node('thumbs', [rect(pos=(0, 0), size=(920, 380))], anchors),
        button('btn_cancel', (-220, -360), (360, 100), TEXTS['CommonCancel'], 38, "#c8c0b8"),
        button('btn_ok', (220, -360), (360, 100), TEXTS['CommonOK'], 38),
    ])
    write('LeaveMultiConfirmDialogView', tree)
    write('LeaveMultiConfirmDialog', holder('LeaveMultiConfirmDialog',
                                            {"component": "MonsterLeaveMultiConfirmDialogController"}))


# ---- composition player -----------------------------------------------------------------------

def effect(name, color, size, pos=(0, 0)):
    return node(name, [rect(pos=pos, size=size), {"component": "CanvasGroup"}, WINDOW_ANIM], [
        node('glow', [rect(**STRETCH), image(color, None, False)])])


def build_player():
    folder = ['Player']
    write('Flash', effect('Flash', "#ffffff80", (1080, 1920)), folder)
    results = ['成功', '大成功', '超成功', '神成功']
    colors = ['#f4b860', '#f08040', '#e05090', '#a060f0']
    for i, (t, c) in enumerate(zip(results, colors)):
        write('ResultText%d' % i, node('ResultText%d' % i, [rect(pos=(0, 420), size=(800, 180)),
                                                             {"component": "CanvasGroup"}, WINDOW_ANIM], [
            textnode('Text', (0, 0), (800, 170), t, 120, c)]), folder)
    write('EffectStart', effect('EffectStart', "#80c0ff60", (600, 600)), folder)
    write('EffectEnd', effect('EffectEnd', "#ffe08050", (760, 760)), folder)
    write('LevelUp', node('LevelUp', [rect(pos=(0, 70), size=(300, 80)), {"component": "CanvasGroup"}, WINDOW_ANIM],
                          [textnode('Text', (0, 0), (300, 76), "LEVEL UP!", 48, "#f0a020")]), folder)
    write('Bar', node('Bar', [rect(pos=(0, -320), size=(900, 120)), {"component": "CanvasGroup"}, WINDOW_ANIM], [
        node('bar', [rect(**STRETCH)], [
            node('base', [rect(pos=(0, 0), size=(860, 40)), image("#402030")]),
            node('bar', [rect(pos=(-430, 0), size=(860, 40), pivot=(0, 0.5))], [
                node('bar', [rect(amin=(0, 0.5), pivot=(0, 0.5), size=(860, 40)), image("#f0d040", None, False)])]),
            node('bar_max', [rect(pos=(0, 0), size=(860, 40)), image("#f08040", None, False)], [
                textnode('Text', (0, 0), (300, 40), "MAX", 32, "#ffffff")], active=False)])]), folder)
    write('LimitCount', node('LimitCount', [rect(pos=(0, 60), size=(900, 320)), {"component": "CanvasGroup"},
                                            WINDOW_ANIM,
                                            {"component": "MonsterCompositionLimitCount", "LimitCountText": "count",
                                             "LimitBeforeLevel": "lv/before", "LimitAfterLevel": "lv/after",
                                             "LimitText": "title", "limitLvRoot": "lv"}], [
        node('base', [rect(**STRETCH), image("#2a2030d0")]),
        textnode('title', (0, 100), (860, 90), "", 60, "#f0c030"),
        textnode('count', (0, -50), (860, 160), "", 36, "#ffffff"),
        node('lv', [rect(pos=(0, -120), size=(600, 60))], [
            textnode('before', (-150, 0), (200, 56), "", 32, "#ffffff"),
            textnode('after', (150, 0), (200, 56), "", 32, "#ffffff")])]), folder)
    slots = [node(str(i + 1), [rect(pos=(-400 + i * 200, 0), size=(190, 190))], [
        node('panel', [rect(**STRETCH)]),
        node('eff1', [rect(size=(220, 220)), image("#80c0ff40", None, False)])]) for i in range(5)]
    write('monster_evolve_nullanim', node('monster_evolve_nullanim', [
        rect(pos=(0, -560), size=(1000, 200)),
        {"component": "MonsterCompositionThumbnail",
         "monsterViewList": [{"monsterPanelRoot": "%d/panel" % (i + 1)} for i in range(5)], "ItemViewList": []}],
        slots), folder)
    rows, fields = [], {}
    names = [('level', 'レベル')] + [(s, TEXTS[k]) for s, k in STATS]
    for i, (field, caption) in enumerate(names):
        y = 330 - i * 70
        rows.append(node(field, [rect(pos=(0, y), size=(860, 64)), image("#f3ead8")], [
            textnode('label', (-300, 0), (240, 60), caption, 32, "#2a2030", 3),
            textnode('before', (-20, 0), (200, 60), "", 34, "#2a2030", 5),
            img('arrow', (120, 0), (50, 34), "#f08040"),
            textnode('after', (280, 0), (200, 60), "", 34, "#c04020", 5)]))
        fields[field] = {"root": "sheet/" + field, "beforeText": "sheet/%s/before" % field,
                         "afterText": "sheet/%s/after" % field, "arrowImage": "sheet/%s/arrow" % field}
    sheet_comp = {"component": "MonsterCompositionPlayer", "monsterName": "sheet/name", "alignment": "sheet/element",
                  "finishbtn": "sheet/btn_finish/btn", "changebtn": "sheet/btn_change/btn",
                  "samebtn": "sheet/btn_same/btn", "finishbtnText": "sheet/btn_finish/btn/Text_btn",
                  "changebtnText": "sheet/btn_change/btn/Text_btn", "samebtnText": "sheet/btn_same/btn/Text_btn",
                  "guageImage": "sheet/gauge/fill", "guageMax": "sheet/gauge/max", "nowExp": "sheet/exp",
                  "RetryName": "sheet/retry"}
    sheet_comp.update(fields)
    write('StateView', node('StateView', [rect(**STRETCH), {"component": "CanvasGroup"}, WINDOW_ANIM, sheet_comp], [
        node('sheet', [rect(pos=(0, -60), size=(960, 1200)), image("#e7d8be")], rows + [
            textnode('name', (60, 520), (700, 70), "", 44),
            img('element', (-400, 520), (64, 64)),
            node('gauge', [rect(pos=(0, -270), size=(860, 36)), image("#402030")], [
                img('fill', (-430, 0), (860, 36), "#f0d040", amin=(0.5, 0.5), pivot=(0, 0.5)),
                img('max', (0, 0), (860, 36), "#f08040", active=False)]),
            textnode('exp', (0, -330), (860, 56), "", 34),
            textnode('retry', (0, -400), (860, 56), "", 32, "#5a4a3a"),
            button('btn_finish', (-310, -510), (290, 100), "終了", 36, "#c8c0b8"),
            button('btn_change', (0, -510), (290, 100), "ベース変更", 34),
            button('btn_same', (310, -510), (290, 100), "もう一度", 34)])]), folder)
    write('CompositionPlayer', holder('CompositionPlayer', {"component": "MonsterCompositionPlayerController"}))


if __name__ == "__main__":
    for build in (build_window_a, build_window_b, build_decide_dialog, build_all_feed_dialog, build_composition, build_window_c, build_description,
                  build_leave_dialog, build_player):
        build()
