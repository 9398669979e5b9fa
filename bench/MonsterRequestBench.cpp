// A monster request round trip through the facade and the devserver on loopback: the request,
// the server applying the rules to its stored record, and the client applying them to its own.
#include <benchmark/benchmark.h>

#include <optional>

#include "LoggedInGame.h"
#include "data/MonsterTransactionManager.h"
#include "net/master/MasterSets.h"

namespace {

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

BENCHMARK(BM_ToggleMonsterLockRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
