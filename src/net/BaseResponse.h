#pragma once

#include <functional>
#include <string>

#include "engine/data/Fields.h"
#include "net/eNetworkError.h"

// The base of every response record: the result code, 0 on success.
struct BaseResponse {
    eNetworkError Error = eNetworkError::Success;

    BaseResponse() = default;
    explicit BaseResponse(eNetworkError error) : Error(error) {}
    virtual ~BaseResponse() = default;
    BaseResponse(const BaseResponse&) = default;
    BaseResponse& operator=(const BaseResponse&) = default;

    FIELDS(Error)
};

// Typed callback of the operations whose reply is a bare BaseResponse.
using BaseResponseDelegate = std::function<void(const BaseResponse&)>;

// Carries a reply as JSON text from a server or offline implementation to its facade.
using TransactionResponseDelegate = std::function<void(const std::string& json)>;

// Marker base of every feature's request interface.
class ITransactable {
public:
    virtual ~ITransactable() = default;
};
