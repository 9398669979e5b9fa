/*
 * Drives MonsterTransactionManager requests end to end and checks the player's record afterwards.
 * A test loads the player, reads prices and gold while the monsters are still there, then sends
 * one request through Wait, which hands over the callback and returns the reply. The reply's error
 * code is checked first, then the local record, and ExpectServerAgrees compares it with the
 * server's side. Refusals are tested by comparing RecordJson taken before and after.
 */
#include <gtest/gtest.h>

#include "data/MonsterLogic.h"
#include "data/PlayerLogic.h"
#include "data/RequestTestSupport.h"

namespace {

class MonsterRequestTest : public RequestTest {};

// Reads the count from the local record at the moment of the call, so a call after a request shows
// what that request took.
int ItemNum(int itemID) {
    return PlayerLogic::GetObjectNum(*RequestTest::Player(), eObjectType::Item, itemID);
}

TEST_F(MonsterRequestTest, CompositionSendsTheFeedsItHasAndMirrorsTheServer) {
    LoadPlayer();
    auto base = Player()->GetMonsterInfoByPlayerMonsterID(5);
    ASSERT_TRUE(base);
    // The feeds are looked up and priced before the request, because a successful composition
    // removes 6 and 7 from the record.
    auto feeds = PlayerLogic::GetPlayerMonsterInfoListWithPlayerMonsterIDList(*Player(), {6, 7});
    const int price = MonsterLogic::CalcMonsterCompositionPrice(*base, *MonsterLogic::RarityOf(*base), feeds);
    const int gold = Player()->gm;
    // Capturing starts before the request so that both the sending line and the reply line are
    // caught.
    LogCapture logs;
    auto reply = Wait<ComposeMonsterResponse>([](auto cb) {
        // A 0 in the feed list is an empty slot: {6, 0, 0, 7, 0} costs the same as the two feeds
        // {6, 7} priced above.
        MonsterTransactionManager::Instance().ComposeMonster(5, {6, 0, 0, 7, 0}, std::move(cb));
    });
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->Error, eNetworkError::Success);
    EXPECT_FALSE(Player()->GetMonsterInfoByPlayerMonsterID(6));
    EXPECT_FALSE(Player()->GetMonsterInfoByPlayerMonsterID(7));
    EXPECT_EQ(Player()->gm, gold - price);
    // The base pointer was fetched before the request, so this also relies on the reply updating
    // the same monster object in place.
    EXPECT_GE(base->limitOverCount, 3);  // a copy of itself among the feeds
    if (Debug::IsEnable()) {
        EXPECT_TRUE(logs.Contains(">> ComposeMonster"));
        EXPECT_TRUE(logs.Contains("<< ComposeMonster errorCode:Success resultType:"));
    }
    ExpectServerAgrees();
}

TEST_F(MonsterRequestTest, AFeatureErrorChangesNothingAndStillCallsBack) {
    LoadPlayer();
    const std::string before = RecordJson();
    // The fault makes this one path answer with error 10001, so the client's handling is tested
    // apart from the server's own rules.
    s_Server->SetFaults({{"Game/Monster/ComposeMonster.php", "error=10001"}});
    auto reply = Wait<ComposeMonsterResponse>(
        [](auto cb) { MonsterTransactionManager::Instance().ComposeMonster(5, {6}, std::move(cb)); });
    ASSERT_TRUE(reply);
    EXPECT_EQ(static_cast<int>(reply->Error), 10001);
    // An error reply still reaches the callback, but carries no mission progress.
    EXPECT_FALSE(reply->updatedMissionProgressDataList);
    EXPECT_EQ(RecordJson(), before);
    // Without this the injected error would answer the next requests too, and the server's own
    // checks would not be reached.
    s_Server->ClearFaults();

    // The server's own refusals: a feed the player does not own, a feed that is the base.
    for (std::vector<int> feeds : {std::vector<int>{99}, std::vector<int>{5}}) {
        auto refused = Wait<ComposeMonsterResponse>(
            [&](auto cb) { MonsterTransactionManager::Instance().ComposeMonster(5, feeds, std::move(cb)); });
        ASSERT_TRUE(refused);
        EXPECT_EQ(static_cast<int>(refused->Error), 10001);
    }
    // One comparison covers the injected error and both refusals, since none of the three may
    // alter the record.
    EXPECT_EQ(RecordJson(), before);
    ExpectServerAgrees();
}

TEST_F(MonsterRequestTest, EvolutionPaysTheLimitOverBonusAndTakesTheMaterials) {
    LoadPlayer();
    auto monster = Player()->GetMonsterInfoByPlayerMonsterID(5);
    // The bonus has to be worked out first: evolving sets limitOverCount to 0 and changes the
    // monster's ID.
    const int bonus = MonsterLogic::CalcMonsterEvolveBonusGold(*monster);
    const int gold = Player()->gm;
    auto reply = Wait<EvolveMonsterResponse>([](auto cb) {
        // The first list names the active skills to keep, in their new order; 0 leaves a slot
        // empty. The second list, for the passive skills, keeps none.
        MonsterTransactionManager::Instance().EvolveMonster(5, 1, {201, 101, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0},
                                                            std::move(cb));
    });
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->Error, eNetworkError::Success);
    EXPECT_EQ(monster->monsterID, 2);
    EXPECT_EQ(monster->level, 1);
    EXPECT_EQ(monster->limitOverCount, 0);
    // The two kept skills hold levels 2 and 4, and the four empty slots are at level 1, not 0.
    EXPECT_EQ(monster->activeSkillLevelList, (std::vector<int>{2, 4, 1, 1, 1, 1}));
    // The fee of 3000 and the bonus are settled together, so only the net change in gold is
    // visible.
    EXPECT_EQ(Player()->gm, gold - 3000 + bonus);
    EXPECT_EQ(ItemNum(400002), 0);
    EXPECT_EQ(ItemNum(400001), 0);
    ExpectServerAgrees();

    // Now at level 1 it cannot evolve again.
    auto again = Wait<EvolveMonsterResponse>(
        [](auto cb) { MonsterTransactionManager::Instance().EvolveMonster(5, 1, {}, {}, std::move(cb)); });
    ASSERT_TRUE(again);
    EXPECT_GE(static_cast<int>(again->Error), 10000);
}

