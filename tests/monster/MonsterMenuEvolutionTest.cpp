#include <filesystem>
#include <string>
#include <vector>

#include "battle/engine/BattleTestParamLoader.h"
#include "data/MonsterLogic.h"
#include "data/PlayerLogic.h"
#include "engine/ui/Text.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterCompositionController.h"
#include "monster/MonsterCompositionPlayerController.h"
#include "monster/MonsterCompositionWindowAController.h"
#include "monster/MonsterCompositionWindowBController.h"
#include "monster/MonsterDescriptionController.h"
#include "monster/MonsterEvolutionConfirmController.h"
#include "monster/MonsterEvolutionInfoController.h"
#include "monster/MonsterEvolutionMonsterSelectController.h"
#include "monster/MonsterEvolutionSkillSelectController.h"
#include "monster/MonsterEvolvePlayer.h"
#include "monster/MonsterMainMenuController.h"
#include "monster/MonsterMenuTestSupport.h"
#include "monster/MonsterMessageDialogCController.h"
#include "monster/MonsterThumbnailController.h"
#include "support/GoldenFrame.h"
#include "support/MessageTaps.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

namespace {

using Hub = MonsterMenuController;
using Select = MonsterEvolutionSkillSelectController;
namespace mmt = monster_menu_test;

// Besides the menu's usual player: monster 60, カガリウルフ at its top level 30 with 焔牙 (level 3)
// and 噛み砕き (level 2), whose evolution 1 into ホムラガロウ costs 3000 gold and the materials held
// here, monster 61, a ホムラガロウ that evolves no further, and monster 62, of kind 7, which
// evolves two ways (evolution 5 into kind 8, 6 into kind 9), and monster 63, a カガリウルフ ready
// to evolve that knows 角突き, a horn technique ホムラガロウ has no aptitude for.
constexpr int kReady = 60;
constexpr int kFinal = 61;
constexpr int kForked = 62;
constexpr int kHorned = 63;
constexpr int kEvolution = 1;

class MonsterMenuEvolutionTest : public mmt::HomeMonsterMenuTest {
protected:
    static void SetUpTestSuite() {
        StartServer([](nlohmann::json& player) {
            auto monster = [](int id, int monsterID, int level, int firstSkill = 201) {
                return nlohmann::json{{"playerMonsterID", id},
                                      {"monsterID", monsterID},
                                      {"level", level},
                                      {"activeSkillIDList", {firstSkill, 101, 0, 0, 0, 0}},
                                      {"activeSkillLevelList", {3, 2, 1, 1, 1, 1}},
                                      {"passiveSkillIDList", {0, 0, 0, 0, 0, 0}},
                                      {"passiveSkillLevelList", {1, 1, 1, 1, 1, 1}}};
            };
            player["monsterList"].push_back(monster(kReady, 1, 30));
            player["monsterList"].push_back(monster(kFinal, 2, 5));
            player["monsterList"].push_back(monster(kForked, 7, 29));
            player["monsterList"].push_back(monster(kHorned, 1, 30, 103));
            player["itemList"].push_back({{"playerID", 0}, {"itemID", 400002}, {"num", 4}});
            player["itemList"].push_back({{"playerID", 0}, {"itemID", 400001}, {"num", 5}});
        });
    }

