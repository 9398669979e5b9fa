// The effect rules: damage and counters, heals, AP, absorb, buffs and erasure.
#include <algorithm>
#include <cmath>

#include "battle/engine/BattleDefine.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleRandom.h"
#include "battle/engine/BattleRules.h"
#include "battle/engine/BattleUtil.h"
#include "data/CommonLogic.h"
#include "frame/Debug.h"
#include "frame/Util.h"

namespace {
using Role = eMonsterActionPassiveSkillRoleType;
using PE = eMonsterActionPassiveSkillEffectType;
// Slots are compared by side, not by unit, so a unit counts as being on its own side.
// CalcAction_EffectBuff relies on this to reward self-buffs.
bool SameSide(int a, int b) {
    return BattleDefine::IsMonsterInfoIdxPlayer(a) == BattleDefine::IsMonsterInfoIdxPlayer(b);
}
float StatusOf(const BattleMonsterInfo* u, int param, int rate) {
    return u->GetSkillStatus(param, static_cast<float>(rate));
}
}  // namespace

// The value grows geometrically with level. At level 1 the exponent is 0, so the result is just
// DAMAGE_STANDARD_HP_RATE * DAMAGE_STANDARD_DMG_RATE, rounded, and each further level multiplies
// it by DAMAGE_STANDARD_HP_POW once more. It is the base of damage for attackers that are not raid
// bosses.
int BattleRules::CalcStandardAttackValue(int level) {
    const float p = std::pow(DAMAGE_STANDARD_HP_POW, static_cast<float>(level - 1));
    const float v = p * DAMAGE_STANDARD_HP_RATE * DAMAGE_STANDARD_DMG_RATE;
    return BattleUtil::RoundToInt(v);
}

// Resolves one damage effect on one target in a fixed order: dodge, accuracy draw, damage, log
// entry, HP change, then either the kill handling or the target's answer. Returns true only if the
// hit landed. A dodge, a miss, an empty slot or a target already at 0 HP returns false.
bool BattleRules::CalcAction_EffectDamageAttack(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                                BattleSkillInfo* p_skill, int effect_idx) {
    using P = eActiveSkillEffectParam_Damage;
    BattleMonsterInfo* tgt = (*m_pActiveTable)[tgt_idx];
    if (!tgt || tgt->m_CurrentStatus.m_HP < 1) return false;
    const eActiveSkillRangeType range = p_skill->m_RangeType();
    float accuracy = 100.0f;
    // A sleeping or paralysed target can neither dodge nor be missed, so the whole block is
    // skipped and no accuracy draw is made. The accuracy then stays at 100, which also feeds the
    // accuracy-proportional bonus further down.
    if (!tgt->CheckBuff(eBuffType::Sleep) && !tgt->CheckBuff(eBuffType::Paralyze)) {
        if (tgt->CheckBuff(eBuffType::PerfectDodge)) {
            const int b = tgt->GetBuffParamB(eBuffType::PerfectDodge);
            // Param B of PerfectDodge holds the range type it works against, and All covers every
            // range. A dodge logs the buff's effect first and then the miss.
            if (b == static_cast<int>(eActiveSkillRangeType::All) || b == static_cast<int>(range)) {
                Add(BattleActionInfo::CreateBuffEffect(tgt_idx, eBuffType::PerfectDodge));
                Add(BattleActionInfo::CreateMiss(monster_idx, tgt_idx));
                return false;
            }
        }
        const float p = static_cast<float>(p_skill->GetParam(effect_idx, P::Accuracy));
        // Bonuses from the attacker's and the target's passives go into one sum: effects of 10 and
        // 20 give 1.3, not 1.1 * 1.2. Each slot is asked with its own role, so an effect can apply
        // only when its owner attacks or only when it is attacked.
        float b = 1.0f;
        for (auto [slot, role] :
             {std::pair{monster_idx, Role::SkillUser}, std::pair{tgt_idx, Role::SkillTarget}})
            for (auto* e : m_pActiveTable->GetEnabledMonsterActionPassiveSkillEffectDataList(
                     slot, PE::AttackAccuracyBonus)) {
                if (!e->IsAttackAccuracyBonusConditionSatisfied(role, range)) continue;
                b = b + 0.01f * static_cast<float>(e->attackAccuracyBonus());
                NoteEffect(e);
            }
        const int f = p_monster->CheckBuff(eBuffType::Blind) ? p_monster->GetBuffParamA(eBuffType::Blind) : 0;
        // Blind takes its param A off as a percentage. With skill accuracy 80, bonuses of 50 and
        // Blind 50 the chance is 80 * 1.5 * 0.5 = 60. Only the draw drops the fraction. The float
        // goes on to the damage rules and may exceed 100.
        accuracy = p * b * (static_cast<float>(100 - f) / 100.0f);
        if (!BattleRandom::CheckRandomPercent(static_cast<int>(accuracy))) {
            Add(BattleActionInfo::CreateMiss(monster_idx, tgt_idx));
            return false;
        }
    }
    float d = 0.0f;
    eChangeHPAdditionalInfo info = eChangeHPAdditionalInfo::None;
    bool critical = false;
    CalcAction_CalcSkillEffectDamage(monster_idx, tgt_idx, p_monster, p_skill, effect_idx, accuracy, tgt, d,
                                     info, critical);
    // The log entry and the HP change share this truncated value so that they agree. The
    // untruncated d goes to CalcAction_EffectAttacked for counters based on the damage taken.
    const int dmg = static_cast<int>(d);
    const auto* effect = p_skill->GetEffectMasterInfo(effect_idx);
    Add(BattleActionInfo::CreateAttack(monster_idx, tgt_idx, effect ? effect->activeSkillEffectID : 0, dmg,
                                       critical));
    if (critical && BattleDefine::IsMonsterInfoIdxPlayer(monster_idx)) MgrInfo()->OnFriendCriticalAttack();
    // A later effect of an attack skill that strikes its own user is a Reaction, not an Attack.
    // CalcAction_CalcFirstAttackTotalDamage adds up only Attack changes, so such self-damage does
    // not raise what an absorb effect heals.
    const eChangeHPType type =
        tgt_idx == monster_idx && effect_idx != 0 && p_skill->m_ActionType() == eActiveSkillActionType::Attack
            ? eChangeHPType::Reaction
            : eChangeHPType::Attack;
    // Damage is passed as a negative HP change. A true result leads to the kill handling, so only
    // a target that outlasts the hit gets to wake up or counter.
    if (CalcAction_CalcHP(tgt_idx, tgt, -dmg, type, info, critical))
        CalcAction_OnKillMonster(monster_idx, tgt_idx, p_monster);
    else
        CalcAction_EffectAttacked(monster_idx, tgt_idx, p_monster, p_skill, effect_idx, tgt, d);
    return true;
}

