// What a finished quest gives the party on the devserver, against the demo masters: the battle
// order of a finish, battle experience with level-ups and the cap, feeding and manure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "battle/engine/BattleLogic.h"
#include "data/CommonLogic.h"
#include "data/ItemLogic.h"
#include "data/MonsterLogic.h"
#include "data/PlayerLogic.h"
#include "quest/runtime/QuestDataManager.h"
#include "server/GameRules.h"
#include "server/QuestGrants.h"

namespace {

using quest_grants::FoughtBattle;

constexpr int kQuest = 1001;
constexpr int kAverageFeed = 200001;  // a buddy-experience feed of Average quality

class QuestGrantsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        game_rules::Load(std::filesystem::path(VANDREL_SOURCE_DIR) / "devdata", 7);
    }

    static std::shared_ptr<PlayerMonsterInfo> Monster(int monsterID, int level, int playerMonsterID = 1) {
        auto master = MonsterLogic::GetMonsterMasterInfo(monsterID);
        auto rarity = MonsterLogic::GetMonsterRarityMasterInfo(master->rarity, master->subRarity);
        auto lock = game_rules::LockGenerator();
        return PlayerLogic::CreatePlayerMonsterInfo(1, playerMonsterID, level, *master, *rarity);
    }
    static int ExpForNext(const PlayerMonsterInfo& m) {
        auto master = MonsterLogic::GetMonsterMasterInfo(m.monsterID);
        return MonsterLogic::CalcMonsterExpForNextLevel(
            m.level, *MonsterLogic::GetMonsterRarityMasterInfo(master->rarity, master->subRarity));
    }
    static int SymbolParty() {
        return QuestDataManager::Instance()->GetQuestSymbolBattleMasterInfoList(kQuest)[0]->enemyPartyID;
    }
    static int FirstRandomBattle() {
        return QuestDataManager::Instance()
            ->GetQuestRandomBattleMasterInfoList(kQuest)[0]
            ->questRandomBattleID;
    }
};

TEST_F(QuestGrantsTest, BattlesComeInTheirRecordedOrderWithRandomBattlesFillingTheRest) {
    const auto* quests = QuestDataManager::Instance();
    const int symbol = quests->GetQuestSymbolBattleMasterInfoList(kQuest)[0]->questSymbolBattleID;
    const int event = quests->GetQuestEventBattleMasterInfoList(kQuest)[0]->questEventBattleID;
    const int eventParty = quests->GetQuestEventBattleMasterInfoList(kQuest)[0]->enemyPartyID;
    const int random = FirstRandomBattle();
    const int randomParty = quests->GetQuestRandomBattleMasterInfo(random)->enemyPartyID;

    // Two random battles, the symbol battle third, the event battle last; a skill boost in the third.
    FinishQuestRequest finish;
    finish.randomBattleCount = 2;
    finish.symbolBattleInfoList = std::vector<FinishQuestRequest::SymbolBattleInfo>{{symbol, 3}};
    finish.eventBattleInfoList = std::vector<FinishQuestRequest::EventBattleInfo>{{event, 4}};
    finish.skillBoostUseBattleCountList = std::vector<int>{3, 9};
    // Only one random battle was drawn: the second one is not known and gives nothing.
    auto battles = quest_grants::FoughtBattles(finish, {random});
    ASSERT_EQ(battles.size(), 4u);
    const FoughtBattle expected[] = {
        {1, randomParty, false}, {2, 0, false}, {3, SymbolParty(), true}, {4, eventParty, false}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(battles[i].number, expected[i].number) << i;
        EXPECT_EQ(battles[i].enemyPartyID, expected[i].enemyPartyID) << i;
        EXPECT_EQ(battles[i].skillBoost, expected[i].skillBoost) << i;
    }

    // A number recorded out of range or twice takes the first number left free.
    finish.randomBattleCount = 1;
    finish.symbolBattleInfoList = std::vector<FinishQuestRequest::SymbolBattleInfo>{{symbol, 1}};
    finish.eventBattleInfoList = std::vector<FinishQuestRequest::EventBattleInfo>{{event, 1}};
    battles = quest_grants::FoughtBattles(finish, {random, random});
    ASSERT_EQ(battles.size(), 3u);
    EXPECT_EQ(battles[0].enemyPartyID, SymbolParty());
    EXPECT_EQ(battles[1].enemyPartyID, randomParty);
    EXPECT_EQ(battles[2].enemyPartyID, eventParty);
}

