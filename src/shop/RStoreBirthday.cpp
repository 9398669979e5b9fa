/*
 * Registers or looks up a birth year and month through a state machine that Update advances one
 * step per frame. A caller starts a lookup with StartGet or an input with StartSet, then polls the
 * flags until IsEnd. Server replies and dialog clicks come back through callbacks that set the
 * state, the result flags or m_DialogEnd, and Update carries on from there. A lookup ends with its
 * reply; an input goes through form, send and result message, and a refused date leads back to a
 * new form.
 */
#include "shop/RStoreBirthday.h"

#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/TextManager.h"
#include "net/TransactionPattern.h"
#include "payment/BirthdayTransactionManager.h"
#include "shop/BirthDayUI.h"
#include "shop/ShopComponents.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

namespace {

// The gate's request code for a birthday in the future.
constexpr int kFutureDate = 10002;

}  // namespace

// Leaves m_State alone, so a request started before this runs still goes ahead.
void RStoreBirthday::Start() {
    m_IsEnd = m_IsNonBirthday = m_IsError = false;
}

// Only arms the lookup: the request goes out in the next Update. The old flags are cleared at
// once, so a poll straight after this call cannot take an earlier result for the new one.
void RStoreBirthday::StartGet() {
    m_State = EState::EGET;
    m_IsEnd = m_IsNonBirthday = m_IsError = false;
    ++m_Request;
}

void RStoreBirthday::StartSet() {
    m_State = EState::ESET;
    m_IsCancel = m_IsError = m_IsEnd = false;
    ++m_Request;
}

BirthDayUI* RStoreBirthday::Form() const {
    engine::GameObject* go = ui_instance.Get();
    return go ? go->GetComponent<BirthDayUI>() : nullptr;
}

// Prefers the window noted by MakeForm. A lookup without a form, or a window that has gone since,
// falls back to the controller's current one.
UICommonMessageWindow* RStoreBirthday::MsgWin() const {
    engine::GameObject* go = win_instance ? win_instance.Get() : UIController::GetMsgWinObject();
    return go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
}

void RStoreBirthday::Update() {
    switch (m_State) {
        case EState::EGET: {
            // The state moves on before the request is sent, so the next frame does not send it
            // again and a reply that comes back at once already finds the state it checks for.
            m_State = EState::EGET_CROUTINE;
            const int request = m_Request;
            BirthdayTransactionManager::Instance().Get(
                engine::IfAlive(this, [request](RStoreBirthday& s, const BirthdayResponse& reply) {
                    if (request == s.m_Request && s.m_State == EState::EGET_CROUTINE) s.OnGet(reply);
                }));
            break;
        }
        case EState::ESET:
            MakeForm();
            m_State = EState::ESET_DIALOG;
            break;
        case EState::ESET_DIALOG: {
            BirthDayUI* form = Form();
            // A form that could not be made, or that has gone, counts as cancelled; otherwise the
            // gate would wait for it for ever.
            if (form && !form->IsClosed()) break;
            if (!form || !form->IsOK()) {
                DestroyForm();
                m_IsCancel = true;
                m_IsEnd = true;
                m_State = EState::ENONE;
                break;
            }
            // The values are copied out now, but the form stays up until the result message has
            // been answered.
            m_Year = form->GetYear();
            m_Month = form->GetMonth();
            m_State = EState::ESET_SEND;
            break;
        }
        case EState::ESET_SEND: {
            m_State = EState::ESET_CROUTINE;
            const int request = m_Request;
            // Year and month travel as one number: 1990 and 4 become 199004. OnGet takes it apart
            // the same way.
            BirthdayTransactionManager::Instance().Set(
                m_Year * 100 + m_Month, 0,
                engine::IfAlive(this, [request](RStoreBirthday& s, const BaseResponse& reply) {
                    if (request == s.m_Request && s.m_State == EState::ESET_CROUTINE) s.OnSet(reply);
                }));
            break;
        }
        case EState::ESET_SUCCESS:
            if (!m_DialogEnd) break;
            DestroyForm();
            m_IsEnd = true;
            m_State = EState::ENONE;
            break;
        // m_IsEnd stays false here, so the caller keeps waiting while the player tries again on a
        // fresh form.
        case EState::ESET_ERROR:
            if (!m_DialogEnd) break;
            DestroyForm();
            m_State = EState::ESET;
            break;
        default:
            break;
    }
}

void RStoreBirthday::OnGet(const BirthdayResponse& reply) {
    if (reply.Error != eNetworkError::Success) {
        // A failed query is no registered birthday: the store does not open on it.
        DebugMgr::Log("birthday errorCode:" + transaction::ErrorText(reply.Error));
        m_IsError = true;
    } else if (reply.result != 0) {
        m_IsNonBirthday = true;
    } else {
        m_IsNonBirthday = false;
        m_Year = reply.YearMonth / 100;
        m_Month = reply.YearMonth % 100;
        Debug::Log("birthday : " + std::to_string(reply.YearMonth));
    }
    // Set after a failure too, so a caller has to look at IsError before it trusts IsNonBirthday.
    m_IsEnd = true;
    m_State = EState::ENONE;
}

void RStoreBirthday::OnSet(const BaseResponse& reply) {
    const int error = static_cast<int>(reply.Error);
    if (error != 0) {
        m_State = EState::ESET_ERROR;
        Dialog(TextManager::GetText(error == kFutureDate ? AllText::CommonBirthdayInputFutureError
                                                         : AllText::CommonBirthdayInputRegistError),
               false);
        return;
    }
    m_State = EState::ESET_SUCCESS;
    Dialog(engine::Format(TextManager::GetText(AllText::CommonBirthdayRegisterDialogMessageFormat), m_Year,
                          m_Month),
           true);
}

void RStoreBirthday::Dialog(const std::string& text, bool small) {
    m_DialogEnd = false;
    UICommonMessageWindow* win = MsgWin();
    // With no window there is nothing to click, so the message counts as answered and Update can
    // go on.
    if (!win) {
        m_DialogEnd = true;
        return;
    }
    win->Open_OK(text, small ? UICommonMessageWindow::Size::LINE2 : UICommonMessageWindow::Size::LINE4,
                 engine::IfAlive(this,
                                 [](RStoreBirthday& s) {
                                     s.m_DialogEnd = true;
                                     if (UICommonMessageWindow* w = s.MsgWin()) w->Close();
                                 }),
                 "", UICommonMessageWindow::BGMode::Normal);
}

// Removes a form left from an earlier try first, so there is at most one. If making it fails,
// ui_instance is null and the next step ends as a cancel.
void RStoreBirthday::MakeForm() {
    DestroyForm();
    engine::GameObject* canvas = UIController::GetUICanvas();
    BirthDayUI* form = shop_ui::Make<BirthDayUI>(ui, canvas ? canvas->transform() : nullptr);
    ui_instance = form ? form->gameObject() : nullptr;
    win_instance = UIController::GetMsgWinObject();
}

void RStoreBirthday::DestroyForm() {
    if (engine::GameObject* go = ui_instance.Get()) engine::Object::Destroy(go);
    ui_instance = nullptr;
}
