/*
 * Declares the paged record list, which keeps its own copy of the records so that pages can be
 * turned without asking the server again. SetInfo has to come before SetPage or Open, because the
 * page count comes from the list. Awake has to run before both, as it binds the view that holds
 * the grid and the buttons.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/math/Vector2.h"
#include "quest/select/QuestSelectParts.h"
#include "social/EventTransactionRecords.h"
#include "ui/ScrollRectSeparator.h"
#include "ui/UIBehaviour.h"

class EventRecordListController;

// The event records a page at a time; the page buttons wrap around.
class EventRecordViewController : public UIBehaviour {
    ENGINE_COMPONENT(EventRecordViewController)
public:
    EventRecordViewController() = default;
    // Takes over settings only; a copy starts with no records, on page 0 of 1, and binds its own
    // view in Awake.
    EventRecordViewController(const EventRecordViewController& other)
        : UIBehaviour(other),
          viewTemplate(other.viewTemplate),
          recordListTemplate(other.recordListTemplate),
          recordListSize(other.recordListSize),
          recordPerPage(other.recordPerPage) {}

    std::string viewTemplate = "Templates/Social/EventRecordSelectView";
    std::string recordListTemplate = "Templates/Social/EventRecordPlate";
    engine::Vector2 recordListSize{960.0f, 116.0f};
    ScrollRectSeparator::Offset recordListOffset{20.0f, 20.0f, 20.0f, 20.0f};
    // Values below 1 are treated as 1 when pages are worked out.
    int recordPerPage = 12;
    FIELDS(viewTemplate, recordListTemplate, recordListSize, recordPerPage)

    void SetInfo(const std::vector<PlayerEventInfo>& eventInfoList);
    // Counts from 0; an index outside the pages shows the first one.
    void SetPage(int pageIndex);
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    void OnLeftButtonClick();
    void OnRightButtonClick();
    void ResetEventRecordList(int plateCount);
    void AddEventRecord(int index, const PlayerEventInfo& eventInfo);
    // Starts the closing animation of the plates shown; it does not remove them.
    void CloseEventRecordList();

    int PageIndex() const { return pageIndex; }
    int PageNum() const { return pageNum; }
    const quest_select::QuestSelectView& View() const { return view; }
    // The plates of the page shown, in order.
    std::vector<EventRecordListController*> Plates() const;

protected:
    void Awake() override;

private:
    quest_select::QuestSelectView view;
    std::vector<PlayerEventInfo> eventInfoList;
    int pageIndex = 0;
    // Stays at 1 or more, because the button handlers take a remainder by it.
    int pageNum = 1;
};
