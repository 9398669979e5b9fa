/*
 * Runs tweens and a particle system on the fixed 1/30 s clock and checks values, callbacks and the
 * number of tweens still running. Each test creates its objects, starts the effects and steps with
 * Frames. Completion callbacks write to captured locals, which the tests read between steps.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "support/PresentationTest.h"

using namespace engine;

using TweenTest = PresentationTest;

TEST_F(TweenTest, CompletesOnTimeWithItsCallback) {
    GameObject* go = GameObject::Create("go");
    int done = 0;
    int64_t doneFrame = -1;
    Tween::Move(go, {30, 0, 0}, 1.0f).OnComplete([&] {
        ++done;
        doneFrame = Time::frameCount();
    });
    const int64_t start = Time::frameCount();
    Frames(15);
    // No ease is given, and half the time is half the distance.
    EXPECT_NEAR(go->transform()->localPosition().x, 15.0f, 1e-3f);
    EXPECT_EQ(done, 0);
    Frames(15);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(doneFrame, start + 30);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 30.0f);
    Frames(5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tween::RunningCount(), 0u);
}

TEST_F(TweenTest, EasingDelayTimeScaleAndChains) {
    GameObject* go = GameObject::Create("go");
    auto* group = go->AddComponent<CanvasGroup>();
    Tween::Fade(go, 0.0f, 0.5f, eEase::OutQuad).SetDelay(0.5f);
    Frames(15);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Time::SetTimeScale(0.5f);
    Frames(15);  // 0.25 s of scaled time: half of the fade
    // OutQuad at 0.5 is 0.75, so alpha is near 0.25 here.
    EXPECT_NEAR(group->alpha, 1.0f - Ease(eEase::OutQuad, 0.5f), 1e-3f);
    Time::SetTimeScale(1.0f);
    // A completion that starts the next tween.
    float value = 0;
    bool second = false;
    Tween::Value(0, 1, 0.1f, [&](float v) { value = v; }).OnComplete([&] {
        Tween::Scale(go, {2, 2, 2}, 0.1f).OnComplete([&] { second = true; });
    });
    // Each 0.1 s tween needs three frames. Ten leave room for the second, which starts only when
    // the first completes.
    Frames(10);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(second);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2.0f);
}

TEST_F(TweenTest, StopAndDestroyedTargets) {
    GameObject* go = GameObject::Create("go");
    int done = 0;
    auto h = Tween::Move(go, {10, 0, 0}, 1.0f).OnComplete([&] { ++done; });
    Frames(3);
    // A plain stop drops the callback. With true, as further down, the tween jumps to its end and
    // calls back at once.
    Tween::Stop(h);
    Frames(40);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(Tween::IsRunning(h));
    h = Tween::Move(go, {10, 0, 0}, 1.0f).OnComplete([&] { ++done; });
    Tween::Stop(h, true);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 10.0f);
    Tween::Scale(go, {3, 3, 3}, 1.0f).OnComplete([&] { ++done; });
    Object::Destroy(go);
    // Destroying the target drops its tween without the callback, so done stays 1.
    Frames(40);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tween::RunningCount(), 0u);
}

TEST_F(TweenTest, ParticleSystemsAsTimedEffects) {
    GameObject* go = GameObject::Create("fx");
    auto* ps = go->AddComponent<ParticleSystem>();  // plays on awake
    // These are set after play began but before the first frame, and still count. Emission runs
    // from 0.1 to 0.6 s and the last particles die by about 1.1 s; the checks fall at 0.07, 0.4,
    // 0.73 and 1.4 s.
    ps->duration = 0.5f;
    ps->startLifetime = 0.5f;
    ps->startDelay = 0.1f;
    EXPECT_TRUE(ps->isPlaying());
    Frames(2);
    EXPECT_EQ(ps->particleCount(), 0);  // still in the delay
    Frames(10);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_GT(ps->particleCount(), 0);
    Frames(10);  // past 0.6 s: emission over, particles still alive
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    Frames(20);
    EXPECT_FALSE(ps->IsAlive());

    auto* child = GameObject::Create("child", go->transform())->AddComponent<ParticleSystem>();
    child->loop = true;
    // The parent has run out, but its looping child counts when children are included.
    EXPECT_TRUE(ps->IsAlive(true));
    EXPECT_FALSE(ps->IsAlive(false));
    ps->Stop(true, ParticleSystem::eStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->IsAlive(true));
    ps->emissionEnabled = false;
    ps->Play(false);
    Frames(5);
    EXPECT_EQ(ps->particleCount(), 0);
}
