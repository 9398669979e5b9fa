// The first quest killed with SIGKILL at seeded points (its opening, turns, talks, battles, an
// item used from the quest menu, the feeding, the finish request, the result screens) and the game started
// again on the same device: it resumes the quest where the snapshot stood, or goes Home when the server
// finished the run already, and plays on to the end. Every trial must leave the quest finished once and the
// device's and the server's records the same, with nothing granted or lost twice.
//
// VANDREL_KILL_TRIALS sets how many of the 100 seeded kill points run (20 by default).
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/QuestClientRuns.h"
#include "server/Database.h"
#include "support/DevServer.h"

namespace {

using namespace quest_client_runs;
using nlohmann::json;

// The first quest played as a player plays it, from its start: the talks skipped and their
// questions declined, the party dragged towards the goal, every battle on the way fought with
// the party's own commands, then the goal's battle.
constexpr const char* kToTheGoal = R"(0 wait state quest CalcPlayer 4000
every 10 tap TalkSkipButton
every 10 tap btn_no
0 wait state quest Goal 30000
every 40 drag Player Goal 8
every 10 tap TalkSkipButton
every 10 tap btn_no
every 10 tap btn_go
every 25 tap BattleResult/TouchPanel
)";
// The result screens: the food chosen and fed, every screen's button, no friend request.
constexpr const char* kResultTaps = R"(every 10 tap btn_decide/btn
every 10 tap btn_ok/btn
every 10 tap btn_no/btn
)";
// The game started again: the title's start, then whatever comes, the resumed quest to its end
// or Home at once.
constexpr const char* kStartAgain = R"(0 wait scene Title 3000
0 wait scene Home 40000
every 30 tap btn_start/btn
every 10 tap TalkSkipButton
every 10 tap btn_no
every 40 drag Player Goal 8
every 10 tap btn_go
every 25 tap BattleResult/TouchPanel
every 10 tap btn_decide/btn
every 10 tap btn_ok/btn
every 10 tap btn_no/btn
0 quit
)";

// After the first battle, back on the map: the item menu opened and the first item (a healing
// one) used on the party's leader, then the kill (the frames count from the use).
constexpr const char* kUseAnItem = R"(0 wait state quest CalcPlayer 4000
every 10 tap TalkSkipButton
every 10 tap btn_no
0 wait state event Battle 30000
every 40 drag Player Goal 8
every 10 tap TalkSkipButton
every 10 tap btn_no
0 wait state quest CalcPlayer 30000
every 10 tap btn_go
every 25 tap BattleResult/TouchPanel
every 10 tap TalkSkipButton
every 10 tap btn_no
20 tap btn_item/btn
40 tap btn_command01
60 tap link_monster00
)";

// Where the first run of a trial is killed.
enum class eKill {
    Frame,       // at a frame of the play: the opening, turns, talks, walks and battles
    Feeding,     // in a state of the feeding before the finish request
    Result,      // after the finish was answered, on the result screens
    FinishHung,  // the finish request sent and not answered (the server never got it)
    FinishLost,  // the finish applied by the server, its answer lost on the way
    ItemUse,     // right after items were used from the quest menu
};
struct KillPoint {
    eKill kind = eKill::Frame;
    int frames = 0;     // Frame in the opening: the frame of the run; else frames after `state`
    double share = 0;   // Frame after the opening: the share of the way to the goal
    std::string state;  // the feeding's state the kill waits for
    std::string Name() const {
        static const char* kNames[] = {"frame",       "feeding",     "result",
                                       "finish-hung", "finish-lost", "item-use"};
        return std::string(kNames[static_cast<int>(kind)]) + (state.empty() ? "" : " " + state) + " " +
               (kind == eKill::Frame && !frames ? std::to_string(share) + " of the way to the goal"
                                                : std::to_string(frames));
    }
};

