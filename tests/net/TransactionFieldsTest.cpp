// Text forms of feature request fields and request records.
#include <gtest/gtest.h>

#include "net/SetMasterInfoTransaction.h"
#include "net/TransactionFields.h"
#include "quest/runtime/QuestTransactionRecords.h"

namespace {

TEST(TransactionFieldsTest, CoordinatesHaveAtMostSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // The cases sit on the edges of the format. Eight digits are rounded to seven, so 12345678
    // becomes 1.234568E+07 while 1234567 stays plain. Small values turn to exponent form between
    // 0.0001 and 0.00001, and negative zero loses its sign.
    const Case cases[] = {
        {35.6894875f, "35.68949"},
        {139.6917f, "139.6917"},
        {-33.8688f, "-33.8688"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {90.0f, "90"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {12345678.0f, "1.234568E+07"},
        {1234567.0f, "1234567"},
    };
    for (const Case& c : cases) EXPECT_EQ(transaction::CoordinateText(c.value), c.text) << c.value;
}

TEST(TransactionFieldsTest, DatesOfPlantsAndShopsAreInvariantAndZeroPadded) {
    EXPECT_EQ(transaction::PlantTimeText(engine::DateTime(2017, 3, 5, 14, 7, 9)), "2017-03-05 14:07:09");
    // A default date is the first day of year 1 at midnight. The shop form puts the month before
    // the day, as 12/31/2024 shows.
    EXPECT_EQ(transaction::ShopDateText(engine::DateTime()), "01/01/0001 00:00:00");
    EXPECT_EQ(transaction::ShopDateText(engine::DateTime(2024, 12, 31, 23, 59, 58)), "12/31/2024 23:59:58");
}

TEST(TransactionFieldsTest, FinishQuestRequestCountsItsBattlesFirstAndAbsentListsCountNone) {
    FinishQuestRequest request;
    request.randomBattleCount = 2;
    EXPECT_EQ(request.battleCountTotal(), 2);
    std::string json = JsonWrapper::ToJson(request);
    // A backward search from position 0 can match only there, so this tests that the text starts
    // with the given fields.
    EXPECT_EQ(json.rfind(R"({"battleCountTotal":2,"isClear":false,)", 0), 0u) << json;
    // This makes a list of three default entries, and the next line a list of one: 2 + 3 + 1 = 6.
    request.symbolBattleInfoList.emplace(3);
    request.eventBattleInfoList.emplace(1);
    EXPECT_EQ(request.battleCountTotal(), 6);
}

TEST(TransactionFieldsTest, TheMasterUploadIsAcceptedAtOnceAndListsEveryMasterType) {
    SetMasterInfoRequest request;
    std::string json = JsonWrapper::ToJson(request);
    EXPECT_EQ(json.rfind(R"({"areaMasterInfoList":null,"areaQuestMasterInfoList":null,)", 0), 0u);
    // The closing brace in the searched text pins this list as the last field.
    EXPECT_NE(json.find(R"("raidBossMonsterGrowthMasterInfoList":null})"), std::string::npos);
    size_t lists = 0;
    for (size_t at = json.find(":null"); at != std::string::npos; at = json.find(":null", at + 1)) ++lists;
    EXPECT_EQ(lists, 74u);
    std::optional<eNetworkError> answered;
    // There is no wait after the call, so the callback has to run before Start returns.
    SetMasterInfoTransaction::Start(request, [&](const SetMasterInfoResponse& r) { answered = r.Error; });
    EXPECT_EQ(answered, eNetworkError::Success);
}

}  // namespace
