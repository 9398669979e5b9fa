#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "battle/engine/BattleTestParamLoader.h"
#include "data/MonsterLogic.h"
#include "engine/ui/Text.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeBottomController.h"
#include "home/HomeTestSupport.h"
#include "monster/MonsterCompositionController.h"
#include "monster/MonsterCompositionPlayerController.h"
#include "monster/MonsterCompositionWindowBController.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterMainMenuController.h"
#include "monster/MonsterMenuTestSupport.h"
#include "monster/MonsterMessageDialogCController.h"
#include "monster/MonsterThumbnailController.h"
#include "support/MessageTaps.h"
#include "ui/UICommonMessageWindow.h"

namespace {

using Hub = MonsterMenuController;
namespace mmt = monster_menu_test;

// The composition menu opened from the idle Home against the devserver, every step tapped.
class MonsterCompositionFlowTest : public mmt::HomeMonsterMenuTest {
protected:
    // The first monsters of the list as it shows (the top rows, so on screen) that are neither
    // locked nor in a party.
    std::vector<int> FreeMonstersOnTop(size_t n) {
        std::vector<int> ids;
        for (const auto& m : hub->TmpPlayerInfo()->monsterList)
            if (m && !m->isFavorite && !hub->IsMonsterJoinAnyParty(m->playerMonsterID) && ids.size() < n)
                ids.push_back(m->playerMonsterID);
        return ids;
    }
    MonsterMessageDialogCController* Dialog() {
        MonsterCompositionController* c = hub->CompositionFlow().Composition();
        return c ? c->messageC.Get() : nullptr;
    }
    bool DecideEnabled() {
        MonsterMessageDialogCController* d = Dialog();
        return d && d->view && d->view->decideButton && d->view->decideButton->interactable;
    }
    std::string DialogText() {
        MonsterMessageDialogCController* d = Dialog();
        return d && d->view && d->view->messageText ? d->view->messageText->text : "<none>";
    }
    // From the main menu to the base select.
    void OpenBaseSelect() {
        ASSERT_TRUE(Taps().Tap(hub->MainMenu()->compositionMenuButton()));
        ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionBaseMonsterSelectState>());
    }
    // From the base select to the composition screen of `base`.
    void OpenCompositionOf(int base) {
        ASSERT_TRUE(TapPanel(base));
        ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionMainState>());
        ASSERT_TRUE(hub->CompositionFlow().Composition() && hub->CompositionFlow().Composition()->windowB);
    }
    // Taps feed slot `slot` on the composition screen, then `feed` in the list.
    void FillSlot(int slot, int feed) {
        MonsterThumbnailController* thumb = hub->CompositionFlow().Composition()->windowB->GetThumbnail(slot);
        ASSERT_TRUE(thumb && thumb->view);
        ASSERT_TRUE(Taps().Tap(thumb->view->selectButton.Get()));
        ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionFeedSelectState>());
        ASSERT_TRUE(TapPanel(feed));
        ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionMainState>());
    }
};

