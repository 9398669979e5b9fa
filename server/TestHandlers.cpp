#include "server/TestHandlers.h"

#include "server/Reply.h"

namespace {

std::string Echo(const ApiRequest& request, Session&) {
    reply::Json fields = reply::Json::array();
    for (const auto& [name, value] : request.form.Fields())
        fields.push_back(reply::Json::array({name, value}));
    return reply::Text(reply::Json{{"Error", 0}, {"fields", std::move(fields)}});
}

}  // namespace

void RegisterTestHandlers(Router& router) {
    router.Register("Test/Echo.php", Router::eFields::Common, Echo);
}
