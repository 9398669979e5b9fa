/*
 * Checks how quest documents in XML become runtime data: event scripts, speech talks, tile map
 * layers, and the bundle that holds all three, along with the lookup of colour names. Small
 * helpers turn a compact command notation into event XML and turn loaded labels back into that
 * notation, so many script tests come down to comparing two short strings. Loading rewrites the
 * labels, so what is compared is the processed form, not the text that went in. The resume test
 * works through state shared by the whole process, in LocalBackup and QuestEventScriptBk, and has
 * to reset it because later tests also call QuestMain::LoadEventScript, which consults it.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "backup/LocalBackup.h"
#include "engine/assets/AssetBundleWriter.h"
#include "quest/runtime/QuestEventColor.h"
#include "quest/runtime/QuestEventScript.h"
#include "quest/runtime/QuestEventScriptBk.h"
#include "quest/runtime/QuestEventSpeechData.h"
#include "quest/runtime/QuestMain.h"
#include "quest/runtime/QuestMapData.h"
#include "quest/runtime/QuestMasterInfo.h"

namespace {

using Script = QuestEventScript::Script;

// Labels written compactly: {"A", "speech:1 battle:BATTLE01_Normal,3 gosub:B"}; a command is its
// type, then after ":" its parameters separated by ",".
using LabelSpecs = std::vector<std::pair<std::string, std::string>>;

// Splits at the first colon only, so "battle:BATTLE01_Normal,3" becomes type battle with the
// parameters BATTLE01_Normal and 3. A word without a colon gives npos, and substr(0, npos) then
// yields the whole word as the type. Nothing is escaped, so words must not contain XML special
// characters.
std::string CommandXml(const std::string& word) {
    const std::size_t colon = word.find(':');
    std::string xml = "<cmd type=\"" + word.substr(0, colon) + "\">";
    if (colon != std::string::npos) {
        std::stringstream prm(word.substr(colon + 1));
        std::string p;
        while (std::getline(prm, p, ',')) xml += "<p>" + p + "</p>";
    }
    return xml + "</cmd>";
}

// Commands are split on whitespace, so a parameter written this way cannot contain a space; an
// empty command string gives a label with no commands. The extra text goes in verbatim ahead of
// the labels element, which is how tests add flags, triggers or deliberately bad values.
std::string EventXml(const LabelSpecs& labels, const std::string& extra = "") {
    std::string xml = "<event>" + extra + "<labels>";
    for (const auto& [name, cmds] : labels) {
        xml += "<label name=\"" + name + "\">";
        std::stringstream words(cmds);
        std::string word;
        while (words >> word) xml += CommandXml(word);
        xml += "</label>";
    }
    return xml + "</labels></event>";
}

// A label's commands in the compact form.
std::string Dump(const Script::Label& label) {
    std::string out;
    for (const auto& c : label.cmd) {
        if (!out.empty()) out += ' ';
        out += c->type;
        // The first parameter follows ":" and later ones ",", mirroring CommandXml, so a loaded
        // command can be compared directly with the notation it was written in.
        for (std::size_t i = 0; i < c->prm.size(); ++i) out += (i ? "," : ":") + c->prm[i];
    }
    return out;
}

// Uses EXPECT_TRUE because gtest's ASSERT macros need a function returning void. A failed load is
// therefore reported with its error text, but the script is still returned and the calling test
// carries on.
QuestEventScript Loaded(const std::string& xml) {
    QuestEventScript script;
    auto result = script.LoadXml(xml, "test.esx");
    EXPECT_TRUE(result) << result.Error();
    return script;
}

std::string LabelAfterLoad(const QuestEventScript& script, const std::string& name) {
    const Script::Label* label = nullptr;
    // A missing label must look different from one that exists without commands, which dumps as an
    // empty string; the case of a gosub to an empty label relies on that.
    if (!script.GetLabel(name, label)) return "(none)";
    return Dump(*label);
}

TEST(QuestEventScriptTest, TalkRunsAreClosedAndGosubsExpandedWhereTheyStand) {
    struct Case {
        const char* what;
        LabelSpecs labels;
        std::string expected;  // of the first label
    };
    // Together the cases fix when a talk window closes. One speech_close is inserted before a
    // command such as battle or warp, or at the end of the label, while se_play, if, flash, shake
    // and bgm_stop leave the window open. In the second case the battle closes the window after
    // speech:1, and speech:3 then opens a run that needs its own close. A run already closed by
    // hand gets no second close.
    const Case cases[] = {
        {"two talks", {{"A", "speech:1 speech:2"}}, "speech:1 speech:2 speech_close"},
        {"a battle inside a talk run",
         {{"A", "speech:1 battle:BATTLE01_Normal,3 speech:3"}},
         "speech:1 speech_close battle:BATTLE01_Normal,3 speech:3 speech_close"},
        {"a sound inside a closed run",
         {{"A", "speech:1 se_play:QUEST_START speech_close"}},
         "speech:1 se_play:QUEST_START speech_close"},
        {"an if while the question shows",
         {{"A", "choice:2,F if:F,true,B"}, {"B", ""}},
         "choice:2,F if:F,true,B speech_close"},
        {"flash and shake keep the window",
         {{"A", "speech:1 flash:red shake:0.3 bgm_stop speech:2"}},
         "speech:1 flash:red shake:0.3 bgm_stop speech:2 speech_close"},
        {"gosub to a sound", {{"A", "gosub:B"}, {"B", "se_play:X"}}, "se_play:X"},
        {"gosub to a talk", {{"A", "gosub:B"}, {"B", "speech:2"}}, "speech:2 speech_close"},
        {"gosub to an empty label", {{"A", "gosub:B"}, {"B", ""}}, ""},
        {"a talk then gosub to a warp",
         {{"A", "speech:1 gosub:B"}, {"B", "warp:3,0"}},
         "speech:1 speech_close warp:3,0"},
        {"a talk ending in gosub to an empty label",
         {{"A", "speech:1 gosub:B"}, {"B", ""}},
         "speech:1 speech_close"},
        {"nested gosubs",
         {{"A", "flag:F,true gosub:B goal"}, {"B", "gosub:C speech:4"}, {"C", "item"}},
         "flag:F,true item speech:4 speech_close goal"},
        {"no talk", {{"A", "battle_symbol:BATTLE01_Normal kill"}}, "battle_symbol:BATTLE01_Normal kill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the first label is compared, so a case can list its gosub targets after it; this
        // also shows that a target may be defined later than its caller.
        QuestEventScript script = Loaded(EventXml(c.labels));
        EXPECT_EQ(LabelAfterLoad(script, c.labels.front().first), c.expected);
    }
    // A label after its target gets the target's processed commands.
    QuestEventScript script = Loaded(EventXml({{"B", "speech:5"}, {"A", "gosub:B kill"}}));
    // The speech_close comes from B's own processing: A has no talk of its own, and kill follows
    // the copied commands.
    EXPECT_EQ(LabelAfterLoad(script, "A"), "speech:5 speech_close kill");
}

// Expansion shares command objects instead of copying them, so editing a parameter through one
// label changes every label that took the command in by gosub.
TEST(QuestEventScriptTest, ExpandedCommandsAreTheTargetsOwnObjects) {
    QuestEventScript script = Loaded(EventXml({{"A", "se_play:X gosub:B"}, {"B", "battle:BGM,4"}}));
    const Script::Label* a = script.GetLabel("A");
    const Script::Label* b = script.GetLabel("B");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->cmd.size(), 2u);
    // Compares the pointers, not the contents; two equal but separate commands would fail here.
    EXPECT_EQ(a->cmd[1], b->cmd[0]);
    // The parameter is changed through B only, and the dump of A must show the 9.
    b->cmd[0]->prm[1] = "9";
    EXPECT_EQ(Dump(*a), "se_play:X battle:BGM,9");
}

// Built-in labels are appended after the document's own, so with one label written they sit at
// indexes 1 and 2. UpdateEncounterEvent overwrites the second and third parameters of the
// encounter command and leaves the battle name alone.
TEST(QuestEventScriptTest, BuiltInLabelsComeLastAndTheEncounterTakesItsBattle) {
    QuestEventScript script = Loaded(EventXml({{"A", "goal"}}));
    // Bound by reference, so the dumps after each update read the script's live labels and not an
    // earlier copy.
    const auto& labels = script.m_Script.labels->label;
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[1].name, "__encounter");
    EXPECT_EQ(labels[2].name, "__move_damage");
    EXPECT_EQ(Dump(labels[1]), "battle_random:BATTLE01_Normal,-1,0");
    EXPECT_EQ(Dump(labels[2]), "se_play:BATTLE_HIT_BLOW flash:red");
    script.UpdateEncounterEvent(12, 3);
    EXPECT_EQ(Dump(labels[1]), "battle_random:BATTLE01_Normal,12,3");
    // A negative first argument is stored as given, without clamping.
    script.UpdateEncounterEvent(-5, 0);
    EXPECT_EQ(Dump(labels[1]), "battle_random:BATTLE01_Normal,-5,0");

    // The document's own label of that name comes first and is the one found and updated.
    QuestEventScript own = Loaded(EventXml({{"__encounter", "battle_random:BATTLE02_Boss,1,1"}}));
    // The lookup takes the first label with the name, so a document can replace the default
    // encounter battle: BATTLE02_Boss stays while 1,1 becomes 7,2. The last label is still the
    // built-in damage one.
    own.UpdateEncounterEvent(7, 2);
    EXPECT_EQ(LabelAfterLoad(own, "__encounter"), "battle_random:BATTLE02_Boss,7,2");
    EXPECT_EQ(Dump(own.m_Script.labels->label.back()), "se_play:BATTLE_HIT_BLOW flash:red");
}

TEST(QuestEventScriptTest, FlagsAreDeclaredByTextOrListAndNeverCreatedBySetting) {
    // Any mix of spaces, newlines and tabs separates names, trailing blanks add no empty flag, and
    // flags declared this way start out false.
    QuestEventScript text = Loaded(EventXml({}, "<flags>a b\n\tc  </flags>"));
    ASSERT_EQ(text.GetFlagList().size(), 3u);
    EXPECT_EQ(text.GetFlagList()[0].key, "a");
    EXPECT_EQ(text.GetFlagList()[1].key, "b");
    EXPECT_EQ(text.GetFlagList()[2].key, "c");
    for (const auto& f : text.GetFlagList()) EXPECT_FALSE(f.value);
    EXPECT_TRUE(Loaded(EventXml({}, "<flags></flags>")).GetFlagList().empty());
    EXPECT_TRUE(Loaded(EventXml({})).GetFlagList().empty());

    // The list form carries starting values. Both "true" with blanks around it and "1" read as
    // true, and a repeated key is kept as a separate entry, giving three entries for two names.
    QuestEventScript list = Loaded(EventXml(
        {},
        "<flag><Flag><key>X</key><value> true </value></Flag><Flag><key>X</key><value>0</value></Flag>"
        "<Flag><key>Y</key><value>1</value></Flag></flag>"));
    ASSERT_EQ(list.GetFlagList().size(), 3u);
    EXPECT_TRUE(list.GetFlag("X"));  // the first of two
    EXPECT_TRUE(list.GetFlag("Y"));
    // Keys are case sensitive, and an undeclared key reads as false instead of failing.
    EXPECT_FALSE(list.GetFlag("x"));
    list.SetFlag("X", false);
    EXPECT_FALSE(list.GetFlag("X"));
    EXPECT_FALSE(list.GetFlagList()[1].value);
    // Setting an undeclared flag has no effect: the list keeps its three entries and Z still reads
    // false.
    list.SetFlag("Z", true);
    EXPECT_EQ(list.GetFlagList().size(), 3u);
    EXPECT_FALSE(list.GetFlag("Z"));

    // A later flags element replaces the list.
    QuestEventScript replaced =
        Loaded(EventXml({}, "<flag><Flag><key>X</key><value>true</value></Flag></flag><flags>P Q</flags>"));
    // Two entries, not three, show that P and Q took the place of X instead of being added to it.
    ASSERT_EQ(replaced.GetFlagList().size(), 2u);
    EXPECT_FALSE(replaced.GetFlag("X"));
}

// Quest objects see the script only through its label counts and flags; the counts are those of
// the processed labels, so the cursor hands out every inserted speech_close and expanded command.
TEST(QuestEventScriptTest, ObjectsSeeTheProcessedLabelsAndTheFlags) {
    QuestEventScript script = Loaded(EventXml(
        {{"Talk", "speech:1 speech:2 gosub:Give battle:3"}, {"Give", "item:5,1"}}, "<flags>SEEN</flags>"));
    const IQuestEventLabels& labels = script;
    // Talk has five commands after loading: two talks, the inserted close, the item from Give, and
    // the battle. The number written in the document was four, so a count taken from the raw text
    // would leave the last command unreached.
    EXPECT_EQ(labels.GetLabelCommandCount("Talk"), script.GetLabel("Talk")->cmd.size());
    EXPECT_EQ(LabelAfterLoad(script, "Talk"), "speech:1 speech:2 speech_close item:5,1 battle:3");
    EXPECT_EQ(labels.GetLabelCommandCount(QuestEventScript::ENCOUNTER_LABEL_NAME),
              script.GetLabel(QuestEventScript::ENCOUNTER_LABEL_NAME)->cmd.size());
    // An unknown label gives nullopt, which a caller can tell apart from a number of commands.
    EXPECT_EQ(labels.GetLabelCommandCount("Missing"), std::nullopt);

    // The interface reference points at the same script object, so a flag set through the script
    // shows up here at once.
    const IQuestFlagSource& flags = script;
    EXPECT_FALSE(flags.GetFlag("SEEN"));
    script.SetFlag("SEEN", true);
    EXPECT_TRUE(flags.GetFlag("SEEN"));
    EXPECT_FALSE(flags.GetFlag("UNDECLARED"));
}

TEST(QuestEventScriptTest, TriggersAndTheStartStateAreReadAsWritten) {
    // Absent elements give null pointers, not empty objects, so callers must test the result
    // before using it.
    QuestEventScript none = Loaded(EventXml({{"A", ""}}));
    EXPECT_EQ(none.GetTriggers(), nullptr);
    EXPECT_EQ(none.GetTrigger("intro"), nullptr);
    EXPECT_EQ(none.GetStartState(), nullptr);

    // The input mixes repeated types, padded text, an empty parameter and an unknown element; the
    // load must accept all of it.
    QuestEventScript script = Loaded(
        EventXml({{"A", ""}},
                 "<triggers><trigger type=\"turn\"><p>3</p><p>A</p></trigger>"
                 "<trigger type=\"intro\"><p> A b </p></trigger><trigger type=\"intro\"><p>B</p></trigger>"
                 "<trigger type=\"contact\"><p>Npc01</p><p>Enemy01</p><p/></trigger></triggers>"
                 "<startstate type=\"fade_out\"><p> true </p></startstate><unknown x=\"1\"/>"));
    ASSERT_NE(script.GetTriggers(), nullptr);
    ASSERT_EQ(script.GetTriggers()->trigger.size(), 4u);
    // With two intro triggers the first one wins, and its text keeps the surrounding blanks. The
    // start state differs: its blanks are ignored because the text is read as a boolean.
    auto intro = script.GetTrigger("intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->prm, std::vector<std::string>{" A b "});
    // An empty p element still counts as a parameter, so positions after it would not shift.
    EXPECT_EQ(script.GetTriggers()->trigger[3]->prm, (std::vector<std::string>{"Npc01", "Enemy01", ""}));
    EXPECT_EQ(script.GetTrigger("Intro"), nullptr);
    ASSERT_NE(script.GetStartState(), nullptr);
    EXPECT_EQ(script.GetStartState()->type, "fade_out");
    EXPECT_TRUE(script.GetStartState()->flag);
}

TEST(QuestEventScriptTest, ScriptsThatCannotBeProcessedAreRefusedNamingTheScriptAndLabel) {
    // A chain of labels each calling the next twice: 2^20 commands once expanded.
    LabelSpecs doubling;
    // L19 expands to 2 commands, L18 to 4, and so on up to L0 with 1,048,576. There is no cycle in
    // it, so it must be refused on size.
    for (int i = 0; i < 20; ++i)
        doubling.push_back({"L" + std::to_string(i),
                            "gosub:L" + std::to_string(i + 1) + " gosub:L" + std::to_string(i + 1)});
    doubling.push_back({"L20", "se_play:X"});
    struct Case {
        const char* what;
        std::string xml;
        std::vector<std::string> mentions;
    };
    // Each case lists fragments the error has to contain, not the full message. The size case asks
    // only for the start of a label name, leaving open which label in the chain hits the limit.
    // The built-in case shows that gosub cannot target __encounter, although GetLabel finds it
    // after a load.
    const Case cases[] = {
        {"no labels", "<event><flags>a</flags></event>", {"test.esx", "no labels"}},
        {"gosub to a missing label",
         EventXml({{"A", "speech:1 gosub:Nowhere"}}),
         {"test.esx", "\"Nowhere\""}},
        {"gosub without a label", EventXml({{"A", "gosub"}}), {"test.esx", "\"A\""}},
        {"gosub to a built-in label", EventXml({{"A", "gosub:__encounter"}}), {"\"__encounter\""}},
        {"a label calling itself", EventXml({{"A", "gosub:A"}}), {"test.esx", "\"A\"", "itself"}},
        {"a cycle of two",
         EventXml({{"A", "speech:1"}, {"B", "gosub:C"}, {"C", "gosub:B"}}),
         {"\"B\"", "itself"}},
        {"an expansion without bound", EventXml(doubling), {"test.esx", "\"L"}},
        {"not well-formed", "<event><labels></event>", {"test.esx"}},
        {"another root", "<speech/>", {"test.esx"}},
        {"a flag value that is no boolean",
         EventXml({}, "<flag><Flag><key>X</key><value>yes</value></Flag></flag>"),
         {"test.esx", "yes"}},
        {"an empty start state value",
         EventXml({}, "<startstate type=\"fade_out\"><p/></startstate>"),
         {"test.esx"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuestEventScript script;
        // A good script is loaded first so that the failed load has something to leave behind; the
        // checks after it require both the old label and the old flag to be gone.
        ASSERT_TRUE(script.LoadXml(EventXml({{"Old", "goal"}}, "<flags>f</flags>"), "old.esx"));
        auto result = script.LoadXml(c.xml, "test.esx");
        ASSERT_FALSE(result);
        for (const std::string& m : c.mentions)
            EXPECT_NE(result.Error().find(m), std::string::npos) << result.Error();
        EXPECT_EQ(script.GetLabel("Old"), nullptr);
        EXPECT_TRUE(script.GetFlagList().empty());
    }
    // Gosubs reaching one label by two roads are no cycle.
    QuestEventScript diamond =
        Loaded(EventXml({{"A", "gosub:B gosub:C"}, {"B", "gosub:D"}, {"C", "gosub:D"}, {"D", "kill"}}));
    // D is expanded twice, once through B and once through C, so cycle detection must look at the
    // labels currently being expanded and not at every label seen so far.
    EXPECT_EQ(LabelAfterLoad(diamond, "A"), "kill kill");
}

// Plays a script a little, records it, then loads the same document both outside and during a
// resume. Flags and triggers come from the record only in the second case.
TEST(QuestEventScriptTest, ASnapshotBeingResumedGivesBackItsFlagsAndTriggers) {
    const std::string xml = EventXml({{"A", "goal"}, {"B", ""}},
                                     "<flags>F G</flags><triggers><trigger type=\"intro\"><p>A</p></trigger>"
                                     "<trigger type=\"turn\"><p>3</p><p>B</p></trigger></triggers>");
    QuestEventScript played = Loaded(xml);
    played.SetFlag("G", true);
    // Removes the intro trigger, so a restored script must have one trigger while a fresh one has
    // two.
    played.GetTriggers()->trigger.erase(played.GetTriggers()->trigger.begin());
    QuestEventScriptBk::SetQuestEventScript(played);
    played.GetTriggers()->trigger.front()->prm[0] = "99";  // the record holds copies

    // Clears the resume state first, so the fresh load ignores the record even though it is
    // already stored.
    LocalBackup::QuestFile.QuestEnd();
    auto fresh = QuestMain::LoadEventScript(xml, "q.esx");
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->GetFlag("G"));
    EXPECT_EQ(fresh->GetTriggers()->trigger.size(), 2u);

    LocalBackup::QuestFile.SetResume(1, true);
    auto resumed = QuestMain::LoadEventScript(xml, "q.esx");
    // Shared state is reset before the assertions, because a failing ASSERT returns from the test
    // at once and would leave later tests loading in resume mode.
    LocalBackup::QuestFile.QuestEnd();
    QuestEventScriptBk::Set(std::nullopt);
    ASSERT_TRUE(resumed);
    EXPECT_TRUE(resumed->GetFlag("G"));
    ASSERT_EQ(resumed->GetTriggers()->trigger.size(), 1u);
    // Triggers have the same shape as commands, so they are wrapped in an unnamed label to reuse
    // Dump. The 3 shows that the 99 written after recording did not reach the record.
    EXPECT_EQ(Dump({"", resumed->GetTriggers()->trigger}), "turn:3,B");
    EXPECT_NE(resumed->GetLabel("__move_damage"), nullptr);  // labels still come from the document
}

TEST(QuestEventSpeechDataTest, TalksAreReadAndListedByIdInOrder) {
    QuestEventSpeechData speech;
    // The talks are written out of order, with order 2 ahead of order 0 for id 7. One id has
    // blanks around it and must still count as 7, and the unknown extra element must not stop the
    // load.
    ASSERT_TRUE(speech.LoadXml(
        "<speech><talk id=\"7\" order=\"2\"><chara>guide</chara><text>いいえ</text></talk>"
        "<talk id=\"3\" order=\"0\"><text/></talk>"
        "<talk id=\" 7 \" order=\"0\"><chara>hero</chara><align>L</align><window>Shout</window>"
        "<text>user_nameさん、&lt;color=#ff0000&gt;ようこそ&lt;/color&gt;！</text><extra/></talk></speech>"));
    auto seven = speech.GetTalkList(7);
    ASSERT_EQ(seven.size(), 2u);
    EXPECT_EQ(seven[0].order, 0);
    EXPECT_EQ(seven[0].chara, "hero");
    EXPECT_EQ(seven[0].align, "L");
    EXPECT_EQ(seven[0].window, "Shout");
    // Escaped markup comes back as literal colour tags, and the user_name placeholder is left
    // unreplaced at this stage.
    EXPECT_EQ(seven[0].text, "user_nameさん、<color=#ff0000>ようこそ</color>！");
    EXPECT_EQ(seven[1].order, 2);
    EXPECT_EQ(seven[1].text, "いいえ");
    EXPECT_TRUE(seven[1].align.empty());
    EXPECT_TRUE(speech.GetTalkList(4).empty());
    ASSERT_EQ(speech.GetTalkList(3).size(), 1u);
    EXPECT_EQ(speech.GetTalkList(3)[0].text, "");

    // Covers an id that is not a number, a wrong root element and XML that is cut short. The same
    // object is reused, so the first pass starts with the talks loaded above and proves that a
    // failed load empties them.
    for (const char* bad : {"<speech><talk id=\"x\"/></speech>", "<event/>", "<speech><talk>"}) {
        SCOPED_TRACE(bad);
        auto result = speech.LoadXml(bad, "s.etx");
        ASSERT_FALSE(result);
        EXPECT_NE(result.Error().find("s.etx"), std::string::npos);
        EXPECT_TRUE(speech.m_Speech.talk.empty());
    }
}

TEST(QuestEventColorTest, ColourNamesIncludingTheBlueSpeltBrue) {
    using engine::Color;
    // Names not recognised fall back to opaque white, including "blue", a capitalised "Red" and
    // the empty string. Blue itself is reached only by "brue", so correcting the spelling in the
    // lookup would change what existing names produce. Yellow is not pure: its green is 235/255
    // and its blue 4/255.
    const std::pair<const char*, Color> cases[] = {
        {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},
        {"black", {0, 0, 0, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"green", {0, 1, 0, 1}},
        {"brue", {0, 0, 1, 1}},
        {"blue", {1, 1, 1, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"yellow", {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"clear", {0, 0, 0, 0}},
        {"Red", {1, 1, 1, 1}},
        {"grey", {1, 1, 1, 1}},
        {"", {1, 1, 1, 1}},
    };
    // Channels are compared one by one with gtest's float tolerance, so a failure names the
    // channel, and the trace names the colour.
    for (const auto& [name, colour] : cases) {
        SCOPED_TRACE(name);
        const Color got = quest_event::NameToColor(name);
        EXPECT_FLOAT_EQ(got.r, colour.r);
        EXPECT_FLOAT_EQ(got.g, colour.g);
        EXPECT_FLOAT_EQ(got.b, colour.b);
        EXPECT_FLOAT_EQ(got.a, colour.a);
    }
}

// Three layers of 2 x 1 over tile sets "collide" (1..18) and "encounter" (19..20).
std::string SmallTmx(const std::string& uniqueCsv) {
    // Cells are written as global tile numbers, with 0 meaning empty. Number 20 is thus the second
    // tile of the encounter set, which starts at 19. The third layer is left out when no cells are
    // passed, so the map can also be loaded without it.
    const auto layer = [](const char* name, const std::string& csv) {
        return std::string("<layer name=\"") + name + "\" width=\"2\" height=\"1\"><data encoding=\"csv\">" +
               csv + "</data></layer>";
    };
    return "<map width=\"2\" height=\"1\" tilewidth=\"32\" tileheight=\"32\">"
           "<tileset firstgid=\"1\" name=\"collide\" tilewidth=\"32\" tileheight=\"32\"/>"
           "<tileset firstgid=\"19\" name=\"encounter\" tilewidth=\"32\" tileheight=\"32\"/>" +
           layer("__Collision", "1,2") + layer("__Encounter", "20,0") +
           (uniqueCsv.empty() ? "" : layer("__UniqueCollision", uniqueCsv)) + "</map>";
}

TEST(QuestMapDataTest, BuildersDropWhatPrecedesTheDocumentAndPrepareTheMapLayers) {
    // The input starts with a UTF-8 byte order mark and stray text, which must be skipped up to
    // the map element. The letter after \xBF has to be a non-hex one such as j, or the compiler
    // would read it as part of the escape. The number 2147483653 is 0x80000005: tile 5 with the
    // top bit set.
    auto map = QuestMain::LoadTiledMapData("\xEF\xBB\xBFjunk" + SmallTmx("0,2147483653"), "m.tmx");
    ASSERT_TRUE(map) << map.Error();
    const TiledMapData::Layer* layer = nullptr;
    ASSERT_GE(map->GetLayer("__Encounter", layer), 0);
    // Encounter cells are rebased to their own tile set: 20 - 19 = 1, and the empty cell becomes
    // kNoCell. Collision cells keep their global numbers, so 1 stays 1 there.
    EXPECT_EQ(layer->dataBin, (std::vector<std::uint32_t>{1u, TiledMapData::kNoCell}));
    ASSERT_GE(map->GetLayer("__Collision", layer), 0);
    // The unique cell keeps its flip bit; the empty one leaves the collision cell.
    EXPECT_EQ(layer->dataBin, (std::vector<std::uint32_t>{1u, 0x80000005u}));
    ASSERT_TRUE(QuestMain::LoadTiledMapData(SmallTmx("")));

    auto script = QuestMain::LoadEventScript("ignored " + EventXml({{"A", "goal"}}), "e.esx");
    ASSERT_TRUE(script) << script.Error();
    EXPECT_NE(script->GetLabel("A"), nullptr);
    auto speech = QuestMain::LoadEventSpeechData("\n\n<speech><talk id=\"1\"/></speech>");
    ASSERT_TRUE(speech) << speech.Error();
    EXPECT_EQ(speech->GetTalkList(1).size(), 1u);
    // Text with no document in it is a failure, not an empty script.
    EXPECT_FALSE(QuestMain::LoadEventScript("no document at all"));
}

TEST(QuestMapDataTest, ABundleGivesTheMapScriptAndSpeechItsScriptMasterNames) {
    QuestScriptMasterInfo names;
    names.questScriptID = 7;
    names.esxName = "event0007";
    names.etxName = "speech0007";
    // Packs named texts into a bundle in memory and loads it back, so the test needs no files on
    // disk and goes through the real writer and reader. Failures inside the lambda are only
    // reported, as it returns a value.
    const auto bundle = [&](std::map<std::string, std::string> entries) {
        engine::AssetBundleWriter writer;
        for (auto& [name, text] : entries) writer.Add(name, engine::AssetBundle::eKind::Text, text);
        auto bytes = writer.Finish();
        EXPECT_TRUE(bytes);
        auto loaded = engine::AssetBundle::LoadFromMemory(*bytes);
        EXPECT_TRUE(loaded) << loaded.Error();
        return *loaded;
    };
    const std::string esx = EventXml({{"Goal", "goal"}});
    const std::string etx = "<speech><talk id=\"1\"><text>ゴール</text></talk></speech>";
    // The map entry carries script id 7 padded to four digits, while the script and speech entries
    // are stored under the names given in esxName and etxName.
    auto data = QuestMapData::FromBundle(
        *bundle({{"0007_quest", SmallTmx("")}, {"event0007", esx}, {"speech0007", etx}}), names);
    ASSERT_TRUE(data) << data.Error();
    EXPECT_EQ(data->data.Width(), 2);
    EXPECT_NE(data->script.GetLabel("Goal"), nullptr);
    EXPECT_EQ(data->speech.GetTalkList(1).at(0).text, "ゴール");

    // The speech entry is left out; the load must fail as a whole and name the absent entry, not
    // return data with empty speech.
    auto missing =
        QuestMapData::FromBundle(*bundle({{"0007_quest", SmallTmx("")}, {"event0007", esx}}), names);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("speech0007"), std::string::npos);
    // Every entry is present, but the script calls a label that does not exist. The error must
    // name both the bundle entry and the label, so the script loader's message has to survive the
    // outer load.
    auto broken = QuestMapData::FromBundle(
        *bundle(
            {{"0007_quest", SmallTmx("")}, {"event0007", EventXml({{"A", "gosub:B"}})}, {"speech0007", etx}}),
        names);
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.Error().find("event0007"), std::string::npos);
    EXPECT_NE(broken.Error().find("\"B\""), std::string::npos);
}

}  // namespace
