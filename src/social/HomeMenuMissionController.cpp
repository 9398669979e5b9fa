/*
 * Builds a paged window with two tabs from a HomeMissionData view and turns clicks into page
 * changes or callbacks. Open pushes the window, creates the tabs and ends in SetMissionState,
 * which resets the page and calls UpdateList. Paging and UpdateMissionData lead to the same
 * UpdateList, which clears the entries and creates those of the current page again. A redraw works
 * from the data pointer, the selected state and the page index, so these have to be set before it
 * is called.
 */
#include "social/HomeMenuMissionController.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "frame/ObjectDataFactory.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "home/HomeObjectIcon.h"
#include "home/HomeWindowUtil.h"
#include "social/ListWindowTabButtonViewController.h"
#include "social/ListWindowViewController.h"
#include "social/MissionLogic.h"
#include "ui/UIFactory.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

namespace {

int Index(HomeMenuMissionController::eMissionState state) {
    return static_cast<int>(state);
}

// A null part is skipped, and a part already in the wanted state is left alone, so a redraw does
// not activate it again.
void SetActive(engine::Component* part, bool active) {
    if (part && part->gameObject()->activeSelf() != active) part->gameObject()->SetActive(active);
}

}  // namespace

void HomeMenuMissionController::SetStacker(UIPopupWindowStacker* stacker) {
    m_Stacker = stacker;
}

// The data has to be stored before Open, because Open finishes by drawing the first page.
void HomeMenuMissionController::Init(HomeMissionData* mission_data, UIPopupWindowStacker* stacker) {
    m_Stacker = stacker;
    m_MissionData = mission_data;
    Open();
}

void HomeMenuMissionController::Open() {
    RegisterUIComponents();
    // A stacker passed in by the caller is preferred; only without one is a new stacker created
    // under this object's transform.
    if (!m_Stacker)
        if (engine::GameObject* go = engine::Template::Instantiate(prefPopupStacker, transform()))
            m_Stacker = go->GetComponent<UIPopupWindowStacker>();
    m_MissionState = eMissionState::Challenging;
    m_PageIdx = 0;
    UIPopupWindowStacker* stacker = m_Stacker.Get();
    engine::GameObject* window = stacker ? stacker->Push(prefWindow) : nullptr;
    m_SetupWindow = window ? window->GetComponent<UISetupObject>() : nullptr;
    UISetupObject* setup = m_SetupWindow.Get();
    // When the push fails or the window has no UI object, Open stops before m_Window is assigned.
    // On a first Open it therefore stays null, and UpdateList returns at once.
    if (!setup || !setup->UIObject()) return;
    setup->SetOnClick_Button(engine::IfAlive(this, &HomeMenuMissionController::OnClick));
    m_Window = Util::AddComponentOnce<ListWindowViewController>(setup->UIObject());
    ListWindowViewController* view = m_Window.Get();
    if (engine::VerticalLayoutGroup* layout = view->contentLayoutGroup().Get()) layout->SetEnabled(true);
    if (engine::ContentSizeFitter* fitter = view->contentSizeFitter().Get()) {
        fitter->verticalFit = engine::ContentSizeFitter::eFitMode::PreferredSize;
        fitter->SetEnabled(true);
    }
    SetActive(view->tabRoot().Get(), true);
    SetActive(view->presentRoot().Get(), true);
    SetActive(view->missionRoot().Get(), true);

    // A second Open must not append to the old tabs, since a tab's position in the list stands for
    // its state.
    m_MissionTabButtonList.clear();
    for (int i = 0; i < Index(eMissionState::Max); ++i) {
        engine::RectTransform* tabRoot = view->tabRoot().Get();
        engine::GameObject* go = tabRoot ? engine::Template::Instantiate(prefListTabBtn, tabRoot) : nullptr;
        auto* tab = go ? Util::AddComponentOnce<ListWindowTabButtonViewController>(go) : nullptr;
        // A tab that could not be created is still stored, as null, so that position i keeps
        // matching state i for SetMissionState and TabButton.
        m_MissionTabButtonList.emplace_back(tab);
        if (!tab) continue;
        if (engine::Toggle* toggle = tab->toggle().Get()) {
            toggle->group = view->tabToggleGroup();
            // Set silently and before the listener is attached, so building the tabs triggers no
            // redraw; the first one comes from the call after the loop.
            toggle->SetIsOnWithoutNotify(i == Index(m_MissionState));
            // The listener ignores a toggle going off and the tab that is already current, so
            // moving from one tab to the other leads to a single SetMissionState.
            UIUtil::SetToggleListener(toggle,
                                      engine::IfAlive(this, [i](HomeMenuMissionController& s, bool on) {
                                          if (on && i != Index(s.m_MissionState))
                                              s.SetMissionState(static_cast<eMissionState>(i));
                                      }));
        }
        if (engine::Image* icon = tab->iconImage().Get(); icon && UIFactory::Instance())
            icon->sprite = UIFactory::Instance()->GetMenuIndexIconSprite(MissionTabButtonIndexIconType[i]);
        if (engine::Text* caption = tab->captionText().Get())
            caption->text = TextManager::GetText(MissionTabButtonCaptionIDList[i]);
    }
    // Has to follow the loop, because it looks up the selected tab in the finished list.
    SetMissionState(eMissionState::Challenging);
}

