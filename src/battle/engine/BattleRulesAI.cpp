// Turn start: the enemy AI by personality, the raid boss's heat rule and the player side's
// automatic commands. These run on the shown table.
#include <algorithm>
#include <array>
#include <limits>

#include "battle/engine/BattleDefine.h"
#include "battle/engine/BattleRandom.h"
#include "battle/engine/BattleRules.h"
#include "battle/engine/BattleUtil.h"
#include "data/MonsterDataManager.h"

namespace {
// Looks only at the type of each filled skill slot and ignores the AP cost, so a unit can roll an
// action it cannot pay for; TurnStart_InitRequestSkill then falls back to Attack.
bool HasSkillOfType(const BattleMonsterInfo* u, eActiveSkillActionType t) {
    for (const auto& s : u->m_SkillBuf)
        if (s && s->m_ActionType() == t) return true;
    return false;
}
// The sum of five stats with HP left out. It feeds both the side strength average and the
// HighestTotal and LowestTotal support rules, so a change here shifts both.
int Total(const BattleMonsterBodyStatus& s) {
    return s.m_Atk + s.m_Def + s.m_Spd + s.m_Wis + s.m_Gut;
}
// A short list held in place: the AI's candidates never outnumber the unit slots.
template <class T>
struct SlotList {
    std::array<T, BattleRules::kUnitNum> items{};
    int size = 0;
    void push_back(const T& v) {
        // An entry past the capacity is dropped silently. The candidate lists stay within it
        // because a slot is added at most once, even when both sides are joined for AllMonster.
        if (size < BattleRules::kUnitNum) items[static_cast<size_t>(size++)] = v;
    }
    bool empty() const { return size == 0; }
    void clear() { size = 0; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + size; }
    // Keeps the order of what stays.
    template <class Pred>
    void remove_if(Pred pred) {
        // Compacts in place: n never runs ahead of i, so an entry is read before its place can be
        // overwritten.
        int n = 0;
        for (int i = 0; i < size; ++i)
            if (!pred(items[static_cast<size_t>(i)]))
                items[static_cast<size_t>(n++)] = items[static_cast<size_t>(i)];
        size = n;
    }
};
// A list pick as BattleUtil::GetRandomListItem makes it: the only entry without a draw.
int PickOne(const int* list, int n) {
    // An empty list gives 0, which is also a valid slot or skill index, so callers test for
    // emptiness themselves before they trust the result.
    if (n <= 0) return 0;
    if (n == 1) return list[0];
    return list[BattleRandom::GetRandomRange(0, n)];
}
}  // namespace

// Sorts the shown units into per-side lists in slot order. The target list and the info list of a
// side are filled together and must stay parallel, because addSide later pairs entry i of one with
// entry i of the other. Fallen units are in the target lists too, so whoever picks a target has to
// filter by HP.
void BattleRules::TurnStart_InitEnemySkillSelectAIParam(EnemySkillSelectAIParam& p) const {
    // Emptied, not replaced: the lists keep their storage from turn to turn.
    for (auto* list : {&p.tgt_player_list, &p.tgt_enemy_list, &p.dmg_player_list, &p.dmg_enemy_list,
                       &p.healer_player_list, &p.healer_enemy_list})
        list->clear();
    p.tgt_player_info_list.clear();
    p.tgt_enemy_info_list.clear();
    for (int s = 0; s < kUnitNum; ++s) {
        const auto* u = m_MonsterInfoBuf[s];
        if (!u) continue;
        const bool player = s < kSideNum;
        // A unit at 0 HP also counts as damaged here, while the healer lists below take only
        // living units.
        if (u->m_CurrentStatus.m_HP < u->m_CurrentStatus.m_HPMax)
            (player ? p.dmg_player_list : p.dmg_enemy_list).push_back(s);
        if (u->m_CurrentStatus.m_HP > 0 && HasSkillOfType(u, eActiveSkillActionType::Heal))
            (player ? p.healer_player_list : p.healer_enemy_list).push_back(s);
        (player ? p.tgt_player_list : p.tgt_enemy_list).push_back(s);
        (player ? p.tgt_player_info_list : p.tgt_enemy_info_list).push_back(u->m_CurrentStatus);
    }
}

