// The turn resolution: order, one unit's action in its phases, strikes, chases.
#include <algorithm>
#include <cmath>

#include "battle/engine/BattleDefine.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleRandom.h"
#include "battle/engine/BattleRules.h"
#include "data/CommonLogic.h"
#include "data/MonsterLogic.h"

namespace {
// Only the player test is compared, so two indexes that both fail it count as one side. Callers
// rule out negative targets first, because -1 means no target here and not a slot.
bool SameSide(int a, int b) {
    return BattleDefine::IsMonsterInfoIdxPlayer(a) == BattleDefine::IsMonsterInfoIdxPlayer(b);
}
}  // namespace

// Stores each player slot's choice through the manager. Slots that chose an item are left out
// because their entry in m_SelectedSkillIdxBuf is an item index, as CalcAction_ActionPay reads it,
// and would be stored as a skill.
void BattleRules::CalcAction_SavePlayerMonsterSelectedSkillIndex() {
    for (int i = 0; i < kSideNum; ++i)
        if (!m_SelectedItemFlagBuf[static_cast<size_t>(i)])
            MgrInfo()->SetPlayerMonsterSelectedSkillInfo(i, m_SelectedSkillIdxBuf[static_cast<size_t>(i)],
                                                         m_SelectedTargetIdxBuf[static_cast<size_t>(i)]);
}

// Recomputes the status of boosted units only. It has to run before CalcAction_InitOrder, which
// reads the speed out of m_CurrentStatus.
void BattleRules::CalcAction_StartSkillBoost() {
    for (int i = 0; i < kSideNum; ++i)
        if (auto* u = m_CalcMonsterInfoBuf[i]; u && u->m_IsSkillBoost) u->UpdateCurrentStatus();
}

void BattleRules::CalcActionResult() {
    // Only enemy slots take their choice from the request buffers. The player slots of the
    // selected buffers must already be filled when this method is called.
    for (int s = kEnemyStart; s < kUnitNum; ++s) {
        m_SelectedSkillIdxBuf[static_cast<size_t>(s)] = m_RequestSkillIdxBuf[static_cast<size_t>(s)];
        m_SelectedTargetIdxBuf[static_cast<size_t>(s)] = m_RequestTargetIdxBuf[static_cast<size_t>(s)];
    }
    // In this mode the swap hands the shown units themselves to the calculation, and
    // m_MonsterInfoBuf is left with whatever the calculation table held before.
    if (m_CalcOnShownUnits) {
        m_CalcMonsterInfoBuf.Swap(m_MonsterInfoBuf);
        for (int i = 0; i < kUnitNum; ++i) {
            auto* u = m_CalcMonsterInfoBuf[i];
            if (!u) continue;
            if (m_ShownUnitsAreCopies) {
                // A newly boosted unit is recomputed by the boost's start below.
                for (auto& p : u->m_PassiveSkillBuf)
                    if (p) p->enabled = false;
            } else {
                u->CopyTo(*u);
                u->UpdateCurrentStatus();
            }
        }
        // The flag describes only the units just swapped in, so it is used up here and must be set
        // again before a later call may take the shorter branch.
        m_ShownUnitsAreCopies = false;
    } else {
        m_CalcMonsterInfoBuf.InitReusing(m_MonsterInfoBuf);
    }
    // CalcAction_UpdatePassiveSkill works through this pointer and not through the table directly,
    // so it must point at the calculation table before the first action runs.
    m_pActiveTable = &m_CalcMonsterInfoBuf;
    // Held as a local so that it covers the ordering and every action, and ends on both ways out
    // of the method.
    const BattleMonsterInfoList::PassiveListCacheScope cached(m_CalcMonsterInfoBuf);
    CalcAction_StartSkillBoost();
    CalcAction_InitOrder();
    // The order is fixed once for the turn. A unit that falls before its place comes up stays in
    // the list, and CalcAction_ActionOpening turns it away because its HP is 0 or less.
    for (int p = 0; p < m_OrderEntryNum; ++p) {
        const int s = m_OrderIdxBuf[static_cast<size_t>(p)];
        if (s == -1) continue;
        auto* unit = m_CalcMonsterInfoBuf[s];
        if (!unit) continue;
        // Read before the action, because CalcAction_ActionClose clears the boost of a unit that
        // completes its own action.
        const bool boosted = unit->m_IsSkillBoost;
        CalcAction_Action(s, false);
        const int E = m_CalcMonsterInfoBuf.GetAliveEnemyNum();
        const int P = m_CalcMonsterInfoBuf.GetAlivePlayerNum();
        if (E <= 0 || P <= 0) {
            // True only when no enemy is left and the unit whose turn it was had been boosted. A
            // last enemy felled by a chase inside that turn counts too. If both sides are still
            // standing after the loop, neither the flag nor the callback is touched here.
            m_SkillBoostFinishFlag = E <= 0 && boosted;
            if (m_Context.onSkillBoostFinish) m_Context.onSkillBoostFinish(m_SkillBoostFinishFlag);
            return;
        }
    }
}

