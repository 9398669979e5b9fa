/*
 * Runs the box summon inside the summon menu's state machine. A draw passes from OnRequest to
 * VCMng, which is given Start to send the request; OnDrawResponse then reports the outcome back
 * through OtherActionEnd. After a successful draw the menu goes through the effect and result
 * states and returns to the detail, which reads its data again. m_Data is the box on show, and the
 * request handlers do nothing without it. Notices raised by a draw wait in m_NoticeQueue until the
 * detail reopens.
 */
#include "summon/SummonBoxFlow.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/VCMng.h"
#include "device/WebViewController.h"
#include "engine/core/Transform.h"
#include "engine/io/HttpForm.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeBottomController.h"
#include "net/NetworkMgr.h"
#include "summon/BoxSummonDetailController.h"
#include "summon/SummonDataManager.h"
#include "summon/SummonMenuController.h"
#include "summon/SummonResultController.h"
#include "summon/SummonTransactionManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"

using Size = UICommonMessageWindow::Size;

namespace {

// prizeNum is both the number shown and the limit for the multiple draw, which needs a full set of
// prizes. With a multipleSummonCount of 10, a prizeNum of 10 enables the button and 9 disables it.
void Fill(BoxSummonDetailController& detail, const BoxSummonData& box) {
    detail.SetBoxSummonInfo(box.imageURL, box.endTime, box.prizeNum, box.singleSummonPrice,
                            box.multipleSummonPrice, box.prizeNum >= box.multipleSummonCount);
}

}  // namespace

// A selection that arrives after the menu has left MainState is dropped, so the detail is not
// entered twice.
void SummonBoxFlow::OnSelect() {
    if (!m_Owner.IsState<&SummonMenuController::MainState>()) return;
    m_Owner.SetStateFunc(m_Owner.State<&SummonMenuController::BoxSummonDetailState>());
}

// Builds the screen on each entry, the return from the result window included, and gives it back
// to the menu on Exit.
void SummonBoxFlow::DetailState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenDetail();
    } else if (c == FSM::Case::Exit) {
        m_Owner.CloseScreen(m_Detail, true);
    }
}

void SummonBoxFlow::OpenDetail() {
    SummonMenuController& menu = m_Owner;
    menu.OpenMenuBG(TextManager::GetText(AllText::HomeSummonTitle),
                    engine::IfAlive(&menu, &SummonMenuController::OnSummonDetailBackRequest));
    // The detail state is entered again after each successful draw. The flag keeps those entries
    // from pushing the back handler a second time.
    if (!menu.m_SummonMenuBackFlag) {
        menu.m_SummonMenuBackFlag = true;
        BackBtnMgr::Push(engine::IfAlive(&menu, &SummonMenuController::OnBoxSummonDetailBackRequest));
    }
    BoxSummonDetailController* detail = menu.MakeScreen<BoxSummonDetailController>(menu.prefBoxDetail);
    m_Detail = detail;
    // Read again at each opening because a draw changes the box and OnDrawResponse leaves m_Data
    // alone. The shared pointer keeps this record alive even if the manager is given another one.
    m_Data = SummonDataManager::Instance()->GetOpenBoxSummonData();
    if (!detail) return;
    detail->onSummon = engine::IfAlive(&menu, &SummonMenuController::OnBoxSummonRequest);
    detail->onResetPrize = engine::IfAlive(&menu, &SummonMenuController::OnBoxSummonResetPrizeRequest);
    detail->onShowEventDetail =
        engine::IfAlive(&menu, &SummonMenuController::OnBoxSummonShowEventDetailRequest);
    detail->onShowPrize = engine::IfAlive(&menu, &SummonMenuController::OnBoxSummonShowPrizeRequest);
    detail->onOpenInfoWeb = engine::IfAlive(&menu, &SummonMenuController::OnOpenInfoWeb);
    if (!m_Data) {
        // The box summon ended with the last draw: nothing is left to show.
        m_NoticeQueue.clear();
        // OK takes the same route as the back button. The screen is neither filled nor animated
        // open on this path.
        menu.ShowOK(AllText::HomeSummonEventDateError, Size::LINE2,
                    engine::IfAlive(&menu, &SummonMenuController::OnBoxSummonDetailBackRequest));
        return;
    }
    Fill(*detail, *m_Data);
    detail->Open(nullptr);
    ShowNextNoticeDialog();
}

void SummonBoxFlow::OnDetailBackRequest() {
    m_Owner.OnSummonDetailBackRequest();
}

