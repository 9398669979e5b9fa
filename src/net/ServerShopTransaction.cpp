/*
 * Sends the stone shop and gold shop calls: item lists, purchases, the player's shop info and a
 * direct stone purchase. Unlike calls that wrap a request in JSON, the purchases write each value
 * as its own form field, and both share one helper so that their field sets can't drift apart. The
 * queries send no fields of their own and differ in endpoint and response type.
 */
#include "net/ServerShopTransaction.h"

#include "net/TransactionFields.h"
#include "net/TransactionPattern.h"

namespace {

// Both shops' purchases send the item in the same fields, in this order.
void AddShopItemFields(WebAct& web, const PlayerShopInfo& info) {
    web.AddField("Category", info.Category);
    web.AddField("SyouhinID", info.SyouhinID);
    // The one value converted before sending: the date goes through ShopDateText, while the others
    // are passed to AddField as they are.
    web.AddField("BuyDate", transaction::ShopDateText(info.BuyDate));
    web.AddField("Price", info.Price);
    web.AddField("Num", info.Num);
    web.AddField("Sale", info.Sale);
    web.AddField("ID", info.ID);
    // The same key that DirectStonePurchase sends on its own.
    web.AddField("PurchaseID", info.PurchaseID);
    web.AddField("BuyNum", info.BuyNum);
}

}  // namespace

void ServerShopTransaction::StoneShopItemList(TransactionResponseDelegate responseDelegate) {
    transaction::Send<StoneShopResponse>("Game/Shop/StoneShopItemList.php", nullptr,
                                         std::move(responseDelegate));
}

void ServerShopTransaction::GoldShopItemList(TransactionResponseDelegate responseDelegate) {
    transaction::Send<GoldShopResponse>("Game/Shop/GoldShopItemList.php", nullptr,
                                        std::move(responseDelegate));
}

// The callback reads info through a reference, so the caller's object has to stay alive and
// unchanged until Send has run it.
void ServerShopTransaction::BuyStoneShopItem(const PlayerShopInfo& info,
                                             TransactionResponseDelegate responseDelegate) {
    transaction::Send<BaseResponse>(
        "Game/Shop/BuyStoneShopItem.php", [&](WebAct& web) { AddShopItemFields(web, info); },
        std::move(responseDelegate));
}

// Same fields as the stone purchase; only the endpoint tells the server which shop is meant.
void ServerShopTransaction::BuyGoldShopItem(const PlayerShopInfo& info,
                                            TransactionResponseDelegate responseDelegate) {
    transaction::Send<BaseResponse>(
        "Game/Shop/BuyGoldShopItem.php", [&](WebAct& web) { AddShopItemFields(web, info); },
        std::move(responseDelegate));
}

// The player's own shop info is asked for under Game/Player, not under Game/Shop as the item lists
// are.
void ServerShopTransaction::GetPlayerGoldShopInfo(TransactionResponseDelegate responseDelegate) {
    transaction::Send<PlayerGoldShopResponse>("Game/Player/GetPlayerGoldShopInfo.php", nullptr,
                                              std::move(responseDelegate));
}

void ServerShopTransaction::GetPlayerStoneShopInfo(TransactionResponseDelegate responseDelegate) {
    transaction::Send<PlayerStoneShopResponse>("Game/Player/GetPlayerStoneShopInfo.php", nullptr,
                                               std::move(responseDelegate));
}

// Identifies the purchase by its ID alone, with no category, price or count, and so does not use
// AddShopItemFields.
void ServerShopTransaction::DirectStonePurchase(const std::string& purchaseID,
                                                TransactionResponseDelegate responseDelegate) {
    transaction::Send<BaseResponse>(
        "Game/Shop/DirectStonePurchase.php", [&](WebAct& web) { web.AddField("PurchaseID", purchaseID); },
        std::move(responseDelegate));
}
