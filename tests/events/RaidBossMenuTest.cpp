// The raid boss menu inside the home scene against the devserver: from the top bar's raid button
// through the boss list and the sortie screen into the raid battle scene, the start's refusals,
// the cost warning and the BP recovery of a sortie, the ranking panel with its pages and the record.
#include <gtest/gtest.h>

#include <optional>

#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "data/VCMng.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "events/ArenaRankingTopController.h"
#include "events/RaidBossBattle.h"
#include "events/RaidBossBattleNewsController.h"
#include "events/RaidBossBattleNewsView.h"
#include "events/RaidBossBattleRescueCandidateDialogController.h"
#include "events/RaidBossBattleResultController.h"
#include "events/RaidBossBattleSceneController.h"
#include "events/RaidBossBattleTimeOverController.h"
#include "events/RaidBossBattleTimeOverView.h"
#include "events/RaidBossDataManager.h"
#include "events/RaidBossLogic.h"
#include "events/RaidBossMenuController.h"
#include "events/RaidBossSortieFriendListView.h"
#include "events/RaidBossTransactionManager.h"
#include "frame/TextManager.h"
#include "home/HomeTestSupport.h"
#include "home/HomeWindowUtil.h"
#include "home/PresentBoxTransactionManager.h"
#include "home/PresentBoxTransactionRecords.h"
#include "monster/MonsterThumbnailController.h"
#include "net/WebAct.h"
#include "net/master/GetMastPayServiceInfoResponse.h"
#include "net/master/MasterSets.h"
#include "social/EventDataManager.h"
#include "social/EventRecordController.h"
#include "support/GoldenFrame.h"
#include "support/LogCapture.h"
#include "support/MessageTaps.h"
#include "ui/BackBtnMgr.h"
#include "ui/UICommonMessageWindow.h"

