/*
 * Brings the push manager up on first use and receives its token reports. A report is always
 * stored, but goes to the registrar or the account request only if login is complete at that
 * moment.
 */
#include "device/QZ3PushNotification.h"

#include "device/PushNotificationMgr.h"
#include "engine/text/Format.h"
#include "frame/Debug.h"
#include "net/LoginMgr.h"
#include "title/UserTransactionManager.h"

bool QZ3PushNotification::IsStarted() {
    return PushNotificationMgr::Exists();
}

void QZ3PushNotification::EnsureStarted() {
    if (PushNotificationMgr::Exists()) return;
    PushNotificationMgr::Instance()->SetTokenHandler(&QZ3PushNotification::OnTokenNotify);
}

const std::string& QZ3PushNotification::token() {
    EnsureStarted();
    return s_Token;
}

void QZ3PushNotification::SetToken(const std::string& value) {
    EnsureStarted();
    // Stored after EnsureStarted, because bringing the manager up may already report a token,
    // which would otherwise overwrite this value.
    s_Token = value;
}

void QZ3PushNotification::OnTokenNotify(const std::string& value) {
    // The token addresses this device; it stays out of every log.
    Debug::Log(engine::Format("OnTokenNotify token:({0} characters, not logged)", value.size()));
    s_Token = value;
    // Before that the token is only kept, for token() to return.
    if (LoginMgr::GetState() != LoginMgr::eState::Completed) return;
    if (s_Registrar)
        s_Registrar(value);
    else
        UserTransactionManager::Instance().RegisterToken(value, nullptr);
}
