/*
 * Runs the options window with the windows opened from it, and the stone balance window, which is
 * a component of its own. Init() pushes a window and a back-key handler, and the click handler
 * routes button names from there. The options, stone and sound windows share one stacker and each
 * pops its own window and back-key entry on closing, so the order of closing matters. Volume
 * changes are heard at once but stored when the sound window closes. Closing the options destroys
 * their object.
 */
#include "home/HomeMenuOptionController.h"

#include "backup/LocalBackup.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/VCMng.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Widgets.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "home/HomeItemList.h"
#include "home/HomeMenuLicenseController.h"
#include "home/HomeMenuNewsController.h"
#include "home/HomeWindowComponents.h"
#include "home/HomeWindowUtil.h"
#include "net/LoginMgr.h"
#include "title/TitleHelpMenuController.h"
#include "title/UserAccountMenuController.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"

namespace {

// Takes the caller's reference itself, so a stacker made here is stored in the caller's member and
// its later pushes and pops use the same one. Returns null if the template fails or has no stacker
// component.
UIPopupWindowStacker* StackerOf(engine::Ref<UIPopupWindowStacker>& stacker, const std::string& pref,
                                engine::Transform* parent) {
    if (!stacker) {
        RegisterUIComponents();
        if (engine::GameObject* go = engine::Template::Instantiate(pref, parent))
            stacker = go->GetComponent<UIPopupWindowStacker>();
    }
    return stacker.Get();
}

// Null when the node or its scrollbar is missing; the sound window then leaves that slider out.
engine::Scrollbar* Slider(engine::GameObject* layout, const char* name) {
    engine::GameObject* go = HomeWindowUtil::FindDeep(layout, name);
    return go ? go->GetComponent<engine::Scrollbar>() : nullptr;
}

// The menu icon numbers of the option buttons.
constexpr int c_MenuOptionIcon = 5;
constexpr int c_OptionSoundIcon = 20;
constexpr int c_OptionCodeIcon = 21;

}  // namespace

// --- Stone balance ---

engine::GameObject* HomeMenuStone::Layout() const {
    UISetupObject* setup = m_Window.Get();
    return setup ? setup->UIObject() : nullptr;
}

// Builds on a general option window: the buttons btn_00 and btn_01 are hidden and a text block
// with the paid and free stone counts is placed under its "window" node. The counts are read once
// here, so an open window does not follow later changes.
void HomeMenuStone::Init(UIPopupWindowStacker* stacker) {
    m_Stacker = stacker;
    UIPopupWindowStacker* s = StackerOf(m_Stacker, prefPopupStacker, transform());
    engine::GameObject* window = s ? s->Push(prefWindowOption) : nullptr;
    m_Window = window ? window->GetComponent<UISetupObject>() : nullptr;
    UISetupObject* setup = m_Window.Get();
    if (!setup) return;
    setup->SetOnClick_Button(engine::IfAlive(this, &HomeMenuStone::OnClick));
    BackBtnMgr::Push(engine::IfAlive(this, [](HomeMenuStone& me) { me.OnClick("close"); }));
    engine::GameObject* layout = setup->UIObject();
    for (const char* name : {"btn_00", "btn_01"})
        if (engine::GameObject* go = HomeWindowUtil::FindDeep(layout, name)) go->SetActive(false);
    engine::GameObject* anchor = HomeWindowUtil::FindDeep(layout, "window");
    engine::GameObject* block =
        anchor ? engine::Template::Instantiate(prefText, anchor->transform()) : nullptr;
    // The close handlers are already in place, so a window without its text block can still be
    // closed.
    if (!block) return;
    // Searches only the new block, so nodes of the same name elsewhere in the window are not
    // touched.
    auto set = [block](const char* name, const std::string& text) {
        HomeWindowUtil::SetText(HomeWindowUtil::FindDeep(block, name), "", text);
    };
    set("OptionStoneTextDesc", TextManager::GetText("OptionStoneDesc"));
    set("OptionStoneTextPay", TextManager::GetText("OptionStonePay"));
    set("OptionStoneTextFree", TextManager::GetText("OptionStoneFree"));
    set("OptionStoneTextPayNum",
        engine::Format(TextManager::GetText("OptionStonePayNum"), VCMng::GetPayStoneNum()));
    set("OptionStoneTextFreeNum",
        engine::Format(TextManager::GetText("OptionStoneFreeNum"), VCMng::GetFreeStoneNum()));
}

