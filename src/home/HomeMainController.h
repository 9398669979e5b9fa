#pragma once

#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "data/PlayerSubInfo.h"
#include "engine/data/Fields.h"
#include "events/RaidBossTransactionRecords.h"
#include "frame/FSM.h"
#include "frame/GlobalMgr.h"
#include "frame/StateOwner.h"
#include "home/HomeFeature.h"
#include "home/HomeLogic.h"
#include "home/HomeTransactionRecords.h"
#include "ui/UIBehaviour.h"

class HomeTopController;
class HomeBottomController;
class HomeBannerController;
class LoginBonusController;
class ReviewReqController;
class UpdateLocationController;
class QuestFader;
class UICommonMessageWindow;
class WebViewController;
class HomeMenuController;
class HomeMapViewController;
class FarmHomeMain;
class FarmSelectController;
struct AreaMasterInfo;
class HomeMenuItemController;
class UserAccountMenuController;
class PlayerInfo;
class MonsterMenuController;
class MonsterMenuBGController;
class HomeMenuBGController;
class QuestMenuController;
class WorldMapController;
struct PlayerQuestSupporterInfo;
struct StartQuestResponse;
class ShopMenuController;
class ArenaMenuController;
class RaidBossMenuController;
struct ArenaEventMasterInfo;
class SummonMenuController;

// The controller of the Home scene, the hub of the game. A super machine performs state changes
// (closing the screens of the old state before the new one opens), the main machine holds the
// hub's idle state, its notices and the feature menus, and a sub machine serves inside menus.
class HomeMainController : public UIBehaviour, public StateOwner<HomeMainController> {
    ENGINE_COMPONENT_NOCOPY(HomeMainController)
    friend class StateOwner<HomeMainController>;

public:
    enum class eSceneParam : int { NONE = 0, FARM = 1, ARENA = 2 };
    static constexpr float BP_RECOVERY_SEC = HomeLogic::BP_RECOVERY_SEC;

    // Templates cloned when a screen opens.
    std::string loginBonusPrefab = "Templates/Home/LoginBonus";
    std::string homeBannerPrefab = "Templates/Home/HomeBanner";
    std::string updateLocationPrefab = "Templates/Home/UpdateLocation";
    // Roots and bars of the scene layout.
    engine::Ref<HomeTopController> topController;
    engine::Ref<HomeBottomController> bottomController;
    engine::Ref<engine::GameObject> uiRootNear, uiRootFar, menuHeaderRoot, menuBGRoot, mapRoot;
    engine::Ref<QuestFader> fader;
    engine::Ref<HomeMapViewController> mapViewController;
    // The ripe-farm counter behind the farm button's badge.
    engine::Ref<FarmHomeMain> farmHome;
    engine::Ref<FarmSelectController> farmSelect;

    // The live controller, or none.
    static HomeMainController* Instance() { return s_Instance.Get(); }

    // Badge counts; they outlive the scene.
    static void SetMenuBadgeCount_Present(int num);
    static void SetMenuBadgeCount_Friend(int num);
    static void SetMenuBadgeCount_Mission(int num);
    static int GetMenuBadgeCount_Present();
    static int GetMenuBadgeCount_Friend();
    static int GetMenuBadgeCount_Mission();
    static int GetMenuBadgeCount_Total();
    static void UpdatePresentBoxInfo();
    static void ResetBadgesForTesting();

    // The state-change protocol.
    using StateOwner::SetStateFunc;
    void ChangeScene(GlobalMgr::eSceneID sceneID);
    void FadeIn();
    void FadeOut();
    bool UpdateFade();

    void SetAllMenuVisible(bool visible);
    void SetTopMenuVisible(bool visible);
    void SetBottomMenuVisible(bool visible);
    void SetMapViewVisible(bool visible);
    // The shared menu header, when one is open.
    void SetMenuHeaderVisible(bool visible);
    MonsterMenuBGController* GetMenuHeader() const;
    void SetBannerVisible(bool visible);

