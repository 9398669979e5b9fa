#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"

void RegisterUserHandlers(Router& router, const std::filesystem::path& devData) {
    // The account requests are the account handlers'; the push token's reply comes from a
    // fixture. Its "Request" must be a JSON object. Nothing of it is logged.
    for (const char* path : {"Game/User/RegisterToken.php"})
        router.Register(path, Router::eFields::Common,
                        [devData, p = std::string(path)](const ApiRequest& r, Session&) {
                            if (!feature::RequestObject(r)) return reply::Error(reply::c_request);
                            return feature::FixtureReply(devData, p);
                        });
}
