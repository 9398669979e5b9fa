/*
 * Taps through the payment test screen: the product list, a purchase and the window with the debug
 * switches. SetUp readies the login, the store and the PaymentManager before it opens the screen.
 * Work started by a press runs on over several frames, so a test presses, waits for the idle state
 * and then reads the plates. Each listing replaces the plates, so a pointer to one must not be
 * kept across the next listing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/PaymentDebugUI.h"
#include "engine/device/StoreBilling.h"
#include "engine/io/KeyValueStore.h"
#include "payment/PaymentManager.h"
#include "support/NetTest.h"

namespace {

using Store = engine::StoreBilling;

// The second field is the caption a plate shows, and the order here is the order of the plates.
const std::vector<Store::ProductDetail> kCatalogue = {
    {"com.tevrin.paymenttest.item1", "魔獣石1個", "1個", "￥100"},
    {"com.tevrin.paymenttest.item2", "魔獣石5個", "5個", "￥500"},
    {"com.tevrin.paymenttest.item3", "魔獣石10個", "10個", "￥1,000"},
    {"com.tevrin.paymenttest.item4", "魔獣石30個", "30個", "￥3,000"},
};

// The payment test screen over a logged-in run with the store stand-in selling the test products.
class PaymentDebugUITest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ASSERT_TRUE(Login());
        // The default store is shared by the tests of this process, so each test gives it its
        // files and catalogue again and resets it.
        Store& store = Store::Default();
        store.SetStateFile(engine::KeyValueStore::DefaultPath().parent_path() / "store-billing.json");
        store.Reset();
        store.SetCatalogue(kCatalogue);
        // The key file comes from the server's data directory, so the store and the server work
        // with the same key.
        store.SetSigningKeyFile(s_Server->DataDir() / "store-signing.key");
        engine::GameObject::Create("PaymentManager")->AddComponent<PaymentManager>();
        ui = PaymentDebugUI::Open();
        Frames(2);
    }
    void TearDown() override {
        // The store outlives the test's objects, so it must let go of its listener before the base
        // class takes them down.
        Store::Default().SetListener(nullptr);
        NetTest::TearDown();
    }
    ::testing::AssertionResult Press(const char* name) {
        // The name must be that of an existing child of the screen, as the result of Find is used
        // unchecked.
        return TapOn(ui->transform()->Find(name)->gameObject());
    }
    std::vector<std::string> Captions() {
        std::vector<std::string> out;
        for (PaymentDebugBtn* plate : ui->Plates()) out.push_back(plate->m_BtnText->text);
        return out;
    }
    bool Idle() {
        return RunUntil([this] { return ui->m_State == PaymentDebugUI::kIdle; }, 30);
    }

    PaymentDebugUI* ui = nullptr;
};

}  // namespace

TEST_F(PaymentDebugUITest, TheProductListMakesOnePlatePerTestProductAndAgainReplacesThem) {
    // The second round shows the replacement: if the first plates stayed, eight captions would be
    // read instead of four.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Press("Product"));
        ASSERT_TRUE(Idle());
        Frames(2);
        EXPECT_EQ(Captions(),
                  (std::vector<std::string>{"魔獣石1個", "魔獣石5個", "魔獣石10個", "魔獣石30個"}))
            << "round " << round;
    }
    const auto plates = ui->Plates();
    for (size_t j = 0; j < plates.size(); ++j)
        EXPECT_EQ(plates[j]->m_PaymentData.productid, "com.tevrin.paymenttest.item" + std::to_string(j + 1));

    ASSERT_TRUE(Press("DebugMode"));
    ASSERT_TRUE(Idle());
    Frames(2);
    // One plate per debug code, all buying the first product.
    const std::vector<std::string> debug = Captions();
    ASSERT_EQ(debug.size(), 17u);
    // The first, fifth and last captions pin the order of the codes at both ends and in between.
    EXPECT_EQ(debug[0], "NOT_GAME_ID");
    EXPECT_EQ(debug[4], "NOT_MATCH_PRODUCTID");
    EXPECT_EQ(debug[16], "IN_VERIFICATION");
    EXPECT_EQ(ui->Plates()[4]->m_PaymentData.productid, "com.tevrin.paymenttest.item1");
}

// A purchase the server refuses (the fixed test user is no user of it) still ends the wait.
TEST_F(PaymentDebugUITest, APlatesPurchaseSendsTheTruncatedPriceAndEveryResultEndsTheWait) {
    ASSERT_TRUE(Press("Product"));
    ASSERT_TRUE(Idle());
    Frames(2);
    PaymentDebugBtn* plate = ui->Plates().at(1);
    // 120.9 must be sent as 120, where rounding would give 121. It also differs from the 500 in
    // the catalogue, so the price is seen to come from the plate's own data.
    plate->m_PaymentData.price_value = 120.9f;
    ASSERT_TRUE(TapOn(plate->gameObject()));
    EXPECT_EQ(plate->m_State, 1);
    EXPECT_EQ(plate->m_Post.Encode(),
              "PlatformID=2&UserID=123456789&ProductID=com.tevrin.paymenttest.item2&Num=1&Price=120");
    // Two separate ends are awaited: first the manager's purchase, then the screen's return to
    // idle.
    ASSERT_TRUE(RunUntil([] { return PaymentManager::IsBuyEnd(); }, 30));
    ASSERT_TRUE(Idle());
    EXPECT_NE(PaymentManager::GetPaymentResult(), PaymentManager::PaymentResult::SUCCESS);
    // The request's own dialog, if one came up, is answered as a developer would.
    if (MessageWindow() && MessageWindow()->IsOpen()) {
        ASSERT_TRUE(TapOK());
    }
}

TEST_F(PaymentDebugUITest, TheDebugWindowShowsTheFixedSwitchesAfterEveryChange) {
    ASSERT_TRUE(Press("JumpDebugMode"));
    Frames(2);
    engine::Transform* window = ui->transform()->Find("PaymentDebugMode");
    ASSERT_TRUE(window);
    auto* mode = window->gameObject()->GetComponent<PaymentDebugMode>();
    // Reads the label anew on each call, so it gives the text as it stands after the latest tap.
    auto text = [window](const char* name) {
        return window->Find(name)->gameObject()->GetComponentInChildren<engine::Text>(true)->text;
    };
    EXPECT_EQ(text("AllDebugBtn"), "デバッグモード OFF");
    ASSERT_TRUE(TapOn(window->Find("AllDebugBtn")->gameObject()));
    EXPECT_EQ(text("AllDebugBtn"), "デバッグモード OFF") << "the switch keeps its fixed answer";
    EXPECT_EQ(text("PostDebugBtn"), "POSTデバッグ OFF");
    EXPECT_TRUE(window->Find("AllDebugText")->gameObject()->activeSelf());

    engine::Dropdown* post = mode->PostDebugDropdown.Get();
    ASSERT_EQ(post->options.size(), PaymentDebugMode::DropText.size());
    // Taps the dropdown open, then taps the row by its name, made of index and option text. EXPECT
    // does not stop the test, so the checks on the list and on `row` keep a failed step from using
    // a null pointer.
    auto choose = [this](engine::Dropdown* dropdown, const std::string& item) {
        EXPECT_TRUE(TapOn(dropdown->gameObject()));
        EXPECT_TRUE(dropdown->IsExpanded());
        engine::Transform* row = dropdown->IsExpanded() ? dropdown->List()->transform()->Find(item) : nullptr;
        EXPECT_TRUE(row) << item;
        if (row) {
            EXPECT_TRUE(TapOn(row->gameObject()));
        }
    };
    // The numbering is the dropdown's own: this code is item 6 here but plate 4 in the debug
    // listing.
    choose(post, "Item 6: NOT_MATCH_PRODUCTID");
    EXPECT_EQ(post->value(), 0) << "back to NO_ERROR";
    choose(mode->ResultDebugDropdown.Get(), "Item 3: 3");
    EXPECT_EQ(mode->ResultDebugDropdown->value(), 0);

    ASSERT_TRUE(TapOn(window->Find("DebugModeEnd")->gameObject()));
    Frames(1);
    EXPECT_FALSE(ui->transform()->Find("PaymentDebugMode"));
}