// Gives every living unit a speed, moves the boosted ones into a narrow band above the fastest of
// them, and sorts. The result goes to m_OrderIdxBuf and m_OrderSpeedBuf, which CalcActionResult
// and CalcAction_ChaseAction walk.
void BattleRules::CalcAction_InitOrder() {
    MonsterOrderInfo entries[kUnitNum];
    int n = 0;
    float a = 0.0f;
    for (int slot = 0; slot < BattleMonsterInfoList::Length; ++slot) {
        auto* u = m_CalcMonsterInfoBuf[slot];
        if (!u || u->m_CurrentStatus.m_HP <= 0) continue;
        float v = static_cast<float>(u->m_CurrentStatus.m_Spd);
        // A unit without a selected skill still gets a place in the order, at its plain speed.
        if (const auto* skill = GetSelectedSkillInfo(slot, m_CalcMonsterInfoBuf))
            v = v * skill->m_SpeedRate();
        // One random factor is drawn for each living enemy, in slot order; player units take no
        // draw. Adding or moving a draw here shifts every later random result of the turn.
        if (BattleDefine::IsMonsterInfoIdxEnemy(slot))
            v = v * BattleRandom::GetRandomRange(ENEMY_SPEED_RATE_MIN, ENEMY_SPEED_RATE_MAX);
        // Speeds are cut to whole numbers so that the fractions given to boosted units below can
        // fall between two ordinary speeds.
        MonsterOrderInfo e{slot, std::floor(v), u->m_IsSkillBoost};
        entries[n++] = e;
        if (e.isSkillBoost && e.spd > a) a = e.spd;
    }
    // These point into entries, so the new speeds are written straight to the elements. They must
    // not be used after entries is sorted, since sorting moves the values underneath them.
    MonsterOrderInfo* boosted[kUnitNum];
    int nb = 0;
    for (int i = 0; i < n; ++i)
        if (entries[i].isSkillBoost) boosted[nb++] = &entries[i];
    std::stable_sort(boosted, boosted + nb, [](const MonsterOrderInfo* x, const MonsterOrderInfo* y) {
        return MonsterOrderInfoLess(*x, *y);
    });
    // Boosted units keep their order among themselves but all rise to the level of the fastest.
    // With boosted speeds 120 and 90, a is 120 and they become 120.9 and 120.8: above an ordinary
    // 120, still below an ordinary 121.
    for (int i = 0; i < nb; ++i) boosted[i]->spd = (a + 0.9f) + static_cast<float>(i) * -0.1f;
    // The stable sort leaves units that compare equal in slot order, so ties do not vary between
    // runs.
    std::stable_sort(entries, entries + n, MonsterOrderInfoLess);
    for (int i = 0; i < n; ++i) {
        m_OrderIdxBuf[static_cast<size_t>(i)] = entries[i].monster_idx;
        m_OrderSpeedBuf[static_cast<size_t>(i)] = entries[i].spd;
    }
    // Entries beyond n keep values from an earlier turn, so readers must stop at m_OrderEntryNum.
    m_OrderEntryNum = n;
}

// Tells whether a target fits the first effect of the skill. A null skill gives false, and
// CalcAction_ChaseAction relies on that before it reads the skill's target type.
bool BattleRules::CalcAction_IsAttackTargetEnable(int monster_idx, int tgt_idx,
                                                  const BattleSkillInfo* p_skill) const {
    if (!p_skill) return false;
    // A group skill needs no single target, so a negative index is valid for it and for nothing
    // else.
    if (tgt_idx < 0) return p_skill->IsFirstEffectTargetTypeGroup();
    const auto* tgt = m_CalcMonsterInfoBuf[tgt_idx];
    if (!tgt || !tgt->IsSkillTargetEnable(p_skill)) return false;
    switch (p_skill->m_FirstEffectTargetType()) {
        case eActiveSkillTarget::Enemy:
            return !SameSide(monster_idx, tgt_idx);
        case eActiveSkillTarget::Self:
        case eActiveSkillTarget::Member:
            return SameSide(monster_idx, tgt_idx);
        // Group and random types have no side to check against one index; for them the target's
        // own test above is enough.
        default:
            return true;
    }
}

// Turns a target type that is relative to the actor into a half of the table: true means the enemy
// slots. AllEnemy used by an enemy gives false, the player slots, while AllMember used by an enemy
// gives true. AllMonster is handled by the caller before it asks.
bool BattleRules::CalcAction_CheckAllTargetEnemy(int monster_idx, eActiveSkillTarget t) const {
    if (BattleDefine::IsMonsterInfoIdxEnemy(monster_idx)) return t != eActiveSkillTarget::AllEnemy;
    return t != eActiveSkillTarget::AllMember;
}

