#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"

// A summon, a lottery offered in a shop. eventID 0 is open at all times, otherwise open while that
// event is. summonLotteryID and infoURL are carried.
struct SummonMasterInfo {
    int summonID = 0;
    int eventID = 0;
    int summonShopID = 0;
    int prizeGroupID = 0;
    int summonLotteryID = 0;
    std::string infoURL;

    FIELDS(summonID, eventID, summonShopID, prizeGroupID, summonLotteryID, infoURL)
};

// The shop icons.
enum class eSummonIconType : int {
    Wolf = 0,
    Cat = 1,
    Bird = 2,
    Buffalo = 3,
    Horse = 4,
    DemiHuman = 5,
    Serpent = 6,
    Dragon = 7,
    Max = 8,
};

// A summon shop, one entry of the shop list. iconType holds an eSummonIconType.
struct SummonShopMasterInfo {
    int summonShopID = 0;
    std::string name;
    int iconType = 0;

    FIELDS(summonShopID, name, iconType)
};

enum class eSummonShopUnlockConditionType : int {
    // The world conditionParam must be unlocked at Normal difficulty.
    UnlockWorld = 0,
};

// One condition of a shop; a shop with several needs all of them.
struct SummonShopUnlockConditionMasterInfo {
    int summonShopUnlockConditionID = 0;
    int summonShopID = 0;
    eSummonShopUnlockConditionType conditionType = eSummonShopUnlockConditionType::UnlockWorld;
    int conditionParam = 0;

    FIELDS(summonShopUnlockConditionID, summonShopID, conditionType, conditionParam)
};

// How a monster is presented as a pick-up; an empty imageURL is no picture.
struct SummonMonsterMasterInfo {
    int monsterID = 0;
    int pickUpActiveSkillID = 0;
    int pickUpPassiveSkillID = 0;
    std::string imageURL;

    FIELDS(monsterID, pickUpActiveSkillID, pickUpPassiveSkillID, imageURL)
};

// One featured monster of one summon in one week.
struct SummonPickUpPrizeMasterInfo {
    int summonPickUpPrizeID = 0;
    int summonID = 0;
    int weekIndex = 0;
    int monsterID = 0;

    FIELDS(summonPickUpPrizeID, summonID, weekIndex, monsterID)
};

// One prize of a prize group. The draw happens on the server; winWeight is carried.
struct SummonPrizeMasterInfo {
    int summonPrizeID = 0;
    int prizeGroupID = 0;
    int monsterID = 0;
    int winWeight = 0;

    FIELDS(summonPrizeID, prizeGroupID, monsterID, winWeight)
};

// The stone price of one summon count in one shop.
struct SummonPriceMasterInfo {
    int summonShopID = 0;
    int summonCount = 0;
    int price = 0;

    FIELDS(summonShopID, summonCount, price)
};

// The open box summon: draws without replacement from a finite box. infoURL and prizeURL are
// server-relative pages; prizeNum is what is left of maxPrizeNum.
struct BoxSummonData {
    int boxSummonID = 0;
    std::string name;
    engine::DateTime endTime;
    std::string infoURL;
    std::string imageURL;
    std::string prizeURL;
    int singleSummonPrice = 0;
    int multipleSummonPrice = 0;
    int multipleSummonCount = 0;
    int prizeNum = 0;
    int maxPrizeNum = 0;

    FIELDS(boxSummonID, name, endTime, infoURL, imageURL, prizeURL, singleSummonPrice, multipleSummonPrice,
           multipleSummonCount, prizeNum, maxPrizeNum)
};

// The summon record of an older master form, kept so that a set which still carries it reads; a
// win rate per monster rarity, Normal to ULegendary. Nothing in the game reads it.
struct SummonEventMasterInfo {
    int summonID = 0;
    std::string name;
    int iconType = 0;
    int prizeGroupID = 0;
    int price = 0;
    std::string infoURL;
    engine::DateTime startDate;
    engine::DateTime endDate;
    bool elevenPackEnabled = false;
    float normalWinRate = 0.0f;
    float rareWinRate = 0.0f;
    float superRareWinRate = 0.0f;
    float legendaryWinRate = 0.0f;
    float superLegendaryWinRate = 0.0f;
    float ultraLegendaryWinRate = 0.0f;

    FIELDS(summonID, name, iconType, prizeGroupID, price, infoURL, startDate, endDate, elevenPackEnabled,
           normalWinRate, rareWinRate, superRareWinRate, legendaryWinRate, superLegendaryWinRate,
           ultraLegendaryWinRate)
};

// A summon paired with one of its pick-up prizes. Nothing in the game reads it.
struct SummonInfo {
    int summonID = 0;
    int summonPickUpPrizeID = 0;

    FIELDS(summonID, summonPickUpPrizeID)
};
