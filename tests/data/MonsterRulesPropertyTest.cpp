/*
 * Runs random compositions and feedings directly on the request rules, with no server, and checks
 * the monster after each step. SetUp collects the monster kinds and feed items that may be drawn,
 * RandomMonster builds valid monsters from them, and ExpectWithinLimits holds the limits. The
 * draws share one generator with a fixed seed, so adding or moving a draw changes every case that
 * follows it.
 */
#include <gtest/gtest.h>

#include <random>

#include "data/ItemDataManager.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterLogic.h"
#include "data/MonsterRequestRules.h"
#include "data/PlayerLogic.h"
#include "frame/ConstData.h"
#include "frame/JsonWrapper.h"
#include "net/master/MasterSets.h"
#include "support/DevData.h"
#include "support/LogCapture.h"

namespace {

// For random valid monsters of the demo masters, random compositions and feeds never leave a
// level, limit-over count, stat or skill list outside its limits, and a change the rules refuse
// leaves the monster exactly as it was.
class MonsterRulesPropertyTest : public ::testing::Test {
protected:
    // The masters must be loaded before the lists are built from them. A failed ASSERT here keeps
    // the test body from running.
    void SetUp() override {
        LogCapture quiet;
        ASSERT_TRUE(SetMastMonsterInfo(ReadDevData("master/Monster.json")));
        ASSERT_TRUE(SetMastItemInfo(ReadDevData("master/Item.json")));
        // Kinds without a rarity row are left out, since RandomMonster expects the stat update to
        // succeed for whatever it draws.
        for (const auto& m : *MonsterDataManager::Instance()->GetMonsterMasterInfoList())
            if (MonsterLogic::GetMonsterRarityMasterInfo(m->rarity, m->subRarity)) m_Kinds.push_back(m);
        // BuddyExp items are skipped: the test below feeds only skills, status and personality.
        for (const auto& e : *ItemDataManager::Instance()->GetFeedEffectMasterInfoList())
            if (e->effectType != eFeedEffectType::BuddyExp) m_FeedItems.push_back(e->itemID);
        m_FeedItems.push_back(ConstData::MonsterFeedEffectStatusOblivionItemID);
        // An empty list would make the index draw ask for the range 0 to -1, which
        // uniform_int_distribution does not allow.
        ASSERT_FALSE(m_Kinds.empty());
        ASSERT_FALSE(m_FeedItems.empty());
    }

    // Both ends are included, and lo must not be above hi.
    int Draw(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_Gen); }

    // Draws only the stored values; the stats and maxLevel are worked out at the end from these
    // and the master.
    std::shared_ptr<PlayerMonsterInfo> RandomMonster(int playerMonsterID) {
        const auto& master = m_Kinds[static_cast<size_t>(Draw(0, static_cast<int>(m_Kinds.size()) - 1))];
        auto m = std::make_shared<PlayerMonsterInfo>();
        m->playerMonsterID = playerMonsterID;
        m->monsterID = master->monsterID;
        m->limitOverCount = Draw(0, ConstData::MonsterLimitOverCount);
        // The limit-over count is drawn first because it raises the level cap by 5 a step: a
        // master maximum of 50 with a count of 3 allows levels 1 to 65.
        m->level = Draw(1, master->maxLevel + 5 * m->limitOverCount);
        m->exp = Draw(0, 5000);
        m->buddyExp = Draw(0, 100000);
        for (int* effect : {&m->feedEffectMaxHP, &m->feedEffectMaxAP, &m->feedEffectAtk, &m->feedEffectDef,
                            &m->feedEffectSpd, &m->feedEffectWis, &m->feedEffectGut})
            *effect = Draw(0, 100);
        m->feedEffectStatusAddCount = Draw(0, 60);
        // Takes exactly six entries, so a master's skill list must hold at least six.
        m->activeSkillIDList.assign(master->activeSkillIDList.begin(), master->activeSkillIDList.begin() + 6);
        m->passiveSkillIDList.assign(master->passiveSkillIDList.begin(),
                                     master->passiveSkillIDList.begin() + 6);
        m->activeSkillLevelList.resize(6);
        m->passiveSkillLevelList.resize(6);
        for (int& l : m->activeSkillLevelList) l = Draw(1, 10);
        for (int& l : m->passiveSkillLevelList) l = Draw(1, 10);
        // The master link is refreshed once monsterID is set, and the update follows it because it
        // derives values from that master.
        m->ResetMasterInfo();
        EXPECT_TRUE(PlayerLogic::UpdatePlayerMonsterInfo(*m));
        return m;
    }

