/*
 * Drives web pages through the running Home scene, compares each drawn frame with a stored
 * picture, then presses the close button to prove that the page leaves it reachable. Both tests
 * walk from the entry through the notices to the idle hub before they open anything, because the
 * hub is where the menu can be tapped. A picture is compared only after the web view reports its
 * page shown and loaded, so a half-loaded page cannot decide the result.
 */
#include <gtest/gtest.h>

#include "device/DeviceDialogs.h"
#include "device/WebViewController.h"
#include "engine/assets/Template.h"
#include "engine/device/WebViewObject.h"
#include "home/HomeMenuController.h"
#include "home/HomeMenuNewsController.h"
#include "home/HomeTestSupport.h"
#include "home/HomeWindowComponents.h"
#include "support/GoldenFrame.h"
#include "ui/UIController.h"

namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/home/golden";

// The game's pages drawn at 540 x 960 in the window's web view panels, from the devserver.
class WebPageGoldenTest : public HomeSceneTest {
protected:
    // The flag has to be set before the base set-up, which reads it to choose the Offscreen
    // backend; left false, the backend is None and no frame exists to compare.
    void SetUp() override {
        drawing = true;
        HomeSceneTest::SetUp();
        dialogs = std::make_unique<DeviceDialogs>();
    }
    // Reverse order of SetUp: the dialogs go while the presentation and the scene's application
    // still exist.
    void TearDown() override {
        dialogs.reset();
        HomeSceneTest::TearDown();
    }
    // Until the page and its pictures are in.
    bool Settled(engine::WebViewObject* view) {
        // A null view fails at once instead of running out the wait. Both conditions are needed,
        // since a page can be shown while its pictures still load.
        return view && RunUntil([view] {
                   return view->PageState() == engine::WebViewObject::ePage::Shown && !view->IsLoading();
               });
    }
    static engine::WebViewObject* ViewIn(engine::Component* c) {
        return c ? c->gameObject()->GetComponentInChildren<engine::WebViewObject>() : nullptr;
    }

    std::unique_ptr<DeviceDialogs> dialogs;
};

}  // namespace

TEST_F(WebPageGoldenTest, TheMenuNewsAndHelpPagesLeaveTheirCloseButtonFree) {
    EnterHome();
    PassNoticesToIdleHub();
    HomeMenuController* menu = OpenHomeMenu();
    ASSERT_TRUE(menu);

    const std::pair<const char*, const char*> pages[] = {{"window/btn_00/btn", "menu_news_page"},
                                                         {"window/btn_05/btn", "menu_help_page"}};
    for (const auto& [button, golden] : pages) {
        SCOPED_TRACE(golden);
        ASSERT_TRUE(Click(menu->MainMenuUI(), button));
        // Held as a Ref because the last check of the loop needs it to turn empty when closing
        // destroys the page.
        engine::Ref<WebViewController> page = menu->WebView();
        ASSERT_TRUE(page);
        ASSERT_TRUE(Settled(ViewIn(page.Get())));
        Frames(5);
        EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, golden));
        // The page lies above the menu; its close button is still the player's to press.
        ASSERT_TRUE(TapOn(page->gameObject(), "btn_close"));
        Frames(2);
        EXPECT_FALSE(page);
    }
}

TEST_F(WebPageGoldenTest, TheTermsPageWindowKeepsItsTitleAndCloseButtonInView) {
    EnterHome();
    PassNoticesToIdleHub();
    // Registered before the template is instantiated, as the lookup below expects the window's
    // controller on the new object.
    RegisterHomeWindowComponents();
    engine::GameObject* go =
        engine::Template::Instantiate("Templates/Home/NewsPage", UIController::GetUICanvas()->transform());
    ASSERT_TRUE(go);
    engine::Ref<HomeMenuNewsController> window = go->GetComponent<HomeMenuNewsController>();
    ASSERT_TRUE(window);
    window->OpenTermOfService(nullptr);
    ASSERT_TRUE(RunUntil([&] { return window->State() == HomeMenuNewsController::eState::Wait; }));
    ASSERT_TRUE(Settled(ViewIn(window.Get())));
    Frames(5);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "terms_page"));
    ASSERT_TRUE(TapOn(window->Window(), "window/btn_close/btn"));
    // Read straight after the tap with no frames run: it proves the press started the closing, not
    // that the window is gone.
    EXPECT_EQ(window->State(), HomeMenuNewsController::eState::Out);
}
