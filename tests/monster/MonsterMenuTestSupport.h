#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/CommonTransactionManager.h"
#include "data/MonsterTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerTransactionManager.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "home/HomeBottomController.h"
#include "home/HomeTestSupport.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterMenuBGController.h"
#include "monster/MonsterMenuComponents.h"
#include "monster/MonsterMenuController.h"
#include "monster/MonsterThumbnailController.h"
#include "net/NetworkSettings.h"
#include "net/master/MasterSets.h"
#include "support/DevData.h"
#include "support/LogCapture.h"
#include "support/NetTest.h"
#include "support/OffscreenPresentation.h"
#include "ui/BackBtnMgr.h"
#include "ui/MonsterDescriptionModelViewController.h"
#include "ui/UIController.h"

// A devserver whose new player owns, besides the four starting party members (1 to 4), the
// monsters 10 to 49: masters 3 (rarity 0, sells for 100), 1 (rarity 1, 300 and a ring) and
// 30 (rarity 0) in turn; monster 10 is locked.
namespace monster_menu_test {

inline constexpr int kFirstExtra = 10;
inline constexpr int kExtraCount = 40;

inline int MasterOf(int playerMonsterID) {
    const int masters[] = {3, 1, 30};
    return masters[(playerMonsterID - kFirstExtra) % 3];
}

// `edit` may add to the player before it is written.
inline std::filesystem::path WriteDevData(const std::string& tag,
                                          const std::function<void(nlohmann::json&)>& edit = {}) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / engine::Format("vandrel-{0}-{1}", tag, static_cast<int>(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "player");
    const fs::path repo = fs::path(VANDREL_SOURCE_DIR) / "devdata";
    fs::create_directory_symlink(repo / "master", dir / "master");
    if (fs::exists(repo / "version.json")) fs::copy_file(repo / "version.json", dir / "version.json");
    nlohmann::json player = nlohmann::json::parse(ReadDevData("player/NewPlayer.json"));
    player["gm"] = 100000;
    player["maxMonsterNum"] = 200;
    // The monster menu opens from Home once the first quest is cleared.
    player["questList"].push_back({{"questID", 1002}, {"playCount", 1}, {"clearCount", 1}});
    for (int id = kFirstExtra; id < kFirstExtra + kExtraCount; ++id)
        player["monsterList"].push_back({{"playerMonsterID", id},
                                         {"monsterID", MasterOf(id)},
                                         {"level", 1 + id % 7},
                                         {"isFavorite", id == kFirstExtra},
                                         {"activeSkillIDList", {101, 201, 0, 0, 0, 0}},
                                         {"activeSkillLevelList", {2, 1, 1, 1, 1, 1}},
                                         {"passiveSkillIDList", {0, 0, 0, 0, 0, 0}},
                                         {"passiveSkillLevelList", {1, 1, 1, 1, 1, 1}}});
    if (edit) edit(player);
    std::ofstream(dir / "player" / "NewPlayer.json") << player.dump(1);
    return dir;
}

inline void LoadMasters() {
    LogCapture quiet;
    using Set = bool (*)(std::string_view);
    const std::pair<const char*, Set> sets[] = {
        {"Monster", SetMastMonsterInfo}, {"Item", SetMastItemInfo}, {"Player", SetMastPlayerInfo}};
    for (auto [name, set] : sets)
        ASSERT_TRUE(set(ReadDevData(std::string("master/") + name + ".json"))) << name;
}

// What the monster menu suites share: a devserver over the player above (its data directory
// tagged with the suite's name), the masters, and probes of the hub that the fixture opens.
template <class Base>
class MonsterMenuFixture : public Base {
protected:
    using Hub = MonsterMenuController;

    static void SetUpTestSuite() { StartServer(); }
    static void TearDownTestSuite() {
        Base::s_Server.reset();
        std::filesystem::remove_all(s_DevData);
    }
    static void StartServer(const std::function<void(nlohmann::json&)>& edit = {}) {
        s_DevData = WriteDevData(::testing::UnitTest::GetInstance()->current_test_suite()->name(), edit);
        Base::s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(Base::s_Server->Start({"--devdata", s_DevData.string()}));
    }
    void SetUp() override {
        Base::SetUp();
        LoadMasters();
        // The base logged in and read the record before the masters came; the game has its
        // masters first, so the record's monsters are matched to them again (without it every
        // thumbnail shows no picture, level or rarity).
        if (auto player = Player()) player->ResetMasterInfo();
    }

    // The state, and its screens: a state that loads the description model opens them once the
    // model stands.
    template <auto S>
    ::testing::AssertionResult Reach() {
        if (!this->RunUntil([&] { return hub->template IsState<S>(); }))
            return ::testing::AssertionFailure() << "the state never came";
        if (!WaitForModel()) return ::testing::AssertionFailure() << "the model never stood";
        this->Frames(2);
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult WaitForModel() {
        if (!this->RunUntil([&] {
                MonsterDescriptionModelViewController* m = hub->DescriptionModel();
                return !m || !m->HasPendingLoadStep();
            }))
            return ::testing::AssertionFailure() << "the model is still loading";
        return ::testing::AssertionSuccess();
    }
    static size_t BackDepth() { return BackBtnMgr::Current() ? BackBtnMgr::Current()->StackCount() : 0; }
    static std::shared_ptr<PlayerInfo> Player() { return PlayerDataManager::Instance()->GetPlayerInfo(); }
    MonsterThumbnailController* Panel(int id) {
        return hub->ListMenu() ? hub->ListMenu()->GetPanel(id) : nullptr;
    }
    // A tap on the panel's select button where it shows.
    ::testing::AssertionResult TapPanel(int id) {
        MonsterThumbnailController* p = Panel(id);
        if (!p || !p->view) return ::testing::AssertionFailure() << "no panel for " << id;
        return this->Taps().Tap(p->view->selectButton.Get());
    }
    // The server's own record, read afresh into the player data.
    std::shared_ptr<PlayerInfo> ServerRecord() {
        std::optional<eNetworkError> error;
        CommonTransactionManager::Instance().GetPlayerInfo(
            [&](const GetPlayerInfoResponse& r) { error = r.Error; });
        if (!this->RunUntil([&] { return error.has_value(); }) || *error != eNetworkError::Success)
            return nullptr;
        return Player();
    }

    static inline std::filesystem::path s_DevData;
    Hub* hub = nullptr;
};

// The menu opened from the idle Home by its monster button.
class HomeMonsterMenuTest : public MonsterMenuFixture<HomeSceneTest> {
protected:
    void OpenMenuFromHome() {
        EnterHome();
        ASSERT_TRUE(RunUntil([&] {
            return InState(Home()->State<&HomeMainController::DefaultState>()) ||
                   InState(Home()->State<&HomeMainController::LoginBonusState>());
        }));
        if (!InState(Home()->State<&HomeMainController::DefaultState>())) PassNoticesToIdleHub();
        ASSERT_TRUE(Taps().Tap(Home()->bottomController->view().monsterButton.Get()));
        ASSERT_TRUE(RunUntilState<&HomeMainController::MonsterMenuState>());
        hub = Home()->GetMonsterMenu();
        ASSERT_TRUE(hub);
        ASSERT_TRUE(RunUntil([&] { return hub->MainMenu() != nullptr; }));
        Frames(2);
        menuDepth = BackDepth();
    }

    // The back key's depth on the main menu.
    size_t menuDepth = 0;
};

}  // namespace monster_menu_test
