/*
 * Exercises the debug overlay of the Home scene: its look, the entries that force a composition
 * result, and those that recover BP, grant items and preview an evolution. Actions are either
 * tapped in the open overlay or called directly as static functions, and the outcome is read from
 * the player data, static members or the objects in the scene. Cases that depend on particular
 * masters or player records put them into the data managers before they run the action.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/ItemDataManager.h"
#include "data/ItemMasterInfo.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerDataManager.h"
#include "devtools/DebugCells.h"
#include "devtools/HomeDebug.h"
#include "engine/core/ObjectQueries.h"
#include "frame/GlobalMgr.h"
#include "home/HomeTestSupport.h"
#include "monster/MonsterCompositionPlayerController.h"
#include "monster/MonsterEvolvePlayer.h"
#include "support/GoldenFrame.h"
#include "ui/MonsterDescriptionModelViewController.h"

namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/devtools/golden";

// The Home scene at 540 x 960 with its debug overlay.
class HomeDebugTest : public HomeSceneTest {
protected:
    void SetUp() override {
        // Set ahead of the base SetUp so that it already holds while that runs.
        drawing = true;
        HomeSceneTest::SetUp();
        GlobalMgr::SetDebugDisp(true);
    }
    void TearDown() override {
        GlobalMgr::SetDebugDisp(false);
        // The composition entries leave their choice in static members, which would otherwise
        // carry over into the next test.
        MonsterCompositionPlayerController::CompositionChangeButton(0, false);
        HomeSceneTest::TearDown();
    }
    HomeDebug* Overlay() { return Home()->GetComponent<HomeDebug>(); }
    // Entries start one row below the Open button, so entry 10 is tapped in cell 14.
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
    // A picture that arrived late would change the frame compared with the golden image.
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
    // One maximum below 100 and one above it: the value is neither capped at 50 nor filled up to
    // 300.
    for (int maxBP : {50, 300}) {
        player->maxBP = maxBP;
        // Put back to 3 in each round, or the second wait would pass at once on the 100 left by
        // the first.
        player->bp = 3;
        HomeDebug::RecoverBP();
        ASSERT_TRUE(RunUntil([&] { return player->bp == 100; })) << "max " << maxBP;
    }
}

TEST_F(HomeDebugTest, AddItemNutsAllGrantsTheFirst99OfEachBandAndKeepsTheMaximum) {
    auto masters = std::make_shared<std::vector<std::shared_ptr<ItemMasterInfo>>>();
    // IDs 300000 to 300149 overfill one band: 300098 is its 99th item and the last to be granted,
    // 300099 the first to be left out.
    for (int i = 0; i < 150; ++i) masters->push_back(Item(300000 + i, 99));
    masters->push_back(Item(400000, 5));
    masters->push_back(Item(299999, 99));  // outside every band
    ItemDataManager::Instance()->SetItemMasterInfoList(masters);
    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    // An empty list makes each count below the result of the grant alone, apart from item 400000,
    // which starts at its maximum of 5.
    player->itemList.clear();
    player->AddItem(400000, 5);

    HomeDebug::AddItemNutsAll();
    // Looks the item up afresh on each call; an item the player does not have counts as 0.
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

// "Evo Open" replays monster 30's evolution 1005 over a model view and hides the bars once the
// model has loaded; a second press changes nothing; "Evo Close" takes both away and shows the bars.
TEST_F(HomeDebugTest, EvolutionPreviewOpensOnceAndCloses) {
    EnterHome();
    PassNoticesToIdleHub();
    HomeDebug* overlay = Overlay();
    ASSERT_TRUE(overlay);
    overlay->open = true;
    // Counts the players in the whole scene, so a second one that the overlay does not hold would
    // be noticed too.
    auto count = [] { return engine::FindObjectsOfType<MonsterEvolvePlayer>(true).size(); };
    // Without the fixed monster there is nothing to replay.
    TapEntry(6);
    EXPECT_EQ(count(), 0u);
    EXPECT_FALSE(overlay->descriptionModelController);

    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    ASSERT_FALSE(player->monsterList.empty());
    // A copy of a monster the player already owns, changed only in its player monster ID, so its
    // other data stays valid for the preview.
    auto monster = std::make_shared<PlayerMonsterInfo>(*player->monsterList.front());
    monster->playerMonsterID = HomeDebug::kEvoMonsterID;
    player->monsterList.push_back(monster);
    // The setter takes a whole list, so the known evolutions are copied into a new one and the
    // extra entry is added at the end.
    auto evolutions = std::make_shared<std::vector<std::shared_ptr<MonsterEvolutionMasterInfo>>>();
    if (const auto& known = MonsterDataManager::Instance()->GetMonsterEvolutionMasterInfoList())
        *evolutions = *known;
    auto evolution = std::make_shared<MonsterEvolutionMasterInfo>();
    evolution->monsterEvolutionID = HomeDebug::kEvoEvolutionID;
    // Both sides of the evolution are the same monster, so the replay needs no second one.
    evolution->beforeMonsterID = monster->monsterID;
    evolution->afterMonsterID = monster->monsterID;
    evolutions->push_back(evolution);
    MonsterDataManager::Instance()->SetMonsterEvolutionMasterInfoList(evolutions);
    // The home scene asks for no monster masters: the child wolf's view is given here.
    auto wolfView = std::make_shared<MonsterDescriptionViewMasterInfo>();
    wolfView->monsterDescriptionViewID = 2;
    wolfView->monsterGeneration = eMonsterModelGeneration::Child;
    wolfView->cameraPositionY = 0.33f;
    wolfView->cameraPositionZ = -2.4f;
    wolfView->fieldOfView = 30.0f;
    MonsterDataManager::Instance()->SetMonsterDescriptionViewMasterInfoList(
        std::make_shared<std::vector<std::shared_ptr<MonsterDescriptionViewMasterInfo>>>(1, wolfView));

    TapEntry(6);
    ASSERT_EQ(count(), 1u);
    MonsterEvolvePlayer* evolve = overlay->evolutionPlayer.Get();
    ASSERT_TRUE(evolve);
    EXPECT_EQ(evolve->transform()->parent(), overlay->EvolutionTransform.Get());
    MonsterDescriptionModelViewController* view = overlay->descriptionModelController.Get();
    ASSERT_TRUE(view);
    // The bars are fetched while they are still shown, and the same pointers serve to check them
    // after the preview closes.
    engine::GameObject* top = overlay->m_TopTransform.Get();
    engine::GameObject* bottom = overlay->m_BottomTransform.Get();
    ASSERT_TRUE(top && bottom);
    // The bars go only after the model has loaded, so the test waits for that and then gives the
    // overlay two frames to react.
    ASSERT_TRUE(RunUntil([view] { return view->IsModelLoaded(); }, 30.0));
    Frames(2);
    EXPECT_FALSE(top->activeSelf());
    EXPECT_FALSE(bottom->activeSelf());

    TapEntry(6);
    EXPECT_EQ(count(), 1u);
    // The same pointers as before mean that the second press did not rebuild the player or the
    // view.
    EXPECT_EQ(overlay->evolutionPlayer.Get(), evolve);
    EXPECT_EQ(overlay->descriptionModelController.Get(), view);

    TapEntry(7);
    EXPECT_FALSE(overlay->evolutionPlayer);
    EXPECT_FALSE(overlay->descriptionModelController);
    // The count shows that the object itself is gone from the scene and not just the overlay's
    // reference to it.
    EXPECT_EQ(count(), 0u);
    EXPECT_TRUE(top->activeSelf());
    EXPECT_TRUE(bottom->activeSelf());
}
