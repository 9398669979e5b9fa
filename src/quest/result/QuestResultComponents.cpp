/*
 * Registers the component types of the quest result screens with the engine's registry, after the
 * common UI types, behind a guard that lets the work run once.
 */
#include "engine/assets/ComponentRegistry.h"
#include "quest/result/QuestFeedModelRoot.h"
#include "quest/result/QuestUIResultMain.h"
#include "quest/result/QuestUIResult_Achieve.h"
#include "quest/result/QuestUIResult_Feed.h"
#include "quest/result/QuestUIResult_FeedSelect.h"
#include "quest/result/QuestUIResult_Friend.h"
#include "quest/result/QuestUIResult_Item.h"
#include "ui/UISetupObject.h"

void RegisterQuestResultComponents() {
    // QuestUIResultMain calls this from both Create and Awake, so later calls return here. The
    // flag is set before the registrations, so a call made during them would return too.
    static bool s_Done = false;
    if (s_Done) return;
    s_Done = true;
    RegisterUIComponents();
    engine::ComponentRegistry::Register<QuestFeedModelRoot>();
    engine::ComponentRegistry::Register<StateMachine_FeedModelDestroy>();
    engine::ComponentRegistry::Register<QuestUIResultMain>();
    engine::ComponentRegistry::Register<QuestUIResult_FeedSelect>();
    engine::ComponentRegistry::Register<QuestUIResult_Feed>();
    engine::ComponentRegistry::Register<QuestUIResult_Achieve>();
    engine::ComponentRegistry::Register<QuestUIResult_Item>();
    engine::ComponentRegistry::Register<QuestUIResult_Friend>();
    engine::ComponentRegistry::Register<QuestUIResult_FriendView>();
}
