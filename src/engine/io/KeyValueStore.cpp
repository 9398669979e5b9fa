#include "engine/io/KeyValueStore.h"

#include <limits>
#include <optional>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace engine {

namespace {

// Another process on the same file (a second client) holds the write lock only for one statement;
// waiting this long covers it without stalling a frame for long.
constexpr int c_busyTimeoutMs = 1000;

// The value column has no declared type, so each value keeps its own: TEXT or INTEGER.
constexpr const char* c_schema = "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value)";

// An empty string_view may carry a null pointer, which SQLite would bind as NULL rather than "".
const char* Text(std::string_view text) {
    return text.data() != nullptr ? text.data() : "";
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, Text(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

struct DefaultState {
    KeyValueStore store;
    bool bound = false;
};

DefaultState& Defaults() {
    static DefaultState s_state;
    return s_state;
}

Result<> PrepareFolder(const std::filesystem::path& path) {
    // The system would cut the name at the NUL and open some other file.
    if (path.native().find('\0') != std::string::npos) return Result<>::Fail("path contains a NUL character");
    if (!path.has_parent_path()) return Result<>::Ok();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return ec ? Result<>::Fail("cannot create folder: " + ec.message()) : Result<>::Ok();
}

}  // namespace

// Leaves a prepared statement reset and unbound whichever way the call ends, so the next use and
// the bound buffers (bound without copying) are safe.
class KeyValueStore::Statement {
public:
    explicit Statement(sqlite3_stmt* statement) : m_statement(statement) {}
    ~Statement() {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* Get() const { return m_statement; }

private:
    sqlite3_stmt* m_statement;
};

KeyValueStore::~KeyValueStore() {
    // Closing the last connection checkpoints the journal; nothing is logged this late in the run.
    Release();
}

Result<> KeyValueStore::Open(const std::filesystem::path& path) {
    Close();
    m_path = path;
    Result<> result = PrepareFolder(path);
    if (result) result = OpenAt(path.string());
    if (result) {
        m_persistent = true;
        return result;
    }
    Release();
    Log::Warning("KeyValueStore: cannot open " + path.string() + " (" + result.Error() +
                 "); values are kept in memory for this run only");
    OpenInMemory();
    return result;
}

Result<> KeyValueStore::OpenAt(const std::string& location) {
    int code = sqlite3_open_v2(location.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        // A failed open may still hand back a handle that carries the message.
        std::string message = m_db != nullptr ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
        return Result<>::Fail(message);
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, c_busyTimeoutMs);

    const bool inMemory = location == ":memory:";
    // The first statement reads the file: a file that is no database fails here, not at open.
    const char* setup = inMemory ? "" : "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
    if (sqlite3_exec(m_db, setup, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(m_db, c_schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Result<>::Fail(sqlite3_errmsg(m_db));
    }

    struct {
        sqlite3_stmt** target;
        const char* sql;
    } const statements[] = {
        {&m_select, "SELECT value FROM entries WHERE key = ?1"},
        {&m_exists, "SELECT 1 FROM entries WHERE key = ?1"},
        {&m_upsert,
         "INSERT INTO entries (key, value) VALUES (?1, ?2) "
         "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&m_delete, "DELETE FROM entries WHERE key = ?1"},
        {&m_deleteAll, "DELETE FROM entries"},
        {&m_begin, "BEGIN IMMEDIATE"},
        {&m_commit, "COMMIT"},
        {&m_rollback, "ROLLBACK"},
    };
    for (const auto& statement : statements) {
        if (sqlite3_prepare_v3(m_db, statement.sql, -1, SQLITE_PREPARE_PERSISTENT, statement.target,
                               nullptr) != SQLITE_OK) {
            return Result<>::Fail(sqlite3_errmsg(m_db));
        }
    }
    return Result<>::Ok();
}

void KeyValueStore::OpenInMemory() {
    if (Result<> result = OpenAt(":memory:"); !result) {
        Log::Error("KeyValueStore: no in-memory store either: " + result.Error());
        Release();
    }
    m_persistent = false;
}

void KeyValueStore::Release() {
    for (sqlite3_stmt** statement :
         {&m_select, &m_exists, &m_upsert, &m_delete, &m_deleteAll, &m_begin, &m_commit, &m_rollback}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (m_db != nullptr) sqlite3_close(m_db);
    m_db = nullptr;
    m_persistent = false;
}

Result<> KeyValueStore::Fail(std::string_view what, int code) const {
    std::string message(what);
    if (m_db == nullptr) {
        message += ": store is closed";
    } else {
        message += ": ";
        message += code != 0 && sqlite3_errcode(m_db) != code ? sqlite3_errstr(code) : sqlite3_errmsg(m_db);
    }
    Log::Error("KeyValueStore: " + message);
    return Result<>::Fail(std::move(message));
}

bool KeyValueStore::HasKey(std::string_view key) {
    if (m_db == nullptr) return false;
    Statement statement(m_exists);
    BindText(statement.Get(), 1, key);
    const int code = sqlite3_step(statement.Get());
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) Fail("read of \"" + std::string(key) + "\"", code);
    return false;
}

std::string KeyValueStore::GetString(std::string_view key) {
    if (m_db == nullptr) return {};
    Statement statement(m_select);
    BindText(statement.Get(), 1, key);
    const int code = sqlite3_step(statement.Get());
    if (code == SQLITE_ROW) {
        if (sqlite3_column_type(statement.Get(), 0) != SQLITE_TEXT) return {};
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.Get(), 0));
        const int size = sqlite3_column_bytes(statement.Get(), 0);
        return text != nullptr ? std::string(text, static_cast<size_t>(size)) : std::string();
    }
    if (code != SQLITE_DONE) Fail("read of \"" + std::string(key) + "\"", code);
    return {};
}

int32_t KeyValueStore::GetInt(std::string_view key) {
    if (m_db == nullptr) return 0;
    Statement statement(m_select);
    BindText(statement.Get(), 1, key);
    const int code = sqlite3_step(statement.Get());
    if (code == SQLITE_ROW) {
        if (sqlite3_column_type(statement.Get(), 0) != SQLITE_INTEGER) return 0;
        const sqlite3_int64 value = sqlite3_column_int64(statement.Get(), 0);
        // Only SetInt writes integers; anything wider came from elsewhere and is not ours to cut.
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            return 0;
        return static_cast<int32_t>(value);
    }
    if (code != SQLITE_DONE) Fail("read of \"" + std::string(key) + "\"", code);
    return 0;
}

Result<> KeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (m_db == nullptr) return Fail("write of \"" + std::string(key) + "\"");
    Statement statement(m_upsert);
    // A text too long for the database would otherwise stay bound as NULL and be stored as such.
    int code = BindText(statement.Get(), 1, key);
    if (code == SQLITE_OK) code = BindText(statement.Get(), 2, value);
    if (code != SQLITE_OK) return Fail("write of \"" + std::string(key) + "\"", code);
    return Write(statement.Get(), "write", key);
}

Result<> KeyValueStore::SetInt(std::string_view key, int32_t value) {
    if (m_db == nullptr) return Fail("write of \"" + std::string(key) + "\"");
    Statement statement(m_upsert);
    BindText(statement.Get(), 1, key);
    sqlite3_bind_int(statement.Get(), 2, value);
    return Write(statement.Get(), "write", key);
}

Result<> KeyValueStore::DeleteKey(std::string_view key) {
    if (m_db == nullptr) return Fail("delete of \"" + std::string(key) + "\"");
    Statement statement(m_delete);
    BindText(statement.Get(), 1, key);
    return Write(statement.Get(), "delete", key);
}

Result<> KeyValueStore::DeleteAll() {
    if (m_db == nullptr) return Fail("delete of all entries");
    Statement statement(m_deleteAll);
    return Write(statement.Get(), "delete of all entries", std::nullopt);
}

// Runs one bound write statement in its own immediate transaction: the write lock is taken up front
// (waiting for another writer instead of failing half-way), and the change is committed on return.
Result<> KeyValueStore::Write(sqlite3_stmt* statement, std::string_view what,
                              std::optional<std::string_view> key) {
    auto fail = [&](int code) {
        return Fail(key ? std::string(what) + " of \"" + std::string(*key) + "\"" : std::string(what), code);
    };
    int code = SQLITE_OK;
    {
        Statement begin(m_begin);
        code = sqlite3_step(begin.Get());
    }
    if (code != SQLITE_DONE) return fail(code);

    code = sqlite3_step(statement);
    if (code == SQLITE_DONE) {
        Statement commit(m_commit);
        code = sqlite3_step(commit.Get());
        if (code == SQLITE_DONE) return Result<>::Ok();
    }
    Result<> result = fail(code);
    sqlite3_reset(statement);
    if (sqlite3_get_autocommit(m_db) == 0) {
        Statement rollback(m_rollback);
        sqlite3_step(rollback.Get());
    }
    return result;
}

Result<> KeyValueStore::Flush() {
    if (m_db == nullptr) return Fail("flush");
    if (!m_persistent) return Result<>::Ok();
    const int code = sqlite3_wal_checkpoint_v2(m_db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (code != SQLITE_OK) return Fail("flush of " + m_path.string(), code);
    return Result<>::Ok();
}

void KeyValueStore::Close() {
    if (m_db == nullptr) return;
    Flush();
    Release();
}

KeyValueStore& KeyValueStore::Default() {
    DefaultState& state = Defaults();
    if (!state.bound) {
        state.bound = true;
        state.store.Open(DefaultPath());
    }
    return state.store;
}

std::filesystem::path KeyValueStore::DefaultPath() {
    return Paths::UserDataFolder() / c_defaultFileName;
}

Result<> KeyValueStore::OpenDefault(const std::filesystem::path& path) {
    DefaultState& state = Defaults();
    state.bound = true;
    return state.store.Open(path);
}

}  // namespace engine
