/*
 * Shows a monster's active buffs one at a time, in index order. UpdateBuff fills a table with one
 * entry per buff type, Show puts an entry on screen, and Update counts its time down and calls
 * Next. A turn count of 0 means the buff is off.
 */
#include "battle/scene/BattleUIBuff.h"

#include <string>

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/engine/BattleUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/GlobalMgr.h"

void BattleUIBuff::SetText(engine::GameObject* p_tra_buff, engine::GameObject* p_tra_cnt) {
    if (p_tra_buff) m_TextBuff = p_tra_buff->GetComponentInChildren<engine::Text>(true);
    if (p_tra_cnt) m_TextCnt = p_tra_cnt->GetComponentInChildren<engine::Text>(true);
}

void BattleUIBuff::SetText(engine::Text* p_text_buff, engine::Text* p_text_cnt) {
    m_TextBuff = p_text_buff;
    m_TextCnt = p_text_cnt;
}

void BattleUIBuff::Init() {
    m_BuffInfoBuf.fill(BuffInfo{});
    Clear();
}

// Blanks the display but keeps the table. The zero m_DispCnt also stops Update until something is
// shown again.
void BattleUIBuff::Clear() {
    if (auto* t = m_TextBuff.Get()) {
        t->text.clear();
        if (auto* parent = t->transform()->parent()) parent->gameObject()->SetActive(false);
    }
    if (auto* c = m_TextCnt.Get()) c->text.clear();
    m_DispIdx = -1;
    m_DispCnt = 0;
}

bool BattleUIBuff::Show(int idx) {
    const BuffInfo& b = m_BuffInfoBuf[static_cast<size_t>(idx)];
    if (b.m_TurnCnt == 0) return false;
    if (auto* t = m_TextBuff.Get()) {
        t->text = BattleUtil::GetBuffLetter(static_cast<eBuffType>(idx), b.m_ParamA, b.m_ParamB, b.m_ParamC);
        if (!t->text.empty())
            if (auto* parent = t->transform()->parent()) parent->gameObject()->SetActive(true);
    }
    // A negative turn count is an active buff shown without a number.
    if (auto* c = m_TextCnt.Get()) c->text = b.m_TurnCnt >= 1 ? std::to_string(b.m_TurnCnt) : std::string();
    m_DispIdx = idx;
    m_DispCnt = kDispFrames;
    return true;
}

// Searches onward from the given index, wraps round and tries that index itself last, so a lone
// buff is shown again.
void BattleUIBuff::Next(int from) {
    for (int k = 1; k <= kBuffNum; ++k) {
        int i = ((from + k) % kBuffNum + kBuffNum) % kBuffNum;
        if (Show(i)) return;
    }
    Clear();
}

void BattleUIBuff::UpdateBuff(eBuffType buff_type, int turn_cnt, int param_a, int param_b, int param_c) {
    const int idx = static_cast<int>(buff_type);
    if (idx < 0 || idx >= kBuffNum) return;
    m_BuffInfoBuf[static_cast<size_t>(idx)] = BuffInfo{turn_cnt, param_a, param_b, param_c};
    // A new or changed buff takes the display at once; an ended one gives way only if it was on
    // screen.
    if (turn_cnt != 0)
        Show(idx);
    else if (idx == m_DispIdx)
        Next(idx);
}

void BattleUIBuff::UpdateBuff(const BattleMonsterInfo* p_monster) {
    if (!p_monster) return;
    for (int i = 0; i < kBuffNum; ++i) {
        auto t = static_cast<eBuffType>(i);
        m_BuffInfoBuf[static_cast<size_t>(i)] =
            BuffInfo{p_monster->GetBuffTurnCnt(t), p_monster->GetBuffParamA(t), p_monster->GetBuffParamB(t),
                     p_monster->GetBuffParamC(t)};
    }
    // The table is complete by now, so the rotation restarts at the lowest active index.
    for (int i = 0; i < kBuffNum; ++i)
        if (Show(i)) return;
    Clear();
}

void BattleUIBuff::Update() {
    if (m_DispCnt <= 0) return;
    // Steps by the time scale, so at scale 2 a buff stays for half as many frames.
    m_DispCnt -= GlobalMgr::GetTimeScale();
    if (m_DispCnt <= 0) Next(m_DispIdx);
}
