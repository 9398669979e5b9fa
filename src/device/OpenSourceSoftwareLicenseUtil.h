#pragma once

#include <optional>
#include <string>

// The open-source licence notice the options' licence screen shows.
class OpenSourceSoftwareLicenseUtil {
public:
    // The Android variant's notice; none when the library gives none.
    static std::optional<std::string> GetOpenSourceSoftwareLicenseInfo();
};

class AndroidGooglePlayServiceUtil {
public:
    static std::optional<std::string> GetOpenSourceSoftwareLicenseInfo();
};

// The iPhone variant has no such notice.
class iOSFirebaseUtil {
public:
    static std::string GetOpenSourceSoftwareLicenseInfo() { return std::string(); }
};
