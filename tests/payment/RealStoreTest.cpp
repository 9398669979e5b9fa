// The real-money store as the player meets it: the birthday gate, the restore dialogs, the store
// screen and its purchases, headless on the fixed clock against the devserver and the store
// stand-in.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/DatePickerPlugin.h"
#include "engine/device/StoreBilling.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeWindowTest.h"
#include "payment/BirthdayTransactionManager.h"
#include "payment/PaymentBackUp.h"
#include "payment/PaymentForms.h"
#include "payment/PaymentManager.h"
#include "shop/BirthDayUI.h"
#include "shop/RStoreBirthday.h"
#include "shop/RStoreMng.h"
#include "shop/RealStoreUI.h"
#include "support/StoreStandIn.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

namespace {

using Store = engine::StoreBilling;
using Picker = engine::DatePickerPlugin;
using State = RealStoreUI::EState;

constexpr const char* kRegistered = "1998年5月生まれで登録しました。";
constexpr const char* kThanks5 = "魔獣石5個を購入しました。\nお買い上げありがとうございます！";

class RealStoreTest : public HomeWindowTest {
protected:
    void SetUp() override {
        HomeWindowTest::SetUp();
        LoadPlayer();
        Picker::ClearRecords();
        PrepareStoreStandIn(s_Server->DataDir());
        StartStoneManager();
        engine::GameObject::Create("PaymentManager")->AddComponent<PaymentManager>();
        engine::GameObject::Create("RStoreMng")->AddComponent<RStoreMng>();
        RStoreMng::GetProductIDList();
        ASSERT_TRUE(RunUntil([] { return RStoreMng::ChecKEnd_GetProductIDList(); }));
        ASSERT_TRUE(RunUntil([] { return PaymentManager::IsProductListEnd(); }));
    }
    void TearDown() override {
        Store::Default().SetListener(nullptr);
        HomeWindowTest::TearDown();
    }
    void Open() {
        RStoreMng::On(
            nullptr, [this](bool on) { ui.push_back(on); }, [this](bool pay) { pay_.push_back(pay); });
    }
    static RealStoreUI* Screen() { return RStoreMng::Instance()->StoreUI(); }
    static BirthDayUI* Form() {
        RStoreBirthday* gate = RStoreMng::Instance()->Birthday();
        return gate ? gate->Form() : nullptr;
    }
    static UICommonMessageWindow* Box() {
        return UIController::GetMsgWinObject()->GetComponent<UICommonMessageWindow>();
    }
    static std::string Message() { return Box()->IsOpen() ? Box()->Windows().back().text : std::string(); }
    bool WaitMessage(const std::string& text) {
        return RunUntil([&] { return Message() == text; });
    }
    bool WaitIdle() {
        return RunUntil(
            [] { return Screen() && Screen()->State() == State::BUYWAIT && Screen()->RestoreOK(); });
    }
    // The form, filled by the date dialog with May 1998 and accepted.
    void EnterBirthday() {
        Picker::QueueAnswer({Picker::kButtonConfirm, {1998, 5, 1}});
        ASSERT_TRUE(RunUntil([] { return Form() && Form()->State() == 2; }));
        ASSERT_TRUE(TapOn(Form()->View()->yesButton->gameObject()));
    }
    void RegisterBirthday() {
        bool done = false;
        BirthdayTransactionManager::Instance().Set(199805, 0, [&](const BaseResponse&) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }
    int Stones() {
        VCMng::ReqStone();
        EXPECT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
        return VCMng::GetStoneNum();
    }
    bool TapProduct(const std::string& id) {
        for (size_t i = 0; i < Screen()->PlateCount(); ++i)
            if (Screen()->Plate(i)->GetRealStoreInfo().mPayData.productid == id)
                return TapOn(Screen()->Plate(i)->button->gameObject());
        return false;
    }
    int Requests(const std::string& path) {
        const std::string log = s_Server->Log();
        int n = 0;
        for (size_t at = log.find(path); at != std::string::npos; at = log.find(path, at + 1)) ++n;
        return n;
    }
    ::testing::AssertionResult Golden(const std::string& name) {
        return MatchesGolden(presentation->GetGraphics(),
                             std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/payment/golden", name);
    }

    std::vector<bool> ui, pay_;
};

}  // namespace

TEST_F(RealStoreTest, ANewPlayerRegistersABirthdayAndBuysStones) {
    const int before = Stones();
    const int infos = Requests("GetProductInfo.php");
    Open();
    EXPECT_EQ(ui, std::vector<bool>{true});
    EnterBirthday();
    Frames(2);
    ASSERT_TRUE(WaitMessage(kRegistered));
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(WaitIdle());
    // One product information request after the registration; no restore on this path.
    EXPECT_EQ(Requests("GetProductInfo.php"), infos + 1);
    ASSERT_EQ(Screen()->PlateCount(), 5u);
    std::vector<std::string> names;
    for (size_t i = 0; i < Screen()->PlateCount(); ++i) names.push_back(Screen()->Plate(i)->nameText->text);
    EXPECT_EQ(names[0], "魔獣石1個");
    EXPECT_EQ(Screen()->Plate(1)->priceText->text, "¥500");
    Frames(5);
    EXPECT_TRUE(Golden("real_store"));

    ASSERT_TRUE(TapProduct("com.tevrin.paymenttest.item2"));
    EXPECT_EQ(Screen()->State(), State::BUY);
    EXPECT_EQ(pay_, std::vector<bool>{true});
    Frames(1);
    EXPECT_FALSE(BackBtnMgr::Instance()->IsKeyEnable());
    ASSERT_TRUE(WaitMessage(kThanks5));
    ASSERT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
    EXPECT_EQ(VCMng::GetStoneNum(), before + 5);
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(pay_, (std::vector<bool>{true, false}));
    EXPECT_TRUE(BackBtnMgr::Instance()->IsKeyEnable());
    // The list was asked for again after the purchase.
    EXPECT_EQ(Requests("GetProductInfo.php"), infos + 2);
    EXPECT_EQ(Screen()->PlateCount(), 5u);
    EXPECT_TRUE(Store::Default().Owned().empty());

    RStoreMng::Close();
    EXPECT_EQ(ui, (std::vector<bool>{true, false}));
    ASSERT_TRUE(RunUntil([] { return RStoreMng::IsEnd(); }));
    Frames(2);
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(RealStoreTest, TheGateFormShowsThePickedDateAndRefusesTheFuture) {
    Open();
    Picker::QueueAnswer({Picker::kButtonConfirm, {1998, 5, 1}});
    ASSERT_TRUE(RunUntil([] { return Form() && Form()->State() == 2; }));
    Frames(3);
    EXPECT_TRUE(Golden("birthday_gate"));
    const auto calls = Picker::Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetMinDate(1910, 1, 1)"), calls.end());

    // A date after this month (as a picker might give) is refused here and the form is built again.
    const engine::DateTime now = GlobalMgr::GetNow();
    EXPECT_FALSE(BirthDayUI::IsFuture(now.Year(), now.Month()));
    EXPECT_TRUE(BirthDayUI::IsFuture(now.Year(), now.Month() + 1));
    EXPECT_TRUE(BirthDayUI::IsFuture(now.Year() + 1, 1));

    // A cancelled dialog keeps the last accepted date; the back key cancels the form.
    Picker::QueueAnswer({Picker::kButtonCancel, {2001, 1, 1}});
    ASSERT_TRUE(TapOn(Form()->Window(), "InputField"));
    ASSERT_TRUE(RunUntil([] { return Form() && Form()->State() == 2; }));
    EXPECT_EQ(Form()->GetYear(), 1998);
    EXPECT_EQ(Form()->GetMonth(), 5);
    const int infos = Requests("GetProductInfo.php");
    BackKey();
    ASSERT_TRUE(RunUntil([] { return RStoreMng::IsEnd(); }));
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(Requests("GetProductInfo.php"), infos);
    // The caller's close is what reports the store closed.
    EXPECT_EQ(ui, std::vector<bool>{true});
    RStoreMng::Close();
    EXPECT_EQ(ui, (std::vector<bool>{true, false}));
}

TEST_F(RealStoreTest, UnfinishedPurchasesAreRestoredWithOneDialogEachBeforeTheScreen) {
    RegisterBirthday();
    const int before = Stones();
    // Two purchases the store charged but could not consume stay owned and kept.
    for (const char* id : {"com.tevrin.paymenttest.item1", "com.tevrin.paymenttest.item3"}) {
        Store::Default().Script(Store::eCall::Consume, Store::eOutcome::Failure);
        const SPaymentData item = PaymentManager::GetItemDat(id);
        PaymentManager::ProductBuy(id, 1, RStoreMng::GetStartURL(),
                                   payment_forms::StartForm(NetworkMgr::GetUserID(), id, item.price_value),
                                   nullptr);
        ASSERT_TRUE(RunUntil([] { return PaymentManager::IsBuyEnd(); }));
        ASSERT_EQ(PaymentManager::GetPaymentResult(), PaymentInterface::PaymentResult::FAILED);
    }
    ASSERT_EQ(Store::Default().Owned().size(), 2u);
    // The validations credited the stones already; the restore only finishes the purchases.
    EXPECT_EQ(Stones(), before + 11);

    Open();
    ASSERT_TRUE(WaitMessage("未反映だった魔獣石1個の購入を反映しました。"));
    EXPECT_EQ(Screen(), nullptr);
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(WaitMessage("未反映だった魔獣石10個の購入を反映しました。"));
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(Store::Default().Owned().empty());
    EXPECT_EQ(PaymentBackUp().GetBackUpNum(), 0);
    EXPECT_EQ(Stones(), before + 11);
}

TEST_F(RealStoreTest, EveryEndOfAPurchaseLeavesTheBuyStateWithItsMessage) {
    RegisterBirthday();
    struct Case {
        const char* name;
        Store::eCall call;
        Store::eOutcome outcome;
        const char* message;
    } cases[] = {
        {"cancel", Store::eCall::Purchase, Store::eOutcome::Cancel, "購入をキャンセルしました。"},
        {"store failure", Store::eCall::Purchase, Store::eOutcome::Failure, "購入をキャンセルしました。"},
        {"inventory failure", Store::eCall::Inventory, Store::eOutcome::Failure,
         "購入を開始できませんでした。\n時間をおいて再度お試しください。"},
    };
    Open();
    ASSERT_TRUE(WaitIdle());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pay_.clear();
        Store::Default().Script(c.call, c.outcome);
        ASSERT_TRUE(TapProduct("com.tevrin.paymenttest.item1"));
        // A second tap while the purchase runs (the busy cover hides the plates) starts nothing.
        Frames(1);
        const int queries = Store::Default().CallCount(Store::eCall::Inventory);
        Screen()->OnButtonClick_Action(0, Screen()->Plate(0)->GetRealStoreInfo());
        Frames(2);
        EXPECT_EQ(Store::Default().CallCount(Store::eCall::Inventory), queries);
        EXPECT_EQ(pay_, (std::vector<bool>{true, true}));
        ASSERT_TRUE(WaitMessage(c.message));
        EXPECT_FALSE(BackBtnMgr::Instance()->IsKeyEnable());
        ASSERT_TRUE(TapOK());
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(pay_.back(), false);
        EXPECT_TRUE(BackBtnMgr::Instance()->IsKeyEnable());
    }
    EXPECT_EQ(Store::Default().CallCount(Store::eCall::Consume), 0);
}

TEST_F(RealStoreTest, AFailedBirthdayQueryEndsTheStoreWithoutAScreen) {
    s_Server->SetFaults({{"Game/Purchase/People/Get.php", "error=10005"}});
    const int infos = Requests("GetProductInfo.php");
    Open();
    ASSERT_TRUE(WaitMessage("購入を開始できませんでした。\n時間をおいて再度お試しください。"));
    EXPECT_FALSE(RStoreMng::IsEnd());
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil([] { return RStoreMng::IsEnd(); }));
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(Requests("GetProductInfo.php"), infos);
}

TEST_F(RealStoreTest, AFailedStoreQueryIsReportedAndTheScreenEnds) {
    RegisterBirthday();
    // The store query fails: the opening does not wait on it, the screen says so and ends.
    Store::Default().Script(Store::eCall::Inventory, Store::eOutcome::Failure);
    PaymentManager::RequestProductList();
    ASSERT_TRUE(RunUntil([] { return PaymentManager::IsProductListEnd(); }));
    ASSERT_FALSE(PaymentManager::ProductListSuccess());
    Open();
    ASSERT_TRUE(WaitMessage("商品情報を取得できませんでした。\n時間をおいて再度お試しください。"));
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil([] { return RStoreMng::IsEnd(); }));
    // A new store query was started for the next opening, and it succeeds.
    ASSERT_TRUE(
        RunUntil([] { return PaymentManager::IsProductListEnd() && PaymentManager::ProductListSuccess(); }));
    RStoreMng::Close();
    Open();
    EXPECT_TRUE(WaitIdle());
}

