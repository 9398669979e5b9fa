/*
 * Runs the window in which the player edits the friend comment. Init fetches the current comment,
 * and its reply calls Open, which pushes the window and fills the input field. Pressing ok checks
 * the text, sends it and reports the result in a message window; a stored comment then closes the
 * screen. m_Sending blocks the buttons while a reply is awaited, and m_IsClose makes closing
 * happen once.
 */
#include "social/HomeMenuFriendCommentController.h"

#include "social/HomeMenuFriendController.h"

#include "device/LobiObject.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Widgets.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeWindowUtil.h"
#include "social/FriendScreenParts.h"
#include "social/FriendTransactionManager.h"
#include "social/HomeMenuFriendListController.h"
#include "social/HomeMenuFriendRequestListController.h"
#include "social/HomeMenuFriendSearchController.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"

// Null until Open has set up the window.
engine::GameObject* HomeMenuFriendCommentController::Layout() const {
    UISetupObject* setup = m_Setup.Get();
    return setup ? setup->UIObject() : nullptr;
}

void HomeMenuFriendCommentController::Init(UIPopupWindowStacker* stacker) {
    RegisterUIComponents();
    m_Stacker = stacker;
    if (engine::GameObject* msg = engine::Template::Instantiate(prefCommonMessage, transform()))
        m_Message = msg->GetComponent<UICommonMessageWindow>();
    FriendTransactionManager::Instance().GetFriendComment(engine::IfAlive(
        this, [](HomeMenuFriendCommentController& s, const GetFriendCommentTransaction::Response& response) {
            // The screen may have been closed while the request was running; opening now would
            // push a window that nobody pops. Error is not tested, so a failed fetch also opens
            // the editor, with whatever comment the reply holds.
            if (s.m_IsClose) return;
            s.Open(response.comment);
        }));
}

void HomeMenuFriendCommentController::Open(const std::string& comment) {
    UIPopupWindowStacker* stacker = m_Stacker.Get();
    engine::GameObject* window = stacker ? stacker->Push(prefInputWindow) : nullptr;
    m_Setup = window ? window->GetComponent<UISetupObject>() : nullptr;
    UISetupObject* setup = m_Setup.Get();
    // Without a set-up window no back handler is pushed, which matches the test of m_Setup in
    // OnCommentClose.
    if (!setup) return;
    setup->SetOnClick_Button(engine::IfAlive(this, &HomeMenuFriendCommentController::OnClick));
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuFriendCommentController::OnCommentClose));
    engine::GameObject* field = HomeWindowUtil::Child(setup->UIObject(), "window/input");
    if (auto* input = field ? field->GetComponent<engine::InputField>() : nullptr) {
        // The limit is set before the text, so the field already has it when the stored comment
        // goes in.
        input->characterLimit = friend_screen::kCommentLength;
        input->SetText(comment);
    }
}

void HomeMenuFriendCommentController::OnClick(const std::string& value) {
    // While a comment is being sent every button is ignored, close included, so the same text
    // cannot be sent twice by a double press.
    if (value.empty() || m_IsClose || m_Sending) return;
    if (value == "close") {
        OnCommentClose();
        return;
    }
    if (value != "ok") return;
    UICommonMessageWindow* msg = m_Message.Get();
    engine::GameObject* field = HomeWindowUtil::Child(Layout(), "window/input");
    auto* input = field ? field->GetComponent<engine::InputField>() : nullptr;
    if (!input || !msg) return;
    const std::string text = input->text;
    // Checked before m_Sending is set, so after this message the player can correct the text and
    // press ok again.
    if (!friend_screen::IsSendableComment(text)) {
        msg->Open_OK(TextManager::GetText(AllText::CommonErrorMessage_UnsupportedCharacter),
                     UICommonMessageWindow::Size::LINE2, [msg] { msg->Close(); });
        return;
    }
    m_Sending = true;
    FriendTransactionManager::Instance().UpdateFriendComment(
        text, engine::IfAlive(this, [](HomeMenuFriendCommentController& s,
                                       const UpdateFriendCommentTransaction::Response& response) {
            // Cleared before the failure check, so the buttons work again after a network error
            // too.
            s.m_Sending = false;
            UICommonMessageWindow* m = s.m_Message.Get();
            // ShowFailure reports a network error itself and returns true; the result code is read
            // only when there was none.
            if (friend_screen::ShowFailure(m, response.Error) || !m) return;
            std::string shown;
            if (response.result == 2)
                shown = TextManager::GetText(AllText::HomeMenuFriendCommentUpdateError_NG);
            else if (response.result == 1)
                shown = TextManager::GetText(AllText::HomeMenuFriendCommentUpdateError_Length);
            else
                shown = engine::Format(TextManager::GetText(AllText::HomeMenuFriendCommentUpdateText),
                                       response.comment);
            // Captured by value because the reply is gone by the time the player presses OK. With
            // result 1, OK closes only the message and the editor stays open with the text; with
            // result 0, OK closes the editor as well.
            const bool stored = response.result == 0;
            m->Open_OK(shown, UICommonMessageWindow::Size::LINE2,
                       engine::IfAlive(&s, [stored](HomeMenuFriendCommentController& c) {
                           if (UICommonMessageWindow* mm = c.m_Message.Get()) mm->Close();
                           if (stored) c.OnCommentClose();
                       }));
        }));
}

void HomeMenuFriendCommentController::OnCommentClose() {
    if (m_IsClose) return;
    m_IsClose = true;
    // Both pops depend on m_Setup, since Open pushes its back handler only once the window is set
    // up. If Open never ran or failed, just the object is destroyed.
    if (UIPopupWindowStacker* stacker = m_Stacker.Get(); stacker && m_Setup) stacker->Pop();
    if (m_Setup) BackBtnMgr::Pop();
    engine::Object::Destroy(gameObject());
}
