/*
 * Checks a gauge that is cut to a percentage and the area markers of the map. A gauge takes its
 * percent when frames run, and then shortens its rectangle and its texture part by the same
 * factor, so the picture is cropped and not squeezed. A marker picks its state in Init and
 * SetSelect and colours its material at once, without a frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "quest/select/MapAreaMarkerViewController.h"
#include "quest/select/UVGaugeView.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class MapMarkerAndGaugeTest : public EngineTest {};

// The three components sit on one game object that the engine owns, so the pointers are of no use
// once that object is destroyed.
struct Gauge {
    UVGaugeView* view;
    engine::RawImage* image;
    engine::RectTransform* rt;
};

// Size and texture part are set before a frame runs, because the view takes its full measure from
// the first layout it meets. The rectangle is 400 by 40 for both directions.
Gauge MakeGauge(bool vertical, engine::Rect uv) {
    GameObject* go = GameObject::Create("gauge");
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->sizeDelta = {400, 40};
    auto* image = go->AddComponent<engine::RawImage>();
    image->uvRect = uv;
    auto* view = go->AddComponent<UVGaugeView>();
    view->gaugeImage = image;
    view->vertical = vertical;
    return {view, image, rt};
}

TEST_F(MapMarkerAndGaugeTest, AGaugeShowsTheFirstPartOfItsTextureAtItsNaturalScale) {
    struct Case {
        const char* name;
        bool vertical;
        float percent;
        engine::Rect uvIn;
        float size;  // along the axis
        engine::Rect uvOut;
    };
    // Only the extent along the axis is scaled, and the low edge stays. A quarter gives 400 x 0.25
    // = 100 for the size and 0.8 x 0.25 = 0.2 for the texture width; the vertical half gives 40 x
    // 0.5 = 20 and 0.6 x 0.5 = 0.3.
    const Case cases[] = {
        {"a quarter across x 0.1..0.9",
         false,
         0.25f,
         {0.1f, 0.0f, 0.8f, 1.0f},
         100.0f,
         {0.1f, 0.0f, 0.2f, 1.0f}},
        {"full", false, 1.0f, {0.1f, 0.0f, 0.8f, 1.0f}, 400.0f, {0.1f, 0.0f, 0.8f, 1.0f}},
        {"empty keeps its low edge", false, 0.0f, {0.1f, 0.0f, 0.8f, 1.0f}, 0.0f, {0.1f, 0.0f, 0.0f, 1.0f}},
        {"half up a vertical one", true, 0.5f, {0.0f, 0.2f, 1.0f, 0.6f}, 20.0f, {0.0f, 0.2f, 1.0f, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gauge g = MakeGauge(c.vertical, c.uvIn);
        g.view->percent = c.percent;
        Frames(2);
        EXPECT_FLOAT_EQ(c.vertical ? g.rt->sizeDelta.y : g.rt->sizeDelta.x, c.size);
        // The other axis stays as laid out.
        EXPECT_FLOAT_EQ(c.vertical ? g.rt->sizeDelta.x : g.rt->sizeDelta.y, c.vertical ? 400.0f : 40.0f);
        EXPECT_NEAR(g.image->uvRect.x, c.uvOut.x, 1e-6f);
        EXPECT_NEAR(g.image->uvRect.y, c.uvOut.y, 1e-6f);
        EXPECT_NEAR(g.image->uvRect.width, c.uvOut.width, 1e-6f);
        EXPECT_NEAR(g.image->uvRect.height, c.uvOut.height, 1e-6f);
        engine::Object::Destroy(g.view->gameObject());
    }
}

// At a half the gauge is 200 wide and shows 0.4 of the texture. If the view measured from those
// values, going back to 1.0 would leave it there and not return it to 400 and 0.8.
TEST_F(MapMarkerAndGaugeTest, AGaugeThatShrinksAndGrowsAgainMeasuresFromItsFirstLayout) {
    Gauge g = MakeGauge(false, {0.1f, 0.0f, 0.8f, 1.0f});
    g.view->percent = 0.5f;
    Frames(2);
    g.view->percent = 1.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(g.rt->sizeDelta.x, 400.0f);
    EXPECT_NEAR(g.image->uvRect.width, 0.8f, 1e-6f);
}

TEST_F(MapMarkerAndGaugeTest, AMarkerColoursItsOwnMaterialByItsState) {
    auto shared = std::make_shared<engine::Material>();
    const engine::Color lock{0.3f, 0.3f, 0.3f, 1.0f}, open{1.0f, 1.0f, 1.0f, 1.0f},
        sel{1.0f, 0.8f, 0.2f, 1.0f};
    // Both markers start with the same material, so a marker that coloured it directly would
    // change the other one too. The colours are given in the order locked, open, selected.
    auto make = [&](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<engine::MeshRenderer>()->material = shared;
        auto* view = go->AddComponent<MapAreaMarkerView>();
        view->stateColor = {lock, open, sel};
        auto* marker = go->AddComponent<MapAreaMarkerViewController>();
        marker->areaMarkerView = view;
        return marker;
    };
    // Reads the material through the renderer on each call, since a marker may have put its own in
    // place of the shared one.
    auto color = [](MapAreaMarkerViewController* m) {
        return m->gameObject()->GetComponent<engine::MeshRenderer>()->material->color;
    };
    MapAreaMarkerViewController* a = make("a");
    MapAreaMarkerViewController* b = make("b");
    // The open field is left at its default, which has to mean a locked area.
    AreaMasterInfo closed;
    closed.areaID = 1;
    AreaMasterInfo opened;
    opened.areaID = 2;
    opened.open = true;

    a->Init(closed);
    b->Init(opened);
    EXPECT_EQ(a->CurrentState(), MapAreaMarkerViewController::State::Lock);
    EXPECT_EQ(color(a), lock);
    EXPECT_EQ(color(b), open);
    // A locked area stays locked when selected.
    a->SetSelect(true);
    EXPECT_EQ(color(a), lock);
    b->SetSelect(true);
    EXPECT_EQ(color(b), sel);
    b->SetSelect(false);
    EXPECT_EQ(color(b), open);
    EXPECT_EQ(b->GetAreaMasterInfo().areaID, 2);
    // The template's material is left as it was.
    EXPECT_EQ(shared->color, engine::Color::white);
}

}  // namespace
