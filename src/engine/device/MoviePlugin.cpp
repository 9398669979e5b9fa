/*
 * Stands in for a movie player: it records and logs the request, then sleeps on the calling thread
 * for the play time.
 */
#include "engine/device/MoviePlugin.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/device/HostDeviceConfig.h"

namespace engine {

float MoviePlugin::PlaySeconds() {
    // A negative override, which is the initial value, selects the host setting; 0 is a real
    // override.
    return s_PlaySec >= 0.0f ? s_PlaySec : HostDeviceConfig::Get().moviePlaySec;
}

void MoviePlugin::PlayFullScreenMovie(const std::string& path, Color background,
                                      eMovieControlMode controlMode, eMovieScalingMode scalingMode) {
    std::error_code ec;
    // With the error code passed in, a file system error counts as not found instead of throwing.
    const bool found = !path.empty() && std::filesystem::is_regular_file(path, ec);
    s_Requests.push_back(Request{path, background, controlMode, scalingMode, found});
    Log::Info(std::string("movie playback: ") + (found ? "" : "(no file) ") + path);
    // Modal, as on the phone: the frame loop waits until the movie is over.
    const float sec = PlaySeconds();
    // A missing file is recorded but causes no wait.
    if (found && sec > 0.0f) std::this_thread::sleep_for(std::chrono::duration<float>(sec));
}

}  // namespace engine
