/*
 * Keeps the secret question list in one shared service object and answers lookups by question ID
 * from it.
 */
#include "title/UserDataManager.h"

#include "frame/ServiceRegistry.h"
#include "title/UserAccountInfo.h"

#include <utility>

UserDataManager* UserDataManager::Instance() {
    return &ServiceRegistry::Get<UserDataManager>();
}

void UserDataManager::SetSecretQuestionMasterInfoList(MasterList<SecretQuestionMasterInfo> list) {
    secretQuestionMasterInfoList = std::move(list);
}

MasterList<SecretQuestionMasterInfo> UserLogic::GetSecretQuestionMasterInfoList() {
    return UserDataManager::Instance()->GetSecretQuestionMasterInfoList();
}

// Searches the list as it stands at the time of the call. If two entries share the ID, the first
// one wins.
MasterRef<SecretQuestionMasterInfo> UserLogic::GetSecretQuestionMasterInfo(int secretQuestionID) {
    return master::FindFirst(GetSecretQuestionMasterInfoList(),
                             [secretQuestionID](const SecretQuestionMasterInfo& q) {
                                 return q.secretQuestionID == secretQuestionID;
                             });
}
