// The arena battle driver against the devserver's demo season: the units and rates it sets up,
// and the requests and dialogs that follow a battle's end.
#include <gtest/gtest.h>

#include <optional>

#include "app/CommonServices.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleScene.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/ObjectQueries.h"
#include "events/ArenaBattle.h"
#include "events/ArenaBattleResultController.h"
#include "events/ArenaBattleSceneController.h"
#include "events/ArenaLogic.h"
#include "events/ArenaTransactionManager.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "net/master/GetMastArenaInfoResponse.h"
#include "net/master/GetMastBattleInfoResponse.h"
#include "net/master/GetMastEventInfoResponse.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "support/DevData.h"
#include "support/LogCapture.h"
#include "support/MessageTaps.h"
#include "support/NetTest.h"
#include "ui/UISetupObject.h"

namespace {

constexpr int kEvent = 101;  // the demo season; monster 1 has a damage bonus of 0.25 in it

// Drives the battle host without its scene. SetUp leaves a logged-in player with two monsters, one
// party and a fetched arena record. A test then calls Start, Host and EndBattle in that order and
// waits for IsEnd or for a dialog.
class ArenaBattleHostTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ASSERT_TRUE(Login());
        *BattleMgr::GetBattleMgrInfo() = BattleMgrInfo();
        {
            // Lives only to the end of this block, so just the loading of the master tables is
            // captured.
            LogCapture quiet;
            ASSERT_TRUE(SetMastMonsterInfo(ReadDevData("master/Monster.json")));
            ASSERT_TRUE(SetMastBattleInfo(ReadDevData("master/Battle.json")));
            ASSERT_TRUE(SetMastItemInfo(ReadDevData("master/Item.json")));
            ASSERT_TRUE(SetMastArenaInfo(ReadDevData("master/Arena.json")));
            ASSERT_TRUE(SetMastEventInfo(ReadDevData("master/Event.json")));
        }
        InstallCommonServices();
        RegisterUIComponents();
        engine::Template::Instantiate("Templates/UI/UIFactory");

        m_Player = std::make_shared<PlayerInfo>();
        m_Player->userID = 1;
        auto* monsters = MonsterDataManager::Instance();
        for (int id : {1, 2}) {
            auto master = monsters->GetMonsterMasterInfo(id);
            ASSERT_TRUE(master);
            auto rarity = monsters->GetMonsterRarityMasterInfo(master->rarity, master->subRarity);
            ASSERT_TRUE(rarity);
            auto m = PlayerLogic::CreatePlayerMonsterInfo(1, id, 20, *master, *rarity);
            ASSERT_TRUE(m);
            // Both ids are set to the same number, so the party list below can name the monsters
            // as 1 and 2.
            m->monsterID = id;
            m->playerMonsterID = id;
            // Full HP matters later: the write-back test compares hp with maxHP to show that the
            // player's own monster was left alone.
            m->hp = m->maxHP;
            m->ap = m->maxAP;
            m_Player->monsterList.push_back(m);
        }
        auto party = std::make_shared<PlayerArenaPartyInfo>();
        // 0 marks an empty slot. The gap at slot 1 is deliberate: it makes a slot's index differ
        // from the packed unit's index, with monster 2 in slot 2 but in unit 1.
        party->playerMonsterIDList = {1, 0, 2, 0, 0};
        m_Player->arenaPartyList.push_back(party);
        // Has to come before Fetch. The tests read results through m_Player, so the transactions
        // must update this same object.
        PlayerDataManager::Instance()->SetPlayerInfo(m_Player);
        Fetch();
    }

    // Makes a callback-style transaction look synchronous: the callback stores a copy of the
    // response and frames run until it is there. If none arrives, the expectation fails without
    // stopping the test and a default-constructed response is returned.
    template <class TResponse, class TCall>
    TResponse Call(TCall&& call) {
        std::optional<TResponse> reply;
        call([&](const TResponse& r) { reply = r; });
        EXPECT_TRUE(RunUntil([&] { return reply.has_value(); }));
        return reply.value_or(TResponse{});
    }
    void Fetch() {
        Call<GetPlayerArenaEventInfoTransaction::Response>(
            [](auto done) { ArenaTransactionManager::Instance().GetPlayerArenaEventInfo(done); });
    }
    StartArenaBattleTransaction::Response Start() {
        return Call<StartArenaBattleTransaction::Response>(
            [](auto done) { ArenaTransactionManager::Instance().StartArenaBattle(kEvent, done); });
    }
    // Sets up the stage first, then the component that fights on it. No scene controller is
    // involved. Start has to succeed beforehand, because the server's record must be in a battle
    // for the later report to count.
    ArenaBattle* Host() {
        BattleScene::BuildStage();
        auto* host = engine::GameObject::Create("ArenaBattle")->AddComponent<ArenaBattle>();
        host->StartBattle(ArenaLogic::GetArenaEventMasterInfo(kEvent));
        return host;
    }
    // Once the battle has started: its manager clears the end on its first frames.
    void EndBattle(bool win) {
        Frames(3);
        BattleMgr::SetBattleEnd(win);
    }
    // Looks the record up again on each call, so a check after a request reads the current state
    // and not a pointer kept from before it.
    std::shared_ptr<PlayerArenaEventInfo> Record() {
        return PlayerLogic::GetPlayerArenaEventInfo(*m_Player, kEvent);
    }

    std::shared_ptr<PlayerInfo> m_Player;
};

