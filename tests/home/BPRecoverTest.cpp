/*
 * Drives BPRecoverController from the price question to its result by tapping the message windows
 * while the test server answers. A test first sets up the stone balance, with TakeStones or with
 * StartStoneManager alone, because the balance decides whether Yes leads to the recovery request
 * or to the offer to buy stones. Show then starts the flow with the header and both bars, and its
 * callback collects every result, so the tests can check which result came and also how often.
 */
#include "home/BPRecoverController.h"

#include <optional>

#include "home/HomeBottomController.h"
#include "home/HomeTopController.h"
#include "home/HomeWindowTest.h"
#include "monster/MonsterMenuBGController.h"
#include "net/WebAct.h"
#include "shop/RStoreMng.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

namespace {

using eResult = BPRecoverController::eResult;

class BPRecoverTest : public HomeWindowTest {
protected:
    void SetUp() override {
        HomeWindowTest::SetUp();
        LoadPlayer();
        engine::Transform* canvas = UIController::GetUICanvas()->transform();
        header = engine::GameObject::Create("header", canvas)->AddComponent<MonsterMenuBGController>();
        // Hidden to begin with, so that the flow has to open the header for the store and close it
        // again. A test for the other case activates it before Show.
        header->gameObject()->SetActive(false);
        top = engine::GameObject::Create("top", canvas)->AddComponent<HomeTopController>();
        bottom = engine::GameObject::Create("bottom", canvas)->AddComponent<HomeBottomController>();
        flow = engine::GameObject::Create("bp", canvas)->AddComponent<BPRecoverController>();
    }
    void TearDown() override {
        // The store is run through static calls and a test may end while it is open, so it is
        // closed here to keep it out of the next test.
        RStoreMng::Close();
        HomeWindowTest::TearDown();
    }
    // Gives the player the 10 stones of the present box and reads the balance.
    void TakeStones() {
        // Empty until the answer arrives, which keeps "no answer yet" apart from an error code.
        std::optional<eNetworkError> error;
        PresentBoxTransactionManager::Instance().ReceivePresent(
            {2}, [&](const ReceivePresentTransaction::Response& r) { error = r.Error; });
        ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
        ASSERT_EQ(*error, eNetworkError::Success);
        // Started only after the present is received, so that the balance it reads includes the 10
        // stones.
        StartStoneManager();
        ASSERT_EQ(VCMng::GetStoneNum(), 10);
    }
    // BP spent on the server as on the device, so the recovery has something to sell.
    void SpendBP(int bp) {
        Player()->bp = bp;
        WebAct* web = WebAct::Create();
        web->SetURL("Test/SetPlayerBP.php");
        web->AddField("BP", bp);
        bool sent = false;
        web->StartAccess([&] { sent = true; });
        // Waits for the answer so that a recovery started next cannot overtake this change on the
        // server.
        ASSERT_TRUE(RunUntil([&] { return sent; }));
    }
    void Show() {
        // Cleared so that the number of results counts for this Show alone.
        results.clear();
        flow->Show(header.Get(), top.Get(), bottom.Get(), UIController::GetUICanvas(),
                   [this](eResult r) { results.push_back(r); });
        Frames(3);
    }
    std::string Shown() {
        UICommonMessageWindow* msg = MessageWindow();
        // The last window in the list is the one read. The open check comes first, and a closed or
        // absent window gives an empty string.
        return msg && msg->IsOpen() ? msg->Windows().back().text : std::string();
    }
    bool WaitShown(const std::string& text) {
        return RunUntil([&] { return Shown() == text; });
    }
    bool BarsEnabled() {
        // True only if all five buttons are usable, so a false result means at least one of them
        // is off.
        return top->view().menuButton->interactable && top->view().itemButton->interactable &&
               top->view().purchaseButton->interactable && bottom->view().questButton->interactable &&
               bottom->view().gachaButton->interactable;
    }

