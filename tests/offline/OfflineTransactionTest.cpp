// The Offline server type: every feature request answers on the device, within the call, and
// nothing reaches the network.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/socket.h>

#include <atomic>
#include <optional>

#include "app/SceneTable.h"
#include "battle/scene/BattleTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerInfo.h"
#include "events/ArenaTransactionManager.h"
#include "events/RaidBossTransactionManager.h"
#include "farm/FarmTransactionManager.h"
#include "frame/DataStoreManager.h"
#include "frame/GlobalMgr.h"
#include "frame/JsonWrapper.h"
#include "home/HomeTransactionManager.h"
#include "home/PresentBoxTransactionManager.h"
#include "net/LocalHomeTransaction.h"
#include "net/NetworkSettings.h"
#include "net/ServerArenaTransaction.h"
#include "net/TransactionFields.h"
#include "net/master/MasterSets.h"
#include "payment/BirthdayTransactionManager.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "shop/ItemExchangeTransactionManager.h"
#include "shop/RealShopTransactionManager.h"
#include "shop/RingShopTransactionManager.h"
#include "shop/ShopTransactionManager.h"
#include "social/EventTransactionManager.h"
#include "social/FriendTransactionManager.h"
#include "social/MissionTransactionManager.h"
#include "summon/SummonTransactionManager.h"
#include "support/DevData.h"
#include "support/EngineTest.h"
#include "support/FeatureEndpoints.h"
#include "title/UserTransactionManager.h"

namespace {

// Both counters run for the whole program and may be raised from several threads, so a test
// compares readings taken before and after its own calls.
std::atomic<int> s_NetworkSockets{0};
std::atomic<int> s_Connects{0};

}  // namespace

// Counts what this test program asks of the network; everything else passes through.
extern "C" int socket(int domain, int type, int protocol) {
    using Fn = int (*)(int, int, int);
    // RTLD_NEXT finds the next definition after this one, which is the system's. Calling socket by
    // name here would call this function again without end.
    static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "socket"));
    // Only IPv4 and IPv6 count; local sockets pass through uncounted. The count goes up before the
    // real call, so a failed attempt shows too.
    if (domain == AF_INET || domain == AF_INET6) ++s_NetworkSockets;
    return real(domain, type, protocol);
}

extern "C" int connect(int fd, const struct sockaddr* address, socklen_t length) {
    using Fn = int (*)(int, const struct sockaddr*, socklen_t);
    static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "connect"));
    // The address is tested before its family is read, and a null one is still passed on, so the
    // caller gets the system's own result.
    if (address && (address->sa_family == AF_INET || address->sa_family == AF_INET6)) ++s_Connects;
    return real(fd, address, length);
}

namespace {

class OfflineTransactionTest : public EngineTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, because a facade picks its transactable once and keeps it:
        // one created earlier under another server type would stay with the server.
        NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Offline);
        EngineTest::SetUp();
        RegisterScenes(app->Scenes(), {});
        app->Scenes().LoadScene("Boot");
        Frames(1);
        // Comes after the Boot scene has had its frame, so that a record left by an earlier run or
        // written while booting is gone and each test starts with an empty store.
        DataStoreManager::Instance()->DeleteAll();
    }

    // A stored record with these values, also the one in memory.
    std::shared_ptr<PlayerInfo> StoreRecord(int bp, int rm) {
        auto player = std::make_shared<PlayerInfo>();
        player->userID = 12;
        player->bp = bp;
        player->rm = rm;
        // Tutorial 3 is the entry the home test expects to find again in its reply.
        player->tutorialPlayedList.push_back(std::make_shared<PlayerTutorialInfo>(PlayerTutorialInfo{3}));
        // The store gets a saved copy, while the manager and the caller share this very object.
        // Tests can therefore follow changes in memory through the returned pointer, but have to
        // load the store again to see what was saved.
        PlayerDataStoreAccessor::SavePlayerInfo(*player);
        PlayerDataManager::Instance()->SetPlayerInfo(player);
        return player;
    }
};

// The answer arrives before the call returns; `code` is the mapped record's.
#define EXPECT_ANSWERS(call, code)                                                              \
    do {                                                                                        \
        std::optional<int> answered;                                                            \
        auto done = [&](const auto& response) { answered = static_cast<int>(response.Error); }; \
        call;                                                                                   \
        ASSERT_TRUE(answered.has_value()) << #call;                                             \
        EXPECT_EQ(*answered, code) << #call;                                                    \
    } while (0)

