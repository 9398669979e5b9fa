#pragma once

#include <functional>
#include <string>

#include "device/WebViewController.h"
#include "engine/core/Transform.h"

// The in-game web page window of the home screens: a web view with its close button, placed
// under `parent` at the origin. Page messages only go to the development log.
class HomeWebViewPage {
public:
    static WebViewController* Make(engine::Transform* parent);
    // Opens `url`; the close button (and the back key, through the caller's handler) calls onClose.
    static void Open(WebViewController* page, const std::string& url, std::function<void()> onClose);
    static void LogPageMessage(const std::string& name, const std::map<std::string, std::string>& param);
};
