/*
 * Registers the component types of these screens with the engine's registry, once per run. The
 * general UI components go first, then the views, controllers and small part holders of each
 * screen. Controllers fetch them with GetComponent after instantiating a template, so a new
 * component used that way belongs in this list too.
 */
#include "monster/MonsterCompositionComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "monster/MonsterCompositionController.h"
#include "monster/MonsterCompositionPlayerController.h"
#include "monster/MonsterCompositionWindowAController.h"
#include "monster/MonsterCompositionWindowBController.h"
#include "monster/MonsterCompositionWindowCController.h"
#include "monster/MonsterDescriptionController.h"
#include "monster/MonsterLeaveMultiConfirmDialogController.h"
#include "monster/MonsterMessageDialogCController.h"
#include "monster/MonsterMessageDialogGController.h"
#include "ui/UISetupObject.h"

void RegisterMonsterCompositionComponents() {
    // Several screens may call this; the flag lets the first call do the work. It is set before
    // the registering starts, so a nested call would return at once.
    static bool s_Done = false;
    if (s_Done) return;
    s_Done = true;
    RegisterUIComponents();
    using engine::ComponentRegistry;
    ComponentRegistry::Register<MonsterCompositionWindowAView>();
    ComponentRegistry::Register<MonsterCompositionWindowAController>();
    ComponentRegistry::Register<MonsterCompositionWindowBView>();
    ComponentRegistry::Register<MonsterCompositionWindowBController>();
    ComponentRegistry::Register<MonsterCompositionView>();
    ComponentRegistry::Register<MonsterCompositionController>();
    ComponentRegistry::Register<MonsterCompositionWindowCView>();
    ComponentRegistry::Register<MonsterCompositionWindowCController>();
    ComponentRegistry::Register<MonsterDescriptionView>();
    ComponentRegistry::Register<MonsterDescriptionController>();
    ComponentRegistry::Register<MonsterLeaveMultiConfirmDialogView>();
    ComponentRegistry::Register<MonsterLeaveMultiConfirmDialogController>();
    // Plain part holders: MonsterCompositionPlayerController looks them up on the templates it
    // instantiates, so they are registered like the views.
    ComponentRegistry::Register<MonsterCompositionThumbnail>();
    ComponentRegistry::Register<MonsterCompositionLimitCount>();
    ComponentRegistry::Register<MonsterCompositionPlayer>();
    ComponentRegistry::Register<MonsterCompositionPlayerController>();
    // The decision dialog is shared with character making, which registers it too.
    ComponentRegistry::Register<MonsterMessageDialogCView>();
    ComponentRegistry::Register<MonsterMessageDialogCController>();
    ComponentRegistry::Register<MonsterMessageDialogGView>();
    ComponentRegistry::Register<MonsterMessageDialogGController>();
}
