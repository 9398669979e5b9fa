#pragma once

#include <string>

#include "data/MasterList.h"
#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"
#include "title/SecretQuestionMasterInfo.h"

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
    engine::DateTime transferTime;

    FIELDS(userID, mailAddress, isReissuedPassword, secretQuestionID, certificationCode,
           mailAddressConfirmTime, passwordReissueTime, transferTime)
};

class UserLogic {
public:
    static constexpr int MailAddressConfirmIntervalHour = 1;
    static constexpr int PasswordReissueIntervalHour = 24;
    static constexpr int TransferIntervalHour = 336;
    static constexpr int PasswordLengthMin = 6;
    static constexpr int PasswordLengthMax = 12;
    static constexpr int SecretAnswerWidthMin = 1;
    static constexpr int SecretAnswerWidthMax = 24;
    static constexpr int CertificationCodeLength = 12;

    static MasterList<SecretQuestionMasterInfo> GetSecretQuestionMasterInfoList();
    static MasterRef<SecretQuestionMasterInfo> GetSecretQuestionMasterInfo(int secretQuestionID);

    // Registered: a record with a mail address and a secret question.
    static bool IsRegisteredUserAccountInfo(const UserAccountInfo* accountInfo) {
        return accountInfo && !accountInfo->mailAddress.empty() && accountInfo->secretQuestionID != 0;
    }
};
