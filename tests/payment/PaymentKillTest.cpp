// The game killed with SIGKILL at each of 20 frames from the store's charge on: the next run's
// restore validates and consumes what was left, the stones are credited exactly once and no owned
// purchase stays behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "data/VCMng.h"
#include "engine/device/StoreBilling.h"
#include "engine/io/KeyValueStore.h"
#include "net/NetworkMgr.h"
#include "payment/BirthdayTransactionManager.h"
#include "payment/PaymentBackUp.h"
#include "payment/PaymentForms.h"
#include "payment/PaymentManager.h"
#include "shop/RStoreMng.h"
#include "support/NetTest.h"

namespace {

using Store = engine::StoreBilling;
constexpr const char* kProduct = "com.tevrin.paymenttest.item2";  // 5 stones
constexpr int kPoints = 20;

class PaymentKillTest : public NetTest {
protected:
    void TearDown() override {
        Store::Default().SetListener(nullptr);
        NetTest::TearDown();
    }

    // A run of the game on this device: logged in, the balance and the payment manager with the
    // products registered, as the title and the store leave them.
    void Boot() {
        ASSERT_TRUE(Login());
        Store& store = Store::Default();
        store.SetStateFile(StoreFile());  // the store's own list, as the killed run left it
        store.SetCatalogue({{kProduct, "魔獣石5個", "5個", "￥500"}});
        store.SetSigningKeyFile(s_Server->DataDir() / "store-signing.key");
        engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
        engine::GameObject::Create("PaymentManager")->AddComponent<PaymentManager>();
        PaymentManager::SetProductList({{kProduct, true, 0}});
        PaymentManager::RequestProductList();
        PaymentManager::SetReceiptURL(RStoreMng::GetReceiptURL());
        ASSERT_TRUE(RunUntil([] { return PaymentManager::IsProductListEnd(); }));
    }
    static std::filesystem::path StoreFile() {
        return engine::KeyValueStore::DefaultPath().parent_path() / "store-billing.json";
    }
    int Stones() {
        VCMng::ReqStone();
        EXPECT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
        return VCMng::GetStoneNum();
    }

    // In a child process: buys, and kills itself `point` frames after the store charged.
    [[noreturn]] void BuyAndDieAt(int point) {
        const SPaymentData item = PaymentManager::GetItemDat(kProduct);
        PaymentManager::ProductBuy(
            kProduct, 1, RStoreMng::GetStartURL(),
            payment_forms::StartForm(NetworkMgr::GetUserID(), kProduct, item.price_value), nullptr);
        int sinceCharge = -1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            app->Step();
            if (sinceCharge < 0 && Store::Default().CallCount(Store::eCall::Purchase) > 0) sinceCharge = 0;
            if (sinceCharge >= 0 && sinceCharge++ == point) raise(SIGKILL);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        _exit(3);
    }
};

}  // namespace

TEST_F(PaymentKillTest, EveryPointFromTheChargeToTheConsumptionIsFinishedByTheNextRestore) {
    Store::Default().SetStateFile(StoreFile());
    Store::Default().Reset();
    Boot();
    bool registered = false;
    BirthdayTransactionManager::Instance().Set(199805, 0, [&](const BaseResponse&) { registered = true; });
    ASSERT_TRUE(RunUntil([&] { return registered; }));
    const int base = Stones();
    bool sawUnfinished = false;
    for (int point = 0; point < kPoints; ++point) {
        SCOPED_TRACE("killed " + std::to_string(point) + " frames after the charge");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) BuyAndDieAt(point);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

        // The next run reads what the killed one left on the device.
        TearDown();
        const auto path = engine::KeyValueStore::Default().Path();
        engine::KeyValueStore::Default().Close();
        ASSERT_TRUE(engine::KeyValueStore::OpenDefault(path));
        StartRun();
        Boot();
        sawUnfinished =
            sawUnfinished || !Store::Default().Owned().empty() || PaymentBackUp().GetBackUpNum() > 0;
        PaymentManager::Restore();
        ASSERT_TRUE(RunUntil([] { return PaymentManager::IsRestoreEnd(); }, 30));
        EXPECT_EQ(Stones(), base + 5 * (point + 1));
        EXPECT_TRUE(Store::Default().Owned().empty());
        EXPECT_EQ(PaymentBackUp().GetBackUpNum(), 0);
    }
    // The points did reach into the purchase, not only past its end.
    EXPECT_TRUE(sawUnfinished);
}
