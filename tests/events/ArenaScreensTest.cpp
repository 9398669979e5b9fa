// The arena screens against the devserver's demo season: from the home's arena button through the
// detail, the party editor and the battle start, into the arena battle scene, its result and the
// way home to the event's detail.
#include <gtest/gtest.h>

#include <optional>

#include "battle/scene/BattleMgr.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerLogic.h"
#include "data/VCMng.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Format.h"
#include "events/ArenaBattle.h"
#include "events/ArenaBattleResultController.h"
#include "events/ArenaBattleResultNextRewardDialogController.h"
#include "events/ArenaBattleResultPointDialogController.h"
#include "events/ArenaBattleSceneController.h"
#include "events/ArenaBattleStartEffectController.h"
#include "events/ArenaDataManager.h"
#include "events/ArenaDetailController.h"
#include "events/ArenaLogic.h"
#include "events/ArenaMenuController.h"
#include "events/ArenaPartyMenuController.h"
#include "events/ArenaRankingMenuController.h"
#include "events/ArenaRankingTopController.h"
#include "events/ArenaTopController.h"
#include "events/ArenaTransactionManager.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeDataManager.h"
#include "home/HomeTestSupport.h"
#include "home/PresentBoxTransactionManager.h"
#include "home/PresentBoxTransactionRecords.h"
#include "monster/DoravazUzuroPlateController.h"
#include "monster/MonsterMenuBGController.h"
#include "monster/MonsterThumbnailController.h"
#include "net/WebAct.h"
#include "net/master/GetMastArenaInfoResponse.h"
#include "net/master/GetMastBattleInfoResponse.h"
#include "net/master/GetMastEventInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "net/master/GetMastPayServiceInfoResponse.h"
#include "social/EventDataManager.h"
#include "social/EventRecordController.h"
#include "support/GoldenFrame.h"
#include "support/LogCapture.h"
#include "support/MessageTaps.h"
#include "ui/BackBtnMgr.h"
#include "ui/TouchPanel.h"