namespace {

constexpr int kQuest = 2012;   // the demo boss's quest
constexpr int kBossHP = 3000;  // the demo boss at level 10
constexpr int kEvent = 201;    // its raid event

std::string T(const char* key) {
    return TextManager::GetText(key);
}

class RaidBossMenuTest : public HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        LogCapture quiet;
        ASSERT_TRUE(SetMastMonsterInfo(ReadDevData("master/Monster.json")));
        ASSERT_TRUE(SetMastBattleInfo(ReadDevData("master/Battle.json")));
        ASSERT_TRUE(SetMastQuestInfo(ReadDevData("master/Quest.json")));
        ASSERT_TRUE(SetMastEventInfo(ReadDevData("master/Event.json")));
        ASSERT_TRUE(SetMastRaidBossInfo(ReadDevData("master/RaidBoss.json")));
        ASSERT_TRUE(SetMastPayServiceInfo(ReadDevData("master/PayService.json")));  // the BP price
        // The player again, now that the monsters' masters are there for the party.
        bool loaded = false;
        CommonTransactionManager::Instance().GetPlayerInfo([&](const auto&) { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
    }
    void TearDown() override {
        s_Server->SetClockShift(0);  // one devserver for the suite
        HomeSceneTest::TearDown();
    }

    static std::shared_ptr<PlayerInfo> Player() { return PlayerDataManager::Instance()->GetPlayerInfo(); }
    static RaidBossMenuController* Menu() { return Home() ? Home()->GetRaidBossMenu() : nullptr; }

    // One plain request; its reply text.
    std::string Send(const std::string& path,
                     const std::vector<std::pair<std::string, std::string>>& fields) {
        WebAct* web = WebAct::Create();
        web->SetURL(path);
        for (const auto& [name, value] : fields) web->AddField(name, value);
        std::optional<std::string> text;
        engine::Ref<WebAct> ref(web);
        web->StartAccess([&] { text = ref ? ref->GetText() : std::string(); });
        EXPECT_TRUE(RunUntil([&] { return text.has_value(); }));
        return text.value_or("");
    }
    // The player meets the demo boss as a quest would leave it: finder, one sortie counted.
    int Meet() {
        auto reply =
            nlohmann::json::parse(Send("Test/MeetRaidBoss.php", {{"QuestID", std::to_string(kQuest)}}));
        EXPECT_EQ(reply.value("Error", -1), 0);
        return reply.value("playerRaidBossID", 0);
    }
    // From the idle hub through the raid button to the list; its first row, or null.
    engine::GameObject* OpenList() {
        HomeTopController* top = Home()->topController.Get();
        if (!top || !top->view().raidBossButton->gameObject()->activeInHierarchy()) return nullptr;
        if (!Taps().Tap(top->view().raidBossButton.Get())) return nullptr;
        if (!RunUntil([] { return Menu() && Menu()->IsIn("SelectRaidBoss") && Menu()->GetScreen(); }))
            return nullptr;
        engine::GameObject* row = nullptr;
        RunUntil([&] {
            auto* item = Menu()->GetScreen()->GetComponentInChildren<RaidBossSelectListItemController>();
            row = item ? item->gameObject() : nullptr;
            return row != nullptr;
        });
        Frames(12);  // the header's opening
        return row;
    }
    // The row tapped; the sortie window once the participants are in.
    engine::GameObject* OpenSortie(engine::GameObject* row) {
        if (!row || !TapOn(row, "list")) return nullptr;
        engine::GameObject* window = nullptr;
        RunUntil([&] {
            auto* screen = Menu() && Menu()->IsIn("Sortie") && Menu()->GetScreen()
                               ? Menu()->GetScreen()->GetComponent<RaidBossSortieController>()
                               : nullptr;
            window = screen ? screen->GetWindow() : nullptr;
            return window != nullptr;
        });
        Frames(20);  // the window's opening
        return window;
    }
    ::testing::AssertionResult TapSortie(engine::GameObject* window) {
        return TapOn(window, "win/baseB/btn_01/btn");
    }
    // The open message window that shows `text`, shared or made for the occasion.
    static UICommonMessageWindow* WindowShowing(const std::string& text) {
        // Wherever it was made: under the canvas, or under the menu's own area.
        for (UICommonMessageWindow* w : engine::FindObjectsOfType<UICommonMessageWindow>())
            if (w->IsOpen() && !w->Windows().empty() && w->Windows().back().text == text) return w;
        return nullptr;
    }
    UICommonMessageWindow* WaitWindow(const std::string& text) {
        UICommonMessageWindow* found = nullptr;
        RunUntil([&] { return (found = WindowShowing(text)) != nullptr; });
        if (found) Frames(15);  // its opening
        return found;
    }
    // Plays Go at every command choice until `done`.
    bool Fight(const std::function<bool()>& done) {
        return RunUntil(
            [&] {
                BattleMain* main = BattleMgr::GetBattleMain();
                if (main && main->IsDirectorRunning() &&
                    main->GetActMode() == BattleMain::eMode::CommandConfirm)
                    if (BattleUICommandSelect* hud = BattleUICommandSelect::Instantiate())
                        hud->OnButton(eBattleButton::Go);
                return done();
            },
            60.0);
    }
    GetRaidBossBattleInfoTransaction::Response BattleInfo() {
        std::optional<GetRaidBossBattleInfoTransaction::Response> reply;
        RaidBossTransactionManager::Instance().GetRaidBossBattleInfo([&](const auto& r) { reply = r; });
        EXPECT_TRUE(RunUntil([&] { return reply.has_value(); }));
        return reply.value_or(GetRaidBossBattleInfoTransaction::Response{});
    }
    void NoSupporters() {
        s_Server->SetFaults(
            {{"Game/Quest/GetSupporterInfo.php", "text={\"Error\":0,\"supporterPlayerInfoList\":[]}"}});
    }
};

// The whole road a player takes: the raid button, the boss row, the sortie button and, without
// supporters, the start and the raid battle scene. The boss then escapes by the server's clock:
// the first turn's report says so, and the sortie ends with the time-over effect, no result and
// no rescue offer, back home.
TEST_F(RaidBossMenuTest, TheRaidButtonLeadsIntoTheBattleThatTheBossEscapesByTheServersClock) {
    const int number = Meet();
    ASSERT_GT(number, 0);
    EnterHome();
    PassNoticesToIdleHub();
    NoSupporters();
    const int bpBefore = Player()->bp;
    engine::GameObject* window = OpenSortie(OpenList());
    ASSERT_TRUE(window);
    ASSERT_TRUE(TapSortie(window));
    RaidBossBattle* battle = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        auto* scene = engine::FindObjectOfType<RaidBossBattleSceneController>();
        battle = scene ? scene->GetRaidBossBattle() : nullptr;
        return battle != nullptr;
    }));
    // The start charged the later sortie's 10 BP and named the battle.
    EXPECT_EQ(Player()->bp, bpBefore - 10);
    EXPECT_EQ(Player()->raidBossBattlePlayerRaidBossID, number);
    EXPECT_EQ(battle->GetRaidBossHP(), kBossHP);
    EXPECT_TRUE(battle->IsRescueEnabled());

    s_Server->SetClockShift(61 * 60);  // the demo boss stays an hour
    engine::Ref<RaidBossBattle> alive(battle);
    ASSERT_TRUE(Fight([&] { return !alive || battle->GetMode() != RaidBossBattle::eMode::Battle; }));
    ASSERT_TRUE(alive);
    EXPECT_EQ(battle->GetMode(), RaidBossBattle::eMode::TimeOver);
    EXPECT_TRUE(battle->GetLastResult().isEscaped);
    EXPECT_TRUE(battle->GetTimeOver());
    EXPECT_FALSE(battle->GetResultView());
    EXPECT_FALSE(battle->GetRescueDialog());
    ASSERT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Home; }));
    const auto list = BattleInfo();
    ASSERT_TRUE(list.raidBossEncounterInfoList && list.raidBossEncounterInfoList->size() == 1u);
    EXPECT_EQ(list.raidBossEncounterInfoList->at(0).status, static_cast<int>(eRaidBossBattleStatus::Failure));
}

