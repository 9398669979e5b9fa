/*
 * Numbers the item categories and the kinds of effect that the item rules branch on. The integers
 * come from the master data, so a member must keep its value and a new one needs an unused number.
 */
#pragma once

// Kinds of items and of their effects, as the item masters carry them (JSON integers).

enum class eItemCategory : int {
    Invalid = 0,
    Feed = 1,
    Others = 2,
    MonsterEquipment = 3,
    PlayerEquipment = 4,
    GachaTicket = 5,
    Manure = 6,
    CraftMaterial = 7,
    QuestItem = 8,
    EvolutionMaterial = 9,
    BonusTicket = 10,
};

enum class eFeedEffectType : int {
    BuddyExp = 0,
    Skill = 1,
    Status = 2,
    Personality = 3,
};

enum class eStatusFeedType : int {
    HP = 0,
    AP = 1,
    Atk = 2,
    Def = 3,
    Spd = 4,
    Wis = 5,
    Gut = 6,
};

enum class eOthersItemEffectType : int {
    HPHeal = 0,
    APHeal = 1,
    BuffErase = 2,
};

enum class eBonusTicketEffectType : int {
    RankExp = 0,
    // BuddyExp is 1 here but 0 in eFeedEffectType, so raw integers cannot pass between the two.
    BuddyExp = 1,
    MonsterExp = 2,
    FarmHarvest = 3,
    ManureNum = 4,
    RaidBossEventPoint = 5,
    ArenaEventPoint = 6,
};
