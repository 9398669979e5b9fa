// The summon menu played through against the devserver, headless on the fixed clock: draws paid
// in stones, the box summon down to its last prize, the notices, and the ways back.
#include <filesystem>
#include <memory>
#include <set>

#include "device/WebView.h"
#include "device/WebViewController.h"
#include "engine/assets/Template.h"
#include "engine/device/WebViewObject.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeMenuNewsController.h"
#include "home/HomeWindowTest.h"
#include "home/HomeWindowUtil.h"
#include "monster/MonsterDescriptionController.h"
#include "monster/MonsterMenuBGController.h"
#include "monster/MonsterMenuComponents.h"
#include "shop/RStoreMng.h"
#include "summon/BoxSummonDetailController.h"
#include "summon/SummonComponents.h"
#include "summon/SummonDataManager.h"
#include "summon/SummonDetailController.h"
#include "summon/SummonMainMenuController.h"
#include "summon/SummonMenuController.h"
#include "summon/SummonResultController.h"
#include "summon/SummonTestSupport.h"
#include "summon/SummonTransactionManager.h"
#include "summon/SummonTypeSelectController.h"
#include "ui/BackBtnMgr.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

namespace {

// Starting balance written into the dev data. The tests read the balance before a draw and compare
// differences, so they don't depend on this exact number.
constexpr int kStones = 1000;

// One server and one data directory serve the whole suite, while each test opens its own menu.
// OpenMenu plays the part of the hub; ReachState, SelectShop and the OpenDetail helpers move the
// menu to a screen; Summon and Draw pay and stop with the result showing; Decide leaves it. A menu
// state can begin before its screen exists, so the helpers wait for the state first and then for
// the controller.
class SummonMenuTest : public HomeWindowTest {
protected:
    // The data is written first because its path is an argument of the server. The fixed seed and
    // the fixed clock belong together: the goldens contain drawn monsters as well as the week's
    // pick-ups.
    static void SetUpTestSuite() {
        s_DevData = summon_test::WriteDevData("summon-menu", kStones);
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start({"--devdata", s_DevData.string(), "--seed", "48"}));
        // The pick-ups rotate weekly on the server's clock: one fixed week keeps the goldens.
        s_Server->SetClockTo(engine::DateTime(2026, 12, 16, 12, 0, 0));
    }
    // The server goes before the directory it was started on is removed.
    static void TearDownTestSuite() {
        s_Server.reset();
        std::filesystem::remove_all(s_DevData);
    }
    void SetUp() override {
        HomeWindowTest::SetUp();
        summon_test::LoadMasters();
        // The transaction manager is a singleton that outlives a test, so it is reset before this
        // test's first request.
        SummonTransactionManager::ResetForTesting();
        LoadPlayer();
        StartStoneManager();
        // What the hub asks for before it opens the menu.
        std::optional<eNetworkError> error;
        // The answer arrives in a callback while frames run. An empty `error` means still waiting;
        // a set one is then checked for success, so a failed request is told apart from a missing
        // answer.
        SummonTransactionManager::Instance().GetSummonMast(
            [&](const SummonMastResponse& r) { error = r.Error; });
        ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
        ASSERT_EQ(*error, eNetworkError::Success);
    }
    // The menu is closed before the base fixture is torn down. A "once" fault whose request was
    // not sent would otherwise wait on the shared server and hit a later test.
    void TearDown() override {
        CloseMenu();
        s_Server->ClearFaults();
        HomeWindowTest::TearDown();
    }
    // May be called with no menu open or twice in a row, since destroyed objects read as null
    // through the references. The frame lets the destruction happen before the back-key manager is
    // initialized again; OpenMenu had pushed a closure there that captures this fixture.
    void CloseMenu() {
        if (SummonMenuController* m = menu.Get()) engine::Object::Destroy(m->gameObject());
        if (MonsterMenuBGController* h = header.Get()) engine::Object::Destroy(h->gameObject());
        Frames(1);
        BackBtnMgr::Initialize();
    }

