#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "ui/UIBehaviour.h"

class UIPopupWindowStacker;
class UISetupObject;
class WebView;

// The framed web page window: a popup with a title and a close button and, once it has opened,
// the web view on one page. Whoever needs a page makes it from its template; it destroys its own
// object once its window has gone.
class HomeMenuNewsController : public UIBehaviour {
    ENGINE_COMPONENT(HomeMenuNewsController)
public:
    enum class eState : int { In = 0, Wait = 1, Out = 2, None = 3 };

    HomeMenuNewsController() = default;
    // A template's copy takes its settings, never another window's state.
    HomeMenuNewsController(const HomeMenuNewsController& other)
        : UIBehaviour(other), prefWindow(other.prefWindow), prefPopupStacker(other.prefPopupStacker) {}

    std::string prefWindow = "Templates/Home/window_news";
    std::string prefPopupStacker = "Templates/UI/PopupStacker";

    FIELDS(prefWindow, prefPopupStacker)

    // The pages; the stacker may be none (the window then makes its own).
    void OpenTermOfService(UIPopupWindowStacker* stacker);
    void OpenActOnSpecifiedCommercialTransactions(UIPopupWindowStacker* stacker);
    void OpenGacha(UIPopupWindowStacker* stacker);
    void OpenContactUs(UIPopupWindowStacker* stacker);
    void Init(const std::string& url, const std::string& title, UIPopupWindowStacker* stacker);
    void Open();

    void OnClick(const std::string& name);
    void OnClose();

    eState State() const { return m_State; }
    WebView* GetWebView() const { return m_WebView.Get(); }
    engine::GameObject* Window() const { return m_Window.Get(); }
    // The address the page is opened at: a full address as it is, a path under the game server.
    std::string PageAddress() const;

protected:
    void Update() override;

private:
    void OpenWebView();

    eState m_State = eState::None;
    engine::Ref<WebView> m_WebView;
    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<UISetupObject> m_SetupWindow;
    engine::Ref<engine::GameObject> m_Window;
    engine::Ref<engine::Animator> m_Anim;
    std::string m_URL;
    std::string m_Title;
};
