/*
 * Forwards each account request to the transaction object, which can be the server form or the
 * local form because both come as the same interface. Each request takes the same path: it logs
 * its name, wraps the caller's delegate in a reply typed for that request, and hands the arguments
 * and the reply on. Arguments are not checked here and the transaction pointer is used without a
 * test, so the transaction must be in place before the first request.
 */
#include "title/UserTransactionManager.h"

#include "net/LocalUserTransaction.h"
#include "net/ServerUserTransaction.h"

std::unique_ptr<IUserTransactable> UserTransactionManager::MakeServer() {
    return std::make_unique<ServerUserTransaction>();
}

// Returns the same interface type as MakeServer, so the requests below need no branch for the
// local form.
std::unique_ptr<IUserTransactable> UserTransactionManager::MakeLocal() {
    return std::make_unique<LocalUserTransaction>();
}

void UserTransactionManager::GetUserAccountInfo(
    std::function<void(const GetUserAccountResponse&)> responseDelegate) {
    LogCall("GetUserAccountInfo");
    // Before a double colon the language looks up only namespaces and types, so transaction::Reply
    // finds the namespace although the inherited pointer has the same name. The delegate is moved
    // into the reply, so this method holds no part of it afterwards.
    transaction->GetUserAccountInfo(transaction::Reply<GetUserAccountResponse>("GetUserAccountInfo", nullptr,
                                                                               std::move(responseDelegate)));
}

void UserTransactionManager::ConfirmMailAddress(
    const std::string& mailAddress, std::function<void(const ConfirmMailAddressResponse&)> responseDelegate) {
    LogCall("ConfirmMailAddress");
    transaction->ConfirmMailAddress(
        mailAddress, transaction::Reply<ConfirmMailAddressResponse>("ConfirmMailAddress", nullptr,
                                                                    std::move(responseDelegate)));
}

void UserTransactionManager::RegisterUserAccount(
    const std::string& mailAddress, const std::string& password, int secretQuestionID,
    const std::string& secretAnswer,
    std::function<void(const RegisterUserAccountResponse&)> responseDelegate) {
    // The log call is given the request name only; the mail address, password and secret answer
    // are not passed to it.
    LogCall("RegisterUserAccount");
    transaction->RegisterUserAccount(mailAddress, password, secretQuestionID, secretAnswer,
                                     transaction::Reply<RegisterUserAccountResponse>(
                                         "RegisterUserAccount", nullptr, std::move(responseDelegate)));
}

void UserTransactionManager::ChangeMailAddress(
    const std::string& password, const std::string& mailAddress,
    std::function<void(const ChangeMailAddressResponse&)> responseDelegate) {
    LogCall("ChangeMailAddress");
    transaction->ChangeMailAddress(password, mailAddress,
                                   transaction::Reply<ChangeMailAddressResponse>(
                                       "ChangeMailAddress", nullptr, std::move(responseDelegate)));
}

void UserTransactionManager::ChangePassword(
    const std::string& oldPassword, const std::string& newPassword,
    std::function<void(const ChangePasswordResponse&)> responseDelegate) {
    LogCall("ChangePassword");
    // Two equal passwords are not stopped here. The caller learns of them from the reply, whose
    // enumeration has SamePassword for that case.
    transaction->ChangePassword(
        oldPassword, newPassword,
        transaction::Reply<ChangePasswordResponse>("ChangePassword", nullptr, std::move(responseDelegate)));
}

void UserTransactionManager::ChangeSecretQuestion(
    const std::string& password, int secretQuestionID, const std::string& secretAnswer,
    std::function<void(const ChangeSecretQuestionResponse&)> responseDelegate) {
    LogCall("ChangeSecretQuestion");
    transaction->ChangeSecretQuestion(password, secretQuestionID, secretAnswer,
                                      transaction::Reply<ChangeSecretQuestionResponse>(
                                          "ChangeSecretQuestion", nullptr, std::move(responseDelegate)));
}

void UserTransactionManager::TransferUserAccount(
    const std::string& mailAddress, const std::string& password, const std::string& certificationCode,
    std::function<void(const TransferUserAccountResponse&)> responseDelegate) {
    LogCall("TransferUserAccount");
    // Three strings stand side by side here, so the compiler cannot notice a changed order. Keep
    // it the same in the interface, both transactions and this call.
    transaction->TransferUserAccount(mailAddress, password, certificationCode,
                                     transaction::Reply<TransferUserAccountResponse>(
                                         "TransferUserAccount", nullptr, std::move(responseDelegate)));
}

void UserTransactionManager::ReissuePassword(
    const std::string& mailAddress, int secretQuestionID, const std::string& secretAnswer,
    std::function<void(const ReissuePasswordResponse&)> responseDelegate) {
    LogCall("ReissuePassword");
    // Sends no password: the mail address, the question ID and the answer are all that the request
    // carries.
    transaction->ReissuePassword(
        mailAddress, secretQuestionID, secretAnswer,
        transaction::Reply<ReissuePasswordResponse>("ReissuePassword", nullptr, std::move(responseDelegate)));
}

void UserTransactionManager::RegisterToken(const std::string& token, BaseResponseDelegate responseDelegate) {
    LogCall("RegisterToken");
    // The platform is fixed here rather than passed in, so a token of another platform would need
    // a new parameter. The reply is a plain BaseResponse, as this request has no record of its
    // own.
    transaction->RegisterToken(
        token, ePlatform::Android,
        transaction::Reply<BaseResponse>("RegisterToken", nullptr, std::move(responseDelegate)));
}
