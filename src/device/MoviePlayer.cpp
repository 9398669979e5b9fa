/*
 * Turns a file name into the cache path of its listed version and passes that to the movie
 * plug-in, fitted to the screen on black.
 */
#include "device/MoviePlayer.h"

#include "engine/device/MoviePlugin.h"
#include "net/FileCacheMgr.h"
#include "net/FileVerMgr.h"

void MoviePlayer::Play(const std::string& fileName, bool hidden) {
    if (fileName.empty()) return;
    PlayCore(GetLocalPath(fileName), hidden);
}

// The arguments are taken by value because the coroutine goes on after the call has returned, when
// references to the caller's temporaries would dangle.
engine::Routine MoviePlayer::Play(std::string fileName, bool hidden, std::function<void()> func) {
    if (fileName.empty()) co_return;
    Play(fileName, hidden);
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    if (func) func();
}

std::string MoviePlayer::GetLocalPath(const std::string& fileName) {
    const int ver = FileVerMgr::GetVersion(fileName);
    return FileCacheMgr::GetPath(fileName + ".mp4", ver);
}

void MoviePlayer::PlayCore(const std::string& url, bool hidden) {
    engine::MoviePlugin::PlayFullScreenMovie(
        url, engine::Color(0.0f, 0.0f, 0.0f, 1.0f),
        hidden ? engine::eMovieControlMode::Hidden : engine::eMovieControlMode::CancelOnInput,
        engine::eMovieScalingMode::AspectFit);
}