    // With the default of -1 the menu starts at the shop list; a shop id opens that shop's detail
    // at once. Returns null when the template or its controller is missing.
    SummonMenuController* OpenMenu(int directJump = -1) {
        // Registered before the templates are instantiated, because their controllers are looked
        // up right afterwards.
        RegisterMonsterMenuComponents();
        RegisterSummonComponents();
        engine::Transform* canvas = UIController::GetUICanvas()->transform();
        if (engine::GameObject* go = engine::Template::Instantiate("Templates/UI/MonsterMenuBG", canvas))
            header = go->GetComponent<MonsterMenuBGController>();
        engine::GameObject* go = engine::Template::Instantiate("Templates/Summon/SummonMenu", canvas);
        SummonMenuController* m = go ? go->GetComponent<SummonMenuController>() : nullptr;
        if (!m) return nullptr;
        m->menuBGController = header;
        // The requests to the hub are only recorded. The menu stays open after asking to be
        // closed, so a test can count the requests and CloseMenu does the real closing.
        m->requestClose = [this] { ++closeRequests; };
        m->requestHideAll = [this](bool hide) { hidden = hide; };
        m->requestHideBottomMenu = [this](bool hide) { bottomHidden = hide; };
        // Called before any frame runs, so the first state the menu enters already knows its
        // target.
        m->DirectJump(directJump);
        // As the hub does: its close request answers the back key under the menu's own.
        BackBtnMgr::Push(m->requestClose);
        menu = m;
        return m;
    }
    // S is a pointer to one of the menu's state members, passed as a template argument because
    // IsState takes it that way. The menu reference is tested on each check, so a menu that has
    // been destroyed ends in a failed wait and not in a null access.
    template <auto S>
    ::testing::AssertionResult ReachState() {
        if (RunUntil([&] { return menu && menu->IsState<S>(); })) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the menu never reached the state";
    }
    static UICommonMessageWindow* Box() { return MessageWindow(); }
    // The window object alone is not enough: it must exist and be open.
    bool WaitMessage() {
        return RunUntil([] { return Box() && Box()->IsOpen(); });
    }
    // Reads the last window of the stack. While the box is closed this is an empty string, so a
    // RunUntil comparing it with an expected text keeps waiting.
    static std::string Message() { return Box()->IsOpen() ? Box()->Windows().back().text : std::string(); }
    static std::string T(std::string_view key) { return TextManager::GetText(key); }
    size_t Monsters() { return Player()->monsterList.size(); }
    int Stones() { return VCMng::GetStoneNum(); }

