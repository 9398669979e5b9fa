#!/usr/bin/env python3
"""Writes the arena screens' templates into content/Templates/Arena: the arena menu, its top and
detail screens with their views, the backdrop, the party editor, the ranking menu with its top
panel, the battle result view with its point and reward dialogs, and the battle start banner with
its animator controller in content/Controllers/Arena. Standard library only.
Run from anywhere: python3 tools/templates/arena_templates.py"""
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import genlib
from templates.home_window_templates import rect, STRETCH, node, image, text, textnode, button

ROOT = genlib.out_path('content', 'Templates', 'Arena')
CTL = genlib.out_path('content', 'Controllers', 'Arena')
INK = "#2a2030"
PAPER = "#e7d8be"
WOOD = "#8a5a3a"
GOLD = "#f4b860"
GREY = "#c8c0b8"
SAND = "#d8c6a4"


def write(name, tree):
    genlib.write_json(os.path.join(ROOT, name + '.json'), tree)


def view(name, size, children, pos=(0, 0), extra=None):
    comps = [rect(pos=pos, size=size), {"component": "CanvasGroup"},
             {"component": "Animator", "runtimeAnimatorController": "Controllers/UI/View"}]
    return node(name, comps + (extra or []), children)


def plain_button(name, pos, size, text_name, caption, fs=44, color=GOLD, amin=(0.5, 0.5), active=None):
    """A button whose own node carries the Button, with its caption node beside the name."""
    return node(name, [rect(amin=amin, pos=pos, size=size), image(color), {"component": "Button"}],
                [node(text_name, [rect(**STRETCH), text(caption, fs, INK, 4)])], active=active)


def component(name, comp, size=None):
    write(name, node(name, [rect(**STRETCH) if size is None else rect(size=size), comp]))


def build_menu():
    component('ArenaMenu', {"component": "ArenaMenuController"})
    write('ArenaModel', node('ArenaModel', [{"component": "ArenaModelController", "mapModelRoot": "MapModelRoot",
                                             "mapModelCamera": "MapModelCamera"}], [
        dict(node('MapModelCamera', [{"component": "Camera", "orthographic": False, "fieldOfView": 40,
                                      "nearClipPlane": 0.1, "farClipPlane": 200, "depth": -1, "clearFlags": 2,
                                      "backgroundColor": [0.55, 0.47, 0.36, 1]}]),
             position=[0, 4, -14], rotation=[12, 0, 0]),
        node('MapModelRoot', []),
    ]))


def build_top():
    current = node('currentInfo', [rect(**STRETCH)], [
        node('mapImage', [rect(pos=(0, 330), size=(980, 380)), image(SAND)]),
        textnode('titleText', (0, 570), (960, 90), "", 54, WOOD),
        node('charaImage', [rect(pos=(-340, -40), size=(260, 260)), image("#b08860", "Test/Sprites/disc", False)]),
        node('messageBase', [rect(pos=(140, -40), size=(680, 240)), image(PAPER)], [
            textnode('charaMessageText', (0, 0), (640, 210), "", 36, INK)]),
        node('decideButton', [rect(pos=(0, 330), size=(320, 320)), image("#ffffff", None), {"component": "Button"}], [
            node('decideButtonImage', [rect(size=(260, 260)), image("#ffffff", None)]),
            node('decideButtonText', [rect(pos=(0, -140), size=(320, 50)), text("挑戦する", 42, INK, 4)]),
        ]),
        node('ruleButtonRoot', [rect(pos=(0, -250), size=(460, 110))], [
            plain_button('ruleButton', (0, 0), (460, 110), 'ruleButtonText', "", 44)]),
    ])
    nxt = node('nextInfo', [rect(pos=(0, -530), size=(980, 330)), image(PAPER)], [
        textnode('titleText', (0, 120), (900, 60), "次回開催", 40, WOOD),
        node('bannerImage', [rect(pos=(0, 10), size=(860, 140)), image(SAND)]),
        plain_button('infoButton', (0, -115), (300, 76), 'infoButtonText', "くわしく", 36),
    ])
    write('ArenaTopView', view('ArenaTopView', (1080, 1920), [current, nxt]))
    component('ArenaTop', {"component": "ArenaTopController", "viewTemplate": "Templates/Arena/ArenaTopView"})


