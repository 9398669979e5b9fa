/*
 * Mirrors a list of purchase entries between memory and the key-value store, where it takes one
 * count and three numbered keys per entry. SaveReceipt and UpdateReceipt reload the list, change
 * it and write it back whole, while Delete changes the list already in memory. The lookups read
 * memory only and return copies. mResultLog collects the steps of a call as text, and the
 * operations that change single entries start it afresh.
 */
#include "payment/PaymentBackUp.h"

#include <algorithm>

#include "engine/crypto/Base64.h"
#include "engine/io/KeyValueStore.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Default();
}

// Entry 2 is stored under itemT2, itemP2 and itemR2. These names are the stored format, so
// changing a prefix would hide the entries already saved.
std::string Key(const char* prefix, size_t i) {
    return prefix + std::to_string(i);
}

// How a receipt appears in a log line: its size only, never its text.
std::string Shown(const std::string& receipt) {
    return receipt.empty() ? "(none)" : "(" + std::to_string(receipt.size()) + " bytes)";
}

}  // namespace

std::string PaymentBackUp::Data::ToString() const {
    return "TransactionID : " + mTransactionID + "\nProductionID : " + mProductID +
           "\nReceipt : " + Shown(mReceiptJson) + "\n";
}

PaymentBackUp::PaymentBackUp() {
    load();
}

// Replaces the list in memory with the stored one. An unreadable receipt stops the loading: the
// entries before it stay in mList, while mBackupNum already holds the full stored count.
// SaveVerify, SaveReceipt and UpdateReceipt give up on false, so they don't write such a partial
// list back.
bool PaymentBackUp::load() {
    mList.clear();
    Log("Load...");
    if (!Store().IsOpen()) {
        Log("Load error : the store is not open");
        DebugMgr::Log("PaymentBackUp load error: the store is not open");
        return false;
    }
    // A negative stored count is taken as 0.
    const int num = std::max(0, static_cast<int>(Store().GetInt(kNumKey)));
    mBackupNum = num;
    Log("num : " + std::to_string(num));
    for (int i = 0; i < num; ++i) {
        Data data(Store().GetString(Key("itemT", i)), Store().GetString(Key("itemP", i)));
        if (!decodeRec(Store().GetString(Key("itemR", i)), data.mReceiptJson)) {
            Log("Load error : receipt " + std::to_string(i) + " is not Base64");
            DebugMgr::Log("PaymentBackUp load error: receipt " + std::to_string(i) + " is not Base64");
            return false;
        }
        Log("itemT" + std::to_string(i) + " : " + data.mTransactionID);
        Log("itemP" + std::to_string(i) + " : " + data.mProductID);
        Log("itemR" + std::to_string(i) + " : " + Shown(data.mReceiptJson));
        mList.push_back(std::move(data));
    }
    Log("Load End");
    return true;
}

// Writes the whole list under the indexes 0 to size - 1. Slots beyond the new count keep their old
// keys: going from 3 entries to 2 leaves itemT2 in the store, but load stops at the count and
// doesn't read it. mBackupNum isn't touched here, so callers that change the list's length set it
// first.
bool PaymentBackUp::save() {
    Log("Save...");
    auto fail = [this](const std::string& message) {
        Log("Save error : " + message);
        DebugMgr::Log("PaymentBackUp save error: " + message);
        return false;
    };
    if (!Store().IsOpen()) return fail("the store is not open");
    // Entries first, count last: a kill in between leaves the old count over entries that read.
    for (size_t i = 0; i < mList.size(); ++i) {
        const Data& data = mList[i];
        if (!Store().SetString(Key("itemT", i), data.mTransactionID) ||
            !Store().SetString(Key("itemP", i), data.mProductID) ||
            !Store().SetString(Key("itemR", i), encodeRec(data.mReceiptJson)))
            return fail("entry " + std::to_string(i) + " not written");
        Log("itemT" + std::to_string(i) + " : " + data.mTransactionID);
        Log("itemP" + std::to_string(i) + " : " + data.mProductID);
        Log("itemR" + std::to_string(i) + " : " + Shown(data.mReceiptJson));
    }
    if (!Store().SetInt(kNumKey, static_cast<int32_t>(mList.size()))) return fail("count not written");
    Log("num : " + std::to_string(mList.size()));
    Store().Flush();
    Log("paymennum : " + std::to_string(Store().GetInt(kNumKey)));
    Log("Save End");
    return true;
}

// Reads the list and writes the same list back, which shows that the store can be both read and
// written before a purchase depends on it.
bool PaymentBackUp::SaveVerify() {
    return load() && save();
}

bool PaymentBackUp::SaveReceipt(const std::string& transaction_id, const std::string& product_id,
                                const std::string& receipt_json) {
    mResultLog.clear();
    // Without a transaction id nothing could ever find or delete the entry: not saved.
    if (transaction_id.empty()) {
        Log("SaveReceipt without a transaction id");
        return false;
    }
    // Reloading first makes the new entry extend what is stored and drops changes that exist only
    // in memory.
    if (!load()) return false;
    Data data(transaction_id, product_id, receipt_json);
    // Only an entry equal in all three fields is refused. The same transaction id with another
    // receipt is appended, so two entries can share an id.
    if (std::find(mList.begin(), mList.end(), data) != mList.end()) return false;
    Log("SaveReceipt...");
    Log("transaction_id : " + transaction_id);
    Log("product_id : " + product_id);
    Log("receipt_json : " + Shown(receipt_json));
    mList.push_back(std::move(data));
    mBackupNum = static_cast<int>(mList.size());
    // If the write fails the entry still stays in mList, although the caller gets false.
    return save();
}

