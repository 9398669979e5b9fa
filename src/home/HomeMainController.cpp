/*
 * Runs the home hub as a state machine: each frame the current state gets its turn, then the BP
 * count-down and the bars are brought up to date. Start enters TransactionWaitState, which waits
 * for the home information and applies it; EnterState then finishes the fade and hands over to the
 * notices, and DefaultState is the idle hub. The work of the menus is done by flow objects that
 * the hub owns, with forwarding members here for their states. References to bars, windows and the
 * banner can be empty, so they are checked before use.
 */
#include "home/HomeMainController.h"

#include "backup/LocalBackup.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/VCMng.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "events/RaidBossLogic.h"
#include "farm/FarmHomeMain.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "home/HomeAccountFlow.h"
#include "home/HomeArenaFlow.h"
#include "home/HomeBannerController.h"
#include "home/HomeBottomController.h"
#include "home/HomeFarmFlow.h"
#include "home/HomeItemMenuFlow.h"
#include "home/HomeMenuFlow.h"
#include "home/HomeMenuFrame.h"
#include "home/HomeMissionFlow.h"
#include "home/HomeMonsterFlow.h"
#include "home/HomeNoticeFlow.h"
#include "home/HomeQuestFlow.h"
#include "home/HomeRaidBossFlow.h"
#include "home/HomeShopFlow.h"
#include "home/HomeSummonFlow.h"
#include "home/HomeTopController.h"
#include "home/HomeTransactionManager.h"
#include "home/HomeWorldMapFlow.h"
#include "home/UpdateLocationController.h"
#include "quest/runtime/QuestFader.h"
#include "shop/RStoreMng.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"

// Each flow is handed the hub while the hub is still under construction, so a flow's constructor
// must not use members that are set up after it. Being held by unique_ptr, the flows end with the
// hub.
HomeMainController::HomeMainController()
    : m_MenuFrame(std::make_unique<HomeMenuFrame>(*this)),
      m_Notices(std::make_unique<HomeNoticeFlow>(*this)),
      m_HomeMenu(std::make_unique<HomeMenuFlow>(*this)),
      m_Missions(std::make_unique<HomeMissionFlow>(*this)),
      m_ItemMenu(std::make_unique<HomeItemMenuFlow>(*this)),
      m_Account(std::make_unique<HomeAccountFlow>(*this)),
      m_Monster(std::make_unique<HomeMonsterFlow>(*this)),
      m_Quest(std::make_unique<HomeQuestFlow>(*this)),
      m_WorldMap(std::make_unique<HomeWorldMapFlow>(*this)),
      m_Shop(std::make_unique<HomeShopFlow>(*this)),
      m_Summon(std::make_unique<HomeSummonFlow>(*this)),
      m_Farm(std::make_unique<HomeFarmFlow>(*this)),
      m_RaidBoss(std::make_unique<HomeRaidBossFlow>(*this)),
      m_Arena(std::make_unique<HomeArenaFlow>(*this)) {}

// Defaulted here, where the flow headers are included, because unique_ptr needs the complete types
// to delete them.
HomeMainController::~HomeMainController() = default;

void HomeMainController::Awake() {
    // The first hub awake stays the registered one; a second does not take its place.
    if (!s_Instance) s_Instance = this;
}

void HomeMainController::OnDestroy() {
    // Only the registered hub clears the pointer, so destroying a duplicate leaves the registered
    // one reachable.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void HomeMainController::Start() {
    SoundManager::PlayBGM("HOME01_Home", true);
    BackBtnMgr::Initialize();
    SetUpTopBar();
    SetUpBottomBar();
    InitMapViewController();
    InitStateMachines(State<&HomeMainController::TransactionWaitState>());
    subStateMachine.Init(FSM::StateFunc(&FSM::State_Default));
    VCMng::ReqStone();
    RStoreMng::GetProductIDList();
    if (uiRootNear) {
        engine::GameObject* go = engine::Template::Instantiate(updateLocationPrefab, uiRootNear->transform());
        updateLocationController = go ? go->GetComponent<UpdateLocationController>() : nullptr;
        if (UpdateLocationController* location = updateLocationController.Get()) {
            HomeTopController* top = topController.Get();
            // The GPS callbacks go to the top bar and follow its lifetime, not the hub's.
            location->Initialize(engine::IfAlive(top, &HomeTopController::SetGpsStatus_Done),
                                 engine::IfAlive(top, &HomeTopController::SetGpsStatus_Error),
                                 engine::IfAlive(top, &HomeTopController::SetGpsStatus_Disable),
                                 engine::IfAlive(top, &HomeTopController::SetGpsStatus_Waiting));
            location->UpdateStart();
        }
    }
}

