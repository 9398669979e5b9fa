// A real-money purchase from the start at the game server to the store's consumption, against the
// devserver and the store stand-in: outcomes, what stays owned and kept, and the restore.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "data/VCMng.h"
#include "engine/device/StoreBilling.h"
#include "engine/io/KeyValueStore.h"
#include "net/NetworkMgr.h"
#include "payment/BirthdayTransactionManager.h"
#include "payment/PaymentBackUp.h"
#include "payment/PaymentForms.h"
#include "payment/PaymentManager.h"
#include "shop/RStoreMng.h"
#include "support/LogCapture.h"
#include "support/NetTest.h"

namespace {

using Result = PaymentInterface::PaymentResult;
using Store = engine::StoreBilling;
// Its 5 stones differ from the 1 stone of item1, so a balance shows which of the two was credited.
constexpr const char* kProduct = "com.tevrin.paymenttest.item2";  // 5 stones

// Holds only three of the five ids the server lists, which leaves item4 and item5 unknown to the
// store.
const std::vector<Store::ProductDetail> kCatalogue = {
    {"com.tevrin.paymenttest.item1", "魔獣石1個", "1個", "￥100"},
    {"com.tevrin.paymenttest.item2", "魔獣石5個", "5個", "￥500"},
    {"com.tevrin.paymenttest.item3", "魔獣石10個", "10個", "￥1,000"},
};

// Gives each test a logged-in session, an emptied store and a payment manager with its products
// loaded. No birthday is registered, so a test that wants a charge has to call RegisterBirthday
// first; without it the start ends in LIMIT.
class PaymentFlowTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ASSERT_TRUE(Login());
        Store& store = Store::Default();
        store.SetStateFile(engine::KeyValueStore::DefaultPath().parent_path() / "store-billing.json");
        store.Reset();
        store.SetCatalogue(kCatalogue);
        // The store signs with the key from the server's data directory, so that the server
        // accepts its receipts. Without the key, validation answers 21002, as the unsigned case
        // below shows.
        store.SetSigningKeyFile(s_Server->DataDir() / "store-signing.key");
        engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
        // Comes last because its product request is answered from the catalogue set above.
        StartPayment();
    }
    void TearDown() override {
        Store::Default().SetListener(nullptr);
        NetTest::TearDown();
    }

    // The payment manager of this run, with the products registered as the store registers them.
    void StartPayment() {
        engine::GameObject::Create("PaymentManager")->AddComponent<PaymentManager>();
        std::vector<SProductDat> products;
        for (const auto& p : kCatalogue) products.push_back({p.productId, true, 0});
        PaymentManager::SetProductList(products);
        PaymentManager::RequestProductList();
        PaymentManager::SetReceiptURL(RStoreMng::GetReceiptURL());
        // The end of the request says only that an answer came, so success is asked for
        // separately.
        ASSERT_TRUE(RunUntil([] { return PaymentManager::IsProductListEnd(); }));
        ASSERT_TRUE(PaymentManager::ProductListSuccess());
    }
    // The value is the year times 100 plus the month: 199805 is May 1998.
    void RegisterBirthday(int yearMonth = 199805) {
        bool done = false;
        BirthdayTransactionManager::Instance().Set(yearMonth, 0, [&](const BaseResponse& r) {
            EXPECT_EQ(r.Error, eNetworkError::Success);
            done = true;
        });
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }
    // Runs one purchase to its end, whatever the outcome, and returns the result. An unregistered
    // product gives an empty item but is still tried, which the failing starts rely on. The wait
    // uses EXPECT because ASSERT cannot be used in a function that returns a value.
    Result Buy(const std::string& product = kProduct) {
        const SPaymentData item = PaymentManager::GetItemDat(product);
        PaymentManager::ProductBuy(
            product, 1, RStoreMng::GetStartURL(),
            payment_forms::StartForm(NetworkMgr::GetUserID(), product, item.price_value), nullptr);
        EXPECT_TRUE(RunUntil([] { return PaymentManager::IsBuyEnd(); }, 30));
        return PaymentManager::GetPaymentResult();
    }
    void Restore() {
        PaymentManager::Restore();
        ASSERT_TRUE(RunUntil([] { return PaymentManager::IsRestoreEnd(); }, 30));
    }
    // Requests the balance anew on each call. Tests compare it with an earlier reading, since the
    // account's starting balance is not fixed here.
    int Stones() {
        VCMng::ReqStone();
        EXPECT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
        return VCMng::GetStoneNum();
    }
    // Reads the backup through a new object, so it counts the stored entries and not those in the
    // payment manager's memory.
    static int Kept() { return PaymentBackUp().GetBackUpNum(); }
    // Purchases that were charged but not yet consumed.
    static int Owned() { return static_cast<int>(Store::Default().Owned().size()); }
    static PaymentInterface& Platform() { return *PaymentManager::Instance()->Platform(); }
};

}  // namespace

