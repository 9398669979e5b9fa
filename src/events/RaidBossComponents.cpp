/*
 * Registers the raid boss component types with the engine's component registry, after those of the
 * quest select, arena and social screens. A static flag makes repeated calls harmless, so a scene
 * can call it at each start.
 */
#include "events/RaidBossComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "events/ArenaComponents.h"
#include "events/RaidBossBattleNewsController.h"
#include "events/RaidBossBattleNewsView.h"
#include "events/RaidBossBattleRescueCandidateDialogController.h"
#include "events/RaidBossBattleResultController.h"
#include "events/RaidBossBattleTimeOverController.h"
#include "events/RaidBossBattleTimeOverView.h"
#include "events/RaidBossMenuController.h"
#include "events/RaidBossSortieFriendListView.h"
#include "quest/select/QuestSelectComponents.h"
#include "social/SocialComponents.h"

void RegisterRaidBossComponents() {
    static bool s_Done = false;
    if (s_Done) return;
    // Set before the calls below, so a call that came back here through one of them would return
    // at once instead of recursing.
    s_Done = true;
    RegisterQuestSelectComponents();
    RegisterArenaComponents();
    RegisterSocialComponents();
    // A new raid component that a template uses needs its own line here.
    engine::ComponentRegistry::Register<RaidBossMenuController>();
    engine::ComponentRegistry::Register<RaidBossBattleResultController>();
    engine::ComponentRegistry::Register<RaidBossBattleNewsController>();
    engine::ComponentRegistry::Register<RaidBossBattleNewsView>();
    engine::ComponentRegistry::Register<RaidBossBattleRescueCandidateDialogController>();
    engine::ComponentRegistry::Register<RaidBossSortieFriendListView>();
    engine::ComponentRegistry::Register<RaidBossBattleTimeOverController>();
    engine::ComponentRegistry::Register<RaidBossBattleTimeOverView>();
}
