#include "server/Database.h"

#include <sqlite3.h>

#include "engine/io/PrivateFiles.h"
#include "server/SecureRandom.h"
#include "server/ServerLog.h"

// A prepared statement, finalized when it goes.
class Database::Statement {
public:
    Statement(sqlite3* db, const char* sql) : m_Db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_Stmt, nullptr) != SQLITE_OK)
            throw DatabaseError(std::string("prepare failed: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(m_Stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { Check(sqlite3_bind_int(m_Stmt, index, value)); }
    void Bind(int index, std::string_view value) {
        Check(
            sqlite3_bind_text(m_Stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
    }
    // True while a row is there; false when done. Throws on failure.
    bool Step() {
        int rc = sqlite3_step(m_Stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw DatabaseError(std::string("step failed: ") + sqlite3_errmsg(m_Db));
    }
    // Runs a statement that writes; false when a UNIQUE constraint refused it.
    bool StepUnique() {
        int rc = sqlite3_step(m_Stmt);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
        if (sqlite3_extended_errcode(m_Db) == SQLITE_CONSTRAINT_UNIQUE) return false;
        throw DatabaseError(std::string("step failed: ") + sqlite3_errmsg(m_Db));
    }
    int Int(int column) { return sqlite3_column_int(m_Stmt, column); }
    std::string Text(int column) {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_Stmt, column));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(m_Stmt, column))) : std::string();
    }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) throw DatabaseError(std::string("bind failed: ") + sqlite3_errmsg(m_Db));
    }
    sqlite3* m_Db;
    sqlite3_stmt* m_Stmt = nullptr;
};

Database::Database(const std::filesystem::path& file, nlohmann::json newPlayer)
    : m_NewPlayer(std::move(newPlayer)) {
    // Users' ids and certification codes: the owner's alone. The journals take the file's mode.
    if (engine::Result<> prepared = engine::PrivateFiles::PrepareDatabase(file); !prepared)
        throw DatabaseError(prepared.Error());
    int rc = sqlite3_open_v2(file.c_str(), &m_Db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string why = m_Db ? sqlite3_errmsg(m_Db) : "out of memory";
        sqlite3_close(m_Db);
        m_Db = nullptr;
        throw DatabaseError("cannot open " + file.string() + ": " + why);
    }
    sqlite3_busy_timeout(m_Db, 5000);
    try {
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        Exec(
            "CREATE TABLE IF NOT EXISTS users ("
            " user_id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " uuid TEXT NOT NULL UNIQUE,"
            " nonce INTEGER NOT NULL DEFAULT 0,"
            " certification_code TEXT NOT NULL UNIQUE,"
            " created_at TEXT NOT NULL)");
        Exec(
            "CREATE TABLE IF NOT EXISTS players ("
            " user_id INTEGER PRIMARY KEY REFERENCES users(user_id),"
            " record TEXT NOT NULL)");
    } catch (...) {
        ServerLog::Error("store: set-up of the database failed; it is closed again");
        sqlite3_close(m_Db);
        m_Db = nullptr;
        throw;
    }
}

Database::~Database() {
    // Closing the last connection checkpoints the write-ahead log into the file.
    if (m_Db) sqlite3_close(m_Db);
}

void Database::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_Db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string why = message ? message : sqlite3_errmsg(m_Db);
        sqlite3_free(message);
        throw DatabaseError(why);
    }
}

UserRecord Database::CreateUser() {
    std::lock_guard lock(m_Mutex);
    // A clash of random values is all but impossible; a few tries make it harmless.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string uuid = SecureRandom::Uuid();
        std::string code = SecureRandom::CertificationCode();
        Statement insert(m_Db,
                         "INSERT INTO users (uuid, nonce, certification_code, created_at)"
                         " VALUES (?1, 0, ?2, datetime('now'))");
        insert.Bind(1, uuid);
        insert.Bind(2, code);
        if (!insert.StepUnique()) continue;
        int id = static_cast<int>(sqlite3_last_insert_rowid(m_Db));
        auto user = FindUserLocked("user_id = ?1", [&](Statement& s) { s.Bind(1, id); });
        if (!user) throw DatabaseError("the new user is not there");
        return *user;
    }
    throw DatabaseError("no free UUID or certification code after several tries");
}