// A refused start names its reason; OK leaves the hub idle, with the menu closed and no scene change.
TEST_F(RaidBossMenuTest, ARefusedStartNamesItsReasonAndOKReturnsToTheIdleHub) {
    Meet();
    EnterHome();
    PassNoticesToIdleHub();
    const std::pair<const char*, const char*> cases[] = {
        {R"(text={"Error":0,"result":1,"bp":30,"bpRecvSec":0})", "ErrorMessageLackingBP"},
        {R"(text={"Error":0,"result":2,"bp":30,"bpRecvSec":0})", "HomeQuestSupportMonsterErrorDialogMessage"},
        {R"(text={"Error":0,"result":3,"bp":30,"bpRecvSec":0})", "RaidBossMenu_BattleFinishedErrorMessage"},
        {"error=10002", "CommonError_Network"},
    };
    for (const auto& [fault, key] : cases) {
        SCOPED_TRACE(key);
        s_Server->SetFaults(
            {{"Game/Quest/GetSupporterInfo.php", "text={\"Error\":0,\"supporterPlayerInfoList\":[]}"},
             {"Game/RaidBoss/StartRaidBossBattle.php", fault}});
        engine::GameObject* window = OpenSortie(OpenList());
        ASSERT_TRUE(window);
        ASSERT_TRUE(TapSortie(window));
        UICommonMessageWindow* message = WaitWindow(T(key));
        ASSERT_TRUE(message);
        EXPECT_FALSE(Menu());
        ASSERT_TRUE(message_taps::TapOK(Taps(), message));
        ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
        EXPECT_FALSE(engine::FindObjectOfType<RaidBossBattleSceneController>());
        Frames(20);  // the message window's closing
    }
}

