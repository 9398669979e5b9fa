#!/usr/bin/env python3
"""Writes the demo quests' event scripts and speech data, in Japanese: for each quest script id
1..58 (the maps of tools/make_quest_maps.py, read from the output folder) the files
devdata/maps/Event/NNNN/<esxName>.esx and <etxName>.etx, named as the Quest set's script master
names them, and devdata/maps/Event/Pictures.json, the event pictures' titles and captions. The
download tree packs the scripts into "QuestData/NNNN_quest.asb" beside the map.

The first quest teaches walking and fighting. Every story quest (tools/queststorylib.py) opens with
its area's music and its own talk and a question that marks the goal on the radar (a flag); the
area's person talks and offers a way ahead (a warp), a healer mends the party once, treasures
open, enemy symbols fight (symbol battles; the rival Kai talks before his), a hint comes at a
later turn, and the goal is guarded by an event battle. A stroll has an ambush, a riddle a clue
with its picture and a monster that gives it away, a "ぬし" quest its lord's scene and the choice
to turn back; the first area's ぬし and the last quest of the second world, once won, stir a raid
boss. Maps without a quest keep a
plain script. The labels are the ones the map objects' "Event" properties name. Standard library
only.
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
import questcurvelib
import queststorylib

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
    hero, guide, elder, merchant, rival = (c[0] for c in quest_master.CHARAS[:5])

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
            narration("「%s」がはじまった。" % quest_name),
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


FLAG_CLUE = "FLAG_CLUE"
FLAG_MET_RIVAL = "FLAG_MET_RIVAL"
FLAG_RETREAT = "FLAG_RETREAT"

# Who stands where in the talk window.
SIDES = {"hero": "L", "nox": "C"}
# What the guide says when a patrolling monster reaches the marked place, by world.
SIGHTINGS = {
    1: "あのモンスター、同じ場所を行ったり来たりしています。何かを探しているのかも……。",
    2: "霧の中のモンスターが、あの場所で立ちどまりました。あやしいですね。",
    3: "見てください。あのモンスター、砂の上に何かのしるしを描いています。",
}
AMBUSHES = {
    1: "しげみがゆれて……モンスターが飛び出してきました！",
    2: "霧の中から、いきなりモンスターが！",
    3: "砂の中から、モンスターが！",
}
OPENING_PICTURES = {1001: queststorylib.PIC_ISLAND, 2001: queststorylib.PIC_MIST, 3001: queststorylib.PIC_TEMPLE}
CLUE_PICTURES = {1: queststorylib.PIC_STONE, 2: queststorylib.PIC_MIST, 3: queststorylib.PIC_TEMPLE}
# The picture under a raid boss's omen: the mist flowing off, the wolf king rising.
RAID_PICTURES = {1003: queststorylib.PIC_MIST, 2012: queststorylib.PIC_WOLF_KING}


def story_line(who, text):
    """A line in the speaker's voice: shouts end in an exclamation, thoughts trail off."""
    window = ""
    if who == "nox":
        window = "Heart"
    elif text.endswith("！") and who != "hero":
        window = "Shout"
    elif text.endswith("……。") or text.endswith("……"):
        window = "Thinking"
    return line(who, text, SIDES.get(who, "R"), window)


