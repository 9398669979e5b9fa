/*
 * Interface for account requests: reading and registering an account, confirming its mail address,
 * changing its details, transferring it, reissuing a password and registering a token. Every
 * request returns void and takes a delegate last, so a caller gets the response through that
 * delegate and not from the call.
 */
#pragma once

#include "net/BaseResponse.h"
#include "title/UserTransactionRecords.h"

class IUserTransactable : public ITransactable {
public:
    virtual void GetUserAccountInfo(TransactionResponseDelegate responseDelegate) = 0;
    virtual void ConfirmMailAddress(const std::string& mailAddress,
                                    TransactionResponseDelegate responseDelegate) = 0;
    virtual void RegisterUserAccount(const std::string& mailAddress, const std::string& password,
                                     int secretQuestionID, const std::string& secretAnswer,
                                     TransactionResponseDelegate responseDelegate) = 0;
    /* The three Change requests each carry a password besides the new value. */
    virtual void ChangeMailAddress(const std::string& password, const std::string& mailAddress,
                                   TransactionResponseDelegate responseDelegate) = 0;
    /* Both passwords are strings side by side, so swapped arguments still compile; the old one
       comes first. */
    virtual void ChangePassword(const std::string& oldPassword, const std::string& newPassword,
                                TransactionResponseDelegate responseDelegate) = 0;
    virtual void ChangeSecretQuestion(const std::string& password, int secretQuestionID,
                                      const std::string& secretAnswer,
                                      TransactionResponseDelegate responseDelegate) = 0;
    virtual void TransferUserAccount(const std::string& mailAddress, const std::string& password,
                                     const std::string& certificationCode,
                                     TransactionResponseDelegate responseDelegate) = 0;
    /* Takes no password: the mail address, the question and its answer are sent in its place. */
    virtual void ReissuePassword(const std::string& mailAddress, int secretQuestionID,
                                 const std::string& secretAnswer,
                                 TransactionResponseDelegate responseDelegate) = 0;
    virtual void RegisterToken(const std::string& token, ePlatform platform,
                               TransactionResponseDelegate responseDelegate) = 0;
};
