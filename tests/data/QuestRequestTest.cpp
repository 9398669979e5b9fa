#include <gtest/gtest.h>

#include "battle/engine/BattleDataManager.h"
#include "data/ItemLogic.h"
#include "data/PlayerLogic.h"
#include "data/RequestTestSupport.h"
#include "device/LocalNotificationMgr.h"
#include "device/QZ3LocalNotification.h"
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

TEST_F(QuestRequestTest, AWonEggJoinsTheBoxAndThePartyGrowsAndEatsAlikeOnBothSides) {
    LoadPlayer();
    const auto* quests = QuestDataManager::Instance();
    // Quest 0 costs no BP: start until a run's drawn battle rewards hold an egg.
    std::optional<StartQuestResponse::RewardInfo> egg;
    for (int tries = 0; tries < 60 && !egg; ++tries) {
        auto started = Start(0);
        ASSERT_TRUE(started && started->result == StartQuestResponse::eResult::Success);
        for (const auto& slot :
             started->randomRewardInfoList.value_or(std::vector<StartQuestResponse::RewardInfo>{})) {
            auto master = quests->GetQuestRandomRewardMasterInfo(slot.questRandomRewardID);
            if (!master || master->conditionType == eQuestRandomRewardConditionType::Treasure) continue;
            auto row = BattleDataManager::Instance()->GetEnemyPartyRewardMasterInfo(slot.rewardID);
            if (row && row->rewardType == eObjectType::Monster) egg = slot;
        }
        if (!egg) {
            ASSERT_TRUE(Finish());  // given up: nothing fought, nothing won
        }
    }
    ASSERT_TRUE(egg) << "no egg in 60 runs";
    const int eggMonster =
        BattleDataManager::Instance()->GetEnemyPartyRewardMasterInfo(egg->rewardID)->rewardID;

    // Earn the egg's slot (which slot holds the egg depends on the server's draws, so on the tests
    // run before) and fight a symbol battle too.
    const int firstSymbol = quests->GetQuestSymbolBattleMasterInfoList(0)[0]->questSymbolBattleID;
    switch (quests->GetQuestRandomRewardMasterInfo(egg->questRandomRewardID)->conditionType) {
        case eQuestRandomRewardConditionType::RandomBattle:
            for (int i = 0; i < egg->conditionParam; ++i) QuestTemporaryPlayerInfo::AddRandomBattleCount();
            break;
        case eQuestRandomRewardConditionType::SymbolBattle:
            if (egg->conditionParam != firstSymbol)
                QuestTemporaryPlayerInfo::AddSymbolBattleInfo(egg->conditionParam);
            break;
        case eQuestRandomRewardConditionType::EventBattle:
            QuestTemporaryPlayerInfo::AddEventBattleInfo(egg->conditionParam);
            break;
        default:
            break;
    }
    QuestTemporaryPlayerInfo::AddSymbolBattleInfo(firstSymbol);
    QuestTemporaryPlayerInfo::SetQuestClear(true);
    // The first member eats the buddy feed in the first feeding.
    QuestTemporaryPlayerInfo::SetFeedItemID(1, 0, 200001);

    const auto party = Player()->GetPartyMonsterInfoList(0);
    ASSERT_TRUE(party[0]);
    const int firstID = party[0]->playerMonsterID;
    const int levelBefore = party[0]->level, buddyBefore = party[0]->buddyExp;
    const size_t boxBefore = Player()->monsterList.size();
    const int feedsBefore = PlayerLogic::GetPlayerItemInfo(*Player(), 200001)->num;

    auto finished = Finish();
    ASSERT_TRUE(finished);
    ASSERT_EQ(finished->Error, eNetworkError::Success);
    // The egg is a new level-1 monster in the box, listed in the answer with the party.
    ASSERT_EQ(Player()->monsterList.size(), boxBefore + 1);
    const auto& added = Player()->monsterList.back();
    EXPECT_EQ(added->monsterID, eggMonster);
    EXPECT_EQ(added->level, 1);
    EXPECT_TRUE(added->monsterMaster());
    // The won battles gave the party experience; the fed member gained buddy experience.
    auto first = Player()->GetMonsterInfoByPlayerMonsterID(firstID);
    EXPECT_TRUE(first->level > levelBefore || first->exp > 0);
    EXPECT_GT(first->buddyExp, buddyBefore);
    EXPECT_EQ(PlayerLogic::GetPlayerItemInfo(*Player(), 200001)->num, feedsBefore - 1);
    // One manure list per fed target; the fed one dropped normal manure, now in the item list.
    ASSERT_TRUE(finished->dropManureInfoListList);
    const auto& drops = *finished->dropManureInfoListList;
    ASSERT_EQ(drops.size(), 4u);
    ASSERT_FALSE(drops[0].empty());
    const int normal = ItemLogic::GetNormalManureMasterInfo()->itemID;
    EXPECT_EQ(drops[0][0].itemID, normal);
    EXPECT_EQ(PlayerLogic::GetPlayerItemInfo(*Player(), normal)->num, drops[0][0].itemNum);
    for (size_t i = 1; i < drops.size(); ++i) EXPECT_TRUE(drops[i].empty()) << i;
    ExpectServerAgrees();

    // The retried finish answers the same and adds no second egg, experience or manure.
    const std::string after = RecordJson();
    auto again = Finish();
    ASSERT_TRUE(again);
    ASSERT_EQ(again->Error, eNetworkError::Success);
    EXPECT_EQ(again->updatedPlayerMonsterInfoList.size(), finished->updatedPlayerMonsterInfoList.size());
    EXPECT_EQ(RecordJson(), after);
    ExpectServerAgrees();
}

