/*
 * Plays the monster menu through from the idle Home screen against a devserver, mostly by taps,
 * and checks what the player's record holds afterwards. The fixtures build on each other: the
 * first adds a restart of game and server, and the two derived from it add helpers that find the
 * right row, button or monster. A test opens the menu, then alternates an action with a wait for
 * the state it leads to, because a tap only starts a change that later frames complete. Screens
 * are looked up through the hub after such a wait, as they may not exist sooner.
 */
#include <algorithm>
#include <filesystem>

#include "data/MonsterLogic.h"
#include "data/PlayerLogic.h"
#include "engine/core/Screen.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeBottomController.h"
#include "home/HomeTestSupport.h"
#include "monster/DoravazUzuroMemberSelectConfirmController.h"
#include "monster/DoravazUzuroMemberSelectController.h"
#include "monster/DoravazUzuroMemberSwapConfirmController.h"
#include "monster/DoravazUzuroPlateController.h"
#include "monster/MonsterCompositionController.h"
#include "monster/MonsterCompositionPlayerController.h"
#include "monster/MonsterCompositionWindowAController.h"
#include "monster/MonsterCompositionWindowBController.h"
#include "monster/MonsterCompositionWindowCController.h"
#include "monster/MonsterDescriptionController.h"
#include "monster/MonsterDescriptionFeedController.h"
#include "monster/MonsterEvolutionConfirmController.h"
#include "monster/MonsterEvolutionInfoController.h"
#include "monster/MonsterEvolutionMonsterSelectController.h"
#include "monster/MonsterEvolutionSkillSelectController.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterMainMenuController.h"
#include "monster/MonsterMenuTestSupport.h"
#include "monster/MonsterMessageDialogCController.h"
#include "monster/MonsterSkillRearrangeController.h"
#include "monster/MonsterThumbnailController.h"
#include "quest/screens/QuestPartyMenuController.h"
#include "ui/UICommonListWindow.h"
#include "ui/UIItemListWindow.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"

