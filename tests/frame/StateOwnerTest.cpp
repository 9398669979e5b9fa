#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/StateOwner.h"

namespace {

using Case = FSM::Case;
using Calls = std::vector<std::string>;

// A controller with the two-level change: its states record their calls, and leaving A leaves a
// task behind that holds the change until it is released.
class Flow : public StateOwner<Flow> {
    friend class StateOwner<Flow>;

public:
    Calls calls;
    bool holdOnExitA = false;
    bool released = false;
    bool leaveAOnInit = false;

    void Start() { InitStateMachines(State<&Flow::A>()); }
    void Update() { superStateMachine.Update(); }
    using StateOwner::SetStateFunc;

    void A(Case c) {
        Record("A", c);
        if (c == Case::Init && leaveAOnInit) SetStateFunc(State<&Flow::B>());
        if (c == Case::Exit && holdOnExitA) changeStateTask.push_back([this] { return released; });
    }
    void B(Case c) { Record("B", c); }
    void C(Case c) { Record("C", c); }

    // Steps the flow until `want` is the last call, at most `limit` frames.
    int FramesUntil(const std::string& want, int limit = 10) {
        for (int i = 1; i <= limit; ++i) {
            Update();
            if (!calls.empty() && calls.back() == want) return i;
        }
        return -1;
    }

private:
    void Record(const char* state, Case c) {
        static const char* const kNames[] = {"Init", "Exec", "Exit"};
        calls.push_back(std::string(state) + "." + kNames[static_cast<int>(c)]);
    }

    FSM superStateMachine;
    FSM stateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
};

// A subclass names its own states through the base's helpers.
class SubFlow : public Flow {
public:
    void D(Case) {}
};

TEST(StateOwnerTest, BindingsNameOneStateOfOneObject) {
    Flow a, b;
    SubFlow sub;
    EXPECT_TRUE(a.State<&Flow::A>() == a.State<&Flow::A>());
    EXPECT_FALSE(a.State<&Flow::A>() == a.State<&Flow::B>());
    EXPECT_FALSE(a.State<&Flow::A>() == b.State<&Flow::A>());
    // Bound as the class that declares it, whichever class asks.
    EXPECT_TRUE(sub.State<&SubFlow::A>() == static_cast<Flow&>(sub).State<&Flow::A>());
    EXPECT_TRUE(sub.State<&SubFlow::D>() == FSM::StateFunc::Of<&SubFlow::D>(&sub));

    a.Start();
    EXPECT_TRUE(a.IsState<&Flow::A>());
    EXPECT_FALSE(a.IsState<&Flow::B>());
    EXPECT_TRUE(a.IsState(a.State<&Flow::A>()));
    EXPECT_FALSE(a.IsState(b.State<&Flow::A>()));
}

TEST(StateOwnerTest, ChangeLeavesTheOldStateFirstAndWaitsForItsTasks) {
    struct Row {
        const char* name;
        bool hold;
        int framesToEnter;  // after the update that ran the Exit, or that released the task
    };
    for (const Row& c : {Row{"no tasks", false, 1}, Row{"a task left by Exit", true, 2}}) {
        SCOPED_TRACE(c.name);
        Flow f;
        f.holdOnExitA = c.hold;
        f.Start();
        EXPECT_EQ(f.calls, Calls{"A.Init"});
        f.Update();
        EXPECT_EQ(f.calls, (Calls{"A.Init", "A.Exec"}));

        f.calls.clear();
        f.SetStateFunc(f.State<&Flow::B>());
        // The old state's Exit runs on the next update; the main machine then rests, running nothing.
        f.Update();
        EXPECT_EQ(f.calls, Calls{"A.Exit"});
        EXPECT_TRUE(f.IsState(FSM::State_Default));
        if (c.hold) {
            for (int i = 0; i < 3; ++i) f.Update();
            EXPECT_EQ(f.calls, Calls{"A.Exit"}) << "entered before its task was done";
            f.released = true;
        }
        // B enters on the update after the one that found every task done, and runs at once.
        EXPECT_EQ(f.FramesUntil("B.Exec"), c.framesToEnter);
        EXPECT_EQ(f.calls, (Calls{"A.Exit", "B.Init", "B.Exec"}));
        EXPECT_TRUE(f.IsState<&Flow::B>());
    }
}

TEST(StateOwnerTest, TheLastRequestDuringAChangeWins) {
    Flow f;
    f.holdOnExitA = true;
    f.Start();
    f.SetStateFunc(f.State<&Flow::B>());
    f.Update();
    f.SetStateFunc(f.State<&Flow::C>());
    f.released = true;
    ASSERT_GT(f.FramesUntil("C.Exec"), 0);
    EXPECT_EQ(f.calls, (Calls{"A.Init", "A.Exit", "C.Init", "C.Exec"}));

    // Asking for the current state leaves it and enters it again.
    f.calls.clear();
    f.SetStateFunc(f.State<&Flow::C>());
    ASSERT_GT(f.FramesUntil("C.Exec"), 0);
    EXPECT_EQ(f.calls, (Calls{"C.Exit", "C.Init", "C.Exec"}));
}

TEST(StateOwnerTest, AFirstStateThatChangesOnInItsInitReachesTheNextState) {
    Flow f;
    f.leaveAOnInit = true;
    f.Start();
    ASSERT_GT(f.FramesUntil("B.Exec"), 0) << "the change asked for while starting was lost";
    EXPECT_EQ(f.calls, (Calls{"A.Init", "A.Exit", "B.Init", "B.Exec"}));
}

}  // namespace
