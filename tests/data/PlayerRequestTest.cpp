/*
 * Runs player requests from the call to the changed record, against a test server and with the
 * network type set to Offline. The online tests load a player, send a request through Wait and
 * compare the reply with the local record, often closing with ExpectServerAgrees. A reply can fail
 * at two levels: Error for the request as a whole, result for a refusal by the game's rules.
 * Offline, the callbacks run inside the call, so those tests need no waiting and look into
 * PlayerDataStoreAccessor for what was stored. Steps within a test share one player, so their
 * order matters.
 */
#include <gtest/gtest.h>

#include "data/MonsterLogic.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerLogic.h"
#include "data/RequestTestSupport.h"
#include "data/VCMng.h"
#include "net/ContinueBattleTransaction.h"
#include "shop/RStoreMng.h"

namespace {

// Adds nothing to RequestTest; it gives the online tests a suite name of their own, apart from the
// offline ones.
class PlayerRequestTest : public RequestTest {};

TEST_F(PlayerRequestTest, MakeCharacterInstallsTheReplyOrKeepsTheRecordForARefusedName) {
    LoadPlayer();
    // MakeCharacter takes just a callback, so the name and gender to send have to be in the local
    // record first. This name has eleven characters.
    Player()->name = "ながいなまえのひとです";  // longer than eight
    auto refused = Wait<MakeCharacterResponse>(
        [](auto cb) { PlayerTransactionManager::Instance().MakeCharacter(std::move(cb)); });
    ASSERT_TRUE(refused);
    // The refusal is an answer, not a failed request: Error stays Success and result carries the
    // 1. Code that looks at Error alone would miss it.
    EXPECT_EQ(refused->Error, eNetworkError::Success);
    EXPECT_EQ(refused->result, 1);
    EXPECT_EQ(Player()->name, "ながいなまえのひとです");

    Player()->name = "ゆうしゃ";
    Player()->gender = eGender::Female;
    // Differs from the 1 expected afterwards, so the check can tell that this local value did not
    // survive the new record.
    Player()->questMonsterExpRate = 3.0f;
    auto made = Wait<MakeCharacterResponse>(
        [](auto cb) { PlayerTransactionManager::Instance().MakeCharacter(std::move(cb)); });
    ASSERT_TRUE(made);
    ASSERT_EQ(made->result, 0);
    EXPECT_EQ(Player()->name, "ゆうしゃ");
    EXPECT_EQ(Player()->gender, eGender::Female);
    EXPECT_FLOAT_EQ(Player()->questMonsterExpRate, 1.0f);  // not taken from the reply
    EXPECT_EQ(Player()->difficulty, eQuestDifficulty::Normal);
    // Comes last because it compares with the server's side, which must have taken the change too.
    ExpectServerAgrees();
}

TEST_F(PlayerRequestTest, PartiesItemsAndTickets) {
    LoadPlayer();
    // Monsters 5 and 7 fill the first two slots; 0 marks a slot without a monster.
    RecordList<PlayerPartyInfo> parties = {
        std::make_shared<PlayerPartyInfo>(PlayerPartyInfo{0, 0, {5, 7, 0, 0}})};
    // Kept to compare by pointer later, since equal contents would not show that the sent record
    // itself was installed.
    auto first = parties[0];
    auto saved = Wait<BaseResponse>(
        [&](auto cb) { PlayerTransactionManager::Instance().SetPartyInfo(0, parties, 7, std::move(cb)); });
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->Error, eNetworkError::Success);
    ASSERT_EQ(Player()->partyList.size(), 1u);
    // The player now shares this record with the caller, so a later change through either pointer
    // shows up in both.
    EXPECT_EQ(Player()->partyList[0], first);  // the very list that was sent
    EXPECT_EQ(Player()->supportPlayerMonsterID, 7);
    ExpectServerAgrees();

    // A party of a monster the player does not own is refused and changes nothing.
    RecordList<PlayerPartyInfo> foreign = {
        std::make_shared<PlayerPartyInfo>(PlayerPartyInfo{0, 0, {99, 0, 0, 0}})};
    auto refused = Wait<BaseResponse>(
        [&](auto cb) { PlayerTransactionManager::Instance().SetPartyInfo(1, foreign, 0, std::move(cb)); });
    ASSERT_TRUE(refused);
    // The code is compared as a number, through a cast. Here the refusal arrives in Error, unlike
    // the refused name above.
    EXPECT_EQ(static_cast<int>(refused->Error), 10001);
    // The request asked for index 1; the index staying at 0 shows that a refused change is not
    // applied early.
    EXPECT_EQ(Player()->partyIndex, 0);

