/*
 * Runs one unit's battle state: its current status, buff slots, skill settings and personality.
 * Buffs and passives feed UpdateCurrentStatus, which rebuilds the five fighting stats from the
 * base status, rescales HP and AP, and then sets the level bonus and cost of each skill. Changes
 * to HP, AP, buffs, turn or party size go through notification methods that call the owner's
 * watcher first and then switch the personality if it depends on that value. Inflicting, erasing
 * or clearing buffs does not recompute the status, so UpdateCurrentStatus has to run afterwards
 * for the stats to follow.
 */
#include "battle/engine/BattleMonsterInfo.h"

#include <cmath>

#include "battle/engine/BattleDefine.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterLogic.h"
#include "frame/Util.h"

BattleMonsterInfo::BattleMonsterInfo() {
    m_BaseStatus.Init();
    m_CurrentStatus.Init();
}

// Turns a percentage into a multiplier: 25 gives 1.25. Rates below -99 share one small positive
// factor, so calcStatus can divide by the result without meeting zero.
float BattleMonsterInfo::RateFactor(int rate) {
    if (rate < -99) return 0.01000005f;
    return 1.0f + static_cast<float>(rate) * 0.01f;
}

// Takes the value back to rate 0 and then applies the new rate, rounding up at both steps. From
// rate 0 to 25, 10 becomes 12.5 and so 13; going back, 13 / 1.25 is 10.4, which gives 11 and not
// 10. Because such round trips can drift, the stats and the maxima are computed from the base
// value each time.
int BattleMonsterInfo::calcStatus(int prev_val, int prev_rate, int next_rate) {
    if (prev_val < 1) return 0;
    if (prev_rate == next_rate) return prev_val;
    const float q = static_cast<float>(prev_val) / RateFactor(prev_rate);
    const int b = static_cast<int>(std::ceil(q));
    const float p = RateFactor(next_rate) * static_cast<float>(b);
    int v = static_cast<int>(std::ceil(p));
    return v < 1 ? 1 : v;
}

// Serves AP as well as HP. The maximum comes from the base value, while the current amount can
// only be rescaled from what it is now. With a base of 100 and a rate going from 0 to 50, 40 of
// 100 becomes 60 of 150.
void BattleMonsterInfo::calcStatusHP(int& hp, int& hp_max, int& prev_rate, int next_rate, int base_hp_max) {
    // prev_rate is the rate that hp_max was last computed with. While it stays the same nothing is
    // touched, so a changed base maximum alone does not get through.
    if (next_rate == prev_rate) return;
    const int newMax = calcStatus(base_hp_max, next_rate);
    // A full unit takes the new maximum directly, so it stays full. Otherwise the rounding up
    // could pass the maximum, hence the cap below.
    if (hp == hp_max) {
        hp = newMax;
    } else {
        int v = calcStatus(hp, prev_rate, next_rate);
        hp = v < newMax ? v : newMax;
    }
    hp_max = newMax;
    prev_rate = next_rate;
}

void BattleMonsterInfo::BattleStart() {
    m_CurrentStatus = m_BaseStatus;
    ClearBuffAll();
    // Has to come before the three notifications, which compare against the watch and parameter
    // set here. ClearBuffAll has already notified once, but with the previous watch, so
    // OnChangeBuff is repeated at the end.
    InitPersonality();
    OnChangeHP();
    OnChangeAP();
    OnChangeBuff();
}

// HP and AP carry over as they are; only the buffs and the personality setup are renewed.
void BattleMonsterInfo::BattleWin() {
    ClearBuffAll();
    InitPersonality();
    OnChangeBuff();
}

void BattleMonsterInfo::BattleContinue() {
    ClearBuffAll();
    // Refills to the current maximum, which may still include a buff rate, and not to the base
    // one. m_BuffMaxHPRate thus still matches m_HPMax.
    m_CurrentStatus.m_HP = m_CurrentStatus.m_HPMax;
    m_CurrentStatus.m_AP = m_CurrentStatus.m_APMax;
    InitPersonality();
    OnChangeHP();
    OnChangeAP();
    OnChangeBuff();
}

