#!/usr/bin/env python3
"""Writes the raid boss battle's templates into content/Templates/RaidBoss and their animator
controllers into content/Controllers/RaidBoss: the win result with its point row, the banner of
the other players' damage, the rescue dialog with its name row and the time-over effect.
Standard library only. Run from anywhere: python3 tools/templates/raid_templates.py"""
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import genlib
from make_battle_hud_content import rect, stretch, img, txt, node, state, curve, PANEL, NAVY, INK, GOLD

TPL = genlib.out_path('content', 'Templates', 'RaidBoss')
CTL = genlib.out_path('content', 'Controllers', 'RaidBoss')
RED = "#c83c3c"


def save(name, tree):
    genlib.write_json(os.path.join(TPL, name + '.json'), tree)


def ctrl(name, states, default):
    genlib.write_json(os.path.join(CTL, name + '.json'), {
        "parameters": [], "layers": [{"name": "Base Layer", "defaultState": default, "states": states,
                                      "anyStateTransitions": []}]})


def anim(name):
    return {"component": "Animator", "runtimeAnimatorController": "Controllers/RaidBoss/" + name}


def controllers():
    ctrl("News", [state("idle", 0.1, [curve("", "alpha", (0, 0), (0.1, 0))]),
                  state("open", 0.25, [curve("", "alpha", (0, 0), (0.25, 1)),
                                       curve("body", "position.x", (0, 600), (0.25, 0))]),
                  state("close", 0.2, [curve("", "alpha", (0, 1), (0.2, 0))])], "idle")
    ctrl("TimeOver", [state("open", 1.2, [curve("", "alpha", (0, 0), (0.3, 1), (1.2, 1)),
                                          curve("body", "scale.x", (0, 1.8), (0.3, 1)),
                                          curve("body", "scale.y", (0, 1.8), (0.3, 1))])], "open")


def templates():
    save("RaidBossBattleResult", node("RaidBossBattleResult", stretch(), {"component": "RaidBossBattleResultController"}))
    save("RaidBossWinPointRow", node("RaidBossWinPointRow", rect(0, 0, 880, 140), {"component": "CanvasGroup"},
                                     {"component": "Animator", "runtimeAnimatorController": "Controllers/Battle/ResultRow"},
                                     children=[node("body", stretch(), children=[
                                         node("bg", stretch(), img(NAVY, PANEL, True)),
                                         node("rewardIcon", rect(-360, 0, 60, 60), img(GOLD)),
                                         node("rewardName", rect(-60, 0, 460, 46), txt("", 34, INK, 3)),
                                         node("rewardGold", rect(300, 0, 220, 46), txt("", 40, GOLD, 5))])]))
    save("RaidBossBattleNews", node("RaidBossBattleNews", stretch(), {"component": "RaidBossBattleNewsController"}))
    save("RaidBossBattleNewsView", node(
        "RaidBossBattleNewsView", rect(0, 420, 1000, 110), {"component": "CanvasGroup", "blocksRaycasts": False},
        anim("News"), {"component": "RaidBossBattleNewsView", "animator": "", "openAnimatorStateName": "open",
                       "closeAnimatorStateName": "close", "messageText": "body/messageText"},
        children=[node("body", stretch(), children=[
            node("bg", stretch(), img("#3a1020e6", PANEL, True)),
            node("messageText", stretch(20, 0, 20, 0), txt("", 40, INK))])]))
    save("RaidBossBattleRescueCandidateDialog", node("RaidBossBattleRescueCandidateDialog", stretch(),
                                                     {"component": "RaidBossBattleRescueCandidateDialogController"}))
    save("RaidBossSortieFriendRow", node(
        "RaidBossSortieFriendRow", rect(0, 0, 760, 80), {"component": "LayoutElement", "preferredHeight": 80},
        {"component": "RaidBossSortieFriendListView", "nameText": "nameText", "lineImage_0": "line0",
         "battleCountText": "battleCountText", "lineImage_1": "line1", "totalDamageText": "totalDamageText"},
        children=[node("bg", stretch(), img("#e7d8be", PANEL, True)),
                  node("nameText", rect(-120, 0, 480, 60), txt("", 36, "#2a2030", 3)),
                  node("line0", rect(140, 0, 4, 60), img("#8a5a3a")),
                  node("battleCountText", rect(220, 0, 140, 60), txt("", 30, "#2a2030", 5)),
                  node("line1", rect(300, 0, 4, 60), img("#8a5a3a")),
                  node("totalDamageText", rect(340, 0, 160, 60), txt("", 30, "#2a2030", 5))]))
    save("RaidBossBattleTimeOver", node("RaidBossBattleTimeOver", stretch(), {"component": "RaidBossBattleTimeOverController"}))
    save("RaidBossBattleTimeOverView", node(
        "RaidBossBattleTimeOverView", stretch(), {"component": "CanvasGroup", "blocksRaycasts": False},
        anim("TimeOver"), {"component": "RaidBossBattleTimeOverView", "animator": "", "openAnimatorStateName": "open"},
        children=[node("body", rect(0, 0, 1080, 300), children=[
            node("bg", stretch(), img("#101020e0")),
            node("label", stretch(), txt("TIME OVER", 120, RED))])]))


