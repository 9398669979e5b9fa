#pragma once

#include <functional>
#include <string>

// Opens the game's official community at the outside community service: in its app when that is
// installed, else on its web page in the browser.
class LobiObject {
public:
    static constexpr const char* GAME_PAGE_ID = "ravonet";

    static void OpenOfficialCommunity_android();

    // What the community buttons call.
    static inline std::function<void()> officialCommunityHandler = &LobiObject::OpenOfficialCommunity_android;
    // The app's link to the game's page: the configured link with gameId=GAME_PAGE_ID added.
    static std::string CommunityDeepLink();
    static std::string CommunityLandingPage();
};