// Can be called repeatedly: the five stats start from the base status again, and HP and AP move
// only when their rate differs from the stored one. The HP and AP notifications go out even if
// nothing changed.
void BattleMonsterInfo::UpdateCurrentStatus() {
    using B = eBuffType;
    auto A = [&](B b) { return GetBuffParamA(b); };
    calcStatusHP(m_CurrentStatus.m_HP, m_CurrentStatus.m_HPMax, m_BuffMaxHPRate,
                 A(B::HPMaxUp) - A(B::HPMaxDown), m_BaseStatus.m_HPMax);
    OnChangeHP();
    calcStatusHP(m_CurrentStatus.m_AP, m_CurrentStatus.m_APMax, m_BuffMaxAPRate,
                 A(B::APMaxUp) - A(B::APMaxDown), m_BaseStatus.m_APMax);
    OnChangeAP();
    // Heat is added to the buff percentages before scaling, not multiplied in. A raid boss with
    // heat 30, AtkUp 40 and AtkDown 20 gets a rate of 50, so a base attack of 80 becomes 120.
    const int h = m_IsRaidBoss() ? m_CurrentStatus.m_HeatPoint : 0;
    m_CurrentStatus.m_Atk = calcStatus(m_BaseStatus.m_Atk, h + A(B::AtkUp) - A(B::AtkDown));
    m_CurrentStatus.m_Def = calcStatus(m_BaseStatus.m_Def, h + A(B::DefUp) - A(B::DefDown));
    m_CurrentStatus.m_Spd = calcStatus(m_BaseStatus.m_Spd, h + A(B::SpdUp) - A(B::SpdDown));
    m_CurrentStatus.m_Wis = calcStatus(m_BaseStatus.m_Wis, h + A(B::WisUp) - A(B::WisDown));
    m_CurrentStatus.m_Gut = calcStatus(m_BaseStatus.m_Gut, h + A(B::GutUp) - A(B::GutDown));
    const int reduce = A(B::APCostReduce);
    const int c = 100 - reduce > 0 ? 100 - reduce : 0;

    // Sum of the level bonuses from the unit's own passives. Each effect is rounded on its own
    // before it is added, so small fractions from several effects do not combine.
    int L = 0;
    using E = eMonsterActionPassiveSkillEffectType;
    for (const auto& p : m_PassiveSkillBuf) {
        // Only an enabled MonsterAction passive with a level effect adds to the bonus.
        if (!p || !p->enabled || !p->HasSkillLevelEffect()) continue;
        for (const auto& e : p->effectDataList()) {
            switch (static_cast<E>(e->effectType())) {
                // The bonus is in hundredths of a level per matching skill: three skills at 100
                // add 3 levels.
                case E::SkillNumPropotionSkillLevelBonus: {
                    const int n = CalcSkillNumOfActionType(e->skillNumPropotionSkillLevelBonusActionType());
                    L += Util::RoundToInt(static_cast<float>(n * e->skillNumPropotionSkillLevelBonus()) *
                                          0.01f);
                    break;
                }
                // Pays for empty slots: with four skills, a bonus of 100 adds 2 levels. The 6 has
                // to agree with kSkillNum, or a full set would no longer give zero.
                case E::SkillNumInversePropotionSkillLevelBonus:
                    L += Util::RoundToInt(static_cast<float>(e->skillNumInversePropotionSkillLevelBonus() *
                                                             (6 - CalcSkillNum())) *
                                          0.01f);
                    break;
                // Uses the number last handed to OnMonsterAction, which stores it before calling
                // this method.
                case E::SameSkillMonsterNumPropotionSkillLevelBonus:
                    L += Util::RoundToInt(
                        static_cast<float>(m_SameSkillMonsterNum *
                                           e->sameSkillMonsterNumPropotionSkillLevelBonus()) *
                        0.01f);
                    break;
                default:
                    break;
            }
        }
    }

    const bool hasExpand = CheckBuff(B::TargetExpand);
    const bool hasFocus = CheckBuff(B::TargetFocus);
    for (auto& skill : m_SkillBuf) {
        if (!skill) continue;
        // The buff alone is not enough; the skill's own target type must allow the change too.
        // Both flags are written for each skill, so an expired buff also switches them off.
        const bool expand = hasExpand && skill->IsTargetTypeExpandable();
        const bool focus = hasFocus && skill->IsTargetTypeFocusable();
        int p = c + (expand ? A(B::TargetExpand) : 0);
        skill->SetTargetExpand(expand);
        // A focused skill takes the focus parameter in place of the passive bonus L, not on top of
        // it. The skill boost below is added to whichever was chosen, so it has to come after this
        // line.
        skill->SetSkillLevelBonus(focus ? A(B::TargetFocus) : L);
        skill->SetTargetFocus(focus);
        if (m_IsSkillBoost)
            skill->SetSkillLevelBonus(skill->GetSkillLevelBonus() +
                                      BattleDefine::SKILLBOOST_SKILLLEVEL_BONUS);
        // The costs are percentages until the last step. A reduction of 20 leaves 80, an expansion
        // of 50 makes it 130, and a CostReduceRate of 30 brings it to 100, a cost rate of 1.0. The
        // floor at 0 keeps large reductions from giving a negative cost.
        const int d = skill->CostReduceRate(m_Element);
        const int rate = p - d > 0 ? p - d : 0;
        skill->SetCostRate(static_cast<float>(rate) * 0.01f);
        // Called last, once the target flags, level bonus and cost rate are in place.
        skill->UpdateCurrentParam();
    }
}

