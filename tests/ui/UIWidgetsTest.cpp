/*
 * Checks the arithmetic behind time texts, held counters and rows of digits. Objects are built by
 * hand instead of from templates, and only the held counter needs frames, at 30 to the second; the
 * other results are read right after the call. The digit tests share a helper that builds a row
 * and reports which places are showing and where.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "support/EngineTest.h"
#include "ui/NumberViewController.h"
#include "ui/UICount.h"
#include "ui/UIUtil.h"

namespace {

class UIWidgetsTest : public EngineTest {};

TEST_F(UIWidgetsTest, TimeLimitTextLeavesWholeDaysOut) {
    const engine::DateTime now(2026, 1, 1, 12, 0, 0);
    EXPECT_EQ(UIUtil::CreateTimeLimitString(now + engine::TimeSpan::FromHours(24), now), "00:00:00");
    EXPECT_EQ(UIUtil::CreateTimeLimitString(now + engine::TimeSpan(1, 2, 3, 4), now), "02:03:04");
}

// The counter's own press and release, called directly: the repeat is timed frame by frame from
// the press itself.
TEST_F(UIWidgetsTest, AHeldMinusCounterRepeatsFasterAndWrapsBelowItsEnd) {
    auto* count = engine::GameObject::Create("minus")->AddComponent<UICount>();
    Frames(1);
    // Starts at 10 in a range that runs down to 1, so each step subtracts one.
    count->Init(10, 10, 1, 1, true);
    count->PointerDown();
    // The first step comes with the press itself, before any frame has run.
    EXPECT_FLOAT_EQ(count->Count, 9);
    Frames(15);  // 0.5 s: not yet past the first interval
    EXPECT_FLOAT_EQ(count->Count, 9);
    Frames(1);
    EXPECT_FLOAT_EQ(count->Count, 8);
    // After the first repeat the wait is shorter, which is how a long hold speeds up.
    EXPECT_FLOAT_EQ(count->Interval(), 0.425f);
    // Stops at the first change; the limit of 200 frames keeps a counter that no longer repeats
    // from looping forever.
    for (int i = 0; i < 200 && count->Count >= 8.0f; ++i) Frames(1);
    EXPECT_FLOAT_EQ(count->Count, 7);
    count->Init(1, 10, 1, 1, true);
    count->PointerDown();
    EXPECT_FLOAT_EQ(count->Count, 10);  // passed below 1: wrapped
    count->PointerUp();
    EXPECT_FALSE(count->Pressed);
}

TEST_F(UIWidgetsTest, PlusAndMinusCountersGetTheSameStepLimit) {
    auto* plus = engine::GameObject::Create("plus")->AddComponent<UICount>();
    auto* minus = engine::GameObject::Create("minus")->AddComponent<UICount>();
    plus->Init(1, 1, 500, 1, false);
    minus->Init(500, 500, 1, 1, false);
    // A hundredth of the range: (500 - 1) / 100 = 4.99, negative for the counter that runs down.
    EXPECT_FLOAT_EQ(plus->StepLimit(), 4.99f);
    EXPECT_FLOAT_EQ(minus->StepLimit(), -4.99f);
    // Here a hundredth would be 49 / 100 = 0.49, less than one step, so the limit stays at 1.
    plus->Init(1, 1, 50, 1, false);  // a short range keeps one step
    EXPECT_FLOAT_EQ(plus->StepLimit(), 1.0f);
}

// Builds a number from separate digit objects. The same views are kept here and in the controller,
// both in creation order, so Shown can read them from left to right.
struct Digits {
    std::vector<NumberView*> views;
    NumberViewController* ctl = nullptr;
    Digits(int places, bool isSigned, bool zeroPadding, float anchorX) {
        auto* root = engine::GameObject::Create("number");
        ctl = root->AddComponent<NumberViewController>();
        for (int i = 0; i < places; ++i) {
            auto* v = engine::GameObject::Create("d", root->transform())->AddComponent<NumberView>();
            views.push_back(v);
            ctl->numberViews.emplace_back(v);
        }
        ctl->isSigned = isSigned;
        ctl->zeroPadding = zeroPadding;
        ctl->intervalX = 30;
        ctl->anchorX = anchorX;
    }
    // (digit or -1 for a sign, x) of the active places, left to right.
    std::vector<std::pair<int, float>> Shown() const {
        std::vector<std::pair<int, float>> out;
        for (NumberView* v : views)
            if (v->gameObject()->activeSelf())
                out.emplace_back(v->ShownDigit(), v->transform()->localPosition().x);
        return out;
    }
};

TEST_F(UIWidgetsTest, DigitPlacesFollowTheValueThePaddingAndTheSign) {
    using S = std::vector<std::pair<int, float>>;
    Digits plain(4, false, false, 0.0f);
    plain.ctl->SetNumber(7);
    EXPECT_EQ(plain.Shown(), (S{{7, 0}}));
    plain.ctl->SetNumber(1234);
    EXPECT_EQ(plain.Shown(), (S{{1, 0}, {2, 30}, {3, 60}, {4, 90}}));
    // Five digits in four places: the leading 1 is lost and the lowest four remain.
    plain.ctl->SetNumber(12345);
    EXPECT_EQ(plain.Shown(), (S{{2, 0}, {3, 30}, {4, 60}, {5, 90}}));

    Digits padded(4, false, true, 0.0f);
    padded.ctl->SetNumber(7);
    EXPECT_EQ(padded.Shown(), (S{{0, 0}, {0, 30}, {0, 60}, {7, 90}}));

    // With an anchor of 1 the last digit sits at 0 and the sign one interval to its left; with 0
    // the first digit sits there.
    Digits withSign(4, true, false, 1.0f);
    withSign.ctl->SetNumber(-5);
    EXPECT_EQ(withSign.Shown(), (S{{-1, -30}, {5, 0}}));
}

}  // namespace
