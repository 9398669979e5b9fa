/*
 * Drives the member selection and its two confirmation dialogs through taps, back keys and counted
 * frames. Start plays the owner: it hands over a party of four slot IDs (0 is empty) with a target
 * slot, pushes a back-key entry and opens the screen. A choice comes back as a whole new party
 * list in chosen, after which Leave closes and destroys the screen. The last two tests open the
 * dialogs on their own, with no selection behind them.
 */
#include <functional>
#include <string>
#include <vector>

#include "data/PlayerDataStoreAccessor.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroMemberSelectConfirmController.h"
#include "monster/DoravazUzuroMemberSelectController.h"
#include "monster/DoravazUzuroMemberSwapConfirmController.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterThumbnailController.h"
#include "monster/PartyTestSupport.h"

namespace {

// Member selection driven as the monster menu drives it: the owner pushes its back-key handler
// (which pops itself and leaves) when it opens the selection and leaves at once when a choice
// arrives.
class MemberSelectTest : public PartyScreenTest {
protected:
    // A target of 0 to 3 picks one slot to fill; a negative one starts the mode that edits all the
    // slots at once. An ASSERT failing in here ends this helper alone, not the test that called
    // it.
    void Start(std::vector<int> ids, int target, int maxCost = 20, bool costOverSelectable = false) {
        working = WorkingCopy();
        select = Make<DoravazUzuroMemberSelectController>("Templates/Monster/DoravazUzuroMemberSelect");
        ASSERT_TRUE(select);
        engine::Transform* root = UIController::GetUICanvas()->transform();
        select->SetUIRoot(root, root);
        auto onSelect = [this](const std::vector<int>& list) {
            // The list is recorded before Leave. This callback pops no back-key entry, yet the
            // exit test wants the depth back at depthBefore after a choice, so the selection has
            // to take the owner's entry off itself.
            chosen.push_back(list);
            Leave();
        };
        if (target < 0)
            select->SetAllMemberSelectInfo(working, ids, maxCost, costOverSelectable, onSelect);
        else
            select->SetSingleMemberSelectInfo(
                working, ids, target, maxCost, costOverSelectable, onSelect,
                [this](int id) { held.push_back(id); }, false);
        // Taken before the owner's entry is pushed, so an open selection stands at depthBefore + 1
        // and one with a confirmation on top at depthBefore + 2.
        depthBefore = BackDepth();
        BackBtnMgr::Push([this] {
            BackBtnMgr::Pop();
            Leave();
        });
        select->Open([this] { ++opened; });
        Frames(15);
    }
    // The object is destroyed in the close callback, once closing has ended. That callback reads
    // select when it runs, not when Leave is called, so frames must pass before Start puts another
    // selection in the field, or the new one would be destroyed instead.
    void Leave() {
        if (!select) return;
        select->Close([this] {
            engine::Object::Destroy(select->gameObject());
            ++closed;
        });
    }
    // Null both before the list menu exists and, through GetMonsterPanel, for an ID without a
    // panel; TapMonster turns that into a readable failure instead of a crash.
    MonsterThumbnailController* Panel(int id) {
        return select->listMenuController ? select->listMenuController->GetMonsterPanel(id) : nullptr;
    }
    ::testing::AssertionResult TapMonster(int id) {
        MonsterThumbnailController* p = Panel(id);
        if (!p) return ::testing::AssertionFailure() << "no panel of " << id;
        return taps->Tap(p->view->selectButton.Get());
    }
    // Null while no such dialog is open. The tests use this and SwapConfirm to tell which of the
    // two questions a tap brought up.
    DoravazUzuroMemberSelectConfirmController* SelectConfirm() {
        return select->partyMemberSelectController.Get();
    }
    DoravazUzuroMemberSwapConfirmController* SwapConfirm() { return select->partyMemberSwapController.Get(); }
    // The text has the form "total/limit", such as "16/18" for monsters 11 (6) and 12 (10) under a
    // limit of 18.
    std::string CostText() { return select->listMenuController->CostText()->text; }

