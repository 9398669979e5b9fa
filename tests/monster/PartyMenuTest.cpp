/*
 * Tests the quest party menu, the base menu under it and the plate that draws a party. The menu
 * edits a working copy of the player in place, and tests often change that copy directly, so the
 * menu has to compare values when decide or cancel is pressed rather than rely on being told. An
 * unchanged party ends at once through the owner's callbacks, while a changed one first raises a
 * question in the message dialog. The plate tests cover its three ways of being filled: from a
 * list, from a record, and read-only with a supporter.
 */
#include <string>

#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroPlateController.h"
#include "monster/MonsterThumbnailController.h"
#include "monster/PartyTestSupport.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "quest/screens/QuestPartyMenuController.h"

namespace {

// Looks expected texts up through the same table as the screens, so the tests check which message
// is shown and not its wording.
const std::string& T(const char* key) {
    return TextManager::GetText(key);
}

// The quest party menu over a working copy, with the owner's callbacks counted.
class PartyMenuTest : public PartyScreenTest {
protected:
    // The callbacks are set before Open, so nothing the menu reports can be missed. They only
    // record, and the menu stays alive after finishing or cancelling, which lets one test press
    // several buttons in a row.
    void SetUp() override {
        PartyScreenTest::SetUp();
        menu = Make<QuestPartyMenuController>("Templates/Monster/QuestPartyMenu");
        ASSERT_TRUE(menu && menu->partyPlate);
        menu->onPartyEditFinish = [this](bool updated) { finished.push_back(updated); };
        menu->onPartyEditCancel = [this] { ++cancelled; };
        menu->onMemberSelect = [this](int index) { selected.push_back(index); };
        menu->onSupportMonsterSelect = [this] { ++supportTaps; };
        working = WorkingCopy();
        menu->Open(working);
        // Unlike the owner in the selection tests, this handler does not pop itself. The menu has
        // to remove the entry when it really leaves and keep it while it is only asking.
        BackBtnMgr::Push([this] { menu->Cancel(); });
        Frames(10);
    }
    DoravazUzuroMessageView& Dialog() { return menu->View().dialog; }
    std::string Message() { return Dialog().messageText->text; }
    // True only when every slot's drop button can be used. A false result therefore proves that at
    // least one is locked, not that all are.
    bool DropsInteractable() {
        for (auto& slot : menu->partyPlate->partyMemberControllerList)
            if (!slot->View().dropButton->interactable) return false;
        return true;
    }
    // A failed tap ends this helper but not the test, so the expectations after it still run and
    // may fail too.
    void Decide() { ASSERT_TRUE(taps->Tap(Dialog().decideButton.Get())); }
    void Yes() { ASSERT_TRUE(taps->Tap(Dialog().yesButton.Get())); }
    void No() { ASSERT_TRUE(taps->Tap(Dialog().noButton.Get())); }

