/*
 * Drives the monster menu as a player would, tapping its buttons or calling its handlers, waiting
 * for the flow to arrive in a state, and then comparing screen, player record and back stack. The
 * fixture logs in, loads the player and opens header and hub, so a test starts on the main menu.
 * Two sets of player data matter: Player() is the stored record, while hub->TmpPlayerInfo() is the
 * working copy that the screens edit before a save. State changes run over several updates, so a
 * check needs a Reach, RunUntil or Frames before it. Expected texts are built from the same text
 * keys as the game's, so they hold for whatever wording those keys give.
 */
#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "battle/engine/BattleTestParamLoader.h"
#include "data/MonsterLogic.h"
#include "engine/ui/Text.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroMemberSelectController.h"
#include "monster/MonsterCompositionController.h"
#include "monster/MonsterCompositionWindowBController.h"
#include "monster/MonsterDescriptionController.h"
#include "monster/MonsterDescriptionFeedController.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterMainMenuController.h"
#include "monster/MonsterMenuTestSupport.h"
#include "monster/MonsterMessageDialogCController.h"
#include "monster/MonsterMessageDialogGController.h"
#include "monster/MonsterThumbnailController.h"
#include "quest/screens/QuestPartyMenuController.h"
#include "support/MessageTaps.h"
#include "ui/UICommonMessageWindow.h"

namespace {

using Hub = MonsterMenuController;
namespace mmt = monster_menu_test;

// The monster menu on the UI canvas with its header, headless at a quarter of the layout, over the
// player the suite's devserver made (see monster_menu_test).
class MonsterMenuTest : public mmt::MonsterMenuFixture<NetTest> {
protected:
    // The order matters: the offscreen presentation has to stand before a tap can use it, the
    // login comes before the player request, and the hub opens last, over the loaded player.
    void SetUp() override {
        MonsterMenuFixture::SetUp();
        // Tweens are kept in static state, so they are cleared here and again in TearDown to keep
        // one test's animations out of the next.
        engine::Tween::Clear();
        presentation = OpenOffscreenPresentation(*app, 270, 480);
        ASSERT_TRUE(presentation);
        BackBtnMgr::Initialize();
        ASSERT_TRUE(ReadFileVersionList());
        ASSERT_TRUE(Login());
        LoadPlayer();
        OpenHub();
    }
    // The presentation was opened on *app, so it is released first, before the base class tears
    // down. Left to the member's destructor it would go only after TearDown had finished.
    void TearDown() override {
        presentation.reset();
        NetTest::TearDown();
        engine::Tween::Clear();
    }
    // Lends the tap helpers the surface to press on. The fixture keeps ownership, and the result
    // is null once TearDown has reset it.
    engine::Presentation* TapPresentation() override { return presentation.get(); }

    // Turns the asynchronous request into a wait: the callback fills the optional, and updates run
    // until it holds a value. Besides serving SetUp, it is called again after a sale to read back
    // what the server stored.
    void LoadPlayer() {
        // Empty means no answer yet, which an eNetworkError value alone could not tell apart from
        // a result.
        std::optional<eNetworkError> error;
        CommonTransactionManager::Instance().GetPlayerInfo(
            [&](const GetPlayerInfoResponse& r) { error = r.Error; });
        ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
        ASSERT_EQ(*error, eNetworkError::Success);
    }
    // Builds the menu from its two templates and wires it to the fixture. It returns void because
    // the ASSERT macros need that, so the results go into header and hub.
    void OpenHub() {
        // Registered before the templates are instantiated, because GetComponent looks for these
        // components on the new objects.
        RegisterMonsterMenuComponents();
        engine::Transform* canvas = UIController::GetUICanvas()->transform();
        engine::GameObject* h = engine::Template::Instantiate("Templates/UI/MonsterMenuBG", canvas);
        engine::GameObject* m = engine::Template::Instantiate("Templates/Monster/MonsterMenu", canvas);
        ASSERT_TRUE(h && m);
        header = h->GetComponent<MonsterMenuBGController>();
        hub = m->GetComponent<Hub>();
        ASSERT_TRUE(header && hub);
        // The hub is given its header and callbacks before the first update runs, so nothing it
        // does on opening misses them.
        hub->menuBGController = header;
        hub->onClose = [this] { ++closeRequests; };
        hub->requestFullScreen = [this](bool full) { fullScreen = full; };
        // The main menu is not there as soon as the template is; it appears during later updates.
        // Tests use MainMenu() without a check, so the wait belongs here.
        ASSERT_TRUE(RunUntil([&] { return hub->MainMenu() != nullptr; }));
        Frames(2);
    }