    // The notices after entering.
    void InitInformationState();
    FSM::StateFunc GetNextInformationState();
    size_t InformationQueueCount() const { return informationStateFuncQueue.size(); }
    // Tests stand in for the server's review request and registration offer.
    void SetNoticeRequestsForTesting(bool review, bool accountRegistration) {
        m_ReviewReq = review;
        m_UserAccountMenuReq = accountRegistration;
    }

    // Badges, bars and BP.
    void UpdateMenuBadgeCount_Present();
    void UpdateMenuBadgeCount_Friend();
    void UpdateMenuBadgeCount_Mission();
    void AutoRecoverPlayerBP();
    void UpdateTopMenuBonusTicketUI();
    void UpdateBottomMonsterButtonEnable(PlayerInfo& player);
    void UpdateBottomFarmButtonEnable(PlayerInfo& player);
    void UpdateBottomSummonButtonEnable(PlayerInfo& player);
    void UpdateTopArenaButtonEnable(PlayerInfo& player);
    // The top bar's buttons and counts, forwarded.
    void SetTopMenuButtonVisible(bool visible);
    void SetTopItemMenuButtonVisible(bool visible);
    void SetTopPurchaseMenuButtonVisible(bool visible);
    void SetTopMenuWorldButtonVisible(bool visible);
    void SetTopMenuRaidBossButtonVisible(bool visible);
    void SetTopMenuArenaButtonVisible(bool visible);
    void SetTopMenuItemChangeButtonVisible(bool visible);
    void SetTopMenuBonusTicketUIVisible(bool visible);
    void SetTopMenuOngoingRaidBossBattleCount(int count);
    void SetTopMenuOnGoingItemChangeCount(int count);
    float PlayerBPRecoverySec() const { return playerBPRecoverySec; }
    void SetPlayerBPRecoverySec(float sec) { playerBPRecoverySec = sec; }
    // One frame of the BP count-down on `player` (HomeLogic::CountDownBP).
    static float CountDownBP(PlayerInfo& player, float recoverySec, float deltaTime);

    // Entry handlers of the bars, the banners and the map.
    void OnTopMenuButtonClick();
    void OnTopItemButtonClick();
    void OnTopPurchaseButtonClick();
    void OnTopWorldButtonClick();
    void OnTopRaidBossButtonClick();
    void OnTopArenaButtonClick();
    void OnBottomQuestButtonClick();
    void OnBottomMonsterButtonClick();
    void OnBottomFarmButtonClick();
    void OnBottomShopButtonClick();
    void OnBottomSummonButtonClick();
    void SummonShopDirectJump(int summonID);
    void OnOnApplicationCloseWinow();

