#include "social/FriendDataManager.h"

FriendDataManager* FriendDataManager::Instance() {
    static FriendDataManager instance;
    return &instance;
}
