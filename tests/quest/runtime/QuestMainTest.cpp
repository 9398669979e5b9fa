#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backup/LocalBackup.h"
#include "battle/engine/BattleRules.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "data/CommonTransactionManager.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterMoveMasterInfo.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerLogic.h"
#include "data/VCMng.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "net/AssetBundleMgr.h"
#include "net/FileCacheMgr.h"
#include "net/FileVerMgr.h"
#include "net/TextureLoadMgr.h"
#include "net/master/GetMastAreaInfoResponse.h"
#include "net/master/GetMastBattleInfoResponse.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastPayServiceInfoResponse.h"
#include "net/master/GetMastPlayerInfoResponse.h"
#include "quest/runtime/QuestCamera.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestFader.h"
#include "quest/runtime/QuestMain.h"
#include "quest/runtime/QuestObjectAI.h"
#include "quest/runtime/QuestObjectEntity.h"
#include "quest/runtime/QuestObjectEvent.h"
#include "quest/runtime/QuestObjectGenerator.h"
#include "quest/runtime/QuestObjectMover.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "quest/screens/QuestRadarEffect.h"
#include "quest/screens/QuestUIMainMenu.h"
#include "quest/screens/QuestUIMainMenu_StateMenu.h"
#include "support/GoldenFrame.h"
#include "support/QuestTalks.h"
#include "ui/BackBtnMgr.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/models/ModelNetTest.h"

namespace {

// The demo's first quest of the first area; its map has encounter, motif and ward layers.
constexpr int kQuest = 1001;

const std::filesystem::path kGoldenDir =
    std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/quest/runtime/golden";

using Steps = std::vector<QuestVector2Int>;

// A logged-in player who started the demo quest on the devserver, entering the Quest scene.
class QuestMainTest : public ModelNetTest {
protected:
    QuestMainTest() {
        width = 540;
        height = 960;
    }
    void SetUp() override {
        ModelNetTest::SetUp();
        {
            LogCapture quiet;
            using Set = bool (*)(std::string_view);
            for (auto [name, set] : {std::pair<const char*, Set>{"Area", SetMastAreaInfo},
                                     {"Battle", SetMastBattleInfo},
                                     {"Item", SetMastItemInfo},
                                     {"Player", SetMastPlayerInfo}})
                ASSERT_TRUE(set(ReadDevData(std::string("master/") + name + ".json"))) << name;
        }
        LocalBackup::Init();
        GlobalMgr::SetSkipModeFlag(false);
        ASSERT_TRUE(Login());
        bool got = false;
        CommonTransactionManager::Instance().GetPlayerInfo([&](const GetPlayerInfoResponse&) { got = true; });
        ASSERT_TRUE(RunUntil([&] { return got; }));
        ASSERT_TRUE(Player());
    }
    engine::Presentation* TapPresentation() override { return presentation.get(); }

    static std::shared_ptr<PlayerInfo> Player() { return PlayerDataManager::Instance()->GetPlayerInfo(); }

    ::testing::AssertionResult StartQuest(int questID = kQuest) {
        std::optional<StartQuestResponse> reply;
        QuestTransactionManager::Instance().StartQuest(1, 1, questID, eQuestDifficulty::Normal, 0, nullptr,
                                                       [&](const StartQuestResponse& r) { reply = r; });
        if (!RunUntil([&] { return reply.has_value(); })) return ::testing::AssertionFailure() << "no reply";
        if (reply->Error != eNetworkError::Success || reply->result != StartQuestResponse::eResult::Success)
            return ::testing::AssertionFailure() << "the start was refused";
        return ::testing::AssertionSuccess();
    }

    // Loads the Quest scene; `seen` collects every state the controller passes through at a frame's end.
    QuestMain* Enter() {
        app->Scenes().LoadScene(GlobalMgr::GetSceneName(GlobalMgr::eSceneID::Quest));
        Frames(1);
        main = engine::FindObjectOfType<QuestMain>();
        return main;
    }
    // A budget for the sanitizer build too, which runs several times slower.
    bool RunTo(std::string_view state, double seconds = 120.0) {
        return RunUntil(
            [&] {
                if (!main) return false;
                AnswerQuestTalks(main);
                const std::string name(main->StateName());
                if (name.empty()) return false;
                if (seen.empty() || seen.back() != name) seen.push_back(name);
                if (name == "Load" || name == "LoadTex" || name == "Init" || name == "Entry") {
                    snapshotBeforeFirstTurn =
                        snapshotBeforeFirstTurn || LocalBackup::QuestFile.GetResumeFlg();
                    const auto* fx = main->cameraBottom->gameObject()->GetComponent<QuestRadarEffect>();
                    if (fx && fx->IsActiveAndEnabled() && fx->IsShading() && main->MainInfo().questFader &&
                        main->MainInfo().questFader->GetAlpha() >= 1.0f)
                        radarShadedUnderTheFader = true;
                }
                return name == state;
            },
            seconds);
    }
    ::testing::AssertionResult EnterToFirstTurn() {
        if (!Enter()) return ::testing::AssertionFailure() << "no controller";
        if (!RunTo("CalcPlayer"))
            return ::testing::AssertionFailure()
                   << "stuck in " << main->StateName() << " " << main->LoadError();
        return ::testing::AssertionSuccess();
    }

