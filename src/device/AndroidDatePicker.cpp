/*
 * Passes calls from static methods to a single native dialog object shared by the whole process.
 * Screens therefore cannot prepare separate dialogs side by side: settings, display and results
 * all go through that object. Everything but Native creates it when needed.
 */
#include "device/AndroidDatePicker.h"

#include "frame/Debug.h"

void AndroidDatePicker::Initialize() {
    // Repeated calls keep the existing object; replacing it would leave pointers handed out by
    // Native dangling.
    if (!instance) instance.reset(new AndroidDatePicker());
}

engine::DatePickerPlugin* AndroidDatePicker::Native() {
    // Does not create anything, so a caller must be ready for null.
    return instance ? instance->myClass.get() : nullptr;
}

engine::DatePickerPlugin& AndroidDatePicker::Plugin() {
    // Callers initialise first; one that forgot still gets a working dialog rather than a crash.
    Initialize();
    return *instance->myClass;
}

void AndroidDatePicker::SetTitle(const std::string& title) {
    Plugin().SetTitle(title);
}

void AndroidDatePicker::SetPos(Pos pos) {
    // The plugin takes the position as a plain number, for example 2 for BOTTOM.
    Plugin().SetPos(static_cast<int>(pos));
}

void AndroidDatePicker::SetYear(int year) {
    Plugin().SetYear(year);
}

void AndroidDatePicker::SetMonth(int month) {
    Plugin().SetMonth(month);
}

void AndroidDatePicker::SetDay(int day) {
    Plugin().SetDay(day);
}

void AndroidDatePicker::SetMaxDate(int year, int month, int day) {
    Plugin().SetMaxDate(year, month, day);
}

void AndroidDatePicker::SetMinDate(int year, int month, int day) {
    Plugin().SetMinDate(year, month, day);
}

void AndroidDatePicker::OnCalender() {
    Plugin().SetCalenderShow(true);
}

void AndroidDatePicker::OnSpinner() {
    Plugin().SetSpinnersShow(true);
}

void AndroidDatePicker::OnOriginalLayout() {
    Plugin().ProjectStyle();
}

void AndroidDatePicker::Make() {
    Plugin().Make();
}

void AndroidDatePicker::Make(const std::string& title, Pos pos, int year, int month, int day, bool calender,
                             bool spinner, bool projstyle) {
    // Sets everything but the date limits; a caller that needs those sets them before this call.
    Debug::Log("push make");
    engine::DatePickerPlugin& p = Plugin();
    p.SetTitle(title);
    p.SetPos(static_cast<int>(pos));
    p.SetYear(year);
    p.SetMonth(month);
    p.SetDay(day);
    p.SetCalenderShow(calender);
    p.SetSpinnersShow(spinner);
    // False only skips the call; it does not undo an earlier OnOriginalLayout.
    if (projstyle) p.ProjectStyle();
    p.Make();
}

bool AndroidDatePicker::IsEnd() {
    return Plugin().IsEnd();
}

int AndroidDatePicker::GetButtonIdx() {
    return Plugin().GetButtonIdx();
}

int AndroidDatePicker::GetYear() {
    return Plugin().GetYear();
}

int AndroidDatePicker::GetMonth() {
    return Plugin().GetMonth();
}

int AndroidDatePicker::GetDay() {
    return Plugin().GetDay();
}
