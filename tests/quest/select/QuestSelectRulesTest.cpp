/*
 * Checks the rules behind the quest list, the confirmation's BP text and a supporter's last login
 * text by calling them directly, without opening a screen. The order tests build quests and a
 * player record by hand and pass them to the comparer, while the text tests compare returned
 * strings. Most tests run a table of cases, and a failure prints the case's name or input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "data/PlayerInfo.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "quest/select/QuestMessageDController.h"
#include "quest/select/QuestSelectController.h"
#include "quest/select/SupporterInfoViewController.h"
#include "support/EngineTest.h"

namespace {

class QuestSelectRulesTest : public EngineTest {};

std::shared_ptr<QuestMasterInfo> Quest(int id, eQuestType type) {
    auto q = std::make_shared<QuestMasterInfo>();
    q->questID = id;
    q->questType = type;
    // A day-of-week quest plays on a day that is never today.
    q->playConditionParam = (static_cast<int>(GlobalMgr::GetNow().DayOfWeek()) + 3) % 7;
    return q;
}

// The lookup adds the record if the player has none. A clear time of now is what makes a daily
// quest count as cleared today.
void Clear(PlayerInfo& player, int questID) {
    auto info = player.GetQuestInfo(questID);
    info->playCount = 1;
    info->clearCount = 1;
    info->clearTime = GlobalMgr::GetNow();
}

TEST_F(QuestSelectRulesTest, ListOrderPutsPlayableFirstThenUnclearedThenIds) {
    struct Case {
        const char* name;
        int xID;
        eQuestType xType;
        bool xClear;
        int yID;
        eQuestType yType;
        bool yClear;
        int sign;  // of Compare(x, y)
    };
    // Each rule decides only when the one before it ties. Cleared main quest 1 follows playable
    // quest 9 despite its lower ID. Between unplayable 8 and 4 the clear no longer matters, so the
    // IDs decide.
    const Case cases[] = {
        {"two uncleared by id", 5, eQuestType::Normal, false, 3, eQuestType::Normal, false, 1},
        {"uncleared before cleared", 2, eQuestType::Normal, true, 7, eQuestType::Normal, false, 1},
        {"both cleared by id", 2, eQuestType::Normal, true, 7, eQuestType::Story, true, -1},
        {"a cleared main quest cannot be played", 1, eQuestType::Main, true, 9, eQuestType::Normal, true, 1},
        {"a daily cleared today cannot be played", 1, eQuestType::Daily, true, 9, eQuestType::Normal, true,
         1},
        {"a day-of-week quest of another day", 1, eQuestType::DayOfWeek, false, 9, eQuestType::Normal, true,
         1},
        {"two unplayable by id, cleared or not", 8, eQuestType::Main, true, 4, eQuestType::DayOfWeek, false,
         1},
    };
    for (const Case& c : cases) {
        // A new player for each case, since clears and the comparer's lookups leave records
        // behind.
        PlayerInfo player;
        if (c.xClear) Clear(player, c.xID);
        if (c.yClear) Clear(player, c.yID);
        QuestSelectController::QuestMasterInfoComparer comparer{&player};
        const int r = comparer.Compare(*Quest(c.xID, c.xType), *Quest(c.yID, c.yType));
        // Only the sign is part of the rule, so a result of 2 or of 1 both count as 1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.name;
    }
}

TEST_F(QuestSelectRulesTest, ComparerLookupsAddEmptyQuestRecords) {
    PlayerInfo player;
    QuestSelectController::QuestMasterInfoComparer comparer{&player};
    comparer.Compare(*Quest(11, eQuestType::Normal), *Quest(12, eQuestType::Normal));
    EXPECT_EQ(player.GetQuestInfo(11)->playCount, 0);
    // Sorting therefore changes the player it reads. The lookup just above could have added quest
    // 11 by itself but not quest 12, so a count of 2 shows that the comparer added records.
    EXPECT_EQ(player.questList.size(), 2u);
}

// The extra is the play cost minus the quest cost, shown only when positive: 12 - 10 gives "10 +
// 2", while a play cost of 8 still shows "10".
TEST_F(QuestSelectRulesTest, BPTextAddsTheExtraOfAPartyOverItsLimit) {
    const struct {
        int questCost, playCost;
        const char* text;
    } cases[] = {{10, 10, "10"}, {10, 12, "10 + 2"}, {10, 8, "10"}, {0, 0, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(QuestMessageDController::MoveCountText(c.questCost, c.playCost), c.text) << c.playCost;
}

// Values are cut down to whole units, not rounded: 23 hours 59 minutes reads as 23 hours, and 49
// hours as 2 days. A negative span, from a login later than the present clock, reads as 0 minutes.
TEST_F(QuestSelectRulesTest, LastLoginReadsMinutesHoursOrWholeDays) {
    const struct {
        int minutes;
        const char* key;
        int value;
    } cases[] = {
        {59, AllText::FriendLoginTimeMinutes, 59},         {61, AllText::FriendLoginTimeHours, 1},
        {23 * 60 + 59, AllText::FriendLoginTimeHours, 23}, {24 * 60, AllText::FriendLoginTimeDays, 1},
        {49 * 60, AllText::FriendLoginTimeDays, 2},        {-30, AllText::FriendLoginTimeMinutes, 0},
    };
    for (const auto& c : cases) {
        const engine::TimeSpan elapsed(int64_t(c.minutes) * engine::TimeSpan::TicksPerMinute);
        EXPECT_EQ(SupporterInfoViewController::LastLoginText(elapsed),
                  engine::Format(TextManager::GetText(c.key), c.value))
            << c.minutes;
    }
}

}  // namespace