def make_story_events(script_id, n, quest_name, story_id, world, area, kind, order):
    """The script of one story quest (row n of the Quest set, telling the story of `story_id`, at
    `order` on the curve): its area's people, mood and offer, its own beats, and its kind's own
    turn (kind 1 a stroll, 2 a riddle on the way, 3 the ぬし at the goal)."""
    height, objects = read_map(script_id)
    story = queststorylib.QUESTS[story_id]
    qid = story_id
    place = queststorylib.AREAS[(world, area)]
    person, healer = place["chara"], place["healer"]
    s = Speech()
    ids = iter(range(1, 1000))
    talk = lambda lines: s.add(next(ids), [story_line(who, text) for who, text in lines])
    labels, triggers = [], []
    flags = [FLAG_GOAL_MARK, FLAG_SHORTCUT, FLAG_MET_ELDER, FLAG_MET_RIVAL]

    # Opening: the area's music, the title line and the quest's own beat, then the goal question.
    opening = s.add(next(ids), [narration("「%s」がはじまった。" % quest_name)] +
                    [story_line(who, text) for who, text in story["open"]])
    question = s.add(next(ids), [line("guide", "ゴールの場所をレーダーに印しておきましょうか？", "R"),
                                 option("おねがい"), option("自分でさがす")])
    marked = talk([("guide", "印をつけておきました。レーダーで確かめてくださいね。")])
    unmarked = talk([("guide", "さすがです！ では、がんばって！")])
    first = [cmd("fade_in", "1.0"), cmd("bgm_play", place["bgm"])]
    if qid in OPENING_PICTURES:
        # A world's first quest shows the land before anyone speaks.
        picture = OPENING_PICTURES[qid]
        first += [cmd("picture_open", picture, "2.5"), cmd("speech", opening), cmd("speech_close"),
                  cmd("picture_close", picture)]
    else:
        first.append(cmd("speech", opening))
    labels.append(("Opening", first + [cmd("choice", question, FLAG_GOAL_MARK),
                                       cmd("if", FLAG_GOAL_MARK, "true", "GoalMarked"),
                                       cmd("if", FLAG_GOAL_MARK, "false", "GoalUnmarked")]))
    labels.append(("GoalMarked", [cmd("speech", marked), cmd("se_play", "COMMON_OK")]))
    labels.append(("GoalUnmarked", [cmd("speech", unmarked)]))
    triggers.append(cmd("intro", "Opening"))

    # A hint later on: the quest's own, or the guide's reminder, as luck has it.
    hint = talk([story["hint"]])
    reminder = talk([("guide", "宝箱は見つけましたか？ 取りこぼしのないように！")])
    labels.append(("Hint", [cmd("random", "HintOwn", "HintTreasure")]))
    labels.append(("HintOwn", [cmd("speech", hint)]))
    labels.append(("HintTreasure", [cmd("speech", reminder)]))
    triggers.append(cmd("turn", 6, "Hint"))

    if kind == 1:
        # A stroll has a monster jump out of the undergrowth.
        ambush = talk([("guide", AMBUSHES[world])])
        labels.append(("Ambush", [cmd("speech", ambush), cmd("battle_random", "BATTLE01_Normal", n * 2 + 1, 0)]))
        triggers.append(cmd("turn", 9, "Ambush"))
    if kind == 2:
        # A riddle: a clue found on the way, and what a patrolling monster gives away.
        picture = queststorylib.PIC_STARS if qid == 2011 else CLUE_PICTURES[world]
        clue = talk(story["mystery"])
        labels.append(("Clue", [cmd("se_play", "QUEST_TREASURE_GET"), cmd("picture_open", picture, "2.0"),
                                cmd("speech", clue), cmd("picture_close", picture), cmd("flag", FLAG_CLUE, "true")]))
        triggers.append(cmd("turn", 3, "Clue"))
        sighting = talk([("guide", SIGHTINGS[world])])
        labels.append(("Sighting", [cmd("anim_play", "Enemy02", 2), cmd("speech", sighting)]))
        triggers.append(cmd("contact", "Enemy02", "Way02", "Sighting"))
        flags.append(FLAG_CLUE)
    # The raid bosses belong to the main road's quests, not to their Hard retellings.
    raid = "raid" in story and n < len(quest_master.quest_ids())
    if raid:
        # Once the goal is won, the mist stirs a raid boss: met here when one is abroad (the
        # encounter ends the quest as cleared); without one the quest ends after the omen.
        omen = talk(story["raid"])
        labels.append(("RaidOmen", [cmd("shake", "0.5"), cmd("picture_open", RAID_PICTURES[qid], "2.0"),
                                    cmd("speech", omen), cmd("speech_close"), cmd("picture_close_all"),
                                    cmd("raidboss")]))

    # Symbol battles: won symbols leave the map; Kai fights the third kind, talking the first time.
    rival_in = talk(story["rival"][:1] + [("hero", "のぞむところだ！")])
    rival_out = talk(story["rival"][1:])
    labels.append(("SymbolWon", [cmd("kill")]))
    labels.append((BATTLE_LABELS[0], [cmd("battle_symbol", "BATTLE01_Normal"), cmd("gosub", "SymbolWon")]))
    labels.append((BATTLE_LABELS[1], [cmd("se_play", "BATTLE_YOKOKU"), cmd("shake", "0.3"),
                                      cmd("battle_symbol", "BATTLE01_Normal"), cmd("gosub", "SymbolWon")]))
    if qid == 3012:
        # The last duel: Kai brings his own party.
        duel = cmd("battle", "BATTLE04_VS", questcurvelib.party_id(order, 2))
    else:
        duel = cmd("battle_symbol", "BATTLE04_VS")
    labels.append((BATTLE_LABELS[2], [cmd("if", FLAG_MET_RIVAL, "true", "RivalAgain"), cmd("speech", rival_in),
                                      duel, cmd("speech", rival_out), cmd("flag", FLAG_MET_RIVAL, "true"),
                                      cmd("kill")]))
    labels.append(("RivalAgain", [cmd("battle_symbol", "BATTLE01_Normal"), cmd("kill"), cmd("exit")]))

    labels.append((TREASURE_LABEL, [cmd("se_play", "QUEST_TREASURE_OPEN"), cmd("item"), cmd("kill")]))

    # The area's person: a few words, then their way ahead (a warp to the second waypoint).
    way_column, way_row, _ = objects["Way02"]
    assert 0 <= way_row < height
    words = talk(story["npc"])
    offer = s.add(next(ids), [story_line(person, place["ask"]), option("おねがい"), option("やめておく")])
    taken = talk([(person, place["taken"])])
    declined = talk([(person, place["declined"])])
    labels.append((TALK_LABELS[0], [cmd("anim_play", "Npc01", 2), cmd("speech", words),
                                    cmd("choice", offer, FLAG_SHORTCUT),
                                    # The shortcut clears the answer for the next visit: ask "no" first.
                                    cmd("if", FLAG_SHORTCUT, "false", "NoShortcut"),
                                    cmd("if", FLAG_SHORTCUT, "true", "Shortcut")]))
    if world == 1:
        move = [cmd("flash", place["colour"], "0.5", "QUEST_MOVE_FLY_1"), cmd("warp", way_column, way_row)]
    else:
        move = [cmd("se_play", "QUEST_MOVE_FLY_2"), cmd("warp_target", "Way02", "0.5")]
    labels.append(("Shortcut", [cmd("speech", taken)] + move + [cmd("flag", FLAG_SHORTCUT, "false")]))
    labels.append(("NoShortcut", [cmd("speech", declined)]))

    # The healer mends the party once; later they only talk.
    heal = talk([(healer, text) for text in place["heal"]])
    again = talk([(healer, place["again"])])
    labels.append((TALK_LABELS[1], [cmd("if", FLAG_MET_ELDER, "true", "ElderAgain"), cmd("speech", heal),
                                    cmd("recover_all"), cmd("flag", FLAG_MET_ELDER, "true")]))
    labels.append(("ElderAgain", [cmd("speech", again), cmd("exit")]))

    # The goal: the riddle's answer or the ぬし's scene, the guardian, the end of the quest.
    goal = []
    if kind == 2:
        answer = talk(story["answer"])
        vanish = any(who == "nox" for who, _ in story["mystery"])
        goal += [cmd("speech", answer)]
        if vanish:
            # The witch fades away with the mist.
            goal = [cmd("fade_out", "0.5"), cmd("fade_in", "0.5")] + goal
        goal.append(cmd("picture_close_all"))
    music = "BATTLE02_Boss"
    if kind == 3:
        lord = talk(story["lord"])
        retreat_q = s.add(next(ids), [line("guide", "この先は、ぬしのすみかです。いったん引き返しますか？", "R"),
                                      option("引き返す"), option("挑む")])
        retreat = talk([("guide", "無理は禁物です。準備をととのえて、出なおしましょう。")])
        goal += [cmd("bgm_play", "EVENT02_Kinpaku"), cmd("picture_open", queststorylib.PIC_MIST, "2.0"),
                 cmd("speech", lord), cmd("speech_close"), cmd("picture_close", queststorylib.PIC_MIST),
                 cmd("choice", retreat_q, FLAG_RETREAT), cmd("if", FLAG_RETREAT, "true", "Retreat")]
        labels.append(("Retreat", [cmd("speech", retreat), cmd("retire")]))
        flags.append(FLAG_RETREAT)
        music = "BATTLE03_BigBoss"
    guardian = s.add(next(ids), [narration("ただならぬ気配がする……！")] +
                     [story_line(who, text) for who, text in story["guard"]])
    cleared = talk(story["clear"])
    goal += [cmd("speech", guardian), cmd("bg_color", "red"), cmd("battle_event", music, BOSS_TAG),
             cmd("bg_color", "clear"), cmd("speech", cleared)]
    if raid:
        goal.append(cmd("gosub", "RaidOmen"))
    goal += [cmd("bgm_stop", "1.0"), cmd("goal")]
    labels.append((GOAL_LABEL, goal))

    named = {value for _, _, value in objects.values() if value}
    defined = {name for name, _ in labels}
    missing = named - defined
    if missing:
        raise SystemExit("make_quest_events: map %04d names labels no script defines: %s" % (script_id, sorted(missing)))
    return script_xml(flags, labels, triggers, "fade_out"), s.xml()


