/*
 * Pairs seven account requests with an enumeration of outcomes and a record that carries the
 * outcome as an int, while the account fetch has a record without one. Success is 0 in all seven,
 * but the other numbers differ, so a result must be compared with the enumeration of its own
 * request.
 */
#pragma once

// Reply records of the account requests. `result` is kept as the number the server sent, so a
// screen can tell a value outside its enumeration from a real member.

#include <functional>
#include <memory>

#include "engine/text/DateTime.h"
#include "net/BaseResponse.h"
#include "title/UserAccountInfo.h"

// The platform of a push token.
enum class ePlatform : int { Android = 0, iOS = 1 };

// TooManyRequest is 3 here but 2 for transfer and reissue, so these enumerations cannot stand in
// for one another.
enum class eConfirmMailAddressResult : int {
    Success = 0,
    RegisteredMailAddress = 1,
    InvalidParameter = 2,
    TooManyRequest = 3
};
enum class eRegisterUserAccountResult : int { Success = 0, RegisteredMailAddress = 1, InvalidParameter = 2 };
enum class eChangeMailAddressResult : int {
    Success = 0,
    UncertificatedUser = 1,
    RegisteredMailAddress = 2,
    InvalidPassword = 3,
    InvalidParameter = 4
};
enum class eChangePasswordResult : int {
    Success = 0,
    UncertificatedUser = 1,
    SamePassword = 2,
    InvalidPassword = 3,
    InvalidParameter = 4
};
// InvalidPassword is 2 here and 3 in the two enumerations above. A 2 from this request read as
// eChangePasswordResult would wrongly mean SamePassword.
enum class eChangeSecretQuestionResult : int {
    Success = 0,
    UncertificatedUser = 1,
    InvalidPassword = 2,
    InvalidParameter = 3
};
enum class eTransferUserAccountResult : int { Success = 0, UncertificatedUser = 1, TooManyRequest = 2 };
enum class eReissuePasswordResult : int { Success = 0, UncertificatedUser = 1, TooManyRequest = 2 };

struct GetUserAccountResponse : BaseResponse {
    std::shared_ptr<UserAccountInfo> accountInfo;
    FIELDS_BASE(BaseResponse, accountInfo)
};
struct ConfirmMailAddressResponse : BaseResponse {
    int result = 0;
    // Belongs with TooManyRequest: the three records that have this time are the three whose
    // enumerations have that member.
    engine::DateTime restrictionRemoveTime;
    FIELDS_BASE(BaseResponse, result, restrictionRemoveTime)
};
struct RegisterUserAccountResponse : BaseResponse {
    int result = 0;
    // Starts as null, so test the pointer before reading the account.
    std::shared_ptr<UserAccountInfo> accountInfo;
    FIELDS_BASE(BaseResponse, result, accountInfo)
};
struct ChangeMailAddressResponse : BaseResponse {
    int result = 0;
    FIELDS_BASE(BaseResponse, result)
};
struct ChangePasswordResponse : BaseResponse {
    int result = 0;
    FIELDS_BASE(BaseResponse, result)
};
struct ChangeSecretQuestionResponse : BaseResponse {
    int result = 0;
    FIELDS_BASE(BaseResponse, result)
};
struct TransferUserAccountResponse : BaseResponse {
    int result = 0;
    std::shared_ptr<UserAccountInfo> accountInfo;
    engine::DateTime restrictionRemoveTime;
    FIELDS_BASE(BaseResponse, result, accountInfo, restrictionRemoveTime)
};
struct ReissuePasswordResponse : BaseResponse {
    int result = 0;
    engine::DateTime restrictionRemoveTime;
    FIELDS_BASE(BaseResponse, result, restrictionRemoveTime)
};
