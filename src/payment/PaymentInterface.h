#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/HttpForm.h"
#include "payment/PaymentBackUp.h"
#include "payment/PaymentWWW.h"

// One sellable product as the store describes it.
struct SPaymentData {
    std::string productid;
    bool consume = false;
    int ordernum = 0;
    std::string itemname;
    std::string description;
    std::string price;
    float price_value = 0.0f;

    std::string ToString() const;
};

// One product id registered with the payment manager.
struct SProductDat {
    std::string productid;
    bool consume = false;
    int debugcode = 0;
};

// The base of the platform payment objects: what every store shares (receipt URL, result codes,
// the purchase's transaction id, the unfinished-purchase backup, busy-indicator callbacks, the
// debug log) and the first server step of a purchase, the start request.
class PaymentInterface {
public:
    enum class PaymentResult : int {
        NONE = 0,
        SUCCESS = 1,
        FAILED = 2,
        CANCEL = 3,
        DEFERRED = 4,
        LIMIT = 5,
        DIFFICULT = 6,
        ERROR = 7,
        TIMEOUT = 8,
        RESTORE = 9,
        WAIT = 10,
    };
    enum class StartResult : int { NONE = 0, SUCCESS = 1, URLERROR = 2, ERROR = 3, TIMEOUT = 4, LIMIT = 5 };
    enum class BackUpErrorCode : int { NORMAL = 0, DOUBT = 1, DIFFICULT = 2 };
    enum class IndicateType : int { NONE = 0, PRODUCT_LIST = 1, PAYMENT = 2, RECEIPT = 3, RESTORE = 4 };
    enum class ENetErrorCode : int {
        ERROR_NONE = 0,
        ERROR_400 = 1,
        ERROR_403 = 2,
        ERROR_404 = 3,
        ERROR_408 = 4,
        ERROR_500 = 5,
        ERROR_503 = 6,
        ERROR_OTHER = 7,
    };
    enum class PlatformID : int { PC = 0, IOS = 1, ANDROID = 2 };
    // Where a debug post code may ride: the start request or one of the receipt validations.
    enum class EDebugPostTiming : int {
        START_PURCHASE = 0,
        COmRECEIPT = 1,
        iOS_RECEIPT = 2,
        ANDROID_RECEIPT = 3
    };
    // The server's result codes of the start and validation answers.
    enum ErrorCode : int {
        NO_ERROR = 0,
        NOT_GAME_ID = 11001,
        NOT_PRODUCT_ID = 11002,
        NOT_SAVE_START = 11003,
        NOT_PAYMENT_LIMIT = 11004,
        NOT_TID = 20001,
        NOT_MATCH_PRODUCTID = 20002,
        NOT_BUNDLEID_RECEIPT = 20003,
        NOT_PRODUCTID_RECEIPT = 20004,
        CANNOT_READ_JSON = 21000,
        INVALID_RECEIPT = 21002,
        UNABLE_AUTHENTICATE = 21003,
        NOT_MATCH_KEY = 21004,
        SERVER_ISNOT_AVAILABLE = 21005,
        SUBSCRIPTION_EXPIRED = 21006,
        RECEIPT_FOR_TEST = 21007,
        RECEIPT_FOR_PRODUCTION = 21008,
        FAILED_TO_VERIFY = 22000,
        IN_VERIFICATION = 22001,
    };

    using StartPurchaseCb = std::function<StartResult(const std::string& json)>;
    using RestoreDelegate = std::function<void(const SPaymentData&)>;
    using IndicatorDelegate = std::function<void(IndicateType)>;

    static constexpr int kDebugLogNum = 40;

    PaymentInterface();
    virtual ~PaymentInterface() = default;
    PaymentInterface(const PaymentInterface&) = delete;
    PaymentInterface& operator=(const PaymentInterface&) = delete;

    virtual void Init() {}
    virtual bool IsPayment() const { return false; }
    virtual bool IsProductList() const { return false; }
    virtual void ProductBuy(const std::string&, const std::string&, int, bool) {}
    virtual void ProductBuy(const std::string&, const std::string&, int, bool, const std::string&,
                            engine::HttpForm, StartPurchaseCb) {}
    virtual void RequestProductList(const std::vector<std::string>&, const std::vector<bool>&) {}
    virtual bool IsProductListEnd() const { return false; }
    virtual bool ProductListSuccess() const { return true; }
    virtual void Restore(const std::vector<std::string>&) {}
    virtual bool IsRestore() const { return false; }
    virtual bool IsRestoreEnd() const { return false; }
    virtual bool RestoreSuccess() const { return true; }
    virtual bool IsBuyEnd() const { return false; }
    virtual PaymentResult GetPaymentResult() const { return PaymentResult::NONE; }
    virtual int GetItemListNum() const { return 0; }
    virtual SPaymentData GetItemDat(const std::string&) const { return {}; }
    virtual std::string GetReceiptJson() const { return {}; }
    virtual bool UnfinishedTransaction();
    virtual void Exe() {}
    virtual void SetCallback() {}
    virtual void DelCallback() {}
    virtual void RefleshTransaction() {}
    virtual void SetLocalItem(const std::vector<SPaymentData>&) {}