void BattleMonsterInfo::ClearBuffAll() {
    for (auto& b : m_BuffInfoBuf) b.Init();
    OnChangeBuff();
}

// An id outside the slots stores nothing, though the buff notification still goes out.
void BattleMonsterInfo::InflictBuff(eBuffType id, int turn_cnt, int param_a, int param_b, int param_c) {
    const int i = static_cast<int>(id);
    if (i >= 0 && i < kBuffNum) Slot(id).Inflict(turn_cnt, param_a, param_b, param_c);
    OnChangeBuff();
}

void BattleMonsterInfo::EraseBuff(eBuffType id) {
    // The group ids are handled before the range test, so they are not taken for slot indexes.
    // GoodAll and BadAll ask MonsterLogic for the category of each slot; slots in neither category
    // stay as they are.
    if (id == eBuffType::All) {
        for (auto& b : m_BuffInfoBuf) b.Erase();
    } else if (id == eBuffType::GoodAll || id == eBuffType::BadAll) {
        const eBuffCategory want = id == eBuffType::GoodAll ? eBuffCategory::Good : eBuffCategory::Bad;
        for (int i = 0; i < kBuffNum; ++i)
            if (MonsterLogic::GetBuffCategory(static_cast<eBuffType>(i)) == want)
                m_BuffInfoBuf[static_cast<size_t>(i)].Erase();
    } else if (static_cast<int>(id) >= 0 && static_cast<int>(id) < kBuffNum) {
        Slot(id).Erase();
    }
    OnChangeBuff();
}

// Unlike the other buff methods, this one recomputes the status itself, after all the counts have
// moved.
void BattleMonsterInfo::UpdateBuffCount() {
    for (auto& b : m_BuffInfoBuf) b.UpdateCount();
    OnChangeBuff();
    UpdateCurrentStatus();
}

// Applies damage or healing and reports what it led to. Healing of a raid boss is set to 0 in the
// caller's variable as well. Otherwise add_value keeps the requested amount: +30 at 90 of 100 HP
// returns Full and leaves it at 30, although only 10 was gained.
eHPResult BattleMonsterInfo::CalcHP(int& add_value) {
    if (m_IsRaidBoss() && add_value > 0) add_value = 0;
    // Read before the change, so that Full means the unit has just become full. Healing a unit
    // that is already full returns None.
    const bool wasBelow = m_CurrentStatus.m_HP < m_CurrentStatus.m_HPMax;
    AddHP(add_value);
    if (m_CurrentStatus.m_HP < 1) return eHPResult::Dead;
    if (wasBelow && m_CurrentStatus.m_HP >= m_CurrentStatus.m_HPMax) return eHPResult::Full;
    return eHPResult::None;
}

int BattleMonsterInfo::AddHP(int hp_value) {
    m_CurrentStatus.AddHP(hp_value);
    OnChangeHP();
    return m_CurrentStatus.m_HP;
}

int BattleMonsterInfo::AddAP(int vv) {
    m_CurrentStatus.AddAP(vv);
    OnChangeAP();
    return m_CurrentStatus.m_AP;
}

