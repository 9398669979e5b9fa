// Opening the common message window: the window and its layout instantiated from their templates,
// then the first frame drawn offscreen at 540 x 960 and 1080 x 1920. And a list window of 1,000 entries kept
// scrolling: one frame (update, ring refill, render) at both sizes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "OffscreenWorld.h"
#include "app/CommonServices.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Presentation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ScrollRectRingBuffer.h"
#include "ui/UICommonListWindow.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

using namespace engine;

namespace {

using World = OffscreenWorld;

// The same frame with the UI root only: what every frame costs before any window.
void BM_EmptyUIFrame(benchmark::State& state) {
    World world(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    GameObject::Create("UIController")->AddComponent<UIController>();
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_EmptyUIFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

void BM_OpenMessageWindow(benchmark::State& state) {
    World world(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    GameObject::Create("UIController")->AddComponent<UIController>();
    auto* win = UIController::GetMsgWinObject()->GetComponent<UICommonMessageWindow>();
    for (auto _ : state) {
        win->Open_OK("通信に失敗しました。\n電波の良い場所で再度お試しください。",
                     UICommonMessageWindow::Size::LINE4, nullptr);
        world.app->Step();
        state.PauseTiming();
        win->Close();
        for (int i = 0; i < 10; ++i) world.app->Step();  // the closing fade, then the destroy
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMessageWindow)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

// The same through the run's UI root: its canvas drawn by the UI camera.
void BM_OpenMessageWindowUIRoot(benchmark::State& state) {
    World world(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    InstallCommonServices();
    auto* win = UIController::GetMsgWinObject()->GetComponent<UICommonMessageWindow>();
    for (auto _ : state) {
        win->Open_OK("通信に失敗しました。\n電波の良い場所で再度お試しください。",
                     UICommonMessageWindow::Size::LINE4, nullptr);
        world.app->Step();
        state.PauseTiming();
        win->Close();
        for (int i = 0; i < 10; ++i) world.app->Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMessageWindowUIRoot)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

// Frames with the window standing open: what its drawing costs once it is up.
void BM_MessageWindowOpenFrame(benchmark::State& state) {
    World world(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    GameObject::Create("UIController")->AddComponent<UIController>();
    auto* win = UIController::GetMsgWinObject()->GetComponent<UICommonMessageWindow>();
    win->Open_OK("通信に失敗しました。\n電波の良い場所で再度お試しください。",
                 UICommonMessageWindow::Size::LINE4, nullptr);
    for (int i = 0; i < 12; ++i) world.app->Step();
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_MessageWindowOpenFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

// The instantiation half alone (no frame), to see where an open spends its time.
void BM_OpenMessageWindowNoFrame(benchmark::State& state) {
    World world(540, 960);
    GameObject::Create("UIController")->AddComponent<UIController>();
    auto* win = UIController::GetMsgWinObject()->GetComponent<UICommonMessageWindow>();
    for (auto _ : state) {
        win->Open_OK("通信に失敗しました。\n電波の良い場所で再度お試しください。",
                     UICommonMessageWindow::Size::LINE4, nullptr);
        state.PauseTiming();
        win->Close();
        for (int i = 0; i < 10; ++i) world.app->Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMessageWindowNoFrame)->Unit(benchmark::kMillisecond);

void BM_ScrollListWindow1000(benchmark::State& state) {
    World world(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    GameObject::Create("UIController")->AddComponent<UIController>();
    auto* window = GameObject::Create("list", UIController::GetUICanvas()->transform())
                       ->AddComponent<UICommonListWindow>();
    window->Inits(
        "アイテム", "Templates/UI/CommonListRow", {"果物", "野菜", "きのこ"}, {1000, 0, 0},
        {nullptr, nullptr, nullptr}, nullptr,
        [](int, int row, GameObject* obj) {
            obj->transform()->Find("list/Text_01")->gameObject()->GetComponent<Text>()->text =
                "りんご " + std::to_string(row + 1);
        },
        nullptr, nullptr, "");
    for (int i = 0; i < 10; ++i) world.app->Step();
    auto* content = dynamic_cast<RectTransform*>(window->List(0)->transform()->Find("mask/list"));
    auto* ring = window->List(0)->GetComponent<ScrollRectRingBuffer>();
    float y = 0.0f;
    for (auto _ : state) {
        y += 37.0f;  // a bit over a fifth of a row per frame
        if (y > 200.0f * 995.0f) y = 0.0f;
        content->anchoredPosition.y = y;
        ring->UpdateTopIndex();
        world.app->Step();
    }
}
BENCHMARK(BM_ScrollListWindow1000)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

}  // namespace
