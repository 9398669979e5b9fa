/*
 * Holds what the payment implementations share: starting a purchase at the game server, turning
 * answers into results, driving the indicator and keeping a short debug log. startPurchase sends
 * the request, and the owner then polls startPurchaseExe until it returns true and reads
 * mStartResultCode. The start callback judges the answer and passes on the transaction id, which
 * later names the purchase in the backup. Results go through SetPayResult, so that each change is
 * logged.
 */
#include "payment/PaymentInterface.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "frame/Debug.h"
#include "payment/PaymentManager.h"

std::string SPaymentData::ToString() const {
    return "productid : " + productid + "\nconsume : " + (consume ? "True" : "False") +
           "\nordernum : " + std::to_string(ordernum) + "\nitemname : " + itemname +
           "\ndescription : " + description + "\nprice : " + price +
           "\nprice_value : " + std::to_string(price_value) + "\n";
}

PaymentInterface::PaymentInterface() = default;

// The table is indexed by the enum's value, so its order and the bound 11 must change together
// with PaymentResult.
const char* PaymentInterface::Name(PaymentResult result) {
    static const char* const names[] = {"NONE",      "SUCCESS", "FAILED",  "CANCEL",  "DEFERRED", "LIMIT",
                                        "DIFFICULT", "ERROR",   "TIMEOUT", "RESTORE", "WAIT"};
    const int i = static_cast<int>(result);
    return i >= 0 && i < 11 ? names[i] : "?";
}

const char* PaymentInterface::Name(StartResult result) {
    static const char* const names[] = {"NONE", "SUCCESS", "URLERROR", "ERROR", "TIMEOUT", "LIMIT"};
    const int i = static_cast<int>(result);
    return i >= 0 && i < 6 ? names[i] : "?";
}

// An unlisted code comes back as its digits: 11003 gives NOT_SAVE_START, 12345 gives "12345".
std::string PaymentInterface::CodeName(int code) {
    static const std::pair<int, const char*> names[] = {{0, "NO_ERROR"},
                                                        {11001, "NOT_GAME_ID"},
                                                        {11002, "NOT_PRODUCT_ID"},
                                                        {11003, "NOT_SAVE_START"},
                                                        {11004, "NOT_PAYMENT_LIMIT"},
                                                        {20001, "NOT_TID"},
                                                        {20002, "NOT_MATCH_PRODUCTID"},
                                                        {20003, "NOT_BUNDLEID_RECEIPT"},
                                                        {20004, "NOT_PRODUCTID_RECEIPT"},
                                                        {21000, "CANNOT_READ_JSON"},
                                                        {21002, "INVALID_RECEIPT"},
                                                        {21003, "UNABLE_AUTHENTICATE"},
                                                        {21004, "NOT_MATCH_KEY"},
                                                        {21005, "SERVER_ISNOT_AVAILABLE"},
                                                        {21006, "SUBSCRIPTION_EXPIRED"},
                                                        {21007, "RECEIPT_FOR_TEST"},
                                                        {21008, "RECEIPT_FOR_PRODUCTION"},
                                                        {22000, "FAILED_TO_VERIFY"},
                                                        {22001, "IN_VERIFICATION"}};
    for (auto [value, name] : names)
        if (value == code) return name;
    return std::to_string(code);
}

void PaymentInterface::startIndicator(IndicateType type) {
    if (!mStartIndicator) return;
    // Remembered so that stopIndicator can be called with NONE and still stop the type started
    // last.
    mIndicateType = type;
    mStartIndicator(type);
}

void PaymentInterface::stopIndicator(IndicateType type) {
    if (!mStopIndicator) return;
    mStopIndicator(type == IndicateType::NONE ? mIndicateType : type);
}

