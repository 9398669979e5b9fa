/*
 * Taps the entries of the title's debug overlay and checks what they leave in the data store and
 * in PlayerDataManager. Each test begins with an empty store, the debug display on and the overlay
 * open. Player Delete, Player Load and Prefs Delete ask a question first, so those tests tap the
 * entry and then the Yes or No cell.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerInfo.h"
#include "devtools/DebugCells.h"
#include "devtools/TitleDebug.h"
#include "engine/core/GameObject.h"
#include "frame/DataStoreManager.h"
#include "frame/GlobalMgr.h"
#include "net/LoginMgr.h"
#include "support/PresentationTest.h"

namespace {

// The title's overlay, shown and opened, on a 540 x 960 screen; taps reach it as a finger's would.
class TitleDebugTest : public PresentationTest {
protected:
    // The size is set before the base SetUp so that it is in place when that runs. The reset of
    // GlobalMgr comes before the debug display is switched on, and one frame passes before the
    // first tap, which opens the overlay.
    void SetUp() override {
        width = 540;
        height = 960;
        PresentationTest::SetUp();
        DataStoreManager::Instance()->DeleteAll();
        GlobalMgr::ResetForTesting();
        GlobalMgr::SetDebugDisp(true);
        gui = engine::GameObject::Create("TitleDebug")->AddComponent<TitleDebug>();
        Frames(1);
        Tap(0);
        ASSERT_TRUE(gui->open);
    }
    // Resets the global state so that the debug display does not stay on for the next test.
    void TearDown() override {
        GlobalMgr::ResetForTesting();
        PresentationTest::TearDown();
    }
    // Taps entry k of the overlay.
    void TapEntry(int k) { Tap(k + DebugGUI::Col); }
    // Hands TapCell a way to run a frame, so it can let time pass between the steps of a tap.
    void Tap(int cell) {
        TapCell(
            presentation->Input(), [this] { Frames(1); }, cell);
    }

    TitleDebug* gui = nullptr;
};

}  // namespace

TEST_F(TitleDebugTest, PlayerDeleteThenLoadLeavesTheDefaultRecordOnceBothAreConfirmed) {
    auto player = std::make_shared<PlayerInfo>();
    // Both values differ from the defaults of 1000 and 1, so a default record cannot be mistaken
    // for this one.
    player->gm = 4321;
    player->rank = 12;
    PlayerDataManager::Instance()->SetPlayerInfo(player);
    TapEntry(5);  // Player Save
    EXPECT_EQ(PlayerDataStoreAccessor::LoadPlayerInfo()->gm, 4321);

    TapEntry(4);  // Player Delete: asks first
    ASSERT_TRUE(gui->IsAsking());
    Tap(DebugGUI::kNoCell);
    EXPECT_EQ(PlayerDataStoreAccessor::LoadPlayerInfo()->gm, 4321) << "No keeps the stored record";
    TapEntry(4);
    Tap(DebugGUI::kYesCell);
    // Delete leaves a default record behind, not an empty store: the Load below takes over its
    // 1000, whereas a Load from an empty store changes nothing.
    EXPECT_EQ(PlayerDataStoreAccessor::LoadPlayerInfo()->gm, 1000);
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->gm, 4321) << "the record in memory stays";

    TapEntry(6);  // Player Load
    ASSERT_TRUE(gui->IsAsking());
    Tap(DebugGUI::kYesCell);
    // Fetched again from the manager, since `player` still points to the record set at the start.
    const auto& loaded = PlayerDataManager::Instance()->GetPlayerInfo();
    EXPECT_EQ(loaded->gm, 1000);
    EXPECT_EQ(loaded->rank, 1);
}

// SetUp emptied the store, so even a confirmed Load has no record to take and the 77 must survive.
TEST_F(TitleDebugTest, PlayerLoadWithNothingStoredKeepsTheRecordInMemory) {
    auto player = std::make_shared<PlayerInfo>();
    player->gm = 77;
    PlayerDataManager::Instance()->SetPlayerInfo(player);
    TapEntry(6);
    Tap(DebugGUI::kYesCell);
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->gm, 77);
}

TEST_F(TitleDebugTest, PrefsDeleteNamesTheLoginDataAndPurchasesAndWipesOnlyOnYes) {
    IDataStorable* store = DataStoreManager::Instance();
    store->SetString(LoginMgr::SAVEDATA_PREF_KEY, "saved login");
    store->SetString("PlayerInfo", "{}");
    TapEntry(7);
    ASSERT_TRUE(gui->IsAsking());
    EXPECT_NE(gui->Question().find("login data"), std::string::npos);
    EXPECT_NE(gui->Question().find("unfinished purchases"), std::string::npos);
    Tap(DebugGUI::kNoCell);
    EXPECT_TRUE(store->HasKey(LoginMgr::SAVEDATA_PREF_KEY));

    TapEntry(7);
    Tap(DebugGUI::kYesCell);
    EXPECT_FALSE(store->HasKey(LoginMgr::SAVEDATA_PREF_KEY));
    // A key that has nothing to do with the login goes as well, so the wipe is not limited to the
    // login data.
    EXPECT_FALSE(store->HasKey("PlayerInfo"));
}

TEST_F(TitleDebugTest, SoundEntriesStoreBothVolumes) {
    struct Case {
        int entry;
        float volume;
    };
    // Going 0, 0.5, 0 makes the last step a real change, so entry 13 cannot pass just because the
    // volume was 0 before. Both values are exact as floats, so plain equality holds.
    for (const Case c : {Case{13, 0.0f}, Case{12, 0.5f}, Case{13, 0.0f}}) {
        TapEntry(c.entry);
        EXPECT_EQ(PlayerDataStoreAccessor::LoadBGMVolume(), c.volume) << "entry " << c.entry;
        EXPECT_EQ(PlayerDataStoreAccessor::LoadSEVolume(), c.volume) << "entry " << c.entry;
    }
}
