// Offscreen drawing of a full screen of widgets, a cached text line, and template instantiation.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "OffscreenWorld.h"
#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
using World = OffscreenWorld;

// Pins the rect to its parent's top left corner: anchors and pivot are all {0, 1}, and y is
// negated because it grows upwards here. Callers therefore give x and y as distances right and
// down from that corner, so Place(label, 8, 8, 184, 68) leaves a margin of 8 on all sides of a 200
// x 84 cell.
RectTransform* Place(GameObject* go, float x, float y, float w, float h) {
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->anchoredPosition = {x, -y};
    rt->sizeDelta = {w, h};
    return rt;
}

// 100 cells of the 1080 x 1920 layout, each a panel and a label: 200 widgets with text.
void BuildScreen() {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    auto* bg = GameObject::Create("bg", canvas->transform());
    auto* rt = bg->AddComponent<RectTransform>();
    // Anchors spread over the whole parent with a zero sizeDelta make the background exactly as
    // large as the canvas, whatever the window size.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    bg->AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.2f, 1);
    for (int i = 0; i < 100; ++i) {
        // Five columns 210 apart and twenty rows 94 apart, the integer division i / 5 giving the
        // row. The last cell, i = 99, is in column 4 and row 19, at x = 860 and y = 1806, so its
        // panel ends at 1060 and 1890, inside the layout.
        float x = 20.0f + static_cast<float>(i % 5) * 210.0f, y = 20.0f + static_cast<float>(i / 5) * 94.0f;
        auto* cell = GameObject::Create(std::string("cell").append(std::to_string(i)), canvas->transform());
        Place(cell, x, y, 200, 84);
        cell->AddComponent<Image>()->color = Color(0.8f, 0.85f, 1.0f, 1);
        auto* label = GameObject::Create("label", cell->transform());
        Place(label, 8, 8, 184, 68);
        auto* t = label->AddComponent<Text>();
        // The index makes the hundred strings differ, so no label can share the cached line of
        // another.
        t->text = std::string("項目").append(std::to_string(i)).append(" ステータス");
        t->fontSize = 32;
        t->color = Color::black;
    }
}

void BM_FullScreenOf200Widgets(benchmark::State& state) {
    World world(FrameWidth(state), FrameHeight(state));
    BuildScreen();
    world.app->Step();  // lays out and fills the text cache
    // Only drawing is timed: no application step runs in the loop, so the widgets stay as the one
    // step above left them.
    for (auto _ : state) world.presentation->Render().Render();
    LabelSize(state);
}
BENCHMARK(BM_FullScreenOf200Widgets)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

void BM_CachedTextLine(benchmark::State& state) {
    World world(540, 960);
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* label = GameObject::Create("label", canvas->transform());
    Place(label, 10, 10, 500, 60);
    auto* text = label->AddComponent<Text>();
    text->text = "本日のメンテナンスは終了しました";
    text->fontSize = 32;
    world.app->Step();
    UIDrawContext ctx;
    ctx.graphics = &world.presentation->GetGraphics();
    ctx.renderer = ctx.graphics->Renderer();
    // Matches the height the world was opened with.
    ctx.targetHeight = 960;
    // The canvas scale of the layout: 0.5 at the 540 x 960 window, 1 at 1080 x 1920.
    ctx.scale = static_cast<float>(state.range(0)) / 100.0f;
    // The matrix carries the same scale as the context, so the two must change together.
    Matrix4x4 m = Matrix4x4::TRS({100, 800, 0}, Quaternion::identity, Vector3(ctx.scale, ctx.scale, 1));
    // Place has given the label a RectTransform, which the cast relies on, as its result is used
    // unchecked.
    Rect r = dynamic_cast<RectTransform*>(label->transform())->rect();
    // Read after the step and before the loop, so misses from the set-up don't count. One further
    // miss is accepted, for the first draw at this scale; a second means the loop was not
    // measuring a cached line.
    uint64_t misses = Font::CacheMisses();
    for (auto _ : state) text->Draw(ctx, m, r);
    if (Font::CacheMisses() > misses + 1) state.SkipWithError("the line was not cached");
    // The label shows the font size after scaling: argument 50 gives 32 * 0.5 = 16 px, argument
    // 100 gives 32 px.
    state.SetLabel(std::string("16 characters at ")
                       .append(std::to_string(static_cast<int>(32 * ctx.scale)))
                       .append(" px"));
}
BENCHMARK(BM_CachedTextLine)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTemplateOf50Objects(benchmark::State& state) {
    World world(64, 64);
    // A root with 7 rows of 7 children, each child with a rect, an image and a label.
    JsonNode root = {{"name", "Screen"}, {"components", JsonNode::array({{{"component", "RectTransform"}}})}};
    JsonNode rows = JsonNode::array();
    for (int r = 0; r < 7; ++r) {
        JsonNode cells = JsonNode::array();
        // Six cells in each of seven rows make 42, and with the 7 rows and the root that is the 50
        // objects of the benchmark's name.
        for (int c = 0; c < 6; ++c)
            cells.push_back(
                {{"name", std::string("cell").append(std::to_string(c))},
                 {"components", JsonNode::array({{{"component", "RectTransform"}, {"sizeDelta", {100, 50}}},
                                                 {{"component", "Image"}, {"color", "#ff8080"}},
                                                 {{"component", "Button"}}})}});
        rows.push_back({{"name", std::string("row").append(std::to_string(r))},
                        {"components", JsonNode::array({{{"component", "RectTransform"}}})},
                        {"children", cells}});
    }
    root["children"] = rows;
    // Held here for the whole run, since every copy is made from it. Being declared after the
    // world, it is destroyed before the world is.
    std::unique_ptr<GameObject> prefab(Template::FromJson(root));
    std::vector<Transform*> transforms;
    prefab->GetComponentsInChildren(transforms, true);
    const size_t count = transforms.size();
    for (auto _ : state) {
        GameObject* copy = GameObject::Instantiate(*prefab);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        // Destroyed at once, as no frame is stepped in this loop, and with the clock stopped, so
        // copies neither pile up nor add their destruction to the result.
        Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(count);
    // A rate counter is divided by the measured time, so this reports whole template copies per
    // second, not objects.
    state.counters["per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InstantiateTemplateOf50Objects)->Unit(benchmark::kMicrosecond);
}  // namespace
