#pragma once

#include <functional>
#include <memory>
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
class SummonMenuController;
class UpdateLocationController;
class HomeFlow;
class HomeMenuFrame;
class HomeNoticeFlow;
class HomeMissionFlow;
class HomeMenuFlow;
class HomeItemMenuFlow;
class HomeAccountFlow;
class HomeQuestFlow;
class HomeWorldMapFlow;
class HomeMonsterFlow;
class HomeShopFlow;
class HomeSummonFlow;
class HomeFarmFlow;
class HomeRaidBossFlow;
class HomeArenaFlow;

// The controller of the Home scene, the hub of the game. A super machine performs state changes
// (closing the screens of the old state before the new one opens), the main machine holds the
// hub's idle state, its notices and the feature menus, and a sub machine serves inside menus.
// Each feature menu is a flow object the hub owns (HomeQuestFlow and the others); its states run
// on the hub's machines through the forwards at the end.
class HomeMainController : public UIBehaviour, public StateOwner<HomeMainController> {
    ENGINE_COMPONENT_NOCOPY(HomeMainController)
    friend class StateOwner<HomeMainController>;
    friend class HomeFlow;

public:
    enum class eSceneParam : int { NONE = 0, FARM = 1, ARENA = 2 };
    static constexpr float kBpRecoverySec = HomeLogic::kBpRecoverySec;

    HomeMainController();
    ~HomeMainController() override;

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
    void SetBannerVisible(bool visible);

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

    // The hub's own main states.
    void TransactionWaitState(FSM::Case c);
    void EnterState(FSM::Case c);
    void DefaultState(FSM::Case c);
    void ChangeSceneState(FSM::Case c);
    void ApplicationCloseWindowState(FSM::Case c);

    bool IsCurrentState(const FSM::StateFunc& s) const { return IsState(s); }
    bool IsChanging() const { return stateMachine.Curr() == FSM::StateFunc(&FSM::State_Default); }
    bool IsIdle() const { return IsState<&HomeMainController::DefaultState>(); }
    const FSM& MainMachine() const { return stateMachine; }
    const FSM& SubMachine() const { return subStateMachine; }
    const std::shared_ptr<HomeMainInfo>& GetHomeMainInfo() const { return homeMainInfo; }
    HomeBannerController* GetBannerController() const;

    // The home map of the current selection.
    void InitMapViewController();
    void InitMapCloud();
    void DestroyMapViewController();
    void SetMapCloudVisible(bool visible);
    void OnMapViewAreaSelect(const AreaMasterInfo& area);
    engine::GameObject* MapCloud() const { return mapCloud.Get(); }

    // The state that opens a feature's menu.
    FSM::StateFunc FeatureState(eHomeFeature feature);

