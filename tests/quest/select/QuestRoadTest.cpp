#include "quest/select/QuestRoadTestSupport.h"

#include "data/PlayerLogic.h"
#include "data/TutorialDataManager.h"
#include "engine/ui/Text.h"
#include "frame/GlobalMgr.h"
#include "monster/DoravazUzuroPlateController.h"
#include "monster/MonsterMenuBGController.h"
#include "quest/runtime/AreaDataManager.h"
#include "ui/UICommonMessageWindow.h"

namespace {

namespace qrt = quest_road_test;
namespace mt = message_taps;

// The quest button opens the area's list; a quest, a supporter and the confirmation with its BP
// dialog lead to the quest start, which the home sends and which takes BP on the server.
TEST_F(QuestRoadTest, FromTheQuestButtonThroughSupporterAndConfirmationToTheStart) {
    ToIdleHub();
    Menu* menu = OpenQuestMenu();
    ASSERT_TRUE(menu);

    // The cleared main quest cannot be played again and goes below the next one.
    // The tutorial of the next quest sits just above its plate.
    const size_t tutorials =
        TutorialDataManager::Instance()->GetMasterInfoAllFromQuestID(qrt::kNextQuest).size();
    auto plates = menu->QuestSelect()->Plates();
    ASSERT_EQ(plates.size(), tutorials + 2);
    for (size_t i = 0; i < tutorials; ++i) EXPECT_TRUE(plates[i]->IsTutorial()) << i;
    EXPECT_EQ(plates[tutorials]->GetQuestMasterInfo().questID, qrt::kNextQuest);
    EXPECT_EQ(plates.back()->GetQuestMasterInfo().questID, 0);
    QuestInfoViewController* first = PlateOf(menu, 0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsClear());
    EXPECT_FALSE(first->View().selectButton->interactable);
    QuestInfoViewController* next = PlateOf(menu, qrt::kNextQuest);
    EXPECT_TRUE(next->IsNew());
    EXPECT_TRUE(next->View().bpRoot->activeSelf());

    // Three presses of the information button show page 0 again.
    for (int i = 0; i < 3; ++i) menu->menuBGController->sortButtonDelegate();
    EXPECT_EQ(menu->QuestSelect()->InfoCount(), 0);
    EXPECT_TRUE(next->View().questInfoRoot[0]->activeSelf());

    ASSERT_TRUE(ChooseQuest(menu, qrt::kNextQuest));
    auto supporter = FirstSupporter(menu)->GetSupporterInfo();
    ASSERT_TRUE(supporter);
    ASSERT_TRUE(ChooseFirstSupporter(menu));

    // Next from party 4 wraps to 0; the working copy changes, the stored record does not.
    QuestMessageDController* confirm = menu->Confirm();
    EXPECT_EQ(confirm->View().moveCountText->text, "3");
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Taps().Tap(confirm->PartySelect().nextPartyButton.Get()));
    EXPECT_EQ(menu->TmpPlayerInfo()->partyIndex, 0);
    EXPECT_TRUE(confirm->PartySelect().selectPartyMarkerList[0]->activeSelf());
    ASSERT_TRUE(Taps().Tap(confirm->PartySelect().nextPartyButton.Get()));
    EXPECT_EQ(menu->TmpPlayerInfo()->partyIndex, 1);
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->partyIndex, 0);

    // No to the BP dialog keeps the confirmation; yes starts the quest with party 1.
    const int bp = PlayerDataManager::Instance()->GetPlayerInfo()->bp;
    ASSERT_TRUE(Taps().Tap(confirm->View().decideButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return menu->MessageWindow() != nullptr; }));
    Frames(3);
    ASSERT_TRUE(mt::TapNo(Taps(), menu->MessageWindow()));
    Frames(2);
    EXPECT_TRUE(menu->IsState<&Menu::ConfirmState>());
    ASSERT_TRUE(Taps().Tap(confirm->View().decideButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return menu->MessageWindow() != nullptr; }));
    Frames(3);
    ASSERT_TRUE(mt::TapYes(Taps(), menu->MessageWindow()));
    ASSERT_TRUE(RunUntilState<&HomeMainController::ChangeSceneState>());
    EXPECT_FALSE(Home()->GetQuestMenu());
    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    EXPECT_EQ(player->bp, bp - 3);
    EXPECT_EQ(player->partyIndex, 1);
}