namespace {

using Hub = MonsterMenuController;
namespace mmt = monster_menu_test;

// From the idle Home: the monster button opens the menu; sell three monsters, change the support
// monster and save; the home's back key closes the menu; after a restart the record shows both.
class MonsterMenuPlaythroughTest : public mmt::HomeMonsterMenuTest {
protected:
    // A new run of the game against the restarted server, with the record read back from it.
    void Restart() {
        // The presentation and the run are taken down before the server stops, so the old run has
        // ended by the time its server goes away.
        presentation.reset();
        NetTest::TearDown();
        s_Server->Stop();
        // The same devdata directory is passed again, so the new server starts from what the old
        // one stored. That is what lets the checks after a restart prove that a change was saved
        // and not merely kept in memory.
        ASSERT_TRUE(s_Server->Start({"--devdata", s_DevData.string()}));
        StartRun();
        mmt::LoadMasters();
        ASSERT_TRUE(Login());
        bool loaded = false;
        // The answer arrives through a callback while frames run, so the flag is polled. Only once
        // it is set may a test read the player from PlayerDataManager.
        CommonTransactionManager::Instance().GetPlayerInfo([&](const auto&) { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
    }
};

TEST_F(MonsterMenuPlaythroughTest, SellThreeAndSaveAPartyFromHomeThenRestart) {
    OpenMenuFromHome();

    // Sale.
    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->leaveMenuButton()));
    ASSERT_TRUE(Reach<&MonsterMenuLeaveFlow::MonsterLeaveState>());
    // Read before the sale, as the base for the sum checked right after it and again after the
    // restart.
    const int gm = PlayerDataManager::Instance()->GetPlayerInfo()->gm;
    const int sold[] = {mmt::kFirstExtra + 1, mmt::kFirstExtra + 2, mmt::kFirstExtra + 3};
    // The click handlers are called directly, so no tap position is involved in marking these
    // three.
    for (int id : sold) hub->ListMenu()->GetPanel(id)->OnSelectButtonClick();
    // The sale takes two confirmations, with two frames between them for the dialog to move on.
    // The dialog is looked up again for the second tap instead of being kept in a variable.
    ASSERT_TRUE(Taps().Tap(hub->LeaveFlow().MessageDialogC()->view->yesButton.Get()));
    Frames(2);
    ASSERT_TRUE(Taps().Tap(hub->LeaveFlow().MessageDialogC()->view->yesButton.Get()));
    // The sale completes some frames after the second tap. The panel's disappearance is the sign
    // to wait for, and the gold is compared only after it.
    ASSERT_TRUE(RunUntil([&] { return !hub->ListMenu()->GetPanel(sold[0]); }));
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->gm, gm + 100 + 300 + 100);
    // Peek returns the handler on top of the back stack, and the second pair of parentheses calls
    // it.
    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&Hub::MainState>());

    // Party: a new support monster, saved.
    const int support = mmt::kFirstExtra + 4;
    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->partyMenuButton()));
    ASSERT_TRUE(Reach<&MonsterMenuPartyFlow::PartyState>());
    // The party part calls the hub's own request methods in place of taps, so it exercises the
    // state changes and the saving but not the buttons.
    hub->OnSupportMonsterSelectRequest();
    ASSERT_TRUE(Reach<&MonsterMenuPartyFlow::SupportMonsterSelectState>());
    hub->OnSupportMonsterSelect({support, 0, 0, 0});
    BackBtnMgr::Pop();  // as the select screen does on a confirmed choice
    ASSERT_TRUE(Reach<&MonsterMenuPartyFlow::PartyState>());
    hub->OnPartyEditFinish(true);
    ASSERT_TRUE(Reach<&Hub::MainState>());
    // This reads the client's record. The same check after the restart reads what the server kept.
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->supportPlayerMonsterID, support);

    // The back key on the main menu closes the whole menu.
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    EXPECT_FALSE(Home()->GetMonsterMenu());

    // A new run against the restarted server.
    ASSERT_NO_FATAL_FAILURE(Restart());
    // Fetched anew, since Restart logs in again and loads the record from the server.
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    ASSERT_TRUE(player);
    for (int id : sold) EXPECT_FALSE(player->GetMonsterInfoByPlayerMonsterID(id)) << id;
    EXPECT_EQ(player->supportPlayerMonsterID, support);
    // 500 is the 100 + 300 + 100 of the three sales, so neither the support change nor the restart
    // may alter the gold.
    EXPECT_EQ(player->gm, gm + 500);
}

