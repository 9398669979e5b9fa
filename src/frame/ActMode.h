#pragma once

#include <functional>

// The phases of a mode machine, shared by every ActMode<T> (also reachable as ActMode<>::eActID).
struct ActModeBase {
    enum class eActID : int { Init = 0, Check = 1, Exec = 2, Exit = 3 };
};

template <class T>
using ActExec = std::function<void(T, ActModeBase::eActID)>;

template <class T = void>
class ActMode;

template <>
class ActMode<void> : public ActModeBase {};

// A machine over the members of enumeration T, driven by one handler. A mode change is carried
// out only when requested during the handler's Check call.
template <class T>
class ActMode : public ActModeBase {
public:
    explicit ActMode(ActExec<T> body = {}) : m_pExecDelegate(std::move(body)) {}

    T GetMode() const { return m_Mode; }
    T GetPrevMode() const { return m_ModePrev; }

    void Clear(T none_value) {
        m_Mode = m_ModeReq = m_ModePrev = none_value;
        m_ReqFlag = false;
    }
    void ChangeReq(T next_mode) {
        m_ModeReq = next_mode;
        m_ReqFlag = true;
    }

    void Init(T init_mode) { Init(m_pExecDelegate, init_mode); }
    void Init(const ActExec<T>& body, T init_mode) {
        m_Mode = m_ModeReq = m_ModePrev = init_mode;
        m_ReqFlag = false;
        body(init_mode, eActID::Init);
    }

    void Exit() { Exit(m_pExecDelegate); }
    void Exit(const ActExec<T>& body) { body(m_Mode, eActID::Exit); }

    void Exec() { Exec(m_pExecDelegate); }
    void Exec(const ActExec<T>& body) {
        m_ReqFlag = false;
        body(m_Mode, eActID::Check);
        if (m_ReqFlag) {
            body(m_Mode, eActID::Exit);
            m_ModePrev = m_Mode;
            m_Mode = m_ModeReq;
            body(m_Mode, eActID::Init);
        }
        body(m_Mode, eActID::Exec);
    }

private:
    T m_Mode{};
    T m_ModeReq{};
    T m_ModePrev{};
    bool m_ReqFlag = false;
    ActExec<T> m_pExecDelegate;
};
