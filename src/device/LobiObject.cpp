/*
 * Chooses between app and browser by whether the configured package has a launch intent, and
 * builds the address from the current DeviceSettings on each call.
 */
#include "device/LobiObject.h"

#include "device/DeviceSettings.h"
#include "engine/device/AppIntents.h"
#include "engine/device/OpenURL.h"
#include "engine/text/Format.h"

std::string LobiObject::CommunityDeepLink() {
    std::string link = DeviceSettings::Get().communityDeepLink;
    // A link with a query such as "?a=1" goes on with "&gameId=ravonet"; one without gets
    // "?gameId=ravonet".
    link += link.find('?') == std::string::npos ? '?' : '&';
    link += "gameId=";
    link += GAME_PAGE_ID;
    return link;
}

std::string LobiObject::CommunityLandingPage() {
    return engine::Format(DeviceSettings::Get().communityLandingPage, GAME_PAGE_ID);
}

void LobiObject::OpenOfficialCommunity_android() {
    const DeviceSettings::Values& settings = DeviceSettings::Get();
    if (engine::AppIntents::HasLaunchIntent(settings.communityPackageId)) {
        engine::AppIntents::StartViewIntent(CommunityDeepLink());
        return;
    }
    engine::OpenURL::Open(CommunityLandingPage());
}
