/*
 * Gives the monster and player rule tests a tiny, known set of master data and a clock they
 * control. SetUp starts the engine, fills the monster and item managers through Install, and then
 * points the game time at m_Now. The static builders make one master row each, and Install joins
 * those rows into tables whose ids refer to one another. Tests read masters back with Mast and
 * NormalRarity, and get player monsters ready for the rules from Make. The tables live in the
 * shared managers and not in the fixture, so Install has to run again for each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/ItemDataManager.h"
#include "data/ItemTestTables.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterTestSupport.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/text/DateTime.h"
#include "frame/GlobalMgr.h"
#include "home/HomeDataManager.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestDataManager.h"
#include "social/EventDataManager.h"
#include "social/MissionDataManager.h"
#include "summon/SummonDataManager.h"
#include "support/EngineTest.h"

// Small master tables for the monster and player rules, cleared after each test.
//
// Monsters: 1 a Normal wolf (cost 7, max level 30), 2 another Normal wolf, 3 a Normal bird, 4 a
// Rare wolf that 1 evolves into. Rarity (Normal, 0): experience (level + 1)^2, cost-down
// (5 (x^2 + 1)) with x = step, composeExp 25, price factor 1.5, sells for 100 gold and 2 rings,
// pays 1000 gold per limit-over on evolving. Feeds: 100 a liked vegetable of variety 7,
// 300 an active-skill feed teaching 41, 301 a passive-skill feed teaching 51, 500 a status feed
// (3, 2) and (-3, 1), 599999 the oblivion feed (code 8), 600 a personality feed (personality 9).
class RulesFixture : public EngineTest {
protected:
    // Inside a run of the engine: the rules read the game time through GlobalMgr.
    void SetUp() override {
        // The base set-up comes first because Install reaches the managers through Instance(),
        // which needs the engine running.
        EngineTest::SetUp();
        Install();
        // The lambda captures the fixture and reads m_Now on each call, so a test moves the game
        // time just by assigning m_Now, without setting the source again.
        engine::DateTime::SetNowSource([this] { return m_Now; });
    }
    void TearDown() override {
        // The source holds a pointer to this fixture. It is removed before the base tear-down so
        // that nothing asks a dying fixture for the time.
        engine::DateTime::SetNowSource(nullptr);
        EngineTest::TearDown();
    }

    // The seven base stats all differ, so a rule that mixes up two of them gives a visibly
    // different number. Fields not set here keep the defaults of the struct.
    static MonsterMasterInfo Monster(int id, eMonsterCategory category,
                                     eMonsterRarity rarity = eMonsterRarity::Normal) {
        MonsterMasterInfo m;
        m.monsterID = id;
        m.monsterCategory = category;
        m.rarity = rarity;
        m.cost = 7;
        m.maxLevel = 30;
        m.baseHP = 100;
        m.baseAP = 10;
        m.baseAtk = 101;
        m.baseDef = 50;
        m.baseSpd = 40;
        m.baseWis = 30;
        m.baseGut = 20;
        m.growthParam0 = 1.0f;
        m.growthParam1 = 1.0f;
        // Two of the six entries are filled, as many as the active slots that Rarity grants. The
        // passive list holds no skill although Rarity grants one passive slot, so a test can teach
        // one into it.
        m.activeSkillIDList = {11, 12, 0, 0, 0, 0};
        m.passiveSkillIDList = {0, 0, 0, 0, 0, 0};
        // The 1 stands at the position where Rarity lists CostDown; the other three incentive
        // types have 0 at theirs.
        m.limitOverIncentiveParamList = std::vector<int>{1, 0, 0, 0};
        return m;
    }

    // Both rarities in Install get the same numbers and differ just in their key, so a test that
    // expects Rare to behave differently has to change the row itself.
    static MonsterRarityMasterInfo Rarity(eMonsterRarity rarity) {
        MonsterRarityMasterInfo r;
        r.rarity = rarity;
        r.activeSkillSlotNum = 2;
        r.passiveSkillSlotNum = 1;
        r.expParam_0 = 1.0f;
        r.costParam_0 = 1.0f;
        r.costParam_2 = 1.0f;
        r.composeExp = 25;
        r.composePriceParam = 1.5f;
        r.sellPrice = 100;
        r.sellRing = 2;
        r.limitOverIncentiveTypeList = {
            eMonsterLimitOverIncentiveType::CostDown, eMonsterLimitOverIncentiveType::AddActiveSkillSlot,
            eMonsterLimitOverIncentiveType::StatusUp, eMonsterLimitOverIncentiveType::AddPassiveSkillSlot};
        r.limitOverEvolutionBonusType = eObjectType::GM;
        r.limitOverEvolutionBonusNum = 1000;
        return r;
    }

    // The list p is indexed without a check and must hold at least four numbers; unused ones are
    // passed as 0.
    static FeedEffectMasterInfo Effect(int id, int itemID, eFeedEffectType type, std::vector<int> p) {
        FeedEffectMasterInfo e;
        e.feedEffectID = id;
        e.itemID = itemID;
        e.effectType = type;
        e.effectParam_1 = p[0];
        e.effectParam_2 = p[1];
        e.effectParam_3 = p[2];
        e.effectParam_4 = p[3];
        return e;
    }

    static FeedMasterInfo Feed(int itemID, eFeedCategory category) {
        FeedMasterInfo f;
        f.itemID = itemID;
        f.subCategory = category;
        return f;
    }

    // Install leaves sellPrice out for all its items, so each of them has the price 10.
    static ItemMasterInfo Item(int itemID, int maxNum, int sellPrice = 10) {
        ItemMasterInfo i;
        i.itemID = itemID;
        i.maxNum = maxNum;
        i.sellPrice = sellPrice;
        return i;
    }

    // The ids have to agree across the tables. A feed needs a row as an item, as a feed and as an
    // effect, so adding one means adding all three. The lists replace what the managers held, they
    // are not merged by this code.
    void Install() {
        using C = eMonsterCategory;
        MonsterDataManager* m = MonsterDataManager::Instance();
        // Monsters 1 and 2 differ just in their id, which makes them two kinds of the same
        // category, rarity and stats.
        m->SetMonsterMasterInfoList(MakeList({Monster(1, C::Wolf), Monster(2, C::Wolf), Monster(3, C::Bird),
                                              Monster(4, C::Wolf, eMonsterRarity::Rare)}));
        m->SetMonsterRarityMasterInfoList(
            MakeList({Rarity(eMonsterRarity::Normal), Rarity(eMonsterRarity::Rare)}));
        // One feed category gives opposite answers: feed 100 is liked by wolf 1 and hated by bird
        // 3. Birds also like fruit, but no fruit feed is in the tables below.
        MonsterCategoryPreferenceMasterInfo like{C::Wolf, eFeedCategory::Vegetable,
                                                 eMonsterFeedPreference::Like};
        MonsterCategoryPreferenceMasterInfo hate{C::Bird, eFeedCategory::Vegetable,
                                                 eMonsterFeedPreference::Hate};
        MonsterCategoryPreferenceMasterInfo birdLike{C::Bird, eFeedCategory::Fruit,
                                                     eMonsterFeedPreference::Like};
        m->SetMonsterCategoryPreferenceMasterInfoList(MakeList({like, hate, birdLike}));
        MonsterCompositionResultMasterInfo success{eMonsterCompositionResultType::Success, 1.0f, 1.0f, 0.0f};
        MonsterCompositionResultMasterInfo god{eMonsterCompositionResultType::GodSuccess, 2.0f, 0.0f, 0.0f};
        m->SetMonsterCompositionResultMasterInfoList(MakeList({success, god}));
        // This row links monster 1 to monster 4. The material row after it names item 700, which
        // is why 700 is among the items without being a feed.
        m->SetMonsterEvolutionMasterInfoList(MakeList({MonsterEvolutionMasterInfo{1, 1, 4, 5000}}));
        m->SetMonsterEvolutionMaterialMasterInfoList(
            MakeList({MonsterEvolutionMaterialMasterInfo{1, 1, 700, 2}}));

        ItemDataManager* items = ItemDataManager::Instance();
        // Item 500 has the limit 999 where the others have 99.
        items->SetItemMasterInfoList(
            MakeList({Item(100, 99), Item(101, 99), Item(300, 99), Item(301, 99), Item(500, 999),
                      Item(599999, 99), Item(600, 99), Item(700, 99)}));
        // Feeds 500 and 599999 share the Status category, and below they share the Status effect
        // type too, so neither of those tells the oblivion feed from an ordinary status feed.
        items->SetFeedMasterInfoList(
            MakeList({Feed(100, eFeedCategory::Vegetable), Feed(101, eFeedCategory::Vegetable),
                      Feed(300, eFeedCategory::ActiveSkill), Feed(301, eFeedCategory::PassiveSkill),
                      Feed(500, eFeedCategory::Status), Feed(599999, eFeedCategory::Status),
                      Feed(600, eFeedCategory::Personality)}));
        using T = eFeedEffectType;
        // Feeds 100 and 101 are both vegetables and both liked by wolves; they differ in the first
        // number, 7 against 8. The four numbers of feed 500 form two pairs, (3, 2) and (-3, 1), so
        // one feed carries a positive and a negative entry.
        items->SetFeedEffectMasterInfoList(
            MakeList({Effect(1, 100, T::BuddyExp, {7, 0, 0, 0}), Effect(2, 101, T::BuddyExp, {8, 0, 0, 0}),
                      Effect(3, 300, T::Skill, {41, 0, 0, 0}), Effect(4, 301, T::Skill, {51, 0, 0, 0}),
                      Effect(5, 500, T::Status, {3, 2, -3, 1}), Effect(6, 599999, T::Status, {8, 0, 0, 0}),
                      Effect(7, 600, T::Personality, {9, 0, 0, 0})}));
    }

    MasterRef<MonsterMasterInfo> Mast(int id) const {
        return MonsterDataManager::Instance()->GetMonsterMasterInfo(id);
    }
    MasterRef<MonsterRarityMasterInfo> NormalRarity() const {
        return MonsterDataManager::Instance()->GetMonsterRarityMasterInfo(eMonsterRarity::Normal, 0);
    }

    // A level-1 monster of the kind with the masters attached and recomputed.
    std::shared_ptr<PlayerMonsterInfo> Make(int playerMonsterID, int monsterID, int level = 1) {
        auto monster = std::make_shared<PlayerMonsterInfo>();
        auto master = Mast(monsterID);
        monster->playerMonsterID = playerMonsterID;
        monster->monsterID = monsterID;
        monster->level = level;
        // The skills repeat those of the master row from Monster, and the level lists hold 1 for
        // the empty slots as well.
        monster->activeSkillIDList = {11, 12, 0, 0, 0, 0};
        monster->activeSkillLevelList = {1, 1, 1, 1, 1, 1};
        monster->passiveSkillIDList = {0, 0, 0, 0, 0, 0};
        monster->passiveSkillLevelList = {1, 1, 1, 1, 1, 1};
        // The ids, level and skills are filled in first and the recompute comes last, so that it
        // works on the finished values.
        monster->ResetMasterInfo();
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. A failed
        // recompute is reported, but the monster is still returned and the test goes on.
        EXPECT_TRUE(PlayerLogic::UpdatePlayerMonsterInfo(*monster));
        return monster;
    }

    // Noon, so a test can shift the time by less than twelve hours either way and stay on the same
    // date.
    engine::DateTime m_Now{2026, 6, 10, 12, 0, 0};
};