    void OpenBaseSelect() {
        ASSERT_TRUE(Taps().Tap(hub->MainMenu()->evolutionMenuButton()));
        ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionBaseMonsterSelectState>());
    }
    // In the tree, the first form after the base's own (ホムラガロウ for カガリウルフ).
    void TapTheNextForm() {
        MonsterEvolutionMonsterSelectController* tree = hub->EvolutionFlow().EvolutionTree();
        ASSERT_TRUE(tree && tree->panelList.size() >= 2u);
        Frames(20);  // the thumbnails' opening and the grid settle
        ASSERT_TRUE(tree->panelList[1] && tree->panelList[1]->view);
        ASSERT_TRUE(Taps().Tap(tree->panelList[1]->view->selectButton.Get()));
    }
    // From the tree through the information, both skill selects (焔牙 ticked first) to the
    // confirmation.
    void DecideUpToTheConfirmation() {
        TapTheNextForm();
        ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionInfoState>());
        ASSERT_TRUE(hub->EvolutionFlow().EvolutionMast());
        ASSERT_EQ(hub->EvolutionFlow().EvolutionMast()->monsterEvolutionID, kEvolution);
        ASSERT_TRUE(hub->IsSubState<&MonsterMenuEvolutionFlow::EvolutionInfoDefaultState>());
        ASSERT_TRUE(hub->Description());
        EXPECT_FALSE(hub->Description()->view->prevMonsterButton->gameObject()->activeSelf())
            << "one candidate: no paging";
        MonsterEvolutionInfoController* info = hub->EvolutionFlow().EvolutionInfo();
        ASSERT_TRUE(info);
        ASSERT_TRUE(info->IsDecideEnabled());
        ASSERT_TRUE(Taps().Tap(info->view->decideButton.Get()));
        ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionActiveSkillSelectState>());
        Select* skills = hub->EvolutionFlow().EvolutionSkillSelect();
        ASSERT_TRUE(skills && skills->view);
        ASSERT_TRUE(TapToggle(Select::eWindow::Before, 0));
        ASSERT_TRUE(Taps().Tap(skills->view->decideButton.Get()));
        ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionPassiveSkillSelectState>());
        ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionSkillSelect()->view->decideButton.Get()));
        ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionConfirmState>());
        ASSERT_TRUE(hub->EvolutionFlow().EvolutionConfirm() && hub->EvolutionFlow().EvolutionConfirm()->view);
    }
    // From Home to the active skill select of the given ready monster's first evolution.
    void OpenActiveSkillSelect(int playerMonsterID) {
        OpenMenuFromHome();
        OpenBaseSelect();
        ASSERT_TRUE(TapPanel(playerMonsterID));
        ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionAfterMonsterSelectState>());
        TapTheNextForm();
        ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionInfoState>());
        ASSERT_TRUE(hub->EvolutionFlow().EvolutionInfo());
        ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionInfo()->view->decideButton.Get()));
        ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionActiveSkillSelectState>());
        ASSERT_TRUE(hub->EvolutionFlow().EvolutionSkillSelect() &&
                    hub->EvolutionFlow().EvolutionSkillSelect()->view);
        Frames(5);  // the windows' opening
    }
    // A tap on a skill row's toggle in the before or after window of the skill select.
    ::testing::AssertionResult TapToggle(Select::eWindow window, int row) {
        Select* skills = hub->EvolutionFlow().EvolutionSkillSelect();
        MonsterCompositionWindowAController* w = skills ? skills->Window(window) : nullptr;
        if (!w || !w->view) return ::testing::AssertionFailure() << "no skill window";
        const bool was = skills->IsTicked(window, row);
        auto tapped = Taps().Tap(w->view->activeSkillViewList[static_cast<size_t>(row)].checkToggle.Get());
        if (!tapped) return tapped;
        Frames(2);
        if (skills->IsTicked(window, row) == was)
            return ::testing::AssertionFailure() << "the tick did not change";
        return ::testing::AssertionSuccess();
    }
    // Taps through the evolution player until the main menu shows.
    void WatchThePlayer() {
        ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionPlayerState>());
        ASSERT_TRUE(hub->EvolutionFlow().EvolutionPlayer());
        ASSERT_TRUE(RunUntil([&] {
            if (hub->IsState<&Hub::MainState>()) return true;
            Taps().TapAt({270, 480});
            return false;
        }));
        ASSERT_TRUE(Reach<&Hub::MainState>());
    }
    void ExpectEvolvedOnTheServer(int gm) {
        auto server = ServerRecord();
        ASSERT_TRUE(server);
        auto stored = server->GetMonsterInfoByPlayerMonsterID(kReady);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->monsterID, 2);
        EXPECT_EQ(stored->level, 1);
        EXPECT_EQ(stored->activeSkillIDList, (std::vector<int>{201, 101, 0, 0, 0, 0}));
        EXPECT_EQ(stored->activeSkillLevelList[0], 3) << "焔牙 keeps its level";
        EXPECT_EQ(stored->activeSkillLevelList[1], 2) << "噛み砕き keeps its level";
        EXPECT_EQ(server->gm, gm - 3000);
        EXPECT_EQ(PlayerLogic::GetObjectNum(*server, eObjectType::Item, 400002), 0);
        EXPECT_EQ(PlayerLogic::GetObjectNum(*server, eObjectType::Item, 400001), 0);
    }
};

