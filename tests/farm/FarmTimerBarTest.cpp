// The spare growth timer bar on a small bar of its own.
#include "farm/FarmTimerBar.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

// Each test builds its bar through MakeBar, which also fills m_Fill and m_Text with the two
// children the checks read.
class FarmTimerBarTest : public EngineTest {
protected:
    // A 400-wide bar, its fill anchored at the left.
    FarmTimerBar* MakeBar() {
        engine::GameObject* root = engine::GameObject::Create("bar");
        root->AddComponent<engine::RectTransform>()->sizeDelta = {400, 40};
        engine::GameObject* fill = engine::GameObject::Create("bar_time", root->transform());
        auto* rect = fill->AddComponent<engine::RectTransform>();
        // Both anchors sit on one point, so sizeDelta is the fill's full size, and the pivot at x
        // 0 holds its left edge still as the width changes.
        rect->anchorMin = rect->anchorMax = {0, 0.5f};
        rect->pivot = {0, 0.5f};
        rect->sizeDelta = {400, 40};
        m_Fill = rect;
        engine::GameObject::Create("Text", root->transform())->AddComponent<engine::Text>();
        m_Text = root->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
        // Added last, so that both children already exist when the component looks for them.
        return root->AddComponent<FarmTimerBar>();
    }
    float FillWidth() const { return m_Fill->rect().width; }

    engine::Ref<engine::RectTransform> m_Fill;
    engine::Ref<engine::Text> m_Text;
};

TEST_F(FarmTimerBarTest, TheBarFillsAsTheTimeRunsOutAndTheTextReadsTheTimeLeft) {
    FarmTimerBar* bar = MakeBar();
    struct Case {
        engine::TimeSpan left;
        float total;
        float width;
        const char* text;
    };
    // The total is in minutes and the width is 400 * (1 - left / total), held within 0 to 400. 90
    // of 120 minutes left gives 100; 180 of 120 would give -200 and stops at 0.
    const Case cases[] = {
        {engine::TimeSpan(1, 30, 0), 120.0f, 100.0f, "01:30:00"},  // a quarter grown
        {engine::TimeSpan(0, 0, 0), 120.0f, 400.0f, "00:00:00"},   // ripe
        {engine::TimeSpan(3, 0, 0), 120.0f, 0.0f, "03:00:00"},     // more left than the total: empty
        {engine::TimeSpan(0, 10, 5), 0.0f, 400.0f, "00:10:05"},    // no total: full
    };
    // One bar serves all rows, so each update must also undo the last: the width goes from 400
    // back to 0 in the third.
    for (const Case& c : cases) {
        bar->UpdateTimer(c.left, c.total);
        EXPECT_FLOAT_EQ(FillWidth(), c.width) << c.text;
        EXPECT_EQ(m_Text->text, c.text);
    }
    bar->SetEnable(false);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

}  // namespace
