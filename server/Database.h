#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

struct sqlite3;

// A failure of the server's own store; a request that meets one answers {"Error":100}.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct UserRecord {
    int userID = 0;
    std::string uuid;  // the server's UUID of the user, which the client logs in with
    int nonce = 0;     // the current one; 0 before the first login
    std::string certificationCode;
    std::string createdAt;  // "yyyy-MM-dd HH:mm:ss", UTC
};

// A registered account. Password and secret answer are kept only as salted PBKDF2 hashes.
struct AccountRecord {
    int userID = 0;
    std::string mailAddress;
    std::string passwordSalt, passwordHash;
    int secretQuestionID = 0;
    std::string answerSalt, answerHash;
    bool isReissuedPassword = false;
    std::string mailAddressConfirmTime, passwordReissueTime, transferTime;  // "" when never
};

// One real-money purchase the server opened: credited once its receipt was validated.
struct PurchaseRecord {
    std::string tid;
    std::string productID;
    int price = 0;
    std::string month;    // "yyyy-MM" of the start, for the spending limit
    std::string orderId;  // of the receipt that credited it; empty until then
    bool credited = false;
};

// What other players' requests read of a player's record (a name, a lent monster, points), made
// from the record by the caller. The store keeps one per stored player beside the record and
// replaces it with every write, so a list over many players reads these and never their records.
class RecordDigest {
public:
    virtual ~RecordDigest() = default;
};
using DigestPtr = std::shared_ptr<const RecordDigest>;

// A record written as text, with its digest (none: made again from the text when next asked).
struct RecordWrite {
    std::string text;
    DigestPtr digest;
};

// The server's state in one SQLite file. Safe from any thread: the store's work runs on one
// connection under one lock, a change of a player's record under that player's lock as well (the
// change itself without the store's lock), and the senders' checks and the log's checkpoints on
// connections of their own.
class Database {
public:
    // Opens or creates the file. `newPlayer` is the player record every user starts from.
    // Throws DatabaseError.
    explicit Database(const std::filesystem::path& file, nlohmann::json newPlayer = nlohmann::json::object());
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // A new user with a fresh UUID and certification code.
    UserRecord CreateUser();
    std::optional<UserRecord> FindUserByUuid(std::string_view uuid);
    std::optional<UserRecord> FindUser(int userID);
    // Gives the user a new random nonce, different from the current one, and returns the user.
    std::optional<UserRecord> RenewNonce(int userID);
    // Up to `limit` users with a stored player, newest first, leaving out `except`.
    std::vector<int> RecentUserIDs(int except, int limit);
    // Up to `limit` stored players whose name contains `part` (by user id), with their names. The
    // text is bound, never part of the statement.
    std::vector<std::pair<int, std::string>> FindPlayersByName(std::string_view part, int limit);

    // The user's player record: on first use a copy of the new-player record with its userID.
    // None for an unknown user.
    std::optional<nlohmann::json> LoadPlayer(int userID);
    // Lets `change` edit the user's record and stores the result when it returns true, under the
    // user's own lock, so two requests of one user never interleave while other users' requests
    // go on. `change` must not call the Database. False for an unknown user or when `change`
    // declined (nothing stored).
    bool UpdatePlayer(int userID, const std::function<bool(nlohmann::json&)>& change);
    // The same for a change that writes the whole record as text (a JSON object) itself: `change`
    // sees the stored record and answers the text to store with its digest, or none to decline.
    bool UpdatePlayerText(int userID,
                          const std::function<std::optional<RecordWrite>(const nlohmann::json&)>& change);
    // Lets `read` see the user's record without a copy, under the store's lock; false for an
    // unknown user. `read` must not call the Database.
    bool ReadPlayer(int userID, const std::function<void(const nlohmann::json&)>& read);
    // The user's record as stored, shared and never changed afterwards, so it may be read without
    // the store's lock; none for an unknown user.
    std::shared_ptr<const nlohmann::json> SharedPlayer(int userID);

    // Makes the digest of a user's record; none for a record that does not read.
    using MakeDigest = std::function<DigestPtr(int userID, const nlohmann::json& record)>;
    // The digest of the user's stored record (made by `make` when the store holds none, outside
    // the store's lock); none for an unknown user or a record without one.
    DigestPtr Digest(int userID, const MakeDigest& make);
    // RecentUserIDs with their digests; users whose record has none are left out.
    std::vector<std::pair<int, DigestPtr>> RecentDigests(int except, int limit, const MakeDigest& make);
    // Accounts (their own tables; a store without them gains them on opening).
    std::optional<AccountRecord> FindAccount(int userID);
    std::optional<AccountRecord> FindAccountByMail(std::string_view mailAddress);
    // Inserts or replaces the user's account; false when another user holds the mail address.
    bool SaveAccount(const AccountRecord& account);
    // The time (as stored) of the user's last confirmation request for that address, if any.
    std::optional<std::string> MailConfirmationTime(int userID, std::string_view mailAddress);
    void SaveMailConfirmation(int userID, std::string_view mailAddress, std::string_view time);
    // Moves the account of `accountUserID` to the device of `deviceUserID`: the account's user
    // takes the device's UUID and the device's own user a fresh one no device holds. False when
    // either user is unknown.
    bool MoveAccountToDevice(int accountUserID, int deviceUserID);