// Serves the close button and the back key. Once m_Window is cleared, a second call returns before
// it can pop another window's entries.
void HomeMenuStone::OnClick(const std::string& name) {
    if (name != "close" || !m_Window) return;
    m_Window = nullptr;
    if (UIPopupWindowStacker* s = m_Stacker.Get()) s->Pop();
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

// --- Options ---

engine::GameObject* HomeMenuOptionController::Layout() const {
    UISetupObject* setup = m_Window.Get();
    return setup ? setup->UIObject() : nullptr;
}

engine::GameObject* HomeMenuOptionController::SoundLayout() const {
    UISetupObject* setup = m_SoundWindow.Get();
    return setup ? setup->UIObject() : nullptr;
}

// Without a stacker from the caller, the menu makes its own. The back-key handler is pushed even
// if no window came up, so OnOptionClose can pop it without a check.
void HomeMenuOptionController::Init(UIPopupWindowStacker* stacker) {
    m_Stacker = stacker;
    UIPopupWindowStacker* s = StackerOf(m_Stacker, prefPopupStacker, transform());
    engine::GameObject* window = s ? s->Push(prefWindowOption) : nullptr;
    m_Window = window ? window->GetComponent<UISetupObject>() : nullptr;
    if (UISetupObject* setup = m_Window.Get())
        setup->SetOnClick_Button(engine::IfAlive(this, &HomeMenuOptionController::OnClick_Option));
    BackBtnMgr::Push(engine::IfAlive(this, &HomeMenuOptionController::OnOptionClose));
    engine::GameObject* layout = Layout();
    HomeItemList::SetMenuIcon(layout, "window/icon_title", c_MenuOptionIcon);
    HomeItemList::SetMenuIcon(layout, "window/btn_00/btn/icon", c_OptionSoundIcon);
    HomeItemList::SetMenuIcon(layout, "window/btn_01/btn/icon", c_OptionCodeIcon);
    HomeItemList::SetMenuIcon(layout, "window/btn_02/btn/icon", c_MenuOptionIcon);
}

// Buttons arrive as the digits "0" to "5" or as "close"; once closing has begun, all of them are
// ignored.
void HomeMenuOptionController::OnClick_Option(const std::string& name) {
    if (m_IsClose) return;
    if (name == "0") {
        OpenSoundWindow();
    } else if (name == "1") {
        RegisterUIComponents();
        // With no template name, or when the template fails, a bare object is used instead. The
        // component is added if the object lacks it, so Init() has a target in each case.
        engine::GameObject* go =
            prefWindowStone.empty() ? nullptr : engine::Template::Instantiate(prefWindowStone, transform());
        if (!go) go = engine::GameObject::Create("HomeMenuStone", transform());
        HomeMenuStone* stone = go->GetComponent<HomeMenuStone>();
        if (!stone) stone = go->AddComponent<HomeMenuStone>();
        stone->Init(m_Stacker.Get());
    } else if (name == "2") {
        OpenAccountMenu();
    } else if (name == "3") {
        OpenCertificationCode();
    } else if (name == "4") {
        RegisterHomeWindowComponents();
        // The same fallback as for the stone balance: template, else bare object, with the
        // component added when missing.
        engine::GameObject* go = prefWindowLicense.empty()
                                     ? nullptr
                                     : engine::Template::Instantiate(prefWindowLicense, transform());
        if (!go) go = engine::GameObject::Create("HomeMenuLicense", transform());
        HomeMenuLicenseController* licence = go->GetComponent<HomeMenuLicenseController>();
        if (!licence) licence = go->AddComponent<HomeMenuLicenseController>();
        licence->Open();
    } else if (name == "5") {
        TitleHelpMenuController::OpenWebView_FAQ(gameObject(), prefWindowWebView);
    } else if (name == "close") {
        OnOptionClose();
    }
}

// m_IsClose is not reset, because the object is destroyed here. It stops a second close, by button
// or back key, from popping entries that belong to the windows below. The stacker is popped only
// if this menu's window is there.
void HomeMenuOptionController::OnOptionClose() {
    if (m_IsClose) return;
    m_IsClose = true;
    if (UIPopupWindowStacker* s = m_Stacker.Get(); s && m_Window) s->Pop();
    m_Window = nullptr;
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
    engine::Object::Destroy(gameObject());
}

void HomeMenuOptionController::OpenSoundWindow() {
    if (m_SoundWindow) return;
    UIPopupWindowStacker* s = m_Stacker.Get();
    engine::GameObject* window = s ? s->Push(prefWindowSound) : nullptr;
    m_SoundWindow = window ? window->GetComponent<UISetupObject>() : nullptr;
    UISetupObject* setup = m_SoundWindow.Get();
    if (!setup) return;
    setup->SetOnClick_Button(engine::IfAlive(this, &HomeMenuOptionController::OnClick_Sound));
    BackBtnMgr::Push(engine::IfAlive(this, [](HomeMenuOptionController& me) { me.OnClick_Sound("close"); }));
    // Loaded before the sliders are looked up, so closing without moving a slider, or without
    // having one, saves the same values back.
    m_VolumeBGM = PlayerDataStoreAccessor::LoadBGMVolume();
    m_VolumeSE = PlayerDataStoreAccessor::LoadSEVolume();
    engine::GameObject* layout = setup->UIObject();
    if (engine::Scrollbar* bgm = Slider(layout, "Slider_bgm")) {
        // The stored volume is set before SetVolumeBGM is attached, so showing it does not count
        // as a change by the player. Clearing the listeners first leaves this one alone on the
        // slider.
        bgm->SetValue(m_VolumeBGM, false);
        bgm->onValueChanged.RemoveAllListeners();
        bgm->onValueChanged.AddListener(engine::IfAlive(this, &HomeMenuOptionController::SetVolumeBGM));
    }
    if (engine::Scrollbar* se = Slider(layout, "Slider_se")) {
        se->SetValue(m_VolumeSE, false);
        se->onValueChanged.RemoveAllListeners();
        se->onValueChanged.AddListener(engine::IfAlive(this, &HomeMenuOptionController::SetVolumeSE));
    }
}

// Runs on each slider change: the sound follows at once, and the member keeps the value for
// OnClick_Sound to store.
void HomeMenuOptionController::SetVolumeBGM(float volume) {
    m_VolumeBGM = volume;
    SoundManager::SetBGMVolume(volume);
}

void HomeMenuOptionController::SetVolumeSE(float volume) {
    m_VolumeSE = volume;
    SoundManager::SetSEVolume(volume);
}

// The stored volumes are written before the window goes. The m_SoundWindow check means a repeated
// close neither saves nor pops again.
void HomeMenuOptionController::OnClick_Sound(const std::string& name) {
    if (name != "close" || !m_SoundWindow) return;
    // Stored only on close.
    PlayerDataStoreAccessor::SaveBGMVolume(m_VolumeBGM);
    PlayerDataStoreAccessor::SaveSEVolume(m_VolumeSE);
    m_SoundWindow = nullptr;
    if (UIPopupWindowStacker* s = m_Stacker.Get()) s->Pop();
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

// The reference is set before Init() and Open(), so CloseAccountMenu() can find the menu whenever
// its callback arrives.
void HomeMenuOptionController::OpenAccountMenu() {
    if (m_AccountWindow) return;
    UserAccountMenuController* menu = UserAccountMenuController::Create(prefWindowAccount, transform());
    m_AccountWindow = menu;
    menu->Init(engine::IfAlive(this, &HomeMenuOptionController::CloseAccountMenu),
               engine::IfAlive(this, &HomeMenuOptionController::OnTransferUserAccount));
    menu->Open(false);
}

// Cleared before the menu is told to close, so a callback during that call finds no menu and
// returns.
void HomeMenuOptionController::CloseAccountMenu() {
    UserAccountMenuController* menu = m_AccountWindow.Get();
    if (!menu) return;
    m_AccountWindow = nullptr;
    menu->CloseAndDestroy();
}

void HomeMenuOptionController::OnTransferUserAccount() {
    // The account now lives on another device: nothing of this one's backups may be resumed.
    LocalBackup::Init();
    // Save() has to follow DataClr(), so that the cleared data is stored and not what Load() read.
    // The return to the title waits until that is done.
    LocalBackup::Load();
    LocalBackup::DataClr();
    LocalBackup::Save();
    GlobalMgr::BackToTitle();
}

// Borrows the message window that UIController hands out instead of pushing one on the stacker, so
// there is nothing to pop. m_MessageWindow blocks a second request while the code is shown; the OK
// handler closes the window and clears it, so the code can be shown again.
void HomeMenuOptionController::OpenCertificationCode() {
    if (m_MessageWindow) return;
    engine::GameObject* go = UIController::GetMsgWinObject();
    UICommonMessageWindow* msg = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    if (!msg) return;
    m_MessageWindow = msg;
    msg->Open_OK(engine::Format(TextManager::GetText("CertificationCode_DialogMessage"),
                                LoginMgr::GetCertificationCode()),
                 UICommonMessageWindow::Size::LINE2, engine::IfAlive(this, [](HomeMenuOptionController& me) {
                     if (UICommonMessageWindow* m = me.m_MessageWindow.Get()) m->Close();
                     me.m_MessageWindow = nullptr;
                 }));
}