    // A failed ASSERT in here leaves only this function, so the loops that call it test HasFailure
    // themselves.
    static void ExpectWithinLimits(const PlayerMonsterInfo& m) {
        auto master = MonsterLogic::GetMonsterMasterInfo(m.monsterID);
        ASSERT_TRUE(master);
        // Adds the whole monster as JSON to any failure reported below, since a random case cannot
        // be recognised from one number.
        SCOPED_TRACE(JsonWrapper::ToJson(m));
        EXPECT_GE(m.limitOverCount, 0);
        EXPECT_LE(m.limitOverCount, ConstData::MonsterLimitOverCount);
        // The stored maximum must follow the count after every change, for example 50 + 5 * 2 =
        // 60.
        EXPECT_EQ(m.maxLevel, master->maxLevel + 5 * m.limitOverCount);
        EXPECT_GE(m.level, 1);
        EXPECT_LE(m.level, m.maxLevel);
        EXPECT_GE(m.exp, 0);
        EXPECT_GE(m.cost, 0);
        // The derived values describe a monster at full health, so current and maximum must match.
        EXPECT_EQ(m.hp, m.maxHP);
        EXPECT_EQ(m.ap, m.maxAP);
        for (int stat : {m.hp, m.ap, m.atk, m.def, m.spd, m.wis, m.gut}) EXPECT_GE(stat, 0);
        EXPECT_LE(m.activeSkillSlotNum, ConstData::MonsterActiveSkillNum);
        EXPECT_LE(m.passiveSkillSlotNum, ConstData::MonsterPassiveSkillNum);
        for (const auto* list :
             {&m.activeSkillIDList, &m.activeSkillLevelList, &m.passiveSkillIDList, &m.passiveSkillLevelList})
            EXPECT_EQ(list->size(), 6u);
        // Empty slots are checked too: their level must be at least 1 even where the skill ID is
        // 0.
        for (const auto* list : {&m.activeSkillLevelList, &m.passiveSkillLevelList})
            for (int level : *list) {
                EXPECT_GE(level, 1);
                EXPECT_LE(level, PlayerLogic::MonsterSkillLevelMax);
            }
    }

    // The fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
    std::mt19937 m_Gen{20261218};
    std::vector<MasterRef<MonsterMasterInfo>> m_Kinds;
    std::vector<int> m_FeedItems;
};

TEST_F(MonsterRulesPropertyTest, CompositionAndFeedingKeepEveryValueWithinItsLimits) {
    LogCapture quiet;
    // Stops at the first failure, so that one broken monster does not fill the log over the
    // remaining rounds.
    for (int round = 0; round < 400 && !HasFailure(); ++round) {
        PlayerInfo player;
        // Enough gold that the price is not a reason for the composition to fail.
        player.gm = 99999999;
        player.monsterList.push_back(RandomMonster(1));
        // Zero feeds is a valid draw, and the composition must succeed then as well.
        const int feedNum = Draw(0, ConstData::MonsterCompositionFeedNum);
        std::vector<int> feedIDs;
        for (int i = 0; i < feedNum; ++i) {
            // The base has ID 1, so feeds start at 2: three feeds get 2, 3 and 4, with no clash.
            player.monsterList.push_back(RandomMonster(2 + i));
            feedIDs.push_back(2 + i);
        }
        const auto result = static_cast<eMonsterCompositionResultType>(Draw(0, 3));
        ASSERT_TRUE(monster_request::ComposeMonster(player, 1, feedIDs, result));
        // The feeds are used up and only the base is left, at index 0.
        ASSERT_EQ(player.monsterList.size(), 1u);
        auto base = player.monsterList[0];
        ExpectWithinLimits(*base);

        for (int feed = 0; feed < 20 && !HasFailure(); ++feed) {
            const int item =
                m_FeedItems[static_cast<size_t>(Draw(0, static_cast<int>(m_FeedItems.size()) - 1))];
            const int num = Draw(1, 20);
            const int slot = Draw(0, 5);
            // Adds at least as many items as the step can use, so a refusal comes from the item,
            // the slot or the monster, not from the stock.
            player.AddItem(item, num);
            const std::string before = JsonWrapper::ToJson(*base);
            bool changed = false;
            // The kind of feeding is drawn apart from the item, so mismatched pairs occur and
            // exercise the refusals.
            switch (Draw(0, 3)) {
                case 0:
                    changed = monster_request::FeedActiveSkillMonster(player, 1, item, slot);
                    break;
                case 1:
                    changed = monster_request::FeedPassiveSkillMonster(player, 1, item, slot);
                    break;
                case 2:
                    changed = monster_request::FeedStatusMonster(player, 1, item, num);
                    break;
                default:
                    changed = monster_request::FeedPersonalityMonster(player, 1, item);
                    break;
            }
            // Only a refusal must leave the monster as it was; a change that was made is judged by
            // the limits below.
            if (!changed) {
                EXPECT_EQ(JsonWrapper::ToJson(*base), before);
            }
            ExpectWithinLimits(*base);
        }
    }
}

}  // namespace