TEST_F(QuestGrantsTest, BattleExperienceFollowsTheSkillBoostBonusTheFloorAndTheQuestRate) {
    const int party = SymbolParty();
    const int plain = quest_grants::BattleExpGain(1, party, false, 0, 1.0f);
    ASSERT_GT(plain, 1);
    // A boosted finish after two boosted battles is the third: +100 %; from the nineteenth, +500 %.
    EXPECT_EQ(quest_grants::BattleExpGain(1, party, true, 2, 1.0f), plain * 2);
    EXPECT_EQ(quest_grants::BattleExpGain(1, party, true, 18, 1.0f), plain * 6);
    EXPECT_EQ(quest_grants::BattleExpGain(1, party, true, 40, 1.0f), plain * 6);
    EXPECT_EQ(quest_grants::BattleExpGain(1, party, false, 3, 1.0f), plain);
    // The quest rate rounds halves away from zero; a rate of 0 gives nothing.
    EXPECT_EQ(quest_grants::BattleExpGain(1, party, false, 0, 1.5f), CommonLogic::RoundToInt(plain * 1.5f));
    EXPECT_EQ(quest_grants::BattleExpGain(1, party, false, 0, 0.0f), 0);
    // No enemy at all still gives 1 before the rate.
    EXPECT_EQ(quest_grants::BattleExpGain(1, 0, false, 0, 1.0f), 1);
    EXPECT_EQ(quest_grants::BattleExpGain(1, 0, false, 0, 3.0f), 3);
}

TEST_F(QuestGrantsTest, ExperienceCrossesLevelsAndStopsAtTheCap) {
    const int party = SymbolParty();
    // One short of the next level, at a level where the battle's gain crosses one level only:
    // the rest stays as experience.
    const int maxLevel = MonsterLogic::GetMonsterMasterInfo(30)->maxLevel;
    int level = 1;
    while (level < maxLevel - 1 &&
           quest_grants::BattleExpGain(level, party, false, 0, 1.0f) >= ExpForNext(*Monster(30, level + 1)))
        ++level;
    ASSERT_LT(level, maxLevel - 1);
    auto member = Monster(30, level);
    member->exp = ExpForNext(*member) - 1;
    const int gain = quest_grants::BattleExpGain(level, party, false, 0, 1.0f);
    const int hpBefore = member->maxHP;
    quest_grants::GrantBattleExp({member}, {{1, party, false}}, 1.0f);
    EXPECT_EQ(member->level, level + 1);
    EXPECT_EQ(member->exp, gain - 1);
    EXPECT_GT(member->maxHP, hpBefore);

    // At its maximum level a monster stays there however much it earns.
    auto capped = Monster(30, maxLevel);
    std::vector<FoughtBattle> many(50, FoughtBattle{1, party, true});
    quest_grants::GrantBattleExp({capped}, many, 100.0f);
    EXPECT_EQ(capped->level, maxLevel);

    // Each battle is reckoned at the level the member has reached by then; unknown battles give
    // nothing; the boost count grows with each boosted battle.
    auto a = Monster(30, 1, 1), b = Monster(30, 1, 2);
    quest_grants::GrantBattleExp({a}, {{1, party, true}, {2, 0, false}, {3, party, true}}, 1.0f);
    level = 1;
    int exp = 0;
    for (int boosts : {0, 1}) {
        exp += quest_grants::BattleExpGain(level, party, true, boosts, 1.0f);
        b->exp = exp;
        b->level = level;
        PlayerLogic::UpdatePlayerMonsterInfo(*b);
        level = b->level;
        exp = b->exp;
    }
    EXPECT_EQ(a->level, b->level);
    EXPECT_EQ(a->exp, b->exp);
}

