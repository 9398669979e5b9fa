/*
 * Builds a table of requests in which each row holds a path, the fields expected in its body and a
 * closure that sends it with fixed arguments. Endpoints() first makes the sample inputs, then
 * looks up the facades, and last lists the rows, whose closures capture both by value and so can
 * run after it has returned. Whoever runs a row passes a Done, which gets the error code of the
 * reply whatever its record type. The expected fields are written out by hand, not worked out from
 * the inputs, so an argument and its expected text must be changed together.
 */
#pragma once

// One call of every feature request through its facade (the battle continue through its
// endpoint class), with the fields each posts; the endpoint walk test and its benchmark share it.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/scene/BattleTransactionManager.h"
#include "events/ArenaTransactionManager.h"
#include "events/RaidBossTransactionManager.h"
#include "farm/FarmTransactionManager.h"
#include "home/HomeTransactionManager.h"
#include "home/PresentBoxTransactionManager.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "shop/ItemExchangeTransactionManager.h"
#include "shop/ShopTransactionManager.h"
#include "social/EventTransactionManager.h"
#include "social/FriendTransactionManager.h"
#include "social/MissionTransactionManager.h"
#include "summon/SummonTransactionManager.h"
#include "title/UserTransactionManager.h"

namespace feature_endpoints {

using Fields = std::vector<std::pair<std::string, std::string>>;

using Done = std::function<void(eNetworkError)>;
// One row of the table. The path and fields are the expectation and the closure is the action;
// nothing here ties them together, so a row is right only if its three parts describe the same
// request.
struct Endpoint {
    // Relative, without a leading slash. It does not follow from the facade: RequestSupporter of
    // the quest facade goes to Game/Friend/FriendSupportRequest.php, and TestMission lies under
    // Test/, not Game/.
    std::string path;
    // A list of pairs, not a map, because a name may occur more than once: ReceivePresent has
    // PresentIDList[] three times. Values stand here as plain text before any form encoding, so
    // "new&=%" and "ミナト & 1=1" are written as they are. A request with a JSON body has it as the
    // text of one field, Request.
    Fields own;  // the operation's own fields, in order
    // The parameter of each closure must be named done, since REPORT captures that name. The
    // closures are not mutable, so their captured inputs are const and a second run passes the
    // same arguments again.
    std::function<void(Done)> call;
};

// A typed callback that reports the mapped record's code.
#define REPORT [done](const auto& response) { done(response.Error); }

// Makes the whole table afresh at each call, which also takes the instance of each facade captured
// below. To add a request, add a row with its path, its expected fields and a closure ending in
// REPORT; the macro fits any response type that has an Error member which Done accepts.
inline std::vector<Endpoint> Endpoints() {
    // Only these three ids are read from this record, in the StartQuest closure. They differ from
    // each other, so two swapped arguments would show in the posted JSON.
    StartQuestRequest start;
    start.worldID = 1;
    start.areaID = 2;
    start.questID = 3;
    // The expected battleCountTotal of 6 fits 2 random battles plus three symbol entries plus one
    // event entry. It is not built from the entries' own battleCount values, which add up to 10.
    // The lists left unset here are expected as null, not as empty arrays.
    FinishQuestRequest finish;
    finish.randomBattleCount = 2;
    finish.symbolBattleInfoList = {{5, 1}, {6, 2}, {7, 3}};
    finish.eventBattleInfoList = {{9, 4}};
    // One record serves both the stone and the gold purchase. BuyDate is left unset on purpose of
    // the expectation below, which has the first day of year 1 for it, and the negative Sale is
    // expected with its sign.
    PlayerShopInfo shop;
    shop.Category = 1;
    shop.SyouhinID = 2;
    shop.Price = 0;
    shop.Num = 1;
    shop.Sale = -5;
    shop.ID = 4;
    shop.PurchaseID = "jp.vesk.stone_001";
    shop.BuyNum = 1;
    // The coordinates are floats, and the expected text has seven significant digits, not a fixed
    // number of decimals: 35.6894875 becomes 35.68949 with five decimals, while 139.6917 keeps
    // four. A change of the number format in the client would show here first in the latitude.
    engine::LocationInfo location;
    location.latitude = 35.6894875f;
    location.longitude = 139.6917f;
    // The difficulty, party index and supporter ids are not in the start record: they come from
    // the arguments Normal, 0 and a null supporter, which is expected as two zero ids and not as
    // null or absent members.
    const std::string startJson = R"({"worldID":1,"areaID":2,"questID":3,"difficulty":0,"partyIndex":0,)"
                                  R"("supporterUserID":0,"supporterPlayerMonsterID":0})";
    // The same moment as plantTime below, so change both together. The single-digit month, day,
    // minute and second make the zero padding visible: 3 must come out as 03 and 9 as 09. Note
    // that BuyDate of the shop uses another date layout.
    const std::string plantDate = "2017-03-05 14:07:09";
    const Fields shopFields = {{"Category", "1"},
                               {"SyouhinID", "2"},
                               {"BuyDate", "01/01/0001 00:00:00"},
                               {"Price", "0"},
                               {"Num", "1"},
                               {"Sale", "-5"},
                               {"ID", "4"},
                               {"PurchaseID", "jp.vesk.stone_001"},
                               {"BuyNum", "1"}};
    engine::DateTime plantTime(2017, 3, 5, 14, 7, 9);

    // Pointers, not references: a [=] closure copies a pointer, but for a reference it would copy
    // the facade itself. They are taken when the table is built, so the closures must not run
    // after these instances are gone. ContinueBattle is the exception, as it looks up its manager
    // when it runs.
    auto* quest = &QuestTransactionManager::Instance();
    auto* raid = &RaidBossTransactionManager::Instance();
    auto* arena = &ArenaTransactionManager::Instance();
    auto* home = &HomeTransactionManager::Instance();
    auto* mission = &MissionTransactionManager::Instance();
    auto* present = &PresentBoxTransactionManager::Instance();
    auto* friends = &FriendTransactionManager::Instance();
    auto* shops = &ShopTransactionManager::Instance();
    auto* exchange = &ItemExchangeTransactionManager::Instance();
    auto* summon = &SummonTransactionManager::Instance();
    auto* farm = &FarmTransactionManager::Instance();
    auto* user = &UserTransactionManager::Instance();
    auto* event = &EventTransactionManager::Instance();

    // Some rows check a value the caller never writes in that form: eEventType::Common is expected
    // as -1, false in SetReviewReqDone as 0, and RegisterToken has a platform of 0 that is not
    // among its arguments. RefuseFriendRequest_Array gets an empty list and expects no fields at
    // all.
    return {
        {"Game/Quest/GetSupporterInfo.php",
         {{"WorldID", "2"}, {"Level", "-1"}},
         [=](Done done) { quest->GetSupporterInfo(2, -1, REPORT); }},
        {"Game/Friend/FriendSupportRequest.php",
         {{"FriendID", "77"}},
         [=](Done done) { quest->RequestSupporter(77, REPORT); }},
        {"Game/Quest/StartQuest.php",
         {{"Request", startJson}},
         [=](Done done) {
             // The null is the supporter. Without one the quest still starts, and the JSON above
             // has 0 for both supporter ids.
             quest->StartQuest(start.worldID, start.areaID, start.questID, eQuestDifficulty::Normal, 0,
                               nullptr, REPORT);
         }},
        {"Game/Quest/ResumeQuest.php", {}, [=](Done done) { quest->ResumeQuest(REPORT); }},
        {"Game/Quest/FinishQuest.php",
         {{"Request",
           R"({"battleCountTotal":6,"isClear":false,"useItemList":null,"feedItemIDListList":null,"randomBattleCount":2,)"
           R"("symbolBattleInfoList":[{"symbolBattleID":5,"battleCount":1},{"symbolBattleID":6,"battleCount":2},)"
           R"({"symbolBattleID":7,"battleCount":3}],"eventBattleInfoList":[{"eventBattleID":9,"battleCount":4}],)"
           R"("skillBoostUseBattleCountList":null,"treasureIDList":null,"battleMissionData":null,"isEncounterRaidBoss":false})"}},
         [=](Done done) {
             // FinishQuest takes no request argument; the battle counts reach it through this
             // shared record, so it must be filled before the call. Filling it inside the closure,
             // not once while the table is built, gives each run the same counts even if something
             // changed the record in between.
             QuestTemporaryPlayerInfo::GetFinishQuestRequest() = finish;
             quest->FinishQuest(REPORT);
             ;
         }},
        {"Game/Battle/ContinueBattle.php",
         {{"QuestID", "3"}},
         [](Done done) { BattleTransactionManager::Instance().ContinueBattle(3, REPORT); }},
        {"Game/RaidBoss/GetRaidBossBattleInfo.php",
         {},
         [=](Done done) { raid->GetRaidBossBattleInfo(REPORT); }},
        {"Game/RaidBoss/GetRaidBossBattleEntryInfo.php",
         {{"Request", R"({"userID":5,"playerRaidBossID":6})"}},
         [=](Done done) { raid->GetRaidBossBattleEntryInfo(5, 6, REPORT); }},
        {"Game/RaidBoss/StartRaidBossBattle.php",
         {{"Request",
           R"({"userID":5,"playerRaidBossID":6,"supporterUserID":0,"supporterPlayerMonsterID":0})"}},
         [=](Done done) { raid->StartRaidBossBattle(5, 6, nullptr, REPORT); }},
        {"Game/RaidBoss/ResumeRaidBossBattle.php",
         {},
         [=](Done done) { raid->ResumeRaidBossBattle(REPORT); }},
        {"Game/RaidBoss/ReportRaidBossBattleProgress.php",
         {{"Request", R"({"damage":1200,"isLose":false,"isBoostFinish":true,"battleMissionData":null})"}},
         [=](Done done) { raid->ReportRaidBossBattleProgress(1200, false, true, nullptr, REPORT); }},
        {"Game/RaidBoss/RequestRaidBossBattleRescue.php",
         {{"Request", R"({"isRequestRescue":true})"}},
         [=](Done done) { raid->RequestRaidBossBattleRescue(true, REPORT); }},
        {"Game/Arena/GetArenaEventState.php",
         {{"ArenaEventID", "4"}},
         [=](Done done) { arena->GetArenaEventState(4, REPORT); }},
        {"Game/Arena/GetPlayerArenaEventInfo.php",
         {},
         [=](Done done) { arena->GetPlayerArenaEventInfo(REPORT); }},
        {"Game/Arena/StartArenaBattle.php",
         {{"ArenaEventID", "4"}},
         [=](Done done) { arena->StartArenaBattle(4, REPORT); }},
        {"Game/Arena/ReportArenaBattleResult.php",
         {{"Request", R"({"arenaEventID":4,"isWin":true,"isFinishWithSkillBoost":false})"}},
         [=](Done done) {
             // The braces fill the request by position: event 4, won, not finished with a skill
             // boost. The two flags differ, so a swap of them would show in the JSON.
             arena->ReportArenaBattleResult({4, true, false}, REPORT);
         }},
        {"Game/Arena/StartArenaChainBattle.php",
         {{"ArenaEventID", "4"}},
         [=](Done done) { arena->StartArenaChainBattle(4, REPORT); }},
        {"Game/Arena/FinishArenaBattle.php",
         {{"Request", R"({"arenaEventID":4,"battleMissionData":null})"}},
         [=](Done done) {
             // The null stands for the battle mission data and is expected in the JSON as an
             // explicit null, not left out.
             arena->FinishArenaBattle({4, nullptr}, REPORT);
         }},
        {"Game/Arena/GradeDown.php",
         {{"ArenaEventID", "4"}},
         [=](Done done) { arena->GradeDown(4, REPORT); }},
        {"Game/Event/GetPlayerClosedEventInfo.php",
         {{"EventType", "-1"}},
         [=](Done done) { event->GetPlayerClosedEventInfo(eEventType::Common, REPORT); }},
        {"Game/Home/GetHomeMainInfo.php", {}, [=](Done done) { home->GetHomeMainInfo(REPORT); }},
        {"Game/Home/AutoRecoverPlayerBP.php", {}, [=](Done done) { home->AutoRecoverPlayerBP(REPORT); }},
        {"Game/Home/SetTutorialPlayed.php",
         {{"ID", "12"}},
         [=](Done done) { home->SetTutorialPlayed(12, REPORT); }},
        {"Game/Home/SetReviewReqDone.php",
         {{"Val", "0"}},
         [=](Done done) { home->SetReviewReqDone(false, REPORT); }},
        {"Game/Home/UpdateLocation.php",
         {{"lati", "35.68949"}, {"longi", "139.6917"}},
         [=](Done done) { home->UpdateLocation(location, REPORT); }},
        {"Game/Mission/AchieveMission.php",
         {{"MissionID", "31"}},
         [=](Done done) { mission->AchieveMission(31, REPORT); }},
        {"Test/Mission/TestMission.php", {}, [=](Done done) { mission->TestMission(REPORT); }},
        {"Game/PresentBox/GetPresentBoxInfo.php", {}, [=](Done done) { present->GetPresentBoxInfo(REPORT); }},
        {"Game/PresentBox/ReceivePresent.php",
         {{"PresentIDList[]", "5"}, {"PresentIDList[]", "9"}, {"PresentIDList[]", "12"}},
         [=](Done done) {
             // Each id becomes a field of its own under the same name, in list order: 5, then 9,
             // then 12.
             present->ReceivePresent({5, 9, 12}, REPORT);
         }},
        {"Game/Friend/GetFriendList.php", {}, [=](Done done) { friends->GetFriendList(REPORT); }},
        {"Game/Friend/GetFriendRequestList.php",
         {},
         [=](Done done) { friends->GetFriendRequestList(REPORT); }},
        {"Game/Friend/AcceptFriendRequest.php",
         {{"RequestUserID", "123456"}},
         [=](Done done) { friends->AcceptFriendRequest(123456, REPORT); }},
        {"Game/Friend/RefuseFriendRequest.php",
         {{"RequestUserID", "123456"}},
         [=](Done done) { friends->RefuseFriendRequest(123456, REPORT); }},
        {"Game/Friend/RefuseFriendRequest_Array.php",
         {},
         [=](Done done) { friends->RefuseFriendRequest_Array({}, REPORT); }},
        {"Game/Friend/WithdrawFriendRequest.php",
         {{"ToUserID", "123456"}},
         [=](Done done) { friends->WithdrawFriendRequest(123456, REPORT); }},
        {"Game/Friend/RemoveFriend.php",
         {{"FriendUserID", "123456"}},
         [=](Done done) { friends->RemoveFriend(123456, REPORT); }},
        {"Game/Friend/GetFriendComment.php", {}, [=](Done done) { friends->GetFriendComment(REPORT); }},
        {"Game/Friend/UpdateFriendComment.php",
         {{"Comment", ""}},
         [=](Done done) { friends->UpdateFriendComment("", REPORT); }},
        {"Game/Friend/SearchFriendByUserName.php",
         {{"SearchName", "ミナト & 1=1"}},
         [=](Done done) { friends->SearchFriendByUserName("ミナト & 1=1", REPORT); }},
        {"Game/Friend/SearchFriendByRecommended.php",
         {},
         [=](Done done) { friends->SearchFriendByRecommended(REPORT); }},
        {"Game/Friend/FriendVerminErase.php",
         {{"FriendID", "8"}},
         [=](Done done) { friends->VerminErase(8, REPORT); }},
        {"Game/Shop/StoneShopItemList.php", {}, [=](Done done) { shops->StoneShopItemList(REPORT); }},
        {"Game/Shop/GoldShopItemList.php", {}, [=](Done done) { shops->GoldShopItemList(REPORT); }},
        {"Game/Shop/BuyStoneShopItem.php", shopFields,
         [=](Done done) { shops->BuyStoneShopItem(shop, REPORT); }},
        {"Game/Shop/BuyGoldShopItem.php", shopFields,
         [=](Done done) { shops->BuyGoldShopItem(shop, REPORT); }},
        {"Game/Player/GetPlayerGoldShopInfo.php",
         {},
         [=](Done done) { shops->GetPlayerGoldShopInfo(REPORT); }},
        {"Game/Player/GetPlayerStoneShopInfo.php",
         {},
         [=](Done done) { shops->GetPlayerStoneShopInfo(REPORT); }},
        {"Game/Shop/DirectStonePurchase.php",
         {{"PurchaseID", "p-1"}},
         [=](Done done) { shops->DirectStonePurchase("p-1", REPORT); }},
        {"Game/Shop/GetList_Exchange.php", {}, [=](Done done) { exchange->GetProductList(REPORT); }},
        {"Game/Shop/Buy_Exchange.php",
         {{"ExchangeID", "ex-3"}, {"Num", "2"}},
         [=](Done done) { exchange->Exchange("ex-3", 2, REPORT); }},
        {"Game/Summon/GetPickupList.php", {}, [=](Done done) { summon->PickUpList(REPORT); }},
        {"Game/Summon/GetSummonMast.php", {}, [=](Done done) { summon->GetSummonMast(REPORT); }},
        {"Game/Summon/DrawBoxSummon.php",
         {{"Request", R"({"boxSummonID":7,"requestsMultipleSummon":true})"}},
         [=](Done done) { summon->DrawBoxSummon(7, true, REPORT); }},
        {"Game/Summon/ResetBoxSummonPrize.php",
         {{"Request", R"({"boxSummonID":7})"}},
         [=](Done done) { summon->ResetBoxSummonPrize(7, REPORT); }},
        {"Game/Farm/ThrowVermin.php", {{"FarmID", "2"}}, [=](Done done) { farm->ThrowVermin(2, REPORT); }},
        {"Game/User/GetUserAccountInfo.php", {}, [=](Done done) { user->GetUserAccountInfo(REPORT); }},
        {"Game/User/ConfirmMailAddress.php",
         {{"Request", R"({"mailAddress":"a@example.com"})"}},
         [=](Done done) { user->ConfirmMailAddress("a@example.com", REPORT); }},
        {"Game/User/RegisterUserAccount.php",
         {{"Request",
           R"({"mailAddress":"a@example.com","password":"p\"w\\d","secretQuestionID":2,"secretAnswer":"ねこ"})"}},
         [=](Done done) { user->RegisterUserAccount("a@example.com", "p\"w\\d", 2, "ねこ", REPORT); }},
        {"Game/User/ChangeMailAddress.php",
         {{"Request", R"({"password":"pw","mailAddress":"b@example.com"})"}},
         [=](Done done) { user->ChangeMailAddress("pw", "b@example.com", REPORT); }},
        {"Game/User/ChangePassword.php",
         {{"Request", R"({"oldPassword":"old","newPassword":"new&=%"})"}},
         [=](Done done) { user->ChangePassword("old", "new&=%", REPORT); }},
        {"Game/User/ChangeSecretQuestion.php",
         {{"Request", R"({"password":"pw","secretQuestionID":2,"secretAnswer":"いぬ"})"}},
         [=](Done done) { user->ChangeSecretQuestion("pw", 2, "いぬ", REPORT); }},
        {"Game/User/TransferUserAccount.php",
         {{"Request", R"({"mailAddress":"a@example.com","password":"pw","certificationCode":"ABCDEFGHIJ"})"}},
         [=](Done done) { user->TransferUserAccount("a@example.com", "pw", "ABCDEFGHIJ", REPORT); }},
        {"Game/User/ReissuePassword.php",
         {{"Request", R"({"mailAddress":"a@example.com","secretQuestionID":1,"secretAnswer":"x"})"}},
         [=](Done done) { user->ReissuePassword("a@example.com", 1, "x", REPORT); }},
        {"Game/User/RegisterToken.php",
         {{"Request", R"({"token":"tok-123","platform":0})"}},
         [=](Done done) { user->RegisterToken("tok-123", REPORT); }},
        // The farm paths that need a farm of the player answer a feature code here.
        {"Game/Farm/UpdateFarmPlant.php",
         {{"FarmID", "2"}, {"ItemID", "3"}, {"Num", "1"}, {"LocalPlantTime", plantDate}},
         [=](Done done) { farm->UpdateFarmPlant(2, 3, 1, plantTime, REPORT); }},
        {"Game/Farm/HarvestFarmPlant.php",
         {{"FarmID", "2"}},
         [=](Done done) { farm->HarvestFarmPlant(2, REPORT); }},
        {"Game/Farm/ExpandFarmSize.php",
         {{"FarmID", "2"}},
         [=](Done done) { farm->ExpandFarmSize(2, REPORT); }},
        {"Game/Farm/ExterminateVermin.php",
         {{"FarmID", "2"}},
         [=](Done done) { farm->ExterminateVermin(2, REPORT); }},
        {"Game/Farm/AddManureNormal.php",
         {{"FarmID", "2"}, {"Num", "3"}},
         [=](Done done) { farm->AddManureNormal(2, 3, REPORT); }},
        {"Game/Farm/AddManureSkill.php",
         {{"FarmID", "2"}, {"ItemID", "9"}},
         [=](Done done) { farm->AddManureSkill(2, 9, REPORT); }},
        {"Game/Farm/ClrFriendVermin.php",
         {{"FarmID", "2"}},
         [=](Done done) { farm->ClrFriendVermin(2, REPORT); }},
        {"Game/Friend/RequestFriend.php",
         {{"RequestUserID", "123456"}},
         [=](Done done) { friends->RequestFriend(123456, REPORT); }},
        {"Game/Home/RecoverPlayerBP.php", {}, [=](Done done) { home->RecoverPlayerBP(REPORT); }},
    };
}

#undef REPORT

}  // namespace feature_endpoints
