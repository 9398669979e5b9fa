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
// Flush also leaves a last good copy beside the file (name + ".good"). A file that is no database
// or fails its check at Open is moved aside (name + ".damaged") and a new file takes its place; a
// damaged or empty store is then filled again from the last good copy when that holds entries, so
// the player's login survives a broken file. The store never falls back to memory: a path where
// no file can be made leaves it closed (reads give defaults, writes fail). The files are the
// owner's alone (0600). No call throws. Main thread only.
class KeyValueStore {
public:
    static constexpr std::string_view c_defaultFileName = "prefs.sqlite";
    static constexpr std::string_view c_goodCopySuffix = ".good";
    static constexpr std::string_view c_damagedSuffix = ".damaged";

    // What the last Open had to do beyond opening the file.
    enum class eRecovery { None, FromLastGoodCopy, NewStore };

    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Closes what is open, then opens (creating it and its folder if needed) the database at path,
    // recovering a damaged or emptied one as above. On failure the store is closed and the result
    // says why.
    Result<> Open(const std::filesystem::path& path);
    bool IsOpen() const { return m_db != nullptr; }
    eRecovery Recovery() const { return m_recovery; }
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path GoodCopyPath() const;

    bool HasKey(std::string_view key);
    // Empty text when missing or an integer entry.
    std::string GetString(std::string_view key);
    // 0 when missing or a text entry.
    int32_t GetInt(std::string_view key);
    Result<> SetString(std::string_view key, std::string_view value);
    Result<> SetInt(std::string_view key, int32_t value);
    // Nothing to delete is a success.
    Result<> DeleteKey(std::string_view key);
    // Also removes the last good copy, so a reset device stays reset.
    Result<> DeleteAll();

    // Moves everything committed from the journal into the database file and syncs it, then
    // replaces the last good copy with the store as it is now.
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

    Result<> OpenFile(const std::filesystem::path& path, int& failure);
    bool IsEmpty();
    Result<> MoveAside();
    Result<> RestoreGoodCopy();
    void Release();
    Result<> Write(sqlite3_stmt* statement, std::string_view what, std::optional<std::string_view> key);
    Result<> Fail(std::string_view what, int code = 0) const;

    sqlite3* m_db = nullptr;
    eRecovery m_recovery = eRecovery::None;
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
