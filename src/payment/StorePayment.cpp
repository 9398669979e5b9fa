/*
 * Finds product records by a linear search of mItemData, where the first matching id wins.
 */
#include "payment/StorePayment.h"

SPaymentData StorePayment::GetItemDat(const std::string& productId) const {
    for (const SPaymentData& d : mItemData)
        if (d.productid == productId) return d;
    return {};
}

SPaymentData StorePayment::PaymentItem(const std::string& product) const {
    for (const SPaymentData& d : mItemData)
        if (d.productid == product) return d;
    // The asked id is written into a blank record only when mItemData is empty.
    if (!mItemData.empty()) return mItemData.front();
    SPaymentData none;
    none.productid = product;
    return none;
}