    // An arena party for a closed event does not replace the local ones.
    const auto arenaBefore = Player()->arenaPartyList;
    RecordList<PlayerArenaPartyInfo> arena = {
        std::make_shared<PlayerArenaPartyInfo>(PlayerArenaPartyInfo{0, 0, {5, 0, 0, 0, 0}})};
    // 424242 is the event the server treats as closed. Index 2 is sent so that an index applied by
    // mistake would show against the expected 0.
    auto closed = Wait<SetArenaPartyInfoResponse>([&](auto cb) {
        PlayerTransactionManager::Instance().SetArenaPartyInfo(424242, 2, arena, std::move(cb));
    });
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->Error, eNetworkError::Success);
    // Again a refusal in result with Error at Success, so both have to be read before the local
    // parties are replaced.
    EXPECT_EQ(closed->result, SetArenaPartyInfoResponse::eResult::ArenaEventClosed);
    EXPECT_EQ(Player()->arenaPartyList, arenaBefore);
    EXPECT_EQ(Player()->arenaPartyIndex, 0);

    // Selling 10 of the 5 held pays for 5.
    const int gold = Player()->gm;
    auto sold = Wait<BaseResponse>(
        [](auto cb) { PlayerTransactionManager::Instance().SellItem(100001, 10, std::move(cb)); });
    ASSERT_TRUE(sold);
    ASSERT_EQ(sold->Error, eNetworkError::Success);
    EXPECT_EQ(Player()->gm, gold + 5 * 10);
    // Selling the last piece removes the entry, whereas using up the last ticket below leaves one
    // with num 0.
    EXPECT_FALSE(Player()->GetItemInfoByItemID(100001));

    // The one ticket is used: its entry stays at 0 and the ticket is in effect.
    auto used = Wait<UseBonusTicketResponse>(
        [](auto cb) { PlayerTransactionManager::Instance().UseBonusTicket(110001, std::move(cb)); });
    ASSERT_TRUE(used);
    ASSERT_EQ(used->Error, eNetworkError::Success);
    ASSERT_EQ(used->result, UseBonusTicketResponse::eResult::Success);
    // Asserted first because the next line reads through the returned pointer.
    ASSERT_TRUE(Player()->GetItemInfoByItemID(110001));
    EXPECT_EQ(Player()->GetItemInfoByItemID(110001)->num, 0);
    EXPECT_TRUE(PlayerLogic::GetPlayerBonusTicketInfo(*Player(), 110001));
    ExpectServerAgrees();

    // The lambda captures nothing, so it reaches the player through the static
    // RequestTest::Player().
    auto name = Wait<PlayerNameResponse>([](auto cb) {
        PlayerTransactionManager::Instance().GetPlayerName(RequestTest::Player()->userID, std::move(cb));
    });
    ASSERT_TRUE(name);
    EXPECT_EQ(name->playerName.userID, Player()->userID);
    auto farms = Wait<PlayerFarmResponse>([](auto cb) {
        PlayerTransactionManager::Instance().GetPlayerFarmInfo(RequestTest::Player()->userID, std::move(cb));
    });
    ASSERT_TRUE(farms);
    EXPECT_EQ(farms->Error, eNetworkError::Success);
    // An unknown user ID comes back as error 10001, not as a successful reply with an empty name.
    auto unknown = Wait<PlayerNameResponse>(
        [](auto cb) { PlayerTransactionManager::Instance().GetPlayerName(987654, std::move(cb)); });
    ASSERT_TRUE(unknown);
    EXPECT_EQ(static_cast<int>(unknown->Error), 10001);
}

TEST_F(PlayerRequestTest, APlayerLoadErrorKeepsTheRecord) {
    LoadPlayer();
    // Holds the record from before the failed load. The last check compares with it, so a load
    // that swapped in a new record would fail the test.
    const auto record = Player();
    // Faults are keyed by the request's path, so just the player load is answered with this error.
    s_Server->SetFaults({{"Game/Player/GetPlayerInfo.php", "error=10001"}});
    auto reply = Wait<GetPlayerInfoResponse>(
        [](auto cb) { CommonTransactionManager::Instance().GetPlayerInfo(std::move(cb)); });
    ASSERT_TRUE(reply);
    EXPECT_EQ(static_cast<int>(reply->Error), 10001);
    EXPECT_EQ(Player(), record);
}

