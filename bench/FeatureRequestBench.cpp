// Feature requests: an offline answer (within the call, on the stored record), and one walk of
// every feature endpoint against the devserver on loopback over TLS.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "app/SceneTable.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerInfo.h"
#include "engine/core/Application.h"
#include "frame/DataStoreManager.h"
#include "frame/GlobalMgr.h"
#include "frame/ServiceRegistry.h"
#include "net/LoginMgr.h"
#include "net/NetworkSettings.h"
#include "support/DevServer.h"
#include "support/FeatureEndpoints.h"

namespace {

// Callers reset the services and choose the server type before they come here, so the app boots
// under those settings. It runs no frames by itself after this: the caller drives it with Step.
std::unique_ptr<engine::Application> Boot() {
    engine::ApplicationOptions options;
    options.headless = true;
    auto app = std::make_unique<engine::Application>(options);
    RegisterScenes(app->Scenes(), {});
    app->Start("Boot");
    return app;
}

// A booted offline app with one known player. The store is emptied and refilled after the boot,
// and the same player is then set in memory, so the stored record and the live player agree when
// the timing starts.
struct Offline {
    std::unique_ptr<engine::Application> app;
    Offline() {
        ServiceRegistry::ResetAllForTesting();
        NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Offline);
        app = Boot();
        DataStoreManager::Instance()->DeleteAll();
        auto player = std::make_shared<PlayerInfo>();
        player->userID = 1;
        for (int i = 0; i < 20; ++i)
            player->tutorialPlayedList.push_back(std::make_shared<PlayerTutorialInfo>(PlayerTutorialInfo{i}));
        PlayerDataStoreAccessor::SavePlayerInfo(*player);
        PlayerDataManager::Instance()->SetPlayerInfo(player);
    }
    // The app is dropped by hand because a member is destroyed only after this body has run, which
    // would leave it alive while the services are reset.
    ~Offline() {
        app.reset();
        ServiceRegistry::ResetAllForTesting();
    }
};

// The heaviest offline answer: it reads the stored record and applies the reply.
void BM_OfflineHomeMainInfo(benchmark::State& state) {
    Offline offline;
    for (auto _ : state) {
        // The flag is read straight after the call with no Step between, so an answer that needed
        // a later frame counts as an error.
        bool answered = false;
        HomeTransactionManager::Instance().GetHomeMainInfo([&](const auto&) { answered = true; });
        if (!answered) state.SkipWithError("no answer within the call");
    }
}
BENCHMARK(BM_OfflineHomeMainInfo)->Unit(benchmark::kMicrosecond);

// An operation without anything to do on the device.
void BM_OfflineNotAvailable(benchmark::State& state) {
    Offline offline;
    for (auto _ : state) {
        bool answered = false;
        SummonTransactionManager::Instance().Summon(1, 11, 0, [&](const auto&) { answered = true; });
        if (!answered) state.SkipWithError("no answer within the call");
    }
}
BENCHMARK(BM_OfflineNotAvailable)->Unit(benchmark::kMicrosecond);

// One iteration is a whole pass: each request waits for its reply before the next is sent, so the
// time is the sum of the round trips and the frames stepped meanwhile.
void BM_WalkEveryEndpoint(benchmark::State& state) {
    DevServer server;
    if (!server.Start()) {
        state.SkipWithError("devserver failed");
        return;
    }
    ServiceRegistry::ResetAllForTesting();
    DataStoreManager::Instance()->DeleteAll();
    NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Localhost);
    NetworkSettings::OverrideUrls(NetworkMgr::eServerType::Localhost, server.BaseUrl(), server.BaseUrl());
    NetworkSettings::OverrideCAFile(server.CaFile().string());
    auto app = Boot();
    LoginMgr::StartLogin();
    // Stepping the app moves the login on; the cap turns a login that never ends into an error
    // instead of a hang.
    for (int i = 0; i < 100000 && !LoginMgr::IsEnd(); ++i) app->Step();
    if (LoginMgr::GetState() != LoginMgr::eState::Completed) {
        state.SkipWithError("login failed");
        return;
    }
    // There is no other user to ask for friendship.
    server.SetFaults({{"Game/Friend/RequestFriend.php", "text={\"Error\":0,\"result\":0}"}});
    auto endpoints = feature_endpoints::Endpoints();
    for (auto _ : state) {
        for (const auto& endpoint : endpoints) {
            bool done = false;
            // Whatever error value comes back, the callback marks the request done; only silence
            // through the whole step cap stops the walk.
            endpoint.call([&](eNetworkError) { done = true; });
            for (int i = 0; i < 1000000 && !done; ++i) app->Step();
            if (!done) {
                state.SkipWithError(("no reply from " + endpoint.path).c_str());
                return;
            }
        }
    }
    // Dividing the pass time by this count gives the mean per endpoint: 200 ms over 40 would be 5
    // ms each.
    state.counters["endpoints"] = static_cast<double>(endpoints.size());
    app.reset();
    ServiceRegistry::ResetAllForTesting();
}
BENCHMARK(BM_WalkEveryEndpoint)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