// The base select marks what each monster lacks: no candidate cannot be tapped; one shortage is
// one line at 0.65, more are lines at 1.0; a ready monster is plain.
TEST_F(MonsterMenuEvolutionTest, TheBaseSelectMarksWhatEachMonsterLacks) {
    OpenMenuFromHome();
    OpenBaseSelect();
    const std::string level =
        TextManager::GetText(AllText::HomeMonsterEvolutionBaseMonsterSelectWarningShortOfLevel);
    const std::string material =
        TextManager::GetText(AllText::HomeMonsterEvolutionBaseMonsterSelectWarningShortOfMaterial);
    // The first extras of kinds 1 and 3 are below their top level; kind 3 lacks its material too.
    const int lowWolf = mmt::kFirstExtra + 1, lowDrop = mmt::kFirstExtra;
    ASSERT_EQ(mmt::MasterOf(lowWolf), 1);
    ASSERT_EQ(mmt::MasterOf(lowDrop), 3);
    const struct {
        int id;
        bool selectable, disabled;
        std::string guide;
        float spacing;
    } cases[] = {
        {kReady, true, false, "", -1.0f},
        {kFinal, false, true, "", -1.0f},
        {lowWolf, true, true, level, 0.65f},
        {lowDrop, true, true, level + "\n" + material, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        MonsterThumbnailController* p = Panel(c.id);
        ASSERT_TRUE(p && p->view);
        EXPECT_EQ(p->view->selectButton->interactable, c.selectable);
        EXPECT_EQ(p->view->disableRoot->activeSelf(), c.disabled);
        EXPECT_EQ(p->view->guideText->text, c.guide);
        if (c.spacing > 0) {
            EXPECT_FLOAT_EQ(p->view->guideText->lineSpacing, c.spacing);
        }
    }
    EXPECT_TRUE(hub->IsSubState(FSM::StateFunc(&FSM::State_Default)));
    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&Hub::MainState>());
    EXPECT_EQ(BackDepth(), menuDepth);
}

// With two candidates the description pages through them and wraps at both ends; the
// information window stays, for both start from the base.
TEST_F(MonsterMenuEvolutionTest, PreviousAndNextWalkTheCandidatesAndWrap) {
    OpenMenuFromHome();
    OpenBaseSelect();
    ASSERT_TRUE(TapPanel(kForked));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionAfterMonsterSelectState>());
    TapTheNextForm();
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionInfoState>());
    ASSERT_TRUE(hub->Description() && hub->EvolutionFlow().EvolutionInfo());
    MonsterDescriptionView* v = hub->Description()->view.Get();
    ASSERT_TRUE(v->nextMonsterButton->gameObject()->activeSelf());
    const struct {
        engine::Button* button;
        int after;
    } steps[] = {{v->nextMonsterButton.Get(), 9},
                 {v->nextMonsterButton.Get(), 8},
                 {v->prevMonsterButton.Get(), 9},
                 {v->prevMonsterButton.Get(), 8}};
    EXPECT_EQ(hub->EvolutionFlow().AfterMonsterInfo().monsterID, 8);
    for (const auto& step : steps) {
        ASSERT_TRUE(Taps().Tap(step.button));
        ASSERT_TRUE(WaitForModel());
        Frames(2);
        EXPECT_EQ(hub->EvolutionFlow().AfterMonsterInfo().monsterID, step.after);
        EXPECT_EQ(hub->MonsterDescriptionModelRetainCount(), 1) << "one share across the reload";
        EXPECT_TRUE(hub->IsSubState<&MonsterMenuEvolutionFlow::EvolutionInfoDefaultState>());
        EXPECT_TRUE(hub->EvolutionFlow().EvolutionInfo());
    }
}