    QuestObjectEntity* PlayerObject() const { return main->MainInfo().questObj->Player(); }
    QuestVector2Int PlayerCell() const { return PlayerObject()->Mover().Position(); }
    TiledMapData::Layer& MapLayer(std::string_view name) {
        for (TiledMapData::Layer& layer : main->MainInfo().mapData->GetLayers())
            if (layer.name == name) return layer;
        ADD_FAILURE() << "no layer " << name;
        static TiledMapData::Layer none;
        return none;
    }
    static void SetCell(TiledMapData::Layer& layer, QuestVector2Int c, std::uint32_t v) {
        layer.dataBin[static_cast<std::size_t>(c.x + c.y * layer.width)] = v;
    }

    // A drag through the cells through the real input step: pressed on the first, lifted on the last.
    void Drag(const Steps& cells) {
        DragQuestCells(*main, Taps().Input(), cells, [this] { app->Step(); });
    }
    // A route of one step to a walkable neighbour of the player; its target.
    std::optional<QuestVector2Int> WalkOneStep() {
        return WalkQuestPlayerOneStep(*main, Taps().Input(), [this] { app->Step(); });
    }

    QuestMain* main = nullptr;
    std::vector<std::string> seen;
    bool snapshotBeforeFirstTurn = false;
    bool radarShadedUnderTheFader = false;
};

}  // namespace

TEST_F(QuestMainTest, FreshStartSetsTheSceneUpAndSnapshotsTheFirstFreeTurn) {
    ASSERT_TRUE(StartQuest());
    // A record with worn-down monsters: a fresh start heals them.
    for (const auto& m : Player()->GetPartyMonsterInfoList(-1))
        if (m) {
            m->hp = 1;
            m->ap = 0;
            m->skillBoostPoint = 3;
        }
    ASSERT_TRUE(EnterToFirstTurn());
    // The opening talk is the intro trigger of turn 1; the first free turn is turn 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"Load", "LoadTex", "Entry", "ExecEvent", "SearchStart",
                                              "CalcPlayer"}))
        << "Init, TriggerEvent and Prepare pass within a frame";
    EXPECT_FALSE(snapshotBeforeFirstTurn);
    // Under the black fader the radar's shader would only cost the load its time.
    EXPECT_FALSE(radarShadedUnderTheFader);

    QuestMainInfo& info = main->MainInfo();
    ASSERT_TRUE(info.mapData && info.eventScript && info.eventSpeech && info.questMap && info.questObj &&
                info.questMenu && info.questFader && info.questCam);
    EXPECT_EQ(info.dispRadar, 1);
    EXPECT_EQ(main->Turn(), 2);
    const SQuestMainBk bk = LocalBackup::QuestFile.QuestMainBk();
    EXPECT_TRUE(LocalBackup::QuestFile.GetResumeFlg());
    EXPECT_EQ(LocalBackup::QuestFile.GetQuestID(), kQuest);
    EXPECT_EQ(bk.turn, 2);
    EXPECT_EQ(bk.movcount, main->EncounterMoveCount());
    EXPECT_EQ(bk.battleidx, 0);
    // Master count 9 drawn at 70 % to 129 %.
    EXPECT_GE(main->EncounterMoveCount(), 6);
    EXPECT_LE(main->EncounterMoveCount(), 12);

    for (const auto& m : Player()->GetPartyMonsterInfoList(-1))
        if (m) {
            EXPECT_EQ(m->hp, m->maxHP);
            EXPECT_EQ(m->ap, m->maxAP);
            EXPECT_EQ(m->skillBoostPoint, 0);
        }
    // The hidden event objects wait off the map, outside the list of objects that count for a turn.
    for (auto [entity, key] :
         {std::pair{main->Encounter(), "__encounter"}, {main->MoveDamage(), "__move_damage"}}) {
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->Event().Key(), key);
        EXPECT_EQ(entity->Mover().Position(), (QuestVector2Int{-1, -1}));
        const auto& all = info.questObj->All();
        EXPECT_EQ(std::count(all.begin(), all.end(), entity), 0);
    }
    // The area above the map is the top camera's.
    EXPECT_FLOAT_EQ(main->cameraTop->rect.y, main->cameraBottom->rect.height);
    EXPECT_FLOAT_EQ(main->cameraTop->rect.height, 1.0f - main->cameraBottom->rect.y);
    EXPECT_FLOAT_EQ(info.questFader->GetAlpha(), 0.0f);
    EXPECT_TRUE(info.questMenu->IsButtonVisible());
    EXPECT_EQ(info.questMenu->EncounterWarningLevel(),
              QuestUIMainMenu::EncounterWarningLevel(main->EncounterMoveCount()));
}

