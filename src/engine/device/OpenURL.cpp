/*
 * Records and logs each requested address and, when launching is on, checks it and starts the
 * desktop's opener as a child process.
 */
#include "engine/device/OpenURL.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

void OpenURL::Open(const std::string& url) {
    s_Requests.push_back(url);
    Log::Info("open url requested: " + url);
    if (s_Launch) Launch(url);
}

bool OpenURL::IsLaunchable(std::string_view url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    // Read as unsigned, bytes from 0x80 up do not turn negative and fall under the blank test.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

void OpenURL::Launch(const std::string& url) {
    if (!IsLaunchable(url)) {
        Log::Warning("open url: not a web address, not launched: " + url);
        return;
    }
    std::string program = "xdg-open";
    // The argument array needs writable characters, so the constant url is copied.
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("open url: the desktop's opener could not be started");
        return;
    }
    // Reap the opener without holding the frame.
    std::thread([pid] {
        int status = 0;
        // Without this wait the finished opener would stay as a zombie process.
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace engine
