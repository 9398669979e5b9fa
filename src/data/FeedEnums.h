#pragma once

// Feed kinds, shared by the item masters (feeds) and the monster masters (preferences).

enum class eFeedCategory : int {
    Vegetable = 0,
    Fruit = 1,
    Mushroom = 2,
    ActiveSkill = 3,
    PassiveSkill = 4,
    Status = 5,
    Personality = 6,
    StarFruit = 7,
    Max = 8,
};

enum class eBuddyExpFeedQuality : int {
    Average = 0,
    Extra = 1,
    Star = 2,
};