TEST(PlayerReplyTest, OnlyFeedPlantsOfListedFarmsAreAttached) {
    LogCapture quiet;
    // AttachFarmPlants is given no item data, so the item master has to be installed before the
    // call. This test has no fixture to do it.
    ASSERT_TRUE(SetMastItemInfo(ReadDevData("master/Item.json")));
    RecordList<PlayerFarmInfo> farms = {std::make_shared<PlayerFarmInfo>()};
    farms[0]->farmID = 1;
    auto plant = [](int farmID, int itemID) {
        auto p = std::make_shared<PlayerFarmPlantInfo>();
        p->farmID = farmID;
        p->itemID = itemID;
        return p;
    };
    // Only farm 1 is listed. Its plants 230001 and 250001 stay, in that order; 100001 is dropped
    // for its item and the third plant for its farm 2.
    player_reply::AttachFarmPlants(farms,
                                   {plant(1, 230001), plant(1, 100001), plant(2, 230001), plant(1, 250001)});
    ASSERT_EQ(farms[0]->plantList.size(), 2u);
    EXPECT_EQ(farms[0]->plantList[1]->itemID, 250001);
}

TEST_F(PlayerRequestTest, StoneBalanceAndTheStoneUseSequence) {
    LoadPlayer();
    // The static VCMng calls below need the component in place, so the object is made first and
    // destroyed at the end.
    engine::GameObject* go = engine::GameObject::Create("VCMng");
    go->AddComponent<VCMng>();
    Frames(1);
    VCMng::ReqStone();
    VCMng::ReqStone();  // one request at a time
    // The request needs frames to finish, so right after the call it cannot be over.
    EXPECT_FALSE(VCMng::CheckEnd_ReqStone());
    ASSERT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
    EXPECT_EQ(VCMng::GetStoneNum(), 7);
    EXPECT_EQ(VCMng::GetFreeStoneNum(), 7);
    // Sets the total alone: it becomes 12 while the free count stays at 7.
    VCMng::SetLocalStoneNum(12);
    EXPECT_EQ(VCMng::GetStoneNum(), 12);
    EXPECT_EQ(VCMng::GetFreeStoneNum(), 7);

    // Too few stones: the shortage dialog, then the store; the use ends without spending.
    bool paid = false;
    // 50 stones against 12 held. The first Yes accepts the price, a frame later the shortage
    // dialog is open, and the second Yes goes to the store.
    VCMng::UseStoneGacha(nullptr, "stone_gacha", 50, "{0}個使います", nullptr, nullptr, [&] { paid = true; });
    ASSERT_TRUE(MessageWindow() && MessageWindow()->IsOpen());
    EXPECT_EQ(MessageWindow()->Windows().back().text, "50個使います");
    EXPECT_TRUE(TapYes());
    Frames(1);
    ASSERT_TRUE(MessageWindow()->IsOpen());
    EXPECT_TRUE(TapYes());
    Frames(2);
    // The last callback fires although no stones were spent. Whether the use went through is told
    // by IsUseStone, not by this callback.
    EXPECT_TRUE(paid);
    EXPECT_EQ(VCMng::Instance()->GetStoneState(), VCMng::EStoneState::ESTONE_BUY_WAIT);
    // While the store is open the use counts as unfinished; closing the store and running one
    // frame ends it.
    EXPECT_FALSE(VCMng::IsEndUseStone());
    RStoreMng::Close();
    Frames(1);
    EXPECT_TRUE(VCMng::IsEndUseStone());
    EXPECT_FALSE(VCMng::IsUseStone());

    // The feature's own purchase: 40007 is the shortage, 0 spends, another feature code ends.
    auto useWithOtherAction = [&](int code) {
        bool used = false;
        VCMng::UseStoneItem(
            nullptr, "item", 5, "{0}", [code] { VCMng::OtherActionEnd(code, ""); }, [&] { used = true; },
            nullptr);
        EXPECT_TRUE(TapYes());
        Frames(2);
        return used;
    };
    EXPECT_FALSE(useWithOtherAction(40007));
    // Code 40007 does not end the use yet: it waits on the shortage dialog until No is tapped and
    // a frame has run.
    EXPECT_EQ(VCMng::Instance()->GetStoneState(), VCMng::EStoneState::ESTONE_NOT_ENOUGH);
    EXPECT_TRUE(TapNo());
    Frames(1);
    EXPECT_TRUE(VCMng::IsEndUseStone());
    EXPECT_TRUE(useWithOtherAction(0));
    EXPECT_TRUE(VCMng::IsUseStone());
    // Waits until no balance request is open, so the next use does not start in the middle of one.
    ASSERT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
    // A code that is neither 0 nor the shortage ends the use without a dialog and without counting
    // as spent.
    EXPECT_FALSE(useWithOtherAction(10005));
    EXPECT_TRUE(VCMng::IsEndUseStone());
    EXPECT_FALSE(VCMng::IsUseStone());

    // Without the feature's own purchase the stones are spent directly; the server's shortage
    // code leads to the same dialog.
    s_Server->SetFaults({{"Game/Shop/DirectStonePurchase.php", "error=40007"}});
    VCMng::UseStoneBPRecover(nullptr, "bp_recover", 5, "{0}", nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(TapYes());
    // The state depends on a server reply, so this waits for a condition instead of a fixed number
    // of frames.
    ASSERT_TRUE(
        RunUntil([] { return VCMng::Instance()->GetStoneState() == VCMng::EStoneState::ESTONE_NOT_ENOUGH; }));
    EXPECT_TRUE(TapNo());
    Frames(1);
    EXPECT_TRUE(VCMng::IsEndUseStone());
    // Replaces the shortage with a plain success reply for the same path, so the second attempt
    // goes through.
    s_Server->SetFaults({{"Game/Shop/DirectStonePurchase.php", "text={\"Error\":0}"}});
    bool spent = false;
    VCMng::UseStoneBPRecover(
        nullptr, "bp_recover", 5, "{0}", nullptr, [&] { spent = true; }, nullptr, nullptr, nullptr);
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(RunUntil([&] { return spent; }));
    EXPECT_TRUE(VCMng::IsUseStone());
    // Cleared so that the purchase path no longer gives the prepared reply to later requests.
    s_Server->ClearFaults();

    // No on the confirmation ends the use at once.
    VCMng::UseStoneItem(nullptr, "item", 5, "{0}", nullptr, nullptr, nullptr);
    EXPECT_TRUE(TapNo());
    Frames(1);
    EXPECT_TRUE(VCMng::IsEndUseStone());
    VCMng::StoneStoreClose();  // not waiting on the store: nothing
    engine::Object::Destroy(go);
    Frames(1);
}

class OfflineRequestTest : public RequestTest {
protected:
    // The switch follows the base set-up so that nothing there can undo it. The type is set in
    // both NetworkSettings and NetworkMgr, so that the two agree.
    void SetUp() override {
        RequestTest::SetUp();
        NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Offline);
        NetworkMgr::SetServerType(NetworkMgr::eServerType::Offline);
    }
};