// Counts the other units, on both sides, that are alive, awake and have chosen a skill with the
// same base id. The actor is not counted, so 0 means it is alone with that skill. Item users are
// skipped because their selected index is no skill.
int BattleRules::CalcAction_CalcSameSkillMonsterNum(int monster_idx, int base_skill_id) const {
    int n = 0;
    for (int s = 0; s < kUnitNum; ++s) {
        if (s == monster_idx || m_SelectedItemFlagBuf[static_cast<size_t>(s)]) continue;
        const auto* u = m_CalcMonsterInfoBuf[s];
        if (!u || !u->IsAlive() || u->CheckBuff(eBuffType::Sleep)) continue;
        const auto* skill = GetSelectedSkillInfo(s, m_CalcMonsterInfoBuf);
        if (skill && skill->GetBaseSkillID() == base_skill_id) ++n;
    }
    return n;
}

void BattleRules::CalcAction_UpdatePassiveSkill(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                                int base_skill_id) {
    // Passives that depend on who acts on whom are refreshed both ways, once for the actor facing
    // the target and once for the target facing the actor. That is why this runs again for each
    // effect and each target.
    UpdateMonsterActionMonsterPassiveSkill(*m_pActiveTable, monster_idx, tgt_idx);
    UpdateMonsterActionMonsterPassiveSkill(*m_pActiveTable, tgt_idx, monster_idx);
    const int n = CalcAction_CalcSameSkillMonsterNum(monster_idx, base_skill_id);
    // Stored before the status update below, so that the update works with the count for this
    // target and not the previous one.
    p_monster->m_SameSkillMonsterNum = n;
    // Every other part of the status was brought up to date when it last changed.
    if (p_monster->HasSkillLevelPassive()) p_monster->UpdateCurrentStatus();
    using E = eMonsterActionPassiveSkillEffectType;
    const auto passives = m_pActiveTable->GetEnabledPassiveSkillDataList(
        monster_idx, ePassiveSkillSituationType::MonsterAction);
    if (passives.empty()) return;
    for (E t : {E::SkillNumPropotionSkillLevelBonus, E::SkillNumInversePropotionSkillLevelBonus,
                E::SameSkillMonsterNumPropotionSkillLevelBonus}) {
        // With nobody else using the skill a bonus per matching unit comes to nothing, so it is
        // not noted as having taken effect.
        if (t == E::SameSkillMonsterNumPropotionSkillLevelBonus && n < 1) continue;
        for (auto* p : passives)
            if (p->MayHaveEffectType(static_cast<int>(t)))
                for (const auto& e : p->effectDataList())
                    if (e && e->effectType() == static_cast<int>(t)) NoteEffect(e.get());
    }
}

// Applies one effect to one unit and returns whether it took hold. CalcAction_ActionStrike feeds
// that result into the later effects, the dodge count and the boost points.
bool BattleRules::CalcAction_Skill(int monster_idx, int tgt_idx, int effect_idx, bool first_hit_flag,
                                   BattleMonsterInfo* p_monster, BattleSkillInfo* p_skill) {
    // An empty slot or a target of -1 counts as a miss. Group effects pass every slot of their
    // range, so this is an ordinary case.
    if (tgt_idx < 0 || !m_CalcMonsterInfoBuf[tgt_idx]) return false;
    CalcAction_UpdatePassiveSkill(monster_idx, tgt_idx, p_monster, p_skill->GetBaseSkillID());
    switch (p_skill->GetEffectType(effect_idx)) {
        case eActiveSkillEffectType::Damage:
            return CalcAction_EffectDamageAttack(monster_idx, tgt_idx, p_monster, p_skill, effect_idx);
        case eActiveSkillEffectType::HPDependedDamage:
            return CalcAction_EffectHPDependedDamageAttack(monster_idx, tgt_idx, p_monster, p_skill,
                                                           effect_idx, first_hit_flag);
        case eActiveSkillEffectType::HPHeal:
            return CalcAction_EffectHeal(monster_idx, tgt_idx, p_monster, p_skill, effect_idx,
                                         first_hit_flag);
        case eActiveSkillEffectType::APHeal:
            return CalcAction_EffectAPHeal(monster_idx, tgt_idx, p_monster, p_skill, effect_idx,
                                           first_hit_flag);
        case eActiveSkillEffectType::HPAbsorb:
            return CalcAction_EffectHPAbsorb(monster_idx, tgt_idx, p_monster, p_skill, effect_idx,
                                             first_hit_flag);
        case eActiveSkillEffectType::Buff:
            return CalcAction_EffectBuff(monster_idx, tgt_idx, p_monster, p_skill, effect_idx,
                                         first_hit_flag);
        case eActiveSkillEffectType::BuffErase:
            return CalcAction_EffectBuffErase(monster_idx, tgt_idx, p_monster, p_skill, effect_idx,
                                              first_hit_flag);
        case eActiveSkillEffectType::RandomSkill:
            // Nothing is applied here, but the result counts as a hit for the effects after it.
            return true;
        default:
            return false;
    }
}