// The whole road from Home with every step tapped; the confirmation shows the evolved monster,
// the player ends on the main menu with none of the flow's back handlers left, and the server
// keeps the evolved monster with the chosen skills at their kept levels.
TEST_F(MonsterMenuEvolutionTest, AnEvolutionFromHomeIsKeptByTheServer) {
    OpenMenuFromHome();
    const int gm = Player()->gm;
    OpenBaseSelect();
    ASSERT_TRUE(TapPanel(kReady));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionAfterMonsterSelectState>());
    ASSERT_NO_FATAL_FAILURE(DecideUpToTheConfirmation());

    const PlayerMonsterInfo& after = hub->EvolutionFlow().AfterMonsterInfo();
    EXPECT_EQ(after.monsterID, 2);
    EXPECT_EQ(after.activeSkillIDList, (std::vector<int>{201, 101, 0, 0, 0, 0}));
    EXPECT_EQ(hub->EvolutionFlow().EvolutionConfirm()->view->monsterNameText->text, "ホムラガロウ");
    ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionConfirm()->view->okButton.Get()));
    ASSERT_NO_FATAL_FAILURE(WatchThePlayer());
    EXPECT_EQ(BackDepth(), menuDepth) << "none of the flow's handlers is left";
    ASSERT_NO_FATAL_FAILURE(ExpectEvolvedOnTheServer(gm));
}

