#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "device/WebView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/device/WebViewObject.h"
#include "engine/device/WebViewPanel.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Presentation.h"
#include "engine/web/WebDocument.h"
#include "net/FileCacheMgr.h"
#include "net/NetworkMgr.h"
#include "support/NetTest.h"

namespace {

using Param = std::map<std::string, std::string>;
using ePage = engine::WebViewObject::ePage;

// Pages of the devserver in a web view drawn by the window's panel at 540 x 960.
class WebPageTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        presentation = std::make_unique<engine::Presentation>(*app);
        engine::PresentationOptions options;
        options.backend = engine::Graphics::eBackend::Offscreen;
        options.audio = false;
        ASSERT_TRUE(presentation->Open(options).IsOk());
        engine::WebViewObject::SetPresenter(&panel);
        view = engine::GameObject::Create("WebView")->AddComponent<WebView>();
        view->SetMargins(47, 112, 47, 112);
    }
    void TearDown() override {
        engine::WebViewObject::SetPresenter(nullptr);
        presentation.reset();
        NetTest::TearDown();
    }
    engine::Presentation* TapPresentation() override { return presentation.get(); }

    engine::WebViewObject* Native() { return view->GetWebViewObject(); }
    ::testing::AssertionResult Open(const std::string& path) {
        view->Open(NetworkMgr::ConvertFullURL(path), [this](const std::string& name, const Param& param) {
            messages.push_back({name, param});
        });
        if (!RunUntil([this] { return Native()->PageState() != ePage::Loading && !Native()->IsLoading(); }))
            return ::testing::AssertionFailure() << "the page did not arrive";
        if (Native()->PageState() != ePage::Shown) return ::testing::AssertionFailure() << "the page failed";
        return ::testing::AssertionSuccess();
    }
    // The screen point (pixels from the bottom-left) of the middle of an element of the page.
    engine::Vector2 PointOf(const std::string& selector) {
        int x = 0, y = 0, w = 0, h = 0;
        EXPECT_TRUE(Native()->Page()->Find(selector, x, y, w, h)) << selector;
        const float scale = Native()->PixelScale();
        const float sx = Native()->MarginLeft() + (x + w / 2.0f) * scale;
        const float sy = Native()->MarginTop() + (y + h / 2.0f - Native()->ScrollY()) * scale;
        return {sx, engine::Screen::height() - sy};
    }
    std::vector<uint8_t> Frame() {
        Frames(1);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        presentation->GetGraphics().ReadPixels(rgba, w, h);
        return rgba;
    }

    struct Message {
        std::string name;
        Param param;
        bool operator==(const Message&) const = default;
    };
    std::unique_ptr<engine::Presentation> presentation;
    engine::WebViewPanel panel;
    WebView* view = nullptr;
    std::vector<Message> messages;
};

TEST_F(WebPageTest, EveryClickSendsClickedAndAMessageLinkSendsItsMessage) {
    ASSERT_TRUE(Open("html/Game/event/ranking.php"));
    Taps().TapAt(PointOf("#next"));
    Frames(2);
    EXPECT_EQ(messages, (std::vector<Message>{{"clicked", {}}, {"next", {{"page", "2"}}}}));
    messages.clear();
    // Anywhere else in the page: only the click report.
    Taps().TapAt(PointOf("table"));
    Frames(2);
    EXPECT_EQ(messages, (std::vector<Message>{{"clicked", {}}}));
    EXPECT_EQ(Native()->PageUrl(), NetworkMgr::ConvertFullURL("html/Game/event/ranking.php"));
}

TEST_F(WebPageTest, ALinkOfTheGameServerOpensInPlace) {
    ASSERT_TRUE(Open("html/Game/help/help.php"));
    Taps().TapAt(PointOf("#faq"));
    Frames(1);
    EXPECT_EQ(Native()->PageUrl(), NetworkMgr::ConvertFullURL("html/Game/faq/index.php"));
    ASSERT_TRUE(RunUntil([this] { return Native()->PageState() == ePage::Shown; }));
    EXPECT_EQ(Native()->Page()->Title(), "よくある質問");
    // A followed page has no click reporter of its own until the game opens one.
    messages.clear();
    Taps().TapAt(PointOf("h1"));
    Frames(2);
    EXPECT_TRUE(messages.empty());
}

TEST_F(WebPageTest, ALongPageScrollsWithinItselfAndDrawsWhatIsScrolledTo) {
    ASSERT_TRUE(Open("html/Game/legal/userpolicy.php"));
    const int max = Native()->MaxScrollY();
    EXPECT_GT(max, 0);
    const auto top = Frame();
    Native()->ScrollBy(200 * Native()->PixelScale());
    EXPECT_EQ(Native()->ScrollY(), 200);
    EXPECT_NE(Frame(), top);
    Native()->ScrollBy(1e6f);
    EXPECT_EQ(Native()->ScrollY(), max);
    Native()->ScrollBy(-1e6f);
    EXPECT_EQ(Native()->ScrollY(), 0);
    EXPECT_EQ(Frame(), top);
    // A tap lands on what is shown: scrolled, the same point hits another part of the page.
    Native()->ScrollBy(1e6f);
    Taps().TapAt(PointOf("p.small"));
    Frames(2);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(WebPageTest, PicturesComeFromTheDownloadServer) {
    ASSERT_TRUE(Open("html/Game/info/index.php"));
    const std::string picture = NetworkMgr::GetDLURLTop() + "/res/texture/Banner/banner_01.png";
    EXPECT_TRUE(Native()->Page()->HasImage(picture));
    EXPECT_TRUE(Native()->Refused().empty());
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(Native()->Page()->Find("img", x, y, w, h));
    // The 480 x 160 banner spans its item and keeps its proportions.
    EXPECT_GT(w, 300);
    EXPECT_EQ(w, 3 * h);
}

TEST_F(WebPageTest, LocalFilesAndForeignHostsAreNeverFetchedForAPage) {
    ASSERT_TRUE(Open("html/Game/info/index.php"));
    const size_t requests = engine::HttpClient::Default().RequestCount();
    for (const char* address : {"file:///etc/passwd", "https://elsewhere.example/html/Game/info/index.php",
                                "ftp://127.0.0.1/x", "javascript:alert(1)"}) {
        SCOPED_TRACE(address);
        Native()->FollowLink(address);
        EXPECT_EQ(Native()->PageState(), ePage::Refused);
        EXPECT_EQ(Native()->Refused().back(), address);
        EXPECT_FALSE(Native()->Page());
        EXPECT_EQ(engine::HttpClient::Default().RequestCount(), requests);
    }
    // The game's own loads may read its cache folder's files, nothing else on the disk.
    const std::string cached = "file://" + FileCacheMgr::GetPath("OSSLicense.txt", 0);
    const std::pair<std::string, std::pair<bool, bool>> cases[] = {
        {NetworkMgr::ConvertFullURL("html/Game/info/index.php"), {true, true}},
        {NetworkMgr::GetDLURLTop() + "/res/texture/Banner/banner_01.png", {true, true}},
        {cached, {true, false}},
        {"file://" + FileCacheMgr::CachePath() + "../OSSLicense.txt", {false, false}},
        {"file:///etc/passwd", {false, false}},
        {"https://elsewhere.example/a.png", {false, false}},
    };
    for (const auto& [address, allowed] : cases) {
        EXPECT_EQ(engine::WebViewObject::IsFetchable(address, false), allowed.first) << address;
        EXPECT_EQ(engine::WebViewObject::IsFetchable(address, true), allowed.second) << address;
    }
}

}  // namespace