// Runs the phases in a fixed order, each reading what earlier ones left in the Action. Once
// ActionStart has been called on the skill, every way out must reach ActionEnd, either through
// CalcAction_ActionStopEarly or through CalcAction_ActionClose.
void BattleRules::CalcAction_Action(int monster_idx, bool is_chase) {
    Action a;
    a.monster_idx = monster_idx;
    a.is_chase = is_chase;
    // No clean-up is needed on this exit: for a chaser, the opening can fail only before it takes
    // the boost away.
    if (!CalcAction_ActionOpening(a)) return;
    if (!CalcAction_ActionAilments(a)) return CalcAction_ActionStopEarly(a, false);
    a.skill->ActionStart();
    // The target is settled before payment, so an action that finds no target costs neither AP nor
    // an item.
    if (!CalcAction_ActionTarget(a) || !CalcAction_ActionPay(a)) return CalcAction_ActionStopEarly(a, true);
    CalcAction_ActionStart(a);
    const int strikes = a.skill->m_AttackCount();
    for (int strike = 0; strike < strikes && a.actor->IsAlive(); ++strike) CalcAction_ActionStrike(a);
    // The start record was written before the strikes, so its level is replaced by the highest
    // level seen during them.
    m_ActionResultList[a.startRecord].m_ActionValue2 = a.level;
    CalcAction_ActionClose(a);
}

// Undoes what the opening and ActionStart changed. A unit stopped in its own action keeps its
// boost and its points, as only CalcAction_ActionClose spends them.
void BattleRules::CalcAction_ActionStopEarly(const Action& a, bool skillStarted) {
    if (skillStarted) a.skill->ActionEnd();
    if (a.is_chase) a.actor->m_IsSkillBoost = a.rememberedBoost;
}

// The actor, its skill and cost; a chaser's boost goes, an own action takes its poison and
// regeneration. False when there is nothing to do or the actor fell.
bool BattleRules::CalcAction_ActionOpening(Action& a) {
    const int monster_idx = a.monster_idx;
    m_CalcMonsterIdx = monster_idx;
    a.actor = m_CalcMonsterInfoBuf[monster_idx];
    if (!a.actor) return false;
    a.skill = GetSelectedSkillInfo(monster_idx, m_CalcMonsterInfoBuf);
    BattleMonsterInfo* actor = a.actor;
    if (!a.skill || actor->m_CurrentStatus.m_HP <= 0) return false;
    a.cost = a.skill->m_Cost();
    a.rememberedBoost = actor->m_IsSkillBoost;
    if (a.is_chase) {
        actor->m_IsSkillBoost = false;
        actor->UpdateCurrentStatus();
        actor->m_SkillBoostPointBonus = 0;
        return true;
    }
    actor->UpdateCurrentStatus();
    // The bonus is gathered afresh for each action and turned into points in
    // CalcAction_ActionClose, so it must not carry over from the one before.
    actor->m_SkillBoostPointBonus = 0;
    if (actor->CheckBuff(eBuffType::Poison)) {
        Add(BattleActionInfo::CreateBuffEffect(monster_idx, eBuffType::Poison));
        const float x =
            CalcAction_CalcHPDependedDamage(actor, actor->GetBuffPercentA(eBuffType::Poison), true);
        const int n = static_cast<int>(x);
        // The fraction is dropped first, so 37.8 becomes 37. An enemy loses exactly 37, while a
        // player unit's -37 is scaled by its own rate and then rounded by CeilAbsToInt.
        const int change =
            BattleDefine::IsMonsterInfoIdxEnemy(monster_idx)
                ? -n
                : CommonLogic::CeilAbsToInt(static_cast<float>(-n) * DAMAGE_PLAYER_POISON_RATE);
        // True means the unit fell. Poison comes before regeneration, so a unit felled by poison
        // gets no healing and no action.
        if (CalcAction_CalcHP(monster_idx, actor, change, eChangeHPType::Poison,
                              eChangeHPAdditionalInfo::None, false))
            return false;
    }
    if (actor->CheckBuff(eBuffType::Regen)) {
        Add(BattleActionInfo::CreateBuffEffect(monster_idx, eBuffType::Regen));
        const float x =
            CalcAction_CalcHPDependedDamage(actor, actor->GetBuffPercentA(eBuffType::Regen), true);
        if (CalcAction_CalcHP(monster_idx, actor, static_cast<int>(x), eChangeHPType::Regen,
                              eChangeHPAdditionalInfo::None, false))
            return false;
    }
    return true;
}