// Raising one monster from Home: a skill item taught into its free slot, its skills put in a new
// order, then an evolution that keeps the taught skill; every step tapped, against the devserver.
// Monster 60 is a カガリウルフ at its top level with 焔牙 (level 3) and 噛み砕き (level 2, locked by
// its form) in two of its three slots; the player holds 火花はじきのタネ (火花はじき) and the materials
// and gold of its evolution into ホムラガロウ.
class MonsterRaisingPlaythroughTest : public MonsterMenuPlaythroughTest {
protected:
    static constexpr int kMonster = 60;
    static constexpr int kSeed = 230001;
    // Runs once for the whole suite, so the record is seeded a single time and a test added here
    // would start from what the earlier ones left on the server.
    static void SetUpTestSuite() {
        StartServer([](nlohmann::json& player) {
            // Skills and levels are matched by index, and a skill ID of 0 is an empty slot. 201 is
            // thus at level 3 and 101 at level 2, and index 2 is the first free slot; the 1s
            // beside the zeros belong to no skill.
            player["monsterList"].push_back({{"playerMonsterID", kMonster},
                                             {"monsterID", 1},
                                             {"level", 30},
                                             {"activeSkillIDList", {201, 101, 0, 0, 0, 0}},
                                             {"activeSkillLevelList", {3, 2, 1, 1, 1, 1}},
                                             {"passiveSkillIDList", {0, 0, 0, 0, 0, 0}},
                                             {"passiveSkillLevelList", {1, 1, 1, 1, 1, 1}}});
            // Two seeds are given so that the count at the end can tell one use (1 left) from none
            // (2) or two (0).
            player["itemList"].push_back({{"playerID", 0}, {"itemID", kSeed}, {"num", 2}});
            player["itemList"].push_back({{"playerID", 0}, {"itemID", 400002}, {"num", 4}});
            player["itemList"].push_back({{"playerID", 0}, {"itemID", 400001}, {"num", 5}});
        });
    }
    template <auto S>
    ::testing::AssertionResult ReachSub() {
        // S is a pointer to the state's member function, so a state that does not exist fails to
        // compile. The result goes back as an AssertionResult, which lets the caller's ASSERT_TRUE
        // stop the test at the step that hung.
        if (!RunUntil([&] { return hub->template IsSubState<S>(); }))
            return ::testing::AssertionFailure() << "the sub-state never came";
        // Two more frames run after the sub-state is seen, before the caller acts on its screen.
        Frames(2);
        return ::testing::AssertionSuccess();
    }
    // Looked up on each call and null until the flow has made the feed screen, so a test waits for
    // it once before using it.
    MonsterDescriptionFeedController* Feed() { return hub->InfoFlow().DescriptionFeed(); }
    // The item's row in the open item list.
    ::testing::AssertionResult TapItem(int itemID) {
        // Finds the row by position: item i of the first tab's itemList is child i under
        // mask/list. List(0) and Tabs().front() must therefore stay on the same tab, or the tap
        // would land on another item.
        UIPopupWindowStacker* stacker = Feed()->PopupStacker();
        engine::GameObject* window = stacker ? stacker->Peek() : nullptr;
        auto* list = window ? window->GetComponentInChildren<UIItemListWindow>(true) : nullptr;
        if (!list || !list->ListWindow()) return ::testing::AssertionFailure() << "no item list";
        engine::Transform* rows = list->ListWindow()->List(0)->transform()->Find("mask/list");
        const auto& items = list->Tabs().front().itemList;
        // With no row container the loop is skipped and the call ends in the failure below.
        for (size_t i = 0; rows && i < items.size(); ++i)
            if (items[i]->itemID == itemID)
                return Taps().Tap(rows->GetChild(static_cast<int>(i))->gameObject(), "list");
        return ::testing::AssertionFailure() << itemID << " is not listed";
    }
    // The OK and cancel buttons beside the slot picker: a child of the stack, not on it.
    engine::GameObject* SlotButtons() {
        // Searches from the last child to the first and passes over the window on top of the
        // stack, so the last other child with a UISetupObject wins. Without a stacker the index
        // starts at -1 and the result is null.
        UIPopupWindowStacker* stacker = Feed()->PopupStacker();
        for (int i = stacker ? stacker->transform()->childCount() - 1 : -1; i >= 0; --i) {
            engine::GameObject* child = stacker->transform()->GetChild(i)->gameObject();
            if (child == stacker->Peek()) continue;
            if (auto* setup = child->GetComponent<UISetupObject>()) return setup->UIObject();
        }
        return nullptr;
    }
};

