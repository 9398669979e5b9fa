// The arena screens against the devserver's demo season: from the home's arena button through the
// detail, the party editor and the battle start, into the arena battle scene, its result and the
// way home to the event's detail.
#include <gtest/gtest.h>

#include "battle/scene/BattleMgr.h"
#include "data/PlayerLogic.h"
#include "engine/core/ObjectQueries.h"
#include "engine/text/Format.h"
#include "events/ArenaBattle.h"
#include "events/ArenaBattleResultController.h"
#include "events/ArenaBattleResultDialogs.h"
#include "events/ArenaBattleSceneController.h"
#include "events/ArenaDataManager.h"
#include "events/ArenaDetailController.h"
#include "events/ArenaLogic.h"
#include "events/ArenaMenuController.h"
#include "events/ArenaPartyMenuController.h"
#include "events/ArenaRankingMenuController.h"
#include "events/ArenaRankingTopController.h"
#include "events/ArenaTopController.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeDataManager.h"
#include "home/HomeTestSupport.h"
#include "monster/MonsterThumbnailController.h"
#include "net/master/GetMastArenaInfoResponse.h"
#include "net/master/GetMastBattleInfoResponse.h"
#include "net/master/GetMastEventInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "social/EventDataManager.h"
#include "social/EventRecordController.h"
#include "support/GoldenFrame.h"
#include "support/LogCapture.h"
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
    EXPECT_FALSE(top.buttonInfoList[3].button->gameObject()->activeInHierarchy());  // no record screen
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

TEST_F(ArenaGoldenTest, TheTopWithTheNextEvent) {
    OnlyTheComingSeason();
    EnterHome();
    PassNoticesToIdleHub();
    ASSERT_TRUE(Taps().Tap(Home()->topController->view().arenaButton.Get()));
    ASSERT_TRUE(RunUntil([] { return Menu() && Menu()->GetTop(); }));
    Frames(30);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "arena_top"));
}

}  // namespace
