/*
 * Runs the title's help menu as a small state machine. Open pushes the window on a popup stacker,
 * Update moves from In to Wait when the opening animation ends, and OnClick acts on buttons in
 * Wait. Closing pops the window and sets Out; Update then waits for the window to go before it
 * destroys the menu's own object. Deleting goes through the shared message window, whose callback
 * deletes, reports and may ask a second question. The menu and the FAQ page each put a handler on
 * the back key and take it off again when they close.
 */
#include "title/TitleHelpMenuController.h"

#include "backup/LocalBackup.h"
#include "device/LobiObject.h"
#include "device/WebViewController.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "net/FileCacheMgr.h"
#include "net/LoginMgr.h"
#include "net/NetworkMgr.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

// Gives null when neither the template nor the UI factory yields a controller; the back key is
// then left untouched. Otherwise the caller need not clean up, since the close callback handed to
// Open destroys the frame.
WebViewController* TitleHelpMenuController::OpenWebView_FAQ(engine::GameObject* parent,
                                                            const std::string& frameTemplate) {
    const std::string url = NetworkMgr::ConvertFullURL("html/Game/faq/index.php");
    engine::GameObject* frame =
        engine::Template::Instantiate(frameTemplate, parent ? parent->transform() : nullptr);
    WebViewController* controller = frame ? frame->GetComponent<WebViewController>() : nullptr;
    if (frame && !controller) {
        // A frame made by the UI factory's template gets its page the same way.
        engine::Object::Destroy(frame);
        controller = UIFactory::Instance()->MakeWebView();
        if (controller && parent) controller->transform()->SetParent(parent->transform(), false);
    }
    if (!controller) {
        Debug::LogWarning("OpenWebView_FAQ: no web view frame at " + frameTemplate);
        return nullptr;
    }
    // The callbacks below run after this function has returned, so they look the controller up
    // through a Ref, which is null once the frame is destroyed.
    engine::Ref<WebViewController> ref(controller);
    // The back key presses the frame's close button instead of destroying the frame, so the
    // handler's pop and the cancel sound stay in one place, the close callback.
    BackBtnMgr::Push([ref] {
        if (WebViewController* c = ref.Get()) c->OnCloseButtonClick();
    });
    engine::HttpForm form;
    // A user id of 0 means there is no user yet; the field is then left out instead of posting a
    // 0.
    if (LoginMgr::GetUserID() != 0) form.AddField("UID", std::to_string(LoginMgr::GetUserID()));
    form.AddField("CID", LoginMgr::GetCertificationCode());
    form.AddField("AppVer", std::string(c_AppVersion) + "." + std::to_string(GlobalMgr::GetPHPVer()));
    controller->Open(
        url,
        [](const std::string& name, const std::map<std::string, std::string>&) {
            DebugMgr::Log("FAQ page message: " + name);
        },
        &form,
        [ref] {
            BackBtnMgr::Pop();
            SoundManager::PlaySE("COMMON_CANCEL", false);
            if (WebViewController* c = ref.Get()) engine::Object::Destroy(c->gameObject());
        });
    return controller;
}

std::string TitleHelpMenuController::TargetName(eDelTarget target) {
    return TextManager::GetText(target == eDelTarget::Backup ? "CommonQuestBackup" : "CommonDLCache");
}

void TitleHelpMenuController::Init(UIPopupWindowStacker* stacker) {
    m_Stacker = stacker;
    Open();
}

// Must run before IsClose is polled: a new menu is still in None, which IsClose reports as closed.
void TitleHelpMenuController::Open() {
    RegisterUIComponents();
    // A stacker given through Init is shared with the caller; without one the menu makes its own
    // as a child, which goes when the menu's object is destroyed.
    if (!m_Stacker) {
        engine::GameObject* go = engine::Template::Instantiate(prefPopupStacker, transform());
        m_Stacker = go ? go->GetComponent<UIPopupWindowStacker>() : nullptr;
    }
    UIPopupWindowStacker* s = m_Stacker.Get();
    engine::GameObject* window = s ? s->Push(prefWindow) : nullptr;
    m_SetupWindow = window ? window->GetComponent<UISetupObject>() : nullptr;
    if (UISetupObject* setup = m_SetupWindow.Get())
        setup->SetOnClick_Button(engine::IfAlive(this, &TitleHelpMenuController::OnClick));
    BackBtnMgr::Push(engine::IfAlive(this, &TitleHelpMenuController::OnBack));
    // Kept for two tests in Update: its end marks the window as open, and its disappearance marks
    // the window as gone.
    m_Anim = window ? window->GetComponentInChildren<engine::Animator>(true) : nullptr;
    if (window && UIFactory::Exists())
        if (engine::Transform* icon = window->transform()->Find("window/btn_02/btn/icon"))
            if (auto* image = icon->gameObject()->GetComponent<engine::Image>())
                image->sprite =
                    UIFactory::Instance()->GetMenuIndexIconSprite(eMenuIndexIconType::FriendLobiIcon);
    m_State = eState::In;
}

