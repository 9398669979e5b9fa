/*
 * Runs the title screen as a state machine whose state functions are called with Init, Exec and
 * Exit. A start goes from the idle title through the terms, server check, login, player record and
 * store information, and ChangeSceneToGame then picks the scene. Buttons act in DefaultState, and
 * what follows a login waits in onInitializationComplete until LoginState runs it. Waiting states
 * share one stall timer, reset by StartWaiting on entry. Replies carry the m_RequestSerial of
 * their request, so raising it makes older ones void. Fail does that and leads through ErrorState
 * back to a new title.
 */
#include "title/TitleMainController.h"

#include <cstdio>
#include <utility>

#include "BuildSettings.h"
#include "backup/LocalBackup.h"
#include "data/CommonTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/VCMng.h"
#include "device/QZ3AppsFlyer.h"
#include "device/QZ3PushNotification.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/RaidBossTransactionManager.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/DeviceStorage.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "net/LoginMgr.h"
#include "net/NetworkMgr.h"
#include "net/ServerCheck.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestFader.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "shop/RStoreMng.h"
#include "title/StartupMarks.h"
#include "title/TermsOfServiceController.h"
#include "title/TitleComponents.h"
#include "title/TitleHelpMenuController.h"
#include "title/UserAccountMenuController.h"
#include "title/UserTransactionManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/LoadingUIMgr.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

using Case = FSM::Case;
using LT = LoadingUIMgr::eType;

namespace {

// Gives null when the root, the child or its Button is missing, so a changed template leads to a
// missing button and not to a crash here.
engine::Button* FindButton(engine::GameObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
}

// One window serves the whole UI, so it may already show another owner's dialog; ErrorState asks
// DialogOpen before it uses it.
UICommonMessageWindow* SharedMessageWindow() {
    engine::GameObject* go = UIController::GetMsgWinObject();
    return go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
}

}  // namespace

void TitleMainController::Start() {
    // The title lives on the UI canvas; it goes with the scene like every canvas child.
    if (engine::GameObject* canvas = UIController::GetUICanvas(); canvas && !gameObject()->GetParent())
        transform()->SetParent(canvas->transform(), false);

    engine::GameObject* faderObject = engine::Template::Instantiate(prefFader, transform());
    if (faderObject) {
        // Kept inactive here; EnterState starts the fade in through the QuestFader component.
        faderObject->SetActive(false);
        fader = faderObject->GetComponent<QuestFader>();
    }
    BackBtnMgr::Initialize();

    m_TitleObject = engine::Template::Instantiate(prefTitle, transform());
    if (engine::GameObject* title = m_TitleObject.Get()) {
        if (engine::Transform* ver = title->transform()->Find("Text_ver"))
            if (auto* text = ver->gameObject()->GetComponent<engine::Text>())
                text->text = std::string("Ver ") + build_settings::kAppVersion + "." +
                             std::to_string(GlobalMgr::GetPHPVer());
        if (engine::Button* b = FindButton(title, "btn_start/btn"))
            b->onClick.AddListener(engine::IfAlive(this, &TitleMainController::OnStartButtonClick));
        UIUtil::SetButtonClickListener(
            FindButton(title, "btn_00/btn"),
            engine::IfAlive(this, &TitleMainController::OnUserAccountMenuButtonClick));
        UIUtil::SetButtonClickListener(FindButton(title, "btn_01/btn"),
                                       engine::IfAlive(this, &TitleMainController::OnHelpMenuButtonClick));
    }
    // The fader covers the title.
    if (faderObject) faderObject->transform()->SetAsLastSibling();

    stateMachine.Init(State<&TitleMainController::EnterState>());
    // Has to be done before a start is routed: ChangeSceneToGame decides by the resume flag of
    // LocalBackup::QuestFile.
    LocalBackup::Init();
    LocalBackup::Load();
    // Stays at the bottom of the back key's handlers for as long as the title lives; menus push
    // theirs above it. It acts in DefaultState and ignores the key elsewhere.
    BackBtnMgr::Push(engine::IfAlive(this, &TitleMainController::OnCloseApplicationBackRequest));
    QZ3AppsFlyer::Initialize();
}

void TitleMainController::Update() {
    // Printed before the state machine's first update, so the mark does not include that update's
    // work.
    if (m_FirstFrame) {
        m_FirstFrame = false;
        startup_marks::Print("title-frame");
    }
    stateMachine.Update();
}