// The product information refused by the server: nothing to sell, the player is told and the
// store ends on the button, without a screen.
TEST_F(RealStoreTest, RefusedProductInformationIsReportedAndTheStoreEnds) {
    RegisterBirthday();
    s_Server->SetFaults({{"Game/Purchase/GetProductInfo.php", "error=10001"}});
    Open();
    ASSERT_TRUE(WaitMessage(TextManager::GetText(AllText::PaymentError_ProductList)));
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_FALSE(RStoreMng::IsEnd());
    s_Server->ClearFaults();
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil([] { return RStoreMng::IsEnd(); }));
    EXPECT_EQ(Screen(), nullptr);
    RStoreMng::Close();
    Open();
    EXPECT_TRUE(WaitIdle()) << "the next opening sells again";
    RStoreMng::Close();
}

// Charged by the store, its validation lost on the way: the player hears that the purchase
// will be credited, never that it failed, and the next opening credits it once.
TEST_F(RealStoreTest, AChargeWhoseValidationFailedIsToldItWillBeCreditedAndTheNextOpeningDoesSo) {
    RegisterBirthday();
    for (const char* fault : {"drop", "status=500"}) {
        SCOPED_TRACE(fault);
        const int before = Stones();
        Open();
        ASSERT_TRUE(WaitIdle());
        s_Server->SetFaults({{"Game/Purchase/ValidateReceipt.php", fault}});
        ASSERT_TRUE(TapProduct("com.tevrin.paymenttest.item1"));
        ASSERT_TRUE(WaitMessage(TextManager::GetText("PaymentError_CreditLater")));
        s_Server->ClearFaults();
        ASSERT_TRUE(TapOK());
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Stones(), before);
        RStoreMng::Close();
        Open();
        ASSERT_TRUE(WaitMessage("未反映だった魔獣石1個の購入を反映しました。"));
        ASSERT_TRUE(TapOK());
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Stones(), before + 1);
        RStoreMng::Close();
    }
}

