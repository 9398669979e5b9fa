#include "engine/io/KeyValueStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/PrivateFiles.h"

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
    return PrivateFiles::CreateFolders(path.parent_path());
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path out = path;
    out += std::string(suffix);
    return out;
}

// The files SQLite keeps beside a database in WAL mode; they belong to that one file.
constexpr std::string_view c_journalSuffixes[] = {"-wal", "-shm"};

void RemoveJournals(const std::filesystem::path& path) {
    for (std::string_view suffix : c_journalSuffixes) {
        std::error_code ignored;
        std::filesystem::remove(WithSuffix(path, suffix), ignored);
    }
}

// Whether a failure means the file's contents are broken (rather than the file being out of reach).
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLITE_OK when the database's structure checks out, else the code saying why not.
int QuickCheck(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &statement, nullptr) != SQLITE_OK)
        return sqlite3_errcode(db);
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        code = text != nullptr && std::string_view(text) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(statement);
    return code;
}

bool HasEntries(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM entries LIMIT 1", -1, &statement, nullptr) != SQLITE_OK)
        return false;
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

// Writes a consistent copy of the database behind `from` to `target`, which it replaces only once
// the copy is complete and on disk. The copy is 0600 like the store.
Result<> CopyDatabase(sqlite3* from, const std::filesystem::path& target) {
    const std::filesystem::path temp = WithSuffix(target, ".tmp");
    std::error_code ec;
    std::filesystem::remove(temp, ec);  // a crash's leftover; the copy needs an empty file
    RemoveJournals(temp);
    if (Result<> prepared = PrivateFiles::Prepare(temp); !prepared) return prepared;
    auto fail = [&](std::string why) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Result<>::Fail("copy to " + target.string() + ": " + why);
    };
    sqlite3_stmt* vacuum = nullptr;
    int code = sqlite3_prepare_v2(from, "VACUUM INTO ?1", -1, &vacuum, nullptr);
    if (code == SQLITE_OK) {
        BindText(vacuum, 1, temp.native());
        code = sqlite3_step(vacuum);
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    sqlite3_finalize(vacuum);
    if (code != SQLITE_OK) return fail(sqlite3_errmsg(from));
    // VACUUM INTO does not sync its output; the rename below must not get ahead of the data.
    const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced) return fail(std::strerror(errno));
    // Journals of an earlier file at the target would be read as part of the new one.
    RemoveJournals(target);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(std::strerror(errno));
    return Result<>::Ok();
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
    m_recovery = eRecovery::None;
    int failure = SQLITE_OK;
    Result<> result = PrepareFolder(path);
    if (result) result = OpenFile(path, failure);
    const bool damaged = !result && IsDamage(failure);
    if (!result && !damaged) {
        Release();
        Log::Warning("KeyValueStore: cannot open " + path.string() + " (" + result.Error() +
                     "); nothing is stored this run");
        return result;
    }
    if (!damaged && !IsEmpty()) return result;

    // Damaged or without entries: bring back the last good copy when it holds any.
    if (damaged) {
        Release();
        Log::Warning("KeyValueStore: " + path.string() + " is damaged (" + result.Error() + "); moved aside");
        if (Result<> moved = MoveAside(); !moved) {
            Log::Error("KeyValueStore: " + moved.Error());
            return moved;
        }
    }
    if (Result<> restored = RestoreGoodCopy(); restored) {
        result = OpenFile(path, failure);
        if (result) {
            m_recovery = eRecovery::FromLastGoodCopy;
            Log::Warning("KeyValueStore: " + path.string() + " was filled from its last good copy");
            return result;
        }
        Release();
        Log::Error("KeyValueStore: the restored " + path.string() + " cannot be opened: " + result.Error());
        // A copy that checked out yet fails here is damaged itself: start over with a new store.
        if (Result<> moved = MoveAside(); !moved) return moved;
    }
    if (IsOpen()) return result;
    result = OpenFile(path, failure);
    if (!result) {
        Release();
        Log::Error("KeyValueStore: no new store at " + path.string() + " either: " + result.Error());
        return result;
    }
    m_recovery = eRecovery::NewStore;
    return result;
}

std::filesystem::path KeyValueStore::GoodCopyPath() const {
    return WithSuffix(m_path, c_goodCopySuffix);
}