// Computes Power% * base * attack sum / defence, then applies the random spread, the minimum, the
// critical rate and finally the shared bonuses. With Power 150, base 200, attack sum 300 and
// defence 150 this is 1.5 * 200 * 300 / 150 = 600 before the spread. Results go out through the
// three reference parameters, which are reset first.
void BattleRules::CalcAction_CalcSkillEffectDamage(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                                   BattleSkillInfo* p_skill, int effect_idx, float accuracy,
                                                   BattleMonsterInfo* p_tgt_monster, float& dmg,
                                                   eChangeHPAdditionalInfo& damageType, bool& isCritical) {
    using P = eActiveSkillEffectParam_Damage;
    dmg = 0.0f;
    damageType = eChangeHPAdditionalInfo::None;
    isCritical = false;
    auto G = [&](P p) { return p_skill->GetParam(effect_idx, p); };
    const P atkParam[kAttackTermNum] = {P::AttackParam0, P::AttackParam1, P::AttackParam2};
    const P atkRate[kAttackTermNum] = {P::AttackRate0, P::AttackRate1, P::AttackRate2};
    float u = 0.0f;
    // The attack side is a sum of weighted statuses, each with its own parameter and rate from the
    // skill, so a skill can mix several of the attacker's statuses.
    for (int k = 0; k < kAttackTermNum; ++k) u = u + StatusOf(p_monster, G(atkParam[k]), G(atkRate[k]));
    float w = StatusOf(p_tgt_monster, G(P::DefenseParam0), G(P::DefenseRate0));
    // The floor keeps the division below from meeting a zero or negative defence.
    if (w < 0.01f) w = 0.01f;
    float B;
    // A raid boss does not use the level curve. Its base comes from its own base statuses,
    // weighted with the same parameters and rates as the attack sum above.
    if (p_monster->m_IsRaidBoss()) {
        float base = 0.0f;
        for (int k = 0; k < kAttackTermNum; ++k)
            base = base + p_monster->GetBaseSkillStatus(G(atkParam[k]), static_cast<float>(G(atkRate[k])));
        B = base * DAMAGE_STANDARD_RAIDBOSS_RATE;
    } else {
        B = static_cast<float>(CalcStandardAttackValue(p_monster->m_Level));
    }
    float d = static_cast<float>(G(P::Power)) * 0.01f;
    d = d * B;
    d = d * u;
    d = d / w;
    d = d * BattleRandom::GetRandomRange(DAMAGE_BASE_RANDOM_MIN, DAMAGE_BASE_RANDOM_MAX);
    // The minimum is applied before criticals, elements and barriers, so a disadvantage or a
    // barrier can still bring the final damage below DAMAGE_BASE_MIN.
    if (d < DAMAGE_BASE_MIN) d = DAMAGE_BASE_MIN;
    // A sleeping target always takes a critical. The short-circuit then skips the critical draw,
    // so swapping the two conditions would change how many random numbers a hit uses.
    if (p_tgt_monster->CheckBuff(eBuffType::Sleep) || BattleRandom::CheckRandomPercent(G(P::Critical))) {
        isCritical = true;
        const eActiveSkillRangeType range = p_skill->m_RangeType();
        // Critical bonuses are added to the rate rather than multiplied with it: an effect of 25
        // raises the rate by 0.25, whatever DAMAGE_CRITICAL_RATE is.
        float c = DAMAGE_CRITICAL_RATE;
        for (auto [slot, role] :
             {std::pair{monster_idx, Role::SkillUser}, std::pair{tgt_idx, Role::SkillTarget}})
            for (auto* e : m_pActiveTable->GetEnabledMonsterActionPassiveSkillEffectDataList(
                     slot, PE::CriticalDamageBonus)) {
                if (!e->IsDamageBonusConditionSatisfied(role, range)) continue;
                c = c + 0.01f * static_cast<float>(e->damageBonus());
                NoteEffect(e);
            }
        d = d * c;
    }
    CalcAction_CalcSkillEffectDamageBonus(monster_idx, tgt_idx, p_skill, accuracy, p_tgt_monster, d,
                                          damageType);
    dmg = d;
}

