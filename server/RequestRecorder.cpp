/*
 * Keeps the latest body posted per user and path, and lets a test path read it back as a list of
 * name and value pairs.
 */
#include <charconv>
#include <map>
#include <mutex>
#include <utility>

#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"

namespace {

// Guards s_LastRequests, which is written by the recorder and read by the handler.
std::mutex s_RecordMutex;
// (user, path) -> the body as posted
std::map<std::pair<int, std::string>, std::string> s_LastRequests;

}  // namespace

void RecordRequest(const std::string& path, const std::string& body) {
    // Reading the record back leaves no entry of its own.
    if (path == "Test/LastRequest.php") return;
    auto form = Form::Parse(body);
    if (!form) return;
    const std::string* user = form->Last("UserID");
    if (!user) return;
    int userID = 0;
    // The whole value must be a number: "12x" stops after 12 and is not recorded.
    auto [end, ec] = std::from_chars(user->data(), user->data() + user->size(), userID);
    if (ec != std::errc() || end != user->data() + user->size()) return;
    std::lock_guard lock(s_RecordMutex);
    // A later request to the same path replaces the earlier body.
    s_LastRequests[{userID, path}] = body;
}

void RegisterRequestRecorder(Router& router) {
    // With Common fields the router refuses a request without a known user, so the handler may use
    // session.user unchecked.
    router.Register("Test/LastRequest.php", Router::eFields::Common,
                    [](const ApiRequest& request, Session& session) {
                        const std::string* path = request.form.Last("Path");
                        if (!path) return reply::Error(reply::c_request);
                        std::string body;
                        {
                            // Only the sender's own requests are shown.
                            std::lock_guard lock(s_RecordMutex);
                            auto it = s_LastRequests.find({session.user->userID, *path});
                            if (it != s_LastRequests.end()) body = it->second;
                        }
                        reply::Json fields = reply::Json::array();
                        if (auto form = Form::Parse(body))
                            for (const auto& [name, value] : form->Fields())
                                fields.push_back(reply::Json::array({name, value}));
                        return reply::Text(reply::Json{{"Error", 0}, {"fields", std::move(fields)}});
                    });
}
