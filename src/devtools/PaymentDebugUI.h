#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/io/HttpForm.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "payment/PaymentInterface.h"

// One purchase plate of the payment test screen: buys its product through the purchase flow with
// the server's start step.
class PaymentDebugBtn : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(PaymentDebugBtn)
public:
    static constexpr int kTestUserID = 123456789;

    SPaymentData m_PaymentData;
    SProductDat m_ProductData;
    std::function<void(const SPaymentData&, int)> m_CallBackBtnOn;
    engine::Ref<engine::Text> m_BtnText;
    int m_State = 0;
    engine::HttpForm m_Post;
    std::string transactionID;
    std::string start_url;

    void BtnOn();
    PaymentInterface::StartResult StartPurchaseCallBack(const std::string& json);
    // The plate's label: the item's name, or the name of its debug code.
    std::string Caption() const;

protected:
    void Start() override;
};

// The payment test screen: test products registered with the payment manager, one plate per
// product the store answers, purchases, restores and the payment object's debug log.
class PaymentDebugUI : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(PaymentDebugUI)
public:
    static constexpr int kIdle = 0;
    static constexpr int kWaitList = 1;
    static constexpr int kWaitBuy = 10;

    // The screen over the current scene, with its buttons bound.
    static PaymentDebugUI* Open();

    engine::Ref<engine::GameObject> TextField;
    engine::Ref<engine::GameObject> ItemParent;
    int m_State = kIdle;
    engine::HttpForm m_Post;
    std::string ReceiptURL;
    std::vector<SProductDat> ProductList;
    std::vector<SProductDat> ProductList_Debug;

    PaymentDebugUI();

    void Product();
    void Restore();
    void DebugMode();
    void DeleteBackUp();
    void GetTransactionList();
    void TransactionFinish() {}
    void JumpDebugMode();
    void BuyCallBack(const SPaymentData& data, int index);
    void ProductListUpdate() { UpdateList(ProductList); }
    void DebugProductListUpdate() { UpdateList(ProductList_Debug); }
    static void StartIndicatorDelegate(PaymentInterface::IndicateType type);
    static void StopIndicatorDelegate(PaymentInterface::IndicateType type);
    void LogUpdate();

    std::vector<PaymentDebugBtn*> Plates() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateList(const std::vector<SProductDat>& list);
    // The product list the plates are made from: the one registered last.
    const std::vector<SProductDat>* m_Registered = nullptr;
    static inline int s_IndicatorOpen = 0;
};

// The window of the payment manager's debug switches.
class PaymentDebugMode : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(PaymentDebugMode)
public:
    static const std::vector<std::string> DropText;

    // The window under `parent`, its controls named as the handlers expect.
    static PaymentDebugMode* Make(engine::Transform* parent);

    void AllDebugBtn();
    void StartDebugBtn();
    void StartValueChanged(int result);
    void ResultDebugBtn();
    void ResultValueChanged(int result);
    void PostDebugBtn();
    void PostValueChanged(int result);
    void RecieptDeleteValueChanged();
    void AllRecieptDeleteDebugBtn();
    void AllRefleshTransactionDebugBtn();
    void DebugModeEnd();
    void UpdateText();

    engine::Ref<engine::Button> AllDebugFlgBtn, StartDebugFlgBtn, ResultDebugFlgBtn, PostDebugFlgBtn,
        AllRecieptDeleteBtn;
    engine::Ref<engine::Dropdown> StartDebugDropdown, ResultDebugDropdown, PostDebugDropdown;
    engine::Ref<engine::GameObject> AllDebugTextObj;
    engine::Ref<engine::Toggle> RecieptDebugDeleteToggle;

protected:
    void Start() override;
};

// The real-money store's debug component: no fields, no behaviour.
class RStoreDebug : public engine::Behaviour {
    ENGINE_COMPONENT(RStoreDebug)
public:
    RStoreDebug() = default;
    RStoreDebug(const RStoreDebug&) = default;
};