// The map with the party at the quest's first turn, the HUD over it.
TEST_F(QuestMainTest, GoldenMapWithTheParty) {
    ASSERT_TRUE(StartQuest());
    ASSERT_TRUE(EnterToFirstTurn());
    Frames(10);  // the camera settles
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "QuestMapWithParty"));
}

// A symbol met on the map opens its battle over the quest: the command view of the first turn.
TEST_F(QuestMainTest, GoldenBattleStartedFromTheMap) {
    ASSERT_TRUE(StartQuest());
    ASSERT_TRUE(EnterToFirstTurn());
    QuestObjectEntity* symbol = nullptr;
    for (QuestObjectEntity* e : main->MainInfo().questObj->Other()) {
        e->AI().Init(nullptr);
        if (!symbol && e->Event().Key().rfind("Battle", 0) == 0) symbol = e;
    }
    ASSERT_TRUE(symbol) << "the demo quest has a battle symbol";
    const auto target = WalkOneStep();
    ASSERT_TRUE(target);
    symbol->Mover().SetPosition(target->x, target->y);
    ASSERT_TRUE(RunUntil([] {
        BattleMain* battle = BattleMgr::GetBattleMain();
        return battle && battle->IsDirectorRunning() &&
               battle->GetActMode() == BattleMain::eMode::CommandConfirm;
    }));
    EXPECT_EQ(main->StateName(), "ExecEvent");
    EXPECT_EQ(main->EventExec()->GetMode(), QuestEventExecutor::Mode::Battle);
    Frames(10);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "QuestBattleFromMap"));
}

// A party wiped out in a battle on the map is offered the continue over the battle; declined,
// the battle is lost and the quest ends as failed: the finish request, then Home.
TEST_F(QuestMainTest, AWipedOutPartyThatDeclinesTheContinueFailsTheQuestToHome) {
    {
        LogCapture quiet;
        ASSERT_TRUE(SetMastPayServiceInfo(ReadDevData("master/PayService.json")));
    }
    // The stone service the title makes for the whole run.
    engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
    ASSERT_TRUE(StartQuest());
    ASSERT_TRUE(EnterToFirstTurn());
    QuestObjectEntity* symbol = nullptr;
    for (QuestObjectEntity* e : main->MainInfo().questObj->Other()) {
        e->AI().Init(nullptr);
        if (!symbol && e->Event().Key().rfind("Battle", 0) == 0) symbol = e;
    }
    ASSERT_TRUE(symbol);
    const auto target = WalkOneStep();
    ASSERT_TRUE(target);
    symbol->Mover().SetPosition(target->x, target->y);
    auto inMode = [](BattleMain::eMode mode) {
        BattleMain* battle = BattleMgr::GetBattleMain();
        return battle && battle->IsDirectorRunning() && battle->GetActMode() == mode;
    };
    ASSERT_TRUE(RunUntil([&] { return inMode(BattleMain::eMode::CommandConfirm); }));
    BattleMain* battle = BattleMgr::GetBattleMain();
    for (int i = 0; i < BattleRules::kSideNum; ++i)
        for (BattleMonsterInfoList* table :
             {&battle->Rules().m_MonsterInfoBuf, &battle->Rules().m_CalcMonsterInfoBuf})
            if (BattleMonsterInfo* u = (*table)[i]) u->AddHP(-u->m_CurrentStatus.m_HP);
    BattleUICommandSelect::Instantiate()->OnButton(eBattleButton::Go);
    ASSERT_TRUE(RunUntil([&] { return MessageWindow() && MessageWindow()->IsOpen(); }, 60.0))
        << "no continue offered; the quest is in " << main->StateName();
    EXPECT_TRUE(inMode(BattleMain::eMode::Result));
    ASSERT_TRUE(TapNo());
    ASSERT_TRUE(RunTo("End", 60.0)) << "stuck in " << main->StateName();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Retire"), seen.end());
    EXPECT_FALSE(QuestTemporaryPlayerInfo::GetFinishQuestRequest().isClear);
    EXPECT_FALSE(LocalBackup::QuestFile.GetResumeFlg());
    ASSERT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Home; }));
}

