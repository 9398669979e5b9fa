/*
 * Sends the account calls to the endpoints under Game/User: registration, changes, transfer,
 * password reissue and push of a token with its platform. Each call with arguments copies them
 * into a request struct from the unnamed namespace, converts that to JSON and sends it in the
 * field Request. The structs are filled by position, so the member order must match the order of
 * the values in the method that builds it. No account data is kept between calls.
 */
#include "net/ServerUserTransaction.h"

#include "net/TransactionFields.h"
#include "net/TransactionPattern.h"

namespace {

// The member is a copy of the caller's string, as in the other structs here, so the request does
// not depend on the argument's lifetime.
struct ConfirmMailAddressRequest {
    std::string mailAddress;
    FIELDS(mailAddress)
};

// Three of the four members are strings, so the compiler would not notice if two of them were
// swapped in the initialiser. A new member needs an entry in FIELDS as well as a declaration.
struct RegisterUserAccountRequest {
    std::string mailAddress;
    std::string password;
    int secretQuestionID = 0;
    std::string secretAnswer;
    FIELDS(mailAddress, password, secretQuestionID, secretAnswer)
};

// The password comes first here, whereas registration and transfer begin with the mail address.
// Keep this in mind when copying an initialiser from one to the other.
struct ChangeMailAddressRequest {
    std::string password;
    std::string mailAddress;
    FIELDS(password, mailAddress)
};

// Old before new, the same order as the parameters of ChangePassword; both are strings, so a swap
// would go unnoticed until the server answers.
struct ChangePasswordRequest {
    std::string oldPassword;
    std::string newPassword;
    FIELDS(oldPassword, newPassword)
};

// Question and answer change together; the struct has no way to send just one of them, and an
// unset question ID goes out as 0.
struct ChangeSecretQuestionRequest {
    std::string password;
    int secretQuestionID = 0;
    std::string secretAnswer;
    FIELDS(password, secretQuestionID, secretAnswer)
};

// All three members are strings, so their order is the only guard against mixing up the password
// and the certification code.
struct TransferUserAccountRequest {
    std::string mailAddress;
    std::string password;
    std::string certificationCode;
    FIELDS(mailAddress, password, certificationCode)
};

// Holds no password: the mail address, question and answer are what the caller supplies instead.
struct ReissuePasswordRequest {
    std::string mailAddress;
    int secretQuestionID = 0;
    std::string secretAnswer;
    FIELDS(mailAddress, secretQuestionID, secretAnswer)
};

// The platform is an int here although callers pass an ePlatform; RegisterToken does the
// conversion.
struct RegisterTokenRequest {
    std::string token;
    int platform = 0;
    FIELDS(token, platform)
};

}  // namespace

// Takes no user argument and adds no fields of its own to the request.
void ServerUserTransaction::GetUserAccountInfo(TransactionResponseDelegate responseDelegate) {
    transaction::Send<GetUserAccountResponse>("Game/User/GetUserAccountInfo.php", nullptr,
                                              std::move(responseDelegate));
}

void ServerUserTransaction::ConfirmMailAddress(const std::string& mailAddress,
                                               TransactionResponseDelegate responseDelegate) {
    // The temporary struct is gone at the end of this line; the JSON string is what the callback
    // below still needs.
    std::string json = JsonWrapper::ToJson(ConfirmMailAddressRequest{mailAddress});
    transaction::Send<ConfirmMailAddressResponse>(
        "Game/User/ConfirmMailAddress.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}

void ServerUserTransaction::RegisterUserAccount(const std::string& mailAddress, const std::string& password,
                                                int secretQuestionID, const std::string& secretAnswer,
                                                TransactionResponseDelegate responseDelegate) {
    // The values are listed in member order: address, password, question ID, answer.
    std::string json = JsonWrapper::ToJson(
        RegisterUserAccountRequest{mailAddress, password, secretQuestionID, secretAnswer});
    transaction::Send<RegisterUserAccountResponse>(
        "Game/User/RegisterUserAccount.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}

void ServerUserTransaction::ChangeMailAddress(const std::string& password, const std::string& mailAddress,
                                              TransactionResponseDelegate responseDelegate) {
    // The parameters are already in member order, password first, so they pass straight through.
    std::string json = JsonWrapper::ToJson(ChangeMailAddressRequest{password, mailAddress});
    transaction::Send<ChangeMailAddressResponse>(
        "Game/User/ChangeMailAddress.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}

void ServerUserTransaction::ChangePassword(const std::string& oldPassword, const std::string& newPassword,
                                           TransactionResponseDelegate responseDelegate) {
    // No comparison of the two passwords is made here; equal or empty values are sent like any
    // others.
    std::string json = JsonWrapper::ToJson(ChangePasswordRequest{oldPassword, newPassword});
    transaction::Send<ChangePasswordResponse>(
        "Game/User/ChangePassword.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}

void ServerUserTransaction::ChangeSecretQuestion(const std::string& password, int secretQuestionID,
                                                 const std::string& secretAnswer,
                                                 TransactionResponseDelegate responseDelegate) {
    // The password goes along with the new question and answer in the same request.
    std::string json =
        JsonWrapper::ToJson(ChangeSecretQuestionRequest{password, secretQuestionID, secretAnswer});
    transaction::Send<ChangeSecretQuestionResponse>(
        "Game/User/ChangeSecretQuestion.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}

void ServerUserTransaction::TransferUserAccount(const std::string& mailAddress, const std::string& password,
                                                const std::string& certificationCode,
                                                TransactionResponseDelegate responseDelegate) {
    // The three strings are passed in the order of the struct's members, which is also the
    // parameter order.
    std::string json =
        JsonWrapper::ToJson(TransferUserAccountRequest{mailAddress, password, certificationCode});
    transaction::Send<TransferUserAccountResponse>(
        "Game/User/TransferUserAccount.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}

void ServerUserTransaction::ReissuePassword(const std::string& mailAddress, int secretQuestionID,
                                            const std::string& secretAnswer,
                                            TransactionResponseDelegate responseDelegate) {
    // Uses the question ID and answer in the same order as registration, but after the mail
    // address alone.
    std::string json =
        JsonWrapper::ToJson(ReissuePasswordRequest{mailAddress, secretQuestionID, secretAnswer});
    transaction::Send<ReissuePasswordResponse>(
        "Game/User/ReissuePassword.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}

void ServerUserTransaction::RegisterToken(const std::string& token, ePlatform platform,
                                          TransactionResponseDelegate responseDelegate) {
    // The enum's numeric value is what gets sent, so changing an enumerator's value changes what
    // the server receives. The cast is needed because a scoped enum does not convert to int by
    // itself, and braces refuse narrowing.
    std::string json = JsonWrapper::ToJson(RegisterTokenRequest{token, static_cast<int>(platform)});
    transaction::Send<BaseResponse>(
        "Game/User/RegisterToken.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}
