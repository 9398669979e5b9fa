/*
 * Exercises the key-value store against real SQLite files in a temporary folder, from plain reads
 * and writes to crashes, damage and file permissions. The fixture opens a fresh store before each
 * test and removes its folder afterwards, while tests that need to change the file by hand close
 * the store first and open it again at the same path. Durability is checked by reopening or
 * through a second connection, so a value held only in memory would not pass. Failures are judged
 * by the returned result together with the number of log entries, which a temporary log sink
 * collects.
 */
#include "engine/io/KeyValueStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "support/FileModes.h"
#include "support/StoreDamage.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::Log;
using namespace std::string_literals;

namespace {

// Collects what is logged while it lives.
class LogCapture {
public:
    // The sink holds a pointer to this object, so the capture has to stay where it was built until
    // its destructor runs. The text arrives as a view and is copied, because the entry outlives
    // the logging call.
    LogCapture() {
        m_previous = Log::SetSink([this](Log::eLevel level, std::string_view text) {
            m_entries.emplace_back(level, std::string(text));
        });
    }
    // Puts back whatever sink was there before. Nested captures must therefore end in reverse
    // order, which scoped locals do by themselves.
    ~LogCapture() { Log::SetSink(std::move(m_previous)); }

    // Matches the level exactly: an error is not counted as a warning, so a test that expects one
    // warning says nothing about entries at other levels.
    int Count(Log::eLevel level) const {
        int n = 0;
        for (const auto& entry : m_entries) n += entry.first == level ? 1 : 0;
        return n;
    }

private:
    Log::Sink m_previous;
    std::vector<std::pair<Log::eLevel, std::string>> m_entries;
};

// Reads the bytes unchanged, line ends and NULs included. A file that cannot be opened gives an
// empty string, so comparing with non-empty content also proves that the file is there.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets its own empty folder and a store file inside it.
class KeyValueStoreTest : public ::testing::Test {
protected:
    // The folder name joins the process id and the test name, so test processes running side by
    // side do not share a store. Leftovers are removed first, and the folder is deliberately not
    // created here, since the first Open has to do that.
    void SetUp() override {
        m_folder =
            fs::temp_directory_path() / ("vandrel-kv-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        m_path = m_folder / "prefs.sqlite";
        ASSERT_TRUE(m_store.Open(m_path)) << "first open creates the folder and the file";
        ASSERT_TRUE(m_store.IsOpen());
    }
    // Closes before deleting, so no connection is still using the files when they go.
    void TearDown() override {
        m_store.Close();
        fs::remove_all(m_folder);
    }

    // Ends the connection and starts a new one on the same file, so what is read afterwards comes
    // from disk. A failed ASSERT returns from this helper only, not from the calling test.
    void Reopen() {
        m_store.Close();
        ASSERT_TRUE(m_store.Open(m_path));
    }

    fs::path m_folder;
    // The file that Reopen uses. A test that moves its store elsewhere has to keep this in step.
    fs::path m_path;
    KeyValueStore m_store;
};

// Keys that would break a statement built by joining strings, match others as wildcards, or be
// lost to C string handling. The s suffix keeps the bytes after the NUL: "key\0with nul"s has 12
// bytes, while the plain literal would turn into the 3-byte "key".
const std::string c_awkwardKeys[] = {
    "a'; DROP TABLE x;--", "'); DELETE FROM entries;--", "' OR '1'='1", "entries", "%", "_", "a\"b", "",
    "key\0with nul"s,      "Debug/ArenaBattleCondition", "ログイン",
};

}  // namespace

// An absent key is not an error: HasKey says no, and the getters give an empty string and 0. Only
// HasKey can tell this apart from a stored empty string or a stored zero.
TEST_F(KeyValueStoreTest, MissingEntriesReadAsDefaults) {
    for (const std::string key : {"absent", "", "LoginSaveData"}) {
        EXPECT_FALSE(m_store.HasKey(key)) << key;
        EXPECT_EQ(m_store.GetString(key), "") << key;
        EXPECT_EQ(m_store.GetInt(key), 0) << key;
    }
}

TEST_F(KeyValueStoreTest, ValuesAndTheirTypesSurviveReopen) {
    // Values with an edge of their own: empty text that still counts as present, multi-byte text,
    // a NUL in the middle, digits that must stay text, and 307,200 bytes, far more than one
    // database page holds.
    const std::pair<std::string, std::string> texts[] = {
        {"empty", ""},
        {"jp", "モンスターを集めよう！"},
        {"nul", "before\0after"s},
        {"number-like", "42"},
        {"json", R"({"name":"x","list":[1,2,3]})"},
        {"big", std::string(300 * 1024, 'j')},
    };
    // Both ends of the 32-bit range show that nothing is narrowed or loses its sign on the way to
    // disk and back.
    const std::pair<std::string, int32_t> ints[] = {
        {"zero", 0}, {"minus", -1}, {"min", INT32_MIN}, {"max", INT32_MAX}, {"CacheVer", 17},
    };
    for (const auto& [key, value] : texts) ASSERT_TRUE(m_store.SetString(key, value)) << key;
    for (const auto& [key, value] : ints) ASSERT_TRUE(m_store.SetInt(key, value)) << key;
    // A second write to the same key has to replace the first instead of failing or adding a
    // second entry.
    ASSERT_TRUE(m_store.SetString("replaced", "first"));
    ASSERT_TRUE(m_store.SetString("replaced", "second"));

    Reopen();
    KeyValueStore second;  // a separate connection sees the same file
    ASSERT_TRUE(second.Open(m_path));
    // Runs the same checks through the reopened store and through the second connection while both
    // are open.
    for (KeyValueStore* store : {&m_store, &second}) {
        for (const auto& [key, value] : texts) {
            EXPECT_TRUE(store->HasKey(key)) << key;
            EXPECT_EQ(store->GetString(key), value) << key;
            EXPECT_EQ(store->GetInt(key), 0) << key << ": text never reads as a number";
        }
        for (const auto& [key, value] : ints) {
            EXPECT_EQ(store->GetInt(key), value) << key;
            // The rule holds in the other direction too: a stored 17 is not turned into the text
            // "17".
            EXPECT_EQ(store->GetString(key), "") << key;
        }
        EXPECT_EQ(store->GetString("replaced"), "second");
    }
}

// The type belongs to the stored value, not to the key. Reading with the wrong getter gives that
// getter's default without changing the entry, and a later write of the other type takes the key
// over completely.
TEST_F(KeyValueStoreTest, MismatchedTypeReadsAsDefaultAndRewriteChangesType) {
    ASSERT_TRUE(m_store.SetInt("n", 5));
    ASSERT_TRUE(m_store.SetString("s", "12"));
    EXPECT_TRUE(m_store.HasKey("n"));
    EXPECT_EQ(m_store.GetString("n"), "");
    EXPECT_EQ(m_store.GetInt("s"), 0);

    ASSERT_TRUE(m_store.SetString("n", "now text"));
    ASSERT_TRUE(m_store.SetInt("s", 99));
    EXPECT_EQ(m_store.GetString("n"), "now text");
    EXPECT_EQ(m_store.GetInt("n"), 0);
    EXPECT_EQ(m_store.GetInt("s"), 99);
    EXPECT_EQ(m_store.GetString("s"), "");
}

TEST_F(KeyValueStoreTest, CommittedWriteSurvivesAKilledProcess) {
    // A SQLite connection must not be carried across fork, so the parent closes its own and the
    // child opens a new one.
    m_store.Close();
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        KeyValueStore store;
        // The chain stops at the first failure, so the child reaches the kill only after both
        // writes have reported success.
        const bool ok = store.Open(m_path) && store.SetString("record", "saved before the crash") &&
                        store.SetInt("count", 3);
        // SIGKILL cannot be caught, so nothing in the child gets a chance to tidy up. If a write
        // failed, _exit ends the child instead and keeps it from running on into the rest of the
        // test program.
        if (ok) ::raise(SIGKILL);  // no close, no flush, no destructors
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells the two endings apart: death by signal means both writes went through, an ordinary
    // exit with code 1 means they did not.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed to write";

    ASSERT_TRUE(m_store.Open(m_path));
    EXPECT_EQ(m_store.GetString("record"), "saved before the crash");
    EXPECT_EQ(m_store.GetInt("count"), 3);
}

// Covers removal of one key and of everything, each checked again after a reopen so that the
// deletion itself is known to be on disk.
TEST_F(KeyValueStoreTest, DeleteKeyAndDeleteAllLast) {
    ASSERT_TRUE(m_store.SetString("a", "1"));
    ASSERT_TRUE(m_store.SetInt("b", 2));
    ASSERT_TRUE(m_store.SetString("owner/c", "3"));

    EXPECT_TRUE(m_store.DeleteKey("a"));
    // Deleting a key that does not exist counts as success, so callers need not ask HasKey first.
    EXPECT_TRUE(m_store.DeleteKey("never there"));
    EXPECT_FALSE(m_store.HasKey("a"));
    EXPECT_TRUE(m_store.HasKey("b"));

    Reopen();
    EXPECT_FALSE(m_store.HasKey("a"));
    EXPECT_TRUE(m_store.DeleteAll());
    Reopen();
    for (const char* key : {"a", "b", "owner/c"}) EXPECT_FALSE(m_store.HasKey(key)) << key;
    // Emptying the store leaves it usable: a removed key can be written again at once.
    EXPECT_TRUE(m_store.SetString("a", "after reset"));
    EXPECT_EQ(m_store.GetString("a"), "after reset");
}

TEST_F(KeyValueStoreTest, SqlLikeAndOddKeysAreStoredLiterally) {
    for (size_t i = 0; i < std::size(c_awkwardKeys); ++i) {
        // Each value repeats its key, so two keys that were mixed up or cut to the same text would
        // show as a wrong value and not merely as a missing one.
        ASSERT_TRUE(m_store.SetString(c_awkwardKeys[i], "value " + c_awkwardKeys[i])) << i;
    }
    // The same kind of text is tried as a value, which has to come back unchanged as well.
    ASSERT_TRUE(m_store.SetString("plain", "'; DROP TABLE entries;--"));
    Reopen();
    for (size_t i = 0; i < std::size(c_awkwardKeys); ++i) {
        EXPECT_EQ(m_store.GetString(c_awkwardKeys[i]), "value " + c_awkwardKeys[i]) << i;
    }
    EXPECT_EQ(m_store.GetString("plain"), "'; DROP TABLE entries;--");
    // Neither wildcards nor a cut at the NUL match other keys.
    EXPECT_FALSE(m_store.HasKey("a"));
    // "key" is what would remain of the key with the NUL inside if it were cut there.
    EXPECT_FALSE(m_store.HasKey("key"));
    EXPECT_FALSE(m_store.HasKey("x"));
    // Taken as a pattern, "%" would match every key and empty the store. The two checks below show
    // that other entries are still there.
    EXPECT_TRUE(m_store.DeleteKey("%"));
    EXPECT_TRUE(m_store.HasKey("_"));
    EXPECT_TRUE(m_store.HasKey("entries"));
}

TEST_F(KeyValueStoreTest, UnopenablePathLeavesTheStoreClosedWithOneWarning) {
    const fs::path regularFile = m_folder / "plain-file";
    std::ofstream(regularFile) << "x";
    // Three different ways to fail: the target is a folder, a parent is a regular file, and the
    // path holds a NUL at which the system calls would stop reading.
    const fs::path badPaths[] = {
        m_folder,                          // a folder
        regularFile / "prefs.sqlite",      // below a file
        m_folder / "missing\0dir/prefs"s,  // cut short by a NUL
    };
    for (const fs::path& bad : badPaths) {
        SCOPED_TRACE(bad.string());
        // A new capture for each path starts the count at zero. It is declared before the store,
        // so it is destroyed after it.
        LogCapture log;
        KeyValueStore store;
        const engine::Result<> result = store.Open(bad);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.Error().empty());
        EXPECT_EQ(log.Count(Log::eLevel::Warning), 1);
        EXPECT_FALSE(store.IsOpen()) << "no store in memory that would forget the player";
        // Writes have to fail visibly after a failed Open, while reads fall back to their
        // defaults.
        EXPECT_FALSE(store.SetString("k", "v"));
        EXPECT_EQ(store.GetString("k"), "");
    }
    // The failed attempts must not have changed what was already there, neither the file in the
    // way nor the folder.
    EXPECT_EQ(ReadFile(regularFile), "x");
    EXPECT_TRUE(fs::is_directory(m_folder));
    EXPECT_FALSE(fs::exists(m_folder / "missing")) << "nothing is made at a path cut short by its NUL";
}

