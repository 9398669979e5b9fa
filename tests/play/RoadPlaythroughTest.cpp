#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backup/LocalBackup.h"
#include "backup/LocalBackupQuestMap.h"
#include "battle/engine/BattleRules.h"
#include "battle/scene/BattleBG.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleResultController.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "data/CommonTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerLogic.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Screen.h"
#include "events/RaidBossDataManager.h"
#include "farm/FarmMain.h"
#include "farm/FarmSelectController.h"
#include "farm/FarmSelectExpansionController.h"
#include "farm/FarmUIHarvest.h"
#include "farm/FarmUIHarvest_LevelDownNormal.h"
#include "farm/FarmUIMainMenu.h"
#include "farm/FarmUIManure.h"
#include "farm/FarmUIManure_Normal.h"
#include "farm/FarmUIPlant.h"
#include "farm/FarmUIPlant_NumSelect.h"
#include "home/HomeBottomController.h"
#include "home/HomeLogic.h"
#include "home/HomeMapView.h"
#include "home/HomeMapViewController.h"
#include "net/WebAct.h"
#include "quest/result/QuestUIResultMain.h"
#include "quest/result/QuestUIResult_FeedSelect.h"
#include "quest/result/QuestUIResult_Friend.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestBattle.h"
#include "quest/runtime/QuestEventScript.h"
#include "quest/runtime/QuestMain.h"
#include "quest/runtime/QuestObjectAI.h"
#include "quest/runtime/QuestObjectRadarMarker.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/screens/QuestUIEventTalkWindow.h"
#include "quest/screens/QuestUIMainMenu.h"
#include "quest/screens/QuestUIMonsterDescription.h"
#include "quest/select/QuestRoadTestSupport.h"
#include "support/QuestTalks.h"
#include "title/TitleTestSupport.h"
#include "ui/UICommonListWindow.h"
#include "ui/UIItemListWindow.h"

namespace {

using namespace title_points;
using MakeStep = CharaMakeSceneController::eStep;
using Scene = GlobalMgr::eSceneID;

// The whole game from a fresh device against the devserver, as a player goes: title, character
// making, the quests and the road between them through Home.
class RoadPlaythroughTest : public QuestRoadSteps<TitleFlowTest> {
protected:
    // The quest scene up to the player's first turn, then one step onto the goal (the others
    // standing still, so no battle comes between), whose guard's battle opens.
    void PlayToGoal() {
        ASSERT_TRUE(WaitScene(Scene::Quest, 120.0));
        QuestMain* quest = nullptr;
        ASSERT_TRUE(RunUntil(
            [&] {
                quest = engine::FindObjectOfType<QuestMain>();
                AnswerQuestTalks(quest);
                return quest && quest->StateName() == "CalcPlayer";
            },
            120.0));
        QuestObjectEntity* goal = quest->MainInfo().questObj->Find("Goal");
        ASSERT_TRUE(goal) << "the quest has no goal";
        for (QuestObjectEntity* e : quest->MainInfo().questObj->Other()) e->AI().Init(nullptr);
        const auto target = WalkQuestPlayerOneStep(*quest, Taps().Input(), [this] { Frames(1); });
        ASSERT_TRUE(target);
        goal->Mover().SetPosition(target->x, target->y);
        ASSERT_TRUE(RunUntil(
            [&] {
                AnswerQuestTalks(quest);
                BattleMain* battle = BattleMgr::GetBattleMain();
                return quest->EventExec()->GetMode() == QuestEventExecutor::Mode::Battle && battle &&
                       battle->IsDirectorRunning() &&
                       battle->GetActMode() == BattleMain::eMode::CommandConfirm;
            },
            120.0))
            << "stuck in " << quest->StateName();
    }