// Sleep, paralysis and seal, in that order; false when one of them stops the action.
bool BattleRules::CalcAction_ActionAilments(Action& a) {
    const BattleMonsterInfo* actor = a.actor;
    if (actor->CheckBuff(eBuffType::Sleep)) {
        Add(BattleActionInfo::CreateSleep(a.monster_idx));
        return false;
    }
    // The random draw is made only when the unit is paralysed, since the buff test comes first.
    if (actor->CheckBuff(eBuffType::Paralyze) &&
        BattleRandom::CheckRandomPercent(actor->GetBuffParamA(eBuffType::Paralyze))) {
        Add(BattleActionInfo::CreateParalyze(a.monster_idx));
        return false;
    }
    // Seal blocks only skills that cost AP; a skill of cost 0 still goes through.
    if (actor->CheckBuff(eBuffType::Seal) && a.cost >= 1) {
        Add(BattleActionInfo::CreateSeal(a.monster_idx));
        return false;
    }
    return true;
}

// The first target, with the fallbacks for one no longer valid, whether the action hits a group,
// and a decoy's pull; false when no target is left.
bool BattleRules::CalcAction_ActionTarget(Action& a) {
    const int monster_idx = a.monster_idx;
    const BattleSkillInfo* skill = a.skill;
    a.firstType = skill->m_FirstEffectTargetType();
    int target;
    switch (a.firstType) {
        case eActiveSkillTarget::RandomEnemy:
            target = m_CalcMonsterInfoBuf.GetRandomTargetOther(monster_idx);
            break;
        case eActiveSkillTarget::Self:
            target = monster_idx;
            break;
        case eActiveSkillTarget::RandomMember:
            target = m_CalcMonsterInfoBuf.GetRandomTargetMember(monster_idx);
            break;
        default:
            target = m_SelectedTargetIdxBuf[static_cast<size_t>(monster_idx)];
            break;
    }
    // Only Enemy and Member targets are drawn again. For the other types the action ends if the
    // index is negative; otherwise it goes on with the index it has, so a group skill aimed at a
    // unit that is no longer valid still runs.
    if (!CalcAction_IsAttackTargetEnable(monster_idx, target, skill)) {
        if (a.firstType == eActiveSkillTarget::Member)
            target = m_CalcMonsterInfoBuf.GetRandomTargetMember(monster_idx);
        else if (a.firstType == eActiveSkillTarget::Enemy)
            target = m_CalcMonsterInfoBuf.GetRandomTargetOther(monster_idx);
        if (target < 0) return false;
    }
    a.group = false;
    // One group effect anywhere in the skill makes the whole action a group action, even if its
    // first effect aims at a single unit. Such an action ignores decoys.
    for (int e = 0; e < skill->GetEffectNum(); ++e)
        if (skill->GetEffectType(e) != eActiveSkillEffectType::None &&
            MonsterLogic::IsActiveSkillTargetGroup(skill->GetEffectTargetType(e)))
            a.group = true;
    if (!a.group && target >= 0 && !SameSide(monster_idx, target)) {
        const int from = BattleDefine::IsMonsterInfoIdxPlayer(target) ? 0 : kEnemyStart;
        int best = -1;
        for (int s = from; s < from + kSideNum; ++s) {
            const auto* u = m_CalcMonsterInfoBuf[s];
            if (!u || !u->IsAlive() || !u->CheckBuff(eBuffType::Decoy)) continue;
            // The decoy with the most HP wins, and the strict comparison keeps the lower slot on a
            // tie: with 300 HP in both the first and second slot, the first is taken.
            if (best < 0 || u->m_CurrentStatus.m_HP > m_CalcMonsterInfoBuf[best]->m_CurrentStatus.m_HP)
                best = s;
        }
        if (best >= 0) target = best;
    }
    a.target = target;
    return true;
}

