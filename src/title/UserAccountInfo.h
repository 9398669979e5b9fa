#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"

// The player's account as the server reports it; the client reads the mail address and the
// secret question and carries the rest.
struct UserAccountInfo {
    int userID = 0;
    std::string mailAddress;
    bool isReissuedPassword = false;
    int secretQuestionID = 0;
    std::string certificationCode;
    engine::DateTime mailAddressConfirmTime;
    engine::DateTime passwordReissueTime;

    FIELDS(userID, mailAddress, isReissuedPassword, secretQuestionID, certificationCode,
           mailAddressConfirmTime, passwordReissueTime)
};

class UserLogic {
public:
    // Registered: a record with a mail address and a secret question.
    static bool IsRegisteredUserAccountInfo(const UserAccountInfo* accountInfo) {
        return accountInfo && !accountInfo->mailAddress.empty() && accountInfo->secretQuestionID != 0;
    }
};
