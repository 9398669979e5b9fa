#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ObjectQueries.h"
#include "engine/device/OpenURL.h"
#include "engine/io/HttpClient.h"
#include "engine/io/HttpForm.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/JsonWrapper.h"
#include "frame/TextManager.h"
#include "net/ServerCheck.h"
#include "net/VersionInfoManager.h"
#include "net/WebAct.h"
#include "support/NetTest.h"

namespace {

using eMode = WebAct::eMode;

class WebActTest : public NetTest {
protected:
    // Delays and hangs of the server take their real time.
    WebActTest() { transferWaitSec = 0.0; }
    // Sends one request to `path` and steps until it ends or opens a dialog.
    WebAct* Send(const std::string& path, std::function<void()> onEnd = nullptr) {
        WebAct* web = WebAct::Create();
        web->SetURL(path);
        web->StartAccess(std::move(onEnd));
        engine::Ref<WebAct> ref(web);
        EXPECT_TRUE(RunUntil([&] { return !ref || (ref->GetMode() != eMode::None && !ref->IsAccess()); }));
        return ref.Get();
    }
    const UICommonMessageWindow::Window* Dialog() {
        auto* win = MessageWindow();
        return win && win->IsOpen() ? &win->Windows().back() : nullptr;
    }
    static std::string Text(const char* key) { return TextManager::GetText(key); }
};

TEST_F(WebActTest, SuccessCarriesTheOwnFieldsThenTheCommonOnes) {
    ASSERT_TRUE(Login());
    VersionInfoManager::SetVerMaster(1);  // the devserver's current master data
    WebAct* web = WebAct::Create();
    web->SetURL("Test/Echo.php");
    web->AddField("name", "竜使い & 勇者=1+1");
    web->AddField("ids[]", 3);
    web->AddField("ids[]", 4);
    int ends = 0;
    web->StartAccess([&] { ++ends; });
    engine::Ref<WebAct> ref(web);
    ASSERT_TRUE(RunUntil([&] { return ref->IsEnd(); }));
    EXPECT_EQ(ends, 0);  // the end action runs on the frame after the reply
    Frames(1);
    EXPECT_EQ(ends, 1);
    Frames(2);
    EXPECT_EQ(ends, 1);

    EXPECT_FALSE(web->IsError());
    auto reply = JsonWrapper::ToObject(web->GetText());
    ASSERT_TRUE(reply);
    std::vector<std::vector<std::string>> expected = {{"name", "竜使い & 勇者=1+1"},
                                                      {"ids[]", "3"},
                                                      {"ids[]", "4"},
                                                      {"UserID", std::to_string(NetworkMgr::GetUserID())},
                                                      {"Nonce", std::to_string(NetworkMgr::GetNonce())},
                                                      {"ServerVer", std::to_string(GlobalMgr::GetPHPVer())},
                                                      {"FileVerVer", "-1"},
                                                      {"MasterVer", "1"},
                                                      {"Platform", "android"}};
    EXPECT_EQ((*reply)["fields"].get<std::vector<std::vector<std::string>>>(), expected);
    web->Dispose();
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(NetworkMgr::WebActCount(), 0u);
}

TEST_F(WebActTest, LoadingOverlayIsHeldWhileTheRequestIsInFlight) {
    ASSERT_TRUE(Login());
    s_Server->SetFaults({{"Test/Echo.php", "delay=300"}});
    WebAct* web = WebAct::Create();
    web->SetURL("Test/Echo.php");
    web->StartAccess(nullptr);
    Frames(1);
    ASSERT_TRUE(web->IsAccess());
    LoadingUIMgr* loading = LoadingUIMgr::Instance();
    EXPECT_EQ(loading->GetOpenNum(LoadingUIMgr::eType::Simple), 1);
    EXPECT_EQ(loading->GetMarkText(LoadingUIMgr::eType::Simple), Text(AllText::LoadingMes_Connecting));

    // A second start while in flight neither restarts nor replaces the end action.
    bool replaced = false;
    web->StartAccess([&] { replaced = true; });
    engine::Ref<WebAct> ref(web);
    ASSERT_TRUE(RunUntil([&] { return ref->IsEnd(); }));
    Frames(2);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(loading->GetOpenNum(LoadingUIMgr::eType::Simple), 0);
}

TEST_F(WebActTest, FeatureCodesEndTheRequestWithTheWholeBody) {
    s_Server->SetFaults({{"Test/Echo.php", "text={\"Error\":10003,\"extra\":\"kept\"}"}});
    WebAct* web = Send("Test/Echo.php");
    ASSERT_TRUE(web && web->IsEnd());
    EXPECT_EQ(web->GetError(), static_cast<eNetworkError>(10003));
    EXPECT_NE(web->GetText().find("kept"), std::string::npos);
    EXPECT_EQ(Dialog(), nullptr);

    s_Server->SetFaults({{"Test/Echo.php", "text={\"Error\":0}"}});
    EXPECT_EQ(Send("Test/Echo.php")->GetError(), eNetworkError::Success);
    s_Server->SetFaults({{"Test/Echo.php", "text={}"}});
    EXPECT_EQ(Send("Test/Echo.php")->GetError(), eNetworkError::Success);
}

struct DialogCase {
    const char* fault;
    eNetworkError code;
    // The text shown, built from the text table; empty: checked by the test itself.
    std::function<std::string()> text;
    const char* leadsTo;  // "title", "store" or "quit"
};

TEST_F(WebActTest, EveryHandledCodeOpensItsDialogAndLeadsAway) {
    auto fmt = [](const char* key, auto arg) { return [=] { return engine::Format(Text(key), arg); }; };
    auto plain = [](const char* key) { return [=] { return Text(key); }; };
    std::vector<DialogCase> cases = {
        {"malformed", eNetworkError::Response, fmt(AllText::NetError_Default, 92), "title"},
        {"text=[1,2]", eNetworkError::Response, fmt(AllText::NetError_Default, 92), "title"},
        {"text=42", eNetworkError::Response, fmt(AllText::NetError_Default, 92), "title"},
        {"text=", eNetworkError::Response, fmt(AllText::NetError_Default, 92), "title"},
        {"text={\"Error\":\"x\"}", eNetworkError::Response, fmt(AllText::NetError_Default, 92), "title"},
        {"error=100", eNetworkError::DB, fmt(AllText::NetError_Default, 100), "title"},
        {"error=101", eNetworkError::UUID, fmt(AllText::NetError_Default, 101), "title"},
        {"error=103", eNetworkError::Request, fmt(AllText::NetError_Default, 103), "title"},
        {"error=-5", static_cast<eNetworkError>(-5), fmt(AllText::NetError_Default, -5), "title"},
        {"text=game_server_error", eNetworkError::VerUnknown, fmt(AllText::NetError_Default, 200), "title"},
        {"text=game_server_error^other", eNetworkError::VerUnknown, fmt(AllText::NetError_Default, 200),
         "title"},
        {"text=game_server_error^server_ver", eNetworkError::VerServer,
         [] { return ServerCheck::GetVerUpText(); }, "store"},
        {"text=game_server_error^file_ver", eNetworkError::VerFileVer, plain(AllText::NetError_Data),
         "title"},
        {"text=game_server_error^master_ver", eNetworkError::VerMaster, plain(AllText::NetError_Data),
         "title"},
        {"text=game_server_error^maintenance^本日は点検中です", eNetworkError::Maintenance,
         [] { return std::string("本日は点検中です"); }, "quit"},
        {"text=game_server_error^maintenance^", eNetworkError::Maintenance,
         plain(AllText::NetError_Maintenance), "quit"},
        {"text=game_server_error^maintenance", eNetworkError::Maintenance,
         plain(AllText::NetError_Maintenance), "quit"},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.fault);
        s_Server->SetFaults({{"Test/Echo.php", c.fault}});
        engine::OpenURL::ClearRequests();
        // A scene that sends no request of its own.
        app->Scenes().LoadScene("QuestDataPrefabExporter");
        Frames(1);
        bool ended = false;
        WebAct* web = Send("Test/Echo.php", [&] { ended = true; });
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->GetMode(), eMode::WaitDialogClose);
        EXPECT_EQ(web->GetError(), c.code);
        const auto* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->text, c.text());
        EXPECT_EQ(LoadingUIMgr::Instance()->GetOpenNum(LoadingUIMgr::eType::Simple), 0);

        EXPECT_TRUE(TapOK());
        TapOK();  // a second tap on the answered window does nothing
        Frames(1);
        EXPECT_FALSE(MessageWindow()->IsOpen());
        EXPECT_FALSE(ended);
        // The store page opens and then the run ends; maintenance only ends it.
        std::string leadsTo = !engine::OpenURL::Requests().empty()                  ? "store"
                              : app->IsQuitting()                                   ? "quit"
                              : app->Scenes().GetActiveScene().GetName() == "Title" ? "title"
                                                                                    : "nowhere";
        EXPECT_EQ(leadsTo, c.leadsTo);
        // Store and quit both end the run; start a fresh one for the next case.
        if (app->IsQuitting()) {
            TearDown();
            SetUp();
        }
    }
}

