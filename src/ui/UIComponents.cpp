#include "engine/assets/ComponentRegistry.h"
#include "ui/LoadingUIMgr.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"
#include "ui/UIFocusObject.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupBehaviour.h"
#include "ui/UISetupObject.h"

// The game's UI components that templates name.
void RegisterUIComponents() {
    static bool s_Done = false;
    if (s_Done) return;
    s_Done = true;
    engine::ComponentRegistry::Register<UIFocusObject>();
    engine::ComponentRegistry::Register<UIAndroidBackObject>();
    engine::ComponentRegistry::Register<UISetupObject>();
    engine::ComponentRegistry::Register<UISetup_Button>();
    engine::ComponentRegistry::Register<UISetup_Toggle>();
    engine::ComponentRegistry::Register<UISetup_Text>();
    engine::ComponentRegistry::Register<UISetup_Active>();
    engine::ComponentRegistry::Register<UIPopupWindowStacker>();
    engine::ComponentRegistry::Register<UIPopupWindowCloser>();
    engine::ComponentRegistry::Register<UICommonMessageWindow>();
    engine::ComponentRegistry::Register<LoadingTipsInfo>();
    engine::ComponentRegistry::Register<UIController>();
    engine::ComponentRegistry::Register<UIFactory>();
}