TEST_F(KeyValueStoreTest, ADamagedStoreIsFilledFromItsLastGoodCopy) {
    // Every kind of damage runs on the same path, so each round first empties the store and fills
    // it again.
    for (const StoreDamage& damage : kStoreDamages) {
        SCOPED_TRACE(damage.name);
        ASSERT_TRUE(m_store.DeleteAll());
        // Enough entries for several pages, so a cut loses some of them.
        for (int i = 0; i < 40; ++i)
            ASSERT_TRUE(m_store.SetString("filler" + std::to_string(i), std::string(900, 'f')));
        ASSERT_TRUE(m_store.SetString("LoginSaveData", "the player"));
        // Must come before the damage: the copy that Open falls back on has to hold these entries
        // already.
        ASSERT_TRUE(m_store.Flush());
        m_store.Close();
        damage.apply(m_path);

        ASSERT_TRUE(m_store.Open(m_path));
        // Recovery tells what the latest Open had to do, which is why the same call gives None
        // after the clean reopen further down.
        EXPECT_EQ(m_store.Recovery(), KeyValueStore::eRecovery::FromLastGoodCopy);
        EXPECT_EQ(m_store.GetString("LoginSaveData"), "the player");
        // The last filler written. 40 entries of 900 bytes make 36,000 bytes, so finding this one
        // as well shows that the restore brought back more than the beginning of the file.
        EXPECT_EQ(m_store.GetString("filler39"), std::string(900, 'f'));
        ASSERT_TRUE(m_store.SetString("after the restore", "kept"));

        // The restored store is an ordinary one at the next start.
        Reopen();
        EXPECT_EQ(m_store.Recovery(), KeyValueStore::eRecovery::None);
        EXPECT_EQ(m_store.GetString("LoginSaveData"), "the player");
        EXPECT_EQ(m_store.GetString("after the restore"), "kept");
    }
}