namespace {

constexpr int kEvent = 101;

TEST(ArenaResultPointTextTest, BonusRatesReadAsSignedPercentages) {
    const std::pair<float, const char*> cases[] = {
        {1.2f, "+20%"}, {1.0f, "0%"}, {0.9f, "-10%"}, {1.25f, "+25%"}};
    for (const auto& [rate, expected] : cases)
        EXPECT_EQ(ArenaBattleResultPointDialogController::RateText(rate), expected) << rate;
}

class ArenaScreensTest : public HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        *BattleMgr::GetBattleMgrInfo() = BattleMgrInfo();
        LogCapture quiet;
        ASSERT_TRUE(SetMastMonsterInfo(ReadDevData("master/Monster.json")));
        ASSERT_TRUE(SetMastBattleInfo(ReadDevData("master/Battle.json")));
        ASSERT_TRUE(SetMastArenaInfo(ReadDevData("master/Arena.json")));
        ASSERT_TRUE(SetMastEventInfo(ReadDevData("master/Event.json")));
        ASSERT_TRUE(SetMastPayServiceInfo(ReadDevData("master/PayService.json")));  // the BP price
        // The arena opens with a quest this player has not cleared: take that row out.
        auto rows = std::make_shared<std::vector<std::shared_ptr<FunctionUnlockConditionMasterInfo>>>();
        for (const auto& row : *HomeDataManager::Instance()->GetFunctionUnlockConditionMasterInfoList())
            if (row->function != eFunction::Arena) rows->push_back(row);
        HomeDataManager::Instance()->SetFunctionUnlockConditionMasterInfoList(rows);
    }

    static ArenaMenuController* Menu() { return Home() ? Home()->GetArenaMenu() : nullptr; }
    template <void (ArenaMenuController::*M)(FSM::Case)>
    bool RunUntilMenuState() {
        return RunUntil([] { return Menu() && Menu()->IsCurrentState(Menu()->State<M>()); });
    }
    static std::shared_ptr<PlayerArenaEventInfo> Record() {
        auto player = PlayerDataManager::Instance()->GetPlayerInfo();
        return player ? PlayerLogic::GetPlayerArenaEventInfo(*player, kEvent) : nullptr;
    }

    // The open season loses its arena settings; only the coming one keeps them.
    static void OnlyTheComingSeason() {
        auto events = std::make_shared<std::vector<std::shared_ptr<ArenaEventMasterInfo>>>();
        for (const auto& e : *ArenaDataManager::Instance()->GetArenaEventMasterInfoList())
            if (e->arenaEventID != kEvent) events->push_back(e);
        ArenaDataManager::Instance()->SetArenaEventMasterInfoList(events);
    }
    // From the idle hub through the arena button to the open event's detail.
    ArenaDetailController* OpenDetail() {
        HomeTopController* top = Home()->topController.Get();
        if (!top || !top->view().arenaButton || !top->view().arenaButton->gameObject()->activeInHierarchy())
            return nullptr;
        if (!Taps().Tap(top->view().arenaButton.Get())) return nullptr;
        if (!RunUntilMenuState<&ArenaMenuController::CurrentEventDetailState>()) return nullptr;
        if (!RunUntil([] { return Menu()->GetDetail() && Menu()->IsSubIdle(); })) return nullptr;
        return Menu()->GetDetail();
    }
    ArenaPartyMenuController* OpenPartyEditor(bool forBattle) {
        ArenaDetailController* detail = Menu()->GetDetail();
        if (!Taps().Tap(forBattle ? detail->View().battleButton.Get() : detail->View().partyButton.Get()))
            return nullptr;
        if (!RunUntilMenuState<&ArenaMenuController::ArenaPartyState>()) return nullptr;
        if (!RunUntil([] { return Menu()->GetPartyMenu() != nullptr; })) return nullptr;
        Frames(20);  // the dialog's opening
        return Menu()->GetPartyMenu();
    }
    // From the detail: the battle button, decide with the party as it is, yes to the BP cost.
    ArenaBattle* StartBattleFromDetail() {
        ArenaPartyMenuController* party = OpenPartyEditor(true);
        if (!party || !Taps().Tap(party->View().dialog.decideButton.Get())) return nullptr;
        if (!RunUntil([&] { return party->View().dialog.yesButtonRoot->activeInHierarchy(); }))
            return nullptr;
        Frames(20);
        if (!Taps().Tap(party->View().dialog.yesButton.Get())) return nullptr;
        ArenaBattle* battle = nullptr;
        RunUntil([&] {
            auto* scene = engine::FindObjectOfType<ArenaBattleSceneController>();
            battle = scene ? scene->GetArenaBattle() : nullptr;
            return battle && battle->HasMode();
        });
        return battle;
    }
    // Ends the battle won; the result view once its point dialog is up.
    ArenaBattleResultController* WinBattle(ArenaBattle* battle) {
        Frames(3);
        BattleMgr::SetBattleEnd(true);
        if (!RunUntil([&] { return battle->GetResultView() && battle->GetResultView()->GetPointDialog(); }))
            return nullptr;
        return battle->GetResultView();
    }
    // Touches through the point and reward dialogs; the chain question once it can be answered.
    ArenaDetailController* ChainQuestion(ArenaBattleResultController* result) {
        if (!result || !RunUntil([&] {
                if (result->GetChainQuestion()) return true;
                if (TouchPanel* panel = result->GetTouchPanel()) Taps().Tap(panel);
                return false;
            }))
            return nullptr;
        Frames(20);
        return result->GetChainQuestion();
    }
    static std::shared_ptr<PlayerInfo> Player() { return PlayerDataManager::Instance()->GetPlayerInfo(); }
    // The 10 stones of the new player's present box, for the BP recoveries.
    void TakeStones() {
        std::optional<ReceivePresentTransaction::Response> stones;
        PresentBoxTransactionManager::Instance().ReceivePresent({2}, [&](const auto& r) { stones = r; });
        ASSERT_TRUE(RunUntil([&] { return stones.has_value(); }));
        ASSERT_EQ(stones->Error, eNetworkError::Success);
        // The run-long stone manager the title makes, with the balance read.
        if (!VCMng::Instance()) engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
        Frames(1);
        VCMng::ReqStone();
        ASSERT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
        ASSERT_EQ(VCMng::GetStoneNum(), 10);
    }
    // The open message window showing `text` (the shared one or one made for the occasion).
    UICommonMessageWindow* WaitWindow(const std::string& text) {
        UICommonMessageWindow* found = nullptr;
        RunUntil([&] {
            // Wherever it was made: under the canvas, or under the menu's own area.
            for (UICommonMessageWindow* w : engine::FindObjectsOfType<UICommonMessageWindow>())
                if (w->IsOpen() && !w->Windows().empty() && w->Windows().back().text == text) found = w;
            return found != nullptr;
        });
        if (found) Frames(15);  // its opening
        return found;
    }
    static constexpr const char* kBPPrice = "魔石を5個使ってBPを全回復しますか？";
};

