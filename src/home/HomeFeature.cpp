// Where the hub's entry points meet the feature menus: each feature has its menu state.
#include "home/HomeFeature.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "farm/FarmHomeMain.h"
#include "farm/FarmSelectController.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "home/HomeBottomController.h"
#include "home/HomeMainController.h"
#include "home/HomeMenuBGController.h"
#include "monster/MonsterMenuBGController.h"
#include "monster/MonsterMenuComponents.h"
#include "monster/MonsterMenuController.h"
#include "quest/select/WorldMapController.h"
#include "summon/SummonDataManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

bool HomeFeatureNewWorldOpen() {
    return WorldMapController::IsNewWorldOpen();
}

FSM::StateFunc HomeMainController::FeatureState(eHomeFeature feature) {
    switch (feature) {
        case eHomeFeature::None:
            return State<&HomeMainController::DefaultState>();
        case eHomeFeature::HomeMenu:
            return State<&HomeMainController::HomeMenuState>();
        case eHomeFeature::MenuItem:
            return State<&HomeMainController::MenuItemState>();
        case eHomeFeature::Monster:
            return State<&HomeMainController::MonsterMenuState>();
        case eHomeFeature::AccountMenu:
            return State<&HomeMainController::AccountMenuState>();
        case eHomeFeature::Quest:
            return State<&HomeMainController::QuestMenuState>();
        case eHomeFeature::WorldMap:
            return State<&HomeMainController::WorldMapState>();
        case eHomeFeature::Shop:
            return State<&HomeMainController::ShopMenuState>();
        case eHomeFeature::Purchase:
            return State<&HomeMainController::PurchaseShopState>();
        case eHomeFeature::Summon:
            return State<&HomeMainController::SummonMenuState>();
        case eHomeFeature::Farm:
            return State<&HomeMainController::FarmMenuState>();
        case eHomeFeature::Arena:
            return State<&HomeMainController::ArenaMenuState>();
        case eHomeFeature::RaidBoss:
            return State<&HomeMainController::RaidBossMenuState>();
    }
    return State<&HomeMainController::DefaultState>();
}

// ---- entry handlers of the bars and the banners

void HomeMainController::OnTopMenuButtonClick() {
    if (IsIdle()) SetStateFunc(FeatureState(eHomeFeature::HomeMenu));
}
void HomeMainController::OnTopItemButtonClick() {
    if (IsIdle()) SetStateFunc(FeatureState(eHomeFeature::MenuItem));
}
void HomeMainController::OnTopPurchaseButtonClick() {
    if (IsIdle()) SetStateFunc(FeatureState(eHomeFeature::Purchase));
}
void HomeMainController::OnTopWorldButtonClick() {
    if (IsIdle()) SetStateFunc(FeatureState(eHomeFeature::WorldMap));
}
void HomeMainController::OnTopRaidBossButtonClick() {
    if (IsIdle()) SetStateFunc(FeatureState(eHomeFeature::RaidBoss));
}
void HomeMainController::OnTopArenaButtonClick() {
    if (IsArenaMenuOpen()) SetStateFunc(State<&HomeMainController::DefaultState>());
    if (IsIdle()) SetStateFunc(FeatureState(eHomeFeature::Arena));
}
void HomeMainController::OnBottomQuestButtonClick() {
    if (!IsIdle()) {
        SetStateFunc(State<&HomeMainController::DefaultState>());
        return;
    }
    SetStateFunc(FeatureState(eHomeFeature::Quest));
}
void HomeMainController::OnBottomMonsterButtonClick() {
    if (IsMonsterMenuOpen()) {
        SetStateFunc(State<&HomeMainController::DefaultState>());
        return;
    }
    if (!IsChanging()) SetStateFunc(FeatureState(eHomeFeature::Monster));
}
void HomeMainController::OnBottomFarmButtonClick() {
    if (!IsChanging()) SetStateFunc(FeatureState(eHomeFeature::Farm));
}
void HomeMainController::OnBottomShopButtonClick() {
    if (!IsChanging()) SetStateFunc(FeatureState(eHomeFeature::Shop));
}
void HomeMainController::OnBottomSummonButtonClick() {
    if (IsChanging()) return;
    summonDirectJump = -1;
    SetStateFunc(FeatureState(eHomeFeature::Summon));
}

