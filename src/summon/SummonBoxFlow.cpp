// The box summon part of the summon menu: its detail with the queued notices, the draws paid in
// stones, the reset, the event and prize pages, and the treasure-box effect with its result window.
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

void Fill(BoxSummonDetailController& detail, const BoxSummonData& box) {
    detail.SetBoxSummonInfo(box.imageURL, box.endTime, box.prizeNum, box.singleSummonPrice,
                            box.multipleSummonPrice, box.prizeNum >= box.multipleSummonCount);
}

}  // namespace

void SummonMenuController::OnBoxSummonSelect() {
    if (!IsState<&SummonMenuController::MainState>()) return;
    SetStateFunc(State<&SummonMenuController::BoxSummonDetailState>());
}

void SummonMenuController::BoxSummonDetailState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenBoxSummonDetail();
    } else if (c == FSM::Case::Exit) {
        CloseScreen(boxDetailController, true);
    }
}

void SummonMenuController::OpenBoxSummonDetail() {
    OpenMenuBG(TextManager::GetText(AllText::HomeSummonTitle),
               engine::IfAlive(this, &SummonMenuController::OnSummonDetailBackRequest));
    if (!m_SummonMenuBackFlag) {
        m_SummonMenuBackFlag = true;
        BackBtnMgr::Push(engine::IfAlive(this, &SummonMenuController::OnBoxSummonDetailBackRequest));
    }
    BoxSummonDetailController* detail = MakeScreen<BoxSummonDetailController>(prefBoxDetail);
    boxDetailController = detail;
    boxSummonData = SummonDataManager::Instance()->GetOpenBoxSummonData();
    if (!detail) return;
    detail->onSummon = engine::IfAlive(this, &SummonMenuController::OnBoxSummonRequest);
    detail->onResetPrize = engine::IfAlive(this, &SummonMenuController::OnBoxSummonResetPrizeRequest);
    detail->onShowEventDetail =
        engine::IfAlive(this, &SummonMenuController::OnBoxSummonShowEventDetailRequest);
    detail->onShowPrize = engine::IfAlive(this, &SummonMenuController::OnBoxSummonShowPrizeRequest);
    detail->onOpenInfoWeb = engine::IfAlive(this, &SummonMenuController::OnOpenInfoWeb);
    if (!boxSummonData) {
        // The box summon ended with the last draw: nothing is left to show.
        boxSummonNoticeRequestQueue.clear();
        ShowOK(AllText::HomeSummonEventDateError, Size::LINE2,
               engine::IfAlive(this, &SummonMenuController::OnBoxSummonDetailBackRequest));
        return;
    }
    Fill(*detail, *boxSummonData);
    detail->Open(nullptr);
    ShowNextBoxSummonNoticeDialog();
}

void SummonMenuController::OnBoxSummonDetailBackRequest() {
    OnSummonDetailBackRequest();
}

void SummonMenuController::ShowNextBoxSummonNoticeDialog() {
    if (boxSummonNoticeRequestQueue.empty()) return;
    BoxSummonNoticeRequest notice = std::move(boxSummonNoticeRequestQueue.front());
    boxSummonNoticeRequestQueue.pop_front();
    UICommonMessageWindow* win = MsgWindow();
    if (!win) return;
    engine::Ref<UICommonMessageWindow> winRef(win);
    win->Open_OK(notice.message, notice.windowSize, engine::IfAlive(this, [winRef](SummonMenuController& s) {
                     if (UICommonMessageWindow* w = winRef.Get()) w->Close();
                     s.ShowNextBoxSummonNoticeDialog();
                 }));
}

void SummonMenuController::OnBoxSummonRequest(bool multiple) {
    if (!IsState<&SummonMenuController::BoxSummonDetailState>() || !boxSummonData) return;
    requestsMultipleSummon = multiple;
    const int price = multiple ? boxSummonData->multipleSummonPrice : boxSummonData->singleSummonPrice;
    engine::GameObject* parent = transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    VCMng::UseStoneGacha(
        parent, "gacha00", price, TextManager::GetText(AllText::HomeSummonConfirmDialogMessageFormat),
        engine::IfAlive(this, &SummonMenuController::BoxSummonStart),
        engine::IfAlive(this,
                        [](SummonMenuController& s) {
                            s.SetStateFunc(s.State<&SummonMenuController::BoxSummonEffectState>());
                        }),
        engine::IfAlive(this, &SummonMenuController::OpenVCUse));
}

void SummonMenuController::BoxSummonStart() {
    SetBars(false);
    SummonTransactionManager::Instance().DrawBoxSummon(
        boxSummonData->boxSummonID, requestsMultipleSummon,
        engine::IfAlive(this, &SummonMenuController::OnDrawBoxSummonResponse));
}

