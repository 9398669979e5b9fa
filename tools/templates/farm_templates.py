#!/usr/bin/env python3
"""Writes the farm scene and its windows into content/Templates/Farm: the scene layout (title
bar, the 7 x 7 plots, the main menu with its timer bar and arrows, the fader), the planting count
window, the harvest result and farm-experience windows, the manure choice and normal manure
windows, the expansion window with its entry, the map's plot and vermin objects, and the home's
farm selection with its entry and the farm behind it. Standard library only.
Run from anywhere: python3 tools/templates/farm_templates.py"""
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import genlib
from templates.home_window_templates import rect, STRETCH, node, image, text, textnode, button, window

ROOT = genlib.out_path('content', 'Templates', 'Farm')
INK = "#2a2030"
SOIL = "#7a5230"
GRASS = "#7cba5a"
GRID = 7
PLOT = 118


def write(name, tree):
    genlib.write_json(os.path.join(ROOT, name + '.json'), tree)


def camera():
    # Draws the canvas over the map view and the 3D view above it (their cameras clear their own
    # parts first: the map's at depth -1, the 3D view's and its fader's at 2 and 3).
    return {"component": "Camera", "orthographic": True, "orthographicSize": 960, "depth": 10,
            "clearFlags": 3, "cullingMask": 0, "backgroundColor": GRASS}


def map_camera():
    # Looks straight down on the farm map, in the lower part of the screen (its quest camera sets
    # the part and the height).
    return {"component": "Camera", "orthographic": True, "orthographicSize": 6, "depth": -1,
            "clearFlags": 2, "backgroundColor": "#3c6e34"}


def canvas():
    return [rect(**STRETCH), {"component": "Canvas", "renderMode": 1, "worldCamera": "FarmCamera", "sortingOrder": -1},
            {"component": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1080, 1920],
             "matchWidthOrHeight": 0.5}]


# World units the test pictures cover at scale 1 (100 pixels a unit).
FRAME_UNITS = 0.24
DISC_UNITS = 0.16


def plot():
    # One plot, one unit square: the ridge, and the plant over it (hidden until planted). The plots
    # lie under a parent turned flat on the map, so local -z is towards the camera.
    ridge = round(0.92 / FRAME_UNITS, 4)
    plant = round(0.72 / DISC_UNITS, 4)
    return node('FarmPlot', [], [
        {"name": "ridge", "scale": [ridge, ridge, 1], "components": [
            {"component": "SpriteRenderer", "sprite": "Test/Sprites/frame", "color": "#a07048"}]},
        {"name": "plant", "position": [0, 0, -0.1], "scale": [plant, plant, 1], "active": False, "components": [
            {"component": "SpriteRenderer", "sprite": "Test/Sprites/disc", "color": "#3f9a3a", "sortingOrder": 1}]},
    ])


def main_menu():
    captions = ["FarmMenu_Plant", "FarmMenu_Harvest", "FarmMenu_Expansion", "FarmMenu_Manure", "FarmMenu_Vermin",
                "CommonClose"]
    # Below the field of the map view: two rows of buttons and the timer bar over them.
    btns = []
    for i in range(6):
        x = -350 + (i % 3) * 350
        y = 200 - (i // 3) * 120
        btns.append(button('btn_%02d' % (i + 1), (x, y), (330, 106), "", 38, amin=(0.5, 0)))
    bar = node('bar', [rect(amin=(0.5, 0), pos=(0, 286), size=(900, 52)), image("#3a2a20", None)], [
        node('bar_time', [rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(900, 52)), image("#f4d060", None)]),
        node('Text', [rect(**STRETCH), text("", 38, "#ffffff", 4)]),
    ], active=False)
    arrows = [button('btn_l', (60, 640), (100, 180), "◀", 56, amin=(0, 0), active=False),
              button('btn_r', (-60, 640), (100, 180), "▶", 56, amin=(1, 0), active=False)]
    return node('MainMenu', [rect(**STRETCH)], [bar] + btns + arrows), captions


def scene():
    menu, captions = main_menu()
    texts = [("MainMenu/btn_%02d/btn/Text_btn" % (i + 1), key) for i, key in enumerate(captions)]
    return node('FarmScene', [], [
        node('FarmCamera', [camera()]),
        node('MapCamera', [map_camera(), {"component": "QuestCamera"}]),
        node('FarmUI', canvas() + [{"component": "UISetup_Text", "pairs": [{"path": p, "value": v} for p, v in texts]}], [
            node('field', [rect(amin=(0.5, 0), pos=(0, 630), size=(600, 200))], [
                node('Condition', [rect(pos=(0, 0), size=(500, 200)), text("", 120, "#ffffff", 4)], active=False),
            ]),
            node('base_top', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -30), size=(900, 110)), image(SOIL)], [
                textnode('Text_01', (0, 0), (860, 100), "", 52, "#ffffff")]),
            menu,
            node('windowRoot', [rect(**STRETCH)]),
            node('WindSetup', [rect(**STRETCH)]),
            node('Fader', [rect(**STRETCH), image("#000000", None), {"component": "QuestFader"}]),
        ]),
    ])


