// The party screens at 540 x 960: a whole frame (update and drawing) of the party menu, the member
// selection over six monsters and the skill rearrangement, each open and idle.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchData.h"
#include "OffscreenWorld.h"
#include "app/CommonServices.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "frame/ServiceRegistry.h"
#include "monster/DoravazUzuroMemberSelectController.h"
#include "monster/MonsterPartyComponents.h"
#include "monster/MonsterSkillRearrangeController.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "quest/screens/QuestPartyMenuController.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIController.h"

namespace {

// Times single frames of three party screens that have been opened and left alone. PartyWorld
// builds an offscreen app with services, master data, the UI controller and a player; Make puts a
// screen's template under the UI canvas and returns its controller. Each benchmark makes its own
// world, opens its screen and calls Settle before the timed loop, so the loop holds nothing but
// Step calls. The world has to outlive the controller pointers, which are borrowed from it.
struct PartyWorld {
    std::unique_ptr<OffscreenWorld> world;
    std::shared_ptr<PlayerInfo> player = std::make_shared<PlayerInfo>();

    // The order matters: the registry is emptied before the world and services go in, and the
    // canvas that Make asks UIController for needs the controller created here first.
    PartyWorld() {
        ServiceRegistry::ResetAllForTesting();
        world = std::make_unique<OffscreenWorld>(540, 960);
        InstallCommonServices();
        SetMastMonsterInfo(bench::ReadFile(bench::DevDataPath("master/Monster.json")));
        RegisterMonsterPartyComponents();
        engine::GameObject::Create("UIController")->AddComponent<UIController>();
        BackBtnMgr::Initialize();
        // Owned monsters get playerMonsterID 11 to 16 and monsterID 1 to 6, so i = 2 gives 13 and
        // 3. The party lists below refer to the first kind of ID.
        for (int i = 0; i < 6; ++i) {
            auto m = std::make_shared<PlayerMonsterInfo>();
            m->playerMonsterID = 11 + i;
            m->monsterID = 1 + i;
            m->level = 5;
            m->cost = 4;
            m->activeSkillIDList = {101, 102, 201, 0, 0, 0};
            m->activeSkillLevelList = {1, 1, 1, 1, 1, 1};
            m->ResetMasterInfo();
            player->monsterList.push_back(m);
        }
        for (int i = 0; i < 5; ++i) {
            auto party = std::make_shared<PlayerPartyInfo>();
            party->playerMonsterIDList = {11, 12, 0, 0};
            player->partyList.push_back(party);
        }
        PlayerDataManager::Instance()->SetPlayerInfo(player);
    }
    // The world is released by hand because members are destroyed after this body: left to itself,
    // it would still be alive while the registry is being reset.
    ~PartyWorld() {
        world.reset();
        ServiceRegistry::ResetAllForTesting();
    }
    // T can't be deduced from the path, so callers name it. The result is null when the template
    // gives no object or the object has no T.
    template <class T>
    T* Make(const std::string& path) {
        engine::GameObject* go =
            engine::Template::Instantiate(path, UIController::GetUICanvas()->transform());
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Thirty untimed frames let the work of opening a screen pass, so that it doesn't weigh on the
    // measured ones.
    void Settle() {
        for (int i = 0; i < 30; ++i) world->app->Step();
    }
};

void BM_PartyMenuFrame(benchmark::State& state) {
    PartyWorld w;
    w.Make<QuestPartyMenuController>("Templates/Monster/QuestPartyMenu")
        ->Open(PlayerDataManager::Instance()->DuplicatePlayerInfo());
    w.Settle();
    for (auto _ : state) w.world->app->Step();
}
BENCHMARK(BM_PartyMenuFrame)->Unit(benchmark::kMillisecond);

void BM_MemberSelectionFrame(benchmark::State& state) {
    PartyWorld w;
    auto* select = w.Make<DoravazUzuroMemberSelectController>("Templates/Monster/DoravazUzuroMemberSelect");
    select->SetUIRoot(UIController::GetUICanvas()->transform(), UIController::GetUICanvas()->transform());
    select->SetSingleMemberSelectInfo(PlayerDataManager::Instance()->DuplicatePlayerInfo(), {11, 12, 0, 0}, 2,
                                      20, false, nullptr);
    select->Open(nullptr);
    w.Settle();
    for (auto _ : state) w.world->app->Step();
}
BENCHMARK(BM_MemberSelectionFrame)->Unit(benchmark::kMillisecond);

void BM_SkillRearrangementFrame(benchmark::State& state) {
    PartyWorld w;
    auto* rearrange = w.Make<MonsterSkillRearrangeController>("Templates/Monster/SkillRearrange");
    rearrange->Init(*w.player->monsterList[0], nullptr);
    rearrange->Open(nullptr);
    // The toggle handler is called directly, with no tap simulated, and before Settle, so the
    // frames right after the change stay out of the timing too.
    rearrange->OnSkillToggleChange(2, true);
    w.Settle();
    for (auto _ : state) w.world->app->Step();
}
BENCHMARK(BM_SkillRearrangementFrame)->Unit(benchmark::kMillisecond);

}  // namespace
