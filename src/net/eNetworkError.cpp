/*
 * Gives result codes their member names for log lines. Values that name no member, such as feature
 * code 19001, give null, and transaction::ErrorText then prints the number.
 */
#include "net/eNetworkError.h"

const char* NetworkErrorName(eNetworkError code) {
    // Without a default label a compiler can warn when a new member has no case here.
    switch (code) {
        case eNetworkError::Success:
            return "Success";
        case eNetworkError::Timeout:
            return "Timeout";
        case eNetworkError::HTTP:
            return "HTTP";
        case eNetworkError::Response:
            return "Response";
        case eNetworkError::DB:
            return "DB";
        case eNetworkError::UUID:
            return "UUID";
        case eNetworkError::Signature:
            return "Signature";
        case eNetworkError::Request:
            return "Request";
        case eNetworkError::VerUnknown:
            return "VerUnknown";
        case eNetworkError::VerServer:
            return "VerServer";
        case eNetworkError::VerFileVer:
            return "VerFileVer";
        case eNetworkError::VerMaster:
            return "VerMaster";
        case eNetworkError::Maintenance:
            return "Maintenance";
        case eNetworkError::ConcreteTop:
            return "ConcreteTop";
    }
    return nullptr;
}
