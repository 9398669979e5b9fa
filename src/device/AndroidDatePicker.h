#pragma once

#include <memory>
#include <string>

#include "engine/device/DatePickerPlugin.h"

// Static front over the native date dialog: configure with the setters, show with Make, then poll
// IsEnd each frame and read the button and the date. Initialize first; the instance and its
// native object live until the process ends.
class AndroidDatePicker {
public:
    static constexpr const char* NATIVE_PLUGIN = "com.vesk.datepicker.UIDatePicker";

    enum class Pos : int { TOP = 0, CENTER = 1, BOTTOM = 2 };

    static void Initialize();
    static void SetTitle(const std::string& title);
    static void SetPos(Pos pos);
    static void SetYear(int year);
    static void SetMonth(int month);
    static void SetDay(int day);
    static void SetMaxDate(int year, int month, int day);
    static void SetMinDate(int year, int month, int day);
    static void OnCalender();
    static void OnSpinner();
    static void OnOriginalLayout();
    static void Make();
    static void Make(const std::string& title, Pos pos, int year, int month, int day, bool calender,
                     bool spinner, bool projstyle);
    static bool IsEnd();
    static int GetButtonIdx();
    static int GetYear();
    static int GetMonth();
    static int GetDay();

    // The native object, for a test or the dialog's presenter; none before Initialize.
    static engine::DatePickerPlugin* Native();

private:
    AndroidDatePicker() : myClass(std::make_unique<engine::DatePickerPlugin>()) {}
    static engine::DatePickerPlugin& Plugin();

    static inline std::unique_ptr<AndroidDatePicker> instance;
    std::unique_ptr<engine::DatePickerPlugin> myClass;
};