// Fills the request buffers for the enemy slots; player slots keep -1. For each living enemy it
// rolls an action type by personality, picks a skill of that type, then a target for it. A skill
// of -1 at the end means that no request could be made, while a target of -1 beside a valid skill
// means a group skill.
void BattleRules::TurnStart_InitRequestSkill() {
    m_RequestSkillIdxBuf.fill(-1);
    m_RequestTargetIdxBuf.fill(-1);
    // Held to the end of the method, so it also spans the damage estimates, which judge passives
    // on this same table again and again.
    const BattleMonsterInfoList::PassiveListCacheScope cached(m_MonsterInfoBuf);
    EnemySkillSelectAIParam& ai = m_AIParam;
    TurnStart_InitEnemySkillSelectAIParam(ai);
    // Besides leaving every request at -1, this return keeps the average below from dividing by a
    // list size of zero.
    if (ai.tgt_player_list.empty() || ai.tgt_enemy_list.empty()) return;
    // The mean stat total of a side, cut to a whole number: totals of 500 and 401 give 450. Fallen
    // units count in it as well, since the info lists hold them.
    auto strength = [](const std::vector<BattleMonsterBodyStatus>& list) {
        double sum = 0;
        for (const auto& s : list) sum += Total(s);
        return static_cast<int>(sum / static_cast<double>(list.size()));
    };
    const int playerStrength = strength(ai.tgt_player_info_list);
    const int enemyStrength = strength(ai.tgt_enemy_info_list);
    for (int slot = kEnemyStart; slot < kUnitNum; ++slot) {
        BattleMonsterInfo* u = m_MonsterInfoBuf[slot];
        if (!u || u->m_CurrentStatus.m_HP <= 0) continue;
        // A sleeping unit repeats its already selected skill index as the request and takes no
        // roll, so the player side's comparison of selected and requested skill sees them as
        // equal.
        if (u->CheckBuff(eBuffType::Sleep)) {
            m_RequestSkillIdxBuf[static_cast<size_t>(slot)] =
                m_SelectedSkillIdxBuf[static_cast<size_t>(slot)];
            m_RequestTargetIdxBuf[static_cast<size_t>(slot)] = -1;
            continue;
        }
        auto personality = MonsterDataManager::Instance()->GetMonsterPersonalityMasterInfo(
            u->m_CurrentStatus.m_PersonalityID);
        // Without a personality the enemy takes plain choices: attack, any skill it can pay for.
        static const MonsterPersonalityMasterInfo s_Default = [] {
            MonsterPersonalityMasterInfo p;
            p.attackActionRate = 100;
            p.skillSelectAI = eMonsterSkillSelectAI::APCostLessThan100Percent;
            p.attackTargetSelectAI = eMonsterAttackTargetSelectAI::Random;
            p.enemySupportTargetSelectAI = eMonsterSupportTargetSelectAI::Random;
            p.playerSupportTargetSelectAI = eMonsterSupportTargetSelectAI::Random;
            return p;
        }();
        const MonsterPersonalityMasterInfo& pers = personality ? *personality : s_Default;
        // An action type the unit has no skill for gets weight 0 and the others share the roll.
        // With rates 60, 30 and 10 and no heal skill, the range is 70: a roll of 0 to 59 attacks
        // and 60 to 69 supports.
        const int A = HasSkillOfType(u, eActiveSkillActionType::Attack) ? pers.attackActionRate : 0;
        const int H = HasSkillOfType(u, eActiveSkillActionType::Heal) ? pers.healActionRate : 0;
        const int S = HasSkillOfType(u, eActiveSkillActionType::Support) ? pers.supportActionRate : 0;
        const int r = BattleRandom::GetRandomRange(0, A + H + S);
        eMonsterAIActionType action =
            r < A ? eMonsterAIActionType::Attack
                  : (r < A + H ? eMonsterAIActionType::Heal : eMonsterAIActionType::Support);
        // EnemyStrength is turned into a concrete rule here, as TurnStart_SelectEnemySkill has no
        // case for it. A stronger enemy side holds back to cheap skills; an equal or weaker one
        // may spend all its AP.
        eMonsterSkillSelectAI rule = pers.skillSelectAI;
        if (rule == eMonsterSkillSelectAI::EnemyStrength)
            rule = enemyStrength > playerStrength ? eMonsterSkillSelectAI::APCostLessThan12Percent
                                                  : eMonsterSkillSelectAI::APCostLessThan100Percent;
        // Tells whether the enemy side has a unit below full HP. Without one, heal skills are no
        // candidates and a rolled Heal ends in the Attack fallback.
        const bool cure = !ai.dmg_enemy_list.empty();
        int skill = -1, target = -1;
        // The heat rule gets the first word for a raid boss. If it yields no skill, or no target
        // is found for the skill, the index is -1 again and the ordinary choice below takes over.
        if (u->m_IsRaidBoss()) {
            TurnStart_SelectRaidBossEnemySkill(u, skill);
            if (skill >= 0 &&
                !TurnStart_SelectEnemySkillTarget(slot, u, skill, ai, false, action, pers, target)) {
                skill = -1;
                target = -1;
            }
        }
        // Runs at most twice: once with the rolled action and, if that gives no skill with a
        // target, once with Attack. One skill is tried per pass, so a failed target search does
        // not lead to another skill of the same type. If Attack fails as well, the skill stays -1.
        while (skill < 0) {
            TurnStart_SelectEnemySkill(u, false, cure, action, rule, skill);
            if (skill >= 0 &&
                !TurnStart_SelectEnemySkillTarget(slot, u, skill, ai, false, action, pers, target)) {
                skill = -1;
                target = -1;
            }
            if (skill >= 0) break;
            if (action == eMonsterAIActionType::Attack) break;
            action = eMonsterAIActionType::Attack;
        }
        m_RequestSkillIdxBuf[static_cast<size_t>(slot)] = skill;
        m_RequestTargetIdxBuf[static_cast<size_t>(slot)] = skill >= 0 ? target : -1;
    }
}

