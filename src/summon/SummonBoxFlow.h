#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/IfAlive.h"
#include "engine/core/Object.h"
#include "frame/FSM.h"
#include "summon/SummonMasterInfo.h"
#include "ui/UICommonMessageWindow.h"

namespace engine {
class HttpForm;
}  // namespace engine

class BoxSummonDetailController;
class SummonMenuController;
class WebViewController;
struct DrawBoxSummonResponse;

// A notice the box detail shows when it next opens.
struct BoxSummonNoticeRequest {
    std::string message;
    UICommonMessageWindow::Size windowSize = UICommonMessageWindow::Size::LINE2;
};

// The box summon of the summon menu: its detail with the queued notices, the draws paid in
// stones, the reset, the event and prize pages, and the treasure-box effect with its result
// window. Its states run on the menu's machine.
class SummonBoxFlow {
public:
    explicit SummonBoxFlow(SummonMenuController& owner) : m_Owner(owner) {}
    SummonBoxFlow(const SummonBoxFlow&) = delete;
    SummonBoxFlow& operator=(const SummonBoxFlow&) = delete;

    void DetailState(FSM::Case c);
    void EffectState(FSM::Case c);
    void ResultState(FSM::Case c);

    void OnSelect();
    void OnDetailBackRequest();
    void OnRequest(bool multiple);
    void OnResetPrizeRequest();
    void OnShowEventDetailRequest();
    void OnShowPrizeRequest();
    void CloseWebView();
    // Forgets the notices of an earlier visit.
    void ClearNotices() { m_NoticeQueue.clear(); }

    BoxSummonDetailController* GetDetail() const { return m_Detail.Get(); }
    WebViewController* GetWebView() const { return m_WebView.Get(); }
    size_t NoticeCount() const { return m_NoticeQueue.size(); }

private:
    // A callback to one of this flow's methods that does nothing once the menu is gone.
    template <auto Method>
    auto Later() {
        return engine::IfAlive(&m_Owner, [this](SummonMenuController&, auto&&... args) {
            return (this->*Method)(std::forward<decltype(args)>(args)...);
        });
    }

    void OpenDetail();
    void ShowNextNoticeDialog();
    void Start();
    void OnDrawResponse(const DrawBoxSummonResponse& response);
    void OpenWebView(const std::string& path, const engine::HttpForm* form);
    void OnBackWebView();

    SummonMenuController& m_Owner;
    engine::Ref<BoxSummonDetailController> m_Detail;
    engine::Ref<WebViewController> m_WebView;
    std::shared_ptr<const BoxSummonData> m_Data;
    bool m_RequestsMultiple = false;
    std::deque<BoxSummonNoticeRequest> m_NoticeQueue;
};
