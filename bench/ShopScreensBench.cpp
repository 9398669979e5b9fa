// The gold shop's screen at 540 x 960 over 50 products: opening it (plates built from the stored
// list, one frame drawn) and a frame of the open screen. Then a frame of every other shop screen
// at 540 x 960, each reached through the shop menu against the devserver with the demo lists.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "BenchData.h"
#include "OffscreenWorld.h"
#include "ServedWorld.h"
#include "app/CommonServices.h"
#include "data/CommonTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/VCMng.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "frame/ServiceRegistry.h"
#include "monster/MonsterDescriptionController.h"
#include "monster/MonsterMenuBGController.h"
#include "monster/MonsterMenuComponents.h"
#include "net/FileVerMgr.h"
#include "net/LoginMgr.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "net/master/GetMastPayServiceInfoResponse.h"
#include "shop/ItemExchangeController.h"
#include "shop/ItemShopListController.h"
#include "shop/ItemShopMng.h"
#include "shop/ItemStoreUI.h"
#include "shop/RingShopController.h"
#include "shop/ShopComponents.h"
#include "shop/ShopDataManager.h"
#include "shop/ShopMenuController.h"
#include "ui/BackBtnMgr.h"
#include "ui/MonsterDescriptionModelViewController.h"
#include "ui/UIController.h"

namespace {

// The benchmark names below spell out this 50, so they must change with it.
constexpr int kProducts = 50;

// The gold shop without a server: masters are read from the dev data, and the player and product
// list are made in memory.
struct ShopWorld {
    // A pointer rather than a plain member, so that the constructor can reset the services before
    // the world exists and the destructor can take the world down before resetting them again.
    std::unique_ptr<OffscreenWorld> world;

    ShopWorld() {
        ServiceRegistry::ResetAllForTesting();
        world = std::make_unique<OffscreenWorld>(540, 960);
        InstallCommonServices();
        SetMastItemInfo(bench::ReadFile(bench::DevDataPath("master/Item.json")));
        SetMastMonsterInfo(bench::ReadFile(bench::DevDataPath("master/Monster.json")));
        RegisterShopComponents();
        BackBtnMgr::Initialize();
        // A default player and an empty gold shop record, set before a screen is opened.
        PlayerDataManager::Instance()->SetPlayerInfo(std::make_shared<PlayerInfo>());
        PlayerDataManager::Instance()->SetPlayerGoldShopInfo(std::make_shared<RecordList<PlayerShopInfo>>());
        auto list = std::make_shared<RecordList<ShopMasterInfo>>();
        for (int i = 0; i < kProducts; ++i) {
            auto p = std::make_shared<ShopMasterInfo>();
            p->ID = i + 1;
            p->Enable = 1;
            // Every fifth product gets category 1 (i = 4, 9, ... 49), which makes 10 of them
            // against 40 of category 0.
            p->Category = i % 5 == 4 ? 1 : 0;
            // The two categories draw on separate ID ranges. Category 1 takes 1 + i % 40, so i = 4
            // gives 5 and i = 44 gives 5 again; category 0 cycles through 100001 to 100009. The
            // IDs repeat, but p->ID stays unique from 1 to 50.
            p->SyouhinID = p->Category == 1 ? 1 + i % 40 : 100001 + i % 9;
            p->Num = 1 + i % 3;
            p->Price = 100 + 10 * i;
            // Products 0, 4, ... 48, thirteen in all, have a limit of 5 and the rest -1, so the
            // list mixes both kinds of plate.
            p->Limit = i % 4 == 0 ? 5 : -1;
            p->Week = 7;
            list->push_back(p);
        }
        ShopDataManager::Instance()->SetGoldShopProductList(list);
    }
    ~ShopWorld() {
        // The world goes first, while the services it was running with are still registered.
        world.reset();
        ServiceRegistry::ResetAllForTesting();
    }
    // Needs the product list stored by the constructor. The shop type and message window are set
    // before the caller steps a frame, because the view and its plates are made during the
    // following steps. The caller removes the screen by destroying its game object.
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
        // Closing is kept off the clock. The step after Destroy lets the old screen go before the
        // next one opens, so iterations don't stack screens on the canvas.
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
    // Runs the opening frames off the clock, so the loop sees only a screen that is already built.
    for (int i = 0; i < 30; ++i) w.world->app->Step();
    for (auto _ : state) w.world->app->Step();
}
BENCHMARK(BM_GoldShop50Frame)->Unit(benchmark::kMillisecond);

// The shop menu of a logged-in demo player, made as the home hub makes it.
struct ServedShop : bench::ServedWorld {
    engine::Ref<ShopMenuController> menu;