TEST_F(ArenaScreensTest, AnArenaBattleFromTheMenuToItsPointsAndBackToTheDetail) {
    EnterHome();
    PassNoticesToIdleHub();
    ArenaDetailController* detail = OpenDetail();
    ASSERT_TRUE(detail);
    // One fetch brought the record and the opponent the detail shows.
    ASSERT_TRUE(Record());
    auto opponent = PlayerDataManager::Instance()->GetPlayerInfo()->opponentInfo();
    ASSERT_TRUE(opponent);
    EXPECT_EQ(detail->View().opponentNameText->text, opponent->name);
    EXPECT_FALSE(detail->View().chainBattleConfirmRoot->activeInHierarchy());

    const int bpBefore = PlayerDataManager::Instance()->GetPlayerInfo()->bp;
    ArenaBattle* battle = StartBattleFromDetail();
    ASSERT_TRUE(battle);
    EXPECT_EQ(GlobalMgr::GetCurrentSceneID(), GlobalMgr::eSceneID::ArenaBattle);
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->bp, bpBefore - 2);
    ArenaBattleResultController* result = WinBattle(battle);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetPointDialog()->view().totalPointText->text, std::to_string(Record()->arenaPoint));
    EXPECT_EQ(Record()->arenaPoint, 100);

    // Each touch advances one screen, up to the question with the next opponent.
    ASSERT_TRUE(RunUntil([&] {
        if (result->GetChainQuestion()) return true;
        if (TouchPanel* panel = result->GetTouchPanel()) Taps().Tap(panel);
        return false;
    }));
    ArenaDetailController* question = result->GetChainQuestion();
    EXPECT_TRUE(question->View().chainBattleConfirmRoot->activeInHierarchy());
    Frames(20);
    ASSERT_TRUE(Taps().Tap(question->View().chainBattleCancelButton.Get()));

    // Home again, straight to the detail without a second fetch.
    ASSERT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Home; }));
    ASSERT_TRUE(RunUntilMenuState<&ArenaMenuController::CurrentEventDetailState>());
    EXPECT_EQ(Record()->arenaBattleState, eArenaBattlePlayerState::Idle);
    EXPECT_EQ(Record()->arenaPoint, 100);
    EXPECT_EQ(GlobalMgr::GetSceneParam(), 0);
}

TEST_F(ArenaScreensTest, TheRankingShowsThePlayersStandingAndPagesThePointRewards) {
    EnterHome();
    PassNoticesToIdleHub();
    ArenaDetailController* detail = OpenDetail();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(Taps().Tap(detail->View().rankingButton.Get()));
    ASSERT_TRUE(
        RunUntil([] { return Menu()->GetRankingMenu() && Menu()->GetRankingMenu()->GetRankingTop(); }));
    ArenaRankingMenuController* ranking = Menu()->GetRankingMenu();
    const ArenaRankingTopView& top = ranking->GetRankingTop()->View();
    ASSERT_EQ(top.buttonInfoList.size(), 4u);
    const int rank = Record()->arenaRanking;
    EXPECT_EQ(top.rankingText->text, engine::Format(TextManager::GetText(AllText::CommonRankingFormat),
                                                    rank >= 1 ? std::to_string(rank) : std::string("--")));
    EXPECT_EQ(top.pointText->text, std::to_string(Record()->arenaPoint));

    Frames(20);
    ASSERT_TRUE(Taps().Tap(top.buttonInfoList[2].button.Get()));
    ASSERT_TRUE(RunUntil([&] { return ranking->GetWebView() != nullptr; }));
    auto url = [&] { return ranking->GetWebView()->webView->GetURL(); };
    EXPECT_NE(url().find("&Point=" + std::to_string(Record()->arenaPoint) + "&Page=0"), std::string::npos)
        << url();
    for (const char* message : {"next", "next", "prev"}) ranking->OnPageMessage(message);
    EXPECT_NE(url().find("&Page=1"), std::string::npos) << url();

    // The back key: the page, then the ranking top, back to the detail.
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntil([&] { return ranking->GetRankingTop() != nullptr; }));
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntilMenuState<&ArenaMenuController::CurrentEventDetailState>());
}

// The ranking's fourth button is the record of closed arena events; its back key leads to the
// ranking top, whose back key leads to the detail.
TEST_F(ArenaScreensTest, TheRankingsRecordButtonShowsTheClosedEventsAndReturnsToTheTop) {
    EnterHome();
    PassNoticesToIdleHub();
    ArenaDetailController* detail = OpenDetail();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(Taps().Tap(detail->View().rankingButton.Get()));
    ASSERT_TRUE(
        RunUntil([] { return Menu()->GetRankingMenu() && Menu()->GetRankingMenu()->GetRankingTop(); }));
    ArenaRankingMenuController* ranking = Menu()->GetRankingMenu();
    const ArenaRankingTopView::ButtonInfo record = ranking->GetRankingTop()->View().buttonInfoList.at(3);
    EXPECT_TRUE(record.button->gameObject()->activeInHierarchy());
    EXPECT_EQ(record.buttonText->text, TextManager::GetText(AllText::ArenaRankingTopRecordButton));
    Frames(20);
    const size_t handlers = BackBtnMgr::Instance()->StackCount();
    ASSERT_TRUE(Taps().Tap(record.button.Get()));
    // The top panel closes first; the record screen then asks for the closed events and lists them.
    ASSERT_TRUE(RunUntil([&] { return ranking->GetRecord() && ranking->GetRecord()->RecordView(); }));
    EXPECT_FALSE(ranking->GetRankingTop());
    EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), handlers + 1);  // the record screen's own

    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntil([&] { return ranking->GetRankingTop() != nullptr && !ranking->GetRecord(); }));
    EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), handlers);
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntilMenuState<&ArenaMenuController::CurrentEventDetailState>());
}

