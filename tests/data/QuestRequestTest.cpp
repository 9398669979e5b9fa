#include <gtest/gtest.h>

#include "data/PlayerLogic.h"
#include "data/RequestTestSupport.h"
#include "net/master/GetMastAreaInfoResponse.h"
#include "net/master/GetMastQuestInfoResponse.h"
#include "net/master/MasterSets.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/runtime/QuestTransactionManager.h"

namespace {

// The demo's first quest of the first area: 3 BP, 40 rank experience (rank 1 to 2).
constexpr int kQuest = 1001;

class QuestRequestTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        LogCapture quiet;
        ASSERT_TRUE(SetMastQuestInfo(ReadDevData("master/Quest.json")));
        ASSERT_TRUE(SetMastAreaInfo(ReadDevData("master/Area.json")));
        ASSERT_TRUE(SetMastBattleInfo(ReadDevData("master/Battle.json")));
    }

    std::optional<StartQuestResponse> Start(int questID, int areaID = 1) {
        return Wait<StartQuestResponse>([&](auto cb) {
            QuestTransactionManager::Instance().StartQuest(1, areaID, questID, eQuestDifficulty::Normal, 0,
                                                           nullptr, std::move(cb));
        });
    }
    std::optional<FinishQuestResponse> Finish() {
        return Wait<FinishQuestResponse>(
            [](auto cb) { QuestTransactionManager::Instance().FinishQuest(std::move(cb)); });
    }
    static std::string QuestRecordJson() {
        auto json = nlohmann::json::parse(JsonWrapper::ToJson(*Player()));
        nlohmann::json out;
        for (const char* key : {"bp", "rank", "rankExp", "gm", "rm", "ring", "questID", "questList",
                                "questRandomBattleList", "questRandomRewardList", "itemList"})
            out[key] = json[key];
        return out.dump();
    }
};

TEST_F(QuestRequestTest, StartSetsUpTheRunAndFinishWithARankUpRefillsBP) {
    LoadPlayer();
    const int bp = Player()->bp;
    auto started = Start(kQuest);
    ASSERT_TRUE(started);
    ASSERT_EQ(started->Error, eNetworkError::Success);
    ASSERT_EQ(started->result, StartQuestResponse::eResult::Success);
    EXPECT_EQ(Player()->bp, bp - 3);
    EXPECT_EQ(Player()->questID, kQuest);
    EXPECT_EQ(Player()->GetQuestInfo(kQuest)->playCount, 1);
    EXPECT_FALSE(Player()->supporterInfo());
    ASSERT_TRUE(started->randomBattlePartyIDList);
    ASSERT_FALSE(started->randomBattlePartyIDList->empty());
    ASSERT_EQ(Player()->questRandomBattleList.size(), started->randomBattlePartyIDList->size());
    for (size_t i = 0; i < Player()->questRandomBattleList.size(); ++i) {
        EXPECT_EQ(Player()->questRandomBattleList[i]->randomBattleCount, static_cast<int>(i) + 1);
        EXPECT_EQ(Player()->questRandomBattleList[i]->randomBattleID, (*started->randomBattlePartyIDList)[i]);
        // Every drawn battle is one of this quest's.
        auto master = QuestDataManager::Instance()->GetQuestRandomBattleMasterInfo(
            Player()->questRandomBattleList[i]->randomBattleID);
        ASSERT_TRUE(master);
        EXPECT_EQ(master->questID, kQuest);
    }
    EXPECT_EQ(QuestTemporaryPlayerInfo::GetFinishQuestRequest().randomBattleCount, 0);
    ExpectServerAgrees();

    // Win two battles and open a treasure, then clear.
    QuestTemporaryPlayerInfo::AddRandomBattleCount();
    QuestTemporaryPlayerInfo::AddSymbolBattleInfo(
        QuestDataManager::Instance()->GetQuestSymbolBattleMasterInfoList(kQuest)[0]->questSymbolBattleID);
    QuestTemporaryPlayerInfo::AddTreasure(
        QuestDataManager::Instance()->GetQuestTreasureMasterInfoList(kQuest)[0]->questTreasureID);
    QuestTemporaryPlayerInfo::SetQuestClear(true);
    Player()->bp = 1;  // as if spent meanwhile; the rank-up brings it back to the maximum
    const int gold = Player()->gm;
    auto finished = Finish();
    ASSERT_TRUE(finished);
    ASSERT_EQ(finished->Error, eNetworkError::Success);
    EXPECT_EQ(Player()->rank, 2);
    EXPECT_EQ(Player()->rankExp, 40);
    EXPECT_EQ(Player()->bp, Player()->maxBP);
    EXPECT_GE(Player()->gm, gold + 150);
    EXPECT_EQ(Player()->questID, 0);
    EXPECT_EQ(Player()->GetQuestInfo(kQuest)->clearCount, 1);

    // A retried finish is answered alike and grants nothing again.
    const std::string after = QuestRecordJson();
    auto again = Finish();
    ASSERT_TRUE(again);
    ASSERT_EQ(again->Error, eNetworkError::Success);
    EXPECT_EQ(again->playerUpdatedInfo->gm, finished->playerUpdatedInfo->gm);
    EXPECT_EQ(QuestRecordJson(), after);
}