TEST_F(RealStoreTest, ClosingDuringTheOpeningEndsTheStoreForItsCaller) {
    RegisterBirthday();
    Open();
    Frames(1);
    RStoreMng::Close();
    EXPECT_TRUE(RStoreMng::IsEnd());
    EXPECT_EQ(ui, (std::vector<bool>{true, false}));
    // The late product information opens nothing.
    Frames(30);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_TRUE(RStoreMng::IsEnd());
}

// An interruption reported by the payment object while the screen stands idle: the player is told,
// and the store ends on the dialog's button (the restore of a later opening finishes the purchase).
TEST_F(RealStoreTest, AnInterruptionEndsTheStoreWithAMessage) {
    RegisterBirthday();
    Open();
    ASSERT_TRUE(WaitIdle());
    PaymentManager::Instance()->Platform()->SetIntrFlg(true);
    const std::string text =
        engine::Format(TextManager::GetText(AllText::PaymentError_SafeFailed), PaymentManager::ResultCode());
    ASSERT_TRUE(WaitMessage(text));
    EXPECT_EQ(RStoreMng::Instance()->State(), RStoreMng::EStoreState::INTERRUPT);
    EXPECT_FALSE(RStoreMng::IsEnd());
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil([] { return RStoreMng::IsEnd() && !Screen(); }));
    PaymentManager::Instance()->Platform()->SetIntrFlg(false);
    RStoreMng::Close();
}