    // The sale list, with the selection dialog up.
    void OpenSale() {
        ASSERT_TRUE(Taps().Tap(hub->MainMenu()->leaveMenuButton()));
        ASSERT_TRUE(Reach<&MonsterMenuLeaveFlow::MonsterLeaveState>());
        // ClickPanel needs the list, and DialogText and YesEnabled read the dialog, so both are
        // checked once here.
        ASSERT_TRUE(hub->ListMenu() && hub->LeaveFlow().MessageDialogC());
    }
    // The panel's click handler: the sale dialog's shade covers the list, so a tap cannot reach it.
    void ClickPanel(int id) {
        MonsterThumbnailController* p = Panel(id);
        ASSERT_TRUE(p) << id;
        p->OnSelectButtonClick();
    }
    std::string DialogText() {
        MonsterMessageDialogCController* d = hub->LeaveFlow().MessageDialogC();
        return d && d->view && d->view->messageText ? d->view->messageText->text : "<none>";
    }
    // A missing dialog also counts as not enabled. Where the difference matters, DialogText tells
    // the two apart.
    bool YesEnabled() {
        MonsterMessageDialogCController* d = hub->LeaveFlow().MessageDialogC();
        return d && d->view && d->view->yesButton && d->view->yesButton->interactable;
    }
    // Reads the check marks shown on the panels, not the hub's target list, so the tests can
    // compare what is drawn with what is stored. The ids come in the order of Panels().
    std::vector<int> Marked() {
        std::vector<int> ids;
        for (auto& [id, panel] : hub->ListMenu()->Panels())
            if (panel && panel->view->checkRoot->activeSelf()) ids.push_back(id);
        return ids;
    }
    // Builds the text the sale dialog should show. Price(200, 0) is the gold line alone;
    // Price(500, 1) adds a line break and the ring line.
    static std::string Price(int gold, int rings) {
        std::string s = engine::Format(
            TextManager::GetText(AllText::HomeMonsterLeaveMultiSelectDialogMessageFormat), gold);
        if (rings > 0)
            s += "\n" + engine::Format(
                            TextManager::GetText(AllText::HomeMonsterLeaveMultiSelectDialogMessageFormatRing),
                            rings);
        return s;
    }
    // Sellable extras by master: 3 and 30 sell for 100 without rings, 1 for 300 and a ring.
    // The model a monster of the working copy is shown with.
    MonsterModelIDMasterInfo ModelOf(int playerMonsterID) {
        // Decodes the model name from the monster's master. An unknown monster or one without a
        // master gives a default value instead of a null access.
        auto m = hub->TmpPlayerInfo()->GetMonsterInfoByPlayerMonsterID(playerMonsterID);
        return m && m->monsterMaster() ? BattleTestParamLoader::DecodeModelName(m->monsterMaster()->modelName)
                                       : MonsterModelIDMasterInfo{};
    }
    // Returns up to n extras of the given master, lowest ids first. The scan starts one past
    // kFirstExtra because that first one is locked and cannot be sold. Too few matches give a
    // shorter list, so a caller that takes front() relies on the suite's player having at least
    // one.
    static std::vector<int> Extras(int master, int n) {
        std::vector<int> ids;
        for (int id = mmt::kFirstExtra + 1;
             id < mmt::kFirstExtra + mmt::kExtraCount && static_cast<int>(ids.size()) < n; ++id)
            if (mmt::MasterOf(id) == master) ids.push_back(id);
        return ids;
    }

    // Composition: the base select, its top free monsters (on screen), and the decide dialog.
    void OpenCompositionBaseSelect() {
        ASSERT_TRUE(Taps().Tap(hub->MainMenu()->compositionMenuButton()));
        ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionBaseMonsterSelectState>());
    }
    // Walks the working copy in its list order, so the results are the topmost panels and can be
    // reached by a real tap. Locked monsters and party members are left out since they cannot be
    // fed. The list may be shorter than n, which is why callers check its size; they use ids[0] as
    // the base and the rest as feeds.
    std::vector<int> FreeMonstersOnTop(size_t n) {
        std::vector<int> ids;
        for (const auto& m : hub->TmpPlayerInfo()->monsterList)
            if (m && !m->isFavorite && !hub->IsMonsterJoinAnyParty(m->playerMonsterID) && ids.size() < n)
                ids.push_back(m->playerMonsterID);
        return ids;
    }
    // Goes from the composition screen to the feed select and back, putting one monster into one
    // slot. It must start in CompositionMainState, and the feed must be on screen and not blocked,
    // because the choice is a real tap on its panel.
    void FillSlot(int slot, int feed) {
        MonsterThumbnailController* thumb = hub->CompositionFlow().Composition()->windowB->GetThumbnail(slot);
        ASSERT_TRUE(thumb);
        ASSERT_TRUE(Taps().Tap(thumb->view->selectButton.Get()));
        ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionFeedSelectState>());
        ASSERT_TRUE(TapPanel(feed));
        ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionMainState>());
    }
    // Looked up anew on each call, because the composition screen comes and goes with its state.
    // Null while no such screen is open.
    MonsterMessageDialogCController* Decide() {
        MonsterCompositionController* c = hub->CompositionFlow().Composition();
        return c ? c->messageC.Get() : nullptr;
    }
    bool DecideEnabled() { return Decide() && Decide()->view->decideButton->interactable; }
    std::string DecideText() { return Decide() ? Decide()->view->messageText->text : "<none>"; }
    // Asks MonsterLogic for the price instead of writing a number down, so the tests check that
    // the screen shows the right price for these monsters, not the formula. The base must exist in
    // the working copy, as it is dereferenced. An empty feed list is allowed and is used after the
    // slots are cleared.
    int CompositionPrice(int base, const std::vector<int>& feeds) {
        auto tmp = hub->TmpPlayerInfo();
        auto b = tmp->GetMonsterInfoByPlayerMonsterID(base);
        RecordList<PlayerMonsterInfo> list;
        for (int id : feeds) list.push_back(tmp->GetMonsterInfoByPlayerMonsterID(id));
        auto master = MonsterLogic::MasterOf(*b);
        return MonsterLogic::CalcMonsterCompositionPrice(
            *b, *MonsterLogic::GetMonsterRarityMasterInfo(master->rarity, master->subRarity), list);
    }
    static std::string PriceLine(int price) {
        return engine::Format(TextManager::GetText(AllText::HomeMonsterCompositionDialogMessageFormat),
                              price);
    }

    std::unique_ptr<engine::Presentation> presentation;
    // Not owned: the header lives on an object under the UI canvas.
    MonsterMenuBGController* header = nullptr;
    // A count instead of a flag, so that one tap asking twice to close would show.
    int closeRequests = 0;
    // Holds the last value the hub asked for; false until it asks.
    bool fullScreen = false;
};

TEST_F(MonsterMenuTest, TheMainMenuShowsItsTitleAndItsBackAsksToClose) {
    ASSERT_TRUE(hub->IsState<&Hub::MainState>());
    EXPECT_EQ(header->view->titleText->text, TextManager::GetText(AllText::HomeMonsterMainMenuTitle));
    EXPECT_FALSE(header->IsSortButtonVisible());
    EXPECT_EQ(hub->MainMenu()->leaveMenuButton()->gameObject()->GetComponentInChildren<engine::Text>()->text,
              TextManager::GetText(AllText::HomeMonsterLeaveTitle));
    // The callback given to the hub only counts, so this tap checks the request itself; closing is
    // left to whoever set onClose.
    ASSERT_TRUE(Taps().Tap(header->view->backButton.Get()));
    EXPECT_EQ(closeRequests, 1);
    EXPECT_EQ(BackDepth(), 0u) << "the main menu pushes no back handler";
}

