/*
 * Drives an Animator with fixed 1/30 s frames and checks its state, its normalized time and the
 * values it writes to other objects. The fixture builds a small window with a child panel and
 * starts it on a controller parsed from JSON. Tests then set parameters, advance the clock with
 * Frames and read the results back. The expected numbers are worked out from frame counts, so a
 * changed length, key or event time in kController changes them too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "support/PresentationTest.h"

using namespace engine;

namespace {
// Frames run 1/30 s each. "open" lasts 0.5 s (15 frames) and moves on to "idle" at its end;
// "idle" loops every 0.2 s until "close" is triggered, which runs once and stops.
const char* kController = R"({
  "parameters": [{"name": "close", "type": "trigger"}, {"name": "mode", "type": "int"}],
  "layers": [{"name": "Base", "defaultState": "open", "states": [
    {"name": "open", "tag": "Open", "length": 0.5,
     "curves": [{"path": "", "property": "alpha", "keys": [[0, 0], [0.5, 1]]},
                {"path": "panel", "property": "scale.x", "keys": [[0, 0.5], [0.5, 1]]}],
     "events": [{"time": 0.0, "function": "Begin", "int": 1},
                {"time": 0.25, "function": "Half", "string": "half"}],
     "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 1.0}]},
    {"name": "idle", "tag": "Idle", "length": 0.2, "loop": true,
     "events": [{"time": 0.1, "function": "Tick"}],
     "transitions": [{"to": "close", "conditions": [{"parameter": "close", "mode": "if"}]},
                     {"to": "special", "conditions": [{"parameter": "mode", "mode": "equals", "threshold": 3}]}]},
    {"name": "close", "tag": "Close", "length": 0.3,
     "curves": [{"path": "", "property": "alpha", "keys": [[0, 1], [0.3, 0]]},
                {"path": "panel", "property": "active", "keys": [[0, 1], [0.29, 1], [0.3, 0]]}]},
    {"name": "special", "length": 1.0, "speed": 2.0}
  ]}]})";

class Recorder : public Behaviour, public IAnimationEventReceiver {
    ENGINE_COMPONENT(Recorder)
public:
    std::vector<std::string> events;
    void OnAnimationEvent(const AnimatorController::Event& e) override {
        // The frame number comes first so that a test can check when an event fired. Fields
        // missing from the JSON appear as 0 and an empty string, which leaves a trailing space as
        // in "Begin 1 ".
        events.push_back(std::to_string(Time::frameCount()) + " " + e.function + " " +
                         std::to_string(e.intParameter) + " " + e.stringParameter);
    }
};

class AnimatorTest : public PresentationTest {
protected:
    // The child must be called "panel" because the curves find it by that path; the empty path
    // means the animator's own object, which carries the CanvasGroup. A failed ASSERT here keeps
    // the test body from running, so the bodies can rely on the controller.
    void SetUp() override {
        PresentationTest::SetUp();
        Result<std::shared_ptr<AnimatorController>> result =
            AnimatorController::FromJson(JsonNode::parse(kController), "test");
        controller = result.ValueOr(nullptr);
        ASSERT_TRUE(controller) << result.Error();
        go = GameObject::Create("window");
        group = go->AddComponent<CanvasGroup>();
        panel = GameObject::Create("panel", go->transform());
        recorder = go->AddComponent<Recorder>();
        animator = go->AddComponent<Animator>();
        animator->SetController(controller);
    }
    std::shared_ptr<AnimatorController> controller;
    GameObject* go = nullptr;
    GameObject* panel = nullptr;
    CanvasGroup* group = nullptr;
    Recorder* recorder = nullptr;
    Animator* animator = nullptr;
};
}  // namespace

TEST_F(AnimatorTest, StatesExitTimesAndEventsOnTheFixedClock) {
    const int64_t start = Time::frameCount();
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "open");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsTag("Open"));
    // One frame of 1/30 s in a 0.5 s state is 1/15. Alpha runs from 0 to 1 and so has the same
    // value; scale.x runs from 0.5 to 1 and gives 0.5 + 0.5/15.
    EXPECT_NEAR(animator->GetNormalizedTime(), 1.0f / 15, 1e-5f);
    EXPECT_NEAR(group->alpha, 1.0f / 15, 1e-5f);
    EXPECT_NEAR(panel->transform()->localScale().x, 0.5f + 0.5f / 15, 1e-5f);
    Frames(13);
    EXPECT_EQ(animator->GetCurrentStateName(), "open");
    Frames(1);  // frame 15: 0.5 s, the exit time
    EXPECT_EQ(animator->GetCurrentStateName(), "idle");
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // The start event in the first frame, the half-way one when 0.25 s is reached (frame 8).
    ASSERT_GE(recorder->events.size(), 2u);
    EXPECT_EQ(recorder->events[0], std::to_string(start + 1) + " Begin 1 ");
    EXPECT_EQ(recorder->events[1], std::to_string(start + 8) + " Half 0 half");

    // idle loops: its tick fires every 6 frames, the first 3 frames in.
    recorder->events.clear();
    Frames(12);
    EXPECT_EQ(recorder->events.size(), 2u);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().loop);
    // Normalized time counts on over the loops instead of wrapping: 0.4 s in a 0.2 s state is
    // about 2.
    EXPECT_GT(animator->GetNormalizedTime(), 1.0f);

    // The trigger takes effect in the next frame's update. That frame enters close, and the nine
    // after it cover its 0.3 s.
    animator->SetTrigger("close");
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "close");
    EXPECT_TRUE(panel->activeSelf());
    Frames(9);
    EXPECT_GE(animator->GetNormalizedTime(), 1.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(panel->activeSelf());
    // The trigger was used up; the state stays.
    Frames(5);
    EXPECT_EQ(animator->GetCurrentStateName(), "close");
    EXPECT_FALSE(animator->GetBool("close"));
}

TEST_F(AnimatorTest, PlayFromANormalizedTimeAndParameters) {
    ASSERT_TRUE(animator->Play("open", 0, 0.5f));
    EXPECT_NEAR(group->alpha, 0.5f, 1e-5f);  // applied at once
    // An unknown state is turned down and the current one plays on, as the move to idle below
    // shows.
    EXPECT_FALSE(animator->Play("nothing"));
    Frames(8);  // 0.25 + 8/30 s > 0.5 s
    EXPECT_EQ(animator->GetCurrentStateName(), "idle");
    animator->SetInteger("mode", 3);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "special");
    Frames(3);  // speed 2: 3 frames are 0.2 of the state
    // A value of 0.2 means that the frame which entered the state added no time to it; counting it
    // would give 4/15.
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.2f, 1e-5f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().nameHash, Animator::StringToHash("special"));
    // Pins the hash of a fixed input, so a change of algorithm is noticed. The constant is above
    // the largest 32-bit int, hence the cast, and the result is negative.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
}

TEST_F(AnimatorTest, FollowsTheTimeScaleAndControllerChanges) {
    Time::SetTimeScale(0.5f);
    Frames(2);
    // At half speed two frames are 1/30 s of scaled time, the same 1/15 as one frame at full
    // speed.
    EXPECT_NEAR(animator->GetNormalizedTime(), 1.0f / 15, 1e-5f);
    Time::SetTimeScale(1.0f);
    // Setting a controller, even the same one, starts its default state from zero without waiting
    // for a frame.
    animator->SetController(controller);
    EXPECT_EQ(animator->GetCurrentStateName(), "open");
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(), 0.0f);
    animator->SetController(nullptr);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "");
}

TEST_F(AnimatorTest, TransitionsWithADurationBlendAndReport) {
    // Alpha is constant in both states, 0 in a and 1 in b, so during the blend it equals the
    // weight of b. The layer has no defaultState and starts in the first state listed; a curve
    // without a path acts on the animator's own object.
    const char* json = R"({"parameters": [{"name": "go", "type": "bool"}],
      "layers": [{"states": [
        {"name": "a", "length": 1, "loop": true, "curves": [{"property": "alpha", "keys": [[0, 0], [1, 0]]}],
         "transitions": [{"to": "b", "duration": 0.2, "conditions": [{"parameter": "go", "mode": "if"}]}]},
        {"name": "b", "length": 1, "curves": [{"property": "alpha", "keys": [[0, 1], [1, 1]]}]}]}]})";
    animator->SetController(AnimatorController::FromJson(JsonNode::parse(json), "blend").ValueOr(nullptr));
    Frames(1);
    animator->SetBool("go", true);
    Frames(1);
    // The frame before only started the transition. Three frames are 0.1 s, half of 0.2 s, so the
    // weight is 0.5; three more finish it.
    Frames(3);  // 0.1 s into the 0.2 s transition
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->GetNextAnimatorStateInfo().name, "b");
    EXPECT_NEAR(group->alpha, 0.5f, 0.01f);
    Frames(3);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->GetCurrentStateName(), "b");
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST(AnimatorControllerTest, MalformedControllersAreRefused) {
    // Each text is well-formed JSON, so the controller's own checks must refuse it: a root that is
    // no object, no layers, a transition to an absent state, an absent default state, an unknown
    // parameter type.
    const char* bad[] = {
        "[]",
        R"({"layers": []})",
        R"({"layers": [{"states": [{"name": "a", "transitions": [{"to": "b"}]}]}]})",
        R"({"layers": [{"defaultState": "x", "states": [{"name": "a"}]}]})",
        R"({"parameters": [{"name": "p", "type": "vector"}], "layers": [{"states": [{"name": "a"}]}]})",
    };
    for (const char* text : bad) {
        Result<std::shared_ptr<AnimatorController>> result =
            AnimatorController::FromJson(JsonNode::parse(text, nullptr, false), "bad");
        EXPECT_EQ(result.ValueOr(nullptr), nullptr) << text;
        EXPECT_FALSE(result.IsOk());
    }
}

TEST_F(AnimatorTest, SharedWindowControllerOpensAndCloses) {
    auto window = AnimatorController::Load("Controllers/UI/Window");
    ASSERT_NE(window, nullptr);
    std::vector<std::string> left;
    // The listener is added while the fixture's controller is still in open, yet the final list
    // starts with window_in: swapping controllers reports no exit for the old state.
    animator->onStateExit.AddListener([&](const std::string& s) { left.push_back(s); });
    animator->SetController(window);
    Frames(6);
    EXPECT_EQ(animator->GetCurrentStateName(), "window_idle");
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    animator->SetTrigger("Close");
    Frames(7);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsTag("Close"));
    EXPECT_GE(animator->GetNormalizedTime(), 1.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    ASSERT_TRUE(animator->Play("window_black_out"));
    EXPECT_EQ(left, (std::vector<std::string>{"window_in", "window_idle", "window_out"}));
}

TEST_F(AnimatorTest, TemplatesNameTheirControllerByPath) {
    // FromJson hands over an object that the caller must free, hence the unique_ptr. The copy is
    // in its first state before any frame has run.
    std::unique_ptr<GameObject> prefab(Template::FromJson(JsonNode::parse(R"({"name": "popup", "components": [
        {"component": "CanvasGroup"},
        {"component": "Animator", "runtimeAnimatorController": "Controllers/UI/Window", "speed": 2}]})")));
    ASSERT_NE(prefab, nullptr);
    GameObject* popup = GameObject::Instantiate(*prefab);
    auto* a = popup->GetComponent<Animator>();
    ASSERT_NE(a->runtimeAnimatorController, nullptr);
    EXPECT_EQ(a->GetCurrentStateName(), "window_in");
    Frames(3);  // twice as fast: 0.2 s
    EXPECT_EQ(a->GetCurrentStateName(), "window_idle");
}
