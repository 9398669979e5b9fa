#pragma once

#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"
#include "frame/ConstData.h"

// One quest party: a playerMonsterID per member slot, slot 0 the leader, 0 an empty slot.
struct PlayerPartyInfo {
    int playerPartyInfoID = 0;
    int userID = 0;
    std::vector<int> playerMonsterIDList = std::vector<int>(ConstData::PlayerPartyMemberNum, 0);

    FIELDS(playerPartyInfoID, userID, playerMonsterIDList)
};

// One owned item kind; num runs from 0 to the item master's maxNum.
struct PlayerItemInfo {
    // As the server sends it; entries made on the client leave it 0.
    int playerID = 0;
    int itemID = 0;
    int num = 0;

    FIELDS(playerID, itemID, num)
};

// A tutorial already played.
struct PlayerTutorialInfo {
    int ID = 0;

    FIELDS(ID)
};

// A bonus ticket in use or used.
struct PlayerBonusTicketInfo {
    int userID = 0;
    int itemID = 0;
    engine::DateTime endTime;

    FIELDS(userID, itemID, endTime)
};

// Another player's name.
struct PlayerNameInfo {
    int userID = 0;
    std::string name;

    FIELDS(userID, name)
};

// The store-review request of the home main reply, with the reward offered for the review (a
// negative Type offers none).
struct PlayerReviewInfo {
    int Req = 0;
    int Type = 0;
    int ID = 0;
    int Num = 0;

    // Whether the home screen should ask for a review.
    bool CheckReq() const { return Req == 1; }

    FIELDS(Req, Type, ID, Num)
};