// The banner hands a summon id: the unlock test takes the shop of that summon, and the summon
// state looks the id up as a summon (a summon the masters lack is answered there as ended).
void HomeMainController::SummonShopDirectJump(int summonID) {
    if (!IsIdle()) return;
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    if (!player || !PlayerLogic::IsPlayerUnlockFunction(*player, eFunction::Summon)) return;
    if (auto summon = SummonDataManager::Instance()->GetSummonMasterInfo(summonID))
        if (!PlayerLogic::IsPlayerUnlockSummonShop(*player, summon->summonShopID)) return;
    summonDirectJump = summonID;
    SetStateFunc(FeatureState(eHomeFeature::Summon));
}

// ---- the monster menu

MonsterMenuController* HomeMainController::GetMonsterMenu() const {
    return monsterMenuController.Get();
}
bool HomeMainController::IsMonsterMenuOpen() const {
    return static_cast<bool>(monsterMenuController);
}

void HomeMainController::MonsterMenuState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenMonsterMenu();
    } else if (c == FSM::Case::Exit) {
        CloseMonsterMenu();
        CloseMenuHeader();
    }
}

// The idle hub has no header; a menu's leaves with it.
void HomeMainController::CloseMenuHeader() {
    if (MonsterMenuBGController* header = menuBGController.Get()) {
        engine::Ref<engine::GameObject> obj(header->gameObject());
        menuBGController = nullptr;
        header->Close([obj] {
            if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
        });
        AddCloseTask(obj.Get());
    }
}

void HomeMainController::OpenMenuHeader() {
    if (menuBGController) return;
    engine::Transform* headerParent = menuHeaderRoot ? menuHeaderRoot->transform() : transform();
    if (engine::GameObject* go = engine::Template::Instantiate("Templates/UI/MonsterMenuBG", headerParent)) {
        menuBGController = go->GetComponent<MonsterMenuBGController>();
        if (MonsterMenuBGController* header = menuBGController.Get()) header->Open(nullptr);
    }
}

// ---- the menu background

HomeMenuBGController* HomeMainController::GetMenuBG() const {
    return homeMenuBGController.Get();
}

void HomeMainController::OpenMenuBG() {
    if (homeMenuBGController) return;
    engine::Transform* parent = menuBGRoot ? menuBGRoot->transform() : transform();
    engine::GameObject* go = engine::Template::Instantiate("Templates/Home/HomeMenuBG", parent);
    homeMenuBGController = go ? go->GetComponent<HomeMenuBGController>() : nullptr;
    if (HomeMenuBGController* bg = homeMenuBGController.Get()) bg->Open(nullptr);
}

void HomeMainController::CloseMenuBG() {
    HomeMenuBGController* bg = homeMenuBGController.Get();
    if (!bg) return;
    engine::Ref<engine::GameObject> obj(bg->gameObject());
    homeMenuBGController = nullptr;
    bg->Close([obj] {
        if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
    });
    AddCloseTask(obj.Get());
}

void HomeMainController::SetMenuBGVisible(bool visible) {
    if (HomeMenuBGController* bg = homeMenuBGController.Get()) bg->SetVisible(visible);
}

void HomeMainController::OpenMonsterMenu() {
    RegisterMonsterMenuComponents();
    OpenMenuHeader();
    OpenMenuBG();
    if (monsterMenuController) return;
    engine::Transform* parent = uiRootFar ? uiRootFar->transform() : transform();
    engine::GameObject* go = engine::Template::Instantiate("Templates/Monster/MonsterMenu", parent);
    MonsterMenuController* menu = go ? go->GetComponent<MonsterMenuController>() : nullptr;
    if (!menu) return;
    monsterMenuController = menu;
    menu->menuBGController = menuBGController;
    menu->uiRootFar = menu->transform();
    menu->uiRootNear = uiRootNear ? uiRootNear->transform() : menu->transform();
    // The model stands aside, where the home's own objects are out of its camera's sight.
    if (!monsterModelRoot) {
        monsterModelRoot = engine::GameObject::Create("MonsterModelRoot", transform());
        monsterModelRoot->transform()->SetPosition(engine::Vector3(-1000.0f, 0.0f, 0.0f));
    }
    menu->modelRoot = monsterModelRoot->transform();
    menu->requestFullScreen = engine::IfAlive(this, [](HomeMainController& s, bool full) {
        s.SetTopMenuVisible(true);
        s.SetBottomMenuVisible(!full);
        s.SetMenuBGVisible(!full);
        s.SetMapViewVisible(!full);
    });
    menu->requestAllScreen = engine::IfAlive(this, [](HomeMainController& s, bool all) {
        s.SetTopMenuVisible(!all);
        s.SetBottomMenuVisible(!all);
        s.SetMenuBGVisible(!all);
        s.SetMapViewVisible(!all);
        s.SetMenuHeaderVisible(!all);
    });
    menu->requestMissionUpdate = engine::IfAlive(this, &HomeMainController::UpdateHomeMissionData);
    menu->onClose = engine::IfAlive(this, [](HomeMainController& s) {
        if (!s.IsState<&HomeMainController::MonsterMenuState>()) return;
        s.SetStateFunc(s.State<&HomeMainController::DefaultState>());
        SEManager::Play("COMMON_CANCEL", false);
    });
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMainController::BackCloseMonsterMenu));
}

