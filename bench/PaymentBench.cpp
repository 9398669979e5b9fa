// The real-money store's purchase road against the devserver on loopback with the store stand-in:
// the frames from the buy tap on a product plate to the credited balance, with frames paced at
// 30 per second as on a phone; and the devserver's purchase start and receipt validation round
// trips on their own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "LoggedInGame.h"
#include "app/CommonServices.h"
#include "data/VCMng.h"
#include "engine/core/FrameIdle.h"
#include "engine/device/StoreBilling.h"
#include "engine/ui/Selectable.h"
#include "net/FileVerMgr.h"
#include "net/NetworkMgr.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "net/master/GetMastPayServiceInfoResponse.h"
#include "payment/BirthdayTransactionManager.h"
#include "payment/PaymentForms.h"
#include "payment/PaymentManager.h"
#include "payment/PaymentWWW.h"
#include "shop/RStoreMng.h"
#include "shop/RealStoreItemUI.h"
#include "shop/RealStoreUI.h"
#include "support/StoreStandIn.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UISetupObject.h"

namespace {

using Store = engine::StoreBilling;
constexpr const char* kProduct = "com.tevrin.paymenttest.item2";  // 5 stones

// Logged in with a birthday registered and the store stand-in fresh.
bool OpenPaymentGame(bench::LoggedInGame& game, bool withScreens) {
    if (withScreens) {
        if (!game.Open({"--seed", "1"},
                       {{"Monster", SetMastMonsterInfo},
                        {"Item", SetMastItemInfo},
                        {"PayService", SetMastPayServiceInfo}},
                       true))
            return false;
    } else if (!game.Open({"--seed", "1"})) {
        return false;
    }
    // The boot scene would move on to the title after its seconds of real time, whose flow logs
    // in anew; the bench waits in a scene of its own instead.
    game.app->Scenes().Register("PaymentBench", nullptr);
    game.app->Scenes().LoadScene("PaymentBench");
    game.app->Step();
    PrepareStoreStandIn(game.server.DataDir());
    bool registered = false;
    BirthdayTransactionManager::Instance().Set(199805, 0, [&](const BaseResponse&) { registered = true; });
    return game.StepUntil([&] { return registered; });
}

// One post of the purchase's own request, stepped until answered; the answer's text or none.
std::optional<std::string> Post(bench::LoggedInGame& game, const std::string& url, engine::HttpForm form) {
    PaymentWWW www(url, std::move(form));
    const bool ended = game.StepUntil([&] {
        www.Update();
        return www.IsEnd();
    });
    if (!ended || www.IsError()) return std::nullopt;
    return www.GetText();
}

std::optional<std::string> StartPurchase(bench::LoggedInGame& game) {
    auto text = Post(game, RStoreMng::GetStartURL(),
                     payment_forms::StartForm(NetworkMgr::GetUserID(), kProduct, 500.0f));
    if (!text) return std::nullopt;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || json.value("result", -1) != 0 || !json.contains("tid")) return std::nullopt;
    return json["tid"].get<std::string>();
}