def vermin():
    size = round(0.5 / DISC_UNITS, 4)
    return {"name": "FarmVermin", "components": [], "children": [
        {"name": "body", "position": [0, 0, -0.3], "scale": [size, size * 0.7, 1], "components": [
            {"component": "SpriteRenderer", "sprite": "Test/Sprites/disc", "color": "#402818", "sortingOrder": 2}]}]}


def frame(name, w, h, title_path=True, kids=()):
    base = [node('base', [rect(**STRETCH), image("#e7d8be")])]
    if title_path:
        base.append(node('base_title', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -20), size=(w - 80, 100)),
                                        image("#8a5a3a")], [textnode('Text_01', (0, 0), (w - 120, 90), "", 46, "#ffffff")]))
    return node(name, [rect(size=(w, h))], [node('window', [rect(**STRETCH)], base + list(kids))])


def num_select():
    layout = node('FarmMakeLayout', [rect(size=(900, 760))], [
        node('base', [rect(**STRETCH), image("#e7d8be")]),
        textnode('Text_name', (0, -60), (800, 80), "", 48, INK, amin=(0.5, 1)),
        textnode('Text_type', (0, -140), (800, 60), "", 36, "#5a4a3a", amin=(0.5, 1)),
        textnode('Text_no', (150, -220), (300, 60), "", 40, INK, amin=(0.5, 1)),
        textnode('Text_have', (-200, -220), (300, 60), "所持数", 36, "#5a4a3a", amin=(0.5, 1)),
        button('btn_minus', (-150, -320), (90, 90), "－", 48, amin=(0.5, 1)),
        textnode('Text_use', (0, -320), (200, 70), "", 48, INK, amin=(0.5, 1)),
        button('btn_plus', (150, -320), (90, 90), "＋", 48, amin=(0.5, 1)),
        textnode('Text_time', (0, -420), (600, 70), "", 48, "#3a6a2a", amin=(0.5, 1)),
        button('btn_close', (-200, 90), (340, 110), "", 44, "#c8c0b8", amin=(0.5, 0)),
        button('btn_ok', (200, 90), (340, 110), "", 44, amin=(0.5, 0)),
    ])
    write('FarmMakeLayout', layout)
    write('FarmMakeWindow', window('FarmMakeWindow', 'Templates/Farm/FarmMakeLayout',
                                   [("btn_close/btn", "close"), ("btn_ok/btn", "ok"), ("btn_minus/btn", "minus"),
                                    ("btn_plus/btn", "plus")],
                                   [("btn_close/btn/Text_btn", "CommonClose"), ("btn_ok/btn/Text_btn", "CommonOK")]))


def exp_panel(name, counters):
    # The farm gauge: the light bar shows what will be (or was), the dark one what is.
    kids = [
        node('farm_bad', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -150), size=(760, 60)), image("#3a2a20", None)], [
            node('bar_plus', [rect(amin=(0, 0), amax=(1, 1), pivot=(0, 0.5)), image("#f0e0a0", None)]),
            node('bar', [rect(amin=(0, 0), amax=(1, 1), pivot=(0, 0.5)), image("#d08a30", None)]),
        ]),
        textnode('Text_farmLV', (0, -240), (700, 60), "", 40, INK, amin=(0.5, 1)),
    ]
    if counters:
        kids += [
            textnode('Text_name', (0, -320), (800, 60), "", 40, INK, amin=(0.5, 1)),
            textnode('Text_no', (200, -400), (300, 60), "", 40, INK, amin=(0.5, 1)),
            button('btn_minus', (-150, -490), (90, 90), "－", 48, amin=(0.5, 1)),
            textnode('Text_use', (0, -490), (200, 70), "", 48, INK, amin=(0.5, 1)),
            button('btn_plus', (150, -490), (90, 90), "＋", 48, amin=(0.5, 1)),
            button('btn_close', (-200, 90), (340, 110), "", 44, "#c8c0b8", amin=(0.5, 0)),
            button('btn_ok', (200, 90), (340, 110), "", 44, amin=(0.5, 0)),
        ]
    else:
        kids.append(button('btn_ok', (0, 90), (340, 110), "", 44, amin=(0.5, 0)))
    write(name + 'Layout', frame(name + 'Layout', 900, 800 if counters else 560, True, kids))
    pairs = [("window/btn_ok/btn", "ok")]
    texts = [("window/btn_ok/btn/Text_btn", "CommonOK")]
    if counters:
        pairs += [("window/btn_close/btn", "close"), ("window/btn_minus/btn", "minus"), ("window/btn_plus/btn", "plus")]
        texts.append(("window/btn_close/btn/Text_btn", "CommonClose"))
    write(name, window(name, 'Templates/Farm/%sLayout' % name, pairs, texts))


