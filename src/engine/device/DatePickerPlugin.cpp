/*
 * Holds one date dialog's settings and carries it from Make to its answer. The setters log the
 * call and store the value; Make clears the last result, takes the single showing slot and then
 * either posts a queued script answer for a later frame or asks the presenter to show. Both routes
 * end in Answer, which frees the slot and stores the button and date that the getters return. The
 * slot, presenter, answer queue and call log are static, so all dialogs share them.
 */
#include "engine/device/DatePickerPlugin.h"

#include <algorithm>
#include <tuple>

#include "engine/device/PluginHost.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Compares year first, then month, then day, so 2024-01-05 sorts after 2023-12-31. The tuple holds
// references into d, which must outlive it.
auto Key(const DatePickerPlugin::Date& d) {
    return std::tie(d.year, d.month, d.day);
}

std::string Args(int a, int b, int c) {
    return Format("{0}, {1}, {2}", a, b, c);
}

}  // namespace

int DatePickerPlugin::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The clamp keeps the index inside the table: month 0 reads January's 31 and month 13
    // December's.
    return month == 2 && IsLeap(year) ? 29 : kDays[std::clamp(month, 1, 12) - 1];
}

DatePickerPlugin::DatePickerPlugin() {
    ++s_Created;
}

DatePickerPlugin::~DatePickerPlugin() {
    // Only the dialog on screen has anything to undo. Emptying the slot keeps a later Make from
    // hiding a dialog that is gone.
    if (s_Showing != this) return;
    if (s_Presenter) s_Presenter->Hide(*this);
    s_Showing = nullptr;
}

void DatePickerPlugin::SetTitle(const std::string& title) {
    Record("SetTitle(" + title + ")");
    m_Title = title;
}

void DatePickerPlugin::SetPos(int pos) {
    Record(Format("SetPos({0})", pos));
    m_Pos = pos;
}

void DatePickerPlugin::SetYear(int year) {
    Record(Format("SetYear({0})", year));
    m_Set.year = year;
}

void DatePickerPlugin::SetMonth(int month) {
    Record(Format("SetMonth({0})", month));
    m_Set.month = month;
}

void DatePickerPlugin::SetDay(int day) {
    Record(Format("SetDay({0})", day));
    m_Set.day = day;
}

void DatePickerPlugin::SetMaxDate(int year, int month, int day) {
    Record("SetMaxDate(" + Args(year, month, day) + ")");
    m_HasMax = true;
    m_Max = {year, month, day};
}

void DatePickerPlugin::SetMinDate(int year, int month, int day) {
    Record("SetMinDate(" + Args(year, month, day) + ")");
    m_HasMin = true;
    m_Min = {year, month, day};
}

void DatePickerPlugin::SetCalenderShow(bool show) {
    Record(std::string("SetCalenderShow(") + (show ? "true" : "false") + ")");
    m_Calendar = show;
}

void DatePickerPlugin::SetSpinnersShow(bool show) {
    Record(std::string("SetSpinnersShow(") + (show ? "true" : "false") + ")");
    m_Spinners = show;
}

void DatePickerPlugin::ProjectStyle() {
    Record("ProjectStyle()");
    m_ProjectStyle = true;
}

void DatePickerPlugin::Make() {
    Record("Make()");
    // One dialog at a time: a new one takes the place of the one showing.
    if (s_Showing && s_Presenter) s_Presenter->Hide(*s_Showing);
    // The replaced dialog stops counting as showing, so a late Answer on it returns false.
    if (s_Showing && s_Showing != this) s_Showing->m_Showing = false;
    s_Showing = this;
    m_Showing = true;
    m_Ended = false;
    m_ButtonIdx = kButtonNone;
    m_Result = {};
    // A second Make before the posted answer runs raises the number, say from 1 to 2, and the
    // answer captured with 1 is then dropped.
    const unsigned generation = ++m_Generation;
    if (!s_Queued.empty()) {
        ScriptedAnswer answer = s_Queued.front();
        s_Queued.pop_front();
        // The dialog is up for at least one frame, as on the phone.
        PluginHost::Post([this, generation, answer] {
            if (s_Showing == this && m_Generation == generation) Answer(answer.buttonIdx, answer.date);
        });
    } else if (s_Presenter) {
        s_Presenter->Show(*this);
    }
}

bool DatePickerPlugin::IsEnd() const {
    return m_Ended;
}

int DatePickerPlugin::GetButtonIdx() const {
    return m_ButtonIdx;
}

int DatePickerPlugin::GetYear() const {
    return m_Result.year;
}

int DatePickerPlugin::GetMonth() const {
    return m_Result.month;
}

int DatePickerPlugin::GetDay() const {
    return m_Result.day;
}

// Whole dates are compared against the bounds, the maximum last, so it wins if the two cross. The
// month is clamped before the day because the day's limit depends on it: 2023-02-31 becomes
// 2023-02-28, and day 0 becomes 1.
DatePickerPlugin::Date DatePickerPlugin::KeepInBounds(Date d) const {
    if (m_HasMin && Key(d) < Key(m_Min)) d = m_Min;
    if (m_HasMax && Key(d) > Key(m_Max)) d = m_Max;
    d.month = std::clamp(d.month, 1, 12);
    d.day = std::clamp(d.day, 1, DaysInMonth(d.year, d.month));
    return d;
}

DatePickerPlugin::Date DatePickerPlugin::InitialDate() const {
    return KeepInBounds(m_Set);
}

bool DatePickerPlugin::Answer(int buttonIdx, Date date) {
    // The first answer counts; a second one returns false and leaves the stored result alone.
    if (!m_Showing) return false;
    // This also runs for a queued answer, for which Show was not called, so a presenter must
    // accept Hide without a matching Show.
    if (s_Presenter && s_Showing == this) s_Presenter->Hide(*this);
    m_Showing = false;
    if (s_Showing == this) s_Showing = nullptr;
    m_Ended = true;
    m_ButtonIdx = buttonIdx;
    // A dismissed dialog leaves the date it started on.
    m_Result = buttonIdx == kButtonConfirm ? KeepInBounds(date) : InitialDate();
    return true;
}

// Drops unused script answers too, but keeps the created count, the presenter and any showing
// dialog.
void DatePickerPlugin::ClearRecords() {
    s_Calls.clear();
    s_Queued.clear();
}

}  // namespace engine
