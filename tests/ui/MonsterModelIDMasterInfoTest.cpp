/*
 * Checks how category, generation and model number pack into one decimal serial number, and which
 * values out-of-range parts become.
 */
#include <gtest/gtest.h>

#include "ui/MonsterModelIDMasterInfo.h"

namespace {

using Cat = eMonsterModelCategory;
using Gen = eMonsterModelGeneration;

TEST(MonsterModelIDMasterInfoTest, SerialNumbersPackAndUnpack) {
    MonsterModelIDMasterInfo bird(Cat::Bird, Gen::Child, 12);
    EXPECT_EQ(bird.serialNumber, 110012);
    MonsterModelIDMasterInfo back(110012);
    EXPECT_EQ(back.monsterModelCategory, Cat::Bird);
    EXPECT_EQ(back.generation, Gen::Child);
    EXPECT_EQ(back.modelNumber, 12);

    struct Case {
        int serial;
        Cat cat;
        Gen gen;
        int number;
        int stored;
    };
    // 1234567 splits into 12, 3 and 4567: a category and a generation too large for their enums
    // become DemiHuman_Giant and Child, yet the serial is stored as given. The negative serial is
    // stored as 0.
    for (const Case& c :
         {Case{-5, Cat::Wolf, Gen::Adult, 0, 0}, Case{150007, Cat::Bird, Gen::Child, 7, 150007},
          Case{900000, Cat::DemiHuman_Giant, Gen::Adult, 0, 900000},
          Case{1234567, Cat::DemiHuman_Giant, Gen::Child, 4567, 1234567}}) {
        SCOPED_TRACE(c.serial);
        MonsterModelIDMasterInfo m(c.serial);
        EXPECT_EQ(m.monsterModelCategory, c.cat);
        EXPECT_EQ(m.generation, c.gen);
        EXPECT_EQ(m.modelNumber, c.number);
        EXPECT_EQ(m.serialNumber, c.stored);
    }

    // 12000 would spill into the generation digit, so the number stops at 9999: 5 * 100000 + 9999
    // = 509999.
    MonsterModelIDMasterInfo big(Cat::Dragon, Gen::Adult, 12000);
    EXPECT_EQ(big.modelNumber, 9999);
    EXPECT_EQ(big.serialNumber, 509999);
    MonsterModelIDMasterInfo none;
    EXPECT_EQ(none.serialNumber, 0);
    none.modelNumber = -3;
    // The direct write bypasses the constructor, so the clamp to 0 is expected from this call.
    none.calcSerialNumber();
    EXPECT_EQ(none.modelNumber, 0);
}

}  // namespace
