/*
 * Runs the password reissue as two pages of a host screen's state machine: input, then completion.
 * The panel is created first, then a request switches to the input page; the page's button sends
 * the panel's values, and a successful reply moves on to the completion page. Back and close both
 * lead to MainInputState, which the deriving class supplies. The request methods check the current
 * state before they act, so a tap or reply that comes at the wrong time changes nothing.
 */
#include "title/ReissuePasswordHostController.h"

#include "title/ReissuePasswordController.h"

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "frame/TextManager.h"
#include "title/UserTransactionManager.h"
#include "ui/BackBtnMgr.h"

using eContentType = engine::InputField::eContentType;
using Base = UserAccountMenuBaseController;

bool ReissuePasswordHostController::IsInReissuePasswordState() const {
    // State<>() is called on a non-const pointer, so this const query casts first; it only
    // compares the result with the current state.
    auto* self = const_cast<ReissuePasswordHostController*>(this);
    return ScreenMachine().Curr() == self->State<&ReissuePasswordHostController::ReissuePasswordState>();
}

bool ReissuePasswordHostController::IsInReissuePasswordCompleteState() const {
    auto* self = const_cast<ReissuePasswordHostController*>(this);
    return ScreenMachine().Curr() ==
           self->State<&ReissuePasswordHostController::ReissuePasswordCompleteState>();
}

void ReissuePasswordHostController::CreateReissuePasswordUI() {
    if (!reissuePassword) {
        engine::GameObject* go = MakePanelObject(prefReissuePassword);
        reissuePassword = go ? go->GetComponent<ReissuePasswordController>() : nullptr;
    }
    if (ReissuePasswordController* r = reissuePassword.Get()) {
        r->gameObject()->SetActive(true);
        r->Init();
        // Init switches the panel object on itself, so hiding it has to come last; the input
        // page's own Init shows it again.
        r->gameObject()->SetActive(false);
    }
}

void ReissuePasswordHostController::OnReissuePasswordRequest() {
    if (IsIdleIn(MainInputState()))
        SetStateFunc(State<&ReissuePasswordHostController::ReissuePasswordState>());
}

void ReissuePasswordHostController::OnReissuePasswordBackRequest() {
    if (IsIdleIn(State<&ReissuePasswordHostController::ReissuePasswordState>()))
        SetStateFunc(MainInputState());
}

void ReissuePasswordHostController::OnReissuePasswordCompleteCloseRequest() {
    if (IsInReissuePasswordCompleteState()) SetStateFunc(MainInputState());
}

void ReissuePasswordHostController::OnReissuePasswordTransactionStart() {
    const FSM::StateFunc page = State<&ReissuePasswordHostController::ReissuePasswordState>();
    ReissuePasswordController* r = reissuePassword.Get();
    if (!r || !IsIdleIn(page)) return;
    // Comes before the call because the reply is handled only while IsWaitingIn(page) holds.
    BeginRequest();
    UserTransactionManager::Instance().ReissuePassword(
        r->mailAddress(), r->secretQuestionID(), r->secretAnswer(),
        engine::IfAlive(
            this, [page](ReissuePasswordHostController& s, const ReissuePasswordResponse& response) {
                // A reply that arrives after the screen has left this page or stopped waiting is
                // dropped, so it can't force a page change.
                if (!s.IsWaitingIn(page)) return;
                using R = eReissuePasswordResult;
                // The result code is read only after a network error is ruled out.
                if (response.Error != eNetworkError::Success)
                    return s.OnTransactionError(eErrorCode::Unknown);
                switch (static_cast<R>(response.result)) {
                    case R::Success:
                        return s.SetStateFunc(
                            s.State<&ReissuePasswordHostController::ReissuePasswordCompleteState>());
                    case R::UncertificatedUser:
                        return s.OnTransactionError(eErrorCode::Certification);
                    case R::TooManyRequest:
                        return s.OnRestrictionError("UserAccount_ReissueFail_Title",
                                                    "UserAccount_ReissueFail_MessageFormat",
                                                    response.restrictionRemoveTime);
                }
                // Each case above returns, so only a result code outside those three gets here.
                s.OnUnknownResult();
            }));
}

void ReissuePasswordHostController::ReissuePasswordState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        auto back = engine::IfAlive(this, &ReissuePasswordHostController::OnReissuePasswordBackRequest);
        ResetBaseWindow();
        SetTitleText(TextManager::GetText("UserAccount_Reissue_Title"));
        SetupYesNoButton(
            TextManager::GetText("UserAccount_Reissue_ReissueButton"),
            engine::IfAlive(this, &ReissuePasswordHostController::OnReissuePasswordTransactionStart),
            TextManager::GetText("CommonPagePrev"), back);
        // Each entry to the page empties the inputs, so nothing typed on an earlier visit stays.
        if (ReissuePasswordController* r = reissuePassword.Get()) r->Init();
        PushBackKey(back);
    } else {
        StepPage(c, reissuePassword.Get());
    }
}

void ReissuePasswordHostController::ReissuePasswordCompleteState(FSM::Case c) {
    if (c == FSM::Case::Init)
        ShowCompletePage(
            "UserAccount_Reissue_ReissueButton",
            engine::IfAlive(this, &ReissuePasswordHostController::OnReissuePasswordCompleteCloseRequest));
}
