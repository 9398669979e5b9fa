#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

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

// The server's state in one SQLite file. Safe from any thread: one connection, one call at a time.
class Database {
public:
    // Opens or creates the file. Throws DatabaseError.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // A new user with a fresh UUID and certification code.
    UserRecord CreateUser();
    std::optional<UserRecord> FindUserByUuid(std::string_view uuid);
    std::optional<UserRecord> FindUser(int userID);
    // Gives the user a new random nonce, different from the current one, and returns the user.
    std::optional<UserRecord> RenewNonce(int userID);

private:
    class Statement;

    void Exec(const char* sql);
    std::optional<UserRecord> FindUserLocked(const char* whereSql,
                                             const std::function<void(Statement&)>& bind);

    std::mutex m_Mutex;
    sqlite3* m_Db = nullptr;
};