std::optional<UserRecord> Database::FindUserLocked(const char* whereSql,
                                                   const std::function<void(Statement&)>& bind) {
    std::string sql =
        std::string("SELECT user_id, uuid, nonce, certification_code, created_at FROM users WHERE ") +
        whereSql;
    Statement select(m_Db, sql.c_str());
    bind(select);
    if (!select.Step()) return std::nullopt;
    UserRecord u;
    u.userID = select.Int(0);
    u.uuid = select.Text(1);
    u.nonce = select.Int(2);
    u.certificationCode = select.Text(3);
    u.createdAt = select.Text(4);
    return u;
}

std::optional<UserRecord> Database::FindUserByUuid(std::string_view uuid) {
    std::lock_guard lock(m_Mutex);
    return FindUserLocked("uuid = ?1", [&](Statement& s) { s.Bind(1, uuid); });
}

std::optional<UserRecord> Database::FindUser(int userID) {
    std::lock_guard lock(m_Mutex);
    return FindUserLocked("user_id = ?1", [&](Statement& s) { s.Bind(1, userID); });
}

std::vector<int> Database::RecentUserIDs(int except, int limit) {
    std::lock_guard lock(m_Mutex);
    Statement select(
        m_Db,
        "SELECT user_id FROM users WHERE user_id <> ?1 AND user_id IN (SELECT user_id FROM players)"
        " ORDER BY user_id DESC LIMIT ?2");
    select.Bind(1, except);
    select.Bind(2, limit);
    std::vector<int> out;
    while (select.Step()) out.push_back(select.Int(0));
    return out;
}

std::optional<UserRecord> Database::RenewNonce(int userID) {
    std::lock_guard lock(m_Mutex);
    auto user = FindUserLocked("user_id = ?1", [&](Statement& s) { s.Bind(1, userID); });
    if (!user) return std::nullopt;
    int nonce;
    do nonce = SecureRandom::Nonce();
    while (nonce == user->nonce);
    Statement update(m_Db, "UPDATE users SET nonce = ?1 WHERE user_id = ?2");
    update.Bind(1, nonce);
    update.Bind(2, userID);
    update.Step();
    user->nonce = nonce;
    return user;
}

std::optional<nlohmann::json> Database::LoadPlayerLocked(int userID) {
    Statement select(m_Db, "SELECT record FROM players WHERE user_id = ?1");
    select.Bind(1, userID);
    if (select.Step()) {
        auto record = nlohmann::json::parse(select.Text(0), nullptr, false);
        if (!record.is_object())
            throw DatabaseError("the player record of user " + std::to_string(userID) + " is damaged");
        return record;
    }
    if (!FindUserLocked("user_id = ?1", [&](Statement& s) { s.Bind(1, userID); })) return std::nullopt;
    nlohmann::json record = m_NewPlayer;
    record["userID"] = userID;
    Statement insert(m_Db, "INSERT INTO players (user_id, record) VALUES (?1, ?2)");
    insert.Bind(1, userID);
    insert.Bind(2, record.dump());
    insert.Step();
    return record;
}

std::optional<nlohmann::json> Database::LoadPlayer(int userID) {
    std::lock_guard lock(m_Mutex);
    return LoadPlayerLocked(userID);
}

bool Database::UpdatePlayer(int userID, const std::function<bool(nlohmann::json&)>& change) {
    std::lock_guard lock(m_Mutex);
    auto record = LoadPlayerLocked(userID);
    if (!record || !change(*record)) return false;
    Statement update(m_Db, "UPDATE players SET record = ?1 WHERE user_id = ?2");
    update.Bind(1, record->dump());
    update.Bind(2, userID);
    update.Step();
    ++m_Updates;
    return true;
}