// Two presses before the next update: the last decides. A press during the change is ignored.
TEST_F(MonsterMenuTest, TheLastOfTwoQuickPressesWinsAndPressesDuringAChangeAreIgnored) {
    // Both requests come before any update, so neither has been acted on when the second replaces
    // the first.
    hub->OnLeaveMenuOpenRequest();
    hub->OnInfoMenuOpenRequest();
    // One update takes up the waiting request and starts the change. The party press that follows
    // therefore falls into the running change, and the info list must still be the one that opens.
    Frames(1);
    hub->OnPartyMenuOpenRequest();
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
    EXPECT_FALSE(hub->MainMenu()) << "the main menu closed before the list opened";
}

// Locked monsters and party members cannot be marked; the price shows gold, and a ring line once a
// monster with rings is marked; a free place goes to the next mark; a 31st is not taken.
TEST_F(MonsterMenuTest, SaleMarksFollowTheRulesAndThePriceShowsGoldAndRings) {
    OpenSale();
    // kFirstExtra is the locked monster; 1 and 2 are party members.
    for (int id : {mmt::kFirstExtra, 1, 2}) {
        MonsterThumbnailController* p = Panel(id);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->view->disableRoot->activeSelf()) << id;
        EXPECT_FALSE(p->view->selectButton->interactable) << id;
    }
    EXPECT_EQ(Panel(1)->view->guideText->text,
              TextManager::GetText(AllText::HomeMonsterListPanelGuideQuestParty));
    EXPECT_FALSE(YesEnabled()) << "nothing marked";
    EXPECT_EQ(DialogText(), Price(0, 0));

    // Two monsters of master 3 at 100 gold each make 200, with no ring line.
    const std::vector<int> plain = Extras(3, 2);
    for (int id : plain) ClickPanel(id);
    EXPECT_EQ(DialogText(), Price(200, 0));
    EXPECT_TRUE(YesEnabled());
    // Master 1 adds 300 gold and one ring: 200 + 300 = 500, and the second line appears. As the
    // third mark it goes into place 2, counting from 0.
    const int ringed = Extras(1, 1).front();
    ClickPanel(ringed);
    EXPECT_EQ(DialogText(), Price(500, 1));
    EXPECT_EQ(hub->TargetPlayerMonsterIDList()[2], ringed);

    // Unmarking frees place 0; the next mark takes it.
    ClickPanel(plain[0]);
    // A 0 in the target list is a free place. The other marks keep their places instead of moving
    // up.
    EXPECT_EQ(hub->TargetPlayerMonsterIDList()[0], 0);
    const int next = Extras(30, 1).front();
    ClickPanel(next);
    EXPECT_EQ(hub->TargetPlayerMonsterIDList()[0], next);
    // Sorted because Marked() follows the panels and not the order of the clicks.
    std::vector<int> expect = {plain[1], ringed, next};
    std::sort(expect.begin(), expect.end());
    EXPECT_EQ(Marked(), expect);

    // Fill all thirty places; one more changes nothing.
    std::vector<int> rest;
    // Collects the extras not marked so far, again leaving out the locked first one.
    for (int id = mmt::kFirstExtra + 1; id < mmt::kFirstExtra + mmt::kExtraCount; ++id)
        if (std::find(expect.begin(), expect.end(), id) == expect.end()) rest.push_back(id);
    // Three are marked already, so 27 more fill the thirty places and one further monster is
    // needed for the refused mark: 27 + 1 = 28.
    ASSERT_GE(rest.size(), 28u);
    for (size_t i = 0; i < 27; ++i) ClickPanel(rest[i]);
    // No 0 left means that no place is free, which must hold before the next click can test the
    // limit.
    EXPECT_EQ(std::count(hub->TargetPlayerMonsterIDList().begin(), hub->TargetPlayerMonsterIDList().end(), 0),
              0);
    ClickPanel(rest[27]);
    EXPECT_FALSE(Panel(rest[27])->view->checkRoot->activeSelf()) << "a 31st is not taken";
    EXPECT_EQ(Marked().size(), 30u);

    // Clear.
    ASSERT_TRUE(Taps().Tap(hub->LeaveFlow().MessageDialogC()->view->noButton.Get()));
    // No on the selection dialog takes all marks off, and with nothing marked yes is disabled
    // again.
    EXPECT_TRUE(Marked().empty());
    EXPECT_FALSE(YesEnabled());
}