void TitleMainController::OnDestroy() {
    // The progress bar belongs to LoadingUIMgr and not to the title's objects, so it would stay on
    // screen after a scene change if it were not closed here.
    CloseProgressBar();
}

void TitleMainController::CloseProgressBar() {
    // The flag pairs each Close with this title's own Open. That lets several exits call this
    // freely, and a bar the title did not open is left alone.
    if (!m_ProgressBarOpen) return;
    m_ProgressBarOpen = false;
    LoadingUIMgr::Close(LT::ProgressBar);
}

// Works the step out by comparing the current state function with the known ones, so there is no
// second variable to keep in step. ErrorState, UnknownUserState and the state machine's own
// default state come out as Other; a new state does too until it is added here.
TitleMainController::eStep TitleMainController::GetStep() const {
    const FSM::StateFunc& c = stateMachine.Curr();
    auto* self = const_cast<TitleMainController*>(this);
    if (c == self->State<&TitleMainController::EnterState>()) return eStep::Enter;
    if (c == self->State<&TitleMainController::DefaultState>()) return eStep::Default;
    if (c == self->State<&TitleMainController::TermsOfService>()) return eStep::TermsOfService;
    if (c == self->State<&TitleMainController::InitDataMgrState>()) return eStep::InitDataMgr;
    if (c == self->State<&TitleMainController::ServerCheckState>()) return eStep::ServerCheck;
    if (c == self->State<&TitleMainController::LoginState>()) return eStep::Login;
    if (c == self->State<&TitleMainController::GetPlayerInfoState>()) return eStep::GetPlayerInfo;
    if (c == self->State<&TitleMainController::GetVCInfoState>()) return eStep::GetVCInfo;
    if (c == self->State<&TitleMainController::WaitTransactionResponseState>())
        return eStep::WaitTransactionResponse;
    if (c == self->State<&TitleMainController::ChangeSceneState>()) return eStep::ChangeScene;
    if (c == self->State<&TitleMainController::HelpMenu>()) return eStep::HelpMenu;
    if (c == self->State<&TitleMainController::UserAccountMenuState>()) return eStep::UserAccountMenu;
    if (c == self->State<&TitleMainController::ApplicationCloseWindowState>())
        return eStep::ApplicationCloseWindow;
    return eStep::Other;
}

// Buttons and the back key.

void TitleMainController::OnStartButtonClick() {
    // Leaving DefaultState is what blocks a second tap: once the road has begun, further taps end
    // here.
    if (!IsState<&TitleMainController::DefaultState>()) return;
    OnResumeComplete();
}

void TitleMainController::OnResumeComplete() {
    // The lambda may hold a plain `this` because it is either run at once or kept in a member of
    // this object and run by LoginState.
    RequestCommonInitialization([this] { SetStateFunc(State<&TitleMainController::GetPlayerInfoState>()); });
}

void TitleMainController::OnUserAccountMenuButtonClick() {
    if (!IsState<&TitleMainController::DefaultState>()) return;
    // The account menu needs a logged-in user, so it takes the same road as a start. After a login
    // on that road the progress bar is still open and would cover the menu; when the login was
    // already complete, the close has nothing to do.
    RequestCommonInitialization([this] {
        CloseProgressBar();
        SetStateFunc(State<&TitleMainController::UserAccountMenuState>());
    });
}

void TitleMainController::OnHelpMenuButtonClick() {
    // Goes straight to the menu without RequestCommonInitialization, so the help stays within
    // reach when the login fails.
    if (!IsState<&TitleMainController::DefaultState>()) return;
    SetStateFunc(State<&TitleMainController::HelpMenu>());
}

void TitleMainController::OnCloseApplicationBackRequest() {
    if (!IsState<&TitleMainController::DefaultState>()) return;
    SetStateFunc(State<&TitleMainController::ApplicationCloseWindowState>());
}

void TitleMainController::OnApplicationCloseWinowBackRequest() {
    SetStateFunc(State<&TitleMainController::DefaultState>());
}

