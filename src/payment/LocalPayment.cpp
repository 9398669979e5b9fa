/*
 * Simulates a store as four small state machines for the product list, the purchase, the receipt
 * validation and the restore, and Exe advances each by at most one step per call. The public calls
 * only set up state and return, so nothing finishes unless Exe keeps being called. A purchase asks
 * the server to start, waits, backs up its receipt and has it validated. A restore sends each
 * backed-up entry through the same validation, and mRestoreNow tells FinishValidation which of the
 * two is waiting. An entry leaves the backup here only after a successful validation.
 */
#include "payment/LocalPayment.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "net/NetworkMgr.h"
#include "payment/PaymentForms.h"

void LocalPayment::Init() {
    // Init switches the server test on, so SetServerTestFlg(false) has an effect only when called
    // after it.
    mServerTestFlg = true;
    mIsPayment = true;
    mIsProductList = mIsProductListEnd = mIsRestoreEnd = mIsEnd = false;
    mRestoreNow = false;
    mPayRes = PaymentResult::NONE;
    mReceiptState = 0;
    mRestoreState = 0;
}

void LocalPayment::RequestProductList(const std::vector<std::string>& productlist, const std::vector<bool>&) {
    DebugLog("ProductList start...");
    mIsProductListEnd = false;
    mIsProductList = false;
    mProductList = productlist;
    mProductSeq = 1;
    mProductTim = 0.0f;
    startIndicator(IndicateType::PRODUCT_LIST);
}

void LocalPayment::BeginPurchase(const char* first, const std::string& product, int num, bool consume,
                                 int seq) {
    DebugLog(first);
    DebugLog("Item : " + product);
    DebugLog("Num : " + std::to_string(num));
    SetPayResult(PaymentResult::WAIT);
    mBuySeq = seq;
    mIsEnd = false;
    mNowItem = PaymentItem(product);
    mNowItem.consume = consume;
    mNowItem.ordernum = num;
    startIndicator(IndicateType::PAYMENT);
}

// Enters at step 10, so no start request goes to the server and mTransactionID stays as it was.
void LocalPayment::ProductBuy(const std::string& product, const std::string&, int num, bool consume) {
    BeginPurchase("Purchase...", product, num, consume, 10);
}

// Enters at step 1, which waits for the server's answer to startPurchase. With the server test off
// no request is made, and step 1 goes straight on to step 10.
void LocalPayment::ProductBuy(const std::string& product, const std::string&, int num, bool consume,
                              const std::string& start_url, engine::HttpForm post,
                              StartPurchaseCb start_func) {
    BeginPurchase("Start Purchase...", product, num, consume, 1);
    if (mServerTestFlg) startPurchase(start_url, std::move(post), std::move(start_func));
}

// Ends a purchase that never reaches validation. Step 0 is the idle case of ProductBuySeq, which
// also zeroes mBuyTim for the next purchase.
void LocalPayment::EndPurchase(PaymentResult result) {
    SetPayResult(result);
    stopIndicator();
    mIsEnd = true;
    mBuySeq = 0;
}

// The product list is only checked for being empty. Otherwise every backed-up entry is validated
// again, whatever its product, one after the other in RestoreSeq.
void LocalPayment::Restore(const std::vector<std::string>& productlist) {
    if (productlist.empty()) {
        DebugLog("No ProductList");
        mIsRestoreEnd = true;
        return;
    }
    DebugLog("Restore start...");
    if (mBackUp.GetBackUpNum() > 0) {
        mRestoreList.emplace();
        mRestoreConsumeEnd = false;
        mRestoreNow = true;
        mIsRestoreEnd = false;
        mRestoreState = 1;
        mRestoreIndex = 0;
        startIndicator(IndicateType::RESTORE);
    } else {
        DebugLog(" No Restore Item ");
        mIsRestoreEnd = true;
    }
}

// RestoreSeq runs before ReceiptSeq, so it sees a finished server validation on the following
// call. ProductBuySeq also runs before ReceiptSeq, so a request it creates is polled in the same
// call.
void LocalPayment::Exe() {
    RestoreSeq();
    ProductListSeq();
    ProductBuySeq();
    ReceiptSeq();
}

