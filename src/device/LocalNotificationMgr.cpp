/*
 * Keeps one absolute fire time per id, 0 meaning none pending, at the same index as the id, its
 * key and its message. Init has to come first, since it sets up the lists that requests, cancels
 * and pauses work on. A pause saves the times under their keys and hands the future ones to the
 * plug-in; a resume cancels those and reads the times back. Init does the same reading, so pending
 * times also survive a restart of the process.
 */
#include "device/LocalNotificationMgr.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/device/LocalNotificationPlugin.h"
#include "engine/io/KeyValueStore.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"

engine::DateTime LocalNotificationMgr::UnixTime::UNIX_EPOCH() {
    return engine::DateTime(1970, 1, 1, 0, 0, 0, engine::eDateTimeKind::Utc);
}

int64_t LocalNotificationMgr::UnixTime::Now() {
    return FromDateTime(engine::DateTime::UtcNow());
}

int64_t LocalNotificationMgr::UnixTime::FromDateTime(engine::DateTime time) {
    // Both sides are UTC before the subtraction, and the integer division drops fractions of a
    // second.
    return (time.ToUniversalTime() - UNIX_EPOCH()).Ticks() / engine::TimeSpan::TicksPerSecond;
}

engine::DateTime LocalNotificationMgr::UnixTime::FromUnixTime(int64_t seconds) {
    return UNIX_EPOCH().AddSeconds(static_cast<double>(seconds)).ToLocalTime();
}

void LocalNotificationMgr::Awake() {
    SceneService::Awake();
    // An instance other than the registered one is not carried across scene loads.
    if (!IsRegisteredInstance()) return;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void LocalNotificationMgr::OnDestroy() {
    SceneService::OnDestroy();
}

void LocalNotificationMgr::Initialize(std::vector<int> uniqueIdArray, std::vector<std::string> keyArray,
                                      std::vector<std::string> messageArray) {
    Instance()->Init(std::move(uniqueIdArray), std::move(keyArray), std::move(messageArray));
}

void LocalNotificationMgr::Req(int uniqueId, int fireSec) {
    Instance()->ReqCore(uniqueId, fireSec);
}

void LocalNotificationMgr::Cancel(int uniqueId) {
    Instance()->CancelCore(uniqueId);
}

void LocalNotificationMgr::Init(std::vector<int> uniqueIdArray, std::vector<std::string> keyArray,
                                std::vector<std::string> messageArray) {
    // Entry i of each array describes one notification. The ids alone set the length of the fire
    // time list, so there must be at least as many keys and messages.
    m_UniqueID = std::move(uniqueIdArray);
    m_Key = std::move(keyArray);
    m_Message = std::move(messageArray);
    m_FireTimeList.assign(m_UniqueID.size(), 0);
    Refresh();
}

int LocalNotificationMgr::UniqueIDToIdx(int tgtId) const {
    for (size_t i = 0; i < m_UniqueID.size(); ++i)
        if (m_UniqueID[i] == tgtId) return static_cast<int>(i);
    return -1;
}

int64_t LocalNotificationMgr::GetFireTime(int uniqueId) const {
    int i = UniqueIDToIdx(uniqueId);
    // An unknown id gives 0, the same answer as an id with nothing pending.
    return i < 0 || static_cast<size_t>(i) >= m_FireTimeList.size() ? 0
                                                                    : m_FireTimeList[static_cast<size_t>(i)];
}

void LocalNotificationMgr::ReqCore(int uniqueId, int64_t fireSec) {
    // An empty list means Init has not run or was given no ids.
    if (m_FireTimeList.empty()) {
        DebugMgr::Log("LocalNotification is'not Initialize.");
        return;
    }
    int i = UniqueIDToIdx(uniqueId);
    if (i < 0) {
        DebugMgr::Log("uniqueId :" + std::to_string(uniqueId) + " is nothing");
        return;
    }
    // Stored as an absolute time: 60 seconds asked for at 1000 gives 1060. A later request for the
    // same id replaces it.
    m_FireTimeList[static_cast<size_t>(i)] = UnixTime::Now() + fireSec;
}

void LocalNotificationMgr::CancelCore(int uniqueId) {
    if (m_FireTimeList.empty()) {
        DebugMgr::Log("LocalNotification is'not Initialize.");
        return;
    }
    int i = UniqueIDToIdx(uniqueId);
    if (i >= 0) m_FireTimeList[static_cast<size_t>(i)] = 0;
}

void LocalNotificationMgr::OnApplicationPause(bool paused) {
    if (m_FireTimeList.empty()) return;
    if (!paused) {
        Refresh();
        return;
    }
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    for (size_t i = 0; i < m_FireTimeList.size(); ++i) {
        const int64_t t = m_FireTimeList[i];
        const int64_t now = UnixTime::Now();
        if (t > now)
            SetNotification(m_Message[i], m_UniqueID[i], static_cast<int>(t - now));
        else
            m_FireTimeList[i] = 0;
        // Zeros are written too, so a cancelled request overwrites its older saved time and does
        // not come back in Refresh. A time already reached is saved unchanged, and Refresh drops
        // it on reading.
        store.SetString(m_Key[i], std::to_string(t));
    }
    store.Flush();
}

// Stored times replace those in memory, so a request that no pause has saved yet does not outlast
// this call.
void LocalNotificationMgr::Refresh() {
    CancelAll();
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    const int64_t now = UnixTime::Now();
    for (size_t i = 0; i < m_FireTimeList.size(); ++i) {
        int64_t t = 0;
        if (store.HasKey(m_Key[i])) {
            std::string text = store.GetString(m_Key[i]);
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), t);
            // Only this class writes these keys; anything else counts as nothing pending.
            if (ec != std::errc() || end != text.data() + text.size()) t = 0;
        }
        // With now at 1000, a stored 1060 stays pending while 1000 becomes 0.
        m_FireTimeList[i] = t > now ? t : 0;
    }
}

void LocalNotificationMgr::CancelAll() {
    engine::LocalNotificationPlugin plugin;
    for (int id : m_UniqueID) plugin.Cancel(id);
}

void LocalNotificationMgr::SetNotification(const std::string& mes, int uniqueId, int fireSec) {
    engine::LocalNotificationPlugin plugin;
    plugin.Set(engine::LocalNotificationPlugin::ProductName(), mes, fireSec, uniqueId);
}
