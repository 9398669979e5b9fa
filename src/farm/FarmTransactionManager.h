/*
 * Declares the farm's requests and the two factories for the object that carries them out. The
 * request methods are the same for both kinds of object, since each factory returns it behind
 * IFarmTransactable.
 */
#pragma once

#include <memory>

#include "farm/IFarmTransactable.h"
#include "net/TransactionPattern.h"

// The farm request facade.
class FarmTransactionManager : public TransactionManager<FarmTransactionManager, IFarmTransactable> {
public:
    static std::unique_ptr<IFarmTransactable> MakeServer();
    static std::unique_ptr<IFarmTransactable> MakeLocal();

    // `time` goes out with the request and is used again when the reply writes the planting into
    // the player's record.
    void UpdateFarmPlant(int farmID, int itemID, int num, const engine::DateTime& time,
                         UpdateFarmPlantResponseDelegate responseDelegate);
    void HarvestFarmPlant(int farmID, HarvestFarmPlantResponseDelegate responseDelegate);
    void ExpandFarmSize(int farmID, BaseResponseDelegate responseDelegate);
    void ThrowVermin(int farmID, BaseResponseDelegate responseDelegate);
    void ExterminateVermin(int farmID, BaseResponseDelegate responseDelegate);
    void AddManureNormal(int farmID, int num, BaseResponseDelegate responseDelegate);
    void AddManureSkill(int farmID, int itemID, BaseResponseDelegate responseDelegate);
    void ClrFriendVermin(int farmID, BaseResponseDelegate responseDelegate);
    // Developer tool: posts the player's whole item list; the answer is ignored.
    void TestUpdateItem();
};
