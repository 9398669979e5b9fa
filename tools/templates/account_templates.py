#!/usr/bin/env python3
"""Writes the account screens and their page panels into content/Templates/Title, and the parts
of the player figure (a head, two bodies of which one is a one-piece, a pair of legs).
Run from anywhere: python3 tools/templates/account_templates.py"""
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import genlib
ROOT = genlib.out_path('content', 'Templates', 'Title')
INK = "#2a2030"

from templates.home_window_templates import rect, STRETCH, node, image, text as _text, button, window

def text(t="", size=34, color=INK, align=3):
    return _text(t, size, color, align)
def label(name, y, h=46, size=32, align=3, color=INK):
    return node(name, [rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, y), size=(-40, h)), text("", size, color, align)])

class Panel:
    """Rows from the top of an 820-wide panel; `refs` gathers the binder's field paths.

    A widget's own references are resolved from the template's root: `base` is the path from there
    to the panel's rows (a sub-panel's rows sit one node deeper)."""
    def __init__(self, name, base=""):
        self.name, self.kids, self.refs, self.y, self.base = name, [], {}, -10, base
    def title(self, field, key):
        self.kids.append(label(key, self.y))
        self.refs[field] = key
        self.y -= 46
    def input(self, field, key, placeholder=""):
        path = self.base + key
        self.kids.append(node(key, [rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, self.y), size=(-40, 76)),
                                    image("#ffffff"),
                                    {"component": "InputField", "targetGraphic": path, "textComponent": path + "/Text",
                                     "placeholder": path + "/Placeholder"}],
                              [node("Text", [rect(**STRETCH, size=(-30, -10)), text("", 34)]),
                               node("Placeholder", [rect(**STRETCH, size=(-30, -10)), text(placeholder, 34, "#a09890")])]))
        self.refs[field] = key
        self.y -= 90
    def dropdown(self, field, key):
        item = key + "/Template/Viewport/Content/Item"
        self.kids.append(node(key, [rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, self.y), size=(-40, 76)),
                                    image("#fff6e8"),
                                    {"component": "Dropdown", "targetGraphic": key, "captionText": key + "/Label",
                                     "templateRect": key + "/Template", "itemText": item + "/Item Label"}],
                              [node("Label", [rect(**STRETCH, size=(-80, -10), pos=(-20, 0)), text("", 32)]),
                               node("Arrow", [rect(amin=(1, 0.5), pos=(-36, 0), size=(36, 36)), image("#8a5a3a")]),
                               node("Template", [rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 1), pos=(0, 0), size=(0, 330)),
                                                 image("#fffaf0")], [
                                   node("Viewport", [rect(**STRETCH)], [
                                       node("Content", [rect(**STRETCH),
                                                        {"component": "VerticalLayoutGroup", "spacing": 4,
                                                         "childControlWidth": True, "childControlHeight": False,
                                                         "childForceExpandWidth": True, "childForceExpandHeight": False}], [
                                           node("Item", [rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), size=(0, 62)),
                                                         image("#f0e4d0"), {"component": "Toggle", "targetGraphic": item}],
                                                [node("Item Label", [rect(**STRETCH, size=(-30, 0)), text("", 30)])])])])],
                                    active=False)]))
        self.refs[field] = key
        self.y -= 90
    def value(self, field, key):
        self.kids.append(node(key, [rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, self.y), size=(-40, 60)),
                                    image("#f6eee0")], [node("Text", [rect(**STRETCH, size=(-30, 0)), text("", 34)])]))
        self.refs[field] = key + "/Text"
        self.y -= 74
    def guide(self, field, key, h=120):
        self.kids.append(label(key, self.y, h, 28, 0, "#5a4a40"))
        self.refs[field] = key
        self.y -= h + 6
    def button(self, field, textField, key):
        self.kids.append(node(key, [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, self.y), size=(460, 84)),
                                    image("#f4b860"), {"component": "Button"}],
                              [node("Text_btn", [rect(**STRETCH), text("", 34, INK, 4)])]))
        self.refs[field] = key
        self.refs[textField] = key + "/Text_btn"
        self.y -= 98
    def write(self, binder=None, extra=None):
        comp = {"component": binder or self.name}
        comp.update(self.refs)
        comp.update(extra or {})
        tree = node(self.name, [rect(pos=(0, 30), size=(820, 820)), comp], self.kids)
        genlib.write_json(os.path.join(ROOT, self.name + ".json"), tree)

