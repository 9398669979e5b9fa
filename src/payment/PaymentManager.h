/*
 * Declares the component through which game code buys, lists and restores products without knowing
 * which store is behind it. Static calls find the live instance and pass the request to its
 * platform object, and callers then poll the matching end and result functions. Products have to
 * be registered before a list request, a restore or a purchase, because those read the ids or
 * consume flags kept here. The lifecycle methods create the platform object, step it each frame
 * and detach its callbacks.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "payment/PaymentInterface.h"

// The single entry point of the in-app purchase machinery: owns the one platform payment object,
// keeps the registered products and forwards the store's requests, driving the platform's step
// each frame. Without an instance the static calls answer neutral values (IsBuyEnd answers true,
// so that a wait for a purchase ends).
class PaymentManager : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(PaymentManager)
public:
    using GetPayload = std::function<std::string()>;
    using PaymentResult = PaymentInterface::PaymentResult;

    static PaymentManager* Instance() { return s_Instance.Get(); }
    // Lends the pointer; the manager keeps ownership, and it is null until Init has run.
    PaymentInterface* Platform() { return mPayment.get(); }

    static void SetProductList(std::vector<SProductDat> productlist);
    static SProductDat GetProductDat(int index);
    static void UpdateProduct(int index, SProductDat dat);
    // Position in the registered list, or -1 for an unknown id; the same index fits GetProductDat
    // and UpdateProduct.
    int GetProductIndex(const std::string& productid) const;
    bool IsConsume(const std::string& productid) const;
    static bool IsProductIDMulti(const std::vector<std::string>& list, const std::string& productid);

    static void ProductBuy(const std::string& product, int num, const std::string& start_url,
                           engine::HttpForm post, PaymentInterface::StartPurchaseCb start_func);
    static void ProductBuy(const std::string& product, int num);
    std::string MakePayload() const;
    static void SetPayload(GetPayload payload);
    static void SetTransactionID(std::string trsid);
    static bool IsBuyEnd();
    // Read it once IsBuyEnd is true; NONE is also the answer when there is no platform object.
    static PaymentResult GetPaymentResult();
    static int ResultCode();
    static bool ChargedAwaitingCredit();
    static PaymentInterface::ENetErrorCode GetNetErrorCode();
    static bool Interrupt();
    static bool IsPayment();

    static void RequestProductList();
    static bool IsProductListEnd();
    static bool ProductListSuccess();
    static int GetItemListNum();
    static SPaymentData GetItemDat(const std::string& productId);
    static void Restore();
    static void RestoreCallBack(PaymentInterface::RestoreDelegate func);
    static bool IsRestoreEnd();
    static bool RestoreSuccess();
    static std::optional<std::vector<SPaymentData>> GetRestoreList();
    static void ClearRestoreList();
    static bool UnfinishedTransaction();

    static void SetStartIndicator(PaymentInterface::IndicatorDelegate func);
    static void SetStopIndicator(PaymentInterface::IndicatorDelegate func);
    static void SetReceiptURL(const std::string& url);
    static void SetLocalItem(const std::vector<SPaymentData>& itemlist);
    static void SetDebugLog(const std::string& log);
    static std::string GetDebugLog();

    // The debug switches of the payment test screens: they change nothing and keep their fixed
    // answers, so the platform's debug paths stay off.
    static void DebugMode(bool) {}
    static void SetStartDebugMode(bool) {}
    static void SetStartDebugCode(int) {}
    static void SetResultDebugMode(bool) {}
    static void SetResultDebugCode(int) {}
    static void PostDebugMode(bool) {}
    static void SetPostDebugCode(int) {}
    static void ReceiptDebugDelete(bool) {}
    // Leaves the backup untouched; the call that wipes it is DeleteBackUp on the platform object.
    static void DeleteBackUp() {}
    static void DebugRefleshTransaction() {}
    static bool GetDebugMode() { return false; }
    static bool GetStartDebugMode() { return false; }
    static bool GetResultDebugMode() { return false; }
    static bool GetPostDebugMode() { return false; }
    static bool GetReceiptDebugDelete() { return false; }
    static int GetStartDebugCode() { return 1; }
    static int GetResultDebugCode() { return 1; }
    static int GetPostDebugCode() { return 0; }

    // Tests: the product ids as registered.
    const std::vector<std::string>& ProductIds() const { return productlist; }

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static PaymentInterface* Pay();
    void Init();
    void ProductListDiv();
    void Buy(const std::string& productid, int num);
    void Buy(const std::string& productid, int num, const std::string& start_url, engine::HttpForm post,
             PaymentInterface::StartPurchaseCb start_func);

    // Set in Awake and cleared in OnDestroy by the same object, so it does not point at a
    // duplicate that is being removed.
    static inline engine::Ref<PaymentManager> s_Instance;

    // The registration itself; productlist and consumeflg are derived from it by ProductListDiv
    // and should not be changed on their own.
    std::vector<SProductDat> mProductList;
    std::vector<std::string> productlist;
    std::vector<bool> consumeflg;
    // When empty, MakePayload falls back to the fixed key.
    GetPayload GetPayloadCallback;
    // Created once in Init as either the simulated or the Android store, and freed together with
    // the manager.
    std::unique_ptr<PaymentInterface> mPayment;
};
