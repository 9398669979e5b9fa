// The frame of the monster menu: the machines, the main menu, the close of the whole menu, the
// working copy, the list helpers, the description and its model. The flows are objects of their
// own (MonsterMenuPartyFlow, MonsterMenuLeaveFlow, MonsterMenuInfoFlow, MonsterMenuCompositionFlow,
// MonsterMenuEvolutionFlow).
#include "monster/MonsterMenuController.h"

#include <algorithm>

#include "battle/engine/BattleTestParamLoader.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterCompositionController.h"
#include "monster/MonsterCompositionPlayerController.h"
#include "monster/MonsterDescriptionController.h"
#include "monster/MonsterEvolutionConfirmController.h"
#include "monster/MonsterEvolutionInfoController.h"
#include "monster/MonsterEvolutionMonsterSelectController.h"
#include "monster/MonsterEvolvePlayer.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterMainMenuController.h"
#include "monster/MonsterMenuComponents.h"
#include "monster/MonsterMessageDialogGController.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/BackBtnMgr.h"
#include "ui/ModelFactory.h"
#include "ui/MonsterDescriptionModelViewController.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"

namespace {
std::string T(const char* key) {
    return TextManager::GetText(key);
}
}  // namespace

// The caller gets the component, not the game object. A prefab that can't be instantiated and an
// instance without a T both give nullptr, so one null check covers both; in the second case the
// instance is destroyed first, so that no orphan stays under the parent.
template <class T>
T* MonsterMenuController::Create(const std::string& prefab, engine::Transform* parent) {
    engine::GameObject* go = engine::Template::Instantiate(prefab, parent);
    if (!go) return nullptr;
    if (T* c = go->GetComponent<T>()) return c;
    engine::Object::Destroy(go);
    return nullptr;
}
// The body of Create stands in this .cpp, so another source file can link only to the
// instantiations listed here. A flow that creates a new screen type needs a line of its own in
// this list, or the build ends with an unresolved symbol.
template MonsterListMenuController* MonsterMenuController::Create<MonsterListMenuController>(
    const std::string&, engine::Transform*);
template MonsterCompositionController* MonsterMenuController::Create<MonsterCompositionController>(
    const std::string&, engine::Transform*);
template MonsterCompositionPlayerController*
MonsterMenuController::Create<MonsterCompositionPlayerController>(const std::string&, engine::Transform*);
template MonsterMessageDialogGController* MonsterMenuController::Create<MonsterMessageDialogGController>(
    const std::string&, engine::Transform*);
template MonsterEvolutionMonsterSelectController*
MonsterMenuController::Create<MonsterEvolutionMonsterSelectController>(const std::string&,
                                                                       engine::Transform*);
template MonsterEvolutionInfoController* MonsterMenuController::Create<MonsterEvolutionInfoController>(
    const std::string&, engine::Transform*);
template MonsterEvolutionConfirmController* MonsterMenuController::Create<MonsterEvolutionConfirmController>(
    const std::string&, engine::Transform*);
template MonsterEvolvePlayer* MonsterMenuController::Create<MonsterEvolvePlayer>(const std::string&,
                                                                                 engine::Transform*);
template MonsterDescriptionModelViewController*
MonsterMenuController::Create<MonsterDescriptionModelViewController>(const std::string&, engine::Transform*);

// Falls back to the menu's own transform when no far root is set, so a screen always gets a
// parent. NearRoot does the same.
engine::Transform* MonsterMenuController::FarRoot() {
    return uiRootFar ? uiRootFar.Get() : transform();
}
engine::Transform* MonsterMenuController::NearRoot() {
    return uiRootNear ? uiRootNear.Get() : transform();
}

void MonsterMenuController::RequestFullScreen(bool flag) {
    if (requestFullScreen) requestFullScreen(flag);
}

void MonsterMenuController::PushBack(ButtonClickDelegate handler) {
    BackBtnMgr::Push(std::move(handler));
}