TEST_F(KeyValueStoreTest, ADamagedStoreWithoutACopyIsMovedAsideAndANewOneMadeOnDisk) {
    m_store.Close();
    const std::string bytes =
        "this is not a database file, but it is somebody's data\n" + std::string(8192, 'z');
    // The temporary stream is flushed and closed at the end of this statement, so all the bytes
    // are on disk before Open looks at them. They do not begin with the SQLite header, so the file
    // cannot pass for a database.
    std::ofstream(m_path, std::ios::binary) << bytes;

    LogCapture log;
    ASSERT_TRUE(m_store.Open(m_path));
    EXPECT_EQ(m_store.Recovery(), KeyValueStore::eRecovery::NewStore);
    EXPECT_EQ(log.Count(Log::eLevel::Warning), 1);
    // The whole content is compared, so the old file has to be kept complete under the new name,
    // not shortened or rewritten.
    EXPECT_EQ(ReadFile(m_path.string() + ".damaged"), bytes) << "kept for a look later";
    ASSERT_TRUE(m_store.SetString("LoginSaveData", "a new player"));

    // On disk, not in memory: the next start finds the new player and makes no other.
    Reopen();
    EXPECT_EQ(m_store.Recovery(), KeyValueStore::eRecovery::None);
    EXPECT_EQ(m_store.GetString("LoginSaveData"), "a new player");
}