void LocalPayment::ProductListSeq() {
    if (mProductSeq == 1) {
        mProductTim += NetworkMgr::GetDeltaTime();
        if (mProductTim >= 1.0f) mProductSeq = 2;
        return;
    }
    if (mProductSeq == 2) {
        mItemData.clear();
        // An id without a local record still adds a default record, which keeps mItemData in the
        // order and length of the request. Asking for A and X with only A known gives two records,
        // the second a default one.
        for (const std::string& id : mProductList) {
            SPaymentData record;
            for (const SPaymentData& d : LocalItem)
                if (d.productid == id) {
                    record = d;
                    break;
                }
            mItemData.push_back(record);
        }
        mIsProductListEnd = true;
        mIsProductList = true;
        mProductSeq = 0;
        stopIndicator();
    }
    mProductTim = 0.0f;
}

void LocalPayment::ProductBuySeq() {
    switch (mBuySeq) {
        case 1: {
#if VANDREL_DEBUG_GUI
            const bool debugStart = m_Debug.start;
#else
            const bool debugStart = false;
#endif
            if (mServerTestFlg && !debugStart && !startPurchaseExe()) return;
            if (mServerTestFlg && !debugStart && StartFailedOnBackup()) {
                // A failed backup check leaves startPurchaseExe in state 2, which it reports as
                // done without leaving, so the state is cleared here.
                mStartState = 0;
                mResultCode = NOT_SAVE_START;
                EndPurchase(PaymentResult::FAILED);
                return;
            }
            StartResult result = mServerTestFlg ? mStartResultCode : StartResult::SUCCESS;
#if VANDREL_DEBUG_GUI
            if (debugStart) {
                result = m_Debug.startCode;
                // The debug start skips startPurchaseExe, the other place that would leave state
                // 101, so the state has to be cleared here.
                mStartState = 0;
            }
#endif
            if (result != StartResult::SUCCESS) {
                DebugLog(Name(result));
                EndPurchase(startResultError(result));
                return;
            }
            DebugLog("Purchase...");
            mBuySeq = 10;
            return;
        }
        case 10:
            mBuyTim += engine::Time::deltaTime();
            // Frames of 0.2 seconds give 0.2, 0.4 and 0.6, so the third call goes on.
            if (mBuyTim < 0.5f) return;
            // Without a validation URL the purchase ends here: no backup entry is written and no
            // request is sent.
            if (mReceiptURL.empty()) {
                DebugLog("No Reciept");
#if VANDREL_DEBUG_GUI
                if (m_Debug.result) {
                    EndPurchase(m_Debug.resultCode);
                    return;
                }
#endif
                DebugLog("SUCCESS");
                EndPurchase(PaymentResult::SUCCESS);
                return;
            }
            // The receipt is stored before validation begins, so that a crash in between leaves an
            // entry for Restore. SaveReceipt also refuses an empty transaction id and an exact
            // duplicate, and both end the purchase as FAILED.
            if (!mBackUp.SaveReceipt(mTransactionID, mNowItem.productid, GetReceiptJson())) {
                DebugLog("but backup error");
                EndPurchase(PaymentResult::FAILED);
                return;
            }
#if VANDREL_DEBUG_GUI
            // This forced result comes after the backup, so the saved entry stays in the list.
            if (m_Debug.result) {
                EndPurchase(m_Debug.resultCode);
                return;
            }
#endif
            startIndicator(IndicateType::RECEIPT);
            StartVerifyReceipt(mReceiptURL);
            mBuySeq = 11;
            return;
        // Only returns the purchase to idle. From here FinishValidation sets mIsEnd, not
        // EndPurchase.
        case 11:
            mBuySeq = 0;
            return;
        default:
            mBuyTim = 0.0f;
            return;
    }
}

