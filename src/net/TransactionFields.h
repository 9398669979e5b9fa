#pragma once

// Text forms of the form fields that feature requests send, and what the offline implementations
// answer. The client sets no culture of its own, so every form here is the invariant one.

#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "frame/JsonWrapper.h"
#include "net/BaseResponse.h"
#include "net/WebAct.h"

namespace transaction {

// The one feature code of operations that have nothing to do on the device: the screens show
// their error text instead of waiting for an answer that never comes. Above the range that the
// game server's feature codes use.
inline constexpr eNetworkError NotAvailableOffline = static_cast<eNetworkError>(19001);

// "1" or "0".
inline void AddFlag(WebAct& web, const std::string& name, bool value) {
    web.AddField(name, value ? 1 : 0);
}

// One field per element under the same name; an empty list adds none.
inline void AddIntList(WebAct& web, const std::string& name, const std::vector<int>& values) {
    for (int value : values) web.AddField(name, value);
}

// The general form of a float with at most seven significant digits: "35.68949", "1E-05".
std::string CoordinateText(float value);

// "yyyy-MM-dd HH:mm:ss", unconverted.
inline std::string PlantTimeText(const engine::DateTime& time) {
    return time.ToString("yyyy-MM-dd HH:mm:ss");
}

// The general date and time, "MM/dd/yyyy HH:mm:ss".
inline std::string ShopDateText(const engine::DateTime& time) {
    return time.ToString();
}

// Offline side: hands the record's JSON to the facade at once.
template <class TResponse>
void Answer(const TResponse& response, const TransactionResponseDelegate& responseDelegate) {
    if (responseDelegate) responseDelegate(JsonWrapper::ToJson(response));
}

// Offline side: a record at its defaults carrying NotAvailableOffline.
template <class TResponse>
void AnswerNotAvailable(const TransactionResponseDelegate& responseDelegate) {
    TResponse response{};
    response.Error = NotAvailableOffline;
    Answer(response, responseDelegate);
}

}  // namespace transaction