void HomeMainController::Update() {
    superStateMachine.Update();
    if (auto player = PlayerDataManager::Instance()->GetPlayerInfo()) {
        // CountDownBP adds due points to the player record itself and returns the seconds left,
        // which must be kept for the next frame. Server replies overwrite playerBPRecoverySec, and
        // the count goes on from there.
        playerBPRecoverySec = CountDownBP(*player, playerBPRecoverySec, GlobalMgr::GetDeltaTime());
        if (HomeTopController* top = topController.Get())
            top->SetPlayerInfo(*player, GetMenuBadgeCount_Total(), playerBPRecoverySec);
    }
    // Made on the first frame that finds none and then reused for the number on the farm button.
    if (!farmHome) farmHome = gameObject()->AddComponent<FarmHomeMain>();
    if (HomeBottomController* bottom = bottomController.Get())
        if (FarmHomeMain* farms = farmHome.Get()) bottom->SetFarmButtonNum(farms->GetCompNum());
}

void HomeMainController::OnApplicationPause(bool pause) {
    // On return to the foreground the server's BP and seconds are asked for and replace the local
    // count.
    if (!pause) AutoRecoverPlayerBP();
}

void HomeMainController::ChangeScene(GlobalMgr::eSceneID id) {
    // Stored before the state changes, because ChangeSceneState reads it only after the fade-out.
    sceneID = id;
    SetStateFunc(State<&HomeMainController::ChangeSceneState>());
}

void HomeMainController::FadeIn() {
    if (QuestFader* f = fader.Get()) f->In(1.0f);
}

void HomeMainController::FadeOut() {
    if (QuestFader* f = fader.Get()) f->Out(1.0f);
}

bool HomeMainController::UpdateFade() {
    QuestFader* f = fader.Get();
    // Moves the fade on by one frame and tells whether it is over, so a waiting state has to call
    // it every frame. Without a fader it reports the end at once; otherwise EnterState and
    // ChangeSceneState would wait for ever.
    return !f || f->Exec(GlobalMgr::GetDeltaTime());
}

// ---- visibility

void HomeMainController::SetAllMenuVisible(bool visible) {
    // The banner is not among these; it has its own switch in SetBannerVisible.
    SetTopMenuVisible(visible);
    SetBottomMenuVisible(visible);
    m_MenuFrame->SetMenuBGVisible(visible);
    SetMapViewVisible(visible);
    SetMenuHeaderVisible(visible);
}

void HomeMainController::SetTopMenuVisible(bool visible) {
    if (HomeTopController* top = topController.Get()) top->gameObject()->SetActive(visible);
}

void HomeMainController::SetBottomMenuVisible(bool visible) {
    if (HomeBottomController* bottom = bottomController.Get()) bottom->gameObject()->SetActive(visible);
}

void HomeMainController::SetMapViewVisible(bool visible) {
    if (engine::GameObject* map = mapRoot.Get()) map->SetActive(visible);
}

void HomeMainController::SetBannerVisible(bool visible) {
    if (HomeBannerController* banner = homeBannerController.Get()) banner->gameObject()->SetActive(visible);
}

HomeBannerController* HomeMainController::GetBannerController() const {
    return homeBannerController.Get();
}

// ---- the transaction-wait state

void HomeMainController::RequestHomeMainInfo() {
    HomeTransactionManager::Instance().GetHomeMainInfo(
        engine::IfAlive(this, &HomeMainController::OnHomeMainInfo));
}

void HomeMainController::OnHomeMainInfo(const GetHomeMainInfoTransaction::Response& response) {
    // A reply that comes after the state was left is ignored, so it can neither replace
    // homeMainInfo nor open an error window over another screen.
    if (!IsState<&HomeMainController::TransactionWaitState>()) return;
    if (response.Error != eNetworkError::Success) {
        ShowHomeMainInfoError(static_cast<int>(response.Error));
        return;
    }
    // A reply without the home state (the offline answer) is taken as an empty one, so the hub
    // still opens with what the player record holds.
    homeMainInfo = response.homeMainInfo ? response.homeMainInfo : std::make_shared<HomeMainInfo>();
    // Tests the reply, not homeMainInfo, which is set by now in either case. Without home
    // information the estimate from SetUpTopBar keeps counting.
    if (response.homeMainInfo)
        playerBPRecoverySec = static_cast<float>(response.homeMainInfo->playerBPRecoverySec);
    // A review is requested only if the reply has review information, CheckReq agrees and the
    // review address is valid. All this reaches the notices flow before the next Exec calls
    // InitInformationState.
    m_Notices->SetReviewInfo(response.reviewInfo ? *response.reviewInfo : PlayerReviewInfo{});
    m_Notices->SetRequests(
        response.reviewInfo && response.reviewInfo->CheckReq() && GlobalMgr::CheckValid_ReviewUrl(),
        response.recommendsUserAccountRegistration);
}

