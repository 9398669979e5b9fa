/*
 * Declares the farm requests for play without a server, where none of them can be carried out. The
 * class has no fields, so calls do not depend on each other or on their order.
 */
#pragma once

#include "farm/IFarmTransactable.h"

class LocalFarmTransaction : public IFarmTransactable {
public:
    /* Its reply type differs from the BaseResponse that the requests from ExpandFarmSize on use. */
    void UpdateFarmPlant(int farmID, int itemID, int num, const engine::DateTime& time,
                         TransactionResponseDelegate responseDelegate) override;
    void HarvestFarmPlant(int farmID, TransactionResponseDelegate responseDelegate) override;
    void ExpandFarmSize(int farmID, TransactionResponseDelegate responseDelegate) override;
    void ThrowVermin(int farmID, TransactionResponseDelegate responseDelegate) override;
    void ExterminateVermin(int farmID, TransactionResponseDelegate responseDelegate) override;
    void AddManureNormal(int farmID, int num, TransactionResponseDelegate responseDelegate) override;
    void AddManureSkill(int farmID, int itemID, TransactionResponseDelegate responseDelegate) override;
    void ClrFriendVermin(int farmID, TransactionResponseDelegate responseDelegate) override;
};