// One model stands from the information screen through both skill selects and the
// confirmation, held once; the player shows the base on the summon stage and turns it into the
// evolved form once, 4.8 s after it opened; the main menu holds none.
TEST_F(MonsterMenuEvolutionTest, TheModelIsHeldThroughTheChoicesAndTurnsIntoTheEvolvedFormOnce) {
    OpenMenuFromHome();
    OpenBaseSelect();
    ASSERT_TRUE(TapPanel(kReady));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionAfterMonsterSelectState>());
    EXPECT_FALSE(hub->DescriptionModel()) << "the tree shows no model";
    const auto serialOf = [](int monsterID) {
        return BattleTestParamLoader::DecodeModelName(
                   MonsterLogic::GetMonsterMasterInfo(monsterID)->modelName)
            .serialNumber;
    };
    TapTheNextForm();
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionInfoState>());
    engine::Ref<MonsterDescriptionModelViewController> model(hub->DescriptionModel());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->modelIDMast.serialNumber, serialOf(2)) << "the evolved form's model";
    EXPECT_EQ(hub->MonsterDescriptionModelRetainCount(), 1);

    ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionInfo()->view->decideButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionActiveSkillSelectState>());
    EXPECT_EQ(hub->DescriptionModel(), model.Get());
    EXPECT_EQ(hub->MonsterDescriptionModelRetainCount(), 1);
    // Back to the information and on again: still the one model, held once.
    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionInfoState>());
    EXPECT_EQ(hub->DescriptionModel(), model.Get());
    EXPECT_EQ(hub->MonsterDescriptionModelRetainCount(), 1);
    ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionInfo()->view->decideButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionActiveSkillSelectState>());
    ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionSkillSelect()->view->decideButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionPassiveSkillSelectState>());
    EXPECT_EQ(hub->MonsterDescriptionModelRetainCount(), 1);
    ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionSkillSelect()->view->decideButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionConfirmState>());
    EXPECT_EQ(hub->DescriptionModel(), model.Get());
    EXPECT_EQ(hub->MonsterDescriptionModelRetainCount(), 1);

    ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionConfirm()->view->okButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return hub->EvolutionFlow().EvolutionPlayer() != nullptr; }))
        << "the player opens over the loaded model";
    ASSERT_TRUE(hub->DescriptionModel());
    EXPECT_TRUE(hub->DescriptionModel()->IsModelLoaded());
    EXPECT_EQ(hub->DescriptionModel()->modelIDMast.serialNumber, serialOf(1)) << "the base first";
    EXPECT_EQ(hub->MonsterDescriptionModelRetainCount(), 1);
    // Counted from the frame the player opened.
    int frames = 0, switches = 0, lastSerial = serialOf(1);
    while (hub->IsState<&MonsterMenuEvolutionFlow::EvolutionPlayerState>() && frames < 8 * 30) {
        Frames(1);
        ++frames;
        MonsterDescriptionModelViewController* m = hub->DescriptionModel();
        if (!m || m->modelIDMast.serialNumber == lastSerial) continue;
        lastSerial = m->modelIDMast.serialNumber;
        ++switches;
        EXPECT_EQ(lastSerial, serialOf(2));
        EXPECT_NEAR(frames / 30.0f, 4.8f, 0.1f) << "the switch comes 4.8 s after the player opened";
        EXPECT_EQ(hub->MonsterDescriptionModelRetainCount(), 1);
    }
    EXPECT_EQ(switches, 1);
    ASSERT_NO_FATAL_FAILURE(WatchThePlayer());
    EXPECT_FALSE(hub->DescriptionModel()) << "the main menu holds none";
    EXPECT_EQ(hub->MonsterDescriptionModelRetainCount(), 0);
}