// The header marks the list's difficulty once a higher one is open, and the mark goes with the
// list.
TEST_F(QuestRoadTest, TheHeaderMarksTheListsDifficultyOnceAHigherOneIsOpen) {
    // Every world above Normal waits for a quest no one has cleared.
    auto locked = std::make_shared<std::vector<std::shared_ptr<WorldUnlockConditionMasterInfo>>>();
    for (const auto& world : *AreaDataManager::Instance()->GetAreaWorldMasterInfoList())
        for (eQuestDifficulty d : {eQuestDifficulty::Hard, eQuestDifficulty::VeryHard}) {
            auto row = std::make_shared<WorldUnlockConditionMasterInfo>();
            row->worldID = world->worldID;
            row->difficulty = d;
            row->conditionParam = 999999;
            locked->push_back(row);
        }
    AreaDataManager::Instance()->SetWorldUnlockConditionMasterInfoList(locked);
    ToIdleHub();
    Menu* menu = OpenQuestMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->menuBGController->ShownDifficulty(), -1) << "only Normal is open: no mark";
    Home()->SetStateFunc(Home()->State<&HomeMainController::DefaultState>());
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    Frames(10);

    // Every world open at every difficulty; the player's list is still the Normal one.
    AreaDataManager::Instance()->SetWorldUnlockConditionMasterInfoList(nullptr);
    menu = OpenQuestMenu();
    ASSERT_TRUE(menu);
    MonsterMenuBGController* header = menu->menuBGController.Get();
    EXPECT_EQ(header->ShownDifficulty(), static_cast<int>(eQuestDifficulty::Normal));
    ASSERT_TRUE(ChooseQuest(menu, qrt::kNextQuest));
    EXPECT_EQ(header->ShownDifficulty(), -1) << "hidden when the list has closed";
}