    // The goal's battle fought with the party's own commands (Go at each turn, the battle's
    // result skipped), then the talk after it, until the quest shows its result.
    void WinGoalBattle() {
        QuestMain* quest = engine::FindObjectOfType<QuestMain>();
        ASSERT_TRUE(quest);
        int resultFrames = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                AnswerQuestTalks(quest);
                BattleMain* battle = BattleMgr::GetBattleMain();
                if (battle && battle->IsDirectorRunning() &&
                    battle->GetActMode() == BattleMain::eMode::CommandConfirm)
                    if (BattleUICommandSelect* hud = BattleUICommandSelect::Instantiate())
                        hud->OnButton(eBattleButton::Go);
                // The battle's result is tapped through where a player taps it, on the screen.
                if (QuestBattle* host = engine::FindObjectOfType<QuestBattle>())
                    if (BattleResultController* screen = host->GetResultController();
                        screen && !screen->isFinished && ++resultFrames % 10 == 0)
                        Taps().TapAt({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
                return quest->StateName() == "Goal" || quest->StateName() == "Retire";
            },
            300.0))
            << "stuck in " << quest->StateName();
        ASSERT_EQ(quest->StateName(), "Goal") << "the goal's battle was lost";
    }

    // The quest's result screens answered as a player reads them, every screen's button pressed
    // once its frames have run, through the finish request to Home. A raid boss met on the way
    // (the first area's ぬし stirs one) is fought by the party's own commands, back to Home.
    void FinishResult() {
        int frame = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (GlobalMgr::GetCurrentSceneID() == Scene::Home) return true;
                if (GlobalMgr::GetCurrentSceneID() == Scene::RaidBossBattle) {
                    BattleMain* b = BattleMgr::GetBattleMain();
                    if (b && b->IsDirectorRunning() && b->GetActMode() == BattleMain::eMode::CommandConfirm)
                        if (BattleUICommandSelect* hud = BattleUICommandSelect::Instantiate())
                            hud->OnButton(eBattleButton::Go);
                    if (++frame % 15 == 0) {
                        if (MessageWindow() && MessageWindow()->IsOpen()) TapNo();
                        Taps().TapAt({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
                    }
                    return false;
                }
                if (++frame % 20 != 0) return false;
                if (QuestUIMonsterDescription* boss = engine::FindObjectOfType<QuestUIMonsterDescription>();
                    boss && !boss->IsEnd()) {
                    boss->OnClick("ok");
                    return false;
                }
                QuestUIResultMain* result = engine::FindObjectOfType<QuestUIResultMain>();
                if (QuestUIResult_Friend* offer = engine::FindObjectOfType<QuestUIResult_Friend>();
                    offer && !offer->IsEnd())
                    offer->OnClick("no");
                if (!result || result->IsEnd()) return false;
                if (QuestUIResult_FeedSelect* select = result->FeedSelect(); select && !select->IsEnd()) {
                    const std::string state = select->StateName();
                    if (state == "SelectFeed" || state == "ThrowFeed" || state == "ShowManure")
                        select->OnClick_Decide();
                    return false;
                }
                result->OnClick_OK("ok");
                return false;
            },
            1500.0));
    }

    // From the idle Home through the world map, the first area's marker, the quest list, the
    // first supporter and the confirmation into `questID`.
    void DepartFromHome(int questID, int areaID = 1) {
        ASSERT_TRUE(Taps().Tap(Hub()->topController->view().worldButton.Get()));
        ASSERT_TRUE(HubReaches<&HomeMainController::WorldMapState>());
        ASSERT_TRUE(RunUntil([] { return Hub()->GetWorldMap() != nullptr; }));
        Frames(2);
        ASSERT_TRUE(Taps().Tap(Hub()->GetWorldMap()->View().worldViewList[0].button.Get()));
        ASSERT_TRUE(HubReaches<&HomeMainController::DefaultState>());
        Frames(2);
        const HomeMapView::AreaView* area = Hub()->mapViewController->GetAreaView(areaID);
        ASSERT_TRUE(area && area->selectButton);
        Menu* menu = OpenQuestMenuBy(area->selectButton.Get());
        ASSERT_TRUE(menu);
        ASSERT_TRUE(ChooseQuest(menu, questID));
        ASSERT_TRUE(ChooseFirstSupporter(menu));
        ASSERT_TRUE(Taps().Tap(menu->Confirm()->View().decideButton.Get()));
        ASSERT_TRUE(RunUntil([&] { return menu->MessageWindow() != nullptr; }));
        Frames(3);
        ASSERT_TRUE(message_taps::TapYes(Taps(), menu->MessageWindow()));
    }

    // The guard worn down to a hit point, for a party that has fought one quest.
    static void WearDownTheEnemies() {
        BattleMain* battle = BattleMgr::GetBattleMain();
        for (int i = BattleRules::kSideNum; i < BattleRules::kUnitNum; ++i)
            for (BattleMonsterInfoList* table :
                 {&battle->Rules().m_MonsterInfoBuf, &battle->Rules().m_CalcMonsterInfoBuf})
                if (BattleMonsterInfo* u = (*table)[i]) u->AddHP(1 - u->m_CurrentStatus.m_HP);
    }

    static std::shared_ptr<PlayerInfo> Player() { return PlayerDataManager::Instance()->GetPlayerInfo(); }
    static int Cleared(int questID) {
        auto q = Player()->GetQuestInfo(questID);
        return q ? q->clearCount : 0;
    }
};

