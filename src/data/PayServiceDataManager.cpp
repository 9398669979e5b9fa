#include "data/PayServiceDataManager.h"

PayServiceDataManager* PayServiceDataManager::Instance() {
    if (!instance) instance = new PayServiceDataManager();
    return instance;
}
