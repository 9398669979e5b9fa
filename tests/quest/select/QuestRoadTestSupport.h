/*
 * Drives the Home scene from its idle hub into the quest menu by tapping buttons and waiting for
 * states, for tests of the road to a quest's start. QuestRoadSteps holds the navigation and needs
 * a base with RunUntil, Frames, Taps and TapOn; QuestRoadTest puts it on the Home scene, with a
 * devserver shared by the suite and masters loaded before each test. The steps depend on their
 * order: an idle hub, then the open list, then a quest, then a supporter. The steps into the menu
 * return only once the screen they lead to is up, or report failure.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "backup/LocalBackup.h"
#include "engine/text/Format.h"
#include "home/HomeBottomController.h"
#include "home/HomeTestSupport.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "net/master/GetMastQuestInfoResponse.h"
#include "net/master/GetMastTutorialInfoResponse.h"
#include "quest/select/QuestInfoViewController.h"
#include "quest/select/QuestMenuController.h"
#include "quest/select/QuestMessageDController.h"
#include "quest/select/QuestSelectController.h"
#include "quest/select/SupporterMenuController.h"
#include "quest/select/SupporterMonsterInfoController.h"
#include "quest/select/SupporterSelectController.h"
#include "quest/select/WorldMapController.h"
#include "support/DevData.h"
#include "support/DevServer.h"
#include "support/LogCapture.h"
#include "support/MessageTaps.h"
#include "ui/BackBtnMgr.h"

// A devserver whose new player has cleared the first quest, so the first area lists it (cleared,
// below) and the next quest (3 BP).
namespace quest_road_test {

inline constexpr int kNextQuest = 1001;

// Master, maps and replies are links into the source tree, so a write through them would change
// the repository's own data. The new player's file is a separate copy with the cleared quest
// added.
inline std::filesystem::path WriteDevData(const std::string& tag) {
    namespace fs = std::filesystem;
    // The process ID keeps test processes that run at the same time apart: tag "quest-road" in
    // process 4321 gives "vandrel-quest-road-4321". Two calls with one tag in one process share
    // the directory, and the second wipes the first.
    const fs::path dir =
        fs::temp_directory_path() / engine::Format("vandrel-{0}-{1}", tag, static_cast<int>(::getpid()));
    // Leftovers under the same name must go first, since creating a link throws when its name is
    // taken.
    fs::remove_all(dir);
    fs::create_directories(dir / "player");
    const fs::path repo = fs::path(VANDREL_SOURCE_DIR) / "devdata";
    for (const char* sub : {"master", "maps", "replies"}) fs::create_directory_symlink(repo / sub, dir / sub);
    if (fs::exists(repo / "version.json")) fs::copy_file(repo / "version.json", dir / "version.json");
    nlohmann::json player = nlohmann::json::parse(ReadDevData("player/NewPlayer.json"));
    player["questList"].push_back({{"questID", 0}, {"playCount", 1}, {"clearCount", 1}});
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // server can read it.
    std::ofstream(dir / "player" / "NewPlayer.json") << player.dump(1);
    return dir;
}

}  // namespace quest_road_test

// The road's steps from the idle hub into the quest menu, over any fixture that runs the Home
// scene (a logged-in player entering Home, or the whole game from its title).
template <class Base>
class QuestRoadSteps : public Base {
protected:
    using Menu = QuestMenuController;

    static HomeMainController* Hub() { return HomeMainController::Instance(); }
    // False while there is no hub at all, so it can be polled while the scene is still loading.
    template <void (HomeMainController::*M)(FSM::Case)>
    static bool HubIn() {
        return Hub() && Hub()->IsCurrentState(Hub()->template State<M>());
    }
    template <void (HomeMainController::*M)(FSM::Case)>
    bool HubReaches(double wall = 10.0) {
        return this->RunUntil([] { return HubIn<M>(); }, wall);
    }

    // Past the notices and the world map that a new world opens by itself, to the idle hub.
    void PassToIdleHub() {
        using H = HomeMainController;
        // What comes first depends on the player, so wait for whichever of the three states
        // appears and close only what is there.
        ASSERT_TRUE(this->RunUntil([] {
            return HubIn<&H::DefaultState>() || HubIn<&H::LoginBonusState>() || HubIn<&H::WorldMapState>();
        }));
        if (HubIn<&H::LoginBonusState>()) {
            LoginBonusController* bonus = Hub()->GetLoginBonusController();
            // The bonus takes two backs, one in each of its waiting phases. Each is sent only once
            // its phase is reached.
            ASSERT_TRUE(
                this->RunUntil([&] { return bonus->GetState() == LoginBonusController::eState::ListWait; }));
            bonus->OnBack();
            ASSERT_TRUE(
                this->RunUntil([&] { return bonus->GetState() == LoginBonusController::eState::NextWait; }));
            bonus->OnBack();
            ASSERT_TRUE(
                this->RunUntil([] { return HubIn<&H::HomeNewsState>() || HubIn<&H::WorldMapState>(); }));
            if (HubIn<&H::HomeNewsState>()) {
                ASSERT_TRUE(this->TapOn(Hub()->GetNewsPage()->gameObject(), "btn_close"));
            }
        }
        // The map is optional: if it does not show within this shorter limit, the road simply goes
        // on. If it is already open, the wait ends at once.
        if (this->RunUntil([] { return HubIn<&H::WorldMapState>(); }, 1.0)) {
            // The state can begin before its map object exists, and the close button is read from
            // that object.
            ASSERT_TRUE(this->RunUntil([] { return Hub()->GetWorldMap() != nullptr; }));
            this->Frames(2);
            ASSERT_TRUE(this->Taps().Tap(Hub()->GetWorldMap()->View().closeButton.Get()));
        }
        ASSERT_TRUE(HubReaches<&H::DefaultState>());
        this->Frames(2);
    }

    // The quest menu opened from the idle hub by `button` (the quest button or an area marker),
    // once its list is up; or none.
    Menu* OpenQuestMenuBy(engine::Selectable* button) {
        // Each step that fails gives null, so callers need a single check of the returned menu.
        if (!this->Taps().Tap(button)) return nullptr;
        if (!HubReaches<&HomeMainController::QuestMenuState>()) return nullptr;
        Menu* menu = Hub()->GetQuestMenu();
        if (!menu || !MenuReaches<&Menu::QuestSelectState>(menu)) return nullptr;
        return menu->QuestSelect() ? menu : nullptr;
    }
    Menu* OpenQuestMenu() { return OpenQuestMenuBy(Hub()->bottomController->view().questButton.Get()); }

    // The menu must outlive the wait, because the condition reads it on every poll. The extra
    // frames let the new screen settle before the next tap.
    template <void (Menu::*S)(FSM::Case)>
    bool MenuReaches(Menu* menu) {
        if (!this->RunUntil([&] { return menu->template IsState<S>(); })) return false;
        this->Frames(3);
        return true;
    }

    // The plate of a quest in the open list, or none.
    static QuestInfoViewController* PlateOf(Menu* menu, int questID) {
        // A quest's tutorials are listed along with it, so the ID alone could pick a tutorial's
        // plate instead of the quest's own.
        for (QuestInfoViewController* plate : menu->QuestSelect()->Plates())
            if (plate->GetQuestMasterInfo().questID == questID && !plate->IsTutorial()) return plate;
        return nullptr;
    }

    ::testing::AssertionResult ChooseQuest(Menu* menu, int questID) {
        QuestInfoViewController* plate = PlateOf(menu, questID);
        if (!plate) return ::testing::AssertionFailure() << "no plate of quest " << questID;
        if (!this->Taps().Tap(plate->View().selectButton.Get()))
            return ::testing::AssertionFailure() << "tap";
        if (!MenuReaches<&Menu::SupporterSelectState>(menu))
            return ::testing::AssertionFailure() << "supporter";
        // A second wait is needed because the supporter state is entered before the server's reply
        // has filled the list.
        if (!this->RunUntil([&] { return menu->SupporterMenu() && menu->SupporterMenu()->SelectView(); }))
            return ::testing::AssertionFailure() << "no supporter list";
        this->Frames(2);
        return ::testing::AssertionSuccess();
    }

    // Call it only while the supporter list is up, as both the menu and its list view are
    // dereferenced. A list without plates gives null.
    static SupporterInfoViewController* FirstSupporter(Menu* menu) {
        auto plates = menu->SupporterMenu()->SelectView()->Plates();
        return plates.empty() ? nullptr : plates[0];
    }

    ::testing::AssertionResult ChooseFirstSupporter(Menu* menu) {
        SupporterInfoViewController* plate = FirstSupporter(menu);
        if (!plate) return ::testing::AssertionFailure() << "no supporter plate";
        if (!this->Taps().Tap(plate->View().selectButton.Get()))
            return ::testing::AssertionFailure() << "tap";
        if (!MenuReaches<&Menu::ConfirmState>(menu) || !menu->Confirm())
            return ::testing::AssertionFailure() << "no confirmation";
        return ::testing::AssertionSuccess();
    }
};

// From the idle Home into the quest menu, with the monster, quest and tutorial masters.
class QuestRoadTest : public QuestRoadSteps<HomeSceneTest> {
protected:
    static void SetUpTestSuite() {
        s_DevData = quest_road_test::WriteDevData("quest-road");
        s_Server = std::make_unique<DevServer>();
        // The server gets the directory's path at start, so the data has to be written before
        // this.
        ASSERT_TRUE(s_Server->Start({"--devdata", s_DevData.string()}));
    }
    static void TearDownTestSuite() {
        // The server goes before the directory it was started on.
        s_Server.reset();
        std::filesystem::remove_all(s_DevData);
    }
    void SetUp() override {
        HomeSceneTest::SetUp();
        LogCapture quiet;
        ASSERT_TRUE(SetMastMonsterInfo(ReadDevData("master/Monster.json")));
        ASSERT_TRUE(SetMastQuestInfo(ReadDevData("master/Quest.json")));
        ASSERT_TRUE(SetMastTutorialInfo(ReadDevData("master/Tutorial.json")));
        // Comes after the three loads, so that the player's master data is reset against the new
        // masters. There may be no player yet.
        if (const auto& player = PlayerDataManager::Instance()->GetPlayerInfo()) player->ResetMasterInfo();
    }

    void ToIdleHub() {
        EnterHome();
        PassToIdleHub();
    }

    // Until the menu rests in a state with its screen up (a supporter step waits for the reply).
    void Settle(Menu* menu) {
        Frames(2);  // a request takes effect on the menu's next update
        RunUntil([&] {
            // This test has to come first: once the home has dropped its menu, the pointer must
            // not be used, and a closed menu counts as settled.
            if (!Home()->GetQuestMenu()) return true;
            if (menu->IsChangingState()) return false;
            // Either supporter screen will do here, as a step may lead to the list or to a
            // supporter's details.
            if (menu->IsState<&Menu::SupporterSelectState>())
                return menu->SupporterMenu() &&
                       (menu->SupporterMenu()->SelectView() || menu->SupporterMenu()->InfoView());
            return true;
        });
        Frames(3);
    }

    // An absolute count, which also includes handlers from below the menu. Compare it with a depth
    // taken while the list was open.
    static size_t BackDepth() { return BackBtnMgr::Instance()->StackCount(); }

    static inline std::filesystem::path s_DevData;
};
