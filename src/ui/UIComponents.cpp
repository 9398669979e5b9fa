/*
 * Registers the game's UI component types with the engine's ComponentRegistry, so that templates
 * can name them. The one function here is called from the Awake of both UIController and
 * UICommonMessageWindow, ahead of the first template each of them instantiates. A flag makes the
 * calls after the first return at once, so any code that is about to instantiate a template can
 * call it without knowing who came before.
 */
#include "data/ItemDescriptionController.h"
#include "data/ItemIconController.h"
#include "engine/assets/ComponentRegistry.h"
#include "monster/MonsterDescriptionWindowController.h"
#include "monster/MonsterMenuBGController.h"
#include "monster/MonsterThumbnailController.h"
#include "monster/SkillItemDescriptionController.h"
#include "ui/CommonUIController.h"
#include "ui/DragThresholdAdjuster.h"
#include "ui/ExtraTouchableArea.h"
#include "ui/LoadingUIMgr.h"
#include "ui/LongPressHandler.h"
#include "ui/MakeLoadingUIController.h"
#include "ui/ScrollRectSeparator.h"
#include "ui/SelectListTopView.h"
#include "ui/SelectListTopViewController.h"
#include "ui/SelectListView.h"
#include "ui/SelectListViewController.h"
#include "ui/TouchPanel.h"
#include "ui/UIAnimationEvent.h"
#include "ui/UIButtonSoundPlayer.h"
#include "ui/UIColorDistributer.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"
#include "ui/UIFocusObject.h"
#include "ui/UIItemListWindow.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupBehaviour.h"
#include "ui/UISetupObject.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

// The game's UI components that templates name.
void RegisterUIComponents() {
    // Lives as long as the program and is never reset, so the registrations below run once per run
    // and not once per scene or controller.
    static bool s_Done = false;
    if (s_Done) return;
    // Set before the registrations, so a call that came in while they run would return instead of
    // starting the list again.
    s_Done = true;
    // The type is given as a template argument, so a new component needs both its header above and
    // a line in this list.
    engine::ComponentRegistry::Register<UIFocusObject>();
    engine::ComponentRegistry::Register<UIAndroidBackObject>();
    engine::ComponentRegistry::Register<UISetupObject>();
    // The UISetup_ types have no header of their own name above; they come in through one of the
    // others. A header that seems to match no entry may therefore still be needed, and the same
    // goes for LoadingTipsInfo and the UILoading_ types.
    engine::ComponentRegistry::Register<UISetup_Button>();
    engine::ComponentRegistry::Register<UISetup_Toggle>();
    engine::ComponentRegistry::Register<UISetup_Text>();
    engine::ComponentRegistry::Register<UISetup_Active>();
    engine::ComponentRegistry::Register<UIPopupWindowStacker>();
    engine::ComponentRegistry::Register<UIPopupWindowCloser>();
    // This component's own Awake calls RegisterUIComponents. When UIController has made the box,
    // the list is already done and that call returns at once.
    engine::ComponentRegistry::Register<UICommonMessageWindow>();
    engine::ComponentRegistry::Register<LoadingTipsInfo>();
    engine::ComponentRegistry::Register<UIController>();
    engine::ComponentRegistry::Register<UIFactory>();
    engine::ComponentRegistry::Register<LongPressHandler>();
    engine::ComponentRegistry::Register<TouchPanel>();
    engine::ComponentRegistry::Register<ExtraTouchableArea>();
    engine::ComponentRegistry::Register<UIButtonSoundPlayer>();
    engine::ComponentRegistry::Register<UIAnimationEvent>();
    engine::ComponentRegistry::Register<UIColorDistributer>();
    engine::ComponentRegistry::Register<DragThresholdAdjuster>();
    // A view and its controller are separate component types, so each needs its own entry;
    // registering the controller does not bring in the view.
    engine::ComponentRegistry::Register<MonsterThumbnailView>();
    engine::ComponentRegistry::Register<MonsterThumbnailController>();
    engine::ComponentRegistry::Register<ItemIconView>();
    engine::ComponentRegistry::Register<ItemIconController>();
    engine::ComponentRegistry::Register<ItemDescriptionView>();
    engine::ComponentRegistry::Register<ItemDescriptionController>();
    engine::ComponentRegistry::Register<MonsterDescriptionWindowView>();
    engine::ComponentRegistry::Register<MonsterDescriptionWindowController>();
    engine::ComponentRegistry::Register<SkillItemDescriptionView>();
    engine::ComponentRegistry::Register<SkillItemDescriptionController>();
    engine::ComponentRegistry::Register<MonsterMenuBGView>();
    engine::ComponentRegistry::Register<MonsterMenuBGController>();
    engine::ComponentRegistry::Register<WindowBView>();
    engine::ComponentRegistry::Register<WindowBController>();
    // WindowAView and WindowCView stand alone here, while WindowBView is registered along with a
    // controller.
    engine::ComponentRegistry::Register<WindowAView>();
    engine::ComponentRegistry::Register<WindowCView>();
    engine::ComponentRegistry::Register<ScrollRectSeparator>();
    engine::ComponentRegistry::Register<SelectListTopView>();
    engine::ComponentRegistry::Register<SelectListTopViewController>();
    engine::ComponentRegistry::Register<SelectListView>();
    engine::ComponentRegistry::Register<SelectListViewController>();
    engine::ComponentRegistry::Register<UIItemListWindow>();
    engine::ComponentRegistry::Register<CommonUIView>();
    engine::ComponentRegistry::Register<CommonUIController>();
    engine::ComponentRegistry::Register<UILoading_Normal>();
    engine::ComponentRegistry::Register<UILoading_Tips>();
    engine::ComponentRegistry::Register<UILoading_ProgressBar>();
    engine::ComponentRegistry::Register<MakeLoadingUIController>();
}