    // Picks the row by shop id, not by position, so the order of the list doesn't matter. The menu
    // has to be in its MainState.
    void SelectShop(int shopID) {
        SummonMainMenuController* list = menu->GetMainMenu();
        ASSERT_TRUE(list);
        ASSERT_TRUE(list->selectListTable.count(shopID));
        Frames(6);
        ASSERT_TRUE(TapOn(list->selectListTable.at(shopID)->view->button->gameObject()));
        ASSERT_TRUE(ReachState<&SummonMenuController::SummonDetailState>());
        ASSERT_TRUE(RunUntil([&] { return menu->GetDetail() != nullptr; }));
    }
    // The count chosen, the stones confirmed, the effect played out: the single result is up.
    void Summon(bool eleven) {
        // Expects the detail to be up. It ends on the single result, also for eleven, where the
        // window with all prizes follows after Decide.
        SummonDetailController* detail = menu->GetDetail();
        ASSERT_TRUE(detail);
        Frames(8);
        ASSERT_TRUE(TapOn(detail->view->summonDecideButton->gameObject()));
        // The dialog is there right after the tap, with no wait; the two frames below come before
        // the tap on its choice.
        ASSERT_TRUE(menu->GetTypeSelect());
        Frames(2);
        SummonTypeSelectController* dialog = menu->GetTypeSelect();
        auto* choice =
            eleven ? dialog->elevenPackSummonSelectView.Get() : dialog->singleSummonSelectView.Get();
        ASSERT_TRUE(TapOn(choice->selectButton->gameObject()));
        ASSERT_TRUE(WaitMessage());
        // Yes accepts the payment in stones. From here the request, the effect and the result
        // follow without another tap.
        ASSERT_TRUE(TapYes());
        ASSERT_TRUE(ReachState<&SummonMenuController::SummonEffectState>());
        // The hub was asked to hide everything for the effect. The request to show it again comes
        // with the return to the detail, which the first test checks.
        EXPECT_TRUE(hidden);
        ASSERT_TRUE(ReachState<&SummonMenuController::SummonResultState>());
        ASSERT_TRUE(RunUntil([&] { return menu->GetResult() != nullptr; }));
    }
    // Expects the box detail to be up and ends with the result window open. The caller closes it
    // with Decide before the next draw.
    void Draw(bool multiple) {
        BoxSummonDetailController* box = menu->GetBoxDetail();
        ASSERT_TRUE(box);
        Frames(8);
        // Both branches are members of the same view, so this is a reference to the real button
        // view and not a copy.
        auto& button = multiple ? box->view->multipleSummonButtonView : box->view->singleSummonButtonView;
        ASSERT_TRUE(TapOn(button.decideButton->gameObject()));
        ASSERT_TRUE(WaitMessage());
        ASSERT_TRUE(TapYes());
        ASSERT_TRUE(ReachState<&SummonMenuController::BoxSummonResultState>());
        ASSERT_TRUE(RunUntil([&] { return menu->GetResultWindow() != nullptr; }));
    }
    // The button is passed as a raw pointer and tapped eight frames later, so the screen it
    // belongs to must stay up during that time.
    void Decide(engine::Button* button) {
        Frames(8);
        ASSERT_TRUE(button);
        ASSERT_TRUE(TapOn(button->gameObject()));
    }
    ::testing::AssertionResult Golden(const std::string& name) {
        return MatchesGolden(presentation->GetGraphics(),
                             std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/summon/golden", name);
    }

    // Static because the suite's set-up and tear-down are static and run once for all tests.
    static inline std::filesystem::path s_DevData;
    // References that become null when the object is destroyed; CloseMenu relies on this for both.
    engine::Ref<SummonMenuController> menu;
    engine::Ref<MonsterMenuBGController> header;
    // Counts over all menus opened in a test. A test that opens several has to set it back itself.
    int closeRequests = 0;
    // The last value the menu asked for, not a count: false both before the first request and
    // after the hub was shown again.
    bool hidden = false;
    bool bottomHidden = false;

    // OpenMenu already pushes one entry, so the tests compare this with a depth taken earlier and
    // don't expect fixed numbers.
    static size_t BackDepth() { return BackBtnMgr::Instance()->StackCount(); }
    bool CounterShown() const { return menu->modelCamera && menu->modelCamera->IsEnabled(); }
    // From the direct jump to the detail of `shopID`, its screen up.
    ::testing::AssertionResult OpenDetail(int shopID) {
        // Failures are returned, not asserted here, so the caller's ASSERT_TRUE ends the test
        // itself and prints which step was missing.
        if (!OpenMenu(shopID)) return ::testing::AssertionFailure() << "no menu";
        if (!ReachState<&SummonMenuController::SummonDetailState>() ||
            !RunUntil([&] { return menu->GetDetail() != nullptr; }))
            return ::testing::AssertionFailure() << "no detail";
        Frames(8);
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult OpenBoxDetail() {
        // The box summon is reached through the button at the top of the shop list, so this way
        // starts without a direct jump.
        if (!OpenMenu() || !ReachState<&SummonMenuController::MainState>())
            return ::testing::AssertionFailure() << "no shop list";
        Frames(30);
        // Hands on TapOn's own result, which keeps its message about the failed tap.
        if (auto tapped = TapOn(menu->GetMainMenu()->selectListTop->view->buttonBox->gameObject()); !tapped)
            return tapped;
        if (!ReachState<&SummonMenuController::BoxSummonDetailState>() ||
            !RunUntil([&] { return menu->GetBoxDetail() != nullptr; }))
            return ::testing::AssertionFailure() << "no box detail";
        Frames(8);
        return ::testing::AssertionSuccess();
    }
    std::string RestText() const { return menu->GetBoxDetail()->view->restPrizeNumText->text; }
    // Builds the expected text with the same format the detail uses, so the check holds whatever
    // the wording is.
    static std::string Rest(int n) {
        return engine::Format(T(AllText::BoxSummonDetailRestPrizeNumFormat), n);
    }
};

// Follows one shop from the list through a single and an elevenfold summon and back out. The
// counts are taken before the first draw, so later expectations add up: 1 + 11 = 12 monsters and
// 25 + 250 = 275 stones.
TEST_F(SummonMenuTest, ASingleAndAnElevenfoldSummonPaidInStonesAddTheirMonsters) {
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(ReachState<&SummonMenuController::MainState>());
    SummonMainMenuController* list = menu->GetMainMenu();
    ASSERT_TRUE(list);
    // Shops 1 and 2 at all times, 3 while its event runs; the box summon is open.
    EXPECT_TRUE(list->selectListTable.count(1));
    EXPECT_TRUE(list->selectListTable.count(2));
    EXPECT_TRUE(list->selectListTop->view->buttonBoxRoot->activeSelf());
    Frames(20);
    EXPECT_TRUE(Golden("summon_shop_list"));

    SelectShop(2);
    Frames(20);
    EXPECT_TRUE(Golden("summon_detail"));
    // Taken here and not assumed, because the tests of the suite share the server and its data.
    const size_t before = Monsters();
    const int stones = Stones();
    Summon(false);
    EXPECT_EQ(Monsters(), before + 1);
    ASSERT_EQ(menu->GetResultPrizeList().size(), 1u);
    EXPECT_EQ(Stones(), stones - 25);
    // The new monster is the player's now, under the id the server gave it.
    const auto& won = static_cast<const SummonResultMonsterData&>(*menu->GetResultPrizeList().front());
    // A won monster is appended, so the last one in the player's list must be the one in the
    // result.
    EXPECT_EQ(Player()->monsterList.back()->monsterID, won.monsterMast->monsterID);
    EXPECT_EQ(menu->GetResult()->view->monsterNameText->text, won.monsterMast->name);
    // A single summon goes back to its detail from the result.
    Decide(menu->GetResult()->view->decideButton.Get());
    ASSERT_TRUE(ReachState<&SummonMenuController::SummonDetailState>());
    EXPECT_FALSE(hidden);

    Summon(true);
    EXPECT_EQ(Monsters(), before + 12);
    EXPECT_EQ(Stones(), stones - 25 - 250);
    // A copy, so the prizes compared below do not depend on what the menu does with its list
    // later.
    const SummonResultPrizeList prizes = menu->GetResultPrizeList();
    ASSERT_EQ(prizes.size(), 11u);
    // The effect shows the best of the eleven, and so does the single result.
    EXPECT_TRUE(std::is_sorted(prizes.begin(), prizes.end(), SummonResultPrizeDataComparer()));
    const auto& best = static_cast<const SummonResultMonsterData&>(*prizes.front());
    EXPECT_EQ(menu->GetEffectType(), SummonMenuController::EffectTypeOf(*best.monsterMast));
    EXPECT_EQ(menu->GetResult()->view->monsterNameText->text, best.monsterMast->name);
    Frames(10);
    EXPECT_TRUE(Golden("summon_effect_end"));
    Decide(menu->GetResult()->view->decideButton.Get());
    ASSERT_TRUE(RunUntil([&] { return menu->GetResultWindow() != nullptr; }));
    // One child per prize in the scroll content.
    EXPECT_EQ(menu->GetResultWindow()->windowView->scrollRect->content->childCount(), 11);
    Frames(20);
    EXPECT_TRUE(Golden("summon_results"));
    Decide(menu->GetResultWindow()->windowView->decideButton.Get());
    ASSERT_TRUE(ReachState<&SummonMenuController::SummonDetailState>());
    // The state can change before the window is gone, so its disappearance is waited for
    // separately.
    ASSERT_TRUE(RunUntil([&] { return !menu->GetResultWindow(); }));

    // Back leads to the shop list, and from there out of the menu.
    BackKey();
    ASSERT_TRUE(ReachState<&SummonMenuController::MainState>());
    EXPECT_EQ(closeRequests, 0);
    // On the shop list the back key reaches the hub's entry pushed in OpenMenu. The first back was
    // used up by the menu itself, which is why the count was still 0 there.
    BackKey();
    EXPECT_EQ(closeRequests, 1);
}

// Empties a box of 12 in three draws: ten leave 2, one leaves 1, and the last empties it. The
// refill must be told after the third draw and not earlier.
TEST_F(SummonMenuTest, ABoxSummonIsDrawnDownToItsLastPrizeAndTellsOfTheRefill) {
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(ReachState<&SummonMenuController::MainState>());
    Frames(30);
    ASSERT_TRUE(TapOn(menu->GetMainMenu()->selectListTop->view->buttonBox->gameObject()));
    ASSERT_TRUE(ReachState<&SummonMenuController::BoxSummonDetailState>());
    ASSERT_TRUE(RunUntil([&] { return menu->GetBoxDetail() != nullptr; }));
    const auto box = SummonDataManager::Instance()->GetOpenBoxSummonData();
    ASSERT_TRUE(box);
    // The draws below are laid out for exactly 12 prizes; with another number in the data the
    // remaining counts would not fit.
    ASSERT_EQ(box->prizeNum, 12);
    const size_t before = Monsters();

    Draw(true);
    EXPECT_EQ(menu->GetResultPrizeList().size(), 10u);
    EXPECT_EQ(menu->GetResultWindow()->windowView->scrollRect->content->childCount(), 10);
    Decide(menu->GetResultWindow()->windowView->decideButton.Get());
    ASSERT_TRUE(ReachState<&SummonMenuController::BoxSummonDetailState>());
    // The detail is waited for again after a draw and its view fetched anew, not kept from before
    // the result.
    ASSERT_TRUE(RunUntil([&] { return menu->GetBoxDetail() != nullptr; }));
    BoxSummonDetailView* v = menu->GetBoxDetail()->view.Get();
    EXPECT_EQ(v->restPrizeNumText->text, engine::Format(T(AllText::BoxSummonDetailRestPrizeNumFormat), 2));
    // Two prizes are left, fewer than the ten of a multiple draw, so its button is disabled.
    EXPECT_FALSE(v->multipleSummonButtonView.decideButton->interactable);
    // With prizes left there must be no refill message.
    EXPECT_FALSE(Box()->IsOpen());

    Draw(false);
    Decide(menu->GetResultWindow()->windowView->decideButton.Get());
    ASSERT_TRUE(ReachState<&SummonMenuController::BoxSummonDetailState>());
    // The last prize empties the box, which is filled again: the detail tells so when it opens.
    Draw(false);
    Decide(menu->GetResultWindow()->windowView->decideButton.Get());
    ASSERT_TRUE(ReachState<&SummonMenuController::BoxSummonDetailState>());
    // The message comes up with the detail. It has to be confirmed before the test goes on with
    // the screen below it.
    ASSERT_TRUE(WaitMessage());
    EXPECT_EQ(Message(), T(AllText::BoxSummonResultResetPrizeDialogMessage));
    EXPECT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil([&] { return menu->GetBoxDetail() != nullptr; }));
    EXPECT_EQ(menu->GetBoxDetail()->view->restPrizeNumText->text,
              engine::Format(T(AllText::BoxSummonDetailRestPrizeNumFormat), 12));
    // The box held three monsters (ids 12, 4, 4); all of them are the player's now.
    EXPECT_EQ(Monsters(), before + 3);
    // A multiset, since monster 4 comes twice and the order of the draws doesn't matter. New
    // monsters are appended, so those from index `before` on came out of the box; the other nine
    // of the 12 prizes added none.
    std::multiset<int> ids;
    for (size_t i = before; i < Player()->monsterList.size(); ++i)
        ids.insert(Player()->monsterList[i]->monsterID);
    EXPECT_EQ(ids, (std::multiset<int>{4, 4, 12}));

    BackKey();
    ASSERT_TRUE(ReachState<&SummonMenuController::MainState>());
}

// A failed request must leave things as they were: no monster added, the detail still the current
// state, and the back key answering again.
TEST_F(SummonMenuTest, AFailedSummonGivesTheBackKeyAndTheDetailBack) {
    // Applies to the next summon request and is then used up. It is set before the menu opens,
    // which is early enough because nothing before the confirmation sends that request.
    s_Server->SetFaults({{"Game/Summon/Summon.php", {{"fault", "error=10005"}, {"once", true}}}});
    ASSERT_TRUE(OpenMenu(1));
    // A direct jump opens the shop's detail at once.
    ASSERT_TRUE(ReachState<&SummonMenuController::SummonDetailState>());
    ASSERT_TRUE(RunUntil([&] { return menu->GetDetail() != nullptr; }));
    const size_t before = Monsters();
    Frames(8);
    ASSERT_TRUE(TapOn(menu->GetDetail()->view->summonDecideButton->gameObject()));
    Frames(2);
    ASSERT_TRUE(TapOn(menu->GetTypeSelect()->singleSummonSelectView->selectButton->gameObject()));
    ASSERT_TRUE(WaitMessage());
    ASSERT_TRUE(TapYes());
    // The stone payment also reports its end when it failed, so this is the signal to wait for; no
    // state change follows here.
    ASSERT_TRUE(RunUntil([] { return VCMng::IsEndUseStone(); }));
    Frames(3);
    EXPECT_EQ(Monsters(), before);
    EXPECT_TRUE(menu->IsState<&SummonMenuController::SummonDetailState>());
    // The back key works again and leads to the shop list, not out of the menu.
    BackKey();
    ASSERT_TRUE(ReachState<&SummonMenuController::MainState>());
    EXPECT_EQ(closeRequests, 0);
}

// The pick-up's information over its own model stage, then back to the same summon's detail with
// the counter stage shown again; the rules page opens over the detail.
TEST_F(SummonMenuTest, ThePickUpInformationAndTheRulesPageOpenFromTheDetailAndLeadBackToIt) {
    ASSERT_TRUE(OpenDetail(2));
    // Kept to prove after the return that the detail shows the same summon and did not start over
    // with another.
    const auto summon = menu->GetSummonMast();
    SummonDetailController* detail = menu->GetDetail();
    ASSERT_FALSE(detail->PrizeList().empty());
    // The information button opens the pick-up currently selected in the detail, so the expected
    // id is read before the tap.
    const int pickUp = detail->PrizeList().at(static_cast<size_t>(detail->GetSelectIndex())).monsterID;
    const size_t depth = BackDepth();
    EXPECT_TRUE(CounterShown());

    ASSERT_TRUE(TapOn(detail->view->monsterDetailButton->gameObject()));
    ASSERT_TRUE(ReachState<&SummonMenuController::SummonMonsterDescriptionState>());
    ASSERT_TRUE(RunUntil([&] { return menu->GetMonsterDescription() != nullptr; }));
    MonsterDescriptionController* info = menu->GetMonsterDescription();
    // The pick-up as nobody's monster at its highest level.
    EXPECT_EQ(info->GetMonsterInfo().monsterID, pickUp);
    EXPECT_EQ(info->GetMonsterInfo().userID, 0);
    ASSERT_TRUE(info->GetMonsterInfo().monsterMaster());
    EXPECT_EQ(info->GetMonsterInfo().level, info->GetMonsterInfo().monsterMaster()->maxLevel);
    // Exactly one model stands on the information's own stage, while the counter's camera is
    // switched off.
    EXPECT_EQ(menu->monsterModelRoot->childCount(), 1);
    EXPECT_TRUE(bottomHidden);
    EXPECT_FALSE(CounterShown());
    // The information adds one back-key entry of its own, and leaving it must remove that entry
    // again.
    EXPECT_EQ(BackDepth(), depth + 1);

    BackKey();
    ASSERT_TRUE(ReachState<&SummonMenuController::SummonDetailState>());
    ASSERT_TRUE(RunUntil([&] { return menu->GetDetail() != nullptr; }));
    EXPECT_EQ(menu->GetSummonMast(), summon);
    EXPECT_FALSE(menu->GetMonsterDescription());
    // The model may go later than the state changes, so the empty stage is waited for.
    ASSERT_TRUE(RunUntil([&] { return menu->monsterModelRoot->childCount() == 0; }));
    EXPECT_FALSE(bottomHidden);
    EXPECT_TRUE(CounterShown());
    EXPECT_EQ(BackDepth(), depth);

    Frames(8);
    ASSERT_TRUE(TapOn(menu->GetDetail()->view->openInfoWebButton->gameObject()));
    HomeMenuNewsController* page = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        // The page is found by searching the canvas. Its web view can come later than the page, so
        // the wait asks for both.
        page = UIController::GetUICanvas()->GetComponentInChildren<HomeMenuNewsController>();
        return page && page->GetWebView();
    }));
    // Compares the end of the address, which leaves out the part that depends on the server in
    // use.
    EXPECT_TRUE(page->GetWebView()->GetURL().ends_with("/html/Game/legal/gacha.php"))
        << page->GetWebView()->GetURL();
    EXPECT_EQ(HomeWindowUtil::GetText(page->Window(), "window/base_title/Text_01"), T("WebViewTitle_Gacha"));
    // Removed by hand, because CloseMenu destroys the menu and the header and knows nothing of
    // this page.
    engine::Object::Destroy(page->gameObject());
}

