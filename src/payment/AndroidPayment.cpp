/*
 * Runs purchases, product lists and restores against the store as state machines that listener
 * callbacks and Exe move forward together. Both kinds of request begin with an inventory query,
 * and mIsBuySeq tells OnInventory which one is being answered. A purchase opened at the game
 * server then goes through the start request, the backup entry, the store's charge, the receipt
 * check and, for consumables, the consume. mTransactionID, mNowItem and mStorePurchase describe
 * the one purchase in progress, so a restore works through its purchases one after another.
 * SetCallback has to come before any request, or no answer reaches this object.
 */
#include "payment/AndroidPayment.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "frame/Debug.h"
#include "payment/PaymentForms.h"

namespace {

engine::StoreBilling& Store() {
    return engine::StoreBilling::Default();
}

// The receipt carries the state as a word, so 0 becomes "Purchased"; a code outside 0 to 2 gives
// an empty string rather than an error.
const char* StateName(int state) {
    switch (state) {
        case 0:
            return "Purchased";
        case 1:
            return "Canceled";
        case 2:
            return "Refunded";
        default:
            return "";
    }
}

}  // namespace

// Each handler captures this, so the object must stay at one address for as long as the store
// holds its listener.
AndroidPayment::AndroidPayment() {
    m_Listener.billingSupported = [this] {
        DebugLog("Billing supported");
        mIsPayment = true;
    };
    m_Listener.billingNotSupported = [this](const std::string& error) {
        DebugLog("Billing not supported : " + error);
        mIsPayment = false;
    };
    m_Listener.inventory = [this](const auto& owned, const auto& details) { OnInventory(owned, details); };
    m_Listener.inventoryFailed = [this](const std::string& error) { OnInventoryFailed(error); };
    m_Listener.purchaseSucceeded = [this](const StorePurchase& p) { OnPurchaseSucceeded(p); };
    m_Listener.purchaseFailed = [this](const std::string& error, int response) {
        OnPurchaseFailed(error, response);
    };
    m_Listener.consumeSucceeded = [this](const StorePurchase& p) { OnConsumeSucceeded(p); };
    m_Listener.consumeFailed = [this](const std::string& error) { OnConsumeFailed(error); };
}

// The store keeps a plain pointer to m_Listener, which has to be withdrawn before the member is
// destroyed.
AndroidPayment::~AndroidPayment() {
    DelCallback();
}

// Clears results and both step counters, but not mIsBuySeq or mRestoreNow, which still decide how
// a pending inventory answer is read.
void AndroidPayment::Init() {
    mIsProductList = false;
    mIsEnd = false;
    mIsProductListEnd = false;
    mIsRestoreEnd = false;
    mPayRes = PaymentResult::NONE;
    mState = 0;
    mRestoreState = 0;
}

void AndroidPayment::SetCallback() {
    Store().SetListener(&m_Listener);
}

void AndroidPayment::DelCallback() {
    Store().SetListener(nullptr);
}

// Gives the position of the first match in the last requested product list, or -1 for an unknown
// id.
int AndroidPayment::getProductIndex(const std::string& product_id) const {
    auto it = std::find(mProductTbl.begin(), mProductTbl.end(), product_id);
    return it == mProductTbl.end() ? -1 : static_cast<int>(it - mProductTbl.begin());
}

// The result points into the vector passed in and is valid only as long as that vector is; null
// means the product is not owned.
const AndroidPayment::StorePurchase* AndroidPayment::PenddingItem(
    const std::string& productid, const std::vector<StorePurchase>& purchases) {
    DebugLog(productid);
    for (const StorePurchase& p : purchases)
        if (p.productId == productid) {
            DebugLog("restore item : " + productid);
            return &p;
        }
    return nullptr;
}