// Runs onComplete once a login exists: at once if it is already complete, otherwise after the
// states from TermsOfService to LoginState. Outside DefaultState a request without a completed
// login is dropped, and its callback with it, so a road under way keeps its own callback.
void TitleMainController::RequestCommonInitialization(std::function<void()> onComplete) {
    if (LoginMgr::GetState() == LoginMgr::eState::Completed) {
        if (onComplete) onComplete();
        return;
    }
    if (!IsState<&TitleMainController::DefaultState>()) return;
    // A device that cannot keep the login would get a new account at every start: nothing is
    // asked of the server until it can.
    if (const auto problem = device_storage::Problem()) {
        Fail("Device storage: " + *problem, AllText::CommonError_StorageUnwritable);
        return;
    }
    // Set before the state change, since LoginState goes by it. A callback left over from a road
    // the player broke off at the terms is overwritten here.
    onInitializationComplete = std::move(onComplete);
    SetStateFunc(State<&TitleMainController::TermsOfService>());
}

void TitleMainController::ChangeScene(GlobalMgr::eSceneID id) {
    // Stored first, because the scene is loaded by ChangeSceneState only after the fade out.
    sceneID = id;
    SetStateFunc(State<&TitleMainController::ChangeSceneState>());
}

// Failures: every one is shown and leads back to the title, where start tries again.

void TitleMainController::Fail(const std::string& log, const char* textKey) {
    m_ErrorLog = log;
    m_ErrorTextKey = textKey;
    // Voids replies still on their way: a request sent with serial 4 finds 5 here when its answer
    // comes, and its callback returns without touching the state.
    ++m_RequestSerial;
    // Without this the continuation of the failed road could still be run by a later login.
    onInitializationComplete = nullptr;
    SetStateFunc(State<&TitleMainController::ErrorState>());
}

bool TitleMainController::DialogOpen() {
    UICommonMessageWindow* win = SharedMessageWindow();
    return win && win->IsOpen();
}

// Called once per frame by a waiting state. The time adds up while the mark stays the same and
// starts over when it changes: with a limit of 30 seconds, 20 seconds at mark 0 followed by a
// change to 1 leave the full 30 seconds again. A true result means the caller should give up.
bool TitleMainController::StandsStillTooLong(double mark) {
    // A request on its way ends by itself (reply, time-out or its own dialog), and a shown dialog
    // leads on by its button: neither is the road standing still.
    if (mark != m_ProgressMark || NetworkMgr::IsAnyRequestInFlight() || DialogOpen()) {
        m_ProgressMark = mark;
        m_WaitSec = 0.0f;
        return false;
    }
    // Unscaled time, so a changed game time scale neither stretches nor shortens the limit.
    m_WaitSec += GlobalMgr::GetUnscaledDeltaTime();
    return m_WaitSec >= replyTimeLimitSec;
}

void TitleMainController::StartWaiting() {
    m_WaitSec = 0.0f;
    // The information states use marks of 0 to 2, so -1 differs from their first one: the first
    // test records the mark and counts no time.
    m_ProgressMark = -1.0;
}

// Init logs the failure and clears the progress bar; the dialog itself may come up in the same
// call or in a later Exec, as soon as no other dialog is open. m_ErrorShown keeps the following
// frames from opening it again.
void TitleMainController::ErrorState(Case c) {
    if (c == Case::Init) {
        DebugMgr::Log(m_ErrorLog);
        CloseProgressBar();
        m_ErrorShown = false;
        // With no window to show the message in, the player would be stuck here, so the title goes
        // idle and can be started again.
        if (!SharedMessageWindow()) {
            SetStateFunc(State<&TitleMainController::DefaultState>());
            return;
        }
    }
    if (c == Case::Exit || m_ErrorShown) return;
    // A dialog of a request that is open already leads back to the title by itself; this one
    // waits rather than stack on it.
    if (DialogOpen()) return;
    UICommonMessageWindow* win = SharedMessageWindow();
    if (!win) return;
    m_ErrorShown = true;
    // Back to the title anew, so nothing of the abandoned road goes on behind the next one.
    win->Open_OK(
        TextManager::GetText(m_ErrorTextKey), UICommonMessageWindow::Size::LINE2,
        [win = engine::Ref<UICommonMessageWindow>(win)] {
            if (UICommonMessageWindow* w = win.Get()) w->Close();
            GlobalMgr::BackToTitle();
        },
        "", UICommonMessageWindow::BGMode::Normal);
}

