/*
 * Declares a screen that collects three inputs, sends them and keeps the returned account until
 * the user closes the completion page. The base class supplies the window, the request handling
 * and the password reissue, and asks this class for its main page through MainInputState.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "title/ReissuePasswordHostController.h"

// Takes a registered account over to this device: certification code, mail address and password.
class TransferUserAccountController : public ReissuePasswordHostController {
    ENGINE_COMPONENT(TransferUserAccountController)
public:
    // The values are indexes into the view's input rows.
    enum class eInputUI : int { CertificationCode = 0, MailAddress = 1, Password = 2 };

    TransferUserAccountController() = default;
    // Copies only the settings; callbacks, typed text, account and panel start empty, so a copy
    // builds its own panel.
    TransferUserAccountController(const TransferUserAccountController& other)
        : ReissuePasswordHostController(other), prefTransfer(other.prefTransfer) {}

    std::string prefTransfer = "Templates/Title/TakeOverDataEX2View";
    FIELDS(prefPopupStacker, prefWindow, prefTransfer, prefReissuePassword)

    void Init(Action onCancel, std::function<void(std::shared_ptr<UserAccountInfo>)> onComplete);
    void CreateAllUI();

    void OnInputCertificationCode(const std::string& text) { certificationCode = text; }
    void OnInputMailAddress(const std::string& text) { mailAddress = text; }
    void OnInputPassword(const std::string& text) { password = text; }

    // Null until CreateAllUI has built the panel.
    TakeOverDataEX2View* TransferView() const { return transfer.Get(); }
    bool IsInTransferUserAccountState() const;
    bool IsInTransferUserAccountCompleteState() const;

protected:
    void OnOpen() override;
    FSM::StateFunc MainInputState() override;

private:
    void CreateTransferUI();
    void OnTransferUserAccountRequest();
    void OnTransferUserAccountCancel();
    void OnTransferUserAccountCompleteCloseRequest();
    void OnCancel();

    void TransferUserAccountState(FSM::Case c);
    void TransferUserAccountCompleteState(FSM::Case c);

    engine::Ref<TakeOverDataEX2View> transfer;
    Action onCancel;
    std::function<void(std::shared_ptr<UserAccountInfo>)> onComplete;
    std::string certificationCode, mailAddress, password;
    // Set by a successful reply, cleared by Init.
    std::shared_ptr<UserAccountInfo> accountInfo;
};