// Selling three pays what the dialog showed; the list loses them, nothing stays marked, and a new
// sale can follow at once. Cancelling the confirmation keeps the marks; the back stack balances.
TEST_F(MonsterMenuTest, SellingThreeRemovesThemPaysTheShownPriceAndTheServerAgrees) {
    OpenSale();
    // Taken with the sale list open, so it includes the list's own back handler. The main menu is
    // one below it, which the last check relies on.
    const size_t depth = BackDepth();
    // Copied as plain numbers now, because the sale changes the record they come from.
    const int gm = Player()->gm, ring = Player()->ring;
    // Two of master 3 and one of master 1: 100 + 100 + 300 = 500 gold and one ring.
    std::vector<int> sold = Extras(3, 2);
    sold.push_back(Extras(1, 1).front());
    for (int id : sold) ClickPanel(id);
    ASSERT_EQ(DialogText(), Price(500, 1));

    ASSERT_TRUE(Taps().Tap(hub->LeaveFlow().MessageDialogC()->view->yesButton.Get()));
    Frames(2);
    // Yes does not sell yet. It opens a confirmation, which puts its own back handler on the
    // stack.
    EXPECT_EQ(BackDepth(), depth + 1);
    BackBtnMgr::Peek()();  // the back key answers no
    Frames(2);
    EXPECT_EQ(BackDepth(), depth);
    EXPECT_EQ(Marked().size(), 3u);

    // The first yes opens the confirmation again and the second answers it. The dialog is fetched
    // anew for each tap, since the one on screen may have changed in between.
    ASSERT_TRUE(Taps().Tap(hub->LeaveFlow().MessageDialogC()->view->yesButton.Get()));
    Frames(2);
    ASSERT_TRUE(Taps().Tap(hub->LeaveFlow().MessageDialogC()->view->yesButton.Get()));
    // The sale is answered by the server, so the wait is for the record to lose the first sold
    // monster before anything else is compared.
    ASSERT_TRUE(RunUntil([&] { return !Player()->GetMonsterInfoByPlayerMonsterID(sold[0]); }));
    Frames(3);
    EXPECT_EQ(Player()->gm, gm + 500);
    EXPECT_EQ(Player()->ring, ring + 1);
    EXPECT_EQ(BackDepth(), depth);
    // The flow is back in the marking step and not on the main menu, so another sale could start
    // from here.
    ASSERT_TRUE(hub->IsSubState<&MonsterMenuLeaveFlow::MonsterLeaveMultiSelectState>());
    for (int id : sold) EXPECT_FALSE(Panel(id)) << id;
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(hub->ListMenu()->MonsterNumText()->text,
              std::to_string(Player()->monsterList.size()) + "/" + std::to_string(Player()->maxMonsterNum));

    // Loads the record from the server again, so the checks below show that the sale was stored
    // there and not only applied on this side.
    LoadPlayer();
    for (int id : sold) EXPECT_FALSE(Player()->GetMonsterInfoByPlayerMonsterID(id));
    EXPECT_EQ(Player()->gm, gm + 500);

    // Back to the main menu.
    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&Hub::MainState>());
    EXPECT_EQ(BackDepth(), depth - 1);
}

// The sale request is made to fail on the server; the flow must then return to the marking step
// with the record, both marks, the price and the back stack as they were.
TEST_F(MonsterMenuTest, AFailedSaleKeepsTheRecordAndTheMarks) {
    OpenSale();
    const size_t depth = BackDepth();
    const size_t owned = Player()->monsterList.size();
    const std::vector<int> ids = Extras(3, 2);
    for (int id : ids) ClickPanel(id);
    // Set after login and loading, and for this one request, so everything up to the sale runs
    // normally.
    s_Server->SetFaults({{"Game/Monster/LeaveMonster.php", "error=10001"}});
    // Calls the two handlers behind yes and its confirmation directly, as the dialog's buttons are
    // covered by the successful sale.
    hub->OnLeaveMultiSelectDecide();
    hub->OnLeaveMultiSelectConfirmOK();
    ASSERT_TRUE(
        RunUntil([&] { return hub->IsSubState<&MonsterMenuLeaveFlow::MonsterLeaveMultiSelectState>(); }));
    Frames(2);
    EXPECT_EQ(Player()->monsterList.size(), owned);
    EXPECT_EQ(Marked().size(), 2u);
    // Two marks at 100 gold each still stand in the dialog.
    EXPECT_EQ(DialogText(), Price(200, 0));
    EXPECT_EQ(BackDepth(), depth);
}

TEST_F(MonsterMenuTest, OfflineASaleWorksTheSame) {
    // Switched after SetUp, so login and player data still come from the server and only the sale
    // itself runs offline. The transaction manager is reset after the switch so that it starts
    // over under the new type, before the list opens.
    NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Offline);
    NetworkMgr::SetServerType(NetworkMgr::eServerType::Offline);
    MonsterTransactionManager::ResetForTesting();
    OpenSale();
    const int gm = Player()->gm;
    const std::vector<int> ids = Extras(30, 3);
    for (int id : ids) ClickPanel(id);
    hub->OnLeaveMultiSelectDecide();
    hub->OnLeaveMultiSelectConfirmOK();
    // No answer has to travel from a server here, so a fixed two updates are enough where the
    // online sale waits with RunUntil. Three monsters of master 30 at 100 gold each bring 300.
    Frames(2);
    EXPECT_EQ(Player()->gm, gm + 300);
    for (int id : ids) EXPECT_FALSE(Panel(id));
    EXPECT_TRUE(hub->IsSubState<&MonsterMenuLeaveFlow::MonsterLeaveMultiSelectState>());
    // The manager outlives the test, so it is reset again to keep its offline state out of the
    // next one.
    MonsterTransactionManager::ResetForTesting();
}

// Previous and next step through the list's order and wrap at both ends.
TEST_F(MonsterMenuTest, PreviousAndNextWrapAroundTheSortedList) {
    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->infoMenuButton()));
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
    const auto& list = hub->TmpPlayerInfo()->monsterList;
    // With at least three monsters, the first, second and last are different, so a step in the
    // wrong direction cannot land on the expected one by chance.
    ASSERT_GE(list.size(), 3u);
    const int first = list.front()->playerMonsterID, second = list[1]->playerMonsterID;
    const int last = list.back()->playerMonsterID;
    ClickPanel(first);
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::MonsterDescriptionState>());
    ASSERT_TRUE(hub->Description());
    EXPECT_TRUE(fullScreen);
    // One press: its direction, and the player monster id that must be the target afterwards.
    struct Step {
        bool next;
        int expect;
    };
    MonsterDescriptionModelViewController* model = hub->DescriptionModel();
    ASSERT_TRUE(model);
    // Starting on the first monster, previous wraps to the last, next wraps back to the first,
    // next moves on to the second, and previous returns to the first. Both ends and both plain
    // steps are covered.
    for (Step s : {Step{false, last}, Step{true, first}, Step{true, second}, Step{false, first}}) {
        s.next ? hub->OnDescriptionNextMonsterRequest() : hub->OnDescriptionPrevMonsterRequest();
        // A step loads another model, so the serial number can be compared only once that has
        // finished.
        ASSERT_TRUE(WaitForModel());
        Frames(1);
        EXPECT_EQ(hub->TargetPlayerMonsterID(), s.expect);
        EXPECT_EQ(hub->Description()->GetMonsterInfo().playerMonsterID, s.expect);
        // The model shows the new monster in the same view, held once.
        EXPECT_EQ(hub->DescriptionModel(), model);
        EXPECT_EQ(model->modelIDMast.serialNumber, ModelOf(s.expect).serialNumber);
        EXPECT_EQ(hub->MonsterDescriptionModelRetainCount(), 1);
    }
    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
    EXPECT_FALSE(hub->Description());
}

