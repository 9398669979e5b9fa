#!/usr/bin/env python3
"""Writes the home hub's templates (content/Templates/Home/*.json) and their animator controllers
(content/Controllers/Home/*.json): the scene layout with its roots, the top and bottom bars, the
banner strip, and the login bonus windows. The child names are the ones the home code looks up.
Deterministic; standard library only. Run from anywhere: python3 tools/templates/home_templates.py
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib

FRAME = "Test/Sprites/frame"
DISC = "Test/Sprites/disc"

INK = "#2a2030"
PAPER = "#f3ead8"
WOOD = "#7a5230"
GOLD = "#f4b860"
SKY = "#8fc7e8"


def rect(amin=(0.5, 0.5), amax=(0.5, 0.5), pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"component": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full():
    return rect((0, 0), (1, 1))


def image(color, sprite=None, sliced=False, raycast=True):
    c = {"component": "Image", "color": color}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["type"] = 1
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(t, size, color=INK, align=4):
    return {"component": "Text", "text": t, "fontSize": size, "color": color, "alignment": align,
            "raycastTarget": False}


def node(name, comps, children=None, active=True):
    n = {"name": name, "components": comps}
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def label(name, t, size, r, color=INK, align=4):
    return node(name, [r, text(t, size, color, align)])


def button(name, r, caption, color=GOLD, size=40, children=None, target=None, active=True):
    kids = [label("Text_btn", caption, size, full())] + (children or [])
    return node(name, [r, image(color, FRAME, True), {"component": "Button", "targetGraphic": target or name}], kids,
                active)


def badge(name, pos):
    return node(name, [rect((1, 1), (1, 1), pos, (64, 64)), image("#e0443c", DISC, raycast=False)],
                [label("Text_no", "0", 34, full(), "#ffffff")], active=False)


def gauge(name, pos, size, color):
    # Filled from the left: the home scales it horizontally.
    return node(name + "Frame", [rect((0, 1), (0, 1), pos, size, (0, 0.5)), image("#3b3340", FRAME, True)],
                [node(name, [rect((0, 0), (1, 1), (0, 0), (0, 0), (0, 0.5)), image(color, FRAME, True, False)])])


def top_view():
    r = lambda pos, size, pivot=(0, 0.5): rect((0, 1), (0, 1), pos, size, pivot)
    gps = [node("gpsStatusIcon%d" % i, [r((1020, -50), (44, 44), (0.5, 0.5)), image(c, DISC, raycast=False)],
                active=(i == 3))
           for i, c in enumerate(["#58c06a", "#e0443c", "#9a9a9a", "#f4c542"])]
    return node("HomeTopView", [full()], [
        node("base", [rect((0, 1), (1, 1), (0, 0), (0, 330), (0.5, 1)), image(PAPER, FRAME, True)]),
        label("playerLevelLabel", "Rank", 30, r((40, -50), (120, 50)), WOOD, 3),
        label("playerLevelText", "1", 44, r((160, -50), (100, 50)), INK, 3),
        label("playerNameText", "", 44, r((270, -50), (520, 56)), INK, 3),
        gauge("expGaugeImage", (40, -100), (560, 22), "#7bd389"),
        label("bpLabel", "BP", 34, r((40, -150), (80, 50)), WOOD, 3),
        label("bpText", "0/0", 38, r((120, -150), (220, 50)), INK, 3),
        label("bpTimeText", "", 34, r((350, -150), (200, 50)), WOOD, 3),
        gauge("bpGaugeImage", (40, -195), (560, 22), "#5aa8f0"),
        label("gmLabel", "ゴールド", 30, r((620, -100), (130, 46)), WOOD, 3),
        label("gmText", "0G", 36, r((750, -100), (200, 46)), INK, 5),
        label("rmLabel", "魔石", 30, r((620, -150), (110, 46)), WOOD, 3),
        label("rmText", "0", 36, r((750, -150), (200, 46)), INK, 5),
        label("ringLabel", "リング", 30, r((620, -200), (130, 46)), WOOD, 3),
        label("ringText", "0", 36, r((750, -200), (200, 46)), INK, 5),
        button("purchaseButton", r((1010, -150), (90, 90), (0.5, 0.5)), "＋", GOLD, 48),
        button("menuButton", r((150, -270), (240, 90), (0.5, 0.5)), "メニュー", GOLD, 38,
               [badge("menuButtonBadge", (-10, -10))]),
        button("itemButton", r((410, -270), (240, 90), (0.5, 0.5)), "アイテム", GOLD, 38),
        button("worldButton", r((670, -270), (240, 90), (0.5, 0.5)), "ワールド", "#9fd0f0", 38, active=False),
        button("raidBossButton", r((920, -270), (220, 90), (0.5, 0.5)), "レイド", "#f09a8a", 38,
               [badge("raidBossButtonBadge", (-10, -10))], active=False),
        button("arenaButton", r((920, -380), (220, 90), (0.5, 0.5)), "アリーナ", "#c9a0f0", 38, active=False),
        button("itemChangeButton", r((920, -490), (220, 90), (0.5, 0.5)), "交換", "#a0e0c0", 38,
               [badge("itemChangeButtonBadge", (-10, -10))], active=False),
        node("ticketRoot", [r((40, -390), (600, 110), (0, 0.5)), image("#fff4d8", FRAME, True, False)], [
            node("ticketIconImage", [rect((0, 0.5), (0, 0.5), (55, 0), (80, 80)), image("#f4b860", DISC, raycast=False)]),
            label("ticketNameText", "", 30, rect((0, 0.5), (1, 0.5), (60, 18), (-140, 44)), INK, 3),
            label("ticketTimeLimitText", "", 30, rect((0, 0.5), (1, 0.5), (60, -24), (-140, 40)), WOOD, 3),
        ], active=False),
    ] + gps)


def bottom_view():
    names = [("questButton", "クエスト", "#f4b860"), ("monsterButton", "モンスター", "#f0a0a0"),
             ("shopButton", "ショップ", "#9fd0f0"), ("farmButton", "ファーム", "#a0e0a0"),
             ("gachaButton", "召喚", "#d0b0f0")]
    kids = [node("base", [rect((0, 0), (1, 0), (0, 0), (0, 250), (0.5, 0)), image(WOOD, FRAME, True)])]
    for i, (name, caption, color) in enumerate(names):
        extra = []
        if name == "farmButton":
            extra = [node("new_arrivals", [rect((1, 1), (1, 1), (-10, -10), (64, 64)), image("#e0443c", DISC, raycast=False)],
                          [label("Text_no", "0", 34, full(), "#ffffff")], active=False)]
        kids.append(button(name, rect((0, 0), (0, 0), (108 + i * 216, 125), (196, 196)), caption, color, 32, extra))
    return node("HomeBottomView", [full()], kids)


def camera(depth, clear, mask, color=SKY, size=960):
    return {"component": "Camera", "orthographic": True, "orthographicSize": size, "depth": depth,
            "clearFlags": clear, "cullingMask": mask, "backgroundColor": color}


def canvas(camera_path, order):
    return [full(), {"component": "Canvas", "renderMode": 1, "worldCamera": camera_path, "sortingOrder": order},
            {"component": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1080, 1920],
             "matchWidthOrHeight": 0.5}]


MAP_MODEL_LAYER = 8


def home_scene():
    # Drawn back to front: the map (its camera clears to the sky), the avatar layer over it, then
    # the bars and menus; the common popups of the UI root come after all three.
    map_view = {"component": "HomeMapViewController", "playerPrefab": "Templates/Home/HomeMapPlayer",
                "playerRotation": [0, 0, 0], "playerScale": [0.55, 0.55, 0.55],
                "guiRoot": "mapRoot/HomeMapCanvas/HomeMap/UI", "mapViewCamera": "mapRoot/MapViewCamera",
                "mapViewCameraOffset": [0, 0, 0], "mapModelRoot": "mapRoot/MapModelRoot"}
    return node("HomeScene", [], [
        node("MapCamera", [camera(0, 2, 0)]),
        node("mapRoot", [], [
            node("HomeMapCanvas", canvas("MapCamera", -2), [
                node("HomeMap", [full(), map_view], [node("UI", [full()])]),
            ]),
            # The avatar stands this far in front of the camera.
            dict(node("MapViewCamera", [camera(1, 3, 1 << MAP_MODEL_LAYER, size=5)]), position=[0, 0, 10]),
            node("MapModelRoot", []),
        ]),
        node("HomeUICamera", [camera(2, 3, 0)]),
        node("HomeUI", canvas("HomeUICamera", -1), [
            # The menu background lies behind the menus, over the map.
            node("menuBGRoot", [full()]),
            node("uiRootFar", [full()]),
            node("HomeTop", [full(), {"component": "HomeTopController", "prefView": "Templates/Home/HomeTopView"}]),
            node("HomeBottom", [full(), {"component": "HomeBottomController",
                                         "prefView": "Templates/Home/HomeBottomView"}]),
            node("uiRootNear", [full()]),
            node("menuHeaderRoot", [full()]),
            node("Fader", [full(), image("#000000", raycast=True), {"component": "QuestFader"}]),
        ]),
    ])


def home_menu_bg_view():
    # A quiet backdrop behind the feature menus, so the map and its labels stay out of sight:
    # a dusk tone with two lighter bands where the bars meet the menus.
    return node("HomeMenuBGView", [full(), {"component": "CanvasGroup"},
                                   {"component": "Animator", "runtimeAnimatorController": "Controllers/UI/View"},
                                   {"component": "HomeMenuBGView", "animator": "",
                                    "openStateName": "window_in", "closeStateName": "window_out"}], [
        node("base", [full(), image("#5d5274")]),
        node("band_top", [rect((0, 1), (1, 1), (0, -330), (0, 16), (0.5, 1)), image("#7a6e92", raycast=False)]),
        node("band_bottom", [rect((0, 0), (1, 0), (0, 250), (0, 16), (0.5, 0)), image("#7a6e92", raycast=False)]),
    ])


def home_map_player():
    # The avatar dressed from the player record; the view makes its model.
    return node("HomeMapPlayer", [{"component": "PlayerViewController"}])


def banner():
    return node("HomeBanner", [rect((0.5, 0), (0.5, 0), (0, 300), (900, 260), (0.5, 0)),
                               {"component": "HomeBannerController", "prefView": "Templates/Home/HomeBannerView",
                                "dispSec": 5}])


def banner_view():
    return node("HomeBannerView", [full()], [
        node("Btn_Img", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (720, 240)), image("#fff4d8", FRAME, True),
                         {"component": "Button", "targetGraphic": "Btn_Img"}],
             [node("BannerImg", [rect((0, 0), (1, 1), (0, 0), (-16, -16)), image("#ffffff00", raycast=False)])]),
        button("Btn_L", rect((0, 0.5), (0, 0.5), (45, 0), (80, 160)), "＜", GOLD, 48),
        button("Btn_R", rect((1, 0.5), (1, 0.5), (-45, 0), (80, 160)), "＞", GOLD, 48),
    ])


def window(name, controller, layout):
    return node(name, [
        full(), {"component": "CanvasGroup"},
        {"component": "Animator", "runtimeAnimatorController": controller},
        {"component": "UIPopupWindowCloser", "stateNameClose": "window_out"},
        {"component": "UISetup_Button", "pairs": [{"path": "btn_close/btn", "value": "close"}]},
        {"component": "UISetupObject", "prefUI": layout},
    ])


def close_button(y):
    return node("btn_close", [rect((0.5, 0), (0.5, 0), (0, y), (380, 110), (0.5, 0))], [
        node("btn", [full(), image(GOLD, FRAME, True), {"component": "Button", "targetGraphic": "btn_close/btn"}],
             [label("Text_btn", "閉じる", 44, full())])])


def login_list_layout():
    kids = [
        node("base", [full(), image(PAPER, FRAME, True)]),
        label("Text_title", "ログインボーナス", 60, rect((0.5, 1), (0.5, 1), (0, -70), (900, 100)), WOOD),
    ]
    for d in range(7):
        nn = "%02d" % (d + 1)
        row, col = divmod(d, 4)
        x = -360 + col * 240 if row == 0 else -240 + col * 240
        y = 260 - row * 400
        pos = (x, y)
        kids.append(node("loginbonus_list" + nn, [rect((0.5, 0.5), (0.5, 0.5), pos, (220, 360)),
                                                 image("#fffaf0", FRAME, True, False)], [
            label("Text_day", "%d日目" % (d + 1), 32, rect((0.5, 1), (0.5, 1), (0, -30), (200, 44)), WOOD),
            label("Text_02", "", 28, rect((0.5, 1), (0.5, 1), (0, -78), (210, 44)), INK),
            node("link_item", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (140, 140))]),
            label("Text_01", "", 26, rect((0.5, 0), (0.5, 0), (0, 50), (210, 70)), INK),
        ]))
        kids.append(node("loginbonus_get" + nn, [rect((0.5, 0.5), (0.5, 0.5), pos, (200, 200))], [
            node("mark", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (170, 170)), {"component": "CanvasGroup"},
                          image("#d8463cdd", FRAME, True, False),
                          {"component": "Animator", "runtimeAnimatorController": "Controllers/Home/LoginBonusStamp"}],
                 [label("Text_mark", "済", 80, full(), "#ffffff")]),
        ]))
    kids.append(close_button(40))
    return node("LoginBonusListLayout", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (1000, 1200))], kids)


def login_next_layout():
    def entry(name, y, caption):
        return node(name, [rect((0.5, 0.5), (0.5, 0.5), (0, y), (860, 260)), image("#fffaf0", FRAME, True, False)], [
            node("link_item", [rect((0, 0.5), (0, 0.5), (130, 0), (160, 160))]),
            label("Text_name", caption, 40, rect((0, 0.5), (1, 0.5), (140, 0), (-300, 220)), INK, 3),
        ])
    return node("LoginBonusNextLayout", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (960, 860))], [
        node("base", [full(), image(PAPER, FRAME, True)]),
        entry("result_get", 190, ""),
        entry("next", -110, ""),
        close_button(30),
    ])


def home_menu_layout():
    entries = [("btn_00", "お知らせ", None), ("btn_01", "プレゼント", "new"), ("btn_02", "フレンド", "new"),
               ("btn_03", "ミッション", "new"), ("btn_04", "オプション", None), ("btn_05", "ヘルプ", None)]
    kids = [node("base", [full(), image(PAPER, FRAME, True)]),
            label("Text_title", "メニュー", 56, rect((0.5, 1), (0.5, 1), (0, -70), (800, 90)), WOOD)]
    for i, (name, caption, badge_name) in enumerate(entries):
        row, col = divmod(i, 2)
        extra = [node("new", [rect((1, 1), (1, 1), (-14, -14), (64, 64)), image("#e0443c", DISC, raycast=False)],
                      # The mission badge shows unless its count is 0; the others show once counted.
                      [label("Text_no", "0", 34, full(), "#ffffff")], active=name == "btn_03")] if badge_name else []
        kids.append(node(name, [rect((0.5, 0.5), (0.5, 0.5), (-210 + col * 420, 250 - row * 190), (380, 160))], [
            node("btn", [full(), image(GOLD, FRAME, True), {"component": "Button", "targetGraphic": "window/%s/btn" % name}],
                 [label("Text_btn", caption, 44, full())] + extra)]))
    return node("HomeMenuLayout", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (960, 1000))], [
        node("window", [full()], kids),
        node("btn_close", [rect((0.5, 0), (0.5, 0), (0, 40), (380, 110), (0.5, 0))], [
            node("btn", [full(), image(GOLD, FRAME, True), {"component": "Button", "targetGraphic": "btn_close/btn"}],
                 [label("Text_btn", "閉じる", 44, full())])]),
    ])


AREA_PLACES = [(-250, 320), (220, 180), (-180, -140), (240, -330)]  # as tools/devdata/master_sets.py
WORLD_COLORS = {1: ("#a6d98a", "#6fb3de"), 2: ("#c9c3b8", "#8e9bb0")}


def home_map(world):
    land, water = WORLD_COLORS[world]
    areas = []
    for n, (x, y) in enumerate(AREA_PLACES):
        nn = "%02d" % (n + 1)
        areas.append(node(nn, [rect((0.5, 0.5), (0.5, 0.5), (x, y), (300, 180))], [
            node("marker", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (300, 180))], [
                # The glow goes first, as a halo behind the name and the badge.
                node("new_effect", [rect((0.5, 0.5), (0.5, 0.5), (0, -20), (300, 120)),
                                    image("#fff2a0aa", FRAME, True, False)], active=False),
                # Pivot on the top edge: the avatar stands there, above the name.
                node("btn", [rect((0.5, 0.5), (0.5, 0.5), (0, 30), (280, 100), (0.5, 1)), image("#fff8e8", FRAME, True),
                             {"component": "Button", "targetGraphic": "scroll/image/%s/marker/btn" % nn}],
                     [label("Text_name", "", 34, full())]),
                node("new", [rect((0.5, 0.5), (0.5, 0.5), (-110, 50), (110, 56)), image("#e0443c", FRAME, True, False)],
                     [label("Text_new", "NEW", 30, full(), "#ffffff")], active=False),
            ]),
            node("new_arrivals", [rect((0.5, 0.5), (0.5, 0.5), (130, 50), (64, 64)), image("#e0443c", DISC, raycast=False)],
                 [label("Text_no", "0", 34, full(), "#ffffff")], active=False),
        ]))
    return node("quest_map%02d" % world, [full(), {"component": "HomeMapView"}], [
        node("scroll", [full(), {"component": "ScrollRect", "content": "scroll/image", "horizontal": False,
                                 "vertical": True, "movementType": 2}], [
            # Taller than the screen, so the picture scrolls under the bars; a drag anywhere on it scrolls.
            node("image", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (1080, 2400)), image("#8fc7e8")], [
                node("land", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (960, 2200)), image(land, FRAME, True, False)]),
                node("water", [rect((0.5, 0.5), (0.5, 0.5), (60, 40), (260, 200)), image(water, FRAME, True, False)]),
            ] + areas),
        ]),
    ])


def home_map_cloud(world):
    puffs = [((-380, 620), (320, 120)), ((360, 520), (380, 140)), ((-300, -560), (360, 120)), ((380, -640), (300, 110))]
    return node("HomeMapCloud%02d" % world, [full()], [
        node("cloud%d" % i, [rect((0.5, 0.5), (0.5, 0.5), pos, size), image("#ffffffb0", FRAME, True, False)])
        for i, (pos, size) in enumerate(puffs)])


def controller(states, default):
    return {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": default, "states": states}]}


def fade_state(name, length, a0, a1, s0, s1, tag="Open"):
    return {"name": name, "tag": tag, "length": length, "curves": [
        {"path": "", "property": "alpha", "keys": [[0, a0], [length, a1]]},
        {"path": "", "property": "scale.x", "keys": [[0, s0], [length, s1]]},
        {"path": "", "property": "scale.y", "keys": [[0, s0], [length, s1]]}]}


def write(rel, data):
    genlib.write_json(genlib.out_path("content", rel + ".json"), data)


def main():
    write("Templates/Home/HomeScene", home_scene())
    write("Templates/Home/HomeMapPlayer", home_map_player())
    write("Templates/Home/HomeMenuBGView", home_menu_bg_view())
    write("Templates/Home/HomeMenuBG", node("HomeMenuBG", [full(), {"component": "HomeMenuBGController",
                                                                    "prefView": "Templates/Home/HomeMenuBGView"}]))
    write("Templates/Home/HomeTopView", top_view())
    write("Templates/Home/HomeBottomView", bottom_view())
    write("Templates/Home/HomeBanner", banner())
    write("Templates/Home/HomeBannerView", banner_view())
    write("Templates/Home/UpdateLocation", node("UpdateLocation", [full(), {"component": "UpdateLocationController"}]))
    write("Templates/Home/LoginBonus", node("LoginBonus", [full(), {"component": "LoginBonusController"}]))
    write("Templates/Home/LoginBonusListWindow",
          window("LoginBonusListWindow", "Controllers/Home/LoginBonusList", "Templates/Home/LoginBonusListLayout"))
    write("Templates/Home/LoginBonusListLayout", login_list_layout())
    write("Templates/Home/LoginBonusNextWindow",
          window("LoginBonusNextWindow", "Controllers/Home/LoginBonusNext", "Templates/Home/LoginBonusNextLayout"))
    write("Templates/Home/LoginBonusNextLayout", login_next_layout())
    write("Templates/Home/HomeMenuLayout", home_menu_layout())
    for world in WORLD_COLORS:
        write("Templates/Home/Map/quest_map%02d" % world, home_map(world))
        write("Templates/Home/Map/HomeMapCloud%02d" % world, home_map_cloud(world))
    menu = window("HomeMenuWindow", "Controllers/Home/LoginBonusNext", "Templates/Home/HomeMenuLayout")
    menu["components"][4]["pairs"] = [{"path": "window/btn_0%d/btn" % i, "value": v} for i, v in
                                      enumerate(["Info", "present", "friend", "mission", "option", "help"])] + [
                                         {"path": "btn_close/btn", "value": "close"}]
    write("Templates/Home/HomeMenuWindow", menu)
    out = fade_state("window_out", 0.2, 1, 0, 1, 0.9, "Close")
    write("Controllers/Home/LoginBonusList",
          controller([fade_state("monster_partyplateA_in", 0.3, 0, 1, 0.9, 1), out], "monster_partyplateA_in"))
    write("Controllers/Home/LoginBonusNext", controller([fade_state("window_in", 0.2, 0, 1, 0.9, 1), out], "window_in"))
    write("Controllers/Home/LoginBonusStamp", controller([fade_state("stamp", 0.3, 0, 1, 2.0, 1.0)], "stamp"))


if __name__ == "__main__":
    main()