TEST_F(WebActTest, TransportFailuresShowTheClientsErrorText) {
    for (const char* fault : {"status=503", "drop"}) {
        SCOPED_TRACE(fault);
        s_Server->SetFaults({{"Test/Echo.php", fault}});
        WebAct* web = Send("Test/Echo.php");
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->GetError(), eNetworkError::HTTP);
        ASSERT_FALSE(web->GetErrorStatusText().empty());
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Dialog()->text, engine::Format(Text(AllText::NetError_Network), web->GetErrorStatusText()));
        EXPECT_TRUE(TapOK());
    }
}

TEST_F(WebActTest, ARequestWhoseAnswerIsLostIsPostedAgainOnlyFromAKeptConnection) {
    ASSERT_TRUE(Login());
    VersionInfoManager::SetVerMaster(1);  // the devserver's current master data
    engine::HttpClient& http = engine::HttpClient::Default();
    engine::HttpForm form;
    form.AddField("UserID", NetworkMgr::GetUserID());
    form.AddField("Nonce", NetworkMgr::GetNonce());
    form.AddField("ServerVer", GlobalMgr::GetPHPVer());
    form.AddField("FileVerVer", -1);
    form.AddField("MasterVer", -1);
    form.AddField("Platform", "android");
    const std::string url =
        NetworkMgr::ConvertFullURL(engine::Format("v{0}/Test/Echo.php", GlobalMgr::GetPHPVer()));
    auto post = [&](bool fresh) {
        engine::HttpRequestOptions options;
        options.caFile = NetworkSettings::CAFile();
        options.freshConnection = fresh;
        engine::HttpRequestId id = http.PostForm(url, form, options);
        EXPECT_TRUE(RunUntil([&] { return http.IsDone(id); }));
        engine::HttpResult result = http.Result(id) ? *http.Result(id) : engine::HttpResult{};
        http.Release(id);
        return result;
    };
    const nlohmann::json lostOnce = {{"Test/Echo.php", {{"fault", "dropreply"}, {"once", true}}}};

    // The server handles the request and the connection closes before the answer. On a
    // kept-alive connection the transfer library posts it again on a new one by itself: the
    // answer then arrives, from a second handling.
    ASSERT_TRUE(post(false).IsOk());
    s_Server->SetFaults(lostOnce);
    EXPECT_TRUE(post(false).IsOk());
    // On a fresh connection it is sent once, and the loss is the result.
    ASSERT_TRUE(post(false).IsOk());
    s_Server->SetFaults(lostOnce);
    engine::HttpResult lost = post(true);
    EXPECT_FALSE(lost.IsOk());

    // Game requests ride the kept connection: the player sees the answer of the repeat (the
    // devserver answers a game path's repeat with its first reply, KeptConnectionTest).
    WebAct* warm = Send("Test/Echo.php");
    ASSERT_TRUE(warm && warm->IsEnd());
    warm->Dispose();
    s_Server->SetFaults(lostOnce);
    WebAct* web = Send("Test/Echo.php");
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->GetError(), eNetworkError::Success);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(WebActTest, ConnectionRefusedIsAnHttpError) {
    // A port nobody listens on: the server's own, once it has stopped.
    DevServer closed;
    ASSERT_TRUE(closed.Start());
    std::string url = closed.BaseUrl();
    closed.Stop();
    NetworkSettings::OverrideUrls(NetworkMgr::eServerType::Localhost, url, url);
    WebAct* web = Send("Test/Echo.php");
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->GetError(), eNetworkError::HTTP);
    // The client's own short text with curl's code, as a phone's platform would give it.
    EXPECT_EQ(web->GetErrorStatusText(), "サーバーに接続できませんでした。コード：7");
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->text, engine::Format(Text(AllText::NetError_Network), web->GetErrorStatusText()));
}

