#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "frame/FSM.h"
#include "frame/GlobalMgr.h"
#include "frame/StateOwner.h"
#include "ui/UIBehaviour.h"

class QuestFader;
class TermsOfServiceController;
class UICommonMessageWindow;
class TitleHelpMenuController;
class UserAccountMenuController;
struct PlayerInfo;

// The title scene: the title picture with start, account and help, and the start-up road behind
// the start button (terms on a device without a user, server check, login, the player record,
// the store's product ids and the stone balance), ending in the first scene: character making,
// a resumed raid or quest, or Home. Buttons and the back key act only on the idle title.
class TitleMainController : public UIBehaviour, public StateOwner<TitleMainController> {
    ENGINE_COMPONENT(TitleMainController)
    friend class StateOwner<TitleMainController>;

public:
    TitleMainController() = default;
    TitleMainController(const TitleMainController& other)
        : UIBehaviour(other),
          prefFader(other.prefFader),
          prefTitle(other.prefTitle),
          prefTerms(other.prefTerms),
          prefAccountMenu(other.prefAccountMenu),
          prefHelpMenu(other.prefHelpMenu),
          replyTimeLimitSec(other.replyTimeLimitSec) {}

    std::string prefFader = "Templates/Title/Fader";
    std::string prefTitle = "Templates/Title/Title";
    std::string prefTerms = "Templates/Title/TermsOfService";
    std::string prefAccountMenu = "Templates/Title/UserAccountMenu";
    std::string prefHelpMenu = "Templates/Title/TitleHelpMenu";
    // How long the road may stand still (nothing moves, no request on its way, no dialog shown)
    // before it gives up and offers a retry.
    float replyTimeLimitSec = 90.0f;

    FIELDS(prefFader, prefTitle, prefTerms, prefAccountMenu, prefHelpMenu, replyTimeLimitSec)

    void OnStartButtonClick();
    void OnUserAccountMenuButtonClick();
    void OnHelpMenuButtonClick();
    void OnCloseApplicationBackRequest();
    // The account menu's requests: close it; the account was moved to another device.
    void OnUserAccountMenuCloseRequest();
    void OnTransferUserAccount();
    void OnApplicationCloseWinowBackRequest();
    void RequestCommonInitialization(std::function<void()> onComplete);
    void ChangeScene(GlobalMgr::eSceneID id);
    void SetStateFunc(FSM::StateFunc state) { stateMachine.ChangeState(state); }
    void OnResumeComplete();

    // The routing of a loaded player record (its first scene, or a resume request).
    void ChangeSceneToGame();

    // For screens and tests that look at the flow.
    enum class eStep {
        Enter,
        Default,
        TermsOfService,
        InitDataMgr,
        ServerCheck,
        Login,
        GetPlayerInfo,
        GetVCInfo,
        WaitTransactionResponse,
        ChangeScene,
        HelpMenu,
        UserAccountMenu,
        ApplicationCloseWindow,
        Other,
    };
    eStep GetStep() const;
    GlobalMgr::eSceneID GetNextSceneID() const { return sceneID; }
    TermsOfServiceController* GetTermsController() const { return m_TermsCtrl.Get(); }
    engine::GameObject* GetTitleObject() const { return m_TitleObject.Get(); }
    QuestFader* GetFader() const { return fader.Get(); }
    UICommonMessageWindow* GetQuitWindow() const { return m_MsgWindow.Get(); }
    UserAccountMenuController* GetUserAccountMenu() const { return accountMenu.Get(); }

    void EnterState(FSM::Case c);
    void DefaultState(FSM::Case c);
    void TermsOfService(FSM::Case c);
    void InitDataMgrState(FSM::Case c);
    void ServerCheckState(FSM::Case c);
    void LoginState(FSM::Case c);
    void GetPlayerInfoState(FSM::Case c);
    void GetVCInfoState(FSM::Case c);
    void WaitTransactionResponseState(FSM::Case c);
    void ChangeSceneState(FSM::Case c);
    void HelpMenu(FSM::Case c);
    void UserAccountMenuState(FSM::Case c);
    void ApplicationCloseWindowState(FSM::Case c);
    // A failed step: its error shown, then the title again for a retry.
    void ErrorState(FSM::Case c);
    // The server knows this device's user no more: a new start or a take-over.
    void UnknownUserState(FSM::Case c);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RegisterPushNotificationToken();
    // Shows the text of `textKey` (the network error unless said), which leads back to the
    // title; `log` goes to the development log.
    void Fail(const std::string& log, const char* textKey = "CommonError_Network");
    // The wait of a state begins.
    void StartWaiting();
    // Counts the time the road stands still; `mark` is the state's progress, and any change of
    // it starts the count again. True once the limit is reached.
    bool StandsStillTooLong(double mark);
    static bool DialogOpen();
    static void ClearBackupIfResumable();
    void CloseProgressBar();
    void CloseUserAccountMenu();

    engine::Ref<QuestFader> fader;
    GlobalMgr::eSceneID sceneID = GlobalMgr::eSceneID::Home;
    FSM stateMachine;
    std::function<void()> onInitializationComplete;
    engine::Ref<TermsOfServiceController> m_TermsCtrl;
    engine::Ref<UserAccountMenuController> accountMenu;
    engine::Ref<TitleHelpMenuController> m_HelpMenu;
    engine::Ref<engine::GameObject> m_TitleObject;
    engine::Ref<UICommonMessageWindow> m_MsgWindow;
    bool m_ProgressBarOpen = false;
    float m_WaitSec = 0.0f;
    double m_ProgressMark = -1.0;
    bool m_ErrorShown = false;
    bool m_LoginRestarting = false;
    std::string m_ErrorLog;
    const char* m_ErrorTextKey = "CommonError_Network";
    // Grows with every request the road sends, so a late reply to an abandoned one is ignored.
    int m_RequestSerial = 0;
    bool m_FirstFrame = true;
};