// Locking asks first; yes turns the caption and the record; the monster then cannot be sold.
TEST_F(MonsterMenuTest, LockingTurnsTheCaptionAndTheRecordAndBarsTheSale) {
    // One of master 1, which the sale tests show can be sold while it is not locked; the refusal
    // at the end is therefore due to the lock.
    const int id = Extras(1, 1).front();
    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->infoMenuButton()));
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
    ClickPanel(id);
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::MonsterDescriptionState>());
    // Reads the text through the hub on each call, so it follows the caption as it changes.
    auto caption = [&] { return hub->Description()->view->lockButtonText->text; };
    EXPECT_EQ(caption(), TextManager::GetText(AllText::HomeMonsterDescriptionLockButton));

    hub->OnDescriptionLockRequest();
    ASSERT_TRUE(hub->CommonWindow());
    // The confirmation asks about this monster. Were the target to move on now, yes would lock a
    // different one.
    hub->OnDescriptionNextMonsterRequest();
    EXPECT_EQ(hub->TargetPlayerMonsterID(), id) << "refused while the confirmation shows";
    // No keeps everything.
    ASSERT_TRUE(message_taps::TapNo(Taps(), hub->CommonWindow()));
    Frames(2);
    EXPECT_TRUE(hub->IsSubState<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>());
    EXPECT_FALSE(Player()->GetMonsterInfoByPlayerMonsterID(id)->isFavorite);

    hub->OnDescriptionLockRequest();
    ASSERT_TRUE(hub->CommonWindow());
    ASSERT_TRUE(message_taps::TapYes(Taps(), hub->CommonWindow()));
    // The stored record changes only after the request is answered, so this waits for the record
    // and checks the caption afterwards.
    ASSERT_TRUE(RunUntil([&] { return Player()->GetMonsterInfoByPlayerMonsterID(id)->isFavorite; }));
    Frames(2);
    EXPECT_EQ(caption(), TextManager::GetText(AllText::HomeMonsterDescriptionUnlockButton));

    // Two steps back, from the description to the list and from there to the main menu, where the
    // sale can be opened.
    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&Hub::MainState>());
    OpenSale();
    EXPECT_FALSE(Panel(id)->view->selectButton->interactable);
}

// A party edit is saved and kept; a refused save says so and the main menu shows the stored parties.
TEST_F(MonsterMenuTest, APartySaveIsStoredAndARefusedOneIsShownThenForgotten) {
    // Opens the party menu, picks a support monster and asks to save, without waiting for the
    // result, because the accepted and the refused save end differently. It must start on the main
    // menu.
    auto editAndSave = [&](int supportID) {
        ASSERT_TRUE(Taps().Tap(hub->MainMenu()->partyMenuButton()));
        ASSERT_TRUE(Reach<&MonsterMenuPartyFlow::PartyState>());
        hub->OnSupportMonsterSelectRequest();
        ASSERT_TRUE(Reach<&MonsterMenuPartyFlow::SupportMonsterSelectState>());
        ASSERT_TRUE(hub->PartyFlow().MemberSelect());
        hub->OnSupportMonsterSelect({supportID, 0, 0, 0});
        // The select screen takes its owner's back handler off on a confirmed choice.
        BackBtnMgr::Pop();
        ASSERT_TRUE(Reach<&MonsterMenuPartyFlow::PartyState>());
        // The choice is in the working copy already; the stored record takes it only when the save
        // succeeds.
        EXPECT_EQ(hub->TmpPlayerInfo()->supportPlayerMonsterID, supportID);
        hub->OnPartyEditFinish(true);
    };
    const int support = Extras(1, 1).front();
    editAndSave(support);
    ASSERT_TRUE(Reach<&Hub::MainState>());
    EXPECT_EQ(Player()->supportPlayerMonsterID, support);
    EXPECT_EQ(BackDepth(), 0u);

    // Set between the two edits, so the first save goes through and the second is refused.
    s_Server->SetFaults({{"Game/Player/SetPlayerPartyInfo.php", "error=10001"}});
    editAndSave(Extras(3, 1).front());
    ASSERT_TRUE(RunUntil([&] { return hub->CommonWindow() != nullptr; }));
    Frames(2);
    EXPECT_TRUE(hub->IsState<&MonsterMenuPartyFlow::PartyState>())
        << "the error shows before the flow leaves";
    ASSERT_TRUE(message_taps::TapOK(Taps(), hub->CommonWindow()));
    ASSERT_TRUE(Reach<&Hub::MainState>());
    // After the refusal both the record and the working copy hold the support monster of the first
    // save, so the refused choice does not turn up when the menu is opened again.
    EXPECT_EQ(Player()->supportPlayerMonsterID, support);
    EXPECT_EQ(hub->TmpPlayerInfo()->supportPlayerMonsterID, support);
    EXPECT_EQ(BackDepth(), 0u);
}

// ---- composition

