/*
 * Registers QuestUIEventPicture with the engine's component registry once, however often it is
 * called.
 */
#include "quest/screens/QuestTalkComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "quest/screens/QuestUIEventPicture.h"

void RegisterQuestTalkComponents() {
    static bool s_Done = false;
    if (s_Done) return;
    s_Done = true;
    engine::ComponentRegistry::Register<QuestUIEventPicture>();
}