TEST_F(MonsterRaisingPlaythroughTest, ASkillItemARearrangementAndAnEvolutionAreKeptAfterARestart) {
    OpenMenuFromHome();
    // Read before anything is spent, so the difference checked at the end covers the feed and the
    // evolution together.
    const int gm = Player()->gm;
    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->infoMenuButton()));
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
    ASSERT_TRUE(TapPanel(kMonster));
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::MonsterDescriptionState>());
    // The wait has two levels: the hub's state first, then the sub-state within it, from which the
    // feed and rearrangement screens are entered.
    ASSERT_TRUE(ReachSub<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>());

    // Feed: the seed into the free third slot through the slot picker.
    ASSERT_TRUE(Taps().Tap(hub->Description()->view->feedButton.Get()));
    ASSERT_TRUE(ReachSub<&MonsterMenuInfoFlow::MonsterDescriptionFeedState>());
    // The sub-state alone is not enough, because the next steps use the feed screen and its popup
    // stacker directly.
    ASSERT_TRUE(RunUntil([&] { return Feed() && Feed()->PopupStacker(); }));
    ASSERT_TRUE(TapBound(Feed()->SelectList(), "ActiveSkill"));
    Frames(3);
    ASSERT_TRUE(TapItem(kSeed));
    Frames(3);
    MonsterCompositionWindowAController* picker = Feed()->SkillSlotPicker();
    ASSERT_TRUE(picker && picker->view);
    Frames(10);  // the picker's fade-in
    // Index 2 is the third slot, the one seeded with 0. Picking index 0 or 1 would put the new
    // skill over one already known.
    ASSERT_TRUE(Taps().Tap(picker->view->activeSkillViewList[2].checkToggle.Get()));
    // Two OKs follow each other: this one accepts the slot, and the next one answers the window
    // that opens after it.
    ASSERT_TRUE(TapBound(SlotButtons(), "ok"));
    Frames(3);
    ASSERT_TRUE(TapBound(Feed()->LastWindowLayout(), "ok"));
    ASSERT_TRUE(RunUntil([&] { return Feed()->ResultPopup() != nullptr; }));
    Frames(20);
    // A tap at a fixed point, not on a named button, dismisses the result popup.
    Taps().TapAt({270, 480});
    // Both conditions are needed before the back button is used: the popup must be gone and the
    // feed screen must be back in its default mode.
    ASSERT_TRUE(RunUntil([&] {
        return !Feed()->ResultPopup() && Feed()->GetMode() == MonsterDescriptionFeedController::Mode::Default;
    }));
    ASSERT_TRUE(Taps().Tap(hub->menuBGController->view->backButton.Get()));
    ASSERT_TRUE(ReachSub<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>());
    // 151 has gone into the third slot, and the two skills before it have kept their places.
    EXPECT_EQ(Player()->GetMonsterInfoByPlayerMonsterID(kMonster)->activeSkillIDList,
              (std::vector<int>{201, 101, 151, 0, 0, 0}));

    // Rearrangement: 火花はじき first, then 焔牙 and 噛み砕き.
    ASSERT_TRUE(Taps().Tap(hub->Description()->view->skillRearrangeButton.Get()));
    ASSERT_TRUE(ReachSub<&MonsterMenuInfoFlow::MonsterDescriptionSkillRearrangeState>());
    MonsterSkillRearrangeController* rearrange = hub->InfoFlow().SkillRearrange();
    ASSERT_TRUE(rearrange && rearrange->view && rearrange->view->beforeSkillWindow);
    Frames(15);
    // The numbers are positions in the current order 201, 101, 151. The order of the taps becomes
    // the new order, so 2, 0, 1 gives 151, 201, 101.
    for (int skill : {2, 0, 1})
        ASSERT_TRUE(Taps().Tap(
            rearrange->view->beforeSkillWindow->view->activeSkillViewList[static_cast<size_t>(skill)]
                .checkToggle.Get()));
    ASSERT_TRUE(Taps().Tap(rearrange->view->DecideButton()));
    ASSERT_TRUE(ReachSub<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>());
    EXPECT_EQ(Player()->GetMonsterInfoByPlayerMonsterID(kMonster)->activeSkillIDList,
              (std::vector<int>{151, 201, 101, 0, 0, 0}));

    // Evolution from the information screen's evolution button, keeping 火花はじき and 焔牙 (ticked
    // in that order) besides the form's locked 噛み砕き.
    ASSERT_TRUE(Taps().Tap(hub->menuBGController->view->sortButton.Get())) << "the evolution button";
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionAfterMonsterSelectState>());
    MonsterEvolutionMonsterSelectController* tree = hub->EvolutionFlow().EvolutionTree();
    // The size check guards the access to panelList[1] below, which is the evolution chosen here.
    ASSERT_TRUE(tree && tree->panelList.size() >= 2u);
    Frames(20);
    ASSERT_TRUE(Taps().Tap(tree->panelList[1]->view->selectButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionInfoState>());
    ASSERT_TRUE(hub->EvolutionFlow().EvolutionInfo());
    ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionInfo()->view->decideButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionActiveSkillSelectState>());
    MonsterEvolutionSkillSelectController* skills = hub->EvolutionFlow().EvolutionSkillSelect();
    ASSERT_TRUE(skills && skills->view);
    Frames(5);
    // The rows follow the order made above: row 0 is 151 and row 1 is 201. Row 2 holds the locked
    // 101, which is kept without a tick.
    for (int row : {0, 1}) {
        MonsterCompositionWindowAController* before = skills->beforeSkillWindow.Get();
        ASSERT_TRUE(
            Taps().Tap(before->view->activeSkillViewList[static_cast<size_t>(row)].checkToggle.Get()));
        Frames(2);
    }
    ASSERT_TRUE(Taps().Tap(skills->view->decideButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionPassiveSkillSelectState>());
    // All of this monster's passive entries are 0, so the step is decided with nothing ticked. The
    // select screen is looked up again, since the pointer above was taken in the active skill
    // step.
    ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionSkillSelect()->view->decideButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionConfirmState>());
    ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionConfirm()->view->okButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionPlayerState>());
    // The state is tested before the tap, so no further tap falls on the main menu once it is
    // there. Tapping on every poll carries the scene forward however many steps it takes.
    ASSERT_TRUE(RunUntil([&] {
        if (hub->IsState<&Hub::MainState>()) return true;
        Taps().TapAt({270, 480});
        return false;
    }));
    // A handler left on the stack would swallow a later press of the back key, so the depth must
    // be what it was with just the menu open.
    EXPECT_EQ(BackDepth(), menuDepth) << "none of the flow's handlers is left";

    ASSERT_NO_FATAL_FAILURE(Restart());
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    ASSERT_TRUE(player);
    auto stored = player->GetMonsterInfoByPlayerMonsterID(kMonster);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->monsterID, 2) << "ホムラガロウ";
    EXPECT_EQ(stored->activeSkillIDList, (std::vector<int>{151, 201, 101, 0, 0, 0}));
    // Levels are compared slot by slot with the IDs above: 151 at 1, 201 at 3, 101 at 2. The range
    // stops after three because the other slots are empty.
    EXPECT_EQ(
        std::vector<int>(stored->activeSkillLevelList.begin(), stored->activeSkillLevelList.begin() + 3),
        (std::vector<int>{1, 3, 2}))
        << "each skill keeps its level through the new order and the evolution";
    // Two seeds were given and one was fed.
    EXPECT_EQ(PlayerLogic::GetObjectNum(*player, eObjectType::Item, kSeed), 1);
    EXPECT_EQ(player->gm, gm - 3000);
}

}  // namespace

