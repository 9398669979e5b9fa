// Monster request round trips through the facade and the devserver on loopback: the request,
// the server applying the rules to its stored record, and the client applying them to its own.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LoggedInGame.h"
#include "data/MonsterTransactionManager.h"
#include "net/master/MasterSets.h"

namespace {

namespace fs = std::filesystem;

constexpr int kComposeIterations = 20;
constexpr int kFirstFeed = 1000;

void BM_ToggleMonsterLockRoundTrip(benchmark::State& state) {
    bench::LoggedInGame game;
    if (!game.Open({"--seed", "1"}, {{"Monster", SetMastMonsterInfo}, {"Item", SetMastItemInfo}}, true)) {
        state.SkipWithError("devserver, login or player load failed");
        return;
    }
    for (auto _ : state) {
        std::optional<BaseResponse> reply;
        MonsterTransactionManager::Instance().ToggleMonsterLock(1, [&](const BaseResponse& r) { reply = r; });
        if (!game.StepUntil([&] { return reply.has_value(); }) || reply->Error != eNetworkError::Success) {
            state.SkipWithError("request failed");
            break;
        }
    }
}

// The repository's devdata with a new player who owns `feeds` monsters to feed (at least one for
// every timed composition).
fs::path FeedDevData(int feeds) {
    const fs::path dir = fs::temp_directory_path() / ("vandrel-compose-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "player");
    for (const char* sub : {"master", "replies"})
        fs::create_directory_symlink(bench::DevDataPath(sub), dir / sub);
    if (fs::exists(bench::DevDataPath("version.json")))
        fs::copy_file(bench::DevDataPath("version.json"), dir / "version.json");
    nlohmann::json player =
        nlohmann::json::parse(bench::ReadFile(bench::DevDataPath("player/NewPlayer.json")));
    player["gm"] = 100000000;
    player["maxMonsterNum"] = feeds + 10;
    for (int id = kFirstFeed; id < kFirstFeed + feeds; ++id)
        player["monsterList"].push_back({{"playerMonsterID", id},
                                         {"monsterID", 3},
                                         {"level", 1},
                                         {"activeSkillIDList", {101, 0, 0, 0, 0, 0}},
                                         {"activeSkillLevelList", {1, 1, 1, 1, 1, 1}},
                                         {"passiveSkillIDList", {0, 0, 0, 0, 0, 0}},
                                         {"passiveSkillLevelList", {1, 1, 1, 1, 1, 1}}});
    std::ofstream(dir / "player" / "NewPlayer.json") << player.dump();
    return dir;
}

// One feed per request into the first party member, the server storing the grown base. The
// argument is the number of monsters the player owns: the devserver maps its whole stored record
// on every request, so the record's size shows in the figure.
void BM_ComposeMonsterRoundTrip(benchmark::State& state) {
    const fs::path devData = FeedDevData(std::max(static_cast<int>(state.range(0)), kComposeIterations));
    {
        bench::LoggedInGame game;
        if (!game.Open({"--seed", "1", "--devdata", devData.string()},
                       {{"Monster", SetMastMonsterInfo}, {"Item", SetMastItemInfo}}, true)) {
            state.SkipWithError("devserver, login or player load failed");
        } else {
            int feed = kFirstFeed;
            for (auto _ : state) {
                std::optional<ComposeMonsterResponse> reply;
                MonsterTransactionManager::Instance().ComposeMonster(
                    1, std::vector<int>{feed++, 0, 0, 0, 0},
                    [&](const ComposeMonsterResponse& r) { reply = r; });
                if (!game.StepUntil([&] { return reply.has_value(); }) ||
                    reply->Error != eNetworkError::Success) {
                    state.SkipWithError("request failed");
                    break;
                }
            }
        }
    }
    fs::remove_all(devData);
}

BENCHMARK(BM_ToggleMonsterLockRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ComposeMonsterRoundTrip)
    ->Arg(kComposeIterations)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kComposeIterations);

}  // namespace