def input_row(p, i, key):
    """One TakeOverTextInputUI row: a node holding its title and field."""
    row = "row_%d" % i
    sub = Panel(row, row + "/")
    sub.title("titleText", "title")
    sub.input("inputField", "input")
    p.kids.append(node(row, [rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, p.y), size=(0, 136))], sub.kids))
    p.y -= 140
    return {"titleText": row + "/title", "inputField": row + "/input"}

def build():
    p = Panel("TakeOverData4View")
    p.title("mailAddressTitleText", "mailTitle"); p.input("mailAddressInputField", "mail", "mail@example.com")
    p.button("mailAddressConfirmButton", "mailAddressConfirmButtonText", "send")
    p.guide("guideText", "guide", 200)
    p.write()

    p = Panel("TakeOverData5View")
    p.title("mailAddressTitleText", "mailTitle"); p.input("mailAddressInputField", "mail")
    p.title("passwordTitleText", "passwordTitle"); p.input("passwordInputField", "password")
    p.title("passwordConfirmTitleText", "passwordConfirmTitle"); p.input("passwordConfirmInputField", "passwordConfirm")
    p.title("secretQuestionTitleText", "questionTitle"); p.dropdown("secretQuestionDropdown", "question")
    p.title("secretAnswerTitleText", "answerTitle"); p.input("secretAnswerInputField", "answer")
    p.write()

    p = Panel("TakeOverData6View")
    p.title("mailAddressTitleText", "mailTitle"); p.value("mailAddressText", "mail")
    p.title("passwordTitleText", "passwordTitle"); p.value("passwordText", "password")
    p.title("secretQuestionTitleText", "questionTitle"); p.value("secretQuestionText", "question")
    p.title("secretAnswerTitleText", "answerTitle"); p.value("secretAnswerText", "answer")
    p.guide("guideText", "guide", 160)
    p.write()

    p = Panel("TakeOverDataEX1View")
    p.title("oldMailAddressTitleText", "oldMailTitle"); p.value("oldMailAddressText", "oldMail")
    p.title("newMailAddressTitleText", "newMailTitle"); p.input("newMailAddressInputField", "newMail")
    p.button("newMailAddressConfirmButton", "newMailAddressConfirmButtonText", "send")
    p.guide("newMailAddressConfirmGuideText", "sendGuide", 100)
    p.title("passwordTitleText", "passwordTitle"); p.input("passwordInputField", "password")
    p.guide("passwordGuideText", "passwordGuide", 100)
    p.write()

    p = Panel("TakeOverDataEX2View")
    rows = [input_row(p, i, "row_%d" % i) for i in range(3)]
    p.guide("guideText", "guide", 140)
    p.button("reissueButton", "reissueButtonText", "reissue")
    p.guide("reissueGuideText", "reissueGuide", 80)
    p.write(extra={"textInputUIList": rows})

    p = Panel("TakeOverDataEX3View")
    p.title("passwordTitleText", "passwordTitle"); p.input("passwordInputField", "password")
    p.guide("passwordGuideText", "passwordGuide", 100)
    p.title("secretQuestionTitleText", "questionTitle"); p.dropdown("secretQuestionDropdown", "question")
    p.title("secretAnswerTitleText", "answerTitle"); p.input("secretAnswerInputField", "answer")
    p.write()

    p = Panel("TakeOverDataEX7View")
    p.title("mailAddressTitleText", "mailTitle"); p.input("mailAddressInputField", "mail")
    p.title("secretQuestionTitleText", "questionTitle"); p.dropdown("secretQuestionDropdown", "question")
    p.title("secretAnswerTitleText", "answerTitle"); p.input("secretAnswerInputField", "answer")
    p.guide("guideText", "guide", 140)
    p.write()

    # The reissue panel component: a holder that makes its panel below itself.
    genlib.write_json(os.path.join(ROOT, "ReissuePassword.json"),
                      node("ReissuePassword", [rect(**STRETCH), {"component": "ReissuePasswordController"}]))
    # The five account screens.
    for name, comp in (("RegisterUserAccount", "RegisterUserAccountController"),
                       ("ChangeMailAddress", "ChangeMailAddressController"),
                       ("ChangePassword", "ChangePasswordController"),
                       ("ChangeSecretQuestion", "ChangeSecretQuestionController"),
                       ("TransferUserAccount", "TransferUserAccountController")):
        genlib.write_json(os.path.join(ROOT, name + ".json"), node(name, [rect(**STRETCH), {"component": comp}]))

