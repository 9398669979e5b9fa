#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widgets.h"
#include "support/PresentationTest.h"

using namespace engine;

namespace {
// A 100 x 100 view over a 100 x 400 content whose top starts at the view's top.
class ScrollRectTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        GameObject* canvas = MakeCanvas();
        auto* view = GameObject::Create("view", canvas->transform());
        Place(view, 50, 50, 100, 100);
        view->AddComponent<Image>();
        view->AddComponent<Mask>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        auto* go = GameObject::Create("content", view->transform());
        content = go->AddComponent<RectTransform>();
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 400};
        content->anchoredPosition = {0, 0};
        scroll->content = content;
    }
    // The drag starts once the pointer has moved the threshold (10 px); the content then
    // follows the pointer's further movement, so this moves it by toY - fromY.
    void Drag(float fromY, float toY) {
        float dir = toY > fromY ? 1.0f : -1.0f;
        Down({100, fromY});
        Frames(1);
        Move({100, fromY + 10 * dir});
        Frames(1);
        Move({100, toY + 10 * dir});
        Frames(1);
        Up({100, toY + 10 * dir});
        Frames(1);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};
}  // namespace

TEST_F(ScrollRectTest, ClampedStopsAtBothEnds) {
    scroll->movementType = ScrollRect::eMovementType::Clamped;
    scroll->inertia = false;
    Drag(100, 60);  // pulling down past the top edge
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    Drag(60, 140);  // up by 80
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 80.0f);
    // Past the bottom: the content stops where its bottom meets the view's bottom.
    Drag(55, 135);
    Drag(55, 135);
    Drag(55, 135);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 300.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, ElasticStretchesThenReturns) {
    scroll->movementType = ScrollRect::eMovementType::Elastic;
    scroll->inertia = false;
    Down({100, 100});
    Frames(1);
    Move({100, 90});
    Frames(1);
    Move({100, 30});
    Frames(1);
    // Dragged past the top: the content follows less than the pointer.
    EXPECT_LT(content->anchoredPosition.y, 0.0f);
    EXPECT_GT(content->anchoredPosition.y, -60.0f);
    Up({100, 30});
    Frames(30);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.01f);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 300.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 150.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAndSlowsDown) {
    scroll->movementType = ScrollRect::eMovementType::Clamped;
    Down({100, 55});
    Frames(1);
    for (int i = 0; i <= 4; ++i) {
        Move({100, 65.0f + 10.0f * i});
        Frames(1);
    }
    Up({100, 105});
    Frames(1);
    float released = content->anchoredPosition.y;
    Frames(5);
    EXPECT_GT(content->anchoredPosition.y, released);
    Frames(120);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_LE(content->anchoredPosition.y, 300.0f);
}
