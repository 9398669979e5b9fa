/*
 * Gives access to the one instance kept by the service registry.
 */
#include "data/PayServiceDataManager.h"

#include "frame/ServiceRegistry.h"

PayServiceDataManager* PayServiceDataManager::Instance() {
    return &ServiceRegistry::Get<PayServiceDataManager>();
}