// Returns the passive bonuses of attacker and target as one signed fraction. Effects of 10 and 15
// give 0.25, which the caller turns into a factor of 1.25. General, elemental and
// accuracy-proportional bonuses all land in the same sum, so they never multiply each other.
float BattleRules::CalcAction_CalcPassiveSkillDamageBonus(int monster_idx, int tgt_idx,
                                                          BattleSkillInfo* p_skill, float accuracy) {
    float s = 0.0f;
    const eActiveSkillRangeType range = p_skill->m_RangeType();
    const eElement element = p_skill->m_Element();
    for (auto [slot, role] :
         {std::pair{monster_idx, Role::SkillUser}, std::pair{tgt_idx, Role::SkillTarget}}) {
        for (auto* p : m_pActiveTable->GetEnabledPassiveSkillDataList(
                 slot, ePassiveSkillSituationType::MonsterAction)) {
            // MayHaveEffectType only decides whether the skill's effects are worth scanning. Each
            // effect's exact type and condition are still tested inside the loop, here and in the
            // two blocks below.
            if (p->MayHaveEffectType(static_cast<int>(PE::DamageBonus)))
                for (const auto& e : p->effectDataList())
                    if (e->effectType() == static_cast<int>(PE::DamageBonus) &&
                        e->IsDamageBonusConditionSatisfied(role, range)) {
                        s = s + static_cast<float>(e->damageBonus()) * 0.01f;
                        NoteEffect(e.get());
                    }
            if (p->MayHaveEffectType(static_cast<int>(PE::ElementalDamageBonus)))
                for (const auto& e : p->effectDataList())
                    if (e->effectType() == static_cast<int>(PE::ElementalDamageBonus) &&
                        e->IsElementalDamageBonusConditionSatisfied(role, element)) {
                        s = s + static_cast<float>(e->elementalDamageBonus()) * 0.01f;
                        NoteEffect(e.get());
                    }
            if (p->MayHaveEffectType(static_cast<int>(PE::AccuracyPropotionDamageBonus)))
                for (const auto& e : p->effectDataList())
                    if (e->effectType() == static_cast<int>(PE::AccuracyPropotionDamageBonus) &&
                        e->IsAccuracyPropotionDamageBonusConditionSatisfied(role)) {
                        // The effect's value is the accuracy at which the bonus is zero. With a
                        // value of 80, accuracy 120 adds 120 / 80 - 1 = 0.5 and accuracy 60 takes
                        // away 0.25. The lower limit of 1 prevents a division by zero.
                        const float div = static_cast<float>(std::max(1, e->accuracyPropotionDamageBonus()));
                        s = s + (accuracy / div - 1.0f);
                        NoteEffect(e.get());
                    }
        }
    }
    return s;
}

// Last stage for both normal and HP-dependent damage. It scales dmg in place by passives, then
// element, then barrier, and sets damageType only when a barrier is involved. The caller must
// therefore start damageType at None.
void BattleRules::CalcAction_CalcSkillEffectDamageBonus(int monster_idx, int tgt_idx,
                                                        BattleSkillInfo* p_skill, float accuracy,
                                                        BattleMonsterInfo* p_tgt_monster, float& dmg,
                                                        eChangeHPAdditionalInfo& damageType) {
    dmg = dmg * (1.0f + CalcAction_CalcPassiveSkillDamageBonus(monster_idx, tgt_idx, p_skill, accuracy));
    const eElement e = p_skill->m_Element();
    const eElement t = p_tgt_monster->m_Element;
    const int ei = static_cast<int>(e);
    // Elements outside 0 to 6 skip the rate tables, which guards the array index. Both tables are
    // indexed by the skill's element, also when the target has the advantage.
    if (ei >= 0 && ei < 7) {
        if (BattleUtil::IsElementHaveAdvantage(e, t))
            dmg = dmg * DAMAGE_ADVANTAGE_ELEMENT_RATE[ei];
        else if (BattleUtil::IsElementHaveAdvantage(t, e))
            dmg = dmg * DAMAGE_DISADVANTAGE_ELEMENT_RATE[ei];
    }
    if (p_tgt_monster->CheckBuff(eBuffType::Barrier)) {
        // Like PerfectDodge, a barrier names in param B the range type it covers. Against any
        // other range the damage passes unchanged.
        const int b = p_tgt_monster->GetBuffParamB(eBuffType::Barrier);
        if (b == static_cast<int>(eActiveSkillRangeType::All) ||
            b == static_cast<int>(p_skill->m_RangeType())) {
            // A piercing skill ignores the reduction: dmg keeps its full value and only the extra
            // info reports BarrierBroke. The Barrier buff itself is not erased here.
            if (p_skill->m_Transfix()) {
                damageType = eChangeHPAdditionalInfo::BarrierBroke;
                // Estimates run through this same code, so the flag keeps a mere calculation from
                // being reported to the manager as a real battle event.
                if (BattleDefine::IsMonsterInfoIdxEnemy(tgt_idx) && !m_IsEstimate)
                    MgrInfo()->OnEnemyBarrierBreak();
            } else {
                // Barrier strength is a percentage: param A of 30 leaves 0.7 of the damage. Above
                // 100 the factor would turn negative and heal the target, so it stops at 0.
                const float f =
                    1.0f - static_cast<float>(p_tgt_monster->GetBuffParamA(eBuffType::Barrier)) * 0.01f;
                dmg = dmg * (f > 0.0f ? f : 0.0f);
                damageType = eChangeHPAdditionalInfo::Barrier;
                if (BattleDefine::IsMonsterInfoIdxPlayer(tgt_idx) && !m_IsEstimate)
                    MgrInfo()->OnFriendBarrierWork();
            }
        }
    }
}

