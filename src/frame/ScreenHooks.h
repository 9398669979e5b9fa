#pragma once

#include <functional>
#include <string>

// What rules code shows through the screens above it: the request overlay and error dialog, the
// start-up check's progress bar and version-up dialog, and the music. The screens library fills
// these in once, before main; a program without screens (the devserver) leaves them empty, and an
// empty hook shows nothing and answers false or 0.
struct ScreenHooks {
    // The request overlay: shown after a delay, one count per open.
    std::function<void(float delaySec, const std::string& mark)> openRequestOverlay;
    std::function<void()> closeRequestOverlay;

    // The request error dialog, over everything else; no second one while it waits for its button.
    std::function<bool()> isWarnDialogOpen;
    std::function<void(const std::string& text, const std::string& button, std::function<void()> closed)>
        openWarnDialog;

    // The start-up check: its progress bar, and the dialog that sends an old version to the store
    // (onOK runs before the dialog closes).
    std::function<void(const std::string& text)> describeProgress;
    std::function<void(float value)> setProgress;
    std::function<void()> closeProgressBar;
    std::function<void(const std::string& text, const std::string& button, std::function<void()> onOK)>
        openVersionUpDialog;

    // Music and sound effects.
    std::function<bool()> isPlayingBGM;
    std::function<int()> playingBGM;
    std::function<void(int id, bool loop)> playBGM;
    std::function<void()> stopAllSound;

    static ScreenHooks& Get() {
        static ScreenHooks hooks;
        return hooks;
    }
};
