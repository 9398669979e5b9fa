// The turn resolution: order, one unit's action, strikes, chases.
#include <algorithm>
#include <cmath>

#include "battle/engine/BattleDefine.h"
#include "battle/engine/BattleMain.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleRandom.h"
#include "battle/scene/BattleMgr.h"
#include "data/CommonLogic.h"
#include "data/MonsterLogic.h"

namespace {
// Only the player test is compared, so two indexes that both fail it count as one side. The
// callers rule out a negative target before they ask.
bool SameSide(int a, int b) {
    return BattleDefine::IsMonsterInfoIdxPlayer(a) == BattleDefine::IsMonsterInfoIdxPlayer(b);
}
}  // namespace

// Slots flagged for an item are skipped because m_SelectedSkillIdxBuf then holds an item index.
// Saving it would make that index come back as a skill choice; as it is, the slot's last saved
// skill and target stay.
void BattleMain::CalcAction_SavePlayerMonsterSelectedSkillIndex() {
    for (int i = 0; i < 5; ++i)
        if (!m_SelectedItemFlagBuf[static_cast<size_t>(i)])
            MgrInfo()->SetPlayerMonsterSelectedSkillInfo(i, m_SelectedSkillIdxBuf[static_cast<size_t>(i)],
                                                         m_SelectedTargetIdxBuf[static_cast<size_t>(i)]);
}

// Runs before CalcAction_InitOrder, which reads m_Spd from the current status, so that the order
// is built on a status worked out with the boost flag set.
void BattleMain::CalcAction_StartSkillBoost() {
    for (int i = 0; i < 5; ++i)
        if (auto* u = m_CalcMonsterInfoBuf[i]; u && u->m_IsSkillBoost) u->UpdateCurrentStatus();
}

// Works out a whole turn on m_CalcMonsterInfoBuf, set up from m_MonsterInfoBuf. Boost status comes
// first, then the order, then one CalcAction_Action per entry until a side has no unit alive.
void BattleMain::CalcActionResult() {
    // Only slots 5 to 9 take their choice from the request buffers; slots 0 to 4 keep what is
    // already selected.
    for (int s = 5; s < 10; ++s) {
        m_SelectedSkillIdxBuf[static_cast<size_t>(s)] = m_RequestSkillIdxBuf[static_cast<size_t>(s)];
        m_SelectedTargetIdxBuf[static_cast<size_t>(s)] = m_RequestTargetIdxBuf[static_cast<size_t>(s)];
    }
    m_CalcMonsterInfoBuf.InitReusing(m_MonsterInfoBuf);
    // The passive skill steps go through m_pActiveTable, so it has to point at the table this turn
    // works on before the first action.
    m_pActiveTable = &m_CalcMonsterInfoBuf;
    CalcAction_StartSkillBoost();
    CalcAction_InitOrder();
    for (int p = 0; p < m_OrderEntryNum; ++p) {
        const int s = m_OrderIdxBuf[static_cast<size_t>(p)];
        if (s == -1) continue;
        auto* unit = m_CalcMonsterInfoBuf[s];
        if (!unit) continue;
        // Read before the action, because CalcAction_Action clears the flag once a boosted action
        // has struck.
        const bool boosted = unit->m_IsSkillBoost;
        CalcAction_Action(s, false);
        const int E = m_CalcMonsterInfoBuf.GetAliveEnemyNum();
        const int P = m_CalcMonsterInfoBuf.GetAlivePlayerNum();
        if (E <= 0 || P <= 0) {
            // Enemies gone decides this even if the players fell in the same action. A kill by a
            // chaser also counts for the unit whose turn it was, since chases run inside its
            // CalcAction_Action.
            m_SkillBoostFinishFlag = E <= 0 && boosted;
            BattleMgr::SetSkillBoostFinishFlag(m_SkillBoostFinishFlag);
            return;
        }
    }
}

