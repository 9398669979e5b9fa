/*
 * Shop calls made through the IShopTransactable interface, in stone and gold pairs plus a direct
 * stone purchase. The class declares no data members, so a purchase does not depend on an earlier
 * list call made on the same object.
 */
#pragma once

#include "shop/IShopTransactable.h"

class ServerShopTransaction : public IShopTransactable {
public:
    void StoneShopItemList(TransactionResponseDelegate responseDelegate) override;
    void GoldShopItemList(TransactionResponseDelegate responseDelegate) override;
    /* Takes the full PlayerShopInfo, because the request repeats the item's details and not just
       its ID. */
    void BuyStoneShopItem(const PlayerShopInfo& info, TransactionResponseDelegate responseDelegate) override;
    void BuyGoldShopItem(const PlayerShopInfo& info, TransactionResponseDelegate responseDelegate) override;
    void GetPlayerGoldShopInfo(TransactionResponseDelegate responseDelegate) override;
    void GetPlayerStoneShopInfo(TransactionResponseDelegate responseDelegate) override;
    void DirectStonePurchase(const std::string& purchaseID,
                             TransactionResponseDelegate responseDelegate) override;
};
