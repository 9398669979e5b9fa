#pragma once

#include <string>

#include "engine/core/Behaviour.h"

class WebAct;

// Turns the device into a game-server user: creates one on the first run, logs in with the
// stored UUID on every later run. Lives on a child of the scene owner for the whole run.
class LoginMgr : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(LoginMgr)
public:
    enum class eState : int {
        Init = 0,
        CheckUUID = 1,
        StartUserCreate = 2,
        WaitUserCreate = 3,
        StartUserLogin = 4,
        WaitUserLogin = 5,
        Completed = 6,
        Error = 7,
    };

    static constexpr const char* SAVEDATA_PREF_KEY = "LoginSaveData";
    static constexpr const char* SAVEDATA_CERTIFICATION_CODE = "CTFCCode";
    // Where a save-data record that fails its check is kept when a new user replaces it.
    static constexpr const char* SAVEDATA_UNREADABLE_KEY = "LoginSaveData.unreadable";
    // Where the record of a user the server no longer knows is kept once the device starts anew.
    static constexpr const char* SAVEDATA_UNKNOWN_KEY = "LoginSaveData.unknown";

    static LoginMgr* GetInstance() { return s_pInst.Get(); }

    // Starts a login from Init, or a new one from Completed or Error.
    static void StartLogin();
    // Back to the start: UUID, user id and certification code cleared.
    static void Logout();
    static eState GetState();
    static bool IsEnd();
    // The user id of the completed login, else 0.
    static int GetUserID();
    // The code of this run's login, else the one an earlier run stored, else empty.
    static std::string GetCertificationCode();
    static bool IsUserCreated();
    // The last login ended in Error because the server knows no such user (its account was taken
    // over by another device). The caller says so and offers the ways on.
    static bool IsUserUnknown();
    // Puts that user's record aside so that the next login makes a new user for this device.
    static void ForgetUnknownUser();
    // The stored UUID when its record decodes; "no key" or the zero UUID and false otherwise.
    static bool GetUUIDFromSaveData(std::string& uuid);

    // Developer tools. Deletes the stored UUID and certification code and logs out: the device's
    // user is lost to it, so callers ask first.
    static void DebugDeleteUUID();
    // A login that is kept only when it is the user `userID`: the device holds the credential of
    // its own user alone, so any other id, or no stored UUID, ends in Error (no user is created).
    static void DebugUserIDLogin(int userID);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Reset();
    void StartRequest(const char* path, const std::string& uuid);
    void OnUserCreated();
    void OnLoggedIn();
    static void SaveUUID(const std::string& uuid);

    static inline engine::Ref<LoginMgr> s_pInst;
    eState m_State = eState::Init;
    std::string m_UUID;
    int m_UserID = 0;
    std::string m_CertificationCode;
    int m_Nonce = 0;
    bool m_LoginReq = false;
    int m_DebugUserID = 0;
    bool m_UserUnknown = false;
    engine::Ref<WebAct> m_Web;
};
