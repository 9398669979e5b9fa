/*
 * Installs the two dialogs held as members as the engine's presenters on construction, and
 * withdraws both before those members are destroyed, leaving no dangling pointer.
 */
#include "device/DeviceDialogs.h"

#include "frame/AllText.h"
#include "frame/TextManager.h"

DeviceDialogs::DeviceDialogs()
    : m_DatePicker(TextManager::GetText(AllText::CommonOK), TextManager::GetText(AllText::CommonCancel)) {
    engine::DatePickerPlugin::SetPresenter(&m_DatePicker);
    engine::WebViewObject::SetPresenter(&m_WebView);
}

DeviceDialogs::~DeviceDialogs() {
    engine::DatePickerPlugin::SetPresenter(nullptr);
    engine::WebViewObject::SetPresenter(nullptr);
}
