// The summon effect at 540 x 960: the effect stage (background, summoner and its shadow, the
// animated camera, ground effect and carrier) with its 2D overlay, cloned under an effect root as
// the summon menu clones them, one frame (update, animation, particles, render) while the effect
// plays. Each kind (silver egg, gold egg, treasure box) is measured; the stage is built again
// whenever an effect has played out, outside the timing.
//
// And a single summon's round trip through the facade and the devserver on loopback while the
// player's box has room, as the menu sends it (the menu sends none into a full box): the server
// draws, pays and stores, the client adds the monster; timed once with the stone balance request
// that follows each summon still out when the next summon goes, and once with it answered in
// between (the summon's own round trip). SummonRequestBench.cpp times the same
// request without that bound, its record growing by a monster each round.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "LoggedInGame.h"
#include "OffscreenWorld.h"
#include "app/CommonServices.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/VCMng.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/ServiceRegistry.h"
#include "net/master/MasterSets.h"
#include "summon/SummonComponents.h"
#include "summon/SummonEffect3DViewController.h"
#include "summon/SummonTransactionManager.h"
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
    if (!view->StageCamera()) return false;  // nothing would be filmed
    return Template::Instantiate("Templates/Summon/SummonEffect2D_" + index, root) != nullptr;
}

void ClearEffect(Transform* root) {
    for (int i = root->childCount() - 1; i >= 0; --i) Object::Destroy(root->GetChild(i)->gameObject());
}

// Each run starts from the process's first state, as the game sessions of the other benchmarks do.
struct Services {
    Services() { ServiceRegistry::ResetAllForTesting(); }
    ~Services() { ServiceRegistry::ResetAllForTesting(); }
};

void BM_SummonEffectFrame(benchmark::State& state) {
    Services services;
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

namespace fs = std::filesystem;

// The repository's devdata with a new player rich in stones.
fs::path RichDevData() {
    const fs::path dir =
        fs::temp_directory_path() / ("vandrel-summon-rt-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "player");
    for (const char* sub : {"master", "replies"})
        fs::create_directory_symlink(bench::DevDataPath(sub), dir / sub);
    if (fs::exists(bench::DevDataPath("version.json")))
        fs::copy_file(bench::DevDataPath("version.json"), dir / "version.json");
    nlohmann::json player =
        nlohmann::json::parse(bench::ReadFile(bench::DevDataPath("player/NewPlayer.json")));
    player["rm"] = 1000000;
    std::ofstream(dir / "player" / "NewPlayer.json") << player.dump();
    return dir;
}

// `settleBalance`: the stone balance request that every summon's reply starts is answered before the
// next summon, outside the timing, so a round trip is the summon's own request alone; without it
// the next summon goes out while that request is still on the server, as a player's quick taps.
void SummonWithinTheBox(benchmark::State& state, bool settleBalance) {
    const fs::path devData = RichDevData();
    {
        bench::LoggedInGame game;
        if (!game.Open(
                {"--seed", "1", "--devdata", devData.string()},
                {{"Monster", SetMastMonsterInfo}, {"Item", SetMastItemInfo}, {"Summon", SetMastSummonInfo}},
                true)) {
            state.SkipWithError("devserver, login or player load failed");
        } else {
            for (auto _ : state) {
                auto player = PlayerDataManager::Instance()->GetPlayerInfo();
                if (!player || static_cast<int>(player->monsterList.size()) >= player->maxMonsterNum) {
                    state.SkipWithError("the box is full: fewer iterations");
                    break;
                }
                std::optional<SummonResponse> reply;
                SummonTransactionManager::Instance().Summon(1, 1, -1,
                                                            [&](const SummonResponse& r) { reply = r; });
                if (!game.StepUntil([&] { return reply.has_value(); }) ||
                    reply->Error != eNetworkError::Success) {
                    state.SkipWithError("request failed");
                    break;
                }
                if (settleBalance) {
                    state.PauseTiming();
                    const bool settled = game.StepUntil([] { return VCMng::CheckEnd_ReqStone(); });
                    state.ResumeTiming();
                    if (!settled) {
                        state.SkipWithError("no answer to the balance request");
                        break;
                    }
                }
            }
        }
    }
    fs::remove_all(devData);
}
void BM_SingleSummonRoundTripWithinTheBox(benchmark::State& state) {
    SummonWithinTheBox(state, false);
}
void BM_SingleSummonOwnRoundTripWithinTheBox(benchmark::State& state) {
    SummonWithinTheBox(state, true);
}
// A new player holds 4 monsters of a box of 50.
BENCHMARK(BM_SingleSummonRoundTripWithinTheBox)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(45);
BENCHMARK(BM_SingleSummonOwnRoundTripWithinTheBox)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(45);

}  // namespace