TEST_F(ArenaScreensTest, AFailedPartySaveStopsBeforeTheBattle) {
    EnterHome();
    PassNoticesToIdleHub();
    ASSERT_TRUE(OpenDetail());
    ArenaPartyMenuController* party = OpenPartyEditor(true);
    ASSERT_TRUE(party);
    ASSERT_TRUE(Taps().Tap(party->View().nextPartyButton.Get()));  // another active party is a change
    ASSERT_EQ(Menu()->GetWorkingCopy()->arenaPartyIndex, 1);
    s_Server->SetFaults({{"Game/Player/SetPlayerArenaPartyInfo.php", "error=10002"}});
    ASSERT_TRUE(Taps().Tap(party->View().dialog.decideButton.Get()));
    Frames(20);
    ASSERT_TRUE(Taps().Tap(party->View().dialog.yesButton.Get()));  // the update confirmation
    ASSERT_TRUE(RunUntil([] { return MessageWindow() && MessageWindow()->IsOpen(); }));
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil([] { return Menu()->IsSubIdle(); }));
    EXPECT_TRUE(Menu()->IsCurrentState(Menu()->State<&ArenaMenuController::ArenaPartyState>()));
    EXPECT_NE(GlobalMgr::GetCurrentSceneID(), GlobalMgr::eSceneID::ArenaBattle);
    EXPECT_TRUE(Record() &&
                Record()->arenaBattleState == eArenaBattlePlayerState::Idle);  // no start was sent
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->arenaPartyIndex, 0);
}

TEST_F(ArenaScreensTest, WithoutAnOpenEventTheTopSaysSoAndShowsTheNextEvent) {
    OnlyTheComingSeason();
    {
        // A closed arena event the player took part in, for the record screen.
        WebAct* web = WebAct::Create();
        web->SetURL("Test/SetArenaEventRecord.php");
        web->AddField("ArenaEventID", "4");
        web->AddField("ArenaPoint", "2450");
        web->AddField("ArenaRanking", "12");
        bool sent = false;
        web->StartAccess([&] { sent = true; });
        ASSERT_TRUE(RunUntil([&] { return sent; }));
    }
    EnterHome();
    PassNoticesToIdleHub();
    HomeTopController* top = Home()->topController.Get();
    ASSERT_TRUE(Taps().Tap(top->view().arenaButton.Get()));
    ASSERT_TRUE(RunUntilMenuState<&ArenaMenuController::TopState>());
    ASSERT_TRUE(RunUntil([] { return Menu()->GetTop() != nullptr; }));
    const ArenaTopView& view = Menu()->GetTop()->View();
    EXPECT_EQ(view.currentInfo.titleText->text, TextManager::GetText(AllText::ArenaTopUnopenTitle));
    EXPECT_FALSE(view.currentInfo.decideButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(view.currentInfo.ruleButtonText->text, TextManager::GetText(AllText::ArenaTopRecordButton));
    EXPECT_TRUE(view.nextInfo.root->activeInHierarchy());

    // The record button opens the player's closed arena events; its back returns to the top.
    ASSERT_TRUE(Taps().Tap(view.currentInfo.ruleButton.Get()));
    ASSERT_TRUE(RunUntilMenuState<&ArenaMenuController::ArenaRecordState>());
    ASSERT_TRUE(RunUntil([] { return Menu()->GetRecordMenu() && Menu()->GetRecordMenu()->RecordView(); }));
    EventRecordController* record = Menu()->GetRecordMenu();
    ASSERT_TRUE(RunUntil([&] { return !record->Records().empty(); }));
    for (const PlayerEventInfo& e : record->Records())
        EXPECT_EQ(EventDataManager::Instance()->GetEventMasterInfo(e.eventID)->eventType, eEventType::Arena);
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntilMenuState<&ArenaMenuController::TopState>());
    ASSERT_TRUE(RunUntil([] { return Menu()->GetRecordMenu() == nullptr && Menu()->GetTop() != nullptr; }));
}

