/*
 * These tests open web pages in a window and follow its states from In through Wait to Out. The
 * page content appears only once the opening is over, and closing the window destroys the
 * controller with it. The tests step frames by hand between taps and hold the controller through a
 * Ref, which turns false when the object is gone. The licence test goes through a second
 * controller, which writes a text file to the cache and shows it from there.
 */
#include "home/HomeMenuLicenseController.h"
#include "home/HomeMenuNewsController.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "device/WebView.h"
#include "home/HomeWindowTest.h"
#include "net/FileCacheMgr.h"
#include "net/NetworkMgr.h"
#include "ui/UIController.h"

namespace {

class HomeMenuNewsTest : public HomeWindowTest {
protected:
    engine::GameObject* Parent() { return UIController::GetUICanvas(); }
    HomeMenuNewsController* MakePage() {
        return engine::GameObject::Create("page", Parent()->transform())
            ->AddComponent<HomeMenuNewsController>();
    }
    // The web view does not exist until the opening is over, so an early call yields an empty
    // string instead of dereferencing null.
    static std::string Loaded(HomeMenuNewsController* page) {
        WebView* view = page->GetWebView();
        return view ? view->GetURL() : std::string();
    }
};

TEST_F(HomeMenuNewsTest, APathIsOpenedUnderTheGameServerOnceTheWindowHasOpened) {
    engine::Ref<HomeMenuNewsController> page = MakePage();
    page->OpenGacha(nullptr);
    EXPECT_EQ(page->State(), HomeMenuNewsController::eState::In);
    EXPECT_FALSE(page->GetWebView());
    EXPECT_EQ(HomeWindowUtil::GetText(page->Window(), "window/base_title/Text_01"), "召喚の提供割合");
    // Nothing before the page is shown: the window is still opening under the tap.
    TapOn(page->Window(), "window/btn_close/btn");
    EXPECT_EQ(page->State(), HomeMenuNewsController::eState::In);
    // Ten frames are enough to finish the opening; Wait is the state in which the close button is
    // accepted.
    Frames(10);
    ASSERT_EQ(page->State(), HomeMenuNewsController::eState::Wait);
    EXPECT_EQ(Loaded(page.Get()), NetworkMgr::GetURLTop() + "/html/Game/legal/gacha.php");
    ASSERT_TRUE(page->GetWebView()->GetWebViewObject());
    EXPECT_TRUE(page->GetWebView()->GetWebViewObject()->IsVisible());

    EXPECT_TRUE(TapOn(page->Window(), "window/btn_close/btn"));
    EXPECT_EQ(page->State(), HomeMenuNewsController::eState::Out);
    Frames(10);
    EXPECT_FALSE(page);  // gone with its window
}

TEST_F(HomeMenuNewsTest, TheBackKeyDuringTheOpeningNeverShowsThePage) {
    engine::Ref<HomeMenuNewsController> page = MakePage();
    page->OpenContactUs(nullptr);
    BackKey();
    // Should the page already be gone, the fallback None makes this expectation fail instead of
    // reading a dead object.
    EXPECT_EQ(page ? page->State() : HomeMenuNewsController::eState::None,
              HomeMenuNewsController::eState::Out);
    Frames(10);
    EXPECT_FALSE(page);
}

TEST_F(HomeMenuNewsTest, TheLicencePageIsWrittenAndOpenedFromTheCacheEachTime) {
    auto* licence = engine::GameObject::Create("licence", Parent()->transform())
                        ->AddComponent<HomeMenuLicenseController>();
    const std::string path = FileCacheMgr::GetPath("OSSLicense.txt", 0);
    ASSERT_FALSE(path.empty());
    // With any copy from an earlier run removed, the file found after Open() must have been
    // written by that call.
    std::filesystem::remove(path);
    licence->Open();
    ASSERT_TRUE(licence->webView);
    EXPECT_TRUE(std::filesystem::exists(path));
    // Keeps hold of the first page, because the second Open() puts a different one in webView.
    engine::Ref<HomeMenuNewsController> first = licence->webView;
    Frames(10);
    EXPECT_EQ(Loaded(first.Get()), "file://" + path);
    EXPECT_EQ(HomeWindowUtil::GetText(first->Window(), "window/base_title/Text_01"), "ライセンス");
    licence->Open();
    EXPECT_NE(licence->webView.Get(), first.Get());
}

}  // namespace
