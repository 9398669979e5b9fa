#include "home/PresentBoxDataManager.h"

PresentBoxDataManager* PresentBoxDataManager::Instance() {
    static PresentBoxDataManager instance;
    return &instance;
}
