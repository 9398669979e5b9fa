/*
 * Runs the friend request window from its creation to its destruction. Init builds the window and
 * its message box, OnClick takes the player's answer, and OnReply turns the server's reply into a
 * message. The end of the dialogue and the removal of the window are separate: m_IsEnd only tells
 * the caller that the player is done, and Close then starts the closing animation, which Update
 * follows until the object can be destroyed.
 */
#include "quest/result/QuestUIResult_Friend.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeWindowUtil.h"
#include "monster/MonsterThumbnailController.h"
#include "net/TransactionFields.h"
#include "quest/result/QuestFeedModelRoot.h"
#include "social/FriendTransactionManager.h"
#include "ui/AllSE.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIFactory.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

using W = HomeWindowUtil;

void QuestUIResult_Friend::Awake() {
    RegisterQuestResultComponents();
}

QuestUIResult_Friend* QuestUIResult_Friend::Create(engine::Transform* parent) {
    // Awake registers too, but it runs only once an instance exists, so the registration is also
    // made here, ahead of the template and the component lookup.
    RegisterQuestResultComponents();
    engine::GameObject* go = engine::Template::Instantiate(kTemplate, parent);
    return go ? go->GetComponent<QuestUIResult_Friend>() : nullptr;
}

void QuestUIResult_Friend::Init(const PlayerInfo& player_info) {
    const auto supporter = player_info.supporterInfo();
    // Without a supporter a default-constructed record is used, and its isFriend decides whether a
    // window is built.
    Init(supporter ? *supporter : PlayerQuestSupporterInfo{});
}

void QuestUIResult_Friend::Init(const PlayerQuestSupporterInfo& supporter_info) {
    // There is nothing to offer to a friend: the dialogue is over at once, with no window made,
    // and a later Close finds none and returns.
    if (supporter_info.isFriend) {
        m_IsEnd = true;
        return;
    }
    if (engine::GameObject* go = engine::Template::Instantiate(prefFriendWindow, transform()))
        m_Setup = go->GetComponent<UISetupObject>();
    if (UISetupObject* setup = m_Setup.Get())
        setup->SetOnClick_Button(engine::IfAlive(this, &QuestUIResult_Friend::OnClick));
    if (engine::GameObject* go = engine::Template::Instantiate(prefCommonMsg, transform()))
        m_CommonMsg = go->GetComponent<UICommonMessageWindow>();
    m_SupporterInfo = supporter_info;

    engine::GameObject* ui = m_Setup ? m_Setup->UIObject() : nullptr;
    if (const auto* view = ui ? ui->GetComponent<QuestUIResult_FriendView>() : nullptr)
        view->Show(supporter_info);
}

void QuestUIResult_Friend::OnClick(const std::string& value) {
    // Once the dialogue has ended, further presses are ignored, so a late "yes" cannot send a
    // request.
    if (value.empty() || m_IsEnd) return;
    if (value == "no") {
        m_IsEnd = true;
        SoundManager::PlaySE(AllSE::COMMON_CANCEL, false);
    } else if (value == "yes") {
        // Set before the call: if the reply came back inside RequestFriend, setting it afterwards
        // would leave the flag true after OnReply had cleared it.
        m_Requesting = true;
        FriendTransactionManager::Instance().RequestFriend(
            m_SupporterInfo.userID, engine::IfAlive(this, &QuestUIResult_Friend::OnReply));
    }
}

void QuestUIResult_Friend::OnReply(const RequestFriendTransaction::Response& response) {
    m_Requesting = false;
    using R = RequestFriendTransaction::Response::Result;
    // The network text is the fallback. It stays for any error not handled below and for a
    // successful answer whose result is none of the listed values.
    std::string_view key = AllText::CommonError_Network;
    // A refused request carries result 0 as well; only an answer without an error was sent.
    if (response.Error == eNetworkError::Success) {
        switch (static_cast<R>(response.result)) {
            case R::OK:
                key = AllText::QuestResultFriendRequestOK;
                break;
            case R::MaxCapacity:
                key = AllText::QuestResultFriendRequestNG_OtherMaxCapacity;
                break;
            case R::MaxRequest:
                key = AllText::QuestResultFriendRequestNG_MaxRequest;
                break;
            case R::RequestExist:
                key = AllText::QuestResultFriendRequestNG_RequestExist;
                break;
            default:
                break;
        }
    } else if (response.Error == transaction::NotAvailableOffline) {
        key = AllText::HomeFeatureNotYetAvailable;
    }
    UICommonMessageWindow* msg = m_CommonMsg.Get();
    // With no message box there is no OK to wait for, so the dialogue ends here instead of leaving
    // the caller polling IsEnd.
    if (!msg) {
        m_IsEnd = true;
        return;
    }
    // m_IsEnd is set only when OK is pressed, so the player can read the outcome before the caller
    // closes the window. The box is fetched again in the callback because it may be gone by then.
    msg->Open_OK(TextManager::GetText(key), UICommonMessageWindow::Size::LINE2,
                 engine::IfAlive(this, [](QuestUIResult_Friend& self) {
                     if (UICommonMessageWindow* m = self.m_CommonMsg.Get()) m->Close();
                     self.m_IsEnd = true;
                 }));
}

void QuestUIResult_Friend::Close() {
    UISetupObject* setup = m_Setup.Get();
    engine::GameObject* ui = setup ? setup->UIObject() : nullptr;
    if (!ui) return;
    // With an Animator the destruction is left to Update, once the clip has played. Without one
    // there is nothing to wait for and the object goes at once.
    if (auto* animator = ui->GetComponent<engine::Animator>()) {
        animator->Play("monster_msgA_out", 0, 0.0f);
        m_Closing = true;
    } else {
        engine::Object::Destroy(gameObject());
    }
}

void QuestUIResult_Friend::Update() {
    if (!m_Closing) return;
    engine::GameObject* ui = m_Setup ? m_Setup->UIObject() : nullptr;
    const auto* animator = ui ? ui->GetComponent<engine::Animator>() : nullptr;
    // A window or Animator that vanishes during the closing counts as finished, otherwise the
    // object would wait for ever. The clip name must match the one Close plays.
    if (!animator || UIUtil::IsAnimationEnd(animator, "monster_msgA_out")) {
        m_Closing = false;
        engine::Object::Destroy(gameObject());
    }
}

// Ends like the "no" answer, but also pops the top BackBtnMgr entry, so it is meant for when that
// entry belongs to this window.
void QuestUIResult_Friend::OnBackClose() {
    m_IsEnd = true;
    BackBtnMgr::Pop();
    SoundManager::PlaySE(AllSE::COMMON_CANCEL, false);
}