// The decide dialog always shows the price, then the first rule that holds: a base at its max
// level without a limit-over gain, gold short of the price, no experience.
TEST_F(MonsterMenuTest, TheCompositionDecideDialogFollowsLevelGoldAndExperience) {
    // goldOffset is added to the computed price to give the player's gold: 0 is exactly enough and
    // -1 is one short. appended is the text key that follows the price line, or null when the
    // price stands alone.
    struct Case {
        const char* name;
        int feeds;
        int goldOffset;
        bool atMaxLevel;
        bool enabled;
        const char* appended;
    };
    // Each refusal is tested with the other conditions met. Without feeds the gold still equals
    // the price, so the missing experience is what disables the button, and no text explains it.
    const Case cases[] = {
        {"no feed: no experience", 0, 0, false, false, nullptr},
        {"gold equal to the price", 2, 0, false, true, nullptr},
        {"one gold short", 2, -1, false, false, AllText::HomeMonsterCompositionDialogGoldShortageMessage},
        {"base at its max level", 2, 0, true, false, AllText::HomeMonsterCompositionDialogMaxLevelMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts on the main menu and returns to it at the end of the loop, so the
        // cases do not share an open screen.
        OpenCompositionBaseSelect();
        // Eight give enough choice to find two feeds of another kind than the base.
        const std::vector<int> ids = FreeMonstersOnTop(8);
        ASSERT_EQ(ids.size(), 8u);
        auto tmp = hub->TmpPlayerInfo();
        auto base = tmp->GetMonsterInfoByPlayerMonsterID(ids[0]);
        // Feeds of another monster: a feed of the base's own kind grants a limit-over step.
        std::vector<int> feeds;
        for (size_t i = 1; i < ids.size() && static_cast<int>(feeds.size()) < c.feeds; ++i)
            if (tmp->GetMonsterInfoByPlayerMonsterID(ids[i])->monsterID != base->monsterID)
                feeds.push_back(ids[i]);
        ASSERT_EQ(static_cast<int>(feeds.size()), c.feeds);
        if (c.atMaxLevel) {
            // Written into the working copy alone, which is what the composition screens read; the
            // stored record stays as it is.
            base->level = base->maxLevel;
            RecordList<PlayerMonsterInfo> list;
            for (int id : feeds) list.push_back(tmp->GetMonsterInfoByPlayerMonsterID(id));
            // Guards the case itself: with a limit-over gain the max level would no longer block,
            // and the expected message would be wrong.
            ASSERT_EQ(MonsterLogic::CalcMonsterCompositionLimitOverCount(*base, list), 0)
                << "no limit-over gain";
        }
        // Computed after the level may have been raised, because the base is one of the inputs to
        // the price.
        const int price = CompositionPrice(ids[0], feeds);
        // Set before the base is tapped, so that the composition screen opens with this gold. With
        // an offset of -1 the player has price - 1.
        tmp->gm = price + c.goldOffset;
        ASSERT_TRUE(TapPanel(ids[0]));
        ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionMainState>());
        for (size_t i = 0; i < feeds.size(); ++i) FillSlot(static_cast<int>(i), feeds[i]);
        EXPECT_EQ(DecideText(), PriceLine(price) + (c.appended ? TextManager::GetText(c.appended) : ""));
        EXPECT_EQ(DecideEnabled(), c.enabled);
        BackBtnMgr::Peek()();
        ASSERT_TRUE(Reach<&Hub::MainState>());
        EXPECT_EQ(BackDepth(), 0u);
    }
}

// The base, locked monsters, party members and monsters already in a slot cannot be fed; the
// others can. Removing a feed refreshes the screen in place with the drop rule (price and gold).
TEST_F(MonsterMenuTest, TheFeedSelectBlocksWhatCannotBeFedAndRemovingAFeedRefreshesInPlace) {
    OpenCompositionBaseSelect();
    const std::vector<int> ids = FreeMonstersOnTop(3);
    ASSERT_EQ(ids.size(), 3u);
    // Locked and party monsters can be the base; the lock mark and the party guide show.
    EXPECT_TRUE(Panel(mmt::kFirstExtra)->view->lockRoot->activeSelf());
    EXPECT_EQ(Panel(1)->view->guideText->text,
              TextManager::GetText(AllText::HomeMonsterListPanelGuideQuestParty));
    EXPECT_TRUE(Panel(1)->view->selectButton->interactable);
    ASSERT_TRUE(TapPanel(ids[0]));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionMainState>());
    FillSlot(0, ids[1]);

    ASSERT_TRUE(
        Taps().Tap(hub->CompositionFlow().Composition()->windowB->GetThumbnail(1)->view->selectButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionFeedSelectState>());
    // In order: the base, the monster already in slot 0, the locked one and a party member.
    // TapPanel must report that the tap did not get through.
    for (int blocked : {ids[0], ids[1], mmt::kFirstExtra, 1}) {
        SCOPED_TRACE(blocked);
        EXPECT_TRUE(Panel(blocked)->view->disableRoot->activeSelf());
        EXPECT_FALSE(TapPanel(blocked));
    }
    EXPECT_TRUE(hub->IsState<&MonsterMenuCompositionFlow::CompositionFeedSelectState>());
    EXPECT_FALSE(Panel(ids[2])->view->disableRoot->activeSelf());
    // The back key keeps the slots.
    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionMainState>());
    // The list has five slots with 0 for an empty one. Leaving the feed select for slot 1 without
    // a choice leaves slot 0 filled and slot 1 empty.
    EXPECT_EQ(hub->TargetPlayerMonsterIDList(), (std::vector<int>{ids[1], 0, 0, 0, 0}));
    FillSlot(1, ids[2]);

    // One gold less than the price of the feed that will remain, so after slot 0 is emptied the
    // gold is still short.
    hub->TmpPlayerInfo()->gm = CompositionPrice(ids[0], {ids[2]}) - 1;
    MonsterCompositionController* screen = hub->CompositionFlow().Composition();
    ASSERT_TRUE(Taps().Tap(screen->windowB->view->monsterViewList[0].dropButton.Get()));
    EXPECT_EQ(hub->CompositionFlow().Composition(), screen) << "refreshed, not reopened";
    // The remaining feed stays in slot 1 and does not move up to slot 0.
    EXPECT_EQ(hub->TargetPlayerMonsterIDList(), (std::vector<int>{0, ids[2], 0, 0, 0}));
    // After a removal the price line stands alone even though the gold is short, unlike on a
    // freshly filled screen, where the shortage message follows it.
    EXPECT_EQ(DecideText(), PriceLine(CompositionPrice(ids[0], {ids[2]}))) << "no appended text";
    EXPECT_FALSE(DecideEnabled()) << "one gold short";
    // Removing an empty slot changes nothing.
    ASSERT_TRUE(Taps().Tap(screen->windowB->view->monsterViewList[0].dropButton.Get()));
    EXPECT_EQ(hub->TargetPlayerMonsterIDList(), (std::vector<int>{0, ids[2], 0, 0, 0}));
}