// As an int, to match what EXPECT_ANSWERS keeps of a response's Error.
constexpr int c_na = static_cast<int>(transaction::NotAvailableOffline);

// Calls the facades one after another and checks the code each answers with, then shows that
// neither the network nor the stored record was touched beyond the one expected change.
TEST_F(OfflineTransactionTest, EveryOperationAnswersWithinTheCallAndNoSocketIsOpened) {
    // Some operations look for a stored record and answer with the UUID error when there is none,
    // as the raid boss report does.
    StoreRecord(40, 7);
    // Read back from the store, not taken from memory, so both sides of the comparison at the end
    // have been through the same saving and loading.
    const std::string storedBefore = JsonWrapper::ToJson(*PlayerDataStoreAccessor::LoadPlayerInfo());
    // Taken after SetUp, so sockets opened while starting up do not count against the operations.
    const int sockets = s_NetworkSockets, connects = s_Connects;
    auto& quest = QuestTransactionManager::Instance();
    auto& raid = RaidBossTransactionManager::Instance();
    auto& home = HomeTransactionManager::Instance();
    auto& mission = MissionTransactionManager::Instance();
    auto& present = PresentBoxTransactionManager::Instance();
    auto& friends = FriendTransactionManager::Instance();
    auto& shop = ShopTransactionManager::Instance();
    auto& exchange = ItemExchangeTransactionManager::Instance();
    auto& summon = SummonTransactionManager::Instance();
    auto& farm = FarmTransactionManager::Instance();
    auto& user = UserTransactionManager::Instance();
    auto& event = EventTransactionManager::Instance();

    // done is the lambda declared inside the macro, generic because the response types differ. It
    // writes to a local of the macro's block, so the answer has to come before that block ends; a
    // late one fails the assertion and ends the test.
    EXPECT_ANSWERS(quest.GetSupporterInfo(1, 1, done), 0);
    EXPECT_ANSWERS(quest.RequestSupporter(3, done), 0);
    // 101 is the UUID error and is expected here even though a record is stored.
    EXPECT_ANSWERS(quest.StartQuest(1, 1, 1, eQuestDifficulty::Normal, 0, nullptr, done), 101);
    EXPECT_ANSWERS(quest.ResumeQuest(done), 0);
    // The start above was refused, so no quest is under way: resuming still answers 0, but
    // finishing answers 103, the Request error.
    EXPECT_ANSWERS(quest.FinishQuest(done), 103);
    EXPECT_ANSWERS(raid.GetRaidBossBattleInfo(done), 0);
    EXPECT_ANSWERS(raid.GetRaidBossBattleEntryInfo(0, 0, done), 0);
    // Starting and resuming a raid battle are both refused with 103, while the raid's information,
    // report and rescue calls answer 0.
    EXPECT_ANSWERS(raid.StartRaidBossBattle(0, 0, nullptr, done), 103);
    EXPECT_ANSWERS(raid.ResumeRaidBossBattle(done), 103);
    EXPECT_ANSWERS(raid.ReportRaidBossBattleProgress(0, false, false, nullptr, done), 0);
    EXPECT_ANSWERS(raid.RequestRaidBossBattleRescue(false, done), 0);
    EXPECT_ANSWERS(event.GetPlayerClosedEventInfo(eEventType::Arena, done), 0);
    EXPECT_ANSWERS(home.GetHomeMainInfo(done), 0);
    EXPECT_ANSWERS(home.AutoRecoverPlayerBP(done), 0);
    EXPECT_ANSWERS(home.RecoverPlayerBP(done), 0);
    EXPECT_ANSWERS(home.SetTutorialPlayed(2, done), 0);
    EXPECT_ANSWERS(home.SetReviewReqDone(true, done), 0);
    EXPECT_ANSWERS(home.UpdateLocation({}, done), 0);
    // The one call here that writes to the stored record: it adds mission 4, which the end of the
    // test checks and then takes out.
    EXPECT_ANSWERS(mission.AchieveMission(4, done), 0);
    EXPECT_ANSWERS(mission.TestMission(done), 0);
    EXPECT_ANSWERS(present.GetPresentBoxInfo(done), 0);
    // For the present box and the friends, lookups and searches answer 0, while calls that would
    // change something on the server answer c_na.
    EXPECT_ANSWERS(present.ReceivePresent({1}, done), c_na);
    EXPECT_ANSWERS(friends.RequestFriend(5, done), c_na);
    EXPECT_ANSWERS(friends.GetFriendList(done), 0);
    EXPECT_ANSWERS(friends.GetFriendRequestList(done), 0);
    EXPECT_ANSWERS(friends.AcceptFriendRequest(5, done), c_na);
    EXPECT_ANSWERS(friends.RefuseFriendRequest(5, done), c_na);
    EXPECT_ANSWERS(friends.RefuseFriendRequest_Array({5}, done), c_na);
    EXPECT_ANSWERS(friends.WithdrawFriendRequest(5, done), c_na);
    EXPECT_ANSWERS(friends.RemoveFriend(5, done), c_na);
    EXPECT_ANSWERS(friends.GetFriendComment(done), 0);
    EXPECT_ANSWERS(friends.UpdateFriendComment("x", done), c_na);
    EXPECT_ANSWERS(friends.SearchFriendByUserName("x", done), 0);
    EXPECT_ANSWERS(friends.SearchFriendByRecommended(done), 0);
    EXPECT_ANSWERS(friends.VerminErase(5, done), c_na);
    EXPECT_ANSWERS(shop.StoneShopItemList(done), 0);
    EXPECT_ANSWERS(shop.GoldShopItemList(done), 0);
    // The shops follow the same split: lists and player information answer 0, purchases and
    // exchanges c_na.
    EXPECT_ANSWERS(shop.BuyStoneShopItem({}, done), c_na);
    EXPECT_ANSWERS(shop.BuyGoldShopItem({}, done), c_na);
    EXPECT_ANSWERS(shop.GetPlayerGoldShopInfo(done), 0);
    EXPECT_ANSWERS(shop.GetPlayerStoneShopInfo(done), 0);
    EXPECT_ANSWERS(shop.DirectStonePurchase("p", done), c_na);
    EXPECT_ANSWERS(RealShopTransactionManager::Instance().GetProductIDList(done), 0);
    EXPECT_ANSWERS(RealShopTransactionManager::Instance().ShopItemInfo(done), 0);
    EXPECT_ANSWERS(BirthdayTransactionManager::Instance().Get(done), 0);
    // Setting a birthday is accepted, unlike the other calls that send user data, such as the
    // account ones further down.
    EXPECT_ANSWERS(BirthdayTransactionManager::Instance().Set(199805, 0, done), 0);
    EXPECT_ANSWERS(exchange.GetProductList(done), 0);
    EXPECT_ANSWERS(exchange.Exchange("e", 1, done), c_na);
    EXPECT_ANSWERS(RingShopTransactionManager::Instance().GetProductList(done), 0);
    EXPECT_ANSWERS(RingShopTransactionManager::Instance().Buy("r", 1, done), c_na);
    // Drawing and resetting a box are not available, but the pick-up list and the summon master
    // still answer, so a screen can be filled.
    EXPECT_ANSWERS(summon.Summon(1, 1, 0, done), c_na);
    EXPECT_ANSWERS(summon.PickUpList(done), 0);
    EXPECT_ANSWERS(summon.GetSummonMast(done), 0);
    EXPECT_ANSWERS(summon.DrawBoxSummon(1, false, done), c_na);
    EXPECT_ANSWERS(summon.ResetBoxSummonPrize(1, done), c_na);
    // The farm has no offline answer for these operations, so each one gives c_na.
    EXPECT_ANSWERS(farm.UpdateFarmPlant(1, 2, 3, engine::DateTime::Now(), done), c_na);
    EXPECT_ANSWERS(farm.HarvestFarmPlant(1, done), c_na);
    EXPECT_ANSWERS(farm.ExpandFarmSize(1, done), c_na);
    EXPECT_ANSWERS(farm.ThrowVermin(1, done), c_na);
    EXPECT_ANSWERS(farm.ExterminateVermin(1, done), c_na);
    EXPECT_ANSWERS(farm.AddManureNormal(1, 2, done), c_na);
    EXPECT_ANSWERS(farm.AddManureSkill(1, 2, done), c_na);
    EXPECT_ANSWERS(farm.ClrFriendVermin(1, done), c_na);
    // Even reading the account answers c_na, not just changing it.
    EXPECT_ANSWERS(user.GetUserAccountInfo(done), c_na);
    EXPECT_ANSWERS(user.ConfirmMailAddress("a", done), c_na);
    EXPECT_ANSWERS(user.RegisterUserAccount("a", "b", 1, "c", done), c_na);
    EXPECT_ANSWERS(user.ChangeMailAddress("a", "b", done), c_na);
    EXPECT_ANSWERS(user.ChangePassword("a", "b", done), c_na);
    EXPECT_ANSWERS(user.ChangeSecretQuestion("a", 1, "b", done), c_na);
    EXPECT_ANSWERS(user.TransferUserAccount("a", "b", "c", done), c_na);
    EXPECT_ANSWERS(user.ReissuePassword("a", 1, "b", done), c_na);
    EXPECT_ANSWERS(user.RegisterToken("t", done), c_na);
    // Gives a request that was merely queued during the calls time to start, so that it would show
    // in the counts below.
    Frames(30);
    EXPECT_EQ(NetworkMgr::WebActCount(), 0u);
    EXPECT_EQ(s_NetworkSockets - sockets, 0);
    EXPECT_EQ(s_Connects - connects, 0);
    // None of these operations rewrites the stored record, but for the collected mission's mark.
    auto stored = PlayerDataStoreAccessor::LoadPlayerInfo();
    ASSERT_EQ(stored->missionInfoList.size(), 1u);
    EXPECT_EQ(stored->missionInfoList[0]->missionID, 4);
    // With the expected mission taken out, the record must match the earlier text exactly, so a
    // change to another saved value by one of the calls above would fail here.
    stored->missionInfoList.clear();
    EXPECT_EQ(JsonWrapper::ToJson(*stored), storedBefore);
}