// Its account went to another device (or is gone): logging in again can never succeed, so the
// player starts anew here or brings an account over; both need a user of this device's own.
void TitleMainController::UnknownUserState(Case c) {
    // The whole state is this one question; the answer leaves it, so Exec and Exit have nothing to
    // do.
    if (c != Case::Init) return;
    CloseProgressBar();
    UICommonMessageWindow* win = SharedMessageWindow();
    if (!win) {
        Fail("Login Error: unknown user");
        return;
    }
    // The callback has two layers: the outer one closes the shared window in any case, and `self`
    // does the title's part only while the title is alive. Yes starts anew and keeps the
    // continuation that was asked for; no replaces it, so that after the new login the account
    // menu opens for the transfer.
    win->Open_NoYes(
        TextManager::GetText(AllText::NetError_AccountMoved), UICommonMessageWindow::Size::LINE4,
        [win = engine::Ref<UICommonMessageWindow>(win),
         self = engine::IfAlive(
             this,
             [](TitleMainController& s, bool startNew) {
                 if (!s.IsState<&TitleMainController::UnknownUserState>()) return;
                 // Comes before the terms, because TermsOfService asks LoginMgr::IsUserCreated()
                 // and skips the dialog when there is a user.
                 LoginMgr::ForgetUnknownUser();
                 if (!startNew)
                     s.onInitializationComplete = engine::IfAlive(&s, [](TitleMainController& me) {
                         me.CloseProgressBar();
                         me.SetStateFunc(me.State<&TitleMainController::UserAccountMenuState>());
                     });
                 // The road again from its start: the terms, then a new user of this device.
                 s.SetStateFunc(s.State<&TitleMainController::TermsOfService>());
             })](bool startNew) {
            // Closed even when the title went meanwhile.
            if (UICommonMessageWindow* w = win.Get()) w->Close();
            self(startNew);
        },
        TextManager::GetText(AllText::NetError_AccountMovedStartNew),
        TextManager::GetText(AllText::UserAccountMenu_TransferButton));
}

// States.

void TitleMainController::EnterState(Case c) {
    if (c == Case::Init) {
        // The stored volumes are applied before the fade begins.
        SoundManager::SetBGMVolume(PlayerDataStoreAccessor::LoadBGMVolume());
        SoundManager::SetSEVolume(PlayerDataStoreAccessor::LoadSEVolume());
        if (QuestFader* f = fader.Get()) f->In(1.0f);
    } else if (c == Case::Exec) {
        // Without a fader the title becomes idle on the first Exec; otherwise it waits until the
        // fader's Exec reports the end.
        QuestFader* f = fader.Get();
        if (!f || f->Exec(GlobalMgr::GetDeltaTime()))
            SetStateFunc(State<&TitleMainController::DefaultState>());
    }
}

void TitleMainController::DefaultState(Case c) {
    // With the startup marks on, the application only measures how long the idle title takes to
    // appear: it prints the mark and quits.
    if (c == Case::Init && startup_marks::IsEnabled()) {
        startup_marks::Print("title-idle");
        GlobalMgr::QuitApplication();
    }
}

void TitleMainController::TermsOfService(Case c) {
    if (c == Case::Init) {
        // An existing user has passed this point before, so the dialog is shown only ahead of the
        // creation of a new one.
        if (LoginMgr::IsUserCreated()) {
            SetStateFunc(State<&TitleMainController::InitDataMgrState>());
            return;
        }
        engine::GameObject* canvas = UIController::GetUICanvas();
        engine::GameObject* go =
            engine::Template::Instantiate(prefTerms, canvas ? canvas->transform() : nullptr);
        TermsOfServiceController* terms = go ? go->GetComponent<TermsOfServiceController>() : nullptr;
        if (!terms) {
            // Without the dialog there is nothing to accept: back to the idle title.
            if (go) engine::Object::Destroy(go);
            SetStateFunc(State<&TitleMainController::DefaultState>());
            return;
        }
        m_TermsCtrl = terms;
        terms->Open(nullptr);
    } else if (c == Case::Exec) {
        TermsOfServiceController* terms = m_TermsCtrl.Get();
        // The result is read once the dialog has closed; a result other than Yes goes back to the
        // idle title without contacting the server.
        if (!terms || terms->GetState() != TermsOfServiceController::eState::Close) return;
        if (terms->GetResult() == TermsOfServiceController::eResult::Yes)
            SetStateFunc(State<&TitleMainController::InitDataMgrState>());
        else
            SetStateFunc(State<&TitleMainController::DefaultState>());
    } else {
        // The dialog sits on the canvas and not under the title, so it is destroyed explicitly.
        // The reference is empty when the terms were skipped.
        if (TermsOfServiceController* terms = m_TermsCtrl.Get()) engine::Object::Destroy(terms->gameObject());
        m_TermsCtrl = nullptr;
    }
}

