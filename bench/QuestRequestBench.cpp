// Quest start and finish round trips through the facade and the devserver on loopback: the
// request, the server drawing the run (or granting the finish) on its stored record, and the
// client applying the answer to its own. Frames are stepped unpaced.
#include <benchmark/benchmark.h>

#include <optional>

#include "LoggedInGame.h"
#include "net/master/MasterSets.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/runtime/QuestTransactionManager.h"

namespace {

// The first quest: no BP cost, so starts can repeat without end.
constexpr int kWorld = 1, kArea = 1, kQuest = 0;

struct Session : bench::LoggedInGame {
    bool Open() {
        return LoggedInGame::Open({"--seed", "1"},
                                  {{"Monster", SetMastMonsterInfo},
                                   {"Item", SetMastItemInfo},
                                   {"Player", SetMastPlayerInfo},
                                   {"Quest", SetMastQuestInfo},
                                   {"Area", SetMastAreaInfo},
                                   {"Battle", SetMastBattleInfo}},
                                  true);
    }
    bool Start() {
        std::optional<StartQuestResponse> reply;
        QuestTransactionManager::Instance().StartQuest(kWorld, kArea, kQuest, eQuestDifficulty::Normal, 0,
                                                       nullptr,
                                                       [&](const StartQuestResponse& r) { reply = r; });
        return StepUntil([&] { return reply.has_value(); }) && reply->Error == eNetworkError::Success &&
               reply->result == StartQuestResponse::eResult::Success;
    }
    bool Finish() {
        QuestTemporaryPlayerInfo::AddRandomBattleCount();
        QuestTemporaryPlayerInfo::SetQuestClear(true);
        std::optional<FinishQuestResponse> reply;
        QuestTransactionManager::Instance().FinishQuest([&](const FinishQuestResponse& r) { reply = r; });
        return StepUntil([&] { return reply.has_value(); }) && reply->Error == eNetworkError::Success;
    }
};

void BM_StartQuestRoundTrip(benchmark::State& state) {
    Session session;
    if (!session.Open()) {
        state.SkipWithError("devserver, login or player load failed");
        return;
    }
    for (auto _ : state)
        if (!session.Start()) {
            state.SkipWithError("start failed");
            break;
        }
}

void BM_FinishQuestRoundTrip(benchmark::State& state) {
    Session session;
    if (!session.Open()) {
        state.SkipWithError("devserver, login or player load failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const bool started = session.Start();
        state.ResumeTiming();
        if (!started || !session.Finish()) {
            state.SkipWithError("start or finish failed");
            break;
        }
    }
}

BENCHMARK(BM_StartQuestRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FinishQuestRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
