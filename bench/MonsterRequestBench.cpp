// A monster request round trip through the facade and the devserver on loopback: the request,
// the server applying the rules to its stored record, and the client applying them to its own.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "BenchData.h"
#include "app/SceneTable.h"
#include "data/CommonTransactionManager.h"
#include "data/MonsterTransactionManager.h"
#include "engine/core/Application.h"
#include "frame/DataStoreManager.h"
#include "net/LoginMgr.h"
#include "net/NetworkSettings.h"
#include "net/master/MasterSets.h"
#include "support/DevServer.h"

namespace {

std::string Read(const char* set) {
    return bench::ReadFile(bench::DevDataPath(std::string("master/") + set + ".json"));
}

void BM_ToggleMonsterLockRoundTrip(benchmark::State& state) {
    DevServer server;
    if (!server.Start({"--seed", "1"})) {
        state.SkipWithError("devserver failed");
        return;
    }
    DataStoreManager::Instance()->DeleteAll();
    NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Localhost);
    NetworkSettings::OverrideUrls(NetworkMgr::eServerType::Localhost, server.BaseUrl(), server.BaseUrl());
    NetworkSettings::OverrideCAFile(server.CaFile().string());
    engine::ApplicationOptions options;
    options.headless = true;
    engine::Application app(options);
    RegisterScenes(app.Scenes(), {});
    app.Start("Boot");
    SetMastMonsterInfo(Read("Monster"));
    SetMastItemInfo(Read("Item"));
    LoginMgr::StartLogin();
    for (int i = 0; i < 100000 && !LoginMgr::IsEnd(); ++i) app.Step();
    bool loaded = false;
    CommonTransactionManager::Instance().GetPlayerInfo([&](const GetPlayerInfoResponse&) { loaded = true; });
    for (int i = 0; i < 100000 && !loaded; ++i) app.Step();
    if (!loaded) {
        state.SkipWithError("login or player load failed");
        return;
    }
    for (auto _ : state) {
        std::optional<BaseResponse> reply;
        MonsterTransactionManager::Instance().ToggleMonsterLock(1, [&](const BaseResponse& r) { reply = r; });
        while (!reply) app.Step();
        if (reply->Error != eNetworkError::Success) {
            state.SkipWithError("request failed");
            break;
        }
    }
}

BENCHMARK(BM_ToggleMonsterLockRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