// Leaves HP alone and drops only what a fallen unit must not keep: the skill boost with its
// points, and the buffs.
void BattleMonsterInfo::Dead() {
    m_IsSkillBoost = false;
    m_SkillBoostPoint = 0;
    m_SkillBoostPointBonus = 0;
    ClearBuffAll();
}

bool BattleMonsterInfo::IsSkillTargetEnable(const BattleSkillInfo* skill) const {
    // A skill whose first effect is HPHeal may be aimed at a unit with 0 HP. Other skills, and a
    // null skill, need a living target.
    if (skill && skill->GetEffectType(0) == eActiveSkillEffectType::HPHeal) return true;
    return m_CurrentStatus.m_HP > 0;
}

int BattleMonsterInfo::CalcSkillNum() const {
    int n = 0;
    for (const auto& s : m_SkillBuf)
        if (s) ++n;
    return n;
}

// Invalid acts as a wildcard that counts each filled slot.
int BattleMonsterInfo::CalcSkillNumOfActionType(eActiveSkillActionType action_type) const {
    int n = 0;
    for (const auto& s : m_SkillBuf)
        if (s && (action_type == eActiveSkillActionType::Invalid || s->m_ActionType() == action_type)) ++n;
    return n;
}

BattleInlineList<PassiveSkillData*> BattleMonsterInfo::GetEnabledPassiveSkillDataList(
    ePassiveSkillSituationType situationType) const {
    BattleInlineList<PassiveSkillData*> out;
    for (const auto& p : m_PassiveSkillBuf)
        if (p && p->enabled && p->situationType() == situationType) out.push_back(p.get());
    return out;
}

// Looks only at this unit's own passives. The returned pointers are not owned: they last as long
// as the records in m_PassiveSkillBuf.
BattleInlineList<PassiveSkillEffectData*> BattleMonsterInfo::GetEnabledPassiveSkillEffectDataList(
    ePassiveSkillSituationType situationType, int effectType) const {
    BattleInlineList<PassiveSkillEffectData*> out;
    for (const auto& p : m_PassiveSkillBuf) {
        if (!p || !p->enabled || p->situationType() != situationType) continue;
        for (const auto& e : p->effectDataList())
            if (e && e->effectType() == effectType) out.push_back(e.get());
    }
    return out;
}

int BattleMonsterInfo::StatusValue(int status_idx, const BattleMonsterBodyStatus& s, bool& found) {
    found = true;
    switch (status_idx) {
        case 0:
            return s.m_Atk;
        case 1:
            return s.m_Def;
        case 2:
            return s.m_Spd;
        case 3:
            return s.m_Wis;
        case 4:
            return s.m_Gut;
        default:
            // An unknown index yields 1 with found cleared. GetSkillStatus ignores the flag and
            // scales that 1, while GetSkillStausInv uses it to return a neutral 1.0.
            found = false;
            return 1;
    }
}

// The rate is a percentage: 150 on an attack of 200 gives 300.
float BattleMonsterInfo::GetSkillStatus(int status_idx, float rate, const BattleMonsterBodyStatus& status) {
    bool found;
    const int s = StatusValue(status_idx, status, found);
    return rate * static_cast<float>(s) * 0.01f;
}

// Here the rate divides: a stat of 50 with rate 2 gives 1 + 25 * 0.01, or 1.25. A rate of 0 counts
// as 1 to avoid dividing by zero.
float BattleMonsterInfo::GetSkillStausInv(int status_idx, float rate) const {
    bool found;
    const int s = StatusValue(status_idx, m_CurrentStatus, found);
    if (!found || s == 0) return 1.0f;
    const float r = rate == 0.0f ? 1.0f : rate;
    return 1.0f + (static_cast<float>(s) / r) * 0.01f;
}

// Ignores the enabled flag on purpose: a passive that is off now can still be switched on later.
bool BattleMonsterInfo::HasSkillLevelPassive() const {
    for (const auto& p : m_PassiveSkillBuf)
        if (p && p->HasSkillLevelEffect()) return true;
    return false;
}

