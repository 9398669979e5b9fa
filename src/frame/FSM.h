#pragma once

// A machine of state functions. Each state is one function of its owner, called with Init when
// entered, Exec on every Update and Exit when left.
class FSM {
public:
    enum class Case : int { Init = 0, Exec = 1, Exit = 2 };

    // A state: one owner object and one of its member functions (or a free function). Two state
    // functions are equal when they bind the same object and the same function, so owners can
    // build a fresh one for every request and test.
    class StateFunc {
    public:
        StateFunc() = default;
        StateFunc(void (*fn)(Case)) : m_Free(fn) {}

        template <auto Method, class Owner>
        static StateFunc Of(Owner* owner) {
            StateFunc f;
            f.m_Owner = owner;
            f.m_Thunk = &Thunk<Method, Owner>;
            return f;
        }

        void operator()(Case c) const {
            if (m_Thunk)
                m_Thunk(m_Owner, c);
            else if (m_Free)
                m_Free(c);
        }
        explicit operator bool() const { return m_Thunk || m_Free; }
        friend bool operator==(const StateFunc& a, const StateFunc& b) {
            return a.m_Owner == b.m_Owner && a.m_Thunk == b.m_Thunk && a.m_Free == b.m_Free;
        }

    private:
        template <auto Method, class Owner>
        static void Thunk(void* owner, Case c) {
            (static_cast<Owner*>(owner)->*Method)(c);
        }

        void* m_Owner = nullptr;
        void (*m_Thunk)(void*, Case) = nullptr;
        void (*m_Free)(Case) = nullptr;
    };

    FSM() = default;

    // A state that does nothing in any phase.
    static void State_Default(Case) {}

    const StateFunc& Curr() const { return m_Curr; }
    const StateFunc& Prev() const { return m_Prev; }
    const StateFunc& Next() const { return m_Next; }

    void Init(StateFunc state);
    void ChangeState(StateFunc state) { m_Next = state; }
    void ChangeStateImmediate(StateFunc state);
    void Update();

private:
    void PerformChange();

    StateFunc m_Curr;
    StateFunc m_Prev;
    StateFunc m_Next;
};
