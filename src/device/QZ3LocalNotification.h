#pragma once

#include <string>
#include <vector>

// The game's notifications: BP full, and one per farm when its plot has finished growing.
class QZ3LocalNotification {
public:
    static constexpr int ID_BP_MAX_ = 11000;
    static constexpr int ID_FARM_FINISH_BASE = 12000;
    static constexpr const char* KEY_BP_MAX = "QZ3/NOTIFICATION_BPMAX";
    static constexpr const char* KEY_FARM_FINISH_BASE = "QZ3/NOTIFICATION_FINISH_FARM";

    // Builds the table from the farm masters and hands it to the scheduler.
    static void Initialize();
    static int FarmIDtoNortificationID(int farmId) { return ID_FARM_FINISH_BASE + farmId; }
    static void ReqBP(int fireSec);
    static void CancelBP();
    static void ReqFarm(int farmId, int fireSec);
    static void CancelFarm(int farmId);
    // Tests only: the table as before Initialize.
    static void ResetForTesting() {
        m_NortificationID.clear();
        m_Key.clear();
        m_Message.clear();
    }

private:
    static inline std::vector<int> m_NortificationID;
    static inline std::vector<std::string> m_Key;
    static inline std::vector<std::string> m_Message;
};