TEST_F(QuestMainTest, WalkingAStepTakesAQuarterSecondOrOneFrameInSkipMode) {
    ASSERT_TRUE(StartQuest());
    ASSERT_TRUE(EnterToFirstTurn());
    // The others stand still, so the turn is the player's one step.
    for (QuestObjectEntity* e : main->MainInfo().questObj->Other()) e->AI().Init(nullptr);
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skip" : "walk");
        GlobalMgr::SetSkipModeFlag(skip);
        const int turn = main->Turn();
        const auto target = WalkOneStep();
        ASSERT_TRUE(target);
        int animationFrames = 0;
        bool left = false;
        ASSERT_TRUE(RunUntil([&] {
            animationFrames += main->StateName() == "MoveAnimation";
            left = left || main->StateName() != "CalcPlayer";
            return left && main->StateName() == "CalcPlayer";
        }));
        // At 1/30 s a frame a quarter second ends in the step's eighth frame, so seven frames end
        // inside it; skipping, the step ends in the frame it began.
        EXPECT_EQ(animationFrames, skip ? 0 : 7);
        EXPECT_EQ(PlayerCell(), *target);
        EXPECT_EQ(main->IsMoveSkip(), skip);
        // No trigger: the next turn is the next number, and it is the snapshot's.
        EXPECT_EQ(main->Turn(), turn + 1);
        EXPECT_EQ(LocalBackup::QuestFile.QuestMainBk().turn, turn + 1);
    }
}

TEST_F(QuestMainTest, TheQuestMenuHoldsThePlayerAndGivingUpRetiresToHome) {
    ASSERT_TRUE(StartQuest());
    ASSERT_TRUE(EnterToFirstTurn());
    QuestUIMainMenu* menu = main->MainInfo().questMenu;
    // The back key opens the menu: the controller's handler is on top while the turn waits.
    ASSERT_TRUE(BackBtnMgr::Peek());
    BackBtnMgr::Peek()();
    ASSERT_TRUE(menu->IsOpenQuestMenu());
    Frames(UITap::kSettleFrames);
    const QuestVector2Int at = PlayerCell();
    Drag({at, at + QuestVector2Int{1, 0}});
    Drag({at, at + QuestVector2Int{-1, 0}});
    EXPECT_EQ(main->StateName(), "CalcPlayer");
    EXPECT_TRUE(PlayerObject()->Mover().Route().empty());

    QuestUIMainMenu_StateMenu* quest = menu->QuestMenu();
    ASSERT_TRUE(TapBound(quest->QuestMenuWindow(), "1"));    // give up
    ASSERT_TRUE(TapBound(quest->GiveUpWindow(), "cancel"));  // not yet: back to the menu
    EXPECT_TRUE(menu->IsOpenQuestMenu());
    EXPECT_FALSE(menu->IsRequestRetire());
    ASSERT_TRUE(TapBound(quest->QuestMenuWindow(), "1"));
    ASSERT_TRUE(TapBound(quest->GiveUpWindow(), "ok"));
    ASSERT_TRUE(TapBound(quest->QuestEndWindow(), "ok"));
    EXPECT_TRUE(menu->IsRequestRetire());
    EXPECT_FALSE(LocalBackup::QuestFile.GetResumeFlg());
    ASSERT_TRUE(RunTo("End"));
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Retire"), seen.end());
    EXPECT_FALSE(QuestTemporaryPlayerInfo::GetFinishQuestRequest().isClear);
    EXPECT_EQ(main->NextSceneID(), GlobalMgr::eSceneID::Home);
    ASSERT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Home; }));
}

// The server's quest feature refuses the give-up: the player reads why before Home, and the
// cleared snapshot stays cleared so the next start asks the server.
TEST_F(QuestMainTest, AGiveUpRefusedByTheQuestFeatureIsToldBeforeHome) {
    ASSERT_TRUE(StartQuest());
    ASSERT_TRUE(EnterToFirstTurn());
    s_Server->SetFaults({{"Game/Quest/FinishQuest.php", "error=10005"}});
    ASSERT_TRUE(BackBtnMgr::Peek());
    BackBtnMgr::Peek()();
    Frames(UITap::kSettleFrames);
    QuestUIMainMenu_StateMenu* quest = main->MainInfo().questMenu->QuestMenu();
    ASSERT_TRUE(TapBound(quest->QuestMenuWindow(), "1"));
    ASSERT_TRUE(TapBound(quest->GiveUpWindow(), "ok"));
    ASSERT_TRUE(TapBound(quest->QuestEndWindow(), "ok"));
    ASSERT_TRUE(RunUntil([&] {
        return MessageWindow() && MessageWindow()->IsOpen() &&
               MessageWindow()->Windows().back().text == TextManager::GetText("CommonError_Network");
    }));
    EXPECT_EQ(main->StateName(), "Retire") << "End waits for the notice";
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunTo("End"));
    ASSERT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Home; }));
    EXPECT_FALSE(LocalBackup::QuestFile.GetResumeFlg());
    s_Server->ClearFaults();
}