// Shows one notice and calls itself again from the OK callback, so two queued notices appear one
// after the other. The empty queue ends the chain.
void SummonBoxFlow::ShowNextNoticeDialog() {
    if (m_NoticeQueue.empty()) return;
    // Taken off the queue before the window opens, so the OK callback finds the next notice at the
    // front.
    BoxSummonNoticeRequest notice = std::move(m_NoticeQueue.front());
    m_NoticeQueue.pop_front();
    UICommonMessageWindow* win = SummonMenuController::MsgWindow();
    if (!win) return;
    // The reference lets the callback notice that the window was destroyed while it was open. The
    // captured this has no such check: IfAlive tests the menu, so the flow must live as long as
    // the menu does.
    engine::Ref<UICommonMessageWindow> winRef(win);
    win->Open_OK(notice.message, notice.windowSize,
                 engine::IfAlive(&m_Owner, [this, winRef](SummonMenuController&) {
                     if (UICommonMessageWindow* w = winRef.Get()) w->Close();
                     ShowNextNoticeDialog();
                 }));
}

void SummonBoxFlow::OnRequest(bool multiple) {
    SummonMenuController& menu = m_Owner;
    if (!menu.IsState<&SummonMenuController::BoxSummonDetailState>() || !m_Data) return;
    // Start is called later and without arguments, so the choice has to be remembered here.
    m_RequestsMultiple = multiple;
    const int price = multiple ? m_Data->multipleSummonPrice : m_Data->singleSummonPrice;
    engine::Transform* t = menu.transform();
    // The menu's parent object is passed to VCMng, or the menu itself when it has no parent.
    engine::GameObject* parent = t->parent() ? t->parent()->gameObject() : menu.gameObject();
    // Start sends the draw, the second callback moves the menu to the effect state, and the last
    // one opens the menu's OpenVCUse. The state change is left to VCMng, so OnDrawResponse itself
    // never switches states.
    VCMng::UseStoneGacha(
        parent, "gacha00", price, TextManager::GetText(AllText::HomeSummonConfirmDialogMessageFormat),
        Later<&SummonBoxFlow::Start>(),
        engine::IfAlive(&menu,
                        [](SummonMenuController& s) {
                            s.SetStateFunc(s.State<&SummonMenuController::BoxSummonEffectState>());
                        }),
        engine::IfAlive(&menu, &SummonMenuController::OpenVCUse));
}

// Relies on OnRequest having found m_Data set. The bars go off while the request is under way;
// OnDrawResponse turns them on again after a network error.
void SummonBoxFlow::Start() {
    m_Owner.SetBars(false);
    SummonTransactionManager::Instance().DrawBoxSummon(m_Data->boxSummonID, m_RequestsMultiple,
                                                       Later<&SummonBoxFlow::OnDrawResponse>());
}

// Checks the network error first and the result code only after it. Each path ends in one
// OtherActionEnd call, with 0 for success and the error or result value otherwise, so that VCMng
// learns of every outcome.
void SummonBoxFlow::OnDrawResponse(const DrawBoxSummonResponse& r) {
    SummonMenuController& menu = m_Owner;
    if (r.Error != eNetworkError::Success) {
        // Nothing was drawn: the box detail stays usable.
        menu.SetBars(true);
        VCMng::OtherActionEnd(static_cast<int>(r.Error), "");
        return;
    }
    // The cast can produce a value that the cases do not name; such a result falls through to the
    // lines after the switch.
    switch (static_cast<DrawBoxSummonResponse::eResult>(r.result)) {
        case DrawBoxSummonResponse::eResult::EventClosed:
            menu.ShowOK(AllText::HomeSummonEventDateError, Size::LINE2,
                        engine::IfAlive(&menu, &SummonMenuController::OnBoxSummonDetailBackRequest));
            VCMng::OtherActionEnd(r.result, "");
            return;
        case DrawBoxSummonResponse::eResult::Success:
            // Stored before OtherActionEnd, so the list is in place by the time the result window
            // opens.
            menu.summonResultPrizeDataList = MakeBoxSummonResultPrizeList(r);
            // Queued instead of shown, because the effect and the result window come first. When
            // both flags are set, the present box notice is shown before the reset notice.
            if (r.isAnyPrizeSendToPresentBox)
                m_NoticeQueue.push_back(
                    {TextManager::GetText(AllText::BoxSummonResultPrizeSendToPresentBoxDialogMessage),
                     Size::LINE4});
            if (r.isPrizeReset)
                m_NoticeQueue.push_back(
                    {TextManager::GetText(AllText::BoxSummonResultResetPrizeDialogMessage), Size::LINE2});
            VCMng::OtherActionEnd(0, "");
            return;
    }
    menu.SetBars(true);
    VCMng::OtherActionEnd(r.result, "");
}

// When the effect ends, its callback plays the jingle and moves on to the result; the other cases
// need no work.
void SummonBoxFlow::EffectState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    m_Owner.m_Effect.Start(eSummonEffectType::TreasureBox,
                           engine::IfAlive(&m_Owner, [](SummonMenuController& s) {
                               s.m_Effect.PlayJingle(eSummonEffectType::TreasureBox);
                               s.SetStateFunc(s.State<&SummonMenuController::BoxSummonResultState>());
                           }));
}

