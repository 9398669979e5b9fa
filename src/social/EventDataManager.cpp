#include "social/EventDataManager.h"

EventDataManager* EventDataManager::Instance() {
    if (!instance) instance = new EventDataManager();
    return instance;
}