    QuestPartyMenuController* menu = nullptr;
    std::shared_ptr<PlayerInfo> working;
    // Each entry is the flag passed on finishing: false for a party left as it was, true for a
    // confirmed change.
    std::vector<bool> finished;
    int cancelled = 0;
    int supportTaps = 0;
    std::vector<int> selected;
};

TEST_F(PartyMenuTest, OpensOnTheCurrentPartyWithTheSupportMonsterAndTheBPWarning) {
    const auto& plate = menu->partyPlate->View();
    EXPECT_EQ(plate.partyIDText->text, "パーティ1");
    EXPECT_EQ(plate.costText->text, engine::Format(T(AllText::CommonCostFormat), "16/20"));
    EXPECT_EQ(menu->partyPlate->partyMemberControllerList[0]->monsterPanelController->GetId(), 11);
    EXPECT_EQ(menu->monsterPanel->GetId(), 13);
    EXPECT_TRUE(Shown(Dialog().plusMessageText));
    EXPECT_EQ(Dialog().plusMessageText->text, T(AllText::HomeDoravazUzuroWarningBP));
    EXPECT_EQ(Message(), T(AllText::HomeDoravazUzuroDecideDialog));
    EXPECT_TRUE(Shown(Dialog().decideButtonRoot.Get()));
    EXPECT_FALSE(Shown(Dialog().yesButtonRoot.Get()));
    // Exactly the marker of party 0 is lit, the other four are off.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(menu->View().selectPartyMarkerList[i].Get()), i == 0) << i;

    // Taps on a slot (an empty one too) and on the support panel go to the owner.
    EXPECT_TRUE(taps->Tap(
        menu->partyPlate->partyMemberControllerList[2]->monsterPanelController->view->selectButton.Get()));
    // Slot taps carry their index while the support panel has a callback without one, so the two
    // must not be mixed up: selected holds just the 2.
    EXPECT_TRUE(taps->Tap(menu->monsterPanel->view->selectButton.Get()));
    EXPECT_EQ(selected, std::vector<int>{2});
    EXPECT_EQ(supportTaps, 1);
}

TEST_F(PartyMenuTest, DecideFinishesUnchangedOrAsksWhenChanged) {
    Decide();
    EXPECT_EQ(finished, std::vector<bool>{false});

    finished.clear();
    // Written straight into the record without telling the menu, so the change can be found only
    // by comparing at the moment of the press.
    working->partyList[0]->playerMonsterIDList[2] = 14;
    Decide();
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(Message(), T(AllText::HomeDoravazUzuroUpdateConfirmDialog));
    // Drops are locked while the question is open, so the party cannot change between asking and
    // answering.
    EXPECT_FALSE(DropsInteractable());
    EXPECT_FALSE(Shown(Dialog().plusMessageText));
    // No must undo all that the question changed: message, drop buttons and extra line.
    No();
    EXPECT_EQ(Message(), T(AllText::HomeDoravazUzuroDecideDialog));
    EXPECT_TRUE(DropsInteractable());
    EXPECT_TRUE(Shown(Dialog().plusMessageText));  // the menu shows the extra line with its decide content
    Decide();
    Yes();
    EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(PartyMenuTest, ALeaderlessPartyAnywhereKeepsTheErrorUntilItHasALeader) {
    // The leader is slot 0. The check has to cover all the parties of the record, because this one
    // is at index 3 while index 0 is on screen.
    working->partyList[3]->playerMonsterIDList[0] = 0;  // not the party being edited
    // Pressed twice to show that the error leaves decide usable and that a second press does not
    // slip past the check.
    for (int press = 0; press < 2; ++press) {
        Decide();
        EXPECT_EQ(Message(), T(AllText::HomeDoravazUzuroNoLeaderErrorDialog));
        EXPECT_TRUE(Shown(Dialog().attentionBGImage.Get()));
    }
    EXPECT_TRUE(finished.empty());
    // Now there is a leader, but a different one from before, so the next press gets the update
    // question instead of finishing at once.
    working->partyList[3]->playerMonsterIDList[0] = 12;
    Decide();
    EXPECT_EQ(Message(), T(AllText::HomeDoravazUzuroUpdateConfirmDialog));
}

TEST_F(PartyMenuTest, DroppingAndRefillingTheSameMemberCountsAsUnchanged) {
    // Dropping writes 0 into the slot of the working record and redraws the cost: 16 less the 10
    // of monster 12 leaves 6.
    menu->OnMemberDrop(1);
    EXPECT_EQ(working->partyList[0]->playerMonsterIDList[1], 0);
    EXPECT_TRUE(menu->IsPartyInfoUpdate());
    EXPECT_EQ(menu->partyPlate->View().costText->text, engine::Format(T(AllText::CommonCostFormat), "6/20"));
    // Putting 12 back makes the record equal to the starting one again. A flag set on each edit
    // would still say changed here.
    working->partyList[0]->playerMonsterIDList[1] = 12;
    EXPECT_FALSE(menu->IsPartyInfoUpdate());
    menu->OnMemberDrop(3);  // an empty slot: nothing
    EXPECT_FALSE(menu->IsPartyInfoUpdate());

    // Another party and back again, or another support monster.
    EXPECT_TRUE(taps->Tap(menu->View().nextPartyButton.Get()));
    // The selected party is part of the comparison, so paging alone counts as a change until the
    // first party is shown again.
    EXPECT_TRUE(menu->IsPartyInfoUpdate());
    EXPECT_TRUE(Shown(menu->View().selectPartyMarkerList[1].Get()));
    EXPECT_TRUE(taps->Tap(menu->View().prevPartyButton.Get()));
    EXPECT_FALSE(menu->IsPartyInfoUpdate());
    working->supportPlayerMonsterID = 14;
    EXPECT_TRUE(menu->IsPartyInfoUpdate());
}

// Indices run from 0 to 4 and labels from 1 to 5: one step back from 0 gives index 4, shown as
// number 5, and one step on returns to 0.
TEST_F(PartyMenuTest, PreviousAndNextWrapAroundTheFiveParties) {
    menu->OnPrevPartySelectButton();
    EXPECT_EQ(working->partyIndex, 4);
    EXPECT_EQ(menu->partyPlate->View().partyIDText->text, "パーティ5");
    menu->OnNextPartySelectButton();
    EXPECT_EQ(working->partyIndex, 0);
}

TEST_F(PartyMenuTest, CancelLeavesAtOnceWhenUnchangedAndWarnsWhenChanged) {
    // Taken with the menu's own back entry on the stack, so depth - 1 means that the entry is
    // gone.
    const size_t depth = BackDepth();
    BackKey();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(BackDepth(), depth - 1);

    // The first cancel used up the entry, so a new one stands in for the menu being opened again.
    BackBtnMgr::Push([this] { menu->Cancel(); });
    working->partyList[0]->playerMonsterIDList[1] = 0;
    BackKey();
    // Still 1: the changed party holds the callback back until the warning is answered with yes.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(Message(), T(AllText::HomeDoravazUzuroCancelConfirmDialog));
    EXPECT_TRUE(Shown(Dialog().attentionBGImage.Get()));
    No();
    EXPECT_EQ(Message(), T(AllText::HomeDoravazUzuroDecideDialog));
    EXPECT_TRUE(DropsInteractable());
    // This works without pushing again because the warning and its no left the back entry in
    // place; yes then removes it.
    BackKey();
    Yes();
    EXPECT_EQ(cancelled, 2);
    EXPECT_EQ(BackDepth(), depth - 1);
}

TEST_F(PartyMenuTest, MarkersAndTheSupportPanelFollowTheirSetters) {
    // Just past each end of the five markers: such an index must light none of them instead of
    // reaching outside the list.
    for (int index : {5, -1}) {
        menu->SetPartyIndex(index);
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(Shown(menu->View().selectPartyMarkerList[i].Get())) << index;
    }
    // Without a monster the panel falls back to ID 0 and the text inviting a choice, so nothing of
    // monster 13 stays behind.
    menu->SetSupportMonsterInfo(nullptr);
    EXPECT_EQ(menu->monsterPanel->GetId(), 0);
    EXPECT_EQ(menu->monsterPanel->view->guideText->text, T(AllText::HomeDoravazUzuroPanelGuideSelectMember));
    menu->SetSupportMonsterInfoVisible(false);
    EXPECT_FALSE(Shown(menu->View().supportMonsterRoot.Get()));
}

TEST_F(PartyMenuTest, WithoutTheTextFlagTheDecideContentKeepsTheExtraLineAsLeft) {
    // With the flag off, the decide content leaves the extra line alone. Shown by hand it stays
    // shown, and once the update question has hidden it, it stays hidden, whereas with the flag on
    // it would come back.
    menu->IsTextVisible(false);
    menu->SetDialogPlusMessageVisible(true);
    menu->ShowPartyMemberDecideDialog();
    EXPECT_TRUE(Shown(Dialog().plusMessageText));
    menu->ShowPartyUpdateConfirmDialog();  // hides it
    menu->ShowPartyMemberDecideDialog();
    EXPECT_FALSE(Shown(Dialog().plusMessageText));
}

TEST_F(PartyMenuTest, CloseEndsWithTheViewsAnimation) {
    bool closed = false;
    menu->Close([&] { closed = true; });
    Frames(15);
    EXPECT_TRUE(closed);
}

// The base alone: decide always finishes unchanged and cancel always leaves.
TEST_F(PartyScreenTest, TheBaseMenuWithoutAVariantFinishesUnchangedAndCancelsAtOnce) {
    auto* base = Make<DoravazUzuroMenuController>("Templates/Monster/DoravazUzuroMenu");
    ASSERT_TRUE(base);
    std::vector<bool> finished;
    int cancelled = 0;
    base->onPartyEditFinish = [&](bool u) { finished.push_back(u); };
    base->onPartyEditCancel = [&] { ++cancelled; };
    // The base is opened without a player record, so it has nothing to compare and reports false.
    base->Open();
    Frames(10);
    EXPECT_TRUE(taps->Tap(base->View().dialog.decideButton.Get()));
    base->Cancel();
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_EQ(cancelled, 1);
}

// --- Plate ---

class PartyPlateTest : public PartyScreenTest {
protected:
    void SetUp() override {
        PartyScreenTest::SetUp();
        plate = Make<DoravazUzuroPlateController>("Templates/Monster/DoravazUzuroPlate");
        ASSERT_TRUE(plate);
        Frames(2);
    }
    // Slots 0 to 3 are the party's members and slot 4 is the supporter's. The index is not
    // checked.
    DoravazUzuroPlateMemberController& Slot(int i) {
        return *plate->partyMemberControllerList[static_cast<size_t>(i)];
    }
    DoravazUzuroPlateController* plate = nullptr;
};

TEST_F(PartyPlateTest, TheListFormFillsWhatItIsGivenAndNeverMarksTheCost) {
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    // Three monsters for five slots, so the last two must be cleared. The party index 2 is shown
    // as number 3, and the total of 26 stands against a limit of 10 without the red mark.
    plate->UpdateView({player->monsterList[1], player->monsterList[4], player->monsterList[0]}, 2, 10);
    EXPECT_EQ(Slot(0).monsterPanelController->GetId(), 12);
    EXPECT_EQ(Slot(0).View().hpText->text, "112");
    EXPECT_EQ(Slot(0).View().apText->text, "32");
    EXPECT_EQ(Slot(0).View().costText->text, engine::Format(T(AllText::CommonCostFormat), 10));
    for (int i : {3, 4}) {
        EXPECT_EQ(Slot(i).monsterPanelController->GetId(), 0);
        EXPECT_EQ(Slot(i).monsterPanelController->view->guideText->text,
                  T(AllText::HomeDoravazUzuroPanelGuideSelectMember));
        // An empty slot shows no cost at all, rather than a zero.
        EXPECT_TRUE(Slot(i).View().costText->text.empty());
    }
    EXPECT_EQ(plate->View().partyIDText->text, "パーティ3");
    EXPECT_EQ(plate->View().costText->text, engine::Format(T(AllText::CommonCostFormat), "26/10"));
    EXPECT_EQ(plate->View().costText->color, DoravazUzuroPlateController::kCostColor);
}

TEST_F(PartyPlateTest, TheRecordFormTurnsRedOnlyAboveTheLimit) {
    auto player = WorkingCopy();
    struct Case {
        int limit;
        // The party costs 16: a limit of 16 is just met and keeps the normal colour, while 15 is
        // exceeded by one and turns red.
        engine::Color color;
    } cases[] = {{16, DoravazUzuroPlateController::kCostColor},
                 {15, DoravazUzuroPlateController::kCostOverColor}};
    for (const Case& c : cases) {
        player->maxPartyCost = c.limit;
        plate->UpdateView(*player);
        EXPECT_EQ(plate->View().costText->color, c.color) << c.limit;
    }
    // A member the record does not own shows as an empty slot and costs nothing.
    player->partyList[0]->playerMonsterIDList[1] = 99;
    // The limit is still 15 from the last case above, and only the 6 of monster 11 is counted.
    plate->UpdateView(*player);
    EXPECT_EQ(Slot(1).monsterPanelController->GetId(), 0);
    EXPECT_EQ(plate->View().costText->text, engine::Format(T(AllText::CommonCostFormat), "6/15"));
}

TEST_F(PartyPlateTest, TheReadOnlyFormHidesEmptySlotsAndDropsAndShowsTheSupporterSlot) {
    auto player = WorkingCopy();
    // The second argument selects the read-only form. Even when it is null the supporter slot
    // stays visible with its guide text, while empty member slots disappear.
    plate->UpdateView(*player, nullptr);
    EXPECT_TRUE(Shown(Slot(0).View().root.Get()));
    EXPECT_FALSE(Shown(Slot(2).View().root.Get()));
    EXPECT_TRUE(Shown(Slot(4).View().root.Get()));
    EXPECT_EQ(Slot(4).monsterPanelController->view->guideText->text,
              T(AllText::HomeDoravazUzuroPanelGuideSelectMember));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Shown(Slot(i).View().dropButtonRoot.Get())) << i;

    PlayerQuestSupporterInfo supporter;
    supporter.monsterInfo = Monster(90, 2, 10);
    player->maxPartyCost = 10;
    // The limit of 10 is below the party's 16, which would be marked in the editable form.
    plate->UpdateView(*player, &supporter);
    EXPECT_EQ(Slot(4).monsterPanelController->GetId(), 90);
    // The supporter's cost is not counted, and an excess is not marked.
    EXPECT_EQ(plate->View().costText->text, engine::Format(T(AllText::CommonCostFormat), "16/10"));
    EXPECT_EQ(plate->View().costText->color, DoravazUzuroPlateController::kCostColor);
}

TEST_F(PartyPlateTest, SlotsReportTheirIndexAndDropsReachTheOwner) {
    // Named with an underscore because taps is already the fixture's tapping helper, used a few
    // lines below.
    std::vector<int> taps_, drops;
    plate->memberSelectDelegate = [&](int i) { taps_.push_back(i); };
    plate->memberDropDelegate = [&](int i) { drops.push_back(i); };
    plate->UpdateView(*WorkingCopy());
    EXPECT_TRUE(taps->Tap(Slot(3).monsterPanelController->view->selectButton.Get()));  // empty
    EXPECT_TRUE(taps->Tap(Slot(1).View().dropButton.Get()));
    EXPECT_EQ(taps_, std::vector<int>{3});
    EXPECT_EQ(drops, std::vector<int>{1});
    // Despite its name this is a setter: it locks the drop buttons, so the tap fails and the count
    // stays at 1.
    plate->IsMemberDrop(false);
    EXPECT_FALSE(taps->Tap(Slot(1).View().dropButton.Get()));
    EXPECT_EQ(drops.size(), 1u);
}

}  // namespace
