/*
 * Registers the component types of the quest selection screens, so that templates naming them can
 * be instantiated and the components fetched from the result.
 */
#include "quest/select/QuestSelectComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "monster/MonsterPartyComponents.h"
#include "quest/select/MapAreaMarkerViewController.h"
#include "quest/select/QuestInfoViewController.h"
#include "quest/select/QuestMenuController.h"
#include "quest/select/QuestMessageDController.h"
#include "quest/select/QuestSelectController.h"
#include "quest/select/SupporterInfoViewController.h"
#include "quest/select/SupporterMenuController.h"
#include "quest/select/SupporterMonsterInfoController.h"
#include "quest/select/SupporterSelectController.h"
#include "quest/select/UVGaugeView.h"
#include "quest/select/WorldMapController.h"

void RegisterQuestSelectComponents() {
    static bool s_Done = false;
    if (s_Done) return;
    // Set before the registrations, so a call made while they are still running also returns at
    // once.
    s_Done = true;
    // The confirmation shows a monster party plate whose type is not in the list below, so the
    // party components are registered along with these.
    RegisterMonsterPartyComponents();
    // Register needs the complete type, hence the include for each one; a new component used by
    // these templates needs both an include and a line here.
    engine::ComponentRegistry::Register<QuestMenuController>();
    engine::ComponentRegistry::Register<QuestSelectController>();
    engine::ComponentRegistry::Register<QuestInfoViewController>();
    engine::ComponentRegistry::Register<QuestMessageDController>();
    engine::ComponentRegistry::Register<SupporterMenuController>();
    engine::ComponentRegistry::Register<SupporterSelectController>();
    engine::ComponentRegistry::Register<SupporterInfoViewController>();
    engine::ComponentRegistry::Register<SupporterMonsterInfoController>();
    engine::ComponentRegistry::Register<WorldMapController>();
    engine::ComponentRegistry::Register<MapAreaMarkerView>();
    engine::ComponentRegistry::Register<MapAreaMarkerViewController>();
    engine::ComponentRegistry::Register<UVGaugeView>();
}
