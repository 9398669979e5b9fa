/*
 * Builds a temporary devdata folder, runs one server on it for the whole suite, and gives derived
 * tests the steps from Home into a shop and back. Each test sets up the Home scene and loads the
 * masters, then calls EnterIdleHome before it opens the shop menu. Most helpers run frames until a
 * screen reaches the wanted state, so a tap does not land on one still opening. Server and folder
 * are shared, so what a test changes in the server's settings lasts until it is undone.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "data/VCMng.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Format.h"
#include "home/HomeTestSupport.h"
#include "home/HomeWindowUtil.h"
#include "net/master/MasterSets.h"
#include "shop/ItemShopMng.h"
#include "shop/ItemStoreUI.h"
#include "shop/ShopTestSupport.h"
#include "support/LogCapture.h"

// The shop entered from Home against a devserver whose new player holds stones and rings from the
// start, with the steps a player takes on its screens.
class ShopHomeTest : public HomeSceneTest {
protected:
    using Shop = ShopMenuController::eType;

    static void SetUpTestSuite() {
        s_DevData = WriteDevData();
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start({"--devdata", s_DevData.string()}));
    }
    static void TearDownTestSuite() {
        // The server goes before the folder it was started on is deleted.
        s_Server.reset();
        std::filesystem::remove_all(s_DevData);
    }
    void SetUp() override {
        HomeSceneTest::SetUp();
        LoadMasters();
    }
    // Also called by tests that start a second run, which need the masters again before they log
    // in.
    static void LoadMasters() {
        LogCapture quiet;
        ASSERT_TRUE(SetMastMonsterInfo(ReadDevData("master/Monster.json")));
        ASSERT_TRUE(SetMastPayServiceInfo(ReadDevData("master/PayService.json")));
    }
    // The stone balance read as the title reads it, then Home up to its idle hub.
    void EnterIdleHome() {
        engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
        Frames(1);
        VCMng::ReqStone();
        ASSERT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
        EnterHome();
        // Home may settle in either state; only the login bonus has notices to pass before the hub
        // is idle.
        ASSERT_TRUE(RunUntil([&] {
            return InState(Home()->State<&HomeMainController::DefaultState>()) ||
                   InState(Home()->State<&HomeMainController::LoginBonusState>());
        }));
        if (!InState(Home()->State<&HomeMainController::DefaultState>())) PassNoticesToIdleHub();
    }
    void BackKey() {
        presentation->Input().Queue([] {
            engine::Input::KeyDown(engine::eKeyCode::Escape);
            engine::Input::KeyUp(engine::eKeyCode::Escape);
        });
        Frames(2);
    }
    static ShopMenuController* Menu() { return Home() ? Home()->GetShopMenu() : nullptr; }
    bool AtSelection() {
        return RunUntil([] {
            return Menu() && Menu()->IsState<&ShopMenuController::SelectState>() && Menu()->GetSelect();
        });
    }
    ::testing::AssertionResult Enter(Shop type) {
        if (!AtSelection()) return ::testing::AssertionFailure() << "the shop selection never came";
        Frames(10);  // the plates slide in
        engine::GameObject* button = shop_test::PlateButton(Menu(), type);
        if (!button) return ::testing::AssertionFailure() << "no plate for shop " << static_cast<int>(type);
        return TapOn(button);
    }
    bool WaitMessage(const std::string& text) {
        return RunUntil([&] { return shop_test::Message() == text; });
    }
    // The search is pinned to index 0, so this matches only a message that begins with the text,
    // for dialogs that add more after it.
    bool WaitMessageStart(const std::string& text) {
        return RunUntil([&] { return shop_test::Message().rfind(text, 0) == 0; });
    }
    // With wait, runs until the plates are there, the store accepts a purchase and no dialog
    // covers it. A wait that runs out is not reported, so callers check the pointer; without wait
    // the current instance, possibly null, comes back at once.
    ItemStoreUI* Store(bool wait = true) {
        if (wait)
            RunUntil([] {
                ItemStoreUI* s = ItemShopMng::GetStoreUIInst();
                return s && s->PlateCount() > 0 && s->IsBuy() && !shop_test::Box()->IsOpen();
            });
        return ItemShopMng::GetStoreUIInst();
    }

    // Kept for the suite so that a test can restart the server on the same folder.
    static inline std::filesystem::path s_DevData;

private:
    // The demo data with a player who holds stones and rings from the start.
    static std::filesystem::path WriteDevData() {
        namespace fs = std::filesystem;
        // The process id keeps test processes running side by side out of each other's folders.
        const fs::path dir =
            fs::temp_directory_path() / engine::Format("vandrel-shop-home-{0}", static_cast<int>(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "player");
        const fs::path repo = fs::path(VANDREL_SOURCE_DIR) / "devdata";
        // Links spare copying the large parts, and remove_all deletes the links, not their
        // targets. The player folder is a real one because its file is rewritten below.
        for (const char* part : {"master", "replies", "maps"})
            fs::create_directory_symlink(repo / part, dir / part);
        if (fs::exists(repo / "version.json")) fs::copy_file(repo / "version.json", dir / "version.json");
        nlohmann::json player = nlohmann::json::parse(ReadDevData("player/NewPlayer.json"));
        // Enough for one purchase of each kind: 5 of the 10 stones and 20 of the 30 rings are
        // spent, leaving 5 and 10.
        player["rm"] = 10;
        player["ring"] = 30;
        std::ofstream(dir / "player" / "NewPlayer.json") << player.dump(1);
        return dir;
    }
};
