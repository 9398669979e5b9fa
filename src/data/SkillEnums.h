/*
 * Gives names to the integers that skill data carries: kinds, targets, effects, growth, and the
 * positions of values in an active effect's parameter list. An active effect's type picks the
 * layout of its parameters, and a passive skill's situation picks the enumerations for its
 * condition and effects. The same number can mean something else under another layout or
 * situation, so that choice must be known before a value is read.
 */
#pragma once

// Enumerations of the active and passive skill masters. Values are fixed: they travel as integers.

enum class eSkillCategory : int {
    Active = 0,
    Passive = 1,
};

// --- Active skills ---

enum class eActiveSkillMotionType : int {
    Common = 0,
    Long = 1,
    Short = 2,
};

enum class eActiveSkillActionType : int {
    Invalid = -1,
    Attack = 0,
    Support = 1,
    Heal = 2,
};

// Numbered differently from the motion type: 2 is All here but Short there, so one must not be
// cast to the other.
enum class eActiveSkillRangeType : int {
    Short = 0,
    Long = 1,
    All = 2,
};

enum class eActiveSkillGrowthType : int {
    AttackPower = 0,
    Accuracy = 1,
    Critical = 2,
    HPHealPower = 3,
    HPAbsorbRate = 4,
    APHealPower = 5,
    SpeedRate = 6,
    DebuffAccuracy = 7,
    RandomSkillRate = 8,
};

enum class eActiveSkillGrowthCalcMethod : int {
    Addition = 0,
    Multiplication = 1,
};

enum class eActiveSkillEffectType : int {
    None = -1,
    Damage = 0,
    HPDependedDamage = 1,
    HPHeal = 2,
    APHeal = 3,
    HPAbsorb = 4,
    Buff = 5,
    BuffErase = 6,
    RandomSkill = 7,
};

enum class eActiveSkillTarget : int {
    Enemy = 0,
    AllEnemy = 1,
    RandomEnemy = 2,
    Self = 3,
    Member = 4,
    AllMember = 5,
    RandomMember = 6,
    AllMonster = 7,
};

// The stat that an AttackParam, DefenseParam or HealParam entry of an effect names.
enum class eActiveSkillEffectParamStatus : int {
    // Zero names Atk, so an entry without a stat holds 5, not 0 or -1.
    Atk = 0,
    Def = 1,
    Spd = 2,
    Wis = 3,
    Gut = 4,
    None = 5,
};

// Indexes into ActiveSkillEffectMasterInfo::effectParamList, one layout per effect type.
enum class eActiveSkillEffectParam_Damage : int {
    // Attack pair n sits at 2n and 2n + 1, so pair 2 is at 4 and 5, and the defense pair follows
    // at 6 and 7. Reading Power needs a list of at least 11 entries.
    AttackParam0 = 0,
    AttackRate0 = 1,
    AttackParam1 = 2,
    AttackRate1 = 3,
    AttackParam2 = 4,
    AttackRate2 = 5,
    DefenseParam0 = 6,
    DefenseRate0 = 7,
    Accuracy = 8,
    Critical = 9,
    Power = 10,
};

// Accuracy is at 3 here but at 8 in the Damage layout, so an index from one layout must not be
// used with the other.
enum class eActiveSkillEffectParam_HPDependDamage : int {
    Power = 0,
    SelfRate = 1,
    TargetRate = 2,
    Accuracy = 3,
};

// HPHeal and APHeal.
enum class eActiveSkillEffectParam_Heal : int {
    Power = 0,
    SelfRate = 1,
    TargetRate = 2,
    Accuracy = 3,
    // The four positions before this match the HPDependDamage layout; the stat pair is what
    // differs.
    HealParam0 = 4,
    HealRate0 = 5,
};

// This layout has no Accuracy position.
enum class eActiveSkillEffectParam_HPAbsorb : int {
    HealRate = 0,
};

