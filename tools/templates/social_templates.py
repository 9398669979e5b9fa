#!/usr/bin/env python3
"""Writes the friend screens' templates (friend menu, comment, search, rows, friend window and
the request list window), the mission window with its tabs and entries, and the event records
screen with its plates into content/Templates/Social.
Run from anywhere: python3 tools/templates/social_templates.py"""
import copy, json, os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import genlib
from templates.home_window_templates import rect, STRETCH, node, image, text, textnode, button, window

ROOT = genlib.out_path('content', 'Templates', 'Social')
INK = "#2a2030"
PAPER = "#e7d8be"
TITLE = "#8a5a3a"


def write(name, tree):
    genlib.write_json(os.path.join(ROOT, name + '.json'), tree)


def frame(size, title_key_path="window/Text_title"):
    """A window body: paper, a title band with its text and an icon place."""
    w, h = size
    return [node('base', [rect(**STRETCH), image(PAPER)]),
            node('band', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -20), size=(w - 80, 110)), image(TITLE)]),
            node('icon_title', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(-(w - 80) // 2 + 60, -25), size=(100, 100)),
                                image("#ffffff", None)]),
            textnode('Text_title', (0, -75), (w - 300, 100), "", 50, "#ffffff", amin=(0.5, 1))]


def badge():
    return node('new', [rect(amin=(1, 1), pos=(-20, -20), size=(80, 80)), image("#e04040")],
                [textnode('Text_no', (0, 0), (80, 80), "", 36, "#ffffff")])


def menu_button(name, y, with_badge=False):
    b = button(name, (0, y), (760, 150), "", 44)
    inner = b['children'][0]
    inner['children'].append(node('icon', [rect(amin=(0, 0.5), pos=(90, 0), size=(110, 110)), image("#ffffff", None)]))
    if with_badge:
        inner['children'].append(badge())
    return b


def build_menu():
    keys = ["HomeMenuFriend_FriendList", "HomeMenuFriend_RequestList", "HomeMenuFriend_SearchTitle",
            "HomeMenuFriend_CommentTitle", "Common_LobiCommunity"]
    buttons = [menu_button('btn_%02d' % i, 420 - i * 175, i == 1) for i in range(len(keys))]
    buttons.append(button('btn_close', (0, 90), (360, 110), "", 44, "#c8c0b8", amin=(0.5, 0)))
    layout = node('FriendMenuLayout', [rect(size=(900, 1400))],
                  [node('window', [rect(**STRETCH)], frame((900, 1400)) + buttons)])
    write('FriendMenuLayout', layout)
    write('FriendMenuWindow', window('FriendMenuWindow', 'Templates/Social/FriendMenuLayout',
        [("window/btn_%02d/btn" % i, str(i)) for i in range(len(keys))] + [("window/btn_close/btn", "close")],
        [("window/Text_title", "HomeMenuFriendTitle"), ("window/btn_close/btn/Text_btn", "CommonClose")] +
        [("window/btn_%02d/btn/Text_btn" % i, key) for i, key in enumerate(keys)]))


def input_field(y, width):
    return node('input', [rect(amin=(0.5, 0.5), pos=(0, y), size=(width, 100)), image("#ffffff"),
                          {"component": "InputField", "targetGraphic": "window/input", "textComponent": "window/input/Text",
                           "placeholder": "window/input/Placeholder"}],
                [node("Text", [rect(**STRETCH, size=(-30, -10)), text("", 40, INK, 3)]),
                 node("Placeholder", [rect(**STRETCH, size=(-30, -10)), text("", 40, "#a09890", 3)])])


def input_window(name, title_key, guide_key):
    layout = node(name + 'Layout', [rect(size=(900, 700))], [node('window', [rect(**STRETCH)], frame((900, 700)) + [
        textnode('Text_guide', (0, 120), (780, 80), "", 38, INK),
        input_field(0, 760),
        button('btn_ok', (200, 70), (340, 110), "", 44, amin=(0.5, 0)),
        button('btn_close', (-200, 70), (340, 110), "", 44, "#c8c0b8", amin=(0.5, 0)),
    ])])
    write(name + 'Layout', layout)
    texts = [("window/Text_title", title_key), ("window/btn_ok/btn/Text_btn", "CommonOK"),
             ("window/btn_close/btn/Text_btn", "CommonClose")]
    if guide_key:
        texts.append(("window/Text_guide", guide_key))
    write(name, window(name, 'Templates/Social/' + name + 'Layout',
                       [("window/btn_ok/btn", "ok"), ("window/btn_close/btn", "close")], texts))


