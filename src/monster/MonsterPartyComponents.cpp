/*
 * Registers a fixed set of component types with the registry, guarded by a static flag so that
 * repeated calls cost nothing. Screens can therefore call it each time before they instantiate a
 * template, without knowing whether another screen already did.
 */
#include "monster/MonsterPartyComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "monster/DoravazUzuroMemberSelectConfirmController.h"
#include "monster/DoravazUzuroMemberSelectController.h"
#include "monster/DoravazUzuroMemberSwapConfirmController.h"
#include "monster/DoravazUzuroMenuController.h"
#include "monster/DoravazUzuroPlateController.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterSkillMasterController.h"
#include "monster/MonsterSkillRearrangeController.h"
#include "quest/screens/QuestPartyMenuController.h"
#include "ui/UISetupObject.h"

void RegisterMonsterPartyComponents() {
    static bool s_Done = false;
    if (s_Done) return;
    // Set before the registrations, so a nested call made during them would return at once instead
    // of starting over.
    s_Done = true;
    RegisterUIComponents();
    engine::ComponentRegistry::Register<DoravazUzuroPlateController>();
    engine::ComponentRegistry::Register<DoravazUzuroMenuController>();
    engine::ComponentRegistry::Register<QuestPartyMenuController>();
    engine::ComponentRegistry::Register<DoravazUzuroMemberSelectController>();
    engine::ComponentRegistry::Register<DoravazUzuroMemberSelectConfirmController>();
    engine::ComponentRegistry::Register<DoravazUzuroMemberSwapConfirmController>();
    engine::ComponentRegistry::Register<MonsterListMenuController>();
    engine::ComponentRegistry::Register<MonsterSkillMasterController>();
    // The rearrange screen needs both types: its controller instantiates a template and looks for
    // this view controller on it.
    engine::ComponentRegistry::Register<MonsterSkillRearrangeViewController>();
    engine::ComponentRegistry::Register<MonsterSkillRearrangeController>();
}
