/*
 * Hands out the registry's EventDataManager, as a pointer that is never null.
 */
#include "social/EventDataManager.h"

#include "frame/ServiceRegistry.h"

EventDataManager* EventDataManager::Instance() {
    return &ServiceRegistry::Get<EventDataManager>();
}
