/*
 * Gives names to the integer codes that monster records and lookups use for categories, rarities,
 * models and AI choices. A new enumerator needs a number not yet used, placed so that existing
 * ones keep theirs. Being scoped, these enums do not mix with ints or each other without a cast,
 * and a cast from int does not check the range.
 */
#pragma once

// Enumerations of the monster masters. Values are fixed: they travel as integers in master data
// and in stored player records.

enum class eElement : int {
    Void = 0,
    Fire = 1,
    Water = 2,
    Air = 3,
    Earth = 4,
    Dark = 5,
    Light = 6,
};

// Categories run from 0 to 7; Max is one past the last, a bound rather than a category, and has to
// rise when one is added.
enum class eMonsterCategory : int {
    Wolf = 0,
    Bird = 1,
    Horse = 2,
    Buffalo = 3,
    Serpent = 4,
    Dragon = 5,
    Cat = 6,
    DemiHuman = 7,
    Max = 8,
};

enum class eMonsterRarity : int {
    Normal = 0,
    Rare = 1,
    SRare = 2,
    Legendary = 3,
    SLegendary = 4,
    ULegendary = 5,
    Max = 6,
};

enum class eMonsterCompositionResultType : int {
    Success = 0,
    GreatSuccess = 1,
    SuperSuccess = 2,
    GodSuccess = 3,
};

enum class eMonsterFeedPreference : int {
    Hate = 0,
    Dislike = 1,
    Neutral = 2,
    Like = 3,
    Favorite = 4,
};

enum class eMonsterTechniqueCategory : int {
    Fang = 0,
    Claw = 1,
    Horn = 2,
    Kick = 3,
    Tail = 4,
    Tackle = 5,
    Squeeze = 6,
    Breath = 7,
    Gaze = 8,
    Flap = 9,
    Roar = 10,
    TaoistMagic = 11,
    WesternMagic = 12,
    Machine = 13,
    Other = 14,
    Max = 15,
};

// Matches eMonsterCategory only up to Dragon. After that 6 is Cat there but DemiHuman_Male here,
// so a cast between the two is no conversion.
enum class eMonsterModelCategory : int {
    Wolf = 0,
    Bird = 1,
    Horse = 2,
    Buffalo = 3,
    Serpent = 4,
    Dragon = 5,
    DemiHuman_Male = 6,
    DemiHuman_Female = 7,
    DemiHuman_Giant = 8,
    Max = 9,
};

enum class eMonsterModelGeneration : int {
    Adult = 0,
    Child = 1,
    Max = 2,
};

enum class eMonsterLimitOverIncentiveType : int {
    CostDown = 0,
    AddActiveSkillSlot = 1,
    AddPassiveSkillSlot = 2,
    AddActiveSkill = 3,
    AddPassiveSkill = 4,
    StatusUp = 5,
    Num = 6,
};

enum class eMonsterSkillSelectAI : int {
    Unconditional = 0,
    EnemyStrength = 1,
    APCostLessThan12Percent = 2,
    APCostLessThan25Percent = 3,
    APCostLessThan33Percent = 4,
    APCostLessThan50Percent = 5,
    APCostLessThan100Percent = 6,
};

enum class eMonsterAttackTargetSelectAI : int {
    LowestHP = 0,
    HighestAtk = 1,
    MaximizeDamage = 2,
    Healer = 3,
    Random = 4,
};

enum class eMonsterHealTargetSelectAI : int {
    MemberHPLessThan25 = 0,
    MemberHPLessThan50 = 1,
    OwnHPLessThan25 = 2,
    OwnHPLessThan50 = 3,
};

enum class eMonsterSupportTargetSelectAI : int {
    HighestAtk = 0,
    HighestDef = 1,
    HighestSpd = 2,
    HighestWis = 3,
    HighestGut = 4,
    HighestCurrentHP = 5,
    HighestTotal = 6,
    Self = 7,
    Random = 8,
    LowestTotal = 9,
};

// None is -1, so a zeroed value means HPLessThanParam, not the absence of a condition.
enum class eMonsterPersonalityChangeCondition : int {
    None = -1,
    HPLessThanParam = 0,
    APLessThanParam = 1,
    TurnGreaterThanParam = 2,
    MemberNumLessThanParam = 3,
    TemporaryStateIsParam = 4,
};
