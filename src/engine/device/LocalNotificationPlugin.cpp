/*
 * Keeps an in-memory list of scheduled notifications, with one entry per id, and a log of cancels
 * that grows even when the id was not scheduled.
 */
#include "engine/device/LocalNotificationPlugin.h"

#include <algorithm>

namespace engine {

void LocalNotificationPlugin::Set(const std::string& title, const std::string& message, int fireSec,
                                  int uniqueId) {
    // Setting id 7 twice leaves one entry, the later one, at the end of the list.
    std::erase_if(s_Scheduled, [uniqueId](const Scheduled& s) { return s.uniqueId == uniqueId; });
    s_Scheduled.push_back(Scheduled{title, message, fireSec, uniqueId});
}

void LocalNotificationPlugin::Cancel(int uniqueId) {
    s_Cancelled.push_back(uniqueId);
    std::erase_if(s_Scheduled, [uniqueId](const Scheduled& s) { return s.uniqueId == uniqueId; });
}

void LocalNotificationPlugin::ClearRecords() {
    s_Scheduled.clear();
    s_Cancelled.clear();
}

}  // namespace engine
