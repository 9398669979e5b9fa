#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleResultController.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "data/PlayerDataManager.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "events/RaidBossBattle.h"
#include "events/RaidBossBattleRescueCandidateDialogController.h"
#include "events/RaidBossBattleSceneController.h"
#include "events/RaidBossLogic.h"
#include "events/RaidBossMenuController.h"
#include "events/RaidBossSelectListItemController.h"
#include "events/RaidBossSortieController.h"
#include "farm/FarmMain.h"
#include "farm/FarmSelectController.h"
#include "farm/FarmUIMainMenu.h"
#include "home/HomeBottomController.h"
#include "home/HomeMapView.h"
#include "home/HomeMapViewController.h"
#include "home/HomeMenuController.h"
#include "home/HomeMenuPresentController.h"
#include "home/HomeTopController.h"
#include "quest/result/QuestUIResultMain.h"
#include "quest/result/QuestUIResult_FeedSelect.h"
#include "quest/result/QuestUIResult_Friend.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestBattle.h"
#include "quest/runtime/QuestCamera.h"
#include "quest/runtime/QuestMain.h"
#include "quest/runtime/QuestObjectAI.h"
#include "quest/runtime/QuestObjectAICalc.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/screens/QuestUIEventTalkWindow.h"
#include "quest/screens/QuestUIMonsterDescription.h"
#include "quest/select/QuestRoadTestSupport.h"
#include "summon/SummonDetailController.h"
#include "summon/SummonMainMenuController.h"
#include "summon/SummonMenuController.h"
#include "summon/SummonResultController.h"
#include "summon/SummonTypeSelectController.h"
#include "support/BoundButtons.h"
#include "support/QuestTalks.h"
#include "title/TitleTestSupport.h"
#include "ui/UISetupObject.h"
#include "ui/WindowBController.h"

namespace {

using Scene = GlobalMgr::eSceneID;

// A new player's first hour from a fresh device against the devserver, every step a tap as a
// player makes it: character making and the first quest, the first area's quests walked cell by
// cell to their goals with every battle fought by the party's own commands, the menus that the
// quests open, and the raid boss that the first area's ぬし lets loose, fought and left for Home.
class FreshDevicePlaythroughTest : public QuestRoadSteps<TitleFlowTest> {
protected:
    enum class eEnd { Goal, Failed };

    static std::shared_ptr<PlayerInfo> Player() { return PlayerDataManager::Instance()->GetPlayerInfo(); }
    static int Cleared(int questID) {
        auto q = Player()->GetQuestInfo(questID);
        return q ? q->clearCount : 0;
    }
    static QuestMain* Quest() { return engine::FindObjectOfType<QuestMain>(); }

    // A tap somewhere neutral of the screen, as a player taps a talk or a result on.
    void TapMiddle() { Taps().TapAt({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f}); }

    // The button some set-up layout under `root` binds to `value`, tapped; false when none shows.
    bool TapBoundUnder(engine::GameObject* root, std::string_view value) {
        if (!root) return false;
        std::vector<UISetupObject*> setups;
        root->GetComponentsInChildren<UISetupObject>(setups, false);
        for (UISetupObject* setup : setups)
            if (engine::GameObject* button = BoundButton(setup->gameObject(), value))
                if (button->activeInHierarchy()) return static_cast<bool>(Taps().Tap(button));
        return false;
    }

    // The battle's Go button tapped at a command choice; true when a battle stood there.
    bool FightTurn() {
        BattleMain* battle = BattleMgr::GetBattleMain();
        if (!battle || !battle->IsDirectorRunning() ||
            battle->GetActMode() != BattleMain::eMode::CommandConfirm)
            return false;
        BattleUICommandSelect* hud = BattleUICommandSelect::Instantiate();
        engine::Transform* panel = hud ? hud->transform()->FindDeep("battle_command_go") : nullptr;
        engine::Button* go = panel ? panel->gameObject()->GetComponentInChildren<engine::Button>() : nullptr;
        if (!go) {
            ADD_FAILURE() << "the battle shows no Go button";
            return true;
        }
        Taps().Tap(go);
        return true;
    }

