#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "server/Database.h"
#include "server/Envelope.h"
#include "server/Form.h"
#include "server/ReplayCache.h"

// One game API request, parsed: the version of its URL ("v<ver>"), the path after it and the form.
struct ApiRequest {
    int urlVersion = 0;
    std::string path;  // "Game/Login.php"
    Form form;
};

// What a handler works with besides the request.
struct Session {
    Database& db;
    std::optional<CommonFields> common;  // paths with the common fields only
    std::optional<UserRecord> user;      // the checked sender, likewise
};

// The game API: a table of path -> handler. A handler returns the reply text; the router checks
// the envelope first, so a handler only sees requests that passed it.
class Router {
public:
    using Handler = std::function<std::string(const ApiRequest&, Session&)>;
    // Gives the reply for stale data versions ("game_server_error^file_ver" or "^master_ver"),
    // or none to go on.
    using VersionCheck = std::function<std::optional<std::string>(const CommonFields&)>;

    enum class eFields {
        Common,   // the operation's fields, then UserID, Nonce, ServerVer, FileVerVer, MasterVer
        OwnOnly,  // the operation's fields only (login and user creation)
        // The common fields, from a client that may not have logged in yet (the master sets run
        // before login): checked as Common, but the user is not required.
        CommonBeforeLogin,
    };

    // How long a user's request whose answer was lost, posted again unchanged, is answered with
    // that reply instead of being applied twice: long enough for a transfer library's own re-send.
    static constexpr std::chrono::milliseconds c_replayWindow{2000};

    explicit Router(int minServerVer) : m_MinServerVer(minServerVer) {}

    void Register(std::string path, eFields fields, Handler handler);
    bool Has(const std::string& path) const { return m_Routes.count(path) != 0; }
    // Checks the file-version-list and master versions of every request with the common fields.
    void SetVersionCheck(VersionCheck check) { m_VersionCheck = std::move(check); }

    // The reply text, or none for a path that is not registered. A failure of the store answers
    // {"Error":100}; any other exception passes to the caller.
    // `answerLost`: the reply will not reach the client (the connection closes before it), so an
    // identical re-post of this request is answered with it rather than applied again.
    std::optional<std::string> Dispatch(int urlVersion, const std::string& path, std::string_view body,
                                        Database& db, bool answerLost = false) const;

private:
    struct Route {
        eFields fields;
        Handler handler;
    };
    std::optional<std::string> CheckEnvelope(const ApiRequest& request, Session& session,
                                             bool needUser) const;

    int m_MinServerVer;
    std::map<std::string, Route> m_Routes;
    mutable ReplayCache m_Replays{c_replayWindow};
    VersionCheck m_VersionCheck;
};