// A refused home main information shows its code and lets the player try again or go back to
// the title, rather than waiting for a reply that will not come.
void HomeMainController::ShowHomeMainInfoError(int error) {
    UICommonMessageWindow* win = HomeFlow::PersistentMessageWindow();
    if (!win) return;
    // The window is closed even when the hub has gone meanwhile.
    auto answer = engine::IfAlive(this, [](HomeMainController& s, bool retry) {
        // TransactionWaitState is still current while the window is up, so a retry only sends the
        // request again and its reply passes the state check in OnHomeMainInfo.
        if (retry) {
            SEManager::Play("COMMON_OK", false);
            s.RequestHomeMainInfo();
        } else {
            SEManager::Play("COMMON_CANCEL", false);
            GlobalMgr::BackToTitle();
        }
    });
    engine::Ref<UICommonMessageWindow> winRef(win);
    win->Open_NoYes(
        engine::Format(TextManager::GetText(AllText::HomeMainInfoErrorFormat), error),
        UICommonMessageWindow::Size::LINE4,
        [answer, winRef](bool retry) {
            // Closing comes first: a retry may fail and open a window again, and closing after the
            // answer could shut that new one.
            if (UICommonMessageWindow* w = winRef.Get()) w->Close();
            answer(retry);
        },
        TextManager::GetText(AllText::HomeMainInfoRetry),
        TextManager::GetText(AllText::HomeMainInfoBackToTitle));
}

// Init sends the request and Exec idles until OnHomeMainInfo has filled homeMainInfo, then applies
// it and picks the next state. After an error homeMainInfo stays empty, so the hub keeps waiting
// here until a retry succeeds or the player goes back to the title.
void HomeMainController::TransactionWaitState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            FadeIn();
            // An earlier reply must be dropped, or Exec would apply it without waiting for the new
            // one.
            homeMainInfo = nullptr;
            m_InfoApplied = false;
            RequestHomeMainInfo();
            break;
        case FSM::Case::Exec: {
            // m_InfoApplied keeps a further Exec in this state from making a second banner and
            // counting the badges again.
            if (!homeMainInfo || m_InfoApplied) break;
            m_InfoApplied = true;
            UpdateMenuBadgeCount_Present();
            UpdateMenuBadgeCount_Friend();
            UpdateMenuBadgeCount_Mission();
            if (uiRootNear) {
                engine::GameObject* go =
                    engine::Template::Instantiate(homeBannerPrefab, uiRootNear->transform());
                homeBannerController = go ? go->GetComponent<HomeBannerController>() : nullptr;
                if (HomeBannerController* banner = homeBannerController.Get()) {
                    banner->Init(engine::IfAlive(this, &HomeMainController::SummonShopDirectJump));
                }
                // The banner stays hidden through the fade and the notices; DefaultState shows it.
                SetBannerVisible(false);
            }
            // Has to come before EnterState, which asks the notices flow for its next state.
            InitInformationState();
            // A scene opened for the arena or the farm goes straight to that feature and passes
            // over EnterState and the notices it leads to. Any other parameter takes the normal
            // way in.
            const int param = GlobalMgr::GetSceneParam();
            if (param == static_cast<int>(eSceneParam::ARENA))
                SetStateFunc(FeatureState(eHomeFeature::Arena));
            else if (param == static_cast<int>(eSceneParam::FARM))
                SetStateFunc(FeatureState(eHomeFeature::Farm));
            else
                SetStateFunc(State<&HomeMainController::EnterState>());
            break;
        }
        case FSM::Case::Exit:
            break;
    }
}

void HomeMainController::EnterState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // TransactionWaitState starts a fade but does not step it with UpdateFade, so the fade is
        // started here and followed to its end.
        FadeIn();
    } else if (c == FSM::Case::Exec && UpdateFade()) {
        if (HomeBottomController* bottom = bottomController.Get()) bottom->AllButtonEnabled(true);
        SetStateFunc(GetNextInformationState());
    }
}