namespace {

// The menu's screens answered by taps where a player makes them, from Home against the devserver.
class MonsterScreenTapsTest : public MonsterMenuPlaythroughTest {
protected:
    // The first monsters of the shown list that are neither locked nor in a party.
    std::vector<int> FreeMonsters(size_t n) {
        std::vector<int> ids;
        // Candidates come in the order of the menu's own player info, and the size test caps the
        // result at n. Fewer than n may come back, so callers check the size before indexing.
        for (const auto& m : hub->TmpPlayerInfo()->monsterList)
            if (m && !m->isFavorite && !hub->IsMonsterJoinAnyParty(m->playerMonsterID) && ids.size() < n)
                ids.push_back(m->playerMonsterID);
        return ids;
    }
};

TEST_F(MonsterScreenTapsTest, AMonsterThatMayBeSoldIsMarkedAndSoldByTaps) {
    OpenMenuFromHome();
    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->leaveMenuButton()));
    ASSERT_TRUE(Reach<&MonsterMenuLeaveFlow::MonsterLeaveState>());
    const std::vector<int> ids = FreeMonsters(1);
    ASSERT_EQ(ids.size(), 1u);
    const int gm = Player()->gm;
    ASSERT_TRUE(TapPanel(ids[0]));
    Frames(2);
    // Checked before the dialog is used, so that a tap which missed the panel is told apart from a
    // sale that failed.
    EXPECT_EQ(hub->TargetPlayerMonsterIDList().front(), ids[0]) << "the tap marked nothing";
    // A tap on a button that is not interactable would do nothing, so a marked monster must have
    // enabled it first.
    ASSERT_TRUE(hub->LeaveFlow().MessageDialogC() &&
                hub->LeaveFlow().MessageDialogC()->view->yesButton->interactable);
    ASSERT_TRUE(Taps().Tap(hub->LeaveFlow().MessageDialogC()->view->yesButton.Get()));
    Frames(2);
    ASSERT_TRUE(Taps().Tap(hub->LeaveFlow().MessageDialogC()->view->yesButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return !hub->ListMenu()->GetPanel(ids[0]); }));
    // The monster is picked at run time and its price is not fixed here, so the test asks only for
    // a gain.
    EXPECT_GT(Player()->gm, gm);
    // ServerRecord is checked besides the client's list, as a panel that vanished would not prove
    // that the server dropped the monster.
    auto server = ServerRecord();
    ASSERT_TRUE(server);
    EXPECT_FALSE(server->GetMonsterInfoByPlayerMonsterID(ids[0]));
}