// A party 5 over the cost limit on a later sortie: the button still reads the base 10 BP, the
// warning names 5 over and 3 more BP, and 13 BP are needed. With 12 the BP recovery opens; once
// it is done the player presses again and goes on to the supporters, whose failed request leads
// back to the sortie screen.
TEST_F(RaidBossMenuTest, AnOverCostPartyIsWarnedAndShortBPOpensTheRecoveryBeforeTheSupporters) {
    std::optional<ReceivePresentTransaction::Response> stones;
    PresentBoxTransactionManager::Instance().ReceivePresent({2}, [&](const auto& r) { stones = r; });
    ASSERT_TRUE(RunUntil([&] { return stones.has_value(); }));
    // The run-long stone manager the title makes, with the balance read.
    if (!VCMng::Instance()) engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
    Frames(1);
    VCMng::ReqStone();
    ASSERT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
    ASSERT_EQ(VCMng::GetStoneNum(), 10);
    Meet();
    EnterHome();
    PassNoticesToIdleHub();
    Player()->maxPartyCost = RaidBossLogic::CalcPartyCost(Player()->GetPartyMonsterInfoList(-1)) - 5;
    Player()->bp = 12;
    engine::GameObject* window = OpenSortie(OpenList());
    ASSERT_TRUE(window);
    EXPECT_EQ(Menu()->GetBaseBPCost(), 10);
    EXPECT_EQ(Menu()->GetBPCost(), 13);
    EXPECT_EQ(HomeWindowUtil::GetText(window, "Text_bp"),
              engine::Format(T("RaidBossMenu_SortieButtonFormat"), 10));

    const std::string warning = engine::Format(T("HomeQuestCostOverWarningDialogMessageFormat"), 5, 3);
    ASSERT_TRUE(TapSortie(window));
    UICommonMessageWindow* box = WaitWindow(warning);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Windows().back().size, UICommonMessageWindow::Size::LINE4);
    ASSERT_TRUE(message_taps::TapOK(Taps(), box));
    ASSERT_TRUE(RunUntil([] { return Menu()->GetBPRecover() != nullptr; }));
    EXPECT_TRUE(Menu()->IsIn("Sortie"));
    UICommonMessageWindow* price = WaitWindow("魔石を5個使ってBPを全回復しますか？");
    ASSERT_TRUE(price);
    ASSERT_TRUE(message_taps::TapYes(Taps(), price));
    ASSERT_TRUE(RunUntil([] { return Menu()->GetBPRecover() == nullptr; }));
    EXPECT_EQ(Player()->bp, Player()->maxBP);
    EXPECT_TRUE(Menu()->IsIn("Sortie"));  // the recovery alone sorties nobody

    s_Server->SetFaults({{"Game/Quest/GetSupporterInfo.php", "error=10002"}});
    Frames(5);
    ASSERT_TRUE(TapSortie(window));
    box = WaitWindow(warning);
    ASSERT_TRUE(box);
    ASSERT_TRUE(message_taps::TapOK(Taps(), box));
    ASSERT_TRUE(RunUntil([] { return Menu()->IsIn("SelectSupporter"); }));
    UICommonMessageWindow* failed = WaitWindow(T("HomeQuestSupportMonsterErrorBack"));
    ASSERT_TRUE(failed);
    ASSERT_TRUE(message_taps::TapOK(Taps(), failed));
    ASSERT_TRUE(RunUntil([] { return Menu()->IsIn("Sortie") && Menu()->GetScreen(); }));
    EXPECT_FALSE(engine::FindObjectOfType<RaidBossBattleSceneController>());
}

