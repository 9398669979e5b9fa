/*
 * Declares the comment screen, which is created by the friend menu, started with Init and removed
 * by its own OnCommentClose.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "social/FriendTransactionRecords.h"

class UIPopupWindowStacker;
class UICommonMessageWindow;
class UISetupObject;
class HomeMenuFriendListController;
#include "social/HomeMenuFriendController.h"

// Reads and changes the player's friend comment.
class HomeMenuFriendCommentController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(HomeMenuFriendCommentController)
public:
    std::string prefInputWindow = "Templates/Social/FriendCommentWindow";
    std::string prefCommonMessage = "Templates/UI/MsgWindowUI";

    void Init(UIPopupWindowStacker* stacker);
    void Open(const std::string& comment);
    void OnClick(const std::string& value);
    void OnCommentClose();

    engine::GameObject* Layout() const;
    UICommonMessageWindow* Message() const { return m_Message.Get(); }
    // True once Open has found the window's UISetupObject, so it is still false while the comment
    // is being fetched.
    bool IsOpen() const { return static_cast<bool>(m_Setup); }

private:
    engine::Ref<UISetupObject> m_Setup;
    engine::Ref<UICommonMessageWindow> m_Message;
    engine::Ref<UIPopupWindowStacker> m_Stacker;
    // Set once by OnCommentClose and not reset, so a closed screen cannot be opened again.
    bool m_IsClose = false;
    // True from sending the comment until its reply.
    bool m_Sending = false;
};
