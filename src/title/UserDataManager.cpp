#include "title/UserDataManager.h"

#include "frame/ServiceRegistry.h"

#include <utility>

UserDataManager* UserDataManager::Instance() {
    return &ServiceRegistry::Get<UserDataManager>();
}

void UserDataManager::SetSecretQuestionMasterInfoList(MasterList<SecretQuestionMasterInfo> list) {
    secretQuestionMasterInfoList = std::move(list);
}
