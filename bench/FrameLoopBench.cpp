// Frames per second of the frame loop on the virtual clock: an empty scene, and a scene of
// 10,000 active objects each with one behaviour that does a little work every frame.
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace {

class Spinner : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(Spinner)
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void RunFrames(benchmark::State& state, int objects) {
    engine::ApplicationOptions options;
    options.fixedDt = true;
    options.headless = true;
    engine::Application app(options);
    app.Scenes().Register("Bench", [objects](engine::Scene&) {
        for (int i = 0; i < objects; ++i) engine::GameObject::Create("obj")->AddComponent<Spinner>();
    });
    app.Start("Bench");
    app.Step();  // Start of every behaviour
    for (auto _ : state) app.Step();
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EmptyScene(benchmark::State& state) {
    RunFrames(state, 0);
}
void BM_TenThousandObjects(benchmark::State& state) {
    RunFrames(state, 10000);
}

BENCHMARK(BM_EmptyScene);
BENCHMARK(BM_TenThousandObjects);

}  // namespace
