/*
 * Abstract set of farm requests, which a concrete class must implement in full. Each call names a
 * farm by id and returns void, so its outcome can come back only through the
 * TransactionResponseDelegate passed with it.
 */
#pragma once

#include "engine/text/DateTime.h"
#include "farm/FarmTransactionRecords.h"
#include "net/BaseResponse.h"

class IFarmTransactable : public ITransactable {
public:
    virtual void UpdateFarmPlant(int farmID, int itemID, int num, const engine::DateTime& time,
                                 TransactionResponseDelegate responseDelegate) = 0;
    virtual void HarvestFarmPlant(int farmID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void ExpandFarmSize(int farmID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void ThrowVermin(int farmID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void ExterminateVermin(int farmID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void AddManureNormal(int farmID, int num, TransactionResponseDelegate responseDelegate) = 0;
    /* Skill manure is chosen by its item id and has no count, whereas AddManureNormal takes a
       count and no item id. */
    virtual void AddManureSkill(int farmID, int itemID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void ClrFriendVermin(int farmID, TransactionResponseDelegate responseDelegate) = 0;
};