void MonsterMenuController::Cancel() {
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

// onClosed runs on both paths: at once when no window can be made, otherwise after OK is pressed.
// A caller can therefore put its next step there and need not know whether a message was shown.
void MonsterMenuController::ShowErrorMessage(std::function<void()> onClosed) {
    UICommonMessageWindow* win =
        UIFactory::Exists() ? UIFactory::Instance()->MakeCommonMessageWindow() : nullptr;
    if (!win) {
        if (onClosed) onClosed();
        return;
    }
    if (engine::GameObject* canvas = UIController::GetUICanvas())
        win->transform()->SetParent(canvas->transform(), false);
    // The window hangs under the UI canvas when there is one, not under this menu, so this
    // reference is what the OK handler and OnDestroy use to destroy it.
    commonWindow = win;
    win->Open_OK(TextManager::GetText("CommonError_Network"), UICommonMessageWindow::Size::LINE2,
                 engine::IfAlive(this, [onClosed](MonsterMenuController& s) {
                     if (UICommonMessageWindow* w = s.commonWindow.Get()) {
                         w->Close();
                         engine::Object::Destroy(w->gameObject());
                     }
                     // Cleared before onClosed runs: if onClosed shows another error, the new
                     // window's reference is not wiped by this handler.
                     s.commonWindow = nullptr;
                     if (onClosed) onClosed();
                 }));
}

// ---- life

void MonsterMenuController::Start() {
    // Both registrations come before the machine is given MainState, because the Init of that
    // state instantiates the main menu prefab and looks up its component.
    RegisterMonsterMenuComponents();
    RegisterModelComponents();
    subStateMachine.Init(FSM::StateFunc(&FSM::State_Default));
    InitStateMachines(State<&MonsterMenuController::MainState>());
}

void MonsterMenuController::Update() {
    superStateMachine.Update();
}

// The error window is a child of the UI canvas when one exists, so it does not go away with the
// menu's own objects and has to be destroyed here.
void MonsterMenuController::OnDestroy() {
    if (UICommonMessageWindow* w = commonWindow.Get()) engine::Object::Destroy(w->gameObject());
    // The model may stand outside the menu's own objects.
    UnloadMonsterDescriptionModel();
}

// Only stores the callback and changes the state; onEnd runs later, from the Exec of CloseState. A
// second call before that replaces the first callback, which then never runs.
void MonsterMenuController::Close(std::function<void()> onEnd) {
    onCloseEffectEnd = std::move(onEnd);
    SetStateFunc(State<&MonsterMenuController::CloseState>());
}

void MonsterMenuController::CloseState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        RequestFullScreen(false);
        // Unloads whatever the retain count is, since no screen of the menu is left to use the
        // model.
        UnloadMonsterDescriptionModel();
    } else if (c == FSM::Case::Exec) {
        // Exec comes again and again while the state lasts, but the callback must run once, so it
        // is moved out first. A moved-from std::function has an unspecified value, hence the
        // explicit nullptr. That comes before done(), so a new callback set from inside done() is
        // kept.
        if (auto done = std::move(onCloseEffectEnd)) {
            onCloseEffectEnd = nullptr;
            done();
        }
    }
}

// ---- header and working copy

void MonsterMenuController::OpenMenuBG(eMonsterMenuBGIconType iconType, const std::string& title,
                                       ButtonClickDelegate back, ButtonClickDelegate sort) {
    MonsterMenuBGController* header = menuBGController.Get();
    if (!header) return;
    // Read before sort is moved into the header; after the move its value could no longer be
    // relied on.
    const bool hasSort = static_cast<bool>(sort);
    header->SetIconType(iconType);
    header->SetTitle(title);
    header->backButtonDelegate = std::move(back);
    header->sortButtonDelegate = std::move(sort);
    // A screen without sorting clears the caption the last screen left. With a sort handler the
    // caption stays as it is, and the caller sets it through SetSortButtonCaptionWithSortType, as
    // OpenSelectMonsterList does.
    if (!hasSort) header->SetSortButtonCaption("");
}

void MonsterMenuController::SetSortButtonCaptionWithSortType(eMonsterSortType sortType) {
    MonsterMenuBGController* header = menuBGController.Get();
    if (!header) return;
    // The enum value is used as an index, so the order of SortTypeTextIDList must match
    // eMonsterSortType. A value past the end, or a negative one that turns huge in the cast, gives
    // an empty second text instead of a read out of bounds.
    const size_t i = static_cast<size_t>(sortType);
    const auto& ids = MonsterListMenuController::SortTypeTextIDList;
    header->SetSortButtonCaption(TextManager::GetText(AllText::HomeMonsterListSortButton),
                                 i < ids.size() ? TextManager::GetText(ids[i]) : std::string());
}