// Gives a skill only at the two ends of the heat scale: the dearest attack skill at maximum heat,
// the cheapest at negative heat. Between them it returns -1 without any draw, and also when the
// percent draw reaches the rate or the unit has no attack skill.
void BattleRules::TurnStart_SelectRaidBossEnemySkill(const BattleMonsterInfo* p_monster,
                                                     int& skillIndex) const {
    skillIndex = -1;
    const int heat = p_monster->m_CurrentStatus.m_HeatPoint;
    bool highest;
    if (heat == BattleDefine::HEATPOINT_MAX) {
        if (BattleRandom::GetRandomPercent() >= BattleDefine::HEATUP_USE_HIGHEST_COST_ATTACK_SKILL_RATE)
            return;
        highest = true;
    } else if (heat < 0) {
        if (BattleRandom::GetRandomPercent() >= BattleDefine::OVERHEAT_USE_LOWEST_COST_ATTACK_SKILL_RATE)
            return;
        highest = false;
    } else {
        return;
    }
    // The flag lets the first attack skill set the value, so the starting 0 never counts as a
    // cost. With attack costs 10, 30 and 30, maximum heat finds 30 and negative heat finds 10.
    int best = 0;
    bool any = false;
    for (const auto& s : p_monster->m_SkillBuf) {
        if (!s || s->m_ActionType() != eActiveSkillActionType::Attack) continue;
        if (!any || (highest ? s->m_Cost() > best : s->m_Cost() < best)) best = s->m_Cost();
        any = true;
    }
    if (!any) return;
    // Equal costs are drawn among, so costs 10, 30 and 30 at maximum heat leave the last two
    // skills to chance. Unlike PickOne, this asks for a random number even when one skill is left.
    std::vector<int> tied;
    for (int i = 0; i < kSkillNum; ++i) {
        const auto* s = p_monster->GetSkillInfo(i);
        if (s && s->m_ActionType() == eActiveSkillActionType::Attack && s->m_Cost() == best)
            tied.push_back(i);
    }
    const int pick = BattleRandom::GetRandomRange(0, static_cast<int>(tied.size()));
    skillIndex = tied[static_cast<size_t>(pick)];
}