// For example "$1,200.50" is reduced to "1200.50" and gives 1200.5, while a text without digits or
// a point gives 0 without a warning.
float AndroidPayment::PriceValue(const std::string& price) {
    std::string digits;
    for (char c : price)
        if ((c >= '0' && c <= '9') || c == '.') digits += c;
    if (digits.empty()) return 0.0f;
    try {
        return std::stof(digits);
    } catch (const std::logic_error&) {  // "." alone, or out of range
        engine::Log::Warning("payment: a price that is not a number: " + price);
        return 0.0f;
    }
}

// The ordered JSON type keeps the keys in the order written here, so the same purchase gives the
// same text each time it is looked up in or stored to the backup.
std::string AndroidPayment::ReceiptJson(const StorePurchase& p) {
    nlohmann::ordered_json json = {{"packageName", p.packageName},
                                   {"orderId", p.orderId},
                                   {"productId", p.productId},
                                   {"developerPayload", p.developerPayload},
                                   {"type", p.type},
                                   {"purchaseTime", p.purchaseTime},
                                   {"purchaseState", StateName(p.purchaseState)},
                                   {"purchaseToken", p.purchaseToken},
                                   {"signature", p.signature},
                                   {"originalJson", p.originalJson}};
    return json.dump();
}

std::string AndroidPayment::GetReceiptJson() const {
    return mStorePurchase ? ReceiptJson(*mStorePurchase) : std::string();
}

// The two lists are parallel: consume[i] belongs to productlist[i], and a product beyond the end
// of the consume list counts as not consumable. Clearing mIsBuySeq and mRestoreNow makes
// OnInventory treat the answer as a plain list.
void AndroidPayment::RequestProductList(const std::vector<std::string>& productlist,
                                        const std::vector<bool>& consume) {
    DebugLog("ProductList start...");
    for (const std::string& id : productlist) DebugLog("product : " + id);
    mIsProductListEnd = false;
    mIsProductList = false;
    mIsBuySeq = false;
    mRestoreNow = false;
    mProductTbl = productlist;
    mConsumeTbl = consume;
    Store().QueryInventory(productlist);
    startIndicator(IndicateType::PRODUCT_LIST);
}

// Payload and consume flag are ignored here; later steps read the flag from the record PaymentItem
// returns. The empty startUrl makes OnInventory go straight to the store without a start request.
void AndroidPayment::ProductBuy(const std::string& product, const std::string&, int num, bool) {
    SetPayResult(PaymentResult::WAIT);
    mResultCode = 0;
    mIsEnd = false;
    mIsBuySeq = true;
    startUrl.clear();
    startFunc = nullptr;
    mNowItem = PaymentItem(product);
    mNowItem.ordernum = num;
    m_Charged = false;
    SetBackupError(BackUpErrorCode::NORMAL);
    startIndicator(IndicateType::PAYMENT);
    // The store is asked about ownership first, so that OnInventory can pick up an unfinished
    // purchase of this product instead of charging again.
    Store().QueryInventory({mNowItem.productid});
}

// Same opening as the shorter overload, but the start request is only stored here. OnInventory
// sends it once the store has shown that no earlier purchase is pending.
void AndroidPayment::ProductBuy(const std::string& product, const std::string&, int num, bool,
                                const std::string& start_url, engine::HttpForm post,
                                StartPurchaseCb start_func) {
    mIsBuyRestore = false;
    mIsBuySeq = true;
    mIsEnd = false;
    mResultCode = 0;
    SetPayResult(PaymentResult::WAIT);
    mNowItem = PaymentItem(product);
    mNowItem.ordernum = num;
    m_Charged = false;
    SetBackupError(BackUpErrorCode::NORMAL);
    startIndicator(IndicateType::PAYMENT);
    startUrl = start_url;
    startPost = std::move(post);
    startFunc = std::move(start_func);
    Store().QueryInventory({mNowItem.productid});
    // State 1 waits for the inventory answer, 2 for the start request, 3 for the store's purchase
    // answer and 10 for the receipt check; 0 is idle. Exe acts on 2 and 10 only, the others move
    // on through callbacks.
    mState = 1;
}

// Common exit for a purchase that stops before its receipt is checked. The backup entry is left
// alone, so a charge that did happen can still be matched to its transaction.
void AndroidPayment::EndPurchase(PaymentResult result) {
    SetPayResult(result);
    stopIndicator();
    mIsEnd = true;
    mState = 0;
}