def build_help():
    """The title's help menu: four buttons with the values the menu reacts to."""
    values = ["delete_cache", "contact_us", "community", "close"]
    captions = ["TitleHelp_DeleteCache", "Common_ContactUs", "Common_LobiCommunity", "CommonClose"]
    btns = [button('btn_%02d' % i, (0, 300 - i * 170), (640, 130), "", 42, "#c8c0b8" if i == 3 else "#f4b860")
            for i in range(4)]
    btns[2]['children'][0]['children'].append(node('icon', [rect(amin=(0, 0.5), pos=(70, 0), size=(90, 90)),
                                                          image("#ffffff", None)]))
    layout = node('TitleHelpMenuLayout', [rect(size=(800, 900))], [node('window', [rect(**STRETCH)], [
        node('base', [rect(**STRETCH), image("#e7d8be")]),
        node('base_title', [rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -20), size=(720, 110)), image("#8a5a3a")],
             [node('Text_01', [rect(size=(680, 100)), _text("", 50, "#ffffff", 4)])])] + btns)])
    genlib.write_json(os.path.join(ROOT, 'TitleHelpMenuLayout.json'), layout)
    pairs = [("window/btn_%02d/btn" % i, values[i]) for i in range(4)]
    texts = [("window/base_title/Text_01", "TitleHelp_Title")] + [
        ("window/btn_%02d/btn/Text_btn" % i, captions[i]) for i in range(4)]
    win = window('TitleHelpMenuWindow', 'Templates/Title/TitleHelpMenuLayout', pairs, texts)
    genlib.write_json(os.path.join(ROOT, 'TitleHelpMenuWindow.json'), win)
    genlib.write_json(os.path.join(ROOT, 'TitleHelpMenu.json'),
                      node('TitleHelpMenu', [rect(**STRETCH), {"component": "TitleHelpMenuController"}]))

def build_player_view():
    """The player figure's parts, with the bones named as the figure looks them up."""
    def bone(name, children=(), pos=(0, 0, 0)):
        n = node(name, [], list(children) or None)
        n["position"] = list(pos)
        return n
    def body(name, one_piece):
        hips = [bone('mune', [bone('atama', pos=(0, 0.5, 0))], pos=(0, 0.6, 0))]
        if one_piece:
            hips.append(bone('momo_L', pos=(-0.15, -0.1, 0)))
        return node(name, [{"component": "Animator", "runtimeAnimatorController": "Controllers/Player/Avatar"}],
                    [bone('Reference', [bone('koshi', hips, pos=(0, 1.0, 0))])])
    parts = {"PlayerViewHead0": node('PlayerViewHead0', []), "PlayerViewBody0": body('PlayerViewBody0', False),
             "PlayerViewOnePiece0": body('PlayerViewOnePiece0', True),
             "PlayerViewLeg0": node('PlayerViewLeg0', [{"component": "Animator",
                                                        "runtimeAnimatorController": "Controllers/Player/Avatar"}])}
    for name, tree in parts.items():
        genlib.write_json(os.path.join(ROOT, name + ".json"), tree)
    genlib.write_json(os.path.join(ROOT, 'PlayerView.json'), node('PlayerView', [{
        "component": "PlayerView", "headList": ["Templates/Title/PlayerViewHead0"],
        "bodyList": ["Templates/Title/PlayerViewBody0", "Templates/Title/PlayerViewOnePiece0"],
        "legList": ["Templates/Title/PlayerViewLeg0"], "motionController": "Controllers/Player/Avatar",
        "idleClip": "Idle", "walkClip": "Walk", "runClip": "Run", "nextHead": 0, "nextBody": 0, "nextLeg": 0}]))

if __name__ == "__main__":
    build()
    build_help()
    build_player_view()
