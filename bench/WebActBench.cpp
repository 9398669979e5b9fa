// Requests through the game's request object against the devserver on loopback over TLS, and
// the cost of one frame while 20 requests are waiting for their replies.
#include <benchmark/benchmark.h>

#include <vector>

#include "LoggedInGame.h"
#include "net/WebAct.h"

namespace {

void BM_RequestsThroughWebAct(benchmark::State& state) {
    bench::LoggedInGame game;
    if (!game.Open({})) {
        state.SkipWithError("devserver or login failed");
        return;
    }
    for (auto _ : state) {
        WebAct* web = WebAct::Create();
        web->SetURL("Test/Echo.php");
        web->AddField("word", "ベンチ");
        web->StartAccess(nullptr);
        while (!web->IsEnd() && web->GetMode() != WebAct::eMode::WaitDialogClose) game.app->Step();
        web->Dispose();
        game.app->Step();
    }
    state.counters["requests/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_FrameWithTwentyRequestsInFlight(benchmark::State& state) {
    bench::LoggedInGame game;
    if (!game.Open({})) {
        state.SkipWithError("devserver or login failed");
        return;
    }
    game.server.SetFaults({{"Test/Echo.php", "hang"}});
    std::vector<WebAct*> webs;
    for (int i = 0; i < 20; ++i) {
        WebAct* web = WebAct::Create();
        web->SetURL("Test/Echo.php");
        web->StartAccess(nullptr);
        webs.push_back(web);
    }
    game.app->Step();  // all sent
    // Stay well inside the 60 s time-out of frame time: restart the wait before it runs out.
    int frames = 0;
    for (auto _ : state) {
        game.app->Step();
        if (++frames == 1500) {
            state.PauseTiming();
            for (WebAct* w : webs) w->Dispose();
            game.app->Step();
            webs.clear();
            for (int i = 0; i < 20; ++i) {
                WebAct* web = WebAct::Create();
                web->SetURL("Test/Echo.php");
                web->StartAccess(nullptr);
                webs.push_back(web);
            }
            game.app->Step();
            frames = 0;
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_RequestsThroughWebAct)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_FrameWithTwentyRequestsInFlight)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
