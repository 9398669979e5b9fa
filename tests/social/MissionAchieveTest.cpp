/*
 * Takes one mission from a login through to its collected reward, using the managers' asynchronous
 * calls and the player data they update. A home visit raises the login progress, which makes
 * mission 101 collectable. Collecting it must change the progress list, the mission record and the
 * present box together. The steps build on each other: the masters come first, then the visit,
 * then the collect, and last the requests that must be refused.
 */
#include <gtest/gtest.h>

#include "home/HomeMainController.h"
#include "home/HomeWindowTest.h"
#include "net/master/GetMastMissionInfoResponse.h"
#include "social/HomeMissionData.h"
#include "social/MissionLogic.h"
#include "social/MissionTransactionManager.h"

namespace {

// Missions of the demo masters counted and collected on the devserver: a login counts for the
// login target, a collected reward goes to the present box and counts for the mission-clear target.
class MissionAchieveTest : public HomeWindowTest {
protected:
    void HomeVisit() {
        // The optional stays empty until the callback runs, so the wait also ends on a failed
        // reply and the error code is checked afterwards.
        std::optional<eNetworkError> error;
        HomeTransactionManager::Instance().GetHomeMainInfo([&](const auto& r) { error = r.Error; });
        ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
        ASSERT_EQ(*error, eNetworkError::Success);
    }
    AchieveMissionTransaction::Response Achieve(int missionID) {
        std::optional<AchieveMissionTransaction::Response> reply;
        MissionTransactionManager::Instance().AchieveMission(missionID, [&](const auto& r) { reply = r; });
        // A fatal assert cannot be used in a function that returns a value, so a timeout is
        // recorded here and the caller gets a default response.
        EXPECT_TRUE(RunUntil([&] { return reply.has_value(); }));
        return reply.value_or(AchieveMissionTransaction::Response{});
    }
    int Progress(int target) {
        auto info = MissionLogic::GetPlayerMissionProgressInfo(*Player(), target);
        // A target without a record counts as 0.
        return info ? info->progress : 0;
    }
};

TEST_F(MissionAchieveTest, AReachedMissionIsCollectedOnceIntoThePresentBox) {
    LoadPlayer();
    ASSERT_TRUE(SetMastMissionInfo(ReadDevData("master/Mission.json")));
    HomeVisit();  // the day's first visit: one login
    EXPECT_EQ(Progress(1), 1);
    HomeMissionData::Home().Init(*Player());
    EXPECT_EQ(HomeMissionData::Home().achievableMissionCount(), 1);
    // Taken before the collect, so the later check does not depend on what the box already holds.
    const size_t presents = PresentBoxDataManager::Instance()->GetPresentBoxInfoList().size();

    AchieveMissionTransaction::Response reply = Achieve(101);
    ASSERT_EQ(reply.Error, eNetworkError::Success);
    ASSERT_TRUE(reply.updatedMissionProgressDataList);
    ASSERT_EQ(reply.updatedMissionProgressDataList->size(), 1u);
    EXPECT_EQ((*reply.updatedMissionProgressDataList)[0].missionTargetID, 6);  // missions cleared
    EXPECT_EQ(Progress(6), 1);
    auto record = MissionLogic::GetPlayerMissionInfo(*Player(), 101);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isRewardReceived);
    // The view is built again because its counts come from Init.
    HomeMissionData::Home().Init(*Player());
    EXPECT_EQ(HomeMissionData::Home().achievableMissionCount(), 0);

    std::optional<GetPresentBoxInfoTransaction::Response> box;
    PresentBoxTransactionManager::Instance().GetPresentBoxInfo([&](const auto& r) { box = r; });
    ASSERT_TRUE(RunUntil([&] { return box.has_value(); }));
    ASSERT_EQ(box->presentBoxInfoList.size(), presents + 1);
    // The new present is expected at the end of the list.
    const auto& reward = box->presentBoxInfoList.back();
    EXPECT_EQ(reward->title, "ミッション達成報酬");
    EXPECT_EQ(reward->itemType, eObjectType::GM);
    EXPECT_EQ(reward->itemNum, 500);

    // Collected already; and the next threshold is not reached: refused, the record as it was.
    for (int missionID : {101, 102}) {
        reply = Achieve(missionID);
        EXPECT_NE(reply.Error, eNetworkError::Success) << missionID;
        EXPECT_FALSE(reply.updatedMissionProgressDataList) << missionID;
    }
    EXPECT_FALSE(MissionLogic::GetPlayerMissionInfo(*Player(), 102));
}

}  // namespace