// A ticked skill that the evolved form has no aptitude for is refused with its name and the
// choice stays open; without it the select moves on to the passive skills.
TEST_F(MonsterMenuEvolutionTest, ASkillTheEvolvedFormCannotLearnIsRefusedAndTheChoiceStays) {
    ASSERT_NO_FATAL_FAILURE(OpenActiveSkillSelect(kHorned));
    Select* skills = hub->EvolutionFlow().EvolutionSkillSelect();
    ASSERT_EQ(skills->List(Select::eWindow::Before)[0]->name, "角突き");
    ASSERT_TRUE(TapToggle(Select::eWindow::Before, 0));
    const std::vector<int> unchosen = hub->EvolutionFlow().AfterMonsterInfo().activeSkillIDList;
    ASSERT_TRUE(Taps().Tap(skills->view->decideButton.Get()));
    ASSERT_TRUE(RunUntil([] { return MessageWindow() && MessageWindow()->IsOpen(); }));
    EXPECT_EQ(MessageWindow()->Windows().back().text,
              engine::Format(TextManager::GetText(AllText::HomeMonsterFeed_SkillEatError), "角突き"));
    ASSERT_TRUE(message_taps::TapOK(Taps()));
    ASSERT_TRUE(RunUntil([] { return !MessageWindow()->IsOpen(); }));
    Frames(2);
    EXPECT_TRUE(hub->IsState<&MonsterMenuEvolutionFlow::EvolutionActiveSkillSelectState>());
    EXPECT_EQ(hub->EvolutionFlow().EvolutionSkillSelect(), skills) << "the same choice, ticks kept";
    EXPECT_TRUE(skills->IsTicked(Select::eWindow::Before, 0));
    EXPECT_EQ(hub->EvolutionFlow().AfterMonsterInfo().activeSkillIDList, unchosen)
        << "nothing written into the evolved monster";

    // Unticked, only the evolved form's locked 噛み砕き is left, which it can learn.
    ASSERT_TRUE(TapToggle(Select::eWindow::Before, 0));
    ASSERT_TRUE(Taps().Tap(skills->view->decideButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionPassiveSkillSelectState>());
    EXPECT_EQ(hub->EvolutionFlow().AfterMonsterInfo().activeSkillIDList,
              (std::vector<int>{101, 0, 0, 0, 0, 0}));
}

// From the information screen: its evolution button opens the tree; a refused request shows the
// error, after which the confirmation answers again and OK evolves; the back key then closes
// the menu, as the information screens' handlers went too.
TEST_F(MonsterMenuEvolutionTest, ARefusedEvolutionIsShownAndTheConfirmationWorksAgain) {
    OpenMenuFromHome();
    const int gm = Player()->gm;
    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->infoMenuButton()));
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
    ASSERT_TRUE(TapPanel(kReady));
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::MonsterDescriptionState>());
    ASSERT_TRUE(
        RunUntil([&] { return hub->IsSubState<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>(); }));
    Frames(2);
    ASSERT_TRUE(Taps().Tap(hub->menuBGController->view->sortButton.Get())) << "the evolution button";
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionAfterMonsterSelectState>());
    ASSERT_NO_FATAL_FAILURE(DecideUpToTheConfirmation());

    s_Server->SetFaults({{"Game/Monster/EvolveMonster.php", "error=10001"}});
    ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionConfirm()->view->okButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return hub->CommonWindow() != nullptr; }));
    Frames(5);
    s_Server->ClearFaults();
    EXPECT_TRUE(hub->IsState<&MonsterMenuEvolutionFlow::EvolutionConfirmState>());
    ASSERT_TRUE(message_taps::TapOK(Taps(), hub->CommonWindow()));
    ASSERT_TRUE(RunUntil([&] { return hub->CommonWindow() == nullptr; }));
    Frames(5);
    EXPECT_TRUE(hub->IsSubState(FSM::StateFunc(&FSM::State_Default)));
    auto server = ServerRecord();
    ASSERT_TRUE(server);
    EXPECT_EQ(server->GetMonsterInfoByPlayerMonsterID(kReady)->monsterID, 1) << "nothing evolved";

    ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionConfirm()->view->okButton.Get()));
    ASSERT_NO_FATAL_FAILURE(WatchThePlayer());
    EXPECT_EQ(BackDepth(), menuDepth);
    ASSERT_NO_FATAL_FAILURE(ExpectEvolvedOnTheServer(gm));
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
}

// The same player drawn at 540 x 960: the hub's main menu, the skill choice's three windows and
// the confirmation.
class MonsterMenuEvolutionGoldenTest : public MonsterMenuEvolutionTest {
protected:
    void SetUp() override {
        drawing = true;
        MonsterMenuEvolutionTest::SetUp();
    }
    // Thumbnails and icons come from the download server in their own time.
    ::testing::AssertionResult Golden(const std::string& name) {
        const bool loaded = RunUntil([] {
            std::vector<MonsterThumbnailController*> thumbs;
            UIController::GetUICanvas()->GetComponentsInChildren<MonsterThumbnailController>(thumbs, false);
            for (MonsterThumbnailController* t : thumbs)
                if (t->PendingLoadID() != -1) return false;
            return true;
        });
        if (!loaded || !WaitForPictures()) return ::testing::AssertionFailure() << "pictures still loading";
        Frames(20);
        return MatchesGolden(presentation->GetGraphics(), kGoldenDir, name);
    }
    const std::filesystem::path kGoldenDir =
        std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/monster/golden";
};