TEST_F(MonsterScreenTapsTest, APartySlotIsChangedByATapInTheList) {
    OpenMenuFromHome();
    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->partyMenuButton()));
    ASSERT_TRUE(Reach<&MonsterMenuPartyFlow::PartyState>());
    // The party state can be reached before its plate exists, and the slot's button hangs from
    // that plate.
    ASSERT_TRUE(
        RunUntil([&] { return hub->PartyFlow().PartyMenu() && hub->PartyFlow().PartyMenu()->partyPlate; }));
    Frames(10);
    // Counted from zero, so this is the second slot. The same index is used for the tap and for
    // the final check.
    const int slot = 1;
    ASSERT_TRUE(Taps().Tap(hub->PartyFlow()
                               .PartyMenu()
                               ->partyPlate->partyMemberControllerList[slot]
                               ->monsterPanelController->view->selectButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuPartyFlow::MemberSelectState>());
    DoravazUzuroMemberSelectController* select = hub->PartyFlow().MemberSelect();
    // The list controller must exist and the screen must be in its selecting state before a panel
    // is tapped.
    ASSERT_TRUE(RunUntil([&] { return select->listMenuController && select->IsMemberSelectState(); }));
    Frames(10);
    const std::vector<int> ids = FreeMonsters(1);
    ASSERT_EQ(ids.size(), 1u);
    MonsterThumbnailController* panel = select->listMenuController->GetMonsterPanel(ids[0]);
    ASSERT_TRUE(panel && panel->view);
    ASSERT_TRUE(Taps().Tap(panel->view->selectButton.Get()));
    // A new monster into an occupied slot: the swap comparison asks first.
    ASSERT_TRUE(RunUntil([&] {
        return select->partyMemberSwapController || select->partyMemberSelectController;
    })) << "the tap in the list was ignored";
    Frames(10);
    if (auto* swap = select->partyMemberSwapController.Get())
        ASSERT_TRUE(Taps().Tap(swap->YesButton()));
    else
        ASSERT_TRUE(Taps().Tap(select->partyMemberSelectController->YesButton()));
    ASSERT_TRUE(Reach<&MonsterMenuPartyFlow::PartyState>());
    // Read from the hub's TmpPlayerInfo, because the test stops on the party screen without
    // finishing the edit.
    auto party = hub->TmpPlayerInfo()->GetPartyInfo(hub->TmpPlayerInfo()->partyIndex);
    ASSERT_TRUE(party);
    EXPECT_EQ(party->playerMonsterIDList[slot], ids[0]);
}