    // Main states.
    void TransactionWaitState(FSM::Case c);
    void EnterState(FSM::Case c);
    void DefaultState(FSM::Case c);
    void ChangeSceneState(FSM::Case c);
    void ApplicationCloseWindowState(FSM::Case c);
    void LoginBonusState(FSM::Case c);
    void HomeNewsState(FSM::Case c);
    void ReviewRequestState(FSM::Case c);
    void QuestVerifyErrorState(FSM::Case c);
    void HomeMenuState(FSM::Case c);
    void MenuItemState(FSM::Case c);
    // The account menu opened by the registration recommendation (HomeAccountMenu.cpp).
    void AccountMenuState(FSM::Case c);
    void HomeMenuDefaultState(FSM::Case c);
    // Collecting a mission's reward from the home menu's mission window (HomeMainMission.cpp).
    void HomeMenuAchieveMissionState(FSM::Case c);
    void OnRequestAchieveMission(int missionID);
    // Rebuilds the mission view, shows the new-mission dialog when a mission is new, recounts the badge.
    void UpdateHomeMissionData();
    bool IsNewMissionOpen() const;
    void ShowNewMissionDialog();
    UICommonMessageWindow* NewMissionDialog() const { return m_NewMissionDialog.Get(); }
    UICommonMessageWindow* MissionRewardDialog() const { return m_MissionRewardDialog.Get(); }
    void MonsterMenuState(FSM::Case c);
    // The quest menu, its quest start and the world map (HomeQuestMenu.cpp).
    void QuestMenuState(FSM::Case c);
    void QuestMenuQuestStartState(FSM::Case c);
    void WorldMapState(FSM::Case c);
    // The shop menu (HomeShopMenu.cpp).
    void ShopMenuState(FSM::Case c);
    void PurchaseShopState(FSM::Case c);
    void OpenShopMenu(bool directPurchase);
    void CloseShopMenu();
    ShopMenuController* GetShopMenu() const;
    // The summon menu (HomeSummonMenu.cpp).
    void SummonMenuState(FSM::Case c);
    // summonShopID is the shop of the banner's summon, -1 for the shop list.
    void OnSummonMastResponse(bool accepted, bool directJumpOpen, int summonShopID);
    SummonMenuController* GetSummonMenu() const;
    // The farm selection; a chosen farm leaves for the farm scene.
    void FarmMenuState(FSM::Case c);
    FarmSelectController* GetFarmSelect() const;
    void OnFarmSelectButtonClick(int farmID);
    // The raid boss menu (HomeRaidBossMenu.cpp); its sortie is started here.
    void RaidBossMenuState(FSM::Case c);
    RaidBossMenuController* GetRaidBossMenu() const;
    void OnRaidBossSortie(int encounter_list_idx, std::shared_ptr<PlayerQuestSupporterInfo> supporter_info,
                          const GetRaidBossBattleInfoTransaction::Response& raidboss_response);
    // The arena menu (HomeArenaMenu.cpp); a battle started there leaves for the arena battle scene.
    void ArenaMenuState(FSM::Case c);
    void ArenaMenuFadeInState(FSM::Case c);
    ArenaMenuController* GetArenaMenu() const;
    bool IsArenaMenuOpen() const;
    // The arena events open now and next, by the clock; the top bar's arena button follows them.
    void UpdateArenaEventInfo();

    bool IsCurrentState(const FSM::StateFunc& s) const { return IsState(s); }
    bool IsChanging() const { return stateMachine.Curr() == FSM::StateFunc(&FSM::State_Default); }
    bool IsIdle() const { return IsState<&HomeMainController::DefaultState>(); }
    const FSM& MainMachine() const { return stateMachine; }
    const std::shared_ptr<HomeMainInfo>& GetHomeMainInfo() const { return homeMainInfo; }
    LoginBonusController* GetLoginBonusController() const;
    WebViewController* GetNewsPage() const;
    UserAccountMenuController* GetAccountMenu() const { return m_AccountMenu.Get(); }
    HomeBannerController* GetBannerController() const;
    HomeMenuController* GetHomeMenu() const;
    HomeMenuItemController* GetMenuItem() const;
    MonsterMenuController* GetMonsterMenu() const;
    bool IsMonsterMenuOpen() const;
    // The background behind the menus, while one is open.
    HomeMenuBGController* GetMenuBG() const;
    QuestMenuController* GetQuestMenu() const;
    bool IsQuestMenuOpen() const;
    WorldMapController* GetWorldMap() const;
    const FSM& SubMachine() const { return subStateMachine; }
    void OnQuestSelect(int questID, int partyIndex, std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo);
    void delegateQuestStart(const StartQuestResponse& response);
    void WorldMapBack();

    // The home map of the current selection.
    void InitMapViewController();
    void InitMapCloud();
    void DestroyMapViewController();
    void SetMapCloudVisible(bool visible);
    void OnMapViewAreaSelect(const AreaMasterInfo& area);
    engine::GameObject* MapCloud() const { return mapCloud.Get(); }

