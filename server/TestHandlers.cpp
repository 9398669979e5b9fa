/*
 * Registers two handlers for tests and development on the router: one sends a request's form
 * fields back, the other changes the session's player through game_rules::ChangePlayer and answers
 * with the result.
 */
#include "server/TestHandlers.h"

#include "data/PlayerInfo.h"
#include "server/GameRules.h"
#include "server/Reply.h"

namespace {

std::string Echo(const ApiRequest& request, Session&) {
    // Pairs in an array rather than keys of an object, so a field name sent twice can appear
    // twice.
    reply::Json fields = reply::Json::array();
    for (const auto& [name, value] : request.form.Fields())
        fields.push_back(reply::Json::array({name, value}));
    return reply::Text(reply::Json{{"Error", 0}, {"fields", std::move(fields)}});
}

// Developer tool: the player's BP back to 100, whatever the maximum.
std::string DebugRecoverBP(const ApiRequest&, Session& session) {
    return reply::Error(game_rules::ChangePlayer(session, [](PlayerInfo& player) {
        player.bp = 100;
        return 0;
    }));
}

}  // namespace

void RegisterTestHandlers(Router& router) {
    router.Register("Test/Echo.php", Router::eFields::Common, Echo);
    router.Register("Game/Debug/DebugRecoverBP.php", Router::eFields::Common, DebugRecoverBP);
}
