// The payment pieces no purchase road takes: the other phone store's stand-in, the raw request
// and, in a development build, the debug switches of the payment test screens.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/HttpClient.h"
#include "payment/PaymentInterface.h"
#include "payment/PaymentWWW.h"
#include "payment/iOSPayment.h"
#include "support/EngineTest.h"

namespace {

class PaymentPiecesTest : public EngineTest {};

// The protected steps of the base, opened for the test.
class ProbePayment : public PaymentInterface {
public:
    using PaymentInterface::SetPayResult;
    using PaymentInterface::startPurchase;
    using PaymentInterface::startPurchaseExe;
};

// Loopback, so the failure comes from this machine alone and needs no name lookup or outside
// network.
constexpr const char* kNowhere = "http://127.0.0.1:9/Game/Purchase/StartPurchase.php";

}  // namespace

// Buying and asking for the list go through without error yet change nothing: three frames later
// no purchase runs and neither end flag is set.
TEST_F(PaymentPiecesTest, TheOtherPhoneStoreKeepsEveryAnswerOfTheBase) {
    iOSPayment store;
    store.ProductBuy("com.tevrin.paymenttest.item1", "payload", 1, true);
    store.RequestProductList({"com.tevrin.paymenttest.item1"}, {true});
    Frames(3);
    EXPECT_FALSE(store.IsPayment());
    EXPECT_FALSE(store.IsBuyEnd());
    EXPECT_FALSE(store.IsProductListEnd());
    // True although the list query never ended, so a success flag says nothing until the matching
    // end flag is set.
    EXPECT_TRUE(store.ProductListSuccess());
    EXPECT_TRUE(store.RestoreSuccess());
    EXPECT_EQ(store.GetItemListNum(), 0);
    // An id that is not in the list answers an item with an empty productid.
    EXPECT_TRUE(store.GetItemDat("com.tevrin.paymenttest.item1").productid.empty());
    EXPECT_EQ(store.GetPaymentResult(), PaymentInterface::PaymentResult::NONE);
}

TEST_F(PaymentPiecesTest, TheRawRequestRetriesLikeTheFormOneAndItsClockCountsFrameTime) {
    // Nothing listens on the discard port: three attempts, then the error.
    PaymentWWW raw(kNowhere, R"({"TID":"1"})", {{"Content-Type", "application/json"}});
    // The request moves on only through Update, called here once per frame; the cap of 400 turns a
    // request that never ends into a failure instead of a hang.
    for (int i = 0; i < 400 && !raw.IsEnd(); ++i) {
        raw.Update();
        Frames(1);
    }
    EXPECT_TRUE(raw.IsEnd());
    EXPECT_TRUE(raw.IsError());
    EXPECT_FALSE(raw.IsTimeOut());

    PaymentWWW clock(kNowhere, engine::HttpForm{});
    int frames = 0;
    // The frame is counted only after the clock answered false, so 10 s at 30 fps gives about 300.
    // A clock that never fires stops at 400 and fails the range.
    while (frames < 400 && !clock.timeOutExe()) {
        Frames(1);
        ++frames;
    }
    // Ten seconds of the 30 fps fixed clock.
    EXPECT_NEAR(frames, 300, 1);
}

#if VANDREL_DEBUG_GUI
TEST_F(PaymentPiecesTest, ADebugPostCodeRidesOnlyARequestOfItsOwnKindAndOnlyOnce) {
    using T = PaymentInterface::EDebugPostTiming;
    // The leading digits alone do not pick the request: 11002 goes with START_PURCHASE, 11004 with
    // COmRECEIPT.
    const struct {
        int code;
        T timing;
        bool added;
    } cases[] = {
        {11002, T::START_PURCHASE, true},   {11003, T::START_PURCHASE, true},
        {11002, T::ANDROID_RECEIPT, false}, {20002, T::START_PURCHASE, false},
        {20002, T::ANDROID_RECEIPT, true},  {11004, T::COmRECEIPT, true},
        {21002, T::iOS_RECEIPT, true},
    };
    for (const auto& c : cases) {
        // A new object for each case, since a carried code clears the post switch and a refused
        // one leaves it set.
        ProbePayment pay;
        pay.DebugSwitch().post = true;
        pay.DebugSwitch().postCode = c.code;
        engine::HttpForm form;
        pay.postDebugCode(c.timing, form);
        const std::string field = "Debug=" + std::to_string(c.code);
        // For 11002 at START_PURCHASE the form must read exactly "Debug=11002"; at ANDROID_RECEIPT
        // it must not.
        EXPECT_EQ(form.Encode() == field, c.added) << c.code << " at " << static_cast<int>(c.timing);
        EXPECT_EQ(pay.DebugSwitch().post, !c.added) << c.code;
        // Carried once: the next request of the same kind goes without it.
        engine::HttpForm next;
        pay.postDebugCode(c.timing, next);
        if (c.added) {
            EXPECT_TRUE(next.IsEmpty()) << c.code;
        }
    }
    // A code alone is not enough: with post left off, even the matching request stays empty.
    ProbePayment off;
    off.DebugSwitch().postCode = 11002;
    engine::HttpForm form;
    off.postDebugCode(T::START_PURCHASE, form);
    EXPECT_TRUE(form.IsEmpty());
}

TEST_F(PaymentPiecesTest, TheStartDebugSwitchAnswersWithoutSendingAndTheDeleteSwitchWipesTheBackup) {
    ProbePayment pay;
    pay.DebugSwitch().start = true;
    pay.DebugSwitch().startCode = PaymentInterface::StartResult::LIMIT;
    // Counted before the start, so an equal count afterwards proves the answer was made locally.
    const size_t requests = engine::HttpClient::Default().RequestCount();
    pay.startPurchase(kNowhere, engine::HttpForm{}, nullptr);
    EXPECT_TRUE(pay.startPurchaseExe());
    EXPECT_EQ(pay.StartResultCode(), PaymentInterface::StartResult::LIMIT);
    EXPECT_EQ(engine::HttpClient::Default().RequestCount(), requests);
    EXPECT_FALSE(pay.startPurchaseExe());  // the step has ended

    ASSERT_TRUE(pay.BackUp().SaveReceipt("tid-1", "com.tevrin.paymenttest.item1", ""));
    // The control: a SUCCESS result alone keeps the saved receipt, so the drop from 1 to 0 below
    // comes from receiptDelete.
    pay.SetPayResult(PaymentInterface::PaymentResult::SUCCESS);
    EXPECT_EQ(pay.BackUp().GetBackUpNum(), 1);
    pay.DebugSwitch().receiptDelete = true;
    pay.SetPayResult(PaymentInterface::PaymentResult::SUCCESS);
    EXPECT_EQ(pay.BackUp().GetBackUpNum(), 0);
}
#endif
