// The gold shop's screen at 540 x 960 over 50 products: opening it (plates built from the stored
// list, one frame drawn) and a frame of the open screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchData.h"
#include "OffscreenWorld.h"
#include "app/CommonServices.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/core/GameObject.h"
#include "frame/ServiceRegistry.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "shop/ItemStoreUI.h"
#include "shop/ShopComponents.h"
#include "shop/ShopDataManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIController.h"

namespace {

constexpr int kProducts = 50;

struct ShopWorld {
    std::unique_ptr<OffscreenWorld> world;

    ShopWorld() {
        ServiceRegistry::ResetAllForTesting();
        world = std::make_unique<OffscreenWorld>(540, 960);
        InstallCommonServices();
        SetMastItemInfo(bench::ReadFile(bench::DevDataPath("master/Item.json")));
        SetMastMonsterInfo(bench::ReadFile(bench::DevDataPath("master/Monster.json")));
        RegisterShopComponents();
        BackBtnMgr::Initialize();
        PlayerDataManager::Instance()->SetPlayerInfo(std::make_shared<PlayerInfo>());
        PlayerDataManager::Instance()->SetPlayerGoldShopInfo(std::make_shared<RecordList<PlayerShopInfo>>());
        auto list = std::make_shared<RecordList<ShopMasterInfo>>();
        for (int i = 0; i < kProducts; ++i) {
            auto p = std::make_shared<ShopMasterInfo>();
            p->ID = i + 1;
            p->Enable = 1;
            p->Category = i % 5 == 4 ? 1 : 0;
            p->SyouhinID = p->Category == 1 ? 1 + i % 40 : 100001 + i % 9;
            p->Num = 1 + i % 3;
            p->Price = 100 + 10 * i;
            p->Limit = i % 4 == 0 ? 5 : -1;
            p->Week = 7;
            list->push_back(p);
        }
        ShopDataManager::Instance()->SetGoldShopProductList(list);
    }
    ~ShopWorld() {
        world.reset();
        ServiceRegistry::ResetAllForTesting();
    }
    ItemStoreUI* Make() {
        ItemStoreUI* ui = shop_ui::Make<ItemStoreUI>("Templates/Shop/ItemStoreUI",
                                                     UIController::GetUICanvas()->transform());
        ui->SetShopType(1);
        ui->SetWindowUI(UIController::GetMsgWinObject());
        return ui;
    }
};

void BM_OpenGoldShop50(benchmark::State& state) {
    ShopWorld w;
    for (auto _ : state) {
        ItemStoreUI* ui = w.Make();
        w.world->app->Step();  // the list view is made
        w.world->app->Step();  // the plates are built and drawn
        state.PauseTiming();
        engine::Object::Destroy(ui->gameObject());
        w.world->app->Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenGoldShop50)->Unit(benchmark::kMillisecond);

void BM_GoldShop50Frame(benchmark::State& state) {
    ShopWorld w;
    w.Make();
    for (int i = 0; i < 30; ++i) w.world->app->Step();
    for (auto _ : state) w.world->app->Step();
}
BENCHMARK(BM_GoldShop50Frame)->Unit(benchmark::kMillisecond);

}  // namespace