// The buy-stones button opens the real-money store under the store's header; the header's back
// returns to the detail. A summon short of stones offers the stone purchase, whose back returns
// to the detail with nothing drawn.
TEST_F(SummonMenuTest, TheStoreAndTheStonePurchaseLeadBackToTheDetail) {
    ASSERT_TRUE(OpenDetail(1));
    ASSERT_TRUE(TapOn(menu->GetDetail()->view->buyRMButton->gameObject()));
    ASSERT_TRUE(ReachState<&SummonMenuController::RStoreState>());
    EXPECT_EQ(header->view->titleText->text, T(AllText::HomeSummonRMTitle));
    // IsEnd() is the store's own view of whether it is running: false while the state is open,
    // true once the menu has left it.
    EXPECT_FALSE(RStoreMng::IsEnd());
    Frames(8);
    // Uses the header's button and not the back key, so this way back is covered as well.
    ASSERT_TRUE(TapOn(header->view->backButton->gameObject()));
    ASSERT_TRUE(ReachState<&SummonMenuController::SummonDetailState>());
    ASSERT_TRUE(RunUntil([&] { return menu->GetDetail() != nullptr; }));
    EXPECT_TRUE(RStoreMng::IsEnd());  // the menu closed the store on leaving it
    EXPECT_EQ(header->view->titleText->text, T(AllText::HomeSummonTitle));

    // The server answers with the error the menu takes as being short of stones. The purchase
    // offer can so be tested without spending the player's balance first.
    s_Server->SetFaults({{"Game/Summon/Summon.php", {{"fault", "error=40007"}, {"once", true}}}});
    const size_t before = Monsters();
    const size_t depth = BackDepth();
    Frames(8);
    ASSERT_TRUE(TapOn(menu->GetDetail()->view->summonDecideButton->gameObject()));
    Frames(2);
    ASSERT_TRUE(TapOn(menu->GetTypeSelect()->singleSummonSelectView->selectButton->gameObject()));
    ASSERT_TRUE(WaitMessage());
    ASSERT_TRUE(TapYes());
    // The first question was in the same box, so an open box proves nothing here. Waiting for the
    // text makes sure that the second Yes answers the purchase offer.
    ASSERT_TRUE(RunUntil([] { return Message() == T("CommonRMChargeConfirmDialogMessage"); }));
    ASSERT_TRUE(TapYes());
    ASSERT_TRUE(ReachState<&SummonMenuController::VCUseState>());
    EXPECT_EQ(BackDepth(), depth + 1);
    BackKey();
    ASSERT_TRUE(ReachState<&SummonMenuController::SummonDetailState>());
    ASSERT_TRUE(RunUntil([&] { return menu->GetDetail() != nullptr; }));
    // Going back ends the stone payment as a whole, and the entry added for the purchase is gone.
    EXPECT_TRUE(VCMng::IsEndUseStone());
    EXPECT_EQ(BackDepth(), depth);
    EXPECT_EQ(Monsters(), before);
}

