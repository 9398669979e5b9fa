#pragma once

// The road of every feature request:
//
//   screen -> facade (XxxTransactionManager) -> IXxxTransactable
//          -> ServerXxxTransaction (one WebAct per call) or LocalXxxTransaction (answers at once)
//          -> JSON text through a TransactionResponseDelegate
//          -> facade: map onto the response record, log, apply on success, call the screen.
//
// These helpers hold the parts that every feature repeats.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/JsonWrapper.h"
#include "frame/ServiceRegistry.h"
#include "net/BaseResponse.h"
#include "net/NetworkMgr.h"
#include "net/WebAct.h"

namespace transaction {

// The JSON of a response record at its defaults with only Error set: what a facade receives for
// a feature code, whatever else the server sent.
template <class TResponse>
std::string ErrorJson(eNetworkError error) {
    TResponse response{};
    response.Error = error;
    return JsonWrapper::ToJson(response);
}

// Server side: sends one request and hands its reply (or the error record) to `responseDelegate`,
// then disposes the request object. `addFields` adds the operation's own fields in their order.
template <class TResponse>
void Send(const std::string& path, const std::function<void(WebAct&)>& addFields,
          TransactionResponseDelegate responseDelegate) {
    WebAct* web = WebAct::Create();
    web->SetURL(path);
    if (addFields) addFields(*web);
    engine::Ref<WebAct> ref(web);
    web->StartAccess([ref, responseDelegate = std::move(responseDelegate)] {
        WebAct* w = ref.Get();
        if (!w) return;
        std::string json = w->IsError() ? ErrorJson<TResponse>(w->GetError()) : w->GetText();
        if (responseDelegate) responseDelegate(json);
        w->Dispose();
    });
}

// The log text of a result code: its member name, or its number.
inline std::string ErrorText(eNetworkError error) {
    const char* name = NetworkErrorName(error);
    return name ? std::string(name) : std::to_string(static_cast<int>(error));
}

// Facade side: the delegate that maps the reply, logs "<< name errorCode:...", applies a
// successful record and then calls the screen's callback (when set) whatever the result. A reply
// that does not map onto the record reaches the screen as a Response error.

// A mapping error as the always-on log may show it: the path and what went wrong, without the
// reply's own text (a quoted value or the parser's "last read" could carry a UUID or a code).
inline std::string ErrorWithoutValues(const std::string& error) {
    std::string shown = error.substr(0, error.find("; last read"));
    std::string out;
    bool quoted = false;
    for (char c : shown) {
        if (c == '"') {
            out += quoted ? "\"" : "\"...";
            quoted = !quoted;
        } else if (!quoted) {
            out += c;
        }
    }
    if (quoted) out += '"';
    return out;
}

template <class TResponse>
TransactionResponseDelegate Reply(std::string name, std::function<void(TResponse&)> apply,
                                  std::function<void(const TResponse&)> callback,
                                  std::function<std::string(const TResponse&)> logExtra = nullptr) {
    return [name = std::move(name), apply = std::move(apply), callback = std::move(callback),
            logExtra = std::move(logExtra)](const std::string& json) {
        auto mapped = JsonWrapper::ToObject<TResponse>(json);
        TResponse response{};
        if (mapped) {
            response = std::move(*mapped);
        } else {
            Debug::LogWarning("<< " + name +
                              " reply does not fit its record: " + ErrorWithoutValues(mapped.Error()));
            Debug::Log("<< " + name + " mapping error: " + mapped.Error());
            response.Error = eNetworkError::Response;
        }
        std::string line = "<< " + name + " errorCode:" + ErrorText(response.Error);
        if (logExtra) line += logExtra(response);
        DebugMgr::Log(line);
        if (response.Error == eNetworkError::Success && apply) apply(response);
        if (callback) callback(response);
    };
}

}  // namespace transaction

// A feature's facade: created on first use, it chooses its implementation once from the server
// type and keeps it for the rest of the run. Derived classes give MakeServer and MakeLocal
// (a facade without an offline implementation returns none from MakeLocal). The application's
// service registry owns the facade.
template <class Derived, class TInterface>
class TransactionManager {
public:
    static Derived& Instance() { return ServiceRegistry::Get<Derived>(); }
    // Tests only: the next Instance() chooses again (after a change of server type in a test).
    static void ResetForTesting() { ServiceRegistry::Release<Derived>(); }

    TInterface* GetTransaction() const { return transaction.get(); }

protected:
    TransactionManager() { InitTransaction(); }

    void InitTransaction() {
        if (NetworkMgr::GetServerType() != NetworkMgr::eServerType::Offline)
            transaction = Derived::MakeServer();
        else
            transaction = Derived::MakeLocal();
    }
    static void LogCall(const std::string& name) { DebugMgr::Log(">> " + name); }

    std::unique_ptr<TInterface> transaction;
};