def build_detail():
    chain = node('chainBattleConfirmRoot', [rect(pos=(0, -570), size=(980, 240)), image("#f0e0c0")], [
        textnode('chainBattleConfirmText', (0, 60), (900, 70), "続けて次の相手と戦いますか？", 42, INK),
        plain_button('chainBattleOKButton', (-220, -50), (380, 110), 'chainBattleOKButtonText', "戦う", 46),
        plain_button('chainBattleCancelButton', (220, -50), (380, 110), 'chainBattleCancelButtonText', "やめる", 46,
                     GREY),
    ], active=False)
    tree = view('ArenaDetailView', (1080, 1920), [
        node('titleBase', [rect(pos=(0, 540), size=(1000, 130)), image(PAPER)], [
            node('arenaIconImage', [rect(pos=(-410, 0), size=(110, 110)), image("#ffffff", None)]),
            textnode('arenaTitleText', (60, 0), (780, 100), "", 50, WOOD, 3),
        ]),
        node('opponentBase', [rect(pos=(0, 390), size=(1000, 130)), image("#f3ead8")], [
            textnode('opponentCaption', (-330, 0), (300, 80), "対戦相手", 38, WOOD),
            textnode('opponentNameText', (60, 0), (460, 80), "", 44, INK, 3),
            textnode('opponentGradeCaption', (300, 0), (120, 80), "グレード", 30, WOOD),
            textnode('opponentGradeText', (420, 0), (120, 80), "", 44, INK),
        ]),
        node('partyPlateRoot', [rect(pos=(0, 20), size=(1060, 560))]),
        plain_button('rankingButton', (-340, -380), (300, 130), 'rankingButtonText', "ランキング", 42),
        plain_button('partyButton', (0, -380), (300, 130), 'partyButtonText', "パーティ", 42),
        plain_button('battleButton', (340, -380), (300, 130), 'battleButtonText', "バトル", 46, "#e08050"),
        chain,
    ])
    write('ArenaDetailView', tree)
    component('ArenaDetail', {"component": "ArenaDetailController", "viewTemplate": "Templates/Arena/ArenaDetailView",
                              "partyPlateViewTemplate": "Templates/Monster/DoravazUzuroPlateView"})


def build_party():
    # Smaller and lower than the full layout: the home's top bar and the menu header stay above it.
    write('ArenaPartyMenu', dict(node('ArenaPartyMenu', [rect(pos=(0, -140), size=(1080, 1920)), {
        "component": "ArenaPartyMenuController", "prefView": "Templates/Monster/DoravazUzuroMenuView",
        "prefPlate": "Templates/Monster/DoravazUzuroPlate",
        "prefDialog": "Templates/Monster/DoravazUzuroMessageView"}]), scale=[0.82, 0.82, 1]))


def build_ranking():
    # buttonN/btn carries the Button and buttonN/btn/Text_btn the caption.
    buttons = [button('button%d' % i, (0, 120 - i * 170), (760, 140), "", 44) for i in range(4)]
    tree = view('ArenaRankingTopView', (1080, 1920), [
        node('base', [rect(pos=(0, 160), size=(960, 1100)), image(PAPER)]),
        textnode('rankingText', (0, 560), (900, 90), "", 54, WOOD),
        textnode('pointCaptionText', (-200, 440), (400, 80), "", 40, INK),
        textnode('pointText', (200, 440), (400, 80), "", 48, INK),
    ] + buttons)
    write('ArenaRankingTopView', tree)
    component('ArenaRankingTop', {"component": "ArenaRankingTopController",
                                  "viewTemplate": "Templates/Arena/ArenaRankingTopView"})
    component('ArenaRankingMenu', {"component": "ArenaRankingMenuController",
                                   "rankingTopTemplate": "Templates/Arena/ArenaRankingTop",
                                   "recordTemplate": "Templates/Social/EventRecord"})


def row(caption, name, y, fs=44):
    return [textnode(name + 'Caption', (-200, y), (420, 80), caption, 40, WOOD, 3),
            textnode(name, (240, y), (380, 80), "", fs, INK, 5)]