def build_search():
    buttons = [menu_button('btn_00', 150), menu_button('btn_01', -30),
               button('btn_close', (0, 70), (360, 110), "", 44, "#c8c0b8", amin=(0.5, 0))]
    write('FriendSearchLayout', node('FriendSearchLayout', [rect(size=(900, 800))],
                                     [node('window', [rect(**STRETCH)], frame((900, 800)) + buttons)]))
    write('FriendSearchWindow', window('FriendSearchWindow', 'Templates/Social/FriendSearchLayout',
        [("window/btn_00/btn", "auto"), ("window/btn_01/btn", "search"), ("window/btn_close/btn", "close")],
        [("window/Text_title", "HomeMenuFriend_SearchTitle"), ("window/btn_00/btn/Text_btn", "HomeMenuFriendSearchTypeAuto"),
         ("window/btn_01/btn/Text_btn", "HomeMenuFriendSearchTypeUserName"), ("window/btn_close/btn/Text_btn", "CommonClose")]))
    input_window('FriendSearchInputWindow', "HomeMenuFriendSearchTypeUserName", None)


def build_row():
    """A row of the friend lists: the supporter plate, a little smaller to fit the list."""
    plate = dict(node('plate', [rect(size=(980, 240)), {"component": "SupporterInfoViewController",
                                                         "viewTemplate": "Templates/Quest/Select/SupporterInfoView"}]),
                 scale=[0.9, 0.9, 1])
    write('FriendRow', node('FriendRow', [rect(amin=(0.5, 1), pivot=(0.5, 1), size=(900, 216)),
                                          {"component": "LayoutElement", "preferredHeight": 222}], [plate]))


STATUS = (("HP", "hp"), ("AP", "ap"), ("攻撃", "atk"), ("防御", "def"), ("賢さ", "wis"), ("根性", "gut"),
          ("素早さ", "spd"))


