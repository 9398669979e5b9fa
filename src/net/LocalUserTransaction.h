/*
 * Declares the account requests (query, registration, changes, transfer, password reissue and
 * token registration) for play without a server. The implementation declines each of them through
 * responseDelegate and keeps no state, so the order of calls does not matter.
 */
#pragma once

#include "title/IUserTransactable.h"

class LocalUserTransaction : public IUserTransactable {
public:
    void GetUserAccountInfo(TransactionResponseDelegate responseDelegate) override;
    void ConfirmMailAddress(const std::string& mailAddress,
                            TransactionResponseDelegate responseDelegate) override;
    void RegisterUserAccount(const std::string& mailAddress, const std::string& password,
                             int secretQuestionID, const std::string& secretAnswer,
                             TransactionResponseDelegate responseDelegate) override;
    /* The password comes first here, while RegisterUserAccount takes the address first. Both are
       strings, so swapped arguments would still compile. */
    void ChangeMailAddress(const std::string& password, const std::string& mailAddress,
                           TransactionResponseDelegate responseDelegate) override;
    /* Old password first, then the new one; the types cannot catch a swap. */
    void ChangePassword(const std::string& oldPassword, const std::string& newPassword,
                        TransactionResponseDelegate responseDelegate) override;
    void ChangeSecretQuestion(const std::string& password, int secretQuestionID,
                              const std::string& secretAnswer,
                              TransactionResponseDelegate responseDelegate) override;
    void TransferUserAccount(const std::string& mailAddress, const std::string& password,
                             const std::string& certificationCode,
                             TransactionResponseDelegate responseDelegate) override;
    void ReissuePassword(const std::string& mailAddress, int secretQuestionID,
                         const std::string& secretAnswer,
                         TransactionResponseDelegate responseDelegate) override;
    void RegisterToken(const std::string& token, ePlatform platform,
                       TransactionResponseDelegate responseDelegate) override;
};
