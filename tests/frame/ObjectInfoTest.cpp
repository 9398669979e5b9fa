/*
 * Pins the JSON layout of two records: the type, id and number triple, and the battle mission
 * counters with their nested list.
 */
#include <gtest/gtest.h>

#include "battle/engine/BattleMissionData.h"
#include "frame/JsonWrapper.h"
#include "frame/ObjectInfo.h"

namespace {

TEST(ObjectInfoTest, TripleReadsFromItsJsonKeys) {
    auto rings = JsonWrapper::ToObject<ObjectInfo>(R"({"objectType":4,"objectID":0,"objectNum":300})");
    ASSERT_TRUE(rings);
    // Kinds travel as numbers, 4 for Ring and 1 for Monster, so renumbering the enum would change
    // the meaning of existing JSON.
    EXPECT_EQ(rings->objectType, eObjectType::Ring);
    EXPECT_EQ(rings->objectNum, 300);

    ObjectInfo empty;
    EXPECT_EQ(empty.objectType, eObjectType::Item);
    EXPECT_EQ(empty.objectID, 0);
    EXPECT_EQ(empty.objectNum, 0);
    EXPECT_EQ(JsonWrapper::ToJson(ObjectInfo(eObjectType::Monster, 30, 1)),
              R"({"objectType":1,"objectID":30,"objectNum":1})");
}

TEST(ObjectInfoTest, MissionCountersTravelAsOneObject) {
    BattleMissionData data;
    data.maxDamage = 1200;
    data.passiveSkillActionRecordList = {{3, 4}};
    std::string json = JsonWrapper::ToJson(data);
    // rfind from position 0 matches only at the start, so this fixes the first two fields.
    EXPECT_EQ(json.rfind(R"({"maxDamage":1200,"battleCount":0,)", 0), 0u) << json;
    // The closing brace in the searched text makes skillBoostCount the last field.
    EXPECT_NE(
        json.find(
            R"("passiveSkillActionRecordList":[{"skillCount":3,"actionCount":4}],"skillBoostCount":0})"),
        std::string::npos)
        << json;
}

}  // namespace
