#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opening a page in the system's browser. The host stand-in records each request (tests read
// them); only when launching is switched on (windowed runs) does it hand a web address to the
// desktop's opener.
class OpenURL {
public:
    static void Open(const std::string& url);
    static const std::vector<std::string>& Requests() { return s_Requests; }
    static void ClearRequests() { s_Requests.clear(); }

    static void SetLaunchBrowser(bool launch) { s_Launch = launch; }
    static bool IsLaunchBrowser() { return s_Launch; }
    // What may go to the desktop's opener: an http or https address without blanks or control
    // characters (it is passed as one argument, never through a shell).
    static bool IsLaunchable(std::string_view url);

private:
    static void Launch(const std::string& url);
    static inline std::vector<std::string> s_Requests;
    static inline bool s_Launch = false;
};

}  // namespace engine
