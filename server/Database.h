#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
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

// The server's state in one SQLite file. Safe from any thread: one connection, one call at a time.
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

    // The user's player record: on first use a copy of the new-player record with its userID.
    // None for an unknown user.
    std::optional<nlohmann::json> LoadPlayer(int userID);
    // Lets `change` edit the user's record and stores the result when it returns true, all under
    // the store's lock, so two requests of one user never interleave. `change` must not call the
    // Database. False for an unknown user or when `change` declined (nothing stored).
    bool UpdatePlayer(int userID, const std::function<bool(nlohmann::json&)>& change);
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

    // Records stored by UpdatePlayer so far, of every user: a request that moved it changed state.
    std::uint64_t Updates() const { return m_Updates; }

private:
    class Statement;

    void Exec(const char* sql);
    std::optional<UserRecord> FindUserLocked(const char* whereSql,
                                             const std::function<void(Statement&)>& bind);

    std::optional<nlohmann::json> LoadPlayerLocked(int userID);
    std::optional<AccountRecord> FindAccountLocked(const char* whereSql,
                                                   const std::function<void(Statement&)>& bind);

    nlohmann::json m_NewPlayer;
    std::mutex m_Mutex;
    sqlite3* m_Db = nullptr;
    std::atomic<std::uint64_t> m_Updates{0};
};
