/*
 * Builds and resets the panel in which the player enters a mail address, a secret question and its
 * answer. Init makes the view once and hooks its inputs to the members; later calls reuse that
 * view and reset it. From then on the input callbacks write each change into the members, where
 * the reissue request reads them through the accessors. The members and the shown fields must
 * therefore be reset together.
 */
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
    // Starts on the first question, so the id is set even if the player never touches the
    // dropdown.
    m_SecretQuestionID = Base::FirstQuestionID(secretQuestionMastList);
    if (!reissueView) {
        engine::GameObject* go = engine::Template::Instantiate(prefReissueView, transform());
        reissueView = go ? go->GetComponent<TakeOverDataEX7View>() : nullptr;
        // Titles and text callbacks are set only when the view is new; if the view component
        // wasn't found, the next Init tries again.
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
    // Without a view the values are already cleared, but the panel isn't switched on here.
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