// Damage built from a flat Power plus shares based on the HP of attacker and target. There is no
// dodge test, no accuracy bonus, no critical and no random spread, but the passive, element and
// barrier stage is shared with normal damage.
bool BattleRules::CalcAction_EffectHPDependedDamageAttack(int monster_idx, int tgt_idx,
                                                          BattleMonsterInfo* p_monster,
                                                          BattleSkillInfo* p_skill, int effect_idx,
                                                          bool prev_hit_flag) {
    using P = eActiveSkillEffectParam_HPDependDamage;
    BattleMonsterInfo* tgt = (*m_pActiveTable)[tgt_idx];
    if (!tgt || tgt->m_CurrentStatus.m_HP < 1) return false;
    const int p = p_skill->GetParam(effect_idx, P::Accuracy);
    // A negative accuracy on any effect but the first means "follow the previous effect": it lands
    // exactly when prev_hit_flag is set, with no draw and no logged miss. All other cases are
    // drawn.
    if (effect_idx != 0 && p < 0) {
        if (!prev_hit_flag) return false;
    } else if (!BattleRandom::CheckRandomPercent(p)) {
        Add(BattleActionInfo::CreateMiss(monster_idx, tgt_idx));
        return false;
    }
    // Power is used as plain points here, not as a percentage as in the normal damage formula. The
    // two HP-based parts are added on top before any bonus is applied.
    float d = static_cast<float>(p_skill->GetParam(effect_idx, P::Power));
    d = d + CalcAction_CalcHPDependedDamage(
                p_monster, static_cast<float>(p_skill->GetParam(effect_idx, P::SelfRate)) * 0.01f, true);
    d = d + CalcAction_CalcHPDependedDamage(
                tgt, static_cast<float>(p_skill->GetParam(effect_idx, P::TargetRate)) * 0.01f, true);
    eChangeHPAdditionalInfo info = eChangeHPAdditionalInfo::None;
    CalcAction_CalcSkillEffectDamageBonus(monster_idx, tgt_idx, p_skill, static_cast<float>(p), tgt, d, info);
    // d is negated before rounding, so n is already the signed HP change that CalcAction_CalcHP
    // takes. The log entry wants the damage as a positive number and gets -n.
    const int n = CommonLogic::CeilAbsToInt(-d);
    const auto* effect = p_skill->GetEffectMasterInfo(effect_idx);
    Add(BattleActionInfo::CreateAttack(monster_idx, tgt_idx, effect ? effect->activeSkillEffectID : 0, -n,
                                       false));
    const eChangeHPType type =
        tgt_idx == monster_idx && effect_idx != 0 && p_skill->m_ActionType() == eActiveSkillActionType::Attack
            ? eChangeHPType::Reaction
            : eChangeHPType::Attack;
    if (CalcAction_CalcHP(tgt_idx, tgt, n, type, info, false))
        CalcAction_OnKillMonster(monster_idx, tgt_idx, p_monster);
    else
        CalcAction_EffectAttacked(monster_idx, tgt_idx, p_monster, p_skill, effect_idx, tgt, d);
    return true;
}

// What a surviving target does after being hit: a sleeper may wake, and any other target may
// counter. Returns true only if the counter killed the attacker.
bool BattleRules::CalcAction_EffectAttacked(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                            BattleSkillInfo* p_skill, int effect_idx,
                                            BattleMonsterInfo* p_tgt_monster, float dmg) {
    // Param A of Sleep is the chance in percent to wake on being hit. The return comes either way,
    // so a target that was asleep when struck never counters that hit, even if it has just woken.
    if (p_tgt_monster->CheckBuff(eBuffType::Sleep)) {
        if (BattleRandom::CheckRandomPercent(p_tgt_monster->GetBuffParamA(eBuffType::Sleep))) {
            p_tgt_monster->EraseBuff(eBuffType::Sleep);
            Add(BattleActionInfo::CreateEraseBuff(monster_idx, tgt_idx, eBuffType::Sleep));
        }
        return false;
    }
    // Counters answer only effects of type Damage. Other effects that call this method can wake a
    // sleeper but provoke no counter.
    if (!p_tgt_monster->IsAlive() || !p_tgt_monster->CheckBuff(eBuffType::CounterAttack) ||
        p_skill->GetEffectType(effect_idx) != eActiveSkillEffectType::Damage)
        return false;
    const int b = p_tgt_monster->GetBuffParamB(eBuffType::CounterAttack);
    const eActiveSkillRangeType range = p_skill->m_RangeType();
    if (b != static_cast<int>(range) && b != static_cast<int>(eActiveSkillRangeType::All)) return false;
    const int A = p_tgt_monster->GetBuffParamA(eBuffType::CounterAttack);
    float c;
    // Param C selects what param A is a percentage of. Mode 0 uses the countering unit's attack:
    // 200 attack with A 150 gives 300. Mode 1 works from the attacker's HP. Any other value
    // returns a share of the damage taken: A 50 on 400 damage gives 200.
    switch (p_tgt_monster->GetBuffParamC(eBuffType::CounterAttack)) {
        case 0:
            c = static_cast<float>(p_tgt_monster->m_CurrentStatus.m_Atk) * static_cast<float>(A) * 0.01f;
            break;
        case 1:
            c = CalcAction_CalcHPDependedDamage(p_monster, static_cast<float>(A) * 0.01f, false);
            break;
        default:
            c = static_cast<float>(A) * 0.01f * dmg;
            break;
    }
    float m = 1.0f;
    // Roles are swapped compared with the attack: the unit struck is now the user and the original
    // attacker the target. The range tested is still that of the incoming skill.
    for (auto [slot, role] : {std::pair{monster_idx, Role::SkillTarget}, std::pair{tgt_idx, Role::SkillUser}})
        for (auto* e : m_pActiveTable->GetEnabledMonsterActionPassiveSkillEffectDataList(
                 slot, PE::CounterDamageBonus)) {
            if (!e->IsDamageBonusConditionSatisfied(role, range)) continue;
            m = m + 0.01f * static_cast<float>(e->damageBonus());
            NoteEffect(e);
        }
    const int value = static_cast<int>(c * m);
    // The counter belongs to no skill effect, so -1 stands in for the effect id, and the attacker
    // and target slots change places.
    Add(BattleActionInfo::CreateAttack(tgt_idx, monster_idx, -1, value, false));
    if (BattleDefine::IsMonsterInfoIdxPlayer(tgt_idx) && !m_IsEstimate) MgrInfo()->OnFriendCounterAttack();
    // The HP change is applied directly instead of through CalcAction_EffectAttacked, so a counter
    // can't trigger another counter. Its own change type also keeps it out of
    // CalcAction_CalcFirstAttackTotalDamage.
    if (CalcAction_CalcHP(monster_idx, p_monster, -value, eChangeHPType::CounterAttack,
                          eChangeHPAdditionalInfo::None, false)) {
        CalcAction_OnKillMonster(tgt_idx, monster_idx, p_tgt_monster);
        return true;
    }
    return false;
}

