/*
 * Plays the paid continue offer through its dialogs against a development server and checks both
 * the outcome and the stones charged. SetUp loads a player and fetches the stone balance, Offer
 * shows the controller, and taps on Yes or No drive it while frames run. The controller reports
 * through a callback into results, which stays empty until the offer is decided. The last test
 * leaves the dialogs out and sends the request directly, to pin what the server does by itself.
 */
#include <gtest/gtest.h>

#include <optional>

#include "battle/scene/BattleContinueController.h"
#include "battle/scene/BattleTransactionManager.h"
#include "data/PayServiceLogic.h"
#include "data/RequestTestSupport.h"
#include "data/VCMng.h"
#include "shop/RStoreMng.h"

namespace {

using eResult = BattleContinueController::eResult;
using eState = BattleContinueController::eState;

// The continue offer against the devserver: a player with 7 stones, a continue priced 3.
class BattleContinueTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        ASSERT_TRUE(SetMastPayServiceInfo(ReadDevData("master/PayService.json")));
        ASSERT_EQ(PayServiceLogic::GetContinuePrice(), 3);
        LoadPlayer();
        engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
        Frames(1);
        // The request needs the VCMng component created above. The balance of 7 is the base for
        // later numbers: one continue leaves 4, two leave 1.
        VCMng::ReqStone();
        ASSERT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
        ASSERT_EQ(VCMng::GetStoneNum(), 7);
        root = engine::GameObject::Create("root");
    }
    BattleContinueController* Offer() {
        auto* c = engine::GameObject::Create("Continue", root->transform())
                      ->AddComponent<BattleContinueController>();
        c->Show(root, root, [this](eResult r) { results.push_back(r); });
        Frames(1);
        return c;
    }
    std::string Question() const {
        // Without an open window the text is empty, so a search in it fails as an ordinary
        // expectation instead of reading a missing window.
        return MessageWindow() && MessageWindow()->IsOpen() ? MessageWindow()->Windows().back().text : "";
    }

    engine::GameObject* root = nullptr;
    std::vector<eResult> results;
};

TEST_F(BattleContinueTest, YesPaysThePriceShownOnceAndTheServerAgrees) {
    BattleContinueController* c = Offer();
    EXPECT_EQ(c->GetState(), eState::Confirm);
    EXPECT_NE(Question().find("魔石を3個使って"), std::string::npos) << Question();
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<eResult>{eResult::Success});
    EXPECT_EQ(Player()->rm, 4);
    Frames(5);
    EXPECT_EQ(results.size(), 1u);  // one result, whatever follows
    ExpectServerAgrees();
}

TEST_F(BattleContinueTest, DecliningEitherQuestionEndsTheOfferAsCanceled) {
    Offer();
    EXPECT_TRUE(TapNo());
    Frames(2);
    EXPECT_EQ(results, std::vector<eResult>{eResult::Canceled});

    // More than held: the shortage question; No there cancels too, and nothing is sent.
    results.clear();
    // Lowers the count on the device alone, to 2 against a price of 3. The shortage is found
    // before a request goes out, so the player's balance is still 7 at the end.
    VCMng::SetLocalStoneNum(2);
    Offer();
    EXPECT_TRUE(TapYes());
    Frames(1);
    EXPECT_EQ(VCMng::Instance()->GetStoneState(), VCMng::EStoneState::ESTONE_NOT_ENOUGH);
    EXPECT_TRUE(TapNo());
    Frames(2);
    EXPECT_EQ(results, std::vector<eResult>{eResult::Canceled});
    EXPECT_EQ(Player()->rm, 7);
}

TEST_F(BattleContinueTest, ARefusalForTooFewStonesOffersTheStoreBeforeTheBattleIsLost) {
    // The device believes in more stones than the server holds: the server refuses with 40007.
    s_Server->SetFaults({{"Game/Battle/ContinueBattle.php", "error=40007"}});
    BattleContinueController* c = Offer();
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(
        RunUntil([] { return VCMng::Instance()->GetStoneState() == VCMng::EStoneState::ESTONE_NOT_ENOUGH; }));
    EXPECT_TRUE(results.empty()) << "decided before the store was offered";
    EXPECT_EQ(Player()->rm, 7);
    // Has to happen before the second Yes, which would otherwise be refused with the same code
    // again.
    s_Server->ClearFaults();

    // Yes: the store with the header; the header's back asks again, and a Yes then continues.
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(RunUntil([&] { return c->GetState() == eState::StoneStore; }));
    ASSERT_TRUE(c->GetHeader());
    EXPECT_TRUE(results.empty());
    c->OnStoneStoreCancel();
    ASSERT_TRUE(RunUntil([&] { return c->GetState() == eState::Confirm; }));
    EXPECT_FALSE(c->GetHeader()) << "the header closes before the question is asked again";
    Frames(1);
    ASSERT_NE(Question().find("魔石を3個"), std::string::npos);
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<eResult>{eResult::Success});
    // Two confirmations, one charge: the refused attempt cost nothing, so 7 - 3 = 4.
    EXPECT_EQ(Player()->rm, 4);
}

TEST_F(BattleContinueTest, AnotherServerCodeLosesTheBattle) {
    // Unlike 40007, this code leads to no store offer: the result is Failure at once, and the
    // balance is untouched.
    s_Server->SetFaults({{"Game/Battle/ContinueBattle.php", "error=10005"}});
    Offer();
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<eResult>{eResult::Failure});
    EXPECT_EQ(Player()->rm, 7);
}

// The server itself: the price, and a refusal without charge when the balance is short.
TEST_F(BattleContinueTest, TheServerChargesThePriceAndRefusesWhenShort) {
    // Every call sends a new request and may charge again, so a reply needed twice must be kept in
    // a variable.
    auto reply = [&] {
        return Wait<BaseResponse>(
            [](auto cb) { BattleTransactionManager::Instance().ContinueBattle(0, std::move(cb)); });
    };
    EXPECT_EQ(reply()->Error, eNetworkError::Success);  // 7 -> 4
    EXPECT_EQ(reply()->Error, eNetworkError::Success);  // 4 -> 1
    // One stone is left against a price of 3, and the refusal leaves it in place.
    EXPECT_EQ(static_cast<int>(reply()->Error), 40007);
    EXPECT_EQ(Player()->rm, 1);
    ExpectServerAgrees();
}

}  // namespace
