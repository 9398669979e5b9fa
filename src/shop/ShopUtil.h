#pragma once

#include <cstdint>
#include <string>

#include "data/PlayerMonsterInfo.h"
#include "data/RecordList.h"
#include "frame/ObjectInfo.h"

class PlayerInfo;

// The rules every shop shares: giving a bought product, taking a price, the room left for a
// product and the text of a shop error code.
class ShopUtil {
public:
    static constexpr int ERROR_UNKNOWN = 10000;
    static constexpr int ERROR_TIMEOVER = 10001;
    static constexpr int ERROR_LIMITOVER = 10002;
    static constexpr int ERROR_CANNOTPAY = 10003;
    static constexpr int ERROR_OVERCAPACITY = 10004;
    static constexpr int ERROR_ADDMONSTER = 10100;
    static constexpr int ERROR_EXTEND_MONSTERSLOT = 11000;
    static constexpr int ERROR_EXTEND_FRIENDNUM = 11001;
    static constexpr int ERROR_EXTEND_PARTYCOST = 11002;

    // The special products of category Etc: the player-limit expansions.
    static constexpr int kExpandMonsterSlotID = 9900000;
    static constexpr int kExpandFriendNumID = 9900001;
    static constexpr int kExpandPartyCostID = 9900002;
    static constexpr int kCurrencyMax = 99999999;

    // unitNum × buyNum units of the product to the current player record, which is installed
    // again; nothing when either count is below 1. Monsters come from the list (the server made
    // them); without one nothing is added and the record is not installed again.
    static void AddProduct(eObjectType category, int productId, int unitNum, int buyNum,
                           const RecordList<PlayerMonsterInfo>* addPlayerMonsterInfoList);
    // Takes unitNum × buyNum of rings, gold or item productId; nothing when either count is below 1.
    static void Pay(eObjectType category, int productId, int unitNum, int buyNum);
    // How many more units the player can hold; negative when over the limit.
    static int GetFreeSpace(eObjectType category, int productId);
    static std::string GetErrorText(int code, const std::string& payName);

    // The same rules on a given record (the devserver applies them to its stored players): n
    // units of a product other than a monster, n taken in rings, gold or an item, and the room
    // left with `stones` held.
    static void GiveTo(PlayerInfo& player, eObjectType category, int productId, int n);
    static void TakeFrom(PlayerInfo& player, eObjectType category, int productId, int n);
    static int FreeSpaceOf(const PlayerInfo& player, eObjectType category, int productId,
                           std::int64_t stones);
};
