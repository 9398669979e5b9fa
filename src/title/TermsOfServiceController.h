#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "ui/UIBehaviour.h"

class UIPopupWindowStacker;
class UISetupObject;

// Asks the player to accept the terms of service before the device's first user is made: agree,
// disagree, or read the terms page. Nothing is stored; the title reads the result.
class TermsOfServiceController : public UIBehaviour {
    ENGINE_COMPONENT(TermsOfServiceController)
public:
    enum class eState : int { None = -1, In = 0, Open = 1, Out = 2, Close = 3 };
    enum class eResult : int { None = -1, No = 0, Yes = 1 };

    TermsOfServiceController() = default;
    TermsOfServiceController(const TermsOfServiceController& other)
        : UIBehaviour(other),
          prefDialog(other.prefDialog),
          prefStacker(other.prefStacker),
          termsPage(other.termsPage),
          prefWebView(other.prefWebView) {}

    std::string prefDialog = "Templates/Title/TermsOfServiceDialog";
    std::string prefStacker = "Templates/UI/PopupStacker";
    // The terms page, relative to the game server's address.
    std::string termsPage = "html/Game/terms/index.php";
    // The framed web page window the terms page opens in.
    std::string prefWebView = "Templates/Home/NewsPage";

    FIELDS(prefDialog, prefStacker, termsPage, prefWebView)

    void Open(UIPopupWindowStacker* stacker);
    eResult Check() const { return m_State == eState::Close ? m_Result : eResult::None; }
    eState GetState() const { return m_State; }
    eResult GetResult() const { return m_Result; }
    engine::GameObject* GetDialog() const { return m_Dialog.Get(); }

    // The dialog's buttons, by their values.
    void OnClick(const std::string& value);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnTermsOfServiceClose();
    void CloseDialog(eResult result);

    eState m_State = eState::None;
    eResult m_Result = eResult::None;
    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<UISetupObject> m_SetupWindow;
    engine::Ref<engine::Animator> m_Anim;
    engine::Ref<engine::GameObject> m_Dialog;
    bool m_BackPushed = false;
};