TEST_F(QuestMainTest, EncounterCountDrawRoundsHalvesToEven) {
    struct Case {
        int r, bonus, count, expected;
    };
    // 50, 150 and 250 hundredths are exact halves in single precision.
    for (const Case& c : std::vector<Case>{{0, 0, 0, 0},
                                           {-30, 0, 1, 1},
                                           {29, 0, 1, 1},
                                           {0, 0, 9, 9},
                                           {-30, 0, 9, 6},
                                           {29, 0, 9, 12},
                                           {0, 50, 1, 0},
                                           {0, -50, 1, 2},
                                           {29, -121, 1, 2},
                                           {-30, 20, 10, 5}}) {
        SCOPED_TRACE(::testing::Message() << c.r << " " << c.bonus << " " << c.count);
        EXPECT_EQ(QuestMain::EncounterMoveCount(c.r, c.bonus, c.count), c.expected);
    }
}

TEST_F(QuestMainTest, EncounterPlacementAtTheRouteEnd) {
    ASSERT_TRUE(StartQuest());
    ASSERT_TRUE(EnterToFirstTurn());
    ASSERT_GE(Player()->questRandomBattleList.size(), 2u);
    QuestObjectEntity* pl = PlayerObject();
    QuestObjectMover& mover = pl->Mover();
    const QuestVector2Int target = mover.Position() + QuestVector2Int{1, 0};
    mover.AddRoute({1, 0});
    QuestObjectEntity* encounter = main->Encounter();
    QuestObjectEntity* enemy = main->MainInfo().questObj->Find("Enemy01");
    ASSERT_NE(enemy, nullptr);
    const QuestVector2Int enemyAt = enemy->Mover().Position();
    TiledMapData::Layer& forbid = MapLayer("__Encounter");
    SetCell(forbid, target, 0);

    // Not yet due: only the count falls.
    main->EncounterMoveCount(5);
    main->CalcEncounter();
    EXPECT_EQ(main->EncounterMoveCount(), 4);
    EXPECT_EQ(encounter->Mover().Position(), (QuestVector2Int{-1, -1}));

    // Due, but another object's route ends there, then the layer forbids it: nothing placed and
    // the count keeps falling.
    main->EncounterMoveCount(1);
    enemy->Mover().SetPosition(target.x, target.y);
    main->CalcEncounter();
    EXPECT_EQ(main->EncounterMoveCount(), 0);
    EXPECT_EQ(encounter->Mover().Position(), (QuestVector2Int{-1, -1}));
    enemy->Mover().SetPosition(enemyAt.x, enemyAt.y);
    SetCell(forbid, target, 1);
    main->CalcEncounter();
    EXPECT_EQ(main->EncounterMoveCount(), -1);
    EXPECT_EQ(main->EncounterBattleIdx(), 0);
    SetCell(forbid, target, 0);

    // The next turn places it, with the first battle of the list, and draws a new count.
    main->CalcEncounter();
    EXPECT_EQ(encounter->Mover().Position(), target);
    EXPECT_FALSE(encounter->Event().IsEnd());
    EXPECT_EQ(main->EncounterBattleIdx(), 1);
    EXPECT_GE(main->EncounterMoveCount(), 6);

    // With the list used up nothing more is placed and the count falls below 0.
    Player()->questRandomBattleList.resize(1);
    main->EncounterMoveCount(1);
    main->CalcEncounter();
    main->CalcEncounter();
    EXPECT_EQ(main->EncounterMoveCount(), -1);
    EXPECT_EQ(encounter->Mover().Position(), (QuestVector2Int{-1, -1}));
    EXPECT_EQ(main->EncounterBattleIdx(), 1);
}

