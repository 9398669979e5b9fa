#pragma once

#include <string>
#include <vector>

namespace engine {

// Opening a page in the system's browser. The host stand-in records each request (tests read
// them); nothing is launched.
class OpenURL {
public:
    static void Open(const std::string& url);
    static const std::vector<std::string>& Requests() { return s_Requests; }
    static void ClearRequests() { s_Requests.clear(); }

private:
    static inline std::vector<std::string> s_Requests;
};

}  // namespace engine
