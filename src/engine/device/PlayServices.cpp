/*
 * Returns the packed licence text as the resource loader gives it, keeping no copy here.
 */
#include "engine/device/PlayServices.h"

#include "engine/assets/Resources.h"

namespace engine {

std::optional<std::string> PlayServices::GetOpenSourceSoftwareLicenseInfo() {
    return Resources::LoadText("Licenses/OpenSourceLicenses");
}

}  // namespace engine