// The back key, the header's back button and the screens' own buttons, after forward moves and
// returns: the menu keeps exactly one handler on the stack, which acts for the screen shown.
TEST_F(QuestRoadTest, BackKeyStackStaysBalancedAcrossForwardMovesAndReturns) {
    enum class eStep { Quest, Supporter, Info, BackKey, HeaderBack, InfoClose };
    enum class eEnd { List, Supporters, Info, Confirm, Closed };
    struct Case {
        const char* name;
        std::vector<eStep> steps;
        eEnd end;
        int extraDepth;  // handlers above the list's depth at the end
    };
    using S = eStep;
    const Case cases[] = {
        {"list, back key", {S::BackKey}, eEnd::Closed, 0},
        {"supporters, back key", {S::Quest, S::BackKey}, eEnd::List, 0},
        {"confirm, back key", {S::Quest, S::Supporter, S::BackKey}, eEnd::Supporters, 0},
        {"confirm, header back twice", {S::Quest, S::Supporter, S::HeaderBack, S::HeaderBack}, eEnd::List, 0},
        {"info, back key", {S::Quest, S::Info}, eEnd::Info, 1},
        {"info and back", {S::Quest, S::Info, S::BackKey}, eEnd::Supporters, 0},
        {"info, header back", {S::Quest, S::Info, S::HeaderBack}, eEnd::Supporters, 0},
        {"info closed by its button", {S::Quest, S::Info, S::InfoClose}, eEnd::Supporters, 0},
        {"there and back, then out in one press",
         {S::Quest, S::Supporter, S::BackKey, S::BackKey, S::Quest, S::Supporter, S::HeaderBack, S::BackKey,
          S::BackKey},
         eEnd::Closed,
         0},
    };
    ToIdleHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu* menu = OpenQuestMenu();
        ASSERT_TRUE(menu);
        const size_t depth = BackDepth();
        for (eStep step : c.steps) {
            switch (step) {
                case S::Quest:
                    ASSERT_TRUE(ChooseQuest(menu, qrt::kNextQuest));
                    break;
                case S::Supporter:
                    ASSERT_TRUE(ChooseFirstSupporter(menu));
                    break;
                case S::Info:
                    ASSERT_TRUE(Taps().Tap(FirstSupporter(menu)->View().infoButton.Get()));
                    ASSERT_TRUE(RunUntil([&] { return menu->SupporterMenu()->InfoView() != nullptr; }));
                    break;
                case S::InfoClose:
                    menu->SupporterMenu()->InfoView()->OnInfoButtonClick();
                    break;
                case S::BackKey:
                    BackBtnMgr::Peek()();
                    break;
                case S::HeaderBack:
                    menu->menuBGController->backButtonDelegate();
                    break;
            }
            if (c.end == eEnd::Closed && !Home()->GetQuestMenu()) break;
            Settle(menu);
        }
        switch (c.end) {
            case eEnd::Closed:
                ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
                EXPECT_FALSE(Home()->GetQuestMenu());
                continue;
            case eEnd::List:
                ASSERT_TRUE(MenuReaches<&Menu::QuestSelectState>(menu));
                EXPECT_TRUE(menu->QuestSelect());
                break;
            case eEnd::Supporters:
            case eEnd::Info:
                ASSERT_TRUE(MenuReaches<&Menu::SupporterSelectState>(menu));
                ASSERT_TRUE(RunUntil([&] {
                    SupporterMenuController* sm = menu->SupporterMenu();
                    return sm &&
                           (c.end == eEnd::Info ? sm->InfoView() != nullptr : sm->SelectView() != nullptr);
                }));
                break;
            case eEnd::Confirm:
                ASSERT_TRUE(MenuReaches<&Menu::ConfirmState>(menu));
                break;
        }
        EXPECT_EQ(BackDepth(), depth + c.extraDepth);
        // Out to the idle hub for the next case.
        ASSERT_TRUE(Taps().Tap(Home()->bottomController->view().questButton.Get()));
        ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
        Frames(2);
    }
}

// The world button opens the world map over the hub; the back key closes it with the cancel
// sound; choosing a world stores it and rebuilds the home map.
TEST_F(QuestRoadTest, WorldMapOpensFromTheTopBarAndStoresTheChosenWorld) {
    ToIdleHub();
    ASSERT_TRUE(Taps().Tap(Home()->topController->view().worldButton.Get()));
    ASSERT_TRUE(RunUntilState<&HomeMainController::WorldMapState>());
    ASSERT_TRUE(RunUntil([&] { return Home()->GetWorldMap() != nullptr; }));
    WorldMapController* map = Home()->GetWorldMap();
    const auto& view = map->View();
    ASSERT_GE(view.worldViewList.size(), 2u);
    // World 1 has quests and is open; world 2 waits for its unlock quest.
    EXPECT_TRUE(view.worldViewList[0].root->activeSelf());
    EXPECT_TRUE(view.worldViewList[0].selectArrow->activeSelf());
    EXPECT_FALSE(view.worldViewList[1].root->activeSelf());
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    EXPECT_EQ(view.modeRoot->activeSelf(),
              PlayerLogic::GetPlayerUnlockedHighestDifficulty(*player) > eQuestDifficulty::Normal);
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    EXPECT_FALSE(Home()->GetWorldMap());

    ASSERT_TRUE(Taps().Tap(Home()->topController->view().worldButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return Home()->GetWorldMap() != nullptr; }));
    Frames(2);
    ASSERT_TRUE(Taps().Tap(Home()->GetWorldMap()->View().worldViewList[0].button.Get()));
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    EXPECT_EQ(player->worldID, 1);
    EXPECT_EQ(player->areaID, 1);
    EXPECT_EQ(LocalBackup::HomeFile.WorldID, 1);
}

}  // namespace
