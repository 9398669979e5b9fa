/*
 * Checks the strip of banners on the home screen: when it exists, when it has arrows and where a
 * tap leads. Strip hands a list to HomeBannerDataManager, then creates the controller and calls
 * Init. A tap ends in one of three places that the tests tell apart: the jump callback, a web view
 * inside the game, or a request recorded by OpenURL.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "device/WebView.h"
#include "engine/core/GameObject.h"
#include "engine/device/OpenURL.h"
#include "home/HomeBannerController.h"
#include "home/HomeBannerDataManager.h"
#include "net/NetworkMgr.h"
#include "support/EngineTest.h"
#include "support/UITap.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIController.h"

namespace {

class HomeBannerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        taps = std::make_unique<UITap>(*app);
        engine::GameObject::Create("UIController")->AddComponent<UIController>();
        BackBtnMgr::Initialize();
        // The recorded requests are static, so those of an earlier test would spoil the counts
        // here.
        engine::OpenURL::ClearRequests();
    }
    // A strip of the given banners; none for an empty list.
    HomeBannerController* Strip(std::vector<HomeBannerMasterInfo> banners) {
        auto list = std::make_shared<RecordList<HomeBannerMasterInfo>>();
        for (auto& b : banners) list->push_back(std::make_shared<HomeBannerMasterInfo>(b));
        // The case without banners is given as a null list, not as an empty one.
        HomeBannerDataManager::Instance()->SetInfo(banners.empty() ? nullptr : list);
        auto* strip = engine::GameObject::Create("HomeBanner", UIController::GetUICanvas()->transform())
                          ->AddComponent<HomeBannerController>();
        strip->Init([this](int id) { jumped = id; });
        return strip;
    }
    ::testing::AssertionResult TapBanner(HomeBannerController* strip) {
        return taps->Tap(strip->View().Btn_Img.Get());
    }
    std::unique_ptr<UITap> taps;
    // Stays empty until the callback runs, so a test can also show that no jump was made.
    std::optional<int> jumped;
};

}  // namespace

TEST_F(HomeBannerTest, NoBannersRemoveTheStrip) {
    // Held by a Ref because the strip destroys itself: the Ref then tests false, where a plain
    // pointer would dangle.
    engine::Ref<HomeBannerController> strip(Strip({}));
    Frames(1);
    EXPECT_FALSE(strip);
}

TEST_F(HomeBannerTest, OneBannerHasNoArrowsAndATapFollowsItsTarget) {
    // With an empty address, the tap passes on the last value, 12.
    HomeBannerController* strip = Strip({{"Banner/a.png", "", 12}});
    EXPECT_EQ(strip->GetNum(), 1);
    EXPECT_FALSE(strip->View().Btn_R->gameObject()->activeSelf());
    EXPECT_FALSE(strip->View().Btn_L->gameObject()->activeSelf());
    EXPECT_EQ(strip->GetState(), HomeBannerController::eState::LoadInit);
    // Arrows act only while a banner is shown. The arrow is hidden with one banner, so its
    // handler is called itself to show that it keeps to the shown state.
    strip->OnClickBtn_Add();
    EXPECT_EQ(strip->GetIdx(), 0);
    EXPECT_TRUE(TapBanner(strip));
    EXPECT_EQ(jumped, 12);
}

TEST_F(HomeBannerTest, GamePagesOpenInTheGameAndWebAddressesInTheBrowser) {
    HomeBannerController* page = Strip({{"Banner/a.png", "html/Game/info/index.php", 0}});
    EXPECT_TRUE(TapBanner(page));
    ASSERT_TRUE(page->GetWebView());
    // A relative address is completed to a full one before it is loaded.
    EXPECT_EQ(page->GetWebView()->webView->GetURL(), NetworkMgr::ConvertFullURL("html/Game/info/index.php"));
    EXPECT_TRUE(engine::OpenURL::Requests().empty());
    // The back key closes the page.
    BackBtnMgr::Peek()();
    Frames(1);
    EXPECT_FALSE(page->GetWebView());
    // Removed so that the second strip is alone on the canvas when it is tapped.
    engine::Object::Destroy(page->gameObject());
    Frames(1);

    HomeBannerController* web = Strip({{"Banner/b.png", "https://example.com/news", 0}});
    EXPECT_TRUE(TapBanner(web));
    EXPECT_FALSE(web->GetWebView());
    ASSERT_EQ(engine::OpenURL::Requests().size(), 1u);
    EXPECT_EQ(engine::OpenURL::Requests()[0], "https://example.com/news");
    // Covers both taps: a banner with an address does not jump as well.
    EXPECT_FALSE(jumped);
}