// Gives the living units a floored speed, lifts the boosted ones just above the fastest boosted
// speed, and sorts. Only the first m_OrderEntryNum entries of the order buffers are valid
// afterwards; the rest are not cleared.
void BattleMain::CalcAction_InitOrder() {
    MonsterOrderInfo entries[10];
    int n = 0;
    float a = 0.0f;
    for (int slot = 0; slot < BattleMonsterInfoList::Length; ++slot) {
        auto* u = m_CalcMonsterInfoBuf[slot];
        if (!u || u->m_CurrentStatus.m_HP <= 0) continue;
        float v = static_cast<float>(u->m_CurrentStatus.m_Spd);
        // The chosen skill scales the speed for this turn's order only; the unit's status is not
        // changed.
        if (const auto* skill = GetSelectedSkillInfo(slot, m_CalcMonsterInfoBuf))
            v = v * skill->m_SpeedRate();
        // One random number is drawn per living enemy, in slot order, so adding or moving a draw
        // here shifts the random results that follow.
        if (BattleDefine::IsMonsterInfoIdxEnemy(slot))
            v = v * BattleRandom::GetRandomRange(ENEMY_SPEED_RATE_MIN, ENEMY_SPEED_RATE_MAX);
        // Flooring leaves whole numbers, which makes room for the tenths given to boosted units
        // below.
        MonsterOrderInfo e{slot, std::floor(v), u->m_IsSkillBoost};
        entries[n++] = e;
        if (e.isSkillBoost && e.spd > a) a = e.spd;
    }
    // Pointers into entries, so that the new speeds land in the array itself. They must be written
    // before entries is sorted, as sorting moves the elements under the pointers.
    MonsterOrderInfo* boosted[10];
    int nb = 0;
    for (int i = 0; i < n; ++i)
        if (entries[i].isSkillBoost) boosted[nb++] = &entries[i];
    std::stable_sort(boosted, boosted + nb, [](const MonsterOrderInfo* x, const MonsterOrderInfo* y) {
        return MonsterOrderInfoLess(*x, *y);
    });
    // With boosted speeds 120 and 80, a is 120: the one that sorts first gets 120.9 and the other
    // 120.8. The slower one is thus pulled up past an unboosted 120, while an unboosted 150 still
    // has the higher speed.
    for (int i = 0; i < nb; ++i) boosted[i]->spd = (a + 0.9f) + static_cast<float>(i) * -0.1f;
    std::stable_sort(entries, entries + n, MonsterOrderInfoLess);
    for (int i = 0; i < n; ++i) {
        m_OrderIdxBuf[static_cast<size_t>(i)] = entries[i].monster_idx;
        m_OrderSpeedBuf[static_cast<size_t>(i)] = entries[i].spd;
    }
    m_OrderEntryNum = n;
}

// Tells whether a skill may be used on a slot. A null skill gives false, which
// CalcAction_ChaseAction relies on before it dereferences the skill.
bool BattleMain::CalcAction_IsAttackTargetEnable(int monster_idx, int tgt_idx,
                                                 const BattleSkillInfo* p_skill) const {
    if (!p_skill) return false;
    // A negative index means that no single unit was chosen, which is valid only when the first
    // effect is aimed at a group.
    if (tgt_idx < 0) return p_skill->IsFirstEffectTargetTypeGroup();
    const auto* tgt = m_CalcMonsterInfoBuf[tgt_idx];
    if (!tgt || !tgt->IsSkillTargetEnable(p_skill)) return false;
    // Enemy and Member are relative to the user: for a unit in slot 7, slot 2 is an Enemy target
    // and slot 5 a Member.
    switch (p_skill->m_FirstEffectTargetType()) {
        case eActiveSkillTarget::Enemy:
            return !SameSide(monster_idx, tgt_idx);
        case eActiveSkillTarget::Self:
        case eActiveSkillTarget::Member:
            return SameSide(monster_idx, tgt_idx);
        default:
            return true;
    }
}

// True means the group is slots 5 to 9, false slots 0 to 4. AllEnemy from an enemy gives false and
// so reaches the players; AllMember from an enemy gives true. Meant for those two types only,
// since other types give true for both sides.
bool BattleMain::CalcAction_CheckAllTargetEnemy(int monster_idx, eActiveSkillTarget t) const {
    if (BattleDefine::IsMonsterInfoIdxEnemy(monster_idx)) return t != eActiveSkillTarget::AllEnemy;
    return t != eActiveSkillTarget::AllMember;
}