// The seeded list: the kinds take turns, so that any first part of the list has them all.
std::vector<KillPoint> KillPoints() {
    std::mt19937 random(32);
    auto in = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to - 1)(random); };
    // The feeding's states that last: the choice waiting for its button and the throw; the
    // shorter ones pass within a frame of a tap.
    const char* feeding[] = {"SelectFeed", "ThrowFeed"};
    const eKill turns[] = {eKill::Frame, eKill::ItemUse, eKill::Feeding, eKill::Frame,      eKill::FinishHung,
                           eKill::Frame, eKill::Result,  eKill::Frame,   eKill::FinishLost, eKill::Frame};
    std::vector<KillPoint> points;
    for (int i = 0; i < 100; ++i) {
        KillPoint p;
        p.kind = turns[i % 10];
        switch (p.kind) {
            case eKill::Frame:
                // The quest runs from about frame 60 (130 on the fresh device of the first
                // trial) and takes its first snapshot at about 330. Every tenth kill lands in
                // the opening, before any snapshot; the others on the way to the goal, whose
                // length shrinks as the party grows.
                if (i % 10 == 3)
                    p.frames = in(100, 320);
                else
                    p.share = std::uniform_real_distribution<double>(0.0, 1.0)(random);
                break;
            case eKill::Feeding:
                p.state = feeding[in(0, 2)];
                p.frames = in(0, 40);
                break;
            case eKill::Result:
                p.state = "End";
                p.frames = in(0, 150);
                break;
            case eKill::FinishHung:
            case eKill::FinishLost:
                p.state = "Request";
                p.frames = in(1, 40);
                break;
            case eKill::ItemUse:
                p.frames = in(0, 30);
                break;
        }
        points.push_back(p);
    }
    return points;
}

int Trials() {
    const char* set = std::getenv("VANDREL_KILL_TRIALS");
    const int n = set ? std::atoi(set) : 20;
    return std::max(1, std::min(n, 100));
}

// The first run's script for a kill point, and its extra options.
std::string KillScript(const KillPoint& p) {
    if (p.kind == eKill::ItemUse) return std::string(kUseAnItem) + std::to_string(62 + p.frames) + " kill\n";
    std::string s = kToTheGoal;
    if (p.kind == eKill::Frame) {
        // On through the result to Home and kept there, so the kill always comes.
        return s + "0 wait scene Home 6000\n" + kResultTaps + "0 wait scene Arena 100000\n";
    }
    s += "0 wait state feed " + p.state + " 3000\n";
    s += kResultTaps;
    return s + std::to_string(p.frames) + " kill\n";
}

std::map<int, int> Items(const json& player) {
    std::map<int, int> items;
    for (const json& i : player["itemList"])
        if (i["num"].get<int>() != 0) items[i["itemID"].get<int>()] += i["num"].get<int>();
    return items;
}
std::map<int, json> Monsters(const json& player) {
    std::map<int, json> monsters;
    for (const json& m : player["monsterList"])
        monsters[m["playerMonsterID"].get<int>()] = json{m["monsterID"], m["level"], m["exp"]};
    return monsters;
}
json Quest(const json& player, int questID) {
    for (const json& q : player["questList"])
        if (q["questID"] == questID) return q;
    return json{{"playCount", 0}, {"clearCount", 0}};
}
int FinishCount(const json& player) {
    return Quest(player, 0)["clearCount"].get<int>();
}

// What the applied finish request consumed: items used and food fed.
std::map<int, int> Consumed(const std::string& output) {
    const std::string sent = ">> FinishQuest:";
    std::map<int, int> used;
    const size_t at = output.rfind(sent);
    if (at == std::string::npos) return used;
    const size_t from = at + sent.size();
    const json finish = json::parse(output.substr(from, output.find('\n', from) - from));
    for (const json& u : finish["useItemList"]) used[u["itemID"].get<int>()] += u["itemNum"].get<int>();
    for (const json& slots : finish["feedItemIDListList"])
        for (const json& id : slots)
            if (id.get<int>() > 0) ++used[id.get<int>()];
    return used;
}

// The items the quest menu used, by the client's log.
std::map<int, int> ItemsUsed(const std::string& output) {
    std::map<int, int> used;
    static const std::regex line("quest item ([0-9]+) used on monster");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator();
         ++it)
        ++used[std::stoi((*it)[1].str())];
    return used;
}

constexpr int kFood = 200001;
constexpr int kFirstSnapshot = 330;

// The rest of the first line of `output` that holds `what`.
std::string Line(const std::string& output, const std::string& what) {
    const size_t at = output.find(what);
    if (at == std::string::npos) return "(no line with '" + what + "')";
    const size_t from = at + what.size();
    return output.substr(from, output.find('\n', from) - from);
}

