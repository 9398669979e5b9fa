/*
 * Builds parallel lists of ids, storage keys and messages, BP first and then the farms, and gives
 * them to LocalNotificationMgr. Later requests and cancels derive the same ids again, so
 * Initialize has to run before them.
 */
#include "device/QZ3LocalNotification.h"

#include "device/LocalNotificationMgr.h"
#include "engine/text/Format.h"
#include "farm/FarmDataManager.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"

void QZ3LocalNotification::Initialize() {
    // Assigning fresh lists keeps a repeated Initialize from adding entries twice.
    m_NortificationID = {ID_BP_MAX_};
    m_Key = {KEY_BP_MAX};
    m_Message = {TextManager::GetText(AllText::LocalNotification_BPMax)};
    // Without a farm master list only the BP entry is registered.
    if (const auto& farms = FarmDataManager::Instance()->GetFarmMasterInfoList()) {
        for (const auto& farm : *farms) {
            if (!farm) continue;
            // Farm 3 gets id 12003 and a key ending in "FARM03".
            m_NortificationID.push_back(FarmIDtoNortificationID(farm->farmID));
            m_Key.push_back(KEY_FARM_FINISH_BASE + engine::Format("{0:D2}", farm->farmID));
            m_Message.push_back(
                engine::Format(TextManager::GetText(AllText::LocalNotification_FarmFinish), farm->name));
        }
    }
    LocalNotificationMgr::Initialize(m_NortificationID, m_Key, m_Message);
}

void QZ3LocalNotification::ReqBP(int fireSec) {
    LocalNotificationMgr::Req(ID_BP_MAX_, fireSec);
}

void QZ3LocalNotification::CancelBP() {
    LocalNotificationMgr::Cancel(ID_BP_MAX_);
}

void QZ3LocalNotification::ReqFarm(int farmId, int fireSec) {
    LocalNotificationMgr::Req(FarmIDtoNortificationID(farmId), fireSec);
}

void QZ3LocalNotification::CancelFarm(int farmId) {
    LocalNotificationMgr::Cancel(FarmIDtoNortificationID(farmId));
}