// A hold of 0.4 s on a candidate opens its description, on the base select and on the feed
// select alike; back returns to the list with the back stack as it was.
TEST_F(MonsterMenuTest, ALongPressOnACandidateOpensItsDescriptionAndBackReturns) {
    OpenCompositionBaseSelect();
    const std::vector<int> ids = FreeMonstersOnTop(2);
    ASSERT_EQ(ids.size(), 2u);
    // The base select with its own handler. The description adds one more and must take exactly
    // that one off again.
    const size_t depth = BackDepth();
    (void)Taps().Hold(Panel(ids[1])->view->selectButton.Get(), 20);
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionBaseDescriptionState>());
    ASSERT_TRUE(hub->Description());
    EXPECT_EQ(hub->TargetPlayerMonsterID(), ids[1]);
    EXPECT_EQ(BackDepth(), depth + 1);
    ASSERT_TRUE(hub->DescriptionModel()) << "the candidate stands on its stage";
    // The target id alone would not show that the right model was loaded, so its serial number is
    // compared too.
    EXPECT_EQ(hub->DescriptionModel()->modelIDMast.serialNumber, ModelOf(ids[1]).serialNumber);
    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionBaseMonsterSelectState>());
    EXPECT_EQ(BackDepth(), depth);
    EXPECT_FALSE(hub->DescriptionModel()) << "no one holds it on the list";

    ASSERT_TRUE(TapPanel(ids[0]));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionMainState>());
    ASSERT_TRUE(
        Taps().Tap(hub->CompositionFlow().Composition()->windowB->GetThumbnail(0)->view->selectButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionFeedSelectState>());
    // Measured separately, because the feed select lies deeper in the flow than the base select.
    const size_t feedDepth = BackDepth();
    (void)Taps().Hold(Panel(ids[1])->view->selectButton.Get(), 20);
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionFeedDescriptionState>());
    EXPECT_TRUE(hub->Description());
    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionFeedSelectState>());
    EXPECT_EQ(BackDepth(), feedDepth);
    EXPECT_EQ(hub->TargetPlayerMonsterIDList(), (std::vector<int>{0, 0, 0, 0, 0})) << "a hold fills no slot";
}

