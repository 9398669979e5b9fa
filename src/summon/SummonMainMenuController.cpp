/*
 * Builds the first screen of the summon menu and turns its button presses into callbacks. Awake
 * creates the header, whose scroll area SetSummonShopInfoList then fills with one entry per shop,
 * noting each in selectListTable by shop ID. SetSummonEnabled looks entries up in that table, so
 * it has an effect only after the list is set. Whether a summon is open or a shop unlocked is
 * decided by the caller.
 */
#include "summon/SummonMainMenuController.h"

#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "ui/UISetupObject.h"

void SummonMainMenuController::Awake() {
    RegisterUIComponents();
    engine::GameObject* go = engine::Template::Instantiate(prefSelectListTop, transform());
    // If the template or its component cannot be had, selectListTop stays null; the other methods
    // test for that and go on without the header.
    selectListTop = go ? go->GetComponent<SelectListTopViewController>() : nullptr;
    SelectListTopViewController* top = selectListTop.Get();
    if (!top) return;
    // The header's two plain buttons have no use in the summon list.
    top->SetButton01Enable(false);
    top->SetButton02Enable(false);
    top->SetCharaImage(npcSprite);
    top->SetCharaName(TextManager::GetText(AllText::HomeSummonTopNPCName));
    top->SetCharaComment(TextManager::GetText(AllText::HomeSummonTopNPCMessage));
    top->buttonBoxClickDelegate = engine::IfAlive(this, &SummonMainMenuController::delegateSetBoxSummon);
}

// There is no animation to wait for, so the callback runs before Open returns; the same holds for
// Close.
void SummonMainMenuController::Open(std::function<void()> onOpenAnimationEnd) {
    if (onOpenAnimationEnd) onOpenAnimationEnd();
}

void SummonMainMenuController::Close(std::function<void()> onCloseAnimaionEnd) {
    if (onCloseAnimaionEnd) onCloseAnimaionEnd();
}

int SummonMainMenuController::GridRowCount(int shopCount, int colNum) {
    if (colNum <= 0) return 1;
    // Rounds up: 7 shops in 3 columns give (7 + 2) / 3 = 3 rows, and 6 give 8 / 3 = 2. No shops
    // give 0, which is raised to 1.
    const int rows = (shopCount + colNum - 1) / colNum;
    return rows < 1 ? 1 : rows;
}

void SummonMainMenuController::SetSummonShopInfoList(
    const std::vector<MasterRef<SummonShopMasterInfo>>& summonShopMastList,
    const std::vector<MasterRef<EventMasterInfo>>& summonEventMastList) {
    // The fallback to 1 also protects the division and remainder that place each entry below.
    const int colNum = selectListColNum > 0 ? selectListColNum : 1;
    ScrollRectSeparator* grid = selectListTop ? selectListTop->scrollRect() : nullptr;
    if (grid)
        grid->Init(GridRowCount(static_cast<int>(summonShopMastList.size()), colNum), colNum, selectListSize,
                   selectListOffset);
    selectListTable.clear();
    engine::Transform* parent = grid && grid->content() ? grid->content() : transform();
    for (size_t i = 0; i < summonShopMastList.size(); ++i) {
        const MasterRef<SummonShopMasterInfo>& shop = summonShopMastList[i];
        // A skipped shop still uses up its index, so its grid cell stays empty and later shops
        // keep their own events.
        if (!shop) continue;
        const MasterRef<EventMasterInfo> event =
            i < summonEventMastList.size() ? summonEventMastList[i] : nullptr;
        engine::GameObject* go =
            engine::Template::Instantiate(event ? prefSelectEventList : prefSelectList, parent);
        SelectListViewController* entry = go ? go->GetComponent<SelectListViewController>() : nullptr;
        if (!entry) continue;
        std::string caption;
        if (event) {
            const engine::DateTime& s = event->startTime;
            const engine::DateTime& e = event->endTime;
            caption = engine::Format(TextManager::GetText(AllText::HomeSummonEventDate), s.Month(), s.Day(),
                                     s.Hour(), e.Month(), e.Day(), e.Hour());
        } else {
            // An icon type the list does not hold shows the entry without a picture.
            const size_t icon = static_cast<size_t>(shop->iconType);
            entry->SetButtonImage(shop->iconType >= 0 && icon < summonIconSpriteList.size()
                                      ? summonIconSpriteList[icon]
                                      : nullptr);
            caption = shop->name;
        }
        entry->SetButtonCaption(caption);
        const int shopID = shop->summonShopID;
        // The lambda holds the ID rather than the shop record and reads onSummonSelect at the
        // press, so the handler may be set or replaced after the list is built.
        entry->buttonClickDelegate = engine::IfAlive(this, [shopID](SummonMainMenuController& s) {
            if (s.onSummonSelect) s.onSummonSelect(shopID);
        });
        const int index = static_cast<int>(i);
        if (grid) grid->Add(index / colNum, index % colNum, entry->rectTransform());
        selectListTable[shopID] = entry;
    }
}

void SummonMainMenuController::SetSummonEnabled(int summonShopID, bool enabled) {
    auto it = selectListTable.find(summonShopID);
    if (it == selectListTable.end()) return;
    if (SelectListViewController* entry = it->second.Get()) entry->SetButtonEnabled(enabled);
}

void SummonMainMenuController::SetOpenBoxSummonData(
    const std::shared_ptr<const BoxSummonData>& openBoxSummonData) {
    SelectListTopViewController* top = selectListTop.Get();
    if (!top) return;
    // Without an open box summon the button is switched off and the end time is left as it was.
    if (!openBoxSummonData) {
        top->SetBoxSummonButtonEnable(false);
        return;
    }
    top->SetBoxSummonEndTime(openBoxSummonData->endTime);
    top->SetBoxSummonButtonEnable(true);
}