// Enables the back key and opens the prize window on entry; Exit ends the display whichever way
// the state is left.
void SummonBoxFlow::ResultState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        BackBtnMgr::SetKeyEnable(true);
        m_Owner.OpenResultPrizeList(
            TextManager::GetText(AllText::BoxSummonResultWindowTitle),
            engine::IfAlive(&m_Owner, [](SummonMenuController& s) {
                // A callback that arrives after the menu has moved on is ignored, so it cannot
                // pull the menu back to the detail.
                if (s.IsState<&SummonMenuController::BoxSummonResultState>())
                    s.SetStateFunc(s.State<&SummonMenuController::BoxSummonDetailState>());
            }));
    } else if (c == FSM::Case::Exit) {
        m_Owner.EndResultDisplay();
    }
}

void SummonBoxFlow::OnResetPrizeRequest() {
    if (!m_Owner.IsState<&SummonMenuController::BoxSummonDetailState>() || !m_Data) return;
    UICommonMessageWindow* win = SummonMenuController::MsgWindow();
    if (!win) return;
    engine::Ref<UICommonMessageWindow> winRef(win);
    // Copied so that the box the player confirms is the one reset, even if m_Data changes while
    // the dialog is open.
    const int boxID = m_Data->boxSummonID;
    win->Open_NoYes(
        TextManager::GetText(AllText::BoxSummonResetPrizeConfirmDialogMessage), Size::LINE2,
        engine::IfAlive(&m_Owner, [this, winRef, boxID](SummonMenuController& s, bool yes) {
            if (UICommonMessageWindow* w = winRef.Get()) w->Close();
            if (!yes) return;
            s.SetBars(false);
            SummonTransactionManager::Instance().ResetBoxSummonPrize(
                boxID,
                engine::IfAlive(&s, [this](SummonMenuController& me, const ResetBoxSummonPrizeResponse& r) {
                    // Comes before the checks, so the bars return on network errors and unnamed
                    // results too.
                    me.SetBars(true);
                    if (r.Error != eNetworkError::Success) return;
                    if (r.result == static_cast<int>(ResetBoxSummonPrizeResponse::eResult::EventClosed)) {
                        me.ShowOK(AllText::HomeSummonEventDateError, Size::LINE2,
                                  engine::IfAlive(&me, &SummonMenuController::OnBoxSummonDetailBackRequest));
                    } else if (r.result == static_cast<int>(ResetBoxSummonPrizeResponse::eResult::Success)) {
                        // Refills the open detail in place, without a state change. This needs the
                        // manager to hold the new box data by the time the response arrives. If no
                        // box is open any more, the old figures stay on screen and the null m_Data
                        // makes the request handlers return early.
                        m_Data = SummonDataManager::Instance()->GetOpenBoxSummonData();
                        if (BoxSummonDetailController* detail = m_Detail.Get())
                            if (m_Data) Fill(*detail, *m_Data);
                        me.ShowOK(AllText::BoxSummonResetPrizeDialogMessage, Size::LINE2, nullptr);
                    }
                }));
        }));
}

void SummonBoxFlow::OnShowEventDetailRequest() {
    if (!m_Owner.IsState<&SummonMenuController::BoxSummonDetailState>() || !m_Data) return;
    OpenWebView(m_Data->infoURL, nullptr);
}

// Unlike the event page, the prize page is opened with a form that carries the user ID, or 0 when
// there is no player info.
void SummonBoxFlow::OnShowPrizeRequest() {
    if (!m_Owner.IsState<&SummonMenuController::BoxSummonDetailState>() || !m_Data) return;
    engine::HttpForm form;
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    form.AddField("UserID", std::to_string(player ? player->userID : 0));
    OpenWebView(m_Data->prizeURL, &form);
}

// Creates the web view and pushes its back handler only when none is open. A further call reuses
// the view, so the one Pop in CloseWebView still matches the one Push.
void SummonBoxFlow::OpenWebView(const std::string& path, const engine::HttpForm* form) {
    if (!m_WebView) {
        UIFactory* factory = UIFactory::Instance();
        WebViewController* web = factory ? factory->MakeWebView() : nullptr;
        if (!web) return;
        if (engine::GameObject* canvas = UIController::GetUICanvas())
            web->transform()->SetParent(canvas->transform(), false);
        m_WebView = web;
        BackBtnMgr::Push(Later<&SummonBoxFlow::OnBackWebView>());
    }
    // form may point to a local of the caller, as in OnShowPrizeRequest, so the pointer is valid
    // only during this call.
    m_WebView->Open(NetworkMgr::ConvertFullURL(path), nullptr, form, Later<&SummonBoxFlow::CloseWebView>());
}

// The early return keeps a second close from popping a back handler that belongs to another
// screen. Pop takes no argument, so the web view's handler has to be the top one here.
void SummonBoxFlow::CloseWebView() {
    WebViewController* web = m_WebView.Get();
    if (!web) return;
    BackBtnMgr::Pop();
    engine::Object::Destroy(web->gameObject());
    m_WebView = nullptr;
}

void SummonBoxFlow::OnBackWebView() {
    SEManager::Play("COMMON_CANCEL", false);
    CloseWebView();
}
