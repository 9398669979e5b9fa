#!/usr/bin/env python3
"""Writes the demo quests' event scripts and speech data, in Japanese: for each quest script id
1..48 (the maps of tools/make_quest_maps.py, read from the output folder) the files
devdata/maps/Event/NNNN/<esxName>.esx and <etxName>.etx, named as the Quest set's script master
names them. The download tree packs them into "QuestData/NNNN_quest.asb" beside the map.

Every quest opens with a talk and a question that marks the goal on the radar (a flag), has its
people talk (one offers a shortcut: a warp), its treasures open, its enemy symbols fight (symbol
battles) and its goal guarded by an event battle; a hint comes at a later turn. The first quest
teaches walking and fighting. The labels are the ones the map objects' "Event" properties name.
Standard library only.
"""

import os
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape, quoteattr

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "devdata"))

import genlib
import make_quest_maps
import quest_master

EVENT_DIR = ("devdata", "maps", "Event")

FLAG_GOAL_MARK = "FLAG_GOAL_MARK"  # the goal object's radar marker
FLAG_SHORTCUT = "FLAG_SHORTCUT"
FLAG_MET_ELDER = "FLAG_MET_ELDER"

# Labels the map objects name in their "Event" property.
BATTLE_LABELS = ("Battle01", "Battle02", "Battle03")
TREASURE_LABEL = "Treasure"
TALK_LABELS = ("Talk01", "Talk02")
GOAL_LABEL = "Goal"
BOSS_TAG = "boss"


def read_map(script_id):
    """Height and objects (name -> (column, row from the top, Event value)) of a demo map."""
    path = genlib.out_path(*make_quest_maps.TMX_DIR, "%04d_quest.tmx" % script_id)
    root = ET.parse(path).getroot()
    tile = int(root.get("tileheight"))
    objects = {}
    for group in root.iter("objectgroup"):
        for obj in group.iter("object"):
            props = {p.get("name"): p.get("value") for p in obj.iter("property")}
            # A tile object's y is the bottom of its cell.
            column, row = int(obj.get("x")) // tile, int(obj.get("y")) // tile - 1
            objects[obj.get("name")] = (column, row, props.get("Event", ""))
    return int(root.get("height")), objects