// ---- the idle hub

void HomeMainController::DefaultState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init: {
            // Handlers left by the previous state are thrown out, so the back button reaches the
            // one pushed below.
            BackBtnMgr::Clear();
            m_MenuFrame->CloseMenuBG();
            SetMapCloudVisible(true);
            SetTopMenuButtonVisible(true);
            SetTopItemMenuButtonVisible(true);
            SetTopPurchaseMenuButtonVisible(true);
            SetTopMenuWorldButtonVisible(true);
            // The button goes by every battle the player has, the count only by ongoing ones: with
            // three battles of which one is ongoing, the button shows and the count is 1.
            SetTopMenuRaidBossButtonVisible(RaidBossLogic::GetPlayerRaidBossBattleNum() > 0);
            SetTopMenuOngoingRaidBossBattleCount(
                RaidBossLogic::GetOngoingPlayerRaidBossBattleNum(GlobalMgr::GetNow()));
            if (auto player = PlayerDataManager::Instance()->GetPlayerInfo())
                UpdateTopArenaButtonEnable(*player);
            SetBannerVisible(true);
            // A saved quest that no longer matches the quest data is dropped, with a word.
            if (!LocalBackup::QuestFile.QuestDataVerify())
                SetStateFunc(State<&HomeMainController::QuestVerifyErrorState>());
            // Paired with the Pop in Exit; while idle, the back button asks whether to close the
            // application.
            BackBtnMgr::Push(engine::IfAlive(this, &HomeMainController::OnOnApplicationCloseWinow));
            break;
        }
        case FSM::Case::Exec:
            // Tickets and arena events depend on the clock, so both are looked at again each
            // frame.
            UpdateTopMenuBonusTicketUI();
            if (auto player = PlayerDataManager::Instance()->GetPlayerInfo())
                UpdateTopArenaButtonEnable(*player);
            break;
        case FSM::Case::Exit: {
            BackBtnMgr::Pop();
            SetTopMenuWorldButtonVisible(false);
            SetTopMenuRaidBossButtonVisible(false);
            SetTopMenuArenaButtonVisible(false);
            SetTopMenuItemChangeButtonVisible(false);
            // nextState is already set when Exit runs. The home menu and the item menu keep the
            // menu, item and purchase buttons on screen; every other state hides them, and Init
            // shows them again.
            if (!(nextState == State<&HomeMainController::HomeMenuState>()) &&
                !(nextState == State<&HomeMainController::MenuItemState>())) {
                SetTopMenuButtonVisible(false);
                SetTopItemMenuButtonVisible(false);
                SetTopPurchaseMenuButtonVisible(false);
            }
            SetTopMenuBonusTicketUIVisible(false);
            SetMapCloudVisible(false);
            SetBannerVisible(false);
            break;
        }
    }
}

void HomeMainController::ChangeSceneState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        SoundManager::StopBGM(false, -1.0f);
        SEManager::Stop();
        // No bottom button may start another state during the fade-out, since that would replace
        // this one and lose the scene change.
        if (HomeBottomController* bottom = bottomController.Get()) bottom->AllButtonEnabled(false);
        FadeOut();
    } else if (c == FSM::Case::Exec && UpdateFade()) {
        GlobalMgr::ChangeScene(sceneID, false);
    }
}

void HomeMainController::OnOnApplicationCloseWinow() {
    if (IsIdle()) SetStateFunc(State<&HomeMainController::ApplicationCloseWindowState>());
}

void HomeMainController::ApplicationCloseWindowState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    // The window is made once and kept for later use; if it is gone, a new one is made and put on
    // the UI canvas.
    if (!m_MsgWindow) {
        m_MsgWindow = UIFactory::Instance()->MakeCommonMessageWindow();
        if (UICommonMessageWindow* made = m_MsgWindow.Get())
            if (engine::GameObject* canvas = UIController::GetUICanvas())
                made->transform()->SetParent(canvas->transform(), false);
    }
    UICommonMessageWindow* win = m_MsgWindow.Get();
    // Without a window no answer could ever come, so the hub goes back to idle instead of staying
    // stuck here.
    if (!win) {
        SetStateFunc(State<&HomeMainController::DefaultState>());
        return;
    }
    win->Open_NoYes(TextManager::GetText(AllText::ApplicationCloseText), UICommonMessageWindow::Size::LINE2,
                    engine::IfAlive(this,
                                    [](HomeMainController& s, bool yes) {
                                        // Both answers close the window and return to idle; yes
                                        // asks to quit first, and the hub stays in a usable state
                                        // for as long as it still runs.
                                        if (yes) GlobalMgr::QuitApplication();
                                        if (UICommonMessageWindow* w = s.m_MsgWindow.Get()) w->Close();
                                        s.SetStateFunc(s.State<&HomeMainController::DefaultState>());
                                    }),
                    TextManager::GetText(AllText::CommonYes), TextManager::GetText(AllText::CommonNo));
}