// Opens (creating it 0600 if missing) and checks the database file. `failure` receives the SQLite
// code of a failure, or SQLITE_CANTOPEN for one outside SQLite.
Result<> KeyValueStore::OpenFile(const std::filesystem::path& path, int& failure) {
    failure = SQLITE_CANTOPEN;
    if (Result<> prepared = PrivateFiles::PrepareDatabase(path); !prepared) return prepared;

    int code = sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    if (code != SQLITE_OK) {
        failure = code;
        // A failed open may still hand back a handle that carries the message.
        std::string message = m_db != nullptr ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
        return Result<>::Fail(message);
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, c_busyTimeoutMs);

    // The first statement reads the file: a file that is no database fails here, not at open.
    if (sqlite3_exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr,
                     nullptr) != SQLITE_OK ||
        sqlite3_exec(m_db, c_schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        failure = sqlite3_extended_errcode(m_db);
        return Result<>::Fail(sqlite3_errmsg(m_db));
    }
    // A cut or overwritten file may still read as a database until a page it lost is needed.
    if (code = QuickCheck(m_db); code != SQLITE_OK) {
        failure = code;
        return Result<>::Fail(std::string("failed its check: ") + sqlite3_errstr(code));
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
            failure = sqlite3_extended_errcode(m_db);
            return Result<>::Fail(sqlite3_errmsg(m_db));
        }
    }
    failure = SQLITE_OK;
    return Result<>::Ok();
}

bool KeyValueStore::IsEmpty() {
    return m_db == nullptr || !HasEntries(m_db);
}

// Keeps the damaged file (and its journal) for a look later, replacing an older damaged one.
Result<> KeyValueStore::MoveAside() {
    const std::filesystem::path aside = WithSuffix(m_path, c_damagedSuffix);
    RemoveJournals(aside);
    std::error_code ec;
    std::filesystem::rename(m_path, aside, ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        return Result<>::Fail("cannot move " + m_path.string() + " aside: " + ec.message());
    std::filesystem::rename(WithSuffix(m_path, "-wal"), WithSuffix(aside, "-wal"), ec);
    RemoveJournals(m_path);
    return Result<>::Ok();
}

// Replaces the (closed) store file with the last good copy, when that checks out and holds entries.
Result<> KeyValueStore::RestoreGoodCopy() {
    const std::filesystem::path good = GoodCopyPath();
    std::error_code ec;
    // None yet is the usual first run, not worth a warning.
    if (!std::filesystem::is_regular_file(good, ec)) return Result<>::Fail("no last good copy");
    sqlite3* copy = nullptr;
    Result<> result = Result<>::Ok();
    if (sqlite3_open_v2(good.c_str(), &copy, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        QuickCheck(copy) != SQLITE_OK) {
        result = Result<>::Fail("the last good copy is damaged too");
        Log::Warning("KeyValueStore: " + result.Error());
    } else if (!HasEntries(copy)) {
        result = Result<>::Fail("the last good copy is empty");  // a store flushed before its first entry
    } else {
        Release();
        result = CopyDatabase(copy, m_path);
        if (!result) Log::Warning("KeyValueStore: " + result.Error());
    }
    sqlite3_close(copy);
    return result;
}

void KeyValueStore::Release() {
    for (sqlite3_stmt** statement :
         {&m_select, &m_exists, &m_upsert, &m_delete, &m_deleteAll, &m_begin, &m_commit, &m_rollback}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (m_db != nullptr) sqlite3_close(m_db);
    m_db = nullptr;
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
    // The copy goes first: were the process to die in between, the entries would still be here.
    const std::filesystem::path good = GoodCopyPath();
    std::error_code ec;
    std::filesystem::remove(good, ec);
    if (ec) return Fail("delete of " + good.string() + ": " + ec.message());
    RemoveJournals(good);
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
    const int code = sqlite3_wal_checkpoint_v2(m_db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (code != SQLITE_OK) return Fail("flush of " + m_path.string(), code);
    Result<> copied = CopyDatabase(m_db, GoodCopyPath());
    if (!copied) Log::Error("KeyValueStore: no last good copy: " + copied.Error());
    return copied;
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