// BP short at the battle start, by the server's answer although the device's check passed, and
// then by the device's own check: each opens the BP recovery. A cancelled one leaves the BP
// confirmation to be answered again; a done one sends the start at once, into the battle.
TEST_F(ArenaScreensTest, ShortBPOpensTheRecoveryAndARecoveredOneStartsTheBattle) {
    TakeStones();
    EnterHome();
    PassNoticesToIdleHub();
    ASSERT_TRUE(OpenDetail());
    ArenaPartyMenuController* party = OpenPartyEditor(true);
    ASSERT_TRUE(party);
    ASSERT_TRUE(Taps().Tap(party->View().dialog.decideButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return party->View().dialog.yesButtonRoot->activeInHierarchy(); }));
    Frames(20);
    ASSERT_GE(Player()->bp, 2);
    s_Server->SetFaults(
        {{"Game/Arena/StartArenaBattle.php",
          {{"fault",
            R"(text={"Error":0,"result":2,"bp":1,"bpRecvSec":600,"arenaBattleState":0,"chainBattleCount":0})"},
           {"once", true}}}});
    ASSERT_TRUE(Taps().Tap(party->View().dialog.yesButton.Get()));
    ASSERT_TRUE(RunUntil([] { return Menu()->GetBPRecover() != nullptr; }));
    EXPECT_EQ(Player()->bp, 1);  // the refusal brought the server's BP
    UICommonMessageWindow* price = WaitWindow(kBPPrice);
    ASSERT_TRUE(price);
    ASSERT_TRUE(message_taps::TapNo(Taps(), price));
    ASSERT_TRUE(RunUntil([] { return Menu()->GetBPRecover() == nullptr && Menu()->IsSubIdle(); }));
    EXPECT_TRUE(party->View().dialog.yesButtonRoot->activeInHierarchy());  // the confirmation stays
    EXPECT_EQ(Record()->arenaBattleState, eArenaBattlePlayerState::Idle);

    // 1 BP against the cost of 2: the device's check opens the recovery before any request.
    Frames(5);
    ASSERT_TRUE(Taps().Tap(party->View().dialog.yesButton.Get()));
    ASSERT_TRUE(RunUntil([] { return Menu()->GetBPRecover() != nullptr; }));
    price = WaitWindow(kBPPrice);
    ASSERT_TRUE(price);
    ASSERT_TRUE(message_taps::TapYes(Taps(), price));
    ASSERT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::ArenaBattle; }));
    EXPECT_EQ(Player()->bp, Player()->maxBP - 2);
    EXPECT_EQ(Record()->arenaBattleState, eArenaBattlePlayerState::Battle);
}

// The leader rule on the editor's decide: only slot 0 counts. With any category allowed only a
// missing leader is refused (the no-leader text); with a fixed one, a missing leader or one of
// another category gets the category text, even when other members are of the event's category.
TEST_F(ArenaScreensTest, TheLeaderRuleRefusesAMissingLeaderOrOneOfAnotherCategory) {
    auto* monsters = MonsterDataManager::Instance();
    auto category = [&](int playerMonsterID) {
        for (const auto& m : Player()->monsterList)
            if (m->playerMonsterID == playerMonsterID)
                return monsters->GetMonsterMasterInfo(m->monsterID)->monsterCategory;
        return eMonsterCategory::Max;
    };
    const auto members = Player()->arenaPartyList.at(0)->playerMonsterIDList;  // a copy
    const eMonsterCategory leader = category(members[0]);
    eMonsterCategory other = eMonsterCategory::Max;
    for (size_t i = 1; i < members.size(); ++i)
        if (members[i] && category(members[i]) != leader) other = category(members[i]);
    ASSERT_NE(other, eMonsterCategory::Max) << "the starting party needs members of two categories";
    auto categoryText = [](eMonsterCategory c) {
        return engine::Format(TextManager::GetText("ArenaBattleConditionWarningDialogMessageFormat"),
                              TextManager::GetText(engine::Format(
                                  TextManager::GetText("CommonMonsterCategoryFormat"), static_cast<int>(c))));
    };
    const std::string noLeader = TextManager::GetText("ArenaPartyNoLeaderErrorDialog");
    struct Case {
        eMonsterCategory eventCategory;
        bool dropLeader;
        std::string refusal;  // empty: decided
    };
    const Case cases[] = {
        {eMonsterCategory::Max, false, ""},   {eMonsterCategory::Max, true, noLeader}, {leader, false, ""},
        {leader, true, categoryText(leader)}, {other, false, categoryText(other)},
    };
    EnterHome();
    PassNoticesToIdleHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.eventCategory) << (c.dropLeader ? " dropped" : ""));
        auto events = std::make_shared<std::vector<std::shared_ptr<ArenaEventMasterInfo>>>();
        for (const auto& e : *ArenaDataManager::Instance()->GetArenaEventMasterInfoList()) {
            auto copy = std::make_shared<ArenaEventMasterInfo>(*e);
            if (copy->arenaEventID == kEvent) copy->leaderMonsterCategory = c.eventCategory;
            events->push_back(copy);
        }
        ArenaDataManager::Instance()->SetArenaEventMasterInfoList(events);
        ASSERT_TRUE(OpenDetail());
        ArenaPartyMenuController* party = OpenPartyEditor(false);
        ASSERT_TRUE(party && party->partyPlate);
        if (c.dropLeader) {
            ASSERT_TRUE(Taps().Tap(party->partyPlate->partyMemberControllerList[0]->View().dropButton.Get()));
            ASSERT_EQ(Menu()->GetWorkingCopy()->arenaPartyList[0]->playerMonsterIDList[0], 0);
        }
        ASSERT_TRUE(Taps().Tap(party->View().dialog.decideButton.Get()));
        if (c.dropLeader) {  // a change: the update confirmation comes first
            Frames(20);
            ASSERT_TRUE(Taps().Tap(party->View().dialog.yesButton.Get()));
        }
        if (c.refusal.empty()) {
            ASSERT_TRUE(RunUntilMenuState<&ArenaMenuController::CurrentEventDetailState>());
        } else {
            ASSERT_TRUE(RunUntil([&] { return party->View().dialog.messageText->text == c.refusal; }));
            EXPECT_EQ(party->View().dialog.titleText->text,
                      ArenaLogic::GetArenaEventMasterInfo(kEvent)->name);
            EXPECT_TRUE(party->View().dialog.attentionBGImage->activeSelf());
            Frames(20);
            // Its button gives the editor back; a cancel with the change asks first.
            ASSERT_TRUE(Taps().Tap(party->View().dialog.decideButton.Get()));
            ASSERT_TRUE(RunUntil([&] {
                return party->View().dialog.messageText->text ==
                       TextManager::GetText("HomeDoravazUzuroDecideDialog");
            }));
            EXPECT_TRUE(Menu()->IsCurrentState(Menu()->State<&ArenaMenuController::ArenaPartyState>()));
            Frames(20);
            BackBtnMgr::Peek()();
            if (c.dropLeader) {
                Frames(20);
                ASSERT_TRUE(Taps().Tap(party->View().dialog.yesButton.Get()));
            }
            ASSERT_TRUE(RunUntilMenuState<&ArenaMenuController::CurrentEventDetailState>());
        }
        EXPECT_EQ(Player()->arenaPartyList[0]->playerMonsterIDList[0], members[0]);  // nothing saved
        ASSERT_TRUE(RunUntil([] { return Menu()->GetDetail() && Menu()->IsSubIdle(); }));
        Frames(20);
        BackBtnMgr::Peek()();  // out of the arena, to open it again with the next rule
        ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    }
}

