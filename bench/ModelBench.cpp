// Monster models and stages from the generated download tree: reading a model's data, building a
// model from it, and a battle's frame (ten monsters on a battle stage, update + animation + render
// at 540 x 960 offscreen).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenWorld.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleAssets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "ui/ModelFactory.h"

using namespace engine;

namespace {

std::shared_ptr<const AssetBundle::Asset> Asset(const std::string& path) {
    auto bundle = AssetBundle::LoadFromFile(std::string(VANDREL_BENCH_TREE) + "/" + path);
    if (!bundle) return nullptr;
    const std::string file = path.substr(path.find_last_of('/') + 1);
    return (*bundle)->LoadAsset(file.substr(0, file.size() - 4));
}

struct World : OffscreenWorld {
    World() : OffscreenWorld(540, 960) { RegisterModelComponents(); }
};

// Parsing a model's data into its prefab (the first build of a model).
void BM_ReadModelData(benchmark::State& state) {
    World world;
    auto asset = Asset("Monster/dr_ad0001.asb");
    if (!asset) return state.SkipWithError("no generated tree");
    for (auto _ : state) {
        BundleAssets::Clear();
        benchmark::DoNotOptimize(BundleAssets::Prefab(asset));
    }
}
BENCHMARK(BM_ReadModelData)->Unit(benchmark::kMillisecond);

// A copy of a read model with its animator (every later model of the same kind).
void BM_BuildModel(benchmark::State& state) {
    World world;
    auto model = Asset("Monster/dr_ad0001.asb");
    auto motion = Asset("Motion/addr_ac.asb");
    if (!model || !motion) return state.SkipWithError("no generated tree");
    GameObject* prefab = BundleAssets::Prefab(model);
    auto controller = BundleAssets::Controller(motion);
    for (auto _ : state) {
        GameObject* copy = GameObject::Instantiate(*prefab);
        copy->AddComponent<Animator>()->SetController(controller);
        state.PauseTiming();
        Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildModel)->Unit(benchmark::kMicrosecond);

// Ten animated monsters facing each other on a battle stage, filmed from behind the player side.
void BM_BattleFrame(benchmark::State& state) {
    World world;
    auto stage = Asset("Map/bm01.asb");
    if (!stage) return state.SkipWithError("no generated tree");
    GameObject::Instantiate(*BundleAssets::Prefab(stage));
    static const char* const c_models[] = {"wo_ad0001", "bd_ad0002", "hr_ad0003", "bf_ad0004", "dr_ad0005",
                                           "wv_ad0006", "hm_ad0001", "hf_ad0002", "hb_ad0003", "wo_ch0001"};
    static const char* const c_races[] = {"adwo", "adbd", "adhr", "adbf", "addr",
                                          "adwv", "adhm", "adhf", "adhb", "chwo"};
    for (int i = 0; i < 10; ++i) {
        auto model = Asset(std::string("Monster/") + c_models[i] + ".asb");
        auto motion = Asset(std::string("Motion/") + c_races[i] + "_ac.asb");
        if (!model || !motion) return state.SkipWithError("no generated tree");
        GameObject* copy = GameObject::Instantiate(*BundleAssets::Prefab(model));
        copy->AddComponent<Animator>()->SetController(BundleAssets::Controller(motion));
        const bool enemy = i >= 5;
        copy->transform()->SetLocalPosition({static_cast<float>(i % 5 - 2) * 4.0f, 0, enemy ? 12.0f : -4.0f});
        copy->transform()->SetLocalEulerAngles({0, enemy ? 180.0f : 0.0f, 0});
    }
    auto* cam = GameObject::Create("Camera");
    cam->transform()->SetLocalPosition({0, 6, -16});
    cam->transform()->SetLocalEulerAngles({15, 0, 0});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 40;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 300;
    world.app->Step();
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
