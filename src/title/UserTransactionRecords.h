#pragma once

// Reply records of the account requests; their result members come with the account screens.

#include <functional>

#include <memory>

#include "net/BaseResponse.h"
#include "title/UserAccountInfo.h"

// The platform of a push token.
enum class ePlatform : int { Android = 0, iOS = 1 };

struct GetUserAccountResponse : BaseResponse {
    std::shared_ptr<UserAccountInfo> accountInfo;
    FIELDS_BASE(BaseResponse, accountInfo)
};
struct ConfirmMailAddressResponse : BaseResponse {};
struct RegisterUserAccountResponse : BaseResponse {};
struct ChangeMailAddressResponse : BaseResponse {};
struct ChangePasswordResponse : BaseResponse {};
struct ChangeSecretQuestionResponse : BaseResponse {};
struct TransferUserAccountResponse : BaseResponse {};
struct ReissuePasswordResponse : BaseResponse {};
