#pragma once

#include <string>

#include "engine/core/GameObject.h"

class WebViewController;

// The title's help menu; here only its FAQ page opener, which the home options use too.
class TitleHelpMenuController {
public:
    // The application's version, as the project gives it; sent to the FAQ page.
    static constexpr const char* c_AppVersion = "0.1.0";

    // Opens the FAQ page in a copy of the web view frame under parent, posting the player's ids;
    // the frame's close button (or the back key) removes it.
    static WebViewController* OpenWebView_FAQ(engine::GameObject* parent, const std::string& frameTemplate);
};