TEST(QuestKillTest, AQuestKilledAnywhereIsFinishedOnceWithNothingGrantedOrLostTwice) {
    DevServer server;
    ASSERT_TRUE(server.Start({"--seed", "7"}));
    const fs::path home = server.DataDir() / "device";
    const fs::path recordFile = server.DataDir() / "device-record.json";
    const std::string again =
        WriteScript(server, kStartAgain, "again") + " --player-out '" + recordFile.string() + "'";
    Database db(server.DataDir() / "devserver.db");
    int user = 0;
    auto load = [&] {
        const auto player = db.LoadPlayer(user);
        return player ? *player : json();
    };

    // The frame the goal was reached at in the last run that got there: a fresh party's first
    // run takes longer than this.
    int goal = 1800;
    const std::vector<KillPoint> points = KillPoints();
    const int trials = Trials();
    std::map<std::string, int> landed;
    const auto began = std::chrono::steady_clock::now();
    for (int t = 0; t < trials; ++t) {
        const KillPoint& p = points[static_cast<size_t>(t)];
        SCOPED_TRACE("trial " + std::to_string(t) + ": killed at " + p.Name());
        // Food for every feeding; a fresh device is made by the first run.
        if (user) {
            ASSERT_TRUE(db.UpdatePlayer(user, [](json& player) {
                for (json& i : player["itemList"])
                    if (i["itemID"] == kFood) i["num"] = std::max(i["num"].get<int>(), 5);
                return true;
            }));
        }
        const json before = user ? load() : json();

        if (p.kind == eKill::FinishHung)
            server.SetFaults({{"Game/Quest/FinishQuest.php", {{"fault", "hang"}, {"once", true}}}});
        if (p.kind == eKill::FinishLost)
            server.SetFaults({{"Game/Quest/FinishQuest.php", {{"fault", "dropreply"}, {"once", true}}}});
        std::string args = "--quest 0 " + WriteScript(server, KillScript(p), "kill");
        if (p.kind == eKill::Frame)
            args += " --kill-at " +
                    std::to_string(p.frames ? p.frames
                                            : kFirstSnapshot +
                                                  static_cast<int>(p.share * (goal - kFirstSnapshot)));
        const ClientRun first = RunClient(server, home, args, 40000);
        ASSERT_TRUE(first.killed) << Tail(first.output);
        if (const std::string at = Line(first.output, "wait state quest Goal met at frame ");
            std::isdigit(static_cast<unsigned char>(at[0])))
            goal = std::stoi(at);
        server.ClearFaults();
        if (!user) {
            const auto users = db.RecentUserIDs(0, 2);
            ASSERT_EQ(users.size(), 1u);
            user = users[0];
        }
        const json killed = load();
        const bool finishedBeforeTheKill = killed["devserver"]["questRun"].is_null();
        const Snapshot saved = ReadSnapshot(home);
        const std::map<int, int> usedBeforeTheKill = ItemsUsed(first.output);

        const ClientRun second = RunClient(server, home, again, 40000);
        ASSERT_EQ(second.exitCode, 0) << Tail(second.output);
        const std::string& out = second.output;
        const bool resumedHere = out.find("resumed from the snapshot") != std::string::npos;
        // The title's routes: a run the server finished goes Home; a snapshot resumes where it
        // stood; without one the server's running quest starts again.
        if (finishedBeforeTheKill) {
            ++landed["finished before the kill"];
            EXPECT_EQ(out.find("async scene change Quest"), std::string::npos) << Tail(out);
            EXPECT_EQ(out.find(">> FinishQuest"), std::string::npos);
        } else if (saved.resumable) {
            ++landed["resumed from the snapshot"];
            // Its turn, its tile and the hit points of every monster it saved.
            const std::string line = Line(out, "resumed from the snapshot: ");
            EXPECT_EQ(line.substr(0, line.find(", hit points")),
                      "turn " + std::to_string(saved.turn) + ", tile (" + std::to_string(saved.tile.x) +
                          ", " + std::to_string(saved.tile.y) + ")");
            for (const auto& [id, points] : saved.hp)
                EXPECT_NE((line + " ").find(" " + std::to_string(id) + ":" + std::to_string(points) + " "),
                          std::string::npos)
                    << line << ": monster " << id;
        } else {
            ++landed["started again by the server"];
            EXPECT_FALSE(resumedHere);
            EXPECT_NE(out.find(">> ResumeQuest"), std::string::npos) << Tail(out);
        }
        EXPECT_FALSE(ReadSnapshot(home).resumable) << "a snapshot is left";
        // Items used before the kill survive it: the finish reports them and the server takes them.
        if (!usedBeforeTheKill.empty()) {
            ++landed["items used before the kill"];
            const std::map<int, int> reported = Consumed(out);
            for (const auto& [id, n] : usedBeforeTheKill) {
                EXPECT_GE(reported.count(id) ? reported.at(id) : 0, n)
                    << "item " << id << " used, not reported";
                if (!before.is_null()) {
                    const auto was = Items(before), now = Items(load());
                    EXPECT_LE((now.count(id) ? now.at(id) : 0), (was.count(id) ? was.at(id) : 0) - n)
                        << "item " << id << " used and still held";
                }
            }
        }

        const json after = load();
        std::ifstream recordIn(recordFile);
        const json device = json::parse(recordIn, nullptr, false);
        ASSERT_FALSE(device.is_discarded());
        // Finished once: one run started and one clear, nothing running.
        EXPECT_EQ(after["questID"], 0);
        EXPECT_TRUE(after["devserver"]["questRun"].is_null());
        if (!before.is_null()) {
            EXPECT_EQ(after["devserver"]["questRunCount"].get<int>(),
                      before["devserver"]["questRunCount"].get<int>() + 1);
            EXPECT_EQ(FinishCount(after), FinishCount(before) + 1);
            // The play cost charged once: one start; the first quest costs no BP, so BP stays
            // unless a rank up filled it.
            EXPECT_EQ(Quest(after, 0)["playCount"].get<int>(), Quest(before, 0)["playCount"].get<int>() + 1);
            if (after["rank"] == before["rank"]) {
                EXPECT_EQ(after["bp"], before["bp"]);
            }
            // The clear's rewards once: its rank experience, its gold at least, and nothing
            // granted after the answer the client got.
            EXPECT_EQ(after["rankExp"].get<int>(), before["rankExp"].get<int>() + 30);
            EXPECT_GE(after["gm"].get<int>(), before["gm"].get<int>() + 100);
            const json reply =
                json::parse(after["devserver"]["lastFinishReply"].get<std::string>(), nullptr, false);
            ASSERT_TRUE(reply.is_object());
            EXPECT_EQ(reply["playerUpdatedInfo"]["gm"], after["gm"]);
            EXPECT_EQ(reply["playerUpdatedInfo"]["rankExp"], after["rankExp"]);
            // No monster gone; no item gone but what the finished run's request consumed.
            const auto monstersAfter = Monsters(after);
            for (const auto& [id, m] : Monsters(before))
                EXPECT_TRUE(monstersAfter.count(id)) << "monster " << id;
            const std::map<int, int> consumed =
                Consumed(out.find(">> FinishQuest") != std::string::npos ? out : first.output);
            std::map<int, int> touched;
            for (const json& i : reply["updatedPlayerItemInfoList"]) touched[i["itemID"].get<int>()] = 1;
            const auto itemsAfter = Items(after);
            for (const auto& [id, num] : Items(before)) {
                const int now = itemsAfter.count(id) ? itemsAfter.at(id) : 0;
                const int used = consumed.count(id) ? consumed.at(id) : 0;
                if (touched.count(id)) {
                    EXPECT_GE(now, num - used) << "item " << id;
                } else {
                    EXPECT_EQ(now, num) << "item " << id;
                }
            }
        }
        // The device holds what the server holds.
        for (const char* key :
             {"rank", "rankExp", "gm", "rm", "ring", "bp", "maxBP", "maxPartyCost", "questID"})
            EXPECT_EQ(device[key], after[key]) << key;
        EXPECT_EQ(Items(device), Items(after));
        EXPECT_EQ(Monsters(device), Monsters(after));
        EXPECT_EQ(Quest(device, 0)["clearCount"], Quest(after, 0)["clearCount"]);
        if (HasFatalFailure()) return;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::string summary;
    for (const auto& [route, n] : landed) summary += " " + route + ": " + std::to_string(n) + ";";
    std::printf("kill trials: %d in %.1f s;%s\n", trials, seconds, summary.c_str());
}

}  // namespace
