/*
 * Fills and animates one record plate through a view that Awake creates from a template under this
 * object. Awake has to run before SetInfo, which does nothing without a view. Open and Close
 * behave differently in that case: they call their callback at once, so a caller waiting for the
 * end of the animation is not left hanging.
 */
#include "social/EventRecordListController.h"

#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "social/EventLogic.h"
#include "ui/UIUtil.h"

void EventRecordListController::Awake() {
    engine::GameObject* go = engine::Template::Instantiate(viewTemplate, transform());
    view = go ? go->GetComponent<ArenaRecordListView>() : nullptr;
}

void EventRecordListController::SetInfo(const PlayerEventInfo& eventInfo) {
    ArenaRecordListView* v = view.Get();
    if (!v) return;
    // A record of an event that is no longer among the enabled ones shows no name.
    auto event = EventLogic::GetEventMasterInfo(eventInfo.eventID);
    if (engine::Text* name = v->eventNameText.Get()) name->text = event ? event->name : std::string();
    if (engine::Text* ranking = v->rankingText.Get()) {
        // Ranks from 1 up are shown as numbers, while 0 and below become two dashes. Both go
        // through the same ranking format, so the text around the rank stays.
        const std::string rank =
            eventInfo.ranking >= 1 ? std::to_string(eventInfo.ranking) : std::string("--");
        ranking->text = engine::Format(TextManager::GetText(AllText::CommonRankingFormat), rank);
    }
}

void EventRecordListController::Open(std::function<void()> onAnimationEnd) {
    ArenaRecordListView* v = view.Get();
    if (!v) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    // With a view, the callback is handed to the animation routine instead of being called here.
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, v->openStateName, std::move(onAnimationEnd)));
}

void EventRecordListController::Close(std::function<void()> onAnimationEnd) {
    ArenaRecordListView* v = view.Get();
    if (!v) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, v->closeStateName, std::move(onAnimationEnd)));
}