def build_friend_window():
    status = []
    for i, (label, key) in enumerate(STATUS):
        x, y = (-200 if i % 2 == 0 else 200), 60 - (i // 2) * 60
        status.append(textnode("Label_" + key, (x - 90, y), (160, 50), label, 32, "#5a4a3a", 3))
        status.append(textnode("Text_" + key, (x + 80, y), (160, 50), "", 34, INK, 5))
    body = frame((900, 1100)) + [
        node('link_monster', [rect(amin=(0, 1), pos=(160, -280), size=(200, 200))]),
        textnode('Text_name', (300, -230), (560, 56), "", 42, INK, 3, amin=(0, 1), pivot=(0, 0.5)),
        textnode('Text_rank', (300, -300), (560, 50), "", 34, "#5a4a3a", 3, amin=(0, 1), pivot=(0, 0.5)),
        textnode('Text_monster', (300, -360), (560, 50), "", 34, INK, 3, amin=(0, 1), pivot=(0, 0.5)),
        node('status', [rect(pos=(0, -20), size=(820, 260)), image("#f3ead8")], status),
        button('btn_remove', (-200, 200), (340, 110), "", 40, "#e8a0a0", amin=(0.5, 0)),
        button('btn_vermin', (200, 200), (340, 110), "", 36, "#a8d890", amin=(0.5, 0)),
        button('btn_close', (0, 60), (340, 110), "", 44, "#c8c0b8", amin=(0.5, 0)),
    ]
    view = {"component": "QuestUIResult_FriendView", "windowTitle": "window/Text_title",
            "playerName": "window/Text_name", "playerRank": "window/Text_rank", "monsterName": "window/Text_monster",
            "linkMonster": "window/link_monster"}
    for _, key in STATUS:
        view[key + "Num"] = "window/status/Text_" + key
    layout = node('FriendInfoLayout', [rect(size=(900, 1100)), view],
                  [node('BG', [rect(**STRETCH, size=(400, 800)), image("#00000000", None), {"component": "Button"}]),
                   node('window', [rect(**STRETCH)], body)])
    write('FriendInfoLayout', layout)
    # The close button first: the remove button is the second entry and the vermin button the third.
    write('FriendInfoWindow', window('FriendInfoWindow', 'Templates/Social/FriendInfoLayout',
        [("window/btn_close/btn", "close"), ("window/btn_remove/btn", "remove"), ("window/btn_vermin/btn", "vermin"),
         ("BG", "close")],
        [("window/Text_title", "HomeMenuFriend_FriendInfo"), ("window/btn_remove/btn/Text_btn", "HomeMenuFriendRemoveButton"),
         ("window/btn_vermin/btn/Text_btn", "HomeMenuFriendVermin"), ("window/btn_close/btn/Text_btn", "CommonClose")]))


def build_request_list():
    """The common list window with a second close button and the extra button beside it."""
    with open(genlib.source_path('content', 'Templates', 'UI', 'CommonListWindow.json'), encoding='utf-8') as f:
        tree = json.load(f)
    tree = copy.deepcopy(tree)
    tree['name'] = 'FriendRequestListWindow'
    btn = next(c for c in tree['children'] if c['name'] == 'btn')
    btn['components'][0]['sizeDelta'] = [900, 120]
    btn['children'].append(button('btn_01', (-220, 0), (400, 110), "", 44, "#c8c0b8", active=False))
    btn['children'].append(button('btn_02', (220, 0), (400, 110), "", 44, active=False))
    write('FriendRequestListWindow', tree)


MISSION_W, MISSION_H = 980, 1560


def page_button(name, x, caption):
    return button(name, (x, 250), (160, 100), caption, 44, amin=(0.5, 0))


def build_mission_window():
    """The tabbed list window: tab row, list, action buttons, page and count areas."""
    tabs = node('link_btntab', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -140), size=(900, 110)),
                                {"component": "ToggleGroup"},
                                {"component": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": 4}])
    mask = node('mask_root', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -260), size=(920, 900))], [
        node('mask', [rect(**STRETCH), image("#d8c6a4"),
                      {"component": "ScrollRect", "content": "mask_root/mask/list", "viewport": "mask_root/mask",
                       "horizontal": False, "movementType": 2},
                      {"component": "Mask", "showMaskGraphic": True}], [
            node('list', [rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1)),
                          {"component": "VerticalLayoutGroup", "childAlignment": 1, "spacing": 4,
                           "padding": {"left": 0, "right": 0, "top": 8, "bottom": 8}},
                          {"component": "ContentSizeFitter", "verticalFit": 2}])]),
        node('Scrollbar', [rect(amin=(1, 0), amax=(1, 1), pivot=(1, 0.5), size=(12, 0)), image("#00000000", None)],
             active=False)])
    btns = node('btn', [rect(amin=(0.5, 0), pivot=(0.5, 0), pos=(0, 40), size=(900, 120))], [
        button('btn_01', (-330, 0), (220, 110), "", 40, active=False),
        button('btn_02', (0, 0), (360, 110), "", 44, "#c8c0b8"),
        button('btn_03', (330, 0), (220, 110), "", 40, active=False),
        button('btn_04', (330, 0), (220, 110), "", 40, active=False)])
    present = node('present', [rect(**STRETCH)], [
        textnode('Text_guide01', (0, 0), (800, 80), "", 44, "#5a4a3a"),
        textnode('Text_page', (0, 250), (200, 70), "", 44, INK, amin=(0.5, 0)),
        page_button('btn_l', -300, "◀"),
        page_button('btn_r', 300, "▶")], active=False)
    mission = node('mission', [rect(amin=(1, 1), pivot=(1, 1), pos=(-40, -1170), size=(400, 60))], [
        textnode('Text_mission', (0, 0), (400, 60), "", 36, "#5a4a3a", 5)], active=False)
    layout = node('MissionLayout', [rect(size=(MISSION_W, MISSION_H)), {"component": "CanvasGroup"}], [
        node('base', [rect(**STRETCH), image(PAPER)]),
        node('title', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -20), size=(900, 110)), image(TITLE)], [
            textnode('Text_01', (0, 0), (860, 100), "", 52, "#ffffff")]),
        tabs, mask, present, mission, btns])
    write('MissionLayout', layout)
    write('MissionWindow', window('MissionWindow', 'Templates/Social/MissionLayout',
        [("btn/btn_02/btn", "close"), ("present/btn_l/btn", "prev"), ("present/btn_r/btn", "next")],
        [("title/Text_01", "HomeMenuMissionTitle"), ("btn/btn_02/btn/Text_btn", "CommonClose")]))


def build_mission_tab():
    toggle = node('btn_tab', [rect(**STRETCH), image("#c9b89a"), {"component": "Toggle", "graphic": "btn_tab/on"}], [
        node('on', [rect(**STRETCH), image("#f4b860")]),
        node('indexicon_mission_try', [rect(amin=(0, 0.5), pos=(60, 0), size=(80, 80)), image("#ffffff", None)]),
        textnode('Text_btn', (50, 0), (250, 90), "", 40, INK)])
    write('MissionTab', node('MissionTab', [rect(size=(400, 110)),
                                            {"component": "LayoutElement", "preferredWidth": 400,
                                             "preferredHeight": 110}], [toggle]))


