/*
 * Packs the different events of a turn into one flat value type: a type, an owner, a target and
 * six ints whose meaning depends on the type. The static Create functions fix that meaning, so
 * code that reads the values has to follow the layout of the matching creator. The creators build
 * on the constructors and, where there are values to store, mostly on the private helpers With and
 * Start. Slots that a type does not use stay 0.
 */
#pragma once

#include <string>

#include "data/BuffEnums.h"
#include "data/SkillEnums.h"

// One visible event of a turn. The turn is written as an ordered list of these; the playback
// replays them one by one.
class BattleActionInfo {
public:
    // The numbers also index the name table behind TypeName, so the order here and there must
    // change together.
    enum class eType : int {
        Wait = 0,
        Miss = 1,
        Sleep = 2,
        Paralyze = 3,
        Seal = 4,
        APShortage = 5,
        ItemShortage = 6,
        StartSingleAction = 7,
        StartGroupAction = 8,
        EndAction = 9,
        APConsume = 10,
        ItemConsume = 11,
        ChangeHP = 12,
        ChangeAP = 13,
        ChangeSkillBoostPoint = 14,
        Attack = 15,
        Heal = 16,
        APHeal = 17,
        Buff = 18,
        BuffEffect = 19,
        EraseBuff = 20,
        ChangeHPMax = 21,
        ChangeAPMax = 22,
        Poison = 23,
        Bleeding = 24,
        Regen = 25,
        RecoveryCurse = 26,
        Dead = 27,
    };
    // The cause of an HP change, stored as an int in value 1 of a ChangeHP record. Its numbers are
    // separate from eType: Poison is 6 here but 23 there.
    enum class eChangeHPType : int {
        Attack = 0,
        Reaction = 1,
        CounterAttack = 2,
        Heal = 3,
        HPAbsorb = 4,
        Poison = 5,
        Bleeding = 6,
        Regen = 7,
    };
    // A ChangeHP record carries two of these, in values 2 and 3, so two remarks can go with one
    // change.
    enum class eChangeHPAdditionalInfo : int { None = 0, Critical = 1, Barrier = 2, BarrierBroke = 3 };

    eType m_ActionType = eType::Wait;
    // -1 means that no unit has been set, as in a default or cleared record.
    int m_OwnerMonsterIdx = -1;
    int m_TargetMonsterIdx = -1;
    // The six slots have no meaning without m_ActionType. Value 0 is the damage in an Attack, the
    // buff number in a Buff and the target type in a start record.
    int m_ActionValue0 = 0;
    int m_ActionValue1 = 0;
    int m_ActionValue2 = 0;
    int m_ActionValue3 = 0;
    int m_ActionValue4 = 0;
    int m_ActionValue5 = 0;

    BattleActionInfo() = default;
    // With no separate target the owner doubles as the target, so CreateDead(3) gives owner 3 and
    // target 3, not target -1.
    BattleActionInfo(eType type_id, int owner_idx)
        : m_ActionType(type_id), m_OwnerMonsterIdx(owner_idx), m_TargetMonsterIdx(owner_idx) {}
    BattleActionInfo(eType type_id, int owner_idx, int tgt_idx)
        : m_ActionType(type_id), m_OwnerMonsterIdx(owner_idx), m_TargetMonsterIdx(tgt_idx) {}

    // Goes back to the member defaults: type Wait, both indexes -1 and all values 0.
    void Clear() { *this = BattleActionInfo(); }
    // Compares all fields, including slots that the type does not use, so stray data in an unused
    // slot makes two records differ.
    bool operator==(const BattleActionInfo&) const = default;