// The all-feed select fills the first free slot in tap order with its badge; a second tap frees
// the slot for the next monster; a sixth monster is ignored; no clears, yes keeps the slots.
TEST_F(MonsterMenuTest, TheAllFeedSelectFillsSlotsInTapOrderAndNoClearsThem) {
    OpenCompositionBaseSelect();
    const std::vector<int> ids = FreeMonstersOnTop(8);
    ASSERT_EQ(ids.size(), 8u);
    ASSERT_TRUE(TapPanel(ids[0]));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionMainState>());
    // Measured on the composition screen, which is where yes must bring the stack back to.
    const size_t depth = BackDepth();
    // This is the decide button of window B, which opens the select for all slots at once;
    // FillSlot goes through a single thumbnail instead.
    ASSERT_TRUE(Taps().Tap(hub->CompositionFlow().Composition()->windowB->view->decideButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionAllFeedSelectState>());
    MonsterMessageDialogGController* dialog = hub->CompositionFlow().MessageDialogG();
    ASSERT_TRUE(dialog && dialog->view);
    EXPECT_EQ(BackDepth(), depth + 1);
    // Gives the number shown on a panel, or "-" when its badge is hidden, so that a hidden badge
    // with an old number in it does not count.
    auto badge = [&](int id) {
        MonsterThumbnailView* v = Panel(id)->view.Get();
        return v->numberRoot->activeSelf() ? v->numberText->text : std::string("-");
    };

    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(TapPanel(ids[i]));
    EXPECT_EQ(hub->TargetPlayerMonsterIDList(), (std::vector<int>{ids[1], ids[2], ids[3], 0, 0}));
    // The three badges read one after the other, so "123" means that the first tapped shows 1, the
    // second 2 and the third 3.
    EXPECT_EQ(badge(ids[1]) + badge(ids[2]) + badge(ids[3]), "123");
    ASSERT_TRUE(TapPanel(ids[2]));
    EXPECT_EQ(badge(ids[2]), "-");
    ASSERT_TRUE(TapPanel(ids[4]));
    // Freeing ids[2] leaves slot 1 empty between two filled ones. The next monster goes there and
    // not behind ids[3], and its badge is the slot index plus one: 1 + 1 = 2.
    EXPECT_EQ(hub->TargetPlayerMonsterIDList(), (std::vector<int>{ids[1], ids[4], ids[3], 0, 0}));
    EXPECT_EQ(badge(ids[4]), "2");
    // These two take slots 3 and 4, so all five are filled before the sixth tap.
    for (int i : {5, 6}) ASSERT_TRUE(TapPanel(ids[i]));
    ASSERT_TRUE(TapPanel(ids[7]));  // a sixth
    EXPECT_EQ(hub->TargetPlayerMonsterIDList(), (std::vector<int>{ids[1], ids[4], ids[3], ids[5], ids[6]}));
    EXPECT_EQ(badge(ids[7]), "-");
    // The base and locked monsters stay blocked.
    EXPECT_FALSE(Panel(ids[0])->view->selectButton->interactable);
    EXPECT_FALSE(Panel(mmt::kFirstExtra)->view->selectButton->interactable);

    auto tmp = hub->TmpPlayerInfo();
    RecordList<PlayerMonsterInfo> feeds;
    // All five slots are filled at this point, so no lookup is made with an empty slot's 0.
    for (int id : hub->TargetPlayerMonsterIDList()) feeds.push_back(tmp->GetMonsterInfoByPlayerMonsterID(id));
    EXPECT_EQ(dialog->view->expText->text, std::to_string(MonsterLogic::CalcMonsterCompositionExp(
                                               *tmp->GetMonsterInfoByPlayerMonsterID(ids[0]), feeds)));
    EXPECT_EQ(dialog->view->priceMessageText->text,
              PriceLine(CompositionPrice(ids[0], {ids[1], ids[4], ids[3], ids[5], ids[6]})));

    ASSERT_TRUE(Taps().Tap(dialog->view->noButton.Get()));
    // No empties the slots and takes the badges off but stays on this select, while the price
    // falls back to that of the base without feeds.
    EXPECT_EQ(hub->TargetPlayerMonsterIDList(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(badge(ids[1]), "-");
    EXPECT_EQ(dialog->view->priceMessageText->text, PriceLine(CompositionPrice(ids[0], {})));
    EXPECT_TRUE(hub->IsState<&MonsterMenuCompositionFlow::CompositionAllFeedSelectState>());

    for (int i : {1, 2}) ASSERT_TRUE(TapPanel(ids[i]));
    ASSERT_TRUE(Taps().Tap(dialog->view->yesButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionMainState>());
    EXPECT_FALSE(hub->CompositionFlow().MessageDialogG());
    // Yes carries the two new choices over to the composition screen in tap order.
    EXPECT_EQ(hub->TargetPlayerMonsterIDList(), (std::vector<int>{ids[1], ids[2], 0, 0, 0}));
    EXPECT_EQ(BackDepth(), depth);
    EXPECT_TRUE(DecideEnabled());
}

// The information flow holds the model once: the description, its lock, feeding and rearrange
// steps keep it, the feeding screen plays on it, and the list and the evolution tree hold none.
TEST_F(MonsterMenuTest, TheDescriptionModelIsHeldOnceAndGoesWhenNoScreenShowsIt) {
    const int id = Extras(1, 1).front();  // カガリウルフ, which has an evolution
    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->infoMenuButton()));
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
    EXPECT_FALSE(hub->DescriptionModel());
    ClickPanel(id);
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::MonsterDescriptionState>());
    // Kept as a plain pointer to show below that it is the same object all along, not one that was
    // loaded again.
    MonsterDescriptionModelViewController* model = hub->DescriptionModel();
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->IsModelLoaded());
    EXPECT_EQ(model->modelIDMast.serialNumber, ModelOf(id).serialNumber);
    EXPECT_TRUE(hub->IsMonsterDescriptionModelExist());
    EXPECT_EQ(hub->MonsterDescriptionModelRetainCount(), 1);
    ASSERT_TRUE(hub->Description()) << "the description opens once the model stands";

    // Feeding plays its eating and touching motions on the model shown.
    hub->OnDescriptionFeedRequest();
    Frames(2);
    ASSERT_TRUE(hub->InfoFlow().DescriptionFeed());
    // The feeding screen borrows the model the description already shows instead of loading its
    // own.
    EXPECT_EQ(hub->InfoFlow().DescriptionFeed()->ModelView(), model);
    BackBtnMgr::Peek()();
    Frames(2);
    EXPECT_TRUE(hub->IsSubState<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>());
    hub->OnDescriptionSkillRearrangeRequest();
    Frames(2);
    BackBtnMgr::Peek()();
    Frames(2);
    EXPECT_EQ(hub->DescriptionModel(), model);
    // Two side steps have come and gone. The count is still 1, so neither left a share behind,
    // which would keep the model alive on the list.
    EXPECT_EQ(hub->MonsterDescriptionModelRetainCount(), 1);

    // The tree holds no share: the model goes while it shows.
    ASSERT_TRUE(Taps().Tap(header->view->sortButton.Get())) << "the evolution button";
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionAfterMonsterSelectState>());
    // From here the earlier pointer no longer names a live model, so the later checks ask the hub
    // again.
    EXPECT_FALSE(hub->DescriptionModel());
    EXPECT_EQ(hub->MonsterDescriptionModelRetainCount(), 0);
    EXPECT_FALSE(hub->IsMonsterDescriptionModelExist());
    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::MonsterDescriptionState>());
    // Compared with null and not with the earlier pointer, because this is a newly loaded model.
    ASSERT_TRUE(hub->DescriptionModel()) << "back on the description it loads again";
    EXPECT_EQ(hub->MonsterDescriptionModelRetainCount(), 1);

    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
    EXPECT_FALSE(hub->DescriptionModel()) << "the list holds none";
    EXPECT_EQ(hub->MonsterDescriptionModelRetainCount(), 0);
}

// Closing the whole menu over a description waits for its screens and leaves no model behind.
TEST_F(MonsterMenuTest, ClosingTheMenuOverADescriptionLeavesNoModel) {
    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->infoMenuButton()));
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
    ClickPanel(hub->TmpPlayerInfo()->monsterList.front()->playerMonsterID);
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::MonsterDescriptionState>());
    // A Ref turns false once its object is destroyed, while a raw pointer would stay non-null and
    // show nothing.
    engine::Ref<MonsterDescriptionModelViewController> model(hub->DescriptionModel());
    ASSERT_TRUE(model);
    // Counts the calls of the end callback, so that a second one would show.
    int ended = 0;
    hub->Close([&] { ++ended; });
    ASSERT_TRUE(RunUntil([&] { return ended > 0; }));
    // Two more updates after the callback give a repeated call the chance to appear and the
    // destruction time to finish.
    Frames(2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(hub->Description());
    EXPECT_FALSE(model) << "the model view is destroyed";
}

}  // namespace