TEST_F(WebActTest, RequestsThatFailWhileAnErrorDialogIsOpenStackNoFurtherDialog) {
    ASSERT_TRUE(Login());
    s_Server->SetFaults({{"Test/Echo.php", "error=100"}});
    std::vector<engine::Ref<WebAct>> requests;
    for (int i = 0; i < 5; ++i) {
        WebAct* web = WebAct::Create();
        web->SetURL("Test/Echo.php");
        web->StartAccess(nullptr);
        requests.emplace_back(web);
        Frames(1);
    }
    ASSERT_TRUE(RunUntil([&] {
        return std::all_of(requests.begin(), requests.end(), [](const engine::Ref<WebAct>& r) {
            return r && r->GetMode() == eMode::WaitDialogClose;
        });
    }));
    EXPECT_EQ(MessageWindow()->Windows().size(), 1u);
    EXPECT_TRUE(TapOK());
    Frames(1);
    EXPECT_EQ(app->Scenes().GetActiveScene().GetName(), "Title");
    // Once answered, the next failure has its own dialog again.
    EXPECT_TRUE(Send("Test/Echo.php"));
    EXPECT_EQ(MessageWindow()->Windows().size(), 1u);
    EXPECT_TRUE(MessageWindow()->IsOpen());
}

TEST_F(WebActTest, NoReplyWithinSixtySecondsOfFrameTimeIsATimeout) {
    s_Server->SetFaults({{"Test/Echo.php", "hang"}});
    WebAct* web = WebAct::Create();
    web->SetURL("Test/Echo.php");
    web->StartAccess(nullptr);
    Frames(1);
    // 60 s at 1/30 s a frame (give or take the rounding of the summed frame times); the virtual
    // clock makes that a few milliseconds.
    Frames(1795);
    EXPECT_TRUE(web->IsAccess());
    Frames(10);
    EXPECT_EQ(web->GetMode(), eMode::WaitDialogClose);
    EXPECT_EQ(web->GetError(), eNetworkError::Timeout);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->text, Text(AllText::NetError_TimeOut));
    EXPECT_EQ(Dialog()->captionOk, Text(AllText::NetError_RetryBtn));
    EXPECT_TRUE(TapOK());
    Frames(1);
    EXPECT_EQ(app->Scenes().GetActiveScene().GetName(), "Title");
}

