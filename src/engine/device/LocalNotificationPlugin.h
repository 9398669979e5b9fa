#pragma once

#include <string>
#include <vector>

namespace engine {

// Host stand-in of the phone's local-notification plug-in: it keeps what it was asked to schedule
// and cancel, so tests (and a developer) can read them.
class LocalNotificationPlugin {
public:
    struct Scheduled {
        std::string title;
        std::string message;
        int fireSec = 0;
        int uniqueId = 0;
    };

    void Set(const std::string& title, const std::string& message, int fireSec, int uniqueId);
    void Cancel(int uniqueId);

    // What the system holds now, and every cancel asked for, in order.
    static const std::vector<Scheduled>& ScheduledList() { return s_Scheduled; }
    static const std::vector<int>& Cancelled() { return s_Cancelled; }
    static void ClearRecords();

    // The application's name as the platform reports it.
    static std::string ProductName() { return "ヴァンドレル"; }

private:
    static inline std::vector<Scheduled> s_Scheduled;
    static inline std::vector<int> s_Cancelled;
};

}  // namespace engine