void TitleHelpMenuController::Update() {
    if (m_State == eState::In) {
        engine::Animator* a = m_Anim.Get();
        // A window without an animator has nothing to wait for and takes clicks from the next one
        // on.
        if (!a || UIUtil::IsAnimationEnd(a)) m_State = eState::Wait;
    } else if (m_State == eState::Out) {
        // The Ref turns null when the popped window is destroyed, so the menu outlives its
        // window's closing.
        if (!m_Anim) {
            m_State = eState::None;
            engine::Object::Destroy(gameObject());
        }
    }
}

void TitleHelpMenuController::OnClick(const std::string& value) {
    // Drops clicks while the window is still coming in or already going out, so a second tap on
    // close cannot pop the stacker or the back key twice.
    if (m_State != eState::Wait) return;
    if (value == "delete_cache") {
        CreateMsgWindow(eDelTarget::Cache, nullptr);
    } else if (value == "contact_us") {
        OpenWebView_FAQ(gameObject(), prefWebViewFull);
    } else if (value == "community") {
        if (LobiObject::officialCommunityHandler) LobiObject::officialCommunityHandler();
    } else if (value == "close") {
        BackBtnMgr::Pop();
        if (UIPopupWindowStacker* s = m_Stacker.Get()) s->Pop();
        m_State = eState::Out;
    }
}

void TitleHelpMenuController::OnBack() {
    if (UIPopupWindowStacker* s = m_Stacker.Get()) s->Pop();
    m_State = eState::Out;
    BackBtnMgr::Pop();
}

// `answered`, if given, hears the player's choice after the deletion is done and before this
// window reports it.
void TitleHelpMenuController::CreateMsgWindow(eDelTarget target, std::function<void(bool)> answered) {
    engine::GameObject* go = UIController::GetMsgWinObject();
    UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    m_Common_window = win;
    if (!win) return;
    // The message window is shared, so it is brought in front of whatever was added to its parent
    // since.
    go->transform()->SetAsLastSibling();
    const std::string name = TargetName(target);
    win->Open_NoYes(engine::Format(TextManager::GetText("TitleHelp_ConfirmDelete"), name),
                    UICommonMessageWindow::Size::LINE2,
                    engine::IfAlive(this, [target, name, answered](TitleHelpMenuController& me, bool yes) {
                        // Looked up again at the time of the answer; if the window has gone, the
                        // deletion still takes place but no result is shown.
                        UICommonMessageWindow* w = me.m_Common_window.Get();
                        if (w) w->Close();
                        if (yes) {
                            if (target == eDelTarget::Cache)
                                me.DeleteCache();
                            else {
                                LocalBackup::DataClr();
                                LocalBackup::Save();
                            }
                        }
                        // Called for no as well as yes, ahead of the return below: when the player
                        // keeps the backup, this is how the result of the cache deletion still
                        // gets shown.
                        if (answered) answered(yes);
                        if (!yes || !w) return;
                        // A resumable quest is not lost with the downloads: its own question first.
                        if (target == eDelTarget::Cache && LocalBackup::QuestFile.GetResumeFlg()) {
                            me.CreateMsgWindow(eDelTarget::Backup, [w, name](bool) {
                                w->Open_OK(
                                    engine::Format(TextManager::GetText("TitleHelp_ResultDelete"), name),
                                    UICommonMessageWindow::Size::LINE2, [w] { w->Close(); });
                            });
                            return;
                        }
                        w->Open_OK(engine::Format(TextManager::GetText("TitleHelp_ResultDelete"), name),
                                   UICommonMessageWindow::Size::LINE2, [w] { w->Close(); });
                    }));
}

void TitleHelpMenuController::DeleteCache() {
    // The backups are read in again after the deletion, so the resume flag tested here, and again
    // by the message callback, comes from what was loaded.
    FileCacheMgr::DeleteAll();
    LocalBackup::Init();
    LocalBackup::Load();
    // Nothing resumable: the home and main backups go with the downloads, as before.
    if (!LocalBackup::QuestFile.GetResumeFlg()) {
        LocalBackup::DataClr();
        LocalBackup::Save();
    }
}
