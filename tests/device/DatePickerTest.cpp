/*
 * Checks the static date picker calls against a recorded native plugin. The setters and Make are
 * compared as a list of call texts, and answers come back through polling: the caller shows the
 * dialog, asks IsEnd once a frame, and then reads the button and the date. Answers are queued
 * ahead or given by hand, so no real dialog is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/AndroidDatePicker.h"
#include "engine/device/DatePickerPlugin.h"
#include "support/EngineTest.h"

namespace {

using engine::DatePickerPlugin;
using Calls = std::vector<std::string>;

class DatePickerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AndroidDatePicker::Initialize();
        // Cleared after Initialize, so that calls made while setting up do not appear in the
        // compared lists.
        DatePickerPlugin::ClearRecords();
    }
};

TEST_F(DatePickerTest, ASecondInitializeKeepsTheFirstNativeObject) {
    engine::DatePickerPlugin* first = AndroidDatePicker::Native();
    // Compared with a count taken here and not with 1, because SetUp has already initialized the
    // picker and earlier tests may have made objects too.
    const int made = DatePickerPlugin::CreatedCount();
    AndroidDatePicker::Initialize();
    EXPECT_EQ(AndroidDatePicker::Native(), first);
    EXPECT_EQ(DatePickerPlugin::CreatedCount(), made);
}

TEST_F(DatePickerTest, TheOneCallMakeSetsUpInOrderAndProjectStyleOnlyWhenAsked) {
    AndroidDatePicker::Make("誕生日", AndroidDatePicker::Pos::BOTTOM, 2000, 4, 0, false, true, false);
    // The position is passed on as a number, 2 for BOTTOM and 0 for TOP below, and day 0 goes
    // through unchanged. The three flags are calendar, spinners and project style; the last adds a
    // call when true and none when false.
    EXPECT_EQ(DatePickerPlugin::Calls(),
              (Calls{"SetTitle(誕生日)", "SetPos(2)", "SetYear(2000)", "SetMonth(4)", "SetDay(0)",
                     "SetCalenderShow(false)", "SetSpinnersShow(true)", "Make()"}));
    DatePickerPlugin::ClearRecords();
    AndroidDatePicker::Make("t", AndroidDatePicker::Pos::TOP, 2000, 4, 1, true, false, true);
    EXPECT_EQ(DatePickerPlugin::Calls(),
              (Calls{"SetTitle(t)", "SetPos(0)", "SetYear(2000)", "SetMonth(4)", "SetDay(1)",
                     "SetCalenderShow(true)", "SetSpinnersShow(false)", "ProjectStyle()", "Make()"}));
    // No answer was queued, so the dialog is closed by hand and not left open for the next test.
    AndroidDatePicker::Native()->Answer(DatePickerPlugin::kButtonCancel, {});
}

TEST_F(DatePickerTest, BirthdayEntryIsPolledUntilTheDialogCloses) {
    AndroidDatePicker::SetTitle("生年月日を入力してください");
    AndroidDatePicker::SetPos(AndroidDatePicker::Pos::BOTTOM);
    AndroidDatePicker::SetYear(1995);
    AndroidDatePicker::SetMonth(6);
    AndroidDatePicker::SetMaxDate(2026, 12, 18);
    AndroidDatePicker::SetMinDate(1900, 1, 1);
    AndroidDatePicker::SetDay(0);
    AndroidDatePicker::OnCalender();
    AndroidDatePicker::OnSpinner();
    // Queued before Make, which is the call that the answer belongs to.
    DatePickerPlugin::QueueAnswer({DatePickerPlugin::kButtonConfirm, {1988, 11, 3}});
    AndroidDatePicker::Make();
    // Seven setter calls come first, title to day, at positions 0 to 6, so the calendar call is at
    // 7 and the spinner call at 8.
    EXPECT_EQ(DatePickerPlugin::Calls()[7], "SetCalenderShow(true)");
    EXPECT_EQ(DatePickerPlugin::Calls()[8], "SetSpinnersShow(true)");
    int polls = 0;
    // The limit of ten keeps a dialog that never ends from hanging the test.
    while (!AndroidDatePicker::IsEnd() && polls < 10) {
        Frames(1);
        ++polls;
    }
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(AndroidDatePicker::GetButtonIdx(), 1);
    EXPECT_EQ(AndroidDatePicker::GetYear(), 1988);
    EXPECT_EQ(AndroidDatePicker::GetMonth(), 11);

    // Shown again and dismissed: not confirmed.
    DatePickerPlugin::QueueAnswer({DatePickerPlugin::kButtonCancel, {}});
    AndroidDatePicker::Make();
    // Make starts a new wait, so the finished state of the first dialog must not show through.
    EXPECT_FALSE(AndroidDatePicker::IsEnd());
    Frames(1);
    EXPECT_TRUE(AndroidDatePicker::IsEnd());
    EXPECT_NE(AndroidDatePicker::GetButtonIdx(), 1);
}

}  // namespace