def build_result():
    point = view('ArenaBattleResultPointView', (960, 820), [
        node('base', [rect(**STRETCH), image(PAPER)]),
        textnode('titleText', (0, 330), (900, 90), "バトル勝利！", 56, WOOD),
    ] + row("基本ポイント", 'basePointText', 200) + row("連勝ボーナス", 'chainBonusRateText', 100)
      + row("スキルブースト", 'boostBonusRateText', 0) + [
        textnode('pointText', (0, -120), (900, 90), "", 52, "#b03020"),
    ] + row("合計ポイント", 'totalPointText', -240, 50) + [
        textnode('touchText', (0, -360), (900, 60), "タップで次へ", 34, "#7a6a5a"),
    ])
    write('ArenaBattleResultPointView', point)
    reward = view('ArenaBattleResultNextRewardView', (960, 1000), [
        node('base', [rect(**STRETCH), image(PAPER)]),
        node('rewardRoot', [rect(pos=(0, 250), size=(900, 380))], [
            textnode('rewardTitle', (0, 150), (860, 70), "獲得した報酬", 42, WOOD),
            node('rewardIconRoot', [rect(pos=(-300, 0), size=(180, 180))]),
            textnode('rewardNameText', (100, 0), (560, 90), "", 40, INK, 3),
            textnode('otherRewardNoticeText', (0, -140), (860, 60), "ほかにも報酬を獲得しました", 32, "#b03020",
                     active=False),
        ]),
        node('nextRewardRoot', [rect(pos=(0, -180), size=(900, 380))], [
            textnode('nextRewardTitle', (0, 150), (860, 70), "次の報酬", 42, WOOD),
            node('nextRewardIconRoot', [rect(pos=(-300, 20), size=(180, 180))]),
            textnode('nextRewardNameText', (100, 20), (560, 90), "", 40, INK, 3),
            textnode('otherNextRewardNoticeText', (0, -80), (860, 60), "ほかにも報酬があります", 32, "#b03020",
                     active=False),
            node('nextPointRoot', [rect(pos=(0, -150), size=(860, 70))], [
                textnode('nextPointCaption', (-150, 0), (500, 70), "あと", 38, INK, 5),
                textnode('nextPointText', (160, 0), (260, 70), "", 44, "#b03020", 3),
            ]),
        ]),
    ])
    write('ArenaBattleResultNextRewardView', reward)
    component('ArenaBattleResultPointDialog', {"component": "ArenaBattleResultPointDialogController",
                                               "viewTemplate": "Templates/Arena/ArenaBattleResultPointView"})
    component('ArenaBattleResultNextRewardDialog', {
        "component": "ArenaBattleResultNextRewardDialogController",
        "viewTemplate": "Templates/Arena/ArenaBattleResultNextRewardView"})
    component('ArenaBattleResult', {"component": "ArenaBattleResultController",
                                    "pointDialogTemplate": "Templates/Arena/ArenaBattleResultPointDialog",
                                    "nextRewardDialogTemplate": "Templates/Arena/ArenaBattleResultNextRewardDialog",
                                    "arenaDetailTemplate": "Templates/Arena/ArenaDetail"})


def build_start_effect():
    # The banner sweeps in from the right, holds and fades; it blocks no tap under it.
    def curve(path, prop, *keys):
        return {"path": path, "property": prop, "keys": [list(k) for k in keys]}
    genlib.write_json(os.path.join(CTL, 'BattleStart.json'), {
        "parameters": [], "layers": [{"name": "Base Layer", "defaultState": "battle_start", "anyStateTransitions": [],
                                      "states": [{"name": "battle_start", "length": 1.6, "loop": False, "curves": [
                                          curve("", "alpha", (0, 0), (0.2, 1), (1.3, 1), (1.6, 0)),
                                          curve("band", "position.x", (0, 1100), (0.25, 0), (1.3, 0), (1.6, -300)),
                                          curve("band/label", "scale.x", (0, 1.6), (0.3, 1)),
                                          curve("band/label", "scale.y", (0, 1.6), (0.3, 1))]}]}]})
    write('ArenaBattleStartEffectView', node('ArenaBattleStartEffectView', [
        rect(**STRETCH), {"component": "CanvasGroup", "blocksRaycasts": False},
        {"component": "Animator", "runtimeAnimatorController": "Controllers/Arena/BattleStart"},
        {"component": "ArenaBattleStartEffectView", "animator": "", "openAnimatorStateName": "battle_start"}], [
        node('band', [rect(pos=(0, 120), size=(1080, 220))], [
            node('bg', [rect(**STRETCH), dict(image("#2a2030"), color="#2a2030d8", raycastTarget=False)]),
            node('label', [rect(**STRETCH), dict(text("バトルスタート", 96, GOLD, 4), raycastTarget=False)]),
        ]),
    ]))
    component('ArenaBattleStartEffect', {"component": "ArenaBattleStartEffectController",
                                         "viewTemplate": "Templates/Arena/ArenaBattleStartEffectView"})


def main():
    for build in (build_menu, build_top, build_detail, build_party, build_ranking, build_result,
                  build_start_effect):
        build()


if __name__ == "__main__":
    main()
