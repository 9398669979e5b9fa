#include "title/UserDataManager.h"

#include <utility>

UserDataManager* UserDataManager::Instance() {
    if (!instance) instance = new UserDataManager();
    return instance;
}

void UserDataManager::SetSecretQuestionMasterInfoList(MasterList<SecretQuestionMasterInfo> list) {
    secretQuestionMasterInfoList = std::move(list);
}
