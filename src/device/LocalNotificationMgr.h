#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "frame/SceneService.h"

// Schedules the game's local notifications. Requests only change the fire times held here; the
// operating system is handed the pending ones while the application is in the background, and
// they are all cancelled there again when it comes back.
class LocalNotificationMgr : public SceneService<LocalNotificationMgr> {
    ENGINE_COMPONENT_NOCOPY(LocalNotificationMgr)
public:
    static constexpr const char* NATIVE_PLUGIN = "com.vesk.localnotification.LocalNotification";

    // Seconds since 1970-01-01 00:00:00 UTC.
    struct UnixTime {
        static engine::DateTime UNIX_EPOCH();
        static int64_t Now();
        static int64_t FromDateTime(engine::DateTime time);
        static engine::DateTime FromUnixTime(int64_t seconds);
    };

    // Made on first use on an object "LocalNotificationMgr" that survives scene loads.

    static void Initialize(std::vector<int> uniqueIdArray, std::vector<std::string> keyArray,
                           std::vector<std::string> messageArray);
    static void Req(int uniqueId, int fireSec);
    static void Cancel(int uniqueId);

    void Init(std::vector<int> uniqueIdArray, std::vector<std::string> keyArray,
              std::vector<std::string> messageArray);
    void ReqCore(int uniqueId, int64_t fireSec);
    void CancelCore(int uniqueId);
    void Refresh();
    void CancelAll();
    void SetNotification(const std::string& mes, int uniqueId, int fireSec);
    int UniqueIDToIdx(int tgtId) const;

    // The fire time of an id (0: none pending); for tests and the developer menu.
    int64_t GetFireTime(int uniqueId) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    std::vector<std::string> m_Key;
    std::vector<std::string> m_Message;
    std::vector<int64_t> m_FireTimeList;
    std::vector<int> m_UniqueID;
};
