/*
 * Finds the layout of a message box's top window and taps the button at a path in it, with a
 * failure that says which step was missing.
 */
#include "support/MessageTaps.h"

#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UISetupObject.h"

namespace message_taps {

::testing::AssertionResult TapButton(UITap& tap, const std::string& path, UICommonMessageWindow* box) {
    engine::GameObject* shared = box ? nullptr : UIController::GetMsgWinObject();
    UICommonMessageWindow* win = box ? box : shared ? shared->GetComponent<UICommonMessageWindow>() : nullptr;
    if (!win || !win->IsOpen()) return ::testing::AssertionFailure() << "no message window is open";
    // The last window in the list is the top one. Its object may be gone, so the result is checked
    // before use.
    engine::GameObject* window = win->Windows().back().object.Get();
    auto* setup = window ? window->GetComponent<UISetupObject>() : nullptr;
    engine::GameObject* layout = setup ? setup->UIObject() : nullptr;
    if (!layout) return ::testing::AssertionFailure() << "the top message window has no layout";
    return tap.Tap(layout, path);
}

}  // namespace message_taps
