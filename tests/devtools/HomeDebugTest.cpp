#include <gtest/gtest.h>

#include <memory>

#include "data/ItemDataManager.h"
#include "data/ItemMasterInfo.h"
#include "devtools/DebugCells.h"
#include "devtools/HomeDebug.h"
#include "frame/GlobalMgr.h"
#include "home/HomeTestSupport.h"
#include "monster/MonsterCompositionPlayerController.h"
#include "support/GoldenFrame.h"

namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/devtools/golden";

// The Home scene at 540 x 960 with its debug overlay.
class HomeDebugTest : public HomeSceneTest {
protected:
    void SetUp() override {
        drawing = true;
        HomeSceneTest::SetUp();
        GlobalMgr::SetDebugDisp(true);
    }
    void TearDown() override {
        GlobalMgr::SetDebugDisp(false);
        MonsterCompositionPlayerController::CompositionChangeButton(0, false);
        HomeSceneTest::TearDown();
    }
    HomeDebug* Overlay() { return Home()->GetComponent<HomeDebug>(); }
    void TapEntry(int k) {
        TapCell(
            presentation->Input(), [this] { Frames(1); }, k + DebugGUI::Col);
    }
};

std::shared_ptr<ItemMasterInfo> Item(int itemID, int maxNum) {
    auto item = std::make_shared<ItemMasterInfo>();
    item->itemID = itemID;
    item->maxNum = maxNum;
    return item;
}

}  // namespace

TEST_F(HomeDebugTest, TheOpenOverlayOverTheIdleHub) {
    EnterHome();
    PassNoticesToIdleHub();
    ASSERT_TRUE(WaitForPictures(true));
    HomeDebug* overlay = Overlay();
    ASSERT_TRUE(overlay);
    overlay->open = true;
    Frames(5);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "home_debug_open"));

    // The composition entries force the result text shown from then on.
    TapEntry(10);
    EXPECT_TRUE(MonsterCompositionPlayerController::m_CompotionChangeFlag);
    EXPECT_EQ(MonsterCompositionPlayerController::m_CompotionSuccessNumber, 2);
    // Entry 5 is blank: its cell takes no tap.
    TapEntry(5);
    EXPECT_FALSE(overlay->IsAsking());
}

TEST_F(HomeDebugTest, RecoverBPSetsOneHundredWhateverTheMaximum) {
    EnterHome();
    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    for (int maxBP : {50, 300}) {
        player->maxBP = maxBP;
        player->bp = 3;
        HomeDebug::RecoverBP();
        ASSERT_TRUE(RunUntil([&] { return player->bp == 100; })) << "max " << maxBP;
    }
}

TEST_F(HomeDebugTest, AddItemNutsAllGrantsTheFirst99OfEachBandAndKeepsTheMaximum) {
    auto masters = std::make_shared<std::vector<std::shared_ptr<ItemMasterInfo>>>();
    for (int i = 0; i < 150; ++i) masters->push_back(Item(300000 + i, 99));
    masters->push_back(Item(400000, 5));
    masters->push_back(Item(299999, 99));  // outside every band
    ItemDataManager::Instance()->SetItemMasterInfoList(masters);
    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    player->itemList.clear();
    player->AddItem(400000, 5);

    HomeDebug::AddItemNutsAll();
    auto count = [&](int itemID) {
        auto item = PlayerDataManager::Instance()->GetPlayerInfo()->GetItemInfoByItemID(itemID);
        return item ? item->num : 0;
    };
    EXPECT_EQ(count(300000), 10);
    EXPECT_EQ(count(300098), 10);
    EXPECT_EQ(count(300099), 0) << "the 100th of the band";
    EXPECT_EQ(count(400000), 5) << "already at its maximum";
    EXPECT_EQ(count(299999), 0);
}
