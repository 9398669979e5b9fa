/*
 * Changes and measures what a player holds, on behalf of the shops. AddProduct and Pay take the
 * same path: turn away counts below 1, fetch the current player, apply the change and install the
 * record again. GetFreeSpace only reads. GiveTo, TakeFrom and FreeSpaceOf work on the record they
 * are given and install nothing. AddProduct and Pay do not ask for the free space themselves, so a
 * caller that cares about the limit checks it beforehand.
 */
#include "shop/ShopUtil.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/ItemDataManager.h"
#include "data/OfflineRecord.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/VCMng.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "net/TransactionFields.h"

namespace {

// Counts multiply in 64 bits; the record's adders keep their own ranges.
int Units(int unitNum, int buyNum) {
    // The cast widens before the multiplication: 50000 × 50000 is 2500000000, too much for a
    // 32-bit int, and is cut to 2147483647. No lower bound is needed because both callers have
    // turned away counts below 1.
    const std::int64_t n = static_cast<std::int64_t>(unitNum) * buyNum;
    return static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
}

int Grow(int value, int n) {
    // Adding in 64 bits keeps a large limit from wrapping to a negative one: 2147483000 + 1000
    // gives 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(value) + n,
                                                     std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void Install(std::shared_ptr<PlayerInfo> player) {
    // The changed record is set first and stored second, so the offline store runs with the change
    // in place.
    PlayerDataManager::Instance()->SetPlayerInfo(std::move(player));
    offline_record::StoreIfOffline();
}

}  // namespace

void ShopUtil::GiveTo(PlayerInfo& player, eObjectType category, int productId, int n) {
    switch (category) {
        case eObjectType::Item:
            player.AddItem(productId, n);
            break;
        case eObjectType::GM:
            player.AddGM(n);
            break;
        case eObjectType::Ring:
            player.AddRing(n);
            break;
        case eObjectType::Etc:
            // Party cost raises two members by the same n, but FreeSpaceOf measures only
            // expandPartyCost. The other two expansions raise one member each, and an unknown id
            // changes nothing.
            if (productId == kExpandPartyCostID) {
                player.maxPartyCost = Grow(player.maxPartyCost, n);
                player.expandPartyCost = Grow(player.expandPartyCost, n);
            } else if (productId == kExpandFriendNumID) {
                player.expandFriendNum = Grow(player.expandFriendNum, n);
            } else if (productId == kExpandMonsterSlotID) {
                player.maxMonsterNum = Grow(player.maxMonsterNum, n);
            }
            break;
        default:
            break;
    }
}

// Rings and gold leave through their adders with a negative amount, so n has to be positive. A
// category not named here, such as RM, takes nothing.
void ShopUtil::TakeFrom(PlayerInfo& player, eObjectType category, int productId, int n) {
    if (category == eObjectType::Ring)
        player.AddRing(-n);
    else if (category == eObjectType::GM)
        player.AddGM(-n);
    else if (category == eObjectType::Item)
        player.RemoveItem(productId, n);
}

int ShopUtil::FreeSpaceOf(const PlayerInfo& player, eObjectType category, int productId,
                          std::int64_t stones) {
    // The difference is taken in 64 bits and clamped to fit an int, with its sign kept: a limit of
    // 99999999 with 100000000 held gives -1.
    auto room = [](std::int64_t max, std::int64_t held) {
        return static_cast<int>(std::clamp<std::int64_t>(max - held, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    };
    switch (category) {
        case eObjectType::Item: {
            auto master = ItemDataManager::Instance()->GetItemMasterInfo(productId);
            auto owned = player.GetItemInfoByItemID(productId);
            // An item without master data has a limit of 0, so holding 5 gives -5; an item the
            // player does not own counts as 0 held.
            return room(master ? master->maxNum : 0, owned ? owned->num : 0);
        }
        case eObjectType::Monster:
            return room(player.maxMonsterNum, static_cast<std::int64_t>(player.monsterList.size()));
        case eObjectType::GM:
            return room(kCurrencyMax, player.gm);
        case eObjectType::RM:
            // The RM balance is not read from the player record; the caller supplies it, as
            // GetFreeSpace does from VCMng.
            return room(kCurrencyMax, stones);
        case eObjectType::Ring:
            return room(kCurrencyMax, player.ring);
        case eObjectType::Etc: {
            auto master = ItemDataManager::Instance()->GetSpecialItemMasterInfo(productId);
            if (!master) return 0;
            // For slots the limit is set against the whole maxMonsterNum, for the other two
            // against the expansion alone. With a maxNum of 100 and 40 slots the room is 60.
            if (productId == kExpandMonsterSlotID) return room(master->maxNum, player.maxMonsterNum);
            if (productId == kExpandFriendNumID) return room(master->maxNum, player.expandFriendNum);
            if (productId == kExpandPartyCostID) return room(master->maxNum, player.expandPartyCost);
            return 0;
        }
        default:
            return 0;
    }
}

void ShopUtil::AddProduct(eObjectType category, int productId, int unitNum, int buyNum,
                          const RecordList<PlayerMonsterInfo>* addPlayerMonsterInfoList) {
    if (unitNum < 1 || buyNum < 1) return;
    std::shared_ptr<PlayerInfo> player = PlayerDataManager::Instance()->GetPlayerInfo();
    if (!player) return;
    if (category == eObjectType::Monster) {
        // For monsters the list decides how many are added; the two counts only have to be at
        // least 1.
        if (!addPlayerMonsterInfoList || addPlayerMonsterInfoList->empty()) return;
        for (const auto& monster : *addPlayerMonsterInfoList) {
            if (!monster) continue;
            monster->ResetMasterInfo();
            player->AddMonsterInfo(monster);
        }
    } else {
        // A category that GiveTo does not handle leaves the record unchanged, yet it is still
        // installed again below.
        GiveTo(*player, category, productId, Units(unitNum, buyNum));
    }
    Install(std::move(player));
}

void ShopUtil::Pay(eObjectType category, int productId, int unitNum, int buyNum) {
    if (unitNum < 1 || buyNum < 1) return;
    std::shared_ptr<PlayerInfo> player = PlayerDataManager::Instance()->GetPlayerInfo();
    if (!player) return;
    TakeFrom(*player, category, productId, Units(unitNum, buyNum));
    Install(std::move(player));
}

int ShopUtil::GetFreeSpace(eObjectType category, int productId) {
    std::shared_ptr<PlayerInfo> player = PlayerDataManager::Instance()->GetPlayerInfo();
    if (!player) return 0;
    return FreeSpaceOf(*player, category, productId, VCMng::GetStoneNum());
}

std::string ShopUtil::GetErrorText(int code, const std::string& payName) {
    // The spelled-out reference return type avoids a copy of each text, which a deduced type would
    // make. GetErrorText itself returns by value because some texts are formatted on the spot.
    auto text = [](std::string_view key) -> const std::string& { return TextManager::GetText(key); };
    switch (code) {
        case ERROR_UNKNOWN:
            return text(AllText::ShopError_Unknown);
        case ERROR_TIMEOVER:
            return text(AllText::ShopError_TimeOver);
        case ERROR_LIMITOVER:
            return text(AllText::ShopError_Limit);
        case ERROR_CANNOTPAY:
            // The only text that uses payName; for other codes its value does not matter.
            return engine::Format(text(AllText::ShopError_CanNotPay), payName);
        case ERROR_OVERCAPACITY:
            return text(AllText::ShopError_ItemCapasityLimit);
        case ERROR_ADDMONSTER:
            return text(AllText::ShopError_AddMonster);
        case ERROR_EXTEND_MONSTERSLOT:
            // The three expansion errors share one sentence and differ in the name put into it.
            return engine::Format(text(AllText::ShopError_BuyLimit), text(AllText::Shop_ExpandStoage));
        case ERROR_EXTEND_FRIENDNUM:
            return engine::Format(text(AllText::ShopError_BuyLimit), text(AllText::Shop_ExpandFriendNum));
        case ERROR_EXTEND_PARTYCOST:
            return engine::Format(text(AllText::ShopError_BuyLimit), text(AllText::Shop_ExpandPartyCost));
        case 40007:
            return text(AllText::CommonRMLessDialogMessage);
        case static_cast<int>(transaction::NotAvailableOffline):
            return text(AllText::HomeFeatureNotYetAvailable);
        // Any code not listed, 0 included, gets the retry text, so call this only once an error is
        // known.
        default:
            return text(AllText::NetError_Retry);
    }
}
