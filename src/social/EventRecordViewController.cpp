/*
 * Splits the player's event records into pages and builds the plates of the page shown. SetInfo
 * stores the list and works out the page count, then SetPage sizes the grid and adds a plate for
 * each record of that page. The two buttons go through SetPage as well, so a page change rebuilds
 * the plates. Closing starts the plates' closing animations but does not wait for them.
 */
#include "social/EventRecordViewController.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/ui/RectTransform.h"
#include "social/EventRecordListController.h"
#include "ui/UIUtil.h"

void EventRecordViewController::Awake() {
    view = quest_select::QuestSelectView::Bind(engine::Template::Instantiate(viewTemplate, transform()));
    UIUtil::SetButtonClickListener(view.leftButton.Get(),
                                   engine::IfAlive(this, &EventRecordViewController::OnLeftButtonClick));
    UIUtil::SetButtonClickListener(view.rightButton.Get(),
                                   engine::IfAlive(this, &EventRecordViewController::OnRightButtonClick));
}

void EventRecordViewController::SetInfo(const std::vector<PlayerEventInfo>& list) {
    eventInfoList = list;
    // At least 1, so that a setting of 0 or less cannot cause a division by zero below.
    const int perPage = std::max(recordPerPage, 1);
    const int count = static_cast<int>(eventInfoList.size());
    // Rounds up: 25 records at 12 a page give (25 + 11) / 12 = 3 pages. An empty list still counts
    // as one page, which keeps the modulo in the button handlers valid.
    pageNum = std::max(1, (count + perPage - 1) / perPage);
    // The buttons are only switched on here; with a single page they keep the state they have.
    if (pageNum > 1) {
        for (engine::Button* button : {view.leftButton.Get(), view.rightButton.Get()})
            if (button) button->gameObject()->SetActive(true);
    }
}

void EventRecordViewController::SetPage(int index) {
    // An index out of range goes to the first page, not to the nearest one.
    if (index < 0 || index >= pageNum) index = 0;
    pageIndex = index;
    const int perPage = std::max(recordPerPage, 1);
    const int count = static_cast<int>(eventInfoList.size());
    // The last page may be short: with 25 records at 12 a page, page 0 gets 12 plates and page 2
    // gets 25 - 24 = 1. An empty list gives 0.
    const int plateCount = std::clamp(count - index * perPage, 0, perPage);
    ResetEventRecordList(plateCount);
    for (int i = 0; i < plateCount; ++i)
        AddEventRecord(i, eventInfoList[static_cast<size_t>(index * perPage + i)]);
}

void EventRecordViewController::ResetEventRecordList(int plateCount) {
    if (ScrollRectSeparator* grid = view.scrollRect.Get())
        grid->Init(plateCount, 1, recordListSize, recordListOffset);
}

void EventRecordViewController::AddEventRecord(int index, const PlayerEventInfo& eventInfo) {
    ScrollRectSeparator* grid = view.scrollRect.Get();
    if (!grid || !grid->content()) return;
    engine::GameObject* go = engine::Template::Instantiate(recordListTemplate, grid->content());
    auto* plate = go ? go->GetComponent<EventRecordListController>() : nullptr;
    if (!plate) return;
    plate->SetInfo(eventInfo);
    plate->Open(nullptr);
    if (auto* rect = go->GetComponent<engine::RectTransform>()) grid->Add(index, 0, rect);
}

std::vector<EventRecordListController*> EventRecordViewController::Plates() const {
    std::vector<EventRecordListController*> plates;
    ScrollRectSeparator* grid = view.scrollRect.Get();
    engine::RectTransform* content = grid ? grid->content() : nullptr;
    for (int i = 0; content && i < content->childCount(); ++i) {
        engine::GameObject* go = content->GetChild(i)->gameObject();
        // A plate whose destruction has been requested can still be a child of the content, so it
        // is left out.
        if (go->IsDestroyRequested()) continue;
        if (auto* plate = go->GetComponent<EventRecordListController>()) plates.push_back(plate);
    }
    return plates;
}

void EventRecordViewController::Open(std::function<void()> onAnimationEnd) {
    SetPage(0);
    if (onAnimationEnd) onAnimationEnd();
}

// The callback runs before this returns, since the plates are closed without a callback of their
// own.
void EventRecordViewController::Close(std::function<void()> onAnimationEnd) {
    CloseEventRecordList();
    if (onAnimationEnd) onAnimationEnd();
}

void EventRecordViewController::CloseEventRecordList() {
    for (EventRecordListController* plate : Plates()) plate->Close(nullptr);
}

void EventRecordViewController::OnLeftButtonClick() {
    // Adding pageNum keeps the left side from going negative, as % in C++ would then give a
    // negative result. From page 0 of 3 this is (0 + 3 - 1) % 3 = 2, the last page.
    SetPage((pageIndex + pageNum - 1) % pageNum);
}

void EventRecordViewController::OnRightButtonClick() {
    // From page 2 of 3 this is (2 + 3 + 1) % 3 = 0, back to the first page.
    SetPage((pageIndex + pageNum + 1) % pageNum);
}