// Collects the skill slots that fit the action type and the AP rule, then picks one at random. The
// unnamed flag plays no part. The result is -1 when nothing fits, which the caller takes as the
// sign to try another action.
void BattleRules::TurnStart_SelectEnemySkill(const BattleMonsterInfo* p_monster, bool, bool cure_flg,
                                             eMonsterAIActionType actionType, eMonsterSkillSelectAI rule,
                                             int& skillIndex) const {
    std::array<int, kSkillNum> candidates{};
    int candidateNum = 0;
    const int ap = p_monster->m_CurrentStatus.m_AP;
    for (int i = 0; i < kSkillNum; ++i) {
        const auto* s = p_monster->GetSkillInfo(i);
        if (!s) continue;
        // Unconditional is the one rule that lets in a skill dearer than the current AP.
        if (rule != eMonsterSkillSelectAI::Unconditional && s->m_Cost() > ap) continue;
        bool fits = false;
        switch (s->m_ActionType()) {
            case eActiveSkillActionType::Attack:
                fits = actionType == eMonsterAIActionType::Attack;
                break;
            case eActiveSkillActionType::Heal:
                fits = actionType == eMonsterAIActionType::Heal && cure_flg;
                break;
            case eActiveSkillActionType::Support:
                fits = actionType == eMonsterAIActionType::Support;
                break;
            default:
                break;
        }
        if (!fits) continue;
        // A negative limit means that the rule sets no share of the AP, as with
        // APCostLessThan100Percent, where the check against the full AP is enough. Otherwise the
        // limit itself still passes: with 80 AP and the 25 percent rule, a cost of 20 fits and 21
        // does not.
        float limit = -1.0f;
        switch (rule) {
            case eMonsterSkillSelectAI::APCostLessThan12Percent:
                limit = static_cast<float>(ap) * 0.12f;
                break;
            case eMonsterSkillSelectAI::APCostLessThan25Percent:
                limit = static_cast<float>(ap) * 0.25f;
                break;
            case eMonsterSkillSelectAI::APCostLessThan33Percent:
                limit = static_cast<float>(ap) * 0.33f;
                break;
            case eMonsterSkillSelectAI::APCostLessThan50Percent:
                limit = static_cast<float>(ap) * 0.5f;
                break;
            default:
                break;
        }
        if (limit >= 0.0f && static_cast<float>(s->m_Cost()) > limit) continue;
        candidates[static_cast<size_t>(candidateNum++)] = i;
    }
    // Emptiness is tested here because PickOne would answer 0 for an empty list, and 0 is a real
    // skill slot.
    skillIndex = candidateNum == 0 ? -1 : PickOne(candidates.data(), candidateNum);
}

// True only if the skill has at least one Buff effect and the unit already carries the buff of
// each one. With two buffs and one of them present it is false, so the skill is still worth using.
// A skill without Buff effects also gives false and so never rules a target out.
bool BattleRules::TurnStart_IsTargetAlreadyInflictSkillBuff(const BattleMonsterInfo* u,
                                                            const BattleSkillInfo* skill) {
    bool any = false;
    for (int e = 0; e < skill->GetEffectNum(); ++e) {
        if (skill->GetEffectType(e) != eActiveSkillEffectType::Buff) continue;
        any = true;
        const int b = skill->GetParam(e, eActiveSkillEffectParam_Buff::Type);
        // The range test comes before the cast, so a buff number outside the table is not looked
        // up and counts as not carried.
        if (b < 0 || b >= BattleMonsterInfo::kBuffNum || !u->CheckBuff(static_cast<eBuffType>(b)))
            return false;
    }
    return any;
}

