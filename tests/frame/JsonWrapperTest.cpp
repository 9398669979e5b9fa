/*
 * Checks how records declared with FIELDS turn into JSON text and back, and how single nodes
 * convert to int, float and string. The sample records cover nested lists, a computed value, a
 * base record and an optional field. Bad input shows up as a false result or as nullopt.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame/JsonWrapper.h"

namespace {

struct BaseResponse {
    int Error = 0;
    FIELDS(Error)
};

struct SymbolBattleInfo {
    int symbolBattleID = 0;
    int battleCount = 0;
    FIELDS(symbolBattleID, battleCount)
};

struct FinishRequest {
    bool isClear = false;
    int randomBattleCount = 0;
    std::vector<SymbolBattleInfo> symbolBattleInfoList;
    std::vector<std::vector<int>> feedItemIDListList;
    // Counts list entries, not their battleCount: 2 random battles plus 1 entry gives 3.
    int battleCountTotal() const { return randomBattleCount + static_cast<int>(symbolBattleInfoList.size()); }
    // The getter is written out, but on reading there is no member to put it in, so its key is
    // skipped.
    FIELDS(isClear, randomBattleCount, symbolBattleInfoList, feedItemIDListList, GETTER(battleCountTotal))
};

struct ListResponse : BaseResponse {
    std::optional<std::vector<SymbolBattleInfo>> list;
    float rate = 1.0f;
    FIELDS_BASE(BaseResponse, list, rate)
};

TEST(JsonWrapperTest, RecordsGoOutWithTheirComputedValueAndComeBackWithoutIt) {
    FinishRequest request;
    request.isClear = true;
    request.randomBattleCount = 2;
    request.symbolBattleInfoList = {{10, 1}};
    request.feedItemIDListList = {{1, -1}, {}};
    std::string json = JsonWrapper::ToJson(request);
    EXPECT_EQ(
        json,
        R"({"isClear":true,"randomBattleCount":2,"symbolBattleInfoList":[{"symbolBattleID":10,"battleCount":1}],)"
        R"("feedItemIDListList":[[1,-1],[]],"battleCountTotal":3})");
    auto back = JsonWrapper::ToObject<FinishRequest>(json);
    ASSERT_TRUE(back) << back.Error();
    // Writing the result again compares all fields at once; the total is computed anew from what
    // was read.
    EXPECT_EQ(JsonWrapper::ToJson(*back), json);
}

TEST(JsonWrapperTest, ResponsesReadTheBaseErrorAndFailOnBadText) {
    auto error = JsonWrapper::ToObject<ListResponse>(R"({"Error":10001})");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Error, 10001);
    // Keys absent from the text leave the defaults: no list, and a rate of 1.
    EXPECT_FALSE(error->list.has_value());
    EXPECT_EQ(error->rate, 1.0f);
    // Base fields come first, and an empty optional is written as null instead of being left out.
    EXPECT_EQ(JsonWrapper::ToJson(*error), R"({"Error":10001,"list":null,"rate":1.0})");

    EXPECT_FALSE(JsonWrapper::ToObject<ListResponse>("game_server_error"));
    // A known key with the wrong type fails the whole read.
    EXPECT_FALSE(JsonWrapper::ToObject<ListResponse>(R"({"Error":"x"})"));
}

TEST(JsonWrapperTest, TreeAndNodeValues) {
    auto tree = JsonWrapper::ToObject(
        R"({"i":-7,"big":4294967296,"u":18446744073709551615,"f":0.1,"whole":3,"s":"テキスト","b":true,)"
        R"("n":null,"o":{"k":[1,2.5]}})");
    ASSERT_TRUE(tree) << tree.Error();
    const engine::JsonNode& node = *tree;

    EXPECT_EQ(JsonWrapper::ToInt(node["i"]), -7);
    EXPECT_EQ(JsonWrapper::ToInt(node["whole"]), 3);
    // 4294967296 is 2^32, one past the 32-bit range; it is refused, not wrapped to 0. Fractions
    // are refused too, not cut off.
    EXPECT_EQ(JsonWrapper::ToInt(node["big"]), std::nullopt);
    EXPECT_EQ(JsonWrapper::ToInt(node["u"]), std::nullopt);
    EXPECT_EQ(JsonWrapper::ToInt(node["f"]), std::nullopt);
    EXPECT_EQ(JsonWrapper::ToInt(node["s"]), std::nullopt);

    EXPECT_EQ(JsonWrapper::ToFloat(node["f"]), 0.1f);
    EXPECT_EQ(JsonWrapper::ToFloat(node["whole"]), 3.0f);
    EXPECT_EQ(JsonWrapper::ToFloat(node["big"]), 4294967296.0f);
    EXPECT_EQ(JsonWrapper::ToFloat(node["b"]), std::nullopt);

    EXPECT_EQ(JsonWrapper::ToString(node["s"]), "テキスト");
    // Strings come back without quotes, everything else as its JSON text.
    EXPECT_EQ(JsonWrapper::ToString(node["i"]), "-7");
    EXPECT_EQ(JsonWrapper::ToString(node["b"]), "true");
    EXPECT_EQ(JsonWrapper::ToString(node["n"]), "null");
    EXPECT_EQ(JsonWrapper::ToString(node["o"]), R"({"k":[1,2.5]})");

    auto bad = JsonWrapper::ToObject(R"({"Error":)");
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.Error().find("parse error"), std::string::npos);
}

}  // namespace