    static BattleActionInfo Create(eType type_id, int owner_idx) {
        return BattleActionInfo(type_id, owner_idx);
    }
    static BattleActionInfo CreateWait(int o) { return Create(eType::Wait, o); }
    static BattleActionInfo CreateMiss(int o, int t) { return BattleActionInfo(eType::Miss, o, t); }
    static BattleActionInfo CreateSleep(int o) { return Create(eType::Sleep, o); }
    static BattleActionInfo CreateParalyze(int o) { return Create(eType::Paralyze, o); }
    static BattleActionInfo CreateSeal(int o) { return Create(eType::Seal, o); }
    static BattleActionInfo CreateAPShortage(int o) { return Create(eType::APShortage, o); }
    static BattleActionInfo CreateItemShortage(int o) { return Create(eType::ItemShortage, o); }
    // Differs from the group version below only in the type; both get their slots from Start.
    static BattleActionInfo CreateStartSingleAction(int o, int t, eActiveSkillTarget tgt_type, int skill_id,
                                                    int skill_level, bool is_chase) {
        return Start(eType::StartSingleAction, o, t, tgt_type, skill_id, skill_level, is_chase);
    }
    static BattleActionInfo CreateStartGroupAction(int o, int t, eActiveSkillTarget tgt_type, int skill_id,
                                                   int skill_level, bool is_chase) {
        return Start(eType::StartGroupAction, o, t, tgt_type, skill_id, skill_level, is_chase);
    }
    // The chase flag is in value 0 here but in value 3 of the start records, so code that pairs a
    // start with its end must read different slots.
    static BattleActionInfo CreateEndAction(int o, bool is_chase) {
        return With(Create(eType::EndAction, o), is_chase ? 1 : 0);
    }
    // The cost is stored as passed, with no change of sign.
    static BattleActionInfo CreateAPConsume(int o, int ap_cost) {
        return With(Create(eType::APConsume, o), ap_cost);
    }
    static BattleActionInfo CreateItemConsume(int o, int item_idx) {
        return With(Create(eType::ItemConsume, o), item_idx);
    }
    // The unit whose HP changes is both owner and target. For example, unit 2 with -30 from Poison
    // and no remarks gives values -30, 6, 0, 0. That needs eChangeHPType::Poison, not the eType of
    // the same name.
    static BattleActionInfo CreateChangeHP(int o, int add_value, eChangeHPType type,
                                           eChangeHPAdditionalInfo i0, eChangeHPAdditionalInfo i1) {
        // With fills only values 0 and 1, so the two remarks are added afterwards.
        auto a = With(Create(eType::ChangeHP, o), add_value, static_cast<int>(type));
        a.m_ActionValue2 = static_cast<int>(i0);
        a.m_ActionValue3 = static_cast<int>(i1);
        return a;
    }
    static BattleActionInfo CreateChangeAP(int o, int add_value) {
        return With(Create(eType::ChangeAP, o), add_value);
    }
    static BattleActionInfo CreateChangeSkillBoostPoint(int o, int value) {
        return With(Create(eType::ChangeSkillBoostPoint, o), value);
    }
    // The critical flag takes value 1, which pushes the skill effect ID to value 2. Heal and
    // APHeal keep that ID in value 1.
    static BattleActionInfo CreateAttack(int o, int t, int skill_effect_id, int dmg_value, bool isCritical) {
        auto a = With(BattleActionInfo(eType::Attack, o, t), dmg_value, isCritical ? 1 : 0);
        a.m_ActionValue2 = skill_effect_id;
        return a;
    }
    static BattleActionInfo CreateHeal(int o, int t, int skill_effect_id, int heal_value) {
        return With(BattleActionInfo(eType::Heal, o, t), heal_value, skill_effect_id);
    }
    static BattleActionInfo CreateAPHeal(int o, int t, int skill_effect_id, int heal_value) {
        return With(BattleActionInfo(eType::APHeal, o, t), heal_value, skill_effect_id);
    }
    // Uses all six slots: buff number, turn count, the three parameters, then the skill effect ID.
    // The ID comes first among the arguments after the units but is stored last, in value 5.
    static BattleActionInfo CreateBuff(int o, int t, int skill_effect_id, eBuffType buff_id, int turn_cnt,
                                       int param0, int param1, int param2) {
        auto a = With(BattleActionInfo(eType::Buff, o, t), static_cast<int>(buff_id), turn_cnt);
        a.m_ActionValue2 = param0;
        a.m_ActionValue3 = param1;
        a.m_ActionValue4 = param2;
        a.m_ActionValue5 = skill_effect_id;
        return a;
    }
    static BattleActionInfo CreateBuffEffect(int o, eBuffType buff_id) {
        return With(Create(eType::BuffEffect, o), static_cast<int>(buff_id));
    }
    // The buff number is in value 0, as in CreateBuff, but there is no turn count and no skill
    // effect ID.
    static BattleActionInfo CreateEraseBuff(int o, int t, eBuffType buff_id) {
        return With(BattleActionInfo(eType::EraseBuff, o, t), static_cast<int>(buff_id));
    }
    // Holds the current HP in value 0 and the maximum in value 1; the AP version below uses the
    // same order.
    static BattleActionInfo CreateChangeHPMax(int o, int hp, int hp_max) {
        return With(Create(eType::ChangeHPMax, o), hp, hp_max);
    }
    static BattleActionInfo CreateChangeAPMax(int o, int ap, int ap_max) {
        return With(Create(eType::ChangeAPMax, o), ap, ap_max);
    }
    static BattleActionInfo CreatePoison(int o, int dmg) { return With(Create(eType::Poison, o), dmg); }
    static BattleActionInfo CreateBleeding(int o, int dmg) { return With(Create(eType::Bleeding, o), dmg); }
    static BattleActionInfo CreateRegen(int o, int heal) { return With(Create(eType::Regen, o), heal); }
    // The amount is AP, unlike Poison and Bleeding above, although it shares their slot.
    static BattleActionInfo CreateRecoveryCurse(int o, int ap_dmg) {
        return With(Create(eType::RecoveryCurse, o), ap_dmg);
    }
    static BattleActionInfo CreateDead(int o) { return Create(eType::Dead, o); }

    // One log line.
    std::string ToString() const;
    // Both name lookups return pointers to string literals, so the caller must not free them.
    static const char* TypeName(eType type);
    static const char* BuffName(int buff_type);

private:
    // Works on its own copy and returns it, so it can wrap a fresh record in one expression. It
    // writes value 1 even when v1 is left out, so anything already stored there is lost.
    static BattleActionInfo With(BattleActionInfo a, int v0, int v1 = 0) {
        a.m_ActionValue0 = v0;
        a.m_ActionValue1 = v1;
        return a;
    }
    // The one place that sets the layout of start records: target type, skill ID, skill level,
    // then the chase flag as 1 or 0. A change here affects single and group starts alike.
    static BattleActionInfo Start(eType type, int o, int t, eActiveSkillTarget tgt_type, int skill_id,
                                  int skill_level, bool is_chase) {
        BattleActionInfo a(type, o, t);
        a.m_ActionValue0 = static_cast<int>(tgt_type);
        a.m_ActionValue1 = skill_id;
        a.m_ActionValue2 = skill_level;
        a.m_ActionValue3 = is_chase ? 1 : 0;
        return a;
    }
};