// A loss from the screens at grade 99 asks about the one grade-down left: no keeps the grade, yes
// sends it; each way the scene goes home to the event's detail.
TEST_F(ArenaScreensTest, ALossAsksForTheGradeDownAndOnlyYesSendsIt) {
    // One won battle first, by the requests alone: grade 99.
    auto send = [&](auto call) {
        bool done = false;
        call([&](const auto&) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
    };
    auto& arena = ArenaTransactionManager::Instance();
    send([&](auto done) { arena.GetPlayerArenaEventInfo(done); });
    send([&](auto done) { arena.StartArenaBattle(kEvent, done); });
    send([&](auto done) { arena.ReportArenaBattleResult({kEvent, true, false}, done); });
    send([&](auto done) { arena.FinishArenaBattle({kEvent, std::make_shared<BattleMissionData>()}, done); });
    ASSERT_EQ(Record()->arenaGrade, 99);

    EnterHome();
    PassNoticesToIdleHub();
    ASSERT_TRUE(OpenDetail());
    const std::string question =
        engine::Format(TextManager::GetText("ArenaBattleGradeDownConfirmDialogMessageFormat"), 1);
    for (const auto& [yes, grade] : {std::pair{false, 99}, std::pair{true, 100}}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        ArenaBattle* battle = StartBattleFromDetail();
        ASSERT_TRUE(battle);
        Frames(3);
        BattleMgr::SetBattleEnd(false);
        UICommonMessageWindow* box = WaitWindow(question);
        ASSERT_TRUE(box);
        EXPECT_FALSE(battle->GetResultView());
        ASSERT_TRUE(yes ? message_taps::TapYes(Taps(), box) : message_taps::TapNo(Taps(), box));
        ASSERT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Home; }));
        ASSERT_TRUE(RunUntilMenuState<&ArenaMenuController::CurrentEventDetailState>());
        ASSERT_TRUE(RunUntil([] { return Menu()->GetDetail() && Menu()->IsSubIdle(); }));
        EXPECT_EQ(Record()->arenaGrade, grade);
        EXPECT_EQ(Record()->arenaBattleState, eArenaBattlePlayerState::Idle);
    }
}

