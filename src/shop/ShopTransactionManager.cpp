/*
 * Passes shop requests to a back end behind IShopTransactable, which is either the server or the
 * local one. Each request logs its name, wraps the caller's delegate with transaction::Reply under
 * that same name and hands the wrapper to the current back end. The answer reaches the caller
 * through that delegate, not through a return value.
 */
#include "shop/ShopTransactionManager.h"

#include "net/LocalShopTransactation.h"
#include "net/ServerShopTransaction.h"

// The unique_ptr gives the caller sole ownership of a newly made back end.
std::unique_ptr<IShopTransactable> ShopTransactionManager::MakeServer() {
    return std::make_unique<ServerShopTransaction>();
}

std::unique_ptr<IShopTransactable> ShopTransactionManager::MakeLocal() {
    return std::make_unique<LocalShopTransactation>();
}

void ShopTransactionManager::StoneShopItemList(StoneShopResponseDelegate responseDelegate) {
    LogCall("StoneShopItemList");
    // Two things share a name here: the object before the arrow is the back end, while
    // transaction::Reply is found in a namespace, since lookup before :: ignores objects.
    transaction->StoneShopItemList(
        transaction::Reply<StoneShopResponse>("StoneShopItemList", nullptr, std::move(responseDelegate)));
}

void ShopTransactionManager::GoldShopItemList(GoldShopResponseDelegate responseDelegate) {
    LogCall("GoldShopItemList");
    transaction->GoldShopItemList(
        transaction::Reply<GoldShopResponse>("GoldShopItemList", nullptr, std::move(responseDelegate)));
}

// The purchase info goes on as given; price and free space are not looked at here.
void ShopTransactionManager::BuyStoneShopItem(const PlayerShopInfo& info,
                                              BaseResponseDelegate responseDelegate) {
    LogCall("BuyStoneShopItem");
    transaction->BuyStoneShopItem(
        info, transaction::Reply<BaseResponse>("BuyStoneShopItem", nullptr, std::move(responseDelegate)));
}

void ShopTransactionManager::BuyGoldShopItem(const PlayerShopInfo& info,
                                             BaseResponseDelegate responseDelegate) {
    LogCall("BuyGoldShopItem");
    transaction->BuyGoldShopItem(
        info, transaction::Reply<BaseResponse>("BuyGoldShopItem", nullptr, std::move(responseDelegate)));
}

void ShopTransactionManager::GetPlayerGoldShopInfo(PlayerGoldShopResponseDelegate responseDelegate) {
    LogCall("GetPlayerGoldShopInfo");
    transaction->GetPlayerGoldShopInfo(transaction::Reply<PlayerGoldShopResponse>(
        "GetPlayerGoldShopInfo", nullptr, std::move(responseDelegate)));
}

void ShopTransactionManager::GetPlayerStoneShopInfo(PlayerStoneShopResponseDelegate responseDelegate) {
    LogCall("GetPlayerStoneShopInfo");
    transaction->GetPlayerStoneShopInfo(transaction::Reply<PlayerStoneShopResponse>(
        "GetPlayerStoneShopInfo", nullptr, std::move(responseDelegate)));
}

void ShopTransactionManager::DirectStonePurchase(const std::string& purchaseID,
                                                 BaseResponseDelegate responseDelegate) {
    LogCall("Shop DirectStonePurchase");
    // The label differs from the method name by its prefix, so the log and the reply wrapper have
    // to be kept alike by hand.
    transaction->DirectStonePurchase(
        purchaseID,
        transaction::Reply<BaseResponse>("Shop DirectStonePurchase", nullptr, std::move(responseDelegate)));
}