void HomeMainController::BackCloseMonsterMenu() {
    MonsterMenuController* menu = monsterMenuController.Get();
    if (!menu || !IsState<&HomeMainController::MonsterMenuState>()) return;
    SEManager::Play("COMMON_CANCEL", false);
    menu->Close(engine::IfAlive(this, [](HomeMainController& s) {
        BackBtnMgr::Pop();
        s.SetStateFunc(s.State<&HomeMainController::DefaultState>());
    }));
}

void HomeMainController::CloseMonsterMenu() {
    MonsterMenuController* menu = monsterMenuController.Get();
    if (!menu) return;
    engine::Ref<engine::GameObject> obj(menu->gameObject());
    monsterMenuController = nullptr;
    menu->Close([obj] {
        if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
    });
    AddCloseTask(obj.Get());
}

// ---- the farm selection

void HomeMainController::OnFarmSelectButtonClick(int farmID) {
    if (!IsState<&HomeMainController::FarmMenuState>()) return;
    if (auto player = PlayerDataManager::Instance()->GetPlayerInfo()) player->farmID = farmID;
    ChangeScene(GlobalMgr::eSceneID::Farm);
}

FarmSelectController* HomeMainController::GetFarmSelect() const {
    return farmSelect.Get();
}

void HomeMainController::FarmMenuState(FSM::Case c) {
    if (c == FSM::Case::Exec) {
        // Back from the farm the entry fade still runs here, as in the other menus.
        if (UpdateFade())
            if (HomeBottomController* bottom = bottomController.Get())
                if (!bottom->ButtonEnabled()) bottom->AllButtonEnabled(true);
        return;
    }
    if (c == FSM::Case::Exit) {
        if (FarmSelectController* select = farmSelect.Get()) {
            engine::Ref<engine::GameObject> obj(select->gameObject());
            select->Close([obj] {
                if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
            });
            AddCloseTask(obj.Get());
        }
        farmSelect = nullptr;
        CloseMenuHeader();
        BackBtnMgr::SetKeyEnable(true);
        return;
    }
    if (c != FSM::Case::Init) return;
    CloseMenuBG();
    engine::Transform* parent = uiRootNear ? uiRootNear->transform() : transform();
    engine::GameObject* go = engine::Template::Instantiate("Templates/Farm/FarmSelect", parent);
    if (!go) {
        SetStateFunc(State<&HomeMainController::DefaultState>());
        return;
    }
    FarmSelectController* select = go->GetComponent<FarmSelectController>();
    if (!select) {
        engine::Object::Destroy(go);
        SetStateFunc(State<&HomeMainController::DefaultState>());
        return;
    }
    if (!farmHome) farmHome = gameObject()->AddComponent<FarmHomeMain>();
    farmSelect = select;
    select->farmHome = farmHome;
    OpenMenuHeader();
    select->menuBGController = menuBGController;
    if (auto player = PlayerDataManager::Instance()->GetPlayerInfo()) {
        if (FarmHomeMain* home = farmHome.Get()) home->Recount(*player);
        select->UpdatePlayerFarmInfoList(player->farmList);
    }
    select->farmSelectDelegate = engine::IfAlive(this, &HomeMainController::OnFarmSelectButtonClick);
    select->requestClose = engine::IfAlive(this, [](HomeMainController& s) {
        if (!s.IsState<&HomeMainController::FarmMenuState>()) return;
        BackBtnMgr::Pop();
        SEManager::Play("COMMON_CANCEL", false);
        s.SetStateFunc(s.State<&HomeMainController::DefaultState>());
    });
    select->Open(nullptr);
    BackBtnMgr::Push(engine::IfAlive(this, [](HomeMainController& s) {
        if (!s.IsState<&HomeMainController::FarmMenuState>()) return;
        BackBtnMgr::Pop();
        SEManager::Play("COMMON_CANCEL", false);
        s.SetStateFunc(s.State<&HomeMainController::DefaultState>());
    }));
}
