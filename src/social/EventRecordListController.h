/*
 * Declares the component behind a single record plate, which keeps its visible parts in a separate
 * view object created from viewTemplate.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/data/Fields.h"
#include "social/ArenaRecordListView.h"
#include "social/EventTransactionRecords.h"
#include "ui/UIBehaviour.h"

// One plate of the event records: the event's name and the player's ranking in it.
class EventRecordListController : public UIBehaviour {
    ENGINE_COMPONENT(EventRecordListController)
public:
    EventRecordListController() = default;
    // The view reference is not copied, because each plate gets its own view in Awake.
    EventRecordListController(const EventRecordListController& other)
        : UIBehaviour(other), viewTemplate(other.viewTemplate) {}

    std::string viewTemplate = "Templates/Social/ArenaRecordView";
    FIELDS(viewTemplate)

    engine::Ref<ArenaRecordListView> view;

    void SetInfo(const PlayerEventInfo& eventInfo);
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);

protected:
    void Awake() override;
};
