/*
 * Turns an action record into one line of log text. The action type is looked up by number in a
 * name table, and the first value is printed as a buff name or as a plain number depending on that
 * type. Numbers outside a table give a fixed word instead of reading past its end.
 */
#include "battle/engine/BattleActionInfo.h"

#include <iterator>

namespace {
// The position is the eType number, so "ChangeHP" sits at 12 and "Dead" at 27. A type inserted in
// the enum needs its name at the same position here, or later types are logged under the wrong
// name.
constexpr const char* kTypeNames[] = {"Wait",
                                      "Miss",
                                      "Sleep",
                                      "Paralyze",
                                      "Seal",
                                      "APShortage",
                                      "ItemShortage",
                                      "StartSingleAction",
                                      "StartGroupAction",
                                      "EndAction",
                                      "APConsume",
                                      "ItemConsume",
                                      "ChangeHP",
                                      "ChangeAP",
                                      "ChangeSkillBoostPoint",
                                      "Attack",
                                      "Heal",
                                      "APHeal",
                                      "Buff",
                                      "BuffEffect",
                                      "EraseBuff",
                                      "ChangeHPMax",
                                      "ChangeAPMax",
                                      "Poison",
                                      "Bleeding",
                                      "Regen",
                                      "RecoveryCurse",
                                      "Dead"};
// Indexed by the raw buff number that the record stores, so 15 prints as "Poison" and 37, the last
// entry, as "BadAll".
constexpr const char* kBuffNames[] = {
    "HPMaxUp",       "APMaxUp",      "AtkUp",         "DefUp",           "SpdUp",        "WisUp",
    "GutUp",         "HPMaxDown",    "APMaxDown",     "AtkDown",         "DefDown",      "SpdDown",
    "WisDown",       "GutDown",      "Regen",         "Poison",          "Bleeding",     "Sleep",
    "Paralyze",      "Blind",        "Seal",          "RecoveryCurse",   "ReverseGrace", "APCostDivide",
    "APCostReduce",  "TargetExpand", "TargetFocus",   "Chase",           "Decoy",        "PerfectDodge",
    "CounterAttack", "Barrier",      "BuffRejection", "DebuffRejection", "Dead",         "All",
    "GoodAll",       "BadAll"};
}  // namespace

const char* BattleActionInfo::TypeName(eType type) {
    const int i = static_cast<int>(type);
    // An enum with an int base can hold numbers that have no enumerator, hence the check on both
    // ends: 28 or -1 gives "Unknown".
    return i >= 0 && i < static_cast<int>(std::size(kTypeNames)) ? kTypeNames[i] : "Unknown";
}

const char* BattleActionInfo::BuffName(int buff_type) {
    // Tested before the range check so that -1 reads as "None", while other negative numbers read
    // as "Unknown".
    if (buff_type == -1) return "None";
    return buff_type >= 0 && buff_type < static_cast<int>(std::size(kBuffNames)) ? kBuffNames[buff_type]
                                                                                 : "Unknown";
}

std::string BattleActionInfo::ToString() const {
    std::string s = "type: ";
    s += TypeName(m_ActionType);
    s += ", own: ";
    s += std::to_string(m_OwnerMonsterIdx);
    s += ", tgt: ";
    s += std::to_string(m_TargetMonsterIdx);
    // BuffEffect and EraseBuff keep a buff number in the same slot but are printed through the
    // other branch, as a bare v0.
    if (m_ActionType == eType::Buff) {
        s += ", buff: ";
        s += BuffName(m_ActionValue0);
    } else {
        s += ", v0: ";
        s += std::to_string(m_ActionValue0);
    }
    // For a Buff this is the turn count. Values 2 to 5 are not printed, so records that differ
    // only there give the same line.
    s += ", v1: ";
    s += std::to_string(m_ActionValue1);
    return s;
}