void AndroidPayment::OnInventory(const std::vector<StorePurchase>& owned,
                                 const std::vector<engine::StoreBilling::ProductDetail>& details) {
    if (mIsBuySeq) {
        // Cleared at once so that the next inventory answer is not taken for this purchase again.
        mIsBuySeq = false;
        const StorePurchase* pending =
            !owned.empty() && !details.empty() ? PenddingItem(mNowItem.productid, owned) : nullptr;
        if (pending) {
            // An earlier purchase of the product was charged and not finished: it is validated
            // under the transaction the backup holds for it, instead of charging again.
            const StorePurchase purchase = *pending;
            const PaymentBackUp::Data entry = mBackUp.GetData(purchase.productId, ReceiptJson(purchase));
            if (entry.mTransactionID.empty()) {
                DebugLog("no transaction for the owned purchase");
                EndPurchase(PaymentResult::FAILED);
                return;
            }
            // Makes OnConsumeSucceeded report RESTORE instead of SUCCESS, and keeps
            // verifyReceptMove from switching the indicator.
            mIsBuyRestore = true;
            mTransactionID = entry.mTransactionID;
            OnPurchaseSucceeded(purchase);
            return;
        }
        if (startUrl.empty()) {
            mState = 3;
            Store().PurchaseProduct(mNowItem.productid, mTransactionID);
            return;
        }
        startPurchase(startUrl, startPost, startFunc);
        mState = 2;
        return;
    }
    // Only list and restore answers get here, so a purchase's query for a single product does not
    // overwrite the known purchases or the product data.
    mPurchaseList = owned;
    mItemData.assign(mProductTbl.size(), SPaymentData{});
    // Found products are packed to the front while the consume flag is still read at the requested
    // position. With A, B and C requested and B unknown to the store, A lands in 0, C in 1 with
    // the flag of position 2, and entry 2 stays blank.
    size_t fill = 0;
    for (size_t i = 0; i < mProductTbl.size(); ++i) {
        auto detail = std::find_if(details.begin(), details.end(),
                                   [&](const auto& d) { return d.productId == mProductTbl[i]; });
        if (detail == details.end()) continue;
        SPaymentData& data = mItemData[fill++];
        data.productid = detail->productId;
        data.consume = i < mConsumeTbl.size() && mConsumeTbl[i];
        data.itemname = detail->title;
        data.description = detail->description;
        data.price = detail->price;
        data.price_value = PriceValue(detail->price);
        DebugLog("name: " + detail->title);
        DebugLog("desc: " + detail->description);
    }
    // Has to follow the assignment of mPurchaseList, because backup entries are judged against
    // that list.
    if (mRestoreNow) RestoreRefresh();
    if (mRestoreNow && !mPurchaseList.empty()) {
        DebugLog("Restore Num : " + std::to_string(mPurchaseList.size()));
        // Hands the work to restoreExe, which Exe calls while mRestoreNow is set. The indicator
        // stays up until the last purchase is done.
        mRestoreState = 1;
        mRestoreIndex = 0;
    } else {
        DebugLog(" Restore None ");
        if (mRestoreNow) mIsRestoreEnd = true;
        mRestoreNow = false;
        stopIndicator();
    }
    mIsProductList = true;
    mIsProductListEnd = true;
}

void AndroidPayment::OnInventoryFailed(const std::string& error) {
    stopIndicator();
    DebugLog("Inventory failed : " + error);
    // Both end flags are raised whichever request failed, so a wait on the list or on the restore
    // is released.
    mIsProductList = false;
    mIsProductListEnd = true;
    mIsRestoreEnd = true;
    mRestoreNow = false;
    // A purchase waiting for this answer ends too, so that its caller stops waiting.
    if (mIsBuySeq) {
        mIsBuySeq = false;
        EndPurchase(PaymentResult::FAILED);
    }
}