TEST_F(PaymentFlowTest, ABoughtProductIsValidatedCreditedAndConsumedWithoutReceiptsInTheLogs) {
    RegisterBirthday();
    // Switched on before the capture starts, so the search for receipt data covers the debug lines
    // too.
    Platform().DebugLogOn();
    const int before = Stones();
    LogCapture logs;
    EXPECT_EQ(Buy(), Result::SUCCESS);
    EXPECT_EQ(PaymentManager::ResultCode(), 0);
    EXPECT_EQ(Stones(), before + 5);
    EXPECT_EQ(Owned(), 0);
    EXPECT_EQ(Kept(), 0);
    EXPECT_EQ(Store::Default().CallCount(Store::eCall::Consume), 1);

    // The validation was sent under the purchase's own transaction, with the session's fields.
    EXPECT_FALSE(Platform().TransactionID().empty());
    // Order ids, tokens and signatures appear in no log line of the game or the server.
    for (const std::string& line : logs.Lines()) {
        EXPECT_EQ(line.find("GPA."), std::string::npos) << line;
        EXPECT_EQ(line.find("signature"), std::string::npos) << line;
    }
    EXPECT_EQ(s_Server->Log().find("GPA."), std::string::npos);
}

TEST_F(PaymentFlowTest, TheChargeCarriesItsTransactionAndTheStoresFileIsTheOwnersAlone) {
    RegisterBirthday();
    // The consume fails, so the charged purchase stays with the store as it was signed.
    Store::Default().Script(Store::eCall::Consume, Store::eOutcome::Failure);
    Buy();
    // Must stop the test on failure, because the lines below index the first owned purchase.
    ASSERT_EQ(Owned(), 1);
    EXPECT_FALSE(Platform().TransactionID().empty());
    EXPECT_EQ(Store::Default().Owned()[0].developerPayload, Platform().TransactionID());
    // The id has to be in the purchase's JSON text as well, not just in the separate payload
    // field.
    EXPECT_NE(Store::Default().Owned()[0].originalJson.find(Platform().TransactionID()), std::string::npos);

    const auto file = engine::KeyValueStore::DefaultPath().parent_path() / "store-billing.json";
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mode also carries the file type, so the mask keeps just the permission bits; 0600 lets
    // the owner read and write and gives nobody else access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PaymentFlowTest, TheStoresProductIdsRegisterWithThePaymentManager) {
    // SetUp registered its own three products, while here the ids must come from the server
    // through RStoreMng.
    RStoreMng::ResetForTesting();
    RStoreMng::GetProductIDList();
    ASSERT_TRUE(RunUntil([] { return RStoreMng::ChecKEnd_GetProductIDList(); }));
    const std::vector<std::string> ids = PaymentManager::Instance()->ProductIds();
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids[0], "com.tevrin.paymenttest.item1");
    // The test sends no product request itself: the id step registers the list with the store, and
    // only that answer is awaited.
    ASSERT_TRUE(RunUntil([] { return PaymentManager::IsProductListEnd(); }));
    // The store knows three of the five: they fill the first records, with their store prices.
    EXPECT_EQ(PaymentManager::GetItemListNum(), 5);
    const SPaymentData item3 = PaymentManager::GetItemDat("com.tevrin.paymenttest.item3");
    EXPECT_TRUE(item3.consume);
    EXPECT_EQ(item3.price, "￥1,000");
    // The catalogue gives prices only as text, so the number comes from "￥1,000" with the currency
    // sign and the thousands comma dropped.
    EXPECT_FLOAT_EQ(item3.price_value, 1000.0f);
    // The count of 5 covers registered products, not those the store knows, so a lookup can still
    // come back empty.
    EXPECT_TRUE(PaymentManager::GetItemDat("com.tevrin.paymenttest.item5").productid.empty());
    RegisterBirthday();
    EXPECT_EQ(Buy("com.tevrin.paymenttest.item3"), Result::SUCCESS);
}