TEST_F(OfflineTransactionTest, TheArenaStillGoesToTheGameServer) {
    // The cast gives null for another class, so this shows that the arena facade holds the
    // server's transactable even though the server type is Offline; home, checked next, holds the
    // local one.
    EXPECT_NE(dynamic_cast<ServerArenaTransaction*>(ArenaTransactionManager::Instance().GetTransaction()),
              nullptr);
    EXPECT_NE(dynamic_cast<LocalHomeTransaction*>(HomeTransactionManager::Instance().GetTransaction()),
              nullptr);
}

TEST_F(OfflineTransactionTest, HomeMainInfoIsBuiltFromTheStoredRecordWithTheDeviceTime) {
    StoreRecord(37, 8);
    engine::DateTime before = engine::DateTime::Now();
    std::optional<GetHomeMainInfoTransaction::Response> main;
    // The callback runs before the call returns, so main can be read on the next line without
    // stepping frames.
    HomeTransactionManager::Instance().GetHomeMainInfo([&](const auto& r) { main = r; });
    ASSERT_TRUE(main && main->homeMainInfo);
    EXPECT_EQ(main->homeMainInfo->playerBP, 37);
    ASSERT_EQ(main->homeMainInfo->tutorialPlayedList.size(), 1u);
    EXPECT_EQ(main->homeMainInfo->tutorialPlayedList[0]->ID, 3);
    // Whole seconds travel in the reply.
    EXPECT_GE(main->nowTime, before.AddSeconds(-1));
    EXPECT_LE(main->nowTime, engine::DateTime::Now());
    // The clock is the device's: no jump to year 1.
    EXPECT_GE(GlobalMgr::GetNow().Year(), before.Year());
    // The reply has been applied to the record in memory by now, and its BP still matches.
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->bp, 37);
}