TEST_F(MonsterMenuEvolutionGoldenTest, TheHubTheSkillChoiceAndTheConfirmation) {
    OpenMenuFromHome();
    EXPECT_TRUE(Golden("monster_menu_hub"));
    OpenBaseSelect();
    // The list's guide on one line, and the panels short of level, materials or gold with each
    // warning whole (the golden's text audit finds cut lines).
    EXPECT_TRUE(Golden("evolution_base_select"));
    ASSERT_TRUE(TapPanel(kReady));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionAfterMonsterSelectState>());
    TapTheNextForm();
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionInfoState>());
    ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionInfo()->view->decideButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionActiveSkillSelectState>());
    // 焔牙 ticked from the base; the evolved form's locked 噛み砕き follows it, its twin closed.
    ASSERT_TRUE(TapToggle(Select::eWindow::Before, 0));
    EXPECT_TRUE(Golden("evolution_skill_select"));
    ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionSkillSelect()->view->decideButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionPassiveSkillSelectState>());
    ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionSkillSelect()->view->decideButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionConfirmState>());
    EXPECT_TRUE(Golden("evolution_confirm"));
}

// The screens that stand over the monster's model, from Home: the description on its stage,
// the composition player and the evolution player on the summon stage.
TEST_F(MonsterMenuEvolutionGoldenTest, TheDescriptionTheCompositionAndTheEvolutionOverTheirModels) {
    OpenMenuFromHome();
    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->infoMenuButton()));
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
    ASSERT_TRUE(TapPanel(kReady));
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::MonsterDescriptionState>());
    ASSERT_TRUE(hub->DescriptionModel() && hub->Description());
    EXPECT_TRUE(Golden("description_model"));
    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
    BackBtnMgr::Peek()();
    ASSERT_TRUE(Reach<&Hub::MainState>());

    // A composition of the first free monster with the next one.
    ASSERT_TRUE(Taps().Tap(hub->MainMenu()->compositionMenuButton()));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionBaseMonsterSelectState>());
    std::vector<int> free;
    for (const auto& m : hub->TmpPlayerInfo()->monsterList)
        if (m && !m->isFavorite && !hub->IsMonsterJoinAnyParty(m->playerMonsterID) && free.size() < 2)
            free.push_back(m->playerMonsterID);
    ASSERT_EQ(free.size(), 2u);
    ASSERT_TRUE(TapPanel(free[0]));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionMainState>());
    ASSERT_TRUE(
        Taps().Tap(hub->CompositionFlow().Composition()->windowB->GetThumbnail(0)->view->selectButton.Get()));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionFeedSelectState>());
    ASSERT_TRUE(TapPanel(free[1]));
    ASSERT_TRUE(Reach<&MonsterMenuCompositionFlow::CompositionMainState>());
    ASSERT_TRUE(Taps().Tap(hub->CompositionFlow().Composition()->messageC->view->decideButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return hub->CompositionFlow().CompositionPlayer() != nullptr; }));
    ASSERT_TRUE(hub->DescriptionModel());
    EXPECT_TRUE(Golden("composition_player_model"));
    MonsterCompositionPlayer* sheet = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        if (!hub->CompositionFlow().CompositionPlayer()) return false;
        sheet = hub->CompositionFlow().CompositionPlayer()->GetStateView();
        if (sheet) return true;
        Taps().TapAt({270, 480});
        return false;
    }));
    Frames(10);
    ASSERT_TRUE(Taps().Tap(sheet->finishbtn.Get()));
    ASSERT_TRUE(Reach<&Hub::MainState>());

    OpenBaseSelect();
    ASSERT_TRUE(TapPanel(kReady));
    ASSERT_TRUE(Reach<&MonsterMenuEvolutionFlow::EvolutionAfterMonsterSelectState>());
    ASSERT_NO_FATAL_FAILURE(DecideUpToTheConfirmation());
    ASSERT_TRUE(Taps().Tap(hub->EvolutionFlow().EvolutionConfirm()->view->okButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return hub->EvolutionFlow().EvolutionPlayer() != nullptr; }));
    Frames(60);  // the materials drawn in, the opening glow over the model
    EXPECT_TRUE(Golden("evolution_player_model"));
}

}  // namespace