// Searches the action log backwards for the unit's latest start of a single or group action, then
// totals the attack damage logged from there to the end. It reads only the log, so it must be
// called after the damage has been applied. Without a start entry it returns 0.
int BattleRules::CalcAction_CalcFirstAttackTotalDamage(int monster_idx) const {
    int start = -1;
    for (int i = static_cast<int>(m_ActionResultList.size()) - 1; i >= 0; --i) {
        const auto& a = m_ActionResultList[static_cast<size_t>(i)];
        if ((a.m_ActionType == BattleActionInfo::eType::StartSingleAction ||
             a.m_ActionType == BattleActionInfo::eType::StartGroupAction) &&
            a.m_OwnerMonsterIdx == monster_idx) {
            start = i;
            break;
        }
    }
    if (start < 0) return 0;
    int sum = 0;
    for (size_t i = static_cast<size_t>(start); i < m_ActionResultList.size(); ++i) {
        const auto& a = m_ActionResultList[i];
        // Value 0 of a ChangeHP entry is the signed HP change, so damage is negative and is
        // subtracted: entries of -120 and -80 give 200. Heals, reactions and counters carry other
        // change types and are skipped.
        if (a.m_ActionType == BattleActionInfo::eType::ChangeHP &&
            a.m_ActionValue1 == static_cast<int>(eChangeHPType::Attack))
            sum -= a.m_ActionValue0;
    }
    return sum;
}

// --- Heal and support ------------------------------------------------------------------------

namespace {
// The follow-up rule of heals, buffs and erasure. 1: apply without a draw, 0: do nothing, -1: draw.
int FollowUp(int effect_idx, int p, bool prev_hit_flag) {
    // The first effect has nothing before it to follow, so it is drawn even when its accuracy is
    // negative.
    if (effect_idx != 0 && p < 0) return prev_hit_flag ? 1 : 0;
    return -1;
}

// Turns one status of the healer into a multiplier of at least 1 for positive statuses. A status
// of 500 with rate 10 gives 500 / 10 * 0.01 + 1 = 1.5, so a larger rate weakens the status's
// influence. An unknown parameter or a status of 0 leaves the heal unscaled.
float HealStatusFactor(const BattleMonsterInfo* actor, int healParam, int healRate) {
    bool found;
    const int v = BattleMonsterInfo::StatusValue(healParam, actor->m_CurrentStatus, found);
    if (!found || v == 0) return 1.0f;
    // A rate of 0 counts as 1 so that the division stays defined.
    const float r = static_cast<float>(healRate == 0 ? 1 : healRate);
    return static_cast<float>(v) / r * 0.01f + 1.0f;
}
}  // namespace

// Heals HP by (Power + caster's HP share + target's HP share) * status factor * passive factor.
// With 100 + 50 + 0, a status factor of 1.5 and passives worth 50 this is 150 * 1.5 * 1.5 = 337.5,
// cut to 337. Only an empty slot is turned away at the start. The target's HP is not tested,
// unlike in the AP heal.
bool BattleRules::CalcAction_EffectHeal(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                        BattleSkillInfo* p_skill, int effect_idx, bool prev_hit_flag) {
    using P = eActiveSkillEffectParam_Heal;
    BattleMonsterInfo* tgt = (*m_pActiveTable)[tgt_idx];
    if (!tgt) return false;
    const int f = FollowUp(effect_idx, p_skill->GetParam(effect_idx, P::Accuracy), prev_hit_flag);
    if (f == 0) return false;
    if (f < 0 && !BattleRandom::CheckRandomPercent(p_skill->GetParam(effect_idx, P::Accuracy))) {
        Add(BattleActionInfo::CreateMiss(monster_idx, tgt_idx));
        return false;
    }
    const float s = CalcAction_CalcHPDependedDamage(
        p_monster, static_cast<float>(p_skill->GetParam(effect_idx, P::SelfRate)) * 0.01f, true);
    const float t = CalcAction_CalcHPDependedDamage(
        tgt, static_cast<float>(p_skill->GetParam(effect_idx, P::TargetRate)) * 0.01f, true);
    const float g = HealStatusFactor(p_monster, p_skill->GetParam(effect_idx, P::HealParam0),
                                     p_skill->GetParam(effect_idx, P::HealRate0));
    float h = 1.0f;
    for (auto [slot, role] : {std::pair{monster_idx, Role::SkillUser}, std::pair{tgt_idx, Role::SkillTarget}})
        for (auto* e :
             m_pActiveTable->GetEnabledMonsterActionPassiveSkillEffectDataList(slot, PE::HealBonus)) {
            if (!e->IsHealBonusConditionSatisfied(role)) continue;
            h = h + 0.01f * static_cast<float>(e->healBonus());
            NoteEffect(e);
        }
    float sum = static_cast<float>(p_skill->GetParam(effect_idx, P::Power)) + s;
    sum = sum + t;
    int v = static_cast<int>(sum * g * h);
    // A heal that lands restores at least 1, even when negative bonuses or truncation bring the
    // product to 0 or below.
    if (v < 1) v = 1;
    const auto* effect = p_skill->GetEffectMasterInfo(effect_idx);
    Add(BattleActionInfo::CreateHeal(monster_idx, tgt_idx, effect ? effect->activeSkillEffectID : 0, v));
    if (CalcAction_CalcHP(tgt_idx, tgt, v, eChangeHPType::Heal, eChangeHPAdditionalInfo::None, false))
        CalcAction_OnKillMonster(monster_idx, tgt_idx, p_monster);
    return true;
}

