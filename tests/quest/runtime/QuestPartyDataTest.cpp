/*
 * Checks what a quest derives from the party: an encounter bonus, a table of movement costs, and
 * the leader's move power and category. The fixture fills the monster master data with six small
 * passive skills, and each case hands some of them to a leader, another member and a supporter
 * before building the party data. The expected numbers show which skills count, from whom, in
 * which motif, and how several of them combine. The skill tables must be in place before the party
 * data is created, because the monsters carry only skill ids.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/MonsterDataManager.h"
#include "data/PassiveSkillMasterInfo.h"
#include "quest/runtime/QuestObjectFixture.h"
#include "quest/runtime/QuestPartyData.h"

namespace {

// The values serve as passiveSkillID in the master lists and as entries of a monster's skill list,
// so they must stay distinct.
enum Skill {
    kSelfBonus10 = 1,     // Self: encounter bonus 10
    kAllBonus5 = 2,       // AllMember: encounter bonus 5
    kAllCheapRoad = 3,    // AllMember: terrain 0 at 4
    kSelfCheapRoad8 = 4,  // Self: terrain 0 at 8
    kIceOnly = 5,         // AllMember, motif Ice: bonus 100
    kBattle = 6,          // a battle skill: never counts in quests
};

// Replaces the skill tables in the shared MonsterDataManager before each test, on top of what the
// base fixture sets up.
class QuestPartyDataTest : public QuestObjectTest {
protected:
    void SetUp() override {
        QuestObjectTest::SetUp();
        auto* m = MonsterDataManager::Instance();
        auto skills = std::make_shared<std::vector<std::shared_ptr<PassiveSkillMasterInfo>>>();
        auto effects = std::make_shared<std::vector<std::shared_ptr<PassiveSkillEffectMasterInfo>>>();
        // Registers one skill with exactly one effect. The meaning of p0 and p1 depends on
        // effectType: for 0, p0 is the encounter bonus; for 1, p0 is the terrain and p1 its cost.
        auto skill = [&](int id, ePassiveSkillTargetType target, int effectType, int p0, int p1,
                         int condition = 0, int motif = 0,
                         ePassiveSkillSituationType situation = ePassiveSkillSituationType::Quest) {
            auto s = std::make_shared<PassiveSkillMasterInfo>();
            s->passiveSkillID = id;
            s->targetType = target;
            s->situationType = situation;
            s->condition = condition;
            s->conditionParam_0 = motif;
            skills->push_back(s);
            auto e = std::make_shared<PassiveSkillEffectMasterInfo>();
            e->passiveSkillEffectID = id * 10;
            e->passiveSkillID = id;
            e->effectType = effectType;
            e->effectParam_0 = p0;
            e->effectParam_1 = p1;
            effects->push_back(e);
        };
        using T = ePassiveSkillTargetType;
        skill(kSelfBonus10, T::Self, 0, 10, 0);
        skill(kAllBonus5, T::AllMember, 0, 5, 0);
        skill(kAllCheapRoad, T::AllMember, 1, 0, 4);
        skill(kSelfCheapRoad8, T::Self, 1, 0, 8);
        // The fifth number, 1, turns on the condition that compares the quest's motif with the
        // last argument; the other skills leave it at 0 and apply everywhere.
        skill(kIceOnly, T::AllMember, 0, 100, 0, 1, static_cast<int>(eQuestMotifID::Ice));
        // Has the same effect type as the bonus skills, so only its situation keeps the 50 out of
        // the sum.
        skill(kBattle, T::AllMember, 0, 50, 0, 0, 0, ePassiveSkillSituationType::BattleStart);
        m->SetPassiveSkillMasterInfoList(skills);
        m->SetPassiveSkillEffectMasterInfoList(effects);
        // With no growth rows, the cases can expect the effect parameters exactly as written
        // above.
        m->SetPassiveSkillGrowthMasterInfoList(nullptr);
    }
    std::shared_ptr<PlayerMonsterInfo> Monster(std::vector<int> skills, int movePower = 30,
                                               eMonsterCategory category = eMonsterCategory::Bird) {
        auto master = std::make_shared<MonsterMasterInfo>();
        master->monsterID = 1;
        master->movePower = movePower;
        // The same cost table that the end of the test reads again, where terrain 0 costs 15.
        master->moveCostID = 1;
        master->monsterCategory = category;
        auto mon = std::make_shared<PlayerMonsterInfo>();
        mon->monsterMaster(master);
        mon->passiveSkillIDList = skills;
        // Levels run parallel to the ids, so each skill needs its own entry.
        mon->passiveSkillLevelList = std::vector<int>(skills.size(), 1);
        return mon;
    }
};

}  // namespace

TEST_F(QuestPartyDataTest, QuestSkillsOfThePartyAndTheSupporter) {
    struct Case {
        const char* what;
        std::vector<int> leader, member, supporter;
        eQuestMotifID motif;
        int bonus;
        int road;  // cost of terrain 0
    };
    // Bonuses add up while costs take the minimum. In "the lowest cost wins" the leader's own
    // skill offers 8, the member's skill for all offers 4 and the supporter's Self skill is
    // ignored, so 15 drops to 4. In the add-up case three bonuses of 5 give 15.
    const std::vector<Case> cases = {
        {"none", {}, {}, {}, eQuestMotifID::Grass, 0, 15},
        {"self skills count on the leader",
         {kSelfBonus10, kSelfCheapRoad8},
         {},
         {},
         eQuestMotifID::Grass,
         10,
         8},
        {"self skills of others do not",
         {},
         {kSelfBonus10, kSelfCheapRoad8},
         {kSelfBonus10},
         eQuestMotifID::Grass,
         0,
         15},
        {"all-member skills of everyone add up",
         {kAllBonus5},
         {kAllBonus5},
         {kAllBonus5},
         eQuestMotifID::Grass,
         15,
         15},
        {"the lowest cost wins",
         {kSelfCheapRoad8},
         {kAllCheapRoad},
         {kSelfCheapRoad8},
         eQuestMotifID::Grass,
         0,
         4},
        {"motif skill in its motif", {}, {kIceOnly}, {}, eQuestMotifID::Ice, 100, 15},
        {"motif skill elsewhere", {}, {kIceOnly}, {}, eQuestMotifID::Cave, 0, 15},
        {"battle skills never", {kBattle}, {kBattle}, {}, eQuestMotifID::Grass, 0, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuestPartyData::PartyList party{};
        // Slot 0 is the leader. Its 45 and Dragon differ from the member's defaults of 30 and
        // Bird, so values taken from the wrong monster would show. Slot 1 stays empty, so a gap in
        // the party must be accepted.
        party[0] = Monster(c.leader, 45, eMonsterCategory::Dragon);
        party[2] = Monster(c.member);
        // Cases without supporter skills pass null, which covers a quest with no supporter.
        auto supporter = c.supporter.empty() ? nullptr : Monster(c.supporter);
        auto data = QuestPartyData::Create(party, supporter, c.motif);
        ASSERT_TRUE(data) << data.Error();
        EXPECT_EQ(data->encounterRateBonus(), c.bonus);
        EXPECT_EQ(data->moveCostData()->GetMoveCost(0), c.road);
        EXPECT_EQ(data->leaderMovePower(), 45);
        EXPECT_EQ(data->leaderMonsterCategory(), eMonsterCategory::Dragon);
    }
    // The party's table is its own: the master's costs stay.
    EXPECT_EQ((*QuestMoveCostData::Create(1))->GetMoveCost(0), 15);
    // With no monster in any slot there is no leader to read, and Create answers with an error
    // instead of data.
    QuestPartyData::PartyList empty{};
    EXPECT_FALSE(QuestPartyData::Create(empty, nullptr, eQuestMotifID::Grass));
}
