/*
 * Registers the shared UI components and then the two home menu controllers, once only: later
 * calls return at the static flag.
 */
#include "home/HomeComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "home/HomeMenuNewsController.h"
#include "ui/UISetupObject.h"

void RegisterHomeComponents() {
    static bool s_Done = false;
    if (s_Done) return;
    s_Done = true;
    RegisterUIComponents();
    engine::ComponentRegistry::Register<HomeMenuNewsController>();
    engine::ComponentRegistry::Register<HomeMenuLicenseController>();
}