def harvest():
    write('FarmHarvestLayout', frame('FarmHarvestLayout', 900, 900, True, [
        node('mask', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -140), size=(820, 560)), image("#d8c6a4"),
                      {"component": "VerticalLayoutGroup", "spacing": 6, "childControlWidth": True,
                       "childControlHeight": False, "childForceExpandWidth": True, "childForceExpandHeight": False}]),
        button('btn_ok', (0, 90), (340, 110), "", 44, amin=(0.5, 0)),
    ]))
    write('FarmHarvestWindow', window('FarmHarvestWindow', 'Templates/Farm/FarmHarvestLayout',
                                      [("window/btn_ok/btn", "ok")],
                                      [("window/base_title/Text_01", "FarmHarvestTitleText"),
                                       ("window/btn_ok/btn/Text_btn", "CommonOK")]))
    # The kind of gain above the item's name, its feed kind and count to the right.
    write('FarmHarvestRow', node('FarmHarvestRow', [rect(amin=(0.5, 1), pivot=(0.5, 1), size=(800, 120)),
                                                    {"component": "LayoutElement", "preferredHeight": 120},
                                                    image("#f3ead8")], [
        textnode('Text_title', (20, -6), (520, 44), "", 28, "#5a4a3a", 3, amin=(0, 1), pivot=(0, 1)),
        textnode('Text_name', (20, 8), (440, 60), "", 38, INK, 3, amin=(0, 0), pivot=(0, 0)),
        textnode('Text_type', (470, 8), (150, 60), "", 28, "#5a4a3a", 3, amin=(0, 0), pivot=(0, 0)),
        textnode('Text_no', (-20, 8), (140, 60), "", 38, INK, 5, amin=(1, 0), pivot=(1, 0)),
    ]))


def manure_select():
    layout = node('FarmManureSelectLayout', [rect(**STRETCH)], [
        node('BG', [rect(**STRETCH), image("#00000080", None), {"component": "Button", "targetGraphic": "BG"}]),
        node('window', [rect(size=(900, 600))], [
            node('base', [rect(**STRETCH), image("#e7d8be")]),
            button('btn_normal', (0, 120), (600, 130), "", 44),
            button('btn_skill', (0, -40), (600, 130), "", 44),
            node('new_arrivals', [rect(pos=(300, -10), size=(64, 64)), image("#e0443c", "Test/Sprites/disc", False)],
                 [textnode('Text_no', (0, 0), (64, 64), "0", 34, "#ffffff")], active=False),
            button('btn_close', (0, -200), (340, 110), "", 44, "#c8c0b8"),
        ]),
    ])
    write('FarmManureSelectLayout', layout)
    write('FarmManureSelect', window('FarmManureSelect', 'Templates/Farm/FarmManureSelectLayout',
                                     [("window/btn_normal/btn", "normal"), ("window/btn_skill/btn", "skill"),
                                      ("window/btn_close/btn", "close")],
                                     [("window/btn_normal/btn/Text_btn", "FarmManureWindowTitle_Normal"),
                                      ("window/btn_skill/btn/Text_btn", "FarmManureWindowTitle_Skill"),
                                      ("window/btn_close/btn/Text_btn", "CommonClose")]))


def expansion():
    # The entries scroll inside the window: the list is the content of a masked scroll view and
    # grows with its entries.
    layout = frame('FarmExpansionLayout', 900, 1100, True, [
        node('scroll', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -130), size=(820, 760)),
                        image("#e7d8be", None), {"component": "ScrollRect", "content": "window/scroll/viewport/list",
                                                 "viewport": "window/scroll/viewport", "horizontal": False,
                                                 "movementType": 2}], [
            node('viewport', [rect(**STRETCH), image("#ffffff", None), {"component": "Mask", "showMaskGraphic": False}], [
                node('list', [rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1)),
                              {"component": "VerticalLayoutGroup", "spacing": 100,
                               "padding": {"left": 0, "right": 0, "top": 25, "bottom": 75},
                               "childControlWidth": True, "childControlHeight": False, "childForceExpandWidth": True,
                               "childForceExpandHeight": False},
                              {"component": "ContentSizeFitter", "verticalFit": 2}])])]),
        button('btn_01', (-200, 90), (340, 110), "", 44, "#c8c0b8", amin=(0.5, 0)),
        button('btn_02', (200, 90), (340, 110), "", 44, amin=(0.5, 0)),
    ])
    write('FarmExpansionLayout', layout)
    write('FarmExpansion', window('FarmExpansion', 'Templates/Farm/FarmExpansionLayout',
                                  [("window/btn_01/btn", "back"), ("window/btn_02/btn", "ok")],
                                  [("window/btn_01/btn/Text_btn", "CommonClose"),
                                   ("window/btn_02/btn/Text_btn", "FarmExpansionOK")]))
    write('FarmExpansionEntry', node('FarmExpansionEntry', [
        rect(amin=(0.5, 1), pivot=(0.5, 1), size=(800, 110)), {"component": "LayoutElement", "preferredHeight": 110},
        image("#f3ead8"), {"component": "Button"}], [
        textnode('Text_01', (30, 0), (460, 90), "", 38, INK, 3, amin=(0, 0.5), pivot=(0, 0.5)),
        textnode('Text_g', (-30, 0), (300, 90), "", 38, "#8a3a2a", 5, amin=(1, 0.5), pivot=(1, 0.5)),
    ]))


