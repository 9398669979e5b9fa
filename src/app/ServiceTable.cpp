#include "app/ServiceTable.h"

#include "device/QZ3AppsFlyer.h"
#include "device/QZ3LocalNotification.h"
#include "device/QZ3PushNotification.h"
#include "frame/ServiceRegistry.h"
#include "home/HomeMenuBadges.h"
#include "quest/screens/QuestTalkContent.h"
#include "shop/RStoreMng.h"
#include "ui/TipsDataManager.h"

void RegisterScreenServices(ServiceRegistry& r) {
    // The loading screens' tips.
    r.Own<TipsDataManager>("TipsDataManager");
    // The home menu's badges, which outlive the home scene.
    r.Own<HomeMenuBadges>("HomeMenuBadges");
    // The real store's state while no store manager exists.
    r.Own<RStoreMng::RunState>("RStoreMng");

    // What is kept in statics by owners that live on scene objects (their objects go with the
    // application) and by the device wrappers.
    r.AddReset("RStoreMng", &RStoreMng::ResetForTesting);
    r.AddReset("QZ3PushNotification", &QZ3PushNotification::ResetForTesting);
    r.AddReset("QZ3LocalNotification", &QZ3LocalNotification::ResetForTesting);
    r.AddReset("QZ3AppsFlyer", &QZ3AppsFlyer::ResetForTesting);
    r.AddReset("QuestTalkScreens", &quest_talk::ResetForTesting);
}
