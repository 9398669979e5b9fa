/*
 * Runs the date picker and web view models against their on-screen presenters, drawing offscreen
 * at 270 x 480. A test registers a local presenter through the static SetPresenter, drives the
 * model, then inspects the objects the presenter made by looking up their children by path.
 * Because the registration is static, the fixture resets it after each test. Ref handles on
 * windows and panels show that these are gone a frame after being closed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/device/DatePickerDialog.h"
#include "engine/device/OpenURL.h"
#include "engine/device/WebViewPanel.h"
#include "engine/ui/Text.h"
#include "engine/web/WebPageView.h"
#include "support/GoldenFrame.h"
#include "support/PresentationTest.h"

namespace {

using engine::DatePickerDialog;
using engine::DatePickerPlugin;
using Date = DatePickerPlugin::Date;

const std::filesystem::path kGoldenDir =
    std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/engine/device/golden";

// Yields "(none)" when the path or its Text component is missing, so a failed lookup shows up as a
// text mismatch instead of a null dereference.
std::string TextAt(engine::GameObject* root, const char* path) {
    engine::Transform* t = root->transform()->Find(path);
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "(none)";
}

// Drawn offscreen at a quarter of the 1080 x 1920 layout.
class DeviceDialogTest : public PresentationTest {
protected:
    // Taps the middle of a control.
    void TapOn(engine::GameObject* root, const char* path) {
        auto* rt = dynamic_cast<engine::RectTransform*>(root->transform()->Find(path));
        ASSERT_NE(rt, nullptr) << path;
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        Tap(engine::Vector2((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2));
    }
    // The size is set before the base SetUp runs, so the base already sees 1080 / 4 by 1920 / 4.
    void SetUp() override {
        width = 270;
        height = 480;
        PresentationTest::SetUp();
        DatePickerPlugin::ClearRecords();
        engine::OpenURL::ClearRequests();
    }
    // The presenters are locals of the tests and no longer exist here, so their static
    // registrations are dropped before the next test can reach them.
    void TearDown() override {
        DatePickerPlugin::SetPresenter(nullptr);
        engine::WebViewObject::SetPresenter(nullptr);
        engine::OpenURL::ClearRequests();
        PresentationTest::TearDown();
    }
};

TEST_F(DeviceDialogTest, DateDialogShowsTheModelAndItsSpinnersStayInsideTheBounds) {
    DatePickerDialog presenter("OK", "キャンセル");
    DatePickerPlugin::SetPresenter(&presenter);
    DatePickerPlugin dialog;
    dialog.SetTitle("生年月日を入力してください");
    dialog.SetYear(2026);
    dialog.SetMonth(11);
    dialog.SetDay(0);
    dialog.SetMinDate(1900, 1, 1);
    dialog.SetMaxDate(2026, 12, 18);
    dialog.Make();
    engine::GameObject* window = presenter.Window();
    ASSERT_NE(window, nullptr);
    // Observes the window's lifetime, which the raw pointer cannot: Get() is null once the object
    // has been destroyed.
    const engine::Ref<engine::GameObject> first(window);
    EXPECT_EQ(TextAt(window, "window/title"), "生年月日を入力してください");
    EXPECT_EQ(TextAt(window, "window/btn_ok/label"), "OK");
    EXPECT_EQ(TextAt(window, "window/btn_cancel/label"), "キャンセル");
    EXPECT_EQ(TextAt(window, "window/year/value"), "2026");
    EXPECT_EQ(TextAt(window, "window/month/value"), "11");
    EXPECT_EQ(TextAt(window, "window/day/value"), "1");  // day 0: the 1st

    using F = DatePickerDialog::eField;
    struct Step {
        F field;
        int delta;
        Date shown;
    };
    // Each row starts from the date the previous one left. November 1 minus a day gives November
    // 30; a month on would be December 30, which is pulled back to the 18th. Turning the month
    // round leaves the year alone, so December 2026 goes to January 2026.
    const Step steps[] = {
        {F::Day, -1, {2026, 11, 30}},   // the day turns round inside its month
        {F::Month, 1, {2026, 12, 18}},  // December 30th is after the last date allowed
        {F::Year, 1, {2026, 12, 18}},   // no year after it
        {F::Month, 1, {2026, 1, 18}},   // December turns round to January
        {F::Year, -1, {2025, 1, 18}},  {F::Month, -1, {2025, 12, 18}}, {F::Day, 1, {2025, 12, 19}},
    };
    for (const Step& s : steps) {
        presenter.Step(s.field, s.delta);
        const Date d = presenter.Shown();
        EXPECT_EQ(std::tie(d.year, d.month, d.day), std::tie(s.shown.year, s.shown.month, s.shown.day))
            << int(s.field) << " " << s.delta;
    }
    EXPECT_EQ(TextAt(window, "window/day/value"), "19");

    // February of a leap year: the 29th, then round to the 1st.
    dialog.SetYear(2024);
    dialog.SetMonth(2);
    dialog.SetDay(29);
    dialog.Make();
    presenter.Step(F::Day, 1);
    EXPECT_EQ(presenter.Shown().day, 1);
    Frames(1);
    EXPECT_EQ(first.Get(), nullptr);  // a second Make replaced the first window

    const engine::Ref<engine::GameObject> second(presenter.Window());
    ASSERT_NE(second.Get(), nullptr);
    dialog.Answer(DatePickerPlugin::kButtonCancel, {});
    // The presenter lets go of the window at once, while the object itself is checked after a
    // frame has run.
    EXPECT_EQ(presenter.Window(), nullptr);
    Frames(1);
    EXPECT_EQ(second.Get(), nullptr);
}

TEST_F(DeviceDialogTest, DateDialogGolden) {
    DatePickerDialog presenter("OK", "キャンセル");
    DatePickerPlugin::SetPresenter(&presenter);
    DatePickerPlugin dialog;
    dialog.SetTitle("生年月の登録");
    dialog.SetPos(1);
    dialog.SetYear(1995);
    dialog.SetMonth(6);
    dialog.SetDay(15);
    dialog.Make();
    Frames(2);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "date_picker"));
    // Closes the dialog while its presenter is still in scope.
    dialog.Answer(DatePickerPlugin::kButtonCancel, {});
}

TEST_F(DeviceDialogTest, WebPanelSitsAtTheViewsMarginsAndDrawsItsPage) {
    engine::WebViewPanel presenter;
    engine::WebViewObject::SetPresenter(&presenter);
    auto* view = engine::GameObject::Create("WebView")->AddComponent<engine::WebViewObject>();
    // The second number is the top margin and the fourth the bottom. They differ by one pixel, so
    // a swap would fail the checks below: the bottom edge lies at 57 and the top edge at 480 - 56
    // = 424.
    view->SetMargins(24, 56, 24, 57);  // pixels
    view->LoadURL("https://game.example/html/Game/news.html");
    EXPECT_EQ(presenter.PanelOf(*view), nullptr);  // not visible yet
    view->SetVisibility(true);
    engine::GameObject* panel = presenter.PanelOf(*view);
    ASSERT_NE(panel, nullptr);
    Frames(1);
    auto* page = panel->transform()->Find("frame/page");
    ASSERT_NE(page, nullptr);
    auto* drawn = page->gameObject()->GetComponent<engine::WebPageView>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->view.Get(), view);
    auto* frame = dynamic_cast<engine::RectTransform*>(panel->transform()->Find("frame"));
    ASSERT_NE(frame, nullptr);
    engine::Vector3 corners[4];
    frame->GetWorldCorners(corners);  // from the bottom-left, in screen pixels
    EXPECT_NEAR(corners[0].x, 24, 0.5f);
    EXPECT_NEAR(corners[0].y, 57, 0.5f);
    EXPECT_NEAR(corners[2].x, 270 - 24, 0.5f);
    EXPECT_NEAR(corners[2].y, 480 - 56, 0.5f);

    // A link followed inside the page keeps the panel.
    view->FollowLink("https://game.example/html/Game/news.html?id=3");
    EXPECT_EQ(presenter.PanelOf(*view), panel);

    const engine::Ref<engine::GameObject> shown(panel);
    // Hiding the view takes its panel away, so a pointer from PanelOf must not be kept past this
    // call.
    view->SetVisibility(false);
    EXPECT_EQ(presenter.PanelOf(*view), nullptr);
    Frames(1);
    EXPECT_EQ(shown.Get(), nullptr);
}

}  // namespace
