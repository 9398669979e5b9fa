// Quest start and finish round trips through the facade and the devserver on loopback: the
// request, the server drawing the run (or granting the finish) on its stored record, and the
// client applying the answer to its own. Frames are stepped unpaced.
#include <benchmark/benchmark.h>

#include <optional>

#include "BenchData.h"
#include "app/SceneTable.h"
#include "data/CommonTransactionManager.h"
#include "engine/core/Application.h"
#include "frame/DataStoreManager.h"
#include "net/LoginMgr.h"
#include "net/NetworkSettings.h"
#include "net/master/MasterSets.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "support/DevServer.h"

namespace {

// The first quest: no BP cost, so starts can repeat without end.
constexpr int kWorld = 1, kArea = 1, kQuest = 0;

std::string Read(const char* set) {
    return bench::ReadFile(bench::DevDataPath(std::string("master/") + set + ".json"));
}

struct Session {
    DevServer server;
    std::optional<engine::Application> app;

    bool Open() {
        if (!server.Start({"--seed", "1"})) return false;
        DataStoreManager::Instance()->DeleteAll();
        NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Localhost);
        NetworkSettings::OverrideUrls(NetworkMgr::eServerType::Localhost, server.BaseUrl(), server.BaseUrl());
        NetworkSettings::OverrideCAFile(server.CaFile().string());
        engine::ApplicationOptions options;
        options.headless = true;
        app.emplace(options);
        RegisterScenes(app->Scenes(), {});
        app->Start("Boot");
        using Set = bool (*)(std::string_view);
        const std::pair<const char*, Set> sets[] = {
            {"Monster", SetMastMonsterInfo}, {"Item", SetMastItemInfo}, {"Player", SetMastPlayerInfo},
            {"Quest", SetMastQuestInfo},     {"Area", SetMastAreaInfo}, {"Battle", SetMastBattleInfo}};
        for (auto [set, load] : sets) load(Read(set));
        LoginMgr::StartLogin();
        for (int i = 0; i < 100000 && !LoginMgr::IsEnd(); ++i) app->Step();
        bool loaded = false;
        CommonTransactionManager::Instance().GetPlayerInfo(
            [&](const GetPlayerInfoResponse&) { loaded = true; });
        for (int i = 0; i < 100000 && !loaded; ++i) app->Step();
        return loaded;
    }
    bool Start() {
        std::optional<StartQuestResponse> reply;
        QuestTransactionManager::Instance().StartQuest(kWorld, kArea, kQuest, eQuestDifficulty::Normal, 0,
                                                       nullptr,
                                                       [&](const StartQuestResponse& r) { reply = r; });
        while (!reply) app->Step();
        return reply->Error == eNetworkError::Success &&
               reply->result == StartQuestResponse::eResult::Success;
    }
    bool Finish() {
        QuestTemporaryPlayerInfo::AddRandomBattleCount();
        QuestTemporaryPlayerInfo::SetQuestClear(true);
        std::optional<FinishQuestResponse> reply;
        QuestTransactionManager::Instance().FinishQuest([&](const FinishQuestResponse& r) { reply = r; });
        while (!reply) app->Step();
        return reply->Error == eNetworkError::Success;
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