TEST_F(ArenaBattleHostTest, BuildsThePackedPartyTheOpponentAndTheEventsRates) {
    ASSERT_EQ(Start().result, StartArenaBattleTransaction::Response::eResult::Success);
    ArenaBattle* host = Host();
    // The event's bonus is added to a base of 1: 1 + 0.25 = 1.25. StartBattle has already handed
    // the same rate to BattleMgr, which the next line checks.
    EXPECT_FLOAT_EQ(host->CalcEnemyDamageRate(kEvent), 1.25f);
    EXPECT_FLOAT_EQ(BattleMgr::GetEnemyDamageRate(), 1.25f);
    // An event id without a bonus leaves the damage unchanged.
    EXPECT_FLOAT_EQ(host->CalcEnemyDamageRate(999), 1.0f);
    EXPECT_EQ(BattleMgr::GetMapID(), 9);
    EXPECT_EQ(BattleMgr::GetMapOptionID(), 1);  // the wolf arena
    EXPECT_FALSE(BattleMgr::GetItemEnabled());
    EXPECT_TRUE(BattleMgr::GetContinueEnabled());
    BattleMain* main = BattleMgr::GetBattleMain();
    ASSERT_TRUE(main);
    EXPECT_FLOAT_EQ(main->Rules().memberNumDamageOnusParamA, 0.3f);
    EXPECT_FLOAT_EQ(main->Rules().memberNumDamageOnusParamB, 0.4f);
    const auto& units = main->Rules().m_MonsterInfoBuf;
    // The party {1, 0, 2, 0, 0} is packed without its gaps: monster 1 becomes unit 0, monster 2
    // becomes unit 1, and unit 2 stays null.
    ASSERT_TRUE(units[0] && units[1]);
    EXPECT_FALSE(units[2]);
    EXPECT_EQ(units[1]->m_BaseStatus.m_HPMax, m_Player->monsterList[1]->maxHP);
    size_t enemies = 0;
    // The opponent's units take indices 5 to 9, after the five places of the player's side.
    for (int i = 5; i < 10; ++i) enemies += units[i] ? 1 : 0;
    EXPECT_EQ(enemies, m_Player->opponentMonsterList.size());

    // HP, AP and skill-boost points go back into slots 0 and 2 of the copy, not into the monsters.
    units[1]->m_CurrentStatus.m_HP = 7;
    units[1]->m_SkillBoostPoint = 40;
    host->Result_UpdatePlayerInfo();
    ASSERT_TRUE(host->GetPartyCopy()[2]);
    EXPECT_EQ(host->GetPartyCopy()[2]->hp, 7);
    EXPECT_EQ(host->GetPartyCopy()[2]->skillBoostPoint, 40);
    // Still empty, so the values of unit 1 went to its original slot 2 and not to the slot with
    // the unit's own index.
    EXPECT_FALSE(host->GetPartyCopy()[1]);
    EXPECT_EQ(m_Player->monsterList[1]->hp, m_Player->monsterList[1]->maxHP);
}

TEST_F(ArenaBattleHostTest, AWinIsReportedAndWithoutAResultViewTheChainStops) {
    Start();
    ArenaBattle* host = Host();
    EndBattle(true);
    ASSERT_TRUE(RunUntil([&] { return host->IsEnd(); }));
    ASSERT_TRUE(Record());
    EXPECT_EQ(Record()->arenaPoint, 100);
    // Grades count downwards as the player climbs: a new record stands at 100 and one win brings
    // it to 99.
    EXPECT_EQ(Record()->arenaGrade, 99);
    EXPECT_EQ(Record()->arenaBattleState, eArenaBattlePlayerState::Idle);  // the finish was sent
}

// The chain's end refused by the server: the player is told before the battle ends.
TEST_F(ArenaBattleHostTest, ARefusedFinishOfTheChainIsToldAndTheBattleEnds) {
    Start();
    ArenaBattle* host = Host();
    // Only the finish fails; the report before it still goes through. The fault is set before
    // EndBattle because the requests follow the battle's end.
    s_Server->SetFaults({{"Game/Arena/FinishArenaBattle.php", "error=10001"}});
    EndBattle(true);
    ASSERT_TRUE(RunUntil([&] { return MessageWindow() && MessageWindow()->IsOpen(); }));
    EXPECT_EQ(MessageWindow()->Windows().back().text, TextManager::GetText(AllText::CommonError_Network));
    EXPECT_FALSE(host->IsEnd()) << "the battle waits for the OK";
    s_Server->ClearFaults();
    ASSERT_TRUE(message_taps::TapOK(Taps()));
    ASSERT_TRUE(RunUntil([&] { return host->IsEnd(); }));
}

