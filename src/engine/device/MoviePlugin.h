#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class eMovieControlMode { Full = 0, Minimal = 1, CancelOnInput = 2, Hidden = 3 };
enum class eMovieScalingMode { None = 0, AspectFit = 1, AspectFill = 2, Fill = 3 };

// Host stand-in of full-screen movie playback. Nothing is decoded: a movie "plays" for the set
// time (0 by default, so it ends at once) and the call returns when it is over, as the phone's
// modal player does. Each request is recorded for tests.
class MoviePlugin {
public:
    struct Request {
        std::string path;
        Color background;
        eMovieControlMode controlMode = eMovieControlMode::Full;
        eMovieScalingMode scalingMode = eMovieScalingMode::AspectFit;
        bool fileFound = false;
    };

    static void PlayFullScreenMovie(const std::string& path, Color background, eMovieControlMode controlMode,
                                    eMovieScalingMode scalingMode);

    // Seconds each movie plays; below 0 reads the host settings again.
    static void SetPlaySeconds(float seconds) { s_PlaySec = seconds; }
    static float PlaySeconds();

    static const std::vector<Request>& Requests() { return s_Requests; }
    static void ClearRequests() { s_Requests.clear(); }

private:
    static inline float s_PlaySec = -1.0f;
    static inline std::vector<Request> s_Requests;
};

}  // namespace engine