// Fighting on after a win: a chain refused for BP opens the recovery over the still open
// question; cancelled, the question answers again, and a double tap on fight-on sends one chain
// request, charged once. The next battle against the named opponent is won with the chain's
// points; stopping then ends the chain at home.
TEST_F(ArenaScreensTest, FightingOnChainsOneMoreBattleAfterACancelledBPRecovery) {
    TakeStones();
    EnterHome();
    PassNoticesToIdleHub();
    ASSERT_TRUE(OpenDetail());
    ArenaBattle* battle = StartBattleFromDetail();
    ASSERT_TRUE(battle);
    // Each battle of the chain opens with the start banner over the battle.
    ASSERT_TRUE(RunUntil([&] { return battle->GetStartEffect() != nullptr; }));
    engine::Ref<ArenaBattleStartEffectController> firstBanner(battle->GetStartEffect());
    EXPECT_EQ(firstBanner->transform()->parent()->gameObject(), BattleMgr::GetTopCanvasObject());
    ArenaDetailController* question = ChainQuestion(WinBattle(battle));
    ASSERT_TRUE(question);
    const int bp = Player()->bp;
    const int firstPoints = Record()->arenaPoint;
    const auto next = Player()->opponentInfo();
    ASSERT_TRUE(next);
    EXPECT_EQ(question->View().opponentNameText->text, next->name);

    s_Server->SetFaults({{"Game/Arena/StartArenaChainBattle.php",
                          {{"fault", "text={\"Error\":0,\"result\":2,\"bp\":" + std::to_string(bp) +
                                         ",\"bpRecvSec\":600,\"arenaBattleState\":2,\"chainBattleCount\":0}"},
                           {"once", true}}}});
    ASSERT_TRUE(Taps().Tap(question->View().chainBattleOKButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return battle->GetBPRecover() != nullptr; }));
    UICommonMessageWindow* price = WaitWindow(kBPPrice);
    ASSERT_TRUE(price);
    ASSERT_TRUE(message_taps::TapNo(Taps(), price));
    ASSERT_TRUE(RunUntil([&] { return battle->GetBPRecover() == nullptr && battle->GetSubMode() == 1; }));
    ASSERT_EQ(battle->GetResultView()->GetChainQuestion(), question);

    Frames(5);
    ASSERT_TRUE(Taps().Tap(question->View().chainBattleOKButton.Get()));
    Taps().Tap(question->View().chainBattleOKButton.Get());  // while the request is under way
    ASSERT_TRUE(RunUntil(
        [&] { return !battle->GetResultView() && battle->GetMode() == ArenaBattle::eMode::Battle; }));
    EXPECT_EQ(Player()->bp, bp - 2);
    EXPECT_EQ(Record()->chainBattleCount, 1);
    EXPECT_EQ(Player()->opponentInfo()->userID, next->userID);
    ASSERT_TRUE(RunUntil([&] {
        ArenaBattleStartEffectController* banner = battle->GetStartEffect();
        return banner && banner != firstBanner.Get();
    }));
    EXPECT_EQ(battle->GetStartEffect()->transform()->parent()->gameObject(), BattleMgr::GetTopCanvasObject());

    ArenaBattleResultController* result = WinBattle(battle);
    ASSERT_TRUE(result);
    EXPECT_GT(Record()->arenaPoint, firstPoints);
    EXPECT_EQ(result->GetPointDialog()->view().totalPointText->text, std::to_string(Record()->arenaPoint));
    question = ChainQuestion(result);
    ASSERT_TRUE(question);
    ASSERT_TRUE(Taps().Tap(question->View().chainBattleCancelButton.Get()));
    ASSERT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Home; }));
    ASSERT_TRUE(RunUntilMenuState<&ArenaMenuController::CurrentEventDetailState>());
    EXPECT_EQ(Record()->arenaBattleState, eArenaBattlePlayerState::Idle);
}

// The screens drawn at 540 x 960.
class ArenaGoldenTest : public ArenaScreensTest {
protected:
    void SetUp() override {
        drawing = true;
        ArenaScreensTest::SetUp();
    }
    const std::filesystem::path kGoldenDir =
        std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/events/golden";
};

// The party screen's decide answers the first tap made where it shows, drawn and animated as a
// player sees it opening: to the BP question before a battle, back to the detail after an edit.
TEST_F(ArenaGoldenTest, ThePartyScreensDecideAnswersTheFirstTapWhereItShows) {
    EnterHome();
    PassNoticesToIdleHub();
    ASSERT_TRUE(OpenDetail());
    for (bool forBattle : {true, false}) {
        SCOPED_TRACE(forBattle ? "for a battle" : "an edit");
        ArenaDetailController* detail = Menu()->GetDetail();
        ASSERT_TRUE(detail);
        ASSERT_TRUE(
            Taps().Tap(forBattle ? detail->View().battleButton.Get() : detail->View().partyButton.Get()));
        ASSERT_TRUE(RunUntil([] { return Menu()->GetPartyMenu() != nullptr; }));
        engine::Ref<ArenaPartyMenuController> party = Menu()->GetPartyMenu();
        // No settling: the press lands where the button is on the screen's first frame.
        const auto point = UITap::ScreenPoint(party->View().dialog.decideButton->gameObject());
        ASSERT_TRUE(point);
        Taps().TapAt(*point);
        Frames(2);
        if (forBattle) {
            ASSERT_TRUE(party->View().dialog.yesButtonRoot->activeInHierarchy()) << "the tap was ignored";
            ASSERT_TRUE(Taps().Tap(party->View().dialog.noButton.Get()));
            BackBtnMgr::Peek()();  // the back key as its handler runs: out of the unchanged editor
        } else {
            EXPECT_FALSE(Menu()->IsCurrentState(Menu()->State<&ArenaMenuController::ArenaPartyState>()))
                << "the tap was ignored";
        }
        ASSERT_TRUE(
            RunUntil([] { return Menu()->GetDetail() && Menu()->IsSubIdle() && !Menu()->GetPartyMenu(); }));
    }
}

