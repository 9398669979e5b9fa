#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/RecordList.h"
#include "engine/data/Fields.h"
#include "home/PresentBoxInfo.h"
#include "shop/PlayerShopInfo.h"

// What the server keeps of a player besides the game's record, under the record's key
// "devserver": the state the client never reads whole.

// A present box entry with the moment it goes (seconds since 1970, UTC); timeLimit is the hours
// it was given for.
struct StoredPresent : PresentBoxInfo {
    std::int64_t limitEnd = 0;
    FIELDS_BASE(PresentBoxInfo, limitEnd)
};

// The login-bonus day count and the game day ("yyyy-MM-dd") that counted last.
struct LoginBonusState {
    std::string day;
    int count = 0;
    FIELDS(day, count)
};

struct DevServerState {
    // None until the box is first read, when it is filled from the initial fixture.
    std::optional<RecordList<StoredPresent>> presentBox;
    std::shared_ptr<LoginBonusState> loginBonus;
    // The BP count-down: seconds until BP is full as of bpCountedAt (seconds since 1970, UTC;
    // 0 before the first count).
    float bpRecoverySec = 0.0f;
    std::int64_t bpCountedAt = 0;
    std::vector<int> friends;
    std::vector<int> friendRequestsSent;
    std::vector<int> friendRequestsReceived;
    std::string comment;
    RecordList<PlayerShopInfo> goldShopPurchases;
    RecordList<PlayerShopInfo> stoneShopPurchases;

    FIELDS(presentBox, loginBonus, bpRecoverySec, bpCountedAt, friends, friendRequestsSent,
           friendRequestsReceived, comment, goldShopPurchases, stoneShopPurchases)
};
