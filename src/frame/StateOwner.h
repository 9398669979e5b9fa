#pragma once

#include <functional>
#include <utility>

#include "engine/core/IfAlive.h"
#include "engine/core/Object.h"
#include "frame/FSM.h"
#include "frame/Util.h"

namespace state_owner_detail {
template <class C>
C* ClassOf(void (C::*)(FSM::Case));
}  // namespace state_owner_detail

// The state helpers of a controller whose states are its own member functions; the controller
// derives from StateOwner<itself>.
//
// State<&X::S>() binds state S to this object, typed as the class that declares S, so a binding
// made anywhere in the hierarchy equals any other binding of the same state. IsState tests the
// controller's `stateMachine`.
//
// A controller with the two-level change also declares `superStateMachine`, `nextState` and
// `changeStateTask` (a Util::TaskList), starts with InitStateMachines and updates only
// `superStateMachine` each frame. SetStateFunc then parks `stateMachine` in FSM::State_Default,
// which runs the old state's Exit on the next update; the new state is entered once every task
// that Exit (or anything before it) added reports done. A controller whose changes are direct
// declares its own SetStateFunc.
//
// The controller befriends StateOwner<itself> when those fields are not public.
//
// A controller may declare a public OnStateMachineUpdated(), which then runs after each update of
// `stateMachine` from the super machine's rest state.
template <class Derived>
class StateOwner {
public:
    template <auto Method>
    FSM::StateFunc State() {
        using Owner = decltype(state_owner_detail::ClassOf(Method));
        return FSM::StateFunc::Of<Method>(static_cast<Owner>(static_cast<Derived*>(this)));
    }
    template <auto Method>
    bool IsState() const {
        return IsState(const_cast<StateOwner*>(this)->template State<Method>());
    }
    bool IsState(const FSM::StateFunc& state) const { return AsDerived().stateMachine.Curr() == state; }

protected:
    // Closes the screen held in `field` and holds the state change under way until it is gone:
    // once `close(screen, done)` calls back, the screen's object is destroyed and the field
    // cleared. Without `close`, the screen's own Close(done) plays. No screen, no wait.
    template <class T, class CloseFn>
    void CloseAndWait(engine::Ref<T> Derived::*field, CloseFn close) {
        Derived& d = AsDerived();
        T* screen = (d.*field).Get();
        if (!screen) return;
        engine::Ref<Derived> self(&d);
        d.changeStateTask.push_back([self, field] { return !self || !((*self.Get()).*field); });
        close(*screen, std::function<void()>(engine::IfAlive(&d, [field](Derived& s) {
            if (T* t = (s.*field).Get()) engine::Object::Destroy(t->gameObject());
            s.*field = nullptr;
        })));
    }
    template <class T>
    void CloseAndWait(engine::Ref<T> Derived::*field) {
        CloseAndWait(field, [](T& screen, std::function<void()> done) { screen.Close(std::move(done)); });
    }

    // A state that hosts `subStateMachine`: on entry `enter` runs and the sub-machine starts in
    // `first`; it is updated on every frame of the state; on leaving it is parked in
    // FSM::State_Default before `leave` runs, so a sub-state never outlives its host.
    template <class EnterFn, class LeaveFn>
    void HostSubStates(FSM::Case c, FSM::StateFunc first, EnterFn enter, LeaveFn leave) {
        Derived& d = AsDerived();
        switch (c) {
            case FSM::Case::Init:
                enter();
                d.subStateMachine.ChangeStateImmediate(first);
                break;
            case FSM::Case::Exec:
                d.subStateMachine.Update();
                break;
            case FSM::Case::Exit:
                d.subStateMachine.ChangeStateImmediate(FSM::State_Default);
                leave();
                break;
        }
    }

    // Cleared before the first state is entered: a first state that changes on in its Init keeps
    // that change.
    void InitStateMachines(FSM::StateFunc first) {
        Derived& d = AsDerived();
        d.nextState = FSM::StateFunc();
        d.changeStateTask.clear();
        d.superStateMachine.Init(State<&StateOwner::UpdateStateState>());
        d.stateMachine.Init(first);
    }

    // A request made while a change is under way only replaces the state to enter.
    void SetStateFunc(FSM::StateFunc next) {
        Derived& d = AsDerived();
        d.nextState = next;
        d.stateMachine.ChangeState(FSM::State_Default);
        d.superStateMachine.ChangeState(State<&StateOwner::ChangeStateState>());
    }

    // A controller that declares OnStateMachineUpdated() has it called after each of these updates.
    void UpdateStateState(FSM::Case c) {
        if (c != FSM::Case::Exec) return;
        Derived& d = AsDerived();
        d.stateMachine.Update();
        if constexpr (requires { d.OnStateMachineUpdated(); }) d.OnStateMachineUpdated();
    }

    void ChangeStateState(FSM::Case c) {
        Derived& d = AsDerived();
        switch (c) {
            case FSM::Case::Init:
                // Leaves the old state; its Exit may add tasks to wait for.
                d.stateMachine.Update();
                break;
            case FSM::Case::Exec:
                if (Util::IsAllTaskFinish(d.changeStateTask)) {
                    d.changeStateTask.clear();
                    d.superStateMachine.ChangeState(State<&StateOwner::UpdateStateState>());
                }
                break;
            case FSM::Case::Exit:
                d.stateMachine.ChangeState(d.nextState);
                break;
        }
    }

private:
    Derived& AsDerived() { return static_cast<Derived&>(*this); }
    const Derived& AsDerived() const { return static_cast<const Derived&>(*this); }
};