TEST_F(KeyValueStoreTest, AnUnusableCopyIsNotRestoredAndAResetDeviceStaysReset) {
    ASSERT_TRUE(m_store.SetString("LoginSaveData", "the player"));
    ASSERT_TRUE(m_store.Flush());
    // The path is remembered here so the copy can be damaged and looked for after the store has
    // changed state.
    const fs::path good = m_store.GoodCopyPath();
    EXPECT_EQ(good, m_path.string() + ".good");
    ASSERT_TRUE(fs::exists(good));

    // A damaged copy: the store starts empty and the copy is left as it is.
    m_store.Close();
    std::ofstream(good, std::ios::binary | std::ios::trunc) << std::string(4096, '#');
    // With the main file gone, the copy is the only source left, and Open has to judge it by its
    // content and not by its presence.
    fs::remove(m_path);
    ASSERT_TRUE(m_store.Open(m_path));
    // Only a restore is ruled out. Whether Open reports a new store or nothing special is left
    // open here.
    EXPECT_NE(m_store.Recovery(), KeyValueStore::eRecovery::FromLastGoodCopy);
    EXPECT_FALSE(m_store.HasKey("LoginSaveData"));

    // A reset takes the copy with it.
    ASSERT_TRUE(m_store.SetString("LoginSaveData", "the player"));
    ASSERT_TRUE(m_store.Flush());
    // If the copy outlived the reset, a later Open with a damaged or missing main file could bring
    // the deleted player back.
    ASSERT_TRUE(m_store.DeleteAll());
    EXPECT_FALSE(fs::exists(good));
    Reopen();
    EXPECT_FALSE(m_store.HasKey("LoginSaveData"));
}

