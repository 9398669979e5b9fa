#include "events/RaidBossComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "events/RaidBossBattleResultController.h"
#include "events/RaidBossBattleViews.h"

void RegisterRaidBossComponents() {
    static bool s_Done = false;
    if (s_Done) return;
    s_Done = true;
    engine::ComponentRegistry::Register<RaidBossBattleResultController>();
    engine::ComponentRegistry::Register<RaidBossBattleNewsController>();
    engine::ComponentRegistry::Register<RaidBossBattleNewsView>();
    engine::ComponentRegistry::Register<RaidBossBattleRescueCandidateDialogController>();
    engine::ComponentRegistry::Register<RaidBossSortieFriendListView>();
    engine::ComponentRegistry::Register<RaidBossBattleTimeOverController>();
    engine::ComponentRegistry::Register<RaidBossBattleTimeOverView>();
}
