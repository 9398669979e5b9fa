#include "server/Router.h"

#include "server/Reply.h"
#include "server/ServerLog.h"

void Router::Register(std::string path, eFields fields, Handler handler) {
    m_Routes[std::move(path)] = Route{fields, std::move(handler)};
}

std::optional<std::string> Router::CheckEnvelope(const ApiRequest& request, Session& session,
                                                 bool needUser) const {
    if (!HasPlatform(request.form)) return reply::Error(reply::c_request);
    session.common = CommonFields::Read(request.form);
    if (!session.common) return reply::Error(reply::c_request);
    const CommonFields& c = *session.common;
    // The version in the path and the one in the form come from the same client setting.
    if (c.serverVer != request.urlVersion) return reply::Error(reply::c_request);
    if (c.serverVer < m_MinServerVer) return reply::ServerError("server_ver");
    session.user = session.db.FindUser(c.userID);
    if (!session.user && !needUser) return m_VersionCheck ? m_VersionCheck(c) : std::nullopt;
    if (!session.user) return reply::Error(reply::c_uuid);
    // A user who never logged in has nonce 0 on record, which no request may match.
    if (session.user->nonce == 0 || c.nonce != session.user->nonce) return reply::Error(reply::c_signature);
    if (m_VersionCheck) return m_VersionCheck(c);
    return std::nullopt;
}

std::optional<std::string> Router::Dispatch(int urlVersion, const std::string& path, std::string_view body,
                                            Database& db, bool answerLost) const {
    auto it = m_Routes.find(path);
    if (it == m_Routes.end()) return std::nullopt;
    const Route& route = it->second;

    auto form = Form::Parse(body);
    if (!form) return reply::Error(reply::c_request);
    ApiRequest request{urlVersion, path, std::move(*form)};
    Session session{db, std::nullopt, std::nullopt};
    try {
        if (route.fields != eFields::OwnOnly) {
            if (auto refused = CheckEnvelope(request, session, route.fields == eFields::Common))
                return refused;
        } else if (!HasPlatform(request.form)) {
            return reply::Error(reply::c_request);
        }
        // The test paths are instruments and answer every request as it comes.
        const bool replayable = route.fields == eFields::Common && session.user && !path.starts_with("Test/");
        if (!replayable) return route.handler(request, session);
        if (auto first = m_Replays.Take(session.user->userID, path, body)) {
            ServerLog::Info("repeated request to " + path + " answered with its first reply");
            // Lost once more: the next re-post is still this one.
            if (answerLost) m_Replays.Store(session.user->userID, path, std::string(body), *first);
            return first;
        }
        m_Replays.Forget(session.user->userID);
        const std::uint64_t updates = db.Updates();
        std::string answer = route.handler(request, session);
        // A player may well repeat an action at once (a lock toggled twice): only a request
        // whose answer never left is taken for a re-post.
        if (answerLost && db.Updates() != updates)
            m_Replays.Store(session.user->userID, path, std::string(body), answer);
        return answer;
    } catch (const DatabaseError& e) {
        ServerLog::Error(path + ": " + e.what());
        return reply::Error(reply::c_db);
    }
}