// Prepares the start request and returns at once; the answer is collected by startPurchaseExe. A
// null start_func falls back to startPurchaseCallBack.
void PaymentInterface::startPurchase(const std::string& url, engine::HttpForm post,
                                     StartPurchaseCb start_func) {
#if VANDREL_DEBUG_GUI
    if (m_Debug.receiptDelete) mBackUp.DeleteBackUp();
#endif
    mStartPurchase = std::move(start_func);
    if (!mStartPurchase)
        mStartPurchase = [this](const std::string& json) { return startPurchaseCallBack(json); };
    // The backup has to be readable and writable before the server opens a purchase, otherwise an
    // opened one could not be recorded. On failure no request is sent, and state 2 makes the next
    // poll report the end.
    if (!mBackUp.SaveVerify()) {
        SetPayResult(PaymentResult::FAILED);
        mResultCode = NOT_SAVE_START;
        mStartState = 2;
        return;
    }
#if VANDREL_DEBUG_GUI
    postDebugCode(EDebugPostTiming::START_PURCHASE, post);
#endif
    DebugLog("Start url : " + url);
#if VANDREL_DEBUG_GUI
    if (m_Debug.start) {
        // State 101 stands in for the request, and the next poll takes the result from the debug
        // settings.
        mStartState = 101;
        return;
    }
#endif
    startWWW = std::make_unique<PaymentWWW>(url, std::move(post));
    mStartState = 1;
}

#if VANDREL_DEBUG_GUI
void PaymentInterface::postDebugCode(EDebugPostTiming timing, engine::HttpForm& post) {
    if (!m_Debug.post) return;
    // Codes up to NOT_SAVE_START belong to the purchase start and higher ones to the receipt
    // validation. A code that doesn't fit the current form stays armed for the other one.
    const bool startCode = m_Debug.postCode <= NOT_SAVE_START;
    if (startCode != (timing == EDebugPostTiming::START_PURCHASE)) return;
    DebugLog("Debug Post : " + CodeName(m_Debug.postCode));
    post.AddField("Debug", static_cast<std::int64_t>(m_Debug.postCode));
    // Used once, so the next request goes out without the debug code.
    m_Debug.post = false;
}
#endif

// Returns true once the start has ended, whether well or badly. In the idle state it returns
// false, so polling without startPurchase would never end.
bool PaymentInterface::startPurchaseExe() {
    switch (mStartState) {
#if VANDREL_DEBUG_GUI
        case 101:
            mStartResultCode = m_Debug.startCode;
            mStartState = 0;
            return true;
#endif
        // Leaves both the state and mStartResultCode untouched. The caller has to check for the
        // failed backup before reading the result, which may still be that of an earlier purchase,
        // and has to reset the state.
        case 2:
            return true;
        case 1:
            return startRoutine();
        default:
            return false;
    }
}

// Polls the request once and returns false while it is running. When it has ended, the outcome
// goes to mStartResultCode and the request is released.
bool PaymentInterface::startRoutine() {
    if (!startWWW) return false;
    startWWW->Update();
    if (!startWWW->IsEnd()) return false;
    // Cleared first, so that a transport error or a timeout doesn't show the code of an earlier
    // answer.
    mResultCode = 0;
    mStartState = 0;
    StartResult result;
    if (startWWW->IsError()) {
        DebugLog(startWWW->Error());
        result = StartResult::URLERROR;
    } else if (startWWW->IsTimeOut()) {
        result = StartResult::TIMEOUT;
    } else {
        const std::string text = startWWW->GetText();
        DebugLog(text);
        // With exceptions turned off, text that isn't JSON gives a discarded value instead of
        // throwing.
        auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded()) {
            result = StartResult::ERROR;
        } else if (!json.is_object() || !json.contains("result") || !json["result"].is_number_integer()) {
            // An answer without an integer result is no answer to act on.
            result = StartResult::ERROR;
        } else {
            mResultCode = json["result"].get<int>();
            mStartPurchaseJson = text;
            // The callback has the final say. With the default one, {"result":0,"tid":"T7"} gives
            // SUCCESS and hands T7 to PaymentManager, while {"result":0} alone gives ERROR.
            result = mStartPurchase(text);
        }
    }
    startWWW.reset();
    mStartResultCode = result;
    return true;
}

// Parses the text itself and so doesn't depend on the checks in startRoutine: a discarded parse is
// no object and gives ERROR. setTid may be empty, and it is called only when the answer is a
// success.
PaymentInterface::StartResult PaymentInterface::ReadStartAnswer(
    const std::string& json, const std::function<void(std::string)>& setTid) {
    auto answer = nlohmann::json::parse(json, nullptr, false);
    if (!answer.is_object() || !answer.contains("result") || !answer["result"].is_number_integer())
        return StartResult::ERROR;
    const auto result = answer["result"].get<std::int64_t>();
    if (result == 0) {
        // Without the server's transaction id nothing later could name the purchase.
        auto tid = answer.find("tid");
        if (tid == answer.end() || !tid->is_string() || tid->get<std::string>().empty())
            return StartResult::ERROR;
        if (setTid) setTid(tid->get<std::string>());
        return StartResult::SUCCESS;
    }
    // Only the payment limit is told apart, so that startResultError can report it as LIMIT; other
    // non-zero codes become ERROR.
    return result == NOT_PAYMENT_LIMIT ? StartResult::LIMIT : StartResult::ERROR;
}

