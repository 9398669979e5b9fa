/*
 * Fills a service registry with what the game's rules hold for a run, in one function made up of
 * registry calls. Two kinds of entry are used: Own names a type, while AddReset hands over the
 * address of a function that resets state kept in statics. The entries run from the device store
 * through the data managers and request facades to the run flags and the resets. Nothing here
 * discovers services by itself, so a new one has to be added to this list by hand.
 */
#include "rules/RulesServices.h"

#include "battle/engine/BattleDataManager.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleTestParamMgr.h"
#include "battle/scene/BattleTransactionManager.h"
#include "data/CommonTransactionManager.h"
#include "data/ItemDataManager.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterTransactionManager.h"
#include "data/PayServiceDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerTransactionManager.h"
#include "data/VCMng.h"
#include "data/VCTransactionManager.h"
#include "device/DeviceSettings.h"
#include "events/ArenaDataManager.h"
#include "events/ArenaTransactionManager.h"
#include "events/RaidBossDataManager.h"
#include "events/RaidBossTransactionManager.h"
#include "farm/FarmDataManager.h"
#include "farm/FarmTransactionManager.h"
#include "frame/DataStoreManager.h"
#include "frame/GlobalMgr.h"
#include "frame/ServiceRegistry.h"
#include "home/HomeDataManager.h"
#include "home/HomeTransactionManager.h"
#include "home/PresentBoxDataManager.h"
#include "home/PresentBoxTransactionManager.h"
#include "net/FileVerMgr.h"
#include "net/MasterUpdateMgr.h"
#include "net/NetworkSettings.h"
#include "payment/BirthdayTransactionManager.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "shop/ItemExchangeTransactionManager.h"
#include "shop/ItemShopDataManager.h"
#include "shop/RealShopTransactionManager.h"
#include "shop/RingShopTransactionManager.h"
#include "shop/ShopDataManager.h"
#include "shop/ShopTransactionManager.h"
#include "social/EventDataManager.h"
#include "social/EventTransactionManager.h"
#include "social/FriendDataManager.h"
#include "social/FriendTransactionManager.h"
#include "social/MissionDataManager.h"
#include "social/MissionTransactionManager.h"
#include "summon/SummonDataManager.h"
#include "summon/SummonTransactionManager.h"
#include "title/UserDataManager.h"
#include "title/UserTransactionManager.h"
#include "ui/SoundDataManager.h"

// The caller passes the registry in, so more than one program can share this list. Each name is a
// literal and not derived from the type, so renaming a class means changing both. The names of the
// Own entries are all different; keep it so when adding one.
void RegisterRulesServices(ServiceRegistry& r) {
    // The device's key-value store (its entries stay on the device).
    r.Own<DataStoreManager>("DataStoreManager");

    // Master and player data, held for the run.
    r.Own<PlayerDataManager>("PlayerDataManager");
    r.Own<MonsterDataManager>("MonsterDataManager");
    r.Own<ItemDataManager>("ItemDataManager");
    r.Own<PayServiceDataManager>("PayServiceDataManager");
    r.Own<SoundDataManager>("SoundDataManager");
    r.Own<BattleDataManager>("BattleDataManager");
    // No build switch surrounds this entry, so it is registered wherever this function runs.
    r.Own<BattleTestParamMgr>("BattleTestParamMgr");
    r.Own<BattleMgrInfo>("BattleMgrInfo");
    r.Own<QuestDataManager>("QuestDataManager");
    // The world map reads its world, area and quest lists through this type's Instance, and the
    // player through that of PlayerDataManager.
    r.Own<AreaDataManager>("AreaDataManager");
    r.Own<UserDataManager>("UserDataManager");
    r.Own<HomeDataManager>("HomeDataManager");
    r.Own<PresentBoxDataManager>("PresentBoxDataManager");
    r.Own<FriendDataManager>("FriendDataManager");
    r.Own<MissionDataManager>("MissionDataManager");
    r.Own<EventDataManager>("EventDataManager");
    r.Own<FarmDataManager>("FarmDataManager");
    r.Own<ArenaDataManager>("ArenaDataManager");
    r.Own<RaidBossDataManager>("RaidBossDataManager");
    r.Own<SummonDataManager>("SummonDataManager");

    // The request facades: each chooses server or offline when it is made.
    r.Own<PlayerTransactionManager>("PlayerTransactionManager");
    r.Own<CommonTransactionManager>("CommonTransactionManager");
    r.Own<MonsterTransactionManager>("MonsterTransactionManager");
    r.Own<VCTransactionManager>("VCTransactionManager");
    r.Own<UserTransactionManager>("UserTransactionManager");
    r.Own<HomeTransactionManager>("HomeTransactionManager");
    r.Own<PresentBoxTransactionManager>("PresentBoxTransactionManager");
    r.Own<QuestTransactionManager>("QuestTransactionManager");
    r.Own<BattleTransactionManager>("BattleTransactionManager");
    r.Own<RaidBossTransactionManager>("RaidBossTransactionManager");
    r.Own<ArenaTransactionManager>("ArenaTransactionManager");
    r.Own<EventTransactionManager>("EventTransactionManager");
    r.Own<MissionTransactionManager>("MissionTransactionManager");
    r.Own<FriendTransactionManager>("FriendTransactionManager");
    r.Own<ShopTransactionManager>("ShopTransactionManager");
    r.Own<ItemExchangeTransactionManager>("ItemExchangeTransactionManager");
    r.Own<RingShopTransactionManager>("RingShopTransactionManager");
    // This entry and the next are the shop's data managers, listed beside its transaction managers
    // and not in the group of data managers above.
    r.Own<ShopDataManager>("ShopDataManager");
    r.Own<ItemShopDataManager>("ItemShopDataManager");
    r.Own<SummonTransactionManager>("SummonTransactionManager");
    r.Own<FarmTransactionManager>("FarmTransactionManager");
    r.Own<RealShopTransactionManager>("RealShopTransactionManager");
    r.Own<BirthdayTransactionManager>("BirthdayTransactionManager");

    // The frame owner's flags for the run.
    r.Own<GlobalMgr::RunFlags>("GlobalMgr");
    // The last product list of the real store.
    r.Own<RealShopDataManager>("RealShopDataManager");

    // Settings read once for the run.
    r.AddReset("NetworkSettings", &NetworkSettings::Reset);
    // The function is passed by address and not called, so registering it leaves the current
    // settings as they are.
    r.AddReset("DeviceSettings", &DeviceSettings::Reset);

    // What the rules' owners that live on scene objects keep in statics (their objects go with
    // the application).
    r.AddReset("GlobalMgr", &GlobalMgr::ResetForTesting);
    // GlobalMgr has two entries in this table: the owned RunFlags object, and the reset just above
    // for the state of the class itself. Look at both when changing what it keeps for a run. The
    // three types from here on have a reset but no Own entry, so this function registers no object
    // of them. A new static in one of them has to be cleared by its own ResetForTesting, the only
    // hook listed for it here.
    r.AddReset("FileVerMgr", &FileVerMgr::ResetForTesting);
    r.AddReset("VCMng", &VCMng::ResetForTesting);
    r.AddReset("MasterUpdateMgr", &MasterUpdateMgr::ResetForTesting);
}
