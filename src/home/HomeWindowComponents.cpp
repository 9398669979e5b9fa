/*
 * Registers the components the home windows' templates need, at most once.
 */
#include "home/HomeWindowComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "home/HomeMenuLicenseController.h"
#include "home/HomeMenuNewsController.h"
#include "title/UserAccountMenuController.h"
#include "ui/UISetupObject.h"

void RegisterHomeWindowComponents() {
    static bool s_Done = false;
    if (s_Done) return;
    // Set before the work starts, so a repeated call returns at once. The shared UI components are
    // registered ahead of the home ones.
    s_Done = true;
    RegisterUIComponents();
    engine::ComponentRegistry::Register<HomeMenuNewsController>();
    engine::ComponentRegistry::Register<HomeMenuLicenseController>();
    engine::ComponentRegistry::Register<UserAccountMenuController>();
}