def main():
    genlib.out_root(__doc__)
    names = quest_names()
    # Script id -> (row, name, story, world, area, kind, place on the curve) of every story quest.
    stories = {n + 1: (n, names[n + 1], qid, world, area, q, n - 1)
               for n, (qid, world, area, q) in enumerate(quest_master.quest_ids()) if qid in queststorylib.QUESTS}
    main_count = len(quest_master.quest_ids())
    for i, (_, world, area, _, _, _, name, story_id, order, q) in enumerate(quest_master.side_quests()):
        stories[main_count + i + 1] = (main_count + i, name, story_id, world, area, q, order)
    for script_id in make_quest_maps.SCRIPT_IDS:
        _, esx_name, etx_name = quest_master.script_file_names(script_id)
        if script_id in stories:
            esx, etx = make_story_events(script_id, *stories[script_id])
        else:
            esx, etx = make_events(script_id, names.get(script_id, "クエスト%d" % script_id))
        folder = EVENT_DIR + ("%04d" % script_id,)
        genlib.write_text(genlib.out_path(*folder, esx_name + ".esx"), esx)
        genlib.write_text(genlib.out_path(*folder, etx_name + ".etx"), etx)
    # The event pictures' titles and captions, for the download tree's picture bundles.
    genlib.write_json(genlib.out_path(*EVENT_DIR, "Pictures.json"),
                      [{"FileName": file, "title": title, "caption": caption}
                       for file, title, caption in queststorylib.PICTURES])


if __name__ == "__main__":
    main()