void AndroidPayment::OnPurchaseSucceeded(const StorePurchase& purchase) {
    DebugLog("Purchase succeeded : " + purchase.productId);
    m_Charged = true;
    verifyReceptMove(purchase);
}

// Shared by new charges, adopted purchases and restores; mTransactionID must already name the
// transaction of this purchase.
void AndroidPayment::verifyReceptMove(const StorePurchase& purchase) {
    mIsEnd = false;
    mStorePurchase = purchase;
    // The receipt is written to the backup before it is sent, so an interruption during validation
    // still leaves it on record. A failed write is only flagged as DOUBT and validation goes on,
    // since the charge has already happened.
    const bool kept = mBackUp.UpdateReceipt(mTransactionID, purchase.productId, ReceiptJson(purchase));
    if (!kept) SetBackupError(BackUpErrorCode::DOUBT);
    DebugLog(mBackUp.ResultString());
    if (mReceiptURL.empty()) {
        // Nobody can validate it: it stays owned and in the backup, never consumed unvalidated.
        if (mRestoreNow) {
            // Releases state 2 of restoreExe, which would otherwise wait for a check that was not
            // started.
            mRestoreConsumeEnd = true;
            return;
        }
        EndPurchase(PaymentResult::DIFFICULT);
        return;
    }
    startcheckReceipt(mReceiptURL);
    if (!mIsBuyRestore) {
        stopIndicator();
        startIndicator(IndicateType::RECEIPT);
    }
}

void AndroidPayment::startcheckReceipt(const std::string& url) {
    engine::HttpForm form;
    form.AddField("PlatformID", static_cast<std::int64_t>(PlatformID::ANDROID));
    form.AddField("TID", mTransactionID);
    // The store's text goes out unaltered, because the signature in Option covers exactly these
    // characters.
    form.AddField("Data", mStorePurchase ? mStorePurchase->originalJson : std::string());
    nlohmann::json option = {{"signature", mStorePurchase ? mStorePurchase->signature : std::string()}};
    form.AddField("Option", option.dump());
    payment_forms::AddSessionFields(form);
#if VANDREL_DEBUG_GUI
    postDebugCode(EDebugPostTiming::ANDROID_RECEIPT, form);
#endif
    // The receipt and its signature stay out of the log.
    DebugLog("TID : " + mTransactionID);
    DebugLog("Verify Receipt");
    recieptWWW = std::make_unique<PaymentWWW>(url, std::move(form));
    mState = 10;
}

// Called on each Exe pass in state 2 and leaves until the start request has an outcome. From there
// each failure ends the purchase before the store is asked to charge.
void AndroidPayment::startPurchaseSeq() {
    if (!startPurchaseExe()) return;
    if (StartFailedOnBackup()) {
        mStartState = 0;
        mResultCode = NOT_SAVE_START;
        EndPurchase(PaymentResult::FAILED);
        return;
    }
    if (mStartResultCode != StartResult::SUCCESS) {
        DebugLog("StartPurchase Failed");
        EndPurchase(startResultError(mStartResultCode));
        return;
    }
    DebugLog("startpurchase success");
    // The entry is made with an empty receipt before the charge. If the program stops right after
    // paying, the owned purchase can still be traced to its transaction; without an entry there
    // must be no charge, hence the exit on failure.
    if (!mBackUp.SaveReceipt(mTransactionID, mNowItem.productid, "")) {
        DebugLog("but backup error");
        EndPurchase(PaymentResult::FAILED);
        return;
    }
#if VANDREL_DEBUG_GUI
    if (m_Debug.result) {
        EndPurchase(m_Debug.resultCode);
        return;
    }
#endif
    DebugLog(mBackUp.ResultString());
    mState = 3;
    // The transaction goes into the store's signed record: the game server credits the receipt to
    // this transaction and player only.
    Store().PurchaseProduct(mNowItem.productid, mTransactionID);
}

