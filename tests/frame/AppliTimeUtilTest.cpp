/*
 * Checks a calendar whose day turns over at 04:00 instead of midnight. One test maps moments to
 * the start of their game day, the other counts game days between two moments. Both run through
 * tables of edge cases such as month ends, year ends and the leap day.
 */
#include "frame/AppliTimeUtil.h"

#include <gtest/gtest.h>

using engine::DateTime;
using engine::eDateTimeKind;

namespace {

// Seven fractional digits show a single tick, so equal texts mean equal times. The kind is not
// part of the text and gets its own check.
std::string Text(const DateTime& t) {
    return t.ToString("yyyy-MM-dd HH:mm:ss.fffffff");
}

TEST(AppliTimeUtilTest, GameDayStartsAtFour) {
    struct Case {
        DateTime time;
        DateTime start;
    } cases[] = {
        {DateTime(2017, 3, 1, 3, 59, 59), DateTime(2017, 2, 28, 4, 0, 0)},
        {DateTime(2017, 3, 1, 3, 59, 59, 999).AddTicks(9999), DateTime(2017, 2, 28, 4, 0, 0)},
        {DateTime(2017, 3, 1, 4, 0, 0), DateTime(2017, 3, 1, 4, 0, 0)},
        {DateTime(2017, 3, 1, 23, 59, 59, 999), DateTime(2017, 3, 1, 4, 0, 0)},
        {DateTime(2016, 1, 1, 0, 30, 0), DateTime(2015, 12, 31, 4, 0, 0)},
        {DateTime(2016, 3, 1, 2, 0, 0), DateTime(2016, 2, 29, 4, 0, 0)},
        // The first hours of the calendar have no earlier day to fall back on.
        {DateTime::MinValue, DateTime(1, 1, 1, 4, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(AppliTimeUtil::ConvStartTimeOfDay(c.time)), Text(c.start)) << Text(c.time);

    const DateTime local(2017, 3, 1, 12, 0, 0, eDateTimeKind::Local);
    EXPECT_EQ(AppliTimeUtil::ConvStartTimeOfDay(local).Kind(), eDateTimeKind::Unspecified);
}

TEST(AppliTimeUtilTest, SubDayCountsGameDays) {
    // The result is dst minus src in game days, not elapsed time. 2 March 03:00 still belongs to 1
    // March, so against 1 March 05:00 it gives 0, while 03:59:59 to 04:00:00 gives 1.
    struct Case {
        DateTime dst, src;
        double days;
    } cases[] = {
        {DateTime(2017, 3, 2, 3, 0, 0), DateTime(2017, 3, 1, 5, 0, 0), 0},
        {DateTime(2017, 3, 2, 4, 0, 0), DateTime(2017, 3, 1, 23, 0, 0), 1},
        {DateTime(2017, 3, 1, 23, 0, 0), DateTime(2017, 3, 2, 4, 0, 0), -1},
        {DateTime(2017, 3, 1, 4, 0, 0), DateTime(2017, 3, 1, 3, 59, 59), 1},
        {DateTime(2017, 1, 1, 4, 0, 0), DateTime(2016, 12, 31, 3, 59, 0), 2},
        {DateTime(2017, 1, 1, 3, 59, 0), DateTime(2016, 12, 31, 4, 0, 0), 0},
        {DateTime(2016, 3, 1, 4, 0, 0), DateTime(2016, 2, 28, 4, 0, 0), 2},
        {DateTime(2018, 3, 1, 12, 0, 0), DateTime(2017, 3, 1, 12, 0, 0), 365},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppliTimeUtil::SubDay(c.dst, c.src), c.days) << Text(c.dst) << " - " << Text(c.src);
}

}  // namespace