TEST_F(OfflineTransactionTest, BPRecoveryAnswersTheRecordsValuesAndChangesNothing) {
    // The two values differ, so a reply that mixed up BP and stones would be noticed.
    auto player = StoreRecord(55, 9);
    std::optional<RecoverPlayerBPTransaction::Response> recovered;
    HomeTransactionManager::Instance().RecoverPlayerBP([&](const auto& r) { recovered = r; });
    ASSERT_TRUE(recovered);
    EXPECT_EQ(recovered->bp, 55);
    EXPECT_EQ(recovered->rm, 9);
    // Applied as they are: the record keeps its BP and stones.
    EXPECT_EQ(player->bp, 55);
    EXPECT_EQ(player->rm, 9);
    std::optional<AutoRecoverPlayerBPTransaction::Response> topped;
    HomeTransactionManager::Instance().AutoRecoverPlayerBP([&](const auto& r) { topped = r; });
    ASSERT_TRUE(topped);
    EXPECT_EQ(topped->bp, 55);
    EXPECT_EQ(topped->second, 0);
    // The checks above looked at the object in memory; loading again shows that the stored copy
    // was not altered either.
    auto stored = PlayerDataStoreAccessor::LoadPlayerInfo();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->bp, 55);
    EXPECT_EQ(stored->rm, 9);
}

