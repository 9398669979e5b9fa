#pragma once

// Reply records of the account requests; their result members come with the account screens.

#include <functional>

#include "net/BaseResponse.h"

// The platform of a push token.
enum class ePlatform : int { Android = 0, iOS = 1 };

struct GetUserAccountResponse : BaseResponse {};
struct ConfirmMailAddressResponse : BaseResponse {};
struct RegisterUserAccountResponse : BaseResponse {};
struct ChangeMailAddressResponse : BaseResponse {};
struct ChangePasswordResponse : BaseResponse {};
struct ChangeSecretQuestionResponse : BaseResponse {};
struct TransferUserAccountResponse : BaseResponse {};
struct ReissuePasswordResponse : BaseResponse {};
