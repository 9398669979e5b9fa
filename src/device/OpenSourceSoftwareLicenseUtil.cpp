/*
 * Passes the Play services library's licence notice through unchanged, an empty optional standing
 * for no notice.
 */
#include "device/OpenSourceSoftwareLicenseUtil.h"

#include "engine/device/PlayServices.h"

std::optional<std::string> OpenSourceSoftwareLicenseUtil::GetOpenSourceSoftwareLicenseInfo() {
    return AndroidGooglePlayServiceUtil::GetOpenSourceSoftwareLicenseInfo();
}

std::optional<std::string> AndroidGooglePlayServiceUtil::GetOpenSourceSoftwareLicenseInfo() {
    return engine::PlayServices::GetOpenSourceSoftwareLicenseInfo();
}
