/*
 * Forwards configuration, user id and events to the attribution plug-in through static calls. Only
 * the pending purchase needs the component instance: Save_Purchase creates it if necessary and
 * fills it, Send_Purchase reports what it holds, and Clear_Purchase empties it. The user id is
 * static and does not depend on the instance.
 */
#include "device/QZ3AppsFlyer.h"

#include "BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/device/AttributionPlugin.h"
#include "engine/text/Format.h"
#include "frame/Debug.h"

using engine::AttributionPlugin;

const char* QZ3AppsFlyer::APPSFLYER_KEY() {
    return build_settings::kAppsFlyerKey;
}

void QZ3AppsFlyer::Initialize() {
    AttributionPlugin::setAppsFlyerKey(APPSFLYER_KEY());
    AttributionPlugin::setAppID(APPSFLYER_ID);
    AttributionPlugin::setCurrencyCode("JPY");
}

void QZ3AppsFlyer::SetUserID(int userId) {
    s_UserID = userId;
    AttributionPlugin::setCustomerUserID(std::to_string(userId));
}

void QZ3AppsFlyer::Send_QuestClear(int questId) {
    Debug::Log(engine::Format("QZ3AppFlyer.QuestClear  QuestID:{0}", questId));
    AttributionPlugin::trackRichEvent("af_questclear", {{"af_quest_id", std::to_string(questId)}});
}

QZ3AppsFlyer* QZ3AppsFlyer::instance() {
    // The object is not marked to survive scene loads, so a saved purchase goes when its scene is
    // unloaded.
    if (!s_Inst) s_Inst = engine::GameObject::Create("QZ3AppsFlyer")->AddComponent<QZ3AppsFlyer>();
    return s_Inst.Get();
}

void QZ3AppsFlyer::OnDestroy() {
    if (s_Inst.Get() == this) s_Inst = nullptr;
}

void QZ3AppsFlyer::Save_Purchase(const std::string& itemId, int itemRevenue, int itemNum) {
    QZ3AppsFlyer* self = instance();
    Debug::Log(engine::Format("QZ3AppFlyer.PurchaseSave  ItemID:{0} Num:{1}", itemId, itemNum));
    self->m_ItemID = itemId;
    self->m_ItemNum = itemNum;
    self->m_ItemRevenue = itemRevenue;
}

void QZ3AppsFlyer::Send_Purchase() {
    // Reads s_Inst instead of calling instance(), so that sending without a saved purchase creates
    // no object.
    QZ3AppsFlyer* self = s_Inst.Get();
    if (!self) {
        Debug::Log("QZ3AppFlyer Send_Purchase : not yet Initialize");
        return;
    }
    const std::string saved = engine::Format("ItemID:{0} Num:{1} Revenue:{2}", self->m_ItemID,
                                             self->m_ItemNum, self->m_ItemRevenue);
    // The state left by Clear_Purchase, an empty id and two zeros, is refused here, as is a
    // quantity or revenue below 1.
    if (self->m_ItemID.empty() || self->m_ItemNum < 1 || self->m_ItemRevenue < 1) {
        Debug::Log("QZ3AppFlyer.PurchaseSend  SaveData is invalid. " + saved);
        return;
    }
    Debug::Log("QZ3AppFlyer.PurchaseSend  " + saved);
    // The revenue goes out as saved, not multiplied by the quantity. Sending leaves the data in
    // place, so another call reports the same purchase again until Clear_Purchase.
    AttributionPlugin::trackRichEvent("af_purchase", {{"af_currency", "JPY"},
                                                      {"af_content_id", self->m_ItemID},
                                                      {"af_revenue", std::to_string(self->m_ItemRevenue)},
                                                      {"af_quantity", std::to_string(self->m_ItemNum)}});
}

void QZ3AppsFlyer::Clear_Purchase() {
    QZ3AppsFlyer* self = s_Inst.Get();
    if (!self) {
        Debug::Log("QZ3AppFlyer Clear_Purchase : not yet Initialize");
        return;
    }
    Debug::Log("QZ3AppFlyer.PurchaseClear");
    self->m_ItemID.clear();
    self->m_ItemRevenue = 0;
    self->m_ItemNum = 0;
}
