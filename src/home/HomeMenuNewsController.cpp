/*
 * Drives a popup showing one web page, as a small state machine stepped by Update(). Init() stores
 * the address and title and calls Open(), which pushes the window and enters In. When the opening
 * animation ends, the web view is created and the state becomes Wait. OnClose() removes the web
 * view and the window and enters Out; the object destroys itself once the window's animator is
 * gone. The named pages differ only in path and title.
 */
#include "home/HomeMenuNewsController.h"

#include "device/WebView.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "frame/Debug.h"
#include "frame/TextManager.h"
#include "home/HomeWindowComponents.h"
#include "home/HomeWindowUtil.h"
#include "net/NetworkMgr.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

void HomeMenuNewsController::OpenTermOfService(UIPopupWindowStacker* stacker) {
    Init("/html/Game/legal/userpolicy.php", TextManager::GetText("WebViewTitle_TermOfService"), stacker);
}

void HomeMenuNewsController::OpenActOnSpecifiedCommercialTransactions(UIPopupWindowStacker* stacker) {
    Init("/html/Game/legal/tokutei.php",
         TextManager::GetText("WebViewTitle_ActOnSpecifiedCommercialTransactions"), stacker);
}

void HomeMenuNewsController::OpenGacha(UIPopupWindowStacker* stacker) {
    Init("/html/Game/legal/gacha.php", TextManager::GetText("WebViewTitle_Gacha"), stacker);
}

void HomeMenuNewsController::OpenContactUs(UIPopupWindowStacker* stacker) {
    Init("/html/Game/contact/contact.php", TextManager::GetText("Common_ContactUs"), stacker);
}

void HomeMenuNewsController::Init(const std::string& url, const std::string& title,
                                  UIPopupWindowStacker* stacker) {
    m_URL = url;
    m_Title = title;
    m_Stacker = stacker;
    Open();
}

// A given stacker is shared with the caller; otherwise one is made under this object. If no window
// can be pushed, the state does not move to In and no back-key handler is registered.
void HomeMenuNewsController::Open() {
    RegisterUIComponents();
    if (!m_Stacker) {
        if (engine::GameObject* go = engine::Template::Instantiate(prefPopupStacker, transform()))
            m_Stacker = go->GetComponent<UIPopupWindowStacker>();
    }
    UIPopupWindowStacker* stacker = m_Stacker.Get();
    engine::GameObject* window = stacker ? stacker->Push(prefWindow) : nullptr;
    m_Window = window;
    if (!window) return;
    m_SetupWindow = window->GetComponent<UISetupObject>();
    if (engine::GameObject* close = HomeWindowUtil::Child(window, "window/btn_close/btn"))
        UIUtil::SetButtonClickListener(
            close->GetComponent<engine::Button>(),
            engine::IfAlive(this, [](HomeMenuNewsController& s) { s.OnClick("close"); }));
    // The back key calls OnClose directly, so it also works while the window is still opening,
    // unlike the close button, which is accepted only in Wait.
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuNewsController::OnClose));
    m_Anim = window->GetComponentInChildren<engine::Animator>(true);
    HomeWindowUtil::SetText(window, "window/base_title/Text_01", m_Title);
    HomeWindowUtil::SetText(window, "window/btn_close/btn/Text_btn", TextManager::GetText("CommonClose"));
    m_State = eState::In;
}

std::string HomeMenuNewsController::PageAddress() const {
    if (m_URL.find("://") != std::string::npos) return m_URL;
    // The base address ends without "/" and is joined with one; a path's own leading "/" would
    // make it two.
    std::string path = m_URL;
    while (!path.empty() && path.front() == '/') path.erase(0, 1);
    return NetworkMgr::ConvertFullURL(path);
}

void HomeMenuNewsController::OpenWebView() {
    engine::GameObject* go = engine::GameObject::Create("WebView", transform());
    m_WebView = go->AddComponent<WebView>();
    m_WebView->SetMargins(47, 112, 47, 112);
    m_WebView->Open(PageAddress(), nullptr, nullptr);
}

void HomeMenuNewsController::Update() {
    switch (m_State) {
        case eState::In:
            // A close during the opening animation moves the state to Out, so this branch is not
            // reached again and no web view is made.
            if (UIUtil::IsAnimationEnd(m_Anim.Get(), "window_in")) {
                m_State = eState::Wait;
                OpenWebView();
            }
            break;
        case eState::Out:
            // The animator belongs to the popped window, so its reference empties when that window
            // is destroyed. Until then this object stays alive.
            if (!m_Anim) {
                m_State = eState::None;
                engine::Object::Destroy(gameObject());
            }
            break;
        case eState::Wait:
        case eState::None:
            break;
    }
}

void HomeMenuNewsController::OnClick(const std::string& name) {
    if (name != "close" || m_State != eState::Wait) return;
    OnClose();
}

// Accepted in In and Wait. The guard keeps a second call from popping the stacker and the back key
// again, which would hit entries of other windows. In In there is no web view yet, hence the
// check.
void HomeMenuNewsController::OnClose() {
    if (m_State == eState::Out || m_State == eState::None) return;
    if (WebView* view = m_WebView.Get()) {
        view->Close();
        engine::Object::Destroy(view->gameObject());
    }
    m_WebView = nullptr;
    if (UIPopupWindowStacker* stacker = m_Stacker.Get()) stacker->Pop();
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
    m_State = eState::Out;
}