TEST_F(QuestMainTest, TerrainDamageNeverTakesTheLastHitPoint) {
    ASSERT_TRUE(StartQuest());
    ASSERT_TRUE(EnterToFirstTurn());
    const int moveCostID = PlayerObject()->Mover().MoveCostID();
    auto damage = std::make_shared<MonsterMoveDamageMasterInfo>();
    damage->moveCostID = moveCostID;
    damage->moveDamage05 = 25;  // terrain 4
    auto list = std::make_shared<std::vector<std::shared_ptr<MonsterMoveDamageMasterInfo>>>();
    list->push_back(damage);
    MonsterDataManager::Instance()->SetMonsterMoveDamageMasterInfoList(list);
    const TiledMapData::TileSet* collide = nullptr;
    ASSERT_GE(main->MainInfo().mapData->GetTileSet("collide", collide), 0);
    TiledMapData::Layer& layer = MapLayer("__Collision");

    auto party = Player()->GetPartyMonsterInfoList(-1);
    ASSERT_TRUE(party[0] && party[1] && party[2]);
    party[0]->hp = 1;
    party[1]->hp = 0;
    party[2]->hp = party[2]->maxHP;
    SetCell(layer, PlayerCell(), collide->firstGID + 0);
    EXPECT_FALSE(main->ApplyMoveDamage()) << "terrain 0 does no harm";
    EXPECT_EQ(party[2]->hp, party[2]->maxHP);

    SetCell(layer, PlayerCell(), collide->firstGID + 4);
    EXPECT_TRUE(main->ApplyMoveDamage());
    EXPECT_EQ(party[0]->hp, 1);
    EXPECT_EQ(party[1]->hp, 0);
    EXPECT_EQ(party[2]->hp, party[2]->maxHP - party[2]->maxHP / 4);

    layer.name = "Renamed";
    EXPECT_FALSE(main->ApplyMoveDamage()) << "a map without the layer does no harm";
}

TEST_F(QuestMainTest, InsetViewIsRebuiltWhenWardOrMotifChange) {
    ASSERT_TRUE(StartQuest());
    ASSERT_TRUE(EnterToFirstTurn());
    TiledMapData::Layer& ward = MapLayer("Ward");
    TiledMapData::Layer& motif = MapLayer("Motif");
    const QuestVector2Int at = PlayerCell();
    struct Step {
        const char* what;
        std::uint32_t ward;
        bool rebuilt;
    };
    SetCell(ward, at, 0);
    main->UpdateRT();
    for (const Step& s : std::vector<Step>{{"same ward", 0, false},
                                           {"empty cell after 0", 0xFFFFFFFFu, true},
                                           {"town", 1, true},
                                           {"town again", 1, false},
                                           {"village", 2, true}}) {
        SCOPED_TRACE(s.what);
        const int before = main->RTBuildCount();
        SetCell(ward, at, s.ward);
        main->UpdateRT();
        EXPECT_EQ(main->RTBuildCount() - before, s.rebuilt ? 1 : 0);
        EXPECT_EQ(main->WardIdx(), s.ward & TiledMapData::GID_MASK);
        EXPECT_NE(main->MainInfo().questRT, nullptr);
    }
    // The motif under the player replaces the quest's; an empty cell gives the quest's back.
    const int before = main->RTBuildCount();
    SetCell(motif, at, 5);
    main->CheckMotifID();
    EXPECT_EQ(GlobalMgr::GetMotifID(), eQuestMotifID::Cave);
    main->UpdateRT();
    EXPECT_EQ(main->RTBuildCount() - before, 1);
    SetCell(motif, at, 0xFFFFFFFFu);
    main->CheckMotifID();
    EXPECT_EQ(GlobalMgr::GetMotifID(), eQuestMotifID::Grass);
}

