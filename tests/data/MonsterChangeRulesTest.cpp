/*
 * Runs the rules that change an owned monster (composition, evolution, release, feeding, locking,
 * skill reordering) against one in-memory player and checks the exact numbers left behind. Some
 * tests call the calculation functions of MonsterLogic and PlayerLogic directly. Others send a
 * request through monster_request and then read the monster, the gold, the item counts and the
 * arena party. Requests find monsters by their id in the player's list, so a monster must be added
 * with Own before a request can name it. Expected values build on the state left by earlier steps
 * of the same test, so the order of steps matters.
 */
#include <gtest/gtest.h>

#include "data/MonsterLogic.h"
#include "data/MonsterRequestRules.h"
#include "data/PlayerLogic.h"
#include "data/RulesFixture.h"
#include "frame/Debug.h"
#include "support/LogCapture.h"

namespace {

class MonsterChangeRulesTest : public RulesFixture {
protected:
    void SetUp() override {
        // GoogleTest runs just the most derived SetUp, so the base one has to be called by hand,
        // and before the player is filled in.
        RulesFixture::SetUp();
        m_Player.userID = 5;
        // Several expectations start from this amount, for example 100000 + 300 after a release.
        m_Player.gm = 100000;
    }
    // The returned pointer and the player's list share one object, so a test sees what a request
    // did to the monster without looking it up again. Make alone builds a monster the player does
    // not own.
    std::shared_ptr<PlayerMonsterInfo> Own(int playerMonsterID, int monsterID, int level = 1) {
        auto monster = Make(playerMonsterID, monsterID, level);
        m_Player.monsterList.push_back(monster);
        return monster;
    }
    PlayerInfo m_Player;
};

TEST_F(MonsterChangeRulesTest, CompositionExperienceAndPrice) {
    auto base = Own(1, 1, 20);
    // Level 10 feeds: 25 each, 37 (37.5) of the base's own category.
    EXPECT_EQ(MonsterLogic::CalcMonsterCompositionExp(*base, {Make(2, 3, 10)}), 25);
    // 25 x 1.5 = 37.5, cut to 37.
    EXPECT_EQ(MonsterLogic::CalcMonsterCompositionExp(*base, {Make(2, 2, 10)}), 37);
    // Three feeds of 2.5 each: every feed is truncated on its own.
    EXPECT_EQ(MonsterLogic::CalcMonsterCompositionExp(*base, {Make(2, 3, 1), Make(3, 3, 1), Make(4, 3, 1)}),
              6);
    EXPECT_EQ(MonsterLogic::CalcMonsterCompositionExp(*base, {}), 0);
    // Price factor 1.5 x 100 x level 20 x feeds; empty slots do not count.
    RecordList<PlayerMonsterInfo> slots = {Make(2, 3), nullptr, Make(3, 3), nullptr, nullptr};
    // Two of the five slots are filled: 1.5 x 100 x 20 x 2 = 6000. Counting the null slots as well
    // would give 15000.
    EXPECT_EQ(MonsterLogic::CalcMonsterCompositionPrice(*base, *NormalRarity(), slots), 6000);
    EXPECT_EQ(MonsterLogic::CalcMonsterCompositionPrice(*base, *NormalRarity(), {}), 0);
    EXPECT_FLOAT_EQ(MonsterLogic::GetMonsterCompositionExpRate(eMonsterCompositionResultType::GodSuccess),
                    2.0f);
}

TEST_F(MonsterChangeRulesTest, LimitOverFromCopiesAndCompositionSkills) {
    MonsterDataManager* m = MonsterDataManager::Instance();
    PassiveSkillMasterInfo limitOver;
    limitOver.passiveSkillID = 60;
    limitOver.situationType = ePassiveSkillSituationType::MonsterComposition;
    PassiveSkillEffectMasterInfo effect;
    effect.passiveSkillEffectID = 1;
    effect.passiveSkillID = 60;
    // The effect type is stored as a plain int, so the enum value of this situation has to be
    // cast.
    effect.effectType = static_cast<int>(eMonsterCompositionPassiveSkillEffectType::LimitOver);
    // The setters replace whole lists, so skill 60 and its one effect are the complete passive
    // skill data for the rest of this test. The effect is tied to the skill by passiveSkillID.
    m->SetPassiveSkillMasterInfoList(MakeList({limitOver}));
    m->SetPassiveSkillEffectMasterInfoList(MakeList({effect}));

    auto base = Own(1, 4);  // Rare
    auto copy = Make(2, 4);
    auto lowerWithSkill = Make(3, 1);  // Normal, below the base
    lowerWithSkill->passiveSkillIDList[0] = 60;
    auto equalWithSkill = Make(4, 4);
    equalWithSkill->passiveSkillIDList[0] = 60;
    // One point for being the same monster as the base.
    EXPECT_EQ(MonsterLogic::CalcMonsterCompositionLimitOverCount(*base, {copy}), 1);
    // The skill counts for nothing here because the feed's rarity is below the base's.
    EXPECT_EQ(MonsterLogic::CalcMonsterCompositionLimitOverCount(*base, {lowerWithSkill}), 0);
    // The two sources add up: one point as a copy, one from the skill.
    EXPECT_EQ(MonsterLogic::CalcMonsterCompositionLimitOverCount(*base, {equalWithSkill}), 2);
}

TEST_F(MonsterChangeRulesTest, CompositionResultCapsLimitOverAndRemovesTheFeeds) {
    auto base = Own(1, 1, 1);
    // With two copies as feeds the sum would be 3 + 2 = 5, one above the cap of four checked
    // below.
    base->limitOverCount = 3;
    Own(2, 1, 10);
    Own(3, 1, 10);
    m_Player.arenaPartyList.push_back(
        std::make_shared<PlayerArenaPartyInfo>(PlayerArenaPartyInfo{0, 5, {1, 2, 3, 0, 0}}));
    const int gold = m_Player.gm;
    // The 0 between the ids is an empty slot: it adds neither experience nor price, and the
    // request still succeeds.
    ASSERT_TRUE(
        monster_request::ComposeMonster(m_Player, 1, {2, 0, 3}, eMonsterCompositionResultType::GodSuccess));
    EXPECT_EQ(base->limitOverCount, 4);
    // 37 + 37 at double rate from level 1: 148 = 4 + 9 + 16 + 25 + 36 + 49 (levels 1 to 6) + 9.
    EXPECT_EQ(base->level, 7);
    EXPECT_EQ(base->exp, 9);
    EXPECT_EQ(m_Player.monsterList.size(), 1u);
    // Used feeds leave a 0 in their party slot. The remaining members are not moved up.
    EXPECT_EQ(m_Player.arenaPartyList[0]->playerMonsterIDList, (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(m_Player.gm, gold - 300);  // priced at level 1: 1.5 x 100 x 1 x 2

    // At four already it stays at four and still gains experience.
    Own(4, 1, 10);
    ASSERT_TRUE(monster_request::ComposeMonster(m_Player, 1, {4}, eMonsterCompositionResultType::Success));
    EXPECT_EQ(base->limitOverCount, 4);
    // One level 10 copy at the single rate of Success gives 37, added to the 9 left over: 46.
    EXPECT_EQ(base->exp, 46);  // level 7 needs 64
    EXPECT_EQ(base->level, 7);
}

TEST_F(MonsterChangeRulesTest, EvolutionChecksBonusSkillsAndSettlement) {
    auto monster = Own(1, 1, 30);
    EXPECT_TRUE(PlayerLogic::IsPlayerMonsterEvolutionEnabled(*monster, *Mast(1)));
    monster->level = 29;
    monster->limitOverCount = 2;  // raised maximum 40; the master's 30 decides
    EXPECT_FALSE(PlayerLogic::IsPlayerMonsterEvolutionEnabled(*monster, *Mast(1)));
    monster->level = 30;
    EXPECT_TRUE(PlayerLogic::IsPlayerMonsterEvolutionEnabled(*monster, *Mast(1)));

    monster->limitOverCount = 3;
    // 1000 for each limit-over step, which is why the evolution at count 2 further down pays 2000.
    EXPECT_EQ(MonsterLogic::CalcMonsterEvolveBonusGold(*monster), 3000);
    EXPECT_EQ(MonsterLogic::CalcMonsterEvolveBonusRing(*monster), 0);
    monster->limitOverCount = 2;

    auto materials = MonsterLogic::GetMonsterEvolutionMaterialMasterInfoList(1);
    auto evolution = MonsterLogic::GetMonsterEvolutionMasterInfo(1);
    // The player has gold enough at this point, so the missing item 700 is what makes this false.
    EXPECT_FALSE(PlayerLogic::IsPlayerHaveMonsterEvolutionMaterial(m_Player, *evolution, materials));
    m_Player.AddItem(700, 3);
    EXPECT_TRUE(PlayerLogic::IsPlayerHaveMonsterEvolutionMaterial(m_Player, *evolution, materials));
    // With an empty material list there is no item to look for, and the remaining condition is
    // met.
    EXPECT_TRUE(PlayerLogic::IsPlayerHaveMonsterEvolutionMaterial(m_Player, *evolution, {}));

    monster->activeSkillIDList = {11, 12, 0, 0, 0, 0};
    monster->activeSkillLevelList = {5, 3, 1, 1, 1, 1};
    m_Player.arenaPartyList.push_back(
        std::make_shared<PlayerArenaPartyInfo>(PlayerArenaPartyInfo{0, 5, {1, 0, 0, 0, 0}}));
    m_Player.gm = 10000;
    // The first list gives the active skills in their new slots. Levels follow the skill id, not
    // the slot: 12 brings its 3 and 11 its 5, while 40 is new and starts at 1.
    ASSERT_TRUE(monster_request::EvolveMonster(m_Player, 1, 1, {12, 40, 11, 0, 0, 0}, {0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(monster->monsterID, 4);
    EXPECT_EQ(monster->level, 1);
    EXPECT_EQ(monster->limitOverCount, 0);
    EXPECT_EQ(monster->activeSkillLevelList, (std::vector<int>{3, 1, 5, 1, 1, 1}));
    // The master record reached through the monster has to follow the changed id, or later rules
    // would still work with monster 1.
    EXPECT_EQ(monster->monsterMaster()->monsterID, 4);
    EXPECT_EQ(m_Player.gm, 10000 - 5000 + 2000);
    // Three were added and the evolution used two.
    EXPECT_EQ(PlayerLogic::GetObjectNum(m_Player, eObjectType::Item, 700), 1);
    // The monster is still owned, yet evolving takes it out of the arena party.
    EXPECT_EQ(m_Player.arenaPartyList[0]->playerMonsterIDList[0], 0);
}

TEST_F(MonsterChangeRulesTest, EvolutionSettlesGoldInOneStep) {
    m_Player.gm = 1000;
    // Cost and bonus are summed before the floor at zero: 1000 - 5000 + 2000 = -2000, so 0.
    // Flooring after the cost and then adding the bonus would leave 2000.
    PlayerLogic::UpdatePlayerInfoWithMonsterEvolutionInfo(m_Player, 5000, 2000, 0, {});
    EXPECT_EQ(m_Player.gm, 0);
}

TEST_F(MonsterChangeRulesTest, BranchesOfEventMonstersOpenWhenTheEventEnds) {
    EventMasterInfo event;
    event.eventID = 9;
    event.enabled = true;
    event.startTime = engine::DateTime(2026, 6, 1);
    event.endTime = engine::DateTime(2026, 6, 20);
    EventDataManager::Instance()->SetEventMasterInfoList(MakeList({event}));
    // Ties monster 4, the result of evolving monster 1, to event 9.
    EventDataManager::Instance()->SetEventLimitedMonsterMasterInfoList(
        MakeList({EventLimitedMonsterMasterInfo{1, 9, 4}}));
    EXPECT_TRUE(MonsterLogic::GetMonsterEvolutionMasterInfoListWithBeforeMonsterID(1).empty());
    // Exactly the end time, which already counts as after the event.
    m_Now = engine::DateTime(2026, 6, 20);
    EXPECT_EQ(MonsterLogic::GetMonsterEvolutionMasterInfoListWithBeforeMonsterID(1).size(), 1u);
}

TEST_F(MonsterChangeRulesTest, ReleasePaysPerRarityRow) {
    Own(1, 1, 30);
    Own(2, 2, 1);
    Own(3, 3, 5);
    // Id 77 is not owned. It is passed over and does not make the request fail.
    ASSERT_TRUE(monster_request::LeaveMonster(m_Player, {1, 2, 3, 77}));
    EXPECT_TRUE(m_Player.monsterList.empty());
    EXPECT_EQ(m_Player.gm, 100000 + 300);
    EXPECT_EQ(m_Player.ring, 6);
}

TEST_F(MonsterChangeRulesTest, FeedPreference) {
    auto wolf = Make(1, 1);
    wolf->favoriteFeedVarietyID = 7;
    auto bird = Make(2, 3);
    bird->favoriteFeedVarietyID = 7;
    EXPECT_EQ(PlayerLogic::CalcPlayerMonsterFeedPreference(*wolf, 100), eMonsterFeedPreference::Favorite);
    EXPECT_EQ(PlayerLogic::CalcPlayerMonsterFeedPreference(*wolf, 101), eMonsterFeedPreference::Like);
    // Both monsters have the same favorite variety, but for this one the dislike wins over the
    // favorite.
    EXPECT_EQ(PlayerLogic::CalcPlayerMonsterFeedPreference(*bird, 100), eMonsterFeedPreference::Hate);
    EXPECT_EQ(PlayerLogic::CalcPlayerMonsterFeedPreference(*wolf, 300), eMonsterFeedPreference::Neutral);
    EXPECT_EQ(PlayerLogic::CalcPlayerMonsterFeedPreference(*wolf, 12345), eMonsterFeedPreference::Neutral);
}

TEST_F(MonsterChangeRulesTest, SkillFeedsTeachOrRaiseUpToTen) {
    auto monster = Own(1, 1);
    m_Player.AddItem(300, 20);
    ASSERT_TRUE(monster_request::FeedActiveSkillMonster(m_Player, 1, 300, 2));
    EXPECT_EQ(monster->activeSkillIDList[2], 41);
    EXPECT_EQ(monster->activeSkillLevelList[2], 1);
    // Nine of these raise the level from 1 to 10. The last three find it at the maximum, and the
    // return value is left unchecked.
    for (int i = 0; i < 12; ++i) monster_request::FeedActiveSkillMonster(m_Player, 1, 300, 2);
    EXPECT_EQ(monster->activeSkillLevelList[2], 10);
    // 20 - 1 - 12 = 7: feeds given at the maximum level are used up too.
    EXPECT_EQ(PlayerLogic::GetObjectNum(m_Player, eObjectType::Item, 300), 7);
    // Another skill in the slot replaces it at level 1.
    monster->activeSkillLevelList[0] = 6;
    ASSERT_TRUE(monster_request::FeedActiveSkillMonster(m_Player, 1, 300, 0));
    EXPECT_EQ(monster->activeSkillIDList[0], 41);
    EXPECT_EQ(monster->activeSkillLevelList[0], 1);

    m_Player.AddItem(301, 1);
    ASSERT_TRUE(monster_request::FeedPassiveSkillMonster(m_Player, 1, 301, 5));
    EXPECT_EQ(monster->passiveSkillIDList[5], 51);
}

TEST_F(MonsterChangeRulesTest, AFeedOfTheWrongKindLogsChangesNothingAndKeepsTheItem) {
    auto monster = Own(1, 1);
    m_Player.AddItem(301, 1);
    m_Player.AddItem(500, 1);
    const auto skills = monster->activeSkillIDList;
    // Has to exist before the refused requests, since their messages are looked up in it
    // afterwards.
    LogCapture logs;
    EXPECT_FALSE(monster_request::FeedActiveSkillMonster(m_Player, 1, 301, 0));
    EXPECT_FALSE(monster_request::FeedPersonalityMonster(m_Player, 1, 500));
    EXPECT_FALSE(monster_request::FeedStatusMonster(m_Player, 1, 301, 1));
    EXPECT_EQ(monster->activeSkillIDList, skills);
    EXPECT_EQ(PlayerLogic::GetObjectNum(m_Player, eObjectType::Item, 301), 1);
    EXPECT_EQ(PlayerLogic::GetObjectNum(m_Player, eObjectType::Item, 500), 1);
    // The messages are expected just when debug output is on. The refusals themselves are checked
    // either way.
    if (Debug::IsEnable()) {
        EXPECT_TRUE(logs.Contains("FeedEffect : Add Active Skill Error."));
        EXPECT_TRUE(logs.Contains("FeedEffect : Change Personality Error."));
        EXPECT_TRUE(logs.Contains("FeedEffect : Status Up Error."));
    }
    // A slot outside the six is refused the same way.
    EXPECT_FALSE(PlayerLogic::UpdatePlayerMonsterInfoWithFeedEffectPassiveSkill(*monster, 301, 6));
}

TEST_F(MonsterChangeRulesTest, StatusFeedsUpToTheirLimitAndTheOblivionFeed) {
    auto monster = Own(1, 1);
    m_Player.AddItem(500, 100);
    ASSERT_TRUE(monster_request::FeedStatusMonster(m_Player, 1, 500, 5));
    // Each feed adds 2 here and 1 to the two values below.
    EXPECT_EQ(monster->feedEffectAtk, 10);
    EXPECT_EQ(monster->feedEffectMaxHP, 5);
    EXPECT_EQ(monster->feedEffectGut, 5);
    EXPECT_EQ(monster->feedEffectStatusAddCount, 5);
    EXPECT_EQ(monster->atk, 112);  // 101 + ceil(10.1)
    EXPECT_EQ(PlayerLogic::GetObjectNum(m_Player, eObjectType::Item, 500), 95);

    // The limit is checked against the count before the batch. At 49 a batch of five is still
    // taken whole and ends at 54; at 54 even a single feed is refused.
    monster->feedEffectStatusAddCount = 49;
    ASSERT_TRUE(monster_request::FeedStatusMonster(m_Player, 1, 500, 5));
    EXPECT_EQ(monster->feedEffectStatusAddCount, 54);
    const int atk = monster->feedEffectAtk;
    EXPECT_FALSE(monster_request::FeedStatusMonster(m_Player, 1, 500, 1));
    EXPECT_EQ(monster->feedEffectAtk, atk);
    EXPECT_EQ(PlayerLogic::GetObjectNum(m_Player, eObjectType::Item, 500), 90);  // the refused one is kept

    m_Player.AddItem(599999, 1);
    // This feed is accepted although the count is past the limit, and it clears the count along
    // with the bonuses.
    ASSERT_TRUE(monster_request::FeedStatusMonster(m_Player, 1, 599999, 1));
    EXPECT_EQ(monster->feedEffectAtk, 0);
    EXPECT_EQ(monster->feedEffectMaxHP, 0);
    EXPECT_EQ(monster->feedEffectStatusAddCount, 0);
    EXPECT_EQ(monster->atk, 101);
}

TEST_F(MonsterChangeRulesTest, PersonalityLockAndRearrangement) {
    auto monster = Own(1, 1);
    m_Player.AddItem(600, 1);
    ASSERT_TRUE(monster_request::FeedPersonalityMonster(m_Player, 1, 600));
    EXPECT_EQ(monster->personalityID, 9);
    ASSERT_TRUE(monster_request::ToggleMonsterLock(m_Player, 1));
    ASSERT_TRUE(monster_request::ToggleMonsterLock(m_Player, 1));
    EXPECT_FALSE(monster->isFavorite);
    // No monster 99 is owned, so there is nothing to toggle.
    EXPECT_FALSE(monster_request::ToggleMonsterLock(m_Player, 99));

    monster->activeSkillIDList = {11, 12, 13, 14, 15, 16};
    monster->activeSkillLevelList = {1, 2, 3, 4, 5, 6};
    // Each entry names the old slot that moves into this position, and -1 empties it. Old slot 2
    // (skill 13, level 3) comes first; skills 14 to 16 are dropped, leaving id 0 at level 1.
    ASSERT_TRUE(monster_request::RearrangeMonsterActiveSkill(m_Player, 1, {2, 0, 1, -1, -1, -1}));
    EXPECT_EQ(monster->activeSkillIDList, (std::vector<int>{13, 11, 12, 0, 0, 0}));
    EXPECT_EQ(monster->activeSkillLevelList, (std::vector<int>{3, 1, 2, 1, 1, 1}));
}

}  // namespace
