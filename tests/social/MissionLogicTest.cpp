/*
 * Checks the mission rules on hand-made masters and player records: which targets are open, which
 * mission each one offers, how the lists are sorted and how the guide texts are put together.
 * Masters go into shared data managers, while progress and reward records go into the fixture's
 * player. The home view is computed from both by Init and keeps that result until the next Init,
 * so a test sets its data first, builds the view, and builds it again after a change.
 */
#include "social/MissionLogic.h"

#include <gtest/gtest.h>

#include "data/ItemLogic.h"
#include "data/MonsterLogic.h"
#include "data/MonsterRequestRules.h"
#include "data/RulesFixture.h"
#include "events/ArenaDataManager.h"
#include "events/RaidBossDataManager.h"
#include "quest/runtime/QuestLogic.h"
#include "social/HomeMissionData.h"
#include "support/MakeList.h"

namespace {

using engine::DateTime;

// Copies each row into its own shared object, so changing the source rows afterwards does not
// alter the list that was handed over.
template <class T>
MasterList<T> ListOf(const std::vector<T>& rows) {
    auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
    for (const T& row : rows) list->push_back(std::make_shared<T>(row));
    return list;
}

// The window is filled in for each target but matters only when limited is true; such a target is
// listed only while the current time lies inside it.
MissionTargetMasterInfo Target(int id, bool daily = false, bool limited = false) {
    MissionTargetMasterInfo t;
    t.missionTargetID = id;
    t.enabled = true;
    t.isDailyMission = daily;
    t.isLimitedTimeMission = limited;
    t.startTime = DateTime(2026, 6, 1);
    t.endTime = DateTime(2026, 7, 1);
    t.targetRange = eMissionTargetRange::Any;
    t.targetValue = eMissionTargetValue::BattleWinCount;
    return t;
}

// The threshold is compared with the progress of the target, so missions on the same target share
// one progress value.
MissionMasterInfo Mission(int id, int target, int threshold) {
    MissionMasterInfo m;
    m.missionID = id;
    m.missionTargetID = target;
    m.targetParam = threshold;
    m.rewardType = eObjectType::GM;
    m.rewardNum = 100;
    return m;
}

class MissionLogicTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        m_Player.userID = 5;
    }
    // Sets all three lists on each call; leaving out the unlocks installs an empty list, so no
    // lock from earlier data applies.
    void Masters(std::vector<MissionTargetMasterInfo> targets, std::vector<MissionMasterInfo> missions,
                 std::vector<MissionUnlockConditionMasterInfo> unlocks = {}) {
        auto* data = MissionDataManager::Instance();
        data->SetMissionTargetMasterInfoList(ListOf(targets));
        data->SetMissionMasterInfoList(ListOf(missions));
        data->SetMissionUnlockConditionMasterInfoList(ListOf(unlocks));
    }
    // Sets the value and does not add to it: a second call for the same target overwrites the
    // progress.
    void Progress(int target, int progress) {
        auto info = MissionLogic::CreatePlayerMissionProgressInfo(m_Player.userID, target);
        info->progress = progress;
        MissionLogic::SetPlayerMissionTargetInfo(m_Player, info);
    }
    void Rewarded(int missionID) {
        auto info = MissionLogic::CreatePlayerMissionInfo(m_Player.userID, missionID);
        info->isRewardReceived = true;
        MissionLogic::SetPlayerMissionInfo(m_Player, info);
    }
    // The challenging list as (target id, mission id) pairs.
    std::vector<std::pair<int, int>> Challenging() {
        // Rebuilds first, so later checks on m_View in the same test see the data as it was at
        // this call.
        m_View.Init(m_Player);
        std::vector<std::pair<int, int>> out;
        for (const auto& e : *m_View.challengingMissionDataList())
            out.emplace_back(e.targetMast()->missionTargetID, e.missionMast()->missionID);
        return out;
    }
    PlayerInfo m_Player;
    HomeMissionData m_View;
};

