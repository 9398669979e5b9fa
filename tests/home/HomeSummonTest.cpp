#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/VCMng.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeBottomController.h"
#include "home/HomeDataManager.h"
#include "home/HomeTestSupport.h"
#include "net/master/MasterSets.h"
#include "summon/SummonDataManager.h"
#include "summon/SummonDetailController.h"
#include "summon/SummonLogic.h"
#include "summon/SummonMainMenuController.h"
#include "summon/SummonMenuController.h"
#include "summon/SummonResultController.h"
#include "summon/SummonTestSupport.h"
#include "summon/SummonTypeSelectController.h"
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

// A player with stones, on a devserver of its own, in the idle hub.
class HomeSummonPlaythroughTest : public HomeSceneTest {
protected:
    static constexpr int kStones = 100;
    static void SetUpTestSuite() {
        s_DevData = summon_test::WriteDevData("home-summon", kStones);
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start({"--devdata", s_DevData.string(), "--seed", "48"}));
    }
    static void TearDownTestSuite() {
        s_Server.reset();
        std::filesystem::remove_all(s_DevData);
    }
    void SetUp() override {
        HomeSceneTest::SetUp();
        summon_test::LoadMasters();
        // The summon opens with a quest this new player has not cleared: take that row out.
        auto rows = std::make_shared<std::vector<std::shared_ptr<FunctionUnlockConditionMasterInfo>>>();
        for (const auto& row : *HomeDataManager::Instance()->GetFunctionUnlockConditionMasterInfoList())
            if (row->function != eFunction::Summon) rows->push_back(row);
        HomeDataManager::Instance()->SetFunctionUnlockConditionMasterInfoList(rows);
        // The stone balance, as the title leaves it for the hub.
        engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
        Frames(1);
        VCMng::ReqStone();
        ASSERT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
        EnterHome();
        PassNoticesToIdleHub();
    }
    static SummonMenuController* Menu() { return Home()->GetSummonMenu(); }
    // The lowest point of a widget and the top of the hub's bottom bar, in the canvas's units.
    static float Bottom(const engine::Component* widget) {
        engine::Vector3 corners[4];
        engine::RectTransform::Of(widget->gameObject()->transform())->GetWorldCorners(corners);
        return std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    }
    static float BarTop() {
        engine::Transform* base = nullptr;
        for (engine::Transform* t = Home()->bottomController->view().gachaButton->transform(); t && !base;
             t = t->parent())
            base = t->Find("base");
        if (!base) return 0.0f;
        engine::Vector3 corners[4];
        engine::RectTransform::Of(base)->GetWorldCorners(corners);
        return std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    }

    static inline std::filesystem::path s_DevData;
};

// From the hub's summon button to a new monster, each step a tap: the detail's buttons lie above
// the hub's bottom bar, which stays on screen over the menu.
TEST_F(HomeSummonPlaythroughTest, ASingleSummonIsMadeByTapsFromTheHub) {
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    const size_t monsters = player->monsterList.size();
    ASSERT_TRUE(Taps().Tap(Home()->bottomController->view().gachaButton.Get()));
    ASSERT_TRUE(RunUntil([] { return Menu() && Menu()->IsState<&SummonMenuController::MainState>(); }));
    Frames(30);
    SummonMainMenuController* list = Menu()->GetMainMenu();
    ASSERT_TRUE(list && list->selectListTable.count(1));
    ASSERT_TRUE(Taps().Tap(list->selectListTable.at(1)->view->button.Get()));
    ASSERT_TRUE(RunUntil(
        [] { return Menu()->IsState<&SummonMenuController::SummonDetailState>() && Menu()->GetDetail(); }));
    Frames(8);
    SummonDetailController* detail = Menu()->GetDetail();
    const float bar = BarTop();
    ASSERT_GT(bar, 0.0f) << "no bottom bar";
    for (const engine::Component* button :
         {static_cast<const engine::Component*>(detail->view->summonDecideButton.Get()),
          static_cast<const engine::Component*>(detail->view->buyRMButton.Get()),
          static_cast<const engine::Component*>(detail->view->openInfoWebButton.Get())})
        EXPECT_GE(Bottom(button), bar) << button->gameObject()->GetName() << " lies under the bottom bar";

    ASSERT_TRUE(Taps().Tap(detail->view->summonDecideButton.Get()));
    ASSERT_TRUE(RunUntil([] { return Menu()->GetTypeSelect() != nullptr; }));
    Frames(2);
    ASSERT_TRUE(Taps().Tap(Menu()->GetTypeSelect()->singleSummonSelectView->selectButton.Get()));
    ASSERT_TRUE(RunUntil([] { return MessageWindow() && MessageWindow()->IsOpen(); }));
    ASSERT_TRUE(TapYes());
    ASSERT_TRUE(RunUntil(
        [] { return Menu()->IsState<&SummonMenuController::SummonResultState>() && Menu()->GetResult(); }));
    Frames(8);
    ASSERT_TRUE(Taps().Tap(Menu()->GetResult()->view->decideButton.Get()));
    ASSERT_TRUE(RunUntil([] { return Menu()->IsState<&SummonMenuController::SummonDetailState>(); }));
    EXPECT_EQ(player->monsterList.size(), monsters + 1);
    EXPECT_EQ(VCMng::GetStoneNum(), kStones - SummonLogic::GetSummonPrice(1, 1));
}

}  // namespace
