/*
 * Keeps users, JSON player records, accounts and purchases in a SQLite file, with parsed records
 * and digests cached in memory. Most work goes through one connection under m_Mutex; user lookups
 * have a read-only connection under m_ReadMutex, and a background thread copies the write-ahead
 * log into the file on a third. Methods ending in Locked expect the caller to hold m_Mutex, which
 * is taken again by nested calls and so must be recursive. A record change takes the player's
 * lock, snapshots the record with its write count, runs the change, then stores it only if the
 * count has not moved. Player locks come before m_Mutex; transactions hold m_Mutex from begin to
 * end.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>

#include "engine/io/PrivateFiles.h"
#include "server/SecureRandom.h"
#include "server/ServerLog.h"

// A prepared statement, finalized when it goes.
class Database::Statement {
public:
    // If preparing fails the constructor throws and the destructor does not run; nothing leaks,
    // because SQLite leaves the statement null on error.
    Statement(sqlite3* db, const char* sql) : m_Db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_Stmt, nullptr) != SQLITE_OK)
            throw DatabaseError(std::string("prepare failed: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(m_Stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { Check(sqlite3_bind_int(m_Stmt, index, value)); }
    void Bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(m_Stmt, index, value)); }
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the view may end before Step runs.
    // The length is passed, so the view needs no terminating zero.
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
        // The extended code separates a UNIQUE clash from other constraint failures: a NOT NULL or
        // primary key violation still throws. CreateUser and SaveAccount rely on false meaning
        // just that a unique column is taken.
        int rc = sqlite3_step(m_Stmt);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
        if (sqlite3_extended_errcode(m_Db) == SQLITE_CONSTRAINT_UNIQUE) return false;
        throw DatabaseError(std::string("step failed: ") + sqlite3_errmsg(m_Db));
    }
    // Ready to run again, without bindings; a SELECT left mid-way no longer holds its read.
    void Reset() {
        // The result of sqlite3_reset is ignored because it only repeats the error of the last
        // step, which has already been thrown. Resetting keeps the bindings, so they are cleared
        // separately; otherwise a forgotten Bind would reuse the previous caller's value.
        sqlite3_reset(m_Stmt);
        sqlite3_clear_bindings(m_Stmt);
    }
    int Int(int column) { return sqlite3_column_int(m_Stmt, column); }
    std::string Text(int column) {
        // The text is fetched before its byte count, so the count belongs to the UTF-8 form. A
        // NULL column becomes an empty string, which callers can't tell from stored empty text.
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

// Lends out a kept statement for one scope and resets it at the end, also when an exception passes
// through. Two of these for the same SQL share one statement, so they must not be alive together:
// the second would disturb the first one's rows and bindings.
class Database::Prepared {
public:
    explicit Prepared(Statement& statement) : m_Statement(statement) {}
    ~Prepared() { m_Statement.Reset(); }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;
    Statement* operator->() { return &m_Statement; }
    Statement& operator*() { return m_Statement; }

private:
    Statement& m_Statement;
};

Database::Prepared Database::Prepare(const std::string& sql) {
    // The SQL text itself is the key, so values belong in bindings; text with values pasted in
    // would add a statement for each value. If preparing throws, the entry stays empty and the
    // next call tries again.
    auto& kept = m_Statements[sql];
    if (!kept) kept = std::make_unique<Statement>(m_Db, sql.c_str());
    return Prepared(*kept);
}

Database::Database(const std::filesystem::path& file, nlohmann::json newPlayer)
    : m_NewPlayer(std::move(newPlayer)) {
    // Users' ids and certification codes: the owner's alone. The journals take the file's mode.
    if (engine::Result<> prepared = engine::PrivateFiles::PrepareDatabase(file); !prepared)
        throw DatabaseError(prepared.Error());
    // A failed open usually still yields a handle, which carries the error text and has to be
    // closed. Only when SQLite could not allocate one is the handle null.
    int rc = sqlite3_open_v2(file.c_str(), &m_Db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string why = m_Db ? sqlite3_errmsg(m_Db) : "out of memory";
        sqlite3_close(m_Db);
        m_Db = nullptr;
        throw DatabaseError("cannot open " + file.string() + ": " + why);
    }
    // Another connection's lock is waited for up to five seconds before a statement fails as busy.
    sqlite3_busy_timeout(m_Db, 5000);
    // The destructor does not run for an object whose constructor throws, so the catch below has
    // to close the connections itself.
    try {
        // Write-ahead logging lets the read connection go on reading while this one writes; the
        // checkpoint thread and the separate user lookups both build on it.
        Exec("PRAGMA journal_mode=WAL");
        // In this mode the log is synced at checkpoints rather than at each commit: a power cut
        // may lose the latest commits but does not corrupt the file.
        Exec("PRAGMA synchronous=NORMAL");
        // AUTOINCREMENT keeps the ID of a deleted user from being given out again. The two UNIQUE
        // columns are what makes CreateUser retry.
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
        // One account per user and one user per mail address: the primary key is the conflict
        // SaveAccount turns into an update, the UNIQUE address the one it reports as false.
        Exec(
            "CREATE TABLE IF NOT EXISTS accounts ("
            " user_id INTEGER PRIMARY KEY REFERENCES users(user_id),"
            " mail_address TEXT NOT NULL UNIQUE,"
            " password_salt TEXT NOT NULL, password_hash TEXT NOT NULL,"
            " secret_question_id INTEGER NOT NULL,"
            " answer_salt TEXT NOT NULL, answer_hash TEXT NOT NULL,"
            " is_reissued_password INTEGER NOT NULL DEFAULT 0,"
            " mail_confirm_time TEXT NOT NULL DEFAULT '',"
            " password_reissue_time TEXT NOT NULL DEFAULT '',"
            " transfer_time TEXT NOT NULL DEFAULT '')");
        Exec(
            "CREATE TABLE IF NOT EXISTS mail_confirmations ("
            " user_id INTEGER NOT NULL REFERENCES users(user_id),"
            " mail_address TEXT NOT NULL,"
            " sent_at TEXT NOT NULL,"
            " PRIMARY KEY (user_id, mail_address))");
        // Must be found out before the CREATE TABLE below, after which the table exists in any
        // case. The inner block finalizes the query before the schema changes.
        bool hadPurchases = false;
        {
            Statement table(m_Db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'purchases'");
            hadPurchases = table.Step();
        }
        // The defaults let either half of the row come first: SetPurchaseYearMonth can insert
        // without a counter, and AddPurchase without a year and month.
        Exec(
            "CREATE TABLE IF NOT EXISTS purchase_people ("
            " user_id INTEGER PRIMARY KEY REFERENCES users(user_id),"
            " year_month INTEGER NOT NULL DEFAULT 0,"
            " next_tid INTEGER NOT NULL DEFAULT 1)");
        Exec(
            "CREATE TABLE IF NOT EXISTS purchases ("
            " user_id INTEGER NOT NULL REFERENCES users(user_id),"
            " tid TEXT NOT NULL,"
            " product_id TEXT NOT NULL,"
            " price INTEGER NOT NULL,"
            " month TEXT NOT NULL,"
            " order_id TEXT NOT NULL DEFAULT '',"
            " credited INTEGER NOT NULL DEFAULT 0,"
            " PRIMARY KEY (user_id, tid))");
        // Serves OrderCreditedElsewhere, which searches by user and order.
        Exec("CREATE INDEX IF NOT EXISTS purchases_by_order ON purchases (user_id, order_id)");
        {
            // Stores of before the start time: their open purchases hold nothing against the limit.
            bool hasStart = false;
            // Column 1 of table_info is the column's name. The CREATE TABLE above does not list
            // started_at, so a new store gets the column here as well.
            Statement columns(m_Db, "PRAGMA table_info(purchases)");
            while (columns.Step()) hasStart = hasStart || columns.Text(1) == "started_at";
            if (!hasStart) Exec("ALTER TABLE purchases ADD COLUMN started_at INTEGER NOT NULL DEFAULT 0");
        }
        // Stores of before these tables kept the purchases inside the player's record.
        if (!hadPurchases) MovePurchasesOutOfRecords();
        // The log is copied into the file by the checkpoint thread, not by the commit that fills it.
        if (sqlite3_open_v2(file.c_str(), &m_CheckpointDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(m_CheckpointDb, 5000);
            // SQLite's automatic checkpoint is itself a log hook, and setting this one replaces
            // it. It is therefore installed only once the second connection is open; otherwise
            // nothing would shorten the log.
            sqlite3_wal_hook(m_Db, &Database::WalWritten, this);
            // Started after its connection is ready, since the loop uses m_CheckpointDb without
            // testing it.
            m_Checkpointer = std::thread([this] { CheckpointLoop(); });
        } else {
            // Without a second connection the commits copy the log themselves, as SQLite does.
            sqlite3_close(m_CheckpointDb);
            m_CheckpointDb = nullptr;
        }
        // Opened without SQLite's own locking because ReadUser serializes its use with
        // m_ReadMutex.
        if (sqlite3_open_v2(file.c_str(), &m_ReadDb, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) ==
            SQLITE_OK) {
            sqlite3_busy_timeout(m_ReadDb, 5000);
        } else {
            sqlite3_close(m_ReadDb);
            // Null makes ReadUser fall back to the main connection, so lookups still work but wait
            // for the store's lock.
            m_ReadDb = nullptr;
        }
    } catch (...) {
        ServerLog::Error("store: set-up of the database failed; it is closed again");
        sqlite3_close(m_ReadDb);
        m_ReadDb = nullptr;
        sqlite3_close(m_CheckpointDb);
        m_CheckpointDb = nullptr;
        sqlite3_close(m_Db);
        m_Db = nullptr;
        throw;
    }
}

Database::~Database() {
    {
        // The flag is set under the mutex so the loop can't test it, miss the change and then go
        // to sleep past the notification.
        std::lock_guard lock(m_CheckpointMutex);
        m_Closing = true;
    }
    m_CheckpointCv.notify_all();
    // The thread must be gone before its connection is closed on the next line.
    if (m_Checkpointer.joinable()) m_Checkpointer.join();
    if (m_CheckpointDb) sqlite3_close(m_CheckpointDb);
    m_ReadStatements.clear();
    if (m_ReadDb) sqlite3_close(m_ReadDb);
    // Statements first: a connection with open statements does not close.
    m_Statements.clear();
    // Closing the last connection checkpoints the write-ahead log into the file.
    if (m_Db) sqlite3_close(m_Db);
}

namespace {

// The log's length, in pages, that asks for a checkpoint (SQLite's own default); a quiet store
// is checkpointed after a second in any case.
constexpr int kCheckpointPages = 1000;
constexpr std::chrono::seconds kCheckpointEvery{1};

}  // namespace

// Called by SQLite on the committing thread after a commit, with the log's length in pages. It
// only raises a flag, so the commit does not pay for the copying: 999 pages do nothing, 1000 wake
// the thread. A result other than SQLITE_OK would come back as an error of the commit.
int Database::WalWritten(void* self, sqlite3*, const char*, int pages) {
    auto* db = static_cast<Database*>(self);
    if (pages >= kCheckpointPages) {
        {
            std::lock_guard lock(db->m_CheckpointMutex);
            db->m_CheckpointDue = true;
        }
        db->m_CheckpointCv.notify_one();
    }
    return SQLITE_OK;
}

void Database::CheckpointLoop() {
    std::unique_lock lock(m_CheckpointMutex);
    while (!m_Closing) {
        // Returns when a checkpoint is due, when the store closes, or after the interval. A
        // timeout runs the checkpoint too, which is how a log below the page limit gets copied.
        m_CheckpointCv.wait_for(lock, kCheckpointEvery, [this] { return m_CheckpointDue || m_Closing; });
        if (m_Closing) break;
        // Cleared before the mutex is let go, so a request raised during the copying survives and
        // starts another round at once. The copying itself runs unlocked, to keep WalWritten from
        // blocking a commit.
        m_CheckpointDue = false;
        lock.unlock();
        // Passive: it copies what no reader still needs and never makes a request wait.
        if (sqlite3_wal_checkpoint_v2(m_CheckpointDb, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) !=
            SQLITE_OK)
            ServerLog::Error(std::string("store: checkpoint failed: ") + sqlite3_errmsg(m_CheckpointDb));
        lock.lock();
    }
}

namespace {

// Where the record of a store of before the purchase tables kept the birthday and purchases.
constexpr const char* kStateKey = "devserver";
constexpr const char* kOldPurchaseKey = "purchase";

}  // namespace

// Works in two passes: first it collects the affected records and closes the query, then it writes
// rows and trimmed records in one transaction, so a purchase is not left in both places or in
// neither.
void Database::MovePurchasesOutOfRecords() {
    std::vector<std::pair<int, nlohmann::json>> records;
    {
        // The LIKE is only a coarse filter, as the word may stand anywhere in a record. The JSON
        // checks below decide; text that does not parse is no object and is left as it is.
        Statement select(m_Db, "SELECT user_id, record FROM players WHERE record LIKE '%\"purchase\"%'");
        while (select.Step()) {
            auto record = nlohmann::json::parse(select.Text(1), nullptr, false);
            if (!record.is_object() || !record.contains(kStateKey) || !record[kStateKey].is_object() ||
                !record[kStateKey].contains(kOldPurchaseKey))
                continue;
            records.emplace_back(select.Int(0), std::move(record));
        }
    }
    if (records.empty()) return;
    Exec("BEGIN IMMEDIATE");
    try {
        for (auto& [userID, record] : records) {
            nlohmann::json& state = record[kStateKey];
            // A copy, because the next line erases the original from the record that is written
            // back.
            const nlohmann::json old = state[kOldPurchaseKey];
            state.erase(kOldPurchaseKey);
            if (old.is_object()) {
                Statement person(
                    m_Db, "INSERT INTO purchase_people (user_id, year_month, next_tid) VALUES (?1, ?2, ?3)");
                person.Bind(1, userID);
                // value() supplies the default for a missing key but throws on a wrong type; the
                // catch then undoes all players' moves, not just this one's.
                person.Bind(2, old.value("yearMonth", 0));
                person.Bind(3, old.value("nextTid", 1));
                person.Step();
                for (const nlohmann::json& t : old.value("transactions", nlohmann::json::array())) {
                    if (!t.is_object()) continue;
                    // OR IGNORE keeps the first of two transactions with the same tid and drops
                    // the later one, instead of failing on the primary key.
                    Statement insert(
                        m_Db,
                        "INSERT OR IGNORE INTO purchases (user_id, tid, product_id, price, month,"
                        " order_id, credited) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
                    insert.Bind(1, userID);
                    insert.Bind(2, t.value("tid", ""));
                    insert.Bind(3, t.value("productID", ""));
                    insert.Bind(4, t.value("price", 0));
                    insert.Bind(5, t.value("month", ""));
                    insert.Bind(6, t.value("orderId", ""));
                    insert.Bind(7, t.value("credited", false) ? 1 : 0);
                    insert.Step();
                }
            }
            Statement update(m_Db, "UPDATE players SET record = ?1 WHERE user_id = ?2");
            update.Bind(1, record.dump());
            update.Bind(2, userID);
            update.Step();
        }
        Exec("COMMIT");
    } catch (...) {
        Exec("ROLLBACK");
        throw;
    }
    ServerLog::Info("store: purchases of " + std::to_string(records.size()) +
                    " players moved out of their records");
}

// For statements whose rows don't matter. The message is allocated by SQLite, so it is copied into
// a string and freed before the throw.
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
        // Either the UUID or the code was taken; the next round draws both anew. Other failures
        // throw out of the loop.
        if (!insert.StepUnique()) continue;
        // The last row ID belongs to the connection, so it is this user's only because m_Mutex
        // keeps other inserts away in between.
        int id = static_cast<int>(sqlite3_last_insert_rowid(m_Db));
        // Read back rather than assembled here because created_at is filled in by the database.
        auto user = FindUserLocked("user_id = ?1", [&](Statement& s) { s.Bind(1, id); });
        if (!user) throw DatabaseError("the new user is not there");
        return *user;
    }
    throw DatabaseError("no free UUID or certification code after several tries");
}

// The condition is pasted into the SQL and becomes part of the statement's key, so it must be
// fixed text with ?1 as placeholder; the value comes in through bind. Nullopt means no such user.
std::optional<UserRecord> Database::FindUserLocked(const char* whereSql,
                                                   const std::function<void(Statement&)>& bind) {
    std::string sql =
        std::string("SELECT user_id, uuid, nonce, certification_code, created_at FROM users WHERE ") +
        whereSql;
    auto select = Prepare(sql);
    bind(*select);
    if (!select->Step()) return std::nullopt;
    UserRecord u;
    u.userID = select->Int(0);
    u.uuid = select->Text(1);
    u.nonce = select->Int(2);
    u.certificationCode = select->Text(3);
    u.createdAt = select->Text(4);
    return u;
}

std::optional<UserRecord> Database::ReadUser(const char* whereSql,
                                             const std::function<void(Statement&)>& bind) {
    // In a transaction the store's own connection sees what the transaction wrote.
    if (!m_ReadDb || m_TransactionThread.load() == std::this_thread::get_id()) {
        std::lock_guard lock(m_Mutex);
        return FindUserLocked(whereSql, bind);
    }
    // Every request checks its sender: on a connection of its own, that never waits for the store.
    std::lock_guard lock(m_ReadMutex);
    // Kept apart from m_Statements because a statement belongs to the connection that prepared it.
    // The condition alone is enough as key, since the rest of the SQL is fixed.
    auto& kept = m_ReadStatements[whereSql];
    if (!kept)
        kept = std::make_unique<Statement>(
            m_ReadDb,
            (std::string("SELECT user_id, uuid, nonce, certification_code, created_at FROM users WHERE ") +
             whereSql)
                .c_str());
    // The reset at the end of the scope matters here: a query left on its row would hold this
    // connection's old view of the file, hiding later commits from the next lookup.
    Prepared select(*kept);
    bind(*select);
    if (!select->Step()) return std::nullopt;
    // The values are listed in the order of UserRecord's fields, so a change to that order has to
    // be followed here.
    return UserRecord{select->Int(0), select->Text(1), select->Int(2), select->Text(3), select->Text(4)};
}

std::optional<UserRecord> Database::FindUserByUuid(std::string_view uuid) {
    return ReadUser("uuid = ?1", [&](Statement& s) { s.Bind(1, uuid); });
}

std::optional<UserRecord> Database::FindUser(int userID) {
    return ReadUser("user_id = ?1", [&](Statement& s) { s.Bind(1, userID); });
}

std::vector<int> Database::RecentUserIDs(int except, int limit) {
    std::lock_guard lock(m_Mutex);
    // Brings m_PlayerIDs up to date first, in case another connection added or removed players.
    CheckDataVersion();
    return RecentUserIDsLocked(except, limit);
}

// Walks the ascending list from its end, so recent means highest ID, not last active. With IDs 1,
// 2, 5, 9, except 5 and limit 2 the result is 9, 2. The excluded user does not use up the limit,
// and a limit of 0 or less gives nothing.
std::vector<int> Database::RecentUserIDsLocked(int except, int limit) {
    std::vector<int> out;
    for (auto id = m_PlayerIDs.rbegin(); id != m_PlayerIDs.rend() && static_cast<int>(out.size()) < limit;
         ++id)
        if (*id != except) out.push_back(*id);
    return out;
}

void Database::LoadPlayerIDs() {
    m_PlayerIDs.clear();
    // The ascending order is a rule, not a convenience: Digest searches the list by bisection and
    // RecordLocked inserts into it the same way.
    auto select = Prepare("SELECT user_id FROM players ORDER BY user_id");
    while (select->Step()) m_PlayerIDs.push_back(select->Int(0));
}

std::vector<std::pair<int, std::string>> Database::FindPlayersByName(std::string_view part, int limit) {
    std::vector<std::pair<int, std::string>> out;
    // instr finds an empty text in any string, so without this test an empty search would return
    // every named player up to the limit.
    if (part.empty()) return out;
    std::lock_guard lock(m_Mutex);
    // instr compares exactly, with case, and knows no wildcards, so % and _ in the search text
    // stand for themselves. The names are read from the table, not from the cached records.
    Statement select(m_Db,
                     "SELECT user_id, json_extract(record, '$.name') FROM players"
                     " WHERE instr(json_extract(record, '$.name'), ?1) > 0 ORDER BY user_id LIMIT ?2");
    select.Bind(1, std::string(part));
    select.Bind(2, limit);
    while (select.Step()) out.emplace_back(select.Int(0), select.Text(1));
    return out;
}

// Reads and writes under one hold of the lock, so two renewals for the same user can't both start
// from the same old nonce. The returned user already carries the new one.
std::optional<UserRecord> Database::RenewNonce(int userID) {
    std::lock_guard lock(m_Mutex);
    auto user = FindUserLocked("user_id = ?1", [&](Statement& s) { s.Bind(1, userID); });
    if (!user) return std::nullopt;
    int nonce;
    // Draws again until the value differs, so the old nonce can't stay valid by chance.
    do nonce = SecureRandom::Nonce();
    while (nonce == user->nonce);
    Statement update(m_Db, "UPDATE users SET nonce = ?1 WHERE user_id = ?2");
    update.Bind(1, nonce);
    update.Bind(2, userID);
    update.Step();
    user->nonce = nonce;
    return user;
}

namespace {

// Enough for the players a crowd has going at once; lists over other players read their digests
// and never push these out.
constexpr std::size_t kKeptRecords = 128;

}  // namespace

// The two containers must be emptied together, because each kept record holds an iterator into the
// use list. Callers that already hold a shared record keep it.
void Database::ForgetRecords() {
    m_Records.clear();
    m_RecordUse.clear();
}

// Puts a record at the front of the use list, adding or replacing it, and drops the longest unused
// ones beyond the limit. With 128 kept, a record for a new user pushes out the one at the back;
// the record just added is at the front and stays.
void Database::Keep(int userID, std::shared_ptr<const nlohmann::json> record) {
    auto kept = m_Records.find(userID);
    if (kept == m_Records.end()) {
        m_RecordUse.push_front(userID);
        kept = m_Records.emplace(userID, KeptRecord{}).first;
        kept->second.use = m_RecordUse.begin();
    } else {
        // splice moves the list node itself, so the iterator stored with the record stays valid.
        m_RecordUse.splice(m_RecordUse.begin(), m_RecordUse, kept->second.use);
    }
    kept->second.record = std::move(record);
    while (m_Records.size() > kKeptRecords) {
        m_Records.erase(m_RecordUse.back());
        m_RecordUse.pop_back();
    }
}

// Drops the caches when the file was changed from outside; this connection's own commits do not
// move the version. Callers hold m_Mutex and run this before they rely on a cache. Apart from
// RolledBack it is the one place that loads the player IDs, so the first version that differs from
// m_DataVersion also fills that list.
void Database::CheckDataVersion() {
    // Another connection's commit (a tool, a test editing the file) moves the data version.
    auto version = Prepare("PRAGMA data_version");
    if (!version->Step()) return;
    const std::int64_t now = version->Int(0);
    if (now == m_DataVersion) return;
    m_DataVersion = now;
    ForgetRecords();
    m_Digests.clear();
    // Tells MakeMissingDigests, which works unlocked, that what it read may be older than the
    // file.
    ++m_DigestEpoch;
    // A change that read a record before is not stored over what the other connection wrote.
    for (auto& [userID, writes] : m_Writes) ++writes;
    LoadPlayerIDs();
}

// Has to follow each write of a player's row. It replaces the digest, or drops it when none is
// given so the next request makes it anew; it raises the write count, which turns away older
// snapshots; and it notes the user so a rollback can undo the caching.
void Database::Stored(int userID, DigestPtr digest) {
    if (digest)
        m_Digests[userID] = std::move(digest);
    else
        m_Digests.erase(userID);
    ++m_Writes[userID];
    if (m_TransactionDepth > 0) m_TransactionWrites.push_back(userID);
}

// Looks in the cache, then in the file, and creates the row from the new-player template if the
// user exists but has none. So even a plain read can insert. Null means there is no such user.
std::shared_ptr<const nlohmann::json> Database::RecordLocked(int userID) {
    CheckDataVersion();
    // A hit also moves the user to the front of the use list, so records that are read often are
    // not pushed out.
    if (auto kept = m_Records.find(userID); kept != m_Records.end()) {
        m_RecordUse.splice(m_RecordUse.begin(), m_RecordUse, kept->second.use);
        return kept->second.record;
    }
    auto record = std::make_shared<nlohmann::json>();
    bool stored = false;
    {
        auto select = Prepare("SELECT record FROM players WHERE user_id = ?1");
        select->Bind(1, userID);
        if (select->Step()) {
            *record = nlohmann::json::parse(select->Text(0), nullptr, false);
            // Throws instead of falling through to the template, which would put a fresh player in
            // place of the damaged one.
            if (!record->is_object())
                throw DatabaseError("the player record of user " + std::to_string(userID) + " is damaged");
            stored = true;
        }
    }
    if (!stored) {
        if (!FindUserLocked("user_id = ?1", [&](Statement& s) { s.Bind(1, userID); })) return nullptr;
        *record = m_NewPlayer;
        (*record)["userID"] = userID;
        auto insert = Prepare("INSERT INTO players (user_id, record) VALUES (?1, ?2)");
        insert->Bind(1, userID);
        insert->Bind(2, record->dump());
        insert->Step();
        // Inserted at its sorted place: 5 goes into 3, 7 as 3, 5, 7.
        m_PlayerIDs.insert(std::lower_bound(m_PlayerIDs.begin(), m_PlayerIDs.end(), userID), userID);
        Stored(userID, nullptr);
    }
    Keep(userID, record);
    return record;
}

// Hands out a full copy the caller may change without touching the store. SharedPlayer avoids the
// copy for callers that only read.
std::optional<nlohmann::json> Database::LoadPlayer(int userID) {
    std::shared_ptr<const nlohmann::json> record = SharedPlayer(userID);
    if (!record) return std::nullopt;
    return *record;
}

// The record is shared and const. A later write puts a new object in the cache, so a caller goes
// on seeing the state it fetched.
std::shared_ptr<const nlohmann::json> Database::SharedPlayer(int userID) {
    std::lock_guard lock(m_Mutex);
    return RecordLocked(userID);
}

// Users share a fixed set of locks by ID modulo their number: with N locks, users 3 and N + 3 wait
// for each other, which costs time but not correctness. The cast keeps the index valid for
// negative IDs. In a transaction the returned lock may not be owned; the write count then protects
// the record.
std::unique_lock<std::recursive_mutex> Database::LockPlayer(int userID) {
    std::recursive_mutex& lock = m_PlayerLocks[static_cast<unsigned>(userID) % m_PlayerLocks.size()];
    // A transaction holds the store's lock: it must not wait for a player's lock, whose holder may
    // be waiting for the store. Without it, a change that read the record before is refused.
    if (m_TransactionThread.load() == std::this_thread::get_id())
        return std::unique_lock(lock, std::try_to_lock);
    return std::unique_lock(lock);
}

std::pair<std::shared_ptr<const nlohmann::json>, std::uint64_t> Database::Snapshot(int userID) {
    std::lock_guard lock(m_Mutex);
    // The record comes first because RecordLocked can itself raise the write count, by creating
    // the row or noticing an outside change. A count read earlier would make the following write
    // fail.
    std::shared_ptr<const nlohmann::json> record = RecordLocked(userID);
    return {record, m_Writes[userID]};
}

// Stores the text only if the user's write count is still that of the snapshot; otherwise it
// throws and the row stays as it is. The version check comes first because an outside commit
// raises the counts too. Callers hold m_Mutex and call Stored afterwards.
void Database::WriteRecord(int userID, std::uint64_t writes, const std::string& text) {
    CheckDataVersion();
    if (m_Writes[userID] != writes)
        throw DatabaseError("the player record of user " + std::to_string(userID) + " changed meanwhile");
    auto update = Prepare("UPDATE players SET record = ?1 WHERE user_id = ?2");
    update->Bind(1, text);
    update->Bind(2, userID);
    update->Step();
    ++m_Updates;
}

// The change gets the current record and returns the new text with its digest, or nullopt to leave
// all as it was. False means no such user or no change; a record changed meanwhile throws.
bool Database::UpdatePlayerText(
    int userID, const std::function<std::optional<RecordWrite>(const nlohmann::json&)>& change) {
    // The player's lock keeps two changes of one record apart; the change itself runs without the
    // store's lock, so other players' requests go on meanwhile.
    const auto player = LockPlayer(userID);
    const auto [record, writes] = Snapshot(userID);
    if (!record) return false;
    std::optional<RecordWrite> write = change(*record);
    if (!write) return false;
    // Read back for the player's next request here, outside the store's lock: a reader thread per
    // write would make the next request wait for it under the lock on a busy machine.
    auto parsed = std::make_shared<nlohmann::json>(nlohmann::json::parse(write->text, nullptr, false));
    std::lock_guard lock(m_Mutex);
    WriteRecord(userID, writes, write->text);
    // The digest that came with the text is kept, so lists of players need not make it from the
    // record again.
    Stored(userID, std::move(write->digest));
    if (parsed->is_object())
        Keep(userID, std::move(parsed));
    else if (auto kept = m_Records.find(userID); kept != m_Records.end()) {
        // Not a JSON object: the next request reads the record from the file, and finds it damaged.
        m_RecordUse.erase(kept->second.use);
        m_Records.erase(kept);
    }
    return true;
}

// The callback runs while the store is locked, so it should be short, and the reference it gets is
// not meant to be kept after it returns.
bool Database::ReadPlayer(int userID, const std::function<void(const nlohmann::json&)>& read) {
    std::lock_guard lock(m_Mutex);
    std::shared_ptr<const nlohmann::json> record = RecordLocked(userID);
    if (!record) return false;
    read(*record);
    return true;
}

// Like UpdatePlayerText, but the change edits the JSON in place and the text is made from it here.
// Returning false throws the edited copy away, with nothing written or cached.
bool Database::UpdatePlayer(int userID, const std::function<bool(nlohmann::json&)>& change) {
    const auto player = LockPlayer(userID);
    const auto [stored, writes] = Snapshot(userID);
    if (!stored) return false;
    // The change works on a copy: the kept record stays what the file holds unless it is stored.
    auto record = std::make_shared<nlohmann::json>(*stored);
    if (!change(*record)) return false;
    std::lock_guard lock(m_Mutex);
    WriteRecord(userID, writes, record->dump());
    // No digest comes with this kind of change, so the old one is dropped and made again when next
    // asked for.
    Stored(userID, nullptr);
    Keep(userID, std::move(record));
    return true;
}

// Answers from the cache if it can; otherwise it makes sure the user has a record and uses the
// list method with a single entry. The lock is released in between because make is to run without
// it. Null means no such user or that no digest could be made.
DigestPtr Database::Digest(int userID, const MakeDigest& make) {
    {
        std::lock_guard lock(m_Mutex);
        CheckDataVersion();
        if (auto found = m_Digests.find(userID); found != m_Digests.end()) return found->second;
        // A user who never played gets the new player's record, as a read of it always did.
        if (!std::binary_search(m_PlayerIDs.begin(), m_PlayerIDs.end(), userID) && !RecordLocked(userID))
            return nullptr;
    }
    std::vector<std::pair<int, DigestPtr>> one{{userID, nullptr}};
    MakeMissingDigests(one, make);
    return one.front().second;
}

// Takes the cached digests under the lock and lets MakeMissingDigests fill the gaps. The order,
// highest ID first, is kept throughout.
std::vector<std::pair<int, DigestPtr>> Database::RecentDigests(int except, int limit,
                                                               const MakeDigest& make) {
    std::vector<std::pair<int, DigestPtr>> out;
    {
        std::lock_guard lock(m_Mutex);
        CheckDataVersion();
        for (int userID : RecentUserIDsLocked(except, limit)) {
            auto found = m_Digests.find(userID);
            out.emplace_back(userID, found != m_Digests.end() ? found->second : nullptr);
        }
    }
    MakeMissingDigests(out, make);
    // Entries still empty are those whose row was gone, whose record was damaged or for which make
    // returned null, so the result can be shorter than the limit.
    std::erase_if(out, [](const auto& entry) { return !entry.second; });
    return out;
}

// Fills the empty entries of out in three steps: gather records under the lock, make digests
// without it, then take it again to store them. Two threads may do this for the same user at once,
// so make has to bear being called in parallel and more than once for one record.
void Database::MakeMissingDigests(std::vector<std::pair<int, DigestPtr>>& out, const MakeDigest& make) {
    // One entry to fill: its place in out, the write count at the time of reading, and the source,
    // which is either a parsed record or its text.
    struct Missing {
        std::size_t index;
        std::uint64_t writes;
        std::shared_ptr<const nlohmann::json> record;
        std::string text;
        DigestPtr digest;
    };
    std::vector<Missing> missing;
    std::uint64_t epoch = 0;
    {
        std::lock_guard lock(m_Mutex);
        epoch = m_DigestEpoch;
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (out[i].second) continue;
            const int userID = out[i].first;
            // Looked up again because the caller let go of the lock, and another thread may have
            // made the digest since.
            if (auto found = m_Digests.find(userID); found != m_Digests.end()) {
                out[i].second = found->second;
                continue;
            }
            Missing m{i, m_Writes[userID], nullptr, {}, nullptr};
            // A record kept parsed is used as it is; any other is read as text, parsed below.
            if (auto kept = m_Records.find(userID); kept != m_Records.end()) m.record = kept->second.record;
            if (!m.record) {
                auto select = Prepare("SELECT record FROM players WHERE user_id = ?1");
                select->Bind(1, userID);
                // No row any more: the entry stays null and is not handed to make.
                if (!select->Step()) continue;
                m.text = select->Text(0);
            }
            missing.push_back(std::move(m));
        }
    }
    if (missing.empty()) return;
    // Parsed and digested outside the lock: a digest made from a record written meanwhile is used
    // for this answer but not kept.
    for (Missing& m : missing) {
        if (m.record) {
            m.digest = make(out[m.index].first, *m.record);
            continue;
        }
        // The parsed record is used once and not given to Keep, so a long list does not push
        // active players' records out of the cache.
        const nlohmann::json record = nlohmann::json::parse(m.text, nullptr, false);
        if (!record.is_object()) {
            ServerLog::Error("store: the player record of user " + std::to_string(out[m.index].first) +
                             " is damaged; it is left out of the lists of other players");
            continue;
        }
        m.digest = make(out[m.index].first, record);
    }
    std::lock_guard lock(m_Mutex);
    for (Missing& m : missing) {
        const int userID = out[m.index].first;
        out[m.index].second = m.digest;
        // Kept only if neither an outside change nor a write here came in between. If the count
        // was 4 when the record was read and is 5 now, the answer still uses this digest but the
        // cache does not.
        if (m.digest && epoch == m_DigestEpoch && m_Writes[userID] == m.writes) m_Digests[userID] = m.digest;
    }
}

namespace {

// The order of these columns fixes the numbers used in FindAccountLocked, so both must change
// together.
constexpr const char* kAccountColumns =
    "SELECT user_id, mail_address, password_salt, password_hash, secret_question_id, answer_salt,"
    " answer_hash, is_reissued_password, mail_confirm_time, password_reissue_time, transfer_time"
    " FROM accounts WHERE ";

}  // namespace

// Takes a fixed condition with ?1 and a function that binds its value, as FindUserLocked does, but
// prepares the statement anew on each call. Callers hold m_Mutex.
std::optional<AccountRecord> Database::FindAccountLocked(const char* whereSql,
                                                         const std::function<void(Statement&)>& bind) {
    std::string sql = std::string(kAccountColumns) + whereSql;
    Statement select(m_Db, sql.c_str());
    bind(select);
    if (!select.Step()) return std::nullopt;
    AccountRecord a;
    a.userID = select.Int(0);
    a.mailAddress = select.Text(1);
    a.passwordSalt = select.Text(2);
    a.passwordHash = select.Text(3);
    a.secretQuestionID = select.Int(4);
    a.answerSalt = select.Text(5);
    a.answerHash = select.Text(6);
    a.isReissuedPassword = select.Int(7) != 0;
    a.mailAddressConfirmTime = select.Text(8);
    a.passwordReissueTime = select.Text(9);
    a.transferTime = select.Text(10);
    return a;
}

std::optional<AccountRecord> Database::FindAccount(int userID) {
    std::lock_guard lock(m_Mutex);
    return FindAccountLocked("user_id = ?1", [&](Statement& s) { s.Bind(1, userID); });
}

std::optional<AccountRecord> Database::FindAccountByMail(std::string_view mailAddress) {
    std::lock_guard lock(m_Mutex);
    return FindAccountLocked("mail_address = ?1", [&](Statement& s) { s.Bind(1, mailAddress); });
}

// Inserts the account or overwrites all its fields if the user already has one. False means the
// mail address belongs to another user, and nothing is changed.
bool Database::SaveAccount(const AccountRecord& a) {
    std::lock_guard lock(m_Mutex);
    // The numbered parameters appear in both the insert and the update part, so each value is
    // bound once.
    Statement insert(
        m_Db,
        "INSERT INTO accounts (user_id, mail_address, password_salt, password_hash,"
        " secret_question_id, answer_salt, answer_hash, is_reissued_password, mail_confirm_time,"
        " password_reissue_time, transfer_time) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"
        " ON CONFLICT(user_id) DO UPDATE SET mail_address = ?2, password_salt = ?3,"
        " password_hash = ?4, secret_question_id = ?5, answer_salt = ?6, answer_hash = ?7,"
        " is_reissued_password = ?8, mail_confirm_time = ?9, password_reissue_time = ?10,"
        " transfer_time = ?11");
    insert.Bind(1, a.userID);
    insert.Bind(2, a.mailAddress);
    insert.Bind(3, a.passwordSalt);
    insert.Bind(4, a.passwordHash);
    insert.Bind(5, a.secretQuestionID);
    insert.Bind(6, a.answerSalt);
    insert.Bind(7, a.answerHash);
    insert.Bind(8, a.isReissuedPassword ? 1 : 0);
    insert.Bind(9, a.mailAddressConfirmTime);
    insert.Bind(10, a.passwordReissueTime);
    insert.Bind(11, a.transferTime);
    return insert.StepUnique();
}

// Looks for the pair of user and address, so a confirmation sent to an earlier address does not
// count for a new one; nullopt means none was sent to this one.
std::optional<std::string> Database::MailConfirmationTime(int userID, std::string_view mailAddress) {
    std::lock_guard lock(m_Mutex);
    Statement select(m_Db, "SELECT sent_at FROM mail_confirmations WHERE user_id = ?1 AND mail_address = ?2");
    select.Bind(1, userID);
    select.Bind(2, mailAddress);
    if (!select.Step()) return std::nullopt;
    return select.Text(0);
}

// Sending again to the same address replaces the time instead of adding a row.
void Database::SaveMailConfirmation(int userID, std::string_view mailAddress, std::string_view time) {
    std::lock_guard lock(m_Mutex);
    Statement insert(m_Db,
                     "INSERT INTO mail_confirmations (user_id, mail_address, sent_at) VALUES (?1, ?2, ?3)"
                     " ON CONFLICT(user_id, mail_address) DO UPDATE SET sent_at = ?3");
    insert.Bind(1, userID);
    insert.Bind(2, mailAddress);
    insert.Bind(3, time);
    insert.Step();
}

// Hands the device's UUID to the account's user and gives the device's former user a random one.
// If account user 5 has UUID A and device user 9 has B, then 9 gets a new value, 5 gets B, and A
// is no longer in use. It begins its own transaction, so it can't be called inside InTransaction:
// SQLite does not nest BEGIN.
bool Database::MoveAccountToDevice(int accountUserID, int deviceUserID) {
    std::lock_guard lock(m_Mutex);
    auto account = FindUserLocked("user_id = ?1", [&](Statement& s) { s.Bind(1, accountUserID); });
    auto device = FindUserLocked("user_id = ?1", [&](Statement& s) { s.Bind(1, deviceUserID); });
    // Both users must exist and differ; otherwise nothing is written.
    if (!account || !device || accountUserID == deviceUserID) return false;
    Exec("BEGIN IMMEDIATE");
    try {
        // The device's user gives up its UUID first, as UUIDs are unique.
        Statement orphan(m_Db, "UPDATE users SET uuid = ?1, nonce = 0 WHERE user_id = ?2");
        orphan.Bind(1, SecureRandom::Uuid());
        orphan.Bind(2, deviceUserID);
        orphan.Step();
        // Uses the UUID read before the transaction's updates, as the device's row no longer holds
        // it. Both users' nonces go back to 0, the value a new user starts with.
        Statement move(m_Db, "UPDATE users SET uuid = ?1, nonce = 0 WHERE user_id = ?2");
        move.Bind(1, device->uuid);
        move.Bind(2, accountUserID);
        move.Step();
        Exec("COMMIT");
    } catch (...) {
        Exec("ROLLBACK");
        throw;
    }
    return true;
}

void Database::RolledBack() {
    // Records and digests written in the transaction are no longer what the file holds.
    ForgetRecords();
    // Raising the counts turns away snapshots that were taken from the undone state. A user
    // written several times is listed several times, which only raises the count further.
    for (int userID : m_TransactionWrites) {
        m_Digests.erase(userID);
        ++m_Writes[userID];
    }
    m_TransactionWrites.clear();
    // Players created inside the transaction are gone from the table, so the list is read again.
    LoadPlayerIDs();
}

// Takes the player's lock before the store's, the same order as UpdatePlayer. The other way round,
// two threads could each hold the lock the other waits for.
bool Database::InTransaction(int userID, const std::function<bool()>& work) {
    const auto player = LockPlayer(userID);
    return InTransaction(work);
}

// Commits when work returns true and rolls back when it returns false or throws; the exception is
// passed on. The store stays locked for the whole time, so work should not wait for other threads
// that need it.
bool Database::InTransaction(const std::function<bool()>& work) {
    std::lock_guard lock(m_Mutex);
    // A nested call joins the running transaction. Its false is only passed back: the outer work
    // has to return false or throw for anything to be undone.
    if (m_TransactionDepth > 0) return work();
    const std::uint64_t updates = m_Updates;
    Exec("BEGIN IMMEDIATE");
    ++m_TransactionDepth;
    // ReadUser and LockPlayer compare this with their own thread without holding m_Mutex, which is
    // why it is atomic.
    m_TransactionThread = std::this_thread::get_id();
    // Clears the thread on every way out. It is declared after the lock guard and so runs before
    // m_Mutex is released, and can't wipe the mark of the next transaction.
    struct Ended {
        std::atomic<std::thread::id>& thread;
        ~Ended() { thread = std::thread::id(); }
    } ended{m_TransactionThread};
    bool commit = false;
    try {
        commit = work();
    } catch (...) {
        --m_TransactionDepth;
        m_Updates = updates;
        Exec("ROLLBACK");
        RolledBack();
        throw;
    }
    --m_TransactionDepth;
    if (!commit) {
        // The undone changes no longer count, so the counter returns to its value from before.
        m_Updates = updates;
        Exec("ROLLBACK");
        RolledBack();
        return false;
    }
    Exec("COMMIT");
    m_TransactionWrites.clear();
    return true;
}

// Gives 0 for a user without a row, the same as the column's default, so the two cases look alike
// to the caller.
int Database::PurchaseYearMonth(int userID) {
    std::lock_guard lock(m_Mutex);
    auto select = Prepare("SELECT year_month FROM purchase_people WHERE user_id = ?1");
    select->Bind(1, userID);
    return select->Step() ? select->Int(0) : 0;
}

void Database::SetPurchaseYearMonth(int userID, int yearMonth) {
    std::lock_guard lock(m_Mutex);
    // On conflict only year_month is changed; the purchase counter in the same row keeps its
    // value.
    auto upsert = Prepare(
        "INSERT INTO purchase_people (user_id, year_month) VALUES (?1, ?2)"
        " ON CONFLICT(user_id) DO UPDATE SET year_month = ?2");
    upsert->Bind(1, userID);
    upsert->Bind(2, yearMonth);
    upsert->Step();
    ++m_Updates;
}

// Records an open purchase, not yet credited, and returns its ID, made of the user and a running
// number: if user 7 has next_tid 3, the result is "7-3" and the counter becomes 4.
std::string Database::AddPurchase(int userID, std::string_view productID, int price, std::string_view month,
                                  std::int64_t startedAt) {
    std::lock_guard lock(m_Mutex);
    // The counter and the insert go together: a failed insert must not use up the number.
    std::string tid;
    InTransaction([&] {
        // A user without a row starts at 1. The query's inner block ends it before the counter is
        // written.
        int next = 1;
        {
            auto select = Prepare("SELECT next_tid FROM purchase_people WHERE user_id = ?1");
            select->Bind(1, userID);
            if (select->Step()) next = select->Int(0);
        }
        auto counter = Prepare(
            "INSERT INTO purchase_people (user_id, next_tid) VALUES (?1, ?2)"
            " ON CONFLICT(user_id) DO UPDATE SET next_tid = ?2");
        counter->Bind(1, userID);
        counter->Bind(2, next + 1);
        counter->Step();
        tid = std::to_string(userID) + "-" + std::to_string(next);
        auto insert = Prepare(
            "INSERT INTO purchases (user_id, tid, product_id, price, month, started_at)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        insert->Bind(1, userID);
        insert->Bind(2, tid);
        insert->Bind(3, productID);
        insert->Bind(4, price);
        insert->Bind(5, month);
        insert->Bind(6, startedAt);
        insert->Step();
        ++m_Updates;
        return true;
    });
    return tid;
}

// Asks for user and tid together, so a tid of another user finds nothing.
std::optional<PurchaseRecord> Database::FindPurchase(int userID, std::string_view tid) {
    std::lock_guard lock(m_Mutex);
    auto select = Prepare(
        "SELECT tid, product_id, price, month, order_id, credited FROM purchases"
        " WHERE user_id = ?1 AND tid = ?2");
    select->Bind(1, userID);
    select->Bind(2, tid);
    if (!select->Step()) return std::nullopt;
    return PurchaseRecord{select->Text(0), select->Text(1), select->Int(2),
                          select->Text(3), select->Text(4), select->Int(5) != 0};
}

// Adds up credited purchases of the month and open ones started at openSince or later; older open
// ones no longer count. With 500 credited, 300 open since 1000, 200 open since 400 and openSince
// 600, the sum is 800. COALESCE is there because SUM over no rows gives NULL.
int Database::MonthSpending(int userID, std::string_view month, std::int64_t openSince) {
    std::lock_guard lock(m_Mutex);
    auto select = Prepare(
        "SELECT COALESCE(SUM(price), 0) FROM purchases WHERE user_id = ?1 AND month = ?2"
        " AND (credited <> 0 OR started_at >= ?3)");
    select->Bind(1, userID);
    select->Bind(2, month);
    select->Bind(3, openSince);
    return select->Step() ? select->Int(0) : 0;
}

// Tells whether another purchase of this user was already credited for the order. The purchase in
// hand is left out, so repeating its own crediting is not taken for a clash.
bool Database::OrderCreditedElsewhere(int userID, std::string_view orderId, std::string_view exceptTid) {
    std::lock_guard lock(m_Mutex);
    auto select = Prepare(
        "SELECT 1 FROM purchases WHERE user_id = ?1 AND order_id = ?2 AND credited <> 0 AND tid <> ?3 LIMIT "
        "1");
    select->Bind(1, userID);
    select->Bind(2, orderId);
    select->Bind(3, exceptTid);
    return select->Step();
}

// Sets the flag and the order in one statement, since OrderCreditedElsewhere looks for both
// together. A tid the user does not have changes no row and raises no error.
void Database::MarkPurchaseCredited(int userID, std::string_view tid, std::string_view orderId) {
    std::lock_guard lock(m_Mutex);
    auto update = Prepare("UPDATE purchases SET credited = 1, order_id = ?3 WHERE user_id = ?1 AND tid = ?2");
    update->Bind(1, userID);
    update->Bind(2, tid);
    update->Bind(3, orderId);
    update->Step();
    ++m_Updates;
}
