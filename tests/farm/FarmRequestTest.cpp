#include "farm/FarmTestSupport.h"
#include "home/HomeTransactionManager.h"
#include "social/MissionLogic.h"

namespace {

// The demo masters' target counting harvests.
constexpr int kHarvestMissionTarget = 7;

TEST_F(FarmRequestTest, PlantingSchedulesTheFarmNotificationAndOnlyARipeHarvestIsTaken) {
    auto planted = Plant(4);
    ASSERT_TRUE(planted);
    ASSERT_EQ(planted->Error, eNetworkError::Success);
    ASSERT_TRUE(planted->verminData);
    ASSERT_EQ(Farm().plantList.size(), 4u);
    EXPECT_EQ(Farm().plantCondition, eFarmPlantCondition::Normal);
    EXPECT_EQ(Farm().hasVermin, planted->verminData->hasVermin);
    EXPECT_EQ(Farm().verminAppearTime.ToString("yyyy-MM-dd HH:mm:ss"), planted->verminData->verminAppearTime);
    EXPECT_EQ(Held(kFeed), 16);
    // 4 x 45 minutes from the answer on.
    EXPECT_NEAR(FireTime(), LocalNotificationMgr::UnixTime::Now() + 4 * 45 * 60, 2);
    EXPECT_EQ(ServerFarms(), LocalFarm());

    // A second planting on a growing farm is refused and changes nothing.
    auto again = Plant(1);
    ASSERT_TRUE(again);
    EXPECT_EQ(static_cast<int>(again->Error), 10001);
    EXPECT_EQ(Farm().plantList.size(), 4u);

    // Not ripe by the server's clock: refused, the plants and the notification stay.
    s_Server->SetClockShift(4 * 45 * 60 - 30);
    auto early = Harvest();
    ASSERT_TRUE(early);
    EXPECT_EQ(static_cast<int>(early->Error), 10001);
    EXPECT_EQ(Farm().plantList.size(), 4u);
    EXPECT_NE(FireTime(), 0);

    s_Server->SetClockShift(4 * 45 * 60 + 1);
    auto ripe = Harvest();
    ASSERT_TRUE(ripe);
    ASSERT_EQ(ripe->Error, eNetworkError::Success);
    ASSERT_TRUE(ripe->harvestData && ripe->harvestData->itemSet);
    ASSERT_FALSE(ripe->harvestData->itemSet->empty());
    EXPECT_EQ((*ripe->harvestData->itemSet)[0].itemID, kFeed);
    EXPECT_GE((*ripe->harvestData->itemSet)[0].itemNum, 2);
    // The facade empties the farm and cancels its notification; the rest is the screen's.
    EXPECT_TRUE(Farm().plantList.empty());
    EXPECT_EQ(FireTime(), 0);

    // The server counted one harvest for the harvest mission; the home information brings it.
    auto reloaded = Wait<GetHomeMainInfoTransaction::Response>(
        [](auto cb) { HomeTransactionManager::Instance().GetHomeMainInfo(std::move(cb)); });
    ASSERT_TRUE(reloaded);
    ASSERT_EQ(reloaded->Error, eNetworkError::Success);
    auto harvests = MissionLogic::GetPlayerMissionProgressInfo(*Player(), kHarvestMissionTarget);
    ASSERT_TRUE(harvests);
    EXPECT_EQ(harvests->progress, 1);
}

TEST_F(FarmRequestTest, AVerminTimeThatDoesNotReadIsAReplyErrorAndChangesNothing) {
    s_Server->SetFaults(
        {{"Game/Farm/UpdateFarmPlant.php",
          "text={\"Error\":0,\"verminData\":{\"hasVermin\":true,\"verminAppearTime\":\"soon\"}}"}});
    auto planted = Plant(2);
    ASSERT_TRUE(planted);
    EXPECT_EQ(planted->Error, eNetworkError::Response);
    EXPECT_TRUE(Farm().plantList.empty());
    EXPECT_EQ(Held(kFeed), 20);
    EXPECT_EQ(FireTime(), 0);
}

TEST_F(FarmRequestTest, VerminComeByTheServerClockAndExterminationMarksTheFarmGood) {
    // The seeded server gives vermin to some plantings: plant (and harvest a day later) until one
    // has them. The server's clock only moves forward.
    int shift = 0;
    for (int tries = 0; tries < 8 && !Farm().hasVermin; ++tries) {
        if (!Farm().plantList.empty()) {
            s_Server->SetClockShift(shift += 24 * 3600);
            ASSERT_EQ(Harvest()->Error, eNetworkError::Success);
        }
        ASSERT_EQ(Plant(1)->Error, eNetworkError::Success);
    }
    ASSERT_TRUE(Farm().hasVermin);
    // Measured from the planting by the server's clock (the record holds the client's time).
    auto stored = Wait<PlayerFarmResponse>([](auto cb) {
        PlayerTransactionManager::Instance().GetPlayerFarmInfo(Player()->userID, std::move(cb));
    });
    ASSERT_TRUE(stored);
    std::optional<engine::DateTime> serverPlanted;
    for (const auto& plant : stored->playerFarmPlantInfoList)
        if (plant && plant->farmID == kFarm) serverPlanted = plant->serverPlantTime;
    ASSERT_TRUE(serverPlanted);
    const int comeAfter = static_cast<int>((Farm().verminAppearTime - *serverPlanted).TotalSeconds());
    // Somewhere while the single plant grows (45 minutes).
    EXPECT_GT(comeAfter, 0);
    EXPECT_LT(comeAfter, 45 * 60);

    // Before they come the server refuses both marks.
    EXPECT_EQ(static_cast<int>(Base(&FarmTransactionManager::ThrowVermin)->Error), 10001);
    EXPECT_EQ(static_cast<int>(Base(&FarmTransactionManager::ExterminateVermin)->Error), 10001);
    EXPECT_EQ(Farm().plantCondition, eFarmPlantCondition::Normal);

    s_Server->SetClockShift(shift + comeAfter + 5);
    ASSERT_EQ(Base(&FarmTransactionManager::ThrowVermin)->Error, eNetworkError::Success);
    EXPECT_EQ(Farm().plantCondition, eFarmPlantCondition::Bad);
    ASSERT_EQ(Base(&FarmTransactionManager::ExterminateVermin)->Error, eNetworkError::Success);
    EXPECT_EQ(Farm().plantCondition, eFarmPlantCondition::Good);

    // An exterminated farm gives double.
    s_Server->SetClockShift(shift + 45 * 60 + 5);
    auto ripe = Harvest();
    ASSERT_TRUE(ripe && ripe->Error == eNetworkError::Success);
    EXPECT_EQ((*ripe->harvestData->itemSet)[0].itemNum, 2);
}

TEST_F(FarmRequestTest, ExpansionTakesThePriceOnceTheServerAgrees) {
    const int gm = Player()->gm;
    auto grown = Base(&FarmTransactionManager::ExpandFarmSize);
    ASSERT_TRUE(grown);
    ASSERT_EQ(grown->Error, eNetworkError::Success);
    EXPECT_EQ(Farm().size, 1);
    EXPECT_EQ(Player()->gm, gm - FarmLogic::GetFarmSizeMasterInfo(1)->expandPrice);
    EXPECT_EQ(ServerFarms(), LocalFarm());
    ExpectServerAgrees();

    // Too little money: refused, nothing taken.
    Player()->gm = 0;
    s_Server->SetFaults({{"Game/Farm/ExpandFarmSize.php", "error=10001"}});
    auto refused = Base(&FarmTransactionManager::ExpandFarmSize);
    ASSERT_TRUE(refused);
    EXPECT_EQ(static_cast<int>(refused->Error), 10001);
    EXPECT_EQ(Farm().size, 1);
    EXPECT_EQ(Player()->gm, 0);
}

TEST_F(FarmRequestTest, TheServerKeepsManureWithinTheRankAndOneSkillManureAtATime) {
    auto add = [&](int num) {
        return Wait<BaseResponse>([num](auto cb) {
            FarmTransactionManager::Instance().AddManureNormal(kFarm, num, std::move(cb));
        });
    };
    auto skill = [&](int itemID) {
        return Wait<BaseResponse>([itemID](auto cb) {
            FarmTransactionManager::Instance().AddManureSkill(kFarm, itemID, std::move(cb));
        });
    };
    struct Step {
        int num;
        int error;
        int rank;
        int exp;
    };
    // Rank 1 spans 0..100; filling it moves the farm to rank 2's start.
    const Step steps[] = {{95, 0, 1, 95}, {6, 10001, 1, 95}, {5, 0, 2, 100}, {200, 0, 3, 300}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.num);
        auto answer = add(s.num);
        ASSERT_TRUE(answer);
        EXPECT_EQ(static_cast<int>(answer->Error), s.error);
        auto server = nlohmann::json::parse(ServerFarms());
        EXPECT_EQ(server["farmRank"], s.rank);
        EXPECT_EQ(server["farmExp"], s.exp);
    }

    ASSERT_EQ(skill(kSkillManure)->Error, eNetworkError::Success);
    EXPECT_EQ(static_cast<int>(skill(kSkillManure)->Error), 10001);  // one is set already
    EXPECT_EQ(static_cast<int>(skill(kManure)->Error), 10001);       // not a skill manure
    EXPECT_EQ(nlohmann::json::parse(ServerFarms())["manureItemID"], kSkillManure);
}

TEST_F(FarmRequestTest, TheItemToolReplacesTheItemsWithKnownOnes) {
    Player()->itemList.clear();
    Player()->AddItem(kFeed, 3);
    auto unknown = std::make_shared<PlayerItemInfo>();
    unknown->itemID = 999999;
    unknown->num = 5;
    Player()->itemList.push_back(unknown);
    FarmTransactionManager::Instance().TestUpdateItem();
    // The tool has no answer to wait for: the next request runs after it.
    ASSERT_TRUE(
        RunUntil([&] { return s_Server->Log().find("TestUpdateItem.php 200") != std::string::npos; }));
    LoadPlayer();
    EXPECT_EQ(Held(kFeed), 3);
    EXPECT_EQ(Held(999999), 0);
    EXPECT_EQ(Player()->itemList.size(), 1u);
}

}  // namespace
