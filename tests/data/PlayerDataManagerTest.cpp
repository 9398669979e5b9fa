/*
 * Exercises the shared PlayerDataManager: its master table lookups, its shop histories, and how it
 * installs and duplicates the player's record. Installing a record links its monsters to the
 * shared monster masters, while duplicating builds a separate record with masters of its own.
 * Since the manager outlives each test, the fixture clears it before and after, and installs the
 * monster masters before any record that has to be linked to them.
 */
#include "data/PlayerDataManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PlayerTestTables.h"
#include "frame/Debug.h"
#include "frame/JsonWrapper.h"
#include "net/master/GetMastPlayerInfoResponse.h"
#include "support/LogCapture.h"

using namespace player_test;

namespace {

// The limits are derived from the rank, so each row differs from the others: rank 2 gives a party
// cost of 102 and 22 friends.
PlayerRankMasterInfo Rank(int rank, int rankExp) {
    PlayerRankMasterInfo r;
    r.rank = rank;
    r.rankExp = rankExp;
    r.maxPartyCost = 100 + rank;
    r.maxFriendNum = 20 + rank;
    return r;
}

// The same id may be used for several purchases; buyNum then tells the entries apart.
PlayerShopInfo Bought(int id, int buyNum) {
    PlayerShopInfo s;
    s.ID = id;
    s.BuyNum = buyNum;
    return s;
}

// Leaves the manager's tables and record as the first install finds them.
class PlayerDataManagerTest : public ::testing::Test {
protected:
    // Clears first, because the manager may still hold what an earlier test installed.
    void SetUp() override {
        Clear();
        m_monsters = InstallMonsterMasters();
    }
    void TearDown() override {
        Clear();
        ClearMonsterMasters();
    }
    // Sets each table to null rather than to an empty list, since the tests tell "not set" from
    // "set but empty".
    void Clear() {
        manager->SetPlayerInfo(nullptr);
        manager->SetPlayerRankMasterInfoList(nullptr);
        manager->SetPlayerAvatarPartMasterInfoList(nullptr);
        manager->SetPlayerAvatarEyeColorMasterInfoList(nullptr);
        manager->SetPlayerAvatarHairColorMasterInfoList(nullptr);
        manager->SetPlayerAvatarSkinColorMasterInfoList(nullptr);
        manager->SetPlayerStoneShopInfo(nullptr);
        manager->SetPlayerGoldShopInfo(nullptr);
    }

    // A record with a little of everything, linked to the masters.
    std::shared_ptr<PlayerInfo> Installed() {
        auto p = std::make_shared<PlayerInfo>();
        p->userID = 501;
        p->name = "リク";
        p->gm = 4321;
        // The arguments are the owned monster's ID, its master's ID and its level. Monster 12 is
        // placed second so that a sort by rarity visibly moves it.
        p->monsterList = {Owned(11, 1, 12), Owned(12, 3, 40), Owned(13, 2, 5)};
        for (int i = 0; i < 5; ++i) p->partyList.push_back(Party({11, 0, 0, 0}));
        p->AddQuestInfo(std::make_shared<PlayerQuestInfo>());
        // The 250 milliseconds are there to show that a duplicate drops them.
        p->loginTime = engine::DateTime(2026, 4, 1, 9, 30, 15, 250);
        // Installed last, so the monsters added above are linked to their masters.
        manager->SetPlayerInfo(p);
        return p;
    }