    // Costs of the cheapest way from every cell to `goal` under the walker's own cell costs.
    static std::vector<int> DistancesTo(const QuestObjectAIWork& work, QuestVector2Int goal) {
        const int w = work.GetWidth(), h = work.GetHeight();
        std::vector<int> dist(static_cast<size_t>(w * h), INT_MAX);
        using Item = std::pair<int, int>;  // cost, cell
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
        dist[static_cast<size_t>(goal.x + goal.y * w)] = 0;
        open.push({0, goal.x + goal.y * w});
        while (!open.empty()) {
            auto [d, cell] = open.top();
            open.pop();
            if (d > dist[static_cast<size_t>(cell)]) continue;
            const int x = cell % w, y = cell / w;
            // Stepping from a neighbour onto this cell costs this cell's cost.
            const int enter = cell == goal.x + goal.y * w ? 1 : work.GetCostData(x, y);
            if (enter >= QuestMoveCostData::COST_MAX) continue;
            for (QuestVector2Int dir : {QuestVector2Int{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dir.x, ny = y + dir.y;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                const size_t n = static_cast<size_t>(nx + ny * w);
                if (d + enter < dist[n]) {
                    dist[n] = d + enter;
                    open.push({dist[n], static_cast<int>(n)});
                }
            }
        }
        return dist;
    }

    // Where a map cell shows on the screen, through the camera the map's touches go through.
    static engine::Vector2 CellOnScreen(QuestMain& quest, QuestVector2Int c) {
        QuestCamera* cam = quest.MainInfo().questCam;
        engine::Camera* camera = cam ? cam->GetComponent<engine::Camera>() : nullptr;
        if (!camera) return QuestCellOnScreen(quest, c);
        const engine::Vector3 s = camera->WorldToScreenPoint(c.ToVector3());
        return {s.x, s.y};
    }

    static bool InView(QuestMain& quest, QuestVector2Int c) {
        QuestCamera* cam = quest.MainInfo().questCam;
        engine::Camera* camera = cam ? cam->GetComponent<engine::Camera>() : nullptr;
        if (!camera) return false;
        const engine::Vector3 v = camera->WorldToViewportPoint(c.ToVector3());
        return v.x >= 0.08f && v.x <= 0.92f && v.y >= 0.12f && v.y <= 0.88f;
    }

    // At the player's turn, a tap on the lit cell that leads closest to the goal (cells walked
    // often weigh more, so a blocked way is left for another); true once a route is committed.
    bool WalkTowardsGoal(QuestMain& quest, std::map<int, int>& visits) {
        QuestObjectEntity* player = quest.MainInfo().questObj->Player();
        QuestObjectEntity* goal = quest.MainInfo().questObj->Find("Goal");
        QuestObjectAICalc* calc = player ? player->AI().GetCalc() : nullptr;
        if (!calc || !calc->HasWork() || !goal) return false;
        const QuestObjectAIWork& work = calc->Work();
        const QuestVector2Int at = player->Mover().Position();
        const std::vector<int> dist = DistancesTo(work, goal->Mover().Position());
        const int w = work.GetWidth();
        ++visits[at.x + at.y * w];
        std::vector<std::pair<long, QuestVector2Int>> lit;
        for (int y = 0; y < work.GetHeight(); ++y)
            for (int x = 0; x < w; ++x) {
                // A press counts within the move power's steps of the player; the route then
                // goes where the power pays.
                if (work.GetData(x, y) < 0 || QuestVector2Int{x, y} == at ||
                    std::abs(x - at.x) + std::abs(y - at.y) > player->Mover().MovePower())
                    continue;
                const int d = dist[static_cast<size_t>(x + y * w)];
                if (d == INT_MAX) continue;
                // Only what the map's camera shows can be touched, clear of its edges.
                if (!InView(quest, {x, y})) continue;
                lit.push_back({static_cast<long>(d) + 6L * visits[x + y * w], {x, y}});
            }
        std::stable_sort(lit.begin(), lit.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < lit.size() && i < 6; ++i) {
            const engine::Vector2 p = CellOnScreen(quest, lit[i].second);
            Taps().Input().Queue([p] { engine::Input::PointerDown(0, p); });
            Frames(1);
            Taps().Input().Queue([p] { engine::Input::PointerUp(0, p); });
            Frames(1);
            if (!player->Mover().Route().empty()) return true;
        }
        return false;
    }

    // The quest on screen played by taps to its goal: talks tapped on, every choice answered no
    // (which also takes on the ぬし rather than turning back), the walk by taps on lit cells and
    // the battles by the Go button. A lost battle declines the continue, and the quest fails to
    // Home.
    eEnd PlayQuest() {
        EXPECT_TRUE(WaitScene(Scene::Quest, 300.0));
        std::map<int, int> visits;
        int frame = 0, turnSeen = -1, waited = 0;
        bool failed = false;
        const bool ended = RunUntil(
            [&] {
                ++frame;
                QuestMain* quest = Quest();
                if (!quest) return failed && GlobalMgr::GetCurrentSceneID() == Scene::Home;
                if (quest->StateName() == "Goal") return true;
                if (MessageWindow() && MessageWindow()->IsOpen()) {
                    // The continue after a lost battle: declined.
                    failed = true;
                    TapNo();
                    return false;
                }
                if (FightTurn()) return false;
                if (QuestBattle* host = engine::FindObjectOfType<QuestBattle>())
                    if (BattleResultController* screen = host->GetResultController();
                        screen && !screen->isFinished) {
                        if (frame % 10 == 0) TapMiddle();
                        return false;
                    }
                QuestEventExecutor* exec = quest->EventExec();
                QuestUIEventTalkWindowManager* talk = exec ? exec->TalkWindowManager() : nullptr;
                if (exec && talk && exec->GetMode() == QuestEventExecutor::Mode::Choice) {
                    QuestUIEventTalkWindow* window = talk->CurrWindow();
                    QuestUIEventTalkWindow_ChoiceView* choice = window ? window->ChoiceView() : nullptr;
                    if (choice && choice->buttonNo && frame % 5 == 0) Taps().Tap(choice->buttonNo.Get());
                    return false;
                }
                if (exec && exec->GetMode() == QuestEventExecutor::Mode::Speech) {
                    if (frame % 6 == 0) TapMiddle();
                    return false;
                }
                if (quest->StateName() == "CalcPlayer") {
                    // The lit cells settle a few frames into the turn.
                    if (quest->Turn() != turnSeen) {
                        turnSeen = quest->Turn();
                        waited = 0;
                    }
                    if (++waited == 6 && !WalkTowardsGoal(*quest, visits) &&
                        !WalkQuestPlayerOneStep(*quest, Taps().Input(), [this] { Frames(1); }))
                        ADD_FAILURE() << "no tap on the map takes a route at turn " << quest->Turn();
                }
                return false;
            },
            3000.0);
        EXPECT_TRUE(ended) << "the quest never reached its goal";
        return failed ? eEnd::Failed : eEnd::Goal;
    }

    // The result screens read through as a player reads them, each one's button tapped, until
    // the quest hands over to `next`. A raid boss met shows its description, whose button leads
    // into the raid battle.
    void ReadResults(Scene next) {
        int frame = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (GlobalMgr::GetCurrentSceneID() == next) return true;
                if (++frame % 20 != 0) return false;
                if (QuestUIResult_Friend* offer = engine::FindObjectOfType<QuestUIResult_Friend>();
                    offer && !offer->IsEnd()) {
                    TapBoundUnder(offer->gameObject(), "no");
                    return false;
                }
                if (QuestUIMonsterDescription* boss = engine::FindObjectOfType<QuestUIMonsterDescription>();
                    boss && !boss->IsEnd()) {
                    std::vector<UISetupObject*> setups;
                    boss->gameObject()->GetComponentsInChildren<UISetupObject>(setups, false);
                    std::vector<engine::Button*> buttons;
                    if (!setups.empty())
                        setups.front()->gameObject()->GetComponentsInChildren<engine::Button>(buttons, false);
                    if (!buttons.empty()) Taps().Tap(buttons.front());
                    return false;
                }
                QuestUIResultMain* result = engine::FindObjectOfType<QuestUIResultMain>();
                if (!result || result->IsEnd()) return false;
                if (QuestUIResult_FeedSelect* select = result->FeedSelect(); select && !select->IsEnd()) {
                    TapBoundUnder(select->gameObject(), "decide");
                    return false;
                }
                if (UISetupObject* window = result->ResultWindow()) TapBoundUnder(window->gameObject(), "ok");
                return false;
            },
            600.0))
            << "the quest's results never led on";
    }

