/*
 * Answers the client's request for file versions with a JSON list, taken from disk or from the
 * built-in text, after checking the "pid" field.
 */
#include "server/FileHandlers.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "server/Reply.h"
#include "server/ServerLog.h"

namespace {

// The versions of a few files, for a devdata folder without its own list.
constexpr const char* c_builtInList = R"({"bd_ad0001":1,"wo_ch0003":1,"adbd_ac":1,"chwo_ac":1})";

}  // namespace

void RegisterFileHandlers(Router& router, const std::filesystem::path& filesDir) {
    std::filesystem::path file = filesDir / "FileVersionList.json";
    router.Register("Game/Version/GetAsbVer.php", Router::eFields::OwnOnly,
                    [file](const ApiRequest& request, Session&) -> std::string {
                        const std::string* pid = request.form.Last("pid");
                        if (!pid || *pid != "2") return reply::Error(reply::c_request);
                        // The error_code overload does not throw; a failed lookup counts as no
                        // file and leads to the built-in list.
                        std::error_code ec;
                        if (!std::filesystem::exists(file, ec)) return c_builtInList;
                        std::ifstream in(file, std::ios::binary);
                        std::ostringstream text;
                        text << in.rdbuf();
                        // A file that exists but cannot be opened or is not an object is an error,
                        // not a reason to fall back to the built-in list.
                        if (!in || !nlohmann::json::parse(text.str(), nullptr, false).is_object()) {
                            ServerLog::Error(file.string() + " is not a JSON object");
                            return reply::Error(reply::c_db);
                        }
                        // Sent as read, not re-serialized, so the file's key order and layout
                        // reach the client.
                        return text.str();
                    });
}
