/*
 * Declines the whole set of account requests when there is no server to hold an account. Each
 * method sends the not-available answer, typed with the response class of its own request, so the
 * caller's delegate gets the type it expects. The arguments are never read, so nothing typed in by
 * the player is checked, stored or passed on from here.
 */
#include "net/LocalUserTransaction.h"

#include "net/TransactionFields.h"

void LocalUserTransaction::GetUserAccountInfo(TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<GetUserAccountResponse>(responseDelegate);
}

void LocalUserTransaction::ConfirmMailAddress(const std::string& /*mailAddress*/,
                                              TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<ConfirmMailAddressResponse>(responseDelegate);
}

// The parameter names are commented out because the body uses none of them; this keeps the
// signature documented without unused-parameter warnings.
void LocalUserTransaction::RegisterUserAccount(const std::string& /*mailAddress*/,
                                               const std::string& /*password*/, int /*secretQuestionID*/,
                                               const std::string& /*secretAnswer*/,
                                               TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<RegisterUserAccountResponse>(responseDelegate);
}

void LocalUserTransaction::ChangeMailAddress(const std::string& /*password*/,
                                             const std::string& /*mailAddress*/,
                                             TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<ChangeMailAddressResponse>(responseDelegate);
}

void LocalUserTransaction::ChangePassword(const std::string& /*oldPassword*/,
                                          const std::string& /*newPassword*/,
                                          TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<ChangePasswordResponse>(responseDelegate);
}

void LocalUserTransaction::ChangeSecretQuestion(const std::string& /*password*/, int /*secretQuestionID*/,
                                                const std::string& /*secretAnswer*/,
                                                TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<ChangeSecretQuestionResponse>(responseDelegate);
}

// No certification code is compared here: a right code and a wrong one get the same answer, so the
// refusal says nothing about the input.
void LocalUserTransaction::TransferUserAccount(const std::string& /*mailAddress*/,
                                               const std::string& /*password*/,
                                               const std::string& /*certificationCode*/,
                                               TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<TransferUserAccountResponse>(responseDelegate);
}

void LocalUserTransaction::ReissuePassword(const std::string& /*mailAddress*/, int /*secretQuestionID*/,
                                           const std::string& /*secretAnswer*/,
                                           TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<ReissuePasswordResponse>(responseDelegate);
}

// There is no response class of its own for this request, so the refusal is carried by
// BaseResponse.
void LocalUserTransaction::RegisterToken(const std::string& /*token*/, ePlatform /*platform*/,
                                         TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<BaseResponse>(responseDelegate);
}