TEST_F(QuestGrantsTest, FeedingGivesTheMembersBuddyExperienceAndEveryTargetItsManure) {
    auto first = Monster(30, 1, 1), second = Monster(37, 1, 2);
    auto supporter = Monster(30, 1, 9);
    const int supporterBuddy = supporter->buddyExp;
    // Two feedings: the first feeds every target, the second only the first member.
    const std::vector<std::vector<int>> feedings = {{kAverageFeed, kAverageFeed, kAverageFeed, -1, -1},
                                                    {kAverageFeed, -1, -1, -1, -1}};
    auto row = [](const PlayerMonsterInfo& m) {
        return MonsterLogic::GetMonsterFeedPreferenceMasterInfo(
            PlayerLogic::CalcPlayerMonsterFeedPreference(m, kAverageFeed), eBuddyExpFeedQuality::Average);
    };
    auto firstRow = row(*first), secondRow = row(*second), supporterRow = row(*supporter);
    ASSERT_TRUE(firstRow && secondRow && supporterRow);
    const int costBefore = first->cost;

    auto drops = quest_grants::Feed({first, nullptr, second}, supporter.get(), feedings, 1.5f);
    ASSERT_EQ(drops.size(), 3u);  // one list per target: the members in order, then the supporter
    EXPECT_EQ(first->buddyExp, 2 * CommonLogic::RoundToInt(firstRow->buddyExp * 1.5f));
    EXPECT_EQ(second->buddyExp, CommonLogic::RoundToInt(secondRow->buddyExp * 1.5f));
    EXPECT_EQ(supporter->buddyExp, supporterBuddy);  // another player's monster is not changed
    EXPECT_LE(first->cost, costBefore);

    const int normal = ItemLogic::GetNormalManureMasterInfo()->itemID;
    auto normalOf = [&](const std::vector<FinishQuestResponse::DropManureInfo>& list) {
        for (const auto& d : list)
            if (d.itemID == normal) return d.itemNum;
        return 0;
    };
    EXPECT_EQ(normalOf(drops[0]), CommonLogic::RoundToInt(2 * firstRow->manureDropNum));
    EXPECT_EQ(normalOf(drops[1]), CommonLogic::RoundToInt(secondRow->manureDropNum));
    EXPECT_EQ(normalOf(drops[2]), CommonLogic::RoundToInt(supporterRow->manureDropNum));

    // A good-job feeding gives nothing, but every target still has its (empty) list.
    auto idle = Monster(30, 1, 3);
    auto none = quest_grants::Feed({idle}, nullptr, {{-1, -1, -1, -1, -1}}, 1.0f);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none[0].empty());
    EXPECT_EQ(idle->buddyExp, 0);
}

TEST_F(QuestGrantsTest, AMonsterWhoseBuddyExperienceIsFullDropsASkillManureBesides) {
    auto member = Monster(30, 1);
    auto master = MonsterLogic::GetMonsterMasterInfo(30);
    auto rarity = MonsterLogic::GetMonsterRarityMasterInfo(master->rarity, master->subRarity);
    const int full = MonsterLogic::CalcMonsterTotalBuddyExpWithCostDownCount(
        MonsterLogic::CalcMaxMonsterCostDownCountByBuddyExp(*master), *rarity);
    member->buddyExp = full - 1;
    auto drops = quest_grants::Feed({member}, nullptr, {{kAverageFeed}}, 1.0f);
    ASSERT_EQ(drops.size(), 1u);
    ASSERT_EQ(drops[0].size(), 2u);
    const int skillManure = drops[0][1].itemID;
    EXPECT_EQ(drops[0][1].itemNum, 1);
    // The skill of the manure is one that weighs among the drops.
    const int skill = ItemLogic::GetSkillIDWithManureItemID(skillManure);
    auto active = MonsterLogic::GetActiveSkillMasterInfo(skill);
    auto passive = MonsterLogic::GetPassiveSkillMasterInfo(skill);
    EXPECT_GT(std::max(active ? active->manureDropWeight : 0, passive ? passive->manureDropWeight : 0), 0);

    // The result screen shows the bonus whenever a full monster's buddy experience rose: a full
    // monster that eats again drops one again; one still short of full drops only normal manure.
    auto again = Monster(30, 1, 2), short_ = Monster(30, 1, 3);
    again->buddyExp = full + 100;
    EXPECT_EQ(quest_grants::Feed({again}, nullptr, {{kAverageFeed}}, 1.0f)[0].size(), 2u);
    EXPECT_EQ(quest_grants::Feed({short_}, nullptr, {{kAverageFeed}}, 1.0f)[0].size(), 1u);
}

}  // namespace