    // ---- One-line forwards: the top bar's and the feature flows' operations under the names
    // other code calls them by on the hub.
    // The top bar's buttons and counts.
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
    // The shared menu header and background (HomeMenuFrame).
    void SetMenuHeaderVisible(bool visible);
    MonsterMenuBGController* GetMenuHeader() const;
    HomeMenuBGController* GetMenuBG() const;
    // The notices after entering (HomeNoticeFlow).
    void InitInformationState();
    FSM::StateFunc GetNextInformationState();
    size_t InformationQueueCount() const;
    // Tests stand in for the server's review request and registration offer.
    void SetNoticeRequestsForTesting(bool review, bool accountRegistration);
    void LoginBonusState(FSM::Case c);
    void HomeNewsState(FSM::Case c);
    void ReviewRequestState(FSM::Case c);
    void QuestVerifyErrorState(FSM::Case c);
    LoginBonusController* GetLoginBonusController() const;
    WebViewController* GetNewsPage() const;
    // The home menu (HomeMenuFlow) and its missions (HomeMissionFlow).
    void HomeMenuState(FSM::Case c);
    void HomeMenuDefaultState(FSM::Case c);
    HomeMenuController* GetHomeMenu() const;
    void HomeMenuAchieveMissionState(FSM::Case c);
    void OnRequestAchieveMission(int missionID);
    // Rebuilds the mission view, shows the new-mission dialog when a mission is new, recounts the badge.
    void UpdateHomeMissionData();
    bool IsNewMissionOpen() const;
    void ShowNewMissionDialog();
    UICommonMessageWindow* NewMissionDialog() const;
    UICommonMessageWindow* MissionRewardDialog() const;
    // The item menu (HomeItemMenuFlow).
    void MenuItemState(FSM::Case c);
    HomeMenuItemController* GetMenuItem() const;
    // The account menu opened by the registration recommendation (HomeAccountFlow).
    void AccountMenuState(FSM::Case c);
    UserAccountMenuController* GetAccountMenu() const;
    // The monster menu (HomeMonsterFlow).
    void MonsterMenuState(FSM::Case c);
    MonsterMenuController* GetMonsterMenu() const;
    bool IsMonsterMenuOpen() const;
    // The quest menu and its quest start (HomeQuestFlow).
    void QuestMenuState(FSM::Case c);
    void QuestMenuQuestStartState(FSM::Case c);
    QuestMenuController* GetQuestMenu() const;
    bool IsQuestMenuOpen() const;
    void OnQuestSelect(int questID, int partyIndex, std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo);
    void delegateQuestStart(const StartQuestResponse& response);
    // The world map (HomeWorldMapFlow).
    void WorldMapState(FSM::Case c);
    WorldMapController* GetWorldMap() const;
    void WorldMapBack();
    // The shop menu (HomeShopFlow).
    void ShopMenuState(FSM::Case c);
    void PurchaseShopState(FSM::Case c);
    void OpenShopMenu(bool directPurchase);
    void CloseShopMenu();
    ShopMenuController* GetShopMenu() const;
    // The summon menu (HomeSummonFlow); summonShopID is the shop of the banner's summon, -1 for
    // the shop list.
    void SummonMenuState(FSM::Case c);
    void OnSummonMastResponse(bool accepted, bool directJumpOpen, int summonShopID);
    SummonMenuController* GetSummonMenu() const;
    // The farm selection; a chosen farm leaves for the farm scene (HomeFarmFlow).
    void FarmMenuState(FSM::Case c);
    FarmSelectController* GetFarmSelect() const;
    void OnFarmSelectButtonClick(int farmID);
    // The raid boss menu; its sortie is started here (HomeRaidBossFlow).
    void RaidBossMenuState(FSM::Case c);
    RaidBossMenuController* GetRaidBossMenu() const;
    void OnRaidBossSortie(int encounter_list_idx, std::shared_ptr<PlayerQuestSupporterInfo> supporter_info,
                          const GetRaidBossBattleInfoTransaction::Response& raidboss_response);
    // The arena menu; a battle started there leaves for the arena battle scene (HomeArenaFlow).
    void ArenaMenuState(FSM::Case c);
    void ArenaMenuFadeInState(FSM::Case c);
    ArenaMenuController* GetArenaMenu() const;
    bool IsArenaMenuOpen() const;
    // The arena events open now and next, by the clock; the top bar's arena button follows them.
    void UpdateArenaEventInfo();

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

    static inline engine::Ref<HomeMainController> s_Instance;

    std::shared_ptr<HomeMainInfo> homeMainInfo;
    float playerBPRecoverySec = 0.0f;
    GlobalMgr::eSceneID sceneID = GlobalMgr::eSceneID::Title;
    FSM superStateMachine, stateMachine, subStateMachine;
    FSM::StateFunc nextState;
    std::vector<std::function<bool()>> changeStateTask;
    bool m_InfoApplied = false;

    engine::Ref<HomeBannerController> homeBannerController;
    engine::Ref<UpdateLocationController> updateLocationController;
    engine::Ref<UICommonMessageWindow> m_MsgWindow;
    engine::Ref<engine::GameObject> mapCloud;

    // The feature flows; they live as long as the hub.
    std::unique_ptr<HomeMenuFrame> m_MenuFrame;
    std::unique_ptr<HomeNoticeFlow> m_Notices;
    std::unique_ptr<HomeMenuFlow> m_HomeMenu;
    std::unique_ptr<HomeMissionFlow> m_Missions;
    std::unique_ptr<HomeItemMenuFlow> m_ItemMenu;
    std::unique_ptr<HomeAccountFlow> m_Account;
    std::unique_ptr<HomeMonsterFlow> m_Monster;
    std::unique_ptr<HomeQuestFlow> m_Quest;
    std::unique_ptr<HomeWorldMapFlow> m_WorldMap;
    std::unique_ptr<HomeShopFlow> m_Shop;
    std::unique_ptr<HomeSummonFlow> m_Summon;
    std::unique_ptr<HomeFarmFlow> m_Farm;
    std::unique_ptr<HomeRaidBossFlow> m_RaidBoss;
    std::unique_ptr<HomeArenaFlow> m_Arena;
};