TEST_F(RoadPlaythroughTest, AFreshDeviceMakesACharacterAndPlaysTwoQuestsOnTheRoadThroughHome) {
    MakeCharacter();
    PlayToGoal();
    EXPECT_EQ(Cleared(0), 0) << "nothing is cleared before the goal's battle";
    WinGoalBattle();
    FinishResult();
    EXPECT_EQ(Cleared(0), 1);
    PassToIdleHub();

    // The next quest of the first area, chosen on the road from Home.
    const std::shared_ptr<PlayerInfo> start = PlayerDataManager::Instance()->DuplicatePlayerInfo();
    DepartFromHome(quest_road_test::kNextQuest);
    ASSERT_TRUE(HubReaches<&HomeMainController::ChangeSceneState>());
    EXPECT_EQ(Player()->bp, start->bp - 3) << "the quest's cost";
    PlayToGoal();
    WearDownTheEnemies();
    WinGoalBattle();
    FinishResult();
    PassToIdleHub();

    // The record: both quests cleared, the rewards taken, and the server's copy the same.
    const std::shared_ptr<PlayerInfo> end = PlayerDataManager::Instance()->DuplicatePlayerInfo();
    EXPECT_EQ(Cleared(0), 1);
    EXPECT_EQ(Cleared(quest_road_test::kNextQuest), 1);
    EXPECT_GE(end->gm, start->gm + 150) << "at least the quest's gold";
    EXPECT_GE(end->rankExp, start->rankExp + 40) << "at least the quest's rank experience";
    for (const auto& m : start->GetPartyMonsterInfoList(-1)) {
        if (!m) continue;
        auto now = end->GetMonsterInfoByPlayerMonsterID(m->playerMonsterID);
        EXPECT_GT(now ? now->exp : 0, m->exp) << m->playerMonsterID;
    }
    bool got = false;
    CommonTransactionManager::Instance().GetPlayerInfo([&](const GetPlayerInfoResponse&) { got = true; });
    ASSERT_TRUE(RunUntil([&] { return got; }));
    const std::shared_ptr<PlayerInfo> server = Player();
    EXPECT_EQ(server->bp, end->bp);
    EXPECT_EQ(server->gm, end->gm);
    EXPECT_EQ(server->rankExp, end->rankExp);
    EXPECT_EQ(server->rank, end->rank);
    for (const auto& m : end->monsterList) {
        auto there = server->GetMonsterInfoByPlayerMonsterID(m->playerMonsterID);
        EXPECT_EQ(there ? there->exp : -1, m->exp) << m->playerMonsterID;
    }
    // An item used up may stay in the device's list with none left.
    for (const auto& [from, to] : {std::pair{end, server}, std::pair{server, end}})
        for (const auto& item : from->itemList) {
            auto there = to->GetItemInfoByItemID(item->itemID);
            EXPECT_EQ(there ? there->num : 0, item->num) << item->itemID;
        }
    for (int questID : {0, quest_road_test::kNextQuest}) {
        auto q = server->GetQuestInfo(questID);
        EXPECT_TRUE(q && q->clearCount == 1) << questID;
    }
    // What the clears open, in the device's record as the finish left it and in the server's:
    // the area's next quest, not the one after it; the first area and no other, the next one
    // opening only with the last quest of this one; the player still stands in the first area.
    for (const auto& [who, record] : {std::pair{"device", end}, std::pair{"server", server}}) {
        SCOPED_TRACE(who);
        EXPECT_TRUE(PlayerLogic::IsPlayerUnlockQuest(*record, quest_road_test::kNextQuest + 1));
        EXPECT_FALSE(PlayerLogic::IsPlayerUnlockQuest(*record, quest_road_test::kNextQuest + 2));
        EXPECT_TRUE(PlayerLogic::IsPlayerUnlockWorld(*record, 1, eQuestDifficulty::Normal));
        EXPECT_FALSE(PlayerLogic::IsPlayerUnlockWorld(*record, 2, eQuestDifficulty::Normal));
        EXPECT_TRUE(PlayerLogic::IsPlayerUnlockArea(*record, 1, 1, eQuestDifficulty::Normal));
        EXPECT_FALSE(PlayerLogic::IsPlayerUnlockArea(*record, 1, 2, eQuestDifficulty::Normal));
        EXPECT_EQ(record->worldID, 1);
        EXPECT_EQ(record->areaID, 1);
    }
}

