/*
 * Checks price lookup by service type as the table goes from unset, to one holding a single
 * service, to one with a repeated service. A missing table and a missing row both give a price of
 * -1, and a repeated type is answered by its first row.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/ItemTestTables.h"
#include "data/PayServiceDataManager.h"
#include "data/PayServiceLogic.h"
#include "frame/ServiceRegistry.h"

namespace {

class PayServiceTest : public ::testing::Test {
protected:
    // The manager is shared through the registry, so the reset keeps one test's table from
    // reaching the next.
    void TearDown() override { ServiceRegistry::ResetAllForTesting(); }
};

TEST_F(PayServiceTest, PricesComeFromTheFirstRecordOfEachServiceOrMinusOne) {
    PayServiceDataManager* data = PayServiceDataManager::Instance();
    EXPECT_EQ(PayServiceDataManager::Instance(), data);
    EXPECT_EQ(data->GetPayServiceMasterInfoList(), nullptr);
    EXPECT_EQ(PayServiceLogic::GetPayServiceMasterInfo(ePayServiceType::BPRecover), nullptr);
    EXPECT_EQ(PayServiceLogic::GetBPRecoverPrice(), -1);
    EXPECT_EQ(PayServiceLogic::GetContinuePrice(), -1);

    // A table that lacks one service gives -1 for that service only.
    data->SetPayServiceMasterInfoList(
        MakeList({PayServiceMasterInfo{ePayServiceType::BattleContinue, "cont", 3}}));
    EXPECT_EQ(PayServiceLogic::GetContinuePrice(), 3);
    EXPECT_EQ(PayServiceLogic::GetBPRecoverPrice(), -1);

    // Two BPRecover rows, priced 5 and 8: the one at index 1 wins, so the price is 5.
    auto list = MakeList({PayServiceMasterInfo{ePayServiceType::BattleContinue, "cont", 3},
                          PayServiceMasterInfo{ePayServiceType::BPRecover, "bp.first", 5},
                          PayServiceMasterInfo{ePayServiceType::BPRecover, "bp.second", 8}});
    data->SetPayServiceMasterInfoList(list);
    EXPECT_EQ(data->GetPayServiceMasterInfoList(), list);
    auto bp = PayServiceLogic::GetPayServiceMasterInfo(ePayServiceType::BPRecover);
    ASSERT_TRUE(bp);
    EXPECT_EQ(bp, (*list)[1]);
    EXPECT_EQ(bp->productID, "bp.first");
    EXPECT_EQ(PayServiceLogic::GetBPRecoverPrice(), 5);
}

}  // namespace