    // The one shared instance, not owned by the fixture.
    PlayerDataManager* manager = PlayerDataManager::Instance();
    // Kept so that tests can compare a monster's master with the very row that was installed.
    MasterList<MonsterMasterInfo> m_monsters;
};

TEST_F(PlayerDataManagerTest, TheRankReachedIsTheLastRowAtOrBelowTheExperience) {
    auto rows = MakeList({Rank(1, 0), Rank(2, 100), Rank(3, 250)});
    manager->SetPlayerRankMasterInfoList(rows);
    EXPECT_EQ(manager->GetPlayerRankMasterInfoList(), rows);

    // Each threshold is tried just below and exactly on it: 99 stays at rank 1 and 100 reaches 2,
    // 249 stays at 2 and 250 reaches 3. Experience beyond the last row keeps the top rank.
    const std::pair<int, int> cases[] = {{99, 1}, {100, 2}, {249, 2}, {250, 3}, {1000, 3}, {0, 1}};
    for (const auto& [exp, rank] : cases) {
        MasterRef<PlayerRankMasterInfo> row = manager->GetPlayerRankMasterInfoWithRankExp(exp);
        ASSERT_NE(row, nullptr) << exp;
        EXPECT_EQ(row->rank, rank) << exp;
    }
    // Below the first row's 0 no rank is reached, so the answer is null and not the first row.
    EXPECT_EQ(manager->GetPlayerRankMasterInfoWithRankExp(-1), nullptr);

    EXPECT_EQ(manager->GetPlayerRankMasterInfo(2), (*rows)[1]);
    EXPECT_EQ(manager->GetPlayerRankMasterInfo(4), nullptr);  // above the top rank
}

TEST_F(PlayerDataManagerTest, EachAvatarTableIsLookedUpByItsOwnKey) {
    PlayerAvatarPartMasterInfo part;
    part.avatarPartID = 17;
    part.name = "たびびとのシャツ";
    // The same key under another name, to show which of two matches is returned.
    PlayerAvatarPartMasterInfo dup = part;
    dup.name = "にばんめ";
    manager->SetPlayerAvatarPartMasterInfoList(MakeList({part, dup}));

    // The three colours get different IDs, 2, 3 and 4, so a lookup that went to the wrong table or
    // key would show.
    PlayerAvatarEyeColorMasterInfo eye;
    eye.eyeColorID = 2;
    PlayerAvatarHairColorMasterInfo hair;
    hair.hairColorID = 3;
    PlayerAvatarSkinColorMasterInfo skin;
    skin.skinColorID = 4;
    manager->SetPlayerAvatarEyeColorMasterInfoList(MakeList({eye}));
    manager->SetPlayerAvatarHairColorMasterInfoList(MakeList({hair}));
    manager->SetPlayerAvatarSkinColorMasterInfoList(MakeList({skin}));

    EXPECT_EQ(manager->GetPlayerAvatarPartMasterInfo(17)->name, "たびびとのシャツ");  // the first match
    EXPECT_EQ(manager->GetPlayerAvatarPartMasterInfo(18), nullptr);
    EXPECT_EQ(manager->GetPlayerAvatarEyeColorMasterInfo(2),
              (*manager->GetPlayerAvatarEyeColorMasterInfoList())[0]);
    // 3 exists, but as a hair colour, so the eye colour lookup must not find it.
    EXPECT_EQ(manager->GetPlayerAvatarEyeColorMasterInfo(3), nullptr);
    EXPECT_EQ(manager->GetPlayerAvatarHairColorMasterInfo(3),
              (*manager->GetPlayerAvatarHairColorMasterInfoList())[0]);
    EXPECT_EQ(manager->GetPlayerAvatarHairColorMasterInfo(2), nullptr);
    EXPECT_EQ(manager->GetPlayerAvatarSkinColorMasterInfo(4),
              (*manager->GetPlayerAvatarSkinColorMasterInfoList())[0]);
    EXPECT_EQ(manager->GetPlayerAvatarSkinColorMasterInfo(2), nullptr);
}

TEST_F(PlayerDataManagerTest, ShopHistoriesAnswerNoneBeforeAnyAndEmptyWithoutAMatch) {
    // No value means that no history has been set; a history without the item gives an empty list
    // instead. The lookup of a single entry returns null here.
    EXPECT_FALSE(manager->GetPlayerStoneShopInfoAll(5).has_value());
    EXPECT_FALSE(manager->GetPlayerGoldShopInfoAll(5).has_value());
    EXPECT_EQ(manager->GetPlayerStoneShopInfo(5), nullptr);

    auto stone = std::make_shared<std::vector<std::shared_ptr<PlayerShopInfo>>>();
    // Item 5 was bought twice with item 6 between, so the matches are not next to each other.
    for (const PlayerShopInfo& s : {Bought(5, 1), Bought(6, 2), Bought(5, 3)})
        stone->push_back(std::make_shared<PlayerShopInfo>(s));
    manager->SetPlayerStoneShopInfo(stone);
    EXPECT_EQ(manager->GetPlayerStoneShopInfo(), stone);

    auto all = manager->GetPlayerStoneShopInfoAll(5);
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 2u);
    // The matches keep the history's order and are its own entries, not copies: indexes 0 and 2,
    // with item 6 skipped.
    EXPECT_EQ((*all)[0], (*stone)[0]);
    EXPECT_EQ((*all)[1], (*stone)[2]);
    // The single lookup returns the first of the two purchases, not the latest.
    EXPECT_EQ(manager->GetPlayerStoneShopInfo(5), (*stone)[0]);
    ASSERT_TRUE(manager->GetPlayerStoneShopInfoAll(7).has_value());
    EXPECT_TRUE(manager->GetPlayerStoneShopInfoAll(7)->empty());
    // The gold history is separate.
    EXPECT_FALSE(manager->GetPlayerGoldShopInfoAll(5).has_value());

