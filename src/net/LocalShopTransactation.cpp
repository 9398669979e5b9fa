/*
 * Stands in for the shop server on the device. The four queries, for the item lists and the
 * player's shop records, receive default-built responses, so a shop screen gets an ordinary answer
 * to work with. The three purchase requests receive the not-available answer instead, and nothing
 * is charged or granted here.
 */
#include "net/LocalShopTransactation.h"

#include "net/TransactionFields.h"

void LocalShopTransactation::StoneShopItemList(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(StoneShopResponse{}, responseDelegate);
}

void LocalShopTransactation::GoldShopItemList(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(GoldShopResponse{}, responseDelegate);
}

// The item is ignored, so no price or stock check happens before the refusal; BuyGoldShopItem
// behaves the same way.
void LocalShopTransactation::BuyStoneShopItem(const PlayerShopInfo& /*info*/,
                                              TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<BaseResponse>(responseDelegate);
}

void LocalShopTransactation::BuyGoldShopItem(const PlayerShopInfo& /*info*/,
                                             TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<BaseResponse>(responseDelegate);
}

void LocalShopTransactation::GetPlayerGoldShopInfo(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(PlayerGoldShopResponse{}, responseDelegate);
}

void LocalShopTransactation::GetPlayerStoneShopInfo(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(PlayerStoneShopResponse{}, responseDelegate);
}

void LocalShopTransactation::DirectStonePurchase(const std::string& /*purchaseID*/,
                                                 TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<BaseResponse>(responseDelegate);
}