TEST_F(MonsterRequestTest, FeedsChangeTheMonsterAndTakeTheItems) {
    LoadPlayer();
    auto monster = Player()->GetMonsterInfoByPlayerMonsterID(7);
    // True only when a reply arrived with Success; no reply and an error both give false.
    auto ok = [&](std::function<void(BaseResponseDelegate)> start) {
        auto reply = Wait<BaseResponse>(start);
        return reply && reply->Error == eNetworkError::Success;
    };
    ASSERT_TRUE(
        ok([](auto cb) { MonsterTransactionManager::Instance().FeedActiveSkillMonster(7, 230001, 1, cb); }));
    // Slots count from 0, so feeding slot 1 replaces the second skill.
    EXPECT_EQ(monster->activeSkillIDList[1], 151);
    EXPECT_EQ(ItemNum(230001), 2);
    ASSERT_TRUE(
        ok([](auto cb) { MonsterTransactionManager::Instance().FeedStatusMonster(7, 250001, 3, cb); }));
    // The three items are used in one request: the add count goes by items, not by requests, and 7
    // of them are left.
    EXPECT_EQ(monster->feedEffectMaxHP, 6);
    EXPECT_EQ(monster->feedEffectStatusAddCount, 3);
    EXPECT_EQ(ItemNum(250001), 7);
    ASSERT_TRUE(
        ok([](auto cb) { MonsterTransactionManager::Instance().FeedPersonalityMonster(7, 260001, cb); }));
    EXPECT_EQ(monster->personalityID, 1);
    EXPECT_EQ(ItemNum(260001), 1);
    ExpectServerAgrees();

    // More than the player holds, the wrong kind of item, a slot outside the six: refused, and
    // nothing is taken.
    const std::string before = RecordJson();
    // Asks for 99 when 7 are left after the feeding above.
    EXPECT_FALSE(
        ok([](auto cb) { MonsterTransactionManager::Instance().FeedStatusMonster(7, 250001, 99, cb); }));
    EXPECT_FALSE(
        ok([](auto cb) { MonsterTransactionManager::Instance().FeedActiveSkillMonster(7, 250001, 0, cb); }));
    // The item is the right kind and 2 are left, so the slot is the reason for refusal: 0 to 5 are
    // valid, 6 is one past the end.
    EXPECT_FALSE(
        ok([](auto cb) { MonsterTransactionManager::Instance().FeedActiveSkillMonster(7, 230001, 6, cb); }));
    EXPECT_EQ(RecordJson(), before);
    ExpectServerAgrees();
}

TEST_F(MonsterRequestTest, ReleaseLockAndRearrangement) {
    LoadPlayer();
    const int gold = Player()->gm;
    auto released = PlayerLogic::GetPlayerMonsterInfoListWithPlayerMonsterIDList(*Player(), {6, 8});
    // Priced from 6 and 8 alone, before they leave the record; the 0 in the request below is a gap
    // that adds nothing.
    const int price = MonsterLogic::CalcMonsterSellPrice(released);
    auto reply = Wait<BaseResponse>([](auto cb) {
        MonsterTransactionManager::Instance().LeaveMonster({6, 0, 8}, std::move(cb));
    });
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->Error, eNetworkError::Success);
    EXPECT_FALSE(Player()->GetMonsterInfoByPlayerMonsterID(6));
    EXPECT_EQ(Player()->gm, gold + price);

    // An even number of toggles returns the lock to where it started, and each one must succeed by
    // itself.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(Wait<BaseResponse>(
            [](auto cb) { MonsterTransactionManager::Instance().ToggleMonsterLock(5, std::move(cb)); }));
    EXPECT_FALSE(Player()->GetMonsterInfoByPlayerMonsterID(5)->isFavorite);

    // The -1 entries reach the server too, so both sides empty the same slots.
    auto rearranged = Wait<BaseResponse>([](auto cb) {
        // Each entry is the old slot whose skill moves here. Slot 1 takes old slot 0 (101), slot 2
        // takes old slot 1 (201), and -1 writes 0, giving {0, 101, 201, 0, 0, 0}.
        MonsterTransactionManager::Instance().RearrangeMonsterActiveSkill(5, {-1, 0, 1, -1, -1, -1},
                                                                          std::move(cb));
    });
    ASSERT_TRUE(rearranged);
    ASSERT_EQ(rearranged->Error, eNetworkError::Success);
    EXPECT_EQ(Player()->GetMonsterInfoByPlayerMonsterID(5)->activeSkillIDList,
              (std::vector<int>{0, 101, 201, 0, 0, 0}));
    ExpectServerAgrees();
}

}  // namespace
