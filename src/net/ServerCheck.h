#pragma once

#include <string>

// The start-up check with the game server. For now: the text that asks for a newer application.
class ServerCheck {
public:
    // The text of NetError_Version with {0} = the store's name.
    static std::string GetVerUpText();
};
