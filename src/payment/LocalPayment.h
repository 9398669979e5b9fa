#pragma once

#include "payment/PaymentInterface.h"

// A simulated store: products from the records handed in with SetLocalItem, a purchase takes half
// a second, and the server start and validation run with placeholder receipt data, or not at all
// with the server test switch off.
class LocalPayment : public PaymentInterface {
public:
    void Init() override;
    bool IsPayment() const override { return mIsPayment; }
    bool IsProductList() const override { return mIsProductList; }
    void ProductBuy(const std::string& product, const std::string& payload, int num, bool consume) override;
    void ProductBuy(const std::string& product, const std::string& payload, int num, bool consume,
                    const std::string& start_url, engine::HttpForm post, StartPurchaseCb start_func) override;
    void RequestProductList(const std::vector<std::string>& productlist,
                            const std::vector<bool>& consume) override;
    bool IsProductListEnd() const override { return mIsProductListEnd; }
    bool ProductListSuccess() const override { return mIsProductList; }
    void Restore(const std::vector<std::string>& productlist) override;
    bool IsRestore() const override { return mRestoreFlg; }
    bool IsRestoreEnd() const override { return mIsRestoreEnd; }
    bool RestoreSuccess() const override { return mIsProductList; }
    bool IsBuyEnd() const override { return mIsEnd; }
    PaymentResult GetPaymentResult() const override { return mPayRes; }
    int GetItemListNum() const override { return static_cast<int>(mItemData.size()); }
    SPaymentData GetItemDat(const std::string& productId) const override;
    void Exe() override;
    void SetLocalItem(const std::vector<SPaymentData>& itemlist) override { LocalItem = itemlist; }

    void SetServerTestFlg(bool flg) { mServerTestFlg = flg; }
    bool ServerTestFlg() const { return mServerTestFlg; }

private:
    SPaymentData GetPaymentItem(const std::string& product) const;
    void EndPurchase(PaymentResult result);
    void StartVerifyReceipt(const std::string& url);
    void FinishValidation();
    void ProductListSeq();
    void ProductBuySeq();
    void ReceiptSeq();
    void RestoreSeq();

    std::vector<SPaymentData> LocalItem;
    std::vector<SPaymentData> mItemData;
    SPaymentData mNowItem;
    bool mIsProductList = false;
    bool mIsPayment = false;
    bool mIsProductListEnd = false, mIsRestoreEnd = false, mIsEnd = false;
    bool mRestoreFlg = false;
    std::vector<std::string> mProductList;
    int mProductSeq = 0;
    float mProductTim = 0.0f;
    int mBuySeq = 0;
    float mBuyTim = 0.0f;
    int mReceiptState = 0;
    std::unique_ptr<PaymentWWW> recieptWWW;
    int mRestoreState = 0, mRestoreIndex = 0;
    bool mRestoreConsumeEnd = false;
    bool mServerTestFlg = false;
};
