#include "server/AccountHandlers.h"

#include <cctype>

#include "server/Reply.h"

bool IsUuidText(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

namespace {

// UUID: the client's own GUID, which only shows the request is well formed; the user gets a new
// server UUID of its own.
std::string CreateUser(const ApiRequest& request, Session& session) {
    const std::string* guid = request.form.Last("UUID");
    if (!guid || !IsUuidText(*guid)) return reply::Error(reply::c_request);
    UserRecord user = session.db.CreateUser();
    return reply::Text(reply::Json{{"Error", 0}, {"UUID", user.uuid}});
}

// UUID: the server's UUID. The last field of the name counts, since a client that created its
// user on the same request object posts the creation's UUID first.
std::string Login(const ApiRequest& request, Session& session) {
    const std::string* uuid = request.form.Last("UUID");
    if (!uuid) return reply::Error(reply::c_request);
    auto found = session.db.FindUserByUuid(*uuid);
    if (!found) return reply::Error(reply::c_uuid);
    auto user = session.db.RenewNonce(found->userID);
    if (!user) return reply::Error(reply::c_uuid);
    return reply::Text(reply::Json{{"Error", 0},
                                   {"UserID", user->userID},
                                   {"CertificationCode", user->certificationCode},
                                   {"Nonce", user->nonce}});
}

}  // namespace

void RegisterAccountHandlers(Router& router) {
    router.Register("Game/CreateUser.php", Router::eFields::OwnOnly, CreateUser);
    router.Register("Game/Login.php", Router::eFields::OwnOnly, Login);
}