void BM_StartPurchaseRoundTrip(benchmark::State& state) {
    bench::LoggedInGame game;
    if (!OpenPaymentGame(game, false)) {
        state.SkipWithError("devserver, login or birthday failed");
        return;
    }
    for (auto _ : state)
        if (!StartPurchase(game)) {
            state.SkipWithError("start refused");
            break;
        }
}
BENCHMARK(BM_StartPurchaseRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

// Each validation is of a new purchase: started and charged outside the timing, then posted and
// timed, then consumed outside the timing.
void BM_ValidateReceiptRoundTrip(benchmark::State& state) {
    bench::LoggedInGame game;
    if (!OpenPaymentGame(game, false)) {
        state.SkipWithError("devserver, login or birthday failed");
        return;
    }
    Store& store = Store::Default();
    std::optional<Store::Purchase> charged;
    bool consumed = false;
    Store::Listener listener;
    listener.purchaseSucceeded = [&](const Store::Purchase& p) { charged = p; };
    listener.consumeSucceeded = [&](const Store::Purchase&) { consumed = true; };
    store.SetListener(&listener);
    auto stepStore = [&](const std::function<bool()>& done) {
        return game.StepUntil([&] {
            store.Deliver();
            return done();
        });
    };
    for (auto _ : state) {
        state.PauseTiming();
        const auto tid = StartPurchase(game);
        charged.reset();
        store.PurchaseProduct(kProduct);
        if (!tid || !stepStore([&] { return charged.has_value(); })) {
            state.SkipWithError("start or charge failed");
            break;
        }
        engine::HttpForm form;
        form.AddField("PlatformID", static_cast<std::int64_t>(2));
        form.AddField("TID", *tid);
        form.AddField("Data", charged->originalJson);
        form.AddField("Option", nlohmann::json{{"signature", charged->signature}}.dump());
        payment_forms::AddSessionFields(form);
        state.ResumeTiming();
        const auto answer = Post(game, RStoreMng::GetReceiptURL(), std::move(form));
        state.PauseTiming();
        const auto json = answer ? nlohmann::json::parse(*answer, nullptr, false) : nlohmann::json();
        if (!json.is_object() || json.value("result", -1) != 0) {
            state.SkipWithError("receipt refused");
            break;
        }
        consumed = false;
        store.Consume(kProduct);
        stepStore([&] { return consumed; });
        state.ResumeTiming();
    }
    store.SetListener(nullptr);
}
BENCHMARK(BM_ValidateReceiptRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

// The buy tap's click (the frame the tap's release lands in is frame 0) and the frames, each
// lasting 1/30 s, until the hub's balance shows the new stones.
void BM_BuyTapToCreditedBalanceFrames(benchmark::State& state) {
    bench::LoggedInGame game;
    if (!OpenPaymentGame(game, true)) {
        state.SkipWithError("devserver, login or birthday failed");
        return;
    }
    InstallCommonServices();
    FileVerMgr::Initialize(1);
    game.StepUntil([] { return FileVerMgr::isReady(); });
    engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
    engine::GameObject::Create("PaymentManager")->AddComponent<PaymentManager>();
    engine::GameObject::Create("RStoreMng")->AddComponent<RStoreMng>();
    RStoreMng::GetProductIDList();
    game.StepUntil(
        [] { return RStoreMng::ChecKEnd_GetProductIDList() && PaymentManager::IsProductListEnd(); });
    VCMng::ReqStone();
    game.StepUntil([] { return VCMng::CheckEnd_ReqStone(); });
    RStoreMng::On(nullptr, nullptr, nullptr);
    auto screen = [] { return RStoreMng::Instance()->StoreUI(); };
    auto idle = [&] {
        return screen() && screen()->State() == RealStoreUI::EState::BUYWAIT && screen()->RestoreOK();
    };
    if (!game.StepUntil(idle)) {
        state.SkipWithError("the store never opened");
        return;
    }
    // The screen lays out new plates after every purchase: the product's plate is looked up anew.
    auto plateOf = [&]() -> RealStoreItemUI* {
        for (size_t i = 0; i < screen()->PlateCount(); ++i)
            if (screen()->Plate(i)->GetRealStoreInfo().mPayData.productid == kProduct)
                return screen()->Plate(i);
        return nullptr;
    };
    auto* box = UIController::GetMsgWinObject()->GetComponent<UICommonMessageWindow>();
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::microseconds(1000000 / 30);
    double frames = 0, worst = 0;
    for (auto _ : state) {
        RealStoreItemUI* plate = plateOf();
        if (!plate) {
            state.SkipWithError("no plate of the product");
            break;
        }
        const int target = VCMng::GetStoneNum() + 5;
        plate->button->onClick.Invoke();
        int n = 0;
        auto next = Clock::now();
        while (!(VCMng::CheckEnd_ReqStone() && VCMng::GetStoneNum() == target) && n < 600) {
            next += frame;
            engine::IdleUntil(next);  // the frame loop's pause, as Application::Run takes it
            game.app->Step();
            ++n;
        }
        if (n >= 600) {
            state.SkipWithError("the balance never showed the stones");
            break;
        }
        frames += n;
        worst = std::max(worst, static_cast<double>(n));
        state.PauseTiming();
        // The thanks dialog's button, then the screen is ready for the next tap.
        game.StepUntil([&] { return box->IsOpen(); });
        if (engine::GameObject* win = box->Windows().back().object.Get())
            if (auto* setup = win->GetComponent<UISetupObject>())
                if (engine::GameObject* layout = setup->UIObject())
                    if (engine::Transform* ok = layout->transform()->Find("dummy/btn_ok/btn_00/btn"))
                        if (auto* b = ok->gameObject()->GetComponent<engine::Button>()) b->onClick.Invoke();
        if (!game.StepUntil(idle, 3000)) {
            state.SkipWithError("the store did not return to its list");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["worst_frames"] = worst;
    RStoreMng::Close();
}
BENCHMARK(BM_BuyTapToCreditedBalanceFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
