#pragma once

// A unit's status values; copied by assignment.
struct BattleMonsterBodyStatus {
    int m_HP = 100;
    int m_HPMax = 100;
    int m_AP = 100;
    int m_APMax = 100;
    int m_Atk = 10;
    int m_Def = 10;
    int m_Spd = 10;
    int m_Wis = 10;
    int m_Gut = 10;
    int m_PersonalityID = 0;
    // Raid-boss heat, -20 to 100.
    int m_HeatPoint = 0;

    void Init() { *this = BattleMonsterBodyStatus(); }

    int AddHP(int vv) {
        int sum = m_HP + vv;
        m_HP = sum < 0 ? 0 : (sum > m_HPMax ? m_HPMax : sum);
        return m_HP;
    }
    int AddAP(int vv) {
        int sum = m_AP + vv;
        m_AP = sum < 0 ? 0 : (sum > m_APMax ? m_APMax : sum);
        return m_AP;
    }
    bool IsFullHP() const { return m_HP >= m_HPMax; }
    // Above 100 it stops at 100, unless it already was there: then it overheats to -20.
    int AddHeatPoint(int vv) {
        int old = m_HeatPoint;
        int sum = old + vv;
        if (sum < -20)
            sum = -20;
        else if (sum > 100)
            sum = old >= 100 ? -20 : 100;
        m_HeatPoint = sum;
        return m_HeatPoint;
    }
};