// Overwrites the first entry with this transaction id, product and receipt included, or appends a
// new one. An entry T1 without a receipt thus gains one without the list growing, where
// SaveReceipt would add a second T1.
bool PaymentBackUp::UpdateReceipt(const std::string& transaction_id, const std::string& product_id,
                                  const std::string& receipt_json) {
    mResultLog.clear();
    if (transaction_id.empty()) {
        Log("UpdateReceipt without a transaction id");
        return false;
    }
    if (!load()) return false;
    auto it = std::find_if(mList.begin(), mList.end(),
                           [&](const Data& d) { return d.mTransactionID == transaction_id; });
    if (it != mList.end()) {
        *it = Data(transaction_id, product_id, receipt_json);
    } else {
        mList.emplace_back(transaction_id, product_id, receipt_json);
        mBackupNum = static_cast<int>(mList.size());
    }
    Log("UpdateReceipt...");
    Log("transaction_id : " + transaction_id);
    Log("product_id : " + product_id);
    Log("receipt_json : " + Shown(receipt_json));
    return save();
}

// An index out of range, negative ones included, gives an empty Data, which IsEmpty tells apart
// from a real entry.
PaymentBackUp::Data PaymentBackUp::GetData(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= mList.size()) return {};
    return mList[static_cast<size_t>(index)];
}

PaymentBackUp::Data PaymentBackUp::GetData(const std::string& trnsaction_id, const std::string& product_id,
                                           const std::string& receipt_json) const {
    Data wanted(trnsaction_id, product_id, receipt_json);
    auto it = std::find(mList.begin(), mList.end(), wanted);
    return it == mList.end() ? Data{} : *it;
}

// The receipt decides first, whatever product its entry has, and the product id is only the
// fallback. With entries (T1, A, r1) and (T2, B, r2), asking for A and r2 returns T2. An empty
// receipt matches the first entry stored without one.
PaymentBackUp::Data PaymentBackUp::GetData(const std::string& product_id,
                                           const std::string& receipt_json) const {
    for (const Data& d : mList)
        if (d.mReceiptJson == receipt_json) return d;
    return GetData(product_id);
}

PaymentBackUp::Data PaymentBackUp::GetData(const std::string& product_id) const {
    for (const Data& d : mList)
        if (d.mProductID == product_id) return d;
    return {};
}

// Searches from the end, so among entries sharing an id the one added last is returned.
PaymentBackUp::Data PaymentBackUp::GetTransactionData(const std::string& transaction_id) const {
    for (auto it = mList.rbegin(); it != mList.rend(); ++it)
        if (it->mTransactionID == transaction_id) return *it;
    return {};
}

// Works on the list in memory without reloading it, and removes only the first entry with this id.
// False means either that no entry matched or that the write failed; after a failed write the
// entry is gone from memory all the same.
bool PaymentBackUp::Delete(const std::string& transaction_id) {
    mResultLog = "Call Delete\n";
    auto it = std::find_if(mList.begin(), mList.end(),
                           [&](const Data& d) { return d.mTransactionID == transaction_id; });
    if (it == mList.end()) {
        Log("No delete item : " + transaction_id);
        return false;
    }
    Log("Delete : " + transaction_id);
    mList.erase(it);
    mBackupNum = static_cast<int>(mList.size());
    return save();
}

void PaymentBackUp::DeleteBackUp() {
    Store().DeleteKey(kNumKey);
    // Counts by mBackupNum rather than by the list, so entries that load could not read are
    // removed too. With three stored and the second unreadable, mList holds one entry, yet all
    // three lose their keys.
    for (int i = 0; i < mBackupNum; ++i) {
        Store().DeleteKey(Key("itemT", i));
        Store().DeleteKey(Key("itemP", i));
        Store().DeleteKey(Key("itemR", i));
    }
    mBackupNum = 0;
    mList.clear();
}

// With loadflg set this is more than a printout, since it replaces the list in memory. After a
// failed load the number shown can be larger than the items listed.
std::string PaymentBackUp::ToString(bool loadflg) {
    if (loadflg) load();
    std::string text = "num : " + std::to_string(mBackupNum) + "\n";
    for (size_t i = 0; i < mList.size(); ++i)
        text += "Item " + std::to_string(i) + "\n  TransactionID : " + mList[i].mTransactionID +
                "\n  ProductionID : " + mList[i].mProductID +
                "\n  Receipt : " + Shown(mList[i].mReceiptJson) + "\n";
    return text;
}

std::string PaymentBackUp::encodeRec(const std::string& receipt_json) {
    return engine::Base64::Encode(
        {reinterpret_cast<const std::uint8_t*>(receipt_json.data()), receipt_json.size()});
}

// An empty string is a valid entry without a receipt, not an error. When decoding fails, out is
// left empty.
bool PaymentBackUp::decodeRec(const std::string& data, std::string& out) {
    out.clear();
    if (data.empty()) return true;
    auto bytes = engine::Base64::Decode(data);
    if (!bytes) return false;
    out.assign(bytes->begin(), bytes->end());
    return true;
}