// Evaluates the finished receipt check. Network errors, timeouts and refusals neither consume the
// purchase nor delete its backup entry, so it can be validated again later.
void AndroidPayment::recieptSeq() {
    if (!recieptWWW) return;
    recieptWWW->Update();
    if (!recieptWWW->IsEnd()) return;
    DebugLog("reciept is end");
    mState = 0;
    mIsEnd = true;
    if (recieptWWW->IsError()) {
        DebugLog(recieptWWW->Error());
        SetPayResult(PaymentResult::DIFFICULT);
    } else if (recieptWWW->IsTimeOut()) {
        SetPayResult(PaymentResult::TIMEOUT);
    } else {
        SetPayResult(PaymentResult::SUCCESS);
        mReceiptResult = recieptWWW->GetText();
        // Parsing without exceptions turns malformed text into a discarded value, which then fails
        // the object test below like any other unexpected reply.
        auto json = nlohmann::json::parse(mReceiptResult, nullptr, false);
        if (!json.is_object() || !json.contains("result") || !json["result"].is_number_integer()) {
            DebugLog("PurchaseFailed");
            SetPayResult(PaymentResult::FAILED);
            SetBackupError(BackUpErrorCode::DIFFICULT);
            stopIndicator();
        } else {
            // Replaces the provisional SUCCESS set above with the server's own verdict.
            SetPayResult(statusCodeProc(json["result"].get<int>()));
            if (mPayRes != PaymentResult::SUCCESS) {
                SetBackupError(BackUpErrorCode::DIFFICULT);
            } else if (mNowItem.consume) {
                Store().Consume(mStorePurchase->productId);
                // The purchase is not over yet: OnConsumeSucceeded or OnConsumeFailed raises the
                // flag again.
                mIsEnd = false;
            } else {
                // With nothing to consume, no further answer will come, so the backup entry is
                // dropped here.
                mBackUp.Delete(mTransactionID);
            }
        }
    }
    recieptWWW.reset();
    if (mRestoreNow) {
        // One checked receipt does not end a restore, which reports through mIsRestoreEnd. After a
        // failure no consume answer follows, so the waiting step is released here; after a success
        // the consume callbacks do it.
        mIsEnd = false;
        if (mPayRes != PaymentResult::SUCCESS) mRestoreConsumeEnd = true;
    } else if (mIsEnd) {
        stopIndicator();
    }
}

// Any store failure is reported as CANCEL, with the response code going to the log only. The entry
// saved before the charge remains until RestoreRefresh finds the product is not owned.
void AndroidPayment::OnPurchaseFailed(const std::string& error, int response) {
    DebugLog("Purchase failed : " + error + " (" + std::to_string(response) + ")");
    EndPurchase(PaymentResult::CANCEL);
}

void AndroidPayment::OnConsumeSucceeded(const StorePurchase& purchase) {
    mStorePurchase = purchase;
    SetPayResult(mIsBuyRestore ? PaymentResult::RESTORE : PaymentResult::SUCCESS);
    if (mRestoreNow) {
        const SPaymentData record = PaymentItem(purchase.productId);
        if (mRestoreDelegate) mRestoreDelegate(record);
        if (mRestoreList) mRestoreList->push_back(record);
        mRestoreConsumeEnd = true;
    } else {
        stopIndicator();
        mIsEnd = true;
    }
    // The entry goes only after the store has confirmed the consume; deleted earlier, an
    // interruption would leave an owned purchase without its transaction.
    mBackUp.Delete(mTransactionID);
    DebugLog(mBackUp.ResultString());
}

// The backup entry is kept on purpose of a retry: the purchase is still looked up by it in a later
// restore.
void AndroidPayment::OnConsumeFailed(const std::string& error) {
    DebugLog("Consume failed : " + error);
    SetPayResult(PaymentResult::FAILED);
    if (mRestoreNow) {
        mRestoreConsumeEnd = true;
    } else {
        stopIndicator();
        mIsEnd = true;
    }
}

