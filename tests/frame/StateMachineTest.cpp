/*
 * Tests two state drivers by recording each callback as text and comparing the whole sequence. In
 * FSM a request may come from anywhere and waits for the next Update, which runs Exit, Init and
 * then Exec. In ActMode a request counts when made during Check and is carried out within the same
 * step. Both owners record a call first and then run an optional script, through which a test
 * issues requests from inside a callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ActMode.h"
#include "frame/FSM.h"

namespace {

using Case = FSM::Case;

const char* Name(Case c) {
    return c == Case::Init ? "Init" : c == Case::Exec ? "Exec" : "Exit";
}

// An owner with four states that record their calls and run scripted requests.
class Owner {
public:
    FSM fsm;
    std::vector<std::string> calls;
    std::function<void(const char*, Case)> script;

    FSM::StateFunc A() { return FSM::StateFunc::Of<&Owner::StateA>(this); }
    // The binding is built anew on each call. That works because two bindings are equal when owner
    // and function match, not when they are the same object.
    FSM::StateFunc B() { return FSM::StateFunc::Of<&Owner::StateB>(this); }
    FSM::StateFunc C() { return FSM::StateFunc::Of<&Owner::StateC>(this); }
    FSM::StateFunc D() { return FSM::StateFunc::Of<&Owner::StateD>(this); }

private:
    void Record(const char* state, Case c) {
        calls.push_back(std::string(state) + "." + Name(c));
        if (script) script(state, c);
    }
    void StateA(Case c) { Record("A", c); }
    void StateB(Case c) { Record("B", c); }
    void StateC(Case c) { Record("C", c); }
    void StateD(Case c) { Record("D", c); }
};

using Calls = std::vector<std::string>;

TEST(FSMTest, StateFunctionsCompareByOwnerAndFunction) {
    Owner a, b;
    EXPECT_TRUE(a.A() == a.A());
    EXPECT_FALSE(a.A() == a.B());
    EXPECT_FALSE(a.A() == b.A());
    EXPECT_TRUE(FSM::StateFunc(&FSM::State_Default) == FSM::StateFunc(&FSM::State_Default));
    EXPECT_FALSE(static_cast<bool>(FSM::StateFunc()));
}

TEST(FSMTest, InitEntersWithoutExitingAndUpdateRunsExec) {
    Owner o;
    o.fsm.Init(o.A());
    EXPECT_EQ(o.calls, Calls{"A.Init"});
    // There is no earlier state after Init, so Prev names the first state itself and is not empty.
    EXPECT_TRUE(o.fsm.Prev() == o.A());
    EXPECT_TRUE(o.fsm.Curr() == o.A());
    o.fsm.Update();
    EXPECT_EQ(o.calls, (Calls{"A.Init", "A.Exec"}));
}

TEST(FSMTest, RequestFromExecTakesEffectAtTheNextUpdate) {
    Owner o;
    o.fsm.Init(o.A());
    o.script = [&](const char* s, Case c) {
        if (std::string(s) == "A" && c == Case::Exec) o.fsm.ChangeState(o.B());
    };
    o.fsm.Update();
    // The first Update ran A.Exec, which posted the request. Clearing here leaves the second
    // Update alone in the record: A.Exit, B.Init, B.Exec.
    o.calls.clear();
    o.fsm.Update();
    EXPECT_EQ(o.calls, (Calls{"A.Exit", "B.Init", "B.Exec"}));
    EXPECT_TRUE(o.fsm.Prev() == o.A());
}

TEST(FSMTest, RequestingTheCurrentStateDoesNothingAndStaysPending) {
    Owner o;
    o.fsm.Init(o.A());
    o.fsm.ChangeState(o.A());
    o.fsm.Update();
    EXPECT_EQ(o.calls, (Calls{"A.Init", "A.Exec"}));
    // The request is skipped because it equals the current state, but it is not cleared.
    EXPECT_TRUE(o.fsm.Next() == o.A());
}

TEST(FSMTest, RequestFromInitIsCarriedOutInTheSameUpdate) {
    Owner o;
    o.fsm.Init(o.A());
    o.script = [&](const char* s, Case c) {
        if (std::string(s) == "B" && c == Case::Init) o.fsm.ChangeState(o.C());
    };
    o.calls.clear();
    o.fsm.ChangeState(o.B());
    o.fsm.Update();
    // Exec waits until the requests have settled: B is entered and left without running, and C
    // alone gets its Exec. Prev is therefore B, the state passed through, and not A.
    EXPECT_EQ(o.calls, (Calls{"A.Exit", "B.Init", "B.Exit", "C.Init", "C.Exec"}));
    EXPECT_TRUE(o.fsm.Prev() == o.B());
}

TEST(FSMTest, InitMayReenterTheStateJustEntered) {
    Owner o;
    o.fsm.Init(o.A());
    // Limits the script to one request; asking on each entry would make B re-enter itself without
    // end. Unlike a request for the current state made from outside, one made in Init is honoured.
    int entries = 0;
    o.script = [&](const char* s, Case c) {
        if (std::string(s) == "B" && c == Case::Init && ++entries == 1) o.fsm.ChangeState(o.B());
    };
    o.calls.clear();
    o.fsm.ChangeState(o.B());
    o.fsm.Update();
    EXPECT_EQ(o.calls, (Calls{"A.Exit", "B.Init", "B.Exit", "B.Init", "B.Exec"}));
}

TEST(FSMTest, RequestFromExitReplacesThePendingOne) {
    Owner o;
    o.fsm.Init(o.A());
    o.script = [&](const char* s, Case c) {
        // The target is read after Exit has run, so D takes the place of B, and B is never
        // entered.
        if (std::string(s) == "A" && c == Case::Exit) o.fsm.ChangeState(o.D());
    };
    o.calls.clear();
    o.fsm.ChangeState(o.B());
    o.fsm.Update();
    EXPECT_EQ(o.calls, (Calls{"A.Exit", "D.Init", "D.Exec"}));
}

TEST(FSMTest, WithdrawnRequestAndImmediateChange) {
    Owner o;
    o.fsm.Init(o.A());
    o.fsm.ChangeState(o.B());
    // An empty function withdraws the pending request, so the Update below just runs A.Exec.
    o.fsm.ChangeState(FSM::StateFunc());
    o.calls.clear();
    o.fsm.Update();
    EXPECT_EQ(o.calls, Calls{"A.Exec"});

    o.calls.clear();
    // Runs Exit and Init inside the call itself, with no Update needed. Exec is not part of it.
    o.fsm.ChangeStateImmediate(o.C());
    EXPECT_EQ(o.calls, (Calls{"A.Exit", "C.Init"}));
}

enum class eMode { None, M, X, Y };

struct ModeOwner {
    std::vector<std::string> calls;
    std::function<void(eMode, ActMode<>::eActID)> script;
    // The callback captures this, so a copied or moved ModeOwner would still report to the
    // original object.
    ActMode<eMode> act{[this](eMode m, ActMode<>::eActID a) {
        // Both name tables are indexed by the enum's number and must keep its order: X is 2 and
        // gives "X", Check is 1 and gives "Check".
        static const char* const modes[] = {"None", "M", "X", "Y"};
        static const char* const acts[] = {"Init", "Check", "Exec", "Exit"};
        calls.push_back(std::string(modes[static_cast<int>(m)]) + "." + acts[static_cast<int>(a)]);
        if (script) script(m, a);
    }};
};

using eActID = ActMode<>::eActID;

TEST(ActModeTest, ChangeRequestedInCheckSwitchesWithinTheSameStep) {
    ModeOwner o;
    o.act.Init(eMode::M);
    o.script = [&](eMode m, eActID a) {
        if (m == eMode::M && a == eActID::Check) o.act.ChangeReq(eMode::X);
    };
    o.calls.clear();
    o.act.Exec();
    // The request is looked at right after Check. M is left before its Exec, and X is entered and
    // runs its own Exec, all in one call.
    EXPECT_EQ(o.calls, (Calls{"M.Check", "M.Exit", "X.Init", "X.Exec"}));
    EXPECT_EQ(o.act.GetMode(), eMode::X);
    EXPECT_EQ(o.act.GetPrevMode(), eMode::M);
}

TEST(ActModeTest, RequestsOutsideCheckAreDiscarded) {
    ModeOwner o;
    o.act.Init(eMode::M);
    // From Exec, from outside between steps, and from the entered mode's Init.
    o.script = [&](eMode m, eActID a) {
        if (m == eMode::M && a == eActID::Exec) o.act.ChangeReq(eMode::Y);
    };
    o.act.Exec();
    // The first step posts the request from M.Exec. This second one would carry it out if it had
    // been kept.
    o.act.Exec();
    EXPECT_EQ(o.act.GetMode(), eMode::M);

    o.script = nullptr;
    o.act.ChangeReq(eMode::Y);
    o.act.Exec();
    EXPECT_EQ(o.act.GetMode(), eMode::M);

    o.script = [&](eMode m, eActID a) {
        if (m == eMode::M && a == eActID::Check) o.act.ChangeReq(eMode::X);
        if (m == eMode::X && a == eActID::Init) o.act.ChangeReq(eMode::Y);
    };
    o.act.Exec();
    EXPECT_EQ(o.act.GetMode(), eMode::X);
    // With no script left to ask again, a move to Y in the next step could come just from a
    // request kept since X.Init.
    o.script = nullptr;
    o.act.Exec();
    EXPECT_EQ(o.act.GetMode(), eMode::X);
}

TEST(ActModeTest, LastRequestWinsAndTheCurrentModeIsReentered) {
    ModeOwner o;
    o.act.Init(eMode::M);
    o.script = [&](eMode m, eActID a) {
        if (m == eMode::M && a == eActID::Check) {
            o.act.ChangeReq(eMode::X);
            // Replaces the request for X. A request for the current mode is a real change here,
            // with Exit and Init, which is why GetPrevMode gives M as well.
            o.act.ChangeReq(eMode::M);
        }
    };
    o.calls.clear();
    o.act.Exec();
    EXPECT_EQ(o.calls, (Calls{"M.Check", "M.Exit", "M.Init", "M.Exec"}));
    EXPECT_EQ(o.act.GetPrevMode(), eMode::M);
}

TEST(ActModeTest, ClearAndExitCallWhatTheyShould) {
    ModeOwner o;
    o.act.Init(eMode::X);
    o.calls.clear();
    o.act.Exit();
    EXPECT_EQ(o.calls, Calls{"X.Exit"});
    EXPECT_EQ(o.act.GetMode(), eMode::X);
    o.act.Clear(eMode::None);
    EXPECT_EQ(o.act.GetMode(), eMode::None);
    // Still the single X.Exit: Clear sets the mode without calling the owner, while Exit calls the
    // owner without changing the mode.
    EXPECT_EQ(o.calls.size(), 1u);
}

}  // namespace