// With the running event the header opens the ranking panel, whose buttons lead to the ranking
// page (sent the player's id), the reward page (closed by the page's own call) and the record,
// each coming back to the panel. Without bosses and event in the answer the list stays empty and
// the header opens the record.
TEST_F(RaidBossMenuTest, TheHeaderLeadsToTheRecordOrTheRankingWithItsPagesAndBack) {
    Meet();
    EnterHome();
    PassNoticesToIdleHub();
    MonsterMenuBGController* header = nullptr;
    auto headerButton = [&]() -> engine::Button* {
        header = Menu() ? Menu()->GetMenuBGController() : nullptr;
        return header && header->view ? header->view->sortButton.Get() : nullptr;
    };

    ASSERT_TRUE(OpenList());
    ASSERT_TRUE(headerButton());
    EXPECT_EQ(header->view->sortButtonText1->text, T("RaidBossMenu_RankingButton"));
    ASSERT_TRUE(Taps().Tap(headerButton()));
    auto panel = [] {
        return Menu()->IsIn("Ranking") && Menu()->GetScreen()
                   ? Menu()->GetScreen()->GetComponent<ArenaRankingTopController>()
                   : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return panel() != nullptr; }));
    auto event = EventDataManager::Instance()->GetEventMasterInfo(kEvent);
    ASSERT_TRUE(event);

    struct Case {
        int button;
        const char* caption;
        const char* state;
        std::string url;  // "" for the record screen
        engine::WebViewObject::eMethod method;
        bool closedByPage;
    };
    const Case cases[] = {
        {0, "RaidBossRankingMenu_RankingButton", "RankingWeb", event->rankingURL,
         engine::WebViewObject::eMethod::Post, false},
        {1, "RaidBossRankingMenu_RankingRewardButton", "RankingRewardWeb", event->rankingRewardURL,
         engine::WebViewObject::eMethod::Get, true},
        {2, "RaidBossRankingMenu_RecordButton", "Record", "", engine::WebViewObject::eMethod::Get, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        ASSERT_TRUE(RunUntil([&] { return panel() != nullptr; }));
        Frames(20);
        const ArenaRankingTopView& view = panel()->View();
        ASSERT_GT(view.buttonInfoList.size(), static_cast<size_t>(c.button));
        EXPECT_EQ(view.buttonInfoList[c.button].buttonText->text, T(c.caption));
        ASSERT_TRUE(Taps().Tap(view.buttonInfoList[c.button].button.Get()));
        ASSERT_TRUE(RunUntil([&] { return Menu()->IsIn(c.state); }));
        if (c.url.empty()) {
            ASSERT_TRUE(RunUntil([] { return Menu()->GetRecord() && Menu()->GetRecord()->RecordView(); }));
            Frames(10);
            BackBtnMgr::Peek()();
        } else {
            ASSERT_TRUE(Menu()->GetWebView());
            const auto& loads = Menu()->GetWebView()->webView->GetWebViewObject()->Loads();
            ASSERT_EQ(loads.size(), 1u);
            EXPECT_TRUE(loads[0].url.ends_with("/" + c.url)) << loads[0].url;
            EXPECT_EQ(loads[0].method, c.method);
            if (c.method == engine::WebViewObject::eMethod::Post) {
                EXPECT_EQ(loads[0].body, "UserID=" + std::to_string(Player()->userID));
            }
            Frames(3);
            if (c.closedByPage)
                Menu()->GetWebView()->webView->GetWebViewObject()->SendFromPage("close");
            else
                ASSERT_TRUE(TapOn(Menu()->GetWebView()->gameObject(), "btn_close"));
        }
        ASSERT_TRUE(RunUntil([&] { return panel() != nullptr; }));
        EXPECT_FALSE(Menu()->GetWebView());
    }
    Frames(20);
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntil([] { return Menu()->IsIn("SelectRaidBoss"); }));
    Frames(12);
    ASSERT_TRUE(Taps().Tap(header->view->backButton.Get()));  // the list's back closes the menu
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    Frames(20);

    s_Server->SetFaults(
        {{"Game/RaidBoss/GetRaidBossBattleInfo.php", "text={\"Error\":0,\"raidBossEncounterInfoList\":[]}"}});
    ASSERT_TRUE(Taps().Tap(Home()->topController->view().raidBossButton.Get()));
    ASSERT_TRUE(RunUntil([] { return Menu() && Menu()->IsIn("SelectRaidBoss") && Menu()->GetScreen(); }));
    Frames(12);
    EXPECT_FALSE(Menu()->GetScreen()->GetComponent<RaidBossSelectController>()->GetSelectList());
    ASSERT_TRUE(headerButton());
    EXPECT_EQ(header->view->sortButtonText1->text, T("RaidBossMenu_RecordButton"));
    ASSERT_TRUE(Taps().Tap(headerButton()));
    ASSERT_TRUE(RunUntil([] { return Menu()->IsIn("Record") && Menu()->GetRecord(); }));
    ASSERT_TRUE(RunUntil([] { return Menu()->GetRecord()->RecordView() != nullptr; }));
    Frames(10);
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntil([] { return Menu()->IsIn("SelectRaidBoss") && !Menu()->GetRecord(); }));
}