    // The state that opens a feature's menu.
    FSM::StateFunc FeatureState(eHomeFeature feature);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;

private:
    void SetUpTopBar();
    void SetUpBottomBar();
    void RequestHomeMainInfo();
    void OnHomeMainInfo(const GetHomeMainInfoTransaction::Response& response);
    void ShowHomeMainInfoError(int error);
    void OpenNewsPage(const std::string& url);
    void CloseNewsPage();
    void AddCloseTask(engine::GameObject* closing);
    // The close request a menu is given: back to the idle hub, one back-key handler off.
    void MenuCloseRequest();
    void OpenHomeMenu();
    void CloseHomeMenu();
    void OpenMenuItem();
    void CloseMenuItem();
    void OpenMonsterMenu();
    void CloseMonsterMenu();
    void BackCloseMonsterMenu();
    void OpenMenuHeader();
    void CloseMenuHeader();
    void OpenMenuBG();
    void CloseMenuBG();
    void SetMenuBGVisible(bool visible);
    void OpenQuestMenu();
    void CloseQuestMenu();
    void OpenWorldMap();
    void CloseWorldMap();
    UICommonMessageWindow* PersistentMessageWindow() const;
    void OpenArenaMenu();
    void CloseArenaMenu();
    void CloseRaidBossMenu();
    void ArenaMenuCloseRequest();

    static inline engine::Ref<HomeMainController> s_Instance;

    std::shared_ptr<HomeMainInfo> homeMainInfo;
    int targetMissionID = 0;
    engine::Ref<UICommonMessageWindow> m_NewMissionDialog, m_MissionRewardDialog;
    float playerBPRecoverySec = 0.0f;
    GlobalMgr::eSceneID sceneID = GlobalMgr::eSceneID::Title;
    FSM superStateMachine, stateMachine, subStateMachine;
    FSM::StateFunc nextState;
    std::vector<std::function<bool()>> changeStateTask;
    std::queue<FSM::StateFunc> informationStateFuncQueue;
    bool m_ReviewReq = false;
    PlayerReviewInfo m_ReviewInfo;
    bool m_UserAccountMenuReq = false;
    int summonDirectJump = -1;
    bool m_InfoApplied = false;
    std::shared_ptr<const ArenaEventMasterInfo> openArenaEventMast, nextArenaEventMast;
    int openArenaEventState = 2;
    bool isCurrentEventDetailRequested = false;
    engine::Ref<ArenaMenuController> arenaMenuController;
    engine::Ref<RaidBossMenuController> raidBossMenuController;
    bool m_RaidBossStarting = false;

    engine::Ref<LoginBonusController> loginBonusController;
    engine::Ref<ReviewReqController> reviewReqController;
    engine::Ref<HomeBannerController> homeBannerController;
    engine::Ref<UpdateLocationController> updateLocationController;
    engine::Ref<WebViewController> m_NewsPage;
    engine::Ref<UICommonMessageWindow> m_MsgWindow;
    engine::Ref<HomeMenuController> homeMenuController;
    engine::Ref<engine::GameObject> mapCloud;
    engine::Ref<HomeMenuItemController> homeMenuItemController;
    engine::Ref<MonsterMenuController> monsterMenuController;
    engine::Ref<MonsterMenuBGController> menuBGController;
    // The menu background (the header above is named after its class).
    engine::Ref<HomeMenuBGController> homeMenuBGController;
    // Where the monster menu stands its 3D model, away from the home map.
    engine::Ref<engine::GameObject> monsterModelRoot;
    engine::Ref<UserAccountMenuController> m_AccountMenu;
    engine::Ref<QuestMenuController> questMenuController;
    engine::Ref<WorldMapController> worldMapController;
    int selectedQuestID = 0;
    int selectedPartyIndex = 0;
    std::shared_ptr<PlayerQuestSupporterInfo> selectedSupporterInfo;
    bool m_WorldMapBackFlag = false;
    engine::Ref<ShopMenuController> shopMenuController;
    engine::Ref<SummonMenuController> summonMenuController;
};
