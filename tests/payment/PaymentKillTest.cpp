// The game killed with SIGKILL at each of 20 frames from the store's charge on: the next run opens
// the real-money store, whose opening restore validates and consumes what was left; the stones are
// credited exactly once and no owned purchase stays behind.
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
#include "shop/RealStoreUI.h"
#include "support/NetTest.h"
#include "support/StoreStandIn.h"

namespace {

using Store = engine::StoreBilling;
constexpr const char* kProduct = "com.tevrin.paymenttest.item2";  // 5 stones
constexpr const char* kRestored = "未反映だった魔獣石5個の購入を反映しました。";
constexpr int kPoints = 20;

class PaymentKillTest : public NetTest {
protected:
    void TearDown() override {
        Store::Default().SetListener(nullptr);
        NetTest::TearDown();
    }

    // A run of the game on this device, as the title leaves it: logged in, the stone manager,
    // the payment manager and the store manager, the store's product ids registered.
    void Boot() {
        ASSERT_TRUE(Login());
        ResumeStoreStandIn(s_Server->DataDir());  // the store's own list, as the killed run left it
        engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
        engine::GameObject::Create("PaymentManager")->AddComponent<PaymentManager>();
        engine::GameObject::Create("RStoreMng")->AddComponent<RStoreMng>();
        RStoreMng::GetProductIDList();
        ASSERT_TRUE(RunUntil([] { return RStoreMng::ChecKEnd_GetProductIDList(); }));
        ASSERT_TRUE(RunUntil([] { return PaymentManager::IsProductListEnd(); }));
    }
    int Stones() {
        VCMng::ReqStone();
        EXPECT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
        return VCMng::GetStoneNum();
    }
    static RealStoreUI* Screen() { return RStoreMng::Instance()->StoreUI(); }
    // Opens the store as a player does and confirms each restore dialog until the screen is idle;
    // answers the number of dialogs.
    int OpenStoreThroughItsRestore() {
        RStoreMng::On(nullptr, nullptr, nullptr);
        auto dialog = [] { return MessageWindow() && MessageWindow()->IsOpen(); };
        auto idle = [] {
            return Screen() && Screen()->State() == RealStoreUI::EState::BUYWAIT && Screen()->RestoreOK();
        };
        int dialogs = 0;
        while (dialogs < 3) {
            if (!RunUntil([&] { return dialog() || idle(); }, 30)) {
                ADD_FAILURE() << "the store never stood idle";
                break;
            }
            if (!dialog()) break;
            EXPECT_EQ(MessageWindow()->Windows().back().text, kRestored);
            EXPECT_TRUE(TapOK());
            ++dialogs;
            EXPECT_TRUE(RunUntil([&] { return !dialog(); }));
        }
        RStoreMng::Close();
        return dialogs;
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

TEST_F(PaymentKillTest, EveryPointFromTheChargeToTheConsumptionIsFinishedByTheNextStoreOpening) {
    PrepareStoreStandIn(s_Server->DataDir());
    Boot();
    bool registered = false;
    BirthdayTransactionManager::Instance().Set(199805, 0, [&](const BaseResponse&) { registered = true; });
    ASSERT_TRUE(RunUntil([&] { return registered; }));
    const int base = Stones();
    int restored = 0;  // runs that found the purchase still owned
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
        const bool owned = !Store::Default().Owned().empty();
        const int dialogs = OpenStoreThroughItsRestore();
        // A purchase left owned is reported once.
        if (owned) {
            EXPECT_EQ(dialogs, 1);
            ++restored;
        } else {
            EXPECT_LE(dialogs, 1);
        }
        EXPECT_EQ(Stones(), base + 5 * (point + 1));
        EXPECT_TRUE(Store::Default().Owned().empty());
        EXPECT_EQ(PaymentBackUp().GetBackUpNum(), 0);
    }
    // The points did reach into the purchase, not only past its end.
    EXPECT_GT(restored, 0);
}
