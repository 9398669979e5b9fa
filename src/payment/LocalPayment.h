#pragma once

#include "payment/StorePayment.h"

// A simulated store: products from the records handed in with SetLocalItem, a purchase takes half
// a second, and the server start and validation run with placeholder receipt data, or not at all
// with the server test switch off.
class LocalPayment : public StorePayment {
public:
    void Init() override;
    void ProductBuy(const std::string& product, const std::string& payload, int num, bool consume) override;
    void ProductBuy(const std::string& product, const std::string& payload, int num, bool consume,
                    const std::string& start_url, engine::HttpForm post, StartPurchaseCb start_func) override;
    void RequestProductList(const std::vector<std::string>& productlist,
                            const std::vector<bool>& consume) override;
    void Restore(const std::vector<std::string>& productlist) override;
    void Exe() override;
    void SetLocalItem(const std::vector<SPaymentData>& itemlist) override { LocalItem = itemlist; }

    void SetServerTestFlg(bool flg) { mServerTestFlg = flg; }
    bool ServerTestFlg() const { return mServerTestFlg; }

private:
    // What both purchases set up: the result, the product and the indicator.
    void BeginPurchase(const char* first, const std::string& product, int num, bool consume, int seq);
    void EndPurchase(PaymentResult result);
    void StartVerifyReceipt(const std::string& url);
    void FinishValidation();
    void ProductListSeq();
    void ProductBuySeq();
    void ReceiptSeq();
    void RestoreSeq();

    std::vector<SPaymentData> LocalItem;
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