// Shares its parameters, follow-up rule and heal bonuses with the HP heal, but the amount goes to
// AP and the target must have HP left.
bool BattleRules::CalcAction_EffectAPHeal(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                          BattleSkillInfo* p_skill, int effect_idx, bool prev_hit_flag) {
    using P = eActiveSkillEffectParam_Heal;
    BattleMonsterInfo* tgt = (*m_pActiveTable)[tgt_idx];
    if (!tgt || tgt->m_CurrentStatus.m_HP < 1) return false;
    const int accuracy = p_skill->GetParam(effect_idx, P::Accuracy);
    const int f = FollowUp(effect_idx, accuracy, prev_hit_flag);
    if (f == 0) return false;
    if (f < 0 && !BattleRandom::CheckRandomPercent(accuracy)) {
        // A miss shows as one, as the HP heal's does.
        Add(BattleActionInfo::CreateMiss(monster_idx, tgt_idx));
        return false;
    }
    const float g = HealStatusFactor(p_monster, p_skill->GetParam(effect_idx, P::HealParam0),
                                     p_skill->GetParam(effect_idx, P::HealRate0));
    // SelfRate and TargetRate are percentages of each unit's maximum AP, not of HP. Power 10, 10%
    // of the caster's 200 and 5% of the target's 100 make 10 + 20 + 5 = 35 before the factors.
    float v = static_cast<float>(p_skill->GetParam(effect_idx, P::Power));
    v = v + static_cast<float>(p_monster->m_CurrentStatus.m_APMax) *
                static_cast<float>(p_skill->GetParam(effect_idx, P::SelfRate)) * 0.01f;
    v = v + static_cast<float>(tgt->m_CurrentStatus.m_APMax) *
                static_cast<float>(p_skill->GetParam(effect_idx, P::TargetRate)) * 0.01f;
    v = v * g;
    float h = 1.0f;
    for (auto [slot, role] : {std::pair{monster_idx, Role::SkillUser}, std::pair{tgt_idx, Role::SkillTarget}})
        for (auto* e :
             m_pActiveTable->GetEnabledMonsterActionPassiveSkillEffectDataList(slot, PE::HealBonus)) {
            if (!e->IsHealBonusConditionSatisfied(role)) continue;
            h = h + 0.01f * static_cast<float>(e->healBonus());
            NoteEffect(e);
        }
    int value = static_cast<int>(v * h);
    if (value < 1) value = 1;
    const auto* effect = p_skill->GetEffectMasterInfo(effect_idx);
    Add(BattleActionInfo::CreateAPHeal(monster_idx, tgt_idx, effect ? effect->activeSkillEffectID : 0,
                                       value));
    CalcAction_CalcAP(tgt_idx, tgt, value);
    return true;
}

// Heals the target by a share of the damage the acting unit has dealt since its latest action
// began. It makes no draw of its own and depends entirely on the previous effect having hit.
bool BattleRules::CalcAction_EffectHPAbsorb(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                            BattleSkillInfo* p_skill, int effect_idx, bool prev_hit_flag) {
    BattleMonsterInfo* tgt = (*m_pActiveTable)[tgt_idx];
    if (!tgt || !prev_hit_flag) return false;
    const float rate =
        static_cast<float>(p_skill->GetParam(effect_idx, eActiveSkillEffectParam_HPAbsorb::HealRate)) * 0.01f;
    // With 400 damage logged and a HealRate of 25 the heal is 100. The total covers every Attack
    // change since the action started, so a group attack counts all its targets. The minimum of 1
    // also applies when no damage was logged.
    int v = static_cast<int>(static_cast<float>(CalcAction_CalcFirstAttackTotalDamage(monster_idx)) * rate);
    if (v < 1) v = 1;
    Add(BattleActionInfo::CreateHeal(monster_idx, tgt_idx, -1, v));
    if (CalcAction_CalcHP(tgt_idx, tgt, v, eChangeHPType::HPAbsorb, eChangeHPAdditionalInfo::None, false))
        CalcAction_OnKillMonster(monster_idx, tgt_idx, p_monster);
    return true;
}

// Turns the ratio of an attack status to a defence status into a multiplier for the chance of
// buffs and erasures. Equal values give x = 20 and a factor of about 0.996, so the skill's
// accuracy holds nearly unchanged. An attack of 0 leaves about 0.048.
float BattleRules::CalcDuelFactor(const BattleMonsterInfo* actor, const BattleMonsterInfo* target,
                                  int atkParam, int atkRate, int defParam, int defRate) {
    const float atk = actor->GetSkillStatus(atkParam, static_cast<float>(atkRate));
    float def = target->GetSkillStatus(defParam, static_cast<float>(defRate));
    if (def < 0.01f) def = 0.01f;
    float x = 20.0f * atk / def;
    // The cap is reached at an attack 2.5 times the defence and limits the factor to about 1.593.
    // The quadratic below peaks near x = 53, so stopping at 50 also keeps it rising: a stronger
    // attacker never gets a lower chance.
    if (x > 50.0f) x = 50.0f;
    return x * 0.0584f + x * x * -0.00055f + 0.0479f;
}