def select():
    """The home's farm selection: the farm behind the guide's list header, and one farm entry."""
    # Below the menu header, which the home shows over the selection.
    write('FarmSelect', node('FarmSelect', [rect(amin=(0, 0), amax=(1, 1), pos=(0, -90), size=(0, -180)), {
        "component": "FarmSelectController", "listTopTemplate": "Templates/UI/SelectListTop",
        "farmModelTemplate": "Templates/Farm/FarmSelectModel", "guideCharaSprite": "Test/Sprites/disc",
        "listTemplate": "Templates/Farm/FarmSelectEntry", "listButtonSprite": "UI/Icons/manure_0", "listCol": 3,
        "listOffset": {"left": 10, "right": 10, "top": 10, "bottom": 10}, "listSize": [300, 240]}]))
    # Furrows with sprouts, under a strip of sky.
    rows = [node('row%d' % i, [rect(amin=(0.5, 0), pos=(0, 140 + i * 150), size=(1000 - i * 60, 90)),
                               image("#6a4526")],
                 [node('sprout%d' % k, [rect(pos=(-390 + i * 25 + k * (780 - i * 50) // 5, 30), size=(48, 48)),
                                        image(GRASS, "Test/Sprites/disc", False)]) for k in range(6)])
            for i in range(6)]
    write('FarmSelectModel', node('FarmSelectModel', [rect(**STRETCH)], [
        node('sky', [rect(**STRETCH), image("#a8d0e8", None)]),
        node('field', [rect(amin=(0, 0), amax=(1, 0.62), pivot=(0.5, 0)), image(SOIL, None)], rows),
    ]))
    write('FarmSelectEntry', node('FarmSelectEntry', [rect(amin=(0, 1), pivot=(0, 1), size=(300, 240)), {
        "component": "SelectListViewController", "prefView": "Templates/Farm/FarmSelectEntryView"}]))
    write('FarmSelectEntryView', node('FarmSelectEntryView', [rect(**STRETCH), {"component": "CanvasGroup"},
        {"component": "Animator", "runtimeAnimatorController": "Controllers/UI/View"},
        {"component": "SelectListView", "animator": "", "button": "btn", "buttonImage": "btn/image",
         "buttonText": "btn/Text_btn"}], [
        # From the top: the picture, the name, the time left, the ripe mark.
        node('btn', [rect(**STRETCH), image("#a0e0a0"), {"component": "Button"}], [
            node('image', [rect(amin=(0.5, 1), pos=(0, -40), size=(56, 56)), dict(image("#ffffff", None),
                                                                                raycastTarget=False)]),
            textnode('Text_btn', (0, -105), (280, 50), "", 34, INK, amin=(0.5, 1))]),
        # The state marks lie over the button and leave its taps to it.
        node('bar', [rect(amin=(0.5, 0), pos=(0, 80), size=(260, 40)),
                     dict(image("#3a2a20", None), raycastTarget=False)], [
            node('Text', [rect(**STRETCH), text("", 28, "#ffffff", 4)])], active=False),
        node('makefood', [rect(amin=(0.5, 0), pos=(0, 30), size=(260, 40)),
                          dict(image("#f4d060", None), raycastTarget=False)], [
            node('Text_makefoodname', [rect(**STRETCH), text("", 26, INK, 4)])], active=False),
    ]))


def main():
    genlib.out_root(__doc__)
    write('FarmScene', scene())
    write('FarmVermin', vermin())
    write('FarmPlot', plot())
    num_select()
    exp_panel('FarmExpWindow', False)
    exp_panel('FarmManureNormal', True)
    harvest()
    manure_select()
    expansion()
    select()


if __name__ == "__main__":
    main()