// Works in three steps: the skill's target type gives the candidate side, the action type and
// personality narrow it to a result list, and the target type then turns that list into one slot
// or -1 for a group. False means that the skill has no use now and the caller must drop it; true
// with -1 is a valid group target.
bool BattleRules::TurnStart_SelectEnemySkillTarget(int monster_idx, BattleMonsterInfo* p_monster,
                                                   int skillIndex, const EnemySkillSelectAIParam& ai,
                                                   bool is_player, eMonsterAIActionType actionType,
                                                   const MonsterPersonalityMasterInfo& personality,
                                                   int& targetIndex) {
    targetIndex = -1;
    BattleSkillInfo* skill = p_monster->GetSkillInfo(skillIndex);
    if (!skill) return false;
    const eActiveSkillTarget type = skill->m_FirstEffectTargetType();
    struct Cand {
        int slot;
        BattleMonsterBodyStatus s;
    };
    // Own and opposing are seen from the acting unit, so for an enemy the own side is the enemy
    // lists.
    const auto& ownSlots = is_player ? ai.tgt_player_list : ai.tgt_enemy_list;
    const auto& ownInfo = is_player ? ai.tgt_player_info_list : ai.tgt_enemy_info_list;
    const auto& oppSlots = is_player ? ai.tgt_enemy_list : ai.tgt_player_list;
    const auto& oppInfo = is_player ? ai.tgt_enemy_info_list : ai.tgt_player_info_list;
    auto addSide = [](SlotList<Cand>& out, const std::vector<int>& slots,
                      const std::vector<BattleMonsterBodyStatus>& info) {
        for (size_t i = 0; i < slots.size(); ++i) out.push_back({slots[i], info[i]});
    };
    SlotList<Cand> cands;
    switch (type) {
        case eActiveSkillTarget::Self:
            for (size_t i = 0; i < ownSlots.size(); ++i)
                if (ownSlots[i] == monster_idx) cands.push_back({ownSlots[i], ownInfo[i]});
            break;
        case eActiveSkillTarget::AllMonster:
            addSide(cands, oppSlots, oppInfo);
            addSide(cands, ownSlots, ownInfo);
            break;
        case eActiveSkillTarget::Enemy:
        case eActiveSkillTarget::AllEnemy:
        case eActiveSkillTarget::RandomEnemy:
            addSide(cands, oppSlots, oppInfo);
            break;
        // The member types, single, group and random, share this case.
        default:
            addSide(cands, ownSlots, ownInfo);
            break;
    }
    SlotList<int> result;
    // Keeps every candidate tied for the best value, leaving the choice among them to the draw at
    // the end. For the lowest HP among 30, 12 and 12, both units with 12 go into the result.
    auto allWith = [&](auto key, bool highest) {
        int best = 0;
        bool first = true;
        for (const auto& c : cands) {
            const int v = key(c.s);
            if (first || (highest ? v > best : v < best)) best = v;
            first = false;
        }
        for (const auto& c : cands)
            if (key(c.s) == best) result.push_back(c.slot);
    };
    if (actionType == eMonsterAIActionType::Attack) {
        // The target lists also hold fallen units, so they are taken out before any ranking;
        // otherwise LowestHP would settle on one with 0 HP.
        cands.remove_if([](const Cand& c) { return c.s.m_HP < 1; });
        if (cands.empty()) return false;
        switch (personality.attackTargetSelectAI) {
            case eMonsterAttackTargetSelectAI::LowestHP:
                allWith([](const BattleMonsterBodyStatus& s) { return s.m_HP; }, false);
                break;
            case eMonsterAttackTargetSelectAI::HighestAtk:
                allWith([](const BattleMonsterBodyStatus& s) { return s.m_Atk; }, true);
                break;
            case eMonsterAttackTargetSelectAI::MaximizeDamage: {
                // Starts at the bottom of the float range so that the first candidate enters the
                // result even if its estimate is 0 or less.
                float best = -std::numeric_limits<float>::max();
                // The damage rules are borrowed for a trial on the shown units. Both members must
                // be set back before this case is left, so the loop must not return early: the
                // turn's own calculation needs the calculation table, and mission counting needs
                // the estimate flag off.
                m_pActiveTable = &m_MonsterInfoBuf;
                m_IsEstimate = true;
                for (const auto& c : cands) {
                    BattleMonsterInfo* tgt = m_MonsterInfoBuf[c.slot];
                    float est = 0.0f;
                    for (int e = 0; e < skill->GetEffectNum(); ++e) {
                        if (skill->GetEffectType(e) != eActiveSkillEffectType::Damage) continue;
                        // Passives can depend on who faces whom, so they are judged again for this
                        // pair, in both directions, before each damage effect. Otherwise the state
                        // left by the previous candidate would colour this estimate.
                        UpdateMonsterActionMonsterPassiveSkill(m_MonsterInfoBuf, monster_idx, c.slot);
                        UpdateMonsterActionMonsterPassiveSkill(m_MonsterInfoBuf, c.slot, monster_idx);
                        float d = 0.0f;
                        eChangeHPAdditionalInfo info;
                        bool crit;
                        CalcAction_CalcSkillEffectDamage(monster_idx, c.slot, p_monster, skill, e, 100.0f,
                                                         tgt, d, info, crit);
                        // The estimates of all Damage effects add up, so two hits of 60 outrank
                        // one of 100. The additional info and the critical flag are only needed to
                        // make the call.
                        est = est + d;
                    }
                    if (est > best) {
                        // A better estimate throws out the earlier ones, an equal one joins them:
                        // 120, 150 and 150 leave the last two candidates.
                        result.clear();
                        result.push_back(c.slot);
                        best = est;
                    } else if (est == best) {
                        result.push_back(c.slot);
                    }
                }
                m_IsEstimate = false;
                m_pActiveTable = &m_CalcMonsterInfoBuf;
                break;
            }
            case eMonsterAttackTargetSelectAI::Healer: {
                // This list comes from the opposing side and already holds only living units, so
                // it needs no HP filter. If that side has no healer, any candidate will do.
                const auto& healers = is_player ? ai.healer_enemy_list : ai.healer_player_list;
                if (!healers.empty())
                    for (int h : healers) result.push_back(h);
                else
                    for (const auto& c : cands) result.push_back(c.slot);
                break;
            }
            case eMonsterAttackTargetSelectAI::Random:
                for (const auto& c : cands) result.push_back(c.slot);
                break;
            default:
                return false;
        }
    } else if (actionType == eMonsterAIActionType::Heal) {
        // The heal rules look at the whole own side, whatever side the skill's target type gave
        // above.
        SlotList<Cand> own;
        addSide(own, ownSlots, ownInfo);
        // The share is inclusive: with a maximum of 200 HP and a share of 0.25, a unit at 50 HP
        // qualifies and one at 51 does not. If nobody qualifies, the result stays empty and the
        // method returns false.
        auto atMost = [&](float share, bool selfOnly) {
            for (const auto& c : own) {
                if (selfOnly && c.slot != monster_idx) continue;
                if (static_cast<float>(c.s.m_HP) <= static_cast<float>(c.s.m_HPMax) * share)
                    result.push_back(c.slot);
            }
        };
        switch (personality.healTargetSelectAI) {
            case eMonsterHealTargetSelectAI::MemberHPLessThan25:
                atMost(0.25f, false);
                break;
            case eMonsterHealTargetSelectAI::MemberHPLessThan50:
                atMost(0.5f, false);
                break;
            case eMonsterHealTargetSelectAI::OwnHPLessThan25:
                atMost(0.25f, true);
                break;
            case eMonsterHealTargetSelectAI::OwnHPLessThan50:
                atMost(0.5f, true);
                break;
            default:
                break;
        }
    } else if (actionType == eMonsterAIActionType::Support) {
        // Units that already carry all of the skill's buffs are dropped along with the fallen
        // ones, so a support skill that would add nothing to anyone fails here and the caller
        // turns to Attack.
        cands.remove_if([&](const Cand& c) {
            return c.s.m_HP < 1 || TurnStart_IsTargetAlreadyInflictSkillBuff(m_MonsterInfoBuf[c.slot], skill);
        });
        if (cands.empty()) return false;
        const bool ownSide = type == eActiveSkillTarget::Self || type == eActiveSkillTarget::Member ||
                             type == eActiveSkillTarget::AllMember ||
                             type == eActiveSkillTarget::RandomMember;
        using S = eMonsterSupportTargetSelectAI;
        // Each side has its own ranking rule. AllMonster is not among the own-side types, so it
        // follows the rule for the opposing side.
        switch (ownSide ? personality.playerSupportTargetSelectAI : personality.enemySupportTargetSelectAI) {
            case S::HighestAtk:
                allWith([](const BattleMonsterBodyStatus& s) { return s.m_Atk; }, true);
                break;
            case S::HighestDef:
                allWith([](const BattleMonsterBodyStatus& s) { return s.m_Def; }, true);
                break;
            case S::HighestSpd:
                allWith([](const BattleMonsterBodyStatus& s) { return s.m_Spd; }, true);
                break;
            case S::HighestWis:
                allWith([](const BattleMonsterBodyStatus& s) { return s.m_Wis; }, true);
                break;
            case S::HighestGut:
                allWith([](const BattleMonsterBodyStatus& s) { return s.m_Gut; }, true);
                break;
            case S::HighestCurrentHP:
                allWith([](const BattleMonsterBodyStatus& s) { return s.m_HP; }, true);
                break;
            case S::HighestTotal:
                allWith([](const BattleMonsterBodyStatus& s) { return Total(s); }, true);
                break;
            case S::LowestTotal:
                allWith([](const BattleMonsterBodyStatus& s) { return Total(s); }, false);
                break;
            case S::Self:
                // The acting unit cannot be among its opponents, so for a single-enemy skill this
                // rule accepts any candidate. For other types the unit must still be a candidate,
                // which it is not once it carries the skill's buffs.
                if (type == eActiveSkillTarget::Enemy) {
                    for (const auto& c : cands) result.push_back(c.slot);
                } else {
                    bool found = false;
                    for (const auto& c : cands) found = found || c.slot == monster_idx;
                    if (!found) return false;
                    result.push_back(monster_idx);
                }
                break;
            case S::Random:
                for (const auto& c : cands) result.push_back(c.slot);
                break;
            default:
                return false;
        }
    } else {
        return false;
    }
    if (result.empty()) return false;
    // A group skill needs only a non-empty result: one unit that meets the rule is enough to use
    // it on all.
    switch (type) {
        case eActiveSkillTarget::AllEnemy:
        case eActiveSkillTarget::AllMember:
        case eActiveSkillTarget::AllMonster:
            targetIndex = -1;
            return true;
        case eActiveSkillTarget::Self:
            // The rules may have chosen others than the acting unit. A self-heal under a member HP
            // rule fails here if only an ally is low on HP.
            if (std::find(result.begin(), result.end(), monster_idx) == result.end()) return false;
            targetIndex = monster_idx;
            return true;
        default:
            targetIndex = PickOne(result.items.data(), result.size);
            return true;
    }
}

