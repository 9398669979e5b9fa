#include "engine/device/OpenURL.h"

#include "engine/core/Log.h"

namespace engine {

void OpenURL::Open(const std::string& url) {
    s_Requests.push_back(url);
    Log::Info("open url requested: " + url);
}

}  // namespace engine