PAPER = "#e7d8be"
WOOD = "#8a5a3a"
DARK = "#2a2030"


def ptxt(t="", size=34, color=DARK, align=4):
    return txt(t, size, color, align)


def menu_templates():
    save("RaidBossMenu", node("RaidBossMenu", stretch(), {"component": "RaidBossMenuController"}))
    # The boss list below the header: a scroll area whose content the ring buffer fills.
    save("RaidBossSelectList", node("RaidBossSelectList", stretch(0, 200, 0, 280), children=[
        node("area", stretch(), children=[
            node("InfoScrollView", stretch(0, 0, 40, 0), img("#00000000", None, False, True),
                 {"component": "ScrollRect", "content": "area/InfoScrollView/Root", "horizontal": False,
                  "movementType": 2}, {"component": "Mask", "showMaskGraphic": False}, children=[
                node("Root", rect(0, 0, 0, 0, amin=(0, 1), amax=(1, 1), pivot=(0.5, 1)))])]),
        node("Scrollbar", rect(-20, 0, 24, 1200, amin=(1, 0.5)), img("#00000040"),
             {"component": "Scrollbar", "direction": 2})]))
    save("RaidBossSelectListItem", node("RaidBossSelectListItem", rect(0, 0, 980, 110, amin=(0.5, 1)),
                                        {"component": "CanvasGroup"}, children=[
        node("list", stretch(), img(PAPER, PANEL, True, True), {"component": "Button"}, children=[
            node("link_monster", rect(-420, 0, 96, 96)),
            node("Text_monstername", rect(-80, 22, 560, 44), ptxt("", 34, DARK, 3)),
            node("Text_pc_name", rect(-80, -24, 560, 36), ptxt("", 26, WOOD, 3)),
            node("time", rect(360, 0, 220, 90), children=[
                node("Text_03", rect(0, 20, 220, 34), ptxt("", 24, WOOD)),
                node("Text_04", rect(0, -18, 220, 40), ptxt("", 32, RED))]),
            node("result", rect(360, 0, 220, 90), children=[
                node("base_05", rect(0, 14, 64, 64), img("#ffffff")),
                node("Text_05", rect(0, -30, 220, 30), ptxt("", 24, WOOD))], active=False)])]))
    save("RaidBossSortieWindow", node("RaidBossSortieWindow", stretch(0, 200, 0, 240), children=[
        node("link_raidboss_list", rect(0, 524, 980, 110)),
        node("link_battle_raidboss_gauge_hp", rect(0, 440, 900, 80)),
        node("link_raidboss_sortie_point", rect(0, 440, 900, 80)),
        node("win", stretch(), children=[
            node("baseB", rect(0, -60, 1000, 900), img(PAPER, PANEL, True), children=[
                node("title", rect(0, 400, 900, 50), ptxt("参加者", 34, WOOD)),
                node("mask_root", rect(0, 40, 940, 640), children=[
                    node("mask", stretch(), {"component": "Mask", "showMaskGraphic": False}, img("#ffffff"), children=[
                        node("list", rect(0, 0, 940, 640, amin=(0.5, 1), pivot=(0.5, 1)),
                             {"component": "VerticalLayoutGroup", "spacing": 8, "childForceExpandHeight": False})])]),
                node("btn_01", rect(0, -360, 420, 120), children=[
                    node("btn", stretch(), img(GOLD, PANEL, True, True), {"component": "Button"})])])]),
        # The button's two-line caption (sortie, BP), laid over it.
        node("Text_bp", rect(0, -420, 400, 110), ptxt("", 34, DARK))]))
    save("RaidBossSortieListRow", node("RaidBossSortieListRow", rect(0, 0, 920, 80),
                                       {"component": "LayoutElement", "preferredHeight": 80}, children=[
        node("list", stretch(), img("#f6ecd8", PANEL, True), children=[
            node("Text_pc_name", rect(-200, 0, 460, 60), ptxt("", 32, DARK, 3)),
            node("Text_battle00", rect(170, 0, 200, 60), ptxt("", 28, WOOD, 5)),
            node("Text_battle01", rect(360, 0, 160, 60), ptxt("", 30, RED, 5))])]))
    save("RaidBossHPGauge", node("RaidBossHPGauge", stretch(), children=[
        node("bg", rect(0, 10, 880, 34), img("#0c1020")),
        node("HPbar_damage", rect(-440, 10, 880, 34, pivot=(0, 0.5)), img("#e24b4b")),
        node("HPbar_kaifuku", rect(-440, 10, 880, 34, pivot=(0, 0.5)), img("#b8f5c0")),
        node("HPbar", rect(-440, 10, 880, 34, pivot=(0, 0.5)), img("#ffb040")),
        node("Text_02", rect(300, -26, 300, 36), ptxt("", 30, DARK, 5))]))
    save("RaidBossWinPointPanel", node("RaidBossWinPointPanel", stretch(), children=[
        node("list", stretch(), img(PAPER, PANEL, True), children=[
            node("Text_title", rect(-200, 0, 400, 50), ptxt("獲得ポイント", 32, WOOD, 3)),
            node("Text_pt", rect(250, 0, 300, 50), ptxt("", 40, RED, 5))])]))


def main():
    controllers()
    templates()
    menu_templates()


if __name__ == "__main__":
    main()