// Killed while the goal's battle is up, the game started again on the same device resumes the
// quest from the title on the saved turn's tile, and shows it: the map, the party and the HUD.
TEST_F(RoadPlaythroughTest, AQuestKilledInABattleResumesFromTheTitleOnScreen) {
    MakeCharacter();
    PlayToGoal();
    const SQuestMainBk saved = LocalBackup::QuestFile.QuestMainBk();
    ASSERT_TRUE(LocalBackup::QuestFile.GetResumeFlg());
    ASSERT_TRUE(quest_map_bk::Record());
    const QuestVector2Int savedAt{quest_map_bk::Record()->player.mover.x,
                                  quest_map_bk::Record()->player.mover.y};

    Relaunch();
    ASSERT_TRUE(WaitStep(TitleMainController::eStep::Default));
    TapAt(kStart);
    ASSERT_TRUE(WaitScene(Scene::Quest, 60.0));
    QuestMain* quest = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            quest = engine::FindObjectOfType<QuestMain>();
            return quest && quest->StateName() == "CalcPlayer";
        },
        120.0));
    EXPECT_EQ(quest->Turn(), saved.turn + 1);
    EXPECT_EQ(quest->MainInfo().questObj->Player()->Mover().Position(), savedAt);
    Frames(10);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(presentation->GetGraphics().ReadPixels(rgba, w, h));
    size_t lit = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i] > 24 || rgba[i + 1] > 24 || rgba[i + 2] > 24) ++lit;
    EXPECT_GT(lit, rgba.size() / 4 / 2) << "the resumed quest is drawn dark";
    EXPECT_TRUE(Golden("resumed_quest_map"));
}

