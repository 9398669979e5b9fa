/*
 * Drives the application's frame loop with a fixed step and checks the clock, the frame limit and
 * pause notices. Time is read through static functions, so its values follow whichever application
 * is running the frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class PauseWatcher : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(PauseWatcher)
public:
    std::vector<bool> seen;

protected:
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

class ApplicationTest : public EngineTest {};

TEST_F(ApplicationTest, FixedClockAdvancesExactlyOneThirtiethPerFrame) {
    Frames(30);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 30.0f);
    EXPECT_NEAR(engine::Time::time(), 1.0f, 1e-5f);
    EXPECT_EQ(engine::Time::frameCount(), 30);

    engine::Time::SetTimeScale(2.0f);
    Frames(15);
    // 30 frames gave 1 s; 15 more at double speed add 15/30 * 2 = 1 s. Unscaled time gains only
    // 0.5 s.
    EXPECT_NEAR(engine::Time::time(), 2.0f, 1e-5f);
    EXPECT_NEAR(engine::Time::unscaledTime(), 1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / 30.0f);
}

TEST_F(ApplicationTest, FrameLimitEndsRun) {
    engine::ApplicationOptions options;
    options.fixedDt = true;
    options.maxFrames = 5;
    // Destroys the fixture's application first; make_unique alone would build the second while the
    // first still exists.
    app.reset();
    app = std::make_unique<engine::Application>(options);
    app->Scenes().Register("Empty", nullptr);
    app->Start("Empty");
    EXPECT_EQ(app->Run(), 0);
    EXPECT_EQ(engine::Time::frameCount(), 5);
}

TEST_F(ApplicationTest, PauseIsDeliveredBetweenFrames) {
    auto* w = GameObject::Create("w")->AddComponent<PauseWatcher>();
    app->SetPaused(true);
    // SetPaused only notes the wish; the hook runs with the next frame.
    EXPECT_TRUE(w->seen.empty());
    Frames(1);
    app->SetPaused(true);  // no change, no second notice
    app->SetPaused(false);
    Frames(1);
    EXPECT_EQ(w->seen, (std::vector<bool>{true, false}));
}

}  // namespace
