/*
 * Checks the game's key-value store against the platform store beneath it, writing through one and
 * reading through the other to see the real keys. Open sets a key prefix, DeleteAll ignores it,
 * and Close writes pending data to the file. The last test looks at the shared instance instead
 * and points the process-wide default store at a temporary file meanwhile.
 */
#include "frame/PlayerPrefsDataStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/io/KeyValueStore.h"
#include "frame/DataStoreManager.h"

namespace fs = std::filesystem;

namespace {

// A platform store on a fresh file per test, with the game's store over it.
class PlayerPrefsDataStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep parallel runs apart; the removal below clears leftovers of
        // an earlier process with the same id.
        m_folder =
            fs::temp_directory_path() / ("vandrel-prefs-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        ASSERT_TRUE(m_platform.Open(m_folder / "prefs.sqlite"));
    }
    void TearDown() override {
        // Closed before its files are deleted.
        m_platform.Close();
        fs::remove_all(m_folder);
    }

    fs::path m_folder;
    engine::KeyValueStore m_platform;
    // Must stay declared after m_platform, which it is built on. It is constructed before SetUp
    // opens the file.
    PlayerPrefsDataStore m_prefs{m_platform};
};

}  // namespace

TEST_F(PlayerPrefsDataStoreTest, MissingKeysReadAsEmptyAndZero) {
    EXPECT_FALSE(m_prefs.HasKey("LoginSaveData"));
    // An empty string or 0 may also be a stored value; only HasKey tells the two apart.
    EXPECT_EQ(m_prefs.GetString("LoginSaveData"), "");
    EXPECT_FALSE(m_prefs.HasKey("CacheVer"));
    EXPECT_EQ(m_prefs.GetInt("CacheVer"), 0);
}

TEST_F(PlayerPrefsDataStoreTest, KeysAreUnchangedUntilOpen) {
    m_prefs.SetString("LoginSaveData", "{\"id\":1}");
    m_prefs.SetInt("CacheVer", 12);
    EXPECT_EQ(m_platform.GetString("LoginSaveData"), "{\"id\":1}");
    EXPECT_EQ(m_platform.GetInt("CacheVer"), 12);
    EXPECT_EQ(m_prefs.GetString("LoginSaveData"), "{\"id\":1}");
    EXPECT_EQ(m_prefs.GetInt("CacheVer"), 12);
}

TEST_F(PlayerPrefsDataStoreTest, OpenPrefixesEveryOperation) {
    // The same key without a prefix, to show below that DeleteKey removes only the prefixed one.
    m_platform.SetString("k", "unprefixed");
    m_prefs.Open("user1");
    m_prefs.SetString("k", "v");
    m_prefs.SetInt("n", 4);
    EXPECT_EQ(m_platform.GetString("user1/k"), "v");
    EXPECT_EQ(m_platform.GetInt("user1/n"), 4);
    EXPECT_EQ(m_prefs.GetString("k"), "v");
    EXPECT_TRUE(m_prefs.HasKey("n"));

    m_prefs.DeleteKey("k");
    EXPECT_FALSE(m_platform.HasKey("user1/k"));
    EXPECT_EQ(m_platform.GetString("k"), "unprefixed");

    m_prefs.Open("user2");  // replaces the root, it does not nest
    m_prefs.SetString("k", "second");
    EXPECT_EQ(m_platform.GetString("user2/k"), "second");
    EXPECT_FALSE(m_platform.HasKey("user1/user2/k"));
}

TEST_F(PlayerPrefsDataStoreTest, MixedTypesReadAsThePlatformStoreDoes) {
    m_prefs.SetInt("n", 3);
    m_prefs.SetString("s", "3");
    EXPECT_TRUE(m_prefs.HasKey("n"));
    // First the two stores must agree, then the value itself is fixed: nothing is converted, so
    // the text "3" reads as the number 0.
    EXPECT_EQ(m_prefs.GetString("n"), m_platform.GetString("n"));
    EXPECT_EQ(m_prefs.GetString("n"), "");
    EXPECT_EQ(m_prefs.GetInt("s"), m_platform.GetInt("s"));
    EXPECT_EQ(m_prefs.GetInt("s"), 0);
}

TEST_F(PlayerPrefsDataStoreTest, DeleteAllRemovesKeysOfEveryOwnerAndPrefix) {
    m_platform.SetString("other/owner", "x");
    m_platform.SetInt("notification-key", 1);
    m_prefs.SetString("LoginSaveData", "y");
    m_prefs.Open("p");
    m_prefs.SetInt("mine", 2);

    // Wipes the whole platform store although the prefix "p" is set, including keys written
    // without going through m_prefs.
    m_prefs.DeleteAll();
    for (const char* key : {"other/owner", "notification-key", "LoginSaveData", "p/mine"}) {
        EXPECT_FALSE(m_platform.HasKey(key)) << key;
    }
    EXPECT_FALSE(m_prefs.HasKey("mine"));
}

TEST_F(PlayerPrefsDataStoreTest, CloseWritesOutAndTheStoreStaysUsable) {
    // SQLite keeps recent writes in a log file beside the database, named with this suffix.
    const fs::path wal = m_platform.Path().string() + "-wal";
    m_prefs.SetString("LoginSaveData", std::string(32 * 1024, 'l'));
    m_prefs.SetString("CTFCCode", "code");
    // Without this check, an empty log after Close would prove nothing.
    ASSERT_GT(fs::file_size(wal), 0u);
    m_prefs.Close();
    // file_size throws for a missing file, so the log must still exist, cut to zero length.
    EXPECT_EQ(fs::file_size(wal), 0u);

    m_prefs.SetInt("CacheVer", 5);
    EXPECT_EQ(m_prefs.GetInt("CacheVer"), 5);
    EXPECT_EQ(m_prefs.GetString("CTFCCode"), "code");
}

TEST(DataStoreManagerTest, InstanceIsOneStoreOverTheDefaultPlatformStore) {
    const fs::path file =
        fs::temp_directory_path() / ("vandrel-manager-" + std::to_string(::getpid())) / "prefs.sqlite";
    // Opened before the manager is used, so that the test writes to a temporary file and not to
    // the real one.
    ASSERT_TRUE(engine::KeyValueStore::OpenDefault(file));

    IDataStorable* first = DataStoreManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DataStoreManager::Instance(), first);

    first->SetString("through manager", "yes");
    EXPECT_EQ(engine::KeyValueStore::Default().GetString("through manager"), "yes");
    // Leave the process-wide store where the rest of the program expects it.
    ASSERT_TRUE(engine::KeyValueStore::OpenDefault(engine::KeyValueStore::DefaultPath()));
    // Removed only after the default store has moved off this file.
    fs::remove_all(file.parent_path());
}
