#include <algorithm>
#include <filesystem>

#include "home/HomeBottomController.h"
#include "home/HomeTestSupport.h"
#include "monster/DoravazUzuroMemberSelectController.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterMainMenuController.h"
#include "monster/MonsterMenuTestSupport.h"
#include "monster/MonsterMessageDialogCController.h"
#include "monster/MonsterThumbnailController.h"

namespace {

using Hub = MonsterMenuController;
namespace mmt = monster_menu_test;

// From the idle Home: the monster button opens the menu; sell three monsters, change the support
// monster and save; the home's back key closes the menu; after a restart the record shows both.
class MonsterMenuPlaythroughTest : public mmt::HomeMonsterMenuTest {};

TEST_F(MonsterMenuPlaythroughTest, SellThreeAndSaveAPartyFromHomeThenRestart) {
    OpenMenuFromHome();

    // Sale.
    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->leaveMenuButton()));
    ASSERT_TRUE(Reach<&Hub::MonsterLeaveState>());
    const int gm = PlayerDataManager::Instance()->GetPlayerInfo()->gm;
    const int sold[] = {mmt::kFirstExtra + 1, mmt::kFirstExtra + 2, mmt::kFirstExtra + 3};
    for (int id : sold) hub->ListMenu()->GetPanel(id)->OnSelectButtonClick();
    ASSERT_TRUE(Taps().Tap(hub->MessageDialogC()->view->yesButton.Get()));
    Frames(2);
    ASSERT_TRUE(Taps().Tap(hub->MessageDialogC()->view->yesButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return !hub->ListMenu()->GetPanel(sold[0]); }));
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->gm, gm + 100 + 300 + 100);
    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&Hub::MainState>());

    // Party: a new support monster, saved.
    const int support = mmt::kFirstExtra + 4;
    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->partyMenuButton()));
    ASSERT_TRUE(Reach<&Hub::PartyState>());
    hub->OnSupportMonsterSelectRequest();
    ASSERT_TRUE(Reach<&Hub::SupportMonsterSelectState>());
    hub->OnSupportMonsterSelect({support, 0, 0, 0});
    BackBtnMgr::Pop();  // as the select screen does on a confirmed choice
    ASSERT_TRUE(Reach<&Hub::PartyState>());
    hub->OnPartyEditFinish(true);
    ASSERT_TRUE(Reach<&Hub::MainState>());
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->supportPlayerMonsterID, support);

    // The back key on the main menu closes the whole menu.
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    EXPECT_FALSE(Home()->GetMonsterMenu());

    // A new run against the restarted server.
    presentation.reset();
    NetTest::TearDown();
    s_Server->Stop();
    ASSERT_TRUE(s_Server->Start({"--devdata", s_DevData.string()}));
    StartRun();
    mmt::LoadMasters();
    ASSERT_TRUE(Login());
    bool loaded = false;
    CommonTransactionManager::Instance().GetPlayerInfo([&](const auto&) { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    ASSERT_TRUE(player);
    for (int id : sold) EXPECT_FALSE(player->GetMonsterInfoByPlayerMonsterID(id)) << id;
    EXPECT_EQ(player->supportPlayerMonsterID, support);
    EXPECT_EQ(player->gm, gm + 500);
}

}  // namespace
