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


def main():
    controllers()
    templates()


if __name__ == "__main__":
    main()