    // Runs `work` in one database transaction under the store's lock: committed when it answers
    // true, rolled back when it answers false or throws. `work` may use the store; a nested call
    // joins the outer transaction.
    bool InTransaction(const std::function<bool()>& work);
    // The same for work that changes the user's record (another user's record it may not be able
    // to change: such a change throws DatabaseError when that record is being changed meanwhile).
    bool InTransaction(int userID, const std::function<bool()>& work);

    // The real-money store's birthdays and purchases, in tables of their own so that a purchase
    // never rewrites the player's record. A birthday is year * 100 + month, 0 when none.
    int PurchaseYearMonth(int userID);
    void SetPurchaseYearMonth(int userID, int yearMonth);
    // Opens a purchase started at `startedAt` (Unix seconds) under the user's next transaction id
    // ("<userID>-<n>") and answers the id.
    std::string AddPurchase(int userID, std::string_view productID, int price, std::string_view month,
                            std::int64_t startedAt);
    std::optional<PurchaseRecord> FindPurchase(int userID, std::string_view tid);
    // The yen of the user's purchases of a month that are credited or were started at `openSince`
    // or later and are not credited yet.
    int MonthSpending(int userID, std::string_view month, std::int64_t openSince);
    // Whether a credited purchase of the user other than `exceptTid` holds the receipt's order id.
    bool OrderCreditedElsewhere(int userID, std::string_view orderId, std::string_view exceptTid);
    void MarkPurchaseCredited(int userID, std::string_view tid, std::string_view orderId);

    // Changes stored so far (records by UpdatePlayer, birthdays, purchases), of every user: a
    // request that moved it changed state.
    std::uint64_t Updates() const { return m_Updates; }

private:
    class Statement;

    void Exec(const char* sql);
    // The statement of `sql`, prepared once and kept; reset when the handle goes.
    class Prepared;
    Prepared Prepare(const std::string& sql);
    void MovePurchasesOutOfRecords();
    std::optional<UserRecord> FindUserLocked(const char* whereSql,
                                             const std::function<void(Statement&)>& bind);

    // The user's record as last stored, parsed once and kept; none for an unknown user.
    std::shared_ptr<const nlohmann::json> RecordLocked(int userID);
    void Keep(int userID, std::shared_ptr<const nlohmann::json> record);
    void ForgetRecords();
    // Drops what is kept of every record when another connection has written the file.
    void CheckDataVersion();
    // A write of the user's record (or its first insert) that `digest` describes.
    void Stored(int userID, DigestPtr digest);
    void LoadPlayerIDs();
    void RolledBack();
    // The lock that keeps changes of one user's record apart (shared by a few users).
    std::unique_lock<std::recursive_mutex> LockPlayer(int userID);
    // The record as stored and the count of its writes so far.
    std::pair<std::shared_ptr<const nlohmann::json>, std::uint64_t> Snapshot(int userID);
    // Stores the text, unless the record was written since `writes` (throws DatabaseError then).
    void WriteRecord(int userID, std::uint64_t writes, const std::string& text);
    std::vector<int> RecentUserIDsLocked(int except, int limit);
    // Fills in the digests `out` lacks, reading their records outside the store's lock.
    void MakeMissingDigests(std::vector<std::pair<int, DigestPtr>>& out, const MakeDigest& make);
    std::optional<AccountRecord> FindAccountLocked(const char* whereSql,
                                                   const std::function<void(Statement&)>& bind);

    // Copies the write-ahead log into the file on a thread and connection of its own, so that no
    // request waits for the copy and its flush to the disk.
    void CheckpointLoop();
    static int WalWritten(void* self, sqlite3* db, const char* name, int pages);

    nlohmann::json m_NewPlayer;
    // Recursive: a transaction's work calls the store.
    std::recursive_mutex m_Mutex;
    sqlite3* m_Db = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Statement>> m_Statements;
    int m_TransactionDepth = 0;
    // Parsed records of recently served users, the least recently used going first; all dropped
    // when a write of another connection shows.
    struct KeptRecord {
        std::shared_ptr<const nlohmann::json> record;
        std::list<int>::iterator use;
    };
    std::unordered_map<int, KeptRecord> m_Records;
    std::list<int> m_RecordUse;  // most recent first
    std::int64_t m_DataVersion = -1;
    std::uint64_t m_DigestEpoch = 0;
    // The users with a stored player, oldest first, and the digest of each record as stored. A
    // user's count of writes tells a digest made outside the lock whether it is still current.
    std::vector<int> m_PlayerIDs;
    std::unordered_map<int, DigestPtr> m_Digests;
    std::unordered_map<int, std::uint64_t> m_Writes;
    // Users written in the running transaction: their digests go when it rolls back.
    std::vector<int> m_TransactionWrites;
    std::atomic<std::uint64_t> m_Updates{0};
    std::array<std::recursive_mutex, 64> m_PlayerLocks;
    std::atomic<std::thread::id> m_TransactionThread{};
    sqlite3* m_CheckpointDb = nullptr;
    // The senders' users are read on a connection of their own.
    std::optional<UserRecord> ReadUser(const char* whereSql, const std::function<void(Statement&)>& bind);
    sqlite3* m_ReadDb = nullptr;
    std::mutex m_ReadMutex;
    std::unordered_map<std::string, std::unique_ptr<Statement>> m_ReadStatements;
    std::thread m_Checkpointer;
    std::mutex m_CheckpointMutex;
    std::condition_variable m_CheckpointCv;
    bool m_CheckpointDue = false;
    bool m_Closing = false;
};
