// Offline the payment manager runs the simulated store: nothing is sent and nothing is charged.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/device/StoreBilling.h"
#include "net/NetworkSettings.h"
#include "payment/BirthdayTransactionManager.h"
#include "payment/LocalPayment.h"
#include "payment/PaymentManager.h"
#include "shop/RStoreMng.h"
#include "support/EngineTest.h"

namespace {

class OfflinePaymentTest : public EngineTest {
protected:
    void SetUp() override {
        NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Offline);
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        NetworkSettings::Reset();
    }
};

}  // namespace

TEST_F(OfflinePaymentTest, APurchaseEndsAfterHalfASecondWithoutServerOrStore) {
    engine::GameObject::Create("PaymentManager")->AddComponent<PaymentManager>();
    auto* local = dynamic_cast<LocalPayment*>(PaymentManager::Instance()->Platform());
    ASSERT_NE(local, nullptr);
    EXPECT_FALSE(local->ServerTestFlg());
    const int storeCalls = engine::StoreBilling::Default().CallCount(engine::StoreBilling::eCall::Inventory);

    SPaymentData item;
    item.productid = "com.tevrin.paymenttest.item1";
    item.consume = true;
    PaymentManager::SetLocalItem({item});
    PaymentManager::SetProductList({{item.productid, true, 0}, {"com.tevrin.paymenttest.item9", true, 0}});
    PaymentManager::RequestProductList();
    Frames(31);  // one second of the fixed clock, and the answer's frame
    ASSERT_TRUE(PaymentManager::IsProductListEnd());
    EXPECT_EQ(PaymentManager::GetItemListNum(), 2);
    EXPECT_TRUE(PaymentManager::GetItemDat("com.tevrin.paymenttest.item9").productid.empty());

    PaymentManager::ProductBuy(item.productid, 1, RStoreMng::GetStartURL(), {}, nullptr);
    Frames(10);
    EXPECT_FALSE(PaymentManager::IsBuyEnd());
    Frames(10);
    EXPECT_TRUE(PaymentManager::IsBuyEnd());
    EXPECT_EQ(PaymentManager::GetPaymentResult(), PaymentInterface::PaymentResult::SUCCESS);
    EXPECT_EQ(local->BackUp().GetBackUpNum(), 0);
    EXPECT_EQ(engine::StoreBilling::Default().CallCount(engine::StoreBilling::eCall::Inventory), storeCalls);
}

// Offline the store still opens: the product id step answers the demo ids, which register with
// the simulated store together with their names from the on-device product information, the
// birthday counts as registered, and no receipt address is set, so nothing is validated.
TEST_F(OfflinePaymentTest, TheStoreRegistersTheDemoProductsAndNeedsNoBirthday) {
    engine::GameObject::Create("PaymentManager")->AddComponent<PaymentManager>();
    engine::GameObject::Create("RStoreMng")->AddComponent<RStoreMng>();
    RStoreMng::GetProductIDList();
    EXPECT_TRUE(RStoreMng::ChecKEnd_GetProductIDList());
    const std::vector<std::string> ids = {"com.tevrin.paymenttest.item1", "com.tevrin.paymenttest.item2",
                                          "com.tevrin.paymenttest.item3", "com.tevrin.paymenttest.item4",
                                          "com.tevrin.paymenttest.item5"};
    EXPECT_EQ(PaymentManager::Instance()->ProductIds(), ids);
    EXPECT_TRUE(PaymentManager::Instance()->Platform()->ReceiptURL().empty());
    Frames(31);
    ASSERT_TRUE(PaymentManager::IsProductListEnd());
    EXPECT_EQ(PaymentManager::GetItemDat("com.tevrin.paymenttest.item2").itemname, "魔獣石5個");

    std::optional<BirthdayResponse> birthday;
    BirthdayTransactionManager::Instance().Get([&](const BirthdayResponse& r) { birthday = r; });
    ASSERT_TRUE(birthday);
    EXPECT_EQ(birthday->Error, eNetworkError::Success);
    EXPECT_EQ(birthday->result, 0);
}
