/*
 * Offers one method per account request, each answered through a delegate typed for that request's
 * reply record. The base template supplies the transaction object that the methods use, and the
 * two factories build its server and local forms. The methods return nothing, so code that depends
 * on the outcome has to continue inside the delegate.
 */
#pragma once

#include <memory>

#include "net/TransactionPattern.h"
#include "title/IUserTransactable.h"

// The account request facade.
class UserTransactionManager : public TransactionManager<UserTransactionManager, IUserTransactable> {
public:
    static std::unique_ptr<IUserTransactable> MakeServer();
    static std::unique_ptr<IUserTransactable> MakeLocal();

    void GetUserAccountInfo(std::function<void(const GetUserAccountResponse&)> responseDelegate);
    void ConfirmMailAddress(const std::string& mailAddress,
                            std::function<void(const ConfirmMailAddressResponse&)> responseDelegate);
    void RegisterUserAccount(const std::string& mailAddress, const std::string& password,
                             int secretQuestionID, const std::string& secretAnswer,
                             std::function<void(const RegisterUserAccountResponse&)> responseDelegate);
    // The password comes before the mail address here, but after it in RegisterUserAccount and
    // TransferUserAccount. Both are strings, so swapped arguments still compile.
    void ChangeMailAddress(const std::string& password, const std::string& mailAddress,
                           std::function<void(const ChangeMailAddressResponse&)> responseDelegate);
    void ChangePassword(const std::string& oldPassword, const std::string& newPassword,
                        std::function<void(const ChangePasswordResponse&)> responseDelegate);
    // The question is named by its secretQuestionID, the same number that
    // UserLogic::GetSecretQuestionMasterInfo searches for.
    void ChangeSecretQuestion(const std::string& password, int secretQuestionID,
                              const std::string& secretAnswer,
                              std::function<void(const ChangeSecretQuestionResponse&)> responseDelegate);
    void TransferUserAccount(const std::string& mailAddress, const std::string& password,
                             const std::string& certificationCode,
                             std::function<void(const TransferUserAccountResponse&)> responseDelegate);
    void ReissuePassword(const std::string& mailAddress, int secretQuestionID,
                         const std::string& secretAnswer,
                         std::function<void(const ReissuePasswordResponse&)> responseDelegate);
    // Sends the push token as the Android platform's.
    void RegisterToken(const std::string& token, BaseResponseDelegate responseDelegate);
};