TEST_F(MissionLogicTest, ATargetIsOpenInItsHalfOpenWindowOnlyWhenLimited) {
    MissionTargetMasterInfo limited = Target(1, false, true);
    struct Case {
        DateTime now;
        bool open;
    };
    // The start tick is open and the tick before it is closed; the last tick before the end is
    // open and the end itself is closed.
    for (const Case& c : {Case{limited.startTime, true}, Case{DateTime(limited.startTime.Ticks() - 1), false},
                          Case{DateTime(limited.endTime.Ticks() - 1), true}, Case{limited.endTime, false}})
        EXPECT_EQ(MissionLogic::IsMissionOpen(limited, c.now), c.open) << c.now.Ticks();
    MissionTargetMasterInfo always = Target(2);
    // An empty window in the past would close a limited target, but this one is not limited and
    // stays open.
    always.startTime = always.endTime = DateTime(2020, 1, 1);
    EXPECT_TRUE(MissionLogic::IsMissionOpen(always, m_Now));

    MissionTargetMasterInfo disabled = Target(3);
    disabled.enabled = false;
    MissionTargetMasterInfo over = Target(4, false, true);
    // The end is exclusive, so a target that ends exactly now is already closed.
    over.endTime = m_Now;
    Masters({always, disabled, over, Target(5)}, {});
    // Of the four targets, 3 is disabled and 4 has ended; 2 and 5 remain in master order.
    auto open = MissionLogic::GetOpenMissionTargetMasterInfoList(m_Now);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0]->missionTargetID, 2);
    EXPECT_EQ(open[1]->missionTargetID, 5);
}

TEST_F(MissionLogicTest, EachOpenTargetOffersItsSmallestUnrewardedUnlockedThreshold) {
    // Target 1: 10 and 20 are rewarded and 30 ties with 31 (the first stays); target 2 has no
    // record; target 3's only mission is rewarded; target 4's mission is locked behind mission 99.
    Masters({Target(1), Target(2), Target(3), Target(4)},
            {Mission(10, 1, 5), Mission(11, 1, 8), Mission(12, 1, 12), Mission(13, 1, 12), Mission(20, 2, 3),
             Mission(30, 3, 1), Mission(40, 4, 1)},
            {MissionUnlockConditionMasterInfo{1, 40, eMissionUnlockCondition::ClearMission, 99}});
    Rewarded(10);
    Rewarded(11);
    Rewarded(30);
    Progress(1, 12);
    const size_t records = m_Player.missionProgressInfoList.size();
    // Target 1 has 10 and 11 rewarded, which leaves 12 and 13 with threshold 12, and the earlier
    // row wins. Target 2 offers 20. Targets 3 and 4 have nothing to offer and give no entry.
    EXPECT_EQ(Challenging(), (std::vector<std::pair<int, int>>{{1, 12}, {2, 20}}));
    EXPECT_EQ(m_Player.missionProgressInfoList.size(), records);  // target 2 stands in at 0, not added
    EXPECT_EQ((*m_View.challengingMissionDataList())[1].progress(), 0);
    // The rewarded missions 10, 11 and 30, with 30 last.
    ASSERT_EQ(m_View.achievedMissionDataList()->size(), 3u);
    EXPECT_EQ((*m_View.achievedMissionDataList())[2].missionMast()->missionID, 30);
    // Mission 12 has progress 12 of 12 and counts; mission 20 has 0 of 3 and does not.
    EXPECT_EQ(m_View.achievableMissionCount(), 1);  // progress equal to the threshold counts

    // Once 12 is rewarded, 13 (same threshold) is complete at once.
    Rewarded(12);
    // The progress of 12 belongs to the target and is not used up by the reward for mission 12, so
    // it completes mission 13 too.
    EXPECT_EQ(Challenging()[0], std::make_pair(1, 13));
    EXPECT_EQ(m_View.achievableMissionCount(), 1);
    // A rewarded mission that is locked again is in neither list.
    MissionDataManager::Instance()->SetMissionUnlockConditionMasterInfoList(
        MakeList({MissionUnlockConditionMasterInfo{1, 30, eMissionUnlockCondition::ClearMission, 99}}));
    // Four missions are rewarded by now, and the new lock on 30 takes one away.
    m_View.Init(m_Player);
    EXPECT_EQ(m_View.achievedMissionDataList()->size(), 3u);  // 10, 11, 12
}

// The priority is a sum: 1000 for complete, 100 for daily and 10 for limited. Higher sums come
// first, and equal sums are ordered by ascending target id.
TEST_F(MissionLogicTest, ChallengingEntriesSortByPriorityThenTarget) {
    // The targets are given out of order, so the expected result cannot come from master order
    // alone.
    Masters({Target(7), Target(3), Target(9, true), Target(2, false, true), Target(5, true, true),
             Target(8, true)},
            {Mission(70, 7, 1), Mission(30, 3, 1), Mission(90, 9, 1), Mission(20, 2, 1), Mission(50, 5, 1),
             Mission(80, 8, 1)});
    Progress(9, 1);  // complete daily: 1100
    Progress(5, 1);  // complete daily limited: 1110
    Progress(2, 1);  // complete limited: 1010
    // Complete limited target 2 (1010) comes before incomplete daily target 8 (100), since
    // completion outweighs the other two parts together. Targets 3 and 7 both have 0 and fall back
    // to their ids.
    EXPECT_EQ(Challenging(),
              (std::vector<std::pair<int, int>>{{5, 50}, {9, 90}, {2, 20}, {8, 80}, {3, 30}, {7, 70}}));
    std::vector<int> priorities;
    for (const auto& e : *m_View.challengingMissionDataList())
        priorities.push_back(HomeMissionData::CalcChallengingMissionDataPriority(e));
    EXPECT_EQ(priorities, (std::vector<int>{1110, 1100, 1010, 100, 0, 0}));
    EXPECT_EQ(m_View.achievableMissionCount(), 3);
    EXPECT_EQ(HomeMissionData().achievableMissionCount(), 0);  // before the first build
}

