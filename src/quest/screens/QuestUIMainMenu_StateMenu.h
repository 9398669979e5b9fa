/*
 * Declares the quest menu and the set of references to the parts of its window. Init creates the
 * stacker, Open pushes the menu and binds its parts, and the click and back handlers move between
 * the windows from there. The outcome is not reported by a callback: a confirmed retirement shows
 * only in IsRequestRetire.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class PlayerInfo;
class UIPopupWindowStacker;
class UISetupObject;
struct QuestMasterInfo;

// The parts of the quest menu window.
struct QuestUIMainMenu_StateMenu_Definition {
    engine::Ref<engine::Text> questName;
    engine::Ref<engine::Text> successText;
    engine::Ref<engine::Text> failedText;
    engine::Ref<engine::Text> eggText;
    engine::Ref<engine::Text> silverChestText;
    engine::Ref<engine::Text> goldChestText;
    // Parent of the three ticket parts below, switched off as a whole when no ticket can be shown.
    engine::Ref<engine::GameObject> ticketRoot;
    engine::Ref<engine::Text> ticketNameText;
    engine::Ref<engine::Text> ticketTimeLimitText;
    engine::Ref<engine::Image> ticketIconImage;

    static QuestUIMainMenu_StateMenu_Definition Bind(engine::GameObject* layout);
};

// The quest menu: the quest's rules and finds, the bonus ticket in effect, and giving up.
class QuestUIMainMenu_StateMenu : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIMainMenu_StateMenu)
public:
    std::string prefUIPopupStacker = "Templates/UI/PopupStacker";
    std::string prefQuestMenu = "Templates/Quest/Hud/HudQuestMenu";
    std::string prefQuestGiveUpCheck = "Templates/Quest/Hud/HudGiveUpCheck";
    std::string prefQuestEnd = "Templates/Quest/Hud/HudQuestEnd";

    void Init();
    void Open();
    bool IsOpen() const;
    // Stays true once the end notice is confirmed, until Open next builds a menu.
    bool IsRequestRetire() const { return m_IsRequestRetire; }

    void OnClick_MainMenu(const std::string& value);
    void OnBackMainMenuClose();
    void OnClick_GiveUpCheck(const std::string& value);
    void OnClick_QuestEnd(const std::string& value);

    // For tests: the open windows.
    engine::GameObject* QuestMenuWindow() const;
    engine::GameObject* GiveUpWindow() const;
    engine::GameObject* QuestEndWindow() const;
    // Its references are empty before the first Open.
    const QuestUIMainMenu_StateMenu_Definition& Definition() const { return m_Quest; }

protected:
    void Update() override;

private:
    void RefreshTicket();
    // Pushes a message window on the stacker with its action; none when the template is missing.
    UISetupObject* PushMessage(const std::string& pref, const char* text_key,
                               void (QuestUIMainMenu_StateMenu::*action)(const std::string&));

    engine::Ref<UIPopupWindowStacker> m_Pop;
    // Nothing in this class clears the window references. Open relies on this one turning empty by
    // itself once its window is gone.
    engine::Ref<UISetupObject> m_QuestMenu;
    engine::Ref<UISetupObject> m_QuestGiveUp;
    engine::Ref<UISetupObject> m_QuestEnd;
    QuestUIMainMenu_StateMenu_Definition m_Quest;
    // Taken at Open and kept, so ticket refreshes read this same record until the next Open.
    std::shared_ptr<PlayerInfo> m_PlayerInfo;
    std::shared_ptr<const QuestMasterInfo> m_QuestInfo;
    int m_QuestID = 0;
    bool m_IsRequestRetire = false;
};