TEST_F(WebActTest, DialogHeightFollowsTheLineCount) {
    struct Case {
        std::string text;
        UICommonMessageWindow::Size size;
    };
    std::vector<Case> cases = {
        {"短い", UICommonMessageWindow::Size::LINE2},
        {"あいうえおかきくけこさしすせそたち", UICommonMessageWindow::Size::LINE2},    // 17 units
        {"あいうえおかきくけこさしすせそたちつ", UICommonMessageWindow::Size::LINE2},  // 18 units: 1 line
        {"一\n二\nあいうえおかきくけこさしすせそたち", UICommonMessageWindow::Size::LINE4},
        {"一\n二\n三\nあいうえおかきくけこさしすせそたち", UICommonMessageWindow::Size::LINE8},
        // The count asks for a height; the window takes a larger one when the lines as drawn need
        // it (the lowest shows one line of the font, the middle three, the highest six).
        {"一\n二", UICommonMessageWindow::Size::LINE4},
        {"一\n二\n三", UICommonMessageWindow::Size::LINE4},
        {"一\n二\n三\n四", UICommonMessageWindow::Size::LINE8},
        {"通信エラーが発生しました。\nタイトルに戻ります。\n（サーバーに接続できませんでした。コード：7）",
         UICommonMessageWindow::Size::LINE8},
    };
    for (const Case& c : cases) {
        WebAct::OpenWarnDialog(c.text, "", nullptr);
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Dialog()->size, c.size) << c.text;
        EXPECT_TRUE(TapOK());
    }
}

TEST_F(WebActTest, DestroyedInFlightGivesBackTheOverlayAndLeavesTheList) {
    s_Server->SetFaults({{"Test/Echo.php", "delay=500"}});
    WebAct* web = WebAct::Create();
    web->SetURL("Test/Echo.php");
    web->StartAccess(nullptr);
    Frames(1);
    ASSERT_TRUE(web->IsAccess());
    EXPECT_EQ(NetworkMgr::WebActCount(), 1u);
    engine::Object::Destroy(web->gameObject());
    Frames(1);
    EXPECT_EQ(NetworkMgr::WebActCount(), 0u);
    EXPECT_EQ(LoadingUIMgr::Instance()->GetOpenNum(LoadingUIMgr::eType::Simple), 0);

    // Disposed by its owner while in flight: the same.
    WebAct* other = WebAct::Create();
    other->SetURL("Test/Echo.php");
    other->StartAccess(nullptr);
    Frames(1);
    ASSERT_TRUE(other->IsAccess());
    other->Dispose();
    Frames(1);
    EXPECT_EQ(NetworkMgr::WebActCount(), 0u);
    EXPECT_EQ(LoadingUIMgr::Instance()->GetOpenNum(LoadingUIMgr::eType::Simple), 0);
}

TEST_F(WebActTest, ServerErrorLinesAreClassifiedExactly) {
    struct Case {
        const char* body;
        eNetworkError code;
    };
    for (Case c :
         {Case{"{\"Error\":0}", eNetworkError::Success}, Case{"game_server_error", eNetworkError::VerUnknown},
          Case{"game_server_error^", eNetworkError::VerUnknown},
          Case{"game_server_error^Maintenance", eNetworkError::VerUnknown},
          Case{"game_server_error^maintenance^x^y", eNetworkError::Maintenance},
          Case{"game_server_errorX^file_ver", eNetworkError::VerFileVer},
          Case{" game_server_error^file_ver", eNetworkError::Success}})
        EXPECT_EQ(WebAct::CheckServerError(c.body), c.code) << c.body;
}

}  // namespace
