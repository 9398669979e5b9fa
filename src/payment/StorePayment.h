#pragma once

#include <string>
#include <vector>

#include "payment/PaymentInterface.h"

// What the store and the simulated store keep alike: their end and success flags, the product
// records of the last product list and the product being bought.
class StorePayment : public PaymentInterface {
public:
    bool IsPayment() const override { return mIsPayment; }
    bool IsProductList() const override { return mIsProductList; }
    bool IsProductListEnd() const override { return mIsProductListEnd; }
    bool ProductListSuccess() const override { return mIsProductList; }
    bool IsRestore() const override { return mRestoreNow; }
    bool IsRestoreEnd() const override { return mIsRestoreEnd; }
    bool RestoreSuccess() const override { return mIsProductList; }
    bool IsBuyEnd() const override { return mIsEnd; }
    PaymentResult GetPaymentResult() const override { return mPayRes; }
    int GetItemListNum() const override { return static_cast<int>(mItemData.size()); }
    // The record of the product, or the empty record.
    SPaymentData GetItemDat(const std::string& productId) const override;

protected:
    // The record of the product, else the first record (an unknown product keeps its id).
    SPaymentData PaymentItem(const std::string& product) const;

    std::vector<SPaymentData> mItemData;
    SPaymentData mNowItem;
    bool mIsProductList = false;
    bool mIsPayment = false;
    bool mIsProductListEnd = false;
    bool mIsRestoreEnd = false;
    bool mIsEnd = false;
    bool mRestoreNow = false;
};
