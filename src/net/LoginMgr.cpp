/*
 * Runs the login as a state machine that Update advances by at most one step per call. A stored
 * UUID leads straight to the login request; without a readable one a user is created first, its
 * UUID saved, and then the login follows. The two wait states poll m_Web and hand the finished
 * reply to OnUserCreated or OnLoggedIn. The static functions work on the single instance in
 * s_pInst, and those that reach it through GetInstance tolerate its absence.
 */
#include "net/LoginMgr.h"

#include <string_view>
#include <utility>

#include "backup/LocalBackup.h"
#include "device/QZ3AppsFlyer.h"
#include "engine/core/GameObject.h"
#include "engine/crypto/Guid.h"
#include "engine/data/Fields.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/Crypt.h"
#include "frame/DataStoreManager.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/DeviceStorage.h"
#include "frame/JsonWrapper.h"
#include "frame/TextManager.h"
#include "net/LoginSaveData.h"
#include "net/NetworkMgr.h"
#include "net/WebAct.h"

namespace {

struct WebResponseBase {
    int Error = 0;
    FIELDS(Error)
};
// A reply that leaves UUID empty counts as a failed creation in OnUserCreated.
struct WebResponseUUID : WebResponseBase {
    std::string UUID;
    FIELDS_BASE(WebResponseBase, UUID)
};
struct WebResponseLogin : WebResponseBase {
    int UserID = 0;
    std::string CertificationCode;
    int Nonce = 0;
    FIELDS_BASE(WebResponseBase, UserID, CertificationCode, Nonce)
};

constexpr const char* kZeroUUID = "00000000-0000-0000-0000-000000000000";
constexpr const char* kLoginPath = "Game/Login.php";

}  // namespace

void LoginMgr::Awake() {
    // A second instance destroys its own game object and leaves the registered one in place.
    if (s_pInst) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_pInst = this;
}

void LoginMgr::Start() {
    Reset();
}

void LoginMgr::OnDestroy() {
    if (m_Web) m_Web->Dispose();
    // Only the registered instance clears the pointer, so destroying a duplicate does not
    // unregister the live one.
    if (s_pInst.Get() == this) s_pInst = nullptr;
}

// Leaves m_LoginReq alone on purpose of the restart path: Update calls this from Completed or
// Error with the request still set, and Init then picks it up.
void LoginMgr::Reset() {
    m_State = eState::Init;
    m_UUID.clear();
    m_UserID = 0;
    m_CertificationCode.clear();
    m_DebugUserID = 0;
    m_UserUnknown = false;
}

void LoginMgr::StartLogin() {
    // Only sets a flag, which Update consumes in Init. Set during a running login, it waits until
    // that login ends and then starts another one.
    if (LoginMgr* self = GetInstance()) self->m_LoginReq = true;
}

void LoginMgr::Logout() {
    if (LoginMgr* self = GetInstance()) self->Reset();
}

void LoginMgr::DebugDeleteUUID() {
    IDataStorable* store = DataStoreManager::Instance();
    store->DeleteKey(SAVEDATA_PREF_KEY);
    store->DeleteKey(SAVEDATA_CERTIFICATION_CODE);
    store->Close();
    DebugMgr::Log("debug: stored UUID deleted");
    Logout();
}

void LoginMgr::DebugUserIDLogin(int userID) {
    LoginMgr* self = GetInstance();
    if (!self) return;
    // The old request is disposed of first, so its reply cannot be taken for this login's.
    if (self->m_Web) self->m_Web->Dispose();
    self->Reset();
    // Drops a waiting ordinary login, which would otherwise restart as soon as this one ended and
    // replace its result.
    self->m_LoginReq = false;
    // Must follow Reset, which zeroes this field. Zero means an ordinary login, with no check of
    // the user id.
    self->m_DebugUserID = userID;
    // Under way from this call on: a caller never sees the previous login's end.
    self->m_State = eState::CheckUUID;
}

LoginMgr::eState LoginMgr::GetState() {
    LoginMgr* self = GetInstance();
    return self ? self->m_State : eState::Init;
}

bool LoginMgr::IsEnd() {
    eState s = GetState();
    return s == eState::Completed || s == eState::Error;
}

