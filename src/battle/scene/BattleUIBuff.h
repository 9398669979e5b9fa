/*
 * Holds the state of one rotating buff display: a table with a turn count and three parameters for
 * each buff index, two text references, and the index and counter of the entry on show.
 */
#pragma once

#include <array>

#include "data/BuffEnums.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class BattleMonsterInfo;

// A line that cycles through a unit's active buffs with their remaining turns.
class BattleUIBuff {
public:
    static constexpr int kBuffNum = 38;
    static constexpr float kDispFrames = 50;

    struct BuffInfo {
        int m_TurnCnt = 0;
        int m_ParamA = 0;
        int m_ParamB = 0;
        int m_ParamC = 0;
    };

    void SetText(engine::GameObject* p_tra_buff, engine::GameObject* p_tra_cnt);
    void SetText(engine::Text* p_text_buff, engine::Text* p_text_cnt);
    void Init();
    void UpdateBuff(eBuffType buff_type, int turn_cnt, int param_a, int param_b, int param_c);
    void UpdateBuff(const BattleMonsterInfo* p_monster);
    void Update();

    int GetDispIdx() const { return m_DispIdx; }
    float GetDispCnt() const { return m_DispCnt; }
    engine::Text* GetBuffText() const { return m_TextBuff.Get(); }
    engine::Text* GetCountText() const { return m_TextCnt.Get(); }

private:
    bool Show(int idx);
    void Next(int from);
    void Clear();

    // The braces zero the whole table, so each slot begins with a turn count of 0. Valid indices
    // run from 0 to kBuffNum - 1, which is 37.
    std::array<BuffInfo, kBuffNum> m_BuffInfoBuf{};
    engine::Ref<engine::Text> m_TextBuff;
    engine::Ref<engine::Text> m_TextCnt;
    int m_DispIdx = 0;
    float m_DispCnt = 0;
};
