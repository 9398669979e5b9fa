#pragma once

#include "engine/device/DatePickerDialog.h"
#include "engine/device/WebViewPanel.h"

// The in-game stand-ins of the phone's date dialog and web view, with the game's captions.
// Installed for as long as this lives; runs without a renderer leave them out, so dialogs are
// answered by script there.
class DeviceDialogs {
public:
    DeviceDialogs();
    ~DeviceDialogs();
    DeviceDialogs(const DeviceDialogs&) = delete;
    DeviceDialogs& operator=(const DeviceDialogs&) = delete;

    engine::DatePickerDialog& DatePicker() { return m_DatePicker; }
    engine::WebViewPanel& WebView() { return m_WebView; }

private:
    engine::DatePickerDialog m_DatePicker;
    engine::WebViewPanel m_WebView;
};
