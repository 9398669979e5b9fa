/*
 * Makes the arena components known to the component registry, along with the monster party
 * components they build on. The battle scene calls this before it starts its driver; repeated
 * calls do nothing.
 */
#include "events/ArenaComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "events/ArenaBattleResultController.h"
#include "events/ArenaBattleResultNextRewardDialogController.h"
#include "events/ArenaBattleResultPointDialogController.h"
#include "events/ArenaBattleStartEffectController.h"
#include "events/ArenaDetailController.h"
#include "events/ArenaMenuController.h"
#include "events/ArenaModelController.h"
#include "events/ArenaPartyMenuController.h"
#include "events/ArenaRankingMenuController.h"
#include "events/ArenaRankingTopController.h"
#include "events/ArenaTopController.h"
#include "monster/MonsterPartyComponents.h"

void RegisterArenaComponents() {
    // Lives as long as the program, so the registration is done once per run and not once per
    // scene.
    static bool s_Done = false;
    if (s_Done) return;
    // Set before the work starts, so a nested call would return at once.
    s_Done = true;
    RegisterMonsterPartyComponents();
    engine::ComponentRegistry::Register<ArenaMenuController>();
    engine::ComponentRegistry::Register<ArenaTopController>();
    engine::ComponentRegistry::Register<ArenaDetailController>();
    engine::ComponentRegistry::Register<ArenaModelController>();
    engine::ComponentRegistry::Register<ArenaPartyMenuController>();
    engine::ComponentRegistry::Register<ArenaRankingMenuController>();
    engine::ComponentRegistry::Register<ArenaRankingTopController>();
    engine::ComponentRegistry::Register<ArenaBattleResultController>();
    engine::ComponentRegistry::Register<ArenaBattleResultPointDialogController>();
    engine::ComponentRegistry::Register<ArenaBattleResultNextRewardDialogController>();
    // The view is registered as well as its controller, because the controller expects to find it
    // on the instantiated template. A new component used in an arena template needs its own line
    // here.
    engine::ComponentRegistry::Register<ArenaBattleStartEffectView>();
    engine::ComponentRegistry::Register<ArenaBattleStartEffectController>();
}