TEST_F(KeyValueStoreTest, FilesAndFoldersAreTheOwnersAloneEvenUnderAnOpenUmask) {
    m_store.Close();
    // Removes what SetUp made, so that both folder levels are created again by Open, this time
    // under the open umask.
    fs::remove_all(m_folder);
    // Has to be in place before Open, because a umask acts at the moment a file is created. Under
    // a strict one the checks could pass without the store doing anything.
    OpenUmask open;
    const fs::path path = m_folder / "made" / "prefs.sqlite";
    ASSERT_TRUE(m_store.Open(path));
    ASSERT_TRUE(m_store.SetString("k", "v"));
    EXPECT_EQ(PermissionBits(m_folder), 0700);
    EXPECT_EQ(PermissionBits(m_folder / "made"), 0700);
    // The empty suffix stands for the database itself. The other two are SQLite's side files,
    // which exist while the store is in use, so they are checked before it is closed.
    for (const char* suffix : {"", "-wal", "-shm"})
        EXPECT_EQ(PermissionBits(path.string() + suffix), 0600) << suffix;
    ASSERT_TRUE(m_store.Flush());
    EXPECT_EQ(PermissionBits(m_store.GoodCopyPath()), 0600);

    // Files an older build left open to others are closed at the next open.
    m_store.Close();
    // Gives everybody read access, so the next Open meets an existing file with loose permissions
    // and not one it has just made.
    fs::permissions(path, fs::perms(0644));
    ASSERT_TRUE(m_store.Open(path));
    EXPECT_EQ(PermissionBits(path), 0600);
    m_store.Close();
    m_path = path;  // so TearDown closes the right one
}

TEST_F(KeyValueStoreTest, FlushMovesTheJournalIntoTheDatabase) {
    const fs::path wal = m_path.string() + "-wal";
    // 65,536 bytes written but not flushed, enough to see clearly which of the two files holds
    // them.
    ASSERT_TRUE(m_store.SetString("record", std::string(64 * 1024, 'r')));
    ASSERT_TRUE(fs::exists(wal));
    EXPECT_GT(fs::file_size(wal), 0u);

    EXPECT_TRUE(m_store.Flush());
    // The journal is emptied but not deleted: file_size would throw if the file were missing.
    EXPECT_EQ(fs::file_size(wal), 0u);
    // The record alone is 65,536 bytes, so the database can exceed that size only if the content
    // has really moved into it.
    EXPECT_GT(fs::file_size(m_path), 64u * 1024u);
    // The store stays usable after a flush.
    EXPECT_TRUE(m_store.SetInt("after", 1));
    EXPECT_EQ(m_store.GetInt("after"), 1);
}

TEST_F(KeyValueStoreTest, ClosedStoreReadsDefaultsAndReportsWrites) {
    ASSERT_TRUE(m_store.SetString("k", "v"));
    m_store.Close();
    EXPECT_FALSE(m_store.IsOpen());

    LogCapture log;
    EXPECT_FALSE(m_store.HasKey("k"));
    EXPECT_EQ(m_store.GetString("k"), "");
    // Collects each call that changes or flushes the store. A braced list is evaluated from left
    // to right, so the calls run in the order written.
    const engine::Result<> results[] = {m_store.SetString("k", "w"), m_store.SetInt("i", 1),
                                        m_store.DeleteKey("k"), m_store.DeleteAll(), m_store.Flush()};
    for (const engine::Result<>& result : results) EXPECT_FALSE(result);
    // One error for each of the five calls. The reads above ran under the same capture, so the
    // count also shows that they log no error.
    EXPECT_EQ(log.Count(Log::eLevel::Error), static_cast<int>(std::size(results)));

    ASSERT_TRUE(m_store.Open(m_path));
    // The refused write of "w" and the refused deletion left no trace: the value from before the
    // close is still there.
    EXPECT_EQ(m_store.GetString("k"), "v");
}

TEST_F(KeyValueStoreTest, DefaultStoreLivesInTheDataFolderAndCanBeRebound) {
    EXPECT_EQ(KeyValueStore::DefaultPath(), engine::Paths::UserDataFolder() / "prefs.sqlite");

    const fs::path other = m_folder / "default.sqlite";
    // Binds the shared store to a file in the test folder, so the writes below do not touch the
    // user's own data.
    ASSERT_TRUE(KeyValueStore::OpenDefault(other));
    KeyValueStore& store = KeyValueStore::Default();
    EXPECT_EQ(&store, &KeyValueStore::Default());
    EXPECT_EQ(store.Path(), other);
    ASSERT_TRUE(store.SetString("through default", "yes"));

    // Reads through its own connection while the default store is still open, so the value must
    // already be committed.
    KeyValueStore reader;
    ASSERT_TRUE(reader.Open(other));
    EXPECT_EQ(reader.GetString("through default"), "yes");
    reader.Close();
    // The default store outlives the test, so it is closed here, before TearDown deletes the file
    // beneath it.
    store.Close();
}
