/*
 * These tests drive the option menu and the windows it lays over itself: sound, stones, account
 * and authentication code. Buttons are addressed by the string bound to them, "0" to "3" and
 * "close", and each test taps them or passes the same string to OnClick_Option. Windows close from
 * the top down, so the back key takes away the sound or stone window and leaves the menu open.
 * Volumes act at once but are stored when the sound window closes, which one test proves by
 * starting a second run.
 */
#include "home/HomeMenuOptionController.h"

#include "data/PlayerDataStoreAccessor.h"
#include "engine/ui/Widgets.h"
#include "home/HomeWindowTest.h"
#include "net/LoginMgr.h"
#include "title/UserAccountMenuController.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

namespace {

class HomeMenuOptionTest : public HomeWindowTest {
protected:
    // Returns the menu after eight frames, so that its buttons already take taps.
    HomeMenuOptionController* OpenOptions() {
        auto* menu = engine::GameObject::Create("option", UIController::GetUICanvas()->transform())
                         ->AddComponent<HomeMenuOptionController>();
        menu->Init(nullptr);
        Frames(8);
        return menu;
    }
    // Gives null both when the name is not found and when the object has no Scrollbar. Callers
    // assert on it once before they read values.
    static engine::Scrollbar* Slider(HomeMenuOptionController* menu, const char* name) {
        engine::GameObject* go = HomeWindowUtil::FindDeep(menu->SoundLayout(), name);
        return go ? go->GetComponent<engine::Scrollbar>() : nullptr;
    }
};

TEST_F(HomeMenuOptionTest, VolumesChangeAtOnceAndAreKeptAfterARestart) {
    HomeMenuOptionController* menu = OpenOptions();
    EXPECT_TRUE(TapBound(menu->Layout(), "0"));
    ASSERT_TRUE(menu->IsSoundOpen());
    ASSERT_TRUE(Slider(menu, "Slider_bgm"));
    // First run: nothing stored, both at 1.
    EXPECT_FLOAT_EQ(Slider(menu, "Slider_bgm")->value, 1.0f);
    EXPECT_FLOAT_EQ(Slider(menu, "Slider_se")->value, 1.0f);
    // The two sliders get different values, so a mix-up between the stored music and effect
    // volumes would show after the restart.
    Slider(menu, "Slider_bgm")->SetValue(0.25f);
    Slider(menu, "Slider_se")->SetValue(0.5f);
    EXPECT_FLOAT_EQ(SoundManager::GetBGMVolume(), 0.25f);
    EXPECT_FLOAT_EQ(PlayerDataStoreAccessor::LoadBGMVolume(), 1.0f);  // stored only on close
    BackKey();
    EXPECT_FALSE(menu->IsSoundOpen());
    EXPECT_FLOAT_EQ(PlayerDataStoreAccessor::LoadBGMVolume(), 0.25f);

    // A new run of the application on the same device.
    presentation.reset();
    // Everything of the first run is taken down before the next one starts, and the old menu
    // pointer must not be used until it is assigned again below. What carries 0.25 and 0.5 over is
    // the stored data alone.
    NetTest::TearDown();
    StartRun();
    BackBtnMgr::Initialize();
    menu = OpenOptions();
    EXPECT_TRUE(TapBound(menu->Layout(), "0"));
    ASSERT_TRUE(menu->IsSoundOpen());
    EXPECT_FLOAT_EQ(Slider(menu, "Slider_bgm")->value, 0.25f);
    EXPECT_FLOAT_EQ(Slider(menu, "Slider_se")->value, 0.5f);
    EXPECT_FLOAT_EQ(menu->VolumeSE(), 0.5f);
}

TEST_F(HomeMenuOptionTest, TheStoneWindowShowsBothBalances) {
    LoadPlayer();
    // The balances must have a source before the stone window opens, so the player and the stone
    // manager come first.
    StartStoneManager();
    HomeMenuOptionController* menu = OpenOptions();
    EXPECT_TRUE(TapBound(menu->Layout(), "1"));
    Frames(8);
    // Passing true searches inactive children as well, so a stone window that failed to open is
    // still found and then caught by the IsOpen() check.
    auto* stone = menu->gameObject()->GetComponentInChildren<HomeMenuStone>(true);
    ASSERT_TRUE(stone && stone->IsOpen());
    engine::GameObject* layout = stone->Layout();
    EXPECT_EQ(HomeWindowUtil::GetText(HomeWindowUtil::FindDeep(layout, "OptionStoneTextFreeNum"), ""), "0個");
    EXPECT_EQ(HomeWindowUtil::GetText(HomeWindowUtil::FindDeep(layout, "OptionStoneTextPay"), ""),
              "有償魔石");
    EXPECT_FALSE(HomeWindowUtil::FindDeep(layout, "btn_00")->activeSelf());
    BackKey();
    EXPECT_FALSE(stone->IsOpen());
    EXPECT_FALSE(menu->IsClose());  // the back key closed the top window only
}

TEST_F(HomeMenuOptionTest, AccountMenuAndCodeOpenOnceAndNothingActsAfterClose) {
    LoadPlayer();
    HomeMenuOptionController* menu = OpenOptions();
    EXPECT_TRUE(TapBound(menu->Layout(), "2"));
    UserAccountMenuController* account = menu->AccountWindow();
    ASSERT_TRUE(account);
    // The result is left unchecked because the account window covers the button. What counts is
    // that the pointer stays the same, so no second account window was made.
    TapBound(menu->Layout(), "2");  // under the account window now
    EXPECT_EQ(menu->AccountWindow(), account);
    ASSERT_TRUE(RunUntil([&] { return account->IsInMainMenuState(); }));

    // From here through the handler: the account window stays open over the option buttons.
    menu->OnClick_Option("3");
    ASSERT_TRUE(MessageWindow()->IsOpen());
    EXPECT_EQ(MessageWindow()->Windows().back().text, "あなたの認証コードは\n" +
                                                          LoginMgr::GetCertificationCode() +
                                                          "\nです。データ引き継ぎの際に必要になります。");
    // Asking again while the code is shown must not stack a second message, so the count stays at
    // one.
    menu->OnClick_Option("3");
    EXPECT_EQ(MessageWindow()->Windows().size(), 1u);
    EXPECT_TRUE(TapOK());
    Frames(1);
    EXPECT_FALSE(menu->MessageWindow());

    // The menu destroys itself after closing, so the Ref is taken while it is alive. The call with
    // "3" comes in the same frame as "close", before any frame can remove the object.
    engine::Ref<HomeMenuOptionController> ref(menu);
    menu->OnClick_Option("close");
    menu->OnClick_Option("3");  // ignored once closing
    EXPECT_FALSE(MessageWindow()->IsOpen());
    Frames(10);
    EXPECT_FALSE(ref);
}

}  // namespace
