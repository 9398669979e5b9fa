#pragma once

#include <optional>
#include <string>

namespace engine {

// Host stand-in of the phone's play-services library: its open-source licence notice is the one
// of the libraries this build ships with, packed as "Licenses/OpenSourceLicenses".
class PlayServices {
public:
    // None when the notice is not packed.
    static std::optional<std::string> GetOpenSourceSoftwareLicenseInfo();
};

}  // namespace engine
