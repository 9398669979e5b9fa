/*
 * Opens the shared message window with an OK button and passes control on to the caller's
 * callback, either from the button or at once when no window is found. Show only looks up the text
 * and leaves the rest to ShowText.
 */
#include "ui/FeatureErrorDialog.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "frame/TextManager.h"
#include "ui/SEManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

namespace feature_error {

void ShowText(const std::string& text, std::function<void()> onClosed) {
    engine::GameObject* go = UIController::GetMsgWinObject();
    UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    if (!win) {
        if (onClosed) onClosed();
        return;
    }
    // The window is fetched again through this Ref when OK is pressed, so a window destroyed
    // meanwhile is skipped while the sound and onClosed still run.
    engine::Ref<UICommonMessageWindow> ref(win);
    // Runs after the owner may have gone: closing the window must happen regardless.
    win->Open_OK(text, UICommonMessageWindow::Size::LINE2, [ref, onClosed = std::move(onClosed)] {
        if (UICommonMessageWindow* w = ref.Get()) w->Close();
        SEManager::Play("COMMON_OK", false);
        if (onClosed) onClosed();
    });
}

void Show(std::string_view key, std::function<void()> onClosed) {
    ShowText(TextManager::GetText(key), std::move(onClosed));
}

}  // namespace feature_error