// Runs on each Init of MainState, so changes made only in the working copy are dropped when the
// player comes back to the main menu. The sort type comes from the saved setting. The list is not
// sorted here; OpenMonsterList does that before it shows anything.
void MonsterMenuController::InitTemporaryData() {
    tmpPlayerInfo = PlayerDataManager::Instance()->DuplicatePlayerInfo();
    if (!tmpPlayerInfo) tmpPlayerInfo = std::make_shared<PlayerInfo>();
    tmpPlayerInfo->SetMonsterSortType(PlayerDataStoreAccessor::LoadMonsterListSortType());
}

// Takes a new duplicate of the player data in the middle of a flow but carries over the sort type
// and the party-first setting of the old copy, so the list keeps its order for the player. Records
// fetched earlier stay alive through their shared_ptr but may not be the ones in the new copy;
// look them up again by ID.
void MonsterMenuController::UpdateTemporaryData() {
    const eMonsterSortType sortType =
        tmpPlayerInfo ? tmpPlayerInfo->monsterSortType() : eMonsterSortType::Level;
    const bool partyFirst = tmpPlayerInfo && tmpPlayerInfo->isPartyMemberGivenPriority();
    tmpPlayerInfo = PlayerDataManager::Instance()->DuplicatePlayerInfo();
    if (!tmpPlayerInfo) tmpPlayerInfo = std::make_shared<PlayerInfo>();
    tmpPlayerInfo->SetMonsterSortType(sortType);
    tmpPlayerInfo->SetIsPartyMemberGivenPriority(partyFirst);
    // Sorted last, after both settings are in place, as in OpenMonsterList.
    tmpPlayerInfo->SortMonsterInfoList();
}

// Gives one entry for each slot and keeps the positions: IDs {12, 0, 7, 0, 0} give {monster 12,
// null, monster 7, null, null}. ID 0 means an empty slot, so callers must test each entry for
// null. The call also has a side effect: it replaces feedMonsterCompositonPlayerInfoList with the
// same result.
std::vector<std::shared_ptr<PlayerMonsterInfo>> MonsterMenuController::GetTargetPlayerMonsterInfoList() {
    std::vector<std::shared_ptr<PlayerMonsterInfo>> list;
    for (int id : targetPlayerMonsterIDList)
        list.push_back(tmpPlayerInfo && id != 0 ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(id)
                                                : nullptr);
    feedMonsterCompositonPlayerInfoList = list;
    return list;
}

bool MonsterMenuController::IsMonsterJoinAnyParty(int playerMonsterID) const {
    if (!tmpPlayerInfo) return false;
    // The support monster is held apart from partyList, so it needs its own test to count as a
    // member.
    if (playerMonsterID == tmpPlayerInfo->supportPlayerMonsterID) return true;
    for (const auto& party : tmpPlayerInfo->partyList) {
        if (!party) continue;
        const auto& ids = party->playerMonsterIDList;
        if (std::find(ids.begin(), ids.end(), playerMonsterID) != ids.end()) return true;
    }
    return false;
}

// ---- monster list

void MonsterMenuController::OpenMonsterList(std::function<void(int)> onMonsterSelect,
                                            bool isPartyMemberGivenPriority, bool isDispAreaNarrow,
                                            int type) {
    // The null long-press handler does not clear one set earlier; see the other overload.
    OpenMonsterList(std::move(onMonsterSelect), nullptr, isPartyMemberGivenPriority, isDispAreaNarrow, type);
}

void MonsterMenuController::OpenMonsterList(std::function<void(int)> onMonsterSelect,
                                            std::function<void(int)> onMonsterLongSelect,
                                            bool isPartyMemberGivenPriority, bool isDispAreaNarrow,
                                            int type) {
    if (!tmpPlayerInfo) return;
    tmpPlayerInfo->SetIsPartyMemberGivenPriority(isPartyMemberGivenPriority);
    // The order is fixed before Open, which is handed this same PlayerInfo.
    tmpPlayerInfo->SortMonsterInfoList();
    // A list that still exists is reused with a new select handler; only a missing one is created.
    if (!listMenuController)
        listMenuController = Create<MonsterListMenuController>(monsterListPrefab, FarRoot());
    MonsterListMenuController* list = listMenuController.Get();
    if (!list) return;
    list->selectDelegate = std::move(onMonsterSelect);
    // Set only when given, so a reused list keeps its earlier long-press handler if the new caller
    // passes none.
    if (onMonsterLongSelect) list->longPressDelegate = std::move(onMonsterLongSelect);
    list->Open(tmpPlayerInfo, isDispAreaNarrow, type);
}