    // Compared with the whole window text, so a change of wording or price in the game has to be
    // made here too.
    static constexpr const char* c_Price = "魔石を5個使ってBPを全回復しますか？";
    static constexpr const char* c_Short = "魔石が足りません。\n魔石ショップで購入しますか？";
    engine::Ref<MonsterMenuBGController> header;
    engine::Ref<HomeTopController> top;
    engine::Ref<HomeBottomController> bottom;
    engine::Ref<BPRecoverController> flow;
    std::vector<eResult> results;
};

TEST_F(BPRecoverTest, BPIsRecoveredForTheServicePriceDownToTheLastStone) {
    TakeStones();
    // 10 stones: twice at 5 each, the second leaving none; a third asks to buy stones.
    for (int left : {5, 0}) {
        SCOPED_TRACE(left);
        // Needed in each round, because the recovery before it filled the BP again.
        SpendBP(20);
        Show();
        ASSERT_EQ(Shown(), c_Price);
        EXPECT_TRUE(TapYes());
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
        EXPECT_EQ(results, std::vector<eResult>{eResult::Success});
        EXPECT_EQ(Player()->bp, Player()->maxBP);
        // The player's own count is already right when the result arrives; the count in VCMng is
        // checked only once its new request has ended.
        EXPECT_EQ(Player()->rm, left);
        Frames(2);  // the stone manager takes the result and reads the balance again
        ASSERT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
        EXPECT_EQ(VCMng::GetStoneNum(), left);
        EXPECT_TRUE(VCMng::IsUseStone());
        Frames(3);
        EXPECT_EQ(results.size(), 1u);  // one result per Show
    }
    // BP is full and no stone is left, yet the price is still asked first; the shortage shows only
    // after Yes.
    Show();
    EXPECT_TRUE(TapYes());
    EXPECT_TRUE(WaitShown(c_Short));
}

TEST_F(BPRecoverTest, DecliningThePriceCancelsOnce) {
    TakeStones();
    Show();
    EXPECT_TRUE(TapNo());
    // Leaves time for a wrong second report, which the comparison with a one-element list would
    // catch.
    Frames(5);
    EXPECT_EQ(results, std::vector<eResult>{eResult::Canceled});
    EXPECT_EQ(VCMng::GetStoneNum(), 10);
}

TEST_F(BPRecoverTest, TooFewStonesLeadToTheStoreUnderTheHeaderAndBackToThePrice) {
    StartStoneManager();
    ASSERT_EQ(VCMng::GetStoneNum(), 0);
    // The starting count of back handlers: the store adds one, and after the cancel the count must
    // be back here, or a leftover handler would take later back presses.
    const size_t handlers = BackBtnMgr::Instance()->StackCount();
    Show();
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(WaitShown(c_Short));
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(RunUntil([&] { return flow->IsInStoneStoreState(); }));
    Frames(2);
    EXPECT_FALSE(RStoreMng::IsEnd());
    EXPECT_FALSE(BarsEnabled());
    EXPECT_TRUE(header->gameObject()->activeSelf());
    EXPECT_EQ(header->view->titleText->text, "魔石");
    EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), handlers + 1);
    // Entering the store does not end the flow, so nothing is reported yet.
    EXPECT_TRUE(results.empty());

    // Back: the store closes, the bars come back, the header (hidden at Show) closes, the price
    // is asked again.
    EXPECT_TRUE(Taps().Tap(header->view->backButton.Get()));
    ASSERT_TRUE(WaitShown(c_Price));
    EXPECT_TRUE(flow->IsInConfirmState());
    EXPECT_TRUE(RStoreMng::IsEnd());
    EXPECT_TRUE(BarsEnabled());
    EXPECT_FALSE(header->gameObject()->activeSelf());
    EXPECT_TRUE(TapNo());
    Frames(3);
    EXPECT_EQ(results, std::vector<eResult>{eResult::Canceled});
    EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), handlers);
}

TEST_F(BPRecoverTest, AHeaderShownBeforeStaysShownAndTheBackKeyLeavesTheStore) {
    StartStoneManager();
    // Already shown before Show, so leaving the store must not hide it.
    header->gameObject()->SetActive(true);
    Show();
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(WaitShown(c_Short));
    EXPECT_TRUE(TapNo());  // no to buying: canceled
    Frames(3);
    EXPECT_EQ(results, std::vector<eResult>{eResult::Canceled});

    Show();
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(WaitShown(c_Short));
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(RunUntil([&] { return flow->IsInStoneStoreState(); }));
    Frames(2);
    BackKey();
    ASSERT_TRUE(WaitShown(c_Price));
    EXPECT_TRUE(header->gameObject()->activeSelf());
    EXPECT_TRUE(BarsEnabled());
}

TEST_F(BPRecoverTest, RequestFailuresReportFailureAndTheShortageCodeAsksToBuy) {
    TakeStones();
    s_Server->SetFaults({{"Game/Home/RecoverPlayerBP.php", "error=10005"}});
    // Set on the device only; the refused request must leave this 20 as it is.
    Player()->bp = 20;
    Show();
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<eResult>{eResult::Failure});
    EXPECT_EQ(Player()->bp, 20);
    Frames(3);
    EXPECT_FALSE(MessageWindow()->IsOpen());
    // A failed request must still end the use of stones, but without marking any as used, unlike
    // the success above, where IsUseStone is true.
    EXPECT_TRUE(VCMng::IsEndUseStone());
    EXPECT_FALSE(VCMng::IsUseStone());

    // The server finds too few stones where the client counted enough.
    s_Server->SetFaults({{"Game/Home/RecoverPlayerBP.php", "error=40007"}});
    Show();
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(WaitShown(c_Short));
    // This code reports Failure while the offer to buy is still on screen.
    EXPECT_EQ(results, std::vector<eResult>{eResult::Failure});
    // Buying moves the flow into the store even though it has reported.
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(RunUntil([&] { return flow->IsInStoneStoreState(); }));
    // Still one result: going on to the store adds no second report.
    EXPECT_EQ(results.size(), 1u);
}

}  // namespace
