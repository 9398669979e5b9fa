// Summon request round trips through the facade and the devserver on loopback: the summon
// masters, and a single summon with the server drawing, paying and storing and the client adding
// the monster to its record.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "LoggedInGame.h"
#include "net/master/MasterSets.h"
#include "summon/SummonTransactionManager.h"

namespace {

namespace fs = std::filesystem;

// The repository's devdata with a new player rich in stones.
fs::path RichDevData() {
    // The process id keeps benches running at the same time out of each other's data; a leftover
    // directory with the same id is cleared first.
    const fs::path dir = fs::temp_directory_path() / ("vandrel-summon-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "player");
    // These two are linked, while player is a real directory because its file is rewritten below.
    // Deleting the tree later removes the links and leaves their targets alone.
    for (const char* sub : {"master", "replies"})
        fs::create_directory_symlink(bench::DevDataPath(sub), dir / sub);
    if (fs::exists(bench::DevDataPath("version.json")))
        fs::copy_file(bench::DevDataPath("version.json"), dir / "version.json");
    nlohmann::json player =
        nlohmann::json::parse(bench::ReadFile(bench::DevDataPath("player/NewPlayer.json")));
    // Spread over the 200 iterations of BM_SingleSummonRoundTrip, this leaves 500000 for each
    // summon.
    player["rm"] = 100000000;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // path is handed to a server.
    std::ofstream(dir / "player" / "NewPlayer.json") << player.dump();
    return dir;
}

// Turns a callback request into a blocking call: send starts it with a callback that copies the
// response into reply, and the game is stepped until reply is filled. False means that stepping
// gave up or that the response carries an error.
template <class Response, class Send>
bool RoundTrip(bench::LoggedInGame& game, Send send) {
    std::optional<Response> reply;
    send([&](const Response& r) { reply = r; });
    return game.StepUntil([&] { return reply.has_value(); }) && reply->Error == eNetworkError::Success;
}

void BM_GetSummonMastRoundTrip(benchmark::State& state) {
    bench::LoggedInGame game;
    if (!game.Open({"--seed", "1"}, {{"Summon", SetMastSummonInfo}}, true)) {
        state.SkipWithError("devserver, login or player load failed");
        return;
    }
    for (auto _ : state)
        if (!RoundTrip<SummonMastResponse>(
                game, [](auto done) { SummonTransactionManager::Instance().GetSummonMast(done); })) {
            state.SkipWithError("request failed");
            break;
        }
}

void BM_SingleSummonRoundTrip(benchmark::State& state) {
    const fs::path devData = RichDevData();
    {
        bench::LoggedInGame game;
        if (!game.Open(
                {"--seed", "1", "--devdata", devData.string()},
                {{"Monster", SetMastMonsterInfo}, {"Item", SetMastItemInfo}, {"Summon", SetMastSummonInfo}},
                true)) {
            state.SkipWithError("devserver, login or player load failed");
        } else {
            for (auto _ : state)
                if (!RoundTrip<SummonResponse>(game, [](auto done) {
                        SummonTransactionManager::Instance().Summon(1, 1, -1, done);
                    })) {
                    state.SkipWithError("request failed");
                    break;
                }
        }
    }
    // Success and failure of Open both arrive here, and game was destroyed with the block above,
    // before its data directory goes.
    fs::remove_all(devData);
}

BENCHMARK(BM_GetSummonMastRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();
// Summons add to the player's record, so a fixed count keeps the amount of growth the same from
// run to run.
BENCHMARK(BM_SingleSummonRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

}  // namespace
