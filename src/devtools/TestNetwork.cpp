/*
 * Lets a developer try logins, user searches and server changes by hand. Build creates the widgets
 * under fixed names, and Start looks them up by those names and connects them. A button press only
 * sets a bit in a shared flag word; Update reads the bits while it waits, starts a login or a web
 * access, and polls it in later frames until it ends. The server dropdown and the answer to the
 * delete question act directly from their callbacks instead. Each finished action refreshes the
 * user information text.
 */
#include "devtools/TestNetwork.h"

#include <imgui.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "backup/LocalBackup.h"
#include "devtools/DebugLayout.h"
#include "devtools/DebugSceneGUI.h"
#include "engine/core/Application.h"
#include "engine/core/IfAlive.h"
#include "engine/core/ObjectQueries.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/JsonWrapper.h"
#include "frame/TextManager.h"
#include "net/LoginMgr.h"
#include "net/WebAct.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIUtil.h"

namespace {

struct WebResponseBase {
    int Error = 0;
    FIELDS(Error)
};
struct WebResponseSearchNameInfo {
    int UserID = 0;
    std::string Name;
    FIELDS(UserID, Name)
};
// Buf is optional: Update treats a parsed reply without it like an empty list, so it reports zero
// hits and not an error.
struct WebResponseSearchName : WebResponseBase {
    std::optional<std::vector<WebResponseSearchNameInfo>> Buf;
    FIELDS_BASE(WebResponseBase, Buf)
};

// A value outside the listed cases gives an empty caption.
const char* ServerTypeName(NetworkMgr::eServerType type) {
    switch (type) {
        case NetworkMgr::eServerType::Offline:
            return "Offline";
        case NetworkMgr::eServerType::Localhost:
            return "Localhost";
        case NetworkMgr::eServerType::VeskDev:
            return "VeskDev";
        case NetworkMgr::eServerType::ExDev:
            return "ExDev";
        case NetworkMgr::eServerType::Release:
            return "Release";
    }
    return "";
}

// Searches depth first and tests an object before its children, so with duplicate names the first
// one in hierarchy order wins. Gives null when neither the object nor its descendants match.
engine::GameObject* FindIn(engine::GameObject* go, const std::string& name) {
    if (go->GetName() == name) return go;
    engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::GameObject* found = FindIn(t->GetChild(i)->gameObject(), name)) return found;
    return nullptr;
}

}  // namespace

// The order is a contract: the dropdown's index is used directly as an index here, in Start to
// show the current type and in OnServerTypeChanged to read the choice. Index 0, Localhost, is also
// what an unlisted type shows.
const std::vector<NetworkMgr::eServerType> TestNetwork::SERVER_TYPE_LIST = {
    NetworkMgr::eServerType::Localhost, NetworkMgr::eServerType::VeskDev, NetworkMgr::eServerType::ExDev,
    NetworkMgr::eServerType::Release};

