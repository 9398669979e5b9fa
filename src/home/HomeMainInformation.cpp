// The notices shown after entering the hub, one after the other.
#include "home/HomeMainController.h"

#include "backup/LocalBackup.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeBannerController.h"
#include "home/HomeBottomController.h"
#include "home/HomeWebViewPage.h"
#include "home/LoginBonusController.h"
#include "home/LoginBonusDataManager.h"
#include "home/ReviewReqController.h"
#include "net/NetworkMgr.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/UICommonMessageWindow.h"

// Rebuilds the queue from nothing, so notices left from an earlier entry do not show twice. The
// push order is the show order, and each condition is read here once, not again when its turn
// comes. With a login bonus and a review request, the hub goes through LoginBonusState, then
// ReviewRequestState, then DefaultState. The news page is not queued: LoginBonusState leads to it.
void HomeMainController::InitInformationState() {
    informationStateFuncQueue = {};
    if (LoginBonusDataManager::Instance()->Info())
        informationStateFuncQueue.push(State<&HomeMainController::LoginBonusState>());
    if (HomeFeatureNewWorldOpen()) informationStateFuncQueue.push(FeatureState(eHomeFeature::WorldMap));
    if (m_ReviewReq) informationStateFuncQueue.push(State<&HomeMainController::ReviewRequestState>());
    if (m_UserAccountMenuReq) informationStateFuncQueue.push(FeatureState(eHomeFeature::AccountMenu));
}

// Takes the notice off the queue as it returns it, so call it once per state change; a call whose
// result is dropped loses that notice. An empty queue gives DefaultState, which ends the chain.
FSM::StateFunc HomeMainController::GetNextInformationState() {
    if (informationStateFuncQueue.empty()) return State<&HomeMainController::DefaultState>();
    FSM::StateFunc next = informationStateFuncQueue.front();
    informationStateFuncQueue.pop();
    return next;
}

LoginBonusController* HomeMainController::GetLoginBonusController() const {
    return loginBonusController.Get();
}

WebViewController* HomeMainController::GetNewsPage() const {
    return m_NewsPage.Get();
}

void HomeMainController::LoginBonusState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            if (uiRootNear) {
                engine::GameObject* go =
                    engine::Template::Instantiate(loginBonusPrefab, uiRootNear->transform());
                loginBonusController = go ? go->GetComponent<LoginBonusController>() : nullptr;
            }
            // If the template or its component is missing, the reference stays empty and Exec
            // moves on in its first frame.
            if (LoginBonusController* bonus = loginBonusController.Get()) bonus->Open();
            break;
        case FSM::Case::Exec: {
            LoginBonusController* bonus = loginBonusController.Get();
            // A login bonus that could not be made counts as shown.
            if (!bonus || bonus->isClose()) {
                // The news page follows directly and the queue is not touched here. The next
                // queued notice is taken when the page closes.
                SetStateFunc(State<&HomeMainController::HomeNewsState>());
                UpdateMenuBadgeCount_Present();
            }
            break;
        }
        case FSM::Case::Exit:
            loginBonusController = nullptr;
            break;
    }
}

// An earlier page is closed first, so one page at a time owns an entry on the back-key stack. The
// callback may come after the hub has left the news state, so it checks the state before it closes
// the page and takes the next notice.
void HomeMainController::OpenNewsPage(const std::string& url) {
    CloseNewsPage();
    engine::Transform* parent = uiRootNear ? uiRootNear->transform() : transform();
    m_NewsPage = HomeWebViewPage::Make(parent);
    BackBtnMgr::Push(engine::IfAlive(m_NewsPage.Get(), &WebViewController::OnCloseButtonClick));
    HomeWebViewPage::Open(m_NewsPage.Get(), url, engine::IfAlive(this, [](HomeMainController& s) {
                              if (!s.IsState<&HomeMainController::HomeNewsState>()) return;
                              s.CloseNewsPage();
                              s.SetStateFunc(s.GetNextInformationState());
                          }));
}

// Does nothing when no page is open. This matters because the Pop belongs to the Push in
// OpenNewsPage: without the early return, a second call would remove an entry pushed by someone
// else.
void HomeMainController::CloseNewsPage() {
    WebViewController* page = m_NewsPage.Get();
    if (!page) return;
    BackBtnMgr::Pop();
    SEManager::Play("COMMON_CANCEL", false);
    engine::Object::Destroy(page->gameObject());
    m_NewsPage = nullptr;
}

// Acts on Init alone. No Exec step ends this state; the close callback given in OpenNewsPage moves
// the hub on.
void HomeMainController::HomeNewsState(FSM::Case c) {
    if (c == FSM::Case::Init) SetMapCloudVisible(false);
    if (c == FSM::Case::Init) OpenNewsPage(NetworkMgr::ConvertFullURL("html/Game/info/index_first.php"));
}

void HomeMainController::ReviewRequestState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init: {
            engine::GameObject* go = engine::GameObject::Create("ReviewReqController");
            reviewReqController = go->AddComponent<ReviewReqController>();
            reviewReqController->Open(m_ReviewInfo.Type, m_ReviewInfo.ID, m_ReviewInfo.Num);
            break;
        }
        case FSM::Case::Exec:
            // A controller that has gone counts as closed, so the notice chain cannot stall on it.
            if (!reviewReqController || reviewReqController->isClose())
                SetStateFunc(GetNextInformationState());
            break;
        case FSM::Case::Exit:
            // The request is used up on leaving, so the next InitInformationState does not queue
            // the same review again.
            m_ReviewReq = false;
            if (ReviewReqController* review = reviewReqController.Get())
                engine::Object::Destroy(review->gameObject());
            reviewReqController = nullptr;
            break;
    }
}

void HomeMainController::QuestVerifyErrorState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    // The stored quest is cleared and saved before the window opens, so the result does not depend
    // on the player pressing OK.
    LocalBackup::QuestFile.DataClr();
    LocalBackup::Save();
    UICommonMessageWindow* win = PersistentMessageWindow();
    // With no window there is no button to leave by, so the hub goes idle at once.
    if (!win) {
        SetStateFunc(State<&HomeMainController::DefaultState>());
        return;
    }
    // The window is closed even when the hub has gone meanwhile.
    auto toIdle = engine::IfAlive(
        this, [](HomeMainController& s) { s.SetStateFunc(s.State<&HomeMainController::DefaultState>()); });
    // The button callback outlives this call, so it holds a reference that it checks again when
    // pressed instead of the bare pointer.
    engine::Ref<UICommonMessageWindow> winRef(win);
    win->Open_OK(TextManager::GetText(AllText::ErrorResumeQuestDataVerify),
                 UICommonMessageWindow::Size::LINE4, [toIdle, winRef] {
                     if (UICommonMessageWindow* w = winRef.Get()) w->Close();
                     toIdle();
                 });
}