// Answers the menu shows a dialog of its own for, and a full monster box that sends nothing: each
// OK leads to the shop list, where the back key works again and leaves the menu.
TEST_F(SummonMenuTest, AChangedPickUpAClosedEventOrAFullBoxShowsItsDialogAndLeadsToTheShopList) {
    // One row for each way a summon can be turned down. The first two are replies with Error 0 and
    // a result code of their own, so they arrive as successful requests; the third has no reply
    // because nothing is sent.
    const struct {
        const char* name;
        const char* reply;  // none: the box is full
        std::string_view text;
    } cases[] = {
        {"pick-up changed",
         R"({"Error":0,"result":10001,"pickUpPrizeMastList":[{"summonPickUpPrizeID":900,"summonID":2,"weekIndex":7,"monsterID":12}]})",
         AllText::HomeSummonPickUpDateError},
        {"event closed", R"({"Error":0,"result":10002})", AllText::HomeSummonEventDateError},
        {"box full", nullptr, AllText::HomeSummonOver},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit is saved because the third case lowers it to the number of monsters owned,
        // which already counts as full.
        const int room = Player()->maxMonsterNum;
        if (c.reply)
            s_Server->SetFaults(
                {{"Game/Summon/Summon.php", {{"fault", std::string("text=") + c.reply}, {"once", true}}}});
        else
            Player()->maxMonsterNum = static_cast<int>(Monsters());
        // The fixture's counter runs on across the rounds, and each expects exactly one request at
        // its end.
        closeRequests = 0;
        ASSERT_TRUE(OpenDetail(2));
        const size_t before = Monsters();
        const int stones = Stones();
        ASSERT_TRUE(TapOn(menu->GetDetail()->view->summonDecideButton->gameObject()));
        Frames(2);
        ASSERT_TRUE(TapOn(menu->GetTypeSelect()->singleSummonSelectView->selectButton->gameObject()));
        // A full box is refused before the question about stones, so in that case there is no Yes
        // to tap.
        if (c.reply) {
            ASSERT_TRUE(WaitMessage());
            ASSERT_TRUE(TapYes());  // the stones asked for
        }
        ASSERT_TRUE(RunUntil([&] { return Message() == T(c.text); }));
        ASSERT_TRUE(TapOK());
        ASSERT_TRUE(ReachState<&SummonMenuController::MainState>());
        // Put back before the checks, so they and the next round run with the original limit.
        Player()->maxMonsterNum = room;
        EXPECT_EQ(Monsters(), before);
        EXPECT_EQ(Stones(), stones);
        // The dialogs must leave the back key enabled; the back out of the menu below depends on
        // it.
        EXPECT_TRUE(BackBtnMgr::Instance()->IsKeyEnable());
        // This reply brings a new pick-up list along. The data manager must hold it afterwards:
        // one entry, for week 7.
        if (std::string_view(c.name) == "pick-up changed") {
            const auto& pickUps = SummonDataManager::Instance()->GetSummonPickUpPrizeMasterInfoList();
            ASSERT_TRUE(pickUps && pickUps->size() == 1u);
            EXPECT_EQ(pickUps->front()->weekIndex, 7);
        }
        Frames(5);
        BackKey();
        EXPECT_EQ(closeRequests, 1);
        // Ends the round with no menu and a fresh back-key manager, so the next OpenDetail starts
        // as the first one did.
        CloseMenu();
    }
}

