// The frame of the monster menu: the machines, the main menu, the close of the whole menu, the
// working copy and the list helpers. The flows live in MonsterMenuParty.cpp, MonsterMenuLeave.cpp,
// MonsterMenuInfo.cpp, MonsterMenuComposition.cpp and MonsterMenuEvolution.cpp.
#include "monster/MonsterMenuController.h"

#include <algorithm>

#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterCompositionController.h"
#include "monster/MonsterCompositionPlayerController.h"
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

using Self = MonsterMenuController;

template <class T>
T* Self::Create(const std::string& prefab, engine::Transform* parent) {
    engine::GameObject* go = engine::Template::Instantiate(prefab, parent);
    if (!go) return nullptr;
    if (T* c = go->GetComponent<T>()) return c;
    engine::Object::Destroy(go);
    return nullptr;
}
template MonsterListMenuController* Self::Create<MonsterListMenuController>(const std::string&,
                                                                            engine::Transform*);
template MonsterCompositionController* Self::Create<MonsterCompositionController>(const std::string&,
                                                                                  engine::Transform*);
template MonsterCompositionPlayerController* Self::Create<MonsterCompositionPlayerController>(
    const std::string&, engine::Transform*);
template MonsterMessageDialogGController* Self::Create<MonsterMessageDialogGController>(const std::string&,
                                                                                        engine::Transform*);
template MonsterEvolutionMonsterSelectController* Self::Create<MonsterEvolutionMonsterSelectController>(
    const std::string&, engine::Transform*);
template MonsterEvolutionInfoController* Self::Create<MonsterEvolutionInfoController>(const std::string&,
                                                                                      engine::Transform*);
template MonsterEvolutionConfirmController* Self::Create<MonsterEvolutionConfirmController>(
    const std::string&, engine::Transform*);
template MonsterEvolvePlayer* Self::Create<MonsterEvolvePlayer>(const std::string&, engine::Transform*);
template MonsterDescriptionModelViewController* Self::Create<MonsterDescriptionModelViewController>(
    const std::string&, engine::Transform*);

engine::Transform* Self::FarRoot() {
    return uiRootFar ? uiRootFar.Get() : transform();
}
engine::Transform* Self::NearRoot() {
    return uiRootNear ? uiRootNear.Get() : transform();
}

void Self::RequestFullScreen(bool flag) {
    if (requestFullScreen) requestFullScreen(flag);
}

void Self::PushBack(ButtonClickDelegate handler) {
    BackBtnMgr::Push(std::move(handler));
}

void Self::Cancel() {
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

void Self::ShowErrorMessage(std::function<void()> onClosed) {
    UICommonMessageWindow* win =
        UIFactory::Exists() ? UIFactory::Instance()->MakeCommonMessageWindow() : nullptr;
    if (!win) {
        if (onClosed) onClosed();
        return;
    }
    if (engine::GameObject* canvas = UIController::GetUICanvas())
        win->transform()->SetParent(canvas->transform(), false);
    commonWindow = win;
    win->Open_OK(TextManager::GetText("CommonError_Network"), UICommonMessageWindow::Size::LINE2,
                 engine::IfAlive(this, [onClosed](Self& s) {
                     if (UICommonMessageWindow* w = s.commonWindow.Get()) {
                         w->Close();
                         engine::Object::Destroy(w->gameObject());
                     }
                     s.commonWindow = nullptr;
                     if (onClosed) onClosed();
                 }));
}

// ---- life

void Self::Start() {
    RegisterMonsterMenuComponents();
    RegisterModelComponents();
    subStateMachine.Init(FSM::StateFunc(&FSM::State_Default));
    InitStateMachines(State<&Self::MainState>());
}

void Self::Update() {
    superStateMachine.Update();
}

void Self::OnDestroy() {
    if (UICommonMessageWindow* w = commonWindow.Get()) engine::Object::Destroy(w->gameObject());
    // The model may stand outside the menu's own objects.
    UnloadMonsterDescriptionModel();
}

void Self::Close(std::function<void()> onEnd) {
    onCloseEffectEnd = std::move(onEnd);
    SetStateFunc(State<&Self::CloseState>());
}

void Self::CloseState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        RequestFullScreen(false);
        UnloadMonsterDescriptionModel();
    } else if (c == FSM::Case::Exec) {
        if (auto done = std::move(onCloseEffectEnd)) {
            onCloseEffectEnd = nullptr;
            done();
        }
    }
}

// ---- header and working copy

void Self::OpenMenuBG(eMonsterMenuBGIconType iconType, const std::string& title, ButtonClickDelegate back,
                      ButtonClickDelegate sort) {
    MonsterMenuBGController* header = menuBGController.Get();
    if (!header) return;
    const bool hasSort = static_cast<bool>(sort);
    header->SetIconType(iconType);
    header->SetTitle(title);
    header->backButtonDelegate = std::move(back);
    header->sortButtonDelegate = std::move(sort);
    if (!hasSort) header->SetSortButtonCaption("");
}

