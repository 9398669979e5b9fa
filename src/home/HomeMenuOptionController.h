#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "ui/UIBehaviour.h"

class UICommonMessageWindow;
class UIPopupWindowStacker;
class UISetupObject;
class UserAccountMenuController;

// The stone balance window of the options: paid and free stones.
class HomeMenuStone : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(HomeMenuStone)
public:
    std::string prefWindowOption = "Templates/Home/OptionStoneWindow";
    std::string prefPopupStacker = "Templates/UI/PopupStacker";
    std::string prefText = "Templates/Home/OptionStoneText";

    void Init(UIPopupWindowStacker* stacker);
    void OnClick(const std::string& name);
    bool IsOpen() const { return static_cast<bool>(m_Window); }
    engine::GameObject* Layout() const;

private:
    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<UISetupObject> m_Window;
};

// The options of the home menu: sound volumes, stone balance, account menu, certification code,
// licence text and the FAQ page.
class HomeMenuOptionController : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(HomeMenuOptionController)
public:
    std::string prefWindowOption = "Templates/Home/OptionWindow";
    std::string prefWindowSound = "Templates/Home/OptionSoundWindow";
    // Templates of the stone window's and the licence page's objects; empty: plain objects.
    std::string prefWindowStone;
    std::string prefWindowAccount = "Templates/Title/UserAccountMenu";
    std::string prefWindowLicense;
    std::string prefWindowWebView = "Templates/UI/WebView";
    std::string prefPopupStacker = "Templates/UI/PopupStacker";

    // Called by the home menu right after making the menu; none makes the menu's own stacker.
    void Init(UIPopupWindowStacker* stacker);
    void OnClick_Option(const std::string& name);
    void OnOptionClose();
    void OnClick_Sound(const std::string& name);
    void SetVolumeBGM(float volume);
    void SetVolumeSE(float volume);

    float VolumeBGM() const { return m_VolumeBGM; }
    float VolumeSE() const { return m_VolumeSE; }
    bool IsClose() const { return m_IsClose; }
    bool IsSoundOpen() const { return static_cast<bool>(m_SoundWindow); }
    engine::GameObject* Layout() const;
    engine::GameObject* SoundLayout() const;
    UserAccountMenuController* AccountWindow() const { return m_AccountWindow.Get(); }
    UICommonMessageWindow* MessageWindow() const { return m_MessageWindow.Get(); }
    UIPopupWindowStacker* Stacker() const { return m_Stacker.Get(); }

private:
    void OpenSoundWindow();
    void OpenAccountMenu();
    void CloseAccountMenu();
    void OnTransferUserAccount();
    void OpenCertificationCode();

    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<UISetupObject> m_Window;
    engine::Ref<UISetupObject> m_SoundWindow;
    float m_VolumeBGM = 1.0f;
    float m_VolumeSE = 1.0f;
    bool m_IsClose = false;
    engine::Ref<UserAccountMenuController> m_AccountWindow;
    engine::Ref<UICommonMessageWindow> m_MessageWindow;
};
