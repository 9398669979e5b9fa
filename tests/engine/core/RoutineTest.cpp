/*
 * Tests coroutines and delayed calls that a component runs on behalf of its game object. A test
 * passes a routine to the host's StartRoutine, advances the engine with Frames, and then reads
 * what happened from captured locals or from the fixture's log. Frame counts carry the meaning
 * here: a step of 1/30 s turns waits in seconds into expected frame numbers. The later tests cover
 * what ends a routine early: destroying the owner, deactivating it, or stopping the routine by
 * handle or from inside itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Routine;

// Adds no behaviour of its own; it gives the tests a component on which routines and delayed calls
// can be started.
class Host : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(Host)
};

// Sets a flag when destroyed, to tell whether a routine's frame was released.
struct Sentinel {
    // Points at a local of the test, which must outlive the routine's frame because the destructor
    // writes through it.
    bool* released;
    ~Sentinel() { *released = true; }
};

class RoutineTest : public EngineTest {
protected:
    // The base set-up runs before the host object is created. Googletest builds a new fixture for
    // each test, so the log starts empty and needs no clearing.
    void SetUp() override {
        EngineTest::SetUp();
        hostObject = GameObject::Create("host");
        host = hostObject->AddComponent<Host>();
    }
    GameObject* hostObject = nullptr;
    Host* host = nullptr;
    std::vector<std::string> log;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    // A coroutine lambda reads its captures through the closure object, not from its own frame.
    // The closure is therefore kept in a named local that outlives the Frames calls; a temporary
    // would leave the routine with dangling captures.
    auto body = [this]() -> Routine {
        log.push_back("a");
        co_await engine::NextFrame();
        log.push_back("b");
        co_await engine::WaitForFrames{2};
        log.push_back("c");
    };
    host->StartRoutine(body());
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    // The two-frame wait began in frame 1, so frame 2 adds nothing and the log stays at two
    // entries; "c" comes in frame 3.
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndRealtimeIgnoresTheScale) {
    // The value -1 stays in place if a routine never resumes, which puts it outside both expected
    // ranges.
    int scaledFrame = -1, realFrame = -1;
    auto scaled = [&]() -> Routine {
        co_await engine::WaitForSeconds{1.0f};
        scaledFrame = static_cast<int>(engine::Time::frameCount());
    };
    auto real = [&]() -> Routine {
        co_await engine::WaitForSecondsRealtime{1.0f};
        realFrame = static_cast<int>(engine::Time::frameCount());
    };
    engine::Time::SetTimeScale(0.5f);
    host->StartRoutine(scaled());
    host->StartRoutine(real());
    // At half scale a frame adds 1/60 s of scaled time, so 100 frames leave room for both waits to
    // end. The tolerance of one frame in the checks allows for rounding when the steps are summed.
    Frames(100);
    // 1/30 s per frame: one real second after 30 frames, one scaled second after 60.
    EXPECT_NEAR(realFrame, 30, 1);
    EXPECT_NEAR(scaledFrame, 60, 1);
}

TEST_F(RoutineTest, WaitUntilIsPolledFromTheNextFrame) {
    // The condition holds from the start, so nothing but the polling rule itself can delay the
    // routine.
    bool go = true;
    bool done = false;
    auto body = [&]() -> Routine {
        co_await engine::WaitUntil{[&] { return go; }};
        done = true;
    };
    host->StartRoutine(body());
    EXPECT_FALSE(done);  // never in the frame the wait began
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateInTheSameFrame) {
    int frameSeen = -1;
    auto body = [&]() -> Routine {
        co_await engine::WaitForEndOfFrame{};
        frameSeen = static_cast<int>(engine::Time::frameCount());
    };
    // One frame passes first, so the routine starts between frames 1 and 2. Seeing 2 shows that it
    // resumed within the very next frame and did not slip to frame 3.
    Frames(1);
    host->StartRoutine(body());
    Frames(1);
    EXPECT_EQ(frameSeen, 2);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
    // The name is taken by value, so the coroutine frame holds its own copy for use after the
    // wait.
    auto inner = [this](std::string name) -> Routine {
        log.push_back(name + ".begin");
        co_await engine::NextFrame();
        log.push_back(name + ".end");
    };
    auto immediate = [this]() -> Routine {
        log.push_back("imm");
        co_return;
    };
    // Frame 1 carries a long chain: inner("x") ends, control returns here, immediate() runs
    // through, and inner("y") starts and logs "y.begin" before it waits. Frame 2 ends "y" and then
    // this routine.
    auto outer = [&, this]() -> Routine {
        co_await inner("x");
        co_await immediate();  // ends at once: no frame is lost
        log.push_back("outer.after");
        co_await inner("y");
        log.push_back("outer.end");
    };
    host->StartRoutine(outer());
    EXPECT_EQ(log, (std::vector<std::string>{"x.begin"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"x.begin", "x.end", "imm", "outer.after", "y.begin"}));
    Frames(1);
    EXPECT_EQ(log.back(), "outer.end");
}

TEST_F(RoutineTest, ARoutineCanStartAnotherOnItsOwner) {
    auto second = [this]() -> Routine {
        log.push_back("second");
        co_await engine::NextFrame();
        log.push_back("second.resumed");
    };
    auto first = [&, this]() -> Routine {
        co_await engine::NextFrame();
        // The nested start runs second() up to its first wait before it returns, so "second" is
        // logged ahead of "first.after-start".
        host->StartRoutine(second());
        log.push_back("first.after-start");
    };
    host->StartRoutine(first());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first.after-start"}));
    // The wait in second() began during frame 1, so it ends in frame 2 and not in the frame that
    // started it.
    Frames(1);
    EXPECT_EQ(log.back(), "second.resumed");
}

TEST_F(RoutineTest, RoutineEndsWithItsOwnerAndReleasesItsFrame) {
    bool released = false, resumed = false;
    auto body = [&]() -> Routine {
        // A local of the coroutine lives in its frame. As the body does not get past its wait, the
        // flag can be set only by destroying the suspended frame.
        Sentinel s{&released};
        co_await engine::NextFrame();
        resumed = true;
    };
    host->StartRoutine(body());
    engine::Object::Destroy(hostObject);
    Frames(2);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(released);
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnerFinishesItsStepSafely) {
    bool released = false;
    int steps = 0;
    auto body = [&]() -> Routine {
        Sentinel s{&released};
        for (;;) {
            co_await engine::NextFrame();
            ++steps;
            // The routine is still running when its owner is destroyed, and it goes on to use host
            // on the next line. This relies on the object staying valid until the current step has
            // reached its next wait.
            engine::Object::Destroy(hostObject);
            host->StopAllRoutines();  // stops itself while running
        }
    };
    host->StartRoutine(body());
    Frames(3);
    // Exactly one step: the loop reaches its second wait and is not resumed in the remaining two
    // frames.
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(released);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    int ticks = 0;
    auto body = [&]() -> Routine {
        for (;;) {
            co_await engine::NextFrame();
            ++ticks;
        }
    };
    host->StartRoutine(body());
    host->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(ticks, 2);
    hostObject->SetActive(false);
    // Active again before a frame passes, yet ticks stays at 2 below: a routine stopped by
    // deactivation is not revived by activation.
    hostObject->SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 2);
    // An inactive owner cannot start one.
    hostObject->SetActive(false);
    EXPECT_FALSE(host->StartRoutine(body()));
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatOne) {
    int a = 0, b = 0;
    // The counter is a reference parameter, so each routine increments the variable its caller
    // passed in.
    auto count = [](int& n) -> Routine {
        for (;;) {
            co_await engine::NextFrame();
            ++n;
        }
    };
    engine::RoutineHandle ha = host->StartRoutine(count(a));
    host->StartRoutine(count(b));
    Frames(1);
    // Both routines have ticked once by now. Two more frames leave a at 1 and bring b to 1 + 2 =
    // 3.
    host->StopRoutine(ha);
    Frames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(RoutineTest, DelayedCallsFireOnceAndCanBeCancelled) {
    int fired = 0, cancelled = 0;
    host->Invoke("fire", 0.5f, [&] { ++fired; });
    host->Invoke("cancel", 0.5f, [&] { ++cancelled; });
    EXPECT_TRUE(host->IsInvoking("fire"));
    host->CancelInvoke("cancel");
    EXPECT_FALSE(host->IsInvoking("cancel"));
    // Half a second is 15 frames of 1/30 s. After 14 frames the call is not yet due; two more
    // cover frame 15 and one frame of rounding slack. The 30 frames after that would expose a
    // repeating call.
    Frames(14);
    EXPECT_EQ(fired, 0);
    Frames(2);
    EXPECT_EQ(fired, 1);
    Frames(30);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(host->IsInvoking("fire"));
}

TEST_F(RoutineTest, DelayedCallOfADestroyedOwnerNeverFires) {
    int fired = 0;
    // With a delay of zero the call is due as early as possible, so destroying the owner has to
    // drop it before the next frame runs it.
    host->Invoke("fire", 0.0f, [&] { ++fired; });
    engine::Object::Destroy(hostObject);
    Frames(3);
    EXPECT_EQ(fired, 0);
}

}  // namespace
