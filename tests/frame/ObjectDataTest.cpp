/*
 * Checks the display objects that the factory makes from a kind, an id and a number: the name, id
 * and count that each one shows. The fixture loads monster and item masters into shared managers,
 * the tests create objects from them, and TearDown resets the services so that nothing leaks into
 * the next test.
 */
#include "frame/ObjectDataFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/PlayerTestTables.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/ServiceRegistry.h"
#include "frame/TextManager.h"

using namespace player_test;

namespace {

class ObjectDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallMonsterMasters();
        ItemDataManager::Instance()->SetItemMasterInfoList(MakeList({ItemMast(100001, "きずぐすり", 99)}));
    }
    void TearDown() override { ServiceRegistry::ResetAllForTesting(); }

    static std::string Text(const char* key) { return TextManager::GetText(key); }
    // Expected counts are built from the same text table that the objects use, so most checks
    // survive a rewording; only the two literal checks fix the wording.
    static std::string Counted(const char* key, int num) { return engine::Format(Text(key), num); }
};

TEST_F(ObjectDataTest, EveryKindIsNamedAndCountedWithItsUnit) {
    // id and num go into the factory; the shown values are what the object must report, which
    // differ for some kinds.
    struct Case {
        eObjectType type;
        int id;
        int num;
        int shownID;
        int shownNum;
        std::string name;
        std::string count;
    };
    // For a monster the number is a level, so 20 still shows a count of 1. GM, RM and Ring have no
    // id of their own, so 123 and 9 come back as 0.
    const Case cases[] = {
        {eObjectType::Item, 100001, 5, 100001, 5, "きずぐすり", Counted(AllText::CommonItemNumFormat, 5)},
        {eObjectType::Monster, 3, 20, 3, 1, "やみドラゴン", Counted(AllText::CommonMonsterNumFormat, 1)},
        {eObjectType::GM, 123, 500, 0, 500, Text(AllText::CommonGM), Counted(AllText::CommonGMFormat, 500)},
        {eObjectType::RM, 9, 30, 0, 30, Text(AllText::CommonRM), Counted(AllText::CommonRMFormat, 30)},
        {eObjectType::Ring, 0, 300, 0, 300, Text(AllText::CommonRing),
         Counted(AllText::CommonRingFormat, 300)},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ObjectData> object = ObjectDataFactory::Create(c.type, c.id, c.num);
        ASSERT_NE(object, nullptr) << static_cast<int>(c.type);
        EXPECT_EQ(object->objectType(), c.type);
        EXPECT_EQ(object->objectID(), c.shownID);
        EXPECT_EQ(object->objectNum(), c.shownNum);
        // Guards the next check: if a text were missing, two empty names would compare equal.
        EXPECT_FALSE(c.name.empty());
        EXPECT_EQ(object->objectName(), c.name);
        EXPECT_EQ(object->objectNumWithUnit(), c.count);
    }
    // The shipped texts themselves.
    EXPECT_EQ(ObjectDataFactory::Create(eObjectType::Item, 100001, 5)->objectNumWithUnit(), "5個");
    EXPECT_EQ(ObjectDataFactory::Create(eObjectType::Monster, 3, 20)->objectNumWithUnit(), "1体");
}

TEST_F(ObjectDataTest, AMonsterKeepsItsLevelApartFromItsCount) {
    auto object = ObjectDataFactory::Create(eObjectType::Monster, 2, 20);
    // The factory returns the base type; the level and the master record exist only on the derived
    // one.
    auto* monster = dynamic_cast<MonsterObjectData*>(object.get());
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->level, 20);
    EXPECT_EQ(monster->objectNum(), 1);
    EXPECT_EQ(monster->monsterMast, MonsterDataManager::Instance()->GetMonsterMasterInfo(2));

    auto itemObject = ObjectDataFactory::Create(eObjectType::Item, 100001, 2);
    ASSERT_NE(dynamic_cast<ItemObjectData*>(itemObject.get()), nullptr);
    // 99 is the maximum given to the master in SetUp, unrelated to the count of 2 passed to the
    // factory.
    EXPECT_EQ(dynamic_cast<ItemObjectData*>(itemObject.get())->itemMast->maxNum, 99);
}

TEST_F(ObjectDataTest, EtcAndUnknownKindsHaveNoDisplayObject) {
    // These kinds give a null pointer, so callers have to test the result before using it.
    EXPECT_EQ(ObjectDataFactory::Create(eObjectType::Etc, 1, 1), nullptr);
    EXPECT_EQ(ObjectDataFactory::Create(eObjectType::Num, 1, 1), nullptr);
    EXPECT_EQ(ObjectDataFactory::Create(static_cast<eObjectType>(-1), 1, 1), nullptr);

    ObjectData base(eObjectType::Etc, 4, 2);
    // The base class has no text at all, which is different from the empty name of an item without
    // a master.
    EXPECT_FALSE(base.objectName().has_value());
    EXPECT_FALSE(base.objectNumWithUnit().has_value());
}

// Ids 777 and 888 are in no master list. The object is still made and keeps its id, so a reward
// can be shown even without its name.
TEST_F(ObjectDataTest, AMissingMasterStillShowsTheCountUnderAnEmptyName) {
    auto item = ObjectDataFactory::Create(eObjectType::Item, 777, 4);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->objectID(), 777);
    EXPECT_EQ(item->objectName(), "");
    EXPECT_EQ(item->objectNumWithUnit(), Counted(AllText::CommonItemNumFormat, 4));

    auto monster = ObjectDataFactory::Create(eObjectType::Monster, 888, 10);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->objectID(), 888);
    EXPECT_EQ(monster->objectName(), "");
    EXPECT_EQ(monster->objectNumWithUnit(), Counted(AllText::CommonMonsterNumFormat, 1));
}

}  // namespace