void TitleMainController::InitDataMgrState(Case c) {
    if (c == Case::Init) {
        // Opened at most once per road; the states that follow change its text and progress and
        // leave it open, so the flag is what ties it to CloseProgressBar.
        if (!m_ProgressBarOpen) {
            LoadingUIMgr::Open(LT::ProgressBar, 0.0f);
            m_ProgressBarOpen = true;
        }
        LoadingUIMgr::SetMarkText(LT::ProgressBar, "起動中");
        LoadingUIMgr::SetProgress(0.0f);
        LoadingUIMgr::SetProgressBarDesc("準備中");
    } else if (c == Case::Exec) {
        LoadingUIMgr::SetProgress(1.0f);
        SetStateFunc(State<&TitleMainController::ServerCheckState>());
    }
}

void TitleMainController::ServerCheckState(Case c) {
    if (c == Case::Init) {
        // Clears the time left by an earlier waiting state; otherwise a retry could run into the
        // limit too soon.
        StartWaiting();
        ServerCheck::Initialize();
    } else if (c == Case::Exec) {
        if (ServerCheck::isReady())
            SetStateFunc(State<&TitleMainController::LoginState>());
        else if (StandsStillTooLong(ServerCheck::GetProgressMark()))
            Fail("Server check stands still");
    }
}

void TitleMainController::LoginState(Case c) {
    if (c == Case::Init) {
        StartWaiting();
        // From an ended login the login machine takes the new request up on its next frame.
        m_LoginRestarting = LoginMgr::IsEnd();
        // IsEnd is read before this call, while it still tells of the previous login.
        LoginMgr::StartLogin();
        LoadingUIMgr::SetProgressBarDesc("ログイン中");
        LoadingUIMgr::SetProgress(0.0f);
        return;
    }
    if (c != Case::Exec) return;
    // Until the login machine has taken the request up, GetState still gives the previous result.
    // After a failed login, a retry would otherwise read the old Error and fail at once.
    if (m_LoginRestarting) {
        if (LoginMgr::IsEnd()) return;
        m_LoginRestarting = false;
    }
    switch (LoginMgr::GetState()) {
        case LoginMgr::eState::Completed: {
            LoadingUIMgr::SetProgress(1.0f);
            // Done after the login has completed, and without holding up the start: the road goes
            // on in the same call.
            RegisterPushNotificationToken();
            if (onInitializationComplete) {
                // Moved out and cleared before the call, so the callback runs once and the member
                // is free again by the time it changes the state or asks for something new.
                auto complete = std::move(onInitializationComplete);
                onInitializationComplete = nullptr;
                complete();
            } else {
                SetStateFunc(State<&TitleMainController::GetPlayerInfoState>());
            }
            return;
        }
        case LoginMgr::eState::Error:
            if (LoginMgr::IsUserUnknown()) {
                SetStateFunc(State<&TitleMainController::UnknownUserState>());
                return;
            }
            // A login that failed is not a login: the player sees it and may start again.
            Fail("Login Error");
            return;
        default:
            // The login state's number serves as the mark, so each step of the login gets the full
            // time limit for itself.
            if (StandsStillTooLong(static_cast<double>(LoginMgr::GetState()))) Fail("Login stands still");
            return;
    }
}

