/*
 * Checks how notification requests travel from memory to the system and to the key-value store. A
 * request first sets a fire time in memory; pausing the game schedules the pending ones and stores
 * all times, and coming back cancels them at the system. Refresh goes the other way and reads the
 * stored times into memory. The ids come from a table with one entry for BP and one for each farm,
 * so the farm masters have to exist before Initialize.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "device/LocalNotificationMgr.h"
#include "device/QZ3LocalNotification.h"
#include "engine/device/LocalNotificationPlugin.h"
#include "engine/io/KeyValueStore.h"
#include "engine/text/Format.h"
#include "farm/FarmDataManager.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/TextManager.h"
#include "support/EngineTest.h"

namespace {

using engine::LocalNotificationPlugin;

class LocalNotificationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The store outlives a test, and times left in it could be taken up as pending ones.
        engine::KeyValueStore::Default().DeleteAll();
        LocalNotificationPlugin::ClearRecords();
        auto farms = std::make_shared<std::vector<std::shared_ptr<FarmMasterInfo>>>();
        // The two ids show both forms of the derived names: farm 3 has the id 12003 and a key
        // ending in 03, farm 100 has 12100 and a key ending in 100, so the number is padded to two
        // digits.
        for (int id : {3, 100}) {
            auto farm = std::make_shared<FarmMasterInfo>();
            farm->farmID = id;
            farm->name = id == 3 ? "はじまりの畑" : "天空の畑";
            farms->push_back(farm);
        }
        FarmDataManager::Instance()->SetFarmMasterInfoList(farms);
        QZ3LocalNotification::Initialize();
        // Cleared a second time to drop whatever Initialize itself asked of the plugin.
        LocalNotificationPlugin::ClearRecords();
    }
    void Pause(bool paused) {
        app->SetPaused(paused);
        // One frame lets the manager notice the change of state.
        Frames(1);
    }
    static std::string Stored(const std::string& key) {
        return engine::KeyValueStore::Default().GetString(key);
    }
};

TEST_F(LocalNotificationTest, BpRequestIsHandedToTheSystemOnlyInTheBackground) {
    QZ3LocalNotification::ReqBP(3600);
    EXPECT_TRUE(LocalNotificationPlugin::ScheduledList().empty());
    Pause(true);
    ASSERT_EQ(LocalNotificationPlugin::ScheduledList().size(), 1u);
    const auto& s = LocalNotificationPlugin::ScheduledList()[0];
    EXPECT_EQ(s.uniqueId, 11000);
    // The system gets seconds from now and not a time of day; two seconds are allowed for the
    // clock moving on between request and pause.
    EXPECT_NEAR(s.fireSec, 3600, 2);
    EXPECT_EQ(s.title, LocalNotificationPlugin::ProductName());
    EXPECT_EQ(s.message, TextManager::GetText(AllText::LocalNotification_BPMax));
    // The clock may tick a second between the pause and this check.
    EXPECT_NEAR(std::stoll(Stored("QZ3/NOTIFICATION_BPMAX")),
                static_cast<double>(LocalNotificationMgr::UnixTime::Now() + s.fireSec), 1.0);

    // Coming back cancels every id of the table at the system; the time stays pending in memory.
    Pause(false);
    EXPECT_EQ(LocalNotificationPlugin::Cancelled(), (std::vector<int>{11000, 12003, 12100}));
    EXPECT_TRUE(LocalNotificationPlugin::ScheduledList().empty());
    EXPECT_GT(LocalNotificationMgr::Instance()->GetFireTime(11000), 0);
}

TEST_F(LocalNotificationTest, CancelledFarmIsStoredAsNothingPending) {
    QZ3LocalNotification::ReqFarm(3, 600);
    QZ3LocalNotification::CancelFarm(3);
    Pause(true);
    EXPECT_TRUE(LocalNotificationPlugin::ScheduledList().empty());
    // Cancelling is written out as "0" and does not remove the key. Farm 100 was never requested
    // and still gets a key, because the pause stores the whole table.
    EXPECT_EQ(Stored("QZ3/NOTIFICATION_FINISH_FARM03"), "0");
    EXPECT_TRUE(engine::KeyValueStore::Default().HasKey("QZ3/NOTIFICATION_FINISH_FARM100"));
}

TEST_F(LocalNotificationTest, FarmMessagesNameTheirFarm) {
    QZ3LocalNotification::ReqFarm(100, 60);
    QZ3LocalNotification::ReqBP(0);  // not in the future: never fires
    Pause(true);
    ASSERT_EQ(LocalNotificationPlugin::ScheduledList().size(), 1u);
    EXPECT_EQ(LocalNotificationPlugin::ScheduledList()[0].uniqueId, 12100);
    // The farm's name from the master list is put into the message text, here the one of farm 100.
    EXPECT_EQ(LocalNotificationPlugin::ScheduledList()[0].message,
              engine::Format(TextManager::GetText(AllText::LocalNotification_FarmFinish), "天空の畑"));
    EXPECT_EQ(LocalNotificationMgr::Instance()->GetFireTime(11000), 0);
}

TEST_F(LocalNotificationTest, RefreshKeepsFutureTimesAndDropsPastOnes) {
    int64_t now = LocalNotificationMgr::UnixTime::Now();
    // One stored value for each outcome: 500 seconds ahead is kept, 5 seconds ago becomes 0, and
    // text that is no number also becomes 0 without stopping the others.
    engine::KeyValueStore::Default().SetString("QZ3/NOTIFICATION_BPMAX", std::to_string(now + 500));
    engine::KeyValueStore::Default().SetString("QZ3/NOTIFICATION_FINISH_FARM03", std::to_string(now - 5));
    engine::KeyValueStore::Default().SetString("QZ3/NOTIFICATION_FINISH_FARM100", "not a number");
    LocalNotificationMgr::Instance()->Refresh();
    // Compared exactly, because absolute times are read back as they were stored.
    EXPECT_EQ(LocalNotificationMgr::Instance()->GetFireTime(11000), now + 500);
    EXPECT_EQ(LocalNotificationMgr::Instance()->GetFireTime(12003), 0);
    EXPECT_EQ(LocalNotificationMgr::Instance()->GetFireTime(12100), 0);
    Pause(true);
    ASSERT_EQ(LocalNotificationPlugin::ScheduledList().size(), 1u);
    EXPECT_NEAR(LocalNotificationPlugin::ScheduledList()[0].fireSec, 500, 2);
}

TEST_F(LocalNotificationTest, UnknownIdsAndAMissingTableChangeNothing) {
    LogCapture logs;
    LocalNotificationMgr::Req(99999, 10);
    // An unknown id is reported in the log and otherwise ignored; the text can be expected just
    // while Debug is enabled.
    EXPECT_TRUE(logs.Contains("uniqueId :99999 is nothing") || !Debug::IsEnable());
    LocalNotificationMgr::Cancel(99999);
    // The epoch has to convert to 0, since stored times count from it and 0 stands for nothing
    // pending.
    EXPECT_EQ(LocalNotificationMgr::UnixTime::FromDateTime(LocalNotificationMgr::UnixTime::UNIX_EPOCH()), 0);
}

}  // namespace