TEST_F(ArenaGoldenTest, TheDetailAndThePartyEditor) {
    EnterHome();
    PassNoticesToIdleHub();
    ArenaDetailController* detail = OpenDetail();
    ASSERT_TRUE(detail);
    // The server draws the opponent; the picture shows a fixed one.
    auto opponent = std::make_shared<ArenaEventOpponentInfo>();
    opponent->arenaEventID = kEvent;
    opponent->userID = 9001;
    opponent->name = "闘技場の番人";
    opponent->arenaGrade = 100;
    RecordList<ArenaEventOpponentMonsterInfo> monsters;
    for (int id : {1, 2}) {
        auto m = std::make_shared<ArenaEventOpponentMonsterInfo>();
        m->monsterID = id;
        m->level = 3;
        m->hp = 60;
        m->ap = 20;
        m->cost = 4;
        monsters.push_back(m);
    }
    detail->SetInfo(ArenaLogic::GetArenaMasterInfo(1), ArenaLogic::GetArenaEventMasterInfo(kEvent), opponent,
                    monsters);
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& slot : detail->partyMemberList)
            if (slot->monsterPanelController && slot->monsterPanelController->PendingLoadID() != -1)
                return false;
        return true;
    }));
    Frames(30);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "arena_detail"));
    ArenaPartyMenuController* party = OpenPartyEditor(false);
    ASSERT_TRUE(party && party->partyPlate);
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& slot : party->partyPlate->partyMemberControllerList)
            if (slot && slot->monsterPanelController && slot->monsterPanelController->PendingLoadID() != -1)
                return false;
        return true;
    }));
    Frames(30);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "arena_party_menu"));
}

// Back out of the arena with the back key: Home's own status bar shows again, with no arena header
// left over it.
TEST_F(ArenaGoldenTest, HomeAfterTheArenaHasNoArenaHeader) {
    EnterHome();
    PassNoticesToIdleHub();
    ASSERT_TRUE(OpenDetail());
    ASSERT_FALSE(engine::FindObjectsOfType<MonsterMenuBGController>().empty());
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] {
        if (Home()->IsIdle()) return true;
        if (++frames % 20 == 0)
            presentation->Input().Queue([] {
                engine::Input::KeyDown(engine::eKeyCode::Escape);
                engine::Input::KeyUp(engine::eKeyCode::Escape);
            });
        return false;
    }));
    Frames(40);
    EXPECT_TRUE(engine::FindObjectsOfType<MonsterMenuBGController>().empty()) << "the arena's header stayed";
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "home_after_arena"));
}

TEST_F(ArenaGoldenTest, TheTopWithTheNextEvent) {
    OnlyTheComingSeason();
    EnterHome();
    PassNoticesToIdleHub();
    ASSERT_TRUE(Taps().Tap(Home()->topController->view().arenaButton.Get()));
    ASSERT_TRUE(RunUntil([] { return Menu() && Menu()->GetTop(); }));
    Frames(30);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "arena_top"));
}

TEST_F(ArenaGoldenTest, TheResultsPoints) {
    EnterHome();
    PassNoticesToIdleHub();
    ASSERT_TRUE(OpenDetail());
    // The server draws the opponent; the battle behind the points fights a fixed one.
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    auto opponent = std::make_shared<ArenaEventOpponentInfo>(*player->opponentInfo());
    opponent->name = "闘技場の番人";
    opponent->playerMonsterIDList = {1, 2, 0, 0, 0};
    player->opponentInfo(opponent);
    player->opponentMonsterList.clear();
    for (int id : {1, 2}) {
        auto m = std::make_shared<ArenaEventOpponentMonsterInfo>();
        m->arenaEventID = kEvent;
        m->userID = opponent->userID;
        m->playerMonsterID = id;
        m->monsterID = id;
        m->level = 3;
        m->hp = 60;
        m->ap = 20;
        m->atk = m->def = m->spd = m->wis = m->gut = 10;
        m->cost = 4;
        player->opponentMonsterList.push_back(m);
    }
    engine::Random::InitState(7);
    ArenaBattle* battle = StartBattleFromDetail();
    ASSERT_TRUE(battle);
    ArenaBattleResultController* result = WinBattle(battle);
    ASSERT_TRUE(result);
    Frames(300);  // the battle camera's move comes to rest
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "arena_result"));
}

}  // namespace