void Self::SetSortButtonCaptionWithSortType(eMonsterSortType sortType) {
    MonsterMenuBGController* header = menuBGController.Get();
    if (!header) return;
    const size_t i = static_cast<size_t>(sortType);
    const auto& ids = MonsterListMenuController::SortTypeTextIDList;
    header->SetSortButtonCaption(TextManager::GetText(AllText::HomeMonsterListSortButton),
                                 i < ids.size() ? TextManager::GetText(ids[i]) : std::string());
}

void Self::InitTemporaryData() {
    tmpPlayerInfo = PlayerDataManager::Instance()->DuplicatePlayerInfo();
    if (!tmpPlayerInfo) tmpPlayerInfo = std::make_shared<PlayerInfo>();
    tmpPlayerInfo->SetMonsterSortType(PlayerDataStoreAccessor::LoadMonsterListSortType());
}

void Self::UpdateTemporaryData() {
    const eMonsterSortType sortType =
        tmpPlayerInfo ? tmpPlayerInfo->monsterSortType() : eMonsterSortType::Level;
    const bool partyFirst = tmpPlayerInfo && tmpPlayerInfo->isPartyMemberGivenPriority();
    tmpPlayerInfo = PlayerDataManager::Instance()->DuplicatePlayerInfo();
    if (!tmpPlayerInfo) tmpPlayerInfo = std::make_shared<PlayerInfo>();
    tmpPlayerInfo->SetMonsterSortType(sortType);
    tmpPlayerInfo->SetIsPartyMemberGivenPriority(partyFirst);
    tmpPlayerInfo->SortMonsterInfoList();
}

std::vector<std::shared_ptr<PlayerMonsterInfo>> Self::GetTargetPlayerMonsterInfoList() {
    std::vector<std::shared_ptr<PlayerMonsterInfo>> list;
    for (int id : targetPlayerMonsterIDList)
        list.push_back(tmpPlayerInfo && id != 0 ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(id)
                                                : nullptr);
    feedMonsterCompositonPlayerInfoList = list;
    return list;
}

bool Self::IsMonsterJoinAnyParty(int playerMonsterID) const {
    if (!tmpPlayerInfo) return false;
    if (playerMonsterID == tmpPlayerInfo->supportPlayerMonsterID) return true;
    for (const auto& party : tmpPlayerInfo->partyList) {
        if (!party) continue;
        const auto& ids = party->playerMonsterIDList;
        if (std::find(ids.begin(), ids.end(), playerMonsterID) != ids.end()) return true;
    }
    return false;
}

// ---- monster list

void Self::OpenMonsterList(std::function<void(int)> onMonsterSelect, bool isPartyMemberGivenPriority,
                           bool isDispAreaNarrow, int type) {
    OpenMonsterList(std::move(onMonsterSelect), nullptr, isPartyMemberGivenPriority, isDispAreaNarrow, type);
}

void Self::OpenMonsterList(std::function<void(int)> onMonsterSelect,
                           std::function<void(int)> onMonsterLongSelect, bool isPartyMemberGivenPriority,
                           bool isDispAreaNarrow, int type) {
    if (!tmpPlayerInfo) return;
    tmpPlayerInfo->SetIsPartyMemberGivenPriority(isPartyMemberGivenPriority);
    tmpPlayerInfo->SortMonsterInfoList();
    if (!listMenuController)
        listMenuController = Create<MonsterListMenuController>(monsterListPrefab, FarRoot());
    MonsterListMenuController* list = listMenuController.Get();
    if (!list) return;
    list->selectDelegate = std::move(onMonsterSelect);
    if (onMonsterLongSelect) list->longPressDelegate = std::move(onMonsterLongSelect);
    list->Open(tmpPlayerInfo, isDispAreaNarrow, type);
}

void Self::OpenSelectMonsterList(eMonsterMenuBGIconType iconType, const std::string& title,
                                 ButtonClickDelegate back, bool* backFlag, std::function<void(int)> onSelect,
                                 bool isPartyMemberGivenPriority, bool isDispAreaNarrow) {
    RequestFullScreen(false);
    OpenMenuBG(iconType, title, back, engine::IfAlive(this, &Self::OnMonsterListSortTypeChangeRequest));
    if (tmpPlayerInfo) SetSortButtonCaptionWithSortType(tmpPlayerInfo->monsterSortType());
    if (!backFlag || !*backFlag) {
        PushBack(std::move(back));
        if (backFlag) *backFlag = true;
    }
    OpenMonsterList(std::move(onSelect), isPartyMemberGivenPriority, isDispAreaNarrow, -1);
}

void Self::CloseMonsterList() {
    MonsterListMenuController* list = listMenuController.Get();
    if (!list) return;
    engine::Ref<Self> self(this);
    changeStateTask.push_back([self] { return !self || !self->listMenuController; });
    // The list destroys its own object.
    list->Close(engine::IfAlive(this, [](Self& s) { s.listMenuController = nullptr; }));
}