// The payment object gone while the screen stands idle (the manager destroyed): the purchase ends
// at once with no result. It is no purchase: the player is told, nothing reaches the store, and
// the screen takes taps again with the back key on.
TEST_F(RealStoreTest, APurchaseWithoutAPaymentObjectEndsWithAMessageAndNothingBought) {
    RegisterBirthday();
    const int before = Stones();
    Open();
    ASSERT_TRUE(WaitIdle());
    engine::Object::Destroy(PaymentManager::Instance()->gameObject());
    Frames(1);
    ASSERT_EQ(PaymentManager::Instance(), nullptr);
    ASSERT_TRUE(TapProduct("com.tevrin.paymenttest.item2"));
    Frames(1);
    EXPECT_EQ(PaymentManager::GetPaymentResult(), PaymentInterface::PaymentResult::NONE);
    ASSERT_TRUE(WaitMessage(engine::Format(TextManager::GetText(AllText::PaymentError_StartFailed), 0)));
    EXPECT_EQ(Screen()->State(), State::DIALOG_WAIT);
    EXPECT_FALSE(BackBtnMgr::Instance()->IsKeyEnable());
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(BackBtnMgr::Instance()->IsKeyEnable());
    EXPECT_EQ(pay_, (std::vector<bool>{true, false}));
    EXPECT_EQ(Store::Default().CallCount(Store::eCall::Purchase), 0);
    EXPECT_TRUE(Store::Default().Owned().empty());
    EXPECT_EQ(Stones(), before);
    RStoreMng::Close();
}