// Makes each unit's standing selection usable for the coming turn, on both sides. Empty and fallen
// slots are cleared, a skill that can no longer be used is replaced, and a missing or unfit target
// is looked up again. The skill has to be settled first, as the target depends on it.
void BattleRules::TurnStart_InitSelectedSkill() {
    for (int s = 0; s < kUnitNum; ++s) {
        const auto i = static_cast<size_t>(s);
        const BattleMonsterInfo* u = m_MonsterInfoBuf[s];
        if (!u || u->m_CurrentStatus.m_HP < 1) {
            m_SelectedSkillIdxBuf[i] = -1;
            m_SelectedTargetIdxBuf[i] = -1;
            m_SelectedItemFlagBuf[i] = false;
            continue;
        }
        // A sleeping unit keeps its skill, target and item flag as they are.
        if (u->CheckBuff(eBuffType::Sleep)) continue;
        // With the item flag set, the index points into the item list, not the unit's skills, so
        // it must not be looked up there. The null then leads to an automatic skill below: an item
        // choice is not carried over.
        const BattleSkillInfo* skill =
            m_SelectedItemFlagBuf[i] ? nullptr : u->GetSkillInfo(m_SelectedSkillIdxBuf[i]);
        if (m_SelectedItemFlagBuf[i] || m_SelectedSkillIdxBuf[i] == -1 || !skill ||
            skill->m_Cost() > u->m_CurrentStatus.m_AP) {
            m_SelectedSkillIdxBuf[i] = TurnStart_CalcPlayerSkillIndex(u);
            // The old target belonged to the replaced skill; -1 forces a new search below.
            m_SelectedTargetIdxBuf[i] = -1;
            skill = u->GetSkillInfo(m_SelectedSkillIdxBuf[i]);
        }
        const int t = m_SelectedTargetIdxBuf[i];
        const BattleMonsterInfo* tu = m_MonsterInfoBuf[t];
        const bool valid = tu && (tu->IsSkillTargetEnable(skill));
        // A chosen target stands as long as that unit can still take the skill. For a group skill
        // the search gives -1 again.
        if (t == -1 || !valid) m_SelectedTargetIdxBuf[i] = TurnStart_CalcPlayerSkillTargetIndex(s, skill);
        // Cleared only after the index has been replaced by a skill slot; done earlier, an item
        // index would be read as a skill index.
        m_SelectedItemFlagBuf[i] = false;
    }
    for (auto& item : m_ItemDataBuf) item.m_SelectItemNum = 0;
}

