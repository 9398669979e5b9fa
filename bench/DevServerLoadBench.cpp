// The devserver under many players: 1, 8 and 64 players at once, each on a connection it keeps, play
// round after round of the home, the supporter list, a quest's start and finish, the friend list and
// a BP top-up, on a store of 1,000 players made once (through the server's own paths) for all the
// cases. Each case reports the requests answered per second and the latency's median and 99th
// percentile. VANDREL_LOAD_SECONDS sets how long each case plays (default 5).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "frame/JsonWrapper.h"
#include "quest/runtime/QuestTransactionRecords.h"
#include "server/ServerClient.h"
#include "support/DevServer.h"

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// Also the modulus for finding a player's neighbours and the upper bound for the players of one
// case: with more, kStoredPlayers / count would be 0 and every thread would play as player 0.
constexpr int kStoredPlayers = 1000;
constexpr int kSetUpThreads = 8;

// Lifts the soft limit on open files to the hard limit, as each kept connection takes a
// descriptor. If either call fails, the limit stays as it was and the run goes on.
void RaiseFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// The identity that login returned. The same nonce goes out with every later request of the
// player; nothing here renews it.
struct Player {
    int userID = 0;
    int nonce = 0;

    // Takes the request's own fields by value and appends the common ones, so the caller's fields
    // come first and its list is not changed.
    ServerClient::Fields With(ServerClient::Fields fields) const {
        for (auto field : ServerClient::Fields{{"UserID", std::to_string(userID)},
                                               {"Nonce", std::to_string(nonce)},
                                               {"ServerVer", "1"},
                                               {"FileVerVer", "-1"},
                                               {"MasterVer", "-1"},
                                               {"Platform", "android"}})
            fields.push_back(std::move(field));
        return fields;
    }
};

// 0 means success. A reply that is not an object and one without an Error field both give -1, so a
// lost answer counts as a failure like a refused one.
int ErrorOf(const Json& reply) {
    return reply.is_object() ? reply.value("Error", -1) : -1;
}

// One request of a player; the reply as JSON, or discarded JSON when none came.
Json Post(ServerClient& client, const Player& player, const std::string& path,
          ServerClient::Fields fields = {}) {
    return client.PostJson("v1/" + path, player.With(std::move(fields)));
}

// The order matters: creation yields the UUID, login turns it into the user ID and nonce, and the
// remaining requests carry those two. The first step to fail ends it with nullopt.
std::optional<Player> NewPlayer(ServerClient& client, int number) {
    Json created = client.PostJson("v1/Game/CreateUser.php",
                                   {{"UUID", LoggedInUser::c_clientGuid}, {"Platform", "android"}});
    if (!created.is_object() || !created.contains("UUID")) return std::nullopt;
    Json login = client.PostJson("v1/Game/Login.php", {{"UUID", created["UUID"]}, {"Platform", "android"}});
    if (ErrorOf(login) != 0) return std::nullopt;
    Player player{login["UserID"].get<int>(), login["Nonce"].get<int>()};
    const std::string name = "P" + std::to_string(number);
    Json made = Post(client, player, "Game/Player/MakePlayer.php",
                     {{"Name", name},
                      {"Gender", std::to_string(number % 2)},
                      {"HairStyle", "1"},
                      {"HairColor", "1"},
                      {"Face", "1"},
                      {"SkinColor", "1"},
                      {"EyeColor", "1"}});
    if (ErrorOf(made) != 0) return std::nullopt;
    // Three players in four lend a monster, as a real crowd does not all.
    const std::string support = number % 4 == 3 ? "0" : std::to_string(1 + number % 4);
    // Numbers with remainder 0, 1 and 2 modulo 4 send monster 1, 2 and 3, and remainder 3 sends 0.
    // Player 5, for example, sends 2 and player 7 sends 0.
    if (ErrorOf(Post(client, player, "Game/Player/SetPlayerPartyInfo.php",
                     {{"PartyIndex", "0"}, {"PartyInfoList", "[]"}, {"SupportPlayerMonsterID", support}})) !=
        0)
        return std::nullopt;
    if (ErrorOf(Post(client, player, "Game/Friend/UpdateFriendComment.php", {{"Comment", "よろしく"}})) != 0)
        return std::nullopt;
    return player;
}

// The store every case plays on: 1,000 players, each with friends (its neighbours by number), a
// request waiting from a third, a comment and most lending a support monster.
struct Store {
    DevServer server;
    // Indexed by the player's number, which is also what the neighbour arithmetic works on.
    std::vector<Player> players;
    // Empty when the store is complete. The constructor reports failure only through this text, so
    // it must be checked before the players are used.
    std::string error;

