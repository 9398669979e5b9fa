#pragma once

#include <cstddef>
#include <queue>
#include <string>

#include "data/PlayerSubInfo.h"
#include "home/HomeFlow.h"

class LoginBonusController;
class ReviewReqController;
class WebViewController;

// The notices shown one after the other after entering the hub: the login bonus and the first
// news page, the new world, the review request and the registration offer (queued once per entry),
// and the word on a saved quest that no longer matches the quest data.
class HomeNoticeFlow : public HomeFlow {
public:
    using HomeFlow::HomeFlow;

    void InitInformationState();
    FSM::StateFunc GetNextInformationState();
    size_t InformationQueueCount() const { return m_Queue.size(); }
    // What the home main information asked for.
    void SetReviewInfo(const PlayerReviewInfo& info) { m_ReviewInfo = info; }
    void SetRequests(bool review, bool accountRegistration) {
        m_ReviewReq = review;
        m_UserAccountMenuReq = accountRegistration;
    }

    void LoginBonusState(FSM::Case c);
    void HomeNewsState(FSM::Case c);
    void ReviewRequestState(FSM::Case c);
    void QuestVerifyErrorState(FSM::Case c);

    LoginBonusController* GetLoginBonusController() const { return m_LoginBonus.Get(); }
    WebViewController* GetNewsPage() const { return m_NewsPage.Get(); }

private:
    void OpenNewsPage(const std::string& url);
    void CloseNewsPage();

    std::queue<FSM::StateFunc> m_Queue;
    bool m_ReviewReq = false;
    PlayerReviewInfo m_ReviewInfo;
    bool m_UserAccountMenuReq = false;
    engine::Ref<LoginBonusController> m_LoginBonus;
    engine::Ref<ReviewReqController> m_ReviewReqController;
    engine::Ref<WebViewController> m_NewsPage;
};