    // From the idle Home through the world map, the area's marker, the quest list, the first
    // supporter and the confirmation into `questID`.
    void DepartFromHome(int questID) {
        const auto link = AreaDataManager::Instance()->GetAreaQuestMasterInfo(questID);
        ASSERT_TRUE(link);
        // Back from another scene, Home's fader takes the taps until it has faded in.
        bool tapped = false;
        for (int wait = 0; wait < 10 && !tapped; ++wait) {
            tapped = Taps().Tap(Hub()->topController->view().worldButton.Get());
            if (!tapped) Frames(30);
        }
        ASSERT_TRUE(tapped) << "the world button never took a tap";
        ASSERT_TRUE(HubReaches<&HomeMainController::WorldMapState>());
        ASSERT_TRUE(RunUntil([] { return Hub()->GetWorldMap() != nullptr; }));
        Frames(2);
        ASSERT_TRUE(Taps().Tap(Hub()->GetWorldMap()->View().worldViewList[0].button.Get()));
        ASSERT_TRUE(HubReaches<&HomeMainController::DefaultState>());
        Frames(2);
        const HomeMapView::AreaView* area = Hub()->mapViewController->GetAreaView(link->areaID);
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

    // The requests Home may bring up as the player goes on (a review, the account's
    // registration): declined with the back key or No.
    void AnswerHomeRequests() {
        using H = HomeMainController;
        for (int i = 0; i < 3; ++i) {
            if (!RunUntil([] { return HubIn<&H::ReviewRequestState>() || HubIn<&H::AccountMenuState>(); },
                          2.0))
                return;
            Frames(20);
            if (MessageWindow() && MessageWindow()->IsOpen())
                TapNo();
            else
                Back();
            Frames(20);
        }
    }

    // One quest from the idle Home to its goal and results, played again after a loss as a
    // player would, at most three times.
    void PlayFromHome(int questID, Scene next = Scene::Home) {
        SCOPED_TRACE(questID);
        for (int attempt = 0; attempt < 3; ++attempt) {
            DepartFromHome(questID);
            if (HasFatalFailure()) return;
            if (PlayQuest() == eEnd::Goal) {
                ReadResults(next);
                if (next == Scene::Home) {
                    AnswerHomeRequests();
                    PassToIdleHub();
                }
                return;
            }
            ASSERT_TRUE(WaitScene(Scene::Home, 60.0));
            PassToIdleHub();
        }
        FAIL() << "quest " << questID << " lost three times";
    }

    // The raid battle fought by the Go button until the sortie ends; a rescue offer is taken,
    // results are tapped through, back to Home.
    void FightRaidToHome() {
        ASSERT_TRUE(WaitScene(Scene::RaidBossBattle, 120.0));
        int frame = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (GlobalMgr::GetCurrentSceneID() == Scene::Home) return true;
                if (FightTurn()) return false;
                if (++frame % 15 != 0) return false;
                auto* scene = engine::FindObjectOfType<RaidBossBattleSceneController>();
                RaidBossBattle* battle = scene ? scene->GetRaidBossBattle() : nullptr;
                if (battle && battle->GetRescueDialog()) {
                    WindowBController* window = battle->GetRescueDialog()->window();
                    if (window && window->view && window->view->yesButton)
                        Taps().Tap(window->view->yesButton.Get());
                    return false;
                }
                if (MessageWindow() && MessageWindow()->IsOpen()) {
                    TapYes();
                    return false;
                }
                TapMiddle();
                return false;
            },
            1500.0))
            << "the raid battle never led back to Home";
        PassToIdleHub();
    }

    // The farm button, the first farm of the selection, the farm itself, and its exit back to
    // the selection over Home, closed with the back key.
    void VisitTheFarm() {
        ASSERT_TRUE(RunUntil([] { return Hub()->bottomController->view().farmButton->interactable; }));
        ASSERT_TRUE(Taps().Tap(Hub()->bottomController->view().farmButton.Get()));
        ASSERT_TRUE(HubReaches<&HomeMainController::FarmMenuState>());
        ASSERT_TRUE(RunUntil([] { return Hub()->GetFarmSelect() && Hub()->GetFarmSelect()->Entry(0); }));
        Frames(10);
        engine::Transform* farmButton = Hub()->GetFarmSelect()->Entry(0)->transform()->FindDeep("btn");
        ASSERT_TRUE(farmButton);
        ASSERT_TRUE(Taps().Tap(farmButton->gameObject()));
        ASSERT_TRUE(WaitScene(Scene::Farm, 60.0));
        auto farm = [] { return engine::FindObjectOfType<FarmMain>(); };
        ASSERT_TRUE(RunUntil([&] { return farm() && farm()->GetMode() == FarmMain::eMode::Main; }, 60.0));
        Frames(10);
        engine::Button* exit = farm()->MainMenu()->Button(static_cast<int>(FarmMain::eMode::Exit));
        ASSERT_TRUE(exit);
        ASSERT_TRUE(Taps().Tap(exit));
        ASSERT_TRUE(WaitScene(Scene::Home, 60.0));
        // The selection opens again over Home, usable once Home's fade-in has ended (closed
        // earlier, Home's fader stays over the idle hub and takes every tap).
        ASSERT_TRUE(RunUntil([] {
            return HubIn<&HomeMainController::FarmMenuState>() && Hub()->GetFarmSelect() &&
                   Hub()->bottomController->ButtonEnabled();
        }));
        Frames(20);
        Back();
        ASSERT_TRUE(HubReaches<&HomeMainController::DefaultState>(20.0));
        Frames(5);
    }

    // The present box's first page taken from Home's menu: the stones a new player finds there.
    void TakeThePresents() {
        ASSERT_TRUE(Taps().Tap(Hub()->topController->view().menuButton.Get()));
        ASSERT_TRUE(HubReaches<&HomeMainController::HomeMenuState>());
        ASSERT_TRUE(RunUntil([] { return Hub()->GetHomeMenu() && Hub()->GetHomeMenu()->MainMenuUI(); }));
        Frames(15);
        ASSERT_TRUE(TapBound(Hub()->GetHomeMenu()->MainMenuUI(), "present"));
        HomeMenuPresentController* box = nullptr;
        ASSERT_TRUE(RunUntil([&] {
            box = Hub()->GetHomeMenu()->PresentMenu();
            return box && box->IsOpen() && box->Layout();
        }));
        Frames(15);
        ASSERT_TRUE(TapBound(box->Layout(), "all"));
        ASSERT_TRUE(RunUntil([] { return MessageWindow() && MessageWindow()->IsOpen(); }));
        Frames(10);
        ASSERT_TRUE(TapYes());
        // The reports, each one closed.
        for (int report = 0; report < 4; ++report) {
            if (!RunUntil([] { return MessageWindow() && MessageWindow()->IsOpen(); }, 3.0)) break;
            Frames(10);
            ASSERT_TRUE(TapOK());
        }
        Frames(10);
        Back();
        Frames(20);
        Back();
        ASSERT_TRUE(HubReaches<&HomeMainController::DefaultState>(20.0));
        Frames(5);
    }

    // One monster summoned from the first shop, each step a tap from the hub's summon button.
    void SummonOne() {
        const size_t monsters = Player()->monsterList.size();
        ASSERT_TRUE(RunUntil([] { return Hub()->bottomController->view().gachaButton->interactable; }));
        ASSERT_TRUE(Taps().Tap(Hub()->bottomController->view().gachaButton.Get()));
        auto menu = [] { return Hub()->GetSummonMenu(); };
        ASSERT_TRUE(RunUntil([&] { return menu() && menu()->IsState<&SummonMenuController::MainState>(); }));
        Frames(30);
        SummonMainMenuController* list = menu()->GetMainMenu();
        ASSERT_TRUE(list && list->selectListTable.count(1));
        ASSERT_TRUE(Taps().Tap(list->selectListTable.at(1)->view->button.Get()));
        ASSERT_TRUE(RunUntil([&] {
            return menu()->IsState<&SummonMenuController::SummonDetailState>() && menu()->GetDetail();
        }));
        Frames(8);
        ASSERT_TRUE(Taps().Tap(menu()->GetDetail()->view->summonDecideButton.Get()));
        ASSERT_TRUE(RunUntil([&] { return menu()->GetTypeSelect() != nullptr; }));
        Frames(2);
        ASSERT_TRUE(Taps().Tap(menu()->GetTypeSelect()->singleSummonSelectView->selectButton.Get()));
        ASSERT_TRUE(RunUntil([] { return MessageWindow() && MessageWindow()->IsOpen(); }));
        ASSERT_TRUE(TapYes());
        ASSERT_TRUE(RunUntil(
            [&] {
                return menu()->IsState<&SummonMenuController::SummonResultState>() && menu()->GetResult();
            },
            60.0));
        Frames(8);
        ASSERT_TRUE(Taps().Tap(menu()->GetResult()->view->decideButton.Get()));
        ASSERT_TRUE(RunUntil([&] { return menu()->IsState<&SummonMenuController::SummonDetailState>(); }));
        EXPECT_EQ(Player()->monsterList.size(), monsters + 1) << "no monster came of the summon";
    }
};