void TitleMainController::GetPlayerInfoState(Case c) {
    if (c == Case::Init) {
        StartWaiting();
        LoadingUIMgr::SetProgressBarDesc("開始準備中");
        LoadingUIMgr::SetProgress(0.0f);
        // Raising the serial voids the replies to earlier requests; the callback takes its own
        // copy to compare with the member later.
        const int serial = ++m_RequestSerial;
        CommonTransactionManager::Instance().GetPlayerInfo(
            engine::IfAlive(this, [serial](TitleMainController& s, const GetPlayerInfoResponse& reply) {
                // Both tests are needed: the serial tells this request from an older or abandoned
                // one, and the state test drops a reply that comes after the road has moved on.
                if (serial != s.m_RequestSerial || !s.IsState<&TitleMainController::GetPlayerInfoState>())
                    return;
                // A record that did not load must not be routed as if it had.
                if (reply.Error != eNetworkError::Success)
                    s.Fail("GetPlayerInfo errorCode:" + std::to_string(static_cast<int>(reply.Error)));
                else
                    s.SetStateFunc(s.State<&TitleMainController::GetVCInfoState>());
            }));
    } else if (c == Case::Exec) {
        // There is no progress to read here, so the mark is constant. Time counts only while no
        // request is in flight and no dialog is open, which means a reply was lost.
        if (StandsStillTooLong(0.0)) Fail("GetPlayerInfo stands still");
    } else {
        LoadingUIMgr::SetProgress(1.0f);
    }
}

// Asks for the store's product list and the stone information side by side and goes on when both
// have ended. Neither result is looked at here, only that the request is over.
void TitleMainController::GetVCInfoState(Case c) {
    if (c == Case::Init) {
        StartWaiting();
        LoadingUIMgr::SetProgressBarDesc("開始準備中");
        LoadingUIMgr::SetProgress(0.0f);
        // A request still counted as out from before this start will not be answered here (its
        // failure led back to the title): this start asks anew.
        RStoreMng::AbandonProductIDList();
        VCMng::AbandonReqStone();
        RStoreMng::GetProductIDList();
        VCMng::ReqStone();
    } else if (c == Case::Exec) {
        const bool products = RStoreMng::ChecKEnd_GetProductIDList();
        const bool stones = VCMng::CheckEnd_ReqStone();
        if (products && stones) {
            // Sets a new state on each of its paths, so this Exec does not run a second time and
            // the start is routed once.
            ChangeSceneToGame();
        } else if (StandsStillTooLong((products ? 1.0 : 0.0) + (stones ? 1.0 : 0.0))) {
            // A reply that will not come (the store offline): give up on it, so that the next
            // start asks again.
            RStoreMng::AbandonProductIDList();
            VCMng::AbandonReqStone();
            Fail("Store or stone information stands still");
        }
    } else {
        LoadingUIMgr::SetProgress(1.0f);
    }
}

// Only guards the time. The callbacks set up in ChangeSceneToGame lead out of this state; if the
// limit passes first, Fail raises the serial and their late reply is ignored.
void TitleMainController::WaitTransactionResponseState(Case c) {
    if (c == Case::Init) {
        StartWaiting();
    } else if (c == Case::Exec) {
        if (StandsStillTooLong(0.0)) Fail("Resume stands still");
    }
}

void TitleMainController::ChangeSceneState(Case c) {
    if (c == Case::Init) {
        if (QuestFader* f = fader.Get()) f->Out(1.0f);
    } else if (c == Case::Exec) {
        QuestFader* f = fader.Get();
        // The scene changes when the fade out has ended, or at once when there is no fader.
        if (f && !f->Exec(GlobalMgr::GetDeltaTime())) return;
        GlobalMgr::ChangeScene(sceneID, false);
        // Parks the state machine in its own default state, so that frames still to come before
        // the scene goes do not ask for the change again.
        stateMachine.ChangeState(FSM::StateFunc(&FSM::State_Default));
    }
}

void TitleMainController::HelpMenu(Case c) {
    if (c == Case::Init) {
        // Must come before Instantiate: the template's GetComponent below can only find the menu
        // if its component is known to the loader.
        RegisterTitleComponents();
        engine::GameObject* canvas = UIController::GetUICanvas();
        engine::GameObject* go =
            engine::Template::Instantiate(prefHelpMenu, canvas ? canvas->transform() : transform());
        TitleHelpMenuController* menu = go ? go->GetComponent<TitleHelpMenuController>() : nullptr;
        m_HelpMenu = menu;
        if (!menu) {
            if (go) engine::Object::Destroy(go);
            SetStateFunc(State<&TitleMainController::DefaultState>());
            return;
        }
        // Exec takes a menu in None as closed, and a new menu is in None, so it has to be opened
        // before the first Exec.
        menu->Open();
    } else if (c == Case::Exec) {
        // The menu destroys itself once closed.
        TitleHelpMenuController* menu = m_HelpMenu.Get();
        if (!menu || menu->IsClose()) SetStateFunc(State<&TitleMainController::DefaultState>());
    }
}