TEST_F(OfflineTransactionTest, WithoutAnyRecordHomeAnswersNoHomeStateButTheTime) {
    // SetUp emptied the store and nothing is saved here, so the answer has no record to draw on.
    std::optional<GetHomeMainInfoTransaction::Response> main;
    HomeTransactionManager::Instance().GetHomeMainInfo([&](const auto& r) { main = r; });
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->homeMainInfo);
    // MinValue is what a time that was never filled in would show; the reply has to carry a real
    // one even when it has no home state.
    EXPECT_NE(main->nowTime, engine::DateTime::MinValue);
    std::optional<RecoverPlayerBPTransaction::Response> recovered;
    HomeTransactionManager::Instance().RecoverPlayerBP([&](const auto& r) { recovered = r; });
    ASSERT_TRUE(recovered);
    // With no record to take BP from, the call still answers, with 0.
    EXPECT_EQ(recovered->bp, 0);
}

TEST_F(OfflineTransactionTest, RaidBossReportAndRescueNeedAStoredRecord) {
    std::optional<ReportRaidBossBattleProgressTransaction::Response> report;
    RaidBossTransactionManager::Instance().ReportRaidBossBattleProgress(0, false, false, nullptr,
                                                                        [&](const auto& r) { report = r; });
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Error, eNetworkError::UUID);
    std::optional<eNetworkError> rescue;
    RaidBossTransactionManager::Instance().RequestRaidBossBattleRescue(
        true, [&](const auto& r) { rescue = r.Error; });
    // An empty optional never equals a value, so this also checks that the answer came within the
    // call.
    EXPECT_EQ(rescue, eNetworkError::UUID);

    StoreRecord(1, 1);
    // Cleared so that the refusal received above cannot pass for the answer to the next call.
    report.reset();
    RaidBossTransactionManager::Instance().ReportRaidBossBattleProgress(500, true, false, nullptr,
                                                                        [&](const auto& r) { report = r; });
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Error, eNetworkError::Success);
    // The report passes 500, yet hp comes back as 0.
    EXPECT_EQ(report->hp, 0);
    // The pointer is checked before the list: the reply has to hold a list with nothing in it, not
    // leave it out.
    ASSERT_TRUE(report->candidateNameList);
    EXPECT_TRUE(report->candidateNameList->empty());
    EXPECT_FALSE(report->isEscaped);
}

TEST_F(OfflineTransactionTest, ListsAnsweredOfflineAreEmptyNotAbsent) {
    std::optional<GetRaidBossBattleInfoTransaction::Response> info;
    RaidBossTransactionManager::Instance().GetRaidBossBattleInfo([&](const auto& r) { info = r; });
    // A caller that walks the list needs it to exist, so null and empty are told apart here and in
    // the two checks that follow.
    ASSERT_TRUE(info && info->raidBossEncounterInfoList);
    EXPECT_TRUE(info->raidBossEncounterInfoList->empty());
    // The event itself, unlike the list, is left out when there is none to report.
    EXPECT_FALSE(info->raidBossEventInfo);
    std::optional<GetPlayerClosedEventInfoResponse> events;
    EventTransactionManager::Instance().GetPlayerClosedEventInfo(eEventType::Common,
                                                                 [&](const auto& r) { events = r; });
    ASSERT_TRUE(events && events->playerEventInfoList);
    EXPECT_TRUE(events->playerEventInfoList->empty());
    std::optional<AchieveMissionTransaction::Response> mission;
    MissionTransactionManager::Instance().AchieveMission(9, [&](const auto& r) { mission = r; });
    ASSERT_TRUE(mission && mission->updatedMissionProgressDataList);
    EXPECT_TRUE(mission->updatedMissionProgressDataList->empty());
}