void BattleMonsterInfo::NotifyHP() {
    if (onChangeHP) onChangeHP();
    if (m_PersonalityWatch == eWatch::HP) {
        const float rate = m_CurrentStatus.m_HPMax > 0 ? static_cast<float>(m_CurrentStatus.m_HP) /
                                                             static_cast<float>(m_CurrentStatus.m_HPMax)
                                                       : 0.0f;
        // Works in both directions: at or below the threshold the temporary personality holds, and
        // recovering above it brings the base one back. With a threshold of 0.5, 50 of 100 HP
        // switches and 51 switches back.
        ApplyPersonality(rate <= Util::FloatFromFix(m_PersonalityParam));
    }
}

void BattleMonsterInfo::NotifyAP() {
    if (onChangeAP) onChangeAP();
    if (m_PersonalityWatch == eWatch::AP) {
        const float rate = m_CurrentStatus.m_APMax > 0 ? static_cast<float>(m_CurrentStatus.m_AP) /
                                                             static_cast<float>(m_CurrentStatus.m_APMax)
                                                       : 0.0f;
        ApplyPersonality(rate <= Util::FloatFromFix(m_PersonalityParam));
    }
}

void BattleMonsterInfo::NotifyBuff() {
    if (onChangeBuff) onChangeBuff();
    // For this watch the parameter is a buff slot index, not a threshold. An index out of range
    // selects the base personality.
    if (m_PersonalityWatch == eWatch::Buff)
        ApplyPersonality(m_PersonalityParam >= 0 && m_PersonalityParam < kBuffNum &&
                         m_BuffInfoBuf[static_cast<size_t>(m_PersonalityParam)].m_Enable);
}

void BattleMonsterInfo::OnChangeTurn(int turn) {
    if (onChangeTurn) onChangeTurn(turn);
    if (m_PersonalityWatch == eWatch::Turn) ApplyPersonality(turn >= m_PersonalityParam);
}

void BattleMonsterInfo::OnChangePartyMemberNum(int memberNum) {
    NotePartyMemberNum(memberNum);
    UpdateCurrentStatus();
}

void BattleMonsterInfo::NotePartyMemberNum(int memberNum) {
    m_PartyMemberNum = memberNum;
    if (onChangePartyMemberNum) onChangePartyMemberNum(memberNum);
    // Equality counts: with a parameter of 2, the switch happens at two members, not only at one.
    if (m_PersonalityWatch == eWatch::Member) ApplyPersonality(memberNum <= m_PersonalityParam);
}

void BattleMonsterInfo::OnMonsterAction(int sameSkillMonsterNum) {
    m_SameSkillMonsterNum = sameSkillMonsterNum;
    UpdateCurrentStatus();
}

// Only prepares the watch; the personality itself changes at the next matching notification. It
// looks up the ID in the base status because the current one may hold the temporary personality.
// If either master record is missing, the earlier watch and parameter stay in force.
void BattleMonsterInfo::InitPersonality() {
    auto* dm = MonsterDataManager::Instance();
    auto base = dm->GetMonsterPersonalityMasterInfo(m_BaseStatus.m_PersonalityID);
    if (!base) return;
    auto temp = dm->GetMonsterPersonalityMasterInfo(base->temporaryPersonalityID);
    if (!temp) return;
    m_BasePersonalityID = base->personalityID;
    m_TempPersonalityID = temp->personalityID;
    m_PersonalityParam = base->changePersonalityParam;
    using C = eMonsterPersonalityChangeCondition;
    switch (base->changePersonalityCondition) {
        case C::HPLessThanParam:
            m_PersonalityWatch = eWatch::HP;
            break;
        case C::APLessThanParam:
            m_PersonalityWatch = eWatch::AP;
            break;
        case C::TurnGreaterThanParam:
            m_PersonalityWatch = eWatch::Turn;
            break;
        case C::MemberNumLessThanParam:
            m_PersonalityWatch = eWatch::Member;
            break;
        case C::TemporaryStateIsParam:
            m_PersonalityWatch = eWatch::Buff;
            break;
        default:
            m_PersonalityWatch = eWatch::None;
            break;
    }
}

std::unique_ptr<BattleMonsterInfo> BattleMonsterInfo::Copy() const {
    auto c = std::make_unique<BattleMonsterInfo>();
    CopyTo(*c);
    return c;
}

