#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// The game's only contact with the attribution-analytics SDK: configures it, names the player,
// reports cleared quests, and carries one pending purchase from the store's start of a purchase
// to its success.
class QZ3AppsFlyer : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QZ3AppsFlyer)
public:
    // The developer key is a build setting, empty unless the release pipeline sets it.
    static const char* APPSFLYER_KEY();
    static constexpr const char* APPSFLYER_ID = "com.tevrin.vandrel";

    static void Initialize();
    static void SetUserID(int userId);
    static void Send_QuestClear(int questId);
    static void Save_Purchase(const std::string& itemId, int itemRevenue, int itemNum);
    static void Send_Purchase();
    static void Clear_Purchase();

    // The live instance, or a new one on an object "QZ3AppsFlyer" of the current scene.
    static QZ3AppsFlyer* instance();
    // The user id last named to the SDK (0 before).
    static int GetUserID() { return s_UserID; }
    // Tests only: no player named yet.
    static void ResetForTesting() { s_UserID = 0; }

    const std::string& ItemID() const { return m_ItemID; }
    int ItemRevenue() const { return m_ItemRevenue; }
    int ItemNum() const { return m_ItemNum; }

protected:
    void OnDestroy() override;

private:
    static inline engine::Ref<QZ3AppsFlyer> s_Inst;
    static inline int s_UserID = 0;
    std::string m_ItemID;
    int m_ItemRevenue = 0;
    int m_ItemNum = 0;
};