// Inflicts one buff or debuff: check the target and type, decide whether it lands, work out the
// turns, log it, apply it, then handle its side effects. Returns true only once the buff has been
// applied.
bool BattleRules::CalcAction_EffectBuff(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                        BattleSkillInfo* p_skill, int effect_idx, bool prev_hit_flag) {
    using P = eActiveSkillEffectParam_Buff;
    BattleMonsterInfo* tgt = (*m_pActiveTable)[tgt_idx];
    if (!tgt || tgt->m_CurrentStatus.m_HP <= 0) return false;
    const int typeValue = p_skill->GetParam(effect_idx, P::Type);
    // The value comes from skill data and is checked before the cast, since everything after this
    // treats it as a single valid buff type.
    if (typeValue < 0 || typeValue >= BattleMonsterInfo::kBuffNum) return false;
    const eBuffType k = static_cast<eBuffType>(typeValue);
    const eBuffCategory cat = BattleUtil::GetBuffCategory(k);
    const int accuracy = p_skill->GetParam(effect_idx, P::Accuracy);
    const int f = FollowUp(effect_idx, accuracy, prev_hit_flag);
    if (f == 0) return false;
    // A follow-up effect that needs no draw skips this whole block: rejection buffs, accuracy
    // bonuses and the status duel have no say in it.
    if (f < 0) {
        // Even with an accuracy of its own, a later effect of a skill that opens with damage is
        // dropped silently if the previous hit failed.
        if (effect_idx != 0 && p_skill->GetEffectType(0) == eActiveSkillEffectType::Damage && !prev_hit_flag)
            return false;
        // A rejected buff logs the rejecting buff at work instead of a miss, and no random number
        // is drawn.
        if (cat == eBuffCategory::Good && tgt->CheckBuff(eBuffType::BuffRejection)) {
            Add(BattleActionInfo::CreateBuffEffect(tgt_idx, eBuffType::BuffRejection));
            return false;
        }
        if (cat == eBuffCategory::Bad && tgt->CheckBuff(eBuffType::DebuffRejection)) {
            Add(BattleActionInfo::CreateBuffEffect(tgt_idx, eBuffType::DebuffRejection));
            return false;
        }
        // User and target bonuses are summed apart and then multiplied, unlike the single sum for
        // attack accuracy. Accuracy 80 with a user sum of 1.5 and a target sum of 0.5 gives 60.
        float a = 1.0f, b = 1.0f;
        for (auto* e : m_pActiveTable->GetEnabledMonsterActionPassiveSkillEffectDataList(
                 monster_idx, PE::BuffAccuracyBonus))
            if (e->IsBuffAccuracyBonusConditionSatisfied(Role::SkillUser, k)) {
                a = a + 0.01f * static_cast<float>(e->buffAccuracyBonus());
                NoteEffect(e);
            }
        for (auto* e : m_pActiveTable->GetEnabledMonsterActionPassiveSkillEffectDataList(
                 tgt_idx, PE::BuffAccuracyBonus))
            if (e->IsBuffAccuracyBonusConditionSatisfied(Role::SkillTarget, k)) {
                b = b + 0.01f * static_cast<float>(e->buffAccuracyBonus());
                NoteEffect(e);
            }
        // Each factor is limited on its own before the multiplication. Otherwise two negative
        // factors would yield a positive chance.
        if (a < 0.0f) a = 0.0f;
        if (b < 0.0f) b = 0.0f;
        float p = static_cast<float>(accuracy) * a * b;
        const int ap = p_skill->GetParam(effect_idx, P::AttackParam0);
        const int dp = p_skill->GetParam(effect_idx, P::DefenseParam0);
        // The duel counts only when the skill names a status for both sides. With either one set
        // to None the chance depends on accuracy and bonuses alone.
        if (ap != static_cast<int>(eActiveSkillEffectParamStatus::None) &&
            dp != static_cast<int>(eActiveSkillEffectParamStatus::None))
            p = p * CalcDuelFactor(p_monster, tgt, ap, p_skill->GetParam(effect_idx, P::AttackRate0), dp,
                                   p_skill->GetParam(effect_idx, P::DefenseRate0));
        if (!BattleRandom::CheckRandomPercent(static_cast<int>(p))) {
            Add(BattleActionInfo::CreateMiss(monster_idx, tgt_idx));
            return false;
        }
    }
    const int n = p_skill->GetParam(effect_idx, P::Turn);
    int add = 0;
    float m = 1.0f;
    for (auto [slot, role] : {std::pair{monster_idx, Role::SkillUser}, std::pair{tgt_idx, Role::SkillTarget}})
        for (auto* e :
             m_pActiveTable->GetEnabledMonsterActionPassiveSkillEffectDataList(slot, PE::BuffTurnAddBonus))
            if (e->IsBuffTurnAddBonusConditionSatisfied(role, k)) {
                add += e->buffTurnAddBonus();
                NoteEffect(e);
            }
    for (auto [slot, role] : {std::pair{monster_idx, Role::SkillUser}, std::pair{tgt_idx, Role::SkillTarget}})
        for (auto* e : m_pActiveTable->GetEnabledMonsterActionPassiveSkillEffectDataList(
                 slot, PE::BuffTurnMultiplyBonus))
            if (e->IsBuffTurnMultiplyBonusConditionSatisfied(role, k)) {
                m = m + 0.01f * static_cast<float>(e->buffTurnMultiplyBonus());
                NoteEffect(e);
            }
    // Flat extra turns are added after scaling, so the percentage doesn't enlarge them: 4 turns
    // with +50% and 1 extra give 6 + 1 = 7. Reductions can't take the duration below 1 turn.
    int turns = CommonLogic::RoundToInt(static_cast<float>(n) * m) + add;
    if (turns < 1) turns = 1;
    const int p0 = p_skill->GetParam(effect_idx, P::Param0);
    const int p1 = p_skill->GetParam(effect_idx, P::Param1);
    const int p2 = p_skill->GetParam(effect_idx, P::Param2);
    const auto* effect = p_skill->GetEffectMasterInfo(effect_idx);
    Add(BattleActionInfo::CreateBuff(monster_idx, tgt_idx, effect ? effect->activeSkillEffectID : 0, k, turns,
                                     p0, p1, p2));
    tgt->InflictBuff(k, turns, p0, p1, p2);
    // The status must be refreshed before the entries below are built, because they report the
    // maximum HP or AP with the new buff counted in.
    tgt->UpdateCurrentStatus();
    // The acting unit earns boost points only for helping its own side or hindering the other. A
    // good buff on an opponent or a debuff on an ally earns nothing.
    if (cat == eBuffCategory::Good && SameSide(monster_idx, tgt_idx))
        p_monster->m_SkillBoostPointBonus += BattleDefine::SKILLBOOST_POINTBONUS_BUFF;
    else if (cat == eBuffCategory::Bad && !SameSide(monster_idx, tgt_idx))
        p_monster->m_SkillBoostPointBonus += BattleDefine::SKILLBOOST_POINTBONUS_DEBUFF;
    if (k == eBuffType::HPMaxUp || k == eBuffType::HPMaxDown)
        Add(BattleActionInfo::CreateChangeHPMax(tgt_idx, tgt->m_CurrentStatus.m_HP,
                                                tgt->m_CurrentStatus.m_HPMax));
    else if (k == eBuffType::APMaxUp || k == eBuffType::APMaxDown)
        Add(BattleActionInfo::CreateChangeAPMax(tgt_idx, tgt->m_CurrentStatus.m_AP,
                                                tgt->m_CurrentStatus.m_APMax));
    else if (k == eBuffType::Sleep && tgt_idx == monster_idx) {
        // A unit that puts itself to sleep loses its chosen command: skill and target go back to
        // -1 and the item flag is cleared.
        m_SelectedSkillIdxBuf[static_cast<size_t>(monster_idx)] = -1;
        m_SelectedTargetIdxBuf[static_cast<size_t>(monster_idx)] = -1;
        m_SelectedItemFlagBuf[static_cast<size_t>(monster_idx)] = false;
    }
    return true;
}