// Two feeds composed from Home: the player stages it, finish returns to the main menu, and the
// server's record has lost both feeds, raised the base and taken the price.
TEST_F(MonsterCompositionFlowTest, TwoFeedsComposedFromHomeAreKeptByTheServer) {
    OpenMenuFromHome();
    OpenBaseSelect();
    const std::vector<int> ids = FreeMonstersOnTop(3);
    ASSERT_EQ(ids.size(), 3u);
    const int base = ids[0];
    OpenCompositionOf(base);
    EXPECT_FALSE(DecideEnabled()) << "no feed, no experience";
    FillSlot(0, ids[1]);
    FillSlot(1, ids[2]);
    EXPECT_EQ(hub->TargetPlayerMonsterIDList(), (std::vector<int>{ids[1], ids[2], 0, 0, 0}));

    auto record = hub->TmpPlayerInfo();
    const auto before = *record->GetMonsterInfoByPlayerMonsterID(base);
    RecordList<PlayerMonsterInfo> feeds = {record->GetMonsterInfoByPlayerMonsterID(ids[1]),
                                           record->GetMonsterInfoByPlayerMonsterID(ids[2])};
    const int exp = MonsterLogic::CalcMonsterCompositionExp(before, feeds);
    auto master = MonsterLogic::MasterOf(before);
    const int price = MonsterLogic::CalcMonsterCompositionPrice(
        before, *MonsterLogic::GetMonsterRarityMasterInfo(master->rarity, master->subRarity), feeds);
    ASSERT_GT(exp, 0);
    const int gm = record->gm;
    EXPECT_EQ(
        DialogText(),
        engine::Format(TextManager::GetText(AllText::HomeMonsterCompositionDialogMessageFormat), price));
    ASSERT_TRUE(DecideEnabled());

    ASSERT_TRUE(Taps().Tap(Dialog()->view->decideButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionPlayerState>());
    ASSERT_TRUE(hub->CompositionFlow().CompositionPlayer());
    // The player stages the result over the base's model, held by it alone.
    ASSERT_TRUE(hub->DescriptionModel());
    EXPECT_EQ(hub->DescriptionModel()->modelIDMast.serialNumber,
              BattleTestParamLoader::DecodeModelName(master->modelName).serialNumber);
    EXPECT_EQ(hub->MonsterDescriptionModelRetainCount(), 1);
    // Taps on the player go on until its sheet with the three buttons is up.
    MonsterCompositionPlayer* sheet = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        if (!hub->CompositionFlow().CompositionPlayer()) return false;
        sheet = hub->CompositionFlow().CompositionPlayer()->GetStateView();
        if (sheet) return true;
        Taps().TapAt({270, 480});
        return false;
    }));
    Frames(10);
    ASSERT_TRUE(Taps().Tap(sheet->finishbtn.Get()));
    ASSERT_TRUE(Reach<&Hub::MainState>());
    EXPECT_EQ(BackDepth(), menuDepth) << "none of the flow's handlers is left";
    EXPECT_FALSE(hub->DescriptionModel());

    auto server = ServerRecord();
    ASSERT_TRUE(server);
    EXPECT_FALSE(server->GetMonsterInfoByPlayerMonsterID(ids[1]));
    EXPECT_FALSE(server->GetMonsterInfoByPlayerMonsterID(ids[2]));
    auto after = server->GetMonsterInfoByPlayerMonsterID(base);
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->level > before.level || after->exp > before.exp);
    EXPECT_EQ(server->gm, gm - price);
}

// A refused composition shows the error; afterwards the screen answers again with its slots, the
// back key leads out, and nothing was composed.
TEST_F(MonsterCompositionFlowTest, ARefusedCompositionIsShownAndTheScreenWorksAgain) {
    OpenMenuFromHome();
    OpenBaseSelect();
    const std::vector<int> ids = FreeMonstersOnTop(2);
    ASSERT_EQ(ids.size(), 2u);
    OpenCompositionOf(ids[0]);
    FillSlot(0, ids[1]);
    const int gm = Player()->gm;
    s_Server->SetFaults({{"Game/Monster/ComposeMonster.php", "error=10001"}});
    ASSERT_TRUE(Taps().Tap(Dialog()->view->decideButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return hub->CommonWindow() != nullptr; }));
    Frames(5);
    EXPECT_TRUE(hub->IsState<&MonsterMenuCompositionFlow::CompositionMainState>());
    ASSERT_TRUE(message_taps::TapOK(Taps(), hub->CommonWindow()));
    ASSERT_TRUE(RunUntil([&] { return hub->CommonWindow() == nullptr; }));
    Frames(5);
    s_Server->ClearFaults();
    EXPECT_TRUE(hub->IsSubState(FSM::StateFunc(&FSM::State_Default)));
    EXPECT_EQ(hub->TargetPlayerMonsterIDList()[0], ids[1]);
    EXPECT_TRUE(DecideEnabled());

    // The slot still answers: removing the feed empties it in place.
    MonsterCompositionWindowBView* b = hub->CompositionFlow().Composition()->windowB->view.Get();
    ASSERT_TRUE(b);
    ASSERT_TRUE(Taps().Tap(b->monsterViewList[0].dropButton.Get()));
    EXPECT_EQ(hub->TargetPlayerMonsterIDList()[0], 0);
    EXPECT_TRUE(hub->IsState<&MonsterMenuCompositionFlow::CompositionMainState>());
    EXPECT_FALSE(DecideEnabled());

    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&Hub::MainState>());
    EXPECT_EQ(BackDepth(), menuDepth);
    auto server = ServerRecord();
    ASSERT_TRUE(server);
    EXPECT_TRUE(server->GetMonsterInfoByPlayerMonsterID(ids[1]));
    EXPECT_EQ(server->gm, gm);
}

}  // namespace
