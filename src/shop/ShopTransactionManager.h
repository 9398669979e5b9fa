/*
 * Declares the calls that list shop goods, buy them and read the player's shop records. Every
 * request returns void and takes its delegate by value, so the result is available only inside the
 * delegate.
 */
#pragma once

#include <memory>

#include "net/TransactionPattern.h"
#include "shop/IShopTransactable.h"

// The shop request facade.
class ShopTransactionManager : public TransactionManager<ShopTransactionManager, IShopTransactable> {
public:
    // Both factories return the interface, so code using the result does not depend on which back
    // end it got.
    static std::unique_ptr<IShopTransactable> MakeServer();
    static std::unique_ptr<IShopTransactable> MakeLocal();

    void StoneShopItemList(StoneShopResponseDelegate responseDelegate);
    void GoldShopItemList(GoldShopResponseDelegate responseDelegate);
    void BuyStoneShopItem(const PlayerShopInfo& info, BaseResponseDelegate responseDelegate);
    void BuyGoldShopItem(const PlayerShopInfo& info, BaseResponseDelegate responseDelegate);
    void GetPlayerGoldShopInfo(PlayerGoldShopResponseDelegate responseDelegate);
    void GetPlayerStoneShopInfo(PlayerStoneShopResponseDelegate responseDelegate);
    void DirectStonePurchase(const std::string& purchaseID, BaseResponseDelegate responseDelegate);
};
