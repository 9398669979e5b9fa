// Every feature request against the devserver: the fields each posts, in order, and the reply
// mapped onto its record by the facade.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "frame/GlobalMgr.h"
#include "home/PresentBoxDataManager.h"
#include "net/WebAct.h"
#include "support/FeatureEndpoints.h"
#include "support/LogCapture.h"
#include "support/NetTest.h"

namespace {

struct RecordedFields : BaseResponse {
    std::vector<std::vector<std::string>> fields;
    FIELDS_BASE(BaseResponse, fields)
};

using namespace feature_endpoints;

class FeatureEndpointsTest : public NetTest {
protected:
    // What the devserver received last from this user on `path`, the common fields included.
    Fields LastRequest(const std::string& path) {
        Fields fields;
        bool done = false;
        transaction::Send<RecordedFields>(
            "Test/LastRequest.php", [&](WebAct& web) { web.AddField("Path", path); },
            [&](const std::string& json) {
                auto record = JsonWrapper::ToObject<RecordedFields>(json);
                if (record)
                    for (auto& pair : record->fields)
                        if (pair.size() == 2) fields.emplace_back(pair[0], pair[1]);
                done = true;
            });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return fields;
    }
};

// The fields after an operation's own: the common ones, in this order.
const std::vector<std::string> c_common = {"UserID",     "Nonce",     "ServerVer",
                                           "FileVerVer", "MasterVer", "Platform"};

// What the devserver answers for this user (no farm, no stones, no such other user).
eNetworkError Expected(const std::string& path) {
    if (path.rfind("Game/Farm/", 0) == 0) return eNetworkError(10001);
    // Too few stones for the continue; the BP recovery's price the tutorial movie's thanks paid
    // (its stones came with the present box).
    if (path == "Game/Battle/ContinueBattle.php") return eNetworkError(40007);
    // The shops sell only what they list, and a stone use only names a priced service.
    if (path == "Game/Shop/BuyStoneShopItem.php" || path == "Game/Shop/BuyGoldShopItem.php" ||
        path == "Game/Shop/DirectStonePurchase.php")
        return eNetworkError(10000);
    // No such supporter; no quest running (the start before it names a quest in no area).
    if (path == "Game/Friend/FriendSupportRequest.php" || path == "Game/Quest/FinishQuest.php")
        return eNetworkError(10001);
    // The raid boss 5/6 is nobody's, and the user has fought no sortie to report or rescue.
    if (path == "Game/RaidBoss/GetRaidBossBattleEntryInfo.php" ||
        path == "Game/RaidBoss/StartRaidBossBattle.php" ||
        path == "Game/RaidBoss/ReportRaidBossBattleProgress.php" ||
        path == "Game/RaidBoss/RequestRaidBossBattleRescue.php")
        return eNetworkError(10001);
    // A mission of no demo master.
    if (path == "Game/Mission/AchieveMission.php") return eNetworkError(10001);
    // No friend of that id, so no vermin of the friend's to exterminate.
    if (path == "Game/Friend/FriendVerminErase.php") return eNetworkError(10000);
    return eNetworkError::Success;
}

TEST_F(FeatureEndpointsTest, EveryEndpointPostsItsFieldsInOrderAndItsReplyIsMapped) {
    ASSERT_TRUE(Login());
    // There is no other user to ask; the request is still recorded.
    s_Server->SetFaults({{"Game/Friend/RequestFriend.php", "text={\"Error\":0,\"result\":0}"}});
    for (const Endpoint& endpoint : Endpoints()) {
        SCOPED_TRACE(endpoint.path);
        eNetworkError expected = Expected(endpoint.path);
        std::optional<eNetworkError> code;
        endpoint.call([&](eNetworkError error) { code = error; });
        ASSERT_TRUE(RunUntil([&] { return code.has_value(); }));
        EXPECT_EQ(*code, expected);

        Fields posted = LastRequest(endpoint.path);
        ASSERT_EQ(posted.size(), endpoint.own.size() + c_common.size());
        for (size_t i = 0; i < endpoint.own.size(); ++i) EXPECT_EQ(posted[i], endpoint.own[i]);
        for (size_t i = 0; i < c_common.size(); ++i)
            EXPECT_EQ(posted[endpoint.own.size() + i].first, c_common[i]);
    }
    Frames(1);
    EXPECT_EQ(NetworkMgr::WebActCount(), 0u);  // every request object is gone
}

TEST_F(FeatureEndpointsTest, AFeatureCodeReachesTheScreenAsARecordWithOnlyThatCode) {
    ASSERT_TRUE(Login());
    s_Server->SetFaults({{"Game/Quest/StartQuest.php", "text={\"Error\":10001,\"result\":2,\"bp\":9}"},
                         {"Game/Shop/Buy_Exchange.php", "error=10000"}});
    std::optional<StartQuestResponse> started;
    QuestTransactionManager::Instance().StartQuest(1, 1, 1, eQuestDifficulty::Normal, 0, nullptr,
                                                   [&](const StartQuestResponse& r) { started = r; });
    std::optional<eNetworkError> exchanged;
    ItemExchangeTransactionManager::Instance().Exchange("x", 1, [&](const auto& r) { exchanged = r.Error; });
    ASSERT_TRUE(RunUntil([&] { return started && exchanged; }));
    EXPECT_EQ(static_cast<int>(started->Error), 10001);
    EXPECT_EQ(started->result, StartQuestResponse::eResult::Success);
    EXPECT_EQ(started->bp, 0);
    EXPECT_EQ(static_cast<int>(*exchanged), 10000);
    Frames(1);
    EXPECT_EQ(NetworkMgr::WebActCount(), 0u);
}

TEST_F(FeatureEndpointsTest, HomeMainInfoIsStoredAndPresentsAreReceived) {
    ASSERT_TRUE(Login());
    std::optional<GetHomeMainInfoTransaction::Response> main;
    HomeTransactionManager::Instance().GetHomeMainInfo([&](const auto& r) { main = r; });
    ASSERT_TRUE(RunUntil([&] { return main.has_value(); }));
    ASSERT_EQ(main->Error, eNetworkError::Success);
    ASSERT_TRUE(main->homeMainInfo);
    EXPECT_NE(main->nowTime, engine::DateTime::MinValue);
    // The day's first visit adds its login bonus reward to the seven presents of the box.
    ASSERT_EQ(PresentBoxDataManager::Instance()->GetPresentBoxInfoList().size(), 8u);
    EXPECT_EQ(PresentBoxDataManager::Instance()->GetPresentBoxInfoList()[0]->title, "ログインボーナス");
    ASSERT_TRUE(main->loginBonusInfo);
    EXPECT_EQ(main->loginBonusInfo->loginCount, 1);

    std::optional<ReceivePresentTransaction::Response> received;
    PresentBoxTransactionManager::Instance().ReceivePresent({1, 3}, [&](const auto& r) { received = r; });
    ASSERT_TRUE(RunUntil([&] { return received.has_value(); }));
    ASSERT_EQ(received->presentBoxInfoList.size(), 6u);
    EXPECT_EQ(received->presentBoxInfoList[0]->presentID, 2);
    EXPECT_EQ(received->receivePresentNum, 2);
}

TEST_F(FeatureEndpointsTest, NoneOfTheAccountValuesIsLogged) {
    ASSERT_TRUE(Login());
    LogCapture logs;
    bool done = false;
    UserTransactionManager::Instance().TransferUserAccount("secret@example.com", "hunter2", "ZXCVBNMASD",
                                                           [&](const auto&) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    for (const char* secret : {"secret@example.com", "hunter2", "ZXCVBNMASD"}) {
        EXPECT_FALSE(logs.Contains(secret)) << secret;
        EXPECT_EQ(s_Server->Log().find(secret), std::string::npos) << secret;
    }
}

TEST_F(FeatureEndpointsTest, HomeMainInfoIsAppliedOnlyOnSuccessAndAMissingTimeKeepsTheClock) {
    ASSERT_TRUE(Login());
    auto player = std::make_shared<PlayerInfo>();
    player->bp = 5;
    PlayerDataManager::Instance()->SetPlayerInfo(player);
    PresentBoxDataManager::Instance()->SetPresentBoxInfoList({});
    const std::string info = R"("homeMainInfo":{"playerBP":77,"presentBoxInfoList":[{"presentID":4}],)"
                             R"("tutorialPlayedList":[{"ID":8}]})";
    s_Server->SetFaults(
        {{"Game/Home/GetHomeMainInfo.php",
          {{"fault", "text={\"Error\":10001," + info + ",\"nowTime\":\"2001-01-01 00:00:00\"}"},
           {"once", true}}}});
    std::optional<eNetworkError> code;
    HomeTransactionManager::Instance().GetHomeMainInfo([&](const auto& r) { code = r.Error; });
    ASSERT_TRUE(RunUntil([&] { return code.has_value(); }));
    EXPECT_EQ(static_cast<int>(*code), 10001);
    EXPECT_EQ(player->bp, 5);
    EXPECT_TRUE(PresentBoxDataManager::Instance()->GetPresentBoxInfoList().empty());
    EXPECT_EQ(GlobalMgr::GetNow().Year(), engine::DateTime::Now().Year());

    s_Server->SetFaults({{"Game/Home/GetHomeMainInfo.php", "text={\"Error\":0," + info + "}"}});
    code.reset();
    HomeTransactionManager::Instance().GetHomeMainInfo([&](const auto& r) { code = r.Error; });
    ASSERT_TRUE(RunUntil([&] { return code.has_value(); }));
    EXPECT_EQ(*code, eNetworkError::Success);
    EXPECT_EQ(player->bp, 77);
    ASSERT_EQ(player->tutorialPlayedList.size(), 1u);
    EXPECT_EQ(player->tutorialPlayedList[0]->ID, 8);
    ASSERT_EQ(PresentBoxDataManager::Instance()->GetPresentBoxInfoList().size(), 1u);
    EXPECT_EQ(GlobalMgr::GetNow().Year(), engine::DateTime::Now().Year());  // no nowTime: the offset stays
    PlayerDataManager::Instance()->SetPlayerInfo(nullptr);
}

TEST_F(FeatureEndpointsTest, RepliesFillTheirRecords) {
    ASSERT_TRUE(Login());
    // The player's own records of closed arena events, and one of the open season.
    for (const char* record :
         {"ArenaEventID=3&ArenaPoint=1200&ArenaRanking=0", "ArenaEventID=4&ArenaPoint=2450&ArenaRanking=12",
          "ArenaEventID=101&ArenaPoint=300&ArenaRanking=2"}) {
        WebAct* web = WebAct::Create();
        web->SetURL("Test/SetArenaEventRecord.php");
        for (std::string_view rest = record; !rest.empty();) {
            const std::string_view field = rest.substr(0, rest.find('&'));
            rest.remove_prefix(std::min(rest.size(), field.size() + 1));
            const size_t eq = field.find('=');
            web->AddField(std::string(field.substr(0, eq)), std::string(field.substr(eq + 1)));
        }
        bool sent = false;
        web->StartAccess([&] { sent = true; });
        ASSERT_TRUE(RunUntil([&] { return sent; }));
    }
    std::optional<GetSupporterInfoResponse> supporters;
    QuestTransactionManager::Instance().GetSupporterInfo(1, 1, [&](const auto& r) { supporters = r; });
    std::optional<GetPlayerClosedEventInfoResponse> events;
    EventTransactionManager::Instance().GetPlayerClosedEventInfo(eEventType::Arena,
                                                                 [&](const auto& r) { events = r; });
    std::optional<StartQuestResponse> started;
    QuestTransactionManager::Instance().StartQuest(1, 1, 1, eQuestDifficulty::Normal, 0, nullptr,
                                                   [&](const auto& r) { started = r; });
    ASSERT_TRUE(RunUntil([&] { return supporters && events && started; }));

    ASSERT_EQ(supporters->supporterPlayerInfoList.size(), 1u);
    const auto& supporter = *supporters->supporterPlayerInfoList[0];
    EXPECT_EQ(supporter.name, "ミナト");
    EXPECT_EQ(supporter.lastLoginTime, engine::DateTime(2026, 1, 1, 9, 0, 0));
    ASSERT_TRUE(supporter.monsterInfo);
    EXPECT_EQ(supporter.monsterInfo->monsterID, 30);
    EXPECT_GT(supporter.monsterInfo->maxHP, 0);  // shown on the party plate before the quest
    EXPECT_EQ(supporter.monsterInfo->hp, supporter.monsterInfo->maxHP);
    ASSERT_TRUE(events->playerEventInfoList);
    // The closed arena events the player took part in, the latest first; the open season is left out.
    ASSERT_EQ(events->playerEventInfoList->size(), 2u);
    EXPECT_EQ((*events->playerEventInfoList)[0].eventID, 4);
    EXPECT_EQ((*events->playerEventInfoList)[0].eventState, eEventPlayerState::Finished);
    EXPECT_EQ((*events->playerEventInfoList)[0].ranking, 12);
    // Quest 1 is in no area: refused, with the new player's BP as the server holds it.
    EXPECT_EQ(started->result, StartQuestResponse::eResult::Unselectable);
    EXPECT_EQ(started->bp, 100);
    EXPECT_FALSE(started->raidBossInfo);
}

}  // namespace