def build_mission_items():
    """The entry of one mission; normal, daily and limited-time entries differ by colour."""
    for name, color, band in (('MissionListItem', "#f3ead8", "#c8b89a"),
                              ('MissionListItemDaily', "#e0ecf4", "#7fb0d8"),
                              ('MissionListItemLimited', "#f6e0d0", "#e08a5a")):
        bar = node('bar', [rect(amin=(0, 0), pos=(190 + 240, 36), size=(480, 44)), dict(image("#c8c0b8"), raycastTarget=False)], [
            node('bar', [rect(amin=(0, 0), amax=(1, 1), pivot=(0, 0.5)), dict(image("#6fae5a"), raycastTarget=False)]),
            textnode('Text', (0, 0), (480, 44), "", 30, INK)])
        body = node('list', [rect(amin=(0, 0), amax=(1, 1), size=(-10, -10)), image(color)], [
            node('band', [rect(amin=(0, 0), amax=(0, 1), pivot=(0, 0.5), size=(12, 0)), image(band)]),
            node('link_item', [rect(amin=(0, 0.5), pos=(100, 0), size=(150, 150))]),
            textnode('Text_01', (190, -14), (590, 84), "", 32, INK, 0, amin=(0, 1), pivot=(0, 1)),
            textnode('Text_02', (190, 14), (480, 40), "", 28, "#5a5a6a", 6, amin=(0, 0), pivot=(0, 0)),
            textnode('Text_03', (-24, -18), (170, 56), "", 36, INK, 2, amin=(1, 1), pivot=(1, 1)),
            bar,
            button('btn_01', (-100, 50), (170, 80), "受け取る", 34, amin=(1, 0))])
        write(name, node(name, [rect(amin=(0.5, 1), pivot=(0.5, 1), size=(900, 170)),
                                {"component": "LayoutElement", "preferredHeight": 172}], [body]))


def build_event_records():
    """The records screen, its paged view and the plate of one record."""
    write('EventRecord', node('EventRecord', [rect(**STRETCH), {"component": "EventRecordController"}]))
    write('EventRecordView', node('EventRecordView', [rect(**STRETCH), {"component": "EventRecordViewController"}]))
    scroll = node('scroll', [rect(pos=(0, -60), size=(1000, 1440)), image("#ffffff00", None),
                             {"component": "ScrollRect", "content": "scroll/viewport/content",
                              "viewport": "scroll/viewport", "horizontal": False, "movementType": 2},
                             {"component": "ScrollRectSeparator"}], [
        node('viewport', [rect(**STRETCH), image("#ffffff", None), {"component": "Mask", "showMaskGraphic": False}], [
            node('content', [rect(amin=(0, 1), pivot=(0, 0))])])])
    arrow = lambda name, x, caption: node(name, [rect(pos=(x, -60), size=(90, 200)), image("#f4b860"),
                                                 {"component": "Button"}],
                                          [textnode('Text', (0, 0), (90, 200), caption, 48, INK)], active=False)
    write('EventRecordSelectView', node('EventRecordSelectView', [rect(**STRETCH)], [
        node('base', [rect(pos=(0, -60), size=(1040, 1480)), image("#d8c6a4")]),
        scroll, arrow('leftButton', -500, "◀"), arrow('rightButton', 500, "▶")]))
    plate = node('ArenaRecordView', [rect(**STRETCH), {"component": "CanvasGroup"},
                                     {"component": "Animator", "runtimeAnimatorController": "Controllers/UI/View"},
                                     {"component": "ArenaRecordListView", "animator": "", "openStateName": "window_in",
                                      "closeStateName": "window_out", "eventNameText": "eventNameText",
                                      "rankingText": "rankingText"}], [
        node('base', [rect(**STRETCH), image(PAPER)]),
        node('band', [rect(amin=(0, 0), amax=(0, 1), pivot=(0, 0.5), size=(14, 0)), image(TITLE)]),
        textnode('eventNameText', (40, 0), (620, 80), "", 38, INK, 3, amin=(0, 0.5), pivot=(0, 0.5)),
        textnode('rankingText', (-40, 0), (260, 80), "", 40, "#8a3a2a", 5, amin=(1, 0.5), pivot=(1, 0.5))])
    write('ArenaRecordView', plate)
    write('EventRecordPlate', node('EventRecordPlate', [rect(amin=(0, 1), pivot=(0, 1), size=(960, 110)),
                                                        {"component": "EventRecordListController"}]))


def main():
    for build in (build_menu, build_search, build_row, build_friend_window, build_request_list,
                  build_mission_window, build_mission_tab, build_mission_items, build_event_records):
        build()
    input_window('FriendCommentWindow', "HomeMenuFriend_CommentTitle", "HomeMenuFriendCommentCurrentText")


if __name__ == "__main__":
    main()
