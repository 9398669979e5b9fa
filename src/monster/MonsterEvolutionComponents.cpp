/*
 * Registers the component types that the feeding and evolution templates are built from, so that
 * instantiating a template can be followed by a lookup of its component. The controllers here call
 * it at the start of Awake, ahead of their own view template.
 */
#include "monster/MonsterEvolutionComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "monster/MonsterDescriptionFeedController.h"
#include "monster/MonsterEvolutionConfirmController.h"
#include "monster/MonsterEvolutionInfoController.h"
#include "monster/MonsterEvolutionMonsterSelectController.h"
#include "monster/MonsterEvolutionSkillSelectController.h"
#include "monster/MonsterEvolvePlayer.h"
#include "monster/MonsterMessageDialogCController.h"
#include "ui/UISetupObject.h"

void RegisterMonsterEvolutionComponents() {
    // The common UI components come first, since these screens also use shared widgets.
    RegisterUIComponents();
    // A new view or controller that sits on one of these templates needs its own line in this
    // list.
    engine::ComponentRegistry::Register<MonsterEvolveTreeView>();
    engine::ComponentRegistry::Register<MonsterEvolveArrowView>();
    engine::ComponentRegistry::Register<MonsterEvolveWindowCView>();
    engine::ComponentRegistry::Register<MonsterEvolutionChangeText>();
    engine::ComponentRegistry::Register<MonsterEvolutionInfoController>();
    engine::ComponentRegistry::Register<MonsterEvolutionMonsterSelectController>();
    engine::ComponentRegistry::Register<MonsterEvolvePlayer>();
    engine::ComponentRegistry::Register<MonsterEvolve2View>();
    engine::ComponentRegistry::Register<MonsterEvolve3View>();
    engine::ComponentRegistry::Register<MonsterEvolutionConfirmView>();
    engine::ComponentRegistry::Register<MonsterEvolutionConfirmController>();
    engine::ComponentRegistry::Register<MonsterDescriptionFeedController>();
    engine::ComponentRegistry::Register<MonsterMessageDialogCView>();
    engine::ComponentRegistry::Register<MonsterMessageDialogCController>();
}