void MonsterMenuController::OpenSelectMonsterList(eMonsterMenuBGIconType iconType, const std::string& title,
                                                  ButtonClickDelegate back, bool* backFlag,
                                                  std::function<void(int)> onSelect,
                                                  bool isPartyMemberGivenPriority, bool isDispAreaNarrow) {
    RequestFullScreen(false);
    // back is copied here because the same handler may be moved into PushBack below.
    OpenMenuBG(iconType, title, back,
               engine::IfAlive(this, &MonsterMenuController::OnMonsterListSortTypeChangeRequest));
    if (tmpPlayerInfo) SetSortButtonCaptionWithSortType(tmpPlayerInfo->monsterSortType());
    // The flag belongs to the caller and says that its back handler is already pushed. The first
    // open finds false, pushes and sets true; opening the list again with the flag still true
    // pushes nothing, so one handler doesn't pile up. With a null backFlag each call pushes.
    // Resetting the flag is up to the caller.
    if (!backFlag || !*backFlag) {
        PushBack(std::move(back));
        if (backFlag) *backFlag = true;
    }
    OpenMonsterList(std::move(onSelect), isPartyMemberGivenPriority, isDispAreaNarrow, -1);
}

void MonsterMenuController::CloseMonsterList() {
    MonsterListMenuController* list = listMenuController.Get();
    if (!list) return;
    engine::Ref<MonsterMenuController> self(this);
    // Closing takes time, so the list reference is cleared in the callback of Close, and this task
    // reports true once that has happened. It holds a Ref instead of a bare this, and a menu that
    // is gone counts as finished, so the task can't wait forever on it.
    changeStateTask.push_back([self] { return !self || !self->listMenuController; });
    // The list destroys its own object.
    list->Close(engine::IfAlive(this, [](MonsterMenuController& s) { s.listMenuController = nullptr; }));
}

// Stays false while the list is still closing; it turns true when the callback in CloseMonsterList
// has cleared the reference.
bool MonsterMenuController::IsCloseMonsterList() const {
    return !listMenuController;
}

void MonsterMenuController::OnMonsterListSortTypeChangeRequest() {
    if (!tmpPlayerInfo) return;
    // Each press moves one step through the sort types. The data is sorted before the panels are
    // updated, and the choice is saved at the end, so the next InitTemporaryData loads it.
    const eMonsterSortType next = PlayerInfo::CalcNextMosnterSortType(tmpPlayerInfo->monsterSortType());
    tmpPlayerInfo->SetMonsterSortType(next);
    tmpPlayerInfo->SortMonsterInfoList();
    if (MonsterListMenuController* list = listMenuController.Get()) list->UpdateMonsterPanelScrollView();
    SetSortButtonCaptionWithSortType(next);
    PlayerDataStoreAccessor::SaveMonsterListSortType(next);
}

void MonsterMenuController::SetMonsterListPanelMemberIndex(int playerMonsterID, bool visible, int index) {
    MonsterListMenuController* list = listMenuController.Get();
    MonsterThumbnailController* panel = list ? list->GetPanel(playerMonsterID) : nullptr;
    if (!panel) return;
    panel->SetNumberVisible(visible);
    // Indexes count from 0 but the player sees numbers from 1: index 0 shows 1. The number is set
    // even when it is hidden.
    panel->SetNumber(index + 1);
}