// Worn down to a hit point each, the party falls to the goal's guard and is offered the
// continue; declined, the quest fails to Home with nothing cleared.
TEST_F(RoadPlaythroughTest, AWipeOutAtTheFirstGoalDeclinedFailsTheQuestToHome) {
    MakeCharacter();
    PlayToGoal();
    QuestMain* quest = engine::FindObjectOfType<QuestMain>();
    BattleMain* battle = BattleMgr::GetBattleMain();
    for (int i = 0; i < BattleRules::kSideNum; ++i)
        for (BattleMonsterInfoList* table :
             {&battle->Rules().m_MonsterInfoBuf, &battle->Rules().m_CalcMonsterInfoBuf})
            if (BattleMonsterInfo* u = (*table)[i]) u->AddHP(1 - u->m_CurrentStatus.m_HP);
    ASSERT_TRUE(RunUntil(
        [&] {
            BattleMain* b = BattleMgr::GetBattleMain();
            if (b && b->IsDirectorRunning() && b->GetActMode() == BattleMain::eMode::CommandConfirm)
                BattleUICommandSelect::Instantiate()->OnButton(eBattleButton::Go);
            return MessageWindow() && MessageWindow()->IsOpen();
        },
        120.0))
        << "no continue offered; the quest is in " << quest->StateName();
    ASSERT_TRUE(BattleMgr::GetBattleMain());
    EXPECT_EQ(BattleMgr::GetBattleMain()->GetActMode(), BattleMain::eMode::Result);
    ASSERT_TRUE(TapNo());
    ASSERT_TRUE(WaitScene(Scene::Home, 60.0)) << "stuck in " << quest->StateName();
    EXPECT_EQ(Cleared(0), 0);
    EXPECT_FALSE(QuestTemporaryPlayerInfo::GetFinishQuestRequest().isClear);
}

}  // namespace

namespace {

// The quest's opening talks skipped; the goal question answered yes with a tap on its button.
bool AnswerGoalQuestionYes(QuestMain* quest, UITap& taps) {
    QuestEventExecutor* exec = quest ? quest->EventExec() : nullptr;
    QuestUIEventTalkWindowManager* talk = exec ? exec->TalkWindowManager() : nullptr;
    if (!talk) return false;
    if (exec->GetMode() == QuestEventExecutor::Mode::Speech) talk->SetSkip(true);
    if (exec->GetMode() != QuestEventExecutor::Mode::Choice) return false;
    QuestUIEventTalkWindow* window = talk->CurrWindow();
    QuestUIEventTalkWindow_ChoiceView* choice = window ? window->ChoiceView() : nullptr;
    return choice && choice->buttonYes && taps.Tap(choice->buttonYes.Get());
}

}  // namespace

// The first quest's guide offers to mark the goal on the radar; asked to, the goal's marker shows
// on the radar the map button opens.
TEST_F(RoadPlaythroughTest, TheFirstQuestsGoalIsMarkedOnTheRadarAsItsGuideSays) {
    MakeCharacter();
    ASSERT_TRUE(WaitScene(Scene::Quest, 120.0));
    QuestMain* quest = nullptr;
    bool answered = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            quest = engine::FindObjectOfType<QuestMain>();
            if (!answered)
                answered = AnswerGoalQuestionYes(quest, Taps());
            else
                AnswerQuestTalks(quest);
            return answered && quest && quest->StateName() == "CalcPlayer";
        },
        120.0));
    ASSERT_TRUE(quest->MainInfo().eventScript->GetFlag("FLAG_GOAL_MARK"));
    QuestUIMainMenu* hud = quest->MainInfo().questMenu;
    ASSERT_TRUE(hud);
    engine::Transform* mapButton = hud->ButtonBar()->GetTransform()->Find("btn_map");
    ASSERT_TRUE(mapButton && mapButton->gameObject()->activeInHierarchy()) << "no radar button";
    ASSERT_TRUE(TapBound(hud->MainSetup(), "map"));
    ASSERT_TRUE(hud->IsOpenRadar());
    Frames(10);
    QuestObjectRadarMarker* goal = nullptr;
    for (QuestObjectRadarMarker* m : quest->MainInfo().questObj->Marker())
        if (m->FlagKey() == "FLAG_GOAL_MARK") goal = m;
    ASSERT_TRUE(goal) << "the goal has no radar marker";
    ASSERT_TRUE(goal->Marker()->activeInHierarchy()) << "the goal's marker is hidden";
    const engine::Vector3 at =
        quest->cameraBottom->WorldToScreenPoint(goal->Marker()->transform()->position());
    EXPECT_TRUE(at.x >= 0 && at.x <= engine::Screen::width() && at.y >= 0 && at.y <= engine::Screen::height())
        << "the goal's marker is off the screen at " << at.x << ", " << at.y;
    // Closed again, the walk goes on.
    ASSERT_TRUE(TapBound(hud->MainSetup(), "map"));
    EXPECT_FALSE(hud->IsOpenRadar());
}

