#pragma once

enum class eGender : int {
    Male = 0,
    Female = 1,
};

// Sort key of the monster lists.
enum class eMonsterSortType : int {
    Level = 0,
    Rarity = 1,
    Element = 2,
    Cost = 3,
};
