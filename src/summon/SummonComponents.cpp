/*
 * Registers the components of the summon menu, its details, the type select, the effect and the
 * result windows, after the shared UI and model sets. Later calls return at once.
 */
#include "summon/SummonComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "summon/BoxSummonDetailController.h"
#include "summon/SummonDetailController.h"
#include "summon/SummonEffect3DViewController.h"
#include "summon/SummonMainMenuController.h"
#include "summon/SummonMenuController.h"
#include "summon/SummonResultController.h"
#include "summon/SummonTypeSelectController.h"
#include "ui/ModelFactory.h"
#include "ui/UISetupObject.h"

void RegisterSummonComponents() {
    static bool s_Done = false;
    if (s_Done) return;
    // Set ahead of the nested calls, so a call that led back here would end without repeating
    // them.
    s_Done = true;
    RegisterUIComponents();
    RegisterModelComponents();
    using engine::ComponentRegistry;
    // A new summon component that templates refer to needs its own line in this list.
    ComponentRegistry::Register<SummonMenuController>();
    ComponentRegistry::Register<SummonMainMenuController>();
    ComponentRegistry::Register<SummonDetailView>();
    ComponentRegistry::Register<SummonDetailController>();
    ComponentRegistry::Register<SummonTypeSelectButtonView>();
    ComponentRegistry::Register<SummonTypeSelectController>();
    // The view is needed as well as its controller: BoxSummonDetailController::Awake looks for it
    // on the template it instantiates and wires nothing when it is missing.
    ComponentRegistry::Register<BoxSummonDetailView>();
    ComponentRegistry::Register<BoxSummonDetailController>();
    ComponentRegistry::Register<SummonEffect3DViewController>();
    ComponentRegistry::Register<SummonResultView>();
    ComponentRegistry::Register<SummonResultPassiveSkillView>();
    ComponentRegistry::Register<SummonResultController>();
    ComponentRegistry::Register<SummonResultPrizeListView>();
    ComponentRegistry::Register<SummonResultMonsterWindowView>();
    ComponentRegistry::Register<SummonResultMonsterWindowController>();
}