// The AP cost (shared under APCostDivide) and the item; false on a shortage.
bool BattleRules::CalcAction_ActionPay(Action& a) {
    const int monster_idx = a.monster_idx;
    BattleMonsterInfo* actor = a.actor;
    const int c = a.cost;
    // Taken before any AP is deducted, since both payment paths below change the value.
    m_CalcMonsterAPBeforeAction = actor->m_CurrentStatus.m_AP;
    if (c > 0) {
        if (actor->CheckBuff(eBuffType::APCostDivide)) {
            Add(BattleActionInfo::CreateBuffEffect(monster_idx, eBuffType::APCostDivide));
            const int from = BattleDefine::IsMonsterInfoIdxEnemy(monster_idx) ? kEnemyStart : 0;
            int k = 0;
            for (int s = from; s < from + kSideNum; ++s)
                if (m_CalcMonsterInfoBuf[s] && m_CalcMonsterInfoBuf[s]->IsAlive()) ++k;
            // Whole-number division with a floor of 1. A cost of 10 among three living units is 3
            // each, 9 in all; a cost of 2 among three is 1 each, 3 in all.
            const int d = std::max(1, c / std::max(1, k));
            // Everyone is checked before anyone pays, so one member short of its share stops the
            // action with no AP taken from the others.
            for (int s = from; s < from + kSideNum; ++s) {
                const auto* u = m_CalcMonsterInfoBuf[s];
                if (u && u->IsAlive() && u->m_CurrentStatus.m_AP < d) {
                    Add(BattleActionInfo::CreateAPShortage(monster_idx));
                    return false;
                }
            }
            for (int s = from; s < from + kSideNum; ++s) {
                auto* u = m_CalcMonsterInfoBuf[s];
                if (!u || !u->IsAlive()) continue;
                u->AddAP(-d);
                Add(BattleActionInfo::CreateAPConsume(s, d));
            }
        } else {
            if (actor->m_CurrentStatus.m_AP < c) {
                Add(BattleActionInfo::CreateAPShortage(monster_idx));
                return false;
            }
            actor->AddAP(-c);
            Add(BattleActionInfo::CreateAPConsume(monster_idx, c));
        }
    }
    if (m_SelectedItemFlagBuf[static_cast<size_t>(monster_idx)]) {
        const int itemIdx = m_SelectedSkillIdxBuf[static_cast<size_t>(monster_idx)];
        BattleItemData* item = GetBattleItemData(itemIdx);
        if (!item || item->m_ItemNum < 1) {
            Add(BattleActionInfo::CreateItemShortage(monster_idx));
            return false;
        }
        --item->m_ItemNum;
        Add(BattleActionInfo::CreateItemConsume(monster_idx, itemIdx));
        MgrInfo()->OnUseItem();
    }
    return true;
}

// The start record and the targets of the later effects, drawn once for every strike.
void BattleRules::CalcAction_ActionStart(Action& a) {
    const int monster_idx = a.monster_idx;
    const BattleSkillInfo* skill = a.skill;
    // The index the start record is about to get. CalcAction_Action uses it to find the record
    // again after the strikes have added more.
    a.startRecord = m_ActionResultList.size();
    Add(a.group ? BattleActionInfo::CreateStartGroupAction(monster_idx, a.target, a.firstType,
                                                           skill->m_CurrentSkillID(), skill->m_SkillLevel(),
                                                           a.is_chase)
                : BattleActionInfo::CreateStartSingleAction(monster_idx, a.target, a.firstType,
                                                            skill->m_CurrentSkillID(), skill->m_SkillLevel(),
                                                            a.is_chase));
    if (a.is_chase) Add(BattleActionInfo::CreateBuffEffect(monster_idx, eBuffType::Chase));

    int L = 0;
    // Stops at the first empty effect, so effects behind a gap are not used. The second limit
    // keeps the count within the targets array.
    while (L < skill->GetEffectNum() && L < kEffectTargetNum &&
           skill->GetEffectType(L) != eActiveSkillEffectType::None)
        ++L;
    a.effectNum = L;
    a.targets.fill(-1);
    a.targets[0] = a.target;
    for (int e = 1; e < L; ++e) {
        int& t = a.targets[static_cast<size_t>(e)];
        const eActiveSkillTarget type = skill->GetEffectTargetType(e);
        // Effects with the first effect's target type share its target and make no new draw. A
        // skill with two RandomEnemy effects therefore strikes one unit with both, and a decoy's
        // pull carries over as well.
        if (type == a.firstType) {
            t = a.target;
            continue;
        }
        switch (type) {
            case eActiveSkillTarget::Enemy:
            case eActiveSkillTarget::RandomEnemy:
                t = m_CalcMonsterInfoBuf.GetRandomTargetOther(monster_idx);
                break;
            case eActiveSkillTarget::Member:
            case eActiveSkillTarget::RandomMember:
                t = m_CalcMonsterInfoBuf.GetRandomTargetMember(monster_idx);
                break;
            case eActiveSkillTarget::Self:
                t = monster_idx;
                break;
            default:
                // Group effects read no entry here; CalcAction_ActionStrike walks their slots
                // itself.
                t = -1;
                break;
        }
    }
    a.level = skill->m_SkillLevel();
    a.anyHit = false;
}

