/*
 * Hands out the FriendDataManager that ServiceRegistry provides.
 */
#include "social/FriendDataManager.h"

#include "frame/ServiceRegistry.h"

FriendDataManager* FriendDataManager::Instance() {
    return &ServiceRegistry::Get<FriendDataManager>();
}