TEST_F(PaymentFlowTest, AnInterruptedPurchaseIsFinishedByTheRestoreAndCreditedOnce) {
    RegisterBirthday();
    // Each case breaks one step of the purchase, then checks the state after the purchase, after a
    // restore and after a second restore.
    struct Case {
        const char* name;
        std::function<void()> arrange;  // before the purchase
        Result result;
        int code;
        // When the store cancels, nothing is owned but one entry is kept: the backup is written
        // before the store is asked, and the restore clears it. When the inventory fails, not even
        // that entry remains.
        int owned, kept, stonesAfterBuy;
        std::function<void()> mend;  // before the restore
        // Both stone counts are measured from the balance before the purchase, not from each
        // other. When the consume fails they are 5 and 5, since the credit came first and the
        // restore only consumes; when validation is unreachable they are 0 and 5.
        int ownedAfter, keptAfter, stonesAfterRestore;
    } cases[] = {
        {"store cancels", [] { Store::Default().Script(Store::eCall::Purchase, Store::eOutcome::Cancel); },
         Result::CANCEL, 0, 0, 1, 0, nullptr, 0, 0, 0},
        {"consume fails", [] { Store::Default().Script(Store::eCall::Consume, Store::eOutcome::Failure); },
         Result::FAILED, 0, 1, 1, 5, nullptr, 0, 0, 5},
        {"inventory fails",
         [] { Store::Default().Script(Store::eCall::Inventory, Store::eOutcome::Failure); }, Result::FAILED,
         0, 0, 0, 0, nullptr, 0, 0, 0},
        {"validation unreachable",
         [] { PaymentManager::SetReceiptURL("https://127.0.0.1:9/v1/Game/Purchase/ValidateReceipt.php"); },
         Result::DIFFICULT, 0, 1, 1, 0, [] { PaymentManager::SetReceiptURL(RStoreMng::GetReceiptURL()); }, 0,
         0, 5},
        // Nobody validates: never consumed unvalidated, it waits for a restore that can.
        {"no receipt address", [] { PaymentManager::SetReceiptURL(""); }, Result::DIFFICULT, 0, 1, 1, 0,
         [] { PaymentManager::SetReceiptURL(RStoreMng::GetReceiptURL()); }, 0, 0, 5},
        // Signed without the key: refused now and at every restore, kept for a fix on the server.
        {"receipt unsigned", [] { Store::Default().SetSigningKeyFile({}); }, Result::FAILED, 21002, 1, 1, 0,
         nullptr, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases change the script, the key and the receipt address, and the last leaves a purchase
        // owned, so all of it is put back before each one.
        Store::Default().Reset();
        Store::Default().SetSigningKeyFile(s_Server->DataDir() / "store-signing.key");
        PaymentManager::SetReceiptURL(RStoreMng::GetReceiptURL());
        PaymentBackUp().DeleteBackUp();
        // The entries were deleted through another object, so the manager's own backup has to load
        // again to see them gone.
        Platform().BackUp().load();
        const int before = Stones();
        // Runs after the resets above, which would otherwise undo the key or address it sets.
        c.arrange();
        EXPECT_EQ(Buy(), c.result);
        EXPECT_EQ(PaymentManager::ResultCode(), c.code);
        EXPECT_EQ(Owned(), c.owned);
        EXPECT_EQ(Kept(), c.kept);
        EXPECT_EQ(Stones(), before + c.stonesAfterBuy);
        // Empty where the restore needs no repair first; calling an empty std::function would
        // throw.
        if (c.mend) c.mend();
        Restore();
        EXPECT_EQ(Owned(), c.ownedAfter);
        EXPECT_EQ(Kept(), c.keptAfter);
        EXPECT_EQ(Stones(), before + c.stonesAfterRestore);
        // A second restore changes nothing more.
        Restore();
        EXPECT_EQ(Stones(), before + c.stonesAfterRestore);
    }
}

TEST_F(PaymentFlowTest, AnOwnedPurchaseIsFinishedUnderItsKeptTransactionInsteadOfChargingAgain) {
    RegisterBirthday();
    const int before = Stones();
    // The scripted failure covers one consume: the purchase of item1 further down succeeds without
    // any change to the script.
    Store::Default().Script(Store::eCall::Consume, Store::eOutcome::Failure);
    ASSERT_EQ(Buy(), Result::FAILED);
    const std::string kept = PaymentBackUp().GetData(0).mTransactionID;
    ASSERT_FALSE(kept.empty());
    // A later purchase of another product leaves a different transaction id in the object.
    ASSERT_EQ(Buy("com.tevrin.paymenttest.item1"), Result::SUCCESS);
    ASSERT_NE(Platform().TransactionID(), kept);

    // The store still owns this product from the first try, so the purchase finishes that one and
    // reports RESTORE instead of SUCCESS.
    EXPECT_EQ(Buy(), Result::RESTORE);
    EXPECT_EQ(Platform().TransactionID(), kept);
    // The first purchase and the one of item1 make two; the third never asked the store to charge.
    EXPECT_EQ(Store::Default().CallCount(Store::eCall::Purchase), 2);
    // The 5 stones came with the first try, before its consume failed, and are not credited again;
    // the 1 is from item1.
    EXPECT_EQ(Stones(), before + 5 + 1);
    EXPECT_EQ(Owned(), 0);
    EXPECT_EQ(Kept(), 0);
}

TEST_F(PaymentFlowTest, StartsThatFailChargeNothing) {
    // No birthday registered yet: the server's limit refuses the start.
    EXPECT_EQ(Buy(), Result::LIMIT);
    EXPECT_EQ(PaymentManager::ResultCode(), 11004);
    RegisterBirthday();
    // No product with this id is registered, so the attempt ends in ERROR even with the birthday
    // in place.
    EXPECT_EQ(Buy("com.tevrin.paymenttest.item3x"), Result::ERROR);

    // A backup that cannot be written stops the purchase before the start is sent.
    const auto path = engine::KeyValueStore::Default().Path();
    // Closing the store makes the backup write fail. The path was read beforehand so the same file
    // can be opened again.
    engine::KeyValueStore::Default().Close();
    EXPECT_EQ(Buy(), Result::FAILED);
    EXPECT_EQ(PaymentManager::ResultCode(), 11003);
    ASSERT_TRUE(engine::KeyValueStore::OpenDefault(path));
    // Covers all three attempts above: none of them got as far as the store's purchase call.
    EXPECT_EQ(Store::Default().CallCount(Store::eCall::Purchase), 0);
    EXPECT_EQ(Owned(), 0);
}

TEST_F(PaymentFlowTest, AReceiptThatCannotBeKeptMakesThePurchaseDoubtfulAndStillValidates) {
    RegisterBirthday();
    const int before = Stones();
    const SPaymentData item = PaymentManager::GetItemDat(kProduct);
    // Calls ProductBuy directly because Buy would wait for the end, and this test has to step in
    // halfway.
    PaymentManager::ProductBuy(kProduct, 1, RStoreMng::GetStartURL(),
                               payment_forms::StartForm(NetworkMgr::GetUserID(), kProduct, item.price_value),
                               nullptr);
    // The store charges; the receipt write that follows fails.
    ASSERT_TRUE(RunUntil([] { return Store::Default().CallCount(Store::eCall::Purchase) == 1; }));
    const auto path = engine::KeyValueStore::Default().Path();
    // The timing matters: closed any earlier, the first backup write would fail and the purchase
    // would stop with nothing charged, as in the test before.
    engine::KeyValueStore::Default().Close();
    ASSERT_TRUE(RunUntil([] { return PaymentManager::IsBuyEnd(); }, 30));
    // The lost write is reported apart from the payment result, which is still SUCCESS because the
    // receipt was validated and the purchase consumed.
    EXPECT_EQ(Platform().BackupError(), PaymentInterface::BackUpErrorCode::DOUBT);
    EXPECT_EQ(PaymentManager::GetPaymentResult(), Result::SUCCESS);
    ASSERT_TRUE(engine::KeyValueStore::OpenDefault(path));
    EXPECT_EQ(Stones(), before + 5);
    EXPECT_EQ(Owned(), 0);
}

// Checks the reading of the answer alone, so it needs neither server nor store nor login.
TEST(PaymentStartAnswerTest, OnlyAnAnswerWithATransactionOpensThePurchase) {
    using Start = PaymentInterface::StartResult;
    struct Case {
        const char* json;
        Start result;
        const char* tid;
    } cases[] = {
        {R"({"result":0,"tid":"7-1"})", Start::SUCCESS, "7-1"},
        {R"({"result":0})", Start::ERROR, ""},
        {R"({"result":0,"tid":""})", Start::ERROR, ""},
        {R"({"result":0,"tid":5})", Start::ERROR, ""},
        {R"({"result":11004})", Start::LIMIT, ""},
        {R"({"result":11002,"tid":"7-2"})", Start::ERROR, ""},
        {R"({"Error":100})", Start::ERROR, ""},
        {"{", Start::ERROR, ""},
    };
    // Result 0 is not enough: a missing, empty or numeric tid gives ERROR. A tid sent with a
    // refusal, such as 7-2 with 11002, is not passed on. Of the refusal codes tried, 11004 alone
    // becomes LIMIT.
    for (const Case& c : cases) {
        // Declared inside the loop, so an id from an earlier case cannot pass for one handed over
        // now.
        std::string tid;
        EXPECT_EQ(PaymentInterface::ReadStartAnswer(c.json, [&](std::string t) { tid = std::move(t); }),
                  c.result)
            << c.json;
        EXPECT_EQ(tid, c.tid) << c.json;
    }
}