// The road's devserver with a new player who starts with more of the first feed: the quests on
// the way feed the party from the same store, and some is to be left to plant.
class FarmRoadPlaythroughTest : public RoadPlaythroughTest {
protected:
    static constexpr int kFeed = 200001;
    static void SetUpTestSuite() {
        namespace fs = std::filesystem;
        s_DevData = fs::temp_directory_path() / ("vandrel-farm-road-" + std::to_string(::getpid()));
        fs::remove_all(s_DevData);
        fs::create_directories(s_DevData / "player");
        const fs::path repo = fs::path(VANDREL_SOURCE_DIR) / "devdata";
        for (const char* sub : {"master", "maps", "replies"})
            fs::create_directory_symlink(repo / sub, s_DevData / sub);
        if (fs::exists(repo / "version.json"))
            fs::copy_file(repo / "version.json", s_DevData / "version.json");
        nlohmann::json player = nlohmann::json::parse(ReadDevData("player/NewPlayer.json"));
        for (auto& item : player["itemList"])
            if (item["itemID"] == kFeed) item["num"] = 40;
        std::ofstream(s_DevData / "player" / "NewPlayer.json") << player.dump(1);
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start({"--devdata", s_DevData.string()}));
    }
    static void TearDownTestSuite() {
        s_Server.reset();
        std::error_code ec;
        std::filesystem::remove_all(s_DevData, ec);
    }
    static inline std::filesystem::path s_DevData;
};