TEST_F(MissionLogicTest, ProgressUpdatesReplaceValuesAndKeepTheListSorted) {
    Progress(4, 2);
    Progress(9, 1);
    // An empty update must leave both records in place.
    monster_request::ApplyMissionProgress(m_Player, std::vector<MissionProgressData>{});
    // Target 9 goes from 1 to 6, target 1 is new and moves to the front, and target 4 drops from 2
    // to 1: the sent value is taken even when it is lower.
    monster_request::ApplyMissionProgress(m_Player, std::vector<MissionProgressData>{{9, 6}, {1, 3}, {4, 1}});
    std::vector<std::pair<int, int>> records;
    for (const auto& r : m_Player.missionProgressInfoList)
        records.emplace_back(r->missionTargetID, r->progress);
    EXPECT_EQ(records, (std::vector<std::pair<int, int>>{{1, 3}, {4, 1}, {9, 6}}));

    // Added in descending order, so the check that 3 comes first proves the sorting.
    Rewarded(8);
    Rewarded(3);
    // A newly created record is not rewarded, so setting it turns the flag of mission 8 from true
    // back to false without adding a third record.
    auto again = MissionLogic::CreatePlayerMissionInfo(5, 8);
    MissionLogic::SetPlayerMissionInfo(m_Player, again);  // copies the flag into the listed record
    ASSERT_EQ(m_Player.missionInfoList.size(), 2u);
    EXPECT_EQ(m_Player.missionInfoList[0]->missionID, 3);
    EXPECT_FALSE(MissionLogic::GetPlayerMissionInfo(m_Player, 8)->isRewardReceived);
}

// The value guide is looked up by target value and limitation together. {0} takes the mission's
// threshold and {1} the target's limitationParam; a template without {1} ignores the parameter.
// The target's range is Any, which adds no text in front.
TEST_F(MissionLogicTest, GuideTextJoinsRangeAndValueTexts) {
    auto* data = MissionDataManager::Instance();
    data->SetMissionTargetValueGuideMasterInfoList(MakeList(
        {MissionTargetValueGuideMasterInfo{eMissionTargetValue::BattleWinCount, 1, "Lv{1}以上で{0}回勝利"},
         MissionTargetValueGuideMasterInfo{eMissionTargetValue::BattleWinCount, 2, "バトルに{0}回勝利"}}));
    MissionTargetMasterInfo target = Target(1);
    target.limitation = 1;
    target.limitationParam = 20;
    EXPECT_EQ(MissionLogic::CreateMissionGuideText(target, Mission(1, 1, 5)), "Lv20以上で5回勝利");
    target.limitation = 2;
    EXPECT_EQ(MissionLogic::CreateMissionGuideText(target, Mission(1, 1, 5)), "バトルに5回勝利");
    target.limitation = 3;  // no value guide: empty
    EXPECT_EQ(MissionLogic::CreateMissionGuideText(target, Mission(1, 1, 5)), "");
}

// The range names the quest, the arena event, or the raid boss's monster (not the boss record).
TEST_F(MissionLogicTest, GuideRangeTextsNameTheQuestArenaEventAndRaidBossMonster) {
    using R = eMissionTargetRange;
    QuestMasterInfo quest;
    quest.questID = 12;
    quest.questName = "はじまりの森";
    QuestDataManager::Instance()->SetQuestMasterInfoList(MakeList({quest}));
    ArenaEventMasterInfo arena;
    arena.arenaEventID = 3;
    arena.name = "春の闘技大会";
    ArenaDataManager::Instance()->SetArenaEventMasterInfoList(MakeList({arena}));
    // The name takes two lookups: boss 7 leads to monster 70, and that record holds the name.
    RaidBossMasterInfo boss;
    boss.raidBossID = 7;
    boss.raidBossMonsterID = 70;
    RaidBossDataManager::Instance()->SetRaidBossMasterInfoList(MakeList({boss}));
    RaidBossMonsterMasterInfo bossMonster;
    bossMonster.raidBossMonsterID = 70;
    bossMonster.name = "ヤマノヌシ";
    RaidBossDataManager::Instance()->SetRaidBossMonsterMasterInfoList(MakeList({bossMonster}));
    // Two guides share the RaidBoss range, and the first one in the list is used.
    MissionDataManager::Instance()->SetMissionTargetRangeGuideMasterInfoList(
        MakeList({MissionTargetRangeGuideMasterInfo{R::Quest, "{0}で"},
                  MissionTargetRangeGuideMasterInfo{R::ArenaEvent, "{0}の"},
                  MissionTargetRangeGuideMasterInfo{R::RaidBoss, "{0}を"},
                  MissionTargetRangeGuideMasterInfo{R::RaidBoss, "二つ目は使わない{0}"}}));
    struct Case {
        R range;
        int param;
        std::string text;
    };
    // An id that finds no record leaves the name empty but keeps the rest of the template, so
    // quest 99 gives only the particle.
    const Case cases[] = {
        {R::Any, 12, ""},
        {R::Quest, 12, "はじまりの森で"},
        {R::ArenaEvent, 3, "春の闘技大会の"},
        {R::RaidBoss, 7, "ヤマノヌシを"},
        {R::RaidBoss, 70, "を"},  // a monster id is not a boss id: no name
        {R::Quest, 99, "で"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MissionLogic::CreateMissionTargetRangeGuideText(c.range, c.param), c.text)
            << static_cast<int>(c.range) << " " << c.param;

    // A range without a guide gives nothing, even for a known quest.
    MissionDataManager::Instance()->SetMissionTargetRangeGuideMasterInfoList(
        MakeList({MissionTargetRangeGuideMasterInfo{R::ArenaEvent, "{0}の"}}));
    // With no template there is nothing to keep, unlike the unknown ids above, which still give
    // the template's fixed part.
    EXPECT_EQ(MissionLogic::CreateMissionTargetRangeGuideText(R::Quest, 12), "");
}

// The expected arguments come from the same text functions the game data uses, so this checks
// which function is chosen for a value and limitation, not its wording. Where the expected
// argument is a plain number, the parameter is shown as it is.
TEST_F(MissionLogicTest, GuideTextsNameTheLimitationsCategoryRarityAndFeed) {
    using V = eMissionTargetValue;
    struct Case {
        V value;
        int limitation;
        int param;
        std::string argument;
    };
    const Case cases[] = {
        {V::BattleWinCount, 0, 2, MonsterLogic::GetMonsterCategoryText(static_cast<eMonsterCategory>(2))},
        {V::QuestClearCount, 1, 7, "7"},
        {V::PassiveSkillActionCount, 0, 4, "4"},
        {V::QuestEggCount, 0, 1,
         QuestLogic::GetQuestRandomRewardCategoryText(eQuestRandomRewardCategory::Egg, 1)},
        {V::QuestTreasureBoxCount, 0, 2,
         QuestLogic::GetQuestRandomRewardCategoryText(eQuestRandomRewardCategory::TreasureBox, 2)},
        {V::MonsterEvolveCount, 0, 3, MonsterLogic::GetMonsterRarityText(static_cast<eMonsterRarity>(3))},
        {V::PlantHarvestCount, 0, 1, ItemLogic::GetFeedCategoryText(static_cast<eFeedCategory>(1))},
        {V::QuestMonsterFeedCount, 0, 1,
         MonsterLogic::GetMonsterFeedPreferenceText(static_cast<eMonsterFeedPreference>(1))},
        // Pairs without an argument: the count alone, the second item left as written.
        {V::LoginCount, 0, 5, "{1}"},
        {V::MonsterComposeCount, 1, 5, "{1}"},
    };
    std::vector<MissionTargetValueGuideMasterInfo> guides;
    // Each case gets its own guide with the same template, which keeps the count and the argument
    // apart in the result.
    for (const Case& c : cases) guides.push_back({c.value, c.limitation, "{0}:{1}"});
    MissionDataManager::Instance()->SetMissionTargetValueGuideMasterInfoList(ListOf(guides));
    for (const Case& c : cases) {
        // The count is always 9: a quest clear with parameter 7 gives "9:7", while a login count
        // gives "9:{1}" because nothing replaces the second item.
        EXPECT_EQ(MissionLogic::CreateMissionTargetValueGuideText(c.value, c.limitation, c.param, 9),
                  "9:" + c.argument)
            << static_cast<int>(c.value);
    }
}

}  // namespace