bool Self::IsCloseMonsterList() const {
    return !listMenuController;
}

void Self::OnMonsterListSortTypeChangeRequest() {
    if (!tmpPlayerInfo) return;
    const eMonsterSortType next = PlayerInfo::CalcNextMosnterSortType(tmpPlayerInfo->monsterSortType());
    tmpPlayerInfo->SetMonsterSortType(next);
    tmpPlayerInfo->SortMonsterInfoList();
    if (MonsterListMenuController* list = listMenuController.Get()) list->UpdateMonsterPanelScrollView();
    SetSortButtonCaptionWithSortType(next);
    PlayerDataStoreAccessor::SaveMonsterListSortType(next);
}

void Self::SetMonsterListPanelMemberIndex(int playerMonsterID, bool visible, int index) {
    MonsterListMenuController* list = listMenuController.Get();
    MonsterThumbnailController* panel = list ? list->GetPanel(playerMonsterID) : nullptr;
    if (!panel) return;
    panel->SetNumberVisible(visible);
    panel->SetNumber(index + 1);
}

// Lock marks and the party guide of the sale and information lists; the sale also disables what
// cannot be sold.
void Self::MarkListPanels(bool forSale) {
    MonsterListMenuController* list = listMenuController.Get();
    if (!list || !tmpPlayerInfo) return;
    const std::string partyGuide = TextManager::GetText(AllText::HomeMonsterListPanelGuideQuestParty);
    for (const auto& monster : tmpPlayerInfo->monsterList) {
        if (!monster) continue;
        MonsterThumbnailController* panel = list->GetPanel(monster->playerMonsterID);
        if (!panel) continue;
        panel->SetIsLock(monster->isFavorite);
        const bool inParty = IsMonsterJoinAnyParty(monster->playerMonsterID);
        if (forSale && monster->isFavorite) {
            panel->SetGuideText("");
            panel->SetGuideTextColor(CostOverGuideTextColor);
        } else {
            panel->SetGuideText(inParty ? partyGuide : std::string());
            panel->SetGuideTextColor(DefaultGuideTextColor);
        }
        if (forSale) {
            const bool blocked = monster->isFavorite || inParty;
            panel->SetDisableImageVisible(blocked);
            panel->SetSelectButtonEnabled(!blocked);
        }
    }
}

// ---- main menu

void Self::MainState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        InitTemporaryData();
        OpenMainMenu();
    } else if (c == FSM::Case::Exit) {
        CloseMainMenu();
    }
}

void Self::OpenMainMenu() {
    RequestFullScreen(false);
    OpenMenuBG(eMonsterMenuBGIconType::Party, TextManager::GetText(AllText::HomeMonsterMainMenuTitle),
               engine::IfAlive(this, &Self::OnMainMenuBackRequest), nullptr);
    MonsterMainMenuController* menu = Create<MonsterMainMenuController>(mainMenuPrefab, FarRoot());
    mainMenuController = menu;
    if (!menu) return;
    menu->partyMenuButtonDelegate = engine::IfAlive(this, &Self::OnPartyMenuOpenRequest);
    menu->compositionMenuButtonDelegate = engine::IfAlive(this, &Self::OnCompositionMenuOpenRequest);
    menu->evolutionMenuButtonDelegate = engine::IfAlive(this, &Self::OnEvolutionMenuOpenRequest);
    menu->leaveMenuButtonDelegate = engine::IfAlive(this, &Self::OnLeaveMenuOpenRequest);
    menu->infoMenuButtonDelegate = engine::IfAlive(this, &Self::OnInfoMenuOpenRequest);
    menu->Open(nullptr);
}

void Self::CloseMainMenu() {
    MonsterMainMenuController* menu = mainMenuController.Get();
    if (!menu) return;
    engine::Ref<Self> self(this);
    changeStateTask.push_back([self] { return !self || !self->mainMenuController; });
    menu->Close(engine::IfAlive(this, [](Self& s) { s.mainMenuController = nullptr; }));
}

void Self::OnPartyMenuOpenRequest() {
    if (!IsState<&Self::MainState>()) return;
    SetStateFunc(State<&Self::PartyState>());
}

void Self::OnCompositionMenuOpenRequest() {
    if (!IsState<&Self::MainState>()) return;
    targetMemberIndex = -1;
    targetPlayerMonsterID = -1;
    targetPlayerMonsterIDList.assign(5, 0);
    SetStateFunc(State<&Self::CompositionBaseMonsterSelectState>());
}

void Self::OnLeaveMenuOpenRequest() {
    if (!IsState<&Self::MainState>()) return;
    SetStateFunc(State<&Self::MonsterLeaveState>());
}

void Self::OnInfoMenuOpenRequest() {
    if (!IsState<&Self::MainState>()) return;
    SetStateFunc(State<&Self::DescribeMonsterSelectState>());
}

void Self::OnMainMenuBackRequest() {
    if (IsState<&Self::MainState>() && onClose) onClose();
}