int LoginMgr::GetUserID() {
    LoginMgr* self = GetInstance();
    return self && self->m_State == eState::Completed ? self->m_UserID : 0;
}

std::string LoginMgr::GetCertificationCode() {
    LoginMgr* self = GetInstance();
    if (self && self->m_State == eState::Completed) return self->m_CertificationCode;
    // Before a login completes, the code stored by an earlier one is used; if it does not decrypt,
    // the result is an empty string.
    IDataStorable* store = DataStoreManager::Instance();
    if (!store->HasKey(SAVEDATA_CERTIFICATION_CODE)) return {};
    return Crypt::DecryptRJ256(store->GetString(SAVEDATA_CERTIFICATION_CODE)).value_or(std::string());
}

bool LoginMgr::IsUserCreated() {
    // Tests only that a record exists, not that it decodes, so an unreadable record also counts as
    // created.
    return DataStoreManager::Instance()->HasKey(SAVEDATA_PREF_KEY);
}

bool LoginMgr::IsUserUnknown() {
    LoginMgr* self = GetInstance();
    return self && self->m_State == eState::Error && self->m_UserUnknown;
}

void LoginMgr::ForgetUnknownUser() {
    IDataStorable* store = DataStoreManager::Instance();
    // Kept, not destroyed: the record names a user that may yet be found again.
    if (store->HasKey(SAVEDATA_PREF_KEY))
        store->SetString(SAVEDATA_UNKNOWN_KEY, store->GetString(SAVEDATA_PREF_KEY));
    // Deleted only after the copy above. With the key gone, the next CheckUUID finds no UUID and
    // goes on to create a user.
    store->DeleteKey(SAVEDATA_PREF_KEY);
    store->DeleteKey(SAVEDATA_CERTIFICATION_CODE);
    store->Close();
    DebugMgr::Log("login: the unknown user's record is set aside");
    Logout();
}

bool LoginMgr::GetUUIDFromSaveData(std::string& uuid) {
    IDataStorable* store = DataStoreManager::Instance();
    if (!store->HasKey(SAVEDATA_PREF_KEY)) {
        uuid = "no key";
        return false;
    }
    auto record = JsonWrapper::ToObject<LoginSaveData>(store->GetString(SAVEDATA_PREF_KEY));
    // A record that fails to parse and one that fails to decode both end up as nullopt and are
    // treated alike.
    std::optional<std::string> decoded = record ? record->Decode() : std::nullopt;
    if (!decoded) {
        DebugMgr::Log("wrong save data");
        // The text is set on failure too, so callers must go by the return value and not by
        // whether uuid is filled.
        uuid = kZeroUUID;
        return false;
    }
    uuid = *decoded;
    return true;
}

void LoginMgr::SaveUUID(const std::string& uuid) {
    IDataStorable* store = DataStoreManager::Instance();
    // A record we could not read is kept aside, never destroyed: the user it names may be
    // recoverable once the cause is known.
    std::string unused;
    // HasKey is tested first because GetUUIDFromSaveData also returns false when there is no
    // record, and then there is nothing to keep.
    if (store->HasKey(SAVEDATA_PREF_KEY) && !GetUUIDFromSaveData(unused))
        store->SetString(SAVEDATA_UNREADABLE_KEY, store->GetString(SAVEDATA_PREF_KEY));
    store->SetString(SAVEDATA_PREF_KEY, JsonWrapper::ToJson(LoginSaveData::Encode(uuid)));
    store->Close();
}

void LoginMgr::StartRequest(const char* path, const std::string& uuid) {
    // One request object per request, so each post carries exactly one UUID.
    if (m_Web) m_Web->Dispose();
    WebAct* web = WebAct::Create();
    web->SetAppendInfo(false);
    web->SetURL(path);
    web->AddField("UUID", uuid);
    // A login the server answers with an unknown user cannot succeed on a later start either:
    // the title tells the player and offers a new start or a take-over.
    // (An empty dialog text leaves the code to this owner.)
    if (std::string_view(path) == kLoginPath) web->SetDialogText(eNetworkError::UUID, "");
    // No callback is passed: the wait states in Update poll IsEnd on m_Web instead.
    web->StartAccess(nullptr);
    m_Web = web;
}