// ---- one-line forwards

void HomeMainController::SetMenuHeaderVisible(bool visible) {
    m_MenuFrame->SetMenuHeaderVisible(visible);
}
MonsterMenuBGController* HomeMainController::GetMenuHeader() const {
    return m_MenuFrame->Header();
}
HomeMenuBGController* HomeMainController::GetMenuBG() const {
    return m_MenuFrame->Background();
}

void HomeMainController::InitInformationState() {
    m_Notices->InitInformationState();
}
FSM::StateFunc HomeMainController::GetNextInformationState() {
    return m_Notices->GetNextInformationState();
}
size_t HomeMainController::InformationQueueCount() const {
    return m_Notices->InformationQueueCount();
}
void HomeMainController::SetNoticeRequestsForTesting(bool review, bool accountRegistration) {
    m_Notices->SetRequests(review, accountRegistration);
}
// The state machine is given HomeMainController members through State<>, so a state whose work
// lies in a flow still needs a member here. The flow gets the case unchanged and has to tell Init,
// Exec and Exit apart itself.
void HomeMainController::LoginBonusState(FSM::Case c) {
    m_Notices->LoginBonusState(c);
}
void HomeMainController::HomeNewsState(FSM::Case c) {
    m_Notices->HomeNewsState(c);
}
void HomeMainController::ReviewRequestState(FSM::Case c) {
    m_Notices->ReviewRequestState(c);
}
void HomeMainController::QuestVerifyErrorState(FSM::Case c) {
    m_Notices->QuestVerifyErrorState(c);
}
LoginBonusController* HomeMainController::GetLoginBonusController() const {
    return m_Notices->GetLoginBonusController();
}
WebViewController* HomeMainController::GetNewsPage() const {
    return m_Notices->GetNewsPage();
}

void HomeMainController::HomeMenuState(FSM::Case c) {
    m_HomeMenu->HomeMenuState(c);
}
void HomeMainController::HomeMenuDefaultState(FSM::Case c) {
    m_HomeMenu->HomeMenuDefaultState(c);
}
HomeMenuController* HomeMainController::GetHomeMenu() const {
    return m_HomeMenu->GetHomeMenu();
}
// Runs in the missions flow, although the other home menu states run in m_HomeMenu.
void HomeMainController::HomeMenuAchieveMissionState(FSM::Case c) {
    m_Missions->HomeMenuAchieveMissionState(c);
}
void HomeMainController::OnRequestAchieveMission(int missionID) {
    m_Missions->OnRequestAchieveMission(missionID);
}
void HomeMainController::UpdateHomeMissionData() {
    m_Missions->UpdateHomeMissionData();
}
bool HomeMainController::IsNewMissionOpen() const {
    return m_Missions->IsNewMissionOpen();
}
void HomeMainController::ShowNewMissionDialog() {
    m_Missions->ShowNewMissionDialog();
}
UICommonMessageWindow* HomeMainController::NewMissionDialog() const {
    return m_Missions->NewMissionDialog();
}
UICommonMessageWindow* HomeMainController::MissionRewardDialog() const {
    return m_Missions->MissionRewardDialog();
}

// This member is also the state's identity: DefaultState's Exit and the item flow's close handler
// compare against it, so the flow's own MenuItemState must not be given to the machine in its
// place.
void HomeMainController::MenuItemState(FSM::Case c) {
    m_ItemMenu->MenuItemState(c);
}
HomeMenuItemController* HomeMainController::GetMenuItem() const {
    return m_ItemMenu->GetMenuItem();
}
void HomeMainController::AccountMenuState(FSM::Case c) {
    m_Account->AccountMenuState(c);
}
UserAccountMenuController* HomeMainController::GetAccountMenu() const {
    return m_Account->GetAccountMenu();
}