// Lock marks and the party guide of the sale and information lists; the sale also disables what
// cannot be sold.
void MonsterMenuController::MarkListPanels(bool forSale) {
    MonsterListMenuController* list = listMenuController.Get();
    if (!list || !tmpPlayerInfo) return;
    const std::string partyGuide = TextManager::GetText(AllText::HomeMonsterListPanelGuideQuestParty);
    for (const auto& monster : tmpPlayerInfo->monsterList) {
        if (!monster) continue;
        MonsterThumbnailController* panel = list->GetPanel(monster->playerMonsterID);
        // A monster may have no panel in the list; it is skipped, and the others are still marked.
        if (!panel) continue;
        panel->SetIsLock(monster->isFavorite);
        const bool inParty = IsMonsterJoinAnyParty(monster->playerMonsterID);
        // In the sale a locked monster shows no party guide even if it is in a party. An unlocked
        // party member keeps the guide, and both end up disabled below. The guide text is written
        // in either branch, so an old one never stays on a panel.
        if (forSale && monster->isFavorite) {
            panel->SetGuideText("");
            panel->SetGuideTextColor(CostOverGuideTextColor);
        } else {
            panel->SetGuideText(inParty ? partyGuide : std::string());
            panel->SetGuideTextColor(DefaultGuideTextColor);
        }
        if (forSale) {
            // Being locked or being in a party, support included, is each enough to block the
            // sale. The information list leaves the select button and the disable image alone.
            const bool blocked = monster->isFavorite || inParty;
            panel->SetDisableImageVisible(blocked);
            panel->SetSelectButtonEnabled(!blocked);
        }
    }
}

// ---- main menu

void MonsterMenuController::MainState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // The working copy is made before the menu opens, so each flow started from its buttons
        // finds tmpPlayerInfo set.
        InitTemporaryData();
        OpenMainMenu();
    } else if (c == FSM::Case::Exit) {
        CloseMainMenu();
    }
}

void MonsterMenuController::OpenMainMenu() {
    RequestFullScreen(false);
    OpenMenuBG(eMonsterMenuBGIconType::Party, TextManager::GetText(AllText::HomeMonsterMainMenuTitle),
               engine::IfAlive(this, &MonsterMenuController::OnMainMenuBackRequest), nullptr);
    MonsterMainMenuController* menu = Create<MonsterMainMenuController>(mainMenuPrefab, FarRoot());
    mainMenuController = menu;
    // The header already has its back handler at this point, so without a main menu the player can
    // still leave.
    if (!menu) return;
    menu->partyMenuButtonDelegate = engine::IfAlive(this, &MonsterMenuController::OnPartyMenuOpenRequest);
    menu->compositionMenuButtonDelegate =
        engine::IfAlive(this, &MonsterMenuController::OnCompositionMenuOpenRequest);
    menu->evolutionMenuButtonDelegate =
        engine::IfAlive(this, &MonsterMenuController::OnEvolutionMenuOpenRequest);
    menu->leaveMenuButtonDelegate = engine::IfAlive(this, &MonsterMenuController::OnLeaveMenuOpenRequest);
    menu->infoMenuButtonDelegate = engine::IfAlive(this, &MonsterMenuController::OnInfoMenuOpenRequest);
    menu->Open(nullptr);
}

void MonsterMenuController::CloseMainMenu() {
    MonsterMainMenuController* menu = mainMenuController.Get();
    if (!menu) return;
    engine::Ref<MonsterMenuController> self(this);
    // Waits in the same way as CloseMonsterList: the task is done when the callback of Close has
    // cleared mainMenuController.
    changeStateTask.push_back([self] { return !self || !self->mainMenuController; });
    menu->Close(engine::IfAlive(this, [](MonsterMenuController& s) { s.mainMenuController = nullptr; }));
}

void MonsterMenuController::OnPartyMenuOpenRequest() {
    // A press that arrives when another state is already current is dropped. The other main menu
    // handlers have the same guard, so a late tap on a closing menu doesn't start a second flow.
    if (!IsState<&MonsterMenuController::MainState>()) return;
    SetStateFunc(State<&MonsterMenuPartyFlow::PartyState>());
}

void MonsterMenuController::OnCompositionMenuOpenRequest() {
    if (!IsState<&MonsterMenuController::MainState>()) return;
    // The selection fields are reset before the state changes, so nothing is left from an earlier
    // visit. No target is -1, while an empty feed slot is 0, the value
    // GetTargetPlayerMonsterInfoList turns into null; the five zeros are the five feed slots.
    targetMemberIndex = -1;
    targetPlayerMonsterID = -1;
    targetPlayerMonsterIDList.assign(5, 0);
    SetStateFunc(State<&MonsterMenuCompositionFlow::CompositionBaseMonsterSelectState>());
}

void MonsterMenuController::OnLeaveMenuOpenRequest() {
    if (!IsState<&MonsterMenuController::MainState>()) return;
    SetStateFunc(State<&MonsterMenuLeaveFlow::MonsterLeaveState>());
}