void SummonMenuController::OnDrawBoxSummonResponse(const DrawBoxSummonResponse& r) {
    if (r.Error != eNetworkError::Success) {
        // Nothing was drawn: the box detail stays usable.
        SetBars(true);
        VCMng::OtherActionEnd(static_cast<int>(r.Error), "");
        return;
    }
    switch (static_cast<DrawBoxSummonResponse::eResult>(r.result)) {
        case DrawBoxSummonResponse::eResult::EventClosed:
            ShowOK(AllText::HomeSummonEventDateError, Size::LINE2,
                   engine::IfAlive(this, &SummonMenuController::OnBoxSummonDetailBackRequest));
            VCMng::OtherActionEnd(r.result, "");
            return;
        case DrawBoxSummonResponse::eResult::Success:
            summonResultPrizeDataList = MakeBoxSummonResultPrizeList(r);
            if (r.isAnyPrizeSendToPresentBox)
                boxSummonNoticeRequestQueue.push_back(
                    {TextManager::GetText(AllText::BoxSummonResultPrizeSendToPresentBoxDialogMessage),
                     Size::LINE4});
            if (r.isPrizeReset)
                boxSummonNoticeRequestQueue.push_back(
                    {TextManager::GetText(AllText::BoxSummonResultResetPrizeDialogMessage), Size::LINE2});
            VCMng::OtherActionEnd(0, "");
            return;
    }
    SetBars(true);
    VCMng::OtherActionEnd(r.result, "");
}

void SummonMenuController::BoxSummonEffectState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    StartSummonEffect(eSummonEffectType::TreasureBox, engine::IfAlive(this, [](SummonMenuController& s) {
                          s.PlayJingle(eSummonEffectType::TreasureBox);
                          s.SetStateFunc(s.State<&SummonMenuController::BoxSummonResultState>());
                      }));
}

void SummonMenuController::BoxSummonResultState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        BackBtnMgr::SetKeyEnable(true);
        OpenResultPrizeList(TextManager::GetText(AllText::BoxSummonResultWindowTitle),
                            engine::IfAlive(this, [](SummonMenuController& s) {
                                if (s.IsState<&SummonMenuController::BoxSummonResultState>())
                                    s.SetStateFunc(s.State<&SummonMenuController::BoxSummonDetailState>());
                            }));
    } else if (c == FSM::Case::Exit) {
        EndResultDisplay();
    }
}

void SummonMenuController::OnBoxSummonResetPrizeRequest() {
    if (!IsState<&SummonMenuController::BoxSummonDetailState>() || !boxSummonData) return;
    UICommonMessageWindow* win = MsgWindow();
    if (!win) return;
    engine::Ref<UICommonMessageWindow> winRef(win);
    const int boxID = boxSummonData->boxSummonID;
    win->Open_NoYes(
        TextManager::GetText(AllText::BoxSummonResetPrizeConfirmDialogMessage), Size::LINE2,
        engine::IfAlive(this, [winRef, boxID](SummonMenuController& s, bool yes) {
            if (UICommonMessageWindow* w = winRef.Get()) w->Close();
            if (!yes) return;
            s.SetBars(false);
            SummonTransactionManager::Instance().ResetBoxSummonPrize(
                boxID,
                engine::IfAlive(&s, [](SummonMenuController& me, const ResetBoxSummonPrizeResponse& r) {
                    me.SetBars(true);
                    if (r.Error != eNetworkError::Success) return;
                    if (r.result == static_cast<int>(ResetBoxSummonPrizeResponse::eResult::EventClosed)) {
                        me.ShowOK(AllText::HomeSummonEventDateError, Size::LINE2,
                                  engine::IfAlive(&me, &SummonMenuController::OnBoxSummonDetailBackRequest));
                    } else if (r.result == static_cast<int>(ResetBoxSummonPrizeResponse::eResult::Success)) {
                        me.boxSummonData = SummonDataManager::Instance()->GetOpenBoxSummonData();
                        if (BoxSummonDetailController* detail = me.boxDetailController.Get())
                            if (me.boxSummonData) Fill(*detail, *me.boxSummonData);
                        me.ShowOK(AllText::BoxSummonResetPrizeDialogMessage, Size::LINE2, nullptr);
                    }
                }));
        }));
}

void SummonMenuController::OnBoxSummonShowEventDetailRequest() {
    if (!IsState<&SummonMenuController::BoxSummonDetailState>() || !boxSummonData) return;
    OpenWebView(boxSummonData->infoURL, nullptr);
}

void SummonMenuController::OnBoxSummonShowPrizeRequest() {
    if (!IsState<&SummonMenuController::BoxSummonDetailState>() || !boxSummonData) return;
    engine::HttpForm form;
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    form.AddField("UserID", std::to_string(player ? player->userID : 0));
    OpenWebView(boxSummonData->prizeURL, &form);
}

void SummonMenuController::OpenWebView(const std::string& path, const engine::HttpForm* form) {
    if (!m_WebView) {
        UIFactory* factory = UIFactory::Instance();
        WebViewController* web = factory ? factory->MakeWebView() : nullptr;
        if (!web) return;
        if (engine::GameObject* canvas = UIController::GetUICanvas())
            web->transform()->SetParent(canvas->transform(), false);
        m_WebView = web;
        BackBtnMgr::Push(engine::IfAlive(this, &SummonMenuController::OnBackWebView));
    }
    m_WebView->Open(NetworkMgr::ConvertFullURL(path), nullptr, form,
                    engine::IfAlive(this, &SummonMenuController::CloseWebView));
}

void SummonMenuController::CloseWebView() {
    WebViewController* web = m_WebView.Get();
    if (!web) return;
    BackBtnMgr::Pop();
    engine::Object::Destroy(web->gameObject());
    m_WebView = nullptr;
}

void SummonMenuController::OnBackWebView() {
    SEManager::Play("COMMON_CANCEL", false);
    CloseWebView();
}