// Takes Challenging or Achieved only: the value is used as an index into text ID tables with two
// elements, so Max would be out of range. The tab list is checked separately because it may be
// empty.
void HomeMenuMissionController::SetMissionState(eMissionState state) {
    m_MissionState = state;
    const int index = Index(state);
    if (index < static_cast<int>(m_MissionTabButtonList.size()))
        if (ListWindowTabButtonViewController* tab = m_MissionTabButtonList[index].Get())
            if (engine::Toggle* toggle = tab->toggle().Get()) {
                toggle->SetEnabled(true);
                // Switched on without notifying, so a call from code does not come back through
                // the toggle's listener.
                toggle->SetIsOnWithoutNotify(true);
            }
    if (ListWindowViewController* view = m_Window.Get())
        if (engine::Text* guide = view->presentGuideText().Get())
            guide->text = TextManager::GetText(MissionEmptyIDList[index]);
    // The old index belonged to the other list, so a newly chosen tab starts on its first page.
    m_PageIdx = 0;
    UpdateList();
}

// The flag makes a second call do nothing and also makes OnClick ignore clicks that arrive after
// closing.
void HomeMenuMissionController::Close() {
    if (m_IsClose) return;
    m_IsClose = true;
    // Pop is not told which window to remove, so it is called only while the window pushed by Open
    // is still referenced.
    if (UIPopupWindowStacker* stacker = m_Stacker.Get(); stacker && m_SetupWindow) stacker->Pop();
    m_SetupWindow = nullptr;
    engine::Object::Destroy(gameObject());
}

// Keeps the tab and the page, unlike SetMissionState, so the player stays in place after a change.
// UpdateList corrects the page if the list has become shorter.
void HomeMenuMissionController::UpdateMissionData(HomeMissionData* mission_data) {
    m_MissionData = mission_data;
    UpdateList();
}

// Missing data and a list that has not been built both count as 0, which the redraw shows as an
// empty tab.
int HomeMenuMissionController::GetMissionCount() const {
    if (!m_MissionData) return 0;
    if (m_MissionState == eMissionState::Achieved) {
        const auto& list = m_MissionData->achievedMissionDataList();
        return list ? static_cast<int>(list->size()) : 0;
    }
    const auto& list = m_MissionData->challengingMissionDataList();
    return list ? static_cast<int>(list->size()) : 0;
}

// Gives the index of the last page, not the number of pages. With five to a page, 5 missions give
// 4 / 5 = 0 and 6 give 5 / 5 = 1. An empty list gives -1 / 5, which integer division cuts to 0.
int HomeMenuMissionController::GetPageMax() const {
    return std::max((GetMissionCount() - 1) / PAGE_NUM, 0);
}

engine::GameObject* HomeMenuMissionController::Layout() const {
    UISetupObject* setup = m_SetupWindow.Get();
    return setup ? setup->UIObject() : nullptr;
}

// Prefers the scroll area's content object and falls back to the object of the layout group.
// Clearing, creating and listing entries all go through here, so they work on the same parent.
engine::GameObject* HomeMenuMissionController::Content() const {
    ListWindowViewController* view = m_Window.Get();
    if (!view) return nullptr;
    if (engine::ScrollRect* scroll = view->scrollRect().Get())
        if (engine::RectTransform* content = scroll->content.Get()) return content->gameObject();
    engine::VerticalLayoutGroup* layout = view->contentLayoutGroup().Get();
    return layout ? layout->gameObject() : nullptr;
}

ListWindowTabButtonViewController* HomeMenuMissionController::TabButton(int index) const {
    if (index < 0 || index >= static_cast<int>(m_MissionTabButtonList.size())) return nullptr;
    return m_MissionTabButtonList[index].Get();
}