    // Works in three passes: make the players, send the friend requests, accept some of them. Each
    // pass needs the results of the one before for all players, which forEach ensures by joining
    // its threads before it returns.
    Store() {
        RaiseFileLimit();
        if (!server.Start()) {
            error = "the devserver did not start";
            return;
        }
        // Sized before the threads start, so each writes only its own element and nothing
        // reallocates under them.
        players.resize(kStoredPlayers);
        // Set by whichever thread fails first and never cleared. The other threads stop before
        // their next player, and a later pass does no work at all.
        std::atomic<bool> failed{false};
        // Deals the numbers out in strides: with 8 threads, thread 3 takes 3, 11, 19 and so on up
        // to 995. Each thread has a client of its own, so no connection is shared.
        auto forEach = [&](const std::function<bool(ServerClient&, int)>& work) {
            std::vector<std::thread> threads;
            for (int t = 0; t < kSetUpThreads; ++t)
                threads.emplace_back([&, t] {
                    ServerClient client(server, 60);
                    client.KeepConnection();
                    for (int i = t; i < kStoredPlayers && !failed; i += kSetUpThreads)
                        if (!work(client, i)) failed = true;
                });
            for (auto& thread : threads) thread.join();
        };
        forEach([&](ServerClient& client, int i) {
            auto player = NewPlayer(client, i);
            if (player) players[static_cast<size_t>(i)] = *player;
            return player.has_value();
        });
        if (failed) {
            error = "a stored player could not be made";
            return;
        }
        // Wraps round at the end of the store: for player 999, step 1 gives player 0. Callers step
        // backwards by passing kStoredPlayers - step, which keeps the sum from going negative.
        auto other = [&](int i, int step) {
            return players[static_cast<size_t>((i + step) % kStoredPlayers)];
        };
        forEach([&](ServerClient& client, int i) {
            const Player& me = players[static_cast<size_t>(i)];
            // Player 5 asks players 6, 7 and 8, so each player is in turn asked by the three
            // numbered before it.
            for (int step : {1, 2, 3})
                if (ErrorOf(Post(client, me, "Game/Friend/RequestFriend.php",
                                 {{"RequestUserID", std::to_string(other(i, step).userID)}})) != 0)
                    return false;
            return true;
        });
        // The requests of the two next players are accepted, the third one's waits.
        forEach([&](ServerClient& client, int i) {
            const Player& me = players[static_cast<size_t>(i)];
            // Player 5 accepts players 4 and 3, whose requests came from steps 1 and 2, and leaves
            // the one from player 2 open.
            for (int step : {1, 2})
                if (ErrorOf(Post(
                        client, me, "Game/Friend/AcceptFriendRequest.php",
                        {{"RequestUserID", std::to_string(other(i, kStoredPlayers - step).userID)}})) != 0)
                    return false;
            return true;
        });
        // Covers both friend passes: a failure while requesting leaves the flag set, so the
        // accepting pass is skipped and the error is still recorded here.
        if (failed) error = "the friends could not be made";
    }
};

// Built on the first call and kept until the process ends, so what one case changes on the server
// is still there for the next.
Store& TheStore() {
    static Store s_Store;
    return s_Store;
}

// Expects ascending values and picks the nearest one without interpolating. For 200 values and p =
// 0.99 the position is 0.99 * 199 + 0.5 = 197.51, cut to index 197.
double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0.0;
    const auto index = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

