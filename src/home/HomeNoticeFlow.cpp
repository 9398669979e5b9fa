// The notices shown after entering the hub, one after the other.
#include "home/HomeNoticeFlow.h"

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

// Rebuilds the queue from nothing, so leftovers of an earlier entry are dropped. The push order is
// the order of showing. The news page is not queued: LoginBonusState leads to it. With a login
// bonus and a review request, the order is bonus, news, review, then the default state.
void HomeNoticeFlow::InitInformationState() {
    m_Queue = {};
    if (LoginBonusDataManager::Instance()->Info())
        m_Queue.push(State<&HomeMainController::LoginBonusState>());
    if (HomeFeatureNewWorldOpen()) m_Queue.push(Home().FeatureState(eHomeFeature::WorldMap));
    if (m_ReviewReq) m_Queue.push(State<&HomeMainController::ReviewRequestState>());
    if (m_UserAccountMenuReq) m_Queue.push(Home().FeatureState(eHomeFeature::AccountMenu));
}

// Takes the next notice off the queue, so each call consumes one and belongs only where the state
// is really changed. An empty queue gives the default state, which ends the chain.
FSM::StateFunc HomeNoticeFlow::GetNextInformationState() {
    if (m_Queue.empty()) return State<&HomeMainController::DefaultState>();
    FSM::StateFunc next = m_Queue.front();
    m_Queue.pop();
    return next;
}

void HomeNoticeFlow::LoginBonusState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            // Without a near root or a usable prefab m_LoginBonus stays null, and Exec moves on at
            // its first run.
            if (Home().uiRootNear) {
                engine::GameObject* go =
                    engine::Template::Instantiate(Home().loginBonusPrefab, Home().uiRootNear->transform());
                m_LoginBonus = go ? go->GetComponent<LoginBonusController>() : nullptr;
            }
            if (LoginBonusController* bonus = m_LoginBonus.Get()) bonus->Open();
            break;
        case FSM::Case::Exec: {
            LoginBonusController* bonus = m_LoginBonus.Get();
            // A login bonus that could not be made counts as shown.
            if (!bonus || bonus->isClose()) {
                // The queue is not touched here; the news page takes the next entry when it
                // closes.
                Home().SetStateFunc(State<&HomeMainController::HomeNewsState>());
                Home().UpdateMenuBadgeCount_Present();
            }
            break;
        }
        case FSM::Case::Exit:
            m_LoginBonus = nullptr;
            break;
    }
}

void HomeNoticeFlow::OpenNewsPage(const std::string& url) {
    // A page still open is closed first, so its back entry is popped before the new one is pushed.
    CloseNewsPage();
    m_NewsPage = HomeWebViewPage::Make(NearRoot());
    BackBtnMgr::Push(engine::IfAlive(m_NewsPage.Get(), &WebViewController::OnCloseButtonClick));
    HomeWebViewPage::Open(m_NewsPage.Get(), url, IfAlive(this, [](HomeNoticeFlow& f) {
                              // A late close is ignored once the hub has left the news state, or
                              // it would consume a queue entry and replace the current state.
                              if (!f.IsState<&HomeMainController::HomeNewsState>()) return;
                              f.CloseNewsPage();
                              f.Home().SetStateFunc(f.GetNextInformationState());
                          }));
}

void HomeNoticeFlow::CloseNewsPage() {
    WebViewController* page = m_NewsPage.Get();
    // With no page held nothing is popped, so a repeated call cannot take another screen's back
    // entry.
    if (!page) return;
    BackBtnMgr::Pop();
    SEManager::Play("COMMON_CANCEL", false);
    engine::Object::Destroy(page->gameObject());
    m_NewsPage = nullptr;
}

void HomeNoticeFlow::HomeNewsState(FSM::Case c) {
    if (c == FSM::Case::Init) Home().SetMapCloudVisible(false);
    if (c == FSM::Case::Init) OpenNewsPage(NetworkMgr::ConvertFullURL("html/Game/info/index_first.php"));
}

void HomeNoticeFlow::ReviewRequestState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init: {
            engine::GameObject* go = engine::GameObject::Create("ReviewReqController");
            m_ReviewReqController = go->AddComponent<ReviewReqController>();
            m_ReviewReqController->Open(m_ReviewInfo.Type, m_ReviewInfo.ID, m_ReviewInfo.Num);
            break;
        }
        case FSM::Case::Exec:
            // A controller that has gone counts as closed, so the chain cannot hang here.
            if (!m_ReviewReqController || m_ReviewReqController->isClose())
                Home().SetStateFunc(GetNextInformationState());
            break;
        case FSM::Case::Exit:
            // Cleared once shown, so a later rebuild of the queue does not ask again unless
            // SetRequests sets it anew.
            m_ReviewReq = false;
            if (ReviewReqController* review = m_ReviewReqController.Get())
                engine::Object::Destroy(review->gameObject());
            m_ReviewReqController = nullptr;
            break;
    }
}

void HomeNoticeFlow::QuestVerifyErrorState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    // The saved quest is cleared and stored before the window opens, so this does not depend on
    // the player's answer.
    LocalBackup::QuestFile.DataClr();
    LocalBackup::Save();
    UICommonMessageWindow* win = PersistentMessageWindow();
    // With no window there is no button to end the state, so idle comes at once.
    if (!win) {
        ToIdle();
        return;
    }
    // The window is closed even when the hub has gone meanwhile.
    auto toIdle = IfAlive(this, [](HomeNoticeFlow& f) { f.ToIdle(); });
    engine::Ref<UICommonMessageWindow> winRef(win);
    win->Open_OK(TextManager::GetText(AllText::ErrorResumeQuestDataVerify),
                 UICommonMessageWindow::Size::LINE4, [toIdle, winRef] {
                     if (UICommonMessageWindow* w = winRef.Get()) w->Close();
                     toIdle();
                 });
}
