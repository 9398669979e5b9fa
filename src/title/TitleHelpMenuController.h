#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "ui/UIBehaviour.h"

class UICommonMessageWindow;
class UIPopupWindowStacker;
class UISetupObject;
class WebViewController;
namespace engine {
class Animator;
}

// The title's help menu: delete the downloaded data, contact (the FAQ page), the community page,
// close. Works before any login. Its FAQ page opener is shared with the home options.
class TitleHelpMenuController : public UIBehaviour {
    ENGINE_COMPONENT(TitleHelpMenuController)
public:
    enum class eState : int { In = 0, Wait = 1, Out = 2, None = 3 };
    enum class eDelTarget : int { Cache = 0, Backup = 1 };

    // The application's version, as the project gives it; sent to the FAQ page.
    static constexpr const char* c_AppVersion = "0.1.0";

    TitleHelpMenuController() = default;
    TitleHelpMenuController(const TitleHelpMenuController& other)
        : UIBehaviour(other),
          prefWindow(other.prefWindow),
          prefPopupStacker(other.prefPopupStacker),
          prefWebViewFull(other.prefWebViewFull) {}

    std::string prefWindow = "Templates/Title/TitleHelpMenuWindow";
    std::string prefPopupStacker = "Templates/UI/PopupStacker";
    std::string prefWebViewFull = "Templates/UI/WebView";
    FIELDS(prefWindow, prefPopupStacker, prefWebViewFull)

    void Init(UIPopupWindowStacker* stacker);
    void Open();
    bool IsClose() const { return m_State == eState::None; }
    eState State() const { return m_State; }
    UISetupObject* Window() const { return m_SetupWindow.Get(); }
    void OnClick(const std::string& value);
    void OnBack();

    // The name a delete message shows for the target.
    static std::string TargetName(eDelTarget target);

    // Opens the FAQ page in a copy of the web view frame under parent, posting the player's ids;
    // the frame's close button (or the back key) removes it.
    static WebViewController* OpenWebView_FAQ(engine::GameObject* parent, const std::string& frameTemplate);

protected:
    void Update() override;

private:
    // Asks about deleting `target`; on yes deletes it and shows what was deleted.
    void CreateMsgWindow(eDelTarget target, std::function<void(bool)> answered);
    void DeleteCache();

    eState m_State = eState::None;
    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<UISetupObject> m_SetupWindow;
    engine::Ref<engine::Animator> m_Anim;
    engine::Ref<UICommonMessageWindow> m_Common_window;
};
