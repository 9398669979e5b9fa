/*
 * Declares a list of purchase entries that lives in memory and is written to a key-value store on
 * change. Construction already loads it, and the lookups then answer from memory. Operations that
 * return bool report whether the list was read or written, and ResultString gives the text log
 * behind that answer.
 */
#pragma once

#include <string>
#include <vector>

// The unfinished real-money purchases, kept in the key-value store so that a purchase opened at
// the game server or charged by the store survives a crash until it is validated and consumed.
class PaymentBackUp {
public:
    // One purchase. The receipt may be empty, for an entry made before one exists.
    struct Data {
        std::string mTransactionID;
        std::string mProductID;
        std::string mReceiptJson;

        Data() = default;
        Data(std::string transaction_id, std::string product_id)
            : mTransactionID(std::move(transaction_id)), mProductID(std::move(product_id)) {}
        Data(std::string transaction_id, std::string product_id, std::string receipt)
            : mTransactionID(std::move(transaction_id)),
              mProductID(std::move(product_id)),
              mReceiptJson(std::move(receipt)) {}
        // The lookups return an empty Data when nothing matches, so check this before using their
        // result.
        bool IsEmpty() const { return mTransactionID.empty() && mProductID.empty() && mReceiptJson.empty(); }
        // Compares all three fields; SaveReceipt relies on it to recognise an exact duplicate.
        bool operator==(const Data&) const = default;
        // Receipts stay out of every log line.
        std::string ToString() const;
    };

    PaymentBackUp();

    bool load();
    bool save();
    bool SaveVerify();
    bool SaveReceipt(const std::string& transaction_id, const std::string& product_id,
                     const std::string& receipt_json);
    bool UpdateReceipt(const std::string& transaction_id, const std::string& product_id,
                       const std::string& receipt_json);
    Data GetData(int index) const;
    Data GetData(const std::string& trnsaction_id, const std::string& product_id,
                 const std::string& receipt_json) const;
    Data GetData(const std::string& product_id, const std::string& receipt_json) const;
    Data GetData(const std::string& product_id) const;
    Data GetTransactionData(const std::string& transaction_id) const;
    bool Delete(const std::string& transaction_id);
    void DeleteBackUp();
    // The count as last loaded or set. It can exceed the number of entries in memory after a load
    // that stopped at an unreadable receipt.
    int GetBackUpNum() const { return mBackupNum; }
    const std::string& ResultString() const { return mResultLog; }
    std::string ToString(bool loadflg);

    static std::string encodeRec(const std::string& receipt_json);
    static bool decodeRec(const std::string& data, std::string& out);

    // Part of the stored format: with another spelling, existing backups would no longer be found.
    static constexpr const char* kNumKey = "PlaymentNum";

private:
    void Log(const std::string& line) { mResultLog += line + "\n"; }

    int mBackupNum = 0;
    std::vector<Data> mList;
    std::string mResultLog;
};
