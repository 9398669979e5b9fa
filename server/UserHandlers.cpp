#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"

void RegisterUserHandlers(Router& router, const std::filesystem::path& devData) {
    // The account screens' replies come from fixtures; every request but the first carries its
    // values in "Request", which must be a JSON object. Nothing of them is logged.
    feature::RegisterFixture(router, devData, "Game/User/GetUserAccountInfo.php");
    for (const char* path : {"Game/User/ConfirmMailAddress.php", "Game/User/RegisterUserAccount.php",
                             "Game/User/ChangeMailAddress.php", "Game/User/ChangePassword.php",
                             "Game/User/ChangeSecretQuestion.php", "Game/User/TransferUserAccount.php",
                             "Game/User/ReissuePassword.php", "Game/User/RegisterToken.php"})
        router.Register(path, Router::eFields::Common,
                        [devData, p = std::string(path)](const ApiRequest& r, Session&) {
                            if (!feature::RequestObject(r)) return reply::Error(reply::c_request);
                            return feature::FixtureReply(devData, p);
                        });
}