    // The order matters: masters come before the login, the login before the scene change, and the
    // components are registered before the templates that use them are instantiated. The
    // constructor returns with the selection screen up, or aborts the program.
    ServedShop() : ServedWorld(true, 540, 960, engine::Graphics::eBackend::Offscreen) {
        app->Scenes().Register("Empty", nullptr);
        app->Start("Boot");
        SetMastItemInfo(bench::ReadFile(bench::DevDataPath("master/Item.json")));
        SetMastMonsterInfo(bench::ReadFile(bench::DevDataPath("master/Monster.json")));
        SetMastPayServiceInfo(bench::ReadFile(bench::DevDataPath("master/PayService.json")));
        LogIn();
        // Boot is left before the menu is made, so its own progress cannot replace the scene under
        // the menu.
        app->Scenes().LoadScene("Empty");
        app->Step();
        InstallCommonServices();
        RegisterShopComponents();
        RegisterMonsterMenuComponents();
        engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
        app->Step();
        // Sent only after the VCMng object exists and has had a frame; the wait at the end of the
        // constructor collects the answer.
        VCMng::ReqStone();
        engine::Transform* canvas = UIController::GetUICanvas()->transform();
        engine::GameObject* header = engine::Template::Instantiate("Templates/UI/MonsterMenuBG", canvas);
        ShopMenuController* m = shop_ui::Make<ShopMenuController>("Templates/Shop/ShopMenu", canvas);
        // A header template that fails to instantiate is tolerated: the menu is then given a null
        // controller.
        m->menuHeaderController = header ? header->GetComponent<MonsterMenuBGController>() : nullptr;
        // Empty callbacks take the place of the home hub, which is not running here. They are set
        // before OpenSelect.
        m->requestClose = [] {};
        m->setBottomMenuVisible = [](bool) {};
        m->OpenSelect();
        menu = m;
        // Waiting for the balance answer as well as the selection screen keeps that request out of
        // the frames measured later.
        if (!StepUntil([this] { return menu->GetSelect() && VCMng::CheckEnd_ReqStone(); })) std::abort();
    }
    // Both a readiness test and an accessor: null until the store exists, has at least one plate
    // and reports IsBuy. Callers may therefore use Plate(0) on a non-null result.
    static ItemStoreUI* Store() {
        ItemStoreUI* store = ItemShopMng::GetStoreUIInst();
        return store && store->PlateCount() > 0 && store->IsBuy() ? store : nullptr;
    }
    // Presses the menu's button for the type, then steps frames until `ready` holds; false means a
    // minute passed without it. StepUntil asks `ready` before the first frame, so the condition
    // must not already hold on the menu itself.
    bool Enter(ShopMenuController::eType type, const std::function<bool()>& ready) {
        menu->OnSelectButtonClick(static_cast<int>(type));
        return StepUntil(ready);
    }
};

// Frames of a screen once `reach` has brought it up and its animations have settled.
void ShopScreenFrame(benchmark::State& state, const std::function<bool(ServedShop&)>& reach) {
    // A new world for each call. The library may call a benchmark function several times while
    // choosing its iteration count, and the login and navigation are then repeated, outside the
    // timed loop.
    ServedShop shop;
    if (!reach(shop)) return state.SkipWithError("the screen never came up");
    for (int i = 0; i < 30; ++i) shop.app->Step();
    for (auto _ : state) shop.app->Step();
}

void BM_ShopMenuFrame(benchmark::State& state) {
    // Nothing to reach: the ServedShop constructor has already waited for the selection screen.
    ShopScreenFrame(state, [](ServedShop&) { return true; });
}
BENCHMARK(BM_ShopMenuFrame)->Unit(benchmark::kMillisecond);

void BM_StoneShopFrame(benchmark::State& state) {
    ShopScreenFrame(state, [](ServedShop& s) {
        return s.Enter(ShopMenuController::eType::Stone, [] { return ServedShop::Store() != nullptr; });
    });
}
BENCHMARK(BM_StoneShopFrame)->Unit(benchmark::kMillisecond);

void BM_MultiBuyWindowFrame(benchmark::State& state) {
    ShopScreenFrame(state, [](ServedShop& s) {
        if (!s.Enter(ShopMenuController::eType::Gold, [] { return ServedShop::Store() != nullptr; }))
            return false;
        // Not null, since Enter has just seen the same test succeed and no frame has run since.
        ItemStoreUI* store = ServedShop::Store();
        // Acts on the first plate with that plate's own store information, as its button would;
        // the window appears some frames later, hence the wait.
        store->OnButtonClick_Action(0, store->Plate(0)->GetItemStoreInfo());
        return s.StepUntil([store] { return store->MultiBuyWindow() != nullptr; });
    });
}
BENCHMARK(BM_MultiBuyWindowFrame)->Unit(benchmark::kMillisecond);

// Null until the ring shop exists and has reached SelectState, so a click is not sent while it is
// still starting up.
RingShopController* RingAtRest(ServedShop& s) {
    RingShopController* ring = s.menu->GetRingShop();
    return ring && ring->IsState<&RingShopController::SelectState>() ? ring : nullptr;
}

void BM_RingShopFrame(benchmark::State& state) {
    ShopScreenFrame(state, [](ServedShop& s) {
        return s.Enter(ShopMenuController::eType::Ring, [&s] { return RingAtRest(s) != nullptr; });
    });
}
BENCHMARK(BM_RingShopFrame)->Unit(benchmark::kMillisecond);

void BM_RingModelViewFrame(benchmark::State& state) {
    ShopScreenFrame(state, [](ServedShop& s) {
        if (!s.Enter(ShopMenuController::eType::Ring, [&s] { return RingAtRest(s) != nullptr; }))
            return false;
        RingShopController* ring = RingAtRest(s);
        ring->Plate(2)->OnDescButtonClick();  // the demo's monster product
        // The view, its loaded model and the description arrive separately. Waiting for all three
        // keeps loading out of the measured frames, and the view is tested first because it may
        // still be null.
        return s.StepUntil([ring] {
            return ring->MonsterModelView() && ring->MonsterModelView()->IsModelLoaded() &&
                   ring->MonsterDescription();
        });
    });
}
BENCHMARK(BM_RingModelViewFrame)->Unit(benchmark::kMillisecond);

// The same pattern as RingAtRest: the exchange screen is handed out only once it is in SelectState
// and can take a click.
ItemExchangeController* ExchangeAtRest(ServedShop& s) {
    ItemExchangeController* exchange = s.menu->GetItemExchange();
    return exchange && exchange->IsState<&ItemExchangeController::SelectState>() ? exchange : nullptr;
}

void BM_ItemExchangeFrame(benchmark::State& state) {
    ShopScreenFrame(state, [](ServedShop& s) {
        return s.Enter(ShopMenuController::eType::ItemExchange,
                       [&s] { return ExchangeAtRest(s) != nullptr; });
    });
}
BENCHMARK(BM_ItemExchangeFrame)->Unit(benchmark::kMillisecond);

void BM_ExchangeWindowFrame(benchmark::State& state) {
    ShopScreenFrame(state, [](ServedShop& s) {
        if (!s.Enter(ShopMenuController::eType::ItemExchange, [&s] { return ExchangeAtRest(s) != nullptr; }))
            return false;
        ItemExchangeController* exchange = ExchangeAtRest(s);
        // Opens the window from the first plate; the click only starts it, so the wait below
        // decides when the screen counts as reached.
        exchange->Plate(0)->OnSelectButtonClick();
        return s.StepUntil([exchange] { return exchange->Window() != nullptr; });
    });
}
BENCHMARK(BM_ExchangeWindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace
