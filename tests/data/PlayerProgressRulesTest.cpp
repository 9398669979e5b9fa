/*
 * Pins down the rules PlayerLogic applies to a player's progress: rank, quest orders, reopening
 * times, unlock conditions and changes to held records. A test fills m_Player or the master lists
 * in the data manager singletons, asks a rule, changes one condition and asks again, so a pair of
 * opposite expectations marks where the rule turns. Steps build on the state left by earlier ones,
 * such as quests already cleared or the value last put in m_Now, so moving a step can change later
 * answers.
 */
#include <gtest/gtest.h>

#include "data/PlayerLogic.h"
#include "data/RulesFixture.h"

namespace {

// GoogleTest builds a new fixture object for every test, so m_Player starts fresh each time. The
// master lists live in singletons outside this object, so a test that depends on them installs its
// own.
class PlayerProgressRulesTest : public RulesFixture {
protected:
    // Uses the returned record unchecked, so GetQuestInfo has to supply one even for a quest the
    // test never set up. The count is set, not raised: clearing twice still leaves 1.
    void ClearQuest(int questID) { m_Player.GetQuestInfo(questID)->clearCount = 1; }
    // The meaning of param depends on the type: a weekday counted from Sunday as 0 for DayOfWeek,
    // an event ID for Event. PartyOrders replaces the Max category with Wolf before it asks about
    // the category order.
    static QuestMasterInfo Quest(int id, eQuestType type, int param = 0) {
        QuestMasterInfo q;
        q.questID = id;
        q.questType = type;
        q.playConditionParam = param;
        q.orderMonsterCategory = eMonsterCategory::Max;
        return q;
    }
    PlayerInfo m_Player;
};

TEST_F(PlayerProgressRulesTest, RankFromRankExperience) {
    // Rows give the rank, the experience it starts at and its base party cost. The start is
    // inclusive: 99 is still rank 1, while 100 is already rank 2.
    PlayerDataManager::Instance()->SetPlayerRankMasterInfoList(
        MakeList({PlayerRankMasterInfo{1, 0, 30, 10}, PlayerRankMasterInfo{2, 100, 40, 12},
                  PlayerRankMasterInfo{3, 300, 50, 14}}));
    // The expansion is added to the cost of the rank reached: 30 + 5 = 35, 40 + 5 = 45, 50 + 5 =
    // 55.
    m_Player.expandPartyCost = 5;
    // 5000 lies far past the last row's 300 and must stay at rank 3.
    struct Case {
        int rankExp, rank, maxPartyCost;
    } cases[] = {{99, 1, 35}, {100, 2, 45}, {5000, 3, 55}};
    for (const Case& c : cases) {
        m_Player.rankExp = c.rankExp;
        PlayerLogic::UpdatePlayerInfo(m_Player);
        EXPECT_EQ(m_Player.rank, c.rank) << c.rankExp;
        EXPECT_EQ(m_Player.maxPartyCost, c.maxPartyCost) << c.rankExp;
    }
}

TEST_F(PlayerProgressRulesTest, PartyOrders) {
    // The null stands for an empty party slot in the middle; the rules must step over it and still
    // see the monster behind it.
    RecordList<PlayerMonsterInfo> party = {Make(1, 1), Make(2, 2), nullptr, Make(3, 1)};
    for (auto& m : party)
        if (m) m->cost = 5;
    QuestMasterInfo q = Quest(1, eQuestType::Normal);
    // Three monsters at cost 5 make 15. The limit is inclusive, so 15 passes and 14 fails.
    q.orderPartyCost = 15;
    EXPECT_TRUE(PlayerLogic::IsPlayerPartyFulfillQuestPartyCostOrder(party, q));
    q.orderPartyCost = 14;
    EXPECT_FALSE(PlayerLogic::IsPlayerPartyFulfillQuestPartyCostOrder(party, q));
    // The member order is an upper limit too. The null slot does not count, so this party has 3
    // members, which fits 3 but not 2.
    q.orderPartyMemberNum = 3;
    EXPECT_TRUE(PlayerLogic::IsPlayerPartyFulfillQuestPartyMemberNumOrder(party, q));
    q.orderPartyMemberNum = 2;
    EXPECT_FALSE(PlayerLogic::IsPlayerPartyFulfillQuestPartyMemberNumOrder(party, q));
    q.orderMonsterCategory = eMonsterCategory::Wolf;
    EXPECT_TRUE(PlayerLogic::IsPlayerPartyFulfillQuestMonsterCategoryOrder(party, q));
    // No monster breaks the category order in an empty party, so it passes.
    EXPECT_TRUE(PlayerLogic::IsPlayerPartyFulfillQuestMonsterCategoryOrder({}, q));
    party.push_back(Make(4, 3));  // a bird
    // The category has to hold for the whole party: one bird among the wolves is enough to fail.
    EXPECT_FALSE(PlayerLogic::IsPlayerPartyFulfillQuestMonsterCategoryOrder(party, q));
    // This order works the other way round from the category: some member must have the skill, so
    // an empty party fails.
    q.orderMonsterPassiveSkillID = 60;
    EXPECT_FALSE(PlayerLogic::IsPlayerPartyFulfillQuestPassiveSkillOrder({}, q));
    EXPECT_FALSE(PlayerLogic::IsPlayerPartyFulfillQuestPassiveSkillOrder(party, q));
    // One holder is enough, and the skill sits at index 5 so that a search stopping at the first
    // entries would miss it.
    party[1]->passiveSkillIDList[5] = 60;
    EXPECT_TRUE(PlayerLogic::IsPlayerPartyFulfillQuestPassiveSkillOrder(party, q));

    // The minimum is inclusive and the maximum exclusive: 10 and 19 pass, 9 and 20 do not.
    q.orderPlayerRankMin = 10;
    q.orderPlayerRankMax = 20;
    // The first element spells out std::pair because the list's type is deduced from it; the plain
    // braces after it could not supply one.
    for (auto [rank, ok] : {std::pair{9, false}, {10, true}, {19, true}, {20, false}}) {
        m_Player.rank = rank;
        EXPECT_EQ(PlayerLogic::IsPlayerPartyFulfillQuestPlayerRankOrder(m_Player, q), ok) << rank;
    }
    // Holding a single piece of the item fulfils the order; without it the order fails.
    q.orderItemID = 100;
    EXPECT_FALSE(PlayerLogic::IsPlayerPartyFulfillQuestItemOrder(m_Player, q));
    m_Player.AddItem(100, 1);
    EXPECT_TRUE(PlayerLogic::IsPlayerPartyFulfillQuestItemOrder(m_Player, q));
}

// A quest day runs from 04:00 to 04:00, so what counts is whether a boundary lies between the
// clear time and now, not the hours passed or the calendar date.
TEST_F(PlayerProgressRulesTest, DailyQuestsReopenAtFourInTheMorning) {
    QuestMasterInfo daily = Quest(1, eQuestType::Daily);
    PlayerQuestInfo record;
    // A record that was never cleared leaves the daily quest open.
    EXPECT_TRUE(PlayerLogic::IsQuestSelectable(record, daily));
    record.clearCount = 1;
    // Cleared at 03:59:00 and asked 30 seconds later: both times belong to the quest day that
    // began on 9 June at 04:00.
    record.clearTime = engine::DateTime(2026, 6, 10, 3, 59, 0);
    m_Now = engine::DateTime(2026, 6, 10, 3, 59, 30);
    EXPECT_FALSE(PlayerLogic::IsQuestSelectable(record, daily));
    // A daily quest that is done stays in view; it just cannot be chosen.
    EXPECT_TRUE(PlayerLogic::IsQuestVisible(record, daily));
    // One minute after the clear the boundary is reached, and 04:00:00 itself already belongs to
    // the new day.
    m_Now = engine::DateTime(2026, 6, 10, 4, 0, 0);
    EXPECT_TRUE(PlayerLogic::IsQuestSelectable(record, daily));
    // A clear at exactly 04:00:00 counts for the day just begun, so it blocks the quest past
    // midnight until 03:59:59 on 11 June.
    record.clearTime = engine::DateTime(2026, 6, 10, 4, 0, 0);
    m_Now = engine::DateTime(2026, 6, 11, 3, 59, 59);
    EXPECT_FALSE(PlayerLogic::IsQuestSelectable(record, daily));
    m_Now = engine::DateTime(2026, 6, 11, 4, 0, 0);
    EXPECT_TRUE(PlayerLogic::IsQuestSelectable(record, daily));
}

TEST_F(PlayerProgressRulesTest, SelectableAndVisibleByQuestType) {
    PlayerQuestInfo cleared;
    cleared.clearCount = 1;
    // A cleared main quest is closed but stays in view, while a cleared story quest can be chosen
    // again.
    EXPECT_FALSE(PlayerLogic::IsQuestSelectable(cleared, Quest(1, eQuestType::Main)));
    EXPECT_TRUE(PlayerLogic::IsQuestVisible(cleared, Quest(1, eQuestType::Main)));
    EXPECT_TRUE(PlayerLogic::IsQuestSelectable(cleared, Quest(1, eQuestType::Story)));
    // 2026-06-14 is a Sunday.
    QuestMasterInfo sunday = Quest(2, eQuestType::DayOfWeek, 0);
    // Param 0 matches Sunday. On Monday the 15th the quest is hidden as well as closed, unlike a
    // daily quest that is done.
    m_Now = engine::DateTime(2026, 6, 14, 12, 0, 0);
    EXPECT_TRUE(PlayerLogic::IsQuestVisible(cleared, sunday));
    m_Now = engine::DateTime(2026, 6, 15, 12, 0, 0);
    EXPECT_FALSE(PlayerLogic::IsQuestSelectable(cleared, sunday));
    EXPECT_FALSE(PlayerLogic::IsQuestVisible(cleared, sunday));

    // m_Now is still 15 June from the weekday check, which lies inside the event's 1 to 20 June.
    // Changing that date above can break the event check below.
    EventMasterInfo event;
    event.eventID = 9;
    event.enabled = true;
    event.startTime = engine::DateTime(2026, 6, 1);
    event.endTime = engine::DateTime(2026, 6, 20);
    EventDataManager::Instance()->SetEventMasterInfoList(MakeList({event}));
    EXPECT_TRUE(PlayerLogic::IsQuestVisible(cleared, Quest(3, eQuestType::Event, 9)));
    // Event 8 has no row in the installed list, so its quest stays hidden.
    EXPECT_FALSE(PlayerLogic::IsQuestVisible(cleared, Quest(3, eQuestType::Event, 8)));
    // A type number of 42 must end as not selectable, not fall through to open.
    EXPECT_FALSE(PlayerLogic::IsQuestSelectable(cleared, Quest(3, static_cast<eQuestType>(42))));
}

TEST_F(PlayerProgressRulesTest, UnlockConditions) {
    QuestDataManager::Instance()->SetQuestMasterInfoList(MakeList(
        {Quest(1, eQuestType::Main), Quest(2, eQuestType::Main), Quest(3, eQuestType::DayOfWeek, 6)}));
    // A row holds its own ID, the quest it locks, the condition type and the quest to clear. Row 1
    // locks quest 2 behind quest 1; row 2 names quest 3 but has type 5, which does not lock it.
    QuestDataManager::Instance()->SetQuestUnlockConditionMasterInfoList(
        MakeList({QuestUnlockConditionMasterInfo{1, 2, eQuestUnlockConditionType::ClearQuest, 1},
                  QuestUnlockConditionMasterInfo{2, 3, static_cast<eQuestUnlockConditionType>(5), 1}}));
    EXPECT_TRUE(PlayerLogic::IsPlayerUnlockQuest(m_Player, 1));   // no rows
    EXPECT_TRUE(PlayerLogic::IsPlayerUnlockQuest(m_Player, 3));   // only a row of another type
    EXPECT_FALSE(PlayerLogic::IsPlayerUnlockQuest(m_Player, 2));  // quest 1 never played
    ClearQuest(1);
    EXPECT_TRUE(PlayerLogic::IsPlayerUnlockQuest(m_Player, 2));

    // World 1 has the one area, and world 2 has none. Quest 99 is listed in the area without a
    // quest master, to show that such a row is dropped.
    AreaDataManager* area = AreaDataManager::Instance();
    area->SetAreaWorldMasterInfoList(
        MakeList({AreaWorldMasterInfo{1, "", true, 0}, AreaWorldMasterInfo{2, "", true, 0}}));
    area->SetAreaMasterInfoList(MakeList({AreaMasterInfo{1, 1, "", 0, 0, 0, true}}));
    area->SetAreaQuestMasterInfoList(MakeList({AreaQuestMasterInfo{1, 1, eQuestDifficulty::Normal, 1},
                                               AreaQuestMasterInfo{1, 1, eQuestDifficulty::Normal, 2},
                                               AreaQuestMasterInfo{1, 1, eQuestDifficulty::Normal, 99}}));
    // A world is locked separately at each difficulty. Quest 2 opens world 2 at Normal and world 1
    // at Hard; the other rows wait for quest 3, which this test never clears. World 1 has no
    // Normal row and so starts open.
    area->SetWorldUnlockConditionMasterInfoList(
        MakeList({WorldUnlockConditionMasterInfo{1, 2, eQuestDifficulty::Normal,
                                                 eWorldUnlockConditionType::ClearQuest, 2},
                  WorldUnlockConditionMasterInfo{2, 1, eQuestDifficulty::Hard,
                                                 eWorldUnlockConditionType::ClearQuest, 2},
                  WorldUnlockConditionMasterInfo{3, 1, eQuestDifficulty::VeryHard,
                                                 eWorldUnlockConditionType::ClearQuest, 3},
                  WorldUnlockConditionMasterInfo{4, 2, eQuestDifficulty::Hard,
                                                 eWorldUnlockConditionType::ClearQuest, 3},
                  WorldUnlockConditionMasterInfo{5, 2, eQuestDifficulty::VeryHard,
                                                 eWorldUnlockConditionType::ClearQuest, 3}}));
    // Just quest 1 is cleared here, so no world is open at Hard yet.
    EXPECT_EQ(PlayerLogic::GetPlayerUnlockedHighestDifficulty(m_Player), eQuestDifficulty::Normal);
    // Quests of the area at Normal, unlocked ones only, and none for a quest without a master.
    auto quests =
        PlayerLogic::GetPlayerUnlockedQuestMasterInfoListOfArea(m_Player, 1, 1, eQuestDifficulty::Normal);
    // Quest 1 has no condition and quest 2 was opened by clearing quest 1, which makes two. The
    // size is asserted because the next line indexes the list.
    ASSERT_EQ(quests.size(), 2u);
    EXPECT_EQ(quests[1]->questID, 2);
    EXPECT_TRUE(PlayerLogic::IsAnyQuestOfWorldVisible(m_Player, 1, eQuestDifficulty::Normal));
    EXPECT_FALSE(PlayerLogic::IsAnyQuestOfWorldVisible(m_Player, 2, eQuestDifficulty::Normal));
    ClearQuest(2);
    // World 1 at Hard is enough to raise the result, although world 2 is still locked there.
    // VeryHard needs quest 3 in both worlds.
    EXPECT_EQ(PlayerLogic::GetPlayerUnlockedHighestDifficulty(m_Player), eQuestDifficulty::Hard);

    // Functions and summon shops: a world without rows is unlocked.
    HomeDataManager::Instance()->SetFunctionUnlockConditionMasterInfoList(
        MakeList({FunctionUnlockConditionMasterInfo{1, eFunction::Farm,
                                                    eFunctionUnlockConditionType::ClearQuest, 3}}));
    // Farm waits for quest 3, which is not cleared. Arena has no row and is therefore open.
    EXPECT_FALSE(PlayerLogic::IsPlayerUnlockFunction(m_Player, eFunction::Farm));
    EXPECT_TRUE(PlayerLogic::IsPlayerUnlockFunction(m_Player, eFunction::Arena));
    SummonDataManager::Instance()->SetSummonShopUnlockConditionMasterInfoList(MakeList(
        {SummonShopUnlockConditionMasterInfo{1, 7, eSummonShopUnlockConditionType::UnlockWorld, 5},
         SummonShopUnlockConditionMasterInfo{2, 8, eSummonShopUnlockConditionType::UnlockWorld, 2}}));
    EXPECT_TRUE(PlayerLogic::IsPlayerUnlockSummonShop(m_Player, 7));
    // World 2 was opened at Normal by ClearQuest(2) above, so this answer depends on that earlier
    // step.
    EXPECT_TRUE(PlayerLogic::IsPlayerUnlockSummonShop(m_Player, 8));
}

TEST_F(PlayerProgressRulesTest, MissionsUnlockOnRewardedMissionsAndClearedQuests) {
    // Mission 20 waits for mission 10, mission 21 for quest 4, and the None row locks nothing.
    MissionDataManager::Instance()->SetMissionUnlockConditionMasterInfoList(
        MakeList({MissionUnlockConditionMasterInfo{1, 20, eMissionUnlockCondition::ClearMission, 10},
                  MissionUnlockConditionMasterInfo{2, 21, eMissionUnlockCondition::ClearQuest, 4},
                  MissionUnlockConditionMasterInfo{3, 22, eMissionUnlockCondition::None, 0}}));
    EXPECT_FALSE(PlayerLogic::IsPlayerUnlockMission(m_Player, 20));
    // The pointer is shared with the player's list, so setting isRewardReceived below changes the
    // record that the rule reads.
    auto mission = std::make_shared<PlayerMissionInfo>(PlayerMissionInfo{0, 10, false});
    m_Player.missionInfoList.push_back(mission);
    EXPECT_FALSE(PlayerLogic::IsPlayerUnlockMission(m_Player, 20));  // achieved, not rewarded
    mission->isRewardReceived = true;
    EXPECT_TRUE(PlayerLogic::IsPlayerUnlockMission(m_Player, 20));
    EXPECT_FALSE(PlayerLogic::IsPlayerUnlockMission(m_Player, 21));
    ClearQuest(4);
    EXPECT_TRUE(PlayerLogic::IsPlayerUnlockMission(m_Player, 21));
    EXPECT_TRUE(PlayerLogic::IsPlayerUnlockMission(m_Player, 22));
}

TEST_F(PlayerProgressRulesTest, RecordLookupsAndItemChanges) {
    m_Player.AddItem(100, 3);
    RecordList<PlayerItemInfo> touched;
    // Item 100 goes 3 + 5 - 2 = 6. Item 101 goes 0 + 200 - 1 = 199 and is held to 99; capping
    // before the subtraction would have given 98. Item 300 is not held, so taking one neither
    // reports nor creates a record.
    std::vector<ObjectInfo> add = {{eObjectType::Item, 100, 5}, {eObjectType::Item, 101, 200}};
    std::vector<ObjectInfo> sub = {
        {eObjectType::Item, 100, 2}, {eObjectType::Item, 300, 1}, {eObjectType::Item, 101, 1}};
    PlayerLogic::UpdatePlayerItemInfoWithItemObject(5, &add, &sub, m_Player.itemList, touched);
    ASSERT_EQ(touched.size(), 2u);
    EXPECT_EQ(touched[0]->num, 6);
    EXPECT_EQ(touched[1]->num, 99);  // the master's maximum
    EXPECT_FALSE(PlayerLogic::GetPlayerItemInfo(m_Player, 300));

    // Selling 10 of 6 sells 6 at 10 gold.
    const int gold = m_Player.gm;
    PlayerLogic::SellItem(m_Player, 100, 10);
    EXPECT_EQ(m_Player.gm, gold + 60);
    // Selling an item the player does not hold leaves the gold as it was.
    PlayerLogic::SellItem(m_Player, 12345, 1);
    EXPECT_EQ(m_Player.gm, gold + 60);

    auto a = Make(1, 1);
    auto b = Make(2, 2);
    m_Player.monsterList = {a, b};
    // Setting a monster that is already in the list puts it at the end, so the order changes from
    // a, b.
    PlayerLogic::SetPlayerMonsterInfo(m_Player, a);
    EXPECT_EQ(m_Player.monsterList.back(), a);
    // A repeated ID gives its monster twice and the unknown 9 is skipped, so three IDs yield two
    // entries.
    EXPECT_EQ(PlayerLogic::GetPlayerMonsterInfoListWithPlayerMonsterIDList(m_Player, {2, 9, 2}).size(), 2u);
    EXPECT_EQ(PlayerLogic::GetObjectNum(m_Player, eObjectType::Monster, 1), 1);
    EXPECT_EQ(PlayerLogic::GetObjectNum(m_Player, eObjectType::Etc, 1), 0);

    // The ticket's time equals the moment asked about, and at that instant it is not in effect.
    auto ticket = std::make_shared<PlayerBonusTicketInfo>(PlayerBonusTicketInfo{5, 800, m_Now});
    PlayerLogic::SetPlayerBonusTicketInfo(m_Player, ticket);
    EXPECT_FALSE(PlayerLogic::GetPlayerBonusTicketInfoInEffect(m_Player, m_Now));

    auto arena = std::make_shared<PlayerArenaEventInfo>();
    arena->arenaEventID = 3;
    arena->arenaEventState = static_cast<eEventPlayerState>(1);
    PlayerLogic::SetPlayerArenaEventInfo(m_Player, arena);
    // A separate copy, so a change seen in arena must come from the setter and not from sharing
    // one object.
    auto later = std::make_shared<PlayerArenaEventInfo>(*arena);
    later->arenaEventState = static_cast<eEventPlayerState>(2);
    later->arenaPoint = 40;
    PlayerLogic::SetPlayerArenaEventInfo(m_Player, later);
    // A second record for the same event is merged into the one already held: the points are taken
    // over, but the state keeps its first value of 1.
    EXPECT_EQ(arena->arenaPoint, 40);
    EXPECT_EQ(arena->arenaEventState, static_cast<eEventPlayerState>(1));
}

}  // namespace
