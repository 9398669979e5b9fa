// The summon effect at 540 x 960: the effect stage (background, summoner and its shadow, the
// animated camera, ground effect and carrier) with its 2D overlay, cloned under an effect root as
// the summon menu clones them, one frame (update, animation, particles, render) while the effect
// plays. Each kind (silver egg, gold egg, treasure box) is measured; the stage is built again
// whenever an effect has played out, outside the timing. The request round trips are in
// SummonRequestBench.cpp.
#include <benchmark/benchmark.h>

#include <string>

#include "OffscreenWorld.h"
#include "app/CommonServices.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "summon/SummonComponents.h"
#include "summon/SummonEffect3DViewController.h"
#include "ui/UIController.h"

using namespace engine;

namespace {

// Every effect ends after 2 s, 60 frames on the virtual clock.
constexpr int kEffectFrames = 60;

bool BuildEffect(Transform* root, int kind) {
    const std::string index = std::to_string(kind);
    GameObject* stage = Template::Instantiate("Templates/Summon/SummonEffect3D_" + index, nullptr);
    if (!stage) return false;
    stage->transform()->SetParent(root, true);
    auto* view = stage->GetComponent<SummonEffect3DViewController>();
    if (!view) return false;
    view->Build();
    return Template::Instantiate("Templates/Summon/SummonEffect2D_" + index, root) != nullptr;
}

void ClearEffect(Transform* root) {
    for (int i = root->childCount() - 1; i >= 0; --i) Object::Destroy(root->GetChild(i)->gameObject());
}

void BM_SummonEffectFrame(benchmark::State& state) {
    OffscreenWorld world(540, 960);
    InstallCommonServices();
    RegisterSummonComponents();
    const int kind = static_cast<int>(state.range(0));
    Transform* root = GameObject::Create("effectRoot", UIController::GetUICanvas()->transform())->transform();
    if (!BuildEffect(root, kind)) {
        state.SkipWithError("the effect templates did not build");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        world.app->Step();
        if (++frame < kEffectFrames) continue;
        state.PauseTiming();
        ClearEffect(root);
        world.app->Step();
        BuildEffect(root, kind);
        frame = 0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SummonEffectFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
