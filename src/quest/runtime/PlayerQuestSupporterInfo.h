#pragma once

#include <memory>
#include <string>

#include "data/PlayerMonsterInfo.h"
#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"

// The supporter lent to the running quest; a userID below 1 counts as none.
struct PlayerQuestSupporterInfo {
    int userID = 0;
    std::string name;
    int rank = 0;
    bool isFriend = false;
    engine::DateTime lastLoginTime;
    std::string comment;
    std::shared_ptr<PlayerMonsterInfo> monsterInfo;
    int vermin = 0;
    int userDistanceLevel = 0;

    FIELDS(userID, name, rank, isFriend, lastLoginTime, comment, monsterInfo, vermin, userDistanceLevel)
};