// The reset asks first and refills the box on yes; the event and prize pages open in a web view
// over the box detail; a reset answered with a closed event leads to the shop list.
TEST_F(SummonMenuTest, TheBoxIsResetOnYesItsPagesOpenOverItAndAClosedEventLeadsToTheShopList) {
    ASSERT_TRUE(OpenBoxDetail());
    const auto box = SummonDataManager::Instance()->GetOpenBoxSummonData();
    ASSERT_TRUE(box);
    // Copied as a plain number before the draw, so it stays the full count while the box data
    // changes.
    const int full = box->prizeNum;
    // One prize has to be out, otherwise a refill could not be told from a box left alone.
    Draw(false);
    Decide(menu->GetResultWindow()->windowView->decideButton.Get());
    ASSERT_TRUE(ReachState<&SummonMenuController::BoxSummonDetailState>());
    ASSERT_TRUE(RunUntil([&] { return menu->GetBoxDetail() != nullptr; }));
    Frames(8);
    ASSERT_EQ(RestText(), Rest(full - 1));

    // No keeps the box as it is; yes refills it without asking for stones.
    const int stones = Stones();
    ASSERT_TRUE(TapOn(menu->GetBoxDetail()->view->resetPrizeButton->gameObject()));
    // Waits for the text, because the same box shows the question and then the confirmation, and
    // each needs its own answer.
    ASSERT_TRUE(RunUntil([] { return Message() == T(AllText::BoxSummonResetPrizeConfirmDialogMessage); }));
    ASSERT_TRUE(TapNo());
    Frames(5);
    // Read again from the manager, to look at the data itself and not at the number on the screen.
    EXPECT_EQ(SummonDataManager::Instance()->GetOpenBoxSummonData()->prizeNum, full - 1);
    ASSERT_TRUE(TapOn(menu->GetBoxDetail()->view->resetPrizeButton->gameObject()));
    ASSERT_TRUE(RunUntil([] { return Message() == T(AllText::BoxSummonResetPrizeConfirmDialogMessage); }));
    ASSERT_TRUE(TapYes());
    ASSERT_TRUE(RunUntil([] { return Message() == T(AllText::BoxSummonResetPrizeDialogMessage); }));
    // The number on the detail is already full again while the confirmation is still open.
    EXPECT_EQ(RestText(), Rest(full));
    EXPECT_EQ(Stones(), stones);
    ASSERT_TRUE(TapOK());
    Frames(5);

    // The event page, closed by its button; the prize page, asked for with the player's id and
    // closed by the back key. Each holds one back-key entry while it is open.
    const size_t depth = BackDepth();
    ASSERT_TRUE(TapOn(menu->GetBoxDetail()->view->eventDetailButton->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return menu->GetWebView() != nullptr; }));
    EXPECT_EQ(BackDepth(), depth + 1);
    {
        // The web view records what it was told to load. The reference belongs to the page, so it
        // is kept in a block that ends before the page is closed.
        const auto& loads = menu->GetWebView()->webView->GetWebViewObject()->Loads();
        // One load per opening; a second entry would mean the page was requested twice.
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_TRUE(loads[0].url.ends_with("/" + box->infoURL)) << loads[0].url;
        EXPECT_EQ(loads[0].method, engine::WebViewObject::eMethod::Get);
    }
    Frames(3);
    ASSERT_TRUE(TapOn(menu->GetWebView()->gameObject(), "btn_close"));
    ASSERT_TRUE(RunUntil([&] { return menu->GetWebView() == nullptr; }));
    EXPECT_EQ(BackDepth(), depth);
    Frames(3);
    ASSERT_TRUE(TapOn(menu->GetBoxDetail()->view->showPrizeButton->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return menu->GetWebView() != nullptr; }));
    EXPECT_EQ(BackDepth(), depth + 1);
    {
        const auto& loads = menu->GetWebView()->webView->GetWebViewObject()->Loads();
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_TRUE(loads[0].url.ends_with("/" + box->prizeURL)) << loads[0].url;
        EXPECT_EQ(loads[0].method, engine::WebViewObject::eMethod::Post);
        // The prize page is sent as a POST with the player's id in the body, while the event page
        // is a plain GET.
        EXPECT_EQ(loads[0].body, "UserID=" + std::to_string(Player()->userID));
    }
    Frames(3);
    BackKey();
    EXPECT_FALSE(menu->GetWebView());
    EXPECT_EQ(BackDepth(), depth);
    EXPECT_TRUE(menu->IsState<&SummonMenuController::BoxSummonDetailState>());

    // Replaces the reply to the next reset by one with Error 0 and result 10002, the same code
    // that means a closed event for a summon. It is set after the successful reset above, which
    // would have used it up.
    s_Server->SetFaults({{"Game/Summon/ResetBoxSummonPrize.php",
                          {{"fault", R"(text={"Error":0,"result":10002})"}, {"once", true}}}});
    Frames(5);
    ASSERT_TRUE(TapOn(menu->GetBoxDetail()->view->resetPrizeButton->gameObject()));
    ASSERT_TRUE(RunUntil([] { return Message() == T(AllText::BoxSummonResetPrizeConfirmDialogMessage); }));
    ASSERT_TRUE(TapYes());
    ASSERT_TRUE(RunUntil([] { return Message() == T(AllText::HomeSummonEventDateError); }));
    // OK does not return to the box detail: with the event closed the menu goes back to the shop
    // list.
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(ReachState<&SummonMenuController::MainState>());
}

}  // namespace
