// Start-up to "ready" against the devserver on loopback over TLS: the server check with the
// master data, the file list and the pre-download, from an empty cache (cold) and from the cache
// a previous start left (warm). Counts the requests the devserver answered for master sets and
// files: a warm start must make none.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/SceneTable.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/io/CacheFolder.h"
#include "frame/DataStoreManager.h"
#include "net/NetworkSettings.h"
#include "net/ServerCheck.h"
#include "support/DevServer.h"
#include "ui/LoadingUIMgr.h"
#include "ui/UIController.h"

namespace {

// Lines of the server log that fetched master data or files.
int DeliveryRequests(const std::string& log) {
    std::istringstream lines(log);
    int n = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.find("GetMast") != std::string::npos || line.find("/res/") != std::string::npos ||
            line.find("GetAsbVer") != std::string::npos)
            ++n;
    return n;
}

// One start of the client, as far as "ready".
bool StartOnce() {
    engine::ApplicationOptions options;
    options.headless = true;  // real frame time: the request time-outs count real seconds
    engine::Application app(options);
    RegisterScenes(app.Scenes(), {});
    app.Start("Boot");
    engine::GameObject::Create("UIController")->AddComponent<UIController>();
    engine::GameObject::Create("LoadingUIMgr")->AddComponent<LoadingUIMgr>();
    ServerCheck::Initialize();
    for (int i = 0; i < 200000 && !ServerCheck::isReady(); ++i) app.Step();
    return ServerCheck::isReady();
}

struct Fixture {
    DevServer server;
    bool ok = false;
    Fixture() {
        ok = static_cast<bool>(server.Start());
        NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Localhost);
        NetworkSettings::OverrideUrls(NetworkMgr::eServerType::Localhost, server.BaseUrl(), server.BaseUrl());
        NetworkSettings::OverrideCAFile(server.CaFile().string());
    }
};

void BM_ColdStartToReady(benchmark::State& state) {
    Fixture f;
    if (!f.ok) return state.SkipWithError("devserver did not start");
    const int before = DeliveryRequests(f.server.Log());
    for (auto _ : state) {
        state.PauseTiming();
        engine::CacheFolder::Temporary().DeleteAll();
        DataStoreManager::Instance()->DeleteAll();
        state.ResumeTiming();
        if (!StartOnce()) return state.SkipWithError("not ready");
    }
    state.counters["deliveryRequestsPerStart"] =
        static_cast<double>(DeliveryRequests(f.server.Log()) - before) /
        static_cast<double>(state.iterations());
}

void BM_WarmStartToReady(benchmark::State& state) {
    Fixture f;
    if (!f.ok) return state.SkipWithError("devserver did not start");
    engine::CacheFolder::Temporary().DeleteAll();
    if (!StartOnce()) return state.SkipWithError("not ready");
    const int before = DeliveryRequests(f.server.Log());
    for (auto _ : state)
        if (!StartOnce()) return state.SkipWithError("not ready");
    state.counters["deliveryRequests"] = DeliveryRequests(f.server.Log()) - before;
}

BENCHMARK(BM_ColdStartToReady)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_WarmStartToReady)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