// Here the first request after the battle fails, so the chain must stop before the finish, unlike
// a refused finish, which comes after the points are granted.
TEST_F(ArenaBattleHostTest, AReportRefusedWithAFeatureCodeGrantsNothingAndEnds) {
    Start();
    ArenaBattle* host = Host();
    s_Server->SetFaults({{"Game/Arena/ReportArenaBattleResult.php", "error=10002"}});
    EndBattle(true);
    ASSERT_TRUE(RunUntil([&] { return MessageWindow() && MessageWindow()->IsOpen(); }));
    EXPECT_EQ(host->GetSubMode(), 0);
    ASSERT_TRUE(message_taps::TapOK(Taps()));
    ASSERT_TRUE(RunUntil([&] { return host->IsEnd(); }));
    EXPECT_EQ(Record()->arenaPoint, 0);
    EXPECT_EQ(Record()->arenaBattleState, eArenaBattlePlayerState::Battle);  // nothing else was sent
}

TEST_F(ArenaBattleHostTest, ALossOffersTheGradeDownThatIsLeftAndYesSendsIt) {
    // One won battle first: grade 99, one grade-down step left.
    Start();
    // Wins a battle by requests alone, with no host. The finish is needed too, as it closes this
    // battle before the second Start.
    Call<ReportArenaBattleTransaction::Response>([](auto done) {
        ArenaTransactionManager::Instance().ReportArenaBattleResult({kEvent, true, false}, done);
    });
    Call<FinishArenaBattleTransaction::Response>([](auto done) {
        ArenaTransactionManager::Instance().FinishArenaBattle({kEvent, std::make_shared<BattleMissionData>()},
                                                              done);
    });
    ASSERT_EQ(Record()->arenaGrade, 99);
    Start();
    ArenaBattle* host = Host();
    EndBattle(false);
    ASSERT_TRUE(RunUntil([&] { return MessageWindow() && MessageWindow()->IsOpen(); }));
    ASSERT_TRUE(message_taps::TapYes(Taps()));
    ASSERT_TRUE(RunUntil([&] { return host->IsEnd(); }));
    // Accepting the step moves the grade from 99 back to 100.
    EXPECT_EQ(Record()->arenaGrade, 100);
}

// A new player is already at grade 100, so no step down is left to offer. The finish is still
// sent, which the Idle state shows.
TEST_F(ArenaBattleHostTest, ALossAtTheLastGradeEndsWithoutADialog) {
    Start();
    ArenaBattle* host = Host();
    EndBattle(false);
    ASSERT_TRUE(RunUntil([&] { return host->IsEnd(); }));
    EXPECT_FALSE(MessageWindow() && MessageWindow()->IsOpen());
    EXPECT_EQ(Record()->arenaGrade, 100);
    EXPECT_EQ(Record()->arenaBattleState, eArenaBattlePlayerState::Idle);
}

// The scene as the arena menu enters it: the event id as scene parameter; home comes back with 2.
class ArenaBattleSceneTest : public ArenaBattleHostTest {
protected:
    // Home is replaced by a scene with a single empty object, so the change of scene can complete
    // without the real home screen and its data.
    void RegisterTestScenes() override {
        NetTest::RegisterTestScenes();
        app->Scenes().Register("Home", [](engine::Scene&) { engine::GameObject::Create("HomeStandIn"); });
    }
};

TEST_F(ArenaBattleSceneTest, TheSceneFightsTheEventOfItsParameterAndGoesHomeToTheDetail) {
    ASSERT_EQ(Start().result, StartArenaBattleTransaction::Response::eResult::Success);
    // Set before the scene changes, because the arena scene takes its event id from this
    // parameter.
    GlobalMgr::SetSceneParam(kEvent);
    GlobalMgr::ChangeScene(GlobalMgr::eSceneID::ArenaBattle, false);
    ArenaBattle* battle = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        // Searched for again on each pass, since the controller, its battle and the battle's mode
        // appear one after another while the scene loads.
        auto* scene = engine::FindObjectOfType<ArenaBattleSceneController>();
        battle = scene ? scene->GetArenaBattle() : nullptr;
        return battle && battle->HasMode();
    }));
    EXPECT_EQ(BattleMgr::GetMapOptionID(), 1);
    EndBattle(true);
    // The won battle's result view asks whether to fight on; stopping sends the finish.
    ASSERT_TRUE(RunUntil([&] { return battle->GetResultView() != nullptr; }));
    // Sub mode 1 is the wait for the player's answer; in the host-only tests there is no result
    // view to ask.
    EXPECT_EQ(battle->GetSubMode(), 1);
    battle->OnConfirmChainBattle(false);
    battle->OnConfirmChainBattle(false);  // a second answer sends nothing more
    ASSERT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Home; }));
    // The parameter tells home to open the arena detail rather than its usual top.
    EXPECT_EQ(GlobalMgr::GetSceneParam(), ArenaBattleSceneController::kHomeArenaDetailParam);
    EXPECT_EQ(Record()->arenaPoint, 100);
    EXPECT_EQ(Record()->arenaBattleState, eArenaBattlePlayerState::Idle);
}

}  // namespace