std::vector<engine::GameObject*> HomeMenuMissionController::Entries() const {
    std::vector<engine::GameObject*> entries;
    engine::GameObject* content = Content();
    for (int i = 0; content && i < content->transform()->childCount(); ++i) {
        engine::GameObject* entry = content->transform()->GetChild(i)->gameObject();
        // A removed entry can still be a child while its destruction is pending, so entries of the
        // previous drawing are filtered out here.
        if (!entry->IsDestroyRequested()) entries.push_back(entry);
    }
    return entries;
}

void HomeMenuMissionController::UpdateList() {
    ListWindowViewController* view = m_Window.Get();
    if (!view) return;
    // Cleared before the data is looked at, so the old entries disappear even if there is nothing
    // new to draw.
    if (engine::GameObject* content = Content()) Util::RemoveAllChildren(content->transform());
    const int pageMax = GetPageMax();
    // The list may have shrunk since the last drawing. With page index 1 and 6 missions reduced to
    // 5, the last page becomes 0 and the index follows it.
    m_PageIdx = std::clamp(m_PageIdx, 0, pageMax);
    const int count = GetMissionCount();
    // Both numbers are shown counting from 1, so index 0 with a last page of 1 is passed on as 1
    // and 2.
    if (engine::Text* page = view->presentPageNumberText().Get())
        page->text =
            engine::Format(TextManager::GetText("HomeMenuPresentPageText"), m_PageIdx + 1, pageMax + 1);
    SetActive(view->presentGuideText().Get(), count < 1);
    if (engine::Text* countText = view->missionCountText().Get())
        countText->text =
            engine::Format(TextManager::GetText(MissionCountFormatIDList[Index(m_MissionState)]), count);
    // The labels are already up to date at this point, so missing data leaves an empty page with a
    // count of 0. Below, an index under count also means that the list pointer is set, which the
    // dereferences rely on.
    if (!m_MissionData) return;
    for (int i = 0; i < PAGE_NUM; ++i) {
        const int index = m_PageIdx * PAGE_NUM + i;
        // The last page may be partly filled: with 7 missions, page index 1 starts at 5 and stops
        // at 7 after two entries.
        if (index >= count) break;
        if (m_MissionState == eMissionState::Achieved)
            InitAchievedMissionInfoUI(
                (*m_MissionData->achievedMissionDataList())[static_cast<size_t>(index)]);
        else
            InitChallengingMissionInfoUI(
                (*m_MissionData->challengingMissionDataList())[static_cast<size_t>(index)]);
    }
}

// Limited time takes precedence over daily, so a target with both flags uses the third template.
// The result is null if there is no content object or the template list is too short, and the
// callers then skip the entry.
engine::GameObject* HomeMenuMissionController::CreateMissionInfoUI(const MissionTargetMasterInfo& target) {
    const size_t kind = target.isLimitedTimeMission ? 2 : target.isDailyMission ? 1 : 0;
    engine::GameObject* content = Content();
    if (!content || kind >= prefListItemList.size()) return nullptr;
    return engine::Template::Instantiate(prefListItemList[kind], content->transform());
}

void HomeMenuMissionController::InitChallengingMissionInfoUI(const PlayerChallengingMissionData& data) {
    // An entry without its master data is left out, so a page can show fewer entries than its
    // index range covers.
    if (!data.targetMast() || !data.missionMast()) return;
    engine::GameObject* entry = CreateMissionInfoUI(*data.targetMast());
    if (!entry) return;
    InitCommonMissionInfoUI(entry, *data.targetMast(), *data.missionMast());
    engine::GameObject* bar = HomeWindowUtil::Child(entry, "list/bar");
    engine::GameObject* collect = HomeWindowUtil::Child(entry, "list/btn_01");
    // A completed mission shows the collect button in place of the progress bar; an unfinished one
    // does the reverse.
    if (data.IsComplete()) {
        if (bar) bar->SetActive(false);
        if (collect) {
            collect->SetActive(true);
            // The ID is copied because the button can outlive the data entry: rebuilding the view
            // replaces the list that holds it.
            const int missionID = data.missionMast()->missionID;
            if (auto* button = collect->GetComponentInChildren<engine::Button>(true))
                button->onClick.AddListener(engine::IfAlive(
                    this, [missionID](HomeMenuMissionController& s) { s.OnClick_ItemList(missionID); }));
        }
        return;
    }
    if (bar) {
        bar->SetActive(true);
        const int target = data.missionMast()->targetParam;
        if (engine::GameObject* fill = HomeWindowUtil::Child(bar, "bar")) {
            // A threshold of 0 is reached at once, so only a positive one gets here.
            const float rate =
                target > 0 ? static_cast<float>(data.progress()) / static_cast<float>(target) : 0.0f;
            // Only the width is scaled, so progress 3 of 12 gives 0.25. Completed missions have
            // returned above, which keeps the rate below 1.
            fill->transform()->SetLocalScale({rate, 1.0f, 1.0f});
        }
        HomeWindowUtil::SetText(bar, "Text", engine::Format("{0}/{1}", data.progress(), target));
    }
    if (collect) collect->SetActive(false);
}