// Collected offline, a mission is marked received, on the device's stored record too, and its
// targets' progress stays as it was.
TEST_F(OfflineTransactionTest, ACollectedMissionIsMarkedReceivedAndStoredWithItsProgressUnchanged) {
    auto player = StoreRecord(40, 7);
    // The last number, 4, is the progress that has to be unchanged in both records at the end.
    auto progress = std::make_shared<PlayerMissionProgressInfo>(PlayerMissionProgressInfo{12, 31, 4});
    player->missionProgressInfoList.push_back(progress);
    // StoreRecord saved the record before this entry was added, so it is saved again; otherwise
    // the stored copy would hold no progress to compare.
    PlayerDataStoreAccessor::SavePlayerInfo(*player);
    std::optional<AchieveMissionTransaction::Response> reply;
    MissionTransactionManager::Instance().AchieveMission(9, [&](const auto& r) { reply = r; });
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Error, eNetworkError::Success);
    // Runs the same checks on the record in memory and on one freshly loaded from the store, since
    // marking one does not by itself change the other. The list holds its own pointers, which
    // keeps the loaded record alive through the loop.
    for (const std::shared_ptr<PlayerInfo>& record :
         {PlayerDataManager::Instance()->GetPlayerInfo(), PlayerDataStoreAccessor::LoadPlayerInfo()}) {
        ASSERT_TRUE(record);
        ASSERT_EQ(record->missionInfoList.size(), 1u);
        EXPECT_EQ(record->missionInfoList[0]->missionID, 9);
        EXPECT_TRUE(record->missionInfoList[0]->isRewardReceived);
        ASSERT_EQ(record->missionProgressInfoList.size(), 1u);
        EXPECT_EQ(record->missionProgressInfoList[0]->progress, 4);
    }
}

// The title waits for the product list before it goes on, so offline it must come.
TEST_F(OfflineTransactionTest, TheProductListIsTheStoresFiveTestProducts) {
    std::optional<GetProductIDListResponse> products;
    RealShopTransactionManager::Instance().GetProductIDList([&](const auto& r) { products = r; });
    // Checks the answer and its list first, as the lines below read through both.
    ASSERT_TRUE(products && products->id);
    EXPECT_EQ(static_cast<int>(products->Error), 0);
    ASSERT_EQ(products->id->size(), 5u);
    EXPECT_EQ(products->id->front(), "com.tevrin.paymenttest.item1");
    EXPECT_EQ(products->id->back(), "com.tevrin.paymenttest.item5");

    // The store opens offline on the same five products; the birthday counts as registered.
    std::optional<RealShopResponse> info;
    RealShopTransactionManager::Instance().ShopItemInfo([&](const auto& r) { info = r; });
    ASSERT_TRUE(info && info->info);
    ASSERT_EQ(info->info->size(), 5u);
    // Positions count from zero, so at(2) is the third product: item3, whose name and Coin both
    // say 10.
    EXPECT_EQ(info->info->at(2).ProductID, "com.tevrin.paymenttest.item3");
    EXPECT_EQ(info->info->at(2).Name, "魔獣石10個");
    EXPECT_EQ(info->info->at(2).Coin, 10);
    std::optional<BirthdayResponse> birthday;
    BirthdayTransactionManager::Instance().Get([&](const auto& r) { birthday = r; });
    ASSERT_TRUE(birthday);
    EXPECT_EQ(birthday->result, 0);
}

}  // namespace

TEST_F(OfflineTransactionTest, AContinueTakesItsPriceFromTheStoredAndTheLoadedRecordAndNeedsARecord) {
    ASSERT_TRUE(SetMastPayServiceInfo(ReadDevData("master/PayService.json")));  // priced 3
    // Holds 5 stones against a price of 3: the first continue leaves 2, which is too few for a
    // second.
    auto player = StoreRecord(40, 5);
    EXPECT_ANSWERS(BattleTransactionManager::Instance().ContinueBattle(3, done), 0);
    // Loaded anew for the store, then read through player for the memory: the price has to come
    // off both, once each.
    EXPECT_EQ(PlayerDataStoreAccessor::LoadPlayerInfo()->rm, 2);
    EXPECT_EQ(player->rm, 2);
    // Short of the price: refused, and neither record pays.
    EXPECT_ANSWERS(BattleTransactionManager::Instance().ContinueBattle(3, done), 40007);
    // Still 2 on both sides, so the refused continue took nothing, not even part of the price.
    EXPECT_EQ(PlayerDataStoreAccessor::LoadPlayerInfo()->rm, 2);
    EXPECT_EQ(player->rm, 2);

    // This empties the store while the record in memory stays, so the UUID error that follows
    // shows that the stored record decides whether a continue is possible.
    DataStoreManager::Instance()->DeleteAll();
    EXPECT_ANSWERS(BattleTransactionManager::Instance().ContinueBattle(3, done),
                   static_cast<int>(eNetworkError::UUID));
}