TEST_F(QuestRequestTest, RefusedStartsChangeNothingButTheServersBP) {
    LoadPlayer();
    // BP shortage: the answer's BP is taken, the run is not set up.
    s_Server->SetFaults({{"Game/Quest/StartQuest.php", "text={\"Error\":0,\"result\":1,\"bp\":3}"}});
    auto shortage = Start(kQuest);
    ASSERT_TRUE(shortage);
    EXPECT_EQ(shortage->result, StartQuestResponse::eResult::BPShortage);
    EXPECT_EQ(Player()->bp, 3);
    EXPECT_EQ(Player()->questID, 0);
    EXPECT_TRUE(Player()->questRandomBattleList.empty());
    EXPECT_EQ(Player()->GetQuestInfo(kQuest)->playCount, 0);
    s_Server->ClearFaults();
    ASSERT_TRUE(Wait<GetPlayerInfoResponse>(
        [](auto cb) { CommonTransactionManager::Instance().GetPlayerInfo(std::move(cb)); }));

    const std::string before = QuestRecordJson();
    // An error reply changes nothing and still calls back.
    s_Server->SetFaults({{"Game/Quest/StartQuest.php", "error=10001"}});
    auto failed = Start(kQuest);
    ASSERT_TRUE(failed);
    EXPECT_EQ(static_cast<int>(failed->Error), 10001);
    EXPECT_EQ(QuestRecordJson(), before);
    s_Server->ClearFaults();

    // The server's own refusals: a quest outside the named area, no such quest.
    for (auto [quest, area] : {std::pair{kQuest, 2}, {424242, 1}}) {
        auto refused = Start(quest, area);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->result, StartQuestResponse::eResult::Unselectable);
    }
    EXPECT_EQ(QuestRecordJson(), before);
    // A finish without a running quest is refused.
    auto finish = Finish();
    ASSERT_TRUE(finish);
    EXPECT_EQ(static_cast<int>(finish->Error), 10001);
    EXPECT_EQ(QuestRecordJson(), before);
    ExpectServerAgrees();
}

TEST_F(QuestRequestTest, ResumeRebuildsTheRunsListsAndAFinishNamingOtherQuestsBattlesIsRefused) {
    LoadPlayer();
    auto started = Start(kQuest);
    ASSERT_TRUE(started && started->result == StartQuestResponse::eResult::Success);
    const auto battles = Player()->questRandomBattleList.size();
    Player()->questRandomBattleList.clear();
    auto resumed = Wait<ResumeQuestResponse>(
        [](auto cb) { QuestTransactionManager::Instance().ResumeQuest(std::move(cb)); });
    ASSERT_TRUE(resumed);
    ASSERT_EQ(resumed->Error, eNetworkError::Success);
    EXPECT_EQ(resumed->result, ResumeQuestResponse::eResult::Success);
    EXPECT_EQ(Player()->questRandomBattleList.size(), battles);

    QuestTemporaryPlayerInfo::AddSymbolBattleInfo(
        QuestDataManager::Instance()->GetQuestSymbolBattleMasterInfoList(kQuest + 1)[0]->questSymbolBattleID);
    auto refused = Finish();
    ASSERT_TRUE(refused);
    EXPECT_EQ(static_cast<int>(refused->Error), 10001);
    EXPECT_EQ(Player()->questID, kQuest);  // still running
}

}  // namespace