void LoginMgr::Update() {
    switch (m_State) {
        case eState::Init:
            if (!m_LoginReq) return;
            m_LoginReq = false;
            m_State = eState::CheckUUID;
            return;
        case eState::CheckUUID:
            // On failure m_UUID holds a placeholder text, which OnUserCreated replaces before any
            // login request uses it.
            if (GetUUIDFromSaveData(m_UUID)) {
                m_State = eState::StartUserLogin;
            } else if (m_DebugUserID != 0) {
                DebugMgr::Log("debug login: no stored UUID");
                // A debug login never goes on to StartUserCreate, so it cannot replace the
                // device's user with a new one.
                m_DebugUserID = 0;
                m_State = eState::Error;
            } else {
                m_State = eState::StartUserCreate;
            }
            return;
        case eState::StartUserCreate:
            // An account the device cannot keep is never made: the next start would make another.
            if (const auto problem = device_storage::Problem()) {
                DebugMgr::Log("no user created: " + *problem);
                m_State = eState::Error;
                return;
            }
            m_State = eState::WaitUserCreate;
            StartRequest("Game/CreateUser.php", engine::NewGuid());
            return;
        case eState::WaitUserCreate:
            if (m_Web && m_Web->IsEnd()) OnUserCreated();
            return;
        case eState::StartUserLogin:
            StartRequest(kLoginPath, m_UUID);
            m_State = eState::WaitUserLogin;
            return;
        case eState::WaitUserLogin:
            if (m_Web && m_Web->IsEnd()) OnLoggedIn();
            return;
        case eState::Completed:
        case eState::Error:
            // The flag stays set through Reset, so the next Update leaves Init and starts the new
            // login.
            if (m_LoginReq) Reset();
            return;
    }
}

void LoginMgr::OnUserCreated() {
    WebAct* web = m_Web.Get();
    if (web->IsError()) {
        web->Dispose();
        m_State = eState::Error;
        return;
    }
    auto reply = JsonWrapper::ToObject<WebResponseUUID>(web->GetText());
    web->Dispose();
    // Checked before SaveUUID, so a bad reply leaves the stored record untouched.
    if (!reply || reply->UUID.empty()) {
        m_State = eState::Error;
        return;
    }
    m_UUID = reply->UUID;
    SaveUUID(m_UUID);
    // The old user's backups go only now that the new user exists.
    LocalBackup::Init();
    LocalBackup::Load();
    LocalBackup::DataClr();
    LocalBackup::Save();
    m_State = eState::StartUserLogin;
}

void LoginMgr::OnLoggedIn() {
    WebAct* web = m_Web.Get();
    if (web->IsError()) {
        m_DebugUserID = 0;
        // Read before Dispose. This is what lets IsUserUnknown tell an unknown user from other
        // failed logins.
        m_UserUnknown = web->GetError() == eNetworkError::UUID;
        web->Dispose();
        m_State = eState::Error;
        return;
    }
    auto reply = JsonWrapper::ToObject<WebResponseLogin>(web->GetText());
    web->Dispose();
    // Takes the expected id and clears it in one step, so no later ordinary login is measured
    // against it, whichever way this one ends.
    const int debugUserID = std::exchange(m_DebugUserID, 0);
    if (!reply) {
        m_State = eState::Error;
        return;
    }
    // For example, with 42 requested and 17 in the reply, the login ends in Error before the id,
    // code or nonce is taken over. An ordinary login has 0 here and skips the check.
    if (debugUserID != 0 && reply->UserID != debugUserID) {
        DebugMgr::Log("debug login: this device holds no login of user " + std::to_string(debugUserID));
        m_State = eState::Error;
        return;
    }
    m_UserID = reply->UserID;
    m_CertificationCode = reply->CertificationCode;
    m_Nonce = reply->Nonce;
    m_State = eState::Completed;
    IDataStorable* store = DataStoreManager::Instance();
    // Stored encrypted, so that GetCertificationCode can still answer in a later run before its
    // login completes.
    store->SetString(SAVEDATA_CERTIFICATION_CODE, Crypt::EncryptRJ256(m_CertificationCode));
    store->Close();
    NetworkMgr::SetUserID(m_UserID);
    NetworkMgr::SetNonce(m_Nonce);
    QZ3AppsFlyer::SetUserID(m_UserID);
}