void TitleMainController::UserAccountMenuState(Case c) {
    if (c == Case::Init) {
        engine::GameObject* canvas = UIController::GetUICanvas();
        UserAccountMenuController* menu =
            UserAccountMenuController::Create(prefAccountMenu, canvas ? canvas->transform() : transform());
        accountMenu = menu;
        // Init hands over both callbacks before Open, since from then on the player can use either
        // way out.
        menu->Init(engine::IfAlive(this, &TitleMainController::OnUserAccountMenuCloseRequest),
                   engine::IfAlive(this, &TitleMainController::OnTransferUserAccount));
        menu->Open(false);
    } else if (c == Case::Exit) {
        // Exit closes the menu whichever way the state is left, so a new way out needs no cleanup
        // of its own.
        CloseUserAccountMenu();
    }
}

void TitleMainController::CloseUserAccountMenu() {
    // The member is emptied before the menu is closed, so a second call finds nothing: after a
    // transfer this may run once directly and again from the state's Exit.
    UserAccountMenuController* menu = accountMenu.Get();
    accountMenu = nullptr;
    if (menu) menu->CloseAndDestroy();
}

void TitleMainController::OnUserAccountMenuCloseRequest() {
    SetStateFunc(State<&TitleMainController::DefaultState>());
}

void TitleMainController::OnTransferUserAccount() {
    // The account now lives on another device: nothing of this one's backups may be resumed.
    UserAccountMenuController::ForgetDeviceBackups();
    // The backups are dropped first, ahead of the new title, whose Start loads them again.
    CloseUserAccountMenu();
    GlobalMgr::BackToTitle();
}

void TitleMainController::ApplicationCloseWindowState(Case c) {
    if (c == Case::Init) {
        // The title keeps a window of its own for this question, made on first use and then
        // reused, so it does not take the shared one that other dialogs open. Without a window the
        // title goes back to idle.
        if (!m_MsgWindow) {
            UICommonMessageWindow* win =
                UIFactory::Exists() ? UIFactory::Instance()->MakeCommonMessageWindow() : nullptr;
            if (win)
                if (engine::GameObject* canvas = UIController::GetUICanvas())
                    win->transform()->SetParent(canvas->transform(), false);
            m_MsgWindow = win;
        }
        UICommonMessageWindow* win = m_MsgWindow.Get();
        if (!win) {
            SetStateFunc(State<&TitleMainController::DefaultState>());
            return;
        }
        win->Open_NoYes(
            TextManager::GetText("ApplicationCloseText"), UICommonMessageWindow::Size::LINE2,
            engine::IfAlive(this,
                            [](TitleMainController& s, bool yes) {
                                // An answer that comes after the state has been left is ignored,
                                // so it cannot quit the application or reset a later state.
                                if (!s.IsState<&TitleMainController::ApplicationCloseWindowState>()) return;
                                if (yes)
                                    GlobalMgr::QuitApplication();
                                else
                                    s.OnApplicationCloseWinowBackRequest();
                            }),
            TextManager::GetText("CommonYes"), TextManager::GetText("CommonNo"));
    } else if (c == Case::Exit) {
        // Only closed, not destroyed, because the next back key press opens the same window.
        if (UICommonMessageWindow* win = m_MsgWindow.Get()) win->Close();
    }
}

void TitleMainController::RegisterPushNotificationToken() {
    const std::string& token = QZ3PushNotification::token();
    // An empty token means the device has none to register yet. No callback is passed, so a
    // failure does not reach the title.
    if (!token.empty()) UserTransactionManager::Instance().RegisterToken(token, nullptr);
}

void TitleMainController::ClearBackupIfResumable() {
    // Without a resumable snapshot the backups are left as they are; otherwise they are cleared
    // and saved, so that a later load does not bring the snapshot back.
    if (!LocalBackup::QuestFile.GetResumeFlg()) return;
    LocalBackup::DataClr();
    LocalBackup::Save();
}