// Erases a buff type from a living target. The follow-up rule and status duel match those of
// CalcAction_EffectBuff, but rejection buffs and passive accuracy bonuses play no part.
bool BattleRules::CalcAction_EffectBuffErase(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                             BattleSkillInfo* p_skill, int effect_idx, bool prev_hit_flag) {
    using P = eActiveSkillEffectParam_BuffErase;
    BattleMonsterInfo* tgt = (*m_pActiveTable)[tgt_idx];
    if (!tgt || tgt->m_CurrentStatus.m_HP < 1) return false;
    const int typeValue = p_skill->GetParam(effect_idx, P::Type);
    // The upper bound is BadAll itself, inclusive, not kBuffNum as when inflicting.
    if (typeValue < 0 || typeValue > static_cast<int>(eBuffType::BadAll)) return false;
    const eBuffType k = static_cast<eBuffType>(typeValue);
    const int accuracy = p_skill->GetParam(effect_idx, P::Accuracy);
    const int f = FollowUp(effect_idx, accuracy, prev_hit_flag);
    if (f == 0) return false;
    if (f < 0) {
        if (effect_idx != 0 && p_skill->GetEffectType(0) == eActiveSkillEffectType::Damage && !prev_hit_flag)
            return false;
        float p = static_cast<float>(accuracy);
        const int ap = p_skill->GetParam(effect_idx, P::AttackParam0);
        const int dp = p_skill->GetParam(effect_idx, P::DefenseParam0);
        if (ap != static_cast<int>(eActiveSkillEffectParamStatus::None) &&
            dp != static_cast<int>(eActiveSkillEffectParamStatus::None))
            p = p * CalcDuelFactor(p_monster, tgt, ap, p_skill->GetParam(effect_idx, P::AttackRate0), dp,
                                   p_skill->GetParam(effect_idx, P::DefenseRate0));
        if (!BattleRandom::CheckRandomPercent(static_cast<int>(p))) {
            Add(BattleActionInfo::CreateMiss(monster_idx, tgt_idx));
            return false;
        }
    }
    // These flags are taken before the erasure because k need not name a maximum-changing buff
    // directly. Comparing them with the state afterwards shows whether such a buff actually went
    // away.
    const bool hpUp = tgt->CheckBuff(eBuffType::HPMaxUp), hpDown = tgt->CheckBuff(eBuffType::HPMaxDown);
    const bool apUp = tgt->CheckBuff(eBuffType::APMaxUp), apDown = tgt->CheckBuff(eBuffType::APMaxDown);
    // The entry is logged and true is returned whether or not the target carried the buff.
    Add(BattleActionInfo::CreateEraseBuff(monster_idx, tgt_idx, k));
    tgt->EraseBuff(k);
    tgt->UpdateCurrentStatus();
    // Runs after UpdateCurrentStatus so that the logged values are those without the erased buff.
    // If none of the four flags changed, no maximum is reported.
    if (hpUp != tgt->CheckBuff(eBuffType::HPMaxUp) || hpDown != tgt->CheckBuff(eBuffType::HPMaxDown))
        Add(BattleActionInfo::CreateChangeHPMax(tgt_idx, tgt->m_CurrentStatus.m_HP,
                                                tgt->m_CurrentStatus.m_HPMax));
    else if (apUp != tgt->CheckBuff(eBuffType::APMaxUp) || apDown != tgt->CheckBuff(eBuffType::APMaxDown))
        Add(BattleActionInfo::CreateChangeAPMax(tgt_idx, tgt->m_CurrentStatus.m_AP,
                                                tgt->m_CurrentStatus.m_APMax));
    return true;
}
