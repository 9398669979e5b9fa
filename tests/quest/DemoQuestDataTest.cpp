/*
 * Proves that the demo masters, maps, event scripts and speech files fit together, so that an ID,
 * name or label used in one place resolves in another. The fixture loads the quest, area and
 * battle JSON before each test, and the tests read it back through the manager singletons. Two
 * tests stay within the masters, one builds players to probe the difficulty gates, and two also
 * load the script and speech files the masters name. An ASSERT ends the whole test at the first
 * broken link, while an EXPECT reports it and lets the loop go on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/engine/BattleDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "net/master/GetMastAreaInfoResponse.h"
#include "net/master/GetMastBattleInfoResponse.h"
#include "net/master/GetMastQuestInfoResponse.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestLogic.h"
#include "quest/runtime/QuestMain.h"
#include "quest/runtime/QuestMapData.h"
#include "quest/runtime/QuestMasterInfo.h"
#include "support/DevData.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

class DemoQuestDataTest : public EngineTest {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test walks half-loaded masters.
    void SetUp() override {
        LogCapture quiet;
        ASSERT_TRUE(SetMastQuestInfo(ReadDevData("master/Quest.json")));
        ASSERT_TRUE(SetMastAreaInfo(ReadDevData("master/Area.json")));
        ASSERT_TRUE(SetMastBattleInfo(ReadDevData("master/Battle.json")));
    }
};

// Starts from each quest row and follows its IDs outward: script, motif, battles and their enemy
// parties, treasures, rewards and unlock conditions. Lists are checked for being non-empty before
// they are walked, because a loop over an empty list would pass without checking anything.
TEST_F(DemoQuestDataTest, EveryQuestsScriptMotifBattlesTreasuresAndRewardsResolve) {
    const auto* quests = QuestDataManager::Instance();
    const auto* battles = BattleDataManager::Instance();
    ASSERT_TRUE(quests->GetQuestMasterInfoList());
    // Script IDs seen so far. insert().second turns false on a repeat, so two quests sharing one
    // script ID fail.
    std::set<int> scripts;
    for (const auto& quest : *quests->GetQuestMasterInfoList()) {
        SCOPED_TRACE("quest " + std::to_string(quest->questID));
        EXPECT_FALSE(quest->questName.empty());
        auto script = quests->GetQuestScriptMasterInfo(quest->questScriptID);
        ASSERT_TRUE(script);
        // These three names are the map, script and speech names that the later tests hand to the
        // loaders, so a blank one would leave a quest unloadable.
        EXPECT_FALSE(script->tmxName.empty() || script->esxName.empty() || script->etxName.empty());
        // The map tool builds the quest data bundles of scripts 1 to 58, one per quest.
        EXPECT_GE(quest->questScriptID, 1);
        EXPECT_LE(quest->questScriptID, 58);
        EXPECT_TRUE(scripts.insert(quest->questScriptID).second);
        EXPECT_TRUE(quests->GetQuestMotifMasterInfo(quest->questMotifID));

        // The random, symbol and event battles are separate lists, but all three lead to an enemy
        // party in the battle master, which is why both managers are needed here.
        auto randoms = quests->GetQuestRandomBattleMasterInfoList(quest->questID);
        EXPECT_FALSE(randoms.empty());
        for (const auto& b : randoms) EXPECT_TRUE(battles->GetEnemyPartyMasterInfo(b->enemyPartyID));
        auto symbols = quests->GetQuestSymbolBattleMasterInfoList(quest->questID);
        EXPECT_FALSE(symbols.empty());
        for (const auto& b : symbols) EXPECT_TRUE(battles->GetEnemyPartyMasterInfo(b->enemyPartyID));
        auto events = quests->GetQuestEventBattleMasterInfoList(quest->questID);
        EXPECT_FALSE(events.empty());
        for (const auto& b : events) EXPECT_TRUE(battles->GetEnemyPartyMasterInfo(b->enemyPartyID));

        auto treasures = quests->GetQuestTreasureMasterInfoList(quest->questID);
        EXPECT_FALSE(treasures.empty());
        // Two steps lead from a treasure to its contents: the treasure ID finds reward groups, and
        // each group's rewardGroupID finds the reward rows. A break at either step would leave a
        // treasure with nothing to give.
        for (const auto& t : treasures) {
            auto groups = quests->GetQuestTreasureRewardGroupMasterInfoList(t->questTreasureID);
            ASSERT_FALSE(groups.empty());
            for (const auto& g : groups)
                EXPECT_FALSE(quests->GetQuestTreasureRewardMasterInfoList(g->rewardGroupID).empty());
        }
        EXPECT_FALSE(quests->GetQuestRandomRewardMasterInfoList(quest->questID).empty());
        // The 1 is a rank. Achievement rows apply from rankMin to rankMax, so a reward whose rows
        // all begin at rank 2 would come back empty and fail.
        EXPECT_FALSE(quests->GetQuestAchievementRewardMasterInfoList(quest->achievementRewardID, 1).empty());
        EXPECT_FALSE(quests->GetQuestFriendRewardMasterInfoList(quest->friendRewardID, 1).empty());
        EXPECT_TRUE(quests->GetQuestPickupRewardMasterInfo(quest->pickupID));
        // conditionParam is read as a quest ID. A quest without conditions gives an empty list and
        // passes.
        for (const auto& unlock : quests->GetQuestUnlockConditionMasterInfoList(quest->questID))
            EXPECT_TRUE(quests->GetQuestMasterInfo(unlock->conditionParam));
    }
    ASSERT_TRUE(quests->GetQuestCharaMasterInfoList());
    EXPECT_FALSE(quests->GetQuestCharaMasterInfoList()->empty());
    for (const auto& chara : *quests->GetQuestCharaMasterInfoList()) {
        EXPECT_FALSE(chara->key.empty() || chara->name.empty() || chara->fileName.empty());
        // Looking a character up by its own key must give back the same entry. If two entries
        // shared a key, the lookup could return just one of them and the other would fail here.
        EXPECT_EQ(quests->GetQuestCharaMasterInfo(chara->key), chara);
    }
    ASSERT_TRUE(quests->GetQuestEventPictureMasterInfoList());
    EXPECT_FALSE(quests->GetQuestEventPictureMasterInfoList()->empty());
}

// Checks the tree from the top down, world to area to quest, and then the link rows on their own,
// since the area lookup leaves out links whose quest does not exist and so cannot reveal them.
TEST_F(DemoQuestDataTest, WorldsAreasAndLinksHoldEveryQuestAndTheFirstQuest) {
    const auto* areas = AreaDataManager::Instance();
    const auto* quests = QuestDataManager::Instance();
    ASSERT_TRUE(areas->GetAreaWorldMasterInfoList());
    EXPECT_GE(areas->GetAreaWorldMasterInfoList()->size(), 3u);
    for (const auto& world : *areas->GetAreaWorldMasterInfoList()) {
        auto list = areas->GetAreaMasterInfoList(world->worldID);
        EXPECT_GE(list.size(), 4u) << world->worldName;
        for (const auto& area : list)
            EXPECT_GE(
                areas->GetQuestMasterInfoListOfArea(world->worldID, area->areaID, eQuestDifficulty::Normal)
                    .size(),
                3u)
                << area->areaName;
    }
    // A set, so a quest linked from several areas or difficulties counts once.
    std::set<int> linked;
    for (const auto& link : *areas->GetAreaQuestMasterInfoList()) {
        EXPECT_TRUE(quests->GetQuestMasterInfo(link->questID)) << link->questID;
        EXPECT_TRUE(areas->GetAreaMasterInfo(link->worldID, link->areaID)) << link->questID;
        linked.insert(link->questID);
    }
    EXPECT_TRUE(linked.count(0));  // the quest character making starts
    // Three worlds of four areas with three quests each make 3 x 4 x 3 = 36, and quest 0 brings
    // the total to 37.
    EXPECT_GE(linked.size(), 37u);
    // Area and world conditions hold a quest ID in conditionParam too, so a wrong one would name a
    // quest that nobody can clear.
    for (const auto& unlock : *areas->GetAreaUnlockConditionMasterInfoList())
        EXPECT_TRUE(quests->GetQuestMasterInfo(unlock->conditionParam));
    for (const auto& unlock : *areas->GetWorldUnlockConditionMasterInfoList())
        EXPECT_TRUE(quests->GetQuestMasterInfo(unlock->conditionParam));
}

// Pads an ID with zeros to the four digits used in the file names: 7 gives "0007" and 58 gives
// "0058". The std::min keeps the unsigned subtraction from wrapping when there are more than four
// digits, so 12345 comes back unpadded.
std::string Digits4(int id) {
    const std::string digits = std::to_string(id);
    return std::string(4 - std::min<std::size_t>(4, digits.size()), '0') + digits;
}

using Command = QuestEventScript::Script::Command;

// Every command the label runs, the labels it jumps to included (each label once).
void CollectCommands(const QuestEventScript& script, const std::string& name, std::set<std::string>& seen,
                     std::vector<const Command*>& out) {
    // An unknown label adds nothing and raises no error, so callers have to notice an empty result
    // or check the jump target themselves. The seen set also ends the recursion when labels jump
    // back to each other.
    const auto* label = script.GetLabel(name);
    if (!label || !seen.insert(name).second) return;
    for (const auto& c : label->cmd) {
        // The pointers are borrowed from the script, which has to outlive the collected list.
        out.push_back(c.get());
        // The third parameter of an "if" is the label it jumps to. The commands after it are
        // gathered as well, so the result is everything that could run and not the path of one
        // run. A gosub needs no branch here because loading has already expanded it.
        if (c->type == "if" && c->prm.size() == 3) CollectCommands(script, c->prm[2], seen, out);
        // Each parameter of a "random" is a possible target label, so all of them are followed.
        if (c->type == "random")
            for (const auto& target : c->prm) CollectCommands(script, target, seen, out);
    }
}

// Matches the exact object name within the "Object" group. A map without that group counts as not
// having the object, so callers need no null check.
bool HasObject(const TiledMapData& map, const std::string& name) {
    const TiledMapData::ObjectGroup* objects = map.GetObjectGroup("Object");
    if (!objects) return false;
    for (const auto& object : objects->objElement)
        if (object.name == name) return true;
    return false;
}

// Each quest's script and speech data read with the quest readers, and everything they name is
// there: the labels the map objects and the triggers name, the flags, the talks and their
// speakers, the battles and treasures of the objects that run them, and a warp inside the map.
// A world without a condition stands open at that difficulty, so every world is gated above
// Normal: a new player sees no difficulty selector, and each world's Hard opens with its own
// last quest.
TEST_F(DemoQuestDataTest, EachWorldsHarderDifficultiesOpenByTheirOwnGate) {
    using D = eQuestDifficulty;
    struct Case {
        std::vector<int> cleared;
        // Highest difficulty open in at least one world, so one gate is enough to raise it.
        D highest;
        bool hard[3];  // worlds 1 to 3 open at Hard
    };
    // Clearing 1012, 2012 or 3012 opens Hard in world 1, 2 or 3. The second row clears three other
    // quests of world 1 and still opens nothing. The last row adds 1112, which lifts the highest
    // difficulty to VeryHard while worlds 2 and 3 stay shut at Hard.
    const Case cases[] = {
        {{0}, D::Normal, {false, false, false}},
        {{0, 1001, 1002, 1003}, D::Normal, {false, false, false}},
        {{1012}, D::Hard, {true, false, false}},
        {{1012, 2012}, D::Hard, {true, true, false}},
        {{1012, 2012, 3012}, D::Hard, {true, true, true}},
        {{1012, 1112}, D::VeryHard, {true, false, false}},
    };
    for (const Case& c : cases) {
        // A new player for each case, so clears from one row cannot open gates in the next.
        PlayerInfo player;
        std::string trace;
        for (int questID : c.cleared) {
            auto q = std::make_shared<PlayerQuestInfo>();
            q->questID = questID;
            q->playCount = q->clearCount = 1;
            player.questList.push_back(q);
            trace += std::to_string(questID) + " ";
        }
        SCOPED_TRACE("cleared " + trace);
        EXPECT_EQ(PlayerLogic::GetPlayerUnlockedHighestDifficulty(player), c.highest);
        // Worlds count from 1 and the array from 0, hence the world - 1.
        for (int world = 1; world <= 3; ++world)
            EXPECT_EQ(PlayerLogic::IsPlayerUnlockWorld(player, world, D::Hard), c.hard[world - 1]) << world;
    }
}

// For each quest this loads the map, script and speech, then lists every (starter, label) pair,
// and walks that list twice: first to see which command kinds the quest uses at all, then to check
// the parameters of each command against the map, the speech data and the masters.
TEST_F(DemoQuestDataTest, EveryQuestsEventScriptAndSpeechResolveAgainstItsMapAndMasters) {
    const auto* quests = QuestDataManager::Instance();
    const auto* battles = BattleDataManager::Instance();
    for (const auto& quest : *quests->GetQuestMasterInfoList()) {
        SCOPED_TRACE("quest " + std::to_string(quest->questID));
        auto names = quests->GetQuestScriptMasterInfo(quest->questScriptID);
        ASSERT_TRUE(names);
        // Folder and map file are numbered by script ID, not by quest ID.
        const std::string folder = "maps/Event/" + Digits4(quest->questScriptID) + "/";
        LogCapture quiet;
        auto map = QuestMain::LoadTiledMapData(
            ReadDevData("maps/Tmx/" + Digits4(quest->questScriptID) + "_quest.tmx"), names->tmxName);
        ASSERT_TRUE(map) << map.Error();
        auto script =
            QuestMain::LoadEventScript(ReadDevData(folder + names->esxName + ".esx"), names->esxName);
        ASSERT_TRUE(script) << script.Error();
        auto speech =
            QuestMain::LoadEventSpeechData(ReadDevData(folder + names->etxName + ".etx"), names->etxName);
        ASSERT_TRUE(speech) << speech.Error();

        // Flags the script declares; markers, conditions and choices below may name no others.
        std::set<std::string> flags;
        for (const auto& f : script->GetFlagList()) flags.insert(f.key);
        ASSERT_NE(script->GetTriggers(), nullptr);
        ASSERT_NE(script->GetTrigger("intro"), nullptr);
        // The first half matters later: symbol battles and treasures are looked up by the name of
        // the object that started the label.
        std::vector<std::pair<std::string, std::string>> runs;  // (object or trigger, label)
        for (const auto& t : script->GetTriggers()->trigger) {
            ASSERT_FALSE(t->prm.empty());
            // The label is the last parameter whatever the trigger type. A contact trigger has two
            // object names before it, so back() picks the third. The ASSERT above is needed
            // because back() on an empty vector is undefined.
            runs.push_back({"trigger " + t->type, t->prm.back()});
        }
        const TiledMapData::ObjectGroup* objects = map->GetObjectGroup("Object");
        ASSERT_NE(objects, nullptr);
        for (const auto& object : objects->objElement) {
            // An object without an "Event" property starts nothing and is left out of the runs.
            if (const std::string* event = object.properties.Find("Event")) {
                runs.push_back({object.name, *event});
            }
            if (const std::string* marker = object.properties.Find("Marker")) {
                EXPECT_TRUE(flags.count(*marker));
            }
        }
        // Kinds reachable from an object or trigger. A command in a label that nothing starts does
        // not count towards the required kinds.
        std::set<std::string> used;
        for (const auto& [who, label] : runs) {
            std::set<std::string> seen;
            std::vector<const Command*> cmds;
            CollectCommands(*script, label, seen, cmds);
            for (const Command* c : cmds) used.insert(c->type);
        }
        for (const char* kind : {"battle_symbol", "battle_event", "item", "speech", "choice", "goal"})
            EXPECT_TRUE(used.count(kind)) << kind;
        // Either form of warp will do, since a quest can move the player by coordinates or to a
        // named object.
        EXPECT_TRUE(used.count("warp") || used.count("warp_target")) << "no way ahead";
        for (const auto& t : script->GetTriggers()->trigger)
            if (t->type == "contact") {
                ASSERT_EQ(t->prm.size(), 3u);
                EXPECT_TRUE(HasObject(*map, t->prm[0]) && HasObject(*map, t->prm[1]))
                    << t->prm[0] << t->prm[1];
            }
        for (const auto& [who, label] : runs) {
            SCOPED_TRACE(who + " runs " + label);
            // Starts empty for each run, so a label shared by two objects is checked again under
            // each name. One set for all runs would skip the second object's battle or treasure
            // lookup.
            std::set<std::string> seen;
            std::vector<const Command*> cmds;
            CollectCommands(*script, label, seen, cmds);
            // CollectCommands is silent about an unknown label, so this is where a misspelt
            // "Event" or trigger label shows up.
            ASSERT_FALSE(cmds.empty());
            for (const Command* c : cmds) {
                const auto& p = c->prm;
                if (c->type == "speech" || c->type == "choice") {
                    ASSERT_FALSE(p.empty());
                    // The first parameter is a talk ID. std::stoi throws on text that is not a
                    // number, which gtest reports as a failure of this test.
                    auto talks = speech->GetTalkList(std::stoi(p[0]));
                    EXPECT_FALSE(talks.empty()) << p[0];
                    for (const auto& talk : talks) {
                        // A talk may have no speaker, as narration does; a speaker that is given
                        // has to be in the character master.
                        if (!talk.chara.empty()) {
                            EXPECT_TRUE(quests->GetQuestCharaMasterInfo(talk.chara)) << talk.chara;
                        }
                    }
                    if (c->type == "choice") {
                        EXPECT_EQ(talks.size(), 3u) << p[0];
                        // The size is tested first so that p[1] is not read when the flag name is
                        // absent.
                        EXPECT_TRUE(p.size() == 2 && flags.count(p[1]));
                    }
                } else if (c->type == "if" || c->type == "flag") {
                    ASSERT_GE(p.size(), 2u);
                    EXPECT_TRUE(flags.count(p[0])) << p[0];
                    if (c->type == "if") {
                        // Collecting passes over an "if" with the wrong parameter count or an
                        // unknown target, so both are caught here.
                        EXPECT_TRUE(p.size() == 3 && script->GetLabel(p[2]));
                    }
                } else if (c->type == "battle_symbol") {
                    // The command does not carry the battle itself: the quest ID and the starter's
                    // name select the row. A run started by a trigger has a name such as "trigger
                    // turn", so it needs a row under that name to pass.
                    auto battle = quests->GetQuestSymbolBattleMasterInfo(quest->questID, who);
                    ASSERT_TRUE(battle) << who;
                    EXPECT_TRUE(battles->GetEnemyPartyMasterInfo(battle->enemyPartyID));
                } else if (c->type == "battle_event") {
                    ASSERT_EQ(p.size(), 2u);
                    // Unlike a symbol battle, an event battle is found by the tag in its second
                    // parameter, whoever started the label.
                    auto battle = QuestLogic::GetEventBattleMasterInfoWithTag(quest->questID, p[1]);
                    ASSERT_TRUE(battle) << p[1];
                    EXPECT_TRUE(battles->GetEnemyPartyMasterInfo(battle->enemyPartyID));
                } else if (c->type == "item") {
                    // Found by the starter's name, like a symbol battle, so the treasure row has
                    // to carry the name of the map object.
                    auto treasure = quests->GetQuestTreasureMasterInfo(quest->questID, who);
                    ASSERT_TRUE(treasure) << who;
                    EXPECT_FALSE(
                        quests->GetQuestTreasureRewardGroupMasterInfoList(treasure->questTreasureID).empty());
                } else if (c->type == "battle") {
                    ASSERT_EQ(p.size(), 2u);
                    // Here the parameter is the enemy party ID itself, with no quest battle row in
                    // between.
                    EXPECT_TRUE(battles->GetEnemyPartyMasterInfo(std::stoi(p[1]))) << p[1];
                } else if (c->type == "battle_random") {
                    ASSERT_EQ(p.size(), 3u);
                    auto battle = quests->GetQuestRandomBattleMasterInfo(std::stoi(p[1]));
                    ASSERT_TRUE(battle) << p[1];
                    // The row is found by its own ID across all quests, so its owner is compared
                    // to keep one quest from using another's battle.
                    EXPECT_EQ(battle->questID, quest->questID);
                } else if (c->type == "warp_target" || c->type == "anim_play") {
                    ASSERT_FALSE(p.empty());
                    EXPECT_TRUE(HasObject(*map, p[0])) << p[0];
                } else if (c->type == "picture_open" || c->type == "picture_close") {
                    ASSERT_FALSE(p.empty());
                    EXPECT_TRUE(quests->GetQuestEventPictureMasterInfo(std::stoi(p[0]))) << p[0];
                } else if (c->type == "random") {
                    for (const auto& target : p) EXPECT_TRUE(script->GetLabel(target)) << target;
                } else if (c->type == "warp") {
                    ASSERT_EQ(p.size(), 2u);
                    // Tile coordinates run from 0 to one below the size: on a map 40 wide, 39 is
                    // accepted and 40 is not.
                    EXPECT_GE(std::stoi(p[0]), 0);
                    EXPECT_LT(std::stoi(p[0]), map->Width());
                    EXPECT_GE(std::stoi(p[1]), 0);
                    EXPECT_LT(std::stoi(p[1]), map->Height());
                }
            }
        }
    }
}

// The demo quests as a whole: every area and quest has a script of its own, the talk is many
// hundreds of lines, the title line names the quest, and the scripts use every command and
// trigger kind there is.
TEST_F(DemoQuestDataTest, TheQuestsTellTheirOwnStoryWithEveryCommandAndTrigger) {
    const auto* quests = QuestDataManager::Instance();
    // Filled across all quests and judged after the loop. As sets they count distinct entries, so
    // a repeated line of talk does not help to reach the total.
    std::set<std::string> scriptTexts, lines, commands, triggers;
    int story = 0;
    for (const auto& quest : *quests->GetQuestMasterInfoList()) {
        SCOPED_TRACE("quest " + std::to_string(quest->questID));
        auto names = quests->GetQuestScriptMasterInfo(quest->questScriptID);
        ASSERT_TRUE(names);
        const std::string folder = "maps/Event/" + Digits4(quest->questScriptID) + "/";
        // The raw text is kept beside the loaded script, both to compare whole documents and to
        // search it for gosub.
        const std::string esx = ReadDevData(folder + names->esxName + ".esx");
        LogCapture quiet;
        auto script = QuestMain::LoadEventScript(esx, names->esxName);
        ASSERT_TRUE(script) << script.Error();
        auto speech =
            QuestMain::LoadEventSpeechData(ReadDevData(folder + names->etxName + ".etx"), names->etxName);
        ASSERT_TRUE(speech) << speech.Error();
        scriptTexts.insert(esx);
        // Goes through every label in the document, reached or not, unlike CollectCommands.
        for (const auto& label : script->m_Script.labels->label)
            for (const auto& c : label.cmd) commands.insert(c->type);
        // Reading expands every gosub in place, so the document itself tells of them.
        if (esx.find("<cmd type=\"gosub\">") != std::string::npos) commands.insert("gosub");
        for (const auto& t : script->GetTriggers()->trigger) triggers.insert(t->type);
        // Only talks with a speaker or in the "Narration" window count as story lines; other texts
        // are left out of the total.
        for (const auto& talk : speech->m_Speech.talk)
            if (!talk.chara.empty() || talk.window == "Narration") lines.insert(talk.text);

        // Skipped only after its commands, triggers and lines have been added, so quest 0 still
        // counts towards the totals.
        if (quest->questID == 0) continue;  // the first quest has its own opening
        ++story;
        // The intro's first talk is the title line.
        auto intro = script->GetTrigger("intro");
        ASSERT_TRUE(intro && !intro->prm.empty());
        const auto* opening = script->GetLabel(intro->prm[0]);
        ASSERT_TRUE(opening);
        // Other commands may come before the title, so this looks for the first "speech" and not
        // the first command.
        auto first = std::find_if(opening->cmd.begin(), opening->cmd.end(),
                                  [](const auto& c) { return c->type == "speech"; });
        ASSERT_NE(first, opening->cmd.end());
        auto talks = speech->GetTalkList(std::stoi((*first)->prm.at(0)));
        ASSERT_FALSE(talks.empty());
        EXPECT_EQ(talks[0].window, "Narration");
        EXPECT_EQ(talks[0].text, "「" + quest->questName + "」がはじまった。");
    }
    EXPECT_GE(story, 36);
    // Identical documents collapse into one set entry, so the sizes match only when every quest
    // has its own text.
    EXPECT_EQ(scriptTexts.size(), quests->GetQuestMasterInfoList()->size()) << "two quests share a script";
    EXPECT_GE(lines.size(), 400u);

    // Compared in both directions: each kind listed must occur in some demo script, and each kind
    // found must be listed. A new command therefore needs an entry here as well as a demo script
    // that uses it.
    const std::set<std::string> everyCommand = {
        "battle",      "battle_random", "battle_symbol", "battle_event", "item",          "flag",
        "if",          "goal",          "retire",        "gosub",        "kill",          "warp",
        "warp_target", "exit",          "recover_all",   "bgm_play",     "bgm_stop",      "se_play",
        "anim_play",   "speech",        "speech_close",  "flash",        "shake",         "raidboss",
        "choice",      "random",        "bg_color",      "picture_open", "picture_close", "picture_close_all",
        "fade_in",     "fade_out"};
    for (const auto& kind : everyCommand)
        EXPECT_TRUE(commands.count(kind)) << kind << " is in no demo script";
    for (const auto& kind : commands) EXPECT_TRUE(everyCommand.count(kind)) << kind << " is no command";
    // Whole-set equality, so a trigger type that is unused and one that is unknown both fail.
    EXPECT_EQ(triggers, (std::set<std::string>{"intro", "turn", "contact"}));
}

}  // namespace