// Picks the scene from the player record, first match first: no record fails, a new player makes a
// character, a raid battle is resumed, an unknown quest leads home. What remains is a quest,
// entered straight from a checked snapshot or after asking the server. A snapshot that has no
// place on the chosen road is cleared, so it cannot be resumed later over newer progress.
void TitleMainController::ChangeSceneToGame() {
    std::shared_ptr<PlayerInfo> info = PlayerDataManager::Instance()->GetPlayerInfo();
    if (!info) {
        Fail("No player record");
        return;
    }
    if (!info->IsInitialized()) {
        ClearBackupIfResumable();
        ChangeScene(GlobalMgr::eSceneID::CharaMake);
        return;
    }
    const int serial = ++m_RequestSerial;
    // A reply to a request the road gave up on (or of an earlier title) is ignored.
    auto current = [serial](const TitleMainController& s) { return serial == s.m_RequestSerial; };
    // Tested ahead of the quest: a player in a raid battle does not go back into a quest, so a
    // quest snapshot is cleared before the server is asked.
    if (info->IsInRaidBossBattle()) {
        ClearBackupIfResumable();
        SetStateFunc(State<&TitleMainController::WaitTransactionResponseState>());
        RaidBossTransactionManager::Instance().ResumeRaidBossBattle(engine::IfAlive(
            this, [current](TitleMainController& s, const ResumeRaidBossBattleTransaction::Response& reply) {
                if (!current(s)) return;
                // An error reply carries no result of its own; it must not read as Success.
                if (reply.Error != eNetworkError::Success)
                    s.Fail("ResumeRaidBossBattle errorCode:" + std::to_string(static_cast<int>(reply.Error)));
                else
                    s.ChangeScene(reply.result == ResumeRaidBossBattleTransaction::Response::eResult::Success
                                      ? GlobalMgr::eSceneID::RaidBossBattle
                                      : GlobalMgr::eSceneID::Home);
            }));
        return;
    }
    // The test of the quest uses the id the server sent, before a backup may replace it.
    if (!QuestDataManager::Instance()->GetQuestMasterInfo(info->questID)) {
        // The master data has no such quest, so there is nothing to enter and a snapshot of it is
        // of no use.
        ClearBackupIfResumable();
        ChangeScene(GlobalMgr::eSceneID::Home);
        return;
    }
    LocalBackupQuest& quest = LocalBackup::QuestFile;
    // The record's quest 0 means the first quest and no quest alike: after a finish the server
    // applied and whose answer was lost, the snapshot is of a run that is over. The server says
    // whether it still runs.
    const bool askFirst = quest.GetResumeFlg() && info->questID == 0;
    // The quick road, without asking the server. A record with quest 7 and a snapshot takes it if
    // the snapshot passes its check; with quest 0 the server is asked first. A snapshot that fails
    // the check falls through to the request below.
    if (quest.GetResumeFlg() && !askFirst) {
        quest.ResumeTitle(*info);
        if (quest.QuestDataVerify()) {
            ChangeScene(GlobalMgr::eSceneID::Quest);
            return;
        }
    }
    // Entered before the request is sent, so a reply finds the title waiting and its change of
    // scene is not overwritten by this state.
    SetStateFunc(State<&TitleMainController::WaitTransactionResponseState>());
    QuestTransactionManager::Instance().ResumeQuest(
        engine::IfAlive(this, [current, askFirst](TitleMainController& s, const ResumeQuestResponse& reply) {
            if (!current(s)) return;
            if (reply.Error != eNetworkError::Success) {
                s.Fail("ResumeQuest errorCode:" + std::to_string(static_cast<int>(reply.Error)));
                return;
            }
            const bool running = reply.result == ResumeQuestResponse::eResult::Success;
            if (askFirst) {
                // Fetched again when the reply arrives, since the record may have been replaced
                // since the request. For a running quest 0, a snapshot saved for quest 0 is
                // resumed, while one saved for quest 12 is cleared.
                std::shared_ptr<PlayerInfo> record = PlayerDataManager::Instance()->GetPlayerInfo();
                LocalBackupQuest& snapshot = LocalBackup::QuestFile;
                // The snapshot of a finished run, or of another quest than the running first
                // one, is dropped; the running one's snapshot is taken as on the quick road.
                if (running && record && record->questID == snapshot.SavedQuestID())
                    snapshot.ResumeTitle(*record);
                else
                    s.ClearBackupIfResumable();
            }
            // A running quest is entered even when its snapshot was dropped; a result other than
            // Success means no quest is open, and the player goes home.
            s.ChangeScene(running ? GlobalMgr::eSceneID::Quest : GlobalMgr::eSceneID::Home);
        }));
}