void MonsterMenuController::OnInfoMenuOpenRequest() {
    if (!IsState<&MonsterMenuController::MainState>()) return;
    SetStateFunc(State<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
}

void MonsterMenuController::OnMainMenuBackRequest() {
    // Only tells the outside through onClose; the state stays MainState until Close is called.
    if (IsState<&MonsterMenuController::MainState>() && onClose) onClose();
}

// ---- description helpers

void MonsterMenuController::OpenDescription(const PlayerMonsterInfo& monsterInfo, ButtonClickDelegate feed,
                                            ButtonClickDelegate lock, ButtonClickDelegate prev,
                                            ButtonClickDelegate next, ButtonClickDelegate skillRearrange) {
    if (!descriptionController) {
        engine::GameObject* go = engine::Template::Instantiate(monsterDescriptionPrefab, FarRoot());
        descriptionController = go ? go->GetComponent<MonsterDescriptionController>() : nullptr;
    }
    MonsterDescriptionController* d = descriptionController.Get();
    if (!d) return;
    // A button is enabled exactly when its handler is given. These tests must stay above the moves
    // below, which leave the handlers unspecified. All five are written on each call, so a reused
    // screen keeps no handler from the monster shown before.
    d->SetFeedButtonEnabled(static_cast<bool>(feed));
    d->SetLockButtonEnabled(static_cast<bool>(lock));
    d->SetPrevMonsterButtonEnabled(static_cast<bool>(prev));
    d->SetNextMonsterButtonEnabled(static_cast<bool>(next));
    d->SetSkillRearrangeButtonEnabled(static_cast<bool>(skillRearrange));
    d->feedButtonDelegate = std::move(feed);
    d->lockButtonDelegate = std::move(lock);
    d->prevMonsterButtonDelegate = std::move(prev);
    d->nextMonsterButtonDelegate = std::move(next);
    d->skillRearrangeButtonDelegate = std::move(skillRearrange);
    d->Open(monsterInfo, nullptr);
}

void MonsterMenuController::CloseDescription() {
    CloseAndWait(&MonsterMenuController::descriptionController);
}

void MonsterMenuController::UpdateMonsterLockButtonCaption(const PlayerMonsterInfo& monsterInfo) {
    if (MonsterDescriptionController* d = descriptionController.Get())
        d->SetLockButtonCaption(monsterInfo.isFavorite ? T(AllText::HomeMonsterDescriptionUnlockButton)
                                                       : T(AllText::HomeMonsterDescriptionLockButton));
}

// ---- the description model

void MonsterMenuController::LoadMonsterDescriptionModel(const MonsterModelIDMasterInfo& modelIDMast,
                                                        MasterRef<MonsterDescriptionViewMasterInfo> viewMast,
                                                        eHomeMapModelType mapModelType,
                                                        std::function<void()> onModelLoad) {
    // One view serves all the models: while it exists, a further load reuses it with new model
    // info. monsterEffectRoot points into the view, so the two are set together here and cleared
    // together in UnloadMonsterDescriptionModel.
    if (!descriptionModelController) {
        descriptionModelController =
            Create<MonsterDescriptionModelViewController>(descriptionModelPrefab, modelRoot.Get());
        if (MonsterDescriptionModelViewController* view = descriptionModelController.Get())
            monsterEffectRoot = view->EffectRoot;
    }
    MonsterDescriptionModelViewController* view = descriptionModelController.Get();
    if (!view) {
        // Nothing to wait for: the screens open without a model.
        if (onModelLoad) onModelLoad();
        return;
    }
    view->SetModelInfo(modelIDMast, std::move(viewMast), mapModelType, std::move(onModelLoad));
    view->LoadModel();
    // Each load adds one to the count, even on a reused view, and so needs its own release. Two
    // loads give 2; after one release the count is 1 and the model stays, after the second it is 0
    // and OnStateMachineUpdated unloads it.
    RetainMonsterDescriptionModel();
}

void MonsterMenuController::RetainMonsterDescriptionModel() {
    if (descriptionModelController) ++monsterDescriptionModelRetainCount;
}

// Counts only while there is a view. Unloading sets the count to 0, so a release that comes after
// it changes nothing and can't push the count below zero for the next load.
void MonsterMenuController::ReleaseMonsterDescriptionModel() {
    if (descriptionModelController) --monsterDescriptionModelRetainCount;
}

bool MonsterMenuController::IsMonsterDescriptionModelExist() const {
    const MonsterDescriptionModelViewController* view = descriptionModelController.Get();
    // A view whose count has dropped to 0 is counted as gone, even though it stands until
    // OnStateMachineUpdated removes it.
    return view && view->IsModelExist() && monsterDescriptionModelRetainCount > 0;
}

void MonsterMenuController::UnloadMonsterDescriptionModel() {
    if (MonsterDescriptionModelViewController* view = descriptionModelController.Get())
        engine::Object::Destroy(view->gameObject());
    descriptionModelController = nullptr;
    monsterEffectRoot = nullptr;
    monsterDescriptionModelRetainCount = 0;
}

// The unload waits for this check instead of happening in the release itself. If one screen
// releases the model (1 to 0) and the next loads its own (0 to 1) before the check, the view is
// kept and reused, not destroyed and built again.
void MonsterMenuController::OnStateMachineUpdated() {
    if (monsterDescriptionModelRetainCount < 1 && descriptionModelController) UnloadMonsterDescriptionModel();
}

bool MonsterMenuController::LoadMonsterModelOf(const PlayerMonsterInfo& monster,
                                               MasterRef<MonsterDescriptionViewMasterInfo> viewMast,
                                               eHomeMapModelType mapModelType,
                                               std::function<void()> onModelLoad) {
    const auto master = monster.monsterMaster();
    // On false, onModelLoad has not run and never will, so the caller has to go on by itself. On
    // true the callback was handed on, or has already run because no view could be made.
    if (!master) return false;
    LoadMonsterDescriptionModel(BattleTestParamLoader::DecodeModelName(master->modelName),
                                std::move(viewMast), mapModelType, std::move(onModelLoad));
    return true;
}

namespace {
// The view settings are found by the category and generation decoded from the model name. Null for
// a monster without master data does no harm, since LoadMonsterModelOf stops on the same condition
// before using it.
MasterRef<MonsterDescriptionViewMasterInfo> DescriptionViewOf(const PlayerMonsterInfo& monster) {
    const auto master = monster.monsterMaster();
    if (!master) return nullptr;
    const MonsterModelIDMasterInfo id = BattleTestParamLoader::DecodeModelName(master->modelName);
    return MonsterDataManager::Instance()->GetMonsterDescriptionViewMasterInfo(id.monsterModelCategory,
                                                                               id.generation);
}
}  // namespace

// Returns false only when the monster is not in the working copy, and then nothing opens. A
// missing model is no failure: the screen opens without it.
bool MonsterMenuController::LoadModelAndOpenDescription(int playerMonsterID, const std::string& title,
                                                        ButtonClickDelegate back) {
    auto monster = tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(playerMonsterID) : nullptr;
    if (!monster) return false;
    // Captures the record by shared_ptr, so it outlives a change of tmpPlayerInfo while the model
    // loads. The controller comes in as a parameter, so the same lambda serves the late callback
    // and the direct call below.
    auto open = [monster, title, back](MonsterMenuController& s) {
        s.RequestFullScreen(true);
        s.OpenMenuBG(eMonsterMenuBGIconType::Party, title, back, nullptr);
        s.PushBack(back);
        // No handlers at all: the screen is for reading only, with its five buttons disabled.
        s.OpenDescription(*monster, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    // Only the state that asked opens the screen, however late the model comes.
    const FSM::StateFunc state = stateMachine.Curr();
    auto onLoad = engine::IfAlive(this, [open, state](MonsterMenuController& s) {
        if (s.IsState(state)) open(s);
    });
    // False means that onLoad was never taken up, so the screen opens right here. When no view can
    // be made the result is true and onLoad has already run inside the call, so the screen doesn't
    // open twice.
    if (!LoadDescriptionModelOf(*monster, onLoad)) open(*this);
    return true;
}

bool MonsterMenuController::LoadDescriptionModelOf(const PlayerMonsterInfo& monster,
                                                   std::function<void()> onModelLoad) {
    return LoadMonsterModelOf(monster, DescriptionViewOf(monster), eHomeMapModelType::MonsterDescription,
                              std::move(onModelLoad));
}