    // Setting an empty history is enough to turn the answer from no value into an empty list.
    manager->SetPlayerGoldShopInfo(std::make_shared<std::vector<std::shared_ptr<PlayerShopInfo>>>());
    ASSERT_TRUE(manager->GetPlayerGoldShopInfoAll(5).has_value());
    EXPECT_TRUE(manager->GetPlayerGoldShopInfoAll(5)->empty());
}

TEST_F(PlayerDataManagerTest, InstallingARecordReadFromJsonLinksItsMonstersToTheSharedMasters) {
    EXPECT_EQ(manager->GetPlayerInfo(), nullptr);
    EXPECT_EQ(manager->DuplicatePlayerInfo(), nullptr);

    PlayerInfo original;
    original.monsterList = {Owned(11, 3), Owned(12, 42)};
    // The trip through JSON yields new monster objects, so the links checked below come from the
    // install and not from the original record.
    auto read = JsonWrapper::ToObject<PlayerInfo>(JsonWrapper::ToJson(original));
    ASSERT_TRUE(read) << read.Error();
    // Moves the record out of the result, which must not be read for its value afterwards.
    auto record = std::make_shared<PlayerInfo>(std::move(read).Value());
    manager->SetPlayerInfo(record);

    EXPECT_EQ(manager->GetPlayerInfo(), record);
    // Master 3 is the third row, hence index 2; the link is to the shared row itself.
    EXPECT_EQ(record->monsterList[0]->monsterMaster(), (*m_monsters)[2]);
    EXPECT_EQ(record->monsterList[1]->monsterMaster(), nullptr);  // no master of that id

    // Installing the current record again links monsters added since.
    record->AddMonsterInfo(Owned(13, 1));
    manager->SetPlayerInfo(record);
    EXPECT_EQ(record->monsterList[2]->monsterMaster(), (*m_monsters)[0]);
}

TEST_F(PlayerDataManagerTest, ADuplicateSharesNothingWithTheCurrentRecord) {
    std::shared_ptr<PlayerInfo> current = Installed();
    // Taken before the copy exists, to be compared once the copy has been changed and destroyed.
    const std::string before = JsonWrapper::ToJson(*current);

    std::shared_ptr<PlayerInfo> copy = manager->DuplicatePlayerInfo();
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->monsterList.size(), 3u);
    for (std::size_t i = 0; i < copy->monsterList.size(); ++i) {
        EXPECT_NE(copy->monsterList[i], current->monsterList[i]);
        ASSERT_NE(copy->monsterList[i]->monsterMaster(), nullptr);
        // Even the masters are separate objects in the copy, so only their contents can be
        // compared.
        EXPECT_NE(copy->monsterList[i]->monsterMaster(), current->monsterList[i]->monsterMaster());
        EXPECT_EQ(copy->monsterList[i]->monsterMaster()->name,
                  current->monsterList[i]->monsterMaster()->name);
    }
    EXPECT_NE(copy->partyList[0], current->partyList[0]);
    EXPECT_NE(copy->questList[0], current->questList[0]);

    // The copy's own masters sort it by rarity without a relink.
    copy->SetMonsterSortType(eMonsterSortType::Rarity);
    // Monster 12 moves from second to first place, which needs the masters' rarity.
    copy->SortMonsterInfoList();
    EXPECT_EQ(copy->monsterList[0]->playerMonsterID, 12);

    // Changed and dropped, it leaves the current record as it was.
    copy->AddGM(-4000);
    // Reaches into the nested objects, since a copy that shared its monsters or parties would
    // change the current record here.
    copy->monsterList[1]->level = 99;
    copy->partyList[0]->playerMonsterIDList[0] = 13;
    copy->AddItem(1, 1);
    // Destroying the copy must not affect the current record either, so it goes before the
    // comparison.
    copy.reset();
    EXPECT_EQ(JsonWrapper::ToJson(*current), before);
    // Making a duplicate does not install it: the manager still holds the same object.
    EXPECT_EQ(manager->GetPlayerInfo(), current);
}