// Counts the other units, on both sides, that chose a skill with the same base id. Item users are
// left out because their index names an item, and fallen or sleeping units do not count.
int BattleMain::CalcAction_CalcSameSkillMonsterNum(int monster_idx, int base_skill_id) const {
    int n = 0;
    for (int s = 0; s < 10; ++s) {
        if (s == monster_idx || m_SelectedItemFlagBuf[static_cast<size_t>(s)]) continue;
        const auto* u = m_CalcMonsterInfoBuf[s];
        if (!u || !u->IsAlive() || u->CheckBuff(eBuffType::Sleep)) continue;
        const auto* skill = GetSelectedSkillInfo(s, m_CalcMonsterInfoBuf);
        if (skill && skill->GetBaseSkillID() == base_skill_id) ++n;
    }
    return n;
}

// Refreshes the passives between user and target, in both directions, before an effect is applied.
// It runs again for each target and effect, so the count of same-skill units follows units that
// fall during the action. m_SameSkillMonsterNum has to be set before the status is recomputed.
void BattleMain::CalcAction_UpdatePassiveSkill(int monster_idx, int tgt_idx, BattleMonsterInfo* p_monster,
                                               int base_skill_id) {
    UpdateMonsterActionMonsterPassiveSkill(*m_pActiveTable, monster_idx, tgt_idx);
    UpdateMonsterActionMonsterPassiveSkill(*m_pActiveTable, tgt_idx, monster_idx);
    const int n = CalcAction_CalcSameSkillMonsterNum(monster_idx, base_skill_id);
    p_monster->m_SameSkillMonsterNum = n;
    // Every other part of the status was brought up to date when it last changed.
    if (p_monster->HasSkillLevelPassive()) p_monster->UpdateCurrentStatus();
    using E = eMonsterActionPassiveSkillEffectType;
    // These effects change the skill level rather than a strike, so they are noted here. The
    // same-skill one is passed over when no other unit shares the skill, as its bonus is in
    // proportion to that number.
    for (E t : {E::SkillNumPropotionSkillLevelBonus, E::SkillNumInversePropotionSkillLevelBonus,
                E::SameSkillMonsterNumPropotionSkillLevelBonus}) {
        if (t == E::SameSkillMonsterNumPropotionSkillLevelBonus && n < 1) continue;
        for (auto* e : m_pActiveTable->GetEnabledMonsterActionPassiveSkillEffectDataList(monster_idx, t))
            NoteEffect(e);
    }
}

// Applies one effect to one slot and returns whether it took hold. first_hit_flag carries the
// result of the strike's first effect; plain Damage does not take it. An empty slot or an
// unhandled effect type gives false.
bool BattleMain::CalcAction_Skill(int monster_idx, int tgt_idx, int effect_idx, bool first_hit_flag,
                                  BattleMonsterInfo* p_monster, BattleSkillInfo* p_skill) {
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
        // Nothing is applied here, yet the result counts as a hit, so later effects of the strike
        // and the boost point gain treat it as a success.
        case eActiveSkillEffectType::RandomSkill:
            return true;
        default:
            return false;
    }
}