TEST_F(QuestMainTest, SupporterLevelLimitShowsItsNoticeAndEndRestoresTheLevel) {
    ASSERT_TRUE(StartQuest());
    // A quest whose limit for a stranger's supporter is level 5.
    {
        auto json = nlohmann::json::parse(ReadDevData("master/Quest.json"));
        for (auto& q : json["questMasterInfoList"])
            if (q["questID"] == kQuest) q["limitlevelNoFriend"] = 5;
        LogCapture quiet;
        ASSERT_TRUE(SetMastQuestInfo(json.dump()));
    }
    auto supporter = std::make_shared<PlayerQuestSupporterInfo>();
    supporter->userID = 99;
    supporter->isFriend = false;
    supporter->monsterInfo = std::make_shared<PlayerMonsterInfo>();
    Player()->GetPartyMonsterInfoList(-1)[0]->CopyTo(*supporter->monsterInfo);
    supporter->monsterInfo->level = 10;
    supporter->monsterInfo->ResetMasterInfo();
    ASSERT_TRUE(PlayerLogic::UpdatePlayerMonsterInfo(*supporter->monsterInfo));
    const int maxHP10 = supporter->monsterInfo->maxHP;
    Player()->supporterInfo(supporter);

    ASSERT_TRUE(Enter());
    ASSERT_TRUE(RunTo("SupportLv"));
    EXPECT_TRUE(main->SupporterLvLimitFlg());
    EXPECT_EQ(main->SupporterLv(), 5);
    EXPECT_EQ(main->MainInfo().questSupportOrgLv, 10);
    auto monster = Player()->supporterInfo()->monsterInfo;
    EXPECT_EQ(monster->level, 5);
    EXPECT_EQ(monster->exp, 0);
    EXPECT_LT(monster->maxHP, maxHP10);
    EXPECT_EQ(main->TmpPlayerInfo()->supporterInfo()->monsterInfo, monster) << "the copy shares it";
    ASSERT_TRUE(MessageWindow() && MessageWindow()->IsOpen());
    EXPECT_NE(MessageWindow()->Windows().back().text.find("Lv.5"), std::string::npos);
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunTo("CalcPlayer"));

    // Giving up ends the quest; the supporter comes back at its own level.
    main->MainInfo().questMenu->OpenQuestMenu();
    QuestUIMainMenu_StateMenu* quest = main->MainInfo().questMenu->QuestMenu();
    ASSERT_TRUE(TapBound(quest->QuestMenuWindow(), "1"));
    ASSERT_TRUE(TapBound(quest->GiveUpWindow(), "ok"));
    ASSERT_TRUE(TapBound(quest->QuestEndWindow(), "ok"));
    ASSERT_TRUE(RunTo("End"));
    EXPECT_EQ(monster->level, 10);
    EXPECT_EQ(monster->maxHP, maxHP10);
    EXPECT_EQ(monster->hp, maxHP10);
}

TEST_F(QuestMainTest, AFriendsSupporterWithoutLimitHasNoNotice) {
    ASSERT_TRUE(StartQuest());
    auto supporter = std::make_shared<PlayerQuestSupporterInfo>();
    supporter->userID = 99;
    supporter->isFriend = true;  // the quest's friend limit is -1
    supporter->monsterInfo = std::make_shared<PlayerMonsterInfo>();
    Player()->GetPartyMonsterInfoList(-1)[1]->CopyTo(*supporter->monsterInfo);
    Player()->supporterInfo(supporter);
    ASSERT_TRUE(EnterToFirstTurn());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "SupportLv"), seen.end());
    EXPECT_FALSE(main->SupporterLvLimitFlg());
    EXPECT_EQ(main->MainInfo().questSupportOrgLv, supporter->monsterInfo->level);
}

TEST_F(QuestMainTest, AResumedQuestGoesOnFromItsSnapshot) {
    ASSERT_TRUE(StartQuest());
    ASSERT_TRUE(EnterToFirstTurn());
    // A symbol taken out of play before the snapshot (as a kill does) stays out after the resume.
    auto& other = main->MainInfo().questObj->Other();
    auto symbol = std::find_if(other.begin(), other.end(),
                               [](QuestObjectEntity* e) { return e->Event().Key().rfind("Battle", 0) == 0; });
    ASSERT_NE(symbol, other.end());
    QuestObjectEntity* gone = *symbol;
    const std::string goneName = gone->gameObject()->GetName();
    const int goneIdx = gone->ElemIdx();
    const QuestVector2Int goneAt = gone->Mover().Position();
    other.erase(symbol);
    gone->gameObject()->SetActive(false);
    const std::size_t inPlay = other.size();
    auto first = Player()->GetPartyMonsterInfoList(-1)[0];
    ASSERT_TRUE(first);
    first->hp = 5;

    ASSERT_TRUE(WalkOneStep());
    ASSERT_TRUE(RunTo("MoveAnimation"));
    ASSERT_TRUE(RunTo("CalcPlayer"));
    const SQuestMainBk saved = LocalBackup::QuestFile.QuestMainBk();
    ASSERT_EQ(saved.turn, 3);
    const QuestVector2Int savedCell = PlayerCell();
    const QuestVector2Int savedDir = PlayerObject()->Mover().Direction();
    // What the next run reads is the file.
    LocalBackup::Init();
    LocalBackup::Load();
    ASSERT_TRUE(LocalBackup::QuestFile.GetResumeFlg());
    const int savedHP = first->hp;
    first->hp = first->maxHP;  // the record as the server last sent it
    app->Scenes().LoadScene("Empty");
    Frames(1);

    seen.clear();
    ASSERT_TRUE(EnterToFirstTurn());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "SearchStart"), seen.end()) << "played on resume too";
    // The opening's trigger had fired before the snapshot: the next turn is the saved one's next.
    EXPECT_EQ(main->Turn(), saved.turn + 1);
    EXPECT_EQ(PlayerCell(), savedCell);
    EXPECT_EQ(PlayerObject()->Mover().Direction(), savedDir);
    EXPECT_EQ(main->EncounterBattleIdx(), saved.battleidx);
    EXPECT_EQ(first->hp, savedHP) << "the saved status comes back; a resume does not heal";
    EXPECT_EQ(LocalBackup::QuestFile.QuestMainBk().turn, main->Turn());
    // The encounter and terrain damage spots are made again after the map's objects, as at a start.
    EXPECT_EQ(main->MainInfo().questObj->Other().size(), inPlay);
    QuestObjectEntity* again = nullptr;
    for (QuestObjectEntity* e : main->MainInfo().questObj->All())
        if (e->ElemIdx() == goneIdx && e->gameObject()->GetName() == goneName) again = e;
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->Mover().Position(), goneAt);
    const auto& now = main->MainInfo().questObj->Other();
    EXPECT_EQ(std::find(now.begin(), now.end(), again), now.end());
}