// A new player holds the farms from the start; the farm button opens with the farm's unlock quest,
// reached by play, and the first farm takes a planting.
TEST_F(FarmRoadPlaythroughTest, ANewPlayerOpensTheFarmByPlayAndPlants) {
    MakeCharacter();
    PlayToGoal();
    WinGoalBattle();
    FinishResult();
    PassToIdleHub();
    ASSERT_FALSE(Player()->farmList.empty()) << "the character came without farms";
    EXPECT_FALSE(Hub()->bottomController->view().farmButton->interactable) << "the farm opens with its quest";
    const auto unlock = HomeLogic::GetFunctionUnlockConditionMasterInfoListOf(eFunction::Farm);
    ASSERT_EQ(unlock.size(), 1u);
    const int unlockQuest = unlock[0]->conditionParam;
    for (int questID = quest_road_test::kNextQuest; questID <= unlockQuest; ++questID) {
        SCOPED_TRACE(questID);
        const auto area = AreaDataManager::Instance()->GetAreaQuestMasterInfo(questID);
        ASSERT_TRUE(area);
        DepartFromHome(questID, area->areaID);
        // A quest in a new area waits for that area's map downloads.
        ASSERT_TRUE(WaitScene(Scene::Quest, 300.0));
        PlayToGoal();
        // A new party meets guards above its level on the way: they are worn down and disarmed,
        // so the road is what is tested here, not the battles.
        WearDownTheEnemies();
        BattleMain* battle = BattleMgr::GetBattleMain();
        for (int i = BattleRules::kSideNum; i < BattleRules::kUnitNum; ++i)
            for (BattleMonsterInfoList* table :
                 {&battle->Rules().m_MonsterInfoBuf, &battle->Rules().m_CalcMonsterInfoBuf})
                if (BattleMonsterInfo* u = (*table)[i]) u->m_CurrentStatus.m_Atk = u->m_BaseStatus.m_Atk = 0;
        WinGoalBattle();
        FinishResult();
        PassToIdleHub();
        ASSERT_EQ(Cleared(questID), 1);
    }

    ASSERT_TRUE(RunUntil([] { return Hub()->bottomController->view().farmButton->interactable; }));
    ASSERT_TRUE(Taps().Tap(Hub()->bottomController->view().farmButton.Get()));
    ASSERT_TRUE(HubReaches<&HomeMainController::FarmMenuState>());
    ASSERT_TRUE(RunUntil([] { return Hub()->GetFarmSelect() && Hub()->GetFarmSelect()->Entry(0); }));
    Frames(10);
    engine::Transform* farmButton = Hub()->GetFarmSelect()->Entry(0)->transform()->FindDeep("btn");
    ASSERT_TRUE(farmButton);
    ASSERT_TRUE(Taps().Tap(farmButton->gameObject()));
    ASSERT_TRUE(WaitScene(Scene::Farm, 60.0));
    auto farmMain = [] { return engine::FindObjectOfType<FarmMain>(); };
    ASSERT_TRUE(RunUntil([&] { return farmMain() && farmMain()->GetMode() == FarmMain::eMode::Main; }, 60.0));
    const int farmID = farmMain()->FarmID();
    ASSERT_TRUE(Player()->GetFarmInfo(farmID));
    Frames(10);

    // Plant: the menu's button, the first feed of the list, the rough-soil question, the count.
    engine::Button* plant = farmMain()->MainMenu()->Button(static_cast<int>(FarmMain::eMode::Plant));
    ASSERT_TRUE(plant && plant->interactable);
    ASSERT_TRUE(Taps().Tap(plant));
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<UIItemListWindow>() != nullptr; }));
    Frames(10);
    UIItemListWindow* picker = engine::FindObjectOfType<UIItemListWindow>();
    ASSERT_TRUE(picker->ListWindow());
    int tab = -1;
    for (size_t t = 0; t < picker->Tabs().size() && tab < 0; ++t)
        if (!picker->Tabs()[t].itemList.empty()) tab = static_cast<int>(t);
    ASSERT_GE(tab, 0) << "nothing to plant";
    const int feed = picker->Tabs()[static_cast<size_t>(tab)].itemList.front()->itemID;
    const int held = Player()->GetItemInfoByItemID(feed)->num;
    if (tab != picker->ListWindow()->TabIdx()) {
        engine::Transform* tabs = picker->ListWindow()->Window()->transform()->Find("link_btntab");
        ASSERT_TRUE(tabs && tabs->childCount() > tab);
        ASSERT_TRUE(Taps().Tap(tabs->GetChild(tab)->gameObject()));
        ASSERT_TRUE(RunUntil([&] { return picker->ListWindow()->TabIdx() == tab; }));
        Frames(5);
    }
    engine::Transform* rows = picker->ListWindow()->List(tab)->transform()->Find("mask/list");
    ASSERT_TRUE(rows && rows->childCount() > 0);
    ASSERT_TRUE(Taps().Tap(rows->GetChild(0)->gameObject(), "list"));
    auto counter = [] { return engine::FindObjectOfType<FarmUIPlant_NumSelect>(); };
    ASSERT_TRUE(RunUntil([&] { return counter() || (MessageWindow() && MessageWindow()->IsOpen()); }));
    if (!counter()) {
        ASSERT_TRUE(TapYes());
    }
    ASSERT_TRUE(RunUntil([&] { return counter() != nullptr; }));
    Frames(10);
    ASSERT_TRUE(TapBound(counter()->gameObject(), "plus"));
    ASSERT_TRUE(TapBound(counter()->gameObject(), "ok"));
    ASSERT_TRUE(RunUntil([&] { return !Player()->GetFarmInfo(farmID)->plantList.empty(); }));
    EXPECT_EQ(Player()->GetFarmInfo(farmID)->plantList.front()->itemID, feed);
    auto left = Player()->GetItemInfoByItemID(feed);
    EXPECT_EQ(left ? left->num : 0, held - static_cast<int>(Player()->GetFarmInfo(farmID)->plantList.size()));
}

