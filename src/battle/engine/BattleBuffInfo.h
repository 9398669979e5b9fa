#pragma once

// One buff slot of a unit.
struct BattleBuffInfo {
    bool m_Enable = false;
    int m_TurnCnt = 0;
    int m_ParamA = 0;
    int m_ParamB = 0;
    int m_ParamC = 0;

    void Init() { *this = BattleBuffInfo(); }
    void Erase() { Init(); }
    // Nothing for 0 turns; otherwise replaces whatever the slot held. A negative count never runs out.
    void Inflict(int turn_cnt, int param_a, int param_b, int param_c) {
        if (turn_cnt == 0) return;
        m_Enable = true;
        m_TurnCnt = turn_cnt;
        m_ParamA = param_a;
        m_ParamB = param_b;
        m_ParamC = param_c;
    }
    int GetParamA() const { return m_Enable ? m_ParamA : 0; }
    float GetPercentA() const { return m_Enable ? static_cast<float>(m_ParamA) * 0.01f : 0.0f; }
    int GetParamB() const { return m_ParamB; }
    int GetParamC() const { return m_ParamC; }
    void UpdateCount() {
        if (!m_Enable) return;
        if (m_TurnCnt >= 1) {
            --m_TurnCnt;
            if (m_TurnCnt == 0) m_Enable = false;
        }
    }
};
