// The common waits of a game request against a devserver that fails it: while the answer is out
// the connecting cover is up; every failure ends in its dialog with the cover gone, the dialog's
// button leads back to the title, and the same request made again once the fault is gone succeeds.
#include <gtest/gtest.h>

#include <string>

#include "data/CommonTransactionManager.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "net/eNetworkError.h"
#include "support/NetTest.h"
#include "ui/LoadingUIMgr.h"

namespace {

using Cover = LoadingUIMgr::eType;
constexpr const char* kPath = "Game/Player/GetPlayerInfo.php";

std::string Text(const char* key) {
    return TextManager::GetText(key);
}

class UIWaitFaultTest : public NetTest {
protected:
    // Delays and hangs of the server take their real time.
    UIWaitFaultTest() { transferWaitSec = 0.0; }
    void TearDown() override {
        s_Server->ClearFaults();
        NetTest::TearDown();
    }
    static int Covers() {
        LoadingUIMgr* loading = LoadingUIMgr::Instance();
        return loading ? loading->GetOpenNum(Cover::Simple) : 0;
    }
    static bool ConnectingShown() {
        LoadingUIMgr* loading = LoadingUIMgr::Instance();
        return loading && loading->GetPanel(Cover::Simple) &&
               loading->GetMarkText(Cover::Simple) == Text(AllText::LoadingMes_Connecting);
    }
    static const UICommonMessageWindow::Window* Dialog() {
        UICommonMessageWindow* win = MessageWindow();
        return win && win->IsOpen() ? &win->Windows().back() : nullptr;
    }
};

TEST_F(UIWaitFaultTest, EveryFailureShowsItsDialogWithoutTheCoverAndTheRequestWorksAgain) {
    struct Row {
        const char* fault;
        // The dialog's text starts so (the transport's own words follow some of them); empty: the
        // answer comes late but whole, and no dialog is wanted.
        std::string text;
        std::string caption;  // empty: the window's own OK
        // The answer takes long enough for the connecting cover to show (it waits 1.5 s).
        bool slow = false;
    };
    const std::string network = Text(AllText::NetError_Network);
    const std::string networkHead = network.substr(0, network.find("{0}"));
    auto code = [](eNetworkError e) {
        return engine::Format(Text(AllText::NetError_Default), static_cast<int>(e));
    };
    const Row rows[] = {
        {"drop", networkHead, ""},
        {"status=500", networkHead, ""},
        {"delay=2000", "", "", true},  // a slow answer: no dialog at all
        {"hang", Text(AllText::NetError_TimeOut), Text(AllText::NetError_RetryBtn), true},
        {"malformed", code(eNetworkError::Response), ""},
        {"text=game_server_error", code(eNetworkError::VerUnknown), ""},
        {"error=100", code(eNetworkError::DB), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fault);
        ASSERT_TRUE(Login());
        s_Server->SetFaults({{kPath, row.fault}});
        bool answered = false;
        CommonTransactionManager::Instance().GetPlayerInfo([&](const auto&) { answered = true; });
        Frames(1);
        EXPECT_EQ(Covers(), 1) << "no wait held while the request is out";
        bool coverShown = false;
        // A hang waits out the request's time-out (60 s of frame time).
        ASSERT_TRUE(RunUntil(
            [&] {
                coverShown = coverShown || ConnectingShown();
                return Dialog() != nullptr || answered;
            },
            30.0))
            << "the request never ended";
        // A quick failure may end before the cover's delay; a slow one must have shown it.
        EXPECT_TRUE(coverShown || !row.slow) << "no connecting cover over a long wait";
        if (row.text.empty()) {
            EXPECT_TRUE(answered);
            Frames(1);
            EXPECT_FALSE(Dialog());
            EXPECT_EQ(Covers(), 0) << "the wait outlived the answer";
            EXPECT_FALSE(ConnectingShown());
            NetTest::TearDown();
            StartRun();
            continue;
        }
        ASSERT_TRUE(Dialog()) << "a failure answered without a dialog";
        const UICommonMessageWindow::Window* dialog = Dialog();
        EXPECT_EQ(dialog->text.rfind(row.text, 0), 0u) << dialog->text;
        EXPECT_EQ(dialog->captionOk, row.caption);
        EXPECT_EQ(Covers(), 0) << "the wait was left under the dialog";
        Frames(1);  // a closed cover goes at the manager's next update
        EXPECT_FALSE(ConnectingShown());

        Frames(UITap::kSettleFrames);
        ASSERT_TRUE(TapOK());
        EXPECT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Title; }))
            << "the dialog did not lead to the title";
        EXPECT_FALSE(Dialog());
        EXPECT_EQ(Covers(), 0);

        // The player starts again once the server answers: the same request goes through.
        s_Server->ClearFaults();
        NetTest::TearDown();
        StartRun();
        ASSERT_TRUE(Login());
        answered = false;
        CommonTransactionManager::Instance().GetPlayerInfo([&](const auto&) { answered = true; });
        EXPECT_TRUE(RunUntil([&] { return answered; })) << "the request failed again";
        EXPECT_FALSE(Dialog());
        EXPECT_EQ(Covers(), 0);
        NetTest::TearDown();
        StartRun();
    }
}

}  // namespace
