// The screens' side of what rules code shows: the request overlay and error dialog, the start-up
// check's progress bar and version-up dialog, the music, and the windows of a stone or ring use.
// Installed before main; the build links this file into every program that links the screens.
#include <algorithm>
#include <string>
#include <utility>

#include "data/VCMng.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf8.h"
#include "frame/Debug.h"
#include "frame/ScreenHooks.h"
#include "shop/RStoreMng.h"
#include "ui/LoadingUIMgr.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

namespace {

UICommonMessageWindow* SharedMessageWindow() {
    engine::GameObject* winObject = UIController::GetMsgWinObject();
    return winObject ? winObject->GetComponent<UICommonMessageWindow>() : nullptr;
}

// The request error dialog on screen, if any; while it waits for its button no other is stacked
// on it.
engine::Ref<engine::GameObject> s_WarnDialog;

bool IsWarnDialogOpen() {
    engine::GameObject* shown = s_WarnDialog.Get();
    UICommonMessageWindow* window = shown ? SharedMessageWindow() : nullptr;
    if (!window) return false;
    for (const UICommonMessageWindow::Window& w : window->Windows())
        if (w.object.Get() == shown) return !w.answered;
    return false;
}

void OpenWarnDialog(const std::string& text, const std::string& textBtn, std::function<void()> closeFunc) {
    // Every such dialog leads away from the screen, so the one on screen answers for the
    // requests that fail after it (a button tapped again while its request was out).
    if (IsWarnDialogOpen()) {
        Debug::LogWarning("request error while its dialog is open: " + text);
        return;
    }
    UICommonMessageWindow* window = SharedMessageWindow();
    if (!window) {
        engine::Log::Error("no message window for: " + text);
        return;
    }
    window->transform()->SetAsLastSibling();

    size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    if (engine::Utf8::Utf16Length(text) > 17) ++lines;
    auto size = lines <= 2   ? UICommonMessageWindow::Size::LINE2
                : lines == 3 ? UICommonMessageWindow::Size::LINE4
                             : UICommonMessageWindow::Size::LINE8;
    engine::Ref<UICommonMessageWindow> ref(window);
    window->Open_OK(
        text, size,
        [ref, closeFunc = std::move(closeFunc)] {
            if (UICommonMessageWindow* w = ref.Get()) w->Close();
            if (closeFunc) closeFunc();
        },
        textBtn, UICommonMessageWindow::BGMode::Normal);
    s_WarnDialog = window->IsOpen() ? window->Windows().back().object : engine::Ref<engine::GameObject>();
}

void OpenVersionUpDialog(const std::string& text, const std::string& button, std::function<void()> onOK) {
    UICommonMessageWindow* window = SharedMessageWindow();
    if (!window) {
        engine::Log::Error("no message window for the version-up text");
        return;
    }
    engine::Ref<UICommonMessageWindow> ref(window);
    window->Open_OK(
        text, UICommonMessageWindow::Size::LINE2,
        [ref, onOK = std::move(onOK)] {
            if (onOK) onOK();
            if (UICommonMessageWindow* w = ref.Get()) w->Close();
        },
        button, UICommonMessageWindow::BGMode::Normal);
}

// The message window a stone or ring use talks through: the first one found, kept while it lives.
class CurrencyWindows {
public:
    UICommonMessageWindow* Window() {
        if (!m_Window) m_Window = UIController::GetMsgWinObject();
        engine::GameObject* go = m_Window.Get();
        return go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    }

private:
    engine::Ref<engine::GameObject> m_Window;
};

VCMng::Dialogs MakeCurrencyDialogs() {
    static CurrencyWindows windows;
    VCMng::Dialogs dialogs;
    dialogs.askNoYes = [](const std::string& text, std::function<void(bool)> answered) {
        if (UICommonMessageWindow* win = windows.Window())
            win->Open_NoYes(text, UICommonMessageWindow::Size::LINE4, std::move(answered));
    };
    dialogs.tell = [](const std::string& text, std::function<void()> closed) {
        if (UICommonMessageWindow* win = windows.Window())
            win->Open_OK(text, UICommonMessageWindow::Size::LINE4, std::move(closed));
    };
    dialogs.close = [] {
        if (UICommonMessageWindow* win = windows.Window()) win->Close();
    };
    dialogs.openStore = [](engine::GameObject* parent, VCMng::UIAction uiaction, VCMng::UIAction payact) {
        RStoreMng::On(parent, std::move(uiaction), std::move(payact));
    };
    dialogs.closeStore = [] { RStoreMng::Close(); };
    dialogs.isStoreEnd = [] { return RStoreMng::IsEnd(); };
    return dialogs;
}

[[maybe_unused]] const bool kInstalled = [] {
    ScreenHooks& hooks = ScreenHooks::Get();
    hooks.openRequestOverlay = [](float delaySec, const std::string& mark) {
        LoadingUIMgr::Open(LoadingUIMgr::eType::Simple, delaySec);
        LoadingUIMgr::SetMarkText(LoadingUIMgr::eType::Simple, mark);
    };
    hooks.closeRequestOverlay = [] { LoadingUIMgr::Close(LoadingUIMgr::eType::Simple); };
    hooks.isWarnDialogOpen = IsWarnDialogOpen;
    hooks.openWarnDialog = OpenWarnDialog;
    hooks.describeProgress = [](const std::string& text) { LoadingUIMgr::SetProgressBarDesc(text); };
    hooks.setProgress = [](float value) { LoadingUIMgr::SetProgress(value); };
    hooks.closeProgressBar = [] { LoadingUIMgr::Close(LoadingUIMgr::eType::ProgressBar); };
    hooks.openVersionUpDialog = OpenVersionUpDialog;
    hooks.isPlayingBGM = [] { return SoundManager::IsPlayingBGM(); };
    hooks.playingBGM = [] { return SoundManager::GetPlayBGMSoundID(); };
    hooks.playBGM = [](int id, bool loop) { SoundManager::PlayBGM(id, loop); };
    hooks.stopAllSound = [] {
        SoundManager::StopBGM(true, -1.0f);
        SoundManager::StopSE();
    };
    VCMng::SetDialogs(MakeCurrencyDialogs());
    return true;
}();

}  // namespace
