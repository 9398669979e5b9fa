#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "payment/PaymentInterface.h"

class RealStoreUI;
class RStoreBirthday;
class UICommonMessageWindow;
struct RealShopProduct;

// The real-money store: registers the store's product ids with the payment manager, and opens
// the store on a caller's request (the birthday gate, the product information, the restore of
// unfinished purchases with one dialog each, then the store screen). Exists once and survives
// scene changes. Without an instance On, Close and IsEnd only keep the caller's view of an open
// store, so a caller's wait still ends with its Close.
class RStoreMng : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(RStoreMng)
public:
    using UIAction = std::function<void(bool)>;
    enum class EStoreState : int {
        REGIST = 0,
        BIRTH_GET = 1,
        BIRTH_GETSTART = 2,
        BIRTH_GETWAIT = 3,
        STOREDATA_GETWAIT = 4,
        BIRTH_SET = 5,
        BIRTH_SETWAIT = 6,
        STOREUI_MAKE = 7,
        WAIT = 8,
        INTERRUPT = 9,
        RESTORE = 10,
        RESTORE_DRAW = 11,
        ERROR = 12,
    };

    std::string rstoreui = "Templates/Payment/RealStoreUI";
    std::string birthday = "Templates/Payment/RStoreBirthday";

    static RStoreMng* Instance() { return s_Instance.Get(); }

    // Opens the store under `parent` (none: the UI canvas); either action may be none.
    static void On(engine::GameObject* parent, UIAction uiaction, UIAction payact);
    // True once the store has ended: the screen has ended, the gate failed or was cancelled, or
    // the caller closed it.
    static bool IsEnd();
    static void Close();

    // Asks the game server for the product ids unless that request is already out; a reply with
    // ids registers them with the payment manager.
    static void GetProductIDList();
    // True while no product id request is out.
    static bool ChecKEnd_GetProductIDList() { return !Run().reqProductIDList; }
    static const std::vector<std::string>& GetProductList() { return Run().productList; }
    // Forgets an outstanding product id request that will not be answered here (its caller gave
    // up on it, or its failure led back to the title), so that the next GetProductIDList sends
    // again; a late reply to it is ignored.
    static void AbandonProductIDList();
    // Tests: a fresh run.
    static void ResetForTesting();

    // The caller's view of the store for the run, also while no manager exists.
    struct RunState {
        bool running = false;
        UIAction uiAction;
        bool reqProductIDList = false;
        std::vector<std::string> productList;
        // Ids that arrived while a restore or a purchase ran: registered once the store is idle.
        bool registPending = false;
        int indicatorOpen = 0;
    };

    // The full addresses of the purchase start and of the receipt validation.
    static std::string GetStartURL();
    static std::string GetReceiptURL();

    static void SetDebugMode(bool) {}
    static bool GetDebugBirthday();
    static void SetDebugBirthday(bool flg);

    // The simulated store's product records, from the game server's product information.
    static std::vector<SPaymentData> MakeLocalItems(const std::vector<RealShopProduct>& products);

    EStoreState State() const { return mState; }
    RealStoreUI* StoreUI() const { return mRStoreUI.Get(); }
    RStoreBirthday* Birthday() const { return mBirth.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void RegistPayment();
    void storeMake(engine::GameObject* parent, UIAction uiaction, UIAction payact);
    void storeClose();
    bool isEnd();
    void birthMake();
    void birthGet();
    // Says `key` and ends the store on its button: the opening cannot go on.
    void FailOpening(const char* key);
    void birthSet();
    void storeDataWait();
    void uiMake();
    void uiCloseCheck();
    void RestoreStart(EStoreState next);
    void RestoreWait();
    bool RestoreExe();
    void FinishRestore();
    void InterruptExe();
    bool CanRegister() const;
    UICommonMessageWindow* MsgWin();
    static void startIndicatorDelegate(PaymentInterface::IndicateType type);
    static void stopIndicatorDelegate(PaymentInterface::IndicateType type);

    static inline engine::Ref<RStoreMng> s_Instance;
    static RunState& Run();
    // Grows with every request, over resets too, so a reply to one from before a reset is ignored.
    static inline int s_ProductIDRequest = 0;

    engine::Ref<RealStoreUI> mRStoreUI;
    engine::Ref<engine::GameObject> mRStoreUIParent;
    bool m_HasParent = false;
    engine::Ref<engine::GameObject> mWindowUI;
    engine::Ref<RStoreBirthday> mBirth;
    EStoreState mState = EStoreState::WAIT;
    bool mIsEnd = false;
    int mRestoreState = 0;
    int mRestoreIndex = 0;
    EStoreState mRestoreNextState = EStoreState::WAIT;
    UIAction storeUIAction;
    UIAction paymentAction;
    bool mDebugBirthday = false;
    // The product information of this opening has arrived.
    bool m_StoreDataArrived = false;
    bool m_StoreDataRequested = false;
    bool m_InterruptSeen = false;
    bool m_DialogOpen = false;
    // Grows with every opening, so a reply of an earlier opening is ignored.
    int m_Opening = 0;
};
