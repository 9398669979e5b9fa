/*
 * Checks the quest camera and the screen fader against numbers worked out by hand. The tests pass
 * elapsed seconds straight to UpdatePosition and Exec, so no frame has to run and results can be
 * compared to within rounding. Camera tests read back the engine Camera on the same object to see
 * what QuestCamera did to it. The fader test borrows the camera fixture for its engine setup
 * alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "quest/runtime/QuestCamera.h"
#include "quest/runtime/QuestFader.h"
#include "support/EngineTest.h"

namespace {

class QuestCameraTest : public EngineTest {
protected:
    // The screen size is set through a static call, so the size the last case chose is put back
    // before the base teardown.
    void TearDown() override {
        engine::Screen::SetSize(1080, 1920);
        EngineTest::TearDown();
    }
    // Both components sit on one object, so m_Camera shows what QuestCamera changes. A further
    // call replaces the pointer with the newest camera.
    QuestCamera* MakeCamera() {
        auto* go = engine::GameObject::Create("QuestCamera");
        m_Camera = go->AddComponent<engine::Camera>();
        return go->AddComponent<QuestCamera>();
    }
    engine::Camera* m_Camera = nullptr;
};

}  // namespace

TEST_F(QuestCameraTest, InitLooksStraightDownWithItsViewport) {
    struct Case {
        int w, h;
        float height;
    };
    // 1080 / 1920 and 540 / 960 both give 0.5625, width over height. 1200 / 1600 would be 0.75,
    // yet 0.6 is expected, so the plain ratio does not hold there.
    for (const Case& c : {Case{1080, 1920, 0.5625f}, Case{540, 960, 0.5625f}, Case{1200, 1600, 0.6f}}) {
        SCOPED_TRACE(c.w);
        engine::Screen::SetSize(c.w, c.h);
        QuestCamera* cam = MakeCamera();
        cam->Init({3, 0, 4}, 0.2f);
        EXPECT_FLOAT_EQ(m_Camera->rect.height, c.height);
        EXPECT_FLOAT_EQ(m_Camera->rect.width, 1.0f);
        EXPECT_FLOAT_EQ(m_Camera->orthographicSize, 5.0f);
        const engine::Vector3 p = cam->transform()->position();
        EXPECT_FLOAT_EQ(p.y, 64.0f);
        EXPECT_FLOAT_EQ(p.x, 3.0f);
        // Down the view, and world +z is the top of the picture.
        const engine::Vector3 forward = cam->transform()->rotation() * engine::Vector3::forward;
        const engine::Vector3 up = cam->transform()->rotation() * engine::Vector3::up;
        EXPECT_NEAR(forward.y, -1.0f, 1e-5f);
        EXPECT_NEAR(up.z, 1.0f, 1e-5f);
        // The point lies 2 units in +z from the focus (3, 0, 4), so it must appear above the
        // middle, 0.5.
        const engine::Vector3 top = m_Camera->WorldToViewportPoint({3, 0, 6});
        EXPECT_GT(top.y, 0.5f);
    }
}

// The rate steps 0.01 toward the asked one; the remaining distance shrinks by (1 - rate) per
// sixtieth of a second, whatever the frame time.
TEST_F(QuestCameraTest, EasingIsFrameRateIndependent) {
    QuestCamera* cam = MakeCamera();
    cam->Init({0, 0, 0}, 0.2f);
    cam->SetPosition({10, 0, 0});
    // 1/30 s is two sixtieths: 0.8 x 0.8 = 0.64 of the way remains, so x becomes 3.6.
    cam->UpdatePosition(0.2f, 1.0f / 30.0f);
    EXPECT_NEAR(cam->transform()->position().x, 10.0f * (1.0f - std::pow(0.8f, 2.0f)), 1e-4f);

    cam->SetUpdateRate(0.0f);
    const float before = cam->transform()->position().x;
    cam->UpdatePosition(0.2f, 1.0f / 60.0f);
    EXPECT_NEAR(cam->GetRate(), 0.01f, 1e-6f);
    EXPECT_NEAR(cam->transform()->position().x, before + (10.0f - before) * 0.01f, 1e-4f);
    // Thirty more steps of 0.01 would pass 0.2; the rate has to stop at the asked value.
    for (int i = 0; i < 30; ++i) cam->UpdatePosition(0.2f, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(cam->GetRate(), 0.2f);

    cam->Pause(true);
    const engine::Vector3 held = cam->transform()->position();
    cam->UpdatePosition(0.2f, 1.0f);
    EXPECT_EQ(cam->transform()->position().x, held.x);
}

TEST_F(QuestCameraTest, RadarZoomAndEllipse) {
    engine::Screen::SetSize(1080, 1920);
    QuestCamera* cam = MakeCamera();
    cam->Init({0, 0, 0}, 1.0f);
    cam->SetOffsetY(2.0f);
    // The size is 5 x (1 + offset) with the offset held to 0..1: 2 counts as 1 and gives 10, -1
    // counts as 0 and gives 5, 0.5 gives 7.5.
    EXPECT_FLOAT_EQ(cam->GetWantedOrthoSize(), 10.0f);
    cam->SetOffsetY(-1.0f);
    EXPECT_FLOAT_EQ(cam->GetWantedOrthoSize(), 5.0f);
    cam->SetOffsetY(0.5f);
    cam->UpdatePosition(1.0f, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(m_Camera->orthographicSize, 7.5f);
    EXPECT_FLOAT_EQ(cam->GetCameraOrthoSizeRate(), 0.5f);

    // 1080 x 1920 with viewport height 0.5625: the aspect is 1, the radar a circle of 10.
    const engine::Vector2 range = cam->GetRadarRange();
    EXPECT_NEAR(range.x, 10.0f, 1e-4f);
    // The inside test is tighter than the range itself: along y the limit falls between 9.4 and
    // 9.5.
    EXPECT_FALSE(cam->IsInRadarRange({10.0f, 0.0f}));
    EXPECT_TRUE(cam->IsInRadarRange({0.0f, 9.4f}));
    EXPECT_FALSE(cam->IsInRadarRange({0.0f, 9.5f}));
    struct Case {
        engine::Vector2 d, p;
    };
    const float r = 10.0f / std::sqrt(2.0f);
    // A direction shorter than 1 keeps its share of the radius, (0.5, 0) to (5, 0). Longer ones
    // end on the edge: (1, 1) and (2, -2) both lie 10 from the centre, about 7.07 on each axis.
    for (const Case& c : {Case{{0, -1}, {0, -10}}, Case{{0.5f, 0}, {5, 0}}, Case{{1, 1}, {r, r}},
                          Case{{-1, -1}, {-r, -r}}, Case{{2, -2}, {r, -r}}}) {
        const engine::Vector2 p = cam->GetRadarBoundaryPositionOfDirection(c.d);
        EXPECT_NEAR(p.x, c.p.x, 1e-4f);
        EXPECT_NEAR(p.y, c.p.y, 1e-4f);
    }
}

namespace {

QuestFader* MakeFader() {
    auto* go = engine::GameObject::Create("Fader");
    go->AddComponent<engine::Image>()->color = {0.2f, 0.4f, 0.6f, 1.0f};
    return go->AddComponent<QuestFader>();
}

}  // namespace

// Progress is the square of the elapsed time over the length: a fade of 0.25 lasts 0.5 s; Exec
// answers true only on the call after the fade ended.
TEST_F(QuestCameraTest, FaderRunsOnTheSquareOfItsTime) {
    QuestFader* fader = MakeFader();
    EXPECT_EQ(fader->GetAlpha(), 0.0f);
    EXPECT_TRUE(fader->IsEnd());

    // The alpha given here is ignored: In starts from 1, not 0.3, and the later colour change
    // leaves the running fade's alpha alone.
    fader->SetColor({0.2f, 0.4f, 0.6f, 0.3f});
    fader->In(0.25f);
    EXPECT_EQ(fader->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(fader->GetColor().g, 0.4f);
    EXPECT_FALSE(fader->Exec(0.25f));
    EXPECT_FLOAT_EQ(fader->GetAlpha(), 0.75f);
    fader->SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    // 0.45 s in all: 0.2025 / 0.25 = 0.81 done, leaving alpha 0.19. The next 0.1 s gives 1.21,
    // past the end, which clamps to 0 and switches the object off.
    EXPECT_FALSE(fader->Exec(0.2f));
    EXPECT_NEAR(fader->GetAlpha(), 0.19f, 1e-5f);
    EXPECT_FLOAT_EQ(fader->GetColor().r, 1.0f);
    EXPECT_FALSE(fader->IsEnd());
    EXPECT_FALSE(fader->Exec(0.1f));
    EXPECT_EQ(fader->GetAlpha(), 0.0f);
    EXPECT_FALSE(fader->gameObject()->activeSelf());
    EXPECT_TRUE(fader->Exec(0.01f));

    // A length of 0 must not break the division by it: the first Exec jumps to full cover. Unlike
    // a fade in, the object stays active, since it has to keep covering the view.
    fader->Out(0.0f);
    EXPECT_TRUE(fader->gameObject()->activeSelf());
    EXPECT_EQ(fader->GetAlpha(), 0.0f);
    EXPECT_FALSE(fader->Exec(0.032f));
    EXPECT_EQ(fader->GetAlpha(), 1.0f);
    EXPECT_TRUE(fader->gameObject()->activeSelf());
    EXPECT_TRUE(fader->Exec(0.032f));
}