TEST_F(PlayerDataManagerTest, ADuplicateKeepsWholeSecondsAndOnlyARealSupporter) {
    std::shared_ptr<PlayerInfo> current = Installed();
    current->SetMonsterSortType(eMonsterSortType::Cost);
    current->SetIsPartyMemberGivenPriority(true);

    // A supporter object that was never filled in counts as no supporter, so the copy has null
    // instead of an empty one.
    auto nobody = std::make_shared<PlayerQuestSupporterInfo>();
    current->supporterInfo(nobody);
    current->questSupporterUserID = 0;
    auto copy = manager->DuplicatePlayerInfo();
    EXPECT_EQ(copy->supporterInfo(), nullptr);
    // The installed time had 250 milliseconds more; the copy keeps 9:30:15 exactly.
    EXPECT_EQ(copy->loginTime, engine::DateTime(2026, 4, 1, 9, 30, 15));
    // The sort type and the party priority are display choices, yet they are carried over too.
    EXPECT_EQ(copy->monsterSortType(), eMonsterSortType::Cost);
    EXPECT_TRUE(copy->isPartyMemberGivenPriority());

    auto supporter = std::make_shared<PlayerQuestSupporterInfo>();
    supporter->userID = 88;
    supporter->name = "ミナ";
    supporter->monsterInfo = Owned(7, 2, 30);
    current->supporterInfo(supporter);
    // A new duplicate is needed, because the earlier copy does not follow changes to the current
    // record.
    copy = manager->DuplicatePlayerInfo();
    ASSERT_NE(copy->supporterInfo(), nullptr);
    EXPECT_NE(copy->supporterInfo(), supporter);
    EXPECT_EQ(copy->supporterInfo()->name, "ミナ");
    EXPECT_EQ(copy->supporterInfo()->monsterInfo->level, 30);
    // The test itself last set this ID to 0, so 88 can only come from the supporter's own userID.
    EXPECT_EQ(copy->questSupporterUserID, 88);
}

TEST_F(PlayerDataManagerTest, ThePlayerSetReachesEverySetterAndNamesWhatIsMissing) {
    // Must exist before the set is applied, as the lines about missing tables are written during
    // that call.
    LogCapture log;
    // Holds only the part and rank tables. The three colour tables are absent, which is reported
    // but does not make the call fail.
    ASSERT_TRUE(SetMastPlayerInfo(
        R"({"Error":0,"playerAvatarPartMasterInfoList":[{"avatarPartID":17,"partType":0,"gender":0,"name":"シャツ",)"
        R"("dataID":0}],"playerRankMasterInfoList":[{"rank":1,"rankExp":0,"maxPartyCost":100,"maxFriendNum":20,)"
        R"("maxBP":100},{"rank":2,"rankExp":20,"maxPartyCost":105,"maxFriendNum":20,"maxBP":100}]})"));
    ASSERT_NE(manager->GetPlayerRankMasterInfoList(), nullptr);
    EXPECT_EQ(manager->GetPlayerRankMasterInfoList()->size(), 2u);
    // 25 is past the second row's 20, so rank 2 and its party cost of 105 apply.
    EXPECT_EQ(manager->GetPlayerRankMasterInfoWithRankExp(25)->maxPartyCost, 105);
    EXPECT_EQ(manager->GetPlayerAvatarPartMasterInfo(17)->name, "シャツ");
    EXPECT_EQ(manager->GetPlayerAvatarEyeColorMasterInfoList(), nullptr);
    if (Debug::IsEnable()) {
        // One line for each missing table, in this order, and nothing about the two that were
        // present.
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{"playerAvatarEyeColorMasterInfoList is null.",
                                                         "playerAvatarHairColorMasterInfoList is null.",
                                                         "playerAvatarSkinColorMasterInfoList is null."}));
    }

    // A reply that does not map changes nothing.
    const auto ranks = manager->GetPlayerRankMasterInfoList();
    // The rank is text where a number is needed, so mapping fails before any setter runs and the
    // previous list, the very same object, stays in place.
    EXPECT_FALSE(SetMastPlayerInfo(R"({"playerRankMasterInfoList":[{"rank":"one"}]})"));
    EXPECT_EQ(manager->GetPlayerRankMasterInfoList(), ranks);
}

}  // namespace