// A raid boss met stands as a battle the next launch resumes: the stage is drawn, and when the
// sortie ends the player is at Home, and the launch after it goes to Home again.
TEST_F(RoadPlaythroughTest, ARaidBossMetIsFoughtOnItsStageAndTheResumeLeadsBackHome) {
    MakeCharacter();
    PlayToGoal();
    WinGoalBattle();
    FinishResult();
    PassToIdleHub();

    // The devserver's instrument for an encounter on the boss's quest.
    const auto bosses = RaidBossDataManager::Instance()->GetRaidBossMasterInfoList();
    ASSERT_TRUE(bosses && !bosses->empty());
    std::optional<std::string> met;
    WebAct* web = WebAct::Create();
    web->SetURL("Test/MeetRaidBoss.php");
    web->AddField("QuestID", std::to_string(bosses->front()->questID));
    engine::Ref<WebAct> ref(web);
    web->StartAccess([&] { met = ref ? ref->GetText() : std::string(); });
    ASSERT_TRUE(RunUntil([&] { return met.has_value(); }));
    ASSERT_EQ(nlohmann::json::parse(*met, nullptr, false).value("Error", -1), 0) << *met;

    Relaunch();
    ASSERT_TRUE(WaitStep(TitleMainController::eStep::Default));
    TapAt(kStart);
    ASSERT_TRUE(WaitScene(Scene::RaidBossBattle, 60.0));
    ASSERT_TRUE(RunUntil(
        [] {
            BattleMain* b = BattleMgr::GetBattleMain();
            return b && b->IsDirectorRunning() && b->GetActMode() == BattleMain::eMode::CommandConfirm;
        },
        120.0));
    BattleBG* bg = BattleMgr::GetBattleBG();
    ASSERT_TRUE(bg);
    EXPECT_TRUE(bg->IsLoaded());
    EXPECT_FALSE(bg->m_FailSeen) << "the stage did not load";
    Frames(10);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(presentation->GetGraphics().ReadPixels(rgba, w, h));
    size_t lit = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i] > 24 || rgba[i + 1] > 24 || rgba[i + 2] > 24) ++lit;
    EXPECT_GT(lit, rgba.size() / 4 / 2) << "the raid battle is drawn dark";

    // The party's own commands until the sortie ends, its result tapped through where a player
    // taps it.
    int frames = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            BattleMain* b = BattleMgr::GetBattleMain();
            if (b && b->IsDirectorRunning() && b->GetActMode() == BattleMain::eMode::CommandConfirm)
                if (BattleUICommandSelect* hud = BattleUICommandSelect::Instantiate())
                    hud->OnButton(eBattleButton::Go);
            if (++frames % 15 == 0) {
                if (MessageWindow() && MessageWindow()->IsOpen()) TapNo();
                Taps().TapAt({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
            }
            return GlobalMgr::GetCurrentSceneID() == Scene::Home;
        },
        600.0))
        << "the sortie never led back to Home";
    PassToIdleHub();

    Relaunch();
    ASSERT_TRUE(WaitStep(TitleMainController::eStep::Default));
    TapAt(kStart);
    ASSERT_TRUE(WaitScene(Scene::Home, 60.0))
        << "the next launch is in scene " << static_cast<int>(GlobalMgr::GetCurrentSceneID());
}