TEST_F(OfflineRequestTest, ThePlayerLoadStoresADefaultRecordAndTheContinueCostsItsServicePrice) {
    ASSERT_TRUE(SetMastPayServiceInfo(ReadDevData("master/PayService.json")));
    std::optional<BaseResponse> continued;
    // No player record has been loaded yet, so the continue is refused with UUID. The callback has
    // already run when Start returns.
    ContinueBattleTransaction::Start([&](const BaseResponse& r) { continued = r; });
    ASSERT_TRUE(continued);
    EXPECT_EQ(continued->Error, eNetworkError::UUID);

    std::optional<GetPlayerInfoResponse> loaded;
    CommonTransactionManager::Instance().GetPlayerInfo([&](const GetPlayerInfoResponse& r) { loaded = r; });
    ASSERT_TRUE(loaded);  // answered inside the call
    EXPECT_EQ(loaded->Error, eNetworkError::Success);
    ASSERT_TRUE(PlayerDataStoreAccessor::LoadPlayerInfo());

    // The price is taken from the stored record, so the 5 stones must be saved before the continue
    // starts. It costs 3, which leaves 2.
    auto stored = PlayerDataStoreAccessor::LoadPlayerInfo();
    stored->rm = 5;
    PlayerDataStoreAccessor::SavePlayerInfo(*stored);
    ContinueBattleTransaction::Start([&](const BaseResponse& r) { continued = r; });
    // The variable keeps the previous reply until the callback writes to it. Neighbouring calls
    // expect different errors, so a callback that never ran would be noticed.
    EXPECT_EQ(continued->Error, eNetworkError::Success);
    EXPECT_EQ(PlayerDataStoreAccessor::LoadPlayerInfo()->rm, 2);
    // Short of the price: refused, nothing taken.
    ContinueBattleTransaction::Start([&](const BaseResponse& r) { continued = r; });
    // 2 stones do not cover the price of 3, and the stored amount stays at 2.
    EXPECT_EQ(static_cast<int>(continued->Error), 40007);
    EXPECT_EQ(PlayerDataStoreAccessor::LoadPlayerInfo()->rm, 2);
}

