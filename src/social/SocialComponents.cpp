/*
 * Registers the event record components and the arena record list with the component registry,
 * after the UI and quest select sets. The first call does the work.
 */
#include "social/SocialComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "quest/select/QuestSelectComponents.h"
#include "social/ArenaRecordListView.h"
#include "social/EventRecordController.h"
#include "social/EventRecordListController.h"
#include "social/EventRecordViewController.h"
#include "ui/UISetupObject.h"

void RegisterSocialComponents() {
    static bool s_Done = false;
    if (s_Done) return;
    // Set before the nested calls, so a call that led back here would return at once.
    s_Done = true;
    RegisterUIComponents();
    RegisterQuestSelectComponents();
    engine::ComponentRegistry::Register<EventRecordController>();
    engine::ComponentRegistry::Register<EventRecordViewController>();
    engine::ComponentRegistry::Register<EventRecordListController>();
    engine::ComponentRegistry::Register<ArenaRecordListView>();
}
