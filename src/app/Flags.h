#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Result.h"

// The command line of the client.
struct Flags {
    engine::ApplicationOptions app;
    std::optional<uint32_t> seed;
    // Scene ids the client changes to, one every second, after Boot (a walk through scenes for
    // development; none by default, the title flow drives start-up).
    std::vector<int> walk;
    // The scene to start in (a name of the scene table) in place of Boot.
    std::optional<std::string> scene;
    // Development builds: logs in (making a user and character on a fresh device), starts this
    // quest and changes to the Quest scene.
    std::optional<int> quest;
    // Development builds: the process kills itself at this frame, as a phone's system does.
    std::optional<int> killAt;
    // Development builds: the device's player record is written to this file as JSON when the
    // run ends (a test compares it with the server's).
    std::optional<std::string> playerOut;
    // Network settings over the packed ones.
    std::optional<std::string> serverType;
    std::optional<std::string> serverUrl;  // game and download base of the chosen type
    std::optional<std::string> caFile;
    bool help = false;
    // Prints "mark title-frame" when the title first draws and "mark title-idle" when it takes
    // input, then quits (start-up timing).
    bool startupMarks = false;
    // Development builds: the debug overlays start shown (the window's F12 switches them).
    bool debugGui = false;
    // Presentation: the renderer backend ("window", "offscreen", "none"; headless runs default
    // to offscreen when a screenshot is asked for, else none), a PNG screenshot once frame
    // `screenshotAt` is drawn, and an input script to replay.
    std::optional<std::string> renderer;
    std::optional<std::string> screenshot;
    int64_t screenshotAt = 1;
    std::optional<std::string> inputScript;
    // A file that gets one line of hashes per frame (app/FrameHashes.h), to compare runs.
    std::optional<std::string> frameHashes;

    // Parses argv; on a bad argument, the reason.
    static engine::Result<Flags> Parse(int argc, const char* const* argv);
    static const char* Usage();
};
