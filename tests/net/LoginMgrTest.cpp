#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sqlite3.h>

#include "backup/LocalBackup.h"
#include "device/QZ3AppsFlyer.h"
#include "engine/io/CacheFolder.h"
#include "engine/io/KeyValueStore.h"
#include "frame/Crypt.h"
#include "frame/DataStoreManager.h"
#include "frame/Debug.h"
#include "frame/JsonWrapper.h"
#include "net/LoginMgr.h"
#include "net/LoginSaveData.h"
#include "support/NetTest.h"
#include "support/StoreDamage.h"

namespace {

class LoginMgrTest : public NetTest {
protected:
    // Delays and hangs of the server take their real time.
    LoginMgrTest() { transferWaitSec = 0.0; }
    IDataStorable* Store() { return DataStoreManager::Instance(); }
    // A new run of the application on the same device.
    void Restart() {
        TearDown();
        StartRun();
    }
    // A new run that finds the store file damaged as `damage` says.
    void RestartWithDamagedStore(const StoreDamage& damage) {
        TearDown();
        engine::KeyValueStore& store = engine::KeyValueStore::Default();
        const std::filesystem::path path = store.Path();
        store.Close();
        damage.apply(path);
        ASSERT_TRUE(engine::KeyValueStore::OpenDefault(path));
        StartRun();
    }
    // Accounts on the server.
    static int Users() {
        sqlite3* db = nullptr;
        sqlite3_stmt* count = nullptr;
        int users = -1;
        const std::string file = (s_Server->DataDir() / "devserver.db").string();
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM users", -1, &count, nullptr) == SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW)
            users = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        sqlite3_close(db);
        return users;
    }
    // An earlier user's backups: a quest left to resume and a world chosen on the home map.
    static void TouchBackup() {
        LocalBackup::Init();
        LocalBackup::Load();
        LocalBackup::QuestFile.SetQuestMain(3, 0, 0);
        LocalBackup::HomeFile.WorldID = 2;
        LocalBackup::Save();
    }
    // Whether the backups on the device still hold the earlier user's state.
    static bool BackupExists() {
        LocalBackup::Init();
        LocalBackup::Load();
        return LocalBackup::QuestFile.GetResumeFlg() && LocalBackup::HomeFile.WorldID == 2;
    }
};

TEST_F(LoginMgrTest, FirstRunCreatesAUserAndLaterRunsLogInAsIt) {
    EXPECT_FALSE(LoginMgr::IsUserCreated());
    TouchBackup();
    ASSERT_TRUE(Login());
    int userID = LoginMgr::GetUserID();
    EXPECT_GT(userID, 0);
    EXPECT_EQ(NetworkMgr::GetUserID(), userID);
    EXPECT_NE(NetworkMgr::GetNonce(), 0);
    EXPECT_EQ(QZ3AppsFlyer::GetUserID(), userID);
    EXPECT_TRUE(LoginMgr::IsUserCreated());
    EXPECT_TRUE(Store()->HasKey("CTFCCode"));
    EXPECT_FALSE(BackupExists());  // a new user starts without the old backups
    std::string code = LoginMgr::GetCertificationCode();
    EXPECT_FALSE(code.empty());
    // The stored values are enciphered, not plain.
    EXPECT_EQ(Store()->GetString("CTFCCode").find(code), std::string::npos);
    std::string uuid;
    ASSERT_TRUE(LoginMgr::GetUUIDFromSaveData(uuid));
    EXPECT_EQ(Store()->GetString("LoginSaveData").find(uuid), std::string::npos);
    int firstNonce = NetworkMgr::GetNonce();

    Restart();
    // Before this run's login, the code of the earlier run is still readable.
    EXPECT_EQ(LoginMgr::GetCertificationCode(), code);
    EXPECT_EQ(LoginMgr::GetUserID(), 0);
    TouchBackup();
    ASSERT_TRUE(Login());
    EXPECT_EQ(LoginMgr::GetUserID(), userID);
    EXPECT_NE(NetworkMgr::GetNonce(), firstNonce);
    EXPECT_TRUE(BackupExists());  // a login keeps the backups
}

TEST_F(LoginMgrTest, ADamagedStoreKeepsThePlayerAndNoLaunchMakesAnotherAccount) {
    for (const StoreDamage& damage : kStoreDamages) {
        SCOPED_TRACE(damage.name);
        Store()->DeleteAll();  // a new device
        ASSERT_TRUE(Login());
        const int userID = LoginMgr::GetUserID();
        const int users = Users();
        ASSERT_GT(users, 0);
        TouchBackup();

        RestartWithDamagedStore(damage);
        EXPECT_TRUE(LoginMgr::IsUserCreated());
        ASSERT_TRUE(Login());
        EXPECT_EQ(LoginMgr::GetUserID(), userID);
        EXPECT_TRUE(BackupExists()) << "no new user, so the backups stay";

        Restart();  // and the launch after that
        ASSERT_TRUE(Login());
        EXPECT_EQ(LoginMgr::GetUserID(), userID);
        EXPECT_EQ(Users(), users);
    }
}

TEST_F(LoginMgrTest, TamperedSaveDataIsKeptAsideAndANewUserIsMade) {
    ASSERT_TRUE(Login());
    int oldUser = LoginMgr::GetUserID();
    auto record = JsonWrapper::ToObject<LoginSaveData>(Store()->GetString("LoginSaveData"));
    ASSERT_TRUE(record);
    record->bb[0] = record->bb[0] == 'A' ? 'B' : 'A';
    std::string tampered = JsonWrapper::ToJson(*record);
    Store()->SetString("LoginSaveData", tampered);

    Restart();
    LogCapture logs;
    std::string uuid;
    EXPECT_FALSE(LoginMgr::GetUUIDFromSaveData(uuid));
    EXPECT_EQ(uuid, "00000000-0000-0000-0000-000000000000");
    ASSERT_TRUE(Login());
    if (Debug::IsEnable()) {
        EXPECT_TRUE(logs.Contains("wrong save data"));
    }
    EXPECT_NE(LoginMgr::GetUserID(), oldUser);
    EXPECT_EQ(Store()->GetString(LoginMgr::SAVEDATA_UNREADABLE_KEY), tampered);
    EXPECT_TRUE(LoginMgr::GetUUIDFromSaveData(uuid));
    for (const std::string& line : logs.Lines()) EXPECT_EQ(line.find(uuid), std::string::npos) << line;
}

TEST_F(LoginMgrTest, UnreadableRecordsAreTreatedAsTampered) {
    for (const char* stored : {"not json", "{\"aa\":\"%%%\",\"bb\":\"x\"}", "{}"}) {
        Store()->SetString("LoginSaveData", stored);
        std::string uuid;
        EXPECT_FALSE(LoginMgr::GetUUIDFromSaveData(uuid)) << stored;
    }
    Store()->DeleteKey("LoginSaveData");
    std::string uuid;
    EXPECT_FALSE(LoginMgr::GetUUIDFromSaveData(uuid));
    EXPECT_EQ(uuid, "no key");
}

TEST_F(LoginMgrTest, FailedCreationLeavesTheDeviceAsItWasAndCanBeRetried) {
    Store()->SetString("LoginSaveData", "unreadable");
    TouchBackup();
    s_Server->SetFaults({{"Game/CreateUser.php", "error=10001"}});
    LoginMgr::StartLogin();
    ASSERT_TRUE(RunUntil([] { return LoginMgr::IsEnd(); }));
    EXPECT_EQ(LoginMgr::GetState(), LoginMgr::eState::Error);
    EXPECT_EQ(LoginMgr::GetUserID(), 0);
    EXPECT_TRUE(BackupExists());
    EXPECT_EQ(Store()->GetString("LoginSaveData"), "unreadable");

    s_Server->ClearFaults();
    ASSERT_TRUE(Login());
    EXPECT_FALSE(BackupExists());
    EXPECT_EQ(Store()->GetString(LoginMgr::SAVEDATA_UNREADABLE_KEY), "unreadable");
}

// A device that cannot keep what a login leaves (its store a folder, its cache a file) would get
// a new account at every launch: none is made until the device can keep it.
TEST_F(LoginMgrTest, ADeviceThatCannotKeepItsFilesMakesNoAccount) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        fs::path place;  // made a folder (the store) or a file (the cache)
        bool folder;
    } cases[] = {
        {"store a folder", engine::KeyValueStore::DefaultPath(), true},
        {"cache a file", engine::CacheFolder::Temporary().Root(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store()->DeleteAll();  // a new device
        const int users = Users();
        TearDown();
        engine::KeyValueStore::Default().Close();
        const fs::path aside = c.place.string() + ".aside";
        std::error_code ec;
        fs::remove_all(aside, ec);
        fs::rename(c.place, aside, ec);
        if (c.folder)
            fs::create_directories(c.place);
        else
            std::ofstream(c.place) << "x";
        (void)engine::KeyValueStore::OpenDefault(engine::KeyValueStore::DefaultPath());
        StartRun();
        LoginMgr::StartLogin();
        ASSERT_TRUE(RunUntil([] { return LoginMgr::IsEnd(); }));
        EXPECT_EQ(LoginMgr::GetState(), LoginMgr::eState::Error);
        EXPECT_EQ(Users(), users) << "an account the device cannot keep";

        // Mended, the next launch makes the device's account.
        TearDown();
        engine::KeyValueStore::Default().Close();
        fs::remove_all(c.place, ec);
        fs::rename(aside, c.place, ec);
        ASSERT_TRUE(engine::KeyValueStore::OpenDefault(engine::KeyValueStore::DefaultPath()));
        StartRun();
        ASSERT_TRUE(Login());
        EXPECT_EQ(Users(), users + 1);
    }
}

TEST_F(LoginMgrTest, StartLoginWhileRunningWaitsForTheEndAndLogoutClears) {
    s_Server->SetFaults({{"Game/Login.php", "delay=200"}});
    LoginMgr::StartLogin();
    ASSERT_TRUE(RunUntil([] { return LoginMgr::GetState() == LoginMgr::eState::WaitUserLogin; }));
    LoginMgr::StartLogin();  // noted, carried out only from Completed
    EXPECT_EQ(LoginMgr::GetUserID(), 0);
    ASSERT_TRUE(RunUntil([] { return LoginMgr::GetState() == LoginMgr::eState::Completed; }));
    Frames(1);
    EXPECT_EQ(LoginMgr::GetState(), LoginMgr::eState::Init);  // the pending request restarts
    ASSERT_TRUE(RunUntil([] { return LoginMgr::GetState() == LoginMgr::eState::Completed; }));

    LoginMgr::Logout();
    EXPECT_EQ(LoginMgr::GetState(), LoginMgr::eState::Init);
    EXPECT_EQ(LoginMgr::GetUserID(), 0);
    EXPECT_NE(NetworkMgr::GetUserID(), 0);  // the next login overwrites it
}

}  // namespace