TEST_F(QuestRequestTest, ARetirementKeepsTheBattlesWonBeforeTheLastOne) {
    LoadPlayer();
    // Only the symbol battle, then the quest ends without its goal: it may have been lost.
    ASSERT_TRUE(Start(0));
    QuestTemporaryPlayerInfo::AddSymbolBattleInfo(
        QuestDataManager::Instance()->GetQuestSymbolBattleMasterInfoList(0)[0]->questSymbolBattleID);
    const std::string monsters = RecordJson();
    auto lost = Finish();
    ASSERT_TRUE(lost && lost->Error == eNetworkError::Success);
    EXPECT_EQ(RecordJson(), monsters);

    // Two battles and a retirement: the first one counts.
    ASSERT_TRUE(Start(0));
    QuestTemporaryPlayerInfo::AddRandomBattleCount();
    QuestTemporaryPlayerInfo::AddSymbolBattleInfo(
        QuestDataManager::Instance()->GetQuestSymbolBattleMasterInfoList(0)[0]->questSymbolBattleID);
    const int firstID = Player()->GetPartyMonsterInfoList(0)[0]->playerMonsterID;
    const int expBefore = Player()->GetMonsterInfoByPlayerMonsterID(firstID)->exp;
    const int levelBefore = Player()->GetMonsterInfoByPlayerMonsterID(firstID)->level;
    auto retired = Finish();
    ASSERT_TRUE(retired && retired->Error == eNetworkError::Success);
    auto first = Player()->GetMonsterInfoByPlayerMonsterID(firstID);
    EXPECT_TRUE(first->level > levelBefore || first->exp > expBefore);
    EXPECT_FALSE(retired->dropManureInfoListList);  // no feeding without the goal
    ExpectServerAgrees();
}

TEST_F(QuestRequestTest, EveryStartAnswerSchedulesTheFullBPNotificationAndARankUpCancelsIt) {
    QZ3LocalNotification::Initialize();
    const int id = QZ3LocalNotification::ID_BP_MAX_;
    auto fireTime = [&] { return LocalNotificationMgr::Instance()->GetFireTime(id); };
    LoadPlayer();
    auto started = Start(kQuest);
    ASSERT_TRUE(started && started->result == StartQuestResponse::eResult::Success);
    ASSERT_GT(started->bpRecvSec, 0);
    EXPECT_NEAR(fireTime(), LocalNotificationMgr::UnixTime::Now() + started->bpRecvSec, 2);

    // The clear ranks the player up: BP is full, nothing is left to announce.
    QuestTemporaryPlayerInfo::SetQuestClear(true);
    auto finished = Finish();
    ASSERT_TRUE(finished && finished->Error == eNetworkError::Success);
    ASSERT_GT(Player()->rank, 1);
    EXPECT_EQ(fireTime(), 0);

    // A refused start still schedules by its answer.
    s_Server->SetFaults(
        {{"Game/Quest/StartQuest.php", "text={\"Error\":0,\"result\":1,\"bp\":3,\"bpRecvSec\":600}"}});
    auto shortage = Start(kQuest);
    s_Server->ClearFaults();
    ASSERT_TRUE(shortage && shortage->result == StartQuestResponse::eResult::BPShortage);
    EXPECT_NEAR(fireTime(), LocalNotificationMgr::UnixTime::Now() + 600, 2);
}

}  // namespace