enum class eActiveSkillEffectParam_Buff : int {
    Type = 0,
    Accuracy = 1,
    Turn = 2,
    Param0 = 3,
    Param1 = 4,
    AttackParam0 = 5,
    AttackRate0 = 6,
    DefenseParam0 = 7,
    DefenseRate0 = 8,
    // Stands after the stat pairs, apart from Param0 and Param1 at 3 and 4, so it cannot be
    // reached by counting on from Param0.
    Param2 = 9,
};

// Type and Accuracy stand where Buff has them, but the stat pairs start at 2 instead of 5.
enum class eActiveSkillEffectParam_BuffErase : int {
    Type = 0,
    Accuracy = 1,
    AttackParam0 = 2,
    AttackRate0 = 3,
    DefenseParam0 = 4,
    DefenseRate0 = 5,
};

enum class eActiveSkillEffectParam_RandomSkill : int {
    Accuracy = 0,
    SkillID = 1,
};

// --- Passive skills ---

enum class ePassiveSkillTargetType : int {
    Self = 0,
    AllMember = 1,
};

enum class ePassiveSkillSituationType : int {
    BattleStart = 0,
    MonsterAction = 1,
    BattleWin = 2,
    Quest = 3,
    MonsterComposition = 4,
};

enum class ePassiveSkillGrowthCalcMethod : int {
    Addition = 0,
    Multiplication = 1,
};

// A passive skill's `condition` and its effects' `effectType` are values of the enumerations of
// the skill's situation.

enum class eBattleStartPassiveSkillCondition : int {
    Unconditional = 0,
    CurrentHPRate = 1,
    CurrentAPRate = 2,
    EnemyMonsterCategory = 3,
    QuestMotif = 4,
};

enum class eBattleStartPassiveSkillEffectType : int {
    TakeInitiativeBonus = 0,
    LoseInitiativeBonus = 1,
};

// CurrentHPRate is 2 here but 1 under BattleStart, and QuestMotif is 8 here, 4 there and 1 under
// BattleWin and Quest.
enum class eMonsterActionPassiveSkillCondition : int {
    Unconditional = 0,
    ActionOrder = 1,
    CurrentHPRate = 2,
    CurrentAPRate = 3,
    TargetCurrentHPRate = 4,
    Buff = 5,
    TargetBuff = 6,
    TargetMonsterCategory = 7,
    QuestMotif = 8,
};

enum class eMonsterActionPassiveSkillEffectType : int {
    DamageBonus = 0,
    CriticalDamageBonus = 1,
    AttackAccuracyBonus = 2,
    HealBonus = 3,
    BuffAccuracyBonus = 4,
    BuffTurnAddBonus = 5,
    CounterDamageBonus = 6,
    ElementalDamageBonus = 7,
    AccuracyPropotionDamageBonus = 8,
    SkillNumPropotionSkillLevelBonus = 9,
    SkillNumInversePropotionSkillLevelBonus = 10,
    SameSkillMonsterNumPropotionSkillLevelBonus = 11,
    BuffTurnMultiplyBonus = 12,
};

// The parameter of the ActionOrder condition.
enum class eMonsterActionOrderConditionType : int {
    Top = 0,
    Bottom = 1,
};

// Whose action a MonsterAction effect applies to.
enum class eMonsterActionPassiveSkillRoleType : int {
    SkillUser = 0,
    SkillTarget = 1,
    Any = 2,
};

enum class eBattleWinPassiveSkillCondition : int {
    Unconditional = 0,
    QuestMotif = 1,
};

enum class eBattleWinPassiveSkillEffectType : int {
    HealHPAP = 0,
    ExpBonus = 1,
};

enum class eQuestPassiveSkillCondition : int {
    Unconditional = 0,
    QuestMotif = 1,
};

enum class eQuestPassiveSkillEffectType : int {
    EncounterRateBonus = 0,
    EnvironmentalAptitude = 1,
};

// With a single value, a composition skill has no condition to test.
enum class eMonsterCompositionPassiveSkillCondition : int {
    Unconditional = 0,
};

enum class eMonsterCompositionPassiveSkillEffectType : int {
    LimitOver = 0,
};
