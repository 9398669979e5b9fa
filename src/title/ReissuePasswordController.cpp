#include "title/ReissuePasswordController.h"

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "frame/TextManager.h"
#include "title/UserTransactionManager.h"
#include "ui/BackBtnMgr.h"

using eContentType = engine::InputField::eContentType;
using Base = UserAccountMenuBaseController;

void ReissuePasswordController::Init() {
    secretQuestionMastList = UserLogic::GetSecretQuestionMasterInfoList();
    m_MailAddress.clear();
    m_SecretAnswer.clear();
    m_SecretQuestionID = Base::FirstQuestionID(secretQuestionMastList);
    if (!reissueView) {
        engine::GameObject* go = engine::Template::Instantiate(prefReissueView, transform());
        reissueView = go ? go->GetComponent<TakeOverDataEX7View>() : nullptr;
        if (TakeOverDataEX7View* v = reissueView.Get()) {
            Base::SetText(v->mailAddressTitleText.Get(),
                          TextManager::GetText("UserAccount_Reissue_MailAddressTitle"));
            Base::SetupInput(v->mailAddressInputField.Get(), 256, eContentType::Standard,
                             engine::IfAlive(this, [](ReissuePasswordController& s, const std::string& text) {
                                 s.m_MailAddress = text;
                             }));
            Base::SetText(v->secretQuestionTitleText.Get(),
                          TextManager::GetText("UserAccount_Reissue_SecretQuestionTitle"));
            Base::SetText(v->secretAnswerTitleText.Get(),
                          TextManager::GetText("UserAccount_Reissue_SecretAnswerTitle"));
            Base::SetupInput(v->secretAnswerInputField.Get(), 12, eContentType::Standard,
                             engine::IfAlive(this, [](ReissuePasswordController& s, const std::string& text) {
                                 s.m_SecretAnswer = text;
                             }));
            Base::SetText(v->guideText.Get(), TextManager::GetText("UserAccount_Reissue_Guide"));
        }
    }
    TakeOverDataEX7View* v = reissueView.Get();
    if (!v) return;
    // Filled on every Init, so the shown choice is the first question again.
    Base::SetupQuestionDropdown(
        v->secretQuestionDropdown.Get(), secretQuestionMastList,
        engine::IfAlive(this, [](ReissuePasswordController& s, int id) { s.m_SecretQuestionID = id; }));
    Base::SetFieldText(v->mailAddressInputField.Get(), "");
    Base::SetFieldText(v->secretAnswerInputField.Get(), "");
    v->gameObject()->SetActive(true);
    gameObject()->SetActive(true);
}

// --- Host pages ---

bool ReissuePasswordHostController::IsInReissuePasswordState() const {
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
    BeginRequest();
    UserTransactionManager::Instance().ReissuePassword(
        r->mailAddress(), r->secretQuestionID(), r->secretAnswer(),
        engine::IfAlive(
            this, [page](ReissuePasswordHostController& s, const ReissuePasswordResponse& response) {
                if (!s.IsWaitingIn(page)) return;
                using R = eReissuePasswordResult;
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
