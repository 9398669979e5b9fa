/*
 * Runs the drawn date picker and web view dialogs the way a player meets them. Each date test
 * shows the dialog, turns the positions of its controls into tap lines, gives them to the input
 * script and polls until the picker reports its end. The picker is reached through static calls,
 * while the fixture owns the DeviceDialogs that draws it. The web view test has no taps and checks
 * that the drawn panel comes and goes with the view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/AndroidDatePicker.h"
#include "device/DeviceDialogs.h"
#include "device/WebView.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/OpenURL.h"
#include "engine/input/InputScript.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "engine/web/WebPageView.h"
#include "support/PresentationTest.h"

namespace {

using engine::DatePickerPlugin;

// The game's dialogs drawn offscreen at a quarter of the layout, driven by an input script.
class DeviceDialogsTest : public PresentationTest {
protected:
    void SetUp() override {
        // The size is set before the base set-up, which builds the screen from it. 270 by 480 is a
        // quarter of the 1080 by 1920 layout in each direction.
        width = 270;
        height = 480;
        PresentationTest::SetUp();
        AndroidDatePicker::Initialize();
        DatePickerPlugin::ClearRecords();
        engine::OpenURL::ClearRequests();
        dialogs = std::make_unique<DeviceDialogs>();
    }
    void TearDown() override {
        // The dialogs are released while the engine is still running, ahead of the base tear-down.
        dialogs.reset();
        engine::OpenURL::ClearRequests();
        PresentationTest::TearDown();
    }

    // A script line tapping the middle of a control, `after` frames from now.
    static std::string TapLine(int after, engine::GameObject* root, const char* path) {
        // The cast gives null both when the path is not found and when the transform is not a
        // RectTransform.
        auto* rt = dynamic_cast<engine::RectTransform*>(root->transform()->Find(path));
        // The returned line starts with # and holds no tap, so the control is simply not pressed
        // and the path can be read in the script text.
        if (!rt) return engine::Format("# no {0}\n", path);
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
        // Corners 0 and 2 lie opposite each other, so their mean is the middle. It is scaled from
        // the screen to the layout: 135 of a width of 270 becomes 540.
        const float x = (c[0].x + c[2].x) / 2 * 1080 / w;
        // World y grows upwards and script y downwards, so y is flipped before scaling: a middle
        // at 120 of 480 becomes 360 * 4 = 1440.
        const float y = (h - (c[0].y + c[2].y) / 2) * 1920 / h;
        // The frame number is absolute, counted from the moment this is called. The line has to be
        // built shortly before Run, and frames that pass in between use up the delay.
        return engine::Format("{0} tap {1} {2}\n", engine::Time::frameCount() + after, int(x), int(y));
    }
    void Run(const std::string& text) {
        auto script = std::make_unique<engine::InputScript>();
        engine::Result<> parsed = script->Parse(text);
        // A failed ASSERT leaves just this function; the test itself goes on without a script.
        ASSERT_TRUE(parsed) << parsed.Error();
        presentation->Input().SetScript(std::move(script));
    }
    // The birthday entry's set-up, shown.
    engine::GameObject* ShowBirthdayDialog() {
        AndroidDatePicker::SetTitle("生年月の登録");
        AndroidDatePicker::SetPos(AndroidDatePicker::Pos::BOTTOM);
        AndroidDatePicker::SetYear(1995);
        AndroidDatePicker::SetMonth(6);
        AndroidDatePicker::SetMaxDate(2026, 12, 18);
        AndroidDatePicker::SetMinDate(1900, 1, 1);
        AndroidDatePicker::SetDay(0);
        AndroidDatePicker::OnSpinner();
        AndroidDatePicker::Make();
        Frames(1);  // laid out
        // Null when no window was drawn, so the callers assert on it before using it.
        return dialogs->DatePicker().Window();
    }
    // Returns the number of frames waited. 20 means it gave up, which is why callers check for
    // less than 20 and then ask IsEnd.
    int PollUntilEnd() {
        int polls = 0;
        while (!AndroidDatePicker::IsEnd() && polls < 20) {
            Frames(1);
            ++polls;
        }
        return polls;
    }

    std::unique_ptr<DeviceDialogs> dialogs;
};

TEST_F(DeviceDialogsTest, DayUpThenOkAnswersTheDatePicked) {
    engine::GameObject* window = ShowBirthdayDialog();
    ASSERT_NE(window, nullptr);
    auto* ok = window->transform()->Find("window/btn_ok/label")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(ok->text, "OK");
    // The OK tap comes two frames after the first one, so that the changed day is in place when
    // the dialog is confirmed.
    Run(TapLine(1, window, "window/day/btn_up") + TapLine(3, window, "window/btn_ok"));
    EXPECT_LT(PollUntilEnd(), 20);
    ASSERT_TRUE(AndroidDatePicker::IsEnd());
    EXPECT_EQ(AndroidDatePicker::GetButtonIdx(), 1);
    EXPECT_EQ(AndroidDatePicker::GetYear(), 1995);
    EXPECT_EQ(AndroidDatePicker::GetMonth(), 6);
    EXPECT_EQ(AndroidDatePicker::GetDay(), 2);  // day 0 opens on the 1st
    // The answer can be read before the window is gone; the window needs one more frame.
    Frames(1);
    EXPECT_EQ(dialogs->DatePicker().Window(), nullptr);
}

TEST_F(DeviceDialogsTest, CancelDismissesWithTheStartingDate) {
    engine::GameObject* window = ShowBirthdayDialog();
    ASSERT_NE(window, nullptr);
    auto* cancel =
        window->transform()->Find("window/btn_cancel/label")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(cancel->text, "キャンセル");
    // The year is stepped down to 1994 first, so the 1995 read below proves that cancelling drops
    // the change.
    Run(TapLine(1, window, "window/year/btn_down") + TapLine(3, window, "window/btn_cancel"));
    EXPECT_LT(PollUntilEnd(), 20);
    ASSERT_TRUE(AndroidDatePicker::IsEnd());
    EXPECT_NE(AndroidDatePicker::GetButtonIdx(), 1);
    EXPECT_EQ(AndroidDatePicker::GetYear(), 1995);
    EXPECT_EQ(AndroidDatePicker::GetMonth(), 6);
}

TEST_F(DeviceDialogsTest, AQueuedAnswerStillClosesTheDialog) {
    DatePickerPlugin::QueueAnswer({DatePickerPlugin::kButtonConfirm, {1988, 11, 3}});
    AndroidDatePicker::Make("t", AndroidDatePicker::Pos::CENTER, 2000, 1, 1, false, true, false);
    EXPECT_EQ(dialogs->DatePicker().Window(), nullptr);  // a script answers, nothing is drawn
    // Without a drawn window the queued answer still arrives by the same polling, one frame after
    // Make.
    EXPECT_EQ(PollUntilEnd(), 1);
    EXPECT_EQ(AndroidDatePicker::GetYear(), 1988);
}

TEST_F(DeviceDialogsTest, AnOpenWebViewGetsAPanelThatDrawsItsPage) {
    engine::GameObject* go = engine::GameObject::Create("WebView");
    // Both components sit on one object, and the native one is added first so that it is there for
    // the WebView. The panel is later looked up by the native one.
    go->AddComponent<engine::WebViewObject>();
    WebView* view = go->AddComponent<WebView>();
    view->SetMargins(47, 112, 47, 112);
    view->Open("https://game.example/html/Game/news.html", nullptr);
    // The panel is made in a frame after Open, not by Open itself.
    Frames(1);
    engine::WebViewObject* native = go->GetComponent<engine::WebViewObject>();
    engine::GameObject* panel = dialogs->WebView().PanelOf(*native);
    ASSERT_NE(panel, nullptr);
    auto* drawn = panel->transform()->Find("frame/page")->gameObject()->GetComponent<engine::WebPageView>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->view.Get(), native);
    view->Close();
    // No frame runs after Close, so the panel has to be gone at once.
    EXPECT_EQ(dialogs->WebView().PanelOf(*native), nullptr);
    EXPECT_TRUE(engine::OpenURL::Requests().empty());  // pages stay in the game
}

}  // namespace
