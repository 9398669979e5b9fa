#include <gtest/gtest.h>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeTestSupport.h"
#include "net/master/MasterSets.h"
#include "summon/SummonDataManager.h"
#include "summon/SummonLogic.h"
#include "summon/SummonMenuController.h"
#include "support/MakeList.h"

namespace {

class HomeSummonTest : public HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        ASSERT_TRUE(SetMastEventInfo(ReadDevData("master/Event.json")));
        ASSERT_TRUE(SetMastSummonInfo(ReadDevData("master/Summon.json")));
        EnterHome();
        ASSERT_TRUE(RunUntilState<&HomeMainController::LoginBonusState>());
        while (Home()->InformationQueueCount()) Home()->GetNextInformationState();
        Home()->SetStateFunc(Home()->State<&HomeMainController::DefaultState>());
        ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    }
    void TearDown() override {
        SummonDataManager::Instance()->SetSummonShopUnlockConditionMasterInfoList(nullptr);
        HomeSceneTest::TearDown();
    }
    // The message the hub shows, confirmed, and the hub idle again.
    void ExpectMessageThenIdle(const char* key) {
        ASSERT_TRUE(RunUntil([] { return MessageWindow() && MessageWindow()->IsOpen(); }));
        EXPECT_EQ(MessageWindow()->Windows().back().text, TextManager::GetText(key));
        EXPECT_TRUE(TapOK());
        ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    }
};

TEST_F(HomeSummonTest, TheSummonButtonFetchesTheSummonMastersFirst) {
    SummonDataManager::Instance()->SetSummonPriceMasterInfoList(nullptr);
    Home()->OnBottomSummonButtonClick();
    ASSERT_TRUE(RunUntilState<&HomeMainController::SummonMenuState>());
    ASSERT_TRUE(RunUntil([] { return SummonLogic::GetSummonPrice(1, 11) != 0; }));
    EXPECT_EQ(SummonLogic::GetSummonPrice(1, 1), 5);
    // On the answer the menu opens on its shop list; its back asks the hub to close it.
    ASSERT_TRUE(RunUntil([this] {
        SummonMenuController* menu = Home()->GetSummonMenu();
        return menu && menu->IsState<&SummonMenuController::MainState>();
    }));
    Home()->GetSummonMenu()->OnMainMenuBackRequest();
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    ASSERT_TRUE(RunUntil([this] { return !Home()->GetSummonMenu(); }));
}

// A banner names a summon: its shop is checked for the unlock, and the summon itself for openness.
TEST_F(HomeSummonTest, ABannerJumpChecksTheShopOfItsSummonAndThatTheSummonIsOpen) {
    PlayerDataManager::Instance()->GetPlayerInfo()->GetQuestInfo(1006)->clearCount = 1;
    SummonDataManager* data = SummonDataManager::Instance();
    // Summon 4 belongs to an event that has ended.
    Home()->SummonShopDirectJump(4);
    ASSERT_TRUE(RunUntilState<&HomeMainController::SummonMenuState>());
    ExpectMessageThenIdle(AllText::HomeSummonEventDateError);
    // No summon of that id at all: the same answer.
    Home()->SummonShopDirectJump(77);
    ASSERT_TRUE(RunUntilState<&HomeMainController::SummonMenuState>());
    ExpectMessageThenIdle(AllText::HomeSummonEventDateError);

    // World 2 is locked for a new player.
    // The unlock test takes the shop of the banner's summon, never the summon id as a shop id:
    // with summon 3 in shop 9, a locked shop 3 lets it through and a locked shop 9 holds it back.
    auto summonInShop9 = [data] {
        SummonMasterInfo summon;
        summon.summonID = 3;
        summon.summonShopID = 9;
        data->SetSummonMasterInfoList(MakeList({summon}));
    };
    auto lockShop = [data](int shopID) {
        data->SetSummonShopUnlockConditionMasterInfoList(MakeList<SummonShopUnlockConditionMasterInfo>(
            {{1, shopID, eSummonShopUnlockConditionType::UnlockWorld, 2}}));
    };
    summonInShop9();
    lockShop(3);
    Home()->SummonShopDirectJump(3);
    ASSERT_TRUE(RunUntilState<&HomeMainController::SummonMenuState>());
    // Open by its id among the summons the master request brought: the menu opens on the detail
    // of that summon's shop.
    ASSERT_TRUE(RunUntil([this] {
        SummonMenuController* menu = Home()->GetSummonMenu();
        return menu && menu->IsState<&SummonMenuController::SummonDetailState>();
    }));
    EXPECT_EQ(Home()->GetSummonMenu()->GetSummonMast()->summonID, 3);
    Home()->SetStateFunc(Home()->State<&HomeMainController::DefaultState>());
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    summonInShop9();
    lockShop(9);
    Home()->SummonShopDirectJump(3);
    Frames(3);
    EXPECT_TRUE(Home()->IsIdle());
}

}  // namespace