TEST_F(MonsterScreenTapsTest, TheInformationScreensButtonsCarryTheirCaptions) {
    OpenMenuFromHome();
    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->infoMenuButton()));
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
    const std::vector<int> ids = FreeMonsters(1);
    ASSERT_EQ(ids.size(), 1u);
    ASSERT_TRUE(TapPanel(ids[0]));
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::MonsterDescriptionState>());
    ASSERT_TRUE(RunUntil([&] { return hub->Description() && hub->Description()->view; }));
    Frames(20);
    MonsterDescriptionView* view = hub->Description()->view.Get();
    // The names serve only as labels in the failure messages. The pointers are taken after the
    // wait and the 20 frames above, once the view is there.
    const std::pair<const char*, engine::Text*> captions[] = {
        {"feed", view->feedButtonText.Get()},
        {"lock", view->lockButtonText.Get()},
        {"skill", view->skillRearrangeButtonText.Get()}};
    for (const auto& [name, text] : captions) {
        // An ASSERT, since the two checks below dereference the pointer.
        ASSERT_TRUE(text) << name;
        EXPECT_TRUE(text->gameObject()->activeInHierarchy()) << name;
        EXPECT_FALSE(text->text.empty()) << name << " has no caption";
    }
    EXPECT_EQ(view->skillRearrangeButtonText->text, "スキル並び替え");
}

// One feed composed into a base from Home: the result sheet the player ends on names the monster
// and shows what the composition gave.
TEST_F(MonsterScreenTapsTest, ACompositionEndsOnASheetThatShowsItsResult) {
    OpenMenuFromHome();
    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->compositionMenuButton()));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionBaseMonsterSelectState>());
    // Two different monsters are needed: the first becomes the base and the second is fed to it.
    const std::vector<int> ids = FreeMonsters(2);
    ASSERT_EQ(ids.size(), 2u);
    ASSERT_TRUE(TapPanel(ids[0]));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionMainState>());
    // Slot 0 of the feed window. Tapping it opens the selection that the second monster is taken
    // from.
    MonsterThumbnailController* slot = hub->CompositionFlow().Composition()->windowB->GetThumbnail(0);
    ASSERT_TRUE(slot && slot->view);
    ASSERT_TRUE(Taps().Tap(slot->view->selectButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionFeedSelectState>());
    ASSERT_TRUE(TapPanel(ids[1]));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionMainState>());
    // A copy and not a pointer, because the composition may change this monster and the sheet's
    // "before" level has to be compared with the old value.
    const PlayerMonsterInfo base = *hub->TmpPlayerInfo()->GetMonsterInfoByPlayerMonsterID(ids[0]);
    const std::string name = MonsterLogic::MasterOf(base)->name;
    MonsterMessageDialogCController* decide = hub->CompositionFlow().Composition()->messageC.Get();
    ASSERT_TRUE(decide && decide->view && decide->view->decideButton);
    ASSERT_TRUE(Taps().Tap(decide->view->decideButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionPlayerState>());
    MonsterCompositionPlayer* sheet = nullptr;
    // Looks for the sheet before tapping, so the poll that finds it ends the loop without another
    // tap. Until then, taps in the middle of the screen move the scene on; the middle is worked
    // out from the screen's size.
    ASSERT_TRUE(RunUntil([&] {
        if (!hub->CompositionFlow().CompositionPlayer()) return false;
        sheet = hub->CompositionFlow().CompositionPlayer()->GetStateView();
        if (sheet) return true;
        Taps().TapAt({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
        return false;
    }));
    Frames(30);
    ASSERT_TRUE(sheet->monsterName);
    EXPECT_EQ(sheet->monsterName->text, name);
    ASSERT_TRUE(sheet->level.root && sheet->level.afterText);
    EXPECT_TRUE(sheet->level.root->activeInHierarchy()) << "the sheet does not show the level";
    EXPECT_EQ(sheet->level.beforeText->text,
              engine::Format(TextManager::GetText(AllText::CommonLevelFormat), base.level));
    // The gain depends on the monsters picked, so the level afterwards is only required to be
    // filled in, while the one before is compared exactly.
    EXPECT_FALSE(sheet->level.afterText->text.empty());
    EXPECT_TRUE(sheet->gameObject()->activeInHierarchy());
    // The sheet's own finish button must lead back to the main menu, which shows that the flow
    // ends cleanly from here.
    ASSERT_TRUE(Taps().Tap(sheet->finishbtn.Get()));
    ASSERT_TRUE(Reach<&Hub::MainState>());
}

}  // namespace