// One strike: every effect on its targets, then the bleeding of every unit that was aimed at.
void BattleRules::CalcAction_ActionStrike(Action& a) {
    const int monster_idx = a.monster_idx;
    BattleMonsterInfo* actor = a.actor;
    BattleSkillInfo* skill = a.skill;
    // Holds, for each unit, whether the first effect counts as having hit, for use by later group
    // effects; h0 says whether it hit anyone. Both start false on every strike, so a miss in one
    // strike does not affect the next.
    std::array<bool, kUnitNum> firstHit{};
    std::array<int, kUnitNum> applications{};
    std::array<bool, kUnitNum> hits{};
    bool h0 = false;
    auto after = [&](int u, bool r) {
        // The index can be -1 when no target was found for an effect; that still passes through
        // here but belongs to no unit.
        if (u >= 0 && u < kUnitNum) {
            ++applications[static_cast<size_t>(u)];
            hits[static_cast<size_t>(u)] = hits[static_cast<size_t>(u)] || r;
        }
        a.level = std::max(a.level, skill->m_SkillLevel());
        a.anyHit = a.anyHit || r;
    };
    for (int e = 0; e < a.effectNum && actor->IsAlive(); ++e) {
        const eActiveSkillTarget t = skill->GetEffectTargetType(e);
        if (t == eActiveSkillTarget::AllEnemy || t == eActiveSkillTarget::AllMember ||
            t == eActiveSkillTarget::AllMonster) {
            int from = 0, to = kUnitNum;
            if (t != eActiveSkillTarget::AllMonster) {
                from = CalcAction_CheckAllTargetEnemy(monster_idx, t) ? kEnemyStart : 0;
                to = from + kSideNum;
            }
            for (int u = from; u < to; ++u) {
                // A unit that falls in its own action stops acting.
                if (!actor->IsAlive()) break;
                const bool r =
                    CalcAction_Skill(monster_idx, u, e, firstHit[static_cast<size_t>(u)], actor, skill);
                if (e == 0) {
                    firstHit[static_cast<size_t>(u)] = r;
                    h0 = h0 || r;
                }
                after(u, r);
            }
            // A side the first effect did not aim at has no result of its own, so it is marked as
            // hit once anyone was. If an AllEnemy effect hits one of three, a following AllMember
            // effect sees a hit for every ally, while the two missed units keep false for later
            // group effects.
            if (e == 0 && h0) {
                if (t == eActiveSkillTarget::AllMonster) {
                    firstHit.fill(true);
                } else {
                    const int other = from == kEnemyStart ? 0 : kEnemyStart;
                    for (int u = other; u < other + kSideNum; ++u) firstHit[static_cast<size_t>(u)] = true;
                }
            }
        } else {
            const int u = a.targets[static_cast<size_t>(e)];
            // A single-target effect goes by h0 and not by the unit's own entry, so after a group
            // first effect one hit on anyone is enough.
            const bool r = CalcAction_Skill(monster_idx, u, e, h0, actor, skill);
            if (e == 0) {
                firstHit.fill(r);
                h0 = r;
            }
            after(u, r);
        }
    }
    for (int u = 0; u < kUnitNum; ++u) {
        auto* unit = m_CalcMonsterInfoBuf[u];
        if (!unit || !unit->IsAlive() || applications[static_cast<size_t>(u)] < 1) continue;
        // Counted once per strike, when none of the strike's effects took hold on a living player
        // unit.
        if (!hits[static_cast<size_t>(u)] && BattleDefine::IsMonsterInfoIdxPlayer(u))
            MgrInfo()->OnFriendDodge();
        if (unit->CheckBuff(eBuffType::Bleeding)) {
            Add(BattleActionInfo::CreateBuffEffect(u, eBuffType::Bleeding));
            const float x =
                CalcAction_CalcHPDependedDamage(unit, unit->GetBuffPercentA(eBuffType::Bleeding), true);
            const int n = static_cast<int>(x);
            const int change =
                BattleDefine::IsMonsterInfoIdxEnemy(u)
                    ? -n
                    : CommonLogic::CeilAbsToInt(static_cast<float>(-n) * DAMAGE_PLAYER_BLEEDING_RATE);
            // A fall by bleeding is credited to the unit that made the strike, which is why the
            // actor is passed on.
            if (CalcAction_CalcHP(u, unit, change, eChangeHPType::Bleeding, eChangeHPAdditionalInfo::None,
                                  false))
                CalcAction_OnKillMonster(monster_idx, u, actor);
        }
    }
}