void BattleMonsterInfo::CopyTo(BattleMonsterInfo& dst) const {
    // The general path below would handle shared passive records as foreign ones and clone them,
    // so copying onto itself is done apart.
    if (&dst == this) {
        // In place: the unit becomes what a copy of it would be, without new records.
        dst.onChangeHP = nullptr;
        dst.onChangeAP = nullptr;
        dst.onChangeBuff = nullptr;
        dst.onChangeTurn = nullptr;
        dst.onChangePartyMemberNum = nullptr;
        for (auto& s : dst.m_SkillBuf)
            if (s) s->AssignBase(*s);
        for (auto& p : dst.m_PassiveSkillBuf)
            if (p) p->enabled = false;
        return;
    }
    // Members are copied one by one, so a new member of the class has to be added here or copies
    // will miss it.
    BattleMonsterInfo* c = &dst;
    c->onChangeHP = nullptr;
    c->onChangeAP = nullptr;
    c->onChangeBuff = nullptr;
    c->onChangeTurn = nullptr;
    c->onChangePartyMemberNum = nullptr;
    c->m_PartyMemberNum = m_PartyMemberNum;
    c->m_SameSkillMonsterNum = m_SameSkillMonsterNum;
    c->m_BaseStatus = m_BaseStatus;
    c->m_CurrentStatus = m_CurrentStatus;
    c->m_Name = m_Name;
    c->m_Element = m_Element;
    c->m_MonsterCategory = m_MonsterCategory;
    c->m_Rarity = m_Rarity;
    c->m_SubRarity = m_SubRarity;
    c->m_Level = m_Level;
    c->m_LevelMax = m_LevelMax;
    c->m_Exp = m_Exp;
    c->m_Cost = m_Cost;
    c->m_CostMax = m_CostMax;
    c->m_LimitOverCount = m_LimitOverCount;
    c->m_EnemyType = m_EnemyType;
    c->m_RewardExp = m_RewardExp;
    c->m_RewardGold = m_RewardGold;
    c->m_IsSkillBoost = m_IsSkillBoost;
    c->m_SkillBoostPoint = m_SkillBoostPoint;
    c->m_SkillBoostPointBonus = m_SkillBoostPointBonus;
    c->m_BuffInfoBuf = m_BuffInfoBuf;
    // Must travel with m_CurrentStatus, whose maxima already include these rates. With the rate
    // lost, a copy at 75 of 150 HP under a rate of 50 would be scaled again at its next update, to
    // 113.
    c->m_BuffMaxHPRate = m_BuffMaxHPRate;
    c->m_BuffMaxAPRate = m_BuffMaxAPRate;
    c->m_SkillSlotNum = m_SkillSlotNum;
    c->m_PassiveSkillSlotNum = m_PassiveSkillSlotNum;
    c->m_MdlIdx = m_MdlIdx;
    c->m_EscapeFlag = m_EscapeFlag;
    for (int i = 0; i < kSkillNum; ++i) {
        // An existing skill record is refilled where possible, which spares an allocation and
        // keeps pointers to it valid.
        const auto& s = m_SkillBuf[static_cast<size_t>(i)];
        auto& d = c->m_SkillBuf[static_cast<size_t>(i)];
        if (!s)
            d.reset();
        else if (d)
            d->AssignBase(*s);
        else
            d = s->CloneBase();
        // Passives arrive in the copy switched off, whatever the source had. A record that both
        // units share must not be reused, since clearing enabled would switch it off in the source
        // too.
        const auto& p = m_PassiveSkillBuf[static_cast<size_t>(i)];
        auto& q = c->m_PassiveSkillBuf[static_cast<size_t>(i)];
        if (!p)
            q.reset();
        else if (q && q.get() != p.get() && q->skillMast() == p->skillMast() &&
                 q->skillLevel() == p->skillLevel() &&
                 q->effectDataList().size() == p->effectDataList().size())
            q->enabled = false;  // the same masters at the same level: the same fresh record
        else
            q = p->CloneFresh();
    }
    // What InitPersonality would find again for the same base personality.
    c->m_PersonalityWatch = m_PersonalityWatch;
    // Copied together with the watch kind, because its meaning depends on it: a fixed-point ratio,
    // a turn, a member count or a buff slot.
    c->m_PersonalityParam = m_PersonalityParam;
    c->m_BasePersonalityID = m_BasePersonalityID;
    c->m_TempPersonalityID = m_TempPersonalityID;
}