TEST_F(OfflineRequestTest, MakeCharacterBuildsTheStartingDataAndChangesAreStored) {
    // The load has to come first, because it stores the default record that MakeCharacter then
    // fills. A null callback is accepted here.
    CommonTransactionManager::Instance().GetPlayerInfo(nullptr);
    std::optional<MakeCharacterResponse> made;
    PlayerTransactionManager::Instance().MakeCharacter([&](const MakeCharacterResponse& r) { made = r; });
    ASSERT_TRUE(made);
    ASSERT_EQ(made->result, 0);
    ASSERT_EQ(Player()->monsterList.size(), 4u);
    std::vector<int> kinds;
    for (const auto& m : Player()->monsterList) kinds.push_back(m->monsterID);
    EXPECT_EQ(kinds, (std::vector<int>{30, 37, 59, 154}));
    // Player monster IDs are handed out in list order from 1, so the fourth monster, of kind 154,
    // has ID 4. The parties below refer to these IDs, not to the kinds.
    EXPECT_EQ(Player()->monsterList[3]->playerMonsterID, 4);
    ASSERT_EQ(Player()->partyList.size(), 5u);
    EXPECT_EQ(Player()->partyList[4]->playerMonsterIDList, (std::vector<int>{1, 2, 3, 4}));
    ASSERT_EQ(Player()->arenaPartyList.size(), 5u);
    // An arena party has five slots, so with four starting monsters the last one holds 0.
    EXPECT_EQ(Player()->arenaPartyList[0]->playerMonsterIDList, (std::vector<int>{1, 2, 3, 4, 0}));

    // A monster change offline is applied and stored at once: a restart keeps it.
    std::optional<BaseResponse> locked;
    // The 2 is a player monster ID. The result is checked in the live record and in a fresh load,
    // since changing one does not prove the other.
    MonsterTransactionManager::Instance().ToggleMonsterLock(2, [&](const BaseResponse& r) { locked = r; });
    ASSERT_TRUE(locked);
    EXPECT_TRUE(Player()->GetMonsterInfoByPlayerMonsterID(2)->isFavorite);
    EXPECT_TRUE(PlayerDataStoreAccessor::LoadPlayerInfo()->GetMonsterInfoByPlayerMonsterID(2)->isFavorite);

    std::optional<ComposeMonsterResponse> composed;
    // Monster 1 is the base and 3 the material, so after a success 3 must be gone from the stored
    // record as well.
    MonsterTransactionManager::Instance().ComposeMonster(
        1, {3}, [&](const ComposeMonsterResponse& r) { composed = r; });
    ASSERT_TRUE(composed);
    EXPECT_EQ(composed->resultType, eMonsterCompositionResultType::Success);
    EXPECT_FALSE(PlayerDataStoreAccessor::LoadPlayerInfo()->GetMonsterInfoByPlayerMonsterID(3));

    std::optional<UseBonusTicketResponse> ticket;
    PlayerTransactionManager::Instance().UseBonusTicket(110001,
                                                        [&](const UseBonusTicketResponse& r) { ticket = r; });
    ASSERT_TRUE(ticket);
    // Tickets cannot be used offline: the call still answers at once, but with the HTTP error.
    EXPECT_EQ(ticket->Error, eNetworkError::HTTP);

    std::optional<VCResponse> coins;
    VCTransactionManager::Instance().GetCoinRest([&](const VCResponse& r) { coins = r; });
    ASSERT_TRUE(coins);
    // The coin balance also fails offline. The check leaves open which error it is and just
    // requires that it is not Success.
    EXPECT_NE(coins->Error, eNetworkError::Success);
}

}  // namespace