// Takes the first skill in slot order that the AP can pay for: with 20 AP and costs 30, 15 and 5
// it is slot 1. If none is affordable it answers 0, so the result does not prove that the skill
// can be paid.
int BattleRules::TurnStart_CalcPlayerSkillIndex(const BattleMonsterInfo* u) const {
    for (int i = 0; i < kSkillNum; ++i) {
        const auto* s = u->GetSkillInfo(i);
        if (s && s->m_Cost() <= u->m_CurrentStatus.m_AP) return i;
    }
    return 0;
}

// Gives the slot for a single target: the first fitting unit for the plain types, a random one for
// the random types. It answers -1 for group types and for a missing skill.
int BattleRules::TurnStart_CalcPlayerSkillTargetIndex(int monster_idx, const BattleSkillInfo* p_skill) const {
    if (!p_skill) return -1;
    switch (p_skill->m_FirstEffectTargetType()) {
        case eActiveSkillTarget::Enemy:
            return m_MonsterInfoBuf.GetFirstTargetOther(monster_idx);
        case eActiveSkillTarget::RandomEnemy:
            return m_MonsterInfoBuf.GetRandomTargetOther(monster_idx);
        case eActiveSkillTarget::Self:
            return monster_idx;
        case eActiveSkillTarget::Member:
            return m_MonsterInfoBuf.GetFirstTargetMember(monster_idx);
        case eActiveSkillTarget::RandomMember:
            return m_MonsterInfoBuf.GetRandomTargetMember(monster_idx);
        default:
            return -1;
    }
}
