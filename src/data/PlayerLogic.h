#pragma once

#include <vector>

#include "data/PlayerMonsterInfo.h"

// Player rules without state.
class PlayerLogic {
public:
    // Slot i takes the skill and level the monster had at slot skillIndexList[i]; slots past the
    // list, marked -1 or naming no slot are emptied (id 0, level 1). Nothing is recomputed.
    static void RearrangeMonsterActiveSkill(PlayerMonsterInfo& monsterInfo,
                                            const std::vector<int>& skillIndexList);
};