    // A plain pointer that does not notice the destruction in Leave, so a test that reuses the
    // fixture has to reset or replace it.
    DoravazUzuroMemberSelectController* select = nullptr;
    std::shared_ptr<PlayerInfo> working;
    // One entry for each choice reported, so comparing the whole vector also proves that the
    // choice came exactly once.
    std::vector<std::vector<int>> chosen;
    std::vector<int> held;
    int opened = 0;
    int closed = 0;
    size_t depthBefore = 0;
};

// Every way out leaves the back-key stack as it was before the selection opened.
TEST_F(MemberSelectTest, EveryExitLeavesTheBackKeyStackAsBefore) {
    // Each case starts from {11, 12, 0, 0}. The result is the list the owner should receive, and
    // an empty one means that nothing may be reported.
    struct Case {
        const char* name;
        int target;
        std::function<void()> leave;
        std::vector<int> result;
    };
    const Case cases[] = {
        {"plain yes",
         2,
         [this] {
             // Slot 2 is empty, so 16 brings the plain question and lands there: {11, 12, 16, 0}.
             ASSERT_TRUE(TapMonster(16));
             Frames(10);
             ASSERT_TRUE(SelectConfirm());
             ASSERT_TRUE(taps->Tap(SelectConfirm()->YesButton()));
         },
         {11, 12, 16, 0}},
        {"swap yes",
         1,
         [this] {
             // Slot 1 holds 12, so the swap question appears and yes replaces 12 by 14: {11, 14,
             // 0, 0}.
             ASSERT_TRUE(TapMonster(14));
             Frames(10);
             ASSERT_TRUE(SwapConfirm());
             ASSERT_TRUE(taps->Tap(SwapConfirm()->YesButton()));
         },
         {11, 14, 0, 0}},
        {"no, then the owner's back key",
         1,
         [this] {
             ASSERT_TRUE(TapMonster(14));
             Frames(10);
             ASSERT_TRUE(taps->Tap(SwapConfirm()->NoButton()));
             // The dialog gets time to finish closing, so that the back key reaches the owner's
             // entry and not the dialog's.
             Frames(15);
             BackKey();
         },
         {}},
        {"back key on the confirmation, then on the list",
         2,
         [this] {
             ASSERT_TRUE(TapMonster(16));
             Frames(10);
             // The first back key ends the confirmation alone; the list stays open and the second
             // one leaves it.
             BackKey();
             Frames(15);
             EXPECT_FALSE(SelectConfirm());
             BackKey();
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chosen.clear();
        closed = 0;
        Start({11, 12, 0, 0}, c.target);
        // The open list adds no entry of its own; the one extra is the owner's.
        EXPECT_EQ(BackDepth(), depthBefore + 1);
        c.leave();
        Frames(30);
        // Exactly one close: a way out that both reports a choice and runs the back handler would
        // count two.
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(BackDepth(), depthBefore);
        // Depth alone is not enough, since a stack of the right size with its key still disabled
        // would leave the next screen deaf to the back key.
        EXPECT_TRUE(BackBtnMgr::Current()->IsKeyEnable());
        if (c.result.empty())
            EXPECT_TRUE(chosen.empty());
        else
            EXPECT_EQ(chosen, std::vector<std::vector<int>>{c.result});
        // The selection is destroyed by now, and a stale pointer here would get past the null
        // check in Leave.
        select = nullptr;
    }
}

// A monster already in the party must not end up in two slots. Moving 12 from slot 1 to the empty
// slot 3 clears slot 1, giving {11, 0, 0, 12}; choosing it for slot 0 sends 11 back to slot 1,
// giving {12, 11, 0, 0}.
TEST_F(MemberSelectTest, AMemberFromAnotherSlotMovesToAnEmptyOneAndSwapsWithAnOccupiedOne) {
    Start({11, 12, 0, 0}, 3);
    ASSERT_TRUE(TapMonster(12));
    Frames(10);
    ASSERT_TRUE(SelectConfirm());
    EXPECT_FALSE(SwapConfirm());
    ASSERT_TRUE(taps->Tap(SelectConfirm()->YesButton()));
    EXPECT_EQ(chosen, (std::vector<std::vector<int>>{{11, 0, 0, 12}}));
    // Lets the first selection close and be destroyed before Start replaces the pointer its close
    // callback reads.
    Frames(30);

    chosen.clear();
    Start({11, 12, 0, 0}, 0);
    ASSERT_TRUE(TapMonster(12));
    Frames(10);
    ASSERT_TRUE(SwapConfirm());
    ASSERT_TRUE(taps->Tap(SwapConfirm()->YesButton()));
    EXPECT_EQ(chosen, (std::vector<std::vector<int>>{{12, 11, 0, 0}}));
}

TEST_F(MemberSelectTest, TappingTheSlotsOwnMonsterOrTappingWhileAConfirmationShowsDoesNothing) {
    Start({11, 12, 0, 0}, 1);
    ASSERT_TRUE(TapMonster(12));
    Frames(10);
    EXPECT_FALSE(SwapConfirm());
    EXPECT_FALSE(SelectConfirm());
    // Called directly instead of tapped, so the second call below tests the handler's own guard
    // even if the dialog covers the list.
    select->OnMemberMonsterSelect(14);
    Frames(10);
    auto* first = SwapConfirm();
    ASSERT_TRUE(first);
    select->OnMemberMonsterSelect(15);
    EXPECT_EQ(SwapConfirm(), first);
    // One entry for the owner and one for the single confirmation; a second dialog would have
    // added another.
    EXPECT_EQ(BackDepth(), depthBefore + 2);
}

// With four empty slots and target 0 there is nothing to swap with, so the plain question is the
// one to expect.
TEST_F(MemberSelectTest, TheSupportCaseAlwaysAsksPlainlyAndReturnsTheChoiceInSlotZero) {
    Start({0, 0, 0, 0}, 0);
    ASSERT_TRUE(TapMonster(15));
    Frames(10);
    ASSERT_TRUE(SelectConfirm());
    ASSERT_TRUE(taps->Tap(SelectConfirm()->YesButton()));
    EXPECT_EQ(chosen, (std::vector<std::vector<int>>{{15, 0, 0, 0}}));
}

TEST_F(MemberSelectTest, MembersAreMarkedAndCostlyMonstersDisabledUnlessSelectable) {
    Start({11, 12, 0, 0}, 2, 18);  // base cost 16: 2 more fits, 6 and 10 do not
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(CostText(), "16/18");
    EXPECT_EQ(Panel(11)->view->guideText->text,
              TextManager::GetText(AllText::HomeMonsterListPanelGuideQuestParty));
    // 13 costs 2, and 16 + 2 is exactly 18, so reaching the limit still counts as fitting.
    EXPECT_TRUE(Panel(13)->view->selectButton->interactable);
    EXPECT_FALSE(Shown(Panel(13)->view->disableRoot.Get()));
    for (int id : {14, 15}) {
        EXPECT_TRUE(Shown(Panel(id)->view->disableRoot.Get())) << id;
        EXPECT_FALSE(Panel(id)->view->selectButton->interactable) << id;
        EXPECT_EQ(Panel(id)->view->guideText->color, select->CostOverGuideTextColor) << id;
    }
    Frames(30);
    Leave();
    Frames(30);

    // With costOverSelectable the same monster can be tapped, but its guide text keeps the warning
    // colour: the flag lifts the lock, not the mark.
    Start({11, 12, 0, 0}, 2, 18, true);
    EXPECT_FALSE(Shown(Panel(14)->view->disableRoot.Get()));
    EXPECT_TRUE(Panel(14)->view->selectButton->interactable);
    EXPECT_EQ(Panel(14)->view->guideText->color, select->CostOverGuideTextColor);
}

TEST_F(MemberSelectTest, TheWholePartyModeAddsAndRemovesWithoutConfirmation) {
    Start({11, 12, 0, 0}, -1, 20, true);
    EXPECT_EQ(BackDepth(), depthBefore + 1);
    // This mode is given no hold callback, so long presses are switched off on its panels.
    EXPECT_FALSE(Panel(11)->view->longPressHandler->IsEnabled());
    EXPECT_TRUE(Shown(Panel(12)->view->numberRoot.Get()));
    // Numbers count from one: 12 sits at index 1.
    EXPECT_EQ(Panel(12)->view->numberText->text, "2");
    // Tapping a member takes it out, and the cost falls from 16 to 0 with no question asked.
    ASSERT_TRUE(TapMonster(11));
    ASSERT_TRUE(TapMonster(12));
    EXPECT_EQ(CostText(), "0/20");
    EXPECT_FALSE(SelectConfirm());
    for (int id : {15, 14, 16, 13, 11}) ASSERT_TRUE(TapMonster(id));  // the fifth finds no empty slot
    EXPECT_EQ(select->partyMemberMonsterIDList, (std::vector<int>{15, 14, 16, 13}));
    EXPECT_EQ(CostText(), "20/20");
    // Over the limit it may still go when the owner allows it.
    ASSERT_TRUE(TapMonster(16));
    // 16 cost 2 and left index 2 free; 12 costs 10 and takes that place, so 20 - 2 + 10 = 28,
    // above the limit of 20.
    ASSERT_TRUE(TapMonster(12));
    EXPECT_EQ(CostText(), "28/20");
    EXPECT_FALSE(Shown(Panel(11)->view->numberRoot.Get()));
    select->DecideAllMember();
    EXPECT_EQ(chosen, (std::vector<std::vector<int>>{{15, 14, 12, 13}}));
}

TEST_F(MemberSelectTest, ASortChangeReordersTheListAndIsRemembered) {
    Start({11, 12, 0, 0}, 2);
    EXPECT_EQ(select->GetSortType(), eMonsterSortType::Level);
    select->ChangeSortType();
    EXPECT_EQ(select->GetSortType(), eMonsterSortType::Rarity);
    // The new order goes both into the working record and into the stored setting, so that a later
    // screen can start with it.
    EXPECT_EQ(working->monsterSortType(), eMonsterSortType::Rarity);
    EXPECT_EQ(PlayerDataStoreAccessor::LoadMonsterListSortType(), eMonsterSortType::Rarity);
    // Panels follow the record's order.
    for (size_t i = 0; i < working->monsterList.size(); ++i)
        EXPECT_EQ(Panel(working->monsterList[i]->playerMonsterID)->transform()->GetSiblingIndex(),
                  static_cast<int>(i));
}

TEST_F(MemberSelectTest, HoldsGoToTheOwnerAndTapsWaitWhileItsDescriptionShows) {
    Start({11, 12, 0, 0}, 2);
    EXPECT_FLOAT_EQ(Panel(16)->view->longPressHandler->targetTime, 0.4f);
    // The 15 frames have to outlast the 0.4 threshold for the hold to be reported.
    EXPECT_TRUE(taps->Hold(Panel(16)->view->selectButton.Get(), 15));
    EXPECT_EQ(held, std::vector<int>{16});
    EXPECT_FALSE(SelectConfirm());  // the release ending a hold is no tap
    // Set by hand in place of an owner that is showing its description; while it is set, a choice
    // has to be ignored.
    select->isLongPress = true;
    select->OnMemberMonsterSelect(16);
    Frames(5);
    EXPECT_FALSE(SelectConfirm());
}

// --- Confirmation dialogs ---

TEST_F(PartyScreenTest, TheStatusPageShowsNamedSkillsAndTogglesTheirPopups) {
    auto* dialog =
        Make<DoravazUzuroMemberSelectConfirmController>("Templates/Monster/DoravazUzuroMemberSelectConfirm");
    ASSERT_TRUE(dialog);
    auto monster = Monster(20, 1, 6, {101, 102});
    dialog->Open(*monster, nullptr);
    Frames(10);
    auto& v = dialog->statusController.view;
    EXPECT_EQ(v.monsterNameText->text, "カガリウルフ");
    EXPECT_EQ(v.hpValueText->text, "120");
    // The panel shows 6, the third value given to Monster, and hides its level text.
    EXPECT_EQ(dialog->statusController.panelController->view->sortText->text, "6");
    EXPECT_FALSE(Shown(dialog->statusController.panelController->view->levelText));
    EXPECT_EQ(v.skillViewList[0].nameText->text, "噛み砕き");
    EXPECT_EQ(v.skillViewList[1].levelText->text, "Lv.1");
    // There are six rows for two skills; the unused ones must be blanked, or they would keep the
    // template's content.
    for (int i = 2; i < 6; ++i) {
        EXPECT_TRUE(v.skillViewList[i].nameText->text.empty()) << i;
        EXPECT_FALSE(v.skillViewList[i].iconImage->sprite) << i;
    }
    ASSERT_TRUE(taps->Tap(dialog->InfoChangeButton()));
    EXPECT_FALSE(Shown(v.statusRoot.Get()));
    EXPECT_TRUE(Shown(v.skillRoot.Get()));
    ASSERT_TRUE(taps->Tap(v.skillViewList[0].infoButton.Get()));
    EXPECT_TRUE(Shown(v.skillViewList[0].popupRoot.Get()));
    // One popup shows at a time: opening row 1 closes row 0, and a second click on row 1 closes it
    // again.
    dialog->statusController.OnSkillButtonClick(1);
    EXPECT_FALSE(Shown(v.skillViewList[0].popupRoot.Get()));
    EXPECT_TRUE(Shown(v.skillViewList[1].popupRoot.Get()));
    dialog->statusController.OnSkillButtonClick(1);
    EXPECT_FALSE(Shown(v.skillViewList[1].popupRoot.Get()));
    dialog->statusController.OnSkillButtonClick(4);  // an empty row has no popup
    EXPECT_FALSE(Shown(v.skillViewList[4].popupRoot.Get()));

    bool ended = false;
    // The reference turns null when its object is destroyed. The test destroys nothing itself, so
    // this shows that Close disposes of the dialog.
    engine::Ref<engine::GameObject> go(dialog->gameObject());
    dialog->Close([&] { ended = true; });
    Frames(15);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(go);
}

TEST_F(PartyScreenTest, TheSwapPageShowsSignedDifferencesAndHidesThemWithTheSkillPages) {
    auto* dialog =
        Make<DoravazUzuroMemberSwapConfirmController>("Templates/Monster/DoravazUzuroMemberSwapConfirm");
    ASSERT_TRUE(dialog);
    auto current = Monster(20, 1, 6);
    auto chosen = Monster(20, 2, 10);
    // Differences are chosen minus current: 5 more gives "+5" in the up colour, 3 less gives "-3"
    // in the down colour, and an equal value leaves its text empty.
    chosen->hp = current->hp + 5;
    chosen->ap = current->ap - 3;
    bool opened = false;
    dialog->Open(*current, *chosen, [&] { opened = true; });
    Frames(15);
    EXPECT_TRUE(opened);
    const auto& d = dialog->DifferenceTexts();
    EXPECT_EQ(d[0]->text, "+5");
    EXPECT_EQ(d[0]->color, dialog->statusUpTextColor);
    EXPECT_EQ(d[1]->text, "-3");
    EXPECT_EQ(d[1]->color, dialog->statusDownTextColor);
    EXPECT_TRUE(d[2]->text.empty());
    // The button toggles between the pages, so the second tap must bring the differences back
    // along with the status page.
    ASSERT_TRUE(taps->Tap(dialog->InfoChangeButton()));
    EXPECT_FALSE(Shown(dialog->StatusDifferenceRoot()));
    ASSERT_TRUE(taps->Tap(dialog->InfoChangeButton()));
    EXPECT_TRUE(Shown(dialog->StatusDifferenceRoot()));
}

}  // namespace