void HomeMainController::MonsterMenuState(FSM::Case c) {
    m_Monster->MonsterMenuState(c);
}
MonsterMenuController* HomeMainController::GetMonsterMenu() const {
    return m_Monster->GetMonsterMenu();
}
bool HomeMainController::IsMonsterMenuOpen() const {
    return m_Monster->IsMonsterMenuOpen();
}

void HomeMainController::QuestMenuState(FSM::Case c) {
    m_Quest->QuestMenuState(c);
}
void HomeMainController::QuestMenuQuestStartState(FSM::Case c) {
    m_Quest->QuestMenuQuestStartState(c);
}
QuestMenuController* HomeMainController::GetQuestMenu() const {
    return m_Quest->GetQuestMenu();
}
bool HomeMainController::IsQuestMenuOpen() const {
    return m_Quest->IsQuestMenuOpen();
}
void HomeMainController::OnQuestSelect(int questID, int partyIndex,
                                       std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo) {
    m_Quest->OnQuestSelect(questID, partyIndex, std::move(supporterInfo));
}
void HomeMainController::delegateQuestStart(const StartQuestResponse& response) {
    m_Quest->delegateQuestStart(response);
}

void HomeMainController::WorldMapState(FSM::Case c) {
    m_WorldMap->WorldMapState(c);
}
WorldMapController* HomeMainController::GetWorldMap() const {
    return m_WorldMap->GetWorldMap();
}
void HomeMainController::WorldMapBack() {
    m_WorldMap->WorldMapBack();
}

void HomeMainController::ShopMenuState(FSM::Case c) {
    m_Shop->ShopMenuState(c);
}
// Shares m_Shop with ShopMenuState, so what one state leaves in the flow is there for the other.
void HomeMainController::PurchaseShopState(FSM::Case c) {
    m_Shop->PurchaseShopState(c);
}
void HomeMainController::OpenShopMenu(bool directPurchase) {
    m_Shop->OpenShopMenu(directPurchase);
}
void HomeMainController::CloseShopMenu() {
    m_Shop->CloseShopMenu();
}
ShopMenuController* HomeMainController::GetShopMenu() const {
    return m_Shop->GetShopMenu();
}

void HomeMainController::SummonMenuState(FSM::Case c) {
    m_Summon->SummonMenuState(c);
}
void HomeMainController::OnSummonMastResponse(bool accepted, bool directJumpOpen, int summonShopID) {
    m_Summon->OnSummonMastResponse(accepted, directJumpOpen, summonShopID);
}
SummonMenuController* HomeMainController::GetSummonMenu() const {
    return m_Summon->GetSummonMenu();
}

void HomeMainController::FarmMenuState(FSM::Case c) {
    m_Farm->FarmMenuState(c);
}
FarmSelectController* HomeMainController::GetFarmSelect() const {
    return m_Farm->GetFarmSelect();
}
void HomeMainController::OnFarmSelectButtonClick(int farmID) {
    m_Farm->OnFarmSelectButtonClick(farmID);
}

void HomeMainController::RaidBossMenuState(FSM::Case c) {
    m_RaidBoss->RaidBossMenuState(c);
}
RaidBossMenuController* HomeMainController::GetRaidBossMenu() const {
    return m_RaidBoss->GetRaidBossMenu();
}
void HomeMainController::OnRaidBossSortie(
    int encounter_list_idx, std::shared_ptr<PlayerQuestSupporterInfo> supporter_info,
    const GetRaidBossBattleInfoTransaction::Response& raidboss_response) {
    // The supporter is handed over by move, while the response is only borrowed, so a flow that
    // needs it later must copy it.
    m_RaidBoss->OnRaidBossSortie(encounter_list_idx, std::move(supporter_info), raidboss_response);
}

void HomeMainController::ArenaMenuState(FSM::Case c) {
    m_Arena->ArenaMenuState(c);
}
// Both arena states run in the one m_Arena, which also answers for the events behind the top bar's
// arena button.
void HomeMainController::ArenaMenuFadeInState(FSM::Case c) {
    m_Arena->ArenaMenuFadeInState(c);
}
ArenaMenuController* HomeMainController::GetArenaMenu() const {
    return m_Arena->GetArenaMenu();
}
bool HomeMainController::IsArenaMenuOpen() const {
    return m_Arena->IsArenaMenuOpen();
}
void HomeMainController::UpdateArenaEventInfo() {
    // Runs every frame while the hub is idle, by way of UpdateTopArenaButtonEnable, so the work
    // behind it should stay light.
    m_Arena->UpdateArenaEventInfo();
}
