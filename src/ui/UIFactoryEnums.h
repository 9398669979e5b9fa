/*
 * Fixes the positions at which UIFactory finds its pictures: each value is cast to int and used
 * directly as a list index. Inserting or reordering values therefore shifts pictures unless the
 * lists change with them. Num equals the number of entries before it and is not a picture.
 */
#pragma once

// Indexes of the factory's picture lists.

enum class eSkillIconType : int {
    VoidAttack = 0,
    FireAttack = 1,
    WaterAttack = 2,
    AirAttack = 3,
    EarthAttack = 4,
    DarkAttack = 5,
    LightAttack = 6,
    // Heal icons start at 7, so a heal position is the element value plus 7; each block keeps the
    // same element order.
    VoidHeal = 7,
    FireHeal = 8,
    WaterHeal = 9,
    AirHeal = 10,
    EarthHeal = 11,
    DarkHeal = 12,
    LightHeal = 13,
    // Support icons start at 14: element value 4 gives 18, EarthSupport.
    VoidSupport = 14,
    FireSupport = 15,
    WaterSupport = 16,
    AirSupport = 17,
    EarthSupport = 18,
    DarkSupport = 19,
    LightSupport = 20,
    // Lies after the three blocks, so GetSkillIconType does not produce it for element values 0 to
    // 6; passive skills must name it directly.
    Passive = 21,
    Num = 22,
};

enum class eDropManureIconType : int {
    Normal = 0,
    ActiveSkill = 1,
    PassiveSkill = 2,
    Num = 3,
};

// The menu plate icons. Screens name the ones they show; the others are numbered places.
enum class eMenuIndexIconType : int {
    MenuIndexIcon = 0,
    MenuIndexIcon01 = 1,
    MenuIndexIcon02 = 2,
    MenuIndexIcon03 = 3,
    MenuIndexIcon04 = 4,
    MenuIndexIcon05 = 5,
    MenuIndexIcon06 = 6,
    ItemIndexIcon = 7,
    ItemOtherIcon = 8,
    ItemFoodIcon = 9,
    ItemSkillIcon = 10,
    ItemManureIcon = 11,
    ItemMaterialIcon = 12,
    MenuIndexIcon13 = 13,
    MenuIndexIcon14 = 14,
    MenuIndexIcon15 = 15,
    MenuIndexIcon16 = 16,
    MenuIndexIcon17 = 17,
    MenuIndexIcon18 = 18,
    FriendLobiIcon = 19,
    MenuIndexIcon20 = 20,
    MenuIndexIcon21 = 21,
    MissionTryIcon = 22,
    MissionfinishIcon = 23,
    ItemBonusTicketIcon = 24,
    ShopGoldIcon = 25,
    ShopStoneIcon = 26,
    ShopRingIcon = 27,
    ShopPurchaseIcon = 28,
    ShopItemExchangeIcon = 29,
    Num = 30,
};

// The values do not group by kind: food tabs sit at 0 to 2 and again at 12.
enum class eMenuTabIconType : int {
    ItemTabFoodFruitIcon = 0,
    ItemTabFoodVegetableIcon = 1,
    ItemTabFoodMushroomIcon = 2,
    ItemTabNutsSkillIcon = 3,
    ItemTabNutsCharacteristicIcon = 4,
    ItemTabNutsStatusIcon = 5,
    ItemTabNutsPersonalityChangeIcon = 6,
    ItemTabManureNormalIcon = 7,
    ItemTabManureRareIcon = 8,
    MenuTabFriendApplying = 9,
    MenuTabFriendApplicationWaiting = 10,
    ItemTabBonusTicketIcon = 11,
    ItemTabFoodStarFruitIcon = 12,
    Num = 13,
};

enum class eShopPayIconType : int {
    Stone = 0,
    Gold = 1,
    Ring = 2,
    Exchange = 3,
    Num = 4,
};
