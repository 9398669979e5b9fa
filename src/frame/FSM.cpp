#include "frame/FSM.h"

void FSM::Init(StateFunc state) {
    m_Curr = m_Prev = state;
    m_Next = StateFunc();
    m_Curr(Case::Init);
}

void FSM::ChangeStateImmediate(StateFunc state) {
    m_Next = state;
    PerformChange();
}

void FSM::Update() {
    PerformChange();
    m_Curr(Case::Exec);
}

void FSM::PerformChange() {
    // A request for the current state is neither carried out nor withdrawn.
    if (!m_Next || m_Next == m_Curr) return;
    // Inside the loop a request is carried out even for the state just entered.
    do {
        m_Curr(Case::Exit);
        m_Prev = m_Curr;
        m_Curr = m_Next;
        m_Next = StateFunc();
        m_Curr(Case::Init);
    } while (m_Next);
}
