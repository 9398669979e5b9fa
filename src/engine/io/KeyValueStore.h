#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The platform's persistent key-value store: one SQLite database file. Each entry holds text or a
// 32-bit integer and keeps its type. A Set or Delete has been committed when it returns (WAL journal,
// synchronous NORMAL: it survives the process being killed; Flush also puts it past an OS crash).
//
// Reading an entry as the other type gives the default, as a game engine's prefs do: GetString of
// an integer entry is empty text, GetInt of a text entry is 0. HasKey is true for both.
//
// A database that cannot be opened is replaced by an in-memory one for the rest of the run, with
// one warning; the game keeps working but nothing outlives the process. No call throws.
// Main thread only.
class KeyValueStore {
public:
    static constexpr std::string_view c_defaultFileName = "prefs.sqlite";

    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Closes what is open, then opens (creating it and its folder if needed) the database at path.
    // On failure the store is usable in memory and the result says why.
    Result<> Open(const std::filesystem::path& path);
    bool IsOpen() const { return m_db != nullptr; }
    // False while the store lives in memory only (after a failed Open).
    bool IsPersistent() const { return m_db != nullptr && m_persistent; }
    const std::filesystem::path& Path() const { return m_path; }

    bool HasKey(std::string_view key);
    // Empty text when missing or an integer entry.
    std::string GetString(std::string_view key);
    // 0 when missing or a text entry.
    int32_t GetInt(std::string_view key);
    Result<> SetString(std::string_view key, std::string_view value);
    Result<> SetInt(std::string_view key, int32_t value);
    // Nothing to delete is a success.
    Result<> DeleteKey(std::string_view key);
    Result<> DeleteAll();

    // Moves everything committed from the journal into the database file and syncs it.
    Result<> Flush();
    // Flushes and closes. Later calls read as missing and fail to write until the next Open.
    void Close();

    // The process-wide store, opened on first use at UserDataFolder()/prefs.sqlite.
    static KeyValueStore& Default();
    static std::filesystem::path DefaultPath();
    // Rebinds the process-wide store to another file (tests point it at a fresh one).
    static Result<> OpenDefault(const std::filesystem::path& path);

private:
    class Statement;

    Result<> OpenAt(const std::string& location);
    void OpenInMemory();
    void Release();
    Result<> Write(sqlite3_stmt* statement, std::string_view what, std::optional<std::string_view> key);
    Result<> Fail(std::string_view what, int code = 0) const;

    sqlite3* m_db = nullptr;
    bool m_persistent = false;
    std::filesystem::path m_path;
    sqlite3_stmt* m_select = nullptr;
    sqlite3_stmt* m_exists = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;
};

}  // namespace engine