PaymentInterface::StartResult PaymentInterface::startPurchaseCallBack(const std::string& json) {
    return ReadStartAnswer(json, [](std::string tid) { PaymentManager::SetTransactionID(std::move(tid)); });
}

// Meant for failures only: SUCCESS falls into the default and gives NONE, so callers test for it
// first.
PaymentInterface::PaymentResult PaymentInterface::startResultError(StartResult result) {
    switch (result) {
        case StartResult::URLERROR:
        case StartResult::ERROR:
            return PaymentResult::ERROR;
        case StartResult::TIMEOUT:
            return PaymentResult::TIMEOUT;
        case StartResult::LIMIT:
            return PaymentResult::LIMIT;
        default:
            return PaymentResult::NONE;
    }
}

// Keeps the raw code in mResultCode, because the returned FAILED no longer tells which code it
// was.
PaymentInterface::PaymentResult PaymentInterface::statusCodeProc(int result) {
    DebugLog("Status Code : " + CodeName(result));
    mResultCode = result;
    return result == 0 ? PaymentResult::SUCCESS : PaymentResult::FAILED;
}

void PaymentInterface::SetPayResult(PaymentResult code) {
    Debug::Log(std::string("SetPayResult : ") + Name(code));
#if VANDREL_DEBUG_GUI
    if (m_Debug.receiptDelete) mBackUp.DeleteBackUp();
#endif
    mPayRes = code;
}

// NORMAL resets the state from anywhere. DIFFICULT on its own changes nothing; after DOUBT it
// moves the flag on and turns the payment result into DIFFICULT, replacing a FAILED set just
// before. Once the flag has left DOUBT for DIFFICULT, only NORMAL changes it.
void PaymentInterface::SetBackupError(BackUpErrorCode code) {
    if (code == BackUpErrorCode::NORMAL) {
        mBackUPErrorFlg = BackUpErrorCode::NORMAL;
        return;
    }
    // A receipt that could not be kept makes the purchase doubtful; a failed validation of a
    // doubtful purchase is reported as difficult (it may have been charged).
    if (mBackUPErrorFlg == BackUpErrorCode::NORMAL && code == BackUpErrorCode::DOUBT) {
        mBackUPErrorFlg = BackUpErrorCode::DOUBT;
        return;
    }
    if (mBackUPErrorFlg == BackUpErrorCode::DOUBT) {
        mBackUPErrorFlg = code;
        if (code == BackUpErrorCode::DIFFICULT) SetPayResult(PaymentResult::DIFFICULT);
    }
}

bool PaymentInterface::UnfinishedTransaction() {
    const int num = mBackUp.GetBackUpNum();
    // ToString(true) reloads the backup from the store, and it does so even with the debug log
    // off, since the argument is built before DebugLog checks its switch.
    DebugLog(mBackUp.ToString(true));
    return num > 0;
}

void PaymentInterface::DebugLog(const std::string& log) {
    if (!mDebugLog) return;
    // When the table is full, the lines move down by one and the oldest is lost. With room for
    // three, a, b, c followed by d becomes b, c, d. The index never passes kDebugLogNum.
    if (mDebugLogIdx >= kDebugLogNum) {
        for (int i = 1; i < kDebugLogNum; ++i) mDebugLogTbl[i - 1] = std::move(mDebugLogTbl[i]);
        mDebugLogIdx = kDebugLogNum - 1;
    }
    mDebugLogTbl[mDebugLogIdx++] = log;
    Debug::Log(log);
    // Rebuilt from the table on each call, so that lines pushed out of it vanish from the text as
    // well.
    mLogText.clear();
    for (int i = 0; i < mDebugLogIdx; ++i) mLogText += mDebugLogTbl[i] + "\n";
}

// Does nothing while the debug log is off, so lines collected earlier stay.
void PaymentInterface::DebugLogClr() {
    if (!mDebugLog) return;
    for (auto& line : mDebugLogTbl) line.clear();
    mDebugLogIdx = 0;
    mLogText.clear();
}
