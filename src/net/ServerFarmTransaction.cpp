/*
 * Turns each farm action into one transaction::Send call with a Game/Farm/ path, a lambda that
 * adds the form fields, and the caller's delegate moved along. Every request names its farm by
 * FarmID and expects a BaseResponse. The lambdas hold references to the method's parameters, so
 * they are valid only until the method returns and must be run before then.
 */
#include "net/ServerFarmTransaction.h"

#include "net/TransactionFields.h"
#include "net/TransactionPattern.h"

void ServerFarmTransaction::UpdateFarmPlant(int farmID, int itemID, int num, const engine::DateTime& time,
                                            TransactionResponseDelegate responseDelegate) {
    transaction::Send<BaseResponse>(
        "Game/Farm/UpdateFarmPlant.php",
        [&](WebAct& web) {
            web.AddField("FarmID", farmID);
            web.AddField("ItemID", itemID);
            web.AddField("Num", num);
            // The time goes as the text PlantTimeText makes of it, so a format change there
            // reaches the server through this field.
            web.AddField("LocalPlantTime", transaction::PlantTimeText(time));
        },
        std::move(responseDelegate));
}

void ServerFarmTransaction::HarvestFarmPlant(int farmID, TransactionResponseDelegate responseDelegate) {
    transaction::Send<BaseResponse>(
        "Game/Farm/HarvestFarmPlant.php", [&](WebAct& web) { web.AddField("FarmID", farmID); },
        std::move(responseDelegate));
}

void ServerFarmTransaction::ExpandFarmSize(int farmID, TransactionResponseDelegate responseDelegate) {
    transaction::Send<BaseResponse>(
        "Game/Farm/ExpandFarmSize.php", [&](WebAct& web) { web.AddField("FarmID", farmID); },
        std::move(responseDelegate));
}

// ThrowVermin, ExterminateVermin and ClrFriendVermin send the same single field, so the path alone
// tells the server which action is meant.
void ServerFarmTransaction::ThrowVermin(int farmID, TransactionResponseDelegate responseDelegate) {
    transaction::Send<BaseResponse>(
        "Game/Farm/ThrowVermin.php", [&](WebAct& web) { web.AddField("FarmID", farmID); },
        std::move(responseDelegate));
}

void ServerFarmTransaction::ExterminateVermin(int farmID, TransactionResponseDelegate responseDelegate) {
    transaction::Send<BaseResponse>(
        "Game/Farm/ExterminateVermin.php", [&](WebAct& web) { web.AddField("FarmID", farmID); },
        std::move(responseDelegate));
}

// Sends an amount and no item, the reverse of AddManureSkill, which names an item and no amount.
void ServerFarmTransaction::AddManureNormal(int farmID, int num,
                                            TransactionResponseDelegate responseDelegate) {
    transaction::Send<BaseResponse>(
        "Game/Farm/AddManureNormal.php",
        [&](WebAct& web) {
            web.AddField("FarmID", farmID);
            web.AddField("Num", num);
        },
        std::move(responseDelegate));
}

void ServerFarmTransaction::AddManureSkill(int farmID, int itemID,
                                           TransactionResponseDelegate responseDelegate) {
    transaction::Send<BaseResponse>(
        "Game/Farm/AddManureSkill.php",
        [&](WebAct& web) {
            web.AddField("FarmID", farmID);
            web.AddField("ItemID", itemID);
        },
        std::move(responseDelegate));
}

void ServerFarmTransaction::ClrFriendVermin(int farmID, TransactionResponseDelegate responseDelegate) {
    transaction::Send<BaseResponse>(
        "Game/Farm/ClrFriendVermin.php", [&](WebAct& web) { web.AddField("FarmID", farmID); },
        std::move(responseDelegate));
}