// Whatever keeps the quest from loading, the player is told which kind of fault it is and goes
// Home; the server's run is given up and no snapshot is left behind.
TEST_F(QuestMainTest, AQuestThatCannotLoadTellsThePlayerAndLeadsHome) {
    const std::string loadFailed = "クエストのデータを読み込めませんでした。\nホームにもどります。";
    const std::string contentError =
        "クエストのデータに誤りがあるため\nクエストを開始できません。\nホームにもどります。";
    const std::string bundleURL = AssetBundleMgr::CreateURL("QuestData/0002_quest.asb");
    const std::string tileURL = TextureLoadMgr::GetUrl("Tileset/ground_meadow.png");
    struct Case {
        const char* what;
        const char* faultPath;  // answered 404, its cached copy dropped
        bool refusedScript;     // the cache holds a bundle whose script calls itself
        std::string text;
        const char* why;  // what the log says: a failed download is never read as a bundle
    };
    const Case cases[] = {
        {"the bundle", "res/android/QuestData/0002_quest.asb", false, loadFailed,
         "the quest data bundle did not load"},
        {"a tile set picture", "res/texture/Tileset/ground_meadow.png", false, loadFailed,
         "tile set picture"},
        {"a script with a gosub cycle", nullptr, true, contentError, "\"A\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartQuest());
        FileCacheMgr::Delete(bundleURL);
        FileCacheMgr::Delete(tileURL);
        if (c.faultPath) s_Server->SetFaults({{c.faultPath, "status=404"}});
        if (c.refusedScript) {
            const QuestMasterInfo* quest = QuestDataManager::Instance()->GetQuestMasterInfo(kQuest).get();
            ASSERT_TRUE(quest);
            auto names = QuestDataManager::Instance()->GetQuestScriptMasterInfo(quest->questScriptID);
            ASSERT_TRUE(names);
            engine::AssetBundleWriter writer;
            writer.Add("0002_quest", engine::AssetBundle::eKind::Text,
                       "<map width=\"1\" height=\"1\" tilewidth=\"32\" tileheight=\"32\">"
                       "<layer name=\"Ground\" width=\"1\" height=\"1\"><data encoding=\"csv\">0</data>"
                       "</layer></map>");
            writer.Add(names->esxName, engine::AssetBundle::eKind::Text,
                       "<event><labels><label name=\"A\"><cmd type=\"gosub\"><p>B</p></cmd></label>"
                       "<label name=\"B\"><cmd type=\"gosub\"><p>A</p></cmd></label></labels></event>");
            writer.Add(names->etxName, engine::AssetBundle::eKind::Text, "<speech/>");
            auto bytes = writer.Finish();
            ASSERT_TRUE(bytes);
            FileCacheMgr::Save(
                bundleURL, FileVerMgr::GetVersionFromURL(bundleURL),
                std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
        }
        ASSERT_TRUE(Enter());
        ASSERT_TRUE(RunTo("LoadFailed", 30.0));
        EXPECT_NE(main->LoadError().find(c.why), std::string::npos) << main->LoadError();
        ASSERT_TRUE(MessageWindow() && MessageWindow()->IsOpen());
        EXPECT_EQ(MessageWindow()->Windows().back().text, c.text);
        ASSERT_TRUE(TapOK());
        // The scene id stays Home from the case before: the quest scene itself must be gone.
        ASSERT_TRUE(RunUntil([] {
            return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Home &&
                   !engine::FindObjectOfType<QuestMain>();
        }));
        EXPECT_FALSE(LocalBackup::QuestFile.GetResumeFlg());
        EXPECT_EQ(Player()->questID, 0) << "the run was given up";
        s_Server->ClearFaults();
        FileCacheMgr::Delete(bundleURL);
        main = nullptr;
    }
}