void LocalPayment::StartVerifyReceipt(const std::string& url) {
    // With the server test off the validation succeeds and finishes inside this call, before the
    // caller runs its next line.
    if (!mServerTestFlg) {
        SetPayResult(PaymentResult::SUCCESS);
        mBackUp.Delete(mTransactionID);
        FinishValidation();
        return;
    }
    engine::HttpForm form;
    form.AddField("PlatformID", static_cast<std::int64_t>(PlatformID::PC));
    form.AddField("TID", mTransactionID);
    form.AddField("Data", "receipt");
    form.AddField("Option", "option");
    payment_forms::AddSessionFields(form);
#if VANDREL_DEBUG_GUI
    postDebugCode(EDebugPostTiming::COmRECEIPT, form);
#endif
    DebugLog(url);
    recieptWWW = std::make_unique<PaymentWWW>(url, std::move(form));
    mReceiptState = 10;
}

void LocalPayment::FinishValidation() {
    mIsEnd = true;
    // During a restore the end of one entry must not look like the end of a purchase, so mIsEnd
    // goes back to false, and the indicator stays until RestoreSeq has finished the list.
    if (mRestoreNow) {
        mRestoreConsumeEnd = true;
        mIsEnd = false;
    } else {
        stopIndicator();
    }
}

void LocalPayment::ReceiptSeq() {
    if (mReceiptState != 10 || !recieptWWW) return;
    recieptWWW->Update();
    if (!recieptWWW->IsEnd()) return;
    // After a transport error or a timeout the server's verdict is unknown, so the backup entry is
    // kept for a later restore.
    if (recieptWWW->IsError()) {
        DebugLog(recieptWWW->Error());
        SetPayResult(PaymentResult::DIFFICULT);
    } else if (recieptWWW->IsTimeOut()) {
        SetPayResult(PaymentResult::TIMEOUT);
    } else {
        // Provisional: each branch below sets the final result.
        SetPayResult(PaymentResult::SUCCESS);
        mReceiptResult = recieptWWW->GetText();
        auto json = nlohmann::json::parse(mReceiptResult, nullptr, false);
        if (json.is_discarded()) {
            SetPayResult(PaymentResult::DIFFICULT);
        } else if (!json.is_object() || !json.contains("result") || !json["result"].is_number_integer()) {
            SetBackupError(BackUpErrorCode::DIFFICULT);
            SetPayResult(PaymentResult::FAILED);
        } else {
            // An answer of {"result":0} gives SUCCESS and deletes the entry. With {"result":21002}
            // the result is FAILED, the code is kept in mResultCode and the entry remains.
            SetPayResult(statusCodeProc(json["result"].get<int>()));
            if (mPayRes == PaymentResult::SUCCESS)
                mBackUp.Delete(mTransactionID);
            else
                SetBackupError(BackUpErrorCode::DIFFICULT);
        }
    }
    recieptWWW.reset();
    FinishValidation();
    mReceiptState = 0;
}

void LocalPayment::RestoreSeq() {
    if (mRestoreState == 1) {
        const PaymentBackUp::Data entry = mBackUp.GetData(mRestoreIndex);
        mNowItem = PaymentItem(entry.mProductID);
        mTransactionID = entry.mTransactionID;
        // Must be cleared before StartVerifyReceipt, which can set it to true before returning
        // when the server test is off. Clearing it afterwards would leave state 2 waiting forever.
        mRestoreConsumeEnd = false;
        StartVerifyReceipt(mReceiptURL);
        mRestoreState = 2;
        return;
    }
    if (mRestoreState == 2 && mRestoreConsumeEnd) {
        if (mPayRes == PaymentResult::SUCCESS) {
            if (mRestoreList) mRestoreList->push_back(PaymentItem(mNowItem.productid));
        } else {
            // The index moves only past an entry that failed, because a success deletes its entry
            // and the next one slides into the same place. With three entries of which the second
            // fails, the index goes 0, 0, 1, and the restore ends at index 1 with one entry left.
            ++mRestoreIndex;
        }
        if (mRestoreIndex >= mBackUp.GetBackUpNum()) {
            DebugLog(" Restore End ");
            mRestoreNow = false;
            mIsRestoreEnd = true;
            mRestoreState = 0;
            stopIndicator();
        } else {
            mRestoreState = 1;
        }
    }
}