// One round of a player's play; the latency of each request in ms, false on a wrong answer.
bool PlayRound(ServerClient& client, const Player& player, std::vector<double>& ms, std::string& error) {
    // The time covers the exchange and the parsing of the reply. A failed request is counted too,
    // only the first error is kept, and the reply is returned either way, so a round runs to its
    // end before PlayRound reports false.
    auto timed = [&](const std::string& path, ServerClient::Fields fields = {}) {
        const auto start = Clock::now();
        Json reply = Post(client, player, path, std::move(fields));
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (ErrorOf(reply) != 0 && error.empty())
            error = path + ": " + (reply.is_object() ? reply.dump() : "no reply");
        return reply;
    };
    timed("Game/Home/GetHomeMainInfo.php");
    Json supporters = timed("Game/Quest/GetSupporterInfo.php", {{"WorldID", "1"}, {"Level", "0"}});
    // Both stay 0 when no listed supporter has a monster, and the quest is then started with those
    // zeros.
    int supporterUserID = 0, supporterMonsterID = 0;
    if (supporters.is_object())
        for (const Json& s : supporters.value("supporterPlayerInfoList", Json::array()))
            if (s.is_object() && s.contains("monsterInfo") && s["monsterInfo"].is_object()) {
                supporterUserID = s.value("userID", 0);
                supporterMonsterID = s["monsterInfo"].value("playerMonsterID", 0);
                break;
            }
    const Json start = {{"worldID", 1},
                        {"areaID", 1},
                        {"questID", 1001},
                        {"difficulty", 0},
                        {"partyIndex", 0},
                        {"supporterUserID", supporterUserID},
                        {"supporterPlayerMonsterID", supporterMonsterID}};
    Json started = timed("Game/Quest/StartQuest.php", {{"Request", start.dump()}});
    // The start has a result code of its own beside Error, which timed does not look at, so it is
    // checked separately.
    if (started.is_object() && started.value("result", -1) != 0 && error.empty())
        error = "StartQuest.php: " + started.dump();
    FinishQuestRequest finish;
    // Both battle counts are set to the same single battle. The finish follows the start within
    // the round, on the same connection.
    finish.randomBattleCount = 1;
    finish.battleMissionData = std::make_shared<BattleMissionData>();
    finish.battleMissionData->battleCount = 1;
    timed("Game/Quest/FinishQuest.php", {{"Request", JsonWrapper::ToJson(finish)}});
    timed("Game/Friend/GetFriendList.php");
    timed("Test/SetPlayerBP.php", {{"BP", "100"}});
    return error.empty();
}

// Unset, non-numeric, zero and negative values all fall back to 5, as atoi gives 0 for text
// without a leading number. "10s" counts as 10.
int LoadSeconds() {
    const char* text = std::getenv("VANDREL_LOAD_SECONDS");
    const int seconds = text ? std::atoi(text) : 0;
    return seconds > 0 ? seconds : 5;
}

void PlayersAtOnce(benchmark::State& state) {
    // Fetched before the timed loop, so the first case pays for building the store outside its
    // measurement.
    Store& store = TheStore();
    if (!store.error.empty()) {
        state.SkipWithError(store.error.c_str());
        return;
    }
    const int count = static_cast<int>(state.range(0));
    state.SetLabel(std::to_string(count) + " players on a store of " + std::to_string(kStoredPlayers));
    std::vector<double> all;
    double seconds = 0.0;
    std::string error;
    for (auto _ : state) {
        // One list and one error text per player, sized before the threads start, so they can
        // write without a lock.
        std::vector<std::vector<double>> ms(static_cast<size_t>(count));
        std::vector<std::string> errors(static_cast<size_t>(count));
        std::atomic<bool> stop{false};
        std::vector<std::thread> threads;
        const auto begin = Clock::now();
        for (int i = 0; i < count; ++i)
            threads.emplace_back([&, i] {
                ServerClient client(store.server, 60);
                client.KeepConnection();
                // Players spread over the store, so the newest are not the only ones playing.
                const Player& player = store.players[static_cast<size_t>(i * (kStoredPlayers / count))];
                // The stop flag is read only between rounds, so a round under way is finished. A
                // player that meets an error drops out while the others play on.
                while (!stop && PlayRound(client, player, ms[static_cast<size_t>(i)],
                                          errors[static_cast<size_t>(i)])) {
                }
            });
        std::this_thread::sleep_for(std::chrono::seconds(LoadSeconds()));
        stop = true;
        for (auto& thread : threads) thread.join();
        // Taken after the joins, because the last rounds outlast the sleep and their requests are
        // counted. The value is overwritten on each pass while the latencies accumulate, so the
        // rate below relies on the single iteration set at registration.
        seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        state.SetIterationTime(seconds);
        for (auto& m : ms) all.insert(all.end(), m.begin(), m.end());
        for (auto& e : errors)
            if (!e.empty() && error.empty()) error = e;
    }
    // One wrong answer from any player voids the whole case, and no counters are reported.
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Percentile needs the merged latencies in ascending order.
    std::sort(all.begin(), all.end());
    state.counters["requests"] = static_cast<double>(all.size());
    state.counters["requests_per_s"] = seconds > 0 ? static_cast<double>(all.size()) / seconds : 0.0;
    state.counters["p50_ms"] = Percentile(all, 0.50);
    state.counters["p99_ms"] = Percentile(all, 0.99);
}

}  // namespace

// Target: 64 players at once on 1,000 stored ones, at least 1,000 requests/s with p99 at most 50 ms.
BENCHMARK(PlayersAtOnce)->Arg(1)->Arg(8)->Arg(64)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