// The raid screens drawn at 540 x 960: the list, the sortie, a battle turn with the news of the
// others' damage, and the win result.
class RaidBossGoldenTest : public RaidBossMenuTest {
protected:
    void SetUp() override {
        drawing = true;
        RaidBossMenuTest::SetUp();
    }
    ::testing::AssertionResult Golden(const std::string& name) {
        return MatchesGolden(presentation->GetGraphics(),
                             std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/events/golden", name);
    }
    // Every thumbnail on the canvas has its picture.
    bool WaitForThumbnails() {
        return RunUntil([] {
            std::vector<MonsterThumbnailController*> thumbnails;
            UIController::GetUICanvas()->GetComponentsInChildren(thumbnails, false);
            for (MonsterThumbnailController* t : thumbnails)
                if (t->PendingLoadID() != -1) return false;
            return true;
        });
    }
    // The party's blows leave the boss untouched: an enemy damage rate of 0.
    static void NoDamage() {
        auto list = std::make_shared<std::vector<std::shared_ptr<RaidBossBattleBonusMasterInfo>>>();
        for (const auto& m : Player()->GetPartyMonsterInfoList(-1))
            if (m)
                list->push_back(std::make_shared<RaidBossBattleBonusMasterInfo>(
                    RaidBossBattleBonusMasterInfo{kEvent, 0, m->monsterID, -1.0f, 0, 0}));
        RaidBossDataManager::Instance()->SetRaidBossBattleBonusMasterInfoList(list);
        // And it hits back for 1: the party stands through the turns the pictures need.
        auto bosses = std::make_shared<std::vector<std::shared_ptr<RaidBossMonsterMasterInfo>>>();
        for (const auto& m : *RaidBossDataManager::Instance()->GetRaidBossMonsterMasterInfoList()) {
            auto copy = std::make_shared<RaidBossMonsterMasterInfo>(*m);
            copy->minAtk = copy->maxAtk = 1;
            bosses->push_back(copy);
        }
        RaidBossDataManager::Instance()->SetRaidBossMonsterMasterInfoList(bosses);
    }
    static nlohmann::json Report(const std::string& body) {
        return {
            {"Game/RaidBoss/ReportRaidBossBattleProgress.php", {{"fault", "text=" + body}, {"once", true}}}};
    }
};

TEST_F(RaidBossGoldenTest, TheListTheSortieTheNewsOfOthersDamageAndTheWin) {
    Meet();
    EnterHome();
    PassNoticesToIdleHub();
    NoSupporters();
    engine::GameObject* row = OpenList();
    ASSERT_TRUE(row);
    ASSERT_TRUE(WaitForThumbnails());
    Frames(30);
    EXPECT_TRUE(Golden("raid_list"));
    engine::GameObject* window = OpenSortie(row);
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitForThumbnails());
    Frames(30);
    EXPECT_TRUE(Golden("raid_sortie"));

    // The first turn's report answers 800 less than the boss had: the others' damage.
    NoDamage();
    nlohmann::json faults = Report(R"({"Error":0,"hp":2200,"candidateNameList":[],"isEscaped":false})");
    faults["Game/Quest/GetSupporterInfo.php"] = "text={\"Error\":0,\"supporterPlayerInfoList\":[]}";
    s_Server->SetFaults(faults);
    engine::Random::InitState(7);
    ASSERT_TRUE(TapSortie(window));
    RaidBossBattle* battle = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        auto* scene = engine::FindObjectOfType<RaidBossBattleSceneController>();
        battle = scene ? scene->GetRaidBossBattle() : nullptr;
        return battle != nullptr;
    }));
    engine::Ref<RaidBossBattle> alive(battle);
    ASSERT_TRUE(Fight([&] { return !alive || battle->GetNews() != nullptr; }));
    ASSERT_TRUE(alive);
    EXPECT_EQ(battle->GetNews()->GetMessage(),
              engine::Format(T("RaidBossBattleFriendDamageNewsFormat"), 800));
    EXPECT_EQ(battle->GetRaidBossHP(), 2200);
    Frames(20);  // the banner's opening
    EXPECT_TRUE(Golden("raid_battle_news"));

    // The next report says the others finished it: a win, with the points and both rewards.
    s_Server->SetFaults(Report(R"({"Error":0,"hp":0,"candidateNameList":[],"isEscaped":false,"winPoint":300,)"
                               R"("encounterRewardInfo":{"objectType":0,"objectID":100002,"objectNum":1},)"
                               R"("winRewardInfo":{"objectType":0,"objectID":100003,"objectNum":1}})"));
    ASSERT_TRUE(Fight([&] { return !alive || battle->GetResultView() != nullptr; }));
    ASSERT_TRUE(alive);
    RaidBossBattleResultController* result = battle->GetResultView();
    ASSERT_TRUE(RunUntil([&] { return result->IsShowingRewards(); }));
    ASSERT_EQ(result->GetItemRows().size(), 2u);
    Frames(30);
    EXPECT_TRUE(Golden("raid_result"));
}

}  // namespace
