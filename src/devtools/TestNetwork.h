#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "net/NetworkMgr.h"

class WebAct;

// The network test scene: the device's login state, a login, a debug login under another user
// id, deleting the stored UUID, user searches by name or id and the server type.
class TestNetwork : public engine::Behaviour, public engine::ImmediateGuiClient {
    ENGINE_COMPONENT_NOCOPY(TestNetwork)
public:
    enum class eMode : int {
        Wait = 0,
        CheckUser = 1,
        ChangeUserID = 2,
        SearchUserName = 3,
        SearchUserID = 4
    };

    static constexpr uint32_t BTN_CHECK_USER = 1;
    static constexpr uint32_t BTN_CHANGE_USER_ID = 2;
    static constexpr uint32_t BTN_SEARCH_USER_NAME = 4;
    static constexpr uint32_t BTN_DELETE_UUID = 8;
    static constexpr uint32_t BTN_SEARCH_USER_ID = 16;

    static const std::vector<NetworkMgr::eServerType> SERVER_TYPE_LIST;

    // The scene: its canvas with the named buttons, fields, texts and dropdown, then this controller.
    static void Build();

    // Finds the scene object named `name` (active or not) and the first T on it or below it.
    template <class T>
    static T* Find(const std::string& name) {
        engine::GameObject* go = FindObject(name);
        return go ? go->GetComponentInChildren<T>(true) : nullptr;
    }
    static engine::GameObject* FindObject(const std::string& name);

    // The stored UUID as the screen shows it: its first characters only.
    static std::string MaskUUID(const std::string& uuid);

    eMode GetMode() const { return m_Mode; }
    void OnImmediateGui() override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnEnable() override { engine::DebugOverlay::Add(this); }
    void OnDisable() override { engine::DebugOverlay::Remove(this); }

private:
    void SetOnButton(const std::string& obj_name, uint32_t btn_bit);
    void UpdateUserInfo();
    void OnServerTypeChanged(int index);
    void StartSearch(const char* path, const char* field);
    void AskDeleteUUID();
    void SetMessage(const std::string& text);

    eMode m_Mode = eMode::Wait;
    uint32_t m_BtnFlg = 0;
    engine::Ref<engine::InputField> m_IF_UserID;
    engine::Ref<engine::InputField> m_IF_Search;
    engine::Ref<engine::Text> m_TextMessage;
    engine::Ref<engine::Text> m_TextInfo;
    engine::Ref<engine::Dropdown> m_DD_ServerType;
    engine::Ref<WebAct> m_Web;
    // A login ends only after it has been seen running: an ended login starts again a frame later.
    bool m_LoginRunning = false;
    bool m_Leaving = false;
};
