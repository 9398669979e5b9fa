#pragma once

#include "data/MasterList.h"
#include "title/SecretQuestionMasterInfo.h"

// The secret questions of account registration, held for the whole run. Each setter keeps the very
// list it is given (none stays none) and each getter hands that list back.
class UserDataManager {
public:
    static UserDataManager* Instance();

    void SetSecretQuestionMasterInfoList(MasterList<SecretQuestionMasterInfo> list);

    const MasterList<SecretQuestionMasterInfo>& GetSecretQuestionMasterInfoList() const {
        return secretQuestionMasterInfoList;
    }

private:
    UserDataManager() = default;
    friend class ServiceRegistry;

    MasterList<SecretQuestionMasterInfo> secretQuestionMasterInfoList;
};
