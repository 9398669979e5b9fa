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

inline std::filesystem::path WriteDevData(const std::string& tag) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / engine::Format("vandrel-{0}-{1}", tag, static_cast<int>(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "player");
    const fs::path repo = fs::path(VANDREL_SOURCE_DIR) / "devdata";
    for (const char* sub : {"master", "maps", "replies"}) fs::create_directory_symlink(repo / sub, dir / sub);
    if (fs::exists(repo / "version.json")) fs::copy_file(repo / "version.json", dir / "version.json");
    nlohmann::json player = nlohmann::json::parse(ReadDevData("player/NewPlayer.json"));
    player["questList"].push_back({{"questID", 0}, {"playCount", 1}, {"clearCount", 1}});
    std::ofstream(dir / "player" / "NewPlayer.json") << player.dump(1);
    return dir;
}

}  // namespace quest_road_test

// From the idle Home into the quest menu, with the monster, quest and tutorial masters.
class QuestRoadTest : public HomeSceneTest {
protected:
    using Menu = QuestMenuController;

    static void SetUpTestSuite() {
        s_DevData = quest_road_test::WriteDevData("quest-road");
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start({"--devdata", s_DevData.string()}));
    }
    static void TearDownTestSuite() {
        s_Server.reset();
        std::filesystem::remove_all(s_DevData);
    }
    void SetUp() override {
        HomeSceneTest::SetUp();
        LogCapture quiet;
        ASSERT_TRUE(SetMastMonsterInfo(ReadDevData("master/Monster.json")));
        ASSERT_TRUE(SetMastQuestInfo(ReadDevData("master/Quest.json")));
        ASSERT_TRUE(SetMastTutorialInfo(ReadDevData("master/Tutorial.json")));
        if (const auto& player = PlayerDataManager::Instance()->GetPlayerInfo()) player->ResetMasterInfo();
    }

    // The idle hub, passing the notices and the world map that a new world opens by itself.
    void ToIdleHub() {
        EnterHome();
        ASSERT_TRUE(RunUntil([&] {
            return InState(Home()->State<&HomeMainController::DefaultState>()) ||
                   InState(Home()->State<&HomeMainController::LoginBonusState>()) ||
                   InState(Home()->State<&HomeMainController::WorldMapState>());
        }));
        if (InState(Home()->State<&HomeMainController::LoginBonusState>())) {
            LoginBonusController* bonus = Home()->GetLoginBonusController();
            ASSERT_TRUE(
                RunUntil([&] { return bonus->GetState() == LoginBonusController::eState::ListWait; }));
            bonus->OnBack();
            ASSERT_TRUE(
                RunUntil([&] { return bonus->GetState() == LoginBonusController::eState::NextWait; }));
            bonus->OnBack();
            ASSERT_TRUE(RunUntil([&] {
                return InState(Home()->State<&HomeMainController::HomeNewsState>()) ||
                       InState(Home()->State<&HomeMainController::WorldMapState>());
            }));
            if (InState(Home()->State<&HomeMainController::HomeNewsState>())) {
                ASSERT_TRUE(TapOn(Home()->GetNewsPage()->gameObject(), "btn_close"));
            }
        }
        if (RunUntil([&] { return InState(Home()->State<&HomeMainController::WorldMapState>()); }, 1.0)) {
            ASSERT_TRUE(RunUntil([&] { return Home()->GetWorldMap() != nullptr; }));
            Frames(2);
            ASSERT_TRUE(Taps().Tap(Home()->GetWorldMap()->View().closeButton.Get()));
        }
        ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
        Frames(2);
    }

    Menu* OpenQuestMenu() {
        if (!Taps().Tap(Home()->bottomController->view().questButton.Get())) return nullptr;
        if (!RunUntilState<&HomeMainController::QuestMenuState>()) return nullptr;
        Menu* menu = Home()->GetQuestMenu();
        if (!menu || !MenuReaches<&Menu::QuestSelectState>(menu)) return nullptr;
        return menu->QuestSelect() ? menu : nullptr;
    }

    template <void (Menu::*S)(FSM::Case)>
    bool MenuReaches(Menu* menu) {
        if (!RunUntil([&] { return menu->IsState<S>(); })) return false;
        Frames(3);
        return true;
    }

    // The plate of a quest in the open list, or none.
    static QuestInfoViewController* PlateOf(Menu* menu, int questID) {
        for (QuestInfoViewController* plate : menu->QuestSelect()->Plates())
            if (plate->GetQuestMasterInfo().questID == questID && !plate->IsTutorial()) return plate;
        return nullptr;
    }

    ::testing::AssertionResult ChooseQuest(Menu* menu, int questID) {
        QuestInfoViewController* plate = PlateOf(menu, questID);
        if (!plate) return ::testing::AssertionFailure() << "no plate of quest " << questID;
        if (!Taps().Tap(plate->View().selectButton.Get())) return ::testing::AssertionFailure() << "tap";
        if (!MenuReaches<&Menu::SupporterSelectState>(menu))
            return ::testing::AssertionFailure() << "supporter";
        if (!RunUntil([&] { return menu->SupporterMenu() && menu->SupporterMenu()->SelectView(); }))
            return ::testing::AssertionFailure() << "no supporter list";
        Frames(2);
        return ::testing::AssertionSuccess();
    }

    SupporterInfoViewController* FirstSupporter(Menu* menu) {
        auto plates = menu->SupporterMenu()->SelectView()->Plates();
        return plates.empty() ? nullptr : plates[0];
    }

    ::testing::AssertionResult ChooseFirstSupporter(Menu* menu) {
        SupporterInfoViewController* plate = FirstSupporter(menu);
        if (!plate) return ::testing::AssertionFailure() << "no supporter plate";
        if (!Taps().Tap(plate->View().selectButton.Get())) return ::testing::AssertionFailure() << "tap";
        if (!MenuReaches<&Menu::ConfirmState>(menu) || !menu->Confirm())
            return ::testing::AssertionFailure() << "no confirmation";
        return ::testing::AssertionSuccess();
    }

    // Until the menu rests in a state with its screen up (a supporter step waits for the reply).
    void Settle(Menu* menu) {
        Frames(2);  // a request takes effect on the menu's next update
        RunUntil([&] {
            if (!Home()->GetQuestMenu()) return true;
            if (menu->IsChangingState()) return false;
            if (menu->IsState<&Menu::SupporterSelectState>())
                return menu->SupporterMenu() &&
                       (menu->SupporterMenu()->SelectView() || menu->SupporterMenu()->InfoView());
            return true;
        });
        Frames(3);
    }

    static size_t BackDepth() { return BackBtnMgr::Instance()->StackCount(); }

    static inline std::filesystem::path s_DevData;
};