// An empty product list finishes immediately without asking the store.
void AndroidPayment::Restore(const std::vector<std::string>& productlist) {
    if (productlist.empty()) {
        DebugLog("No ProductList");
        mIsRestoreEnd = true;
        return;
    }
    DebugLog("Restore start...");
    mResultCode = 0;
    mRestoreList.emplace();
    mIsProductList = false;
    mIsRestoreEnd = false;
    mRestoreNow = true;
    mIsBuySeq = false;
    mIsBuyRestore = false;
    mRestoreState = 0;
    mRestoreIndex = 0;
    Store().QueryInventory(productlist);
    startIndicator(IndicateType::RESTORE);
}

void AndroidPayment::RestoreRefresh() {
    // Entries of purchases the store no longer holds (never charged, or already consumed).
    for (int i = mBackUp.GetBackUpNum() - 1; i >= 0; --i) {
        const PaymentBackUp::Data entry = mBackUp.GetData(i);
        const bool owned =
            std::any_of(mPurchaseList.begin(), mPurchaseList.end(),
                        [&](const StorePurchase& p) { return p.productId == entry.mProductID; });
        if (!owned) mBackUp.Delete(entry.mTransactionID);
    }
    if (IsDebugLog()) DebugLog(mBackUp.ToString(false));
}

// Does one step per Exe pass: 1 starts the purchase at mRestoreIndex, 2 waits for its check and
// consume, 10 moves to the next. Two consumables run 1, 2, 10, 1, 2, 10 and then 0, as the index
// reaches 2.
void AndroidPayment::restoreExe() {
    switch (mRestoreState) {
        case 1: {
            if (mRestoreIndex >= static_cast<int>(mPurchaseList.size())) {
                mRestoreState = 10;
                return;
            }
            const StorePurchase purchase = mPurchaseList[static_cast<size_t>(mRestoreIndex)];
            if (purchase.purchaseState != 0) {
                mRestoreState = 10;
                return;
            }
            const SPaymentData record = PaymentItem(purchase.productId);
            if (record.consume) {
                // Lowered before validation starts, because verifyReceptMove may raise it at once
                // when there is no receipt address.
                mRestoreConsumeEnd = false;
                mNowItem = record;
                mStorePurchase = purchase;
                const PaymentBackUp::Data entry = mBackUp.GetData(purchase.productId, ReceiptJson(purchase));
                if (entry.mTransactionID.empty()) {
                    // Without a transaction the receipt cannot be assigned, so the purchase is
                    // passed over and stays owned.
                    mRestoreConsumeEnd = true;
                } else {
                    mTransactionID = entry.mTransactionID;
                    DebugLog("product id : " + purchase.productId);
                    DebugLog("Restore Transaction : " + mTransactionID);
                    verifyReceptMove(purchase);
                }
                mRestoreState = 2;
                DebugLog("Restore State : 2");
            } else {
                DebugLog("Restore No Consume");
                if (mReceiptURL.empty()) {
                    if (mRestoreDelegate) mRestoreDelegate(record);
                    if (mRestoreList) mRestoreList->push_back(record);
                } else {
                    verifyReceptMove(purchase);
                }
                mRestoreState = 10;
            }
            return;
        }
        case 2:
            if (mRestoreConsumeEnd) mRestoreState = 10;
            return;
        case 10:
            ++mRestoreIndex;
            if (mRestoreIndex >= static_cast<int>(mPurchaseList.size())) {
                DebugLog(" Restore End ");
                DebugLog(mBackUp.ToString(true));
                mIsRestoreEnd = true;
                mRestoreNow = false;
                mRestoreState = 0;
                stopIndicator();
            } else {
                mRestoreState = 1;
            }
            return;
        default:
            return;
    }
}

void AndroidPayment::Exe() {
    // Comes first so that a state set by an answer delivered here is acted on in the same pass.
    Store().Deliver();
    if (mRestoreNow) restoreExe();
    if (mState == 10)
        recieptSeq();
    else if (mState == 2)
        startPurchaseSeq();
}

void AndroidPayment::RefleshTransaction() {
    for (const StorePurchase& p : mPurchaseList) {
        Debug::Log("consume without validation : " + p.productId);
        Store().Consume(p.productId);
    }
}
