#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "device/WebView.h"
#include "device/WebViewController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/io/HttpForm.h"
#include "net/NetworkMgr.h"
#include "net/NetworkSettings.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Param = std::map<std::string, std::string>;

class WebViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        NetworkSettings::OverrideUrls(NetworkMgr::eServerType::Localhost, "https://127.0.0.1:8443/appli/qz3",
                                      "https://dl.vandrel.example/appli/qz3");
        engine::GameObject::Create("NetworkMgr")->AddComponent<NetworkMgr>();
        NetworkMgr::SetServerType(NetworkMgr::eServerType::Localhost);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Screen::SetSize(1080, 1920);
    }
    WebView* MakeView() {
        engine::GameObject* go = engine::GameObject::Create("WebView");
        go->AddComponent<engine::WebViewObject>();
        return go->AddComponent<WebView>();
    }
};

TEST_F(WebViewTest, MarginsInLayoutUnitsBecomePixelsFromTheScreenEdge) {
    struct Case {
        int w, h;
        int in[4];
        int out[4];
    };
    const Case cases[] = {
        {1080, 1920, {47, 112, 47, 112}, {94, 224, 94, 224}},
        {1080, 2340, {47, 112, 47, 112}, {94, 434, 94, 434}},  // placed on the centred layout
        {1080, 1920, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {720, 1280, {0, 100, 0, 0}, {0, 134, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.w, c.h);
        WebView* view = MakeView();
        view->SetMargins(c.in[0], c.in[1], c.in[2], c.in[3]);
        EXPECT_EQ(view->GetMarginLeft(), c.out[0]) << c.w << "x" << c.h;
        EXPECT_EQ(view->GetMarginTop(), c.out[1]) << c.w << "x" << c.h;
        EXPECT_EQ(view->GetMarginRight(), c.out[2]) << c.w << "x" << c.h;
        EXPECT_EQ(view->GetMarginBottom(), c.out[3]) << c.w << "x" << c.h;
    }
    engine::Screen::SetSize(1080, 1920);
    WebView* fresh = MakeView();  // set up with the default bottom of 114
    EXPECT_EQ(fresh->GetMarginBottom(), 228);
    EXPECT_EQ(fresh->GetMarginTop(), 0);
}

TEST_F(WebViewTest, MessagesSplitIntoANameAndAMap) {
    const struct {
        const char* message;
        const char* name;
        Param param;
    } cases[] = {
        {"close", "close", {}},
        {"select?id=3&tab=a", "select", {{"id", "3"}, {"tab", "a"}}},
        {"s?x=1&x=2", "s", {{"x", "2"}}},
        {"s?k=v=w", "s", {{"k", "v"}}},
        {"s?a=%20+b", "s", {{"a", "%20+b"}}},  // taken as it stands
        {"s?", "s", {}},
        {"s?a=1&&flag&", "s", {{"a", "1"}, {"flag", ""}}},
        {"?a=1", "", {{"a", "1"}}},
    };
    for (const auto& c : cases) {
        WebView::Message m = WebView::ParseMessage(c.message);
        EXPECT_EQ(m.name, c.name) << c.message;
        EXPECT_EQ(m.param, c.param) << c.message;
    }
}

TEST_F(WebViewTest, OpenShowsTheViewAndLoadsByGetOrPost) {
    WebView* view = MakeView();
    view->SetMargins(47, 112, 47, 112);
    view->Open("https://127.0.0.1:8443/html/Game/news.html", nullptr);
    engine::WebViewObject* native = view->GetWebViewObject();
    ASSERT_NE(native, nullptr);
    EXPECT_TRUE(native->IsInitialized());
    EXPECT_FALSE(native->IsTransparent());
    EXPECT_TRUE(native->IsVisible());
    EXPECT_EQ(native->MarginTop(), 224);
    EXPECT_EQ(view->GetURL(), "https://127.0.0.1:8443/html/Game/news.html");
    ASSERT_EQ(native->Loads().size(), 1u);
    EXPECT_EQ(native->Loads()[0].method, engine::WebViewObject::eMethod::Get);
    EXPECT_EQ(native->ClickMessage(), "clicked");  // the host view's click reporter

    engine::HttpForm form;
    form.AddField("UserID", 12);
    form.AddField("name", "ラン キング");
    view->Open("https://127.0.0.1:8443/html/Game/rank.php", nullptr, &form);
    ASSERT_EQ(native->Loads().size(), 2u);
    EXPECT_EQ(native->Loads()[1].method, engine::WebViewObject::eMethod::Post);
    EXPECT_EQ(native->Loads()[1].body, form.Encode());

    view->Close();
    EXPECT_FALSE(native->IsVisible());
    EXPECT_EQ(native->PageUrl(), "https://127.0.0.1:8443/html/Game/rank.php");  // still loaded
}

TEST_F(WebViewTest, OnlyPagesOfTheGameHostsReachTheCallback) {
    WebView* view = MakeView();
    std::vector<std::string> got;
    LogCapture log;
    view->Open("https://127.0.0.1:8443/html/Game/help.html", [&](const std::string& name, const Param& p) {
        got.push_back(name + (p.count("id") ? p.at("id") : ""));
    });
    engine::WebViewObject* native = view->GetWebViewObject();
    native->SendFromPage("select?id=7");
    Frames(1);
    EXPECT_EQ(got, std::vector<std::string>{"select7"});

    for (const char* page : {"https://evil.example/html/Game/help.html", "http://127.0.0.1:8443/html/",
                             "https://127.0.0.1:9443/", "https://127.0.0.1:8443@evil.example/",
                             "https://127.0.0.1.evil.example/", "file:///tmp/page.html"}) {
        native->FollowLink(page);
        native->SendFromPage("close");
        Frames(1);
        EXPECT_EQ(got.size(), 1u) << page;
    }
    EXPECT_TRUE(log.ContainsGameLog("outside the game's hosts"));
    // The download server's pages are the game's too; host names compare without case.
    native->FollowLink("https://DL.vandrel.example/res/page.html");
    native->SendFromPage("close");
    Frames(1);
    EXPECT_EQ(got.size(), 2u);
}

TEST(WebViewHostsTest, OfflineRunsAcceptNoPage) {
    // No NetworkMgr: the server type reads as Offline, which has no hosts.
    EXPECT_FALSE(WebView::IsGamePage("https://api.vandrel.example/html/Game/news.html"));
}

TEST_F(WebViewTest, ControllerForwardsAndItsCloseButtonRunsTheCallersAction) {
    WebView* view = MakeView();
    auto* ctrl = view->gameObject()->AddComponent<WebViewController>();
    ctrl->webView = view;
    int closes = 0;
    // The handler itself: this controller is made without its template and has no button.
    ctrl->OnCloseButtonClick();  // nothing set yet: nothing happens
    ctrl->SetMargins(47, 112, 47, 112);
    ctrl->Open("https://127.0.0.1:8443/html/Game/event.html", nullptr, [&] { ++closes; });
    EXPECT_TRUE(view->GetWebViewObject()->IsVisible());
    EXPECT_EQ(view->GetWebViewObject()->MarginLeft(), 94);
    ctrl->OnCloseButtonClick();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(view->GetWebViewObject()->IsVisible());  // closing is the caller's work
    engine::Object::Destroy(ctrl);
    Frames(1);
    EXPECT_FALSE(view->GetWebViewObject()->IsVisible());
}

}  // namespace