// The end of a completed action: boost, skill-boost points, the passive counters, the end record,
// then the chases it starts and the skill back to its base.
void BattleRules::CalcAction_ActionClose(Action& a) {
    const int monster_idx = a.monster_idx;
    BattleMonsterInfo* actor = a.actor;
    BattleSkillInfo* skill = a.skill;
    const bool fallen = !actor->IsAlive();
    if (a.is_chase) {
        // A chase does not spend the boost: the chaser gets it back for its own action, unless it
        // fell.
        actor->m_IsSkillBoost = a.rememberedBoost && !fallen;
    } else if (actor->m_IsSkillBoost) {
        actor->m_IsSkillBoost = false;
        // Cleared before the gain below, so a boosted action that hits already earns points
        // towards the next boost.
        actor->m_SkillBoostPoint = 0;
        MgrInfo()->OnSkillBoost();
    }
    actor->UpdateCurrentStatus();
    // The list may hold no entry for this action, hence the null case. The pointer is last used
    // before the chases start, as they may add to the list.
    const auto* records = m_CalcActionIndex < static_cast<int>(m_PassiveSkillEffectRecordList.size())
                              ? &m_PassiveSkillEffectRecordList[static_cast<size_t>(m_CalcActionIndex)]
                              : nullptr;
    // A fallen unit earns nothing.
    if (!fallen && a.anyHit && actor->m_SkillBoostPoint <= 99 && actor->m_BaseStatus.m_APMax != 0) {
        // Based on the master cost relative to the unit's maximum AP, not on the cost actually
        // paid. The condition above keeps the divisor from being 0, and a skill of cost 0 earns
        // nothing.
        const int g =
            skill->MasterInfo().apCost * BattleDefine::SKILLBOOST_POINT_AP_RATE / actor->m_BaseStatus.m_APMax;
        if (g > 0 && records)
            for (const auto& r : *records)
                if (r.monsterIdx == monster_idx)
                    actor->m_SkillBoostPointBonus += BattleDefine::SKILLBOOST_POINTBONUS_PASSIVESKILL;
        // The bonus is a percentage on top of 100: a gain of 7 with a bonus of 20 gives 7 * 120 /
        // 100 = 8 after truncation. The sum is capped at the maximum.
        actor->m_SkillBoostPoint =
            std::min(BattleDefine::SKILLBOOST_POINT_MAX,
                     actor->m_SkillBoostPoint + g * (actor->m_SkillBoostPointBonus + 100) / 100);
    }
    Add(BattleActionInfo::CreateChangeSkillBoostPoint(monster_idx, actor->m_SkillBoostPoint));
    if (records) {
        int n = 0;
        for (const auto& r : *records)
            if (BattleDefine::IsMonsterInfoIdxPlayer(r.monsterIdx)) ++n;
        if (n >= 1) MgrInfo()->OnFriendPassiveSkill(n);
    }
    Add(BattleActionInfo::CreateEndAction(monster_idx, a.is_chase));
    // Advanced before the chases, so that each of them reads passive records under its own index.
    ++m_CalcActionIndex;
    // Only an unit's own action starts chases, so a chase cannot set off another and the calls go
    // no deeper than one level.
    if (!a.is_chase && !fallen && m_CalcMonsterInfoBuf.GetAliveEnemyNum() > 0 &&
        m_CalcMonsterInfoBuf.GetAlivePlayerNum() > 0)
        CalcAction_ChaseAction(monster_idx, skill, a.targets);
    // Comes after the chases because they compare against the skill's target type as it was used
    // in this action.
    skill->ActionEnd();
}

// Lets units with the Chase buff join in when their own choice aims at what the base action aimed
// at. Candidates from both sides are tried in turn order. The order list is not changed, so a
// chaser still comes up for its own action later.
void BattleRules::CalcAction_ChaseAction(int base_monster_idx, const BattleSkillInfo* p_base_skill,
                                         const EffectTargets& tgt_idx_buf) {
    // The target actually used, after any new draw or decoy. If a decoy pulled the action from
    // slot A to slot B, a chaser that chose B joins and one that chose A does not.
    const int t0 = tgt_idx_buf[0];
    const eActiveSkillTarget baseType = p_base_skill->m_FirstEffectTargetType();
    for (int p = 0; p < m_OrderEntryNum; ++p) {
        const int c = m_OrderIdxBuf[static_cast<size_t>(p)];
        if (c == -1 || c == base_monster_idx) continue;
        const auto* cand = m_CalcMonsterInfoBuf[c];
        if (!cand || !cand->CheckBuff(eBuffType::Chase)) continue;
        const auto* skill = GetSelectedSkillInfo(c, m_CalcMonsterInfoBuf);
        const int selTarget = m_SelectedTargetIdxBuf[static_cast<size_t>(c)];
        if (!CalcAction_IsAttackTargetEnable(c, selTarget, skill)) continue;
        const bool other = !SameSide(base_monster_idx, c);
        bool chase = false;
        switch (skill->m_FirstEffectTargetType()) {
            case eActiveSkillTarget::Enemy:
            case eActiveSkillTarget::Self:
            case eActiveSkillTarget::Member:
                chase = selTarget == t0;
                break;
            case eActiveSkillTarget::AllEnemy:
                // Target types are relative to the unit, so they swap across sides: an opponent's
                // AllMember covers the same units as this chaser's AllEnemy.
                chase = other ? baseType == eActiveSkillTarget::AllMember
                              : baseType == eActiveSkillTarget::AllEnemy;
                break;
            case eActiveSkillTarget::AllMember:
                chase = other ? baseType == eActiveSkillTarget::AllEnemy
                              : baseType == eActiveSkillTarget::AllMember;
                break;
            case eActiveSkillTarget::AllMonster:
                chase = baseType == eActiveSkillTarget::AllMonster;
                break;
            // Random types have no target known in advance to compare, so they do not chase.
            default:
                break;
        }
        if (!chase) continue;
        // A fallen candidate needs no test here, as the opening of its action returns at once.
        CalcAction_Action(c, true);
        if (m_CalcMonsterInfoBuf.GetAliveEnemyNum() <= 0 || m_CalcMonsterInfoBuf.GetAlivePlayerNum() <= 0)
            return;
    }
}
