/*
 * Declares the controller of the home menu popup, which its owner creates, gives its callbacks,
 * starts with Init and ends with Close. The window, the submenus and the web page are held by Ref,
 * so an accessor gives null while its part does not exist.
 */
#pragma once

#include <functional>
#include <string>

#include "device/WebViewController.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "ui/UIBehaviour.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"

// Naming these types is enough for the Ref members and pointers below; code that calls into them
// needs their own headers.
class HomeMenuOptionController;
class HomeMenuFriendController;
class HomeMenuPresentController;
class HomeMenuMissionController;
class HomeMissionData;

// The popup of the top bar's menu button: news, presents, friends, missions, options, help and
// close, with the present, friend and mission badges kept up to date.
class HomeMenuController : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(HomeMenuController)
public:
    std::string prefMainMenu = "Templates/Home/HomeMenuWindow";
    std::string prefPopupStacker = "Templates/UI/PopupStacker";

    // Set by the owner. requestClose only asks: the menu stays up until Close is called.
    std::function<void()> requestClose;
    std::function<void(int)> requestAchieveMission;

    void Init(HomeMissionData* missionData);
    // Blocks further clicks for good, since m_Closing is never set back. The menu object itself is
    // left for the caller to destroy.
    void Close(std::function<void()> onClose);
    void UpdateMissionData(HomeMissionData* missionData);
    bool IsMissionMenuOpen() const { return static_cast<bool>(m_MenuMission); }
    void UpdateMissionMenu(HomeMissionData* missionData);
    void OnClick_MainMenu(const std::string& value);
    void OnClose();
    void OpenWebView(const std::string& url);
    void CloseWebView();

    engine::GameObject* MainMenuUI() const { return m_TextRoot.Get(); }
    HomeMenuPresentController* PresentMenu() const { return m_Present.Get(); }
    HomeMenuOptionController* OptionMenu() const { return m_Option.Get(); }
    HomeMenuFriendController* FriendMenu() const { return m_Friend.Get(); }
    HomeMenuMissionController* MissionMenu() const { return m_MenuMission.Get(); }
    WebViewController* WebView() const { return m_webViewController.Get(); }
    int PresentBadgeCount() const { return m_PresentBadgeCount; }
    int FriendBadgeCount() const { return m_FriendBadgeCount; }

protected:
    void Update() override;

private:
    void UpdateBadges();
    // `last` is the count shown at present; it is compared with `count` and then updated in place.
    static void UpdateBadgeCount(engine::GameObject* node, engine::Text* text, int count, int& last);
    void OpenMissionMenu();
    void CloseMissionMenu();

    engine::Ref<UIPopupWindowStacker> m_PopupStacker;
    engine::Ref<UISetupObject> m_MainMenu;
    engine::Ref<engine::GameObject> m_TextRoot;
    engine::Ref<WebViewController> m_webViewController;
    engine::Ref<HomeMenuPresentController> m_Present;
    engine::Ref<HomeMenuOptionController> m_Option;
    engine::Ref<HomeMenuFriendController> m_Friend;
    engine::Ref<HomeMenuMissionController> m_MenuMission;
    // Not owned; it may be null, and the submenus opened later are set up from it.
    HomeMissionData* m_MissionData = nullptr;
    engine::Ref<engine::GameObject> m_PresentRoot, m_FriendRoot, m_MissionRoot;
    engine::Ref<engine::Text> m_TextPresentBadgeCount, m_TextFriendBadgeCount;
    // The count last written to the badge, not the live one; it stays -1 if the badge node was not
    // found.
    int m_PresentBadgeCount = -1;
    int m_FriendBadgeCount = -1;
    // Set by Close; from then on button clicks and OnClose do nothing.
    bool m_Closing = false;
};