class Speech:
    """Talks by id; each id's talks get orders 0, 1, ... as added."""

    def __init__(self):
        self.talks = []

    def add(self, talk_id, lines):
        for order, (chara, text, align, window) in enumerate(lines):
            self.talks.append((talk_id, order, chara, align, window, text))
        return talk_id

    def xml(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>\n<speech>\n']
        for talk_id, order, chara, align, window, text in self.talks:
            out.append(' <talk id="%d" order="%d">' % (talk_id, order))
            if chara:
                out.append("<chara>%s</chara>" % escape(chara))
            if align:
                out.append("<align>%s</align>" % align)
            if window:
                out.append("<window>%s</window>" % window)
            out.append("<text>%s</text></talk>\n" % escape(text))
        out.append("</speech>\n")
        return "".join(out)


def line(chara, text, align="L", window=""):
    return (chara, text, align, window)


def option(text):
    """The yes or no button's text of a choice."""
    return ("", text, "", "")


def narration(text):
    return ("", text, "", "Narration")


def cmd(kind, *prm):
    return (kind, [str(p) for p in prm])


def script_xml(flags, labels, triggers, start_state):
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n<event>\n', " <flags>%s</flags>\n" % " ".join(flags)]
    out.append(" <labels>\n")
    for name, cmds in labels:
        out.append("  <label name=%s>\n" % quoteattr(name))
        for kind, prm in cmds:
            out.append("   <cmd type=%s>%s</cmd>\n" % (quoteattr(kind), "".join("<p>%s</p>" % escape(p) for p in prm)))
        out.append("  </label>\n")
    out.append(" </labels>\n <triggers>\n")
    for kind, prm in triggers:
        out.append("  <trigger type=%s>%s</trigger>\n" % (quoteattr(kind), "".join("<p>%s</p>" % escape(p) for p in prm)))
    out.append(" </triggers>\n")
    if start_state:
        out.append(' <startstate type="%s"><p>false</p></startstate>\n' % start_state)
    out.append("</event>\n")
    return "".join(out)


def quest_names():
    """Script id -> quest name, for the quests of the Quest set."""
    names = {}
    for n, (qid, world, area, q) in enumerate(quest_master.quest_ids()):
        first = qid == quest_master.FIRST_QUEST_ID
        names[n + 1] = "はじめての冒険" if first else quest_master.AREAS[world][area - 1] + quest_master.QUEST_WORDS[q - 1]
    return names


def make_events(script_id, quest_name):
    height, objects = read_map(script_id)
    first = script_id == 1
    s = Speech()
    labels, triggers = [], []
    hero, guide, elder, merchant, rival = (c[0] for c in quest_master.CHARAS)

    # Opening: the screen opens black and fades in on the guide's talk, then the goal question.
    if first:
        opening = s.add(1, [
            narration("ここはヴァンドレル島。冒険のはじまりの地。"),
            line(guide, "user_nameさん、はじめまして！案内人のリコです。", "R"),
            line(guide, "まずは歩き方から。光っているマスをタッチすると、そこまで歩いていけますよ。", "R"),
            line(guide, "一度に歩ける歩数は、先頭のモンスターの移動力で決まります。", "R"),
            line(hero, "よし、やってみる！"),
        ])
    else:
        opening = s.add(1, [
            narration("%s がはじまった。" % quest_name),
            line(guide, "user_nameさん、準備はいいですか？", "R"),
            line(hero, "もちろん！"),
        ])
    question = s.add(2, [line(guide, "ゴールの場所をレーダーに印しておきましょうか？", "R"),
                         option("おねがい"), option("自分でさがす")])
    marked = s.add(3, [line(guide, "印をつけておきました。レーダーで確かめてくださいね。", "R")])
    unmarked = s.add(4, [line(guide, "さすがです！では、がんばって！", "R")])
    labels.append(("Opening", [cmd("fade_in", "1.0"), cmd("speech", opening), cmd("choice", question, FLAG_GOAL_MARK),
                               cmd("if", FLAG_GOAL_MARK, "true", "GoalMarked"),
                               cmd("if", FLAG_GOAL_MARK, "false", "GoalUnmarked")]))
    labels.append(("GoalMarked", [cmd("speech", marked), cmd("se_play", "COMMON_OK")]))
    labels.append(("GoalUnmarked", [cmd("speech", unmarked)]))
    triggers.append(cmd("intro", "Opening"))

    if first:
        fight = s.add(5, [
            line(guide, "敵のシンボルにぶつかると、バトルがはじまります。", "R"),
            line(guide, "バトルでは、モンスターごとにスキルを選んで戦います。", "R"),
            line(guide, "勝てば敵は消えて、経験値がもらえますよ。負けるとクエストは失敗です。", "R", "Shout"),
            line(guide, "草むらを歩いていると、野生のモンスターが出てくることもあります。", "R"),
        ])
        labels.append(("TutorialFight", [cmd("speech", fight)]))
        triggers.append(cmd("turn", 1, "TutorialFight"))
    hint = s.add(6, [line(guide, "宝箱は見つけましたか？ 取りこぼしのないように！", "R", "Thinking")])
    labels.append(("Hint", [cmd("speech", hint)]))
    triggers.append(cmd("turn", 4 if first else 6, "Hint"))

    # Symbol battles: won symbols leave the map.
    rival_in = s.add(40, [line(rival, "ここを通りたければ、オレを倒してからにしな！", "R", "Shout"),
                          line(hero, "のぞむところだ！")])
    rival_out = s.add(41, [line(rival, "くっ……今日はこのくらいにしておいてやる。", "R")])
    labels.append(("SymbolWon", [cmd("kill")]))
    labels.append((BATTLE_LABELS[0], [cmd("battle_symbol", "BATTLE01_Normal"), cmd("gosub", "SymbolWon")]))
    labels.append((BATTLE_LABELS[1], [cmd("se_play", "BATTLE_YOKOKU"), cmd("shake", "0.3"),
                                      cmd("battle_symbol", "BATTLE01_Normal"), cmd("gosub", "SymbolWon")]))
    labels.append((BATTLE_LABELS[2], [cmd("speech", rival_in), cmd("battle_symbol", "BATTLE04_VS"),
                                      cmd("speech", rival_out), cmd("kill")]))

    labels.append((TREASURE_LABEL, [cmd("se_play", "QUEST_TREASURE_OPEN"), cmd("item"), cmd("kill")]))

    # People: the merchant offers a shortcut to the second waypoint; the elder heals the party.
    way_column, way_row, _ = objects["Way02"]
    assert 0 <= way_row < height
    offer = s.add(10, [line(merchant, "やあ、旅の人。このあたりの抜け道なら知ってるよ。", "R")])
    shortcut = s.add(11, [line(merchant, "抜け道を通っていくかい？", "R"), option("通る"), option("やめておく")])
    taken = s.add(12, [line(merchant, "それじゃあ、目をつぶって……それっ！", "R", "Shout")])
    declined = s.add(13, [line(merchant, "気が変わったら、また声をかけておくれ。", "R")])
    labels.append((TALK_LABELS[0], [cmd("speech", offer), cmd("choice", shortcut, FLAG_SHORTCUT),
                                    # The shortcut clears the answer for the next visit: ask "no" first.
                                    cmd("if", FLAG_SHORTCUT, "false", "NoShortcut"),
                                    cmd("if", FLAG_SHORTCUT, "true", "Shortcut")]))
    labels.append(("Shortcut", [cmd("speech", taken), cmd("flash", "white", "0.5", "QUEST_MOVE_FLY_1"),
                                cmd("warp", way_column, way_row), cmd("flag", FLAG_SHORTCUT, "false")]))
    labels.append(("NoShortcut", [cmd("speech", declined)]))

    first_visit = s.add(20, [line(elder, "よく来なすった。少し休んでいきなされ。", "C"),
                             line(elder, "……ほれ、元気になったじゃろう。", "C")])
    again = s.add(21, [line(elder, "ゴールの先には、この地のぬしが待っておる。気をつけてな。", "C")])
    labels.append((TALK_LABELS[1], [cmd("if", FLAG_MET_ELDER, "true", "ElderAgain"), cmd("speech", first_visit),
                                    cmd("recover_all"), cmd("flag", FLAG_MET_ELDER, "true")]))
    labels.append(("ElderAgain", [cmd("speech", again), cmd("exit")]))

    # The goal: its guardian first (an event battle), then the quest is cleared.
    guardian = s.add(50, [narration("ただならぬ気配がする……！"),
                          line(guide, "この地の<color=#ff4040>ぬし</color>です！ 気をつけて！", "R", "Shout")])
    cleared = s.add(51, [line(guide, "やりましたね、user_nameさん！", "R"), line(hero, "ゴールだ！")])
    labels.append((GOAL_LABEL, [cmd("speech", guardian), cmd("bg_color", "red"),
                                cmd("battle_event", "BATTLE02_Boss", BOSS_TAG), cmd("bg_color", "clear"),
                                cmd("speech", cleared), cmd("bgm_stop", "1.0"), cmd("goal")]))

    named = {value for _, _, value in objects.values() if value}
    defined = {name for name, _ in labels}
    missing = named - defined
    if missing:
        raise SystemExit("make_quest_events: map %04d names labels no script defines: %s" % (script_id, sorted(missing)))
    flags = [FLAG_GOAL_MARK, FLAG_SHORTCUT, FLAG_MET_ELDER]
    return script_xml(flags, labels, triggers, "fade_out"), s.xml()


def main():
    genlib.out_root(__doc__)
    names = quest_names()
    for script_id in make_quest_maps.SCRIPT_IDS:
        _, esx_name, etx_name = quest_master.script_file_names(script_id)
        esx, etx = make_events(script_id, names.get(script_id, "クエスト%d" % script_id))
        folder = EVENT_DIR + ("%04d" % script_id,)
        genlib.write_text(genlib.out_path(*folder, esx_name + ".esx"), esx)
        genlib.write_text(genlib.out_path(*folder, etx_name + ".etx"), etx)


if __name__ == "__main__":
    main()
