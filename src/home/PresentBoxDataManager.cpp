/*
 * Reaches the one shared present box through the service registry.
 */
#include "home/PresentBoxDataManager.h"

#include "frame/ServiceRegistry.h"

PresentBoxDataManager* PresentBoxDataManager::Instance() {
    return &ServiceRegistry::Get<PresentBoxDataManager>();
}