// The name strings must match those in Start. A widget that is renamed here only is not found
// there, and its function is silently lost.
void TestNetwork::Build() {
    using namespace debug_layout;
    engine::GameObject* root = engine::GameObject::Create("TestNetworkCanvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>();
    engine::Transform* t = root->transform();
    Label(t, "Text_Info", 40, 240, 1000, 200, "");
    MakeButton(t, "Button_UserCheck", 40, 460, 480, "Login");
    MakeButton(t, "Button_Delete", 560, 460, 480, "Delete UUID");
    MakeInputField(t, "InputField_UserID", 40, 600, 480);
    MakeButton(t, "Button_UserID", 560, 600, 480, "UserID Login");
    MakeInputField(t, "InputField_Search", 40, 740, 480);
    MakeButton(t, "Button_Search", 560, 740, 230, "Name");
    MakeButton(t, "Button_IDSearch", 810, 740, 230, "ID");
    MakeDropdown(t, "Dropdown_ServerType", 40, 880, 480);
    Label(t, "Text_Message", 40, 1540, 1000, 360, "");
    engine::GameObject::Create("TestNetwork")->AddComponent<TestNetwork>();
}

// Gives null when there is no application or no match. Roots are visited scene by scene, so the
// first match in that order wins.
engine::GameObject* TestNetwork::FindObject(const std::string& name) {
    engine::GameObject* found = nullptr;
    if (engine::Application* app = engine::Application::Current()) {
        app->Scenes().ForEachScene([&](engine::Scene& scene) {
            for (auto& root : scene.GetRootGameObjects()) {
                // This return leaves only the callback for one scene; the test repeats for the
                // following scenes so that a later match can't replace the first.
                if (found) return;
                found = FindIn(root.get(), name);
            }
        });
    }
    return found;
}

// For example "abcdef12" becomes "abcd****" and an empty UUID becomes "****". The number of stars
// is fixed, so it does not tell the length.
std::string TestNetwork::MaskUUID(const std::string& uuid) {
    // The UUID is the device's login credential: never shown whole.
    return uuid.substr(0, std::min<size_t>(4, uuid.size())) + "****";
}

// The press is only recorded here and handled by the next Update that runs in Wait mode. Bits are
// combined with OR, so several presses before one Update don't erase each other. A missing button
// is ignored.
void TestNetwork::SetOnButton(const std::string& obj_name, uint32_t btn_bit) {
    auto* button = Find<engine::Button>(obj_name);
    if (!button) return;
    button->onClick.AddListener(engine::IfAlive(this, [btn_bit](TestNetwork& s) { s.m_BtnFlg |= btn_bit; }));
}

void TestNetwork::Start() {
    SetOnButton("Button_UserCheck", BTN_CHECK_USER);
    SetOnButton("Button_UserID", BTN_CHANGE_USER_ID);
    SetOnButton("Button_Search", BTN_SEARCH_USER_NAME);
    SetOnButton("Button_Delete", BTN_DELETE_UUID);
    SetOnButton("Button_IDSearch", BTN_SEARCH_USER_ID);
    m_IF_UserID = Find<engine::InputField>("InputField_UserID");
    m_IF_Search = Find<engine::InputField>("InputField_Search");
    m_TextMessage = Find<engine::Text>("Text_Message");
    m_TextInfo = Find<engine::Text>("Text_Info");
    m_DD_ServerType = Find<engine::Dropdown>("Dropdown_ServerType");
    if (engine::Dropdown* dropdown = m_DD_ServerType.Get()) {
        // The options are rebuilt from SERVER_TYPE_LIST so that their positions agree with its
        // indices.
        dropdown->options.clear();
        for (NetworkMgr::eServerType type : SERVER_TYPE_LIST)
            dropdown->options.push_back({ServerTypeName(type)});
        const auto it =
            std::find(SERVER_TYPE_LIST.begin(), SERVER_TYPE_LIST.end(), NetworkMgr::GetServerType());
        // A type the list lacks (offline) shows the first entry until a choice is made.
        dropdown->SetValueWithoutNotify(
            it == SERVER_TYPE_LIST.end() ? 0 : static_cast<int>(it - SERVER_TYPE_LIST.begin()));
        // Connected after the initial value is set: for an offline type entry 0 is shown, and
        // taking that for a choice would log out and switch to Localhost.
        dropdown->onValueChanged.AddListener(
            engine::IfAlive(this, [](TestNetwork& s, int index) { s.OnServerTypeChanged(index); }));
        UIUtil::ResetDropdownLayer(dropdown);
    }
    UpdateUserInfo();
}

// Ends a search still under way, so the access does not go on after the screen that polls it.
void TestNetwork::OnDestroy() {
    if (WebAct* web = m_Web.Get()) web->Dispose();
}

void TestNetwork::OnServerTypeChanged(int index) {
    // Guards the list access below against an index without an entry.
    if (index < 0 || index >= static_cast<int>(SERVER_TYPE_LIST.size())) return;
    const NetworkMgr::eServerType type = SERVER_TYPE_LIST[static_cast<size_t>(index)];
    // Choosing the current type again must not log the user out.
    if (type == NetworkMgr::GetServerType()) return;
    // The logout comes first, while the server type the login was made with is still set.
    LoginMgr::Logout();
    NetworkMgr::SetServerType(type);
    UpdateUserInfo();
}

void TestNetwork::SetMessage(const std::string& text) {
    if (engine::Text* message = m_TextMessage.Get()) message->text = text;
}

// Tells three cases apart: logged in, a stored UUID without a login, and no user. The user ID is
// shown only once the login is completed; until then a question mark stands in for it.
void TestNetwork::UpdateUserInfo() {
    engine::Text* info = m_TextInfo.Get();
    if (!info) return;
    std::string uuid;
    const bool stored = LoginMgr::GetUUIDFromSaveData(uuid);
    if (LoginMgr::GetState() == LoginMgr::eState::Completed) {
        info->text =
            engine::Format("ログイン中\n UUID = {0}\n UserID = {1}", MaskUUID(uuid), LoginMgr::GetUserID());
    } else if (stored) {
        info->text = engine::Format("未ログイン\n UUID = {0}\n UserID = ?", MaskUUID(uuid));
    } else {
        info->text = "未ログイン\n ユーザー無し";
    }
}

// The path and the field name differ per search, while the text comes from the same input field.
// An earlier access is disposed first, so one result at most is awaited.
void TestNetwork::StartSearch(const char* path, const char* field) {
    if (WebAct* old = m_Web.Get()) old->Dispose();
    WebAct* web = WebAct::Create();
    web->SetURL(path);
    web->AddField(field, m_IF_Search ? m_IF_Search->text : std::string());
    web->StartAccess(nullptr);
    m_Web = web;
    m_Mode = eMode::SearchUserName;
}

// Returns as soon as the question is open; the deletion happens later, in the callback. Without a
// message window nothing is deleted.
void TestNetwork::AskDeleteUUID() {
    engine::GameObject* go = UIController::GetMsgWinObject();
    UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    if (!win) return;
    // The stored UUID is the only way back to this device's user: asked first, never silent.
    win->Open_YesNo(
        "この端末のログイン情報(UUID)を削除します。\n元のユーザーには戻れなくなります。よろしいですか?",
        UICommonMessageWindow::Size::LINE4,
        engine::IfAlive(this,
                        [](TestNetwork& s, bool yes) {
                            // The window is looked up again because it may be gone by the time the
                            // answer arrives. It is closed before the answer is tested, so that
                            // "no" closes it too.
                            if (engine::GameObject* g = UIController::GetMsgWinObject())
                                if (auto* w = g->GetComponent<UICommonMessageWindow>()) w->Close();
                            if (!yes) return;
                            LoginMgr::DebugDeleteUUID();
                            s.UpdateUserInfo();
                        }),
        TextManager::GetText(AllText::CommonYes), TextManager::GetText(AllText::CommonNo));
}

// Handles one action at a time. When several bits are set in one frame, the order of the tests
// below decides and the other presses are dropped.
void TestNetwork::Update() {
    switch (m_Mode) {
        case eMode::Wait:
            if (m_BtnFlg & BTN_CHECK_USER) {
                LoginMgr::StartLogin();
                m_LoginRunning = false;
                m_Mode = eMode::CheckUser;
            } else if (m_BtnFlg & BTN_CHANGE_USER_ID) {
                const std::string text = m_IF_UserID ? m_IF_UserID->text : std::string();
                // Text that is not a number leaves the mode at Wait, so the user can correct it
                // and press again.
                if (const std::optional<int> id = DebugSceneGUI::ParseInt(text)) {
                    m_Mode = eMode::ChangeUserID;
                    LoginMgr::DebugUserIDLogin(*id);
                    m_LoginRunning = false;
                } else {
                    SetMessage("wrong user id \n [" + text + "]");
                }
            } else if (m_BtnFlg & BTN_SEARCH_USER_NAME) {
                StartSearch("Test/TestSearchUserName.php", "UserName");
            } else if (m_BtnFlg & BTN_SEARCH_USER_ID) {
                StartSearch("Test/TestSearchUserID.php", "SearchID");
            } else if (m_BtnFlg & BTN_DELETE_UUID) {
                AskDeleteUUID();
            }
            break;
        case eMode::CheckUser:
        case eMode::ChangeUserID:
            if (!LoginMgr::IsEnd()) {
                m_LoginRunning = true;
                break;
            }
            // IsEnd can still be true from an earlier login. Example: the press comes in frame 1,
            // frame 2 still sees the old end and stays, frame 3 sees the login running and sets
            // the flag, and the next end seen is the new one.
            if (!m_LoginRunning) break;
            if (m_Mode == eMode::CheckUser) {
                // Only a failure needs a message; a success shows in the text that UpdateUserInfo
                // sets below.
                if (LoginMgr::GetState() == LoginMgr::eState::Error) SetMessage("ログイン失敗");
            } else if (LoginMgr::GetState() == LoginMgr::eState::Completed) {
                SetMessage(engine::Format("UserID = {0} に変更しました。", LoginMgr::GetUserID()));
                // Runs only after a successful change of user, so a failed one leaves the backup
                // alone. DataClr comes after Load and before Save, so that the cleared data is
                // what gets saved.
                LocalBackup::Init();
                LocalBackup::Load();
                LocalBackup::DataClr();
                LocalBackup::Save();
            } else {
                SetMessage("UserID の変更に失敗しました。");
            }
            m_Mode = eMode::Wait;
            UpdateUserInfo();
            break;
        // One case serves both modes, because both searches are read into the same reply type.
        case eMode::SearchUserName:
        case eMode::SearchUserID: {
            WebAct* web = m_Web.Get();
            if (web && !web->IsEnd()) break;
            // An access object that no longer exists counts as an error; otherwise the screen
            // would have no end to wait for.
            if (!web || web->IsError()) {
                SetMessage("エラーでした");
            } else {
                auto reply = JsonWrapper::ToObject<WebResponseSearchName>(web->GetText());
                std::string text;
                if (reply && reply->Buf)
                    for (const auto& entry : *reply->Buf)
                        text += engine::Format("{0} : {1}", entry.UserID, entry.Name) + "\n";
                // An unreadable reply is an error, a readable one without rows reports zero hits,
                // and otherwise there is one line per user, such as "12 : Name".
                SetMessage(!reply ? "エラーでした" : text.empty() ? "0件でした" : text);
            }
            m_Mode = eMode::Wait;
            UpdateUserInfo();
            break;
        }
    }
    // Cleared in every mode, so presses made during a login or a search are dropped and not
    // carried out afterwards.
    m_BtnFlg = 0;
}

void TestNetwork::OnImmediateGui() {
    // A square with the larger tenth of the two screen sides: 1080 by 1920 gives max(108, 192) =
    // 192 pixels.
    const int side = std::max(GlobalMgr::GetScreenWidth() / 10, GlobalMgr::GetScreenHeight() / 10);
    const float size = static_cast<float>(side);
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(size, size));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("##TestNetwork", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav);
    // The button may be drawn for more frames before the scene changes; m_Leaving keeps a second
    // press from requesting the change again.
    if (ImGui::Button("Exit", ImVec2(size, size)) && !m_Leaving) {
        m_Leaving = true;
        GlobalMgr::ChangeScene(GlobalMgr::eSceneID::DebugMenu, false);
    }
    // Dear ImGui requires End whatever Begin returned, and the pop count must equal the two style
    // pushes above.
    ImGui::End();
    ImGui::PopStyleVar(2);
}
