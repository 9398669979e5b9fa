#pragma once

#include <optional>

#include "engine/device/StoreBilling.h"
#include "payment/StorePayment.h"

// The payment object of the phone's store. Every purchase is opened at the game server and kept in
// the backup before the store charges; the receipt is kept and validated by the game server
// before the store consumes it; whatever stops in between is finished by a later restore.
class AndroidPayment : public StorePayment {
public:
    using StorePurchase = engine::StoreBilling::Purchase;

    AndroidPayment();
    ~AndroidPayment() override;

    void Init() override;
    void ProductBuy(const std::string& product, const std::string& payload, int num, bool consume) override;
    void ProductBuy(const std::string& product, const std::string& payload, int num, bool consume,
                    const std::string& start_url, engine::HttpForm post, StartPurchaseCb start_func) override;
    void RequestProductList(const std::vector<std::string>& productlist,
                            const std::vector<bool>& consume) override;
    void Restore(const std::vector<std::string>& productlist) override;
    std::string GetReceiptJson() const override;
    void Exe() override;
    void SetCallback() override;
    void DelCallback() override;
    void RefleshTransaction() override;

    static std::string ReceiptJson(const StorePurchase& purchase);
    // The price text as a number: every character but digits and "." dropped.
    static float PriceValue(const std::string& price);

private:
    int getProductIndex(const std::string& product_id) const;
    const StorePurchase* PenddingItem(const std::string& productid,
                                      const std::vector<StorePurchase>& purchases);
    void EndPurchase(PaymentResult result);
    void verifyReceptMove(const StorePurchase& purchase);
    void startcheckReceipt(const std::string& url);
    void startPurchaseSeq();
    void recieptSeq();
    void restoreExe();
    void RestoreRefresh();

    void OnInventory(const std::vector<StorePurchase>& owned,
                     const std::vector<engine::StoreBilling::ProductDetail>& details);
    void OnInventoryFailed(const std::string& error);
    void OnPurchaseSucceeded(const StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& error, int response);
    void OnConsumeSucceeded(const StorePurchase& purchase);
    void OnConsumeFailed(const std::string& error);

    std::vector<std::string> mProductTbl;
    std::vector<bool> mConsumeTbl;
    std::vector<StorePurchase> mPurchaseList;
    std::optional<StorePurchase> mStorePurchase;
    bool mIsBuyRestore = false;
    bool mIsBuySeq = false;
    int mState = 0;
    int mRestoreState = 0;
    int mRestoreIndex = 0;
    bool mRestoreConsumeEnd = false;
    std::string startUrl;
    engine::HttpForm startPost;
    StartPurchaseCb startFunc;
    std::unique_ptr<PaymentWWW> recieptWWW;
    engine::StoreBilling::Listener m_Listener;
};
