/*
 * Declares the gold and stone shops' requests: item lists, purchases, the player's shop info and a
 * direct stone purchase by ID. The methods return nothing and take a delegate for the reply, so a
 * caller has to continue its work there, not after the call.
 */
#pragma once

#include "net/BaseResponse.h"
#include "shop/ShopTransactionRecords.h"

class IShopTransactable : public ITransactable {
public:
    virtual void StoneShopItemList(TransactionResponseDelegate responseDelegate) = 0;
    virtual void GoldShopItemList(TransactionResponseDelegate responseDelegate) = 0;
    virtual void BuyStoneShopItem(const PlayerShopInfo& info,
                                  TransactionResponseDelegate responseDelegate) = 0;
    virtual void BuyGoldShopItem(const PlayerShopInfo& info,
                                 TransactionResponseDelegate responseDelegate) = 0;
    virtual void GetPlayerGoldShopInfo(TransactionResponseDelegate responseDelegate) = 0;
    virtual void GetPlayerStoneShopInfo(TransactionResponseDelegate responseDelegate) = 0;
    virtual void DirectStonePurchase(const std::string& purchaseID,
                                     TransactionResponseDelegate responseDelegate) = 0;
};