TEST_F(FreshDevicePlaythroughTest, ANewPlayersFirstAreaTheMenusItOpensAndTheRaidBossItStirs) {
    // Character making, and the first quest that it starts.
    MakeCharacter();
    ASSERT_EQ(PlayQuest(), eEnd::Goal) << "the first quest was lost";
    ReadResults(Scene::Home);
    PassToIdleHub();
    ASSERT_EQ(Cleared(0), 1);
    EXPECT_FALSE(Hub()->topController->view().raidBossButton->gameObject()->activeInHierarchy());

    // The first area's stroll and riddle; the riddle opens the monster menu.
    EXPECT_FALSE(Hub()->bottomController->view().monsterButton->interactable);
    for (int questID : {1001, 1002}) {
        PlayFromHome(questID);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(Cleared(questID), 1) << questID;
    }
    ASSERT_TRUE(RunUntil([] { return Hub()->bottomController->view().monsterButton->interactable; }));
    ASSERT_TRUE(Taps().Tap(Hub()->bottomController->view().monsterButton.Get()));
    ASSERT_TRUE(HubReaches<&HomeMainController::MonsterMenuState>());
    ASSERT_TRUE(RunUntil([] { return Hub()->GetMonsterMenu() != nullptr; }));
    Frames(30);
    Back();
    ASSERT_TRUE(HubReaches<&HomeMainController::DefaultState>(20.0)) << "the monster menu did not close";
    Frames(5);

    // The meadow's ぬし: won, its mist stirs the raid boss, whose banner and description lead
    // into the raid battle; the sortie ends back at Home.
    PlayFromHome(1003, Scene::RaidBossBattle);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QuestTemporaryPlayerInfo::GetFinishQuestRequest().isEncounterRaidBoss);
    EXPECT_EQ(Player()->raidBossEncounterCount, 1);
    FightRaidToHome();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Cleared(1003), 1) << "the raid boss's encounter clears the quest";

    // While the boss stands, Home shows the raid button, and the boss's row leads to its sortie.
    const auto standing = RaidBossLogic::GetOngoingPlayerRaidBossBattleInfoList(GlobalMgr::GetNow());
    if (!standing.empty()) {
        HomeTopController* top = Hub()->topController.Get();
        ASSERT_TRUE(RunUntil([&] { return top->view().raidBossButton->gameObject()->activeInHierarchy(); }))
            << "no raid button while the boss stands";
        ASSERT_TRUE(Taps().Tap(top->view().raidBossButton.Get()));
        RaidBossMenuController* menu = nullptr;
        ASSERT_TRUE(RunUntil([&] {
            menu = Hub()->GetRaidBossMenu();
            return menu && menu->IsIn("SelectRaidBoss") && menu->GetScreen();
        }));
        engine::GameObject* row = nullptr;
        ASSERT_TRUE(RunUntil([&] {
            auto* item = menu->GetScreen()->GetComponentInChildren<RaidBossSelectListItemController>();
            row = item ? item->gameObject() : nullptr;
            return row != nullptr;
        }));
        Frames(12);
        ASSERT_TRUE(TapOn(row, "list"));
        engine::GameObject* window = nullptr;
        ASSERT_TRUE(RunUntil([&] {
            auto* screen = menu->IsIn("Sortie") && menu->GetScreen()
                               ? menu->GetScreen()->GetComponent<RaidBossSortieController>()
                               : nullptr;
            window = screen ? screen->GetWindow() : nullptr;
            return window != nullptr;
        }));
        Frames(20);
        ASSERT_TRUE(TapOn(window, "win/baseB/btn_01/btn"));
        // The first supporter offered goes along.
        ASSERT_TRUE(RunUntil(
            [&] {
                if (GlobalMgr::GetCurrentSceneID() == Scene::RaidBossBattle) return true;
                RaidBossMenuController* open = Hub() ? Hub()->GetRaidBossMenu() : nullptr;
                auto* supporters = open && open->IsIn("SelectSupporter") && open->GetScreen()
                                       ? open->GetScreen()->GetComponent<SupporterMenuController>()
                                       : nullptr;
                if (supporters && supporters->SelectView() && !supporters->SelectView()->Plates().empty()) {
                    Frames(10);
                    Taps().Tap(supporters->SelectView()->Plates()[0]->View().selectButton.Get());
                }
                return false;
            },
            60.0))
            << "the sortie never started";
        FightRaidToHome();
        ASSERT_FALSE(HasFatalFailure());
    }

    // The forest's stroll opens the farm, visited from Home's farm button.
    EXPECT_FALSE(Hub()->bottomController->view().farmButton->interactable);
    PlayFromHome(1004);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Cleared(1004), 1);
    VisitTheFarm();
}

}  // namespace