// Runs one unit's action: ticks of Poison and Regen, checks that may stop it, target choice,
// payment, strikes, boost points and then chases. A chase re-enters this method with is_chase set,
// which skips the ticks, suspends the boost and starts no further chases. The order of checks
// matters, since nothing is paid before the status checks and the target are settled.
void BattleMain::CalcAction_Action(int monster_idx, bool is_chase) {
    m_CalcMonsterIdx = monster_idx;
    BattleMonsterInfo* actor = m_CalcMonsterInfoBuf[monster_idx];
    if (!actor) return;
    BattleSkillInfo* skill = GetSelectedSkillInfo(monster_idx, m_CalcMonsterInfoBuf);
    if (!skill || actor->m_CurrentStatus.m_HP <= 0) return;
    const int c = skill->m_Cost();
    // A chase switches the boost off for its duration, so the flag is kept here to be handed back
    // for the unit's own turn.
    const bool rememberedBoost = actor->m_IsSkillBoost;
    const bool enemySide = BattleDefine::IsMonsterInfoIdxEnemy(monster_idx);

    if (is_chase) {
        actor->m_IsSkillBoost = false;
        actor->UpdateCurrentStatus();
        actor->m_SkillBoostPointBonus = 0;
    } else {
        actor->UpdateCurrentStatus();
        actor->m_SkillBoostPointBonus = 0;
        if (actor->CheckBuff(eBuffType::Poison)) {
            Add(BattleActionInfo::CreateBuffEffect(monster_idx, eBuffType::Poison));
            // The fraction is dropped first: 37.8 becomes 37, so an enemy changes by -37. For a
            // player the -37 is then scaled by the player rate and rounded by CeilAbsToInt.
            const float x =
                CalcAction_CalcHPDependedDamage(actor, actor->GetBuffPercentA(eBuffType::Poison), true);
            const int n = static_cast<int>(x);
            const int change =
                enemySide ? -n
                          : CommonLogic::CeilAbsToInt(static_cast<float>(-n) * DAMAGE_PLAYER_POISON_RATE);
            // A true result ends the action at once, before ActionStart, so there is no ActionEnd
            // to pair with it.
            if (CalcAction_CalcHP(monster_idx, actor, change, eChangeHPType::Poison,
                                  eChangeHPAdditionalInfo::None, false))
                return;
        }
        if (actor->CheckBuff(eBuffType::Regen)) {
            Add(BattleActionInfo::CreateBuffEffect(monster_idx, eBuffType::Regen));
            const float x =
                CalcAction_CalcHPDependedDamage(actor, actor->GetBuffPercentA(eBuffType::Regen), true);
            if (CalcAction_CalcHP(monster_idx, actor, static_cast<int>(x), eChangeHPType::Regen,
                                  eChangeHPAdditionalInfo::None, false))
                return;
        }
    }
    // An action that stops before its strikes leaves a chaser's boost and the skill as they were.
    auto stopEarly = [&](bool skillStarted) {
        if (skillStarted) skill->ActionEnd();
        if (is_chase) actor->m_IsSkillBoost = rememberedBoost;
    };
    if (actor->CheckBuff(eBuffType::Sleep)) {
        Add(BattleActionInfo::CreateSleep(monster_idx));
        return stopEarly(false);
    }
    // The random number is drawn only for a paralyzed unit that is not asleep.
    if (actor->CheckBuff(eBuffType::Paralyze) &&
        BattleRandom::CheckRandomPercent(actor->GetBuffParamA(eBuffType::Paralyze))) {
        Add(BattleActionInfo::CreateParalyze(monster_idx));
        return stopEarly(false);
    }
    // Seal stops only skills that cost AP; a skill of cost 0 goes through.
    if (actor->CheckBuff(eBuffType::Seal) && c >= 1) {
        Add(BattleActionInfo::CreateSeal(monster_idx));
        return stopEarly(false);
    }
    // From here on an early exit has to call stopEarly(true), so that ActionEnd matches this call.
    skill->ActionStart();

    const eActiveSkillTarget firstType = skill->m_FirstEffectTargetType();
    int target;
    // Random types draw their target now and ignore the selection. Group types fall to the
    // default, where a negative index is accepted by the check below.
    switch (firstType) {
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
    // The chosen target may have fallen since the selection. Only Member and Enemy skills draw a
    // replacement; the action stops if none is found.
    if (!CalcAction_IsAttackTargetEnable(monster_idx, target, skill)) {
        if (firstType == eActiveSkillTarget::Member)
            target = m_CalcMonsterInfoBuf.GetRandomTargetMember(monster_idx);
        else if (firstType == eActiveSkillTarget::Enemy)
            target = m_CalcMonsterInfoBuf.GetRandomTargetOther(monster_idx);
        if (target < 0) return stopEarly(true);
    }
    // A single effect aimed at a group makes the whole action a group action, which exempts it
    // from Decoy and changes the kind of start record.
    bool group = false;
    for (int e = 0; e < skill->GetEffectNum(); ++e)
        if (skill->GetEffectType(e) != eActiveSkillEffectType::None &&
            MonsterLogic::IsActiveSkillTargetGroup(skill->GetEffectTargetType(e)))
            group = true;
    // Decoy pulls a single-target action to the living decoy with the most HP. With 300 HP in slot
    // 5 and 450 in slots 8 and 9, slot 8 is taken, because a tie keeps the lower slot.
    if (!group && target >= 0 && !SameSide(monster_idx, target)) {
        const int from = BattleDefine::IsMonsterInfoIdxPlayer(target) ? 0 : 5;
        int best = -1;
        for (int s = from; s < from + 5; ++s) {
            const auto* u = m_CalcMonsterInfoBuf[s];
            if (!u || !u->IsAlive() || !u->CheckBuff(eBuffType::Decoy)) continue;
            if (best < 0 || u->m_CurrentStatus.m_HP > m_CalcMonsterInfoBuf[best]->m_CurrentStatus.m_HP)
                best = s;
        }
        if (best >= 0) target = best;
    }
    // Has to be stored before the cost is taken, as m_AP no longer holds this value afterwards.
    m_CalcMonsterAPBeforeAction = actor->m_CurrentStatus.m_AP;
    if (c > 0) {
        if (actor->CheckBuff(eBuffType::APCostDivide)) {
            Add(BattleActionInfo::CreateBuffEffect(monster_idx, eBuffType::APCostDivide));
            const int from = enemySide ? 5 : 0;
            int k = 0;
            for (int s = from; s < from + 5; ++s)
                if (m_CalcMonsterInfoBuf[s] && m_CalcMonsterInfoBuf[s]->IsAlive()) ++k;
            // Integer division with a floor of 1: cost 20 among three living units is 6 each, 18
            // in total, while cost 2 among five is 1 each, 5 in total.
            const int d = std::max(1, c / std::max(1, k));
            // Everyone is checked before anyone pays, so a single unit short of AP stops the
            // action without taking AP from the others.
            for (int s = from; s < from + 5; ++s) {
                const auto* u = m_CalcMonsterInfoBuf[s];
                if (u && u->IsAlive() && u->m_CurrentStatus.m_AP < d) {
                    Add(BattleActionInfo::CreateAPShortage(monster_idx));
                    return stopEarly(true);
                }
            }
            for (int s = from; s < from + 5; ++s) {
                auto* u = m_CalcMonsterInfoBuf[s];
                if (!u || !u->IsAlive()) continue;
                u->AddAP(-d);
                Add(BattleActionInfo::CreateAPConsume(s, d));
            }
        } else {
            if (actor->m_CurrentStatus.m_AP < c) {
                Add(BattleActionInfo::CreateAPShortage(monster_idx));
                return stopEarly(true);
            }
            actor->AddAP(-c);
            Add(BattleActionInfo::CreateAPConsume(monster_idx, c));
        }
    }
    // For an item user the selected skill index is an index into the items. Stock is checked at
    // the moment of use, because an earlier action in the turn may have used up the same entry.
    if (m_SelectedItemFlagBuf[static_cast<size_t>(monster_idx)]) {
        BattleItemData* item = GetBattleItemData(m_SelectedSkillIdxBuf[static_cast<size_t>(monster_idx)]);
        if (!item || item->m_ItemNum < 1) {
            Add(BattleActionInfo::CreateItemShortage(monster_idx));
            return stopEarly(true);
        }
        --item->m_ItemNum;
        Add(BattleActionInfo::CreateItemConsume(monster_idx,
                                                m_SelectedSkillIdxBuf[static_cast<size_t>(monster_idx)]));
        MgrInfo()->OnUseItem();
    }
    // An index is kept rather than a reference, since the list grows during the strikes and the
    // start record is written to again after them.
    const size_t startRecord = m_ActionResultList.size();
    Add(group
            ? BattleActionInfo::CreateStartGroupAction(
                  monster_idx, target, firstType, skill->m_CurrentSkillID(), skill->m_SkillLevel(), is_chase)
            : BattleActionInfo::CreateStartSingleAction(monster_idx, target, firstType,
                                                        skill->m_CurrentSkillID(), skill->m_SkillLevel(),
                                                        is_chase));
    if (is_chase) Add(BattleActionInfo::CreateBuffEffect(monster_idx, eBuffType::Chase));

    // Effect targets.
    int L = 0;
    // Effects count up to the first None and at most 16, the size of the target array.
    while (L < skill->GetEffectNum() && L < 16 && skill->GetEffectType(L) != eActiveSkillEffectType::None)
        ++L;
    std::array<int, 16> tgt{};
    tgt.fill(-1);
    tgt[0] = target;
    // Targets are fixed once for all strikes, so a random target does not change between them. An
    // effect with the first effect's type shares its target: Enemy, Enemy, Self from slot 2 at
    // slot 7 gives 7, 7, 2. Group types keep -1, as their branch walks the slots instead.
    for (int e = 1; e < L; ++e) {
        const eActiveSkillTarget t = skill->GetEffectTargetType(e);
        if (t == firstType) {
            tgt[static_cast<size_t>(e)] = target;
            continue;
        }
        switch (t) {
            case eActiveSkillTarget::Enemy:
            case eActiveSkillTarget::RandomEnemy:
                tgt[static_cast<size_t>(e)] = m_CalcMonsterInfoBuf.GetRandomTargetOther(monster_idx);
                break;
            case eActiveSkillTarget::Member:
            case eActiveSkillTarget::RandomMember:
                tgt[static_cast<size_t>(e)] = m_CalcMonsterInfoBuf.GetRandomTargetMember(monster_idx);
                break;
            case eActiveSkillTarget::Self:
                tgt[static_cast<size_t>(e)] = monster_idx;
                break;
            default:
                tgt[static_cast<size_t>(e)] = -1;
                break;
        }
    }

    int level = skill->m_SkillLevel();
    bool anyHit = false;
    const int strikes = skill->m_AttackCount();
    // Hit results start afresh with each strike, so a miss in one strike does not hold back the
    // next. Damage the user takes in its own action can end the loop early.
    for (int strike = 0; strike < strikes && actor->IsAlive(); ++strike) {
        std::array<bool, 10> firstHit{};
        std::array<int, 10> applications{};
        std::array<bool, 10> hits{};
        bool h0 = false;
        for (int e = 0; e < L && actor->IsAlive(); ++e) {
            const eActiveSkillTarget t = skill->GetEffectTargetType(e);
            // Books one application on a slot. The level is sampled after each one because the
            // passive refresh inside CalcAction_Skill can change it, and the highest value goes
            // into the start record.
            auto after = [&](int u, bool r) {
                if (u >= 0 && u < 10) {
                    ++applications[static_cast<size_t>(u)];
                    hits[static_cast<size_t>(u)] = hits[static_cast<size_t>(u)] || r;
                }
                level = std::max(level, skill->m_SkillLevel());
                anyHit = anyHit || r;
            };
            if (t == eActiveSkillTarget::AllEnemy || t == eActiveSkillTarget::AllMember ||
                t == eActiveSkillTarget::AllMonster) {
                int from = 0, to = 10;
                if (t != eActiveSkillTarget::AllMonster) {
                    from = CalcAction_CheckAllTargetEnemy(monster_idx, t) ? 5 : 0;
                    to = from + 5;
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
                // Later effects on the other side depend on whether the first effect hit anyone.
                // If a player's AllEnemy effect hits only slot 6, slots 0 to 4 and 6 become true,
                // so a following heal on the members gets true while slots 5, 7, 8 and 9 stay
                // false.
                if (e == 0 && h0) {
                    if (t == eActiveSkillTarget::AllMonster) {
                        firstHit.fill(true);
                    } else {
                        const int other = from == 5 ? 0 : 5;
                        for (int u = other; u < other + 5; ++u) firstHit[static_cast<size_t>(u)] = true;
                    }
                }
            } else {
                const int u = tgt[static_cast<size_t>(e)];
                const bool r = CalcAction_Skill(monster_idx, u, e, h0, actor, skill);
                if (e == 0) {
                    // With a single first target its result holds for all slots, so a later group
                    // effect sees the same flag everywhere.
                    firstHit.fill(r);
                    h0 = r;
                }
                after(u, r);
            }
        }
        // Once per strike, for living units that were aimed at. A player for whom all effects
        // failed counts as a dodge, and Bleeding ticks whether or not the strike hit.
        for (int u = 0; u < 10; ++u) {
            auto* unit = m_CalcMonsterInfoBuf[u];
            if (!unit || !unit->IsAlive() || applications[static_cast<size_t>(u)] < 1) continue;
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
                // A unit that falls to Bleeding here is credited as a kill to the acting unit.
                if (CalcAction_CalcHP(u, unit, change, eChangeHPType::Bleeding, eChangeHPAdditionalInfo::None,
                                      false))
                    CalcAction_OnKillMonster(monster_idx, u, actor);
            }
        }
    }
    m_ActionResultList[startRecord].m_ActionValue2 = level;

    const bool fallen = !actor->IsAlive();
    // A chase gives the flag back unless the unit fell. An own turn spends the boost and empties
    // the points before the gain below, so new points start from 0.
    if (is_chase) {
        actor->m_IsSkillBoost = rememberedBoost && !fallen;
    } else if (actor->m_IsSkillBoost) {
        actor->m_IsSkillBoost = false;
        actor->m_SkillBoostPoint = 0;
        MgrInfo()->OnSkillBoost();
    }
    actor->UpdateCurrentStatus();
    // Taken before m_CalcActionIndex moves on. The list can be shorter than the index, in which
    // case there are no records to count.
    const auto* records = m_CalcActionIndex < static_cast<int>(m_PassiveSkillEffectRecordList.size())
                              ? &m_PassiveSkillEffectRecordList[static_cast<size_t>(m_CalcActionIndex)]
                              : nullptr;
    // A fallen unit earns nothing.
    if (!fallen && anyHit && actor->m_SkillBoostPoint <= 99 && actor->m_BaseStatus.m_APMax != 0) {
        const int g =
            skill->MasterInfo().apCost * BattleDefine::SKILLBOOST_POINT_AP_RATE / actor->m_BaseStatus.m_APMax;
        if (g > 0 && records)
            for (const auto& r : *records)
                if (r.monsterIdx == monster_idx)
                    actor->m_SkillBoostPointBonus += BattleDefine::SKILLBOOST_POINTBONUS_PASSIVESKILL;
        // The bonus is a percentage, multiplied before the division to keep precision: g 15 with
        // bonus 10 gives 15 * 110 / 100 = 16.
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
    // The action is closed and the index advanced before the chases, so their records follow this
    // action and their passives are counted under their own index.
    Add(BattleActionInfo::CreateEndAction(monster_idx, is_chase));
    ++m_CalcActionIndex;
    if (!is_chase && !fallen && m_CalcMonsterInfoBuf.GetAliveEnemyNum() > 0 &&
        m_CalcMonsterInfoBuf.GetAlivePlayerNum() > 0)
        CalcAction_ChaseAction(monster_idx, skill, tgt);
    // Ends the skill only after the chases, which still read it as the base skill.
    skill->ActionEnd();
}

// Lets units with the Chase buff follow an action, in turn order and whether or not they have had
// their own turn. Chasers must aim at what the base action aimed at.
void BattleMain::CalcAction_ChaseAction(int base_monster_idx, const BattleSkillInfo* p_base_skill,
                                        const std::array<int, 16>& tgt_idx_buf) {
    // The target actually used, after any redraw or Decoy, so a chaser who selected the original
    // target does not follow a diverted action.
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
            // Groups are compared by the slots they cover. When a player acts on AllMember, slots
            // 0 to 4, an enemy chaser with AllEnemy covers the same slots and joins; a player
            // chaser needs AllMember too.
            case eActiveSkillTarget::AllEnemy:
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
            // Skills with a random target do not chase, since their target is not known until they
            // act.
            default:
                break;
        }
        if (!chase) continue;
        CalcAction_Action(c, true);
        if (m_CalcMonsterInfoBuf.GetAliveEnemyNum() <= 0 || m_CalcMonsterInfoBuf.GetAlivePlayerNum() <= 0)
            return;
    }
}