void HomeMenuMissionController::InitAchievedMissionInfoUI(const PlayerAchievedMissionData& data) {
    if (!data.targetMast() || !data.missionMast()) return;
    engine::GameObject* entry = CreateMissionInfoUI(*data.targetMast());
    if (!entry) return;
    InitCommonMissionInfoUI(entry, *data.targetMast(), *data.missionMast());
    // Achieved missions use the same templates as challenging ones, so both the bar and the
    // collect button have to be hidden.
    HomeWindowUtil::SetActive(entry, "list/bar", false);
    HomeWindowUtil::SetActive(entry, "list/btn_01", false);
}

// The case with both flags is tested first, as either single test would otherwise catch it. A
// target with neither flag keeps an empty prefix and shows the plain guide text.
std::string HomeMenuMissionController::CreateMissionGuideText(const MissionTargetMasterInfo& target,
                                                              const MissionMasterInfo& mission) {
    std::string prefix;
    if (target.isLimitedTimeMission && target.isDailyMission)
        prefix = TextManager::GetText("HomeMenuMissionLimitedTimeDailyPrefix");
    else if (target.isLimitedTimeMission)
        prefix = TextManager::GetText("HomeMenuMissionLimitedTimePrefix");
    else if (target.isDailyMission)
        prefix = TextManager::GetText("HomeMenuMissionDailyPrefix");
    return engine::Format("{0}{1}", prefix, MissionLogic::CreateMissionGuideText(target, mission));
}

void HomeMenuMissionController::InitCommonMissionInfoUI(engine::GameObject* entry,
                                                        const MissionTargetMasterInfo& target,
                                                        const MissionMasterInfo& mission) {
    HomeWindowUtil::SetText(entry, "list/Text_01", CreateMissionGuideText(target, mission));
    // If no object data can be created, the text of the template stays; a missing amount text is
    // written as an empty string.
    if (auto data = ObjectDataFactory::Create(mission.rewardType, mission.rewardID, mission.rewardNum))
        HomeWindowUtil::SetText(entry, "list/Text_03", data->objectNumWithUnit().value_or(""));
    if (engine::GameObject* link = HomeWindowUtil::Child(entry, "list/link_item");
        link && UIFactory::Instance()) {
        // Type and ID are copied so the tap handler does not refer to the mission record, and the
        // factory is fetched again at the tap because it may be gone by then.
        const eObjectType type = mission.rewardType;
        const int id = mission.rewardID;
        HomeObjectIcon::Make(type, id, link->transform(), [type, id] {
            if (UIFactory* factory = UIFactory::Instance()) factory->ShowObjectDescription(type, id);
        });
    }
    HomeWindowUtil::SetActive(entry, "list/Text_02", false);
}

// The action table is filled on the first accepted click and reused afterwards. A value without an
// entry is ignored.
void HomeMenuMissionController::OnClick(const std::string& value) {
    if (m_IsClose || value.empty()) return;
    if (m_ButtonActions.empty()) {
        auto page = [this](int step) {
            const int pageMax = GetPageMax();
            if (pageMax + 1 < 2) return;
            // Paging wraps around at both ends, and adding the page count first keeps the sum from
            // going negative. With three pages, going back from 0 gives (0 - 1 + 3) % 3 = 2, and
            // going on from 2 gives (2 + 1 + 3) % 3 = 0.
            m_PageIdx = (m_PageIdx + step + pageMax + 1) % (pageMax + 1);
            UpdateList();
        };
        // Only asks for closing; the window stays until the receiver of requestClose calls Close.
        m_ButtonActions["close"] = [this] {
            if (requestClose) requestClose();
        };
        m_ButtonActions["prev"] = [page] { page(-1); };
        m_ButtonActions["next"] = [page] { page(1); };
    }
    auto it = m_ButtonActions.find(value);
    if (it != m_ButtonActions.end()) it->second();
}

// Passes the ID on and changes nothing here, so the entry keeps its button until the list is
// redrawn.
void HomeMenuMissionController::OnClick_ItemList(int missionID) {
    if (requestAchieveMission) requestAchieveMission(missionID);
}
