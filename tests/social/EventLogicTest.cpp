/*
 * Checks which events count as open, closed, next or bonus-giving at a given time. A test puts
 * master lists into the shared EventDataManager and then asks the static EventLogic functions,
 * passing the time as an argument, so no clock has to be faked. The answers come back in the order
 * of the installed event list, and the expectations below depend on that order. The last test
 * joins the event windows to the monster rows to find which monsters may not evolve yet.
 */
#include "frame/ServiceRegistry.h"
#include "social/EventLogic.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "social/EventDataManager.h"
#include "support/MakeList.h"

namespace {

using engine::DateTime;

// The default window runs from January 1 to February 1, 2026, and so contains the fixture's `now`
// of January 15. Tests that need another state move one or both edges of it.
EventMasterInfo Event(int id, eEventType type, bool enabled = true) {
    EventMasterInfo e;
    e.eventID = id;
    e.enabled = enabled;
    e.eventType = type;
    e.startTime = DateTime(2026, 1, 1);
    e.endTime = DateTime(2026, 2, 1);
    return e;
}

class EventBonusTest : public ::testing::Test {
protected:
    // The data manager is shared, and the first test expects a rate of 1 before it installs a
    // list. Lists left over from another test would break that.
    void TearDown() override { ServiceRegistry::ResetAllForTesting(); }
    const DateTime now = DateTime(2026, 1, 15);
};

TEST_F(EventBonusTest, OpenBonusRatesOfOneTypeMultiplyInMasterOrder) {
    EventDataManager* data = EventDataManager::Instance();
    EXPECT_EQ(EventDataManager::Instance(), data);
    // With no events at all the answer is the empty product, 1, so a caller can multiply by it
    // without a special case.
    EXPECT_EQ(EventLogic::CalcOpenBonusEventTotalBonusRate(now, eEventType::ItemSellPriceBonus), 1.0f);

    auto events =
        MakeList({Event(7, eEventType::ItemSellPriceBonus), Event(3, eEventType::ItemSellPriceBonus),
                  Event(4, eEventType::ItemSellPriceBonus), Event(5, eEventType::BuddyExpBonus)});
    data->SetEventMasterInfoList(events);
    EXPECT_EQ(data->GetEventMasterInfoList(), events);
    // Open events of the right type are not enough: without bonus rows the rate stays 1.
    EXPECT_EQ(EventLogic::CalcOpenBonusEventTotalBonusRate(now, eEventType::ItemSellPriceBonus), 1.0f);

    // The rows are listed as 3, 7, 5, 3, but the result follows the event list, 7 before 3. Event
    // 3 takes its first row, 2.0, so the sell price rate is 1.5 * 2.0 = 3.0. With the second row,
    // 9.0, it would be 13.5.
    data->SetBonusEventMasterInfoList(
        MakeList({BonusEventMasterInfo{3, 2.0f}, BonusEventMasterInfo{7, 1.5f}, BonusEventMasterInfo{5, 4.0f},
                  BonusEventMasterInfo{3, 9.0f}}));
    auto rows = EventLogic::GetOpenBonusEventMasterInfoList(now, eEventType::ItemSellPriceBonus);
    ASSERT_EQ(rows.size(), 2u);  // event 4 has no bonus row; event 3's second row is never used
    EXPECT_EQ(rows[0]->eventID, 7);
    EXPECT_EQ(rows[1]->eventID, 3);
    EXPECT_EQ(EventLogic::CalcOpenBonusEventTotalBonusRate(now, eEventType::ItemSellPriceBonus), 3.0f);
    EXPECT_EQ(EventLogic::CalcOpenBonusEventTotalBonusRate(now, eEventType::BuddyExpBonus), 4.0f);
    // February 1 is the end of the window, which no longer belongs to it, so no event is open and
    // the rate falls back to 1.
    EXPECT_EQ(
        EventLogic::CalcOpenBonusEventTotalBonusRate(DateTime(2026, 2, 1), eEventType::ItemSellPriceBonus),
        1.0f);
}

TEST_F(EventBonusTest, AnEventIsOpenFromItsStartIncludedToItsEndExcluded) {
    EventMasterInfo e = Event(1, eEventType::Arena, false);  // enabled is not looked at
    EXPECT_FALSE(EventLogic::IsEventOpen(e, DateTime(e.startTime.Ticks() - 1)));
    EXPECT_TRUE(EventLogic::IsEventOpen(e, e.startTime));
    EXPECT_TRUE(EventLogic::IsEventOpen(e, DateTime(e.endTime.Ticks() - 1)));
    EXPECT_FALSE(EventLogic::IsEventOpen(e, e.endTime));
    // A window whose start equals its end holds no moment: the end is excluded even where it is
    // also the start.
    e.endTime = e.startTime;
    EXPECT_FALSE(EventLogic::IsEventOpen(e, e.startTime));
}

// Open, closed and next at the edges of the windows, with disabled events and master order.
TEST_F(EventBonusTest, OpenClosedAndNextFollowTheWindowsAndSkipDisabledEvents) {
    EventDataManager* data = EventDataManager::Instance();
    // Events 1 and 2 meet at `now`: the one starting then is already open, the one ending then is
    // already closed.
    EventMasterInfo startsNow = Event(1, eEventType::Arena);
    startsNow.startTime = now;
    EventMasterInfo endsNow = Event(2, eEventType::Arena);
    endsNow.endTime = now;
    EventMasterInfo later = Event(3, eEventType::Arena);  // the later-starting one, listed first
    later.startTime = DateTime(2026, 5, 1);
    later.endTime = DateTime(2026, 6, 1);
    EventMasterInfo sooner = Event(4, eEventType::Arena);
    sooner.startTime = DateTime(2026, 3, 1);
    sooner.endTime = DateTime(2026, 4, 1);
    EventMasterInfo disabled = Event(5, eEventType::Arena, false);
    disabled.endTime = now;
    data->SetEventMasterInfoList(MakeList({startsNow, endsNow, later, sooner, disabled}));

    // Reduces a result to its IDs, so that one comparison covers content, order and length.
    auto ids = [](const std::vector<MasterRef<EventMasterInfo>>& list) {
        std::vector<int> out;
        for (const auto& e : list) out.push_back(e->eventID);
        return out;
    };
    EXPECT_EQ(ids(EventLogic::GetOpenEventMasterInfoListWithEventType(now, eEventType::Arena)),
              std::vector<int>{1});
    EXPECT_EQ(ids(EventLogic::GetClosedEventMasterInfoList(now)), std::vector<int>{2});
    ASSERT_TRUE(EventLogic::GetNextEventMasterInfoWithEventType(now, eEventType::Arena));
    // Event 4 starts in March, before event 3 in May, yet 3 is returned: next means the first in
    // list order that has not started, not the one with the nearest start.
    EXPECT_EQ(EventLogic::GetNextEventMasterInfoWithEventType(now, eEventType::Arena)->eventID, 3);
    EXPECT_FALSE(EventLogic::GetNextEventMasterInfoWithEventType(now, eEventType::RaidBoss));
    // At its start an event is open and no longer next.
    EXPECT_EQ(EventLogic::GetNextEventMasterInfoWithEventType(DateTime(2026, 5, 1), eEventType::Arena),
              nullptr);
    // Event 5 shows the two levels. Its window alone makes it closed, and the data manager still
    // finds it, but the lookups and lists of EventLogic leave it out because it is disabled.
    EXPECT_TRUE(EventLogic::IsEventClosed(disabled, now));
    EXPECT_FALSE(EventLogic::GetEventMasterInfo(5));
    ASSERT_TRUE(data->GetEventMasterInfo(5));
    EXPECT_EQ(ids(EventLogic::GetEventMasterInfoList()), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(EventBonusTest, ALimitedMonsterIsFreedOnlyByAnEnabledEventThatHasClosed) {
    EventDataManager* data = EventDataManager::Instance();
    EventMasterInfo endsNow = Event(1, eEventType::LimitedMonster);
    endsNow.endTime = now;
    EventMasterInfo disabled = Event(2, eEventType::LimitedMonster, false);
    disabled.endTime = now;
    // The three events cover the cases in turn: enabled and closed, closed but disabled, and still
    // running.
    data->SetEventMasterInfoList(MakeList({endsNow, disabled, Event(3, eEventType::LimitedMonster)}));
    // The second number of a row is the event and the third the monster. Monster 100 has two rows,
    // for events 1 and 3, and one closed event is enough to free it. The row for event 9 has no
    // event behind it and keeps 900 forbidden.
    data->SetEventLimitedMonsterMasterInfoList(
        MakeList({EventLimitedMonsterMasterInfo{1, 1, 100}, EventLimitedMonsterMasterInfo{2, 2, 200},
                  EventLimitedMonsterMasterInfo{3, 3, 300}, EventLimitedMonsterMasterInfo{4, 3, 100},
                  EventLimitedMonsterMasterInfo{5, 9, 900}}));
    // 100 is freed by event 1 although event 3 still runs; 900's event is missing.
    EXPECT_EQ(EventLogic::GetEvolveForbiddenMonsterIDList(now), (std::unordered_set<int>{200, 300, 900}));
    EXPECT_EQ(EventLogic::GetEventLimitedMonsterMasterInfoListWithEventID(3).size(), 2u);
    // A null list has to be accepted as well. Nothing is asserted afterwards; the check is that
    // the call returns.
    data->SetEventLimitedMonsterMasterInfoList(nullptr);
}

}  // namespace
