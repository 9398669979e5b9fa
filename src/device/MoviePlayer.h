#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"

// Plays a downloaded movie full screen from the file cache; the game's frames wait until it ends.
class MoviePlayer {
public:
    static void Play(const std::string& fileName, bool hidden);
    // Plays, then after two ends of frame calls `func`; an empty name ends at once without it.
    // Start it on a behaviour.
    static engine::Routine Play(std::string fileName, bool hidden, std::function<void()> func);
    // The cache path of fileName + ".mp4" at the file's listed version, cached or not.
    static std::string GetLocalPath(const std::string& fileName);
    // With `hidden`, no controls and a touch does not stop it; otherwise a touch stops it.
    static void PlayCore(const std::string& url, bool hidden);
};