    void RestoreCallBack(RestoreDelegate func) { mRestoreDelegate = std::move(func); }
    const std::optional<std::vector<SPaymentData>>& GetRestoreList() const { return mRestoreList; }
    void ClearRestoreList() {
        if (mRestoreList) mRestoreList->clear();
    }
    void SetStartIndicator(IndicatorDelegate func) { mStartIndicator = std::move(func); }
    void SetStopIndicator(IndicatorDelegate func) { mStopIndicator = std::move(func); }

    void DebugLog(const std::string& log);
    void DebugLogOn() { mDebugLog = true; }
    bool IsDebugLog() const { return mDebugLog; }
    void DebugLogClr();
    const std::string& GetLog() const { return mLogText; }
    void DeleteBackUp() { mBackUp.DeleteBackUp(); }

    const std::string& ReceiptURL() const { return mReceiptURL; }
    void SetReceiptURL(std::string url) { mReceiptURL = std::move(url); }
    const std::string& ReceiptResult() const { return mReceiptResult; }
    const std::string& TransactionID() const { return mTransactionID; }
    void SetTransactionID(std::string id) { mTransactionID = std::move(id); }
    int ResultCode() const { return mResultCode; }
    // The store charged the purchase that just ended and no validation answer refused it: it
    // stays owned and kept, so the restore of a later opening credits it.
    bool ChargedAwaitingCredit() const {
        return m_Charged && mResultCode == 0 && mPayRes != PaymentResult::SUCCESS;
    }
    StartResult StartResultCode() const { return mStartResultCode; }
    const std::string& StartResultJson() const { return mStartPurchaseJson; }
    bool IntrFlg() const { return mInterFlg; }
    void SetIntrFlg(bool flg) { mInterFlg = flg; }
    ENetErrorCode NetErrorCode() const { return netErrorCode; }
    // A form kept for callers; no purchase step reads it.
    const engine::HttpForm& Post() const { return mForm; }
    void SetPost(engine::HttpForm form) { mForm = std::move(form); }
    BackUpErrorCode BackupError() const { return mBackUPErrorFlg; }
    PaymentBackUp& BackUp() { return mBackUp; }

    static const char* Name(PaymentResult result);
    static const char* Name(StartResult result);
    // The code's member name, or its number.
    static std::string CodeName(int code);

    // The start answer's reader used when the caller gives none: "result" 0 with a text "tid"
    // sets the transaction id through `setTid`.
    static StartResult ReadStartAnswer(const std::string& json,
                                       const std::function<void(std::string)>& setTid);

#if VANDREL_DEBUG_GUI
    // Switches of the development build's payment test screens; a release build has none, so
    // there every purchase takes its real road.
    struct DebugSwitches {
        bool debugMode = false;
        // Send postCode once in the field "Debug".
        bool post = false;
        int postCode = 0;
        // Answer the start step with startCode without sending it.
        bool start = false;
        StartResult startCode = StartResult::NONE;
        // End a purchase after its start with resultCode.
        bool result = false;
        PaymentResult resultCode = PaymentResult::NONE;
        // Wipe the backup at every start and every result.
        bool receiptDelete = false;
    };
    DebugSwitches& DebugSwitch() {
        return m_Debug;
    }

    // With the debug post switch on, adds the code as the field "Debug" to the request of a
    // timing it belongs to (start codes up to 11003, receipt codes from 11004), once.
    void postDebugCode(EDebugPostTiming timing, engine::HttpForm& post);
#endif

protected:
    void startIndicator(IndicateType type);
    void stopIndicator(IndicateType type = IndicateType::NONE);
    void startPurchase(const std::string& url, engine::HttpForm post, StartPurchaseCb start_func);
    bool startPurchaseExe();
    bool startRoutine();
    StartResult startPurchaseCallBack(const std::string& json);
    static PaymentResult startResultError(StartResult result);
    PaymentResult statusCodeProc(int result);
    void SetPayResult(PaymentResult code);
    void SetBackupError(BackUpErrorCode code);
    bool StartFailedOnBackup() const {
        return mStartState == 2;
    }

    std::string mReceiptURL;
    std::string mReceiptResult;
    int mResultCode = 0;
    PaymentResult mPayRes = PaymentResult::NONE;
    std::unique_ptr<PaymentWWW> startWWW;
    StartResult mStartResultCode = StartResult::NONE;
    std::string mStartPurchaseJson;
    int mStartState = 0;
    std::string mTransactionID;
    PaymentBackUp mBackUp;
    BackUpErrorCode mBackUPErrorFlg = BackUpErrorCode::NORMAL;
    StartPurchaseCb mStartPurchase;
    RestoreDelegate mRestoreDelegate;
    IndicatorDelegate mStartIndicator, mStopIndicator;
    IndicateType mIndicateType = IndicateType::NONE;
    bool mInterFlg = false;
    bool m_Charged = false;  // the store took the money for the purchase now running
    std::optional<std::vector<SPaymentData>> mRestoreList;
    ENetErrorCode netErrorCode = ENetErrorCode::ERROR_NONE;
    engine::HttpForm mForm;
#if VANDREL_DEBUG_GUI
    DebugSwitches m_Debug;
#endif

private:
    bool mDebugLog = false;
    std::array<std::string, kDebugLogNum> mDebugLogTbl;
    int mDebugLogIdx = 0;
    std::string mLogText;
};
